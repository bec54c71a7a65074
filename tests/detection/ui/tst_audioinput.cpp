// The Audio Input section against the private PulseAudio server: the device model, the channel
// menu of real inputs with what it stores, a channel change reaching a running capture, a new
// input asking first, and the input check's verdicts over audio made by sox.

#include "detection/controller/detectioncontroller.h"
#include "detection/ui/audioinputchoice.h"
#include "detection/ui/detectioninputdevices.h"
#include "detection/ui/detectionsettingsdialog.h"
#include "resources/builtinfonts.h"
#include "settingsfixture.h"
#include "speech/detectioninput.h"
#include "speech/whispercpptranscriber.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "support/pulseaudioserver.h"
#include "support/scripteddecoder.h"
#include "support/temphome.h"
#include "support/tonefeeder.h"
#include "testtranscriber.h"

#include <QComboBox>
#include <QLabel>
#include <QMediaDevices>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cmath>

using namespace qiv;
using qiv::test::PulseAudioServer;

namespace {

// Holds a map from device id to a text of channel numbers counted from 1, such as "1,3". The
// code's own channel lists count from 0.
const QString kChannelsKey = QStringLiteral("detection/inputChannelsByDevice");

// The name is made from the id, so device("a", 2) is called "Mic a"; tests compare against that
// text.
DetectionInputDevice device(const char *id, int channels, bool isDefault = false)
{
    return {QString::fromLatin1(id), QStringLiteral("Mic %1").arg(QLatin1String(id)), channels,
            isDefault};
}

// Flattens one menu level into texts for comparing: a separator becomes "-" and a submenu its
// title in brackets, so a plain entry and a submenu of the same title can't be confused.
QStringList menuTitles(QMenu *menu)
{
    QStringList titles;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            titles << QStringLiteral("-");
        else if (action->menu())
            titles << QStringLiteral("[%1]").arg(action->text());
        else
            titles << action->text();
    }
    return titles;
}

// Looks at this level only, so an entry of a submenu has to be looked up in that submenu. Callers
// use the result directly, so the title must be one the menu has at that moment.
QAction *entry(QMenu *menu, const QString &title)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == title)
            return action;
    }
    return nullptr;
}

QString storedChannels(const QString &id)
{
    const QVariantMap map = QSettings().value(kChannelsKey).toMap();
    return map.contains(id) ? map.value(id).toString() : QStringLiteral("<none>");
}

// 16 kHz mono float samples of what sox makes from `effects` ("synth 4 sine 440 vol 0.1").
std::vector<float> soxAudio(const QString &folder, const QStringList &effects,
                            const QString &input = QString())
{
    const QString out = folder + QStringLiteral("/made.f32");
    QStringList arguments;
    if (input.isEmpty())
        arguments << QStringLiteral("-n");
    else
        arguments << input;
    // Sox applies format options to the file named after them, so these describe the output and
    // must stand before it; the effects have to follow it. Raw 32-bit floats have no header, so
    // the bytes can be copied straight into the vector.
    arguments << QStringLiteral("-r") << QStringLiteral("16000") << QStringLiteral("-c")
              << QStringLiteral("1") << QStringLiteral("-e") << QStringLiteral("floating-point")
              << QStringLiteral("-b") << QStringLiteral("32") << QStringLiteral("-t")
              << QStringLiteral("raw") << out << effects;
    // A negative result means sox couldn't be started or crashed, a positive one that it refused
    // its arguments. Either way the caller gets an empty vector, which its length check turns into
    // a failure.
    if (QProcess::execute(QStringLiteral("sox"), arguments) != 0)
        return {};
    QFile file(out);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // Counting whole floats drops an incomplete one at the end. Copying with memcpy avoids reading
    // floats through a byte pointer.
    std::vector<float> samples(size_t(bytes.size()) / sizeof(float));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
    return samples;
}

// Passes both windows the same 100 ms blocks, 1600 samples at 16 kHz. A shorter rest at the end is
// left out: 64100 samples give 40 blocks and the last 100 aren't fed.
void feed(LevelWindow &levels, BandWindow &band, const std::vector<float> &samples)
{
    for (size_t at = 0; at + 1600 <= samples.size(); at += 1600) {
        const std::span<const float> block(samples.data() + at, 1600);
        band.add(block, 16000);
        levels.add(block);
    }
}

} // namespace

// Sources plugged in a test are noted in m_modules and unloaded by cleanup(), and every test
// function and data row gets a new home, so neither devices nor settings pass from one to the
// next. Only m_dir stays for the whole run; audio files and the pipe go there.
class TestAudioInput : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> m_home;
    QList<int> m_modules;
    QTemporaryDir m_dir;

    // Plugs in a source that carries no sound and has the given name, which is also its device id.
    // A negative result means it wasn't loaded and nothing is noted for cleanup(), so callers
    // check it before waiting for the device.
    int plug(const QString &name, int channels)
    {
        const int module = PulseAudioServer::loadNullSource(name, channels);
        if (module >= 0)
            m_modules.append(module);
        return module;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerBuiltInFonts();
        // A QSettings built without arguments finds its file by these two names, so they are set
        // before any test touches the settings.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        QString why;
        QVERIFY2(PulseAudioServer::isRunning(&why), qPrintable(why));
        // All sources in these tests have names with this prefix. One left by a run that ended
        // before its cleanup() would otherwise still be listed beside the new ones.
        PulseAudioServer::unloadSourcesNamed(QStringLiteral("qiv_ai_"));
    }
    void init() { m_home = std::make_unique<test::TempHome>(); }
    // Runs after a failed test too, so a check that returns early in the middle of a test still
    // leaves no source behind.
    void cleanup()
    {
        for (int module : std::as_const(m_modules))
            PulseAudioServer::unloadModule(module);
        m_modules.clear();
        m_home.reset();
    }

    void deviceModelReportsOnlyRealChanges()
    {
        // The lister reads this list by reference, so assigning to it is the same as plugging and
        // unplugging devices.
        QList<DetectionInputDevice> listed;
        DetectionInputDevices devices([&listed] { return listed; });
        QSignalSpy changed(&devices, &DetectionInputDevices::devicesChanged);
        devices.ensureLoaded();
        // The first load is announced even when it finds no device, so a listener learns that the
        // list is known to be empty.
        QCOMPARE(changed.count(), 1);
        QVERIFY(devices.inputs().isEmpty());
        devices.ensureLoaded();
        devices.refresh();
        QCOMPARE(changed.count(), 1);
        // Two and not three: the first ensureLoaded() and refresh() asked the system, while the
        // second ensureLoaded() found the list loaded.
        QCOMPARE(devices.refreshCount(), 2);

        listed = {device("a", 2, true), device("b", 1)};
        devices.refresh();
        QCOMPARE(changed.count(), 2);
        devices.refresh();
        QCOMPARE(changed.count(), 2);
        // The default moving to another device is a change although the devices stay.
        listed = {device("a", 2), device("b", 1, true)};
        devices.refresh();
        QCOMPARE(changed.count(), 3);
        QVERIFY(devices.find(QStringLiteral("b")).has_value());
        // Ids are matched exactly, upper and lower case included.
        QVERIFY(!devices.find(QStringLiteral("B")).has_value());

        devices.watchSystemChanges();
        // The second call must not add another watcher, or one system change would be handled
        // twice.
        devices.watchSystemChanges();
        QCOMPARE(devices.findChildren<QMediaDevices *>().size(), 1);

        QSettings().setValue(QStringLiteral("detection/audioInputName"), QStringLiteral("Desk"));
        // An empty name doesn't overwrite the one remembered; only a real name replaces it.
        DetectionInputDevices::rememberInputName(QString());
        QCOMPARE(DetectionInputDevices::rememberedInputName(), QStringLiteral("Desk"));
        DetectionInputDevices::rememberInputName(QStringLiteral("Choir"));
        QCOMPARE(DetectionInputDevices::rememberedInputName(), QStringLiteral("Choir"));
    }

    // The name the pill, the banner and the transcript pane give the chosen input: the system's
    // while it is connected (Preferences keep only the id), else the remembered one, and none
    // when the system default is used, whatever name is left from before.
    void chosenInputNamed_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("name");
        QTest::newRow("chosen by id only, connected") << "a" << "" << true << "Mic a";
        QTest::newRow("renamed by the system") << "a" << "Old desk" << true << "Mic a";
        QTest::newRow("chosen, not connected") << "a" << "Desk" << false << "Desk";
        QTest::newRow("not connected, never named") << "a" << "" << false << "";
        QTest::newRow("system default, a name left") << "" << "Desk" << true << "";
    }
    void chosenInputNamed()
    {
        QFETCH(QString, id);
        QFETCH(QString, remembered);
        QFETCH(bool, connected);
        QSettings().setValue(QStringLiteral("detection/audioInputId"), id);
        // Without a name the key is left out altogether, so the "never named" row runs against
        // settings that never held one.
        if (!remembered.isEmpty())
            QSettings().setValue(QStringLiteral("detection/audioInputName"), remembered);
        // Counts how often the system is asked for its devices. With no id chosen the answer is
        // empty without asking; otherwise one listing has to be enough.
        int asked = 0;
        const auto lister = [&] {
            ++asked;
            return connected ? QList<DetectionInputDevice>{device("b", 2, true), device("a", 2)}
                             : QList<DetectionInputDevice>{device("b", 2, true)};
        };
        QTEST(DetectionInputDevices::chosenInputName(lister), "name");
        QCOMPARE(asked, id.isEmpty() ? 0 : 1);
        // Seen connected, the name is kept for when the input goes.
        if (!id.isEmpty() && connected)
            QCOMPARE(DetectionInputDevices::rememberedInputName(), QStringLiteral("Mic a"));
    }

    void channelTexts_data()
    {
        // The choice counts channels from 0, while the summary and the stored text count from 1:
        // {2} is "Input 3" and stored as "3". Two neighbours are written as a range, but three in
        // a row are listed one by one. An empty choice means all inputs and stores no entry.
        QTest::addColumn<QList<int>>("choice");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("stored");
        QTest::newRow("all") << QList<int>{} << "All inputs, mixed together"
                             << "<none>";
        QTest::newRow("one") << QList<int>{2} << "Input 3"
                             << "3";
        QTest::newRow("pair") << QList<int>{0, 1} << "Inputs 1–2"
                              << "1,2";
        QTest::newRow("apart") << QList<int>{0, 2} << "Inputs 1, 3"
                               << "1,3";
        QTest::newRow("three") << QList<int>{1, 2, 3} << "Inputs 2, 3, 4"
                               << "2,3,4";
    }
    void channelTexts()
    {
        QFETCH(QList<int>, choice);
        QFETCH(QString, summary);
        QFETCH(QString, stored);
        QCOMPARE(channelSummary(choice), summary);
        saveInputChannels(QStringLiteral("desk"), {3});
        const int generation = detectionInputsGeneration.load();
        saveInputChannels(QStringLiteral("desk"), choice);
        // Every save raises the counter by exactly one, and the stored text must read back as the
        // same choice.
        QCOMPARE(detectionInputsGeneration.load(), generation + 1);
        QCOMPARE(storedChannels(QStringLiteral("desk")), stored);
        QSettings settings;
        QCOMPARE(channelsForDevice(QStringLiteral("desk"), settings), choice);
        // Channel 5 is in none of the rows, so the first toggle adds it and the second takes it
        // out, leaving the list in its old order.
        QCOMPARE(toggleChannel(toggleChannel(choice, 5), 5), choice);
    }

    void itemTexts()
    {
        QCOMPARE(inputItemText(device("desk", 4)), QStringLiteral("Mic desk — 4 ch"));
        QCOMPARE(inputItemText(device("desk", 2, true)),
                 QStringLiteral("Mic desk — 2 ch · default input"));
        // One channel leaves nothing to choose. With three, the first two form a pair, and the
        // third has no partner and is offered only by itself.
        QCOMPARE(channelChoices(1), QList<QList<int>>());
        QCOMPARE(channelChoices(3), (QList<QList<int>>{{0, 1}, {0}, {1}, {2}}));
    }

    // The submenu for free combinations comes only with the four-channel row: for two inputs the
    // pair and the single entries already cover every choice.
    void channelMenuOfRealInputs_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<QStringList>("menu");
        QTest::newRow("mono") << 1 << QStringList();
        QTest::newRow("stereo") << 2
                                << QStringList{"All inputs, mixed together", "-", "Inputs 1–2",
                                               "Input 1", "Input 2"};
        QTest::newRow("four") << 4
                              << QStringList{"All inputs, mixed together",
                                             "-",
                                             "Inputs 1–2",
                                             "Inputs 3–4",
                                             "Input 1",
                                             "Input 2",
                                             "Input 3",
                                             "Input 4",
                                             "-",
                                             "[Choose inputs]"};
    }
    void channelMenuOfRealInputs()
    {
        QFETCH(int, channels);
        QFETCH(QStringList, menu);
        const QString id = QStringLiteral("qiv_ai_ch%1").arg(channels);
        // The source is plugged in and chosen in the settings before the dialog is built, so the
        // dialog has to find a stored choice by itself and select it.
        QVERIFY(plug(id, channels) >= 0);
        QSettings().setValue(QStringLiteral("detection/audioInputId"), id);
        DetectionSettingsDialog dialog(nullptr, nullptr);
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("inputCombo"));
        // The device list may come after the dialog is built; this runs the event loop until the
        // source is in it.
        QTRY_VERIFY(combo->findData(id) >= 0);
        QCOMPARE(combo->currentData().toString(), id);
        QVERIFY(combo->currentText().endsWith(QStringLiteral("— %1 ch").arg(channels)));
        QWidget *block = dialog.findChild<QWidget *>(QStringLiteral("channelBlock"));
        auto *picker = dialog.findChild<QToolButton *>(QStringLiteral("channelPicker"));
        if (menu.isEmpty()) {
            // The dialog is never shown, so isVisible() would be false for all its widgets.
            // isHidden() tells whether the dialog itself hid this one.
            QVERIFY(block->isHidden());
            return;
        }
        QVERIFY(!block->isHidden());
        QCOMPARE(picker->text(), QStringLiteral("All inputs, mixed together  ▾"));
        QCOMPARE(menuTitles(picker->menu()), menu);
        QVERIFY(entry(picker->menu(), QStringLiteral("All inputs, mixed together"))->isChecked());

        entry(picker->menu(), QStringLiteral("Input 2"))->trigger();
        // The number shown in the entry is the number stored, and the button and the tick must
        // follow at once.
        QCOMPARE(storedChannels(id), QStringLiteral("2"));
        QCOMPARE(picker->text(), QStringLiteral("Input 2  ▾"));
        QVERIFY(entry(picker->menu(), QStringLiteral("Input 2"))->isChecked());
        if (channels == 4) {
            // Inputs 1 and 3 in the submenu: "1,3".
            QMenu *own = entry(picker->menu(), QStringLiteral("Choose inputs"))->menu();
            // The choice is still input 2 alone, so this takes it out; input 1 and then input 3
            // are added, which gives "1,3". The submenu is fetched again before each step, because
            // a trigger may have rebuilt the menu and a pointer kept from before could be stale.
            entry(own, QStringLiteral("Input 2"))->trigger();
            own = entry(picker->menu(), QStringLiteral("Choose inputs"))->menu();
            entry(own, QStringLiteral("Input 1"))->trigger();
            own = entry(picker->menu(), QStringLiteral("Choose inputs"))->menu();
            entry(own, QStringLiteral("Input 3"))->trigger();
            QCOMPARE(storedChannels(id), QStringLiteral("1,3"));
            QCOMPARE(picker->text(), QStringLiteral("Inputs 1, 3  ▾"));
            own = entry(picker->menu(), QStringLiteral("Choose inputs"))->menu();
            QVERIFY(entry(own, QStringLiteral("Input 3"))->isChecked());
            QVERIFY(!entry(own, QStringLiteral("Input 2"))->isChecked());
        }
        // Back to all inputs: the device's entry is removed from the map, not stored as a list of
        // every channel.
        entry(picker->menu(), QStringLiteral("All inputs, mixed together"))->trigger();
        QCOMPARE(storedChannels(id), QStringLiteral("<none>"));

        // A choice naming a channel the input lacks is kept and said.
        QWidget *mismatch = dialog.findChild<QWidget *>(QStringLiteral("channelMismatch"));
        QWidget *help = dialog.findChild<QWidget *>(QStringLiteral("channelHelp"));
        QVERIFY(mismatch->isHidden() && !help->isHidden());
        // Counted from 0, the index equal to the channel count is one past the last. The stereo
        // source gets "1,2,3" and the four-channel one "1,2,5", and neither is cut down to what
        // the device has. The save goes past the dialog, so the picker is refreshed by hand.
        saveInputChannels(id, {0, 1, channels});
        dialog.refreshChannelPicker();
        QVERIFY(!mismatch->isHidden() && help->isHidden());
        QCOMPARE(storedChannels(id),
                 QStringList({"1", "2", QString::number(channels + 1)}).join(QLatin1Char(',')));
    }

    void listFollowsInputsComingAndGoing()
    {
        test::FakeClock clock; // outlives the dialog
        DetectionSettingsDialog dialog(nullptr, nullptr);
        dialog.inputDevices()->setClock(clock);
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("inputCombo"));
        QCOMPARE(combo->itemText(0), QStringLiteral("System default"));
        const QString id = QStringLiteral("qiv_ai_desk");
        const int module = plug(id, 2);
        QVERIFY(module >= 0);
        // The list is asked again once a second.
        QTRY_VERIFY_WITH_TIMEOUT((clock.advance(1000), combo->findData(id) >= 0), 5000);
        // Copied now, because the device is gone from the list when the name is needed again
        // below.
        const QString name = dialog.inputDevices()->find(id)->name;

        // Chosen while not listening: no question, stored with its name.
        combo->setCurrentIndex(combo->findData(id));
        // Changing the index from code doesn't emit activated(), which Qt keeps for a choice by
        // the user, so the test emits it.
        Q_EMIT combo->activated(combo->currentIndex());
        QCOMPARE(QSettings().value(QStringLiteral("detection/audioInputId")).toString(), id);
        QCOMPARE(DetectionInputDevices::rememberedInputName(), name);
        QWidget *note = dialog.findChild<QWidget *>(QStringLiteral("inputNotConnected"));
        QVERIFY(note->isHidden());

        PulseAudioServer::unloadModule(module);
        // Already unloaded, so cleanup() must not unload it a second time.
        m_modules.removeAll(module);
        QTRY_COMPARE_WITH_TIMEOUT((clock.advance(1000), combo->currentText()),
                                  name + QStringLiteral(" (not connected)"), 5000);
        QVERIFY(!note->isHidden());
        // The entry keeps the id while the input is away, so the choice isn't lost and only the
        // text says it is not connected.
        QCOMPARE(combo->currentData().toString(), id);

        // Without a remembered name.
        QSettings().remove(QStringLiteral("detection/audioInputName"));
        // With neither a connected device nor a kept name, the id is all that is left, and the
        // entry gets a general text.
        dialog.refreshInputList();
        QCOMPARE(combo->currentText(), QStringLiteral("Unknown input (not connected)"));
    }

    // Choosing another input while listening means a new transcriber, so the dialog asks first.
    // The count in listening.made shows whether a restart took place: unchanged after Cancel, one
    // higher after agreeing.
    void newInputAsksWhileListening()
    {
        test::EngineFixture fixture;
        test::TestDetection listening(fixture.engine());
        const QString id = QStringLiteral("qiv_ai_other");
        QVERIFY(plug(id, 1) >= 0);
        listening.controller.start();
        test::FakeClock clock; // outlives the dialog
        DetectionSettingsDialog dialog(&listening.controller, nullptr);
        dialog.inputDevices()->setClock(clock);
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("inputCombo"));
        QTRY_VERIFY_WITH_TIMEOUT((clock.advance(1000), combo->findData(id) >= 0), 5000);
        const int made = listening.made;
        {
            // Has to exist before activated() is emitted: the question box is modal and holds up
            // that line until it's answered, and the answer comes from this object's timer, which
            // runs inside the box's own event loop.
            test::NextQuestion cancel(QStringLiteral("Cancel"));
            Q_EMIT combo->activated(combo->findData(id));
            QCOMPARE(cancel.asked, QStringLiteral("Restart listening?"));
        }
        // After Cancel the combo is back on the system default, whose id is empty, and the
        // settings never received the new id.
        QCOMPARE(combo->currentData().toString(), QString());
        QVERIFY(!QSettings().contains(QStringLiteral("detection/audioInputId")));
        QCOMPARE(listening.made, made);
        {
            // The same choice again, this time agreed to: stored, shown, and listening goes on
            // with exactly one new transcriber.
            test::NextQuestion restart(QStringLiteral("Restart listening"));
            Q_EMIT combo->activated(combo->findData(id));
        }
        QCOMPARE(QSettings().value(QStringLiteral("detection/audioInputId")).toString(), id);
        QCOMPARE(combo->currentData().toString(), id);
        QCOMPARE(listening.made, made + 1);
        QVERIFY(listening.controller.isListening());
    }

    void channelChangeReachesTheRunningCapture()
    {
        // A four-channel input with a tone on its third channel only.
        const QString fifo = m_dir.filePath(QStringLiteral("four.fifo"));
        const QString id = QStringLiteral("qiv_ai_four");
        // Channel positions in the order Qt lists them, so the numbers the operator picks are
        // the source's own.
        bool loaded = false;
        // Loading a module prints its number, which is parsed here and needed to unload it. On a
        // failure there is no number, so loaded stays false and nothing is added to m_modules.
        const int module
                = PulseAudioServer::pactl(
                          {QStringLiteral("load-module"), QStringLiteral("module-pipe-source"),
                           QStringLiteral("source_name=") + id, QStringLiteral("file=") + fifo,
                           QStringLiteral("format=s16le"), QStringLiteral("channels=4"),
                           QStringLiteral("rate=24000"),
                           QStringLiteral("channel_map=front-left,front-right,"
                                          "front-center,rear-center")})
                          .trimmed()
                          .toInt(&loaded);
        QVERIFY(loaded);
        m_modules.append(module);
        // 2400 frames of 4 channels with 2 bytes each, 19200 bytes, all silent until the tone is
        // written in.
        QByteArray pcm(24000 / 10 * 4 * 2, '\0'); // 100 ms of 4 x s16le at 24 kHz
        auto *frames = reinterpret_cast<qint16 *>(pcm.data());
        // Index 2 in each frame is the third channel, "Input 3" in the menu. The peak of 12000 out
        // of 32768 is about -8.7 dBFS, clear of the -12 limit checked below. A cycle of 600 Hz
        // takes 40 frames, so the block holds 60 whole cycles and could follow itself without a
        // jump.
        for (int f = 0; f < 2400; ++f)
            frames[f * 4 + 2] = qint16(12000 * std::sin(2 * M_PI * 600.0 * f / 24000.0));
        test::ToneFeeder feeder(fifo, pcm);

        test::EngineFixture fixture;
        test::ProgramFolder program;
        // The decoder is scripted, so no real model is needed, while the transcriber is the real
        // one, as its capture is what this test is about.
        const QString model = test::writeDecoderScript(
                program.modelsPath(), QStringLiteral("ggml-base.en.bin"), QStringLiteral("hello"));
        auto log = std::make_shared<test::ScriptedDecoderLog>();
        int made = 0;
        DetectionController controller(fixture.engine(), nullptr, [log, &made] {
            // Counts the transcribers made, which shows later whether the channel change was done
            // without a new one.
            ++made;
            WhisperCppTranscriber::Backend backend;
            backend.loader = test::scriptedDecoderLoader(log);
            return std::make_unique<WhisperCppTranscriber>(WhisperCppTranscriber::Options(),
                                                           backend, nullptr);
        });
        QSettings().setValue(QStringLiteral("detection/modelPath"), model);
        QSettings().setValue(QStringLiteral("detection/audioInputId"), id);
        // Capture begins on the silent first channel, so any level measured later can only come
        // from the change. Model, input and channels are all stored before the controller is
        // started.
        saveInputChannels(id, {0});
        controller.reloadBackend();
        controller.start();
        QVERIFY(controller.isListening());
        DetectionSettingsDialog dialog(&controller, nullptr);
        auto *picker = dialog.findChild<QToolButton *>(QStringLiteral("channelPicker"));
        QTRY_COMPARE_WITH_TIMEOUT(picker->text(), QStringLiteral("Input 1  ▾"), 5000);

        // Channel 1 carries nothing.
        QTRY_VERIFY_WITH_TIMEOUT(controller.levelWindow().health({}).seconds > 1.0, 10000);
        // More than a second has been measured by now, so this low peak is that of a captured
        // silent channel and not of an empty window.
        QVERIFY(controller.levelWindow().health({}).peakDb < -80);

        const int before = made;
        {
            // Answers a question box should one come, so a wrong question can't block the test.
            // The 50 ms give it time to be seen; after stop(), an empty text proves that nothing
            // was asked.
            test::NextQuestion none(QStringLiteral("Cancel"));
            entry(picker->menu(), QStringLiteral("Input 3"))->trigger();
            QTest::qWait(50);
            none.stop();
            QVERIFY(none.asked.isEmpty());
        }
        QCOMPARE(storedChannels(id), QStringLiteral("3"));
        // The tone arrives while the number of transcribers stays the same, so the running capture
        // took over the new channel.
        QTRY_VERIFY_WITH_TIMEOUT(controller.levelWindow().health({}).peakDb > -12, 10000);
        QCOMPARE(made, before);
        QVERIFY(controller.isListening());
        controller.stop();
    }

    void verdictsOfMadeAudio_data()
    {
        // Each row gives sox effects and the two verdicts expected, one on the level and one on
        // the voice band. The speech flag has the effects applied to a spoken sentence; the other
        // rows make their sound from nothing.
        QTest::addColumn<QStringList>("effects");
        QTest::addColumn<bool>("speech");
        QTest::addColumn<InputHealth::Verdict>("verdict");
        QTest::addColumn<VoiceBandSummary::Verdict>("band");
        QTest::newRow("speech near -20 dBFS") << QStringList{"norm", "-20"} << true
                                              << InputHealth::good << VoiceBandSummary::voicesClear;
        // A gain of 6 dB pushes the square wave past full scale, so its samples are cut off there.
        // The tone itself lies in the voice band, which is why that verdict stays clear.
        QTest::newRow("clipped square")
                << QStringList{"synth", "4", "square", "300", "gain", "6"} << false
                << InputHealth::tooLoud << VoiceBandSummary::voicesClear;
        QTest::newRow("tone at -50 dBFS")
                << QStringList{"synth", "4", "sine", "440", "gain", "-50"} << false
                << InputHealth::tooQuiet << VoiceBandSummary::voicesClear;
        QTest::newRow("silence") << QStringList{"trim", "0", "4"} << false << InputHealth::noSound
                                 << VoiceBandSummary::none;
        // One tone far below and one far above the voices, mixed into a single channel, so the
        // sound is loud enough but hardly any of it falls in the voice band.
        QTest::newRow("bass and cymbals")
                << QStringList{"synth", "4",     "sine", "45",   "sine",
                               "6500",  "remix", "1,2",  "norm", "-14"}
                << false << InputHealth::mostlyMusic << VoiceBandSummary::bandLouder;
    }
    void verdictsOfMadeAudio()
    {
        QFETCH(QStringList, effects);
        QFETCH(bool, speech);
        QFETCH(InputHealth::Verdict, verdict);
        QFETCH(VoiceBandSummary::Verdict, band);
        QString input;
        if (speech) {
            input = m_dir.filePath(QStringLiteral("speech.wav"));
            // Only the speech row needs this program, so only that row is skipped where it's
            // missing.
            if (QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty())
                QSKIP("espeak-ng is not installed");
            QCOMPARE(QProcess::execute(QStringLiteral("espeak-ng"),
                                       {QStringLiteral("-w"), input,
                                        QStringLiteral("Amazing grace how sweet the sound that "
                                                       "saved a wretch like me. I once was lost "
                                                       "but now am found.")}),
                     0);
        } else if (effects.first() == QLatin1String("trim")) {
            input = m_dir.filePath(QStringLiteral("silence.wav"));
            QCOMPARE(QProcess::execute(QStringLiteral("sox"),
                                       {QStringLiteral("-n"), QStringLiteral("-r"),
                                        QStringLiteral("16000"), input, QStringLiteral("trim"),
                                        QStringLiteral("0"), QStringLiteral("4")}),
                     0);
            // The silence is already in the file, so sox has only to convert it.
            effects.clear();
        }
        const std::vector<float> audio = soxAudio(m_dir.path(), effects, input);
        // 32000 samples are two seconds, the least for which a verdict other than "checking" is
        // given.
        QVERIFY(audio.size() >= 32000);
        LevelWindow levels;
        BandWindow bandWindow;
        feed(levels, bandWindow, audio);
        const VoiceBandSummary summary = bandWindow.summary();
        // Silence yields no share at all. It is passed on as "not known" and not as 0, which would
        // read as sound with no voices in it.
        const InputHealth health
                = levels.health(summary.hasShare ? std::optional(summary.share) : std::nullopt);
        QVERIFY2(health.verdict == verdict,
                 qPrintable(QStringLiteral("verdict %1: %2")
                                    .arg(int(health.verdict))
                                    .arg(inputCheckReadoutText(health))));
        QCOMPARE(summary.verdict, band);
        QVERIFY(health.seconds >= 2);
    }

    void verdictRules_data()
    {
        // The amplitudes are peaks of a sine: 0.1 is -20 dBFS and 0.0158 is -36. For 0.0014 the
        // peak is about -57 and the mean level, 3 dB lower, about -60.
        QTest::addColumn<double>("amplitude");
        QTest::addColumn<int>("clippedEvery");
        QTest::addColumn<InputHealth::Verdict>("verdict");
        // A steady tone of that peak, every so many samples one at full scale; the voices are
        // clear, so the scene does not count.
        QTest::newRow("-60 dBFS") << 0.0014 << 0 << InputHealth::noSound;
        // One sample in 333 is 0.3 % and already too loud, though the rest of the tone is
        // moderate; one in 1000 is 0.1 % and still passes. The limit lies between the two.
        QTest::newRow("0.3 % clipped, -20 dBFS otherwise") << 0.1 << 333 << InputHealth::tooLoud;
        QTest::newRow("0.1 % clipped") << 0.1 << 1000 << InputHealth::good;
        QTest::newRow("-36 dBFS peak") << 0.0158 << 0 << InputHealth::tooQuiet;
    }
    void verdictRules()
    {
        QFETCH(double, amplitude);
        QFETCH(int, clippedEvery);
        QFETCH(InputHealth::Verdict, verdict);
        std::vector<float> samples(48000);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = float(amplitude * std::sin(2 * M_PI * 300.0 * double(i) / 16000.0));
        // The test for a positive step also ends the loop at once for rows without clipping, where
        // a step of 0 would never move on.
        for (size_t i = 0; clippedEvery > 0 && i < samples.size(); i += size_t(clippedEvery))
            samples[i] = 1.0f;
        LevelWindow levels;
        levels.add(samples);
        QCOMPARE(levels.health(0.9).verdict, verdict);
        // Under two seconds it is still checking.
        LevelWindow shortly;
        // One sample short of two seconds. The same audio that gave a verdict above must now give
        // none, whatever its level.
        shortly.add(std::span<const float>(samples.data(), 31999));
        QCOMPARE(shortly.health(0.9).verdict, InputHealth::checking);
    }

    void musicAgainstTheVoiceBand_data()
    {
        // With 0.8 of the sound in the voice band, music in the scene is no complaint; with 0.7 it
        // is. When the share isn't known yet, the scene decides alone.
        QTest::addColumn<std::optional<double>>("voice");
        QTest::addColumn<InputHealth::Verdict>("verdict");
        QTest::newRow("voices 0.8") << std::optional<double>(0.8) << InputHealth::good;
        QTest::newRow("voices 0.7") << std::optional<double>(0.7) << InputHealth::mostlyMusic;
        QTest::newRow("no band yet") << std::optional<double>() << InputHealth::mostlyMusic;
    }
    void musicAgainstTheVoiceBand()
    {
        QFETCH(std::optional<double>, voice);
        QFETCH(InputHealth::Verdict, verdict);
        // A steady tone is music to the scene classifier.
        std::vector<float> samples(16000 * 4);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = float(0.2 * std::sin(2 * M_PI * 440.0 * double(i) / 16000.0));
        LevelWindow levels;
        levels.add(samples);
        const InputHealth health = levels.health(voice);
        // The whole window has to count as music; otherwise the rows below would test a mixture
        // and not the voice share.
        QVERIFY(health.hasMusicShare && health.musicShare == 1.0);
        QCOMPARE(health.verdict, verdict);
        QCOMPARE(health.hasVoiceShare, voice.has_value());
    }

    // Takes the dialog through three states in order: not listening, listening with nothing heard,
    // and listening to a quiet tone. The texts are refreshed by hand after each change, so no
    // timer has a part in it.
    void inputCheckTexts()
    {
        test::EngineFixture fixture;
        test::TestDetection listening(fixture.engine());
        DetectionSettingsDialog dialog(&listening.controller, nullptr);
        auto *headline = dialog.findChild<QLabel *>(QStringLiteral("inputCheckHeadline"));
        auto *voices = dialog.findChild<QLabel *>(QStringLiteral("voicesClear"));
        auto *readout = dialog.findChild<QLabel *>(QStringLiteral("inputCheckReadout"));
        auto *advice = dialog.findChild<QLabel *>(QStringLiteral("inputCheckAdvice"));

        // Not listening.
        QVERIFY(headline->isHidden() && readout->isHidden() && advice->isHidden());
        // While not listening, the label that later gives the voice verdict carries the hint to
        // start.
        QCOMPARE(voices->text(), QStringLiteral("Start listening to check what QIV is hearing."));
        QVERIFY(!voices->isHidden());

        // Listening, empty windows.
        listening.controller.start();
        dialog.refreshInputCheck();
        QVERIFY(!headline->isHidden());
        QCOMPARE(headline->text(),
                 QStringLiteral("<span style=\"color:#66ffffff\">●</span> Checking the input…"));
        QVERIFY(readout->isHidden() && advice->isHidden() && voices->isHidden());

        // Listening to a quiet tone through the controller's audio path.
        std::vector<float> quiet(16000 * 3);
        // A peak of 0.01 is -40 dBFS, which is the figure the readout shows below.
        for (size_t i = 0; i < quiet.size(); ++i)
            quiet[i] = float(0.01 * std::sin(2 * M_PI * 440.0 * double(i) / 16000.0));
        // 30 pieces of 100 ms, handed to the newest transcriber, the one the controller listens
        // to. From there they take the controller's own path into its windows.
        for (size_t at = 0; at < quiet.size(); at += 1600)
            listening.last->queueAudio(std::vector<float>(quiet.begin() + qsizetype(at),
                                                          quiet.begin() + qsizetype(at + 1600)));
        // The pieces come through while the event loop runs, so the test waits until nearly all
        // three seconds are counted before it reads the texts.
        QTRY_VERIFY(listening.controller.levelWindow().health({}).seconds >= 2.9);
        dialog.refreshInputCheck();
        QCOMPARE(headline->text(),
                 QStringLiteral("<span style=\"color:#fff59e0b\">●</span> Too quiet for QIV to "
                                "hear the words well."));
        QCOMPARE(advice->text(),
                 QStringLiteral("Raise the input gain on the interface, or the send level on "
                                "the desk."));
        QVERIFY(!advice->isHidden() && !readout->isHidden());
        // A tone this quiet and steady is the room between sounds: no scene, so no music share.
        QCOMPARE(readout->text(), QStringLiteral("peak -40 dBFS · voice band 100%"));
        // Too quiet and yet clear: level and voice band are judged apart, and a tone of 440 Hz
        // lies wholly inside the band.
        QCOMPARE(voices->text(), QStringLiteral("● Voices clear"));
        QVERIFY(voices->styleSheet().contains(QStringLiteral("#22c55e")));
        listening.controller.stop();
    }
};

// The widgets need a QApplication, which this main function creates. As the class is declared in a
// source file, the generated moc code has to be included below it.
QTEST_MAIN(TestAudioInput)
#include "tst_audioinput.moc"
