#pragma once

#include "model/clock.h"

#include <QObject>

class QWidget;

namespace qiv {

// Keeps a window's next paint from waiting for the window system. On X11 (MIT-SHM) the backing
// store's paint waits, in a round trip, for the server to have read the picture the last flush
// handed it; taken in the middle of a step, that round trip is as long as whatever the server is
// busy with then. A while after the watched widget's last paint, when the flush has long been
// read, the settler takes that round trip itself, so the next paint starts at once. Only an
// opaque window on xcb is settled (elsewhere, and for a translucent window, a paint begun
// without painting would clear or gain nothing).
//
// All settlers share one timer: when a window's time comes, every other window
// quiet for at least settleTogetherMs is settled with it, so the windows a step paints are
// settled on one wake-up. The timer and the quiet times run on setClock's qiv::Clock (the system
// clock until set). GUI thread only.
class FlushSettler : public QObject
{
    Q_OBJECT

public:
    static constexpr int settleDelayMs = 100;
    static constexpr int settleTogetherMs = 50;

    // Watches `painted` (a widget of the window, or the window itself).
    explicit FlushSettler(QWidget *painted);
    ~FlushSettler() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Settles the window now; false when there is nothing here to settle.
    bool settle();

    // The clock of every settler; a waiting timer starts again on it.
    static void setClock(Clock &clock);

Q_SIGNALS:
    // The window was settled after a paint.
    void settled();

private:
    // The timer the settlers share (the application owns it).
    static ClockTimer &timer();
    // It ran out: settles the windows quiet long enough, waits for the others.
    static void onTimeout();

    QWidget *m_painted = nullptr;
    ClockElapsedTimer m_sincePaint;
    bool m_pending = false; // painted since the last settle
    bool m_applies = false;
};

} // namespace qiv
