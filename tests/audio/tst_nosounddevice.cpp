// Media players without a sound output device: a sound server with no sink (started here, of
// its own), or no sound server at all ("--no-server"). Qt's FFmpeg player crashes in its audio
// thread when it is handed an output that cannot open; here the picture plays on silently.

#include "audio/audioplayout.h"
#include "audio/mediadecoder.h"
#include "audio/playeraudioroute.h"
#include "support/enginefixture.h"
#include "support/mediafixtures.h"
#include "support/pulseaudioserver.h"

#include <QApplication>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

using namespace qiv;
using namespace qiv::test;

namespace {

bool g_noServer = false;
QString g_serverDir; // the private server's runtime folder, without --no-server

bool pactl(const QStringList &arguments, QString *out = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("pactl"), arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return false;
    if (out)
        *out = QString::fromUtf8(process.readAllStandardOutput());
    return true;
}

} // namespace

class TestNoSoundDevice : public QObject
{
    Q_OBJECT

    QTemporaryDir m_media;
    QString m_clip;
    QString m_tone;

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        QVERIFY2(media::available(&why), qPrintable(why));
        m_clip = m_media.filePath(QStringLiteral("clip.mp4"));
        m_tone = m_media.filePath(QStringLiteral("tone.m4a"));
        QVERIFY(media::makeClip(m_clip, 3));
        QVERIFY(media::makeTone(m_tone, 3));
        QVERIFY(QMediaDevices::audioOutputs().isEmpty());
        QVERIFY(PlayerAudioRoute::playableDevice().isNull());
    }

    // Background video, a video slide and an audio item all play, the players get no output,
    // and the operator is told once, whichever player starts first.
    void picturePlaysSilently()
    {
        EngineFixture fixture;
        QSignalSpy told(PlayerAudioRoute::instance(), &PlayerAudioRoute::soundUnavailable);

        MediaDecoder background(MediaDecoder::backgroundLayer);
        background.bindEngine(fixture.engine());
        QSignalSpy backgroundFrames(&background, &MediaDecoder::frameReady);
        MediaAsset motion;
        motion.name = QStringLiteral("Motion");
        motion.kind = MediaAssetKind::video;
        motion.url = m_clip;
        fixture->mediaModel().setBackgroundAsset(fixture->mediaModel().addRecord(motion));
        QTRY_VERIFY_WITH_TIMEOUT(media::pictures(backgroundFrames) > 5, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(background.player()->position() > 500, 10000);
        QVERIFY(!background.player()->audioOutput());
        QCOMPARE(told.size(), 1);

        MediaDecoder video(MediaDecoder::videoLayer);
        video.bindEngine(fixture.engine());
        QSignalSpy frames(&video, &MediaDecoder::frameReady);
        fixture->presentMedia(m_clip, true);
        QTRY_VERIFY_WITH_TIMEOUT(media::pictures(frames) > 5, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(video.player()->position() > 500, 10000);
        QCOMPARE(video.player()->playbackState(), QMediaPlayer::PlayingState);
        QVERIFY(!video.player()->audioOutput());

        MediaAsset tone;
        tone.name = QStringLiteral("Tone");
        tone.kind = MediaAssetKind::audio;
        tone.url = m_tone;
        AudioPlayout::instance()->play(tone);
        QVERIFY(!AudioPlayout::instance()->player()->audioOutput());
        QTest::qWait(1000);
        QVERIFY(video.player()->position() > 1000);
        QCOMPARE(told.size(), 1);
        AudioPlayout::instance()->stop();
    }

    // A device that appears while a video plays takes its sound, and the video goes on.
    void soundComesBackWithADevice()
    {
        if (g_noServer)
            QSKIP("no server to add a device to");
        EngineFixture fixture;
        MediaDecoder video(MediaDecoder::videoLayer);
        video.bindEngine(fixture.engine());
        QSignalSpy frames(&video, &MediaDecoder::frameReady);
        fixture->presentMedia(m_clip, true);
        QTRY_VERIFY_WITH_TIMEOUT(media::pictures(frames) > 0, 10000);
        QVERIFY(!video.player()->audioOutput());

        QVERIFY(pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                       QStringLiteral("sink_name=late_sink")}));
        QTRY_VERIFY_WITH_TIMEOUT(video.player()->audioOutput() == video.audioOutput(), 5000);
        QCOMPARE(video.audioOutput()->device().id(), QByteArrayLiteral("late_sink"));
        const qint64 before = video.player()->position();
        QTRY_VERIFY_WITH_TIMEOUT(video.player()->position() > before + 300, 5000);

        // The same device going away leaves the player without an output again.
        QVERIFY(pactl({QStringLiteral("unload-module"), QStringLiteral("module-null-sink")}));
        QTRY_VERIFY_WITH_TIMEOUT(!video.player()->audioOutput(), 5000);
    }
};

int main(int argc, char **argv)
{
    // The sound server is chosen before Qt Multimedia first looks for one.
    g_noServer = PulseAudioServer::takeNoServerFlag(argc, argv);
    QTemporaryDir serverDir;
    g_serverDir = serverDir.path();
    PulseAudioServer::usePrivateServer(g_serverDir);
    // A server with a control socket and no sink at all.
    if (!g_noServer && !PulseAudioServer::startPrivateServer(g_serverDir)) {
        std::fprintf(stderr, "pulseaudio did not start\n");
        return 1;
    }
    int status = 0;
    {
        QApplication app(argc, argv);
        TestNoSoundDevice test;
        status = QTest::qExec(&test, argc, argv);
    }
    if (!g_noServer)
        std::system("pactl exit >/dev/null 2>&1");
    return status;
}

#include "tst_nosounddevice.moc"
