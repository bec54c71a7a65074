#pragma once

#include "model/looklayers.h"
#include "render/animatedobjects.h"

#include <QSet>
#include <QString>

namespace qiv {

class RevozoruvEngine;

// Questions about the engine's live state that the output renderer asks; they read only the
// engine's public state.

// Blanked, unless a quick screen lifts it for the stage or the blank is for the audience only.
bool stageBlanked(const RevozoruvEngine &engine);
// The quick-screen text while one is up, else empty.
QString quickScreenText(const RevozoruvEngine &engine);
// The look in force gives the screen a theme with content lower thirds enabled.
bool contentLowerThirdScreen(RevozoruvEngine *engine, const QString &screenId);
// The look gives the screen a theme without content lower thirds and no stage layout.
bool lookStageWithoutLayout(RevozoruvEngine *engine, const QString &screenId);
// The screen objects of the screen's content-lower-third theme; none without one.
AnimatedObjects contentLowerThirdObjects(RevozoruvEngine *engine, const QString &screenId,
                                         bool withProps, bool withSlideContent);
// The layers of an output that belongs to no screen.
QSet<LayerKind> defaultVisibleLayers();

} // namespace qiv
