// The audio cue strip over the real player: a sox tone played by AudioPlayout into a null
// sink of the test sound server.

#include "audio/audioplayout.h"
#include "audio/audiorouter.h"
#include "support/mediafixtures.h"
#include "support/playoutstate.h"
#include "support/pulseaudioserver.h"
#include "support/temphome.h"
#include "workspaces/audiotransportbar.h"

#include <QLabel>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <memory>

using namespace qiv;
using qiv::test::PulseAudioServer;

namespace {

// The url field takes the plain file path. The name is left to the caller because the strip shows
// it as its title.
MediaAsset toneAsset(const QString &name, const QString &path)
{
    MediaAsset asset;
    asset.id = QStringLiteral("tone");
    asset.name = name;
    asset.kind = MediaAssetKind::audio;
    asset.url = path;
    asset.hasAudio = true;
    return asset;
}

} // namespace

// The tests work on the one AudioPlayout of the process, so whatever one of them leaves playing
// would reach the next; cleanup() prevents that.
class TestAudioTransportBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void shownWhileLoadedAndSeeksOnRelease();
    void minutesSecondsText_data();
    void minutesSecondsText();

private:
    std::unique_ptr<test::TempHome> m_home;
    QTemporaryDir m_media;
    QString m_tone;
    // -1 means that no sink was loaded, and cleanupTestCase() then has nothing to unload.
    int m_sinkModule = -1;
};

void TestAudioTransportBar::initTestCase()
{
    QString why;
    // Comes first: a failure in initTestCase() skips the tests, and the reason given by the server
    // check is shown instead of a later timeout.
    QVERIFY2(PulseAudioServer::isRunning(&why), qPrintable(why));
    m_home = std::make_unique<test::TempHome>();
    // QSettings finds its storage by these two names, so they are set before the player and the
    // router are first used.
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    m_tone = m_media.filePath(QStringLiteral("tone.wav"));
    QVERIFY(test::media::makeSineWav(m_tone, 8, 0.3));

    // The process id keeps two runs on the same sound server from sharing a sink.
    const QString sink = QStringLiteral("qiv_t_strip_%1").arg(QCoreApplication::applicationPid());
    m_sinkModule = PulseAudioServer::loadNullSink(sink);
    QVERIFY(m_sinkModule >= 0);
    const QByteArray id = sink.toUtf8();
    // Qt hears of a new sink only some time after it is loaded. The route below is set once the
    // device is listed.
    QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
                return std::any_of(outputs.cbegin(), outputs.cend(),
                                   [&](const QAudioDevice &d) { return d.id() == id; });
            }(),
            5000);
    AudioPlayout::instance();
    AudioRouter::instance()->setDeviceForRole(AudioRouter::frontOfHouse, id);
}

void TestAudioTransportBar::cleanupTestCase()
{
    // The player lets go of the sink before the sink is unloaded.
    AudioPlayout::instance()->stop();
    if (m_sinkModule >= 0)
        PulseAudioServer::unloadModule(m_sinkModule);
}

void TestAudioTransportBar::cleanup()
{
    // Runs after every test, also when a failed check left it early with the tone still playing.
    AudioPlayout::instance()->stop();
}

void TestAudioTransportBar::shownWhileLoadedAndSeeksOnRelease()
{
    QWidget host;
    auto &bar = *new AudioTransportBar(&host);
    host.show();
    QVERIFY(bar.isHidden());
    auto *title = bar.findChild<QLabel *>(QStringLiteral("AudioTitle"));
    auto *seek = bar.findChild<QSlider *>(QStringLiteral("AudioSeek"));
    auto *poll = bar.findChild<QTimer *>();
    QVERIFY(title && seek && poll);
    // Nothing is loaded yet, so the strip must not wake up regularly for nothing.
    QVERIFY(!poll->isActive());

    AudioPlayout *player = AudioPlayout::instance();
    const QString name = QStringLiteral("Prelude in a very long name that will not fit the strip");
    player->play(toneAsset(name, m_tone));
    QVERIFY(!bar.isHidden());
    QVERIFY(poll->isActive());
    QVERIFY(title->text().endsWith(QStringLiteral("…")));
    // Shortened to at most 110 pixels, the ellipsis included.
    QVERIFY(title->fontMetrics().horizontalAdvance(title->text()) <= 110);
    // Length and slider become ready only when the file has been loaded. The tone lasts 8 seconds;
    // 7000 ms leaves room for rounding.
    QTRY_VERIFY_WITH_TIMEOUT(player->durationMs() > 7000 && seek->isEnabled(), 10000);
    QTRY_VERIFY2_WITH_TIMEOUT(player->positionMs() > 300, qPrintable(test::playoutState(*player)),
                              10000);

    QList<QToolButton *> buttons = bar.findChildren<QToolButton *>();
    QCOMPARE(buttons.size(), 2);
    // Relies on the play button being created before the stop button; the tooltip check confirms
    // the first.
    QToolButton *playPause = buttons.at(0);
    QToolButton *stop = buttons.at(1);
    QCOMPARE(playPause->toolTip(), QStringLiteral("Pause"));
    playPause->click();
    QVERIFY(player->isPaused());
    QCOMPARE(playPause->toolTip(), QStringLiteral("Play"));

    // Held: the times keep running but the handle stays; only the release seeks.
    seek->setSliderDown(true);
    seek->setValue(250);
    // The player is paused, so its position can change only through a seek. 600 ms give the poll
    // timer time to move the handle or seek if it wrongly would.
    const qint64 before = player->positionMs();
    QTest::qWait(600);
    QCOMPARE(seek->value(), 250);
    QVERIFY(qAbs(player->positionMs() - before) < 100);
    seek->setSliderDown(false);
    // 250 on the slider is a quarter of the tone, about 2000 ms, which the strip then shows as
    // 0:02.
    const qint64 quarter = player->durationMs() / 4;
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(player->positionMs() - quarter) < 300, 5000);
    const QList<QLabel *> labels = bar.findChildren<QLabel *>();
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(labels.cbegin(), labels.cend(),
                                         [](QLabel *l) { return l->text() == "0:02"; }),
                             2000);

    playPause->click();
    QVERIFY(!player->isPaused());
    // Resumed first, so that stopping is tried on a playing tone; hiding the strip must end its
    // polling too.
    stop->click();
    QTRY_VERIFY_WITH_TIMEOUT(bar.isHidden(), 2000);
    QVERIFY(!poll->isActive());
}

void TestAudioTransportBar::minutesSecondsText_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("truncated") << 65.9 << "1:05";
    // Minutes run on past the hour: 62 * 60 + 5 = 3725.
    QTest::newRow("past an hour") << 3725.0 << "62:05";
    QTest::newRow("negative") << -3.0 << "0:00";
}

void TestAudioTransportBar::minutesSecondsText()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(formatMinutesSeconds(seconds), text);
}

QTEST_MAIN(TestAudioTransportBar)
#include "tst_audiotransportbar.moc"
