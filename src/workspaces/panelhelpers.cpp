/*
 * Holds the small helpers that panels use for clock text, labels, icon names, menu text and rules.
 * The functions keep no state between calls. Those that create a widget return it without a
 * parent, so the caller must put it in a layout or give it one.
 */
#include "workspaces/panelhelpers.h"

#include "ui/fonts.h"
#include "ui/icons.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLayoutItem>
#include <QWidget>

#include <cmath>
#include <limits>

namespace qiv {

// Rounds before splitting into units, so a carry reaches the hours: 3599.6 becomes 3600 and reads
// "1:00:00", never "59:60".
QString formatClock(double seconds)
{
    const double rounded = std::round(std::fabs(seconds));
    // Converting a double beyond the qint64 range is undefined, so huge or infinite durations are
    // capped. The limit itself rounds up to 2^63 as a double, hence >= and not >.
    const qint64 s = rounded >= double(std::numeric_limits<qint64>::max())
                             ? std::numeric_limits<qint64>::max()
                             : qint64(rounded);
    // Built by hand: the cue plan formats a clock for every row it lays out.
    const auto twoDigits = [](qint64 n) {
        return n < 10 ? QLatin1Char('0') + QString::number(n) : QString::number(n);
    };
    // The leading unit is not padded: 65 gives "1:05" and 3661 gives "1:01:01".
    if (s < 3600)
        return QString::number(s / 60) + u':' + twoDigits(s % 60);
    return QString::number(s / 3600) + u':' + twoDigits((s / 60) % 60) + u':' + twoDigits(s % 60);
}

QLabel *monoLabel(const QString &text, int pixelSize, qreal letterSpacing, const QColor &colour,
                  bool wordWrap)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(monoFont(pixelSize, letterSpacing));
    label->setWordWrap(wordWrap);
    label->setStyleSheet(
            QStringLiteral("color:%1;background:transparent;").arg(colour.name(QColor::HexArgb)));
    return label;
}

// Accepts a null widget. The comparison is by exact text, so a different spelling of the same
// rules still counts as a change.
void setStyleSheetIfChanged(QWidget *widget, const QString &styleSheet)
{
    if (widget && widget->styleSheet() != styleSheet)
        widget->setStyleSheet(styleSheet);
}

QLabel *iconLabel(const QString &iconName, const QColor &colour, int size)
{
    auto *label = new QLabel;
    label->setPixmap(iconPixmap(iconName, colour, size));
    return label;
}

// "Rock & Roll" becomes "Rock && Roll", which Qt draws with a single "&". The argument is a copy,
// so the caller's string stays unchanged.
QString menuText(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString cueKindIcon(CueKind kind)
{
    switch (kind) {
    case CueKind::song:
        return QStringLiteral("music.note");
    case CueKind::scripture:
        return QStringLiteral("book.closed");
    case CueKind::media:
        return QStringLiteral("play.rectangle");
    case CueKind::announcement:
        return QStringLiteral("megaphone");
    case CueKind::sermon:
        return QStringLiteral("text.justify");
    case CueKind::presentation:
        return QStringLiteral("rectangle.on.rectangle");
    case CueKind::lowerThird:
        return QStringLiteral("text.below.photo");
    case CueKind::prayer:
        return QStringLiteral("hands.sparkles");
    case CueKind::offering:
        return QStringLiteral("dollarsign.circle");
    case CueKind::timer:
        return QStringLiteral("timer");
    // Kinds without a case of their own share this plain icon.
    default:
        return QStringLiteral("rectangle");
    }
}

QFrame *divider()
{
    auto *rule = new QFrame;
    // The frame draws nothing itself; the visible rule is the background filling the fixed 1 px
    // height.
    rule->setFrameShape(QFrame::NoFrame);
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background:%1;border:none;")
                                .arg(QColor(0x2a, 0x2a, 0x2a).name(QColor::HexRgb)));
    return rule;
}

} // namespace qiv
