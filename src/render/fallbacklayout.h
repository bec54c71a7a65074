#pragma once

// The built-in layout of slides that no theme object draws, media slides in
// previews and the placeholder card of an empty picture box.

#include "model/slide.h"
#include "model/theme.h"

#include <QColor>
#include <QRectF>
#include <QStringList>

#include <optional>

class QPainter;

namespace qiv {

// The section label look of a built-in theme.
struct SectionLabelStyle
{
    double size = 0;
    QColor color;
};

// The built-in style of "default-dark", "bold-red" and "minimal-white".
std::optional<SectionLabelStyle> builtinSectionLabelStyle(const QString &themeId);
// The styled label object of a built-in theme whose label look is unchanged.
std::optional<ThemeObject> sectionLabelObject(const Theme &theme);
// The content rectangle of the fallback layout: (5 %, 10 %, 90 %, 80 %).
QRectF fallbackContentRect(const QRectF &target);

void paintFallbackLines(QPainter &painter, const QRectF &box, const QStringList &lines,
                        const QColor &color, double fontSize, TextAlignment alignment);
void paintTextFallback(QPainter &painter, const QRectF &target, const Slide &slide,
                       const Theme &theme);
void paintScriptureFallback(QPainter &painter, const QRectF &target, const Slide &slide,
                            const Theme &theme);
void paintCompareFallback(QPainter &painter, const QRectF &box, const Slide &slide,
                          const Theme &theme);
// The picture of an image or video slide, or a dark card naming the kind.
void paintMediaFallback(QPainter &painter, const QRectF &target, const Slide &slide);
// The picture of the slide's media source fitted into target by the slide's scaling; false,
// painting nothing, when the source is no readable picture (a video, a missing file).
bool paintSlidePicture(QPainter &painter, const QRectF &target, const Slide &slide);
void paintImagePlaceholder(QPainter &painter, const QRectF &rect);

} // namespace qiv
