// The Sound and Captions & chapters pages on the process's program audio mix, against the
// private PulseAudio server: inputs of 1, 2, 4 and 5 channels, a loopback, a microphone on the
// front-of-house device and a pipe source fed with a sox sine; ffmpeg's ebur128 as the second loudness
// meter; the real caption feed.

#include "audio/audiorouter.h"
#include "audio/programaudiomix.h"
#include "recording/programchapters.h"
#include "speech/livecaptions.h"
#include "speech/streamcaptionfeed.h"
#include "stream/engine/streamcontroller.h"
#include "stream/panel/micprocessingsection.h"
#include "stream/panel/streamaudiosection.h"
#include "stream/panel/streamcaptionsections.h"
#include "stream/panel/streamloudnesssection.h"
#include "support/enginefixture.h"
#include "support/programaudiocapture.h"
#include "support/pulseaudioserver.h"
#include "support/tonefeeder.h"
#include "ui/qivswitch.h"

#include <QAudioDevice>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMediaDevices>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cmath>
#include <memory>
#include <vector>

using namespace qiv;
using qiv::test::PulseAudioServer;

namespace {

template<typename T>
T *named(QWidget *root, const QString &accessibleName)
{
    for (T *w : root->findChildren<T *>()) {
        if (w->accessibleName() == accessibleName)
            return w;
    }
    return nullptr;
}

QStringList itemTexts(QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

bool listed(const QByteArray &id)
{
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    return std::any_of(inputs.begin(), inputs.end(),
                       [&](const QAudioDevice &d) { return d.id() == id; });
}

void writeWav(const QString &path, const std::vector<float> &left, const std::vector<float> &right)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const quint32 frames = quint32(left.size());
    auto u32 = [&](quint32 v) { file.write(reinterpret_cast<const char *>(&v), 4); };
    auto u16 = [&](quint16 v) { file.write(reinterpret_cast<const char *>(&v), 2); };
    file.write("RIFF");
    u32(36 + frames * 8);
    file.write("WAVEfmt ");
    u32(16);
    u16(3); // float
    u16(2);
    u32(48000);
    u32(48000 * 8);
    u16(8);
    u16(32);
    file.write("data");
    u32(frames * 8);
    for (quint32 i = 0; i < frames; ++i) {
        file.write(reinterpret_cast<const char *>(&left[i]), 4);
        file.write(reinterpret_cast<const char *>(&right[i]), 4);
    }
}

using Capture = test::ProgramAudioCapture;

} // namespace

class TestStreamSound : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::EngineFixture> m_fixture;
    std::unique_ptr<StreamController> m_stream;
    QTemporaryDir m_dir;
    QList<int> m_modules;

    int load(const QStringList &arguments)
    {
        bool ok = false;
        const int index = PulseAudioServer::pactl(arguments).trimmed().toInt(&ok);
        if (ok)
            m_modules.append(index);
        return ok ? index : -1;
    }
    int nullSource(const QString &name, const QString &description, int channels)
    {
        return load({"load-module", "module-null-source", "source_name=" + name,
                     QStringLiteral("channels=%1").arg(channels), "rate=48000",
                     QStringLiteral("description='%1'").arg(description)});
    }
    ProgramAudioMix *mix() { return ProgramAudioMix::instance(); }
    void resetAudio()
    {
        mix()->updateSettings([](ProgramAudioSettings &s) { s = ProgramAudioSettings(); });
        mix()->setMicrophone(QString());
        mix()->setMicProcessing(MicProcessingSettings());
        mix()->setLoudness(LoudnessSettings());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        QVERIFY2(PulseAudioServer::isRunning(&why), qPrintable(why));
        std::signal(SIGPIPE, SIG_IGN);
        PulseAudioServer::unloadSourcesNamed(QStringLiteral("qiv_sp_"));
        m_fixture = std::make_unique<test::EngineFixture>();
        m_stream = std::make_unique<StreamController>(m_fixture->engine());
        QVERIFY(nullSource("qiv_sp_one", "Lapel (One Channel)", 1) >= 0);
        QVERIFY(nullSource("qiv_sp_two", "Desk (Two Channel)", 2) >= 0);
        QVERIFY(nullSource("qiv_sp_four", "Interface (Four Channel)", 4) >= 0);
        QVERIFY(nullSource("qiv_sp_five", "Mixer (Five Channel)", 5) >= 0);
        QVERIFY(nullSource("qiv_sp_cable", "CABLE Output (VB-Cable)", 2) >= 0);
        QVERIFY(load({"load-module", "module-null-sink", "sink_name=qiv_sp_foh",
                      "sink_properties='device.description=\"Speakers (Front Desk)\"'"})
                >= 0);
        // Qt lists no monitor sources: the headset's microphone stands for the same device.
        QVERIFY(nullSource("qiv_sp_headset", "Microphone (Front Desk)", 1) >= 0);
        QTRY_VERIFY(listed("qiv_sp_five") && listed("qiv_sp_cable") && listed("qiv_sp_headset"));
    }
    void cleanupTestCase()
    {
        AudioRouter::instance()->setDeviceForRole(AudioRouter::frontOfHouse, QByteArray());
        m_stream.reset();
        m_fixture.reset();
        for (int module : std::as_const(m_modules))
            PulseAudioServer::unloadModule(module);
    }
    void init() { resetAudio(); }

    void channelList_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<bool>("rowShown");
        QTest::newRow("one") << "qiv_sp_one" << QStringList{"1 (mono, both sides)"} << false;
        QTest::newRow("two") << "qiv_sp_two"
                             << QStringList{"1–2 (stereo)", "1 (mono, both sides)",
                                            "2 (mono, both sides)"}
                             << true;
        QTest::newRow("four") << "qiv_sp_four"
                              << QStringList{"1–2 (stereo)", "3–4 (stereo)", "1 (mono, both sides)",
                                             "2 (mono, both sides)", "3 (mono, both sides)",
                                             "4 (mono, both sides)"}
                              << true;
        QTest::newRow("five") << "qiv_sp_five"
                              << QStringList{"1–2 (stereo)", "3–4 (stereo)", "1 (mono, both sides)",
                                             "2 (mono, both sides)", "3 (mono, both sides)",
                                             "4 (mono, both sides)", "5 (mono, both sides)"}
                              << true;
    }
    // The devices are offered by their descriptions; choosing one lists its channels and stores
    // the choice through the mix.
    void channelList()
    {
        QFETCH(QString, device);
        QFETCH(QStringList, choices);
        QFETCH(bool, rowShown);
        StreamAudioSection section(m_stream.get());
        section.show();
        QComboBox *input = named<QComboBox>(&section, "Input");
        QComboBox *channels = named<QComboBox>(&section, "Channels");
        QCOMPARE(input->itemText(0), QStringLiteral("No input — QIV’s sound only"));
        QCOMPARE(input->itemText(1), QStringLiteral("System default input"));
        const int index = input->findData(device);
        QVERIFY(index >= 2);
        input->setCurrentIndex(index);
        QCOMPARE(mix()->micId(), device);
        QCOMPARE(QSettings().value("stream/micId").toString(), device);
        QCOMPARE(itemTexts(channels), choices);
        QCOMPARE(channels->parentWidget()->isVisible(), rowShown);
        if (choices.size() > 1) {
            channels->setCurrentIndex(choices.size() - 1);
            QCOMPARE(mix()->settings().inputLeft, mix()->settings().inputRight);
            QCOMPARE(mix()->settings().inputLeft, mix()->inputChannels() - 1);
        }
    }

    // No input, the system default and a device: what is stored and what the next section shows.
    void inputChoices()
    {
        {
            StreamAudioSection section(m_stream.get());
            QComboBox *input = named<QComboBox>(&section, "Input");
            QSlider *level = named<QSlider>(&section, "Input level");
            input->setCurrentIndex(input->findData("qiv_sp_two"));
            QVERIFY(level->isEnabled());
            input->setCurrentIndex(0);
            QVERIFY(!mix()->settings().inputOn);
            QCOMPARE(mix()->micId(), QStringLiteral("qiv_sp_two")); // kept
            QVERIFY(!level->isEnabled());
            QVERIFY(!named<QComboBox>(&section, "Channels")->parentWidget()->isVisibleTo(&section));
        }
        {
            StreamAudioSection section(m_stream.get());
            QComboBox *input = named<QComboBox>(&section, "Input");
            QCOMPARE(input->currentIndex(), 0);
            input->setCurrentIndex(1);
            QVERIFY(mix()->settings().inputOn);
            QCOMPARE(mix()->micId(), QString());
        }
        StreamAudioSection again(m_stream.get());
        QCOMPARE(named<QComboBox>(&again, "Input")->currentIndex(), 1);
        QCOMPARE(again.findChild<QLabel *>("InputState")->text(), QString());
        // An unplugged device shows the system default, says so and keeps the stored id.
        mix()->setMicrophone("qiv_sp_gone");
        StreamAudioSection unplugged(m_stream.get());
        QCOMPARE(named<QComboBox>(&unplugged, "Input")->currentIndex(), 1);
        QCOMPARE(mix()->micId(), QStringLiteral("qiv_sp_gone"));
        QCOMPARE(unplugged.findChild<QLabel *>("InputState")->text(),
                 QStringLiteral("“qiv_sp_gone” is not connected. The system default input, “%1”, "
                                "is used until it is back.")
                         .arg(QMediaDevices::defaultAudioInput().description()));
        // Without a controller only the two fixed items are offered.
        StreamAudioSection bare(nullptr);
        QCOMPARE(named<QComboBox>(&bare, "Input")->count(), 2);
    }

    void syncOffset_data()
    {
        QTest::addColumn<int>("moved");
        QTest::addColumn<int>("stored");
        QTest::newRow("437") << 437 << 440;
        QTest::newRow("-495 away from zero") << -495 << -500;
        QTest::newRow("1000") << 1000 << 1000;
    }
    void syncOffset()
    {
        QFETCH(int, moved);
        QFETCH(int, stored);
        StreamAudioSection section(nullptr);
        QSlider *slider = named<QSlider>(&section, "Sync offset");
        QSpinBox *spin = named<QSpinBox>(&section, "Sync offset in milliseconds");
        QPushButton *reset = nullptr;
        for (QPushButton *b : section.findChildren<QPushButton *>())
            if (b->text() == "Reset")
                reset = b;
        QVERIFY(!reset->isEnabled());
        slider->setValue(moved);
        QCOMPARE(mix()->settings().delayMs, stored);
        QCOMPARE(spin->value(), stored);
        QCOMPARE(slider->value(), stored);
        QCOMPARE(QSettings().value("stream/audio/delayMs").toInt(), stored);
        QVERIFY(reset->isEnabled());
        reset->click();
        QCOMPARE(mix()->settings().delayMs, 0);
        QCOMPARE(spin->value(), 0);
        QVERIFY(!reset->isEnabled());
    }

    void levelsAndMute()
    {
        StreamAudioSection section(nullptr);
        auto *own = named<QivSwitch>(&section, "QIV’s sound");
        QSlider *ownLevel = named<QSlider>(&section, "QIV’s sound level");
        ownLevel->setValue(-60);
        QCOMPARE(mix()->settings().qivLevelDB, -60.0);
        QLabel *value = nullptr;
        for (QLabel *l : section.findChildren<QLabel *>())
            if (l->text() == "Off")
                value = l;
        QVERIFY(value);
        ownLevel->setValue(5);
        QCOMPARE(value->text(), QStringLiteral("+5 dB"));
        own->click();
        QVERIFY(!mix()->settings().qivSoundOn);
        QVERIFY(!ownLevel->isEnabled());

        auto *mute = section.findChild<QPushButton *>("StreamMute");
        QCOMPARE(mute->text(), QStringLiteral("Mute stream sound"));
        mute->click();
        QVERIFY(mix()->settings().muted);
        QCOMPARE(mute->text(), QStringLiteral("Muted — click to unmute"));
        QCOMPARE(mute->accessibleName(), QStringLiteral("Unmute stream sound"));
        QVERIFY(mute->styleSheet().contains("#f59e0b"));
        QVERIFY(mute->isChecked());
        mute->click();
        QVERIFY(!mix()->settings().muted);
        QVERIFY(mute->styleSheet().contains("#1a1a1a"));
    }

    void echoWarning_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("frontOfHouse");
        QTest::addColumn<bool>("ownSound");
        QTest::addColumn<QString>("start");
        QTest::newRow("none") << "qiv_sp_two" << "qiv_sp_foh" << true << "";
        QTest::newRow("loopback") << "qiv_sp_cable" << "qiv_sp_foh" << true
                                  << "A loopback input often carries";
        QTest::newRow("same device") << "qiv_sp_headset" << "qiv_sp_foh" << true
                                     << "This input is on the same device";
        QTest::newRow("own sound off") << "qiv_sp_cable" << "qiv_sp_foh" << false << "";
    }
    void echoWarning()
    {
        QFETCH(QString, device);
        QFETCH(QString, frontOfHouse);
        QFETCH(bool, ownSound);
        QFETCH(QString, start);
        AudioRouter::instance()->setDeviceForRole(AudioRouter::frontOfHouse, frontOfHouse.toUtf8());
        mix()->updateSettings([ownSound](ProgramAudioSettings &s) { s.qivSoundOn = ownSound; });
        StreamAudioSection section(m_stream.get());
        section.show();
        QComboBox *input = named<QComboBox>(&section, "Input");
        input->setCurrentIndex(input->findData(device));
        QLabel *warning = section.findChild<QLabel *>("EchoWarning");
        QTRY_VERIFY(start.isEmpty() ? warning->text().isEmpty() : warning->text().startsWith(start));
        QCOMPARE(warning->isVisible(), !start.isEmpty());
        AudioRouter::instance()->setDeviceForRole(AudioRouter::frontOfHouse, QByteArray());
    }

    // A 1 kHz sine into a pipe source: the input and out meters move; stopping the mix empties
    // them at the next refresh.
    void metersFollowTheSine()
    {
        const QString fifo = m_dir.filePath("sine.fifo");
        QVERIFY(load({"load-module", "module-pipe-source", "source_name=qiv_sp_sine", "file=" + fifo,
                      "format=s16le", "channels=2", "rate=48000",
                      "source_properties='device.description=\"Sine (Test Tone)\"'"})
                >= 0);
        QTRY_VERIFY(listed("qiv_sp_sine"));
        const QString raw = m_dir.filePath("sine.raw");
        QVERIFY(test::soxTone(1000, 1, raw, true));
        QFile rawFile(raw);
        QVERIFY(rawFile.open(QIODevice::ReadOnly));
        test::ToneFeeder feeder(fifo, rawFile.readAll());

        StreamAudioSection section(m_stream.get());
        QComboBox *input = named<QComboBox>(&section, "Input");
        input->setCurrentIndex(input->findData("qiv_sp_sine"));
        auto *inMeter = section.findChild<ProgramAudioMeter *>("InputMeter");
        auto *outMeter = section.findChild<ProgramAudioMeter *>("OutMeter");
        mix()->setConsumer("test", true);
        // A sine at amplitude 0.4 peaks near -8 dBFS.
        QTRY_VERIFY_WITH_TIMEOUT(inMeter->levelDb > -12 && inMeter->levelDb < -4, 5000);
        QTRY_VERIFY(outMeter->levelDb > -12);
        mix()->setConsumer("test", false);
        QTRY_COMPARE(inMeter->levelDb, -120.0);
        QCOMPARE(outMeter->levelDb, -120.0);
    }

    // The same sound through the mix and through ffmpeg's ebur128: the integrated loudness agrees.
    void loudnessAgreesWithFfmpeg()
    {
        mix()->updateSettings([](ProgramAudioSettings &s) { s.inputOn = false; });
        mix()->resetLoudnessMeasurement();
        StreamLoudnessSection section;
        QLabel *readout = section.findChild<QLabel *>("LoudnessReadout");
        QLabel *integrated = section.findChild<QLabel *>("LoudnessIntegrated");
        QCOMPARE(readout->text(), QStringLiteral("—"));
        QVERIFY(readout->styleSheet().contains("#8a8a8f"));
        QCOMPARE(integrated->text(), QStringLiteral("—"));

        auto capture = std::make_shared<Capture>();
        mix()->setOutput("capture", capture, ProgramAudioRouting::immediate);
        mix()->beginClock(0);
        // Twelve seconds of a 440 Hz sine at -20 dBFS, then three at -30 dBFS.
        const int block = 960;
        std::vector<float> frames(block * 2);
        double phase = 0;
        for (int i = 1; i <= 15 * 48000 / block; ++i) {
            const double amplitude = i <= 12 * 48000 / block ? 0.1 : 0.0316;
            for (int f = 0; f < block; ++f) {
                const float x = float(amplitude * std::sin(phase));
                phase += 2 * M_PI * 440 / 48000;
                frames[2 * f] = frames[2 * f + 1] = x;
            }
            mix()->queueSource("qiv.foh", SourceKind::ownSound, frames.data(), 2, block, 48000);
            mix()->mixBlock(i * double(block) / 48000);
        }
        mix()->setOutput("capture", nullptr, 0);
        section.refresh();
        const QString wav = m_dir.filePath("loud.wav");
        writeWav(wav, capture->left, capture->right);
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", {"-hide_banner", "-nostats", "-i", wav, "-af", "ebur128", "-f", "null", "-"});
        QVERIFY(ffmpeg.waitForFinished(30000));
        const QString log = QString::fromUtf8(ffmpeg.readAllStandardError());
        const QRegularExpressionMatch m
                = QRegularExpression(R"(Integrated loudness:\s*I:\s*(-?[0-9.]+) LUFS)").match(log);
        QVERIFY2(m.hasMatch(), qPrintable(log.right(800)));
        const double reference = m.captured(1).toDouble();
        const QRegularExpressionMatch ours
                = QRegularExpression(R"((-?[0-9.]+) LUFS)").match(integrated->text());
        QVERIFY2(ours.hasMatch(), qPrintable(integrated->text()));
        QVERIFY2(std::abs(ours.captured(1).toDouble() - reference) <= 0.5,
                 qPrintable(integrated->text() + " vs " + QString::number(reference)));
        // The readout writes the minus sign.
        QVERIFY(readout->text().startsWith(QChar(0x2212)));

        QPushButton *reset = named<QPushButton>(&section, "Reset the loudness reading");
        reset->click();
        section.refresh();
        QCOMPARE(readout->text(), QStringLiteral("—"));
        QCOMPARE(integrated->text(), QStringLiteral("—"));
    }

    void targetAndLevelling()
    {
        StreamLoudnessSection section;
        section.show();
        QComboBox *target = named<QComboBox>(&section, "Loudness target");
        auto *levelling = named<QivSwitch>(&section, "Level automatically to the target");
        QLabel *line = section.findChild<QLabel *>("LoudnessTargetLine");
        auto *bar = section.findChild<LoudnessBar *>();
        QCOMPARE(line->text(), QStringLiteral("LUFS · target −14 (YouTube, Facebook)"));
        QCOMPARE(bar->target, -14.0);
        QVERIFY(!section.findChild<QWidget *>("LevellingCell")->isVisible());
        target->setCurrentIndex(2);
        QCOMPARE(QSettings().value("stream/loudness/target").toString(), QStringLiteral("broadcast23"));
        QCOMPARE(line->text(), QStringLiteral("LUFS · target −23 (EBU R128)"));
        QCOMPARE(bar->target, -23.0);
        levelling->click();
        QVERIFY(mix()->loudnessSettings().levelling);
        QVERIFY(section.findChild<QWidget *>("LevellingCell")->isVisible());
        QCOMPARE(section.findChild<QLabel *>("LoudnessLevelling")->text(), QStringLiteral("0.0 dB"));
        levelling->click();
        QVERIFY(!section.findChild<QWidget *>("LevellingCell")->isVisible());
    }

    void micPresets()
    {
        MicProcessingSection section;
        auto preset = [&](int i) { return section.findChild<QPushButton *>(QStringLiteral("MicPreset_%1").arg(i)); };
        QLabel *custom = section.findChild<QLabel *>("MicPresetCustom");
        auto summary = [&] {
            QStringList texts;
            for (int i = 0; i < 5; ++i)
                texts << section.findChild<QLabel *>(QStringLiteral("MicSummary_%1").arg(i))->text();
            return texts;
        };
        QVERIFY(preset(0)->isChecked());
        QVERIFY(custom->isHidden());
        QCOMPARE(summary(), (QStringList{"✓ Low rumble filter", "— Noise reduction", "— Gate", "— EQ",
                                         "— Compressor"}));
        QCOMPARE(section.findChild<QLabel *>("MicSummary_2")->accessibleName(), QStringLiteral("Gate: Off"));

        preset(1)->click();
        QVERIFY(preset(1)->isChecked() && !preset(0)->isChecked());
        QCOMPARE(summary(), (QStringList{"✓ Low rumble filter", "✓ Noise reduction", "✓ Gate", "✓ EQ",
                                         "✓ Compressor"}));
        QCOMPARE(mix()->micSettings(), micPresetSettings(MicPreset::Speech));
        QCOMPARE(named<QComboBox>(&section, "Noise suppression")->currentText(), QStringLiteral("Light"));
        QCOMPARE(named<QComboBox>(&section, "Compressor")->currentText(), QStringLiteral("Speech"));
        QSlider *gate = named<QSlider>(&section, "Gate threshold");
        QCOMPARE(gate->value(), -50);
        gate->setValue(-51);
        QVERIFY(!preset(0)->isChecked() && !preset(1)->isChecked() && !preset(2)->isChecked());
        QVERIFY(!custom->isHidden());
        gate->setValue(-50);
        QVERIFY(preset(1)->isChecked());
        QVERIFY(custom->isHidden());

        QSlider *high = named<QSlider>(&section, "High (8 kHz)");
        high->setValue(3);
        QCOMPARE(mix()->micSettings().eqHighDB, 1.5);
        QSlider *low = named<QSlider>(&section, "Low (120 Hz)");
        low->setValue(-24);
        QCOMPARE(mix()->micSettings().eqLowDB, -12.0);
        bool shown = false;
        for (QLabel *l : section.findChildren<QLabel *>())
            shown = shown || l->text() == "-12.0 dB";
        QVERIFY(shown);
        QSlider *highPass = named<QSlider>(&section, "High-pass frequency");
        highPass->setValue(123);
        QCOMPARE(mix()->micSettings().highPassHz, 123.0);

        preset(2)->click();
        QCOMPARE(mix()->micSettings(), micPresetSettings(MicPreset::Singing));
        QCOMPARE(QSettings().value("stream/mic/compressor").toString(), QStringLiteral("singing"));

        // The threshold counts while the gate is off.
        preset(0)->click();
        auto *gateSwitch = named<QivSwitch>(&section, "Noise gate");
        gateSwitch->click();
        gate->setValue(-40);
        gateSwitch->click();
        QVERIFY(!custom->isHidden());
        QVERIFY(!preset(0)->isChecked());

        // The details and the gate dot.
        auto *toggle = section.findChild<QPushButton *>("MicShowDetails");
        auto *dot = section.findChild<QLabel *>("MicGateIndicator");
        section.refreshGateIndicator();
        QVERIFY(dot->styleSheet().isEmpty()); // hidden details are not updated
        toggle->click();
        QCOMPARE(toggle->text(), QStringLiteral("Hide detailed settings"));
        section.refreshGateIndicator();
        QVERIFY(dot->styleSheet().contains("transparent"));
    }

    void audioEncoding()
    {
        QSettings().setValue("stream/audioKbps", 150);
        QSettings().setValue("stream/audioSampleRate", 32000);
        StreamAudioEncodingSection section;
        QComboBox *bitrate = named<QComboBox>(&section, "AAC bitrate");
        QComboBox *rate = named<QComboBox>(&section, "Sample rate");
        QCOMPARE(bitrate->currentText(), QStringLiteral("128 kb/s"));
        QCOMPARE(rate->currentText(), QStringLiteral("48.0 kHz"));
        QCOMPARE(QSettings().value("stream/audioKbps").toInt(), 150); // building writes nothing
        rate->setCurrentIndex(1);
        QCOMPARE(QSettings().value("stream/audioKbps").toInt(), 128);
        QCOMPARE(QSettings().value("stream/audioSampleRate").toInt(), 44100);
    }

    // Closed captions stop going out: the feed erases the shown caption once.
    void captionStyle()
    {
        QSettings().remove("v3/captions/streamStyle");
        LiveCaptions::instance()->setTarget(CaptionTarget::stream);
        StreamCaptionsSection section;
        QComboBox *style = named<QComboBox>(&section, "Captions on the stream");
        QLabel *hint = section.findChild<QLabel *>("CaptionsHint");
        QCOMPARE(style->currentText(), QStringLiteral("Burned in"));
        QVERIFY(hint->text().startsWith("Drawn into the picture"));
        StreamCaptionFeed &feed = StreamCaptionFeed::instance();
        QSignalSpy changed(LiveCaptions::instance(), &LiveCaptions::changed);
        style->setCurrentIndex(1);
        QCOMPARE(QSettings().value("v3/captions/streamStyle").toString(), QStringLiteral("closed"));
        QVERIFY(changed.count() >= 1);
        QVERIFY(hint->text().startsWith("Sent as CEA-608"));
        {
            QMutexLocker locker(&feed.lock);
            QVERIFY(feed.enabled);
            feed.encoder.queueStreamCaptions("Grace and peace");
            feed.encoder.pending.clear();
        }
        style->setCurrentIndex(2);
        {
            QMutexLocker locker(&feed.lock);
            QVERIFY(!feed.enabled);
            QCOMPARE(feed.encoder.pending.size(), size_t(2)); // the erase, twice as sent
            feed.encoder.pending.clear();
        }
        QVERIFY(hint->text().startsWith("The stream carries no captions"));
        style->setCurrentIndex(0);
        {
            QMutexLocker locker(&feed.lock);
            QVERIFY(feed.encoder.pending.empty()); // not cleared again
        }
        // Captions for the screens only: closed captions do not go out, the hint says where to
        // change it.
        LiveCaptions::instance()->setTarget(CaptionTarget::screens);
        style->setCurrentIndex(1);
        {
            QMutexLocker locker(&feed.lock);
            QVERIFY(!feed.enabled);
        }
        QVERIFY(hint->text().startsWith("Live captions are not set to reach the stream"));
        LiveCaptions::instance()->setTarget(CaptionTarget::off);
    }
};

QTEST_MAIN(TestStreamSound)
#include "tst_streamsound.moc"
