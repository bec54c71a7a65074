#include "outputs/outputmanager.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace qiv {

OutputManager::OutputManager(QObject *parent)
    : QObject(parent)
{
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        watchScreen(screen);
        scheduleRefresh();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this] { scheduleRefresh(); });
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens)
        watchScreen(screen);
}

OutputManager::~OutputManager() = default;

void OutputManager::addObserver(std::function<void()> observer)
{
    if (observer)
        m_observers.append(std::move(observer));
}

void OutputManager::watchScreen(QScreen *screen)
{
    if (!screen)
        return;
    connect(screen, &QScreen::geometryChanged, this, &OutputManager::scheduleRefresh);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, &OutputManager::scheduleRefresh);
}

void OutputManager::scheduleRefresh()
{
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, &OutputManager::refresh);
}

void OutputManager::refresh()
{
    m_refreshPending = false;
    // An observer may add observers; run the ones present now.
    const QList<std::function<void()>> observers = m_observers;
    for (const auto &observer : observers)
        observer();
    Q_EMIT displaysChanged(int(QGuiApplication::screens().size()));
}

} // namespace qiv
