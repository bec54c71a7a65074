#pragma once

#include "detection/lyrics/followsession.h"
#include "engine/stagelayout.h"

#include <QHash>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QPainter;

namespace qiv {

using StageFollowState = follow::StageFollowState;

// Where one teleprompter object stands in its scroll: the position it scrolls from, the one
// it scrolls to, and when the scroll began (ms; -1 when it has not scrolled).
struct StageScrollState
{
    double from = 0;
    double to = 0;
    qint64 startMs = -1;
};

inline constexpr qint64 stageScrollMs = 450;

using StageTextSource = std::function<QString(StageObjectSource)>;
using StagePictureSource = std::function<QPixmap(StageObjectSource)>;

// Paints a stage layout's objects into rect: the canvas is mapped in with one scale and
// centred, linked objects take their picture or text from the callbacks, a teleprompter on
// the current slide follows the script. Shared by the stage display and the layout editor.
void paintStageLayoutObjects(QPainter *painter, const QRectF &rect, const StageLayout &layout,
                             const StageTextSource &text, const StagePictureSource &picture,
                             const std::optional<StageFollowState> &follow,
                             QHash<QString, StageScrollState> &scrollStates, qint64 nowMs);

// The largest whole font size from minSize to maxSize at which the wrapped text fits the
// frame; minSize when none does.
double fitStageFontSize(const QString &text, const QFont &font, const QSizeF &frame, double minSize,
                        double maxSize);

} // namespace qiv
