/*
 * Plays the owner of a CaptureWatch, telling it of openings, audio, failures and device changes,
 * and counts the signals that come back. Silence and settling are timed by the fake clock, so a
 * test can stop one millisecond short of a limit and then step onto it. Rebuild requests come
 * through the event loop instead, so the tests wait for them with QTRY_COMPARE or flush them with
 * processEvents.
 */
#include "speech/capturewatch.h"
#include "support/fakeclock.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

using namespace qiv;
using qiv::test::FakeClock;

// The watch's protocol on a clock moved by hand (the back-ends' own figures are exercised against
// the sound server in tst_speech_capture).
class TestCaptureWatch : public QObject
{
    Q_OBJECT

private:
    // The tests lean on how these limits compare: the 300 ms of quiet after arming end before the
    // 400 ms a device change takes to settle, and the silence limit spans four polls.
    static CaptureWatch::Settings quick()
    {
        CaptureWatch::Settings s;
        s.silenceMs = 400;
        s.pollMs = 100;
        s.settleMs = 400;
        s.quietAfterStartMs = 300;
        s.aliveMs = 100;
        return s;
    }

private Q_SLOTS:
    void silenceIsLostOnceThenRetriedUntilAudio()
    {
        FakeClock clock;
        CaptureWatch watch(quick(), clock);
        QSignalSpy lost(&watch, &CaptureWatch::lost);
        QSignalSpy rebuild(&watch, &CaptureWatch::rebuild);
        QSignalSpy recovered(&watch, &CaptureWatch::recovered);
        watch.arm();
        watch.noteOpened();
        watch.noteAudio();
        QVERIFY(watch.isHearingAudio());

        clock.advance(399);
        QCOMPARE(lost.count(), 0);
        clock.advance(1);
        QCOMPARE(lost.count(), 1);
        QVERIFY(!watch.isHearingAudio());
        // The reason counts in whole seconds, so 400 ms reads as 0s.
        QCOMPARE(lost.first().first().toString(), QStringLiteral("no audio from the input for 0s"));
        QTRY_COMPARE(rebuild.count(), 1);
        QCOMPARE(rebuild.first().first().toString(), lost.first().first().toString());

        // The owner reopened; no audio follows: retried once the open is a poll old.
        watch.noteOpened();
        clock.advance(100);
        QTRY_COMPARE(rebuild.count(), 2);
        QCOMPARE(rebuild.last().first().toString(), QStringLiteral("retrying the audio input"));
        QCOMPARE(lost.count(), 1);
        watch.reportLost(QStringLiteral("could not reopen the audio input"));
        QCOMPARE(lost.count(), 1); // only the first report of a loss

        // Opening alone did not end the loss, as the retry above shows; it takes audio after the
        // opening.
        watch.noteOpened();
        watch.noteAudio();
        QCOMPARE(recovered.count(), 1);
        QVERIFY(!watch.isLost());
        const int rebuilds = rebuild.count();
        watch.noteAudio();
        // 250 ms stay below the 400 ms silence limit, so neither a new loss nor a leftover retry
        // may ask for a rebuild.
        clock.advance(250);
        watch.noteAudio();
        QCoreApplication::processEvents();
        QCOMPARE(rebuild.count(), rebuilds);
        QCOMPARE(recovered.count(), 1);
    }

    void failuresInOnePassGiveOneLossAndOneRebuild()
    {
        FakeClock clock;
        CaptureWatch watch(quick(), clock);
        QSignalSpy lost(&watch, &CaptureWatch::lost);
        QSignalSpy rebuild(&watch, &CaptureWatch::rebuild);
        // Had this counted, the first loss below would carry its text instead of error 1.
        watch.inputFailed(QStringLiteral("ignored while disarmed"));
        watch.arm();
        watch.noteOpened();
        watch.inputFailed(QStringLiteral("the audio input stopped (error 1)"));
        // The watch is already lost by now, so the second failure changes neither the reported
        // reason nor the pending rebuild.
        watch.inputFailed(QStringLiteral("the audio input stopped (error 2)"));
        QCOMPARE(lost.count(), 1);
        QCOMPARE(lost.first().first().toString(),
                 QStringLiteral("the audio input stopped (error 1)"));
        QCOMPARE(rebuild.count(), 0); // posted, not run inside the call
        QTRY_COMPARE(rebuild.count(), 1);
        QCOMPARE(rebuild.first().first().toString(),
                 QStringLiteral("the audio input stopped (error 1)"));
        // Running the event loop once more would bring out a second rebuild, had one been posted.
        clock.advance(20);
        QCoreApplication::processEvents();
        QCOMPARE(rebuild.count(), 1);
    }

    void disarmCancelsAPendingRebuild()
    {
        FakeClock clock;
        CaptureWatch watch(quick(), clock);
        QSignalSpy rebuild(&watch, &CaptureWatch::rebuild);
        QSignalSpy lost(&watch, &CaptureWatch::lost);
        watch.arm();
        watch.scheduleRebuild(QStringLiteral("x"));
        // The request is still waiting in the event loop here, so disarming has to make it void
        // before it is delivered.
        watch.disarm();
        // Well past the 400 ms silence limit, so a poll still running would have reported a loss.
        clock.advance(1000);
        QCoreApplication::processEvents();
        QCOMPARE(rebuild.count(), 0);
        QCOMPARE(lost.count(), 0); // no silence poll while disarmed
        watch.reportLost(QStringLiteral("y"));
        QCOMPARE(lost.count(), 0);
    }

    void deviceChangesSettle()
    {
        FakeClock clock;
        CaptureWatch watch(quick(), clock);
        QSignalSpy settled(&watch, &CaptureWatch::devicesSettled);
        watch.onInputsChanged();
        watch.arm();
        watch.noteOpened();
        watch.noteAudio();
        watch.onInputsChanged(); // right after arming, while fine: ignored
        clock.advance(200);
        QCOMPARE(settled.count(), 0);
        // 350 ms after arming, the 300 ms quiet time is over and changes count again.
        clock.advance(150);
        // Later changes: settled once, settleMs after the last one.
        watch.onInputsChanged();
        clock.advance(150);
        // This restarts the wait: the changes come at 350 and 500 ms, so settling falls at 900 ms
        // and not at 750.
        watch.onInputsChanged();
        clock.advance(399);
        QCOMPARE(settled.count(), 0);
        clock.advance(1);
        QCOMPARE(settled.count(), 1);
        // Longer than another settling time, so a second signal for the same changes would show.
        clock.advance(450);
        QCOMPARE(settled.count(), 1);

        // While lost, even a change right after arming counts.
        watch.arm();
        // The loss lifts the quiet time, so the change settles after 400 ms although the watch was
        // armed only just before.
        watch.reportLost(QStringLiteral("could not open the audio input"));
        watch.onInputsChanged();
        clock.advance(400);
        QCOMPARE(settled.count(), 2);
    }

    void announcedRecovery()
    {
        FakeClock clock;
        CaptureWatch watch(quick(), clock);
        QSignalSpy recovered(&watch, &CaptureWatch::recovered);
        watch.arm();
        watch.noteOpened();
        watch.noteAudio();
        QCOMPARE(recovered.count(), 0);
        // Without a loss, audio announces no recovery unless this flag asks for it; the next audio
        // uses the flag up.
        watch.announceRecovery = true;
        watch.noteAudio();
        QCOMPARE(recovered.count(), 1);
        QVERIFY(!watch.announceRecovery);
    }
};

QTEST_GUILESS_MAIN(TestCaptureWatch)
#include "tst_capturewatch.moc"
