/*
 * Exercises the NDI sender and runtime loader against a fake NDI library that is loaded from disk
 * in place of a real one. The test object and the sender open the same library, so a test can make
 * the fake fail or hang and then read what reached it through its statistics. The environment
 * variables and the fake's counters are shared by the whole process, so they are put back before
 * each test. Sending happens on a pump apart from the caller, which is why results are polled with
 * QTRY macros while status changes and failures are checked at once.
 */
#include "outputs/ndiruntime.h"
#include "outputs/ndisender.h"

#include "support/fakendiruntime.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace qiv;

namespace {

// The build passes in both library paths as macros; the second library lacks the audio entry
// point.
const QString fakePath = QString::fromUtf8(QIV_FAKE_NDI);
const QString noAudioPath = QString::fromUtf8(QIV_FAKE_NDI_NOAUDIO);

QImage solid(QColor color, QImage::Format format = QImage::Format_ARGB32, QSize size = {64, 36})
{
    QImage image(size, format);
    image.fill(color);
    return image;
}

// Builds planar stereo: all left samples, then all right ones. With 480 samples the vector holds
// 960 floats and the right channel begins at index 480, or 1920 bytes in.
NdiAudioBlock block(float left, float right, int samples = 480)
{
    NdiAudioBlock b;
    b.sampleRate = 48000;
    b.channels = 2;
    b.samples = samples;
    // The stride is in bytes, four for each float sample, while the vector below is sized in
    // floats.
    b.channelStrideBytes = samples * 4;
    b.data.assign(size_t(samples) * 2, left);
    std::fill(b.data.begin() + samples, b.data.end(), right);
    return b;
}

// Removes the variables that steer the search for a runtime, so that neither the developer's shell
// nor the previous test changes which library is found.
void clearNdiEnvironment()
{
    for (const char *name : {"QIV_NDI_DLL", "NDI_RUNTIME_DIR_V6", "NDI_SDK_DIR"})
        qunsetenv(name);
}

} // namespace

class TestNdiSender : public QObject
{
    Q_OBJECT

    test::FakeNdiRuntime m_fake;

private Q_SLOTS:
    // If the fake cannot be loaded here, Qt Test runs none of the tests, since each of them
    // depends on it.
    void initTestCase() { QVERIFY2(m_fake.load(fakePath), qPrintable(m_fake.errorString())); }

    // Runs before each test. Exact counts such as one initialise call hold only because the fake
    // is reset here, and senders find the fake through the variable set last.
    void init()
    {
        clearNdiEnvironment();
        m_fake.reset();
        qputenv("QIV_NDI_DLL", fakePath.toUtf8());
    }

    void candidatesInOrder()
    {
        // init() has just set the override variable, so it has to go before the default order can
        // be seen.
        clearNdiEnvironment();
        QStringList c = ndiRuntimeCandidates();
        const QString programFolder
                = QDir(QCoreApplication::applicationDirPath()).filePath(ndiRuntimeFileName());
        // With no variables set, the folder of the program comes first and the bare file name,
        // left to the system's loader, comes last.
        QCOMPARE(c.first(), programFolder);
        QCOMPARE(c.last(), QStringLiteral("libndi.so"));
        QVERIFY(c.contains(QStringLiteral("/usr/lib/x86_64-linux-gnu/libndi.so.6")));

        qputenv("QIV_NDI_DLL", "/opt/x/libndi.so.6");
        qputenv("NDI_RUNTIME_DIR_V6", "/opt/rt");
        qputenv("NDI_SDK_DIR", "/opt/sdk");
        c = ndiRuntimeCandidates();
        // The override goes ahead of the program folder, and the two NDI variables follow it. Just
        // the first four entries are compared; the fixed system places come after them.
        QCOMPARE(c.mid(0, 4),
                 QStringList({QStringLiteral("/opt/x/libndi.so.6"), programFolder,
                              QStringLiteral("/opt/rt/libndi.so.6"),
                              QStringLiteral("/opt/sdk/lib/x86_64-linux-gnu/libndi.so.6")}));

        // Set but empty: kept as a candidate, skipped when looking.
        qputenv("QIV_NDI_DLL", "");
        QCOMPARE(ndiRuntimeCandidates().first(), QString());
        QCOMPARE(ndiRuntimePath(), QString());

        qputenv("QIV_NDI_DLL", fakePath.toUtf8());
        QCOMPARE(ndiRuntimePath(), fakePath);
    }

    void withoutRuntimeStartFails()
    {
        // Drops the override from init(), or the sender would find the fake.
        clearNdiEnvironment();
        NdiSender sender;
        QCOMPARE(sender.status(), NdiSender::Uninstalled);
        QSignalSpy failed(&sender, &NdiSender::failed);
        QVERIFY(!sender.start(QStringLiteral("Main")));
        QCOMPARE(sender.status(), NdiSender::Uninstalled);
        // The signal is emitted inside start(), as no event loop has run between the call and this
        // check.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toString(),
                 QStringLiteral("NDI runtime not found — install NDI, then relaunch QIV."));
    }

    // A runtime without the audio entry point is refused and the next place is tried.
    void runtimeWithoutSendSetIsSkipped()
    {
        QTemporaryDir dir;
        // The link gives the complete fake the file name that is looked for inside a runtime
        // folder. The refused library comes earlier in the order, through the override.
        QVERIFY(QFile::link(fakePath, dir.filePath(ndiRuntimeFileName())));
        qputenv("QIV_NDI_DLL", noAudioPath.toUtf8());
        qputenv("NDI_RUNTIME_DIR_V6", QFile::encodeName(dir.path()));
        NdiRuntime runtime;
        QVERIFY(runtime.load());
        // The path shows which candidate won: the link in the folder, not the override.
        QCOMPARE(runtime.path(), dir.filePath(ndiRuntimeFileName()));
        QVERIFY(runtime.hasReceiveFunctions());
        // Sources come back in the runtime's order, without the unnamed one.
        void *finder = runtime.createFinder();
        QVERIFY(finder);
        QCOMPARE(runtime.findSources(finder, -5), QStringList({"Fake Camera", "Fake Slides"}));
        // The finder belongs to the caller and goes back to the runtime that created it, before
        // that runtime is destroyed.
        runtime.destroyFinder(finder);

        // Without the folder, the one variable still set names the refused library, so loading
        // must end in failure.
        qunsetenv("NDI_RUNTIME_DIR_V6");
        NdiRuntime lonely;
        QVERIFY(!lonely.load());
    }

    // A runtime that loads but fails to initialise is reported like a missing one, as Uninstalled
    // with the same text. A failure to create the send instance leaves the status at Error
    // instead.
    void startFailures_data()
    {
        QTest::addColumn<bool>("failInitialize");
        QTest::addColumn<NdiSender::Status>("status");
        QTest::addColumn<QString>("reason");
        QTest::newRow("initialise fails")
                << true << NdiSender::Uninstalled
                << QStringLiteral("NDI runtime not found — install NDI, then relaunch QIV.");
        QTest::newRow("create fails")
                << false << NdiSender::Error << QStringLiteral("NDI sender could not be created.");
    }

    void startFailures()
    {
        QFETCH(bool, failInitialize);
        QFETCH(NdiSender::Status, status);
        QFETCH(QString, reason);
        m_fake.failInitialize(failInitialize);
        // The two switches are opposites, so each row fails at exactly one step.
        m_fake.failCreate(!failInitialize);
        NdiSender sender;
        // Finding the library is enough for Installed; the failure shows only when start() uses
        // it.
        QCOMPARE(sender.status(), NdiSender::Installed);
        QSignalSpy failed(&sender, &NdiSender::failed);
        QVERIFY(!sender.start(QStringLiteral("Main")));
        QCOMPARE(sender.status(), status);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), reason);
    }

    void sendsUnderTheSourceName()
    {
        NdiSender sender;
        QSignalSpy statuses(&sender, &NdiSender::statusChanged);
        QVERIFY(sender.start(QStringLiteral("Lobby ✝")));
        QCOMPARE(sender.status(), NdiSender::Live);
        // Starting a live sender succeeds without doing anything: there is still one create call,
        // and the first name stays in use.
        QVERIFY(sender.start(QStringLiteral("Other")));
        FakeNdiStats s = m_fake.stats();
        QCOMPARE(s.sendCreateCalls, 1);
        QCOMPARE(QString::fromUtf8(s.lastSenderName), QStringLiteral("Lobby ✝"));
        QVERIFY(s.lastClockVideo);
        QVERIFY(!s.lastClockAudio);
        QVERIFY(s.lastGroupsNull);
        QCOMPARE(statuses.size(), 2); // Starting, Live

        // A premultiplied picture goes out un-premultiplied, as BGRA at 30 fps.
        sender.sendVideo(solid(QColor(255, 0, 0, 128), QImage::Format_ARGB32_Premultiplied,
                               QSize(320, 180)));
        // The picture goes out at the pump's next tick, not inside sendVideo(), so the test has to
        // wait for it.
        QTRY_VERIFY(m_fake.stats().videoFrames >= 1);
        s = m_fake.stats();
        QCOMPARE(s.lastXres, 320);
        QCOMPARE(s.lastYres, 180);
        QCOMPARE(s.lastStride, 320 * 4);
        QCOMPARE(s.lastFourCc, ndiabi::fourCcBgra);
        QCOMPARE(s.lastFrameRateN, 30);
        QCOMPARE(s.lastFrameRateD, 1);
        QCOMPARE(s.lastFormatType, 1);
        // The largest 64-bit value is NDI's marker for a timecode that the library fills in
        // itself.
        QCOMPARE(s.lastTimecode, std::numeric_limits<qint64>::max());
        QVERIFY(qAbs(s.lastAspect - 320.0f / 180.0f) < 1e-5f);
        const QColor sent = QColor::fromRgba(s.lastFirstPixel);
        QCOMPARE(sent.alpha(), 128);
        // Half-transparent red is stored premultiplied as about 128 and is scaled back to about
        // 255 for sending. One step is allowed for rounding.
        QVERIFY(sent.red() >= 254);

        sender.stop();
        QCOMPARE(sender.status(), NdiSender::Installed);
        QCOMPARE(m_fake.stats().liveSenders, 0);
        QVERIFY(sender.sentFrames() >= 1);
    }

    // The latest picture repeats at every tick; pictures replaced before a tick count as dropped.
    void repeatsFramesAndCounts()
    {
        NdiSender sender;
        QSignalSpy counters(&sender, &NdiSender::countersChanged);
        QVERIFY(sender.start(QStringLiteral("Main")));
        sender.sendVideo(solid(Qt::red));
        sender.sendVideo(solid(Qt::blue));
        // Blue replaced red before a tick could take it, so red counts as dropped.
        QCOMPARE(sender.droppedFrames(), 1);
        // Counters are reported after every 15 sent frames, half a second at 30 fps, so the second
        // report comes after about one second. The long limit is for slow machines.
        QTRY_VERIFY_WITH_TIMEOUT(counters.size() >= 2, 5000);
        QCOMPARE(counters.at(0).at(0).toLongLong(), 15);
        QCOMPARE(counters.at(0).at(1).toLongLong(), 1);
        QCOMPARE(counters.at(1).at(0).toLongLong(), 30);
        const FakeNdiStats s = m_fake.stats();
        QVERIFY(s.videoFrames >= 30);
        QCOMPARE(QColor::fromRgba(s.lastFirstPixel), QColor(Qt::blue));

        sender.stop();
        // The totals can still be read after stop(); the next start() is what clears them.
        const qint64 sent = sender.sentFrames();
        QVERIFY(sent >= 30);
        QCOMPARE(sender.droppedFrames(), 1);
        // The next start counts afresh.
        QVERIFY(sender.start(QStringLiteral("Main")));
        QCOMPARE(sender.sentFrames(), 0);
        QCOMPARE(sender.droppedFrames(), 0);
    }

    void audioBeforeAndWithPictures()
    {
        NdiSender sender;
        sender.sendAudio(block(0.5f, -0.5f)); // not live: discarded
        QVERIFY(sender.start(QStringLiteral("Main")));
        sender.sendAudio(NdiAudioBlock()); // empty: discarded
        QCOMPARE(sender.queuedAudioBlocks(), 0);
        sender.sendAudio(block(0.25f, -0.75f));
        // Audio does not wait for a first picture: the block arrives while the video count is
        // still zero.
        QTRY_COMPARE(m_fake.stats().audioFrames, 1);
        FakeNdiStats s = m_fake.stats();
        QCOMPARE(s.videoFrames, 0);
        QCOMPARE(s.lastAudioRate, 48000);
        QCOMPARE(s.lastAudioChannels, 2);
        QCOMPARE(s.lastAudioSamples, 480);
        QCOMPARE(s.lastAudioStride, 480 * 4);
        // Different values in the two channels prove that the stride leads to the second one.
        QCOMPARE(s.lastAudioFirst, 0.25f);
        QCOMPARE(s.lastAudioSecond, -0.75f);

        sender.sendVideo(solid(Qt::green));
        QTRY_VERIFY(m_fake.stats().videoFrames >= 1);
        sender.sendAudio(block(0.1f, 0.1f));
        QTRY_COMPARE(m_fake.stats().audioFrames, 2);
        // Video goes out before the audio of the same tick.
        s = m_fake.stats();
        const QByteArray events(s.events, s.eventCount);
        QVERIFY2(events.startsWith('A'), events.constData());
        const qsizetype second = events.lastIndexOf('A');
        // The fake logs one letter per call, as in "AVVVA". The letter before the last A must be
        // V, because the tick that sent the block sent its picture first.
        QVERIFY2(second > 0 && events.at(second - 1) == 'V', events.constData());
    }

    // While the pump is held, the queue keeps the newest 50 blocks.
    void audioQueueIsCapped()
    {
        NdiSender sender;
        QVERIFY(sender.start(QStringLiteral("Main")));
        // The fake now holds the next video send until it is released, which stops the pump in the
        // middle of a tick.
        m_fake.blockSend(true);
        sender.sendVideo(solid(Qt::red));
        // Wait until the pump is really inside the call. Otherwise it could drain blocks while the
        // loop below is filling the queue.
        QTRY_COMPARE(m_fake.stats().callsInsideSend, 1);
        // The left sample numbers the blocks 0 to 54. Five more than the limit go in, so 0 to 4
        // are pushed out and 5 to 54 remain, in order.
        for (int i = 0; i < 55; ++i)
            sender.sendAudio(block(float(i), 0));
        QCOMPARE(sender.queuedAudioBlocks(), NdiSender::audioQueueLimit);
        m_fake.blockSend(false);
        QTRY_COMPARE(m_fake.stats().audioFrames, 50);
        const FakeNdiStats s = m_fake.stats();
        QCOMPARE(s.audioFirsts[0], 5.0f);
        QCOMPARE(s.audioFirsts[49], 54.0f);
    }

    void runtimeSharedBySenders()
    {
        {
            NdiSender first;
            NdiSender second;
            QVERIFY(first.start(QStringLiteral("A")));
            QVERIFY(second.start(QStringLiteral("B")));
            // The second sender joins the runtime that the first one initialised.
            QCOMPARE(m_fake.stats().initializeCalls, 1);
            QCOMPARE(m_fake.stats().liveSenders, 2);
            first.shutdown();
            QCOMPARE(first.status(), NdiSender::Uninstalled);
            // shutdown() gives up the first sender's share alone; the library is torn down with
            // its last user.
            QCOMPARE(m_fake.stats().destroyCalls, 0);
            QCOMPARE(second.status(), NdiSender::Live);
            // The file stays loaded for the sender that still uses it.
            second.sendVideo(solid(Qt::yellow));
            QTRY_VERIFY(m_fake.stats().videoFrames >= 2);
        }
        const FakeNdiStats s = m_fake.stats();
        // Leaving the scope destroyed the second sender and with it the last share, so one destroy
        // call matches the one initialise call.
        QCOMPARE(s.destroyCalls, 1);
        QCOMPARE(s.liveSenders, 0);
    }

    // A pump stuck in the runtime is left running; what it still uses outlives the sender and
    // is released only once it comes back. Run under AddressSanitizer to see the point.
    void stuckPumpIsAbandonedSafely()
    {
        // Held by pointer so that the sender can be destroyed while its pump is still inside the
        // runtime.
        auto sender = std::make_unique<NdiSender>();
        QVERIFY(sender->start(QStringLiteral("Main")));
        QSignalSpy failed(sender.get(), &NdiSender::failed);
        m_fake.blockSend(true);
        sender->sendVideo(solid(Qt::red));
        QTRY_COMPARE(m_fake.stats().callsInsideSend, 1);
        // stop() gives up waiting for the held call and reports an error instead of blocking for
        // good.
        sender->stop();
        QCOMPARE(sender->status(), NdiSender::Error);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toString(),
                 QStringLiteral("NDI sender did not stop cleanly; left running to avoid a crash."));
        // After the pump is abandoned, another picture or a second stop() must not touch what the
        // stuck call is using.
        sender->sendVideo(solid(Qt::blue));
        sender->stop();
        sender.reset();
        // The send instance and the runtime are still in use by the stuck call.
        QCOMPARE(m_fake.stats().liveSenders, 1);
        QCOMPARE(m_fake.stats().destroyCalls, 0);

        m_fake.blockSend(false);
        // Once the call returns, the abandoned pump itself releases the send instance and the
        // runtime, as the sender no longer exists.
        QTRY_COMPARE(m_fake.stats().liveSenders, 0);
        QCOMPARE(m_fake.stats().destroyCalls, 1);
        QTest::qWait(50); // the finished thread deletes itself on this thread
    }
};

// A core application is enough: images need no GUI, and the event loop serves the timed waits.
QTEST_GUILESS_MAIN(TestNdiSender)
#include "tst_ndisender.moc"
