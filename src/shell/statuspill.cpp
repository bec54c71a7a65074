#include "shell/statuspill.h"

#include "model/labelcase.h"
#include "shell/pillclick.h"
#include "ui/icons.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

namespace qiv {

namespace {

QString tr(const char *text, const char *comment = nullptr, int n = -1)
{
    return QCoreApplication::translate("qiv", text, comment, n);
}

QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

} // namespace

QWidget *makeStatusPill(const QString &objectName, QWidget *parent)
{
    auto *pill = new QWidget(parent);
    pill->setObjectName(objectName);
    pill->setFixedHeight(18);
    pill->setAttribute(Qt::WA_StyledBackground);
    auto *row = new QHBoxLayout(pill);
    row->setContentsMargins(6, 0, 6, 0);
    row->setSpacing(4);
    return pill;
}

PillClick *attachPillClick(QWidget *widget)
{
    auto *click = new PillClick(widget);
    widget->installEventFilter(click);
    widget->setCursor(Qt::PointingHandCursor);
    return click;
}

QLabel *pillIconLabel(const QString &iconName, const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(iconPixmap(iconName, colour, 11));
    return label;
}

QString pillTextStyle(const QColor &colour)
{
    return QStringLiteral("color:%1;background:transparent;").arg(colour.name(QColor::HexArgb));
}

VenuePillLook venuePillLook(const QString &venueName)
{
    if (venueName.isEmpty())
        return {white(102), tr("NO VENUE"), white(102), tr("Pick a venue (Ctrl+Shift+V)")};
    return {QColor(0xC8, 0x10, 0x2E), upperCaseLabel(venueName), white(217),
            tr("Venue: %1 — click to switch (Ctrl+Shift+V)").arg(venueName)};
}

NdiPillLook ndiPillLook(bool runtimeFound, int configured, int live)
{
    NdiPillLook look;
    look.countText = QString::number(live);
    look.countVisible = runtimeFound && live > 0;
    if (!runtimeFound) {
        look.dotColour = white(51);
        look.labelOpacity = 0.4;
        look.toolTip = tr("NDI SDK not installed. Click to see install instructions.");
    } else if (live < configured) {
        look.dotColour = QColor(0xF5, 0x9E, 0x0B);
        look.labelOpacity = live == 0 ? 0.6 : 0.95;
        look.toolTip = tr("%1 of %n NDI screens are sending.", nullptr, int(configured)).arg(live);
    } else if (live == 0) {
        look.dotColour = white(102);
        look.labelOpacity = 0.6;
        look.toolTip = tr("NDI ready — set a screen's destination to NDI in Screen Setup.");
    } else {
        look.dotColour = QColor(0, 199, 199);
        look.labelOpacity = 0.95;
        look.toolTip = tr("%n screen(s) on the network.", nullptr, live);
    }
    return look;
}

} // namespace qiv
