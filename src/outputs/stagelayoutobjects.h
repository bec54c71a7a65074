#pragma once

#include "detection/lyrics/followsession.h"
#include "engine/stagelayout.h"
#include "outputs/teleprompter.h"

#include <QHash>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QPainter;

namespace qiv {

using StageTextSource = std::function<QString(StageObjectSource)>;
using StagePictureSource = std::function<QPixmap(StageObjectSource)>;

// Paints a stage layout's objects into rect: the canvas is mapped in with one scale and
// centred, linked objects take their picture or text from the callbacks, a teleprompter on
// the current slide shows the followed script (one scroll per object id). Shared by the
// stage display and the layout editor.
void paintStageLayoutObjects(QPainter *painter, const QRectF &rect, const StageLayout &layout,
                             const StageTextSource &text, const StagePictureSource &picture,
                             const std::optional<follow::TeleprompterView> &follow,
                             QHash<QString, ScrollEase> &scrollStates, qint64 nowMs);

// The largest whole font size from minSize to maxSize at which the wrapped text fits the
// frame; minSize when none does.
double fitStageFontSize(const QString &text, const QFont &font, const QSizeF &frame, double minSize,
                        double maxSize);

} // namespace qiv
