// The end of a clip on both media layers, with a sound server that has a sink and with no
// sound server at all ("--no-server"): whatever the end does (start over, hold the last
// picture, report the end) it does once, and the GUI thread stays idle afterwards.

#include "audio/mediadecoder.h"
#include "support/enginefixture.h"
#include "support/mediafixtures.h"
#include "support/pulseaudioserver.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

using namespace qiv;
using namespace qiv::test;

namespace {

bool g_noServer = false;

// CPU time the calling thread has used, in milliseconds.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1.0e6;
}

// Runs the event loop for wallMs and answers the CPU time the GUI thread spent meanwhile.
double busyWhileWaiting(int wallMs)
{
    const double before = threadCpuMs();
    QTest::qWait(wallMs);
    return threadCpuMs() - before;
}

} // namespace

class TestMediaEnd : public QObject
{
    Q_OBJECT

    QTemporaryDir m_media;
    QString m_clip; // 1 s with sound

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        QVERIFY2(media::available(&why), qPrintable(why));
        m_clip = m_media.filePath(QStringLiteral("clip.mp4"));
        QVERIFY(media::makeClip(m_clip, 1));
    }

    void endIsQuiet_data()
    {
        QTest::addColumn<bool>("background");
        QTest::addColumn<bool>("loops");
        QTest::newRow("words over a looping video") << true << true;
        QTest::newRow("words over a video played once") << true << false;
        QTest::newRow("video slide played once") << false << false;
        QTest::newRow("looping video slide") << false << true;
    }

    void endIsQuiet()
    {
        QFETCH(bool, background);
        QFETCH(bool, loops);
        EngineFixture fixture;
        Cue cue = textCue(QStringLiteral("Announcements"), 2);
        Slide &first = cue.slides[0];
        first.source = m_clip;
        first.loops = loops;
        first.muted = false;
        if (!background)
            first.kind = SlideKind::video;
        fixture->runningOrder().append(cue);

        MediaDecoder decoder(background ? MediaDecoder::backgroundLayer
                                        : MediaDecoder::videoLayer);
        decoder.bindEngine(fixture.engine());
        QSignalSpy frames(&decoder, &MediaDecoder::frameReady);
        QSignalSpy ended(&fixture.engine()->live(), &LiveModel::videoEnded);
        QSignalSpy statuses(decoder.player(), &QMediaPlayer::mediaStatusChanged);
        fixture->live().goLive(0, 0);
        // Qt's player shows each picture when the sound device's clock reaches it. The test
        // server's null sink reports a second or more of latency, and the clip's first round
        // takes two seconds here and many more on a slow machine; now and then the clip's
        // start through that server is held back for about half a minute (seen in the full
        // suite, not understood): the test waits for the pictures and the end, not for a pace.
        QTRY_VERIFY_WITH_TIMEOUT(media::pictures(frames) > 5, 90000);

        // Past the end of the clip.
        QTRY_VERIFY_WITH_TIMEOUT(
                std::any_of(statuses.cbegin(), statuses.cend(),
                            [](const QList<QVariant> &args) {
                                return args.at(0).value<QMediaPlayer::MediaStatus>()
                                       == QMediaPlayer::EndOfMedia;
                            })
                        || (loops && media::pictures(frames) > 40),
                90000);
        QTest::qWait(300);

        // Four seconds after the first end (up to four more rounds of a looping clip), the
        // GUI thread has been mostly idle: a looping clip plays its next rounds, a frame at a
        // time, and starts over once per round; one played once holds its last picture.
        frames.clear();
        statuses.clear();
        const double busy = busyWhileWaiting(4000);
        QVERIFY2(busy < 600, qPrintable(QStringLiteral("GUI thread busy %1 ms of 4000 ms")
                                                .arg(busy, 0, 'f', 0)));
        const auto ends = std::count_if(statuses.cbegin(), statuses.cend(),
                                        [](const QList<QVariant> &args) {
                                            return args.at(0).value<QMediaPlayer::MediaStatus>()
                                                   == QMediaPlayer::EndOfMedia;
                                        });
        // The player may report one end twice (sound and picture), never in bursts.
        QVERIFY2(ends <= (loops ? 12 : 0), qPrintable(QString::number(ends)));
        if (loops) {
            QVERIFY(ended.isEmpty());
            // It plays on past its end.
            QTRY_VERIFY_WITH_TIMEOUT(media::pictures(frames) > 10, 90000);
            // Between an end and its start-over the player says it stopped (one turn of the
            // event loop); the wait above lasts about four rounds, so it can end just there.
            QTRY_COMPARE_WITH_TIMEOUT(decoder.player()->playbackState(),
                                      QMediaPlayer::PlayingState, 5000);
        } else {
            QCOMPARE(ended.size(), 1);
            QCOMPARE(ended.first().at(0).toString(), m_clip);
            QVERIFY(!decoder.currentFrame().isNull());
            QCOMPARE(decoder.player()->playbackState(), QMediaPlayer::StoppedState);
        }

        // The next slide: the layer follows at once.
        fixture->live().goLive(0, 1);
        QTRY_VERIFY_WITH_TIMEOUT(decoder.currentFrame().isNull(), 3000);
        QCOMPARE(ended.size(), loops ? 0 : 1);
    }
};

int main(int argc, char **argv)
{
    // The sound server is chosen before Qt Multimedia first looks for one.
    g_noServer = PulseAudioServer::takeNoServerFlag(argc, argv);
    // No server: a private one that is never started.
    QTemporaryDir serverDir;
    if (g_noServer)
        PulseAudioServer::usePrivateServer(serverDir.path());
    int status = 0;
    {
        QGuiApplication app(argc, argv);
        TestMediaEnd test;
        status = QTest::qExec(&test, argc, argv);
    }
    return status;
}

#include "tst_mediaend.moc"
