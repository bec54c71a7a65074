/*
 * Draws slides directly from a theme's colours, sizes and alignments. Text and scripture slides
 * take a content box from fallbackContentRect and shrink their lines to it in paintFallbackLines,
 * then add a section label or a reference line. Scripture slides that compare translations branch
 * off to paintCompareFallback, which sets the verses in columns. Media slides show their picture,
 * or a dark card with a word when it cannot be read. The functions that change the painter's pen,
 * font or clip directly save it first and restore it on each way out.
 */
#include "render/fallbacklayout.h"

#include "model/labelcase.h"
#include "model/sectionlabels.h"
#include "model/seededlayouts.h"
#include "render/background.h"
#include "render/glyphtext.h"
#include "render/imagecache.h"
#include "render/layoutchoice.h"
#include "render/placeholders.h"
#include "render/renderfonts.h"
#include "render/sliderenderer.h"
#include "render/textlayercache.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace qiv {

using namespace Qt::StringLiterals;

namespace {

int horizontalFlag(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::leading:
        return Qt::AlignLeft;
    case TextAlignment::trailing:
        return Qt::AlignRight;
    default:
        return Qt::AlignHCenter;
    }
}

QStringList compareNames(const Slide &slide)
{
    return slide.translation.split(u" \u00b7 "_s, Qt::SkipEmptyParts);
}

} // namespace

// The label size and colour that sectionLabelObject compares a theme against. Other theme ids have
// no entry.
std::optional<SectionLabelStyle> builtinSectionLabelStyle(const QString &themeId)
{
    if (themeId == "default-dark"_L1)
        return SectionLabelStyle{22, QColor(200, 16, 46)};
    if (themeId == "bold-red"_L1)
        return SectionLabelStyle{24, QColor(255, 184, 192)};
    if (themeId == "minimal-white"_L1)
        return SectionLabelStyle{20, QColor(155, 11, 34)};
    return std::nullopt;
}

// Gives a label object just for a listed theme that has no custom layouts and still has its listed
// label size and colour. Once one of these differs, the result is empty and the caller draws the
// label from the theme's own values.
std::optional<ThemeObject> sectionLabelObject(const Theme &theme)
{
    const std::optional<SectionLabelStyle> style = builtinSectionLabelStyle(theme.id);
    if (!style || theme.hasCustomLayouts())
        return std::nullopt;
    const double size = theme.sectionLabelFontSize;
    // A relative tolerance, so that a size which went through a conversion still counts as
    // unchanged.
    if (std::abs(size - style->size) > 1e-12 * std::abs(style->size))
        return std::nullopt;
    const QColor color = theme.sectionLabelColor;
    // Alpha is left out of the comparison.
    if (color.red() != style->color.red() || color.green() != style->color.green()
        || color.blue() != style->color.blue())
        return std::nullopt;
    const ThemeLayout layout = makeLyricsLayout(theme, u"Lyrics"_s, u"fill"_s);
    if (layout.objects.isEmpty())
        return std::nullopt;
    // A copy of the layout's first object supplies the place and remaining style; the label's own
    // type settings go over it.
    ThemeObject object = layout.objects.first();
    object.fontSize = 44;
    object.bold = true;
    object.allCaps = true;
    object.letterSpacing = 2000.0 / 121.0;
    // Heights are fractions of the canvas: 0.055 of 1080 is 59.4 pixels, enough for one line at
    // size 44. The top edge stays and the box grows downwards.
    if (object.rect.height() < 0.055)
        object.rect.setHeight(0.055);
    return object;
}

QRectF fallbackContentRect(const QRectF &target)
{
    // A target of 1920 x 1080 gives a box at 96, 108 of 1728 x 864.
    const double w = target.width();
    const double h = target.height();
    return QRectF(0.05 * w, 0.1 * h, 0.9 * w, 0.8 * h);
}

void paintFallbackLines(QPainter &painter, const QRectF &box, const QStringList &lines,
                        const QColor &color, double fontSize, TextAlignment alignment)
{
    if (lines.isEmpty())
        return;
    const QString text = lines.join(u'\n');
    const int flags = horizontalFlag(alignment) | Qt::AlignVCenter | Qt::TextWordWrap;
    QFont font = uiFontSemibold(std::max(1, int(fontSize)));
    double size = fontSize;
    // Tries sizes in steps of 2 until the wrapped text fits. The loop ends at 20 or below without
    // measuring again, so 25 goes through 23 and 21 and settles at 19 at the least; a size that
    // starts at 20 or less is kept.
    while (size > 20) {
        font.setPixelSize(std::max(1, int(size)));
        const QRectF bounds = QFontMetricsF(font).boundingRect(box, flags, text);
        // The width counts too, because a single word wider than the box cannot be wrapped.
        if (bounds.height() <= box.height() && bounds.width() <= box.width())
            break;
        size -= 2;
    }
    // Applies the last size when the loop ended without a fit or never ran.
    font.setPixelSize(std::max(1, int(size)));
    // Holds what shapes the drawing: text, font, colour, flags and box size. The position is
    // passed separately. A new input to the drawing has to join the key, or two different drawings
    // would share it.
    const QString key = QStringList{u"fallback"_s,
                                    text,
                                    font.toString(),
                                    QString::number(color.rgba()),
                                    QString::number(flags),
                                    QString::number(box.width(), 'g', 10),
                                    QString::number(box.height(), 'g', 10)}
                                .join(u'|');
    // The callbacks capture local variables by reference, so they must not be kept beyond this
    // call.
    paintThroughTextLayer(
            painter, key, box.topLeft(), [&] { return box; },
            [&](QPainter &p) {
                p.setFont(font);
                p.setPen(color);
                drawTextInRect(p, box, flags, text);
            });
}

void paintTextFallback(QPainter &painter, const QRectF &target, const Slide &slide,
                       const Theme &theme)
{
    const QRectF content = fallbackContentRect(target);
    if (!slide.sectionLabel.isEmpty()) {
        if (const std::optional<ThemeObject> label = sectionLabelObject(theme)) {
            SlideRenderer::paintObject(painter, *label, target, &slide, -1, false, nullptr);
        } else {
            painter.save();
            painter.setFont(render::monoFont(std::max(1, int(theme.sectionLabelFontSize))));
            painter.setPen(theme.sectionLabelColor);
            // At a height of 1080 the strip runs from 43.2 to 83.2, above the content box that
            // starts at 108.
            painter.drawText(QRectF(content.left(), 0.04 * target.height(), content.width(), 40),
                             Qt::AlignHCenter | Qt::AlignTop,
                             upperCaseLabel(shownSectionLabel(slide.sectionLabel)));
            painter.restore();
        }
    }
    paintFallbackLines(painter, content, slide.lines, theme.textColor, theme.lineFontSize,
                       theme.textAlign);
}

void paintScriptureFallback(QPainter &painter, const QRectF &target, const Slide &slide,
                            const Theme &theme)
{
    const QRectF content = fallbackContentRect(target);
    // The compare drawing adds its own reference, so this returns before the one below.
    if (isCompareSlide(slide)) {
        paintCompareFallback(painter, content, slide, theme);
        return;
    }
    paintFallbackLines(painter, content, slide.verses, theme.verseColor, theme.verseFontSize,
                       theme.scriptureAlign);
    const QFont font = uiFontSemibold(std::max(1, int(theme.referenceFontSize)));
    const double strip = QFontMetricsF(font).height() + 8;
    const double h = target.height();
    // Normally at 86 percent of the height, but raised when a tall strip would come too near the
    // bottom. At 1080 that is 928.8; a strip of 120 has its limit at 1080 - 120 - 54 = 906 and
    // moves up to it.
    const double y = std::min(0.86 * h, h - strip - 0.5 * content.top());
    painter.save();
    painter.setFont(font);
    painter.setPen(theme.referenceColor);
    painter.drawText(QRectF(content.left(), y, content.width(), strip), Qt::AlignCenter,
                     referenceLine(slide));
    painter.restore();
}

void paintCompareFallback(QPainter &painter, const QRectF &box, const Slide &slide,
                          const Theme &theme)
{
    const QStringList names = compareNames(slide);
    // A column needs both a verse and a name, so the shorter list decides: three verses with two
    // names give two columns.
    const int n = int(std::min(slide.verses.size(), names.size()));
    if (n == 0)
        return;
    painter.save();
    const QFont referenceFont = uiFontSemibold(std::max(1, int(theme.referenceFontSize)));
    const double strip = QFontMetricsF(referenceFont).height() + 8;
    painter.setFont(referenceFont);
    painter.setPen(theme.referenceColor);
    painter.drawText(QRectF(box.left(), box.top(), box.width(), strip), Qt::AlignCenter,
                     slide.reference);

    constexpr double spacing = 48;
    const double top = box.top() + strip + 28;
    // The gaps come off first: a box of 1728 gives two columns of 840 or three of 544.
    const double columnWidth = (box.width() - (n - 1) * spacing) / n;
    const double available = box.bottom() - top;
    // The painter is already saved here, so this early way out has to restore it.
    if (columnWidth <= 0 || available <= 0) {
        painter.restore();
        return;
    }
    // More columns mean smaller type: a verse size of 60 becomes 36 with two columns and 25 with
    // three. The size never drops below 12.
    const double factor = n >= 3 ? 0.42 : (n == 2 ? 0.6 : 1.0);
    const QFont verseFont = uiFontSemibold(std::max(12, int(factor * theme.verseFontSize)));
    const QFont labelFont = render::monoFont(std::max(1, int(theme.translationFontSize)),
                                             render::isRightToLeftUiLanguage() ? 0 : 1);
    // The same strip is reserved above each column, so the verses start at one height.
    const double labelStrip = QFontMetricsF(labelFont).height() + 14;
    for (int i = 0; i < n; ++i) {
        const double x = box.left() + i * (columnWidth + spacing);
        painter.setFont(labelFont);
        painter.setPen(theme.translationColor);
        painter.drawText(QRectF(x, top, columnWidth, labelStrip), Qt::AlignHCenter | Qt::AlignTop,
                         names.at(i).trimmed());
        painter.setFont(verseFont);
        painter.setPen(theme.verseColor);
        painter.drawText(QRectF(x, top + labelStrip, columnWidth, available - labelStrip),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, slide.verses.at(i));
    }
    painter.restore();
}

bool paintSlidePicture(QPainter &painter, const QRectF &target, const Slide &slide)
{
    // A picture that cannot be read returns false before the painter is touched, which lets the
    // caller draw something else.
    const QImage picture = readOrientedImage(localPathFromSource(slide.source));
    if (picture.isNull())
        return false;
    painter.save();
    // Holds the picture inside the target whatever rectangle the fit gives, and keeps a clip that
    // is already set.
    painter.setClipRect(target, Qt::IntersectClip);
    painter.drawImage(mediaTargetRect(picture.size(), target, slide.fit), picture);
    painter.restore();
    return true;
}

void paintMediaFallback(QPainter &painter, const QRectF &target, const Slide &slide)
{
    if (paintSlidePicture(painter, target, slide))
        return;
    painter.save();
    painter.fillRect(target, QColor(20, 20, 20));
    painter.setFont(render::monoFont(28));
    painter.setPen(QColor(120, 120, 120));
    // Slides of any kind but video get the image word.
    const QString word = slide.kind == SlideKind::video
                                 ? QCoreApplication::translate("qiv::SlideRenderer", "\u25b6 VIDEO")
                                 : QCoreApplication::translate("qiv::SlideRenderer", "IMAGE");
    painter.drawText(target, Qt::AlignCenter, word);
    painter.restore();
}

void paintImagePlaceholder(QPainter &painter, const QRectF &rect)
{
    painter.save();
    const QColor ground(255, 255, 255, 20);
    painter.fillRect(rect, ground);
    // The icon's width is 60 percent of the shorter side, at most 96: a rectangle of 100 x 50
    // gives 30. At 4 or less the icon is left out and just the faint ground remains.
    const double a = std::min({96.0, 0.6 * rect.width(), 0.6 * rect.height()});
    if (a > 4) {
        const QColor ink(255, 255, 255, 89);
        const QPointF centre = rect.center();
        // Centred and a little wider than tall: a width of 96 gives a height of 76.8.
        const QRectF frame(centre.x() - 0.5 * a, centre.y() - 0.4 * a, a, 0.8 * a);
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPen pen(ink, std::max(0.06 * a, 1.0), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame, 0.1 * a, 0.1 * a);
        // The remaining shapes are filled without an outline, which would make them thicker.
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawEllipse(
                QPointF(frame.left() + 0.7 * frame.width(), frame.top() + 0.3 * frame.height()),
                0.08 * a, 0.08 * a);
        // A single outline with two peaks. The fractions count down from the frame's top, so the
        // left peak at 0.45 is higher than the right one at 0.58, with the dip between them at
        // 0.7.
        QPainterPath mountain;
        mountain.moveTo(frame.left() + 0.08 * frame.width(), frame.bottom() - 0.1 * frame.height());
        mountain.lineTo(frame.left() + 0.38 * frame.width(), frame.top() + 0.45 * frame.height());
        mountain.lineTo(frame.left() + 0.6 * frame.width(), frame.top() + 0.7 * frame.height());
        mountain.lineTo(frame.left() + 0.72 * frame.width(), frame.top() + 0.58 * frame.height());
        mountain.lineTo(frame.right() - 0.08 * frame.width(),
                        frame.bottom() - 0.1 * frame.height());
        mountain.closeSubpath();
        painter.drawPath(mountain);
    }
    painter.restore();
}

} // namespace qiv
