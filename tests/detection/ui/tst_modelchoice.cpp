// Which model file "detection/modelPath" names: the reconcile rules over model files in a
// temporary program folder, the old Turbo download housekeeping with its log line, and the
// texts of the model section.

#include "detection/controller/detectionlog.h"
#include "detection/ui/modelpathsetting.h"
#include "settingsfixture.h"
#include "speech/speechmodels.h"
#include "support/temphome.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

using namespace qiv;

namespace {

const QString kModelPath = QStringLiteral("detection/modelPath");
// Three states matter: absent means no run has decided yet, false means the program picked the
// model, true means the operator did.
const QString kChose = QStringLiteral("detection/modelOperatorChose");

// Gives an empty string when the log can't be opened or holds no lines, which the tests read as
// "nothing logged". Empty parts are skipped because the newline at the end would otherwise count
// as a last, empty line.
QString lastLogLine()
{
    QFile log(detectionLogPath());
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QStringList lines = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last();
}

} // namespace

// Checks the stored settings and files on disk as well as return values, since the functions under
// test work through both. The rows rely on starting without settings or log lines from the row
// before, hence a new home for each.
class TestModelChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // QSettings without arguments and AppDataLocation both build their paths from these two
        // names, so they are set before any test touches either.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }
    void init() { m_home = std::make_unique<test::TempHome>(); }
    void cleanup() { m_home.reset(); }

    void reconcile_data()
    {
        // Files: "T" Turbo, "B" Base, "E" Base English, "t" Tiny in the models folder.
        // Stored: a file name in the models folder, "mine" (a file of another name elsewhere),
        // "gone" (a path that does not exist) or empty. Result: the file that is stored after,
        // "auto" for Turbo on a PC that keeps up and Base otherwise.
        QTest::addColumn<QString>("files");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("stored");
        // An invalid QVariant leaves the key out altogether, which is what makes a row a first
        // run; QVariant(false) is a stored answer.
        QTest::addColumn<QVariant>("chose");
        QTest::addColumn<bool>("tooSlow");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("choseAfter");

        // Base in the setting on a first run does not count as a pick, so the automatic choice may
        // replace it.
        QTest::newRow("first run on Base") << "TB" << "" << kBaseModelFile << QVariant() << false
                                           << "auto" << false;
        // A file that is none of the known models can only have come from the operator, so it
        // stays and the flag becomes true.
        QTest::newRow("first run on another file")
                << "TB" << "" << "mine" << QVariant() << false << "mine" << true;
        // Yoruba requires Turbo anyway, so finding it stored says nothing about a pick. The next
        // row has the same file without that need, and there it does count as one.
        QTest::newRow("first run, Turbo for Yoruba")
                << "TB" << "yo" << kTurboModelFile << QVariant() << false << kTurboModelFile
                << false;
        QTest::newRow("first run, Turbo for English is a pick")
                << "TB" << "" << kTurboModelFile << QVariant() << false << kTurboModelFile << true;
        // A path to a missing file is no pick either: it is replaced and the flag stays false.
        QTest::newRow("first run, missing file") << "TB" << "" << "gone" << QVariant() << false
                                                 << "auto" << false;
        QTest::newRow("nothing stored") << "TB" << "" << "" << QVariant() << false << "auto"
                                        << false;
        // Having fallen behind outweighs the automatic choice, so Base is expected even on a PC
        // that would get Turbo.
        QTest::newRow("fell behind with Turbo") << "TB" << "en" << "" << QVariant(false) << true
                                                << kBaseModelFile << false;
        // The language need comes before speed: Turbo is stored although the PC fell behind with
        // it.
        QTest::newRow("Yoruba needs Turbo") << "TB" << "yo" << kBaseModelFile << QVariant(false)
                                            << true << kTurboModelFile << false;
        // "YO-ng" shows that case and region don't matter. The operator's file gives way to the
        // language need, yet the flag stays true, so it records who chose and not which file is in
        // use.
        QTest::newRow("operator's Base under Yoruba")
                << "TB" << "YO-ng" << kBaseModelFile << QVariant(true) << false << kTurboModelFile
                << true;
        // An English model can't serve German, so even a pick is replaced, here by the automatic
        // choice.
        QTest::newRow("operator's English model under German")
                << "TBE" << "de" << kBaseEnglishModelFile << QVariant(true) << false << "auto"
                << true;
        // With plain Base also installed, the English variant is swapped for it; the row with
        // nothing but the English model below keeps that one.
        QTest::newRow("operator's English model for English becomes Base")
                << "TBE" << "en" << kBaseEnglishModelFile << QVariant(true) << false
                << kBaseModelFile << true;
        QTest::newRow("operator's own file kept") << "TB" << "de" << "mine" << QVariant(true)
                                                  << false << "mine" << true;
        QTest::newRow("English only installed") << "E" << "" << "" << QVariant() << false
                                                << kBaseEnglishModelFile << false;
        // The English model is passed over for German although it is installed, which leaves Tiny.
        QTest::newRow("German without a multilingual model")
                << "Et" << "de" << "" << QVariant() << false << kTinyModelFile << false;
        // With no model to switch to, the old path stays even though its file is missing, and the
        // call reports no change.
        QTest::newRow("nothing installed keeps the setting")
                << "" << "" << "gone" << QVariant(false) << false << "gone" << false;
    }
    void reconcile()
    {
        QFETCH(QString, files);
        QFETCH(QString, language);
        QFETCH(QString, stored);
        QFETCH(QVariant, chose);
        QFETCH(bool, tooSlow);
        QFETCH(QString, result);
        QFETCH(bool, choseAfter);
        test::ProgramFolder program;
        // The letters are matched by case, so "T" and "t" stand for different files.
        const std::pair<QChar, const char *> names[] = {{u'T', kTurboModelFile},
                                                        {u'B', kBaseModelFile},
                                                        {u'E', kBaseEnglishModelFile},
                                                        {u't', kTinyModelFile}};
        for (const auto &[letter, name] : names) {
            if (files.contains(letter))
                program.addModel(QLatin1String(name));
        }
        // Made for every row, outside the models folder and under a name that is none of the four.
        // The second path is never created, so it points nowhere.
        const QString mine = test::ProgramFolder::addFile(
                program.path() + QStringLiteral("/elsewhere/ggml-medium.bin"), 1024);
        const QString gone = program.path() + QStringLiteral("/elsewhere/ggml-large.bin");
        // Turns the short names of the rows into full paths, for both the stored and the expected
        // value. An empty name gives an empty string, which equals what a missing setting reads
        // as.
        auto pathOf = [&](const QString &name) -> QString {
            if (name.isEmpty())
                return {};
            if (name == QLatin1String("mine"))
                return mine;
            if (name == QLatin1String("gone"))
                return gone;
            // Asks the machine the test runs on, so these rows hold on a strong PC and on a weak
            // one.
            if (name == QLatin1String("auto"))
                return program.modelsPath() + QLatin1Char('/')
                        + QLatin1String(pcKeepsUpWithTurbo() ? kTurboModelFile : kBaseModelFile);
            return program.modelsPath() + QLatin1Char('/') + name;
        };

        QSettings settings;
        settings.setValue(QStringLiteral("detection/language"), language);
        // An empty name leaves the key out instead of storing an empty path, so "nothing stored"
        // is a really absent setting. The flag and the speed mark below are handled the same way.
        if (!stored.isEmpty())
            settings.setValue(kModelPath, pathOf(stored));
        if (chose.isValid())
            settings.setValue(kChose, chose);
        if (tooSlow)
            settings.setValue(QStringLiteral("detection/turboTooSlow"), true);

        // The second folder is the data folder; left empty, it keeps downloaded models out of the
        // search.
        const ModelFolders folders{program.path(), QString()};
        // Read before the call, because the call overwrites it.
        const QString before = settings.value(kModelPath).toString();
        const bool changed = reconcileModelPath(folders);
        QCOMPARE(settings.value(kModelPath).toString(), pathOf(result));
        // The return value speaks of the path alone. For "first run on another file" the flag is
        // newly written but the path stays, so false is expected.
        QCOMPARE(changed, pathOf(result) != before);
        // Every run leaves an answer behind, so the next one is no longer a first run.
        QVERIFY(settings.contains(kChose));
        QCOMPARE(settings.value(kChose).toBool(), choseAfter);
        // A second run finds nothing to change.
        QVERIFY(!reconcileModelPath(folders));
    }

    void oldTurboDownload_data()
    {
        QTest::addColumn<qint64>("includedSize"); // -1: no included Turbo
        QTest::addColumn<bool>("oldPresent");
        QTest::addColumn<bool>("settingOnOld");
        QTest::addColumn<QString>("logText"); // empty: nothing logged
        QTest::addColumn<bool>("deleted");
        // The size decides whether the included copy counts as verified: this many bytes pass, one
        // byte fewer does not.
        const qint64 exact = kTurboModelBytes;
        QTest::newRow("verified copy replaces the download")
                << exact << true << true << "removed" << true;
        // The setting names Base here, so the old file goes but the setting must not move.
        QTest::newRow("setting elsewhere stays") << exact << true << false << "removed" << true;
        QTest::newRow("included copy of another size")
                << exact - 1 << true << true << "bundled Turbo not verified (kept)" << false;
        // Without an included copy the download is the last Turbo there is, so it is kept and the
        // log says why.
        QTest::newRow("no included copy")
                << qint64(-1) << true << true << "bundled Turbo not verified (kept)" << false;
        QTest::newRow("no download") << exact << false << false << QString() << false;
    }
    void oldTurboDownload()
    {
        QFETCH(qint64, includedSize);
        QFETCH(bool, oldPresent);
        QFETCH(bool, settingOnOld);
        QFETCH(QString, logText);
        QFETCH(bool, deleted);
        test::ProgramFolder program;
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // Stays empty without an included copy. It is compared further down just for rows where
        // the download was deleted, and those have one.
        const QString included = includedSize >= 0
                ? program.addModel(QLatin1String(kTurboModelFile), includedSize)
                : QString();
        const QString old = data + QStringLiteral("/Extras/whisper-large-v3-turbo/")
                + QLatin1String(kTurboModelFile);
        // The download is a mere 4096 bytes, and the first two rows still expect it gone: the
        // included copy is what gets measured.
        if (oldPresent)
            QVERIFY(!test::ProgramFolder::addFile(old, 4096).isEmpty());
        const QString other = program.addModel(QLatin1String(kBaseModelFile));
        QSettings().setValue(kModelPath, settingOnOld ? old : other);

        const bool removed = migrateOldTurboDownload({program.path(), data});
        QCOMPARE(removed, deleted);
        QCOMPARE(QFile::exists(old), oldPresent && !deleted);
        // Three outcomes: a setting on the deleted file moves to the included copy, a setting on a
        // kept file stays, and a setting on Base is untouched.
        QCOMPARE(QSettings().value(kModelPath).toString(),
                 deleted && settingOnOld ? included : (settingOnOld ? old : other));
        // Just the end of the line is compared, so whatever the log puts in front of the message
        // doesn't matter. For "no download" there must be no line at all.
        if (logText.isEmpty())
            QCOMPARE(lastLogLine(), QString());
        else
            QVERIFY2(lastLogLine().endsWith(
                             QStringLiteral("  model: old Turbo download %1: %2").arg(old, logText)),
                     qPrintable(lastLogLine()));
    }

    void oldDownloadThatIsALinkIsKept()
    {
        test::ProgramFolder program;
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // The included copy has the full size, so the size check can't be the reason for keeping
        // the old path; the link is.
        program.addModel(QLatin1String(kTurboModelFile), kTurboModelBytes);
        const QString old = data + QStringLiteral("/Extras/whisper-large-v3-turbo/")
                + QLatin1String(kTurboModelFile);
        // QFile::link does not create missing folders.
        QDir().mkpath(QFileInfo(old).absolutePath());
        QVERIFY(QFile::link(program.modelsPath() + QLatin1Char('/') + QLatin1String(kTurboModelFile),
                            old));
        QVERIFY(!migrateOldTurboDownload({program.path(), data}));
        // The link itself must survive, not merely the file it points to.
        QVERIFY(QFileInfo(old).isSymLink());
        QVERIFY(lastLogLine().endsWith(QStringLiteral(": not the model file (kept)")));
    }

    // Three ways a name can resolve: through a link in the models folder, through the Extras
    // folder of the data path, or not at all, which gives an empty string.
    void linkedAndExtrasModelsResolve()
    {
        test::ProgramFolder program;
        QTemporaryDir elsewhere;
        // The target has another name than the model. The link's name is what is looked up, and
        // the link's path is what comes back, not the target's.
        const QString target = test::ProgramFolder::addFile(elsewhere.filePath("base.bin"), 10);
        const QString link = program.modelsPath() + QStringLiteral("/ggml-base.bin");
        QVERIFY(QFile::link(target, link));
        QTemporaryDir data;
        const QString extras = test::ProgramFolder::addFile(
                data.path() + QStringLiteral("/Extras/whisper-large-v3-turbo/ggml-large-v3-turbo.bin"),
                10);
        const ModelFolders folders{program.path(), data.path()};
        QCOMPARE(resolveModelFile(QLatin1String(kBaseModelFile), folders), link);
        QCOMPARE(resolveModelFile(QLatin1String(kTurboModelFile), folders), extras);
        QCOMPARE(resolveModelFile(QLatin1String(kTinyModelFile), folders), QString());
    }

    void statusTexts_data()
    {
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("text");
        QTest::newRow("idle") << "" << "/m/ggml-base.bin" << "Next start: Base";
        // No next file means that the built-in model is what will start, so the text says so
        // instead of showing an empty name.
        QTest::newRow("idle, none") << ""
                                    << ""
                                    << "Next start: the built-in English model";
        QTest::newRow("switch pending") << "/m/ggml-large-v3-turbo.bin" << "/m/ggml-base.bin"
                                        << "Running now: Large v3 Turbo · Next start: Base";
        // Names are matched by exact case: "GGML-BASE.bin" is not taken for Base and appears as a
        // plain file name, like any unknown file.
        QTest::newRow("own file") << "/x/ggml-medium.bin" << "/x/GGML-BASE.bin"
                                  << "Running now: ggml-medium.bin · Next start: GGML-BASE.bin";
    }
    void statusTexts()
    {
        QFETCH(QString, running);
        QFETCH(QString, next);
        QFETCH(QString, text);
        QCOMPARE(modelStatusText(running, next), text);
    }

    void noteTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("turboMissing");
        QTest::addColumn<bool>("tooSlow");
        QTest::addColumn<bool>("keepsUp");
        QTest::addColumn<QString>("start");
        // The rows follow the order in which the note is decided: first the language need, then a
        // missing Turbo, then falling behind, and last what the PC can do.
        QTest::newRow("Yoruba without Turbo") << "yo" << true << false << false
                                              << "This language needs Large v3 Turbo";
        // The PC fell behind, but the language note wins.
        QTest::newRow("Yoruba") << "yo" << false << true << false
                                << "Large v3 Turbo is used for this language";
        // Without Turbo there is nothing to say about it for German, so the note is empty even
        // with both other flags set.
        QTest::newRow("no Turbo") << "de" << true << true << true << "";
        // What happened counts more than what the hardware promises: keepsUp is true and the note
        // still reports falling behind.
        QTest::newRow("fell behind") << "" << false << true << true << "This PC fell behind";
        QTest::newRow("strong PC") << "" << false << false << true
                                   << "QIV uses Large v3 Turbo on this PC";
        QTest::newRow("weak PC") << "" << false << false << false
                                 << "QIV uses Base on this PC: Large v3 Turbo needs at least 16 "
                                    "GB of memory and 16 processor threads";
    }
    void noteTexts()
    {
        QFETCH(QString, language);
        QFETCH(bool, turboMissing);
        QFETCH(bool, tooSlow);
        QFETCH(bool, keepsUp);
        QFETCH(QString, start);
        // The PC's ability is passed in, so unlike the reconcile rows these texts don't depend on
        // the machine.
        const QString text = modelNoteText(language, turboMissing, tooSlow, keepsUp);
        // Every string starts with the empty string, so an expected empty note needs an exact
        // comparison.
        if (start.isEmpty())
            QCOMPARE(text, QString());
        else
            QVERIFY2(text.startsWith(start), qPrintable(text));
    }

private:
    std::unique_ptr<test::TempHome> m_home;
};

QTEST_MAIN(TestModelChoice)
#include "tst_modelchoice.moc"
