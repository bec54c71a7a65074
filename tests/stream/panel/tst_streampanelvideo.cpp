// The Video page and the stream video section: the screen choice, the camera kept running and
// kept chosen while unplugged, the bitrate list with its custom field, the order in which the
// page stores a size and the section judges it, capacity verdicts from stored records, the
// lock, stale probe answers and a check that outlives its section.

#include "stream/panel/streampaneldialog.h"
#include "stream/panel/streamvideosection.h"

#include "audio/outputbus.h"
#include "model/constants.h"
#include "outputs/screenoutputsettings.h"
#include "outputs/videoinput.h"
#include "stream/core/streamcapacity.h"
#include "stream/core/streamsettings.h"
#include "stream/engine/streamcontroller.h"
#include "support/enginefixture.h"
#include "support/fakendiruntime.h"
#include "ui/qivswitch.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace qiv;

namespace {

// The camera devices Qt Multimedia would report; a camera becomes active at once.
struct CameraScript
{
    // Read afresh by each devices() call, so a case plugs or unplugs a camera by editing this list
    // while a panel is open.
    QList<VideoInput::Source> devices;
    // Counts starts across all backends sharing this script. That is how a case tells a camera
    // left running from one that was stopped and started again.
    int activations = 0;
};

// Stands in for real cameras. It does not own the script, which has to outlive each backend made
// from it, and it never touches the capture session, so no picture arrives unless a case supplies
// one.
class ScriptedCameras : public CameraBackend
{
public:
    explicit ScriptedCameras(CameraScript *script) : m_script(script) { }
    QList<VideoInput::Source> devices() const override { return m_script->devices; }
    // Accepts any device id, even one not in the list, and reports the camera active straight
    // away.
    bool activate(const QString &, QMediaCaptureSession &, QObject *) override
    {
        ++m_script->activations;
        m_active = true;
        return true;
    }
    bool isActive() const override { return m_active; }
    bool hasCamera() const override { return m_active; }
    void release(QMediaCaptureSession &) override { m_active = false; }

private:
    CameraScript *m_script;
    bool m_active = false;
};

// Finds a widget at any depth by object name and type. When none matches it names the missing one
// in the log and returns null, which also happens if the name exists on a widget of another type.
template <typename T>
T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

// Waits for the jobs on the global thread pool, then delivers the answers they queued for this
// thread. The order matters, as events handled first would miss later answers. A job started by
// one of those answers is not waited for.
void settleJobs()
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

} // namespace

// Each case gets a new engine and controller but shares the camera factory. Panels and sections
// are built on the stack and read stored settings as they are built, so a case writes its settings
// first.
class TestStreamPanelVideo : public QObject
{
    Q_OBJECT

    CameraScript m_cameras;

private Q_SLOTS:
    void initTestCase()
    {
        // Backends get a pointer to the member, so init() may replace the script's contents
        // between cases but the object itself has to stay where it is.
        setCameraBackendFactory([this] { return std::make_unique<ScriptedCameras>(&m_cameras); });
    }
    void init()
    {
        m_cameras = CameraScript();
        m_cameras.devices = {{QStringLiteral("cam-1"), QStringLiteral("Front camera")}};
        m_fixture = std::make_unique<test::EngineFixture>();
        // The controller is built on the fixture's engine, so the fixture has to exist first and
        // go last.
        m_stream = std::make_unique<StreamController>(m_fixture->engine());
    }
    void cleanup()
    {
        // Jobs still running may answer to objects of this case, so they are finished and
        // delivered before the controller and then its engine are destroyed.
        settleJobs();
        m_stream.reset();
        m_fixture.reset();
    }

    void streamShowsCard()
    {
        ScreenModel &model = m_fixture->engine()->lookModel().screenModel();
        const qsizetype audience = screensOfKind(model, int(ScreenRole::audience)).size();
        // The starting point the next check relies on: with a single audience screen there is
        // nothing to choose, and the panel does not build the combo at all.
        QCOMPARE(audience, 1);
        {
            StreamPanelDialog panel(m_stream.get(), nullptr);
            QCOMPARE(panel.findChild<QComboBox *>(QStringLiteral("StreamShows")), nullptr);
        }
        Screen second;
        second.id = QStringLiteral("audience-main-2");
        second.name = QStringLiteral("Balcony");
        model.screens.append(second);
        // Stored before the second panel is built, which then has to open with Balcony chosen
        // instead of the first entry.
        QSettings().setValue(QStringLiteral("program/screenID"), second.id);

        StreamPanelDialog panel(m_stream.get(), nullptr);
        auto *shows = child<QComboBox>(&panel, "StreamShows");
        QVERIFY(shows);
        QCOMPARE(shows->count(), 2);
        QCOMPARE(shows->currentText(), QStringLiteral("Balcony"));
        auto *note = child<QLabel>(&panel, "StreamShowsNote");
        QVERIFY(note->text().contains("full screen"));
        // A theme with content lower thirds gives the broadcast look, unless they are off as a
        // whole.
        RevozoruvEngine *engine = m_fixture->engine();
        engine->setActiveTheme(lowerThirdStaticThemeId);
        // The note is recomputed by hand after each engine change, so the case tests its wording
        // and not when the panel refreshes it.
        panel.showStreamShowsNote(second.id);
        QCOMPARE(note->text(), QStringLiteral("Lyrics and verses go out as lower thirds."));
        QSignalSpy themeChanged(engine, &RevozoruvEngine::themeChanged);
        engine->setContentLowerThirdsOn(false);
        // Switching the content lower thirds off is announced as one theme change, although the
        // theme itself stays the same.
        QCOMPARE(themeChanged.count(), 1);
        panel.showStreamShowsNote(second.id);
        QVERIFY(note->text().contains("full screen"));

        QSignalSpy bus(OutputBus::instance(), &OutputBus::changed);
        // Balcony is current at this point, so moving to the first entry is a real change. A combo
        // box emits nothing when it is set to the index it already has.
        shows->setCurrentIndex(0);
        QCOMPARE(QSettings().value(QStringLiteral("program/screenID")).toString(),
                 shows->itemData(0).toString());
        // The bus may announce other outputs too, so the check looks for the program entry among
        // the signals instead of counting them.
        QVERIFY(bus.contains(QVariantList{QStringLiteral("program")}));
    }

    // A stored camera starts with the panel; a second panel leaves it running; switching it
    // off keeps the choice; an unplugged camera stays chosen under its last known name.
    void cameraKeptRunningAndChosen()
    {
        QSettings().setValue(QStringLiteral("stream/cameraId"), QStringLiteral("cam-1"));
        {
            StreamPanelDialog panel(m_stream.get(), nullptr);
            QCOMPARE(m_stream->cameraId(), QStringLiteral("cam-1"));
            // The scripted camera is active but sends no pictures, so the preview stays on its
            // starting text.
            QCOMPARE(child<QLabel>(&panel, "StreamCameraPreview")->text(),
                     QStringLiteral("Starting camera…"));
        }
        // The first panel is gone by now. The controller holds the camera, not the panel, so
        // closing one and opening another must leave this count at one.
        QCOMPARE(m_cameras.activations, 1);
        StreamPanelDialog panel(m_stream.get(), nullptr);
        QCOMPARE(m_cameras.activations, 1);
        QCOMPARE(m_stream->cameraId(), QStringLiteral("cam-1"));

        // The preview shows the camera's latest picture, cut to the preview's shape.
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(Qt::red);
        m_stream->setCameraPicture(picture);
        panel.refreshCameraPreview();
        auto *preview = child<QLabel>(&panel, "StreamCameraPreview");
        QCOMPARE(preview->pixmap().size(), QSize(420, 236));

        auto *list = child<QComboBox>(&panel, "StreamCameraList");
        // Refreshed while the camera is still plugged in, so that its name is known before the
        // device list is emptied.
        panel.refreshCameraList();
        QCOMPARE(list->currentText(), QStringLiteral("Front camera"));

        m_cameras.devices.clear();
        // Rebuilding the list must not look like a choice by the user, so no index change may be
        // reported while the entries are replaced.
        QSignalSpy changed(list, &QComboBox::currentIndexChanged);
        panel.refreshCameraList();
        QCOMPARE(list->currentData().toString(), QStringLiteral("cam-1"));
        QCOMPARE(list->currentText(), QStringLiteral("Front camera"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(m_cameras.activations, 1);

        auto *toggle = child<QivSwitch>(&panel, "StreamCameraSwitch");
        // Off is stored under its own key. The controller lets go of the camera and reports an
        // empty id, while the stored id stays for the next time the switch goes on.
        toggle->setChecked(false);
        QCOMPARE(QSettings().value(QStringLiteral("stream/cameraEnabled")).toBool(), false);
        QCOMPARE(QSettings().value(QStringLiteral("stream/cameraId")).toString(),
                 QStringLiteral("cam-1"));
        QVERIFY(!list->isEnabled());
        QVERIFY(m_stream->cameraId().isEmpty());
        QCOMPARE(preview->text(), QStringLiteral("Camera off"));
    }

    // A stored NDI source opens by its name with the panel, and the list offers it once opened.
    void storedNdiSourceOpens()
    {
        test::FakeNdiRuntime fake;
        QVERIFY2(fake.load(QStringLiteral(QIV_FAKE_NDI)), qPrintable(fake.errorString()));
        fake.reset();
        fake.setSources({QStringLiteral("HALL (Camera 2)")});
        // Set before the panel is built, since building it is what opens the stored source and the
        // runtime has to be the fake one by then.
        qputenv("QIV_NDI_DLL", QByteArray(QIV_FAKE_NDI));
        // The same key holds either a camera device id or an NDI source name.
        QSettings().setValue(QStringLiteral("stream/cameraId"), QStringLiteral("HALL (Camera 2)"));
        {
            StreamPanelDialog panel(m_stream.get(), nullptr);
            QCOMPARE(m_stream->cameraId(), QStringLiteral("HALL (Camera 2)"));
            // Receiving need not have begun when the panel's constructor returns, so this keeps
            // polling until the fake reports the source or the time runs out.
            QTRY_COMPARE(fake.receiveCounts().source, QStringLiteral("HALL (Camera 2)"));
            panel.refreshCameraList();
            auto *list = child<QComboBox>(&panel, "StreamCameraList");
            QCOMPARE(list->count(), 3); // none, the camera device, the NDI source
            QCOMPARE(list->currentText(), QStringLiteral("HALL (Camera 2)"));
        }
        // The source is closed while the fake runtime still exists. The variable is removed
        // afterwards because it belongs to the whole process and later cases would inherit it.
        m_stream->closeCamera();
        qunsetenv("QIV_NDI_DLL");
    }

    void unknownCameraShowsItsId()
    {
        // With the camera switched off the panel has no reason to open the stored id, and the case
        // is left with the list alone.
        QSettings().setValue(QStringLiteral("stream/cameraEnabled"), false);
        QSettings().setValue(QStringLiteral("stream/cameraId"), QStringLiteral("usb-9"));
        StreamPanelDialog panel(m_stream.get(), nullptr);
        panel.refreshCameraList();
        auto *list = child<QComboBox>(&panel, "StreamCameraList");
        // No name was ever seen for this id, so the id itself is the only text the list can show.
        QCOMPARE(list->currentText(), QStringLiteral("usb-9"));
        QCOMPARE(list->count(), 3); // none, the listed camera, the stored one
    }

    void storedBitrateOutsideTheChoices()
    {
        QSettings().setValue(QStringLiteral("stream/bitrateKbps"), 5000);
        StreamPanelDialog panel(m_stream.get(), nullptr);
        auto *bitrate = child<QComboBox>(&panel, "StreamBitrate");
        auto *field = child<QLineEdit>(&panel, "CustomBitrate");
        // The data value -1 marks the custom entry. 5000 is not among the listed bitrates, so the
        // panel selects that entry and puts the number into the field.
        QCOMPARE(bitrate->currentData().toInt(), -1);
        QCOMPARE(field->text(), QStringLiteral("5000"));
        // Asks for isHidden() because the panel is never shown: isVisible() would be false for a
        // child of an unshown window, whatever the panel decided.
        QVERIFY(!field->isHidden());

        // Picking a listed bitrate hides the field and is saved at once, with no closing or
        // confirming step.
        bitrate->setCurrentIndex(bitrate->findData(6000));
        QVERIFY(field->isHidden());
        QCOMPARE(loadStreamSettings().bitrateKbps, 6000);
    }

    void customBitrateNormalised_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        // Custom bitrates are held between 500 and 50000 kbps. Numbers outside move to the nearer
        // end, and an empty field counts as too low.
        QTest::newRow("above the limit") << "70000" << 50000;
        QTest::newRow("below the limit") << "300" << 500;
        QTest::newRow("empty") << "" << 500;
        QTest::newRow("in range") << "7300" << 7300;
    }
    void customBitrateNormalised()
    {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        StreamPanelDialog panel(m_stream.get(), nullptr);
        auto *bitrate = child<QComboBox>(&panel, "StreamBitrate");
        auto *field = child<QLineEdit>(&panel, "CustomBitrate");
        // The custom entry is the last one in the list; the field takes part only while it is
        // chosen.
        bitrate->setCurrentIndex(bitrate->count() - 1);
        field->setText(typed);
        // setText() does not emit editingFinished, so the case sends it, as leaving the field or
        // pressing Enter would. The number is corrected at that moment, not while typing.
        Q_EMIT field->editingFinished();
        // The corrected number has to agree in three places: the field, the stored settings and
        // the settings the panel hands out.
        QCOMPARE(field->text(), QString::number(stored));
        QCOMPARE(loadStreamSettings().bitrateKbps, stored);
        QCOMPARE(panel.currentStreamSettings().bitrateKbps, stored);
    }

    // The page stores the new size before the section judges it: the section's line then
    // speaks of the stored record for that size.
    void wantsResolutionStoresThenJudges()
    {
        CapacityRecords records;
        // A record belongs to a height, frame rate and codec together. 41.7 is above the 30 frames
        // needed, so the verdict is good.
        setCapacity(records, 1440, 30, QStringLiteral("h264"), 41.7);
        saveCapacityRecords(records);
        StreamPanelDialog panel(m_stream.get(), nullptr);
        StreamVideoSection *section = panel.videoSection();
        // Emits the section's own signal, so the request takes the real path: the panel changes
        // the size, saves it, and hands it back to the section. Judging before saving would leave
        // the line speaking of the previous size.
        Q_EMIT section->wantsResolution(1440);
        QCOMPARE(child<QComboBox>(&panel, "StreamResolution")->currentData().toInt(), 1440);
        QCOMPARE(loadStreamSettings().height, 1440);
        auto *line = child<QLabel>(section, "StreamCapacityLine");
        // The measured rate is cut to whole frames, 41.7 to 41, so the text never claims more than
        // was measured.
        QCOMPARE(line->text(), QStringLiteral("This PC keeps up with 1440p at 30 fps (it made 41 "
                                              "frames a second)."));
        QVERIFY(!line->isHidden());
    }

    void capacityVerdicts_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("encoder");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("fps");
        QTest::addColumn<double>("record"); // frames a second stored; 0: none
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("wanted"); // height asked of the page; 0: none

        QTest::newRow("h264 1080p60 never checked") << "h264" << "auto" << 1080 << 60 << 0.0
                                                    << QString() << 0;
        // 38.9 is below 60, so the verdict is bad and the text says 38. The section does not
        // change the size itself; it asks for 1080 through its signal.
        QTest::newRow("h264 1440p60 too slow")
                << "h264" << "auto" << 1440 << 60 << 38.9
                << "This PC made only 38 of the 60 frames a second at 1440p, so the stream "
                   "stays at 1440p. Try 30 fps, or close other apps and check again."
                << 1080;
        QTest::newRow("software av1 1080p60 keeps up")
                << "av1" << "software" << 1080 << 60 << 70.0
                << "This PC keeps up with 1080p at 60 fps (it made 70 frames a second)." << 0;
        // The size asked for depends on the one that failed: from 1440 it is 1080, from 1080 it is
        // 720.
        QTest::newRow("software av1 1080p60 too slow, back to 720p")
                << "av1" << "software" << 1080 << 60 << 20.0
                << "This PC made only 20 of the 60 frames a second at 1080p, so the stream "
                   "stays at 1080p. Try 30 fps, or close other apps and check again."
                << 720;
        // With no record at this size the section says nothing and starts no check, even for a
        // software encoder.
        QTest::newRow("software av1 1080p30 never checked") << "av1" << "software" << 1080 << 30
                                                            << 0.0 << QString() << 0;
    }
    void capacityVerdicts()
    {
        QFETCH(QString, codec);
        QFETCH(QString, encoder);
        QFETCH(int, height);
        QFETCH(int, fps);
        QFETCH(double, record);
        QFETCH(QString, line);
        QFETCH(int, wanted);
        StreamVideoSettings video;
        video.codec = codec;
        video.encoder = encoder;
        // The section takes no arguments, so codec and encoder have to be in the store before it
        // is built.
        saveStreamVideoSettings(video);
        saveStreamSettings(makeStreamSettings(1080, 30, 2500, video));
        if (record > 0) {
            CapacityRecords records;
            // The key comes from the same video settings that were saved, so the record is found
            // under the codec and encoder of this row.
            setCapacity(records, height, fps, video.codecKey(), record);
            saveCapacityRecords(records);
        }
        StreamVideoSection section;
        QSignalSpy asked(&section, &StreamVideoSection::wantsResolution);
        section.setResolution(height, fps);
        // No row may start a live check: each verdict comes from the stored record, or there is
        // none.
        QVERIFY(!section.isChecking());
        auto *capacity = child<QLabel>(&section, "StreamCapacityLine");
        QCOMPARE(capacity->text(), line);
        QCOMPARE(capacity->isHidden(), line.isEmpty());
        // The last request counts, with 0 standing for no request at all, to match the column.
        QCOMPARE(asked.isEmpty() ? 0 : asked.last().at(0).toInt(), wanted);
        // Checking again is offered exactly while the section is capped, so the button and the
        // state cannot drift apart.
        QCOMPARE(child<QPushButton>(&section, "StreamCapacityCheckAgain")->isHidden(),
                 !section.isCapped());
    }

    void lockedSectionStartsNoEvaluation()
    {
        CapacityRecords records;
        // 12 frames a second at 1440p60 would cap an unlocked section at once, so silence below is
        // due to the lock alone.
        setCapacity(records, 1440, 60, QStringLiteral("h264"), 12);
        saveCapacityRecords(records);
        StreamVideoSection section;
        QSignalSpy asked(&section, &StreamVideoSection::wantsResolution);
        section.setLocked(true);
        QVERIFY(!child<QComboBox>(&section, "StreamCodec")->isEnabled());
        section.setResolution(1440, 60);
        // Unlocking does not catch up on the size set in the meantime. It is judged only when
        // something asks again.
        section.setLocked(false);
        QVERIFY(!section.isCapped());
        QVERIFY(asked.isEmpty());
        QVERIFY(child<QComboBox>(&section, "StreamCodec")->isEnabled());
    }

    // Only quality-like changes save without a probe; quick codec changes show only the
    // last probe's answer.
    void probesAndChanges()
    {
        StreamVideoSection section;
        // Building the section starts a probe. Its answer has to be in before the text is kept for
        // comparison at the end.
        settleJobs();
        auto *used = child<QLabel>(&section, "StreamEncoderUsed");
        QVERIFY(!used->isHidden());
        const QString first = used->text();

        QSignalSpy changed(&section, &StreamVideoSection::changed);
        auto *profile = child<QComboBox>(&section, "StreamProfile");
        profile->setCurrentIndex(profile->findData(QStringLiteral("baseline")));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(loadStreamVideoSettings().profile, QStringLiteral("baseline"));
        // The H.264 baseline profile has no B-frames, so their switch is disabled with it.
        QVERIFY(!child<QivSwitch>(&section, "StreamBFrames")->isEnabled());
        // A marker text: the answer of any probe would overwrite it, so finding it intact after
        // the jobs settle shows that none ran.
        used->setText(QStringLiteral("untouched"));
        settleJobs();
        QCOMPARE(used->text(), QStringLiteral("untouched"));

        auto *codec = child<QComboBox>(&section, "StreamCodec");
        // Two changes with no settling between them, so the hevc probe may still be running when
        // h264 is chosen. Its late answer must not replace the text for h264.
        codec->setCurrentIndex(codec->findData(QStringLiteral("hevc")));
        codec->setCurrentIndex(codec->findData(QStringLiteral("h264")));
        settleJobs();
        QCOMPARE(used->text(), first);
        QVERIFY(!child<QPushButton>(&section, "StreamVideoReset")->isHidden());
    }

    void hints_data()
    {
        QTest::addColumn<int>("keyframe");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("amber");
        // The advice has three steps: 2 seconds shows nothing, 4 shows it in grey, and 5 turns it
        // amber.
        QTest::newRow("2 s hidden") << 2 << false << false;
        QTest::newRow("4 s grey") << 4 << true << false;
        QTest::newRow("5 s amber") << 5 << true << true;
    }
    void hints()
    {
        QFETCH(int, keyframe);
        QFETCH(bool, shown);
        QFETCH(bool, amber);
        StreamVideoSection section;
        QSpinBox *spin = child<QSpinBox>(&section, "StreamKeyframeSeconds");
        spin->setValue(keyframe);
        QLabel *hint = nullptr;
        // The hint is looked up by its wording. Hidden labels are found too, which the 2 second
        // row needs in order to check that it is hidden.
        for (QLabel *label : section.findChildren<QLabel *>())
            if (label->text() == QStringLiteral("Platforms ask for a keyframe every 2 seconds."))
                hint = label;
        QVERIFY(hint);
        QCOMPARE(!hint->isHidden(), shown);
        // Qt writes this colour as alpha, red, green, blue, so the leading ff is full opacity and
        // f59e0b the amber itself.
        QCOMPARE(hint->styleSheet().contains(QStringLiteral("#fff59e0b")), amber);
    }

    // A check whose section is gone is dropped: nothing crashes and nothing is stored.
    void checkOutlivesItsSection()
    {
        // Held by a plain pointer so the case decides when the section dies, which has to be while
        // its check is still under way.
        auto *section = new StreamVideoSection;
        // No record exists for 1440p at 30 fps, and this size is checked live, unlike the 1080p
        // rows above that stay silent without one.
        section->setResolution(1440, 30);
        QVERIFY(section->isChecking());
        QCOMPARE(child<QLabel>(section, "StreamCapacityLine")->text(),
                 QStringLiteral("Checking this PC can make 1440p at 30 fps…"));
        delete section;
        // The job finishes only after its section is gone, and its answer then has no one to go
        // to. An empty store shows that the result was not saved on the way.
        settleJobs();
        QVERIFY(loadCapacityRecords().isEmpty());
    }

private:
    // Declared before the controller, so even without cleanup() the controller would be destroyed
    // first, while its engine is still there.
    std::unique_ptr<test::EngineFixture> m_fixture;
    std::unique_ptr<StreamController> m_stream;
};

// The main() this supplies also creates the application object, which has to exist before a widget
// can be built.
QTEST_MAIN(TestStreamPanelVideo)
#include "tst_streampanelvideo.moc"
