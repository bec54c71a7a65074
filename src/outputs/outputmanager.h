#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QScreen;

namespace qiv {

// Tells the program that displays were connected, removed or changed shape, folding a burst
// of such events into one notification from the event loop: observers first, in the order
// they were added, then displaysChanged. GUI thread only.
class OutputManager : public QObject
{
    Q_OBJECT

public:
    explicit OutputManager(QObject *parent = nullptr);
    ~OutputManager() override;

    // An empty function is ignored; observers live as long as the manager.
    void addObserver(std::function<void()> observer);

Q_SIGNALS:
    void displaysChanged(int screenCount);

private:
    void watchScreen(QScreen *screen);
    void scheduleRefresh();
    void refresh();

    QList<std::function<void()>> m_observers;
    bool m_refreshPending = false;
};

} // namespace qiv
