#pragma once

#include "audio/routingplan.h"

#include <QString>

#include <functional>

class QAbstractButton;
class QPushButton;
class QToolButton;
class QWidget;

namespace qiv {

// The "Out" button: which outputs of the device a feed uses, pairs then single outputs; always
// offers the current range.
QToolButton *makeChannelPicker(const AudioRoutingSnapshot &snapshot, const QString &deviceId,
                               AudioChannelRange current,
                               std::function<void(const AudioChannelRange &)> onPick);
// "Test tone" for a bus key, enabled when the engine can play it; a warning when it fails.
QPushButton *makeTestToneButton(const QString &busKey);
// "Stop" while the test voice plays this language, else "Test voice".
void updateTestVoiceButton(QAbstractButton *button, const QString &language);
// The tool button style of the tab's menus and pickers.
QString audioPickerStyle();

} // namespace qiv
