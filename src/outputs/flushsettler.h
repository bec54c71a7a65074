#pragma once

#include <QElapsedTimer>
#include <QObject>

class QTimer;
class QWidget;

namespace qiv {

// Keeps a window's next paint from waiting for the window system. On X11 (MIT-SHM) the backing
// store's paint waits, in a round trip, for the server to have read the picture the last flush
// handed it; taken in the middle of a step, that round trip is as long as whatever the server is
// busy with then. A while after the watched widget's last paint, when the flush has long been
// read, the settler takes that round trip itself, so the next paint starts at once. Only an
// opaque window on xcb is settled (elsewhere, and for a translucent window, a paint begun
// without painting would clear or gain nothing). GUI thread only.
class FlushSettler : public QObject
{
    Q_OBJECT

public:
    static constexpr int settleDelayMs = 100;

    // Watches `painted` (a widget of the window, or the window itself).
    explicit FlushSettler(QWidget *painted);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Settles the window now; false when there is nothing here to settle.
    bool settle();

private:
    void onTimeout();

    QWidget *m_painted = nullptr;
    QElapsedTimer m_sincePaint;
    QTimer *m_timer = nullptr;
    bool m_applies = false;
};

} // namespace qiv
