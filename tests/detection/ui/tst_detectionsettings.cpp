// The detection settings dialog on a real engine and controller (with the test transcriber):
// back-end rows and the restart question, section visibility, the language combo, the switch
// sections and the Detection model section over model files in a temporary program folder.

#include "detection/controller/detectioncontroller.h"
#include "detection/ui/detectionsettingsdialog.h"
#include "resources/builtinfonts.h"
#include "settingsfixture.h"
#include "speech/machinecapacity.h"
#include "speech/pocketsphinxtranscriber.h"
#include "speech/speechmodels.h"
#include "speech/whispercpptranscriber.h"
#include "support/enginefixture.h"
#include "support/fakehttpserver.h"
#include "support/scripteddecoder.h"
#include "support/temphome.h"
#include "support/weightlesswhisper.h"
#include "testtranscriber.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>

using namespace qiv;

namespace {

// Key read and seeded by the model cases. engineSectionNamesTheEngine spells the same key out in
// full, so a rename has to change both places.
const QString kModelPath = QStringLiteral("detection/modelPath");

// Finds a row by object name, so "deepgram" looks for "backendRow_deepgram". The result is null
// when no child has that name, and the callers use it unchecked, so the ids passed here have to
// match the dialog's names.
QAbstractButton *backendRow(QDialog &dialog, const char *id)
{
    return dialog.findChild<QAbstractButton *>(QStringLiteral("backendRow_%1").arg(QLatin1String(id)));
}

// Returns the id of the first checked row, or an empty string when neither is checked. The empty
// result is a real expectation: the "stub" and "unknown" rows of sectionsFollowTheStoredBackend
// rely on it.
QString checkedBackend(QDialog &dialog)
{
    for (const char *id : {"whisperkit", "deepgram"}) {
        if (backendRow(dialog, id)->isChecked())
            return QString::fromLatin1(id);
    }
    return {};
}

// Finds hidden widgets as well as visible ones. The cases then ask isHidden() and not isVisible(),
// because a child of a dialog that was never shown is not visible in any case, while isHidden()
// still tells whether the dialog hid it on purpose.
QWidget *section(QDialog &dialog, const char *name)
{
    return dialog.findChild<QWidget *>(QString::fromLatin1(name));
}

// The "<missing>" text keeps an absent label apart from an empty one: a check that expects an
// empty hint fails with a readable value when the label has been renamed, instead of passing or
// crashing.
QString labelText(QDialog &dialog, const char *name)
{
    auto *label = dialog.findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

// Picks the model rows out of the dialog's push buttons by the "mdot" label inside them.
// findChildren walks the object tree in order, so the list keeps the order in which the rows were
// added, and modelRowsFollowTheInstalledFiles compares exactly that order.
QList<QPushButton *> modelRows(QDialog &dialog)
{
    QList<QPushButton *> rows;
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->findChild<QLabel *>(QStringLiteral("mdot")))
            rows.append(button);
    }
    return rows;
}

// The title has to match the whole accessible name, as in "Base — Multilingual"; the short "Base"
// of the status line finds nothing and gives null.
QPushButton *modelRow(QDialog &dialog, const QString &title)
{
    for (QPushButton *row : modelRows(dialog)) {
        if (row->accessibleName() == title)
            return row;
    }
    return nullptr;
}

// The tag label has to exist even while it is not shown, since it is used without a null check: a
// row hides its tags and does not drop them.
bool tagShown(QPushButton *row, const char *tag)
{
    return !row->findChild<QLabel *>(QString::fromLatin1(tag))->isHidden();
}

// Makes a mono 440 Hz sine of amplitude 0.3 at 16000 samples a second. tone(4.0) gives 4.0 * 16000
// = 64000 samples. The rate is fixed in both the size and the sine, and has to agree with the rate
// the caller passes to feedAudio.
std::vector<float> tone(double seconds)
{
    std::vector<float> samples(size_t(seconds * 16000));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.3f * float(std::sin(2 * M_PI * 440.0 * double(i) / 16000.0));
    return samples;
}

} // namespace

// The cases share no state but the settings store, which init() renews. They follow one pattern:
// seed QSettings and the model files, build the dialog, act through its widgets, then read back
// the settings, the labels and the count of transcribers made. Seeding has to come first, because
// the checks made right after construction expect the dialog to show the seeded values. A
// controller is passed only where listening or the running model matters.
class TestDetectionSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        registerBuiltInFonts();
        // A QSettings made without arguments takes its location from the organization and
        // application names, so both are set here, before a case opens its first one.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }
    // Each case runs in a fresh temporary home, so settings never carry over.
    void init() { m_home = std::make_unique<test::TempHome>(); }
    // Qt Test calls this after a failed or skipped case too. The dialogs and controllers are
    // locals of the test slots, so they are already destroyed when the temporary home goes.
    void cleanup() { m_home.reset(); }

    // The "stored" column serves as the expected setting and as the expected checked row. The idle
    // row has an empty answer because no question may appear there.
    void backendNeedsTheRestartQuestionWhileListening_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("stored");
        QTest::newRow("listening, restart") << true << "Restart listening" << "deepgram";
        QTest::newRow("listening, cancel") << true << "Cancel" << "whisperkit";
        QTest::newRow("idle, no question") << false << QString() << "deepgram";
    }
    void backendNeedsTheRestartQuestionWhileListening()
    {
        QFETCH(bool, listening);
        QFETCH(QString, answer);
        QFETCH(QString, stored);
        // The order of these locals matters: C++ destroys them in reverse, so the dialog goes
        // before the controller it points to, and the controller before its engine.
        test::EngineFixture fixture;
        test::TestDetection detection(fixture.engine());
        if (listening)
            detection.controller.start();
        // Built after start(), so the first look at the restart note tests what the dialog shows
        // on opening while listening already runs. The end of the case tests the later changes.
        DetectionSettingsDialog dialog(&detection.controller, nullptr);
        QCOMPARE(checkedBackend(dialog), QStringLiteral("whisperkit"));
        auto *restartNote = dialog.findChild<QLabel *>(QStringLiteral("backendRestartNote"));
        QCOMPARE(!restartNote->isHidden(), listening);
        // Counts are compared with this value and not with fixed numbers, because the start()
        // above may already have made a transcriber.
        const int before = detection.made;

        // The checked row neither asks nor reloads.
        {
            // The helper has to be set up before the click, because the question is asked and
            // answered while click() runs. After stop(), "asked" holds the title of the question
            // seen, or stays empty when none came.
            test::NextQuestion none(QStringLiteral("Cancel"));
            backendRow(dialog, "whisperkit")->click();
            none.stop();
            QCOMPARE(none.asked, QString());
            QCOMPARE(detection.made, before);
        }

        test::NextQuestion question(answer);
        backendRow(dialog, "deepgram")->click();
        question.stop();
        QCOMPARE(question.asked, listening ? QStringLiteral("Restart listening?") : QString());
        // The fallback "whisperkit" lets the cancelled row pass when nothing was written at all,
        // which is the state a fresh home starts in.
        QCOMPARE(QSettings().value(QStringLiteral("detection/backend"), "whisperkit").toString(),
                 stored);
        QCOMPARE(checkedBackend(dialog), stored);
        // Switching to Deepgram makes one new transcriber whether or not listening runs:
        // "listening, restart" and "idle, no question" both expect before + 1, while "listening,
        // cancel" expects before + 0. The listening state itself is the same afterwards in each
        // row.
        QCOMPARE(detection.made, before + (stored == QLatin1String("deepgram") ? 1 : 0));
        QCOMPARE(detection.controller.isListening(), listening);
        const bool whisper = stored == QLatin1String("whisperkit");
        // The two sections exclude each other here, so exactly one of them is shown for either
        // stored value.
        QCOMPARE(section(dialog, "detectionModelSection")->isHidden(), !whisper);
        QCOMPARE(section(dialog, "deepgramCloudSection")->isHidden(), whisper);

        // The note follows the listening state.
        detection.controller.stop();
        // Checked straight after stop(), without waiting, so the note has to change before the
        // call returns.
        QVERIFY(restartNote->isHidden());
        detection.controller.start();
        QVERIFY(!restartNote->isHidden());
    }

    // "unset" behaves like "whisperkit". The last two rows hold values that neither back-end row
    // stands for, so nothing is checked and both sections are hidden; they differ only in the
    // note, which belongs to "stub" and not to an unknown name.
    void sectionsFollowTheStoredBackend_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<bool>("model");
        QTest::addColumn<bool>("cloud");
        QTest::addColumn<bool>("demoNote");
        QTest::newRow("unset") << QString() << "whisperkit" << true << false << false;
        QTest::newRow("whisperkit") << "whisperkit" << "whisperkit" << true << false << false;
        QTest::newRow("deepgram") << "deepgram" << "deepgram" << false << true << false;
        QTest::newRow("stub") << "stub" << QString() << false << false << true;
        QTest::newRow("unknown") << "vosk" << QString() << false << false << false;
    }
    void sectionsFollowTheStoredBackend()
    {
        QFETCH(QString, backend);
        QFETCH(QString, checked);
        QFETCH(bool, model);
        QFETCH(bool, cloud);
        QFETCH(bool, demoNote);
        // The "unset" row must leave the key absent, so that the dialog's own default is tested
        // and not a stored empty value.
        if (!backend.isEmpty())
            QSettings().setValue(QStringLiteral("detection/backend"), backend);
        // Without a controller nothing leaves the stored "stub" behind.
        DetectionSettingsDialog dialog(nullptr, nullptr);
        QCOMPARE(checkedBackend(dialog), checked);
        QCOMPARE(!section(dialog, "detectionModelSection")->isHidden(), model);
        QCOMPARE(!section(dialog, "deepgramCloudSection")->isHidden(), cloud);
        // Object names are case-sensitive, and this one starts with a capital unlike the section
        // names above.
        QWidget *note = dialog.findChild<QWidget *>(QStringLiteral("DetectionNote"));
        QVERIFY(note);
        QCOMPARE(!note->isHidden(), demoNote);

        // Without a controller a click writes the back-end at once.
        backendRow(dialog, "deepgram")->click();
        QCOMPARE(QSettings().value(QStringLiteral("detection/backend")).toString(),
                 QStringLiteral("deepgram"));
        QCOMPARE(checkedBackend(dialog), QStringLiteral("deepgram"));
    }

    void sectionsKeepTheirOrder()
    {
        DetectionSettingsDialog dialog(nullptr, nullptr);
        QWidget *content = dialog.findChild<QWidget *>(QStringLiteral("detectionSettingsContent"));
        QStringList headers;
        for (QLabel *label : content->findChildren<QLabel *>()) {
            // Headers are recognised by their look: letter spacing above 1.0, text already in
            // capitals and longer than three characters. "LANGUAGE" passes with eight, while a
            // spaced label of three letters is left out. A new label styled this way joins the
            // list and has to be added below.
            if (label->font().letterSpacing() > 1.0 && label->text() == label->text().toUpper()
                && label->text().size() > 3)
                headers << label->text();
        }
        // Both back-end sections are listed although only one is shown at a time, because
        // findChildren returns hidden labels too.
        QCOMPARE(headers,
                 QStringList({"BACKEND", "DETECTION MODEL", "DEEPGRAM CLOUD", "AUDIO INPUT",
                              "LANGUAGE", "LISTENING LEVEL", "SONG MATCHING", "WHAT QIV LEARNED",
                              "SONG BANK — ACOUSTIC ID",
                              "OPERATOR VOICE COMMANDS", "SPOKEN VERSE NAVIGATION",
                              "ONLINE SONG ID", "SPOKEN SCRIPTURE", "DETECTION DIAGNOSTICS"}));
        // The two disclosures close the list, the thresholds before the demo.
        auto *layout = qobject_cast<QVBoxLayout *>(content->layout());
        // indexOf gives -1 for a widget that does not sit directly in this layout. The first check
        // below therefore also proves that advancedSection is in it, as its place has to be above
        // another place or above -1.
        const auto place = [layout, &dialog](const char *name) {
            return layout->indexOf(dialog.findChild<QWidget *>(QLatin1String(name)));
        };
        QVERIFY(place("advancedSection") > place("lessonsSection"));
        QCOMPARE(place("demoSection"), place("advancedSection") + 1);
    }

    // The indexes are positions in the combo, so a language added to the list shifts the rows
    // behind it. "en" at 5 is a separate entry from the default at 0, though both read English.
    // "pt-br" has no entry and shows the default, yet its stored value has to survive.
    void languageComboListsAndSelects_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("unset") << QVariant() << 0 << "English (default)";
        QTest::newRow("auto") << QVariant("auto") << 1 << "Auto (multilingual)";
        QTest::newRow("en") << QVariant("en") << 5 << "English";
        QTest::newRow("de") << QVariant("de") << 4 << "Deutsch";
        QTest::newRow("zh-tw") << QVariant("zh-tw") << 30 << "中文 (繁體)";
        QTest::newRow("not listed") << QVariant("pt-br") << 0 << "English (default)";
    }
    void languageComboListsAndSelects()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, index);
        QFETCH(QString, text);
        // The "unset" row carries an invalid QVariant and writes no key. The last comparison then
        // expects an invalid value back, which fails if opening the dialog stores anything.
        if (stored.isValid())
            QSettings().setValue(QStringLiteral("detection/language"), stored);
        DetectionSettingsDialog dialog(nullptr, nullptr);
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("detectionLanguage"));
        // Count and last entry belong together: 32 entries end at index 31. Entry 0 carries an
        // empty string as its data, which is also what choosing the default leaves in the
        // settings.
        QCOMPARE(combo->count(), 32);
        QCOMPARE(combo->itemData(0).toString(), QString());
        QCOMPARE(combo->itemData(31).toString(), QStringLiteral("zu"));
        QCOMPARE(combo->currentIndex(), index);
        QCOMPARE(combo->currentText(), text);
        // Opening the dialog writes nothing.
        QCOMPARE(QSettings().value(QStringLiteral("detection/language")), stored);
    }

    // Scrolling the page with the wheel over the language combo leaves the language alone.
    void wheelOverTheLanguageScrolls()
    {
        DetectionSettingsDialog dialog(nullptr, nullptr);
        dialog.resize(700, 500);
        // The dialog is really shown here, so that the combo is laid out and mapToGlobal gives the
        // event a position that belongs to it.
        dialog.show();
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("detectionLanguage"));
        const int before = combo->currentIndex();
        // An angle delta of -120 is one notch towards the user, which a plain QComboBox turns into
        // a step to the next entry. The direction matters: the fresh home starts the combo at
        // index 0, where a notch the other way could not move it and the check would prove
        // nothing.
        QWheelEvent wheel(QPointF(5, 5), combo->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers the event before it returns, so the checks can follow without
        // waiting.
        QApplication::sendEvent(combo, &wheel);
        QCOMPARE(combo->currentIndex(), before);
        QVERIFY(!QSettings().contains(QStringLiteral("detection/language")));
    }

    // Walks one combo through idle, declined and confirmed changes. Each step starts from the
    // index the step before left behind, so the order cannot be changed.
    void languageChangeAsksWhileListening()
    {
        test::EngineFixture fixture;
        test::TestDetection detection(fixture.engine());
        DetectionSettingsDialog dialog(&detection.controller, nullptr);
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("detectionLanguage"));

        // Idle: stored at once, with the multilingual hint.
        combo->setCurrentIndex(1);
        QCOMPARE(QSettings().value(QStringLiteral("detection/language")).toString(),
                 QStringLiteral("auto"));
        QVERIFY(labelText(dialog, "detectionLanguageHint").startsWith("Whisper auto-detects"));

        // Listening and declined: back to the stored language and its hint.
        combo->setCurrentIndex(0);
        // The combo went back to index 0 before start(), so that change raised no question. The
        // count is read after start(), which keeps a transcriber made by starting out of the
        // comparisons below.
        detection.controller.start();
        const int made = detection.made;
        {
            test::NextQuestion cancel(QStringLiteral("Cancel"));
            combo->setCurrentIndex(4);
            cancel.stop();
            QCOMPARE(cancel.asked, QStringLiteral("Restart listening?"));
        }
        // Declining has to undo the combo as well as keep the setting. The next step depends on it
        // too: setCurrentIndex(4) signals a change only when the current index is not already 4.
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(QSettings().value(QStringLiteral("detection/language")).toString(), QString());
        QCOMPARE(labelText(dialog, "detectionLanguageHint"), QString());
        QCOMPARE(detection.made, made);

        // Confirmed: stored, and the transcriber is rebuilt while listening goes on.
        {
            test::NextQuestion restart(QStringLiteral("Restart listening"));
            combo->setCurrentIndex(4);
            restart.stop();
        }
        QCOMPARE(QSettings().value(QStringLiteral("detection/language")).toString(),
                 QStringLiteral("de"));
        QCOMPARE(detection.made, made + 1);
        QVERIFY(detection.controller.isListening());
    }

    // Follows a language choice the whole way: from the combo to the stored model path, then
    // through a started controller into the language and model file the decoder is called with.
    void languageReachesTheModelAndTheDecoder()
    {
        test::EngineFixture fixture;
        test::ProgramFolder program;
        // Scripted decoders stand in for the model files under their real names.
        test::writeDecoderScript(program.modelsPath(), QLatin1String(kBaseModelFile),
                                 QStringLiteral("guten morgen"), 0, true);
        test::writeDecoderScript(program.modelsPath(), QLatin1String(kBaseEnglishModelFile),
                                 QStringLiteral("good morning"), 0, false);
        // Shared between this case and the decoders made by the loader, so that the log can still
        // be read here whatever the transcriber does with its decoder.
        auto log = std::make_shared<test::ScriptedDecoderLog>();
        DetectionController controller(fixture.engine(), nullptr, [log] {
            // The transcriber is the real WhisperCppTranscriber and only its loader is replaced.
            // Capture is off, so the audio comes from feedAudio below and no microphone is needed.
            WhisperCppTranscriber::Backend backend;
            backend.loader = test::scriptedDecoderLoader(log);
            backend.captureAudio = false;
            return std::make_unique<WhisperCppTranscriber>(WhisperCppTranscriber::Options(),
                                                           backend, nullptr);
        });
        QSettings().setValue(kModelPath, QString(program.modelsPath() + QStringLiteral("/ggml-base.en.bin")));
        // Marks the English-only file as the operator's own pick, the stronger case: the change of
        // language has to replace even that.
        QSettings().setValue(QStringLiteral("detection/modelOperatorChose"), true);
        const ModelFolders folders{program.path(), QString()};
        DetectionSettingsDialog dialog(&controller, nullptr, folders);
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("detectionLanguage"));
        // Looks the entry up by its code, so the list may be reordered. Nothing is listening yet,
        // so the change is stored without a question.
        combo->setCurrentIndex(combo->findData(QStringLiteral("de")));

        // The English-only pick gives way to the multilingual model for German.
        QCOMPARE(QSettings().value(kModelPath).toString(),
                 program.modelsPath() + QStringLiteral("/ggml-base.bin"));
        // Started only after the language change, so the transcriber is made with the new language
        // and model path already stored.
        controller.start();
        auto *whisper = qobject_cast<WhisperCppTranscriber *>(controller.transcriber());
        QVERIFY(whisper);
        const std::vector<float> audio = tone(4.0);
        // The byte count is samples times four: 64000 floats make 256000 bytes. The QByteArray
        // takes its own copy, and the rate, channel count and format have to describe what tone()
        // made.
        whisper->feedAudio(QByteArray(reinterpret_cast<const char *>(audio.data()),
                                      qsizetype(audio.size() * sizeof(float))),
                           16000, 1, QAudioFormat::Float);
        // The decode does not have to be finished when feedAudio returns, so the log is polled,
        // with the event loop running in between, before its first entry is read.
        QTRY_VERIFY(!log->decodes().isEmpty());
        QCOMPARE(log->decodes().first().language, QStringLiteral("de"));
        QVERIFY(log->decodes().first().model.endsWith(QStringLiteral("/ggml-base.bin")));
        controller.stop();
    }

    // The "fallback" column is what a switch shows while its key is absent. Both true and false
    // occur, so a dialog with one default for the lot would fail.
    void switchesWriteTheirKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("fallback");
        QTest::newRow("voice command toast") << "detection/voiceCommandToast" << true;
        QTest::newRow("spoken verse navigation") << "detection/spokenVerseNav" << false;
        QTest::newRow("auto program") << "detection/autoProgramBibleRegex" << false;
        QTest::newRow("online song id") << "detection/onlineSongID" << true;
        QTest::newRow("diagnostics") << "detection/diagnostics" << false;
    }
    void switchesWriteTheirKeys()
    {
        QFETCH(QString, key);
        QFETCH(bool, fallback);
        // The switch's object name is built from its key: "detection/onlineSongID" gives
        // "onlineSongIDSwitch". Renaming a key therefore means renaming the widget too.
        const QString name = key.section(QLatin1Char('/'), 1) + QStringLiteral("Switch");
        {
            DetectionSettingsDialog dialog(nullptr, nullptr);
            auto *toggle = dialog.findChild<QCheckBox *>(name);
            QVERIFY(toggle);
            QCOMPARE(toggle->isChecked(), fallback);
            // Showing the default must not store it: the key appears only with the first click.
            QVERIFY(!QSettings().contains(key));
            // Three clicks leave the switch opposite to its default. With fallback true the key
            // goes false, true, false. Stopping after two would leave the default value, and the
            // second dialog could then pass without reading the key.
            toggle->click();
            QCOMPARE(QSettings().value(key).toBool(), !fallback);
            toggle->click();
            QCOMPARE(QSettings().value(key).toBool(), fallback);
            toggle->click();
        }
        // The first dialog was destroyed at the end of the block, so this one can know the state
        // only from the settings.
        DetectionSettingsDialog again(nullptr, nullptr);
        QCOMPARE(again.findChild<QCheckBox *>(name)->isChecked(), !fallback);
    }

    void diagnosticsRowShowsTheLogFile()
    {
        DetectionSettingsDialog dialog(nullptr, nullptr);
        // Only the file name is compared, because the folder before it depends on the temporary
        // home.
        QVERIFY(labelText(dialog, "diagnosticsLogPath").endsWith(QStringLiteral("/detection-diag.log")));
        auto *restore = dialog.findChild<QPushButton *>(QStringLiteral("restoreRecommended"));
        QVERIFY(restore && !restore->isEnabled());
    }

    // "rows" is an ordered list: the automatic choice comes first, even with no model at all, and
    // Turbo stands before Base whether it lies in the program folder or under Extras.
    void modelRowsFollowTheInstalledFiles_data()
    {
        QTest::addColumn<QStringList>("included");
        QTest::addColumn<QStringList>("extras");
        QTest::addColumn<QStringList>("rows");
        const QString automatic = QStringLiteral("Automatic (recommended)");
        const QString turbo = QStringLiteral("Large v3 Turbo — Multilingual");
        const QString base = QStringLiteral("Base — Multilingual");
        QTest::newRow("both included") << QStringList{kTurboModelFile, kBaseModelFile}
                                       << QStringList() << QStringList{automatic, turbo, base};
        QTest::newRow("base only") << QStringList{kBaseModelFile} << QStringList()
                                   << QStringList{automatic, base};
        QTest::newRow("turbo from Extras") << QStringList{kBaseModelFile}
                                           << QStringList{kTurboModelFile}
                                           << QStringList{automatic, turbo, base};
        QTest::newRow("none") << QStringList() << QStringList() << QStringList{automatic};
    }
    void modelRowsFollowTheInstalledFiles()
    {
        QFETCH(QStringList, included);
        QFETCH(QStringList, extras);
        QFETCH(QStringList, rows);
        test::ProgramFolder program;
        QTemporaryDir data;
        for (const QString &name : included)
            program.addModel(name);
        for (const QString &name : extras) {
            // Derives the Extras folder from the file name: "ggml-base.bin" becomes "ggml-base"
            // and then "whisper-base". completeBaseName drops only the last suffix, so
            // "ggml-base.en.bin" would keep its ".en" and give "whisper-base.en".
            QString folder = QFileInfo(name).completeBaseName();
            folder.replace(QStringLiteral("ggml-"), QStringLiteral("whisper-"));
            test::ProgramFolder::addFile(
                    data.path() + QStringLiteral("/Extras/%1/%2").arg(folder, name), 1024);
        }
        // The first folder is the program's and the second the data folder, under which the dialog
        // looks for Extras.
        DetectionSettingsDialog dialog(nullptr, nullptr, {program.path(), data.path()});
        QStringList titles;
        for (QPushButton *row : modelRows(dialog))
            titles << row->accessibleName();
        QCOMPARE(titles, rows);
        // Without a Whisper model the text depends on whether the PocketSphinx model is installed
        // on the computer running the tests, so both outcomes are accepted. Rows with an included
        // model check the titles only.
        if (included.isEmpty() && PocketSphinxTranscriber::isModelInstalled()) {
            QCOMPARE(labelText(dialog, "modelLine"), QStringLiteral("Using the built-in English model."));
        } else if (included.isEmpty()) {
            QCOMPARE(labelText(dialog, "modelLine"),
                     QStringLiteral("No Whisper model on this computer yet: download one above, "
                                    "or choose a model file."));
            QCOMPARE(labelText(dialog, "modelPathLabel"),
                     QStringLiteral("On-device transcription needs a model."));
        }
    }

    // The engine section names the engine that listens on-device.
    void engineSectionNamesTheEngine_data()
    {
        // "needsWhisper" is true only in the last row, where the language is not English and no
        // Whisper file is set. In the second row a set file is enough to be named as the engine,
        // though the language is French too.
        QTest::addColumn<bool>("whisperModel");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("needsWhisper");
        QTest::newRow("built-in") << false << "en" << "On-device (built-in English model)" << false;
        QTest::newRow("whisper placed") << true << "fr" << "Whisper: ggml-base.en.bin" << false;
        QTest::newRow("French, no whisper")
                << false << "fr" << "On-device (built-in English model)" << true;
    }

    void engineSectionNamesTheEngine()
    {
        // Two of the three rows expect the built-in model to be named, so without it the case has
        // nothing to compare and is skipped.
        if (!PocketSphinxTranscriber::isModelInstalled())
            QSKIP("the en-us model (pocketsphinx-en-us) is not installed");
        QFETCH(bool, whisperModel);
        QFETCH(QString, language);
        QFETCH(QString, engine);
        QFETCH(bool, needsWhisper);
        QTemporaryDir models;
        const QString model = models.filePath(QStringLiteral("ggml-base.en.bin"));
        // The file is written for each row, but only "whisper placed" names it in the settings.
        // What the rows test is therefore the setting, not a file lying about.
        QVERIFY(test::writeWeightlessWhisperModel(model));
        QSettings settings;
        settings.setValue(QStringLiteral("detection/backend"), QStringLiteral("whisperkit"));
        settings.setValue(QStringLiteral("detection/language"), language);
        settings.setValue(QStringLiteral("detection/modelPath"), whisperModel ? model : QString());
        DetectionSettingsDialog dialog(nullptr, nullptr);
        const QString text = labelText(dialog, "engineInUse");
        // Only the start is compared, since more text may follow the engine's name, such as the
        // hint looked for in the next check. A failure prints the whole text.
        QVERIFY2(text.startsWith(QStringLiteral("Listening with: ") + engine), qPrintable(text));
        QCOMPARE(text.contains(QLatin1String("needs a Whisper model")), needsWhisper);
        settings.remove(QStringLiteral("detection/modelPath"));
        settings.remove(QStringLiteral("detection/language"));
    }

    // Follows the model section through idle, a pick while listening, a declined and a confirmed
    // restart, stopping and the return to Automatic. Status line, tags, note and button are
    // checked against each other at the main steps.
    void modelStatusShowsRunningAndNextStart()
    {
        test::EngineFixture fixture;
        test::ProgramFolder program;
        const QString turbo = program.addModel(QLatin1String(kTurboModelFile));
        const QString base = program.addModel(QLatin1String(kBaseModelFile));
        test::TestDetection detection(fixture.engine());
        const ModelFolders folders{program.path(), QString()};
        // A path stored with modelOperatorChose false stands for an automatic choice. That is why
        // Automatic is the checked row below while the "next start" tag sits on the Base row: the
        // check mark shows the choice, the tag the file it leads to.
        QSettings().setValue(kModelPath, base);
        QSettings().setValue(QStringLiteral("detection/modelOperatorChose"), false);

        DetectionSettingsDialog dialog(&detection.controller, nullptr, folders);
        auto *applyNow = dialog.findChild<QPushButton *>(QStringLiteral("applyModelNow"));
        QCOMPARE(labelText(dialog, "modelStatusLine"), QStringLiteral("Next start: Base"));
        // With nothing running there is no model to swap, so the button stays away and the note
        // speaks of the next start.
        QVERIFY(applyNow->isHidden());
        QCOMPARE(labelText(dialog, "modelApplyNote"),
                 QStringLiteral("The model loads when you start listening."));
        QVERIFY(modelRow(dialog, "Automatic (recommended)")->isChecked());
        QCOMPARE(labelText(dialog, "modelLine"), QStringLiteral("Using an included model."));
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("modelPathLabel"))->isHidden());
        // These row pointers are used until the end of the case, so the dialog has to update its
        // rows in place. Rebuilding them on a status change would leave the pointers dangling.
        QPushButton *turboRow = modelRow(dialog, "Large v3 Turbo — Multilingual");
        QPushButton *baseRow = modelRow(dialog, "Base — Multilingual");
        QVERIFY(tagShown(baseRow, "nextStartTag") && !tagShown(turboRow, "nextStartTag"));

        // Listening with Turbo, then the operator picks Base.
        turboRow->click();
        QCOMPARE(QSettings().value(kModelPath).toString(), turbo);
        QVERIFY(QSettings().value(QStringLiteral("detection/modelOperatorChose")).toBool());
        detection.controller.start();
        baseRow->click();
        // Picking a row while listening raises no question, unlike changing the back-end or the
        // language. It only stores the choice: Turbo goes on running, and the two tags part to
        // show it.
        QVERIFY(baseRow->isChecked() && !turboRow->isChecked());
        QCOMPARE(labelText(dialog, "modelStatusLine"),
                 QStringLiteral("Running now: Large v3 Turbo · Next start: Base"));
        QVERIFY(tagShown(turboRow, "runningTag") && !tagShown(turboRow, "nextStartTag"));
        QVERIFY(tagShown(baseRow, "nextStartTag") && !tagShown(baseRow, "runningTag"));
        QVERIFY(!applyNow->isHidden());
        QCOMPARE(labelText(dialog, "modelApplyNote"),
                 QStringLiteral("Or keep listening: the new model loads the next time you "
                                "start."));

        // Apply now asks; Cancel changes nothing, Restart loads Base.
        const int made = detection.made;
        {
            test::NextQuestion cancel(QStringLiteral("Cancel"));
            applyNow->click();
            cancel.stop();
            QCOMPARE(cancel.asked, QStringLiteral("Restart listening?"));
        }
        QCOMPARE(detection.made, made);
        QCOMPARE(detection.controller.runningModelPath(), turbo);
        {
            test::NextQuestion restart(QStringLiteral("Restart listening"));
            applyNow->click();
            restart.stop();
        }
        // One restart makes exactly one transcriber, and the path that runs is now the stored one.
        QCOMPARE(detection.made, made + 1);
        QCOMPARE(detection.controller.runningModelPath(), base);
        QCOMPARE(labelText(dialog, "modelStatusLine"),
                 QStringLiteral("Running now: Base · Next start: Base"));
        QVERIFY(applyNow->isHidden());
        // When the running and the next model are the same file, its row carries only the running
        // tag, although the status line still names both.
        QVERIFY(tagShown(baseRow, "runningTag") && !tagShown(baseRow, "nextStartTag"));

        // Stopping shows what loads next.
        detection.controller.stop();
        QCOMPARE(labelText(dialog, "modelStatusLine"), QStringLiteral("Next start: Base"));

        // Back to Automatic.
        modelRow(dialog, "Automatic (recommended)")->click();
        QVERIFY(!QSettings().value(QStringLiteral("detection/modelOperatorChose")).toBool());
        // Automatic chooses afresh and does not keep Base. Both files are installed, so the result
        // depends on the computer: Turbo where pcKeepsUpWithTurbo() holds, Base elsewhere.
        QCOMPARE(QSettings().value(kModelPath).toString(), pcKeepsUpWithTurbo() ? turbo : base);
    }

    void englishOnlyPickWarnsForAnotherLanguage()
    {
        test::ProgramFolder program;
        program.addModel(QLatin1String(kBaseModelFile));
        // The file lies outside the models folder, so no row stands for it. That is why the path
        // label has to show it and why the loop below expects no checked row, Automatic included.
        const QString chosen = test::ProgramFolder::addFile(
                program.path() + QStringLiteral("/mine/ggml-small.en.bin"), 1024);
        setOperatorModel(chosen);
        QSettings().setValue(QStringLiteral("detection/language"), QStringLiteral("de"));
        DetectionSettingsDialog dialog(nullptr, nullptr, {program.path(), QString()});
        for (QPushButton *row : modelRows(dialog))
            QVERIFY2(!row->isChecked(), qPrintable(row->accessibleName()));
        QVERIFY(labelText(dialog, "modelLine").startsWith(QStringLiteral("This model is English-only")));
        QCOMPARE(labelText(dialog, "modelPathLabel"), chosen);
        QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("modelPathLabel"))->isHidden());
    }

    // Without a Whisper model the settings say what listens and offer the model the automatic
    // choice would take, with its size and where it goes; with one, nothing is offered.
    void modelDownloadOffer_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("offered"); // the package's name; empty for none
        // The expected package depends on the computer running the tests, so the rows ask the same
        // function the automatic choice depends on.
        const bool keepsUp = pcKeepsUpWithTurbo();
        const QString turbo = QStringLiteral("Whisper Large v3 Turbo");
        QTest::newRow("English, nothing")
                << "" << QStringList{}
                << (keepsUp ? turbo : QStringLiteral("Whisper Base (English)"));
        QTest::newRow("French, nothing")
                << "fr" << QStringList{} << (keepsUp ? turbo : QStringLiteral("Whisper Base"));
        // Hausa expects Turbo even on a computer that does not keep up with it, unlike English and
        // French.
        QTest::newRow("Hausa, nothing") << "ha" << QStringList{} << turbo;
        QTest::newRow("English, Base there") << "en" << QStringList{kBaseModelFile} << QString();
        // An installed model does not always end the offer: Tiny still leaves French with one,
        // while Base in the row above is enough for English.
        QTest::newRow("French, only Tiny") << "fr" << QStringList{kTinyModelFile}
                                           << (keepsUp ? turbo : QStringLiteral("Whisper Base"));
    }

    void modelDownloadOffer()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, installed);
        QFETCH(QString, offered);
        test::ProgramFolder program;
        for (const QString &name : installed)
            program.addModel(name);
        QSettings().setValue(QStringLiteral("detection/language"), language);
        // Read inside the case, after init() has set up the temporary home. The same path goes to
        // the dialog and into the expected note.
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        DetectionSettingsDialog dialog(nullptr, nullptr, {program.path(), data});
        auto *note = dialog.findChild<QLabel *>(QStringLiteral("modelDownloadNote"));
        auto *button = dialog.findChild<QPushButton *>(QStringLiteral("modelDownloadButton"));
        // Three outcomes, tested in this order: nothing offered, with note and button hidden; a
        // processor without AVX2, where the note gives the reason and there is no button; and the
        // real offer. The first has to come before the AVX2 check, because then no note is shown
        // on such a processor either.
        if (offered.isEmpty()) {
            QVERIFY(note->isHidden());
            QVERIFY(button->isHidden());
            return;
        }
        QVERIFY(!note->isHidden());
        if (!machineCapacity().hasAvx2) {
            QVERIFY(note->text().startsWith(
                    QStringLiteral("Whisper models need a processor with AVX2")));
            QVERIFY(button->isHidden());
            return;
        }
        QVERIFY2(note->text().startsWith(offered + QStringLiteral(" hears real voices far better")),
                 qPrintable(note->text()));
        // The path is compared in the platform's own spelling, with backslashes on Windows.
        QVERIFY(note->text().contains(QDir::toNativeSeparators(data + QStringLiteral("/Extras/"))));
        QCOMPARE(button->text(), QStringLiteral("Download"));
        QVERIFY(!button->isHidden());
    }

    // One click in the settings downloads the recommended model from the catalogue's address
    // (a local server here) and the automatic choice takes it without a restart.
    void downloadedModelIsTaken()
    {
        // The catalogue below holds only the English Base package. That is the offer just when the
        // processor has AVX2 and does not keep up with Turbo, as the rows of modelDownloadOffer
        // show.
        if (!machineCapacity().hasAvx2 || pcKeepsUpWithTurbo())
            QSKIP("the offer differs on this computer");
        test::FakeHttpServer server;
        QVERIFY(server.listen());
        QVERIFY(test::writeWeightlessWhisperModel(m_home->path() + QStringLiteral("/model.bin")));
        QFile made(m_home->path() + QStringLiteral("/model.bin"));
        QVERIFY(made.open(QIODevice::ReadOnly));
        // The same bytes give the size and SHA-1 in the catalogue and the body the server sends,
        // so the download agrees with its entry.
        const QByteArray model = made.readAll();
        // The catalogue has to be stored before the dialog is built. The first arg() puts the size
        // into both places marked %1; the second call then fills %2 with the server's origin and
        // %3 with the hash in a single pass.
        QSettings().setValue(
                QStringLiteral("app/extrasModelCatalogue"),
                QStringLiteral(
                        R"json({"packages":[{"id":"whisper-base.en","name":"Whisper Base (English)",
                    "category":"Detection Models","sizeBytes":%1,"files":[{"url":"%2/ggml-base.en.bin",
                    "path":"ggml-base.en.bin","sizeBytes":%1,"sha1":"%3"}]}]})json")
                        .arg(model.size())
                        .arg(server.origin(),
                             QString::fromLatin1(
                                     QCryptographicHash::hash(model, QCryptographicHash::Sha1)
                                             .toHex())));
        // The path has to equal what follows the origin in the catalogue's address, or the request
        // finds no route.
        server.route("GET", "/ggml-base.en.bin", test::FakeResponse::text(model));
        test::ProgramFolder program;
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        DetectionSettingsDialog dialog(nullptr, nullptr, {program.path(), data});
        auto *button = dialog.findChild<QPushButton *>(QStringLiteral("modelDownloadButton"));
        QCOMPARE(labelText(dialog, "modelStatusLine"),
                 QStringLiteral("Next start: the built-in English model"));
        button->click();
        // The place is put together from the catalogue: Extras, then the package id
        // "whisper-base.en", then the file's own path "ggml-base.en.bin".
        const QString expected = data + QStringLiteral("/Extras/whisper-base.en/ggml-base.en.bin");
        // The download runs on the event loop, so the setting is polled. The status line is then
        // read at once, and so has to be up to date by the time the new path can be seen.
        QTRY_COMPARE(QSettings().value(kModelPath).toString(), expected);
        QCOMPARE(labelText(dialog, "modelStatusLine"),
                 QStringLiteral("Next start: ggml-base.en.bin"));
        // Polled as well, since the note may disappear a little later than the path is stored.
        QTRY_VERIFY(dialog.findChild<QLabel *>(QStringLiteral("modelDownloadNote"))->isHidden());
        // The catalogue came from the settings, so fetching the model is the only request, made
        // once.
        QCOMPARE(server.requestCount(), 1);
    }

private:
    // Holds a home only between init() and cleanup().
    std::unique_ptr<test::TempHome> m_home;
};

// Supplies main() with the application object that the widgets need. The moc file is included
// after it because the class with Q_OBJECT is declared in a .cpp file and has no header for moc to
// work on.
QTEST_MAIN(TestDetectionSettings)
#include "tst_detectionsettings.moc"
