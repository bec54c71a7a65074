#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

namespace qiv {

class PillClick;

// The building blocks of the top status bar's pills.

// A plain widget named objectName, 18 px high, with a row of margins 6, 0, 6, 0 and spacing 4.
QWidget *makeStatusPill(const QString &objectName, QWidget *parent = nullptr);
// A click filter on the widget, which gets the pointing-hand cursor; the caller sets its callback.
PillClick *attachPillClick(QWidget *widget);
// A label showing the tinted icon at 11 px.
QLabel *pillIconLabel(const QString &iconName, const QColor &colour, QWidget *parent = nullptr);

// What the venue pill shows for the active venue's name (empty: none).
struct VenuePillLook
{
    QColor iconColour;
    QString text;
    QColor textColour;
    QString toolTip;
};
VenuePillLook venuePillLook(const QString &venueName);

// What the NDI pill shows for the runtime, the enabled NDI outputs and the running feeds.
struct NdiPillLook
{
    QColor dotColour;
    double labelOpacity = 0;
    QString toolTip;
    QString countText;
    bool countVisible = false;
};
NdiPillLook ndiPillLook(bool runtimeFound, int configured, int live);

// "color:%1;background:transparent;" with the colour as #AARRGGBB.
QString pillTextStyle(const QColor &colour);

} // namespace qiv
