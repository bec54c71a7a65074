/*
 * Draws the small footer of a song slide: the licence text at the bottom right and, if the slide
 * has one, the credit at the bottom left. The overload without a number reads it from the settings
 * and passes it on to the other, which checks the slide again and paints. The licence is measured
 * first, because the width left for the credit depends on it.
 */
#include "render/songfooter.h"

#include "model/keptsettings.h"
#include "render/renderfonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QSettings>
#include <QTextLayout>

#include <cmath>

namespace qiv {

namespace {

const QColor footerText(255, 255, 255, 115);
const QColor footerShadow(0, 0, 0, 179);

void drawWithShadow(QPainter &painter, const QRectF &rect, int flags, const QString &text)
{
    // The shadow is painted first, one unit lower, so that the text covers it. The pen stays
    // changed, which the caller's save and restore undo.
    painter.setPen(footerShadow);
    painter.drawText(rect.translated(0, 1), flags, text);
    painter.setPen(footerText);
    painter.drawText(rect, flags, text);
}

} // namespace

QStringList songCreditLines(const QString &credit, const QFont &font, double width)
{
    QTextLayout layout(credit, font);
    layout.beginLayout();
    QList<QTextLine> lines;
    while (lines.size() < 2) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width decides where this line ends, so it must be set before the next createLine().
        line.setLineWidth(width);
        lines.append(line);
    }
    layout.endLayout();
    QStringList texts;
    if (lines.isEmpty())
        return texts;
    texts.append(credit.mid(lines.at(0).textStart(), lines.at(0).textLength()).trimmed());
    if (lines.size() > 1) {
        // Takes all text from the second line on, so that a longer credit ends in an ellipsis.
        const QString rest = credit.mid(lines.at(1).textStart());
        texts.append(QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width));
    }
    return texts;
}

QString ccliLicenceNumber()
{
    return keptSettings().value(QStringLiteral("prefs/ccli")).toString().trimmed();
}

void paintSongFooter(QPainter &painter, const QRectF &target, const Slide &slide)
{
    if (slide.kind != SlideKind::text || !slide.showSongFooter)
        return;
    paintSongFooter(painter, target, slide, ccliLicenceNumber());
}

void paintSongFooter(QPainter &painter, const QRectF &target, const Slide &slide,
                     const QString &licenceNumber)
{
    const QString number = licenceNumber.trimmed();
    if (slide.kind != SlideKind::text || !slide.showSongFooter || number.isEmpty())
        return;
    const double h = target.height();
    // A target 1080 high gives 19.44, so 19 pixels; one 400 high gives 7.2, raised to 9.
    const int pixels = std::max(1, int(std::round(std::max(0.018 * h, 9.0))));
    const double margin = 0.025 * h;

    painter.save();
    const QFont licenceFont = render::monoFont(pixels);
    const QFontMetricsF licenceMetrics(licenceFont);
    const QString licence = QStringLiteral("CCLI %1").arg(number);
    const double advance = licenceMetrics.horizontalAdvance(licence);
    const double lineHeight = licenceMetrics.height();
    painter.setFont(licenceFont);
    drawWithShadow(painter,
                   QRectF(target.right() - margin - advance, target.bottom() - margin - lineHeight,
                          advance, lineHeight),
                   Qt::AlignRight | Qt::AlignBottom, licence);

    if (!slide.creditLine.isEmpty()) {
        const QFont creditFont = render::uiFont(pixels);
        // Three margins: left edge, right edge and the gap between the texts. For 1920 x 1080 and
        // an advance of 200 this is min(1639, 1344) = 1344.
        const double width = std::max(
                1.0, std::min(target.width() - 3 * margin - advance, 0.7 * target.width()));
        const QStringList lines = songCreditLines(slide.creditLine, creditFont, width);
        const double k = QFontMetricsF(creditFont).height();
        const qsizetype c = lines.size();
        painter.setFont(creditFont);
        // Lines stack upwards from the bottom margin: of two, the first starts 2k above it and the
        // second k.
        for (qsizetype i = 0; i < c; ++i) {
            drawWithShadow(painter,
                           QRectF(target.left() + margin, target.bottom() - margin - (c - i) * k,
                                  width, k),
                           Qt::AlignLeft | Qt::AlignBottom, lines.at(i));
        }
    }
    painter.restore();
}

} // namespace qiv
