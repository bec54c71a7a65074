#include "outputs/displayplacement.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace qiv {

DisplayChoice chooseOutputDisplay(const QStringList &connected, const QString &primary,
                                  const QString &assigned, const QSet<QString> &taken)
{
    if (!assigned.isEmpty()) {
        if (connected.contains(assigned))
            return {DisplayChoice::display, assigned};
        return {DisplayChoice::missing, assigned};
    }
    for (const QString &name : connected) {
        if (!name.isEmpty() && name != primary && !taken.contains(name))
            return {DisplayChoice::display, name};
    }
    return {DisplayChoice::operatorWindow, QString()};
}

DisplayChoice chooseConnectedDisplay(const QString &assigned, const QSet<QString> &taken)
{
    QStringList names;
    for (const QScreen *screen : QGuiApplication::screens())
        names.append(screen->name());
    const QScreen *primary = QGuiApplication::primaryScreen();
    return chooseOutputDisplay(names, primary ? primary->name() : QString(), assigned, taken);
}

QScreen *connectedDisplay(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

QSet<QString> displaysAssignedToOthers(const QString &baseId)
{
    static const QString suffix = QStringLiteral("Display");
    QSettings settings;
    settings.beginGroup(QStringLiteral("screen"));
    QSet<QString> names;
    for (const QString &key : settings.childKeys()) {
        if (!key.endsWith(suffix) || key.size() == suffix.size())
            continue;
        if (key.left(key.size() - suffix.size()) == baseId)
            continue;
        const QString name = settings.value(key).toString();
        if (!name.isEmpty())
            names.insert(name);
    }
    return names;
}

namespace {

struct Claim
{
    QString display;
    bool chosen = false;
};

QHash<const QWidget *, Claim> &claims()
{
    static QHash<const QWidget *, Claim> table;
    return table;
}

} // namespace

void DisplayClaims::claim(const QWidget *window, const QString &display, bool chosen)
{
    if (display.isEmpty())
        claims().remove(window);
    else
        claims().insert(window, Claim{display, chosen});
}

void DisplayClaims::release(const QWidget *window)
{
    claims().remove(window);
}

QSet<QString> DisplayClaims::claimedByOthers(const QWidget *window, bool withChosen)
{
    QSet<QString> names;
    for (auto it = claims().cbegin(); it != claims().cend(); ++it) {
        if (it.key() != window && (withChosen || !it->chosen))
            names.insert(it->display);
    }
    return names;
}

void showOnOperatorScreen(QWidget *window)
{
    if (window->isVisible() && !window->isMinimized() && !window->isFullScreen())
        return;
    window->showMinimized();
}

} // namespace qiv
