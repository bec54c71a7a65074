// The stream video section's two jobs: answered on the GUI thread, dropped for a requester
// that is gone.

#include "stream/engine/streamvideojobs.h"
#include "support/temphome.h"

#include <QThread>
#include <QtTest>

using namespace qiv;

// Starts the encoder probe and the capacity check with a plain QObject as requester, then spins
// the event loop until the callback has run. The callbacks write into the test's locals, so each
// answer is awaited before its values are read. The last test deletes the requester after starting
// the job and expects silence.
class TestStreamVideoJobs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void encoderProbeAnswersOnTheGuiThread();
    void capacityCheckMeasures();
    void aGoneRequesterGetsNothing();
};

void TestStreamVideoJobs::encoderProbeAnswersOnTheGuiThread()
{
    QObject requester;
    bool answered = false;
    QByteArray name;
    StreamVideoSettings video;
    video.encoder = QStringLiteral("software");
    encoderProbeJob(&requester, 7, video,
                    [&](QObject *who, int request, const StreamVideoSettings &asked,
                        const QByteArray &encoder) {
                        // A failing QCOMPARE in here returns from the lambda alone; answered then
                        // stays false and the wait below runs to its timeout.
                        QCOMPARE(who, &requester);
                        QCOMPARE(request, 7);
                        QCOMPARE(asked, video);
                        QCOMPARE(QThread::currentThread(), qApp->thread());
                        name = encoder;
                        answered = true;
                    });
    QTRY_VERIFY_WITH_TIMEOUT(answered, 20000);
    QCOMPARE(name, QByteArray("libx264"));
}

void TestStreamVideoJobs::capacityCheckMeasures()
{
    test::TempHome home;
    QObject requester;
    // Two layers keep two outcomes apart: the outer optional says the callback ran, the inner one
    // whether a rate was measured.
    std::optional<std::optional<double>> result;
    capacityCheckJob(&requester, 720, 30, StreamVideoSettings(),
                     [&](QObject *, int height, int fps, const StreamVideoSettings &,
                         std::optional<double> rate) {
                         QCOMPARE(height, 720);
                         QCOMPARE(fps, 30);
                         result = rate;
                     });
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 60000);
    QVERIFY(result->has_value());
    QVERIFY(**result > 0);
}

void TestStreamVideoJobs::aGoneRequesterGetsNothing()
{
    auto *requester = new QObject;
    bool answered = false;
    encoderProbeJob(requester, 1, StreamVideoSettings(),
                    [&](QObject *, int, const StreamVideoSettings &, const QByteArray &) {
                        answered = true;
                    });
    delete requester;
    // Order matters: the pool finishes first, then whatever it queued for this thread gets its
    // chance to be delivered.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QTest::qWait(50);
    QVERIFY(!answered);
}

QTEST_GUILESS_MAIN(TestStreamVideoJobs)
#include "tst_streamvideojobs.moc"
