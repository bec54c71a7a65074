#include "render/glyphtext.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>

namespace qiv {

namespace {

// Above this pixel size Qt draws glyph outlines instead of cached glyphs.
constexpr int cachedGlyphLimit = 64;

bool drawsGlyphPictures(const QPainter &painter)
{
    const QFont font = painter.font();
    return painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster
           && painter.worldTransform().type() <= QTransform::TxTranslate
           && font.pixelSize() > cachedGlyphLimit && !font.underline() && !font.strikeOut()
           && !font.overline();
}

// A glyph's coverage in `color`, premultiplied; a colour glyph (emoji) as it is.
QImage colouredGlyph(const QImage &coverage, const QColor &color)
{
    if (coverage.format() != QImage::Format_Alpha8 && coverage.hasAlphaChannel())
        return coverage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage glyph(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    const QImage alpha = coverage.format() == QImage::Format_Alpha8
                                 ? coverage
                                 : coverage.convertToFormat(QImage::Format_Grayscale8);
    const QRgb rgba = color.rgba();
    const int ca = qAlpha(rgba);
    for (int y = 0; y < glyph.height(); ++y) {
        const uchar *in = alpha.constScanLine(y);
        auto *out = reinterpret_cast<QRgb *>(glyph.scanLine(y));
        for (int x = 0; x < glyph.width(); ++x) {
            const int a = in[x] * ca / 255;
            out[x] = qPremultiply(qRgba(qRed(rgba), qGreen(rgba), qBlue(rgba), a));
        }
    }
    return glyph;
}

} // namespace

void drawTextInRect(QPainter &painter, const QRectF &rect, int flags, const QString &text)
{
    if (!drawsGlyphPictures(painter)) {
        painter.drawText(rect, flags, text);
        return;
    }
    const bool wordWrap = flags & Qt::TextWordWrap;
    QString laidOut = text;
    for (QChar &c : laidOut) {
        if (c == u'\r')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    const QFont font = painter.font();
    QTextLayout layout(laidOut, font, painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    if (!wordWrap)
        option.setFlags(option.flags() | QTextOption::IncludeTrailingSpaces);
    option.setTextDirection(painter.layoutDirection());
    layout.setTextOption(option);
    const double lineWidth = wordWrap ? std::max(0.0, rect.width()) : 0x01000000;
    const double leading = QFontMetricsF(font, painter.device()).leading();
    double height = -leading;
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(lineWidth);
        height += leading;
        height = std::ceil(height);
        line.setPosition(QPointF(0, height));
        height += line.height();
        if (height >= rect.height())
            break;
    }
    layout.endLayout();

    double yoff = 0;
    if (flags & Qt::AlignBottom)
        yoff = rect.height() - height;
    else if (flags & Qt::AlignVCenter)
        yoff = (rect.height() - height) / 2;

    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    const QColor color = painter.pen().color();
    const QPointF device = painter.worldTransform().map(QPointF(0, 0));
    painter.resetTransform();
    QHash<quint32, QImage> glyphs;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        double xoff = 0;
        if (flags & Qt::AlignRight)
            xoff = rect.width() - line.horizontalAdvance();
        else if (flags & Qt::AlignHCenter)
            xoff = (rect.width() - line.horizontalAdvance()) / 2;
        const QPointF origin = device + rect.topLeft() + QPointF(xoff, yoff);
        for (const QGlyphRun &run : line.glyphRuns()) {
            const QRawFont raw = run.rawFont();
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype g = 0; g < indexes.size(); ++g) {
                auto it = glyphs.find(indexes.at(g));
                if (it == glyphs.end()) {
                    const QImage coverage
                            = raw.alphaMapForGlyph(indexes.at(g), QRawFont::PixelAntialiasing);
                    it = glyphs.insert(indexes.at(g), coverage.isNull()
                                                              ? QImage()
                                                              : colouredGlyph(coverage, color));
                }
                if (it->isNull())
                    continue;
                const QRectF bounds = raw.boundingRect(indexes.at(g));
                const QPointF at = origin + positions.at(g) + bounds.topLeft();
                painter.drawImage(QPoint(int(std::round(at.x())), int(std::round(at.y()))), *it);
            }
        }
    }
    painter.restore();
}

} // namespace qiv
