// The audio cue player on the test sound server: what reaches the front-of-house sink, the
// fade on stop, one failure report per item, seeking, and the player-sound tap.

#include "audio/audioengine.h"
#include "audio/audioplayout.h"
#include "audio/audiorouter.h"
#include "audio/room/roommodel.h"
#include "support/mediafixtures.h"
#include "support/playoutstate.h"
#include "support/pulseaudioserver.h"
#include "support/sinkrecorder.h"
#include "support/temphome.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace qiv;
using qiv::test::PulseAudioServer;
using qiv::test::SinkRecorder;

namespace {

MediaAsset audioAsset(const QString &id, const QString &name, const QString &url)
{
    MediaAsset asset;
    asset.id = id;
    asset.name = name;
    asset.kind = MediaAssetKind::audio;
    asset.url = url;
    asset.hasAudio = true;
    return asset;
}

float peak(const QList<float> &samples, qsizetype from, qsizetype to)
{
    float p = 0;
    for (qsizetype i = qMax<qsizetype>(0, from); i < qMin(to, samples.size()); ++i)
        p = qMax(p, std::abs(samples.at(i)));
    return p;
}

} // namespace

class TestPlayout : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TempHome> m_home;
    QTemporaryDir m_media;
    QString m_tone; // 3 s at 0.5
    QString m_short; // 0.5 s at 0.5
    QString m_long; // 60 s at 0.5: still playing however slowly the test runs
    QString m_corrupt;
    QString m_sink;
    int m_sinkModule = -1;

    AudioPlayout *playout() { return AudioPlayout::instance(); }

    void stopAndSettle()
    {
        playout()->stop();
        QTRY_COMPARE_WITH_TIMEOUT(playout()->player()->playbackState(), QMediaPlayer::StoppedState,
                                  5000);
        QTRY_COMPARE_WITH_TIMEOUT(playout()->output()->volume(), 1.0f, 5000);
    }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup() { stopAndSettle(); }
    void playsOnFrontOfHouseAndFadesOnStop();
    void playDuringFadeStartsAtFullVolume();
    void stopWhilePausedIsImmediate();
    void failuresAreReportedOnce_data();
    void failuresAreReportedOnce();
    void seekAndPosition();
    void endOfMediaClearsTheItem();
    void tapFeedsThePlayerBuses();
};

void TestPlayout::initTestCase()
{
    QString why;
    QVERIFY2(PulseAudioServer::isRunning(&why), qPrintable(why));
    m_home = std::make_unique<test::TempHome>();
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));

    m_tone = m_media.filePath(QStringLiteral("tone.wav"));
    m_short = m_media.filePath(QStringLiteral("short.wav"));
    m_corrupt = m_media.filePath(QStringLiteral("corrupt.wav"));
    QVERIFY(test::media::makeSineWav(m_tone, 3, 0.5));
    QVERIFY(test::media::makeSineWav(m_short, 0.5, 0.5));
    m_long = m_media.filePath(QStringLiteral("long.wav"));
    QVERIFY(test::media::makeSineWav(m_long, 60, 0.5));
    QFile corrupt(m_corrupt);
    QVERIFY(corrupt.open(QIODevice::WriteOnly));
    corrupt.write(QByteArray("RIFF\x10\0\0\0WAVEjunk", 16) + QByteArray(4000, '\x7f'));
    corrupt.close();

    // A front-of-house sink of its own, so that the default sink would not pass for it.
    m_sink = QStringLiteral("qiv_t_playout_foh_%1").arg(QCoreApplication::applicationPid());
    m_sinkModule = PulseAudioServer::loadNullSink(m_sink);
    QVERIFY(m_sinkModule >= 0);
    const QByteArray id = m_sink.toUtf8();
    QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
                return std::any_of(outputs.cbegin(), outputs.cend(),
                                   [&](const QAudioDevice &d) { return d.id() == id; });
            }(),
            5000);
    playout(); // created before the assignment: it follows the router's changes
    AudioRouter::instance()->setDeviceForRole(AudioRouter::frontOfHouse, id);
    QCOMPARE(playout()->output()->device().id(), id);
}

void TestPlayout::cleanupTestCase()
{
    if (m_sinkModule >= 0)
        PulseAudioServer::unloadModule(m_sinkModule);
}

void TestPlayout::playsOnFrontOfHouseAndFadesOnStop()
{
    SinkRecorder recorder(m_sink, 2);
    QVERIFY(recorder.started());
    QSignalSpy changed(playout(), &AudioPlayout::changed);
    // The minute-long tone: the recorder may begin capturing seconds after its process starts
    // on a loaded machine, and the tone must still be playing when it stops.
    playout()->play(audioAsset(QStringLiteral("a1"), QStringLiteral("Prelude"), m_long));
    QCOMPARE(playout()->currentAssetId(), QStringLiteral("a1"));
    QCOMPARE(playout()->currentName(), QStringLiteral("Prelude"));
    QVERIFY(!changed.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(peak(recorder.samples(), 0, 1 << 30) > 0.4f, 5000);

    changed.clear();
    playout()->stop();
    // The item is gone at once; the sound fades.
    QVERIFY(playout()->currentAssetId().isEmpty());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(playout()->positionMs(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(
            playout()->output()->volume() < 0.9f && playout()->output()->volume() > 0.0f, 1000);
    QCOMPARE(playout()->player()->playbackState(), QMediaPlayer::PlayingState);
    QTRY_COMPARE_WITH_TIMEOUT(playout()->player()->playbackState(), QMediaPlayer::StoppedState,
                              2000);
    QCOMPARE(playout()->output()->volume(), 1.0f);
    QVERIFY(playout()->player()->source().isEmpty());

    // After the fade the sink is silent although the tone had seconds left.
    QTest::qWait(600);
    const qsizetype end = recorder.samples().size();
    QVERIFY(peak(recorder.samples(), end - 48000 / 5 * 2, end) < 0.01f);
}

void TestPlayout::playDuringFadeStartsAtFullVolume()
{
    playout()->play(audioAsset(QStringLiteral("a1"), QStringLiteral("Prelude"), m_tone));
    QTRY_VERIFY_WITH_TIMEOUT(playout()->positionMs() > 200, 5000);
    playout()->stop();
    QTRY_VERIFY_WITH_TIMEOUT(playout()->output()->volume() < 0.9f, 1000);
    playout()->play(audioAsset(QStringLiteral("a2"), QStringLiteral("Offertory"), m_tone));
    QCOMPARE(playout()->output()->volume(), 1.0f);
    QTest::qWait(AudioPlayout::fadeMs + 200);
    QCOMPARE(playout()->output()->volume(), 1.0f);
    QCOMPARE(playout()->currentAssetId(), QStringLiteral("a2"));
    QCOMPARE(playout()->player()->playbackState(), QMediaPlayer::PlayingState);
}

void TestPlayout::stopWhilePausedIsImmediate()
{
    playout()->play(audioAsset(QStringLiteral("a1"), QStringLiteral("Prelude"), m_long));
    QTRY_VERIFY2_WITH_TIMEOUT(playout()->positionMs() > 100,
                              qPrintable(test::playoutState(*playout())), 20000);
    playout()->togglePause();
    QTRY_VERIFY2_WITH_TIMEOUT(playout()->isPaused(), qPrintable(test::playoutState(*playout())),
                              20000);
    playout()->stop();
    QVERIFY(!playout()->isPaused());
    QCOMPARE(playout()->player()->playbackState(), QMediaPlayer::StoppedState);
    QVERIFY(playout()->player()->source().isEmpty());
    QCOMPARE(playout()->output()->volume(), 1.0f);

    QSignalSpy changed(playout(), &AudioPlayout::changed);
    playout()->stop(); // nothing current
    playout()->togglePause();
    QVERIFY(changed.isEmpty());
}

void TestPlayout::failuresAreReportedOnce_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("warning");
    const QString missing = m_media.filePath(QStringLiteral("moved-away.wav"));
    QTest::newRow("missing file") << missing
                                  << QStringLiteral("^audio: file missing ")
                                             + QRegularExpression::escape(missing)
                                             + QLatin1Char('$');
    QTest::newRow("missing file url")
            << QUrl::fromLocalFile(missing).toString()
            << QStringLiteral("^audio: file missing ") + QRegularExpression::escape(missing)
                       + QLatin1Char('$');
    QTest::newRow("corrupt file") << m_corrupt
                                  << QStringLiteral("^audio: could not play Broken -- .+");
}

void TestPlayout::failuresAreReportedOnce()
{
    QFETCH(QString, url);
    QFETCH(QString, warning);
    QSignalSpy failed(playout(), &AudioPlayout::playbackFailed);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    playout()->play(audioAsset(QStringLiteral("bad"), QStringLiteral("Broken"), url));
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 5000);
    QCOMPARE(failed.first().first().toString(), QStringLiteral("Broken"));
    QTRY_VERIFY_WITH_TIMEOUT(playout()->currentAssetId().isEmpty(), 5000);
    QTest::qWait(500); // the player may report the same fault twice
    QCOMPARE(failed.size(), 1);
}

void TestPlayout::seekAndPosition()
{
    QCOMPARE(playout()->positionMs(), 0);
    QCOMPARE(playout()->durationMs(), 0);
    playout()->seek(0.5); // nothing current
    playout()->play(audioAsset(QStringLiteral("a1"), QStringLiteral("Prelude"), m_tone));
    QTRY_VERIFY_WITH_TIMEOUT(playout()->durationMs() > 2900, 5000);
    const qint64 duration = playout()->durationMs();

    // While it plays, so that the player keeps reporting its position.
    playout()->seek(0.5);
    QTRY_VERIFY_WITH_TIMEOUT(playout()->positionMs() >= duration / 2 - 100
                                     && playout()->positionMs() < duration / 2 + 800,
                             3000);
    playout()->seek(-1);
    QTRY_VERIFY_WITH_TIMEOUT(playout()->positionMs() < 800, 3000);
    playout()->seek(1.5);
    // At the end, or already finished and cleared.
    QTRY_VERIFY_WITH_TIMEOUT(playout()->currentAssetId().isEmpty()
                                     || playout()->positionMs() >= duration - 100,
                             3000);
}

void TestPlayout::endOfMediaClearsTheItem()
{
    QSignalSpy changed(playout(), &AudioPlayout::changed);
    QSignalSpy failed(playout(), &AudioPlayout::playbackFailed);
    playout()->play(audioAsset(QStringLiteral("s"), QStringLiteral("Chime"), m_short));
    QTRY_VERIFY_WITH_TIMEOUT(playout()->currentAssetId().isEmpty(), 5000);
    QVERIFY(playout()->currentName().isEmpty());
    QVERIFY(failed.isEmpty());
    QVERIFY(changed.size() >= 2);
}

void TestPlayout::tapFeedsThePlayerBuses()
{
    // A zone routed to a sink of its own makes the engine want the players' sound.
    const QString zoneSink = QStringLiteral("qiv_t_playout_zone_%1").arg(QCoreApplication::applicationPid());
    bool ok = false;
    const int module = PulseAudioServer::pactl({QStringLiteral("load-module"),
                                                QStringLiteral("module-null-sink"),
                                                QStringLiteral("sink_name=") + zoneSink})
                               .trimmed()
                               .toInt(&ok);
    QVERIFY(ok);
    auto unload = qScopeGuard([&] { PulseAudioServer::unloadModule(module); });
    QTRY_VERIFY_WITH_TIMEOUT(!AudioRouter::instance()->findOutputDevice(zoneSink.toUtf8()).isNull(),
                             5000);
    QVERIFY(!playout()->hasPlayerSoundTap());
    AudioEngine *engine = AudioEngine::instance();
    QSignalSpy wanted(engine, &AudioEngine::playerSoundWanted);
    RoomModel room;
    Zone zone;
    zone.id = QStringLiteral("zone-foyer");
    zone.name = QStringLiteral("Foyer");
    zone.output = AudioOutputTarget{zoneSink, AudioChannelRange{0, 2}};
    room.zones.append(zone);
    engine->setRoomModel(room);
    QCOMPARE(wanted.size(), 1);
    QVERIFY(playout()->hasPlayerSoundTap());
    QCOMPARE(engine->playerZoneBusZones(), QStringList{zone.id});

    SinkRecorder recorder(zoneSink, 2);
    QVERIFY(recorder.started());
    // Long enough to still play a second and a half after a late-starting recorder hears it.
    playout()->play(audioAsset(QStringLiteral("a1"), QStringLiteral("Prelude"), m_long));
    QTRY_VERIFY_WITH_TIMEOUT(peak(recorder.samples(), 0, 1 << 30) > 0.4f, 5000);
    QVERIFY(peak(recorder.samples(), 0, 1 << 30) < 0.6f);

    // The output's volume is the gain: half volume gives about half the level. What was
    // already queued toward the zone sink plays out at the old level first, so only the last
    // half second of the next one and a half is measured.
    playout()->output()->setVolume(0.5f);
    constexpr qsizetype second = 48000 * 2; // samples of both channels
    const qsizetype from = recorder.samples().size();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.samples().size() >= from + 3 * second / 2, 10000);
    const qsizetype end = from + 3 * second / 2;
    const float p = peak(recorder.samples(), end - second / 2, end);
    QVERIFY2(p > 0.2f && p < 0.3f, qPrintable(QString::number(p)));
    playout()->output()->setVolume(1.0f);
    playout()->stop();

    engine->setRoomModel(std::nullopt);
    QCOMPARE(wanted.size(), 2);
    QVERIFY(!playout()->hasPlayerSoundTap());
}

QTEST_GUILESS_MAIN(TestPlayout)
#include "tst_playout.moc"
