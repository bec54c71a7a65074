// The REC pill's controller over the real engine on a real library database and a real
// detection controller fed by the scripted transcriber on its own thread.

#include "recording/ui/sermonrecordingcontroller.h"

#include "detection/controller/detectioncontroller.h"
#include "recording/sermonrecorder.h"
#include "recording/wavfilewriter.h"

#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "testtranscriber.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

using namespace qiv;
using namespace qiv::test;

namespace {

// Takes the audio length from the file's own header: a plain WAV header is 44 bytes long and ends
// with the data size, 32 bits little-endian at offset 40. A file that won't open and one shorter
// than 44 bytes both give 0, the same as a recording without audio.
quint32 wavDataBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = file.read(44);
    return header.size() == 44 ? qFromLittleEndian<quint32>(header.constData() + 40) : 0;
}

// Mounts a tmpfs over `folder` for the life of the object; `error` says why when it cannot.
struct TmpfsMount
{
    QString folder;
    // Decides two things: whether the test goes on or skips, and whether the destructor has
    // anything to unmount.
    bool mounted = false;
    QString error;

    TmpfsMount(const QString &where, const QString &options) : folder(where)
    {
        // The mount point has to exist before mount can cover it.
        QDir().mkpath(folder);
        QProcess mount;
        mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                              options, QStringLiteral("tmpfs"), folder});
        // The order counts: the exit status and code mean something only once the process has
        // finished, so the wait comes first. A mount that takes over ten seconds counts as
        // refused.
        mounted = mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit
                  && mount.exitCode() == 0;
        if (!mounted)
            error = QString::fromLocal8Bit(mount.readAllStandardError()).trimmed();
    }
    ~TmpfsMount()
    {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {folder});
    }
};

} // namespace

// init() builds what surrounds the controller, but each test that needs a controller calls
// makeController() itself. That leaves room to set a preference, go live or mount a disk first, so
// that the controller meets it when it is built. Audio and lines cross from another thread and are
// awaited, while session time moves only when a test advances m_clock.
class TestSermonRecordingController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void recordsLinesAudioAndCues();
    void titles_data();
    void titles();
    void transcriptOnly();
    void elapsedLabels_data();
    void elapsedLabels();
    void audioFileRefused();
    void fullDiskIsToldAsAFailure();
    void pillClicksAndMenu();

private:
    void makeController(bool withEngine = true);
    void feedSecond(float value);

    // Owns the engine that the detection controller and the recording controller point to, so it
    // has to outlive both.
    std::unique_ptr<EngineFixture> m_fixture;
    std::unique_ptr<DetectionController> m_detection;
    // Borrowed: the factory passed in init() hands ownership to the detection controller and keeps
    // this pointer for feeding audio and lines. It is of use only after that factory has run and
    // while m_detection lives.
    TestTranscriber *m_transcriber = nullptr;
    std::unique_ptr<QWidget> m_pill;
    QLabel *m_icon = nullptr;
    QLabel *m_text = nullptr;
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<SermonRecordingController> m_controller;
};

void TestSermonRecordingController::initTestCase()
{
    // A QSettings made without arguments finds its store through these two names, so they are set
    // before the tests touch record/transcriptOnly.
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
}

void TestSermonRecordingController::init()
{
    m_fixture = std::make_unique<EngineFixture>();
    m_fixture->close();
    // The running order goes in between close() and reopen(), and the engine is fetched after
    // that. Recording tests rely on these positions: cue 0 is "Welcome" with a second slide to go
    // to, cue 1 is "Sermon".
    m_fixture->putRunningOrder({textCue(QStringLiteral("Welcome"), 2), textCue(QStringLiteral("Sermon"), 1)});
    m_fixture->reopen();
    m_detection = std::make_unique<DetectionController>(m_fixture->engine(), nullptr, [this] {
        auto made = std::make_unique<TestTranscriber>();
        // The pointer is taken before the return gives the object away.
        m_transcriber = made.get();
        return made;
    });
    m_pill = std::make_unique<QWidget>();
    m_icon = new QLabel(m_pill.get());
    m_text = new QLabel(m_pill.get());
    m_clock = std::make_unique<FakeClock>(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
}

void TestSermonRecordingController::cleanup()
{
    // Users go before what they use: the controller points to the detection controller, the pill,
    // its labels and the engine, and the detection controller points to the engine. The clock
    // stays until the next init() replaces it, when no controller is left to read it.
    m_controller.reset();
    m_detection.reset();
    m_pill.reset();
    m_fixture.reset();
}

void TestSermonRecordingController::makeController(bool withEngine)
{
    m_controller = std::make_unique<SermonRecordingController>(
            withEngine ? m_fixture->engine() : nullptr, m_detection.get(), m_pill.get(), m_icon, m_text);
    // Set before any toggle(), so that a session's start and its elapsed time come from the same
    // fake clock.
    m_controller->recorder()->setClock(*m_clock);
}

void TestSermonRecordingController::feedSecond(float value)
{
    // Ten blocks of 1600 samples make 16000, one second at 16 kHz.
    for (int i = 0; i < 10; ++i)
        m_transcriber->queueAudio(std::vector<float>(1600, value));
}

void TestSermonRecordingController::recordsLinesAudioAndCues()
{
    // Going live before the recording starts gives the session its title and its first marker, at
    // 0 seconds.
    m_fixture->engine()->live().goLive(0, 0);
    makeController();
    QCOMPARE(m_text->text(), QStringLiteral("REC"));
    QCOMPARE(m_pill->toolTip(), QStringLiteral("Start sermon recording. Right-click for options."));
    QSignalSpy messages(m_controller.get(), &SermonRecordingController::message);

    QVERIFY(m_controller->toggle());
    SermonRecorder *recorder = m_controller->recorder();
    QVERIFY(recorder->isRecording());
    QVERIFY(m_detection->isListening()); // started so the transcript is captured
    QCOMPARE(recorder->session().title, QStringLiteral("Welcome"));
    QCOMPARE(m_text->text(), QStringLiteral("00:00"));
    // The colour is looked up in its #AARRGGBB form, here #ff22c55e.
    QVERIFY(m_text->styleSheet().contains(QColor(34, 197, 94).name(QColor::HexArgb)));
    QCOMPARE(m_pill->toolTip(), QStringLiteral("Recording sermon — click to stop."));

    // Holding the shared pointer lets the test watch the frame count while the transcriber's
    // thread delivers.
    const std::shared_ptr<WavFileWriter> writer = recorder->wavWriter();
    feedSecond(0.5f);
    m_transcriber->queueLine(QStringLiteral("grace and peace to you all this morning"));
    // Both waits must end before the session is stopped, or audio and text still on their way
    // would be lost from the counts below.
    QTRY_COMPARE(writer->framesWritten(), quint64(16000));
    QTRY_COMPARE(recorder->session().transcript.size(), 1);

    m_clock->advance(2000);
    m_fixture->engine()->live().goLive(0, 1); // another slide of the same cue: no marker
    m_clock->advance(2000);
    m_fixture->engine()->live().goLive(1, 0);
    // 2 + 2 + 61 seconds make 65, shown as 01:05.
    m_clock->advance(61000);
    QCOMPARE(m_text->text(), QStringLiteral("01:05"));

    QVERIFY(m_controller->toggle());
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("Recording saved — see Past Recordings."));
    QCOMPARE(m_text->text(), QStringLiteral("REC"));

    // The tap went with the session: audio heard later reaches no file.
    feedSecond(0.5f);
    m_transcriber->queueLine(QStringLiteral("and now a word of prayer for everyone here"));
    // That nothing happens can't be waited for with a condition, so late audio and text get a
    // fixed time to turn up.
    QTest::qWait(100);

    // Read back from the folder, so the checks below cover what was saved and not what the
    // recorder still holds in memory.
    const QList<SermonSession> sessions = SermonRecorder::listSessions(SermonRecorder::defaultFolder());
    QCOMPARE(sessions.size(), 1);
    const SermonSession &s = sessions.constFirst();
    QCOMPARE(s.title, QStringLiteral("Welcome"));
    QVERIFY(s.hasAudio);
    QCOMPARE(s.transcript.size(), 1);
    QCOMPARE(s.transcript.constFirst().text, QStringLiteral("grace and peace to you all this morning"));
    QStringList labels;
    QList<double> times;
    for (const SermonChapterMarker &m : s.chapterMarkers) {
        labels.append(m.label);
        times.append(m.timestamp);
        QCOMPARE(m.kind, QStringLiteral("cueChange"));
    }
    QCOMPARE(labels, (QStringList{"Welcome", "Sermon"}));
    // The first cue was live at the start, the second came after 2 + 2 seconds. The slide change
    // at 2 seconds left no entry.
    QCOMPARE(times, (QList<double>{0, 4}));
    // One second is 16000 frames of 2 bytes. Had the second fed after the stop been written too,
    // this would be 64000.
    QCOMPARE(wavDataBytes(s.audioPath), 32000u);
}

void TestSermonRecordingController::titles_data()
{
    QTest::addColumn<bool>("withEngine");
    QTest::addColumn<QString>("title");
    // Nothing goes live in this test, so no cue can give the title and the service's name stands
    // in. Without an engine there is no service either, which leaves the fixed word.
    QTest::newRow("service name") << true << "Untitled Service";
    QTest::newRow("no engine") << false << "Sermon";
}

void TestSermonRecordingController::titles()
{
    QFETCH(bool, withEngine);
    QFETCH(QString, title);
    makeController(withEngine);
    QVERIFY(m_controller->toggle());
    QCOMPARE(m_controller->recorder()->session().title, title);
    QVERIFY(m_controller->recorder()->session().chapterMarkers.isEmpty());
    m_controller->toggle();
}

void TestSermonRecordingController::transcriptOnly()
{
    QSettings().setValue(QStringLiteral("record/transcriptOnly"), true);
    // A failed check returns from the test early; the guard still removes the setting, which would
    // otherwise turn later tests into transcript-only ones.
    auto reset = qScopeGuard([] { QSettings().remove(QStringLiteral("record/transcriptOnly")); });
    makeController();
    QCOMPARE(m_pill->toolTip(), QStringLiteral("Start transcript-only recording. Right-click for options."));
    QVERIFY(m_controller->toggle());
    QVERIFY(!m_controller->recorder()->wavWriter());
    QCOMPARE(m_pill->toolTip(), QStringLiteral("Recording transcript — click to stop."));
    // The session names an audio path even when no audio is kept, which lets the test check that
    // no file appeared there.
    const QString wav = m_controller->recorder()->session().audioPath;
    // Audio is fed here as well, so the absent file shows that it was dropped and not that there
    // was none.
    feedSecond(0.25f);
    m_transcriber->queueLine(QStringLiteral("only the words of this sermon are kept"));
    QTRY_COMPARE(m_controller->recorder()->session().transcript.size(), 1);
    m_controller->toggle();
    QVERIFY(!QFile::exists(wav));
    QVERIFY(!m_controller->recorder()->session().hasAudio);
}

void TestSermonRecordingController::elapsedLabels_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("label");
    // Part seconds are cut off, not rounded: 5.9 gives 00:05.
    QTest::newRow("5 s") << 5.9 << "00:05";
    QTest::newRow("3599 s") << 3599.0 << "59:59";
    // Minutes run on past the hour instead of rolling over: 3900 / 60 gives 65:00, not 1:05:00.
    QTest::newRow("3600 s") << 3600.0 << "60:00";
    QTest::newRow("65 minutes") << 3900.0 << "65:00";
}

void TestSermonRecordingController::elapsedLabels()
{
    QFETCH(double, seconds);
    QFETCH(QString, label);
    QCOMPARE(SermonRecordingController::elapsedLabel(seconds), label);
}

void TestSermonRecordingController::audioFileRefused()
{
    // A read-only mount refuses new files even to root, whom folder permissions would not stop,
    // and mounting usually needs root.
    TmpfsMount readOnly(SermonRecorder::defaultFolder(), QStringLiteral("ro,size=64k"));
    if (!readOnly.mounted)
        QSKIP(qPrintable(QStringLiteral("mounting a tmpfs was refused: %1").arg(readOnly.error)));
    makeController();
    QSignalSpy messages(m_controller.get(), &SermonRecordingController::message);
    QVERIFY(!m_controller->toggle());
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.at(0).at(0).toString(),
             QStringLiteral("Couldn't start recording: Couldn't create the audio file."));
    QVERIFY(!m_controller->recorder()->isRecording());
    // A start that fails must not leave detection listening for a session that doesn't exist.
    QVERIFY(!m_detection->isListening());
    QCOMPARE(m_text->text(), QStringLiteral("REC"));
}

void TestSermonRecordingController::fullDiskIsToldAsAFailure()
{
    TmpfsMount small(SermonRecorder::defaultFolder(), QStringLiteral("size=64k"));
    if (!small.mounted)
        QSKIP(qPrintable(QStringLiteral("mounting a small tmpfs was refused: %1").arg(small.error)));
    makeController();
    QSignalSpy messages(m_controller.get(), &SermonRecordingController::message);
    QVERIFY(m_controller->toggle());
    const std::shared_ptr<WavFileWriter> writer = m_controller->recorder()->wavWriter();
    for (int second = 0; second < 4; ++second) // 128 KB of audio for a 64 KiB disk
        feedSecond(0.1f);
    // The frame count reaches 4 x 16000 although the disk can't hold that much, so the failure is
    // not visible here. It is told when the session stops.
    QTRY_COMPARE(writer->framesWritten(), quint64(64000));
    // Stopping returns true even though saving failed; the message is what carries the failure.
    QVERIFY(m_controller->toggle());
    QCOMPARE(messages.size(), 1);
    const QString text = messages.at(0).at(0).toString();
    QVERIFY2(text.startsWith(QStringLiteral("Couldn't save the recording: ")), qPrintable(text));
}

void TestSermonRecordingController::pillClicksAndMenu()
{
    makeController();
    QTest::mouseClick(m_pill.get(), Qt::LeftButton);
    QVERIFY(m_controller->recorder()->isRecording());

    // Both start at the value that fails the checks below, so a menu that doesn't open can't pass
    // for one that was inspected.
    bool seen = false;
    bool enabled = true;
    // Queued before the click because the menu has to be inspected and closed while the click is
    // still being handled: the checks follow directly after it.
    QTimer::singleShot(0, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu) {
            const QList<QAction *> actions = menu->actions();
            seen = actions.size() == 3 && actions.at(0)->text() == QStringLiteral("Transcript only (no audio)")
                   && actions.at(1)->isSeparator() && actions.at(2)->text() == QStringLiteral("Past Recordings…");
            enabled = actions.at(0)->isEnabled();
            menu->close();
        }
    });
    QTest::mouseClick(m_pill.get(), Qt::RightButton, {}, QPoint(2, 2));
    QVERIFY(seen);
    QVERIFY(!enabled); // the switch waits until the session ends

    QTest::mouseClick(m_pill.get(), Qt::LeftButton);
    QVERIFY(!m_controller->recorder()->isRecording());
    // `enabled` is still false from the first menu, so it turns true only if this one opens with
    // the switch usable.
    QTimer::singleShot(0, this, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            enabled = menu->actions().at(0)->isEnabled();
            // Triggering the entry flips the stored setting, which the checks below read back
            // together with the new tooltip.
            menu->actions().at(0)->trigger();
            menu->close();
        }
    });
    m_controller->showMenu(QPoint(10, 10));
    QVERIFY(enabled);
    QVERIFY(QSettings().value(QStringLiteral("record/transcriptOnly")).toBool());
    QCOMPARE(m_pill->toolTip(), QStringLiteral("Start transcript-only recording. Right-click for options."));
    QSettings().remove(QStringLiteral("record/transcriptOnly"));
}

// Widgets and a popup menu need a QApplication, which this macro creates.
QTEST_MAIN(TestSermonRecordingController)
#include "tst_sermonrecordingcontroller.moc"
