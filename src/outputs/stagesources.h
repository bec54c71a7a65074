#pragma once

#include "engine/screenmodel.h"
#include "engine/stagelayout.h"
#include "model/slide.h"
#include "model/theme.h"
#include "render/animatedobjects.h"

#include <QColor>
#include <QDateTime>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

#include <optional>

namespace qiv {

class RevozoruvEngine;

// The colours a theme lends the built-in stage layout; an empty family keeps the objects'.
struct StageColors
{
    QColor background;
    QColor text;
    QString fontFamily;
};

// A blank slide while the stage is cleared, else the live slide.
Slide stageSlide(const RevozoruvEngine *engine);
// The quick screen's message while it is up and not for the audience only.
QString stageQuickScreenText(const RevozoruvEngine *engine);
// Lines, verses, "[ Image ]  name.jpg" or nothing, as the stage shows a slide.
QString slideStageText(const Slide &slide);
// "m:ss" of the whole seconds from now to the deadline, at least 0; empty for an invalid one.
QString stageTimerText(const QDateTime &deadline, const QDateTime &now);
// A media picture placed into frame by its scaling.
QRectF stageMediaTargetRect(int scaling, const QRectF &frame, const QSize &picture);

// The theme the live or active look gives the screen; none when no look names one.
std::optional<Theme> lookThemeForScreen(const RevozoruvEngine *engine, const QString &screenId);
QString lookStageLayoutIdForScreen(const RevozoruvEngine *engine, const QString &screenId);
AnimatedObjects lookContentObjectsForScreen(const RevozoruvEngine *engine, const QString &screenId);
std::optional<Theme> stageThemeForScreen(const RevozoruvEngine *engine, const QString &screenId,
                                         const Output *output);
StageColors stageColorsFromTheme(const Theme &theme);
StageLayout themedDefaultLayout(StageLayout layout, const StageColors &colors);
bool isDefaultStageLayout(const StageLayout &layout);
// The layout an output's stage display shows: the look's, the output's, the active one.
StageLayout stageLayoutForOutput(const RevozoruvEngine *engine, const QString &outputId);

} // namespace qiv
