// The Recording page on a real stream controller: Record Program into a temporary folder
// (checked with ffprobe), the choices locked while recording and finishing, failures kept; the
// recording extras' folder, split and screen choices, the room left on a 64 MiB tmpfs, and
// Show in Explorer reaching a fake org.freedesktop.FileManager1 on a private session bus.

#include "engine/revozoruvengine.h"
#include "recording/programchapters.h"
#include "recording/programrecorder.h"
#include "stream/engine/streamcontroller.h"
#include "stream/extras/streamextras.h"
#include "stream/panel/recordingextrassection.h"
#include "stream/panel/streamcaptionsections.h"
#include "stream/panel/streampaneldialog.h"
#include "ui/qivswitch.h"

#include "../../recording/recordingprobe.h"
#include "support/enginefixture.h"

#include <QComboBox>
#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <sys/mount.h>

#include <memory>

using namespace qiv;

namespace {

// org.freedesktop.FileManager1 as a desktop offers it: records what it was asked to show.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    // Grows with each call, so a comparison with a list of one also proves that there was no
    // second request.
    QStringList shown;

public Q_SLOTS:
    // Name and argument types form the D-Bus signature: a string list and a string. Both must stay
    // as they are, or the call won't find this slot.
    void ShowItems(const QStringList &uris, const QString &startupId)
    {
        Q_UNUSED(startupId);
        shown += uris;
    }
};

Output output(const QString &id, const QString &name, bool alpha)
{
    Output o;
    o.id = id;
    o.name = name;
    o.kind = OutputKind::ndi;
    o.enabled = true;
    // Only an output with alpha gets a mode here, and that is what makes the section show its
    // "transparent" label.
    if (alpha)
        o.alphaMode = AlphaMode::straight;
    return o;
}

// One screen feeding two outputs, the second with alpha and with markup in its name. Sections
// built afterwards read this model, so call it first.
void twoOutputs(RevozoruvEngine *engine)
{
    ScreenModel &model = engine->lookModel().screenModel();
    Screen s;
    s.id = "aud";
    s.name = "Audience";
    s.outputAssignments.append({"ndi-a", OutputGroup()});
    s.outputAssignments.append({"ndi-b", OutputGroup()});
    model.screens = {s};
    model.outputs = {output("ndi-a", "NDI A", false), output("ndi-b", "NDI <b>B</b>", true)};
    engine->lookModel().saveScreens();
    // The lists were assigned directly, so listeners are told by hand.
    Q_EMIT engine->lookModel().screensChanged();
}

// Looks through all levels below parent for the object name and the type together; gives null when
// either doesn't match. Renaming a widget in the panel therefore breaks these tests.
template<typename T = QWidget>
T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromLatin1(name));
}

} // namespace

// Each test runs against an engine with a cue already live and records into its own temporary
// folder. Starting and stopping goes through the controller's recorder, which finishes files after
// the stop call has returned, so tests wait for Idle or for a saved path before they look at the
// result or end.
class TestStreamRecording : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::EngineFixture> m_fixture;
    std::unique_ptr<StreamController> m_stream;
    std::unique_ptr<QTemporaryDir> m_folder;

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<test::EngineFixture>();
        m_fixture->engine()->runningOrder().append(test::textCue(QStringLiteral("Welcome"), 2));
        // Puts the cue on air, so the program has content when a test records.
        m_fixture->engine()->live().goLive(0, 0);
        m_folder = std::make_unique<QTemporaryDir>();
        QSettings settings;
        settings.setValue("stream/resolution", "720p");
        // Keeps recordings out of the real folder. Tests of the default folder remove this key
        // again.
        settings.setValue("recording/folder", m_folder->path());
        m_stream = std::make_unique<StreamController>(m_fixture->engine());
    }
    void cleanup()
    {
        // The recorder belongs to the controller and writes into the folder, so the controller
        // goes first and the folder last.
        m_stream.reset();
        m_fixture.reset();
        m_folder.reset();
    }

    // One run through the page: the choices, a recording, its file and then a failure. The later
    // checks on the file rely on the 60 fps chosen here and on the 720p set in init.
    void recordProgram()
    {
        StreamPanelDialog panel(m_stream.get(), nullptr);
        auto *record = child<QPushButton>(&panel, "RecordProgram");
        auto *resolution = child<QComboBox>(&panel, "RecordResolution");
        auto *fps = child<QComboBox>(&panel, "RecordFps");
        auto *format = child<QComboBox>(&panel, "RecordFormat");
        auto *hint = child<QLabel>(&panel, "RecordFormatHint");
        auto *saved = child<QLabel>(&panel, "RecordSaved");
        auto *time = child<QLabel>(&panel, "RecordTime");
        // The 720p comes from the stream's resolution set in init, not from a recording setting.
        QCOMPARE(resolution->itemText(0), QStringLiteral("Match stream (720p)"));
        QCOMPARE(record->text(), QStringLiteral("Record Program"));
        QVERIFY(saved->isHidden());
        QVERIFY(child<QPushButton>(&panel, "ShowInExplorer")->isHidden());
        // Only formats this FFmpeg can encode are offered.
        for (int i = 1; i < format->count(); ++i)
            QVERIFY(ProgramRecorder::codecAvailable(RecordingCodec(format->itemData(i).toInt())));
        QVERIFY(hint->isHidden());
        // The item data is the codec's number. findData gives -1 when this FFmpeg lacks the
        // encoder, and the hint is then not tested; index 0 is the h264 default, which has no
        // hint.
        const int hevc = format->findData(1);
        if (hevc > 0) {
            format->setCurrentIndex(hevc);
            QVERIFY(!hint->isHidden());
            QVERIFY(hint->text().startsWith("Smaller files"));
            format->setCurrentIndex(0);
            QVERIFY(hint->isHidden());
        }
        // Changing the frame rate writes all three keys.
        fps->setCurrentIndex(fps->findData(60));
        QSettings settings;
        QCOMPARE(settings.value("recording/fps").toInt(), 60);
        QCOMPARE(settings.value("recording/resolution").toString(), QStringLiteral("matchStream"));
        QCOMPARE(settings.value("recording/codec").toString(), QStringLiteral("h264"));

        ProgramRecorder *recorder = m_stream->recorder();
        record->click();
        // Checked without waiting: the click itself starts the recording.
        QCOMPARE(recorder->state(), RecordingState::Recording);
        QCOMPARE(record->text(), QStringLiteral("Stop Recording"));
        QVERIFY(record->styleSheet().contains("#f59e0b"));
        QVERIFY(!resolution->isEnabled() && !fps->isEnabled() && !format->isEnabled());
        // Waits for two recorded seconds, so the file has real content for ffprobe.
        QTRY_COMPARE_WITH_TIMEOUT(time->text(), QStringLiteral("0:02"), 5000);
        QSignalSpy states(recorder, &ProgramRecorder::stateChanged);
        record->click();
        // Finishing: the button and the choices stay locked.
        if (recorder->state() == RecordingState::Finishing) {
            QVERIFY(!record->isEnabled());
            QCOMPARE(time->text(), QStringLiteral("Finishing the file…"));
            QVERIFY(!fps->isEnabled());
        }
        QTRY_COMPARE_WITH_TIMEOUT(recorder->state(), RecordingState::Idle, 20000);
        // Waited for on its own, so the test doesn't depend on the path being set before the state
        // turns Idle.
        QTRY_VERIFY(!recorder->lastSavedPath().isEmpty());
        QVERIFY(record->isEnabled() && fps->isEnabled());
        QCOMPARE(time->text(), QString());
        const QString file = recorder->lastSavedPath();
        QCOMPARE(QFileInfo(file).absolutePath(), QFileInfo(m_folder->path()).absoluteFilePath());
        QCOMPARE(saved->text(), "Saved: " + QFileInfo(file).fileName());
        QVERIFY(!saved->isHidden());
        QVERIFY(!child<QPushButton>(&panel, "ShowInExplorer")->isHidden());
        const QJsonObject probe = test::probeRecording(file);
        const QList<QJsonObject> video = test::probeStreams(probe, "video");
        QCOMPARE(video.size(), 1);
        QCOMPARE(video[0].value("codec_name").toString(), QStringLiteral("h264"));
        // Traces the choices into the file: 60/1 is the frame rate picked above, and the height of
        // 720 is "Match stream".
        QCOMPARE(video[0].value("r_frame_rate").toString(), QStringLiteral("60/1"));
        QCOMPARE(video[0].value("height").toInt(), 720);

        // A failure stays until the next start hides it.
        auto *error = child<QLabel>(&panel, "RecordError");
        // Emitted by hand, so the failure display is tested without breaking a recording. The
        // recorder itself stays Idle, and the next click starts a new one.
        Q_EMIT recorder->failed("The recording couldn't be finished: disk full");
        QVERIFY(!error->isHidden());
        QCOMPARE(error->text(), QStringLiteral("The recording couldn't be finished: disk full"));
        QCOMPARE(saved->text(), "Saved: " + QFileInfo(file).fileName()); // the last good file
        record->click();
        QVERIFY(error->isHidden());
        record->click();
        // The stop has to be complete before cleanup takes the controller and the folder away.
        QTRY_COMPARE_WITH_TIMEOUT(recorder->state(), RecordingState::Idle, 20000);
    }

    // The fake file manager lives in this process, so the button's request goes out over the bus
    // and comes back in through the event loop, which QTRY_COMPARE keeps running.
    void showInExplorer()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            QSKIP("no session bus: run under dbus-run-session");
        FakeFileManager fileManager;
        // The object is in place before the name is taken, so a call can't arrive at a service
        // that has nothing to offer.
        QVERIFY(bus.registerObject("/org/freedesktop/FileManager1", &fileManager,
                                   QDBusConnection::ExportAllSlots));
        // Fails when another process already owns the name, as a desktop's own file manager would;
        // hence the private bus.
        QVERIFY(bus.registerService("org.freedesktop.FileManager1"));
        // Declared after fileManager, so it runs first on leaving, also after a failed check, and
        // the bus never keeps a pointer to a destroyed object.
        auto unregister = qScopeGuard([&] {
            bus.unregisterService("org.freedesktop.FileManager1");
            bus.unregisterObject("/org/freedesktop/FileManager1");
        });
        StreamPanelDialog panel(m_stream.get(), nullptr);
        QVERIFY(m_stream->startRecording());
        // Lets some program be recorded, so that there is a file to save.
        QTest::qWait(1200);
        m_stream->stopRecording();
        QTRY_VERIFY_WITH_TIMEOUT(!m_stream->recorder()->lastSavedPath().isEmpty(), 20000);
        const QString file = m_stream->recorder()->lastSavedPath();
        child<QPushButton>(&panel, "ShowInExplorer")->click();
        QTRY_COMPARE(fileManager.shown,
                     QStringList{QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)});
    }

    void folderChoices()
    {
        QSettings().remove("recording/folder");
        RecordingExtrasSection section(m_stream.get());
        auto *folder = child<QLabel>(&section, "RecordingFolder");
        auto *warning = child<QLabel>(&section, "RecordingFolderUnreachable");
        auto *useDefault = child<QPushButton>(&section, "RecordingUseDefault");
        QCOMPARE(folder->text(), QStringLiteral("QIV Recordings (default)"));
        QVERIFY(warning->isHidden() && useDefault->isHidden());

        QTemporaryDir chosen;
        // The name holds markup on purpose: the label must show it as typed, which is why its text
        // format is checked too.
        const QString named = chosen.filePath("Sunday <i>Services");
        // The folder has to exist, or this would be the unreachable case tested further down.
        QVERIFY(QDir().mkpath(named));
        QSettings().setValue("recording/folder", named);
        // The setting was changed from outside the section, so it has to be told to read it again.
        section.refresh();
        QCOMPARE(folder->text(), QStringLiteral("Sunday <i>Services"));
        QCOMPARE(folder->textFormat(), Qt::PlainText);
        QVERIFY(warning->isHidden() && !useDefault->isHidden());

        // Unplugged: the default folder is used and the warning shown.
        QSettings().setValue("recording/folder", chosen.filePath("gone"));
        section.refresh();
        QCOMPARE(folder->text(), QStringLiteral("QIV Recordings (default)"));
        QVERIFY(!warning->isHidden() && !useDefault->isHidden());
        useDefault->click();
        // Going back removes the key instead of storing the default path.
        QVERIFY(!QSettings().contains("recording/folder"));
        QVERIFY(warning->isHidden() && useDefault->isHidden());
    }

    void splitChoices()
    {
        // The stored words are compared with case: "Size" is not "size", so it counts as unknown
        // and shows Never.
        QSettings().setValue("recording/split/mode", "Size");
        RecordingExtrasSection section(m_stream.get());
        auto *mode = child<QComboBox>(&section, "RecordingSplitMode");
        auto *value = child<QComboBox>(&section, "RecordingSplitValue");
        QCOMPARE(mode->currentText(), QStringLiteral("Never"));
        QVERIFY(value->isHidden());
        mode->setCurrentIndex(1);
        // setCurrentIndex doesn't emit activated, which Qt sends only for a user's choice, so the
        // test emits it to have the choice stored.
        Q_EMIT mode->activated(1);
        QSettings settings;
        QCOMPARE(settings.value("recording/split/mode").toString(), QStringLiteral("size"));
        // Choosing the mode also stores its default size, though no size was picked yet.
        QCOMPARE(settings.value("recording/split/sizeGB").toInt(), 4);
        QVERIFY(!value->isHidden());
        QCOMPARE(value->currentText(), QStringLiteral("4 GB"));
        value->setCurrentIndex(value->findData(16));
        Q_EMIT value->activated(value->currentIndex());
        QCOMPARE(settings.value("recording/split/sizeGB").toInt(), 16);
        mode->setCurrentIndex(2);
        Q_EMIT mode->activated(2);
        QCOMPARE(settings.value("recording/split/mode").toString(), QStringLiteral("time"));
        // The second box now lists times instead of sizes and starts at its own default.
        QCOMPARE(value->currentText(), QStringLiteral("60 min"));
        // A stored size that is not offered selects nothing.
        settings.setValue("recording/split/mode", "size");
        settings.setValue("recording/split/sizeGB", 3);
        section.refresh();
        QCOMPARE(value->currentIndex(), -1);
        // The odd size of 3 is not added to the list either: the five offered ones remain.
        QCOMPARE(value->count(), 5);
        // Locked while the program records.
        QVERIFY(m_stream->startRecording());
        QVERIFY(!mode->isEnabled() && !value->isEnabled());
        m_stream->stopRecording();
        // The choices open again only after the file is finished, so the check waits for Idle.
        QTRY_COMPARE_WITH_TIMEOUT(m_stream->recorder()->state(), RecordingState::Idle, 20000);
        QVERIFY(mode->isEnabled());
    }

    void screens()
    {
        {
            // The inner block ends the empty section's life before the outputs are set up, so the
            // second section is built from the filled model.
            ScreenModel &model = m_fixture->engine()->lookModel().screenModel();
            model.screens.clear();
            model.outputs.clear();
            RecordingExtrasSection empty(m_stream.get());
            bool note = false;
            for (QLabel *l : empty.findChildren<QLabel *>())
                note = note || l->text() == "No screens set up yet.";
            QVERIFY(note);
        }
        twoOutputs(m_fixture->engine());
        RecordingExtrasSection section(m_stream.get());
        // The switch is named after the output's id, not after the screen or the output's name.
        auto *a = child<QivSwitch>(&section, "ISO_ndi-a");
        auto *b = child<QivSwitch>(&section, "ISO_ndi-b");
        QVERIFY(a && b);
        // Screen name and output name joined, with the markup left as plain characters.
        QCOMPARE(b->text(), QStringLiteral("Audience NDI <b>B</b>"));
        bool transparent = false;
        for (QLabel *l : section.findChildren<QLabel *>())
            transparent = transparent || l->text() == "transparent";
        QVERIFY(transparent);
        auto *status = child<QLabel>(&section, "IsoStatus");
        QCOMPARE(status->text(), QString());
        a->click();
        // The choice is held by the controller's extras, so it is checked there and not only on
        // the switch.
        QCOMPARE(StreamExtras::of(m_stream.get())->isoOutputs(), QSet<QString>{"ndi-a"});
        QCOMPARE(status->text(),
                 QStringLiteral("Starts and stops with Record Program. Every file begins on the same frame."));
        b->click();
        a->click();
        // Each switch changes its own output alone: b was added and a taken out, which leaves just
        // "ndi-b".
        QCOMPARE(StreamExtras::of(m_stream.get())->isoOutputs(), QSet<QString>{"ndi-b"});
    }

    // The room left on a 64 MiB tmpfs for ProRes 4444 at 1080p.
    void spaceOnSmallDrive()
    {
        QTemporaryDir mountPoint;
        // Mounting needs rights that a normal user lacks, so the test is skipped there.
        if (::mount("tmpfs", QFile::encodeName(mountPoint.path()).constData(), "tmpfs", 0,
                    "size=64m")
            != 0)
            QSKIP("cannot mount a tmpfs here");
        // Declared after mountPoint, so the drive is unmounted before QTemporaryDir removes the
        // folder, also when a check fails.
        auto unmount = qScopeGuard([&] { ::umount(QFile::encodeName(mountPoint.path()).constData()); });
        QSettings settings;
        settings.setValue("recording/folder", mountPoint.path());
        // Resolution and codec together set the assumed data rate. 67,108,864 bytes at 1,516,000
        // bytes a second last about 44 s, which is under a minute and gets its own wording.
        settings.setValue("recording/resolution", "1080p");
        settings.setValue("recording/codec", "h264");
        RecordingExtrasSection section(m_stream.get());
        auto *space = child<QLabel>(&section, "RecordingSpace");
        // About 64 MiB / (12 Mb/s / 8 + 16 kB/s) = 44 s: an empty drive is not full.
        QCOMPARE(space->text(),
                 QStringLiteral("Room for less than 1 min of recording on this drive."));
        QVERIFY(!space->isHidden());
        // The lower rate of 1,016,000 bytes a second takes the same drive just past a minute; the
        // rest of 66 s is dropped, not rounded up.
        settings.setValue("recording/resolution", "720p");
        settings.setValue("recording/codec", "h264");
        section.refresh();
        // 8 Mb/s: about 66 s, one whole minute.
        QCOMPARE(space->text(), QStringLiteral("Room for about 1 min of recording on this drive."));
        // Back on a roomy drive: nothing to say.
        settings.setValue("recording/folder", m_folder->path());
        section.refresh();
        // The temporary folder may itself be on a small drive, so this holds only with more than
        // 10 GB free. At the 720p rate that is over two and a half hours.
        if (QStorageInfo(m_folder->path()).bytesAvailable() > 10'000'000'000LL) {
            QCOMPARE(space->text(), QString());
            QVERIFY(space->isHidden());
        }
    }

    void tracks()
    {
        QSettings().remove("recording/multitrackAudio");
        // Built on the recorder alone, not on the controller as the other section is.
        RecordingTracksSection section(m_stream->recorder());
        auto *toggle = section.findChild<QivSwitch *>();
        QVERIFY(!toggle->isChecked());
        toggle->click();
        QVERIFY(QSettings().value("recording/multitrackAudio").toBool());
        QVERIFY(m_stream->startRecording());
        QVERIFY(m_stream->recorder()->separateTracks()); // the recording takes the switch
        QVERIFY(!toggle->isEnabled());
        auto *block = section.findChild<ChapterTextBlock *>();
        // The chapter doesn't have to be there when startRecording returns, so this waits for it.
        QTRY_VERIFY(!block->isHidden()); // the recording's first chapter
        m_stream->stopRecording();
        // Unlike the format choices on the Recording page, which stay locked while finishing, this
        // switch opens as soon as the recording is stopped.
        QVERIFY(toggle->isEnabled()); // also while the file is finished
        QTRY_COMPARE_WITH_TIMEOUT(m_stream->recorder()->state(), RecordingState::Idle, 20000);
        QVERIFY(toggle->isEnabled());
        // The chapter text stays after the end, so it can still be read once the recording is
        // done.
        QVERIFY(!block->isHidden());
    }
};

// The moc file below also covers FakeFileManager; without it neither the fake's slot nor the test
// slots could be called by name.
QTEST_MAIN(TestStreamRecording)
#include "tst_streamrecording.moc"
