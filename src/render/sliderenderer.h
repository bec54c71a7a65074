#pragma once

#include "model/slide.h"
#include "model/theme.h"
#include "render/sliderendercontext.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace qiv {

// Turns one slide and its theme into a picture. Stateless and safe on any
// thread; only the fit cache and the image cache are shared, each behind its
// own mutex.
class SlideRenderer
{
public:
    static constexpr int canvasWidth = 1920;
    static constexpr int canvasHeight = 1080;

    // Opaque black with the theme background, media and placeholder cards.
    static QImage renderPreviewImage(const Slide &slide, const Theme &theme);
    // Transparent, with the slide's own content only (for outputs).
    static QImage renderImage(const Slide &slide, const Theme &theme, qint64 elapsedMs = -1);
    // Paints over the 1920 x 1080 design canvas of a painter the caller scaled.
    static void paint(QPainter &painter, const Slide &slide, const Theme &theme, bool preview,
                      qint64 elapsedMs = -1);
    static void paintSlide(QPainter &painter, const Slide &slide, const Theme &theme,
                           const QRectF &target, bool preview, qint64 elapsedMs = -1);

    // The objects that draw the slide, possibly none.
    static QList<ThemeObject> layoutObjects(const Theme &theme, const Slide &slide);
    static void paintLayoutObjects(QPainter &painter, const Slide &slide,
                                   const QList<ThemeObject> &objects, qint64 elapsedMs,
                                   const QRectF &target);
    // One object; `slide` and `context` may be null (the theme editor passes a
    // sample slide and a context with showPlaceholders set).
    static void paintObject(QPainter &painter, const ThemeObject &object, const QRectF &target,
                            const Slide *slide, qint64 elapsedMs, bool separateTranslation,
                            const SlideRenderContext *context);
    static void paintTextObject(QPainter &painter, const QRectF &box, const QString &text,
                                const ThemeObject &object);

    static SlideRenderContext makeRenderContext(const Slide &slide,
                                                const QList<ThemeObject> &objects);
    static QString resolvePlaceholders(const QString &text, const Slide &slide,
                                       bool separateTranslation, const SlideRenderContext &context);
    static QString resolveStructuredFields(const QString &text,
                                           const std::optional<QMap<QString, QString>> &fields,
                                           const QString &primary, const QString &slideText);
};

} // namespace qiv
