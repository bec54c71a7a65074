#include "workspaces/slidetables.h"

#include "workspaces/slidethumbwidget.h"

#include <QPainter>

namespace qiv {

const QList<LabelColor> &labelColors()
{
    static const QList<LabelColor> colours{
            {QStringLiteral("Red"), QStringLiteral("#FF3B30")},
            {QStringLiteral("Orange"), QStringLiteral("#FF9500")},
            {QStringLiteral("Yellow"), QStringLiteral("#FFCC00")},
            {QStringLiteral("Green"), QStringLiteral("#34C759")},
            {QStringLiteral("Teal"), QStringLiteral("#30B0C7")},
            {QStringLiteral("Blue"), QStringLiteral("#007AFF")},
            {QStringLiteral("Purple"), QStringLiteral("#AF52DE")},
    };
    return colours;
}

QPixmap colorDotPixmap(const QColor &colour, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour.isValid() ? colour : QColor(255, 255, 255, 90));
    painter.drawEllipse(0, 0, size, size);
    return pixmap;
}

QColor slideSectionColor(const QString &label)
{
    const QColor keyword = sectionKeywordColor(label);
    return keyword.isValid() ? keyword : QColor(200, 16, 46);
}

QString cueKindIconName(CueKind kind)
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
        return QStringLiteral("text.bubble");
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
    case CueKind::custom:
        break;
    }
    return QStringLiteral("rectangle.dashed");
}

} // namespace qiv
