/*
 * Gives a QMenu an opaque dark surface when its Polish event arrives, before it is first shown.
 * The window attributes, the palette and the style sheet are all set, so that the surface does not
 * hang on one of them alone. The filter returns false on every path, so the menu still receives
 * the event.
 */
#include "ui/menuopaque.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMenu>
#include <QStandardPaths>
#include <QTextStream>

namespace qiv {
namespace {

const char MenuStyle[]
        = "QMenu{background:#26262A;color:#EBEBEB;border:1px solid #44444A;padding:4px;}"
          "QMenu::item{padding:5px 28px 5px 20px;border-radius:4px;}"
          "QMenu::item:selected{background:#C8102E;color:white;}"
          "QMenu::separator{height:1px;background:#44444A;margin:4px 6px;}";

void logPolish(const QMenu *menu)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // QFile creates no folders, so the folder has to exist before the log is opened.
    QDir().mkpath(folder);
    QFile log(folder + QStringLiteral("/layout-spy.log"));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    QTextStream out(&log);
    out << "menu polish: " << menu->metaObject()->className() << " actions "
        << menu->actions().size() << " translucentBefore "
        << (menu->testAttribute(Qt::WA_TranslucentBackground) ? 1 : 0) << " winFlags 0x"
        << QString::number(quint64(menu->windowFlags()), 16) << '\n';
}

} // namespace

MenuOpaque::MenuOpaque(QObject *parent)
    : QObject(parent)
{ }

bool MenuOpaque::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Polish)
        return false;
    auto *menu = qobject_cast<QMenu *>(watched);
    if (!menu)
        return false;

    // Logged before the changes below, so that translucentBefore shows the state the menu came
    // with.
    if (qEnvironmentVariableIsSet("QIV_LAYOUT_SPY"))
        logPolish(menu);

    menu->setAttribute(Qt::WA_TranslucentBackground, false);
    // Turning translucency on also sets this attribute, but turning it off does not clear it.
    menu->setAttribute(Qt::WA_NoSystemBackground, false);
    QPalette palette = menu->palette();
    // The same colour as the QMenu background in MenuStyle; the two have to change together.
    const QColor surface(0x26, 0x26, 0x2A);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, surface);
        palette.setColor(group, QPalette::Base, surface);
    }
    menu->setPalette(palette);
    menu->setAutoFillBackground(true);
    menu->setWindowOpacity(1.0);
    menu->setStyleSheet(QLatin1String(MenuStyle));
    return false;
}

} // namespace qiv
