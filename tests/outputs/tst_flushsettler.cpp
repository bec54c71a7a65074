// The flush settler on a private X server: the windows a step paints are settled on one
// wake-up, each once, after its last paint.

#include "outputs/flushsettler.h"
#include "support/xvfbdisplay.h"

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

using namespace qiv;

namespace {

test::XvfbDisplay *xvfb = nullptr;

class OpaqueWindow : public QWidget
{
public:
    OpaqueWindow()
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(320, 180);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::black); }
};

// The timer events QTimers receive: each is a wake-up of the event loop for a timer.
struct TimerEvents : QObject
{
    int count = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer && qobject_cast<QTimer *>(watched))
            ++count;
        return false;
    }
};

} // namespace

class TestFlushSettler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void windowsPaintedTogetherSettleOnOneTimer();
};

void TestFlushSettler::initTestCase()
{
    QVERIFY(xvfb && xvfb->isRunning());
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void TestFlushSettler::windowsPaintedTogetherSettleOnOneTimer()
{
    OpaqueWindow audience;
    OpaqueWindow stage;
    stage.move(400, 0);
    auto *audienceSettler = new FlushSettler(&audience);
    auto *stageSettler = new FlushSettler(&stage);
    int audienceSettled = 0;
    int stageSettled = 0;
    connect(audienceSettler, &FlushSettler::settled, this, [&] { ++audienceSettled; });
    connect(stageSettler, &FlushSettler::settled, this, [&] { ++stageSettled; });
    audience.show();
    stage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&audience));
    QVERIFY(QTest::qWaitForWindowExposed(&stage));
    // The paints of showing are settled first.
    QTRY_VERIFY(audienceSettled >= 1 && stageSettled >= 1);
    QTest::qWait(2 * FlushSettler::settleDelayMs);

    for (int round = 0; round < 3; ++round) {
        audienceSettled = 0;
        stageSettled = 0;
        TimerEvents timers;
        qApp->installEventFilter(&timers);
        audience.repaint();
        stage.repaint();
        QTRY_VERIFY(audienceSettled == 1 && stageSettled == 1);
        // Nothing more is settled, and one timer settled both.
        QTest::qWait(2 * FlushSettler::settleDelayMs);
        qApp->removeEventFilter(&timers);
        QCOMPARE(audienceSettled, 1);
        QCOMPARE(stageSettled, 1);
        QCOMPARE(timers.count, 1);
    }
}

int main(int argc, char **argv)
{
    test::XvfbDisplay display;
    xvfb = &display;
    if (display.isRunning())
        display.useForQt();
    QApplication app(argc, argv);
    TestFlushSettler test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_flushsettler.moc"
