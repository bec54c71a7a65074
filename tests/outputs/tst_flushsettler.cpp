// The flush settler on a private X server: the windows a step paints are settled on one
// wake-up, each once, after its last paint.

#include "outputs/flushsettler.h"
#include "support/fakeclock.h"
#include "support/xvfbdisplay.h"

#include <QApplication>
#include <QPainter>
#include <QTest>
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

} // namespace

class TestFlushSettler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void windowsPaintedTogetherSettleOnOneTimer_data();
    void windowsPaintedTogetherSettleOnOneTimer();

private:
    test::FakeClock m_clock;
};

void TestFlushSettler::initTestCase()
{
    QVERIFY(xvfb && xvfb->isRunning());
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    FlushSettler::setClock(m_clock);
}

void TestFlushSettler::cleanupTestCase()
{
    FlushSettler::setClock(Clock::system());
}

void TestFlushSettler::windowsPaintedTogetherSettleOnOneTimer_data()
{
    // How long after the audience window the stage window paints: within settleTogetherMs
    // of the wake-up both are quiet enough to settle on it.
    QTest::addColumn<int>("stageLaterMs");
    QTest::newRow("together") << 0;
    QTest::newRow("30 ms later") << 30;
    QTest::newRow("50 ms later") << FlushSettler::settleDelayMs - FlushSettler::settleTogetherMs;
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
    QTRY_VERIFY((m_clock.advance(FlushSettler::settleDelayMs),
                 audienceSettled >= 1 && stageSettled >= 1));
    QCoreApplication::processEvents();
    m_clock.advance(2 * FlushSettler::settleDelayMs);
    QCOMPARE(m_clock.runningTimers(), 0);

    QFETCH(int, stageLaterMs);
    for (int round = 0; round < 3; ++round) {
        audienceSettled = 0;
        stageSettled = 0;
        audience.repaint();
        m_clock.advance(stageLaterMs);
        stage.repaint();
        // One timer for both windows.
        QCOMPARE(m_clock.runningTimers(), 1);
        QVERIFY(m_clock.advanceToNextTimer());
        QCOMPARE(audienceSettled, 1);
        QCOMPARE(stageSettled, 1);
        // Nothing more waits, and nothing more is settled.
        QCOMPARE(m_clock.runningTimers(), 0);
        m_clock.advance(2 * FlushSettler::settleDelayMs);
        QCOMPARE(audienceSettled, 1);
        QCOMPARE(stageSettled, 1);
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
