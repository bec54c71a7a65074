#pragma once

#include "detection/lyrics/followsession.h"
#include "engine/stagelayout.h"
#include "outputs/teleprompter.h"

#include <QHash>
#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

namespace qiv {

using StageTextSource = std::function<QString(StageObjectSource)>;
using StagePictureSource = std::function<QImage(StageObjectSource)>;

// The one painter of stage layouts, shared by the stage display and the layout editor's
// canvas: the layout is letterboxed into the target, linked objects take their picture or
// text from the callbacks, a teleprompter on the current slide shows the followed script
// (one scroll per object id). Without a script it may paint on any thread.
class StageLayoutRenderer
{
public:
    // text must be set; picture may be empty; script and scrollStates may be null.
    static void paint(QPainter &painter, const QRectF &target, const StageLayout &layout,
                      const StageTextSource &text, const StagePictureSource &picture,
                      const follow::TeleprompterView *script,
                      QHash<QString, ScrollEase> *scrollStates, qint64 nowMs);

    // The editor's sample content of a linked object.
    static QString sampleText(StageObjectSource source);

    // The fit an object's text uses: its own, else "down" for the long-text sources.
    static TextScaling effectiveScaling(const StageObject &object);
    // The layout size, with 1920 x 1080 in place of sizes that are not positive.
    static QSizeF layoutSize(const StageLayout &layout);
    // The letterboxed canvas frame inside target.
    static QRectF frameIn(const QRectF &target, const StageLayout &layout);
};

} // namespace qiv
