#include "outputs/displayplacement.h"

#include <QApplication>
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

namespace {

// Set on an output window while it stands on the operator's display.
const char *const kOnOperatorScreen = "qivOnOperatorScreen";

// The largest 16:9 rectangle inside area, at its top and centred across, or an empty one.
QRect fitWide(const QRect &area)
{
    if (area.width() <= 0 || area.height() <= 0)
        return {};
    int width = area.width();
    int height = width * 9 / 16;
    if (height > area.height()) {
        height = area.height();
        width = height * 16 / 9;
    }
    return QRect(area.x() + (area.width() - width) / 2, area.y(), width, height);
}

} // namespace

QRect operatorScreenRect(const QRect &available, const QRect &operatorWindow,
                         const QList<QRect> &others)
{
    const QRect main = operatorWindow.intersected(available);
    if (main.isEmpty() && others.isEmpty())
        return available.adjusted(80, 80, -80, -80);
    // Room for a window frame: a gap on every side and a title bar above.
    constexpr int gap = 8;
    constexpr int titleBar = 32;
    const auto frame = [](const QRect &area) { return area.adjusted(gap, titleBar, -gap, -gap); };
    QList<QRect> stretches;
    if (main.isEmpty()) {
        stretches.append(available);
    } else {
        stretches.append(QRect(QPoint(main.right() + 1, available.top()), available.bottomRight()));
        stretches.append(QRect(available.topLeft(), QPoint(main.left() - 1, available.bottom())));
        stretches.append(QRect(QPoint(available.left(), main.bottom() + 1), available.bottomRight()));
        stretches.append(QRect(available.topLeft(), QPoint(available.right(), main.top() - 1)));
    }
    QRect best;
    const auto consider = [&](const QRect &area) {
        const QRect candidate = fitWide(frame(area));
        if (candidate.width() < 160)
            return;
        for (const QRect &other : others) {
            if (candidate.intersects(other))
                return;
        }
        if (candidate.width() > best.width())
            best = candidate;
    };
    for (const QRect &stretch : std::as_const(stretches)) {
        consider(stretch);
        // Two windows in one stretch: each takes a half of it along its longer side.
        const bool wide = stretch.width() >= stretch.height();
        const QSize half = wide ? QSize(stretch.width() / 2, stretch.height())
                                : QSize(stretch.width(), stretch.height() / 2);
        consider(QRect(stretch.topLeft(), half));
        consider(QRect(stretch.bottomRight() - QPoint(half.width() - 1, half.height() - 1), half));
    }
    if (best.isValid())
        return best;
    const QSize small(320, 180);
    return QRect(available.x() + available.width() - gap - small.width(),
                 available.y() + available.height() - gap - small.height(), small.width(),
                 small.height());
}

QRect operatorScreenGeometry(QWidget *window)
{
    QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return {};
    const QRect available = primary->availableGeometry();
    QRect operatorWindow;
    if (QWidget *parent = window->parentWidget()) {
        if (QWidget *main = parent->window(); main->isVisible() && !main->isMinimized())
            operatorWindow = main->frameGeometry();
    }
    QList<QRect> others;
    for (QWidget *other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible() && other->property(kOnOperatorScreen).toBool())
            others.append(other->frameGeometry());
    }
    window->setProperty(kOnOperatorScreen, true);
    return operatorScreenRect(available, operatorWindow, others);
}

void leaveOperatorScreen(QWidget *window)
{
    window->setProperty(kOnOperatorScreen, false);
}

void showOnOperatorScreen(QWidget *window)
{
    if (window->isVisible() && !window->isMinimized() && !window->isFullScreen())
        return;
    window->showMinimized();
}

} // namespace qiv
