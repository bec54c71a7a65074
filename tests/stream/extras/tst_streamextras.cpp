// The stream extras on a real engine and qiv.db: recordable outputs, clean feeds, the vertical
// picture of the show (holding screen, camera), and the ISO and vertical files Record Program
// now writes beside the program.

#include "stream/extras/streamextras.h"

#include "engine/revozoruvengine.h"
#include "recording/framestore.h"
#include "recording/programrecorder.h"
#include "stream/engine/streamcontroller.h"

#include "recording/recordingprobe.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

using namespace qiv;

namespace {

// Drives StreamExtras on a real engine through its controller: the list of recordable outputs, the
// clean feeds, the vertical picture and the extra recordings. The helpers build a show whose
// screens refer to outputs by id. Recording choices have to be set before startRecording(), which
// then starts the ISO and vertical recorders beside the program one. The vertical generation
// counter tells the tests when that picture's state has moved. Stopping is asynchronous, so the
// recorders are awaited until idle before any file is opened.
Output output(const QString &id, const QString &name, OutputKind kind, bool enabled = true)
{
    Output o;
    o.id = id;
    o.name = name;
    o.kind = kind;
    o.enabled = enabled;
    return o;
}

// The ids are stored as given and not looked up, so a matching Output has to be put into the model
// as well.
Screen screen(const QString &id, const QString &name, const QStringList &outputs)
{
    Screen s;
    s.id = id;
    s.name = name;
    for (const QString &o : outputs)
        s.outputAssignments.append({o, OutputGroup()});
    return s;
}

// Audience with two network outputs (one with alpha), a stage display, an output that is not
// connected and a disabled one.
void showWithOutputs(RevozoruvEngine *engine)
{
    // A reference into the engine's own model, so the assignments below change the show directly.
    ScreenModel &model = engine->lookModel().screenModel();
    model.screens = {screen("aud", "Audience", {"ndi-a", "ndi-b"}),
                     screen("stg", "Stage", {"stage"}),
                     screen("spare", "Spare", {"none"}), screen("off", "Off", {"disabled"})};
    model.outputs = {output("ndi-a", "NDI A", OutputKind::ndi),
                     output("ndi-b", "NDI B", OutputKind::ndi),
                     output("stage", "Stage Display", OutputKind::hdmi),
                     output("none", "Nothing", OutputKind::placeholder),
                     output("disabled", "Disabled", OutputKind::ndi, false)};
    model.outputs[1].alphaMode = AlphaMode::straight;
    // Assigning the lists neither stores them nor tells anyone, so both are done by hand, saving
    // first.
    engine->lookModel().saveScreens();
    Q_EMIT engine->lookModel().screensChanged();
}

} // namespace

class TestStreamExtras : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<test::EngineFixture>();
        m_fixture->engine()->runningOrder().append(test::textCue(QStringLiteral("Welcome"), 2));
        m_fixture->engine()->live().goLive(0, 0);
        // The vertical size follows from this: 720p gives the 720x1280 checked in the recorded
        // file.
        QSettings().setValue("stream/resolution", "720p");
    }
    void cleanup() { m_fixture.reset(); }

    void oneExtrasPerController()
    {
        StreamController stream(m_fixture->engine());
        StreamExtras *extras = StreamExtras::of(&stream);
        QVERIFY(extras);
        // Asking twice must give the same object, or settings and recorders would be split between
        // two sets of extras.
        QCOMPARE(StreamExtras::of(&stream), extras);
        QVERIFY(!StreamExtras::of(nullptr));
        // Positions are held to 0..1: 1.7 becomes 1.0 and -0.2 becomes 0.0.
        extras->setCropPosition(1.7);
        QCOMPARE(extras->cropPosition(), 1.0);
        extras->setCropPosition(-0.2);
        QCOMPARE(extras->cropPosition(), 0.0);
        // The ids are stored sorted by character code, capitals first, so b, C, a is written as C,
        // a, b whatever order they were chosen in.
        extras->setIsoOutputs({"b", "C", "a"});
        QCOMPARE(QSettings().value("recording/iso/outputs").toStringList(),
                 QStringList({"C", "a", "b"}));
    }

    // The shell's window lets its engine go before its children: the extras torn down with the
    // stream tell no listener, which would ask them about that engine.
    void teardownTellsNoListener()
    {
        // Held by pointer so that the teardown happens at a known line, while the counter and this
        // listener are still alive.
        auto stream = std::make_unique<StreamController>(m_fixture->engine());
        int told = 0;
        connect(StreamExtras::of(stream.get()), &StreamExtras::changed, this, [&told] { ++told; });
        stream.reset();
        QCOMPARE(told, 0);
    }

    void sourcesFromTheScreens()
    {
        showWithOutputs(m_fixture->engine());
        StreamController stream(m_fixture->engine());
        const QList<ISOSource> sources = StreamExtras::of(&stream)->isoSources();
        QStringList names;
        for (const ISOSource &s : sources)
            names.append(s.name);
        // A screen with two outputs adds the output's name to tell them apart; Stage has one and
        // keeps the screen's name alone. The placeholder and the disabled output give no source.
        QCOMPARE(names, QStringList({"Audience NDI A", "Audience NDI B", "Stage"}));
        QVERIFY(!sources[0].alpha);
        // Alpha follows the output, not the screen: both belong to Audience, but just the second
        // was set to straight.
        QVERIFY(sources[1].alpha);
        QCOMPARE(QSize(sources[2].width, sources[2].height), QSize(1920, 1080));
    }

    void cleanFeeds()
    {
        StreamController stream(m_fixture->engine());
        StreamExtras *extras = StreamExtras::of(&stream);
        QSignalSpy screens(&m_fixture->engine()->lookModel(), &LookModel::screensChanged);
        QVERIFY(extras->addCleanFeed(OutputKind::hdmi).isEmpty());
        QCOMPARE(screens.size(), 1);
        const QString first = extras->addCleanFeed(OutputKind::ndi);
        extras->addCleanFeed(OutputKind::sdi);
        QVERIFY(!first.isEmpty());
        // Two names after three calls: the hdmi request returned an empty id and left no feed,
        // while ndi and sdi were accepted.
        QCOMPARE(extras->cleanFeedNames(), QStringList({"QIV Clean Feed", "QIV Clean Feed 2"}));

        // Named after the count: with the first gone, the next is the third again.
        ScreenModel &model = m_fixture->engine()->lookModel().screenModel();
        // addCleanFeed() returns the screen's id, so the output is reached through that screen's
        // first assignment.
        model.removeOutput(model.findScreen(first)->outputAssignments.first().outputID);
        extras->addCleanFeed(OutputKind::spout);
        extras->addCleanFeed(OutputKind::ndi);
        // Traced: one feed is left, so the next is called 2 although that name is taken, and the
        // one after it is 3. Names can repeat, so a feed has to be identified by its id.
        QCOMPARE(extras->cleanFeedNames(),
                 QStringList({"QIV Clean Feed 2", "QIV Clean Feed 2", "QIV Clean Feed 3"}));

        // Saved with the show.
        RevozoruvEngine *reopened = m_fixture->reopen();
        // Counted through the reopened engine, since model refers to the one before it. Four feeds
        // were added and one removed, which leaves three.
        int feeds = 0;
        for (const Output &o : reopened->lookModel().screenModel().outputs)
            feeds += o.cleanFeed ? 1 : 0;
        QCOMPARE(feeds, 3);
    }

    void holdingScreenHasNoCamera()
    {
        StreamController stream(m_fixture->engine());
        StreamExtras *extras = StreamExtras::of(&stream);
        QImage camera(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        camera.fill(Qt::red);
        // Set once: the picture is kept while the holding screen covers it and comes back after
        // the clear without being set again.
        stream.setCameraPicture(camera);
        const QSize size(720, 1280);
        // The point (5, 5) lies in the corner, clear of the text box, so it shows the bare
        // background: the camera here, something else while holding.
        QCOMPARE(QColor(extras->renderVertical(size).pixel(5, 5)), QColor(Qt::red));

        HoldingScreen holding;
        holding.message = QStringLiteral("Starting soon");
        m_fixture->engine()->overlays().setHoldingScreen(holding);
        const QImage held = extras->renderVertical(size);
        QVERIFY(QColor(held.pixel(5, 5)) != QColor(Qt::red));
        m_fixture->engine()->overlays().clearHoldingScreen();
        QCOMPARE(QColor(extras->renderVertical(size).pixel(5, 5)), QColor(Qt::red));
    }

    // While the vertical feed records, a holding screen's countdown redraws it every second of
    // the controller's clock, and stops with the countdown.
    void holdingCountdownRedrawsVertical()
    {
        QTemporaryDir folder;
        QSettings().setValue("recording/folder", folder.path());
        // Declared before the controller, so the clock is destroyed after the controller that was
        // handed it.
        test::FakeClock clock;
        StreamController stream(m_fixture->engine());
        stream.setClock(clock);
        StreamExtras *extras = StreamExtras::of(&stream);
        extras->setRecordVertical(true);
        HoldingScreen holding;
        // The end is on the real clock while the ticks come from the fake one. Ten minutes is far
        // enough off that the countdown cannot run out during the test.
        holding.endsAt = QDateTime::currentDateTimeUtc().addSecs(600);
        m_fixture->engine()->overlays().setHoldingScreen(holding);
        // The holding screen is already up at this point, so starting the recording has to pick up
        // a countdown that is under way.
        QVERIFY(stream.startRecording());
        QCOMPARE(extras->verticalRecorder()->state(), RecordingState::Recording);

        // Read after the start, so redraws made by starting are not counted.
        const qint64 started = extras->verticalGeneration();
        // The edge of the first second: 999 ms redraw nothing, one more makes the first redraw,
        // and 2000 more bring the total to three.
        clock.advance(999);
        QCOMPARE(extras->verticalGeneration(), started);
        clock.advance(1);
        QCOMPARE(extras->verticalGeneration(), started + 1);
        clock.advance(2000);
        QCOMPARE(extras->verticalGeneration(), started + 3);

        m_fixture->engine()->overlays().clearHoldingScreen();
        // Taken after the clear, since the clear may itself move the generation; what must stay
        // still is the time that follows.
        const qint64 cleared = extras->verticalGeneration();
        clock.advance(5000);
        QCOMPARE(extras->verticalGeneration(), cleared);
        stream.stopRecording();
        QTRY_VERIFY_WITH_TIMEOUT(extras->verticalRecorder()->state() == RecordingState::Idle
                                         && stream.recorder()->state() == RecordingState::Idle,
                                 15000);
    }

    // Record Program with one chosen output and the vertical feed: three files.
    void recordsBesideTheProgram()
    {
        QTemporaryDir folder;
        QSettings().setValue("recording/folder", folder.path());
        showWithOutputs(m_fixture->engine());
        StreamController stream(m_fixture->engine());
        StreamExtras *extras = StreamExtras::of(&stream);
        // "disabled" is chosen as well but is not a recordable source, so the ISO recorder ends up
        // with one source and not two.
        extras->setIsoOutputs({"ndi-a", "disabled"});
        extras->setRecordVertical(true);
        // Nothing draws the vertical picture yet: a step leaves its state alone.
        const qint64 idle = extras->verticalGeneration();
        m_fixture->engine()->live().goLive(0, 0);
        QCOMPARE(extras->verticalGeneration(), idle);

        QVERIFY(stream.startRecording());
        QCOMPARE(extras->iso()->state(), RecordingState::Recording);
        QCOMPARE(extras->iso()->sources().size(), 1);
        QCOMPARE(extras->verticalRecorder()->state(), RecordingState::Recording);
        const qint64 started = extras->verticalGeneration();
        QVERIFY(started > idle);
        // The spy has to be in place before stopRecording(), or a finish signal sent early would
        // be missed.
        QSignalSpy isoDone(extras->iso(), &ISORecorder::finished);
        // A recorded-only output follows the show at the tick's pace, not twice a second.
        const QImage before = FrameStore::instance().frame("ndi-a");
        QVERIFY(!before.isNull());
        // With the recorder running, the same kind of step that left the idle generation alone now
        // has to raise it.
        m_fixture->engine()->live().goLive(0, 1);
        QVERIFY(extras->verticalGeneration() > started);
        // Called directly rather than waiting for a timer, so a changed frame comes from this
        // render and not from a slower refresh.
        extras->renderISOFrames();
        QVERIFY(FrameStore::instance().frame("ndi-a") != before);
        // Real time, so that the encoders receive enough frames to write files that can be probed.
        QTest::qWait(1500);
        stream.stopRecording();
        QTRY_COMPARE_WITH_TIMEOUT(isoDone.size(), 1, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(extras->verticalRecorder()->state() == RecordingState::Idle
                                         && stream.recorder()->state() == RecordingState::Idle,
                                 15000);

        const QStringList files = QDir(folder.path()).entryList({"*.mp4"}, QDir::Files);
        // The program, one ISO and the vertical feed. The disabled output must not add a fourth.
        QCOMPARE(files.size(), 3);
        // The signal's first argument is the list of written paths; value(0) gives an empty string
        // for an empty list, so the next check fails with a message instead of crashing.
        const QString iso = isoDone.first().first().toStringList().value(0);
        QVERIFY2(iso.contains("Welcome - ISO Audience NDI A"), qPrintable(iso));
        const QJsonObject isoProbe = test::probeRecording(iso);
        QCOMPARE(test::probeStreams(isoProbe, "video").value(0)["width"].toInt(), 1920);
        // The ISO file carries one audio stream, while the vertical file below has none.
        QCOMPARE(test::probeStreams(isoProbe, "audio").size(), 1);
        const QString png = folder.filePath("iso-first.png");
        // Decodes one frame, since a file can probe well and still hold no usable picture. This
        // needs ffmpeg on the path.
        QCOMPARE(QProcess::execute("ffmpeg", {"-v", "error", "-y", "-i", iso, "-frames:v", "1",
                                              png}),
                 0);
        QVERIFY(!QImage(png).isNull());
        // Kept beside the test program for a look by eye; the result of the save is not checked.
        QImage(png).scaled(480, 270).save(QCoreApplication::applicationDirPath()
                                         + "/iso-first-frame.png");

        const QString vertical = extras->verticalRecorder()->path();
        QVERIFY2(QFileInfo(vertical).fileName().contains("Welcome - Vertical"), qPrintable(vertical));
        const QJsonObject probe = test::probeRecording(vertical);
        const QList<QJsonObject> video = test::probeStreams(probe, "video");
        QCOMPARE(video.size(), 1);
        QCOMPARE(video[0]["width"].toInt(), 720);
        QCOMPARE(video[0]["height"].toInt(), 1280);
        QCOMPARE(video[0]["r_frame_rate"].toString(), QString("30/1"));
        QVERIFY(test::probeStreams(probe, "audio").isEmpty());
    }

private:
    std::unique_ptr<test::EngineFixture> m_fixture;
};

QTEST_MAIN(TestStreamExtras)
#include "tst_streamextras.moc"
