/*
 * Makes a still of an image or video slide that fits a square of boxSize pixels: the source
 * becomes a local path, the path a picture file, and the file is decoded and shrunk, with a null
 * pixmap when a step gives nothing.
 */
#include "render/mediastill.h"

#include "engine/revozoruvengine.h"
#include "model/mediasource.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace qiv {

QPixmap slideMediaStill(const RevozoruvEngine *engine, const Slide &slide, int boxSize)
{
    if ((slide.kind != SlideKind::image && slide.kind != SlideKind::video) || boxSize <= 0)
        return QPixmap();
    const QString path = localPathFromSource(slide.source);
    if (path.isEmpty())
        return QPixmap();
    QString file;
    if (slide.kind == SlideKind::image) {
        file = path;
    } else if (engine) {
        for (const MediaAsset &asset : engine->mediaModel().assets()) {
            if (localPathFromSource(asset.url) != path)
                continue;
            if (!asset.thumbnailPath.isEmpty() && QFileInfo::exists(asset.thumbnailPath))
                file = asset.thumbnailPath;
            // The first asset with this path decides, even when its thumbnail is missing.
            break;
        }
    }
    if (file.isEmpty() || !QFileInfo::exists(file))
        return QPixmap();
    QImageReader reader(file);
    reader.setAutoTransform(true);
    // This is the size before the auto-transform; as the box is square, a quarter turn doesn't
    // change the fit. With boxSize 200, a 4000x3000 picture is decoded at 400x300 and ends as
    // 200x150.
    const QSize own = reader.size();
    const QSize box(boxSize, boxSize);
    // Decode big pictures at twice the box at most, then scale smoothly.
    if (own.isValid() && (own.width() > 2 * boxSize || own.height() > 2 * boxSize))
        reader.setScaledSize(own.scaled(box * 2, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull())
        return QPixmap();
    if (image.width() <= boxSize && image.height() <= boxSize)
        return QPixmap::fromImage(image); // fits already: never enlarged
    return QPixmap::fromImage(image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace qiv
