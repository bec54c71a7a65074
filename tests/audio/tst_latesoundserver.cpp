// A sound server that starts while a video plays: Qt Multimedia looked for one at its start and
// found none; the video's sound reaches the server once it is up, and stops when it goes.

#include "audio/latesoundserver.h"
#include "audio/mediadecoder.h"
#include "audio/playeraudioroute.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "support/mediafixtures.h"
#include "support/pulseaudioserver.h"

#include <QAudioOutput>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstdlib>

using namespace qiv;
using namespace qiv::test;

namespace {

QString g_serverDir;

bool startServer()
{
    return PulseAudioServer::startPrivateServer(
            g_serverDir, {QStringLiteral("module-null-sink sink_name=late_sink")});
}

// Whether the video's stream plays on the server. (The server's watch opens a stream of its own
// now and then, which a loaded server may still list a while after it is closed.)
bool playsOnTheServer()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    return pactl.waitForFinished(5000)
           && pactl.readAllStandardOutput().contains("media.name = \"Video\"");
}

// The loudness (RMS of 16-bit samples) of a second of what the sink played.
double recordedLevel()
{
    QProcess parec;
    parec.start(QStringLiteral("parec"),
                {QStringLiteral("-d"), QStringLiteral("late_sink.monitor"),
                 QStringLiteral("--format=s16le"), QStringLiteral("--rate=48000"),
                 QStringLiteral("--channels=2"), QStringLiteral("--raw")});
    if (!parec.waitForStarted(5000))
        return -1;
    constexpr qsizetype second = 48000 * 2 * 2;
    QByteArray pcm;
    QElapsedTimer waited;
    waited.start();
    while (pcm.size() < second && waited.elapsed() < 10000) {
        QTest::qWait(50);
        pcm += parec.readAllStandardOutput();
    }
    parec.terminate();
    parec.waitForFinished(5000);
    pcm = pcm.left(second);
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
    const qsizetype count = pcm.size() / 2;
    if (count == 0)
        return 0;
    double sum = 0;
    for (qsizetype i = 0; i < count; ++i)
        sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(count));
}

} // namespace

class TestLateSoundServer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_media;
    QString m_clip;
    FakeClock m_clock; // the server is asked every two seconds of it

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        QVERIFY2(media::available(&why), qPrintable(why));
        m_clip = m_media.filePath(QStringLiteral("clip.mp4"));
        QVERIFY(media::makeClip(m_clip, 20));
        QVERIFY(QMediaDevices::audioOutputs().isEmpty());
        LateSoundServer::instance()->setClock(m_clock);
    }

    void cleanupTestCase() { std::system("pactl exit >/dev/null 2>&1"); }

    void soundReachesAServerThatStartsLate()
    {
        EngineFixture fixture;
        Cue cue;
        cue.title = QStringLiteral("Clip");
        cue.kind = CueKind::media;
        Slide slide;
        slide.kind = SlideKind::video;
        slide.source = m_clip;
        slide.muted = false;
        cue.slides = {slide};
        fixture->runningOrder().append(cue);
        MediaDecoder video(MediaDecoder::videoLayer);
        video.bindEngine(fixture.engine());
        QSignalSpy frames(&video, &MediaDecoder::frameReady);
        QSignalSpy told(PlayerAudioRoute::instance(), &PlayerAudioRoute::soundUnavailable);
        fixture->live().goLive(0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(media::pictures(frames) > 5, 10000);
        QCOMPARE(told.size(), 1);
        QVERIFY(!LateSoundServer::instance()->isAvailable());

        QVERIFY(startServer());
        QTRY_VERIFY_WITH_TIMEOUT((m_clock.advance(2000), LateSoundServer::instance()->isAvailable()),
                                 10000);
        // Qt still knows of no output; the sound goes to the server all the same, and the
        // picture plays on.
        QVERIFY(QMediaDevices::audioOutputs().isEmpty());
        QVERIFY(!video.player()->audioOutput());
        QVERIFY(video.audioTap());
        QTRY_VERIFY_WITH_TIMEOUT(playsOnTheServer(), 5000);
        const double level = recordedLevel();
        QVERIFY2(level > 300, qPrintable(QString::number(level)));
        QCOMPARE(video.player()->playbackState(), QMediaPlayer::PlayingState);

        // A muted video sends nothing.
        video.audioOutput()->setMuted(true);
        QTest::qWait(1000);
        const double muted = recordedLevel();
        QVERIFY2(muted < 50, qPrintable(QString::number(muted)));
        video.audioOutput()->setMuted(false);

        // The server goes away: the players are back to silence, and nothing blocks.
        QVERIFY(std::system("pactl exit >/dev/null 2>&1") == 0);
        QTRY_VERIFY_WITH_TIMEOUT((m_clock.advance(2000), !LateSoundServer::instance()->isAvailable()),
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!video.audioTap(), 5000);
        const qint64 before = video.player()->position();
        QTRY_VERIFY_WITH_TIMEOUT(video.player()->position() > before + 300, 5000);
    }
};

int main(int argc, char **argv)
{
    // No sound server when Qt Multimedia first looks for one.
    QTemporaryDir serverDir;
    g_serverDir = serverDir.path();
    PulseAudioServer::usePrivateServer(g_serverDir);
    int status = 0;
    {
        QGuiApplication app(argc, argv);
        TestLateSoundServer test;
        status = QTest::qExec(&test, argc, argv);
    }
    std::system("pactl exit >/dev/null 2>&1");
    return status;
}

#include "tst_latesoundserver.moc"
