#pragma once

#include "model/clock.h"

class QScreen;
class QWidget;

namespace qiv {

// Short-lived full-screen cards that tell the displays apart while outputs are set up. Each
// card closes itself 3 s after it is shown (on the clock given), lets clicks through and never
// takes the focus.

// "AUDIENCE" / "STAGE" on the displays those outputs are assigned to; numbered cards on every
// display when neither is.
void identifyOutputs(Clock &clock = Clock::system());
// One numbered card per connected display with its name and size.
void identifyAllScreens(Clock &clock = Clock::system());
// Colour bars on the display, or on every display when it is null.
void showTestPattern(QScreen *screen, Clock &clock = Clock::system());
// Shows and raises the card, and closes (deletes) it 3000 ms later.
void showBriefly(QWidget *card, Clock &clock = Clock::system());

} // namespace qiv
