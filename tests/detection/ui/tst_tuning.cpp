// The tuning sections of the detection settings dialog: the audio gate's levels with their
// write order, presets, warnings and sliders (down to a decode the scripted decoder skips),
// song matching, Restore, the lesson reset over real store files and the demo switch.

#include "detection/controller/detectioncontroller.h"
#include "detection/lyricsound/lyricsoundmodel.h"
#include "detection/ui/detectionsettingsdialog.h"
#include "detection/ui/detectiontuning.h"
#include "detection/ui/tunedslider.h"
#include "resources/builtinfonts.h"
#include "settingsfixture.h"
#include "speech/speechmodels.h"
#include "speech/whispercpptranscriber.h"
#include "support/enginefixture.h"
#include "support/scripteddecoder.h"
#include "support/temphome.h"
#include "testtranscriber.h"
#include "ui/qivswitch.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QToolButton>
#include <QtTest>

#include <cmath>

using namespace qiv;

namespace {

const QString kFloorKey = QStringLiteral("detection/silenceFloor");
const QString kCeilingKey = QStringLiteral("detection/bypassCeiling");

// Writes the settings directly, past the rules of the level setters, so a test can start from a
// crossed pair such as 0.02 over 0.005.
void storeLevels(double floor, double ceiling)
{
    QSettings().setValue(kFloorKey, floor);
    QSettings().setValue(kCeilingKey, ceiling);
}

// The levels pass through floats, so 0.018 comes back slightly off as a double. The tolerance
// takes that in and is still far below 0.0001, one step of the floor slider.
bool near(double a, double b)
{
    return std::fabs(a - b) < 1e-6;
}

// Collects the texts of the notes in a section, in the order findChildren gives them. The callers
// compare whole lists, so the order of the warnings counts.
QStringList warnings(QWidget *section)
{
    // A note dropped with deleteLater() remains a child until its deferred delete is handled, and
    // would be counted as still on show. A plain processEvents() would not be enough here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList texts;
    for (QWidget *note : section->findChildren<QWidget *>(QStringLiteral("DetectionNote"))) {
        // The dialogs in these tests are not shown, so isVisible() would be false for every note.
        // isHidden() tells whether the note itself was hidden.
        if (note->isHidden() || note->objectName() != QLatin1String("DetectionNote"))
            continue;
        for (QLabel *label : note->findChildren<QLabel *>()) {
            if (!label->text().isEmpty())
                texts << label->text();
        }
    }
    return texts;
}

QPushButton *card(QDialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

// Returns null when the dialog has no such child. Most callers use the result at once, while
// lyricSoundNeedsItsModel takes the null as its answer.
template<typename T>
T *child(QDialog &dialog, const char *name)
{
    return dialog.findChild<T *>(QLatin1String(name));
}

// Copies the samples as raw floats in the machine's byte order, to go with the QAudioFormat::Float
// given to feedAudio. Because it is a copy, the vector may be a temporary.
QByteArray floatBytes(const std::vector<float> &samples)
{
    return QByteArray(reinterpret_cast<const char *>(samples.data()),
                      qsizetype(samples.size() * sizeof(float)));
}

// A 300 Hz tone switched on and off every 100 ms: its loudness varies like speech. The small
// offset marks the stretch, so a decode's first sample tells which window it was.
std::vector<float> syllables(double seconds, double amplitude, float mark)
{
    // Everything here counts at 16000 samples a second: 4 seconds make 64000 samples, and 1600
    // samples are the 100 ms of one on or off stretch.
    std::vector<float> samples(size_t(seconds * 16000));
    for (size_t i = 0; i < samples.size(); ++i) {
        const bool on = (i / 1600) % 2 == 0;
        // The sine is 0 at the first sample, so that sample equals the mark exactly, whatever the
        // amplitude.
        samples[i] = mark
                     + (on ? float(amplitude * std::sin(2 * M_PI * 300.0 * double(i) / 16000.0))
                           : 0.0f);
    }
    return samples;
}

// Counts the decodes whose window began with the given mark. The marks in use lie 0.001 apart, ten
// times the tolerance, so one stretch is not taken for another.
int decodesStartingAt(const test::ScriptedDecoderLog &log, float mark)
{
    const QList<test::ScriptedDecode> decodes = log.decodes();
    return int(std::count_if(decodes.begin(), decodes.end(), [mark](const test::ScriptedDecode &d) {
        return std::fabs(d.firstSample - mark) < 1e-4f;
    }));
}

// Builds one stored lesson in the JSON form of the lessons file. Just the id and the version
// differ between lessons; the reset test needs to count them, not tell their contents apart.
QJsonObject lesson(const QString &id, int version)
{
    return {{"id", id},
            {"heard", "amazing grace how sweet"},
            {"songKey", "cue-1"},
            {"negative", false},
            {"source", "operatorCorrection"},
            {"at", "2026-12-20T10:00:00.000Z"},
            {"serviceID", "2026-12-20"},
            {"version", version}};
}

} // namespace

class TestTuning : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> m_home;

private Q_SLOTS:
    void initTestCase()
    {
        registerBuiltInFonts();
        // QSettings() without arguments and AppDataLocation both take their place from these two
        // names, so they are set before any test reads or writes a setting.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }
    // QtTest runs init before each data row and cleanup after it, so no row sees the settings of
    // another. The reset also ends the old home first; the assignment alone would build the new
    // one before destroying the old.
    void init() { m_home = std::make_unique<test::TempHome>(); }
    void cleanup() { m_home.reset(); }

    // For "both", a is the new floor and b the new ceiling; otherwise a is the one changed level
    // and b is unused. The column writes lists the keys in the order they are stored.
    void gateLevelWrites_data()
    {
        QTest::addColumn<double>("floor0");
        QTest::addColumn<double>("ceiling0");
        QTest::addColumn<QString>("change");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("floor");
        QTest::addColumn<double>("ceiling");
        QTest::addColumn<QString>("writes");
        // A change of one level stores both keys, so changing both gives four writes. A floor that
        // does not rise is stored before the ceiling, which keeps the pair in order in between.
        QTest::newRow("quiet room from normal")
                << 0.005 << 0.02 << "both" << 0.003 << 0.012 << 0.003 << 0.012
                << "silenceFloor bypassCeiling silenceFloor bypassCeiling";
        // Raising the floor first would hold it at 0.012 - 0.002 = 0.010. With the ceiling already
        // at 0.04, the floor can reach 0.02, and as it rises it is stored after the ceiling.
        QTest::newRow("loud pair from quiet: the ceiling goes first")
                << 0.003 << 0.012 << "both" << 0.02 << 0.04 << 0.02 << 0.04
                << "silenceFloor bypassCeiling bypassCeiling silenceFloor";
        // The floor must stay 0.002 below the ceiling, so a wish for 0.05 ends at 0.02 - 0.002 =
        // 0.018. The ceiling does not give way.
        QTest::newRow("floor above the ceiling") << 0.005 << 0.02 << "floor" << 0.05 << 0.0 << 0.018
                                                 << 0.02 << "bypassCeiling silenceFloor";
        // The same gap holds from the other side: the ceiling stops at 0.005 + 0.002 = 0.007.
        QTest::newRow("ceiling to 0") << 0.005 << 0.02 << "ceiling" << 0.0 << 0.0 << 0.005 << 0.007
                                      << "silenceFloor bypassCeiling";
        QTest::newRow("ceiling past its top") << 0.005 << 0.02 << "ceiling" << 0.5 << 0.0 << 0.005
                                              << 0.1 << "silenceFloor bypassCeiling";
        // Touching one level of a crossed pair puts it right: with the ceiling at 0.005 the floor
        // may be at most 0.003, so 0.004 is lowered to that.
        QTest::newRow("old crossed pair") << 0.02 << 0.005 << "floor" << 0.004 << 0.0 << 0.003
                                          << 0.005 << "silenceFloor bypassCeiling";
    }
    void gateLevelWrites()
    {
        QFETCH(double, floor0);
        QFETCH(double, ceiling0);
        QFETCH(QString, change);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, floor);
        QFETCH(double, ceiling);
        QFETCH(QString, writes);
        storeLevels(floor0, ceiling0);
        // A pair that starts out crossed breaks the rule before anything is written, so the pairs
        // in between are judged just for rows that start with the full gap.
        const bool validBefore = floor0 + 0.002 <= ceiling0;
        QStringList keys;
        // Runs once for each stored key, notes its name without the "detection/" part and reads
        // the pair back from the settings. A failing QVERIFY2 leaves this lambda and not the test
        // function, but the row still counts as failed.
        const GateLevelWrite check = [&](const QString &key, float) {
            keys << key.section(QLatin1Char('/'), 1);
            const auto [f, c] = storedAudioGateLevels();
            // Every stored intermediate pair: the floor never above the ceiling.
            if (validBefore)
                QVERIFY2(f < c, qPrintable(QStringLiteral("%1 / %2").arg(f).arg(c)));
        };
        if (change == QLatin1String("both"))
            setAudioGateLevels(float(a), float(b), check);
        else
            setAudioGateLevel(float(a),
                              change == QLatin1String("floor") ? GateLevel::floor
                                                               : GateLevel::ceiling,
                              check);
        QCOMPARE(keys.join(QLatin1Char(' ')), writes);
        const auto [f, c] = storedAudioGateLevels();
        QVERIFY2(near(f, floor) && near(c, ceiling),
                 qPrintable(QStringLiteral("%1 / %2").arg(f).arg(c)));
        // The small slack is for float rounding: a floor put exactly 0.002 under the ceiling may
        // add up to a hair above it.
        QVERIFY(f + 0.002f <= c + 1e-7f && f >= 0 && f <= 0.05f && c <= 0.1f);
        // Stored as doubles made from floats.
        QCOMPARE(QSettings().value(kFloorKey).toDouble(), double(f));
    }

    // An empty checked column means that no card fits and the custom mark is shown instead. The
    // shown column holds the expected warnings in order.
    void presetsAndWarnings_data()
    {
        QTest::addColumn<double>("floor");
        QTest::addColumn<double>("ceiling");
        QTest::addColumn<bool>("vad");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QStringList>("shown");
        const QString crossed = QStringLiteral("The silence floor is above the bypass ceiling, so "
                                               "QIV skips almost everything. Pick a preset to fix "
                                               "it.");
        QTest::newRow("normal") << 0.005 << 0.02 << true << "roomPreset_normal" << QStringList();
        // Both levels are 0.00005 away from the normal pair, which still counts as a match. The
        // next row is 0.0002 off in the floor and does not.
        QTest::newRow("within a ten-thousandth")
                << 0.00505 << 0.02005 << true << "roomPreset_normal" << QStringList();
        QTest::newRow("custom") << 0.0052 << 0.02 << true << QString() << QStringList();
        // One pair can earn several warnings: these levels are crossed, and each is also out of
        // place by itself. The crossing comes first.
        QTest::newRow("old crossed pair")
                << 0.02 << 0.005 << true << QString()
                << QStringList{crossed, "The silence floor is high: quiet voices may not be heard.",
                               "The bypass ceiling is very low: instruments may be transcribed "
                               "as words."};
        // With voice activity off the levels have no effect, so the same pair gives no warning,
        // though it still counts as custom.
        QTest::newRow("crossed, voice activity off")
                << 0.02 << 0.005 << false << QString() << QStringList();
        QTest::newRow("extremes")
                << 0.0009 << 0.07 << true << QString()
                << QStringList{"The silence floor is very low: room noise may be transcribed as "
                               "words.",
                               "The bypass ceiling is high: singing may be skipped as music."};
        QTest::newRow("loud band") << 0.008 << 0.03 << true << "roomPreset_loud" << QStringList();
        QTest::newRow("off keeps the card")
                << 0.003 << 0.012 << false << "roomPreset_quiet" << QStringList();
    }
    void presetsAndWarnings()
    {
        QFETCH(double, floor);
        QFETCH(double, ceiling);
        QFETCH(bool, vad);
        QFETCH(QString, checked);
        QFETCH(QStringList, shown);
        // The settings are stored before the dialog is built, so this checks what the dialog shows
        // on opening, with no controller behind it.
        storeLevels(floor, ceiling);
        QSettings().setValue(QStringLiteral("detection/vadEnabled"), vad);
        DetectionSettingsDialog dialog(nullptr, nullptr);
        QWidget *section = child<QWidget>(dialog, "listeningLevelSection");
        for (const char *name : {"roomPreset_quiet", "roomPreset_normal", "roomPreset_loud"}) {
            QCOMPARE(card(dialog, name)->isChecked(), checked == QLatin1String(name));
            QCOMPARE(card(dialog, name)->isEnabled(), vad);
        }
        // The custom mark and the cards exclude each other: it is shown exactly when no card is
        // expected to be checked.
        QCOMPARE(!child<QWidget>(dialog, "roomCustom")->isHidden(), checked.isEmpty());
        QCOMPARE(warnings(section), shown);
        QCOMPARE(child<QLabel>(dialog, "listeningLevelHint")->text(),
                 vad ? QStringLiteral("How loud the room is decides which sound QIV listens to. "
                                      "Fine-tune under Advanced.")
                     : QStringLiteral("Voice-activity detection is off (Advanced), so every chunk "
                                      "is transcribed."));
        QCOMPARE(child<TunedSlider>(dialog, "silenceSlider")->isEnabled(), vad);
        QCOMPARE(child<TunedSlider>(dialog, "bypassSlider")->isEnabled(), vad);
        QCOMPARE(child<QivSwitch>(dialog, "vadSwitch")->isChecked(), vad);
    }

    void cardsSwitchAndSliders()
    {
        DetectionSettingsDialog dialog(nullptr, nullptr);
        QVERIFY(child<QWidget>(dialog, "advancedBody")->isHidden());
        child<QToolButton>(dialog, "advancedDisclosure")->click();
        QVERIFY(!child<QWidget>(dialog, "advancedBody")->isHidden());

        card(dialog, "roomPreset_quiet")->click();
        // Compared as exact floats, since a preset must store its own numbers and not values
        // rounded to a slider step.
        QCOMPARE(storedAudioGateLevels(), std::make_pair(0.003f, 0.012f));
        QVERIFY(card(dialog, "roomPreset_quiet")->isChecked());
        QVERIFY(!card(dialog, "roomPreset_normal")->isChecked());
        // The checked state must also show in the text: the title of the chosen card is semi-bold
        // and that of another card is normal.
        QCOMPARE(card(dialog, "roomPreset_normal")
                         ->findChild<QLabel *>(QStringLiteral("presetTitle"))
                         ->font()
                         .weight(),
                 QFont::Normal);
        QCOMPARE(card(dialog, "roomPreset_quiet")
                         ->findChild<QLabel *>(QStringLiteral("presetTitle"))
                         ->font()
                         .weight(),
                 QFont::DemiBold);

        // The floor slider at its end stops 0.002 under the ceiling.
        auto *floorSlider = child<TunedSlider>(dialog, "silenceSlider");
        // End asks for the top of the range, but the quiet preset left the ceiling at 0.012, so
        // the floor stops at 0.010. At 0.0001 a step that is position 100, where the handle must
        // rest too.
        QTest::keyClick(floorSlider->slider(), Qt::Key_End);
        QVERIFY(near(storedAudioGateLevels().first, 0.010));
        QCOMPARE(floorSlider->slider()->value(), 100);
        // The pair is now 0.010 and 0.012, which fits no preset.
        QVERIFY(!child<QWidget>(dialog, "roomCustom")->isHidden());
        auto *ceilingSlider = child<TunedSlider>(dialog, "bypassSlider");
        // Home asks for the lowest ceiling, but the floor at 0.010 holds it at 0.012, the value it
        // already had.
        QTest::keyClick(ceilingSlider->slider(), Qt::Key_Home);
        QVERIFY(near(storedAudioGateLevels().second, 0.012));

        // Voice activity off: cards and sliders off, values kept.
        child<QivSwitch>(dialog, "vadSwitch")->click();
        QCOMPARE(QSettings().value(QStringLiteral("detection/vadEnabled")).toBool(), false);
        QVERIFY(!card(dialog, "roomPreset_normal")->isEnabled());
        QVERIFY(!floorSlider->isEnabled());
        // Switching off leaves the levels in the settings, so the operator's tuning is still there
        // when the switch goes on again.
        QVERIFY(near(storedAudioGateLevels().first, 0.010));
    }

    void floorSliderMakesTheDecoderSkipAQuietWindow()
    {
        test::EngineFixture fixture;
        test::ProgramFolder program;
        const QString model = test::writeDecoderScript(program.modelsPath(),
                                                       QLatin1String(kBaseEnglishModelFile),
                                                       QStringLiteral("amazing grace"));
        // The log is shared because the factory below hands it to the loader of each transcriber
        // the controller asks for, while the test goes on reading it.
        auto log = std::make_shared<test::ScriptedDecoderLog>();
        DetectionController controller(fixture.engine(), nullptr, [log] {
            WhisperCppTranscriber::Backend backend;
            backend.loader = test::scriptedDecoderLoader(log);
            // Without capture from a device, the sound comes from the test's own feedAudio calls.
            backend.captureAudio = false;
            return std::make_unique<WhisperCppTranscriber>(WhisperCppTranscriber::Options(),
                                                           backend, nullptr);
        });
        QSettings().setValue(QStringLiteral("detection/modelPath"), model);
        // The controller was built before the model path was stored, so the back-end is reloaded
        // to take it up before listening starts.
        controller.reloadBackend();
        controller.start();
        // Fails here if the controller runs some other transcriber, before the test feeds sound to
        // a null pointer.
        auto *whisper = qobject_cast<WhisperCppTranscriber *>(controller.transcriber());
        QVERIFY(whisper);
        DetectionSettingsDialog dialog(&controller, nullptr);

        // Quiet syllables (RMS about 0.007) pass the recommended floor.
        whisper->feedAudio(floatBytes(syllables(4.0, 0.014, 0.001f)), 16000, 1,
                           QAudioFormat::Float);
        // The decode arrives while the event loop runs, so the test waits for it. It must be in
        // before the slider moves, or the first window could be judged by the new floor.
        QTRY_COMPARE_WITH_TIMEOUT(log->decodes().size(), 1, 10000);

        // With a floor of 0.0100 the next window of them is skipped: the loud window after it
        // is the next decode.
        auto *floorSlider = child<TunedSlider>(dialog, "silenceSlider");
        // No mouse button is held, so setting the inner slider commits at once and the new floor
        // is stored by the next line.
        floorSlider->slider()->setValue(100);
        QVERIFY(near(storedAudioGateLevels().first, 0.01));
        whisper->feedAudio(floatBytes(syllables(4.0, 0.014, 0.002f)), 16000, 1,
                           QAudioFormat::Float);
        whisper->feedAudio(floatBytes(syllables(4.0, 0.2, 0.003f)), 16000, 1, QAudioFormat::Float);
        QTRY_COMPARE_WITH_TIMEOUT(decodesStartingAt(*log, 0.002f), 1, 10000);
        QCOMPARE(decodesStartingAt(*log, 0.001f), 1);
        QCOMPARE(log->decodes().size(), 2);
        controller.stop();
    }

    void songMatching()
    {
        test::EngineFixture fixture;
        test::TestDetection listening(fixture.engine());
        DetectionSettingsDialog dialog(&listening.controller, nullptr);
        QVERIFY(card(dialog, "matchPreset_balanced")->isChecked());
        QVERIFY(child<QWidget>(dialog, "matchCustom")->isHidden());
        QWidget *section = child<QWidget>(dialog, "songMatchingSection");
        // The section may hold notes on other matters. Filtering by "very" leaves the two about a
        // threshold that is too strict or too loose.
        QVERIFY(warnings(section).filter(QStringLiteral("very")).isEmpty());

        auto *slider = child<TunedSlider>(dialog, "matchSlider");
        // The slider starts at 0.2 with 0.001 a step, so position 350 is 0.55. The change must
        // reach both the setting and the running controller.
        slider->slider()->setValue(350);
        QCOMPARE(QSettings().value(QStringLiteral("detection/minMatchConfidence")).toDouble(),
                 0.55);
        QCOMPARE(listening.controller.liveMinMatchConfidence(), 0.55);
        QCOMPARE(slider->findChild<QLabel *>(QStringLiteral("TunedSliderValue"))->text(),
                 QStringLiteral("55%"));
        QVERIFY(!child<QWidget>(dialog, "matchCustom")->isHidden());
        QVERIFY(!card(dialog, "matchPreset_balanced")->isChecked());
        // Position 304 is 0.504, near enough to the balanced 0.5 for its card to be checked again,
        // just as with the room presets.
        slider->slider()->setValue(304);
        QVERIFY(card(dialog, "matchPreset_balanced")->isChecked());
        QVERIFY(child<QWidget>(dialog, "matchCustom")->isHidden());

        // Position 550 is 0.75 and draws the strict warning; position 100 further down is 0.3 and
        // draws the loose one. The list comparison also shows that the first is gone when the
        // second appears.
        slider->slider()->setValue(550);
        QCOMPARE(warnings(section).filter(QStringLiteral("very")),
                 QStringList{"This is very strict: songs may never be confirmed. Balanced is "
                             "recommended."});
        slider->slider()->setValue(100);
        QCOMPARE(warnings(section).filter(QStringLiteral("very")),
                 QStringList{"This is very loose: a wrong song may be taken. Balanced is "
                             "recommended."});
        card(dialog, "matchPreset_eager")->click();
        QCOMPARE(listening.controller.liveMinMatchConfidence(), 0.4);
        QVERIFY(warnings(section).filter(QStringLiteral("very")).isEmpty());
        QVERIFY(card(dialog, "matchPreset_eager")->isChecked());

        // The live threshold also holds while listening; a new start reads the setting.
        listening.controller.start();
        // Starting must not fall back to the recommended 0.5: the eager value was stored, so the
        // start reads 0.4 again.
        QCOMPARE(listening.controller.liveMinMatchConfidence(), 0.4);
        card(dialog, "matchPreset_cautious")->click();
        QCOMPARE(listening.controller.liveMinMatchConfidence(), 0.6);
        listening.controller.stop();
    }

    void lyricSoundNeedsItsModel_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("installed") << true;
        QTest::newRow("missing") << false;
    }
    void lyricSoundNeedsItsModel()
    {
        QFETCH(bool, installed);
        test::ProgramFolder program;
        if (installed) {
            // Sixteen bytes are enough for this test, which expects the two files to count by
            // being there under these names.
            test::ProgramFolder::addFile(
                    program.path() + QStringLiteral("/LyricModel/wav2vec2-lyrics.onnx"), 16);
            test::ProgramFolder::addFile(program.path() + QStringLiteral("/LyricModel/labels.json"),
                                         16);
        }
        QSettings().setValue(QStringLiteral("detection/lyricSound"), false);
        DetectionSettingsDialog dialog(nullptr, nullptr, ModelFolders{program.path(), QString()});
        auto *toggle = child<QivSwitch>(dialog, "lyricSoundSwitch");
        // The files alone are not enough: the build needs a runtime to run them.
        const bool usable = installed && runtimeLyricInference() != nullptr;
        QCOMPARE(toggle->isEnabled(), usable);
        QVERIFY(!toggle->isChecked());
        // The note about the missing model is not created at all when the switch is usable, so its
        // absence is checked and not whether it is hidden.
        QCOMPARE(child<QWidget>(dialog, "lyricSoundMissing") != nullptr, !usable);
    }

    void restoreRecommended()
    {
        test::EngineFixture fixture;
        test::ProgramFolder program;
        program.addModel(QLatin1String(kBaseModelFile));
        // A model in a folder of its own stands for the operator's choice, which Restore has to
        // give up later.
        const QString own = test::ProgramFolder::addFile(
                QDir(program.path()).filePath(QStringLiteral("mine/ggml-small.bin")), 1024);
        test::TestDetection listening(fixture.engine());
        DetectionSettingsDialog dialog(&listening.controller, nullptr,
                                       ModelFolders{program.path(), QString()});
        // Taken once the dialog is open, so the comparison at the end covers just the changes and
        // the two clicks on Restore.
        const int made = listening.made;
        QPushButton *restore = child<QPushButton>(dialog, "restoreRecommended");
        QVERIFY(!restore->isEnabled());
        QVERIFY(recommendedSettingsInUse());

        // Any one change enables it.
        child<QivSwitch>(dialog, "structureFollowSwitch")->click();
        QCOMPARE(QSettings().value(QStringLiteral("detection/structureFollow")).toBool(), false);
        QVERIFY(restore->isEnabled());
        // Switching back disables the button again: it depends on whether the settings differ from
        // the recommended ones now, not on whether something was touched.
        child<QivSwitch>(dialog, "structureFollowSwitch")->click();
        QVERIFY(!restore->isEnabled());

        card(dialog, "roomPreset_loud")->click();
        card(dialog, "matchPreset_cautious")->click();
        child<QivSwitch>(dialog, "planOrderSwitch")->click();
        child<QivSwitch>(dialog, "vadSwitch")->click();
        // This setting and the model are changed behind the dialog's back, so refreshTuning() has
        // to be called before the button can reflect them.
        QSettings().setValue(QStringLiteral("detection/lyricSound"), false);
        setOperatorModel(own);
        dialog.refreshTuning();
        QVERIFY(restore->isEnabled());
        // These two are not among the recommended settings. Both are set to true so that the end
        // of the test can tell if Restore cleared them.
        QSettings().setValue(QStringLiteral("detection/turboTooSlow"), true);
        QSettings().setValue(QStringLiteral("detection/spokenVerseNav"), true);

        {
            // The answer has to be in place before the click, because the question is asked and
            // answered while click() runs.
            test::NextQuestion cancel(QStringLiteral("Cancel"));
            restore->click();
            QCOMPARE(cancel.asked, QStringLiteral("Restore recommended settings?"));
        }
        // After Cancel the switch turned off earlier must still be off.
        QVERIFY(!QSettings().value(QStringLiteral("detection/vadEnabled")).toBool());
        {
            test::NextQuestion yes(QStringLiteral("Restore"));
            restore->click();
        }
        QVERIFY(QSettings().value(QStringLiteral("detection/vadEnabled")).toBool());
        QCOMPARE(storedAudioGateLevels(), std::make_pair(0.005f, 0.02f));
        QCOMPARE(QSettings().value(QStringLiteral("detection/minMatchConfidence")).toDouble(), 0.5);
        QCOMPARE(listening.controller.liveMinMatchConfidence(), 0.5);
        for (const char *key :
             {"detection/planOrder", "detection/structureFollow", "detection/lyricSound"})
            QVERIFY(QSettings().value(QLatin1String(key)).toBool());
        QVERIFY(child<QivSwitch>(dialog, "planOrderSwitch")->isChecked());
        QVERIFY(child<QivSwitch>(dialog, "vadSwitch")->isChecked());
        QVERIFY(!modelChosenByOperator());
        // The operator's mark and the path must both go; which model takes its place is left open
        // here.
        QVERIFY(QSettings().value(QStringLiteral("detection/modelPath")).toString() != own);
        QVERIFY(card(dialog, "roomPreset_normal")->isChecked());
        QVERIFY(card(dialog, "matchPreset_balanced")->isChecked());
        QVERIFY(!restore->isEnabled());
        // What Restore leaves alone.
        QVERIFY(QSettings().value(QStringLiteral("detection/turboTooSlow")).toBool());
        QVERIFY(QSettings().value(QStringLiteral("detection/spokenVerseNav")).toBool());
        QCOMPARE(listening.made, made);
    }

    void lessonResetOverRealStoreFiles()
    {
        test::EngineFixture fixture; // it points the home at a folder of its own
        // Asked for after the fixture has moved the home, or the files below would land in another
        // folder than the one the controller reads.
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(QDir().mkpath(data + QStringLiteral("/DetectionReplay")));
        {
            // The store holds three lessons in use, two waiting, one history entry, one snapshot
            // and one migrated id, so that each part's fate can be told after the reset.
            QJsonObject root{
                    {"format", "qiv-song-lessons/1"},
                    {"version", 4},
                    {"active", QJsonArray{lesson("a1", 3), lesson("a2", 3), lesson("a3", 4)}},
                    {"pending", QJsonArray{lesson("p1", 0), lesson("p2", 0)}},
                    {"history",
                     QJsonArray{QJsonObject{{"version", 4}, {"kind", "kept"}, {"lessons", 1}}}},
                    {"snapshots", QJsonArray{QJsonObject{{"version", 3}}}},
                    {"migratedLearnedIDs", QJsonArray{"L1"}}};
            // The files live in this block so that their destructors close them and flush the text
            // to disk before the controller is made.
            QFile file(data + QStringLiteral("/SongLessons.json"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QJsonDocument(root).toJson());
            QFile day(data + QStringLiteral("/DetectionReplay/2026-12-20.json"));
            QVERIFY(day.open(QIODevice::WriteOnly));
            day.write("{}");
        }
        test::TestDetection listening(fixture.engine());
        QSignalSpy changed(&listening.controller, &DetectionController::lessonsChanged);
        DetectionSettingsDialog dialog(&listening.controller, nullptr);
        QCOMPARE(child<QLabel>(dialog, "lessonsInUse")->text(),
                 QStringLiteral("Lessons in use: 3"));
        QCOMPARE(child<QLabel>(dialog, "lessonsWaiting")->text(),
                 QStringLiteral("Waiting for the replay check: 2"));
        QVERIFY(!child<QLabel>(dialog, "lessonsWaiting")->isHidden());
        QPushButton *reset = child<QPushButton>(dialog, "lessonsReset");
        QVERIFY(reset->isEnabled());

        {
            test::NextQuestion cancel(QStringLiteral("Cancel"));
            reset->click();
            QCOMPARE(cancel.asked, QStringLiteral("Reset what QIV learned?"));
        }
        // Cancel must leave the lessons of the running controller as they were, not just the
        // labels.
        QCOMPARE(listening.controller.songLessons()->activeLessons().size(), 3);
        {
            test::NextQuestion yes(QStringLiteral("Reset"));
            reset->click();
        }
        // One reset sends one signal, although it empties several lists.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(child<QLabel>(dialog, "lessonsInUse")->text(),
                 QStringLiteral("Lessons in use: 0"));
        QVERIFY(child<QLabel>(dialog, "lessonsWaiting")->isHidden());
        QVERIFY(!reset->isEnabled());

        // Read again from the disk, since a reset held just in memory would be undone at the next
        // start.
        QFile file(data + QStringLiteral("/SongLessons.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        // The reset counts as a new version, 4 + 1 = 5, and does not start again from 0.
        QCOMPARE(root.value("version").toInt(), 5);
        QVERIFY(root.value("active").toArray().isEmpty());
        QVERIFY(root.value("pending").toArray().isEmpty());
        QVERIFY(root.value("snapshots").toArray().isEmpty());
        // The migrated ids outlive the reset while the lists of lessons are emptied.
        QCOMPARE(root.value("migratedLearnedIDs").toArray(), QJsonArray{"L1"});
        const QJsonArray history = root.value("history").toArray();
        QCOMPARE(history.size(), 2);
        QCOMPARE(history.last().toObject().value("kind").toString(), QStringLiteral("reset"));
        // The new history entry counts the lessons removed: 3 in use and 2 waiting make 5. It is
        // added after the older entry, which stays.
        QCOMPARE(history.last().toObject().value("lessons").toInt(), 5);
        // The recorded day goes as well, so the replay folder holds no JSON file afterwards.
        QVERIFY(QDir(data + QStringLiteral("/DetectionReplay"))
                        .entryList({QStringLiteral("*.json")}, QDir::Files)
                        .isEmpty());
    }

    void demoSwitchWhileListening()
    {
        test::EngineFixture fixture;
        test::TestDetection listening(fixture.engine());
        // Listening starts before the dialog opens, because it is the running session that makes
        // the switch ask about a restart.
        listening.controller.start();
        DetectionSettingsDialog dialog(&listening.controller, nullptr);
        QVERIFY(child<QWidget>(dialog, "demoBody")->isHidden());
        child<QToolButton>(dialog, "demoDisclosure")->click();
        auto *demo = child<QivSwitch>(dialog, "demoSwitch");
        QVERIFY(!demo->isChecked());
        {
            test::NextQuestion cancel(QStringLiteral("Cancel"));
            demo->click();
            QCOMPARE(cancel.asked, QStringLiteral("Restart listening?"));
        }
        // The click had already flipped the switch, so Cancel must turn it back, and the back-end
        // setting must not have been written at all.
        QVERIFY(!demo->isChecked());
        QVERIFY(!QSettings().contains(QStringLiteral("detection/backend")));
        {
            test::NextQuestion yes(QStringLiteral("Restart listening"));
            demo->click();
        }
        QVERIFY(demo->isChecked());
        QCOMPARE(QSettings().value(QStringLiteral("detection/backend")).toString(),
                 QStringLiteral("stub"));
        // The demo brings its own follow mode, suggest, and leaving it further down brings back
        // follow.
        QCOMPARE(listening.controller.followMode(), follow::suggest);
        QVERIFY(child<QWidget>(dialog, "audioInputSection")->isHidden());
        // Listening must go on after the switch, as the question promised a restart and not a
        // stop.
        QVERIFY(listening.controller.isListening());
        {
            test::NextQuestion yes(QStringLiteral("Restart listening"));
            demo->click();
        }
        QVERIFY(!demo->isChecked());
        QCOMPARE(QSettings().value(QStringLiteral("detection/backend")).toString(),
                 QStringLiteral("whisperkit"));
        QCOMPARE(listening.controller.followMode(), follow::follow);
        QVERIFY(!child<QWidget>(dialog, "audioInputSection")->isHidden());
        listening.controller.stop();

        // A new dialog opens the demo section while the demo runs; without a controller the
        // switch writes the back-end itself.
        QSettings().setValue(QStringLiteral("detection/backend"), QStringLiteral("stub"));
        DetectionSettingsDialog plain(nullptr, nullptr);
        QVERIFY(!child<QWidget>(plain, "demoBody")->isHidden());
        QVERIFY(child<QivSwitch>(plain, "demoSwitch")->isChecked());
        // No answer is prepared here: without a controller nothing is listening, so the switch is
        // expected to work without a question.
        child<QivSwitch>(plain, "demoSwitch")->click();
        QCOMPARE(QSettings().value(QStringLiteral("detection/backend")).toString(),
                 QStringLiteral("whisperkit"));
    }
};

QTEST_MAIN(TestTuning)
#include "tst_tuning.moc"
