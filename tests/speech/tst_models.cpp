/*
 * Checks how a speech model file is picked: from the language, the models installed, the strength
 * of the machine and the operator's own choice. The choice rules are tested first with made-up
 * paths, then the memory and thread limits, and last the searches and the removal of an old
 * download on real files in temporary folders. makeFile() gives those files their full size
 * without writing the data, so sizes can be compared exactly. The settings are cleared once at the
 * start, so a case that writes one takes it out again.
 */
#include "speech/machinecapacity.h"
#include "speech/speechmodels.h"
#include "support/temphome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

#include <sys/sysinfo.h>

using namespace qiv;

namespace {

// These paths need not exist. The choice functions work on the strings alone and are told
// separately whether the current file exists.
const QString kTurbo = QStringLiteral("/m/ggml-large-v3-turbo.bin");
const QString kBase = QStringLiteral("/m/ggml-base.bin");
const QString kBaseEn = QStringLiteral("/m/ggml-base.en.bin");

// "tbe" names the installed files: t Turbo, b Base, e English Base.
ModelChoice choiceOf(const QString &language, const QString &installed, bool recommended,
                     bool tooSlow = false)
{
    // An empty path means that the model is not installed. For example "be" fills basePath and
    // baseEnglishPath and leaves turboPath empty.
    ModelChoice c;
    c.language = language;
    c.turboPath = installed.contains(QLatin1Char('t')) ? kTurbo : QString();
    c.basePath = installed.contains(QLatin1Char('b')) ? kBase : QString();
    c.baseEnglishPath = installed.contains(QLatin1Char('e')) ? kBaseEn : QString();
    c.turboRecommended = recommended;
    c.turboTooSlow = tooSlow;
    return c;
}

QString pathOf(const QString &pick)
{
    if (pick == QLatin1String("turbo"))
        return kTurbo;
    if (pick == QLatin1String("base"))
        return kBase;
    if (pick == QLatin1String("baseEn"))
        return kBaseEn;
    // Text that is no short name comes back unchanged. An empty pick thus means that no model
    // fits, and a full path stands for the operator's own file.
    return pick;
}

// A file of exactly size bytes without writing them (sparse).
bool makeFile(const QString &path, qint64 size)
{
    // mkpath() also succeeds when the folder is already there, so several files can go into one
    // folder.
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile f(path);
    // Both steps have to succeed, and the file is closed when f goes out of scope. Size 0 works
    // too and gives an empty file.
    return f.open(QIODevice::WriteOnly) && f.resize(size);
}

} // namespace

// The home is a member, so it is in place before initTestCase() clears the settings, and the
// clearing does not reach the user's own file.
class TestModels : public QObject
{
    Q_OBJECT

    // Settings of its own: other test programs share the user's settings file.
    test::TempHome m_home;

private Q_SLOTS:
    void initTestCase()
    {
        // QSettings finds its file by these two names, so they have to be set before the first
        // QSettings object is made.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        QSettings().clear();
    }

    void automaticChoice_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<bool>("recommended");
        QTest::addColumn<bool>("tooSlow");
        QTest::addColumn<QString>("pick");
        // For this language an installed Turbo wins even though the machine is not recommended for
        // it. Base is used only when Turbo is absent, as the next row shows.
        QTest::newRow("yo, weak PC, Turbo installed") << "yo"
                                                      << "tb" << false << false << "turbo";
        QTest::newRow("yo, no Turbo") << "yo"
                                      << "be" << false << false << "base";
        // Neither upper case nor the region part hides the language, and for it even the too-slow
        // mark does not rule Turbo out.
        QTest::newRow("HA-NG counts as low-resource") << "HA-NG"
                                                      << "tb" << true << true << "turbo";
        QTest::newRow("en, only English Base") << "en"
                                               << "e" << false << false << "baseEn";
        // With both installed the multilingual Base goes before the English one, so English Base
        // is picked for English only when Base is missing.
        QTest::newRow("en, both Bases") << "en"
                                        << "be" << false << false << "base";
        QTest::newRow("unset is English") << ""
                                          << "e" << false << false << "baseEn";
        QTest::newRow("EN-us is English") << "EN-us"
                                          << "e" << true << false << "baseEn";
        // English Base is of no use for another language, so the answer is no model at all, not
        // the only one installed.
        QTest::newRow("fr, only English Base") << "fr"
                                               << "e" << false << false << "";
        // A weak machine does not exclude Turbo; it only puts Base first. Base is not installed
        // here and English Base does not fit French, so Turbo is left.
        QTest::newRow("fr, Turbo not recommended") << "fr"
                                                   << "te" << false << false << "turbo";
        QTest::newRow("fr, strong PC") << "fr"
                                       << "tbe" << true << false << "turbo";
        // The too-slow mark outweighs the recommendation: the row above differs only in that flag
        // and gets Turbo.
        QTest::newRow("fr, Turbo too slow") << "fr"
                                            << "tbe" << true << true << "base";
        QTest::newRow("de, strong PC, no Turbo") << "de"
                                                 << "b" << true << false << "base";
        QTest::newRow("nothing installed") << "en"
                                           << "" << true << false << "";
    }

    void automaticChoice()
    {
        QFETCH(QString, language);
        QFETCH(QString, installed);
        QFETCH(bool, recommended);
        QFETCH(bool, tooSlow);
        QFETCH(QString, pick);
        QCOMPARE(modelChoiceForLanguage(choiceOf(language, installed, recommended, tooSlow)),
                 pathOf(pick));
    }

    void operatorChoice_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<bool>("operatorChose");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("pick");
        // An operator's choice of English Base gives way to the multilingual Base when that is
        // installed, even for English in the next row. With no Base to take its place it is kept.
        QTest::newRow("English Base for es") << "es"
                                             << "be" << true << kBaseEn << true << "base";
        QTest::newRow("English Base for en-GB") << "en-GB"
                                                << "be" << true << kBaseEn << true << "base";
        QTest::newRow("English Base, no Base") << "en"
                                               << "e" << true << kBaseEn << true << "baseEn";
        QTest::newRow("tiny for ha") << "ha"
                                     << "tb" << true << "/x/ggml-tiny.bin" << true << "turbo";
        // Base is installed but does not replace the operator's tiny model for this language; only
        // Turbo does, as in the row above.
        QTest::newRow("tiny for ha, no Turbo")
                << "ha"
                << "b" << true << "/x/ggml-tiny.bin" << true << "/x/ggml-tiny.bin";
        QTest::newRow("own model stands")
                << "fr"
                << "tbe" << true << "/x/ggml-medium.bin" << true << "/x/ggml-medium.bin";
        // The path is the same as in the row above, but the operator did not choose it, so the
        // automatic choice applies. That gives Base, because this test always passes Turbo as not
        // recommended.
        QTest::newRow("not the operator's")
                << "fr"
                << "tbe" << false << "/x/ggml-medium.bin" << true << "base";
        QTest::newRow("missing file") << "fr"
                                      << "be" << true << "/x/ggml-medium.bin" << false << "base";
        // An empty path counts as no choice even when the exists flag is true.
        QTest::newRow("no path") << "en"
                                 << "e" << true << "" << true << "baseEn";
    }

    void operatorChoice()
    {
        QFETCH(QString, language);
        QFETCH(QString, installed);
        QFETCH(bool, operatorChose);
        QFETCH(QString, current);
        QFETCH(bool, exists);
        QFETCH(QString, pick);
        // Recommended is fixed at false, so for French the automatic answer is Base whenever it is
        // installed. That makes it easy to tell apart from a kept operator path or from Turbo.
        QCOMPARE(defaultModelForLanguage(choiceOf(language, installed, false), operatorChose,
                                         current, exists),
                 pathOf(pick));
    }

    void turboRecommendation_data()
    {
        QTest::addColumn<quint64>("memory");
        QTest::addColumn<int>("threads");
        QTest::addColumn<bool>("avx2");
        QTest::addColumn<bool>("recommended");
        // Unsigned 64-bit, so that 64 * gib does not overflow.
        const quint64 gib = 1ull << 30;
        QTest::newRow("15.5 GiB") << quint64(15.5 * gib) << 16 << true << false;
        QTest::newRow("32 GiB without AVX2") << 32 * gib << 32 << false << false;
        // 15.75 * 1073741824 is 16911433728, and the limit itself is enough. This is the only row
        // that passes; the others miss by memory, threads or AVX2 alone.
        QTest::newRow("exactly 15.75 GiB") << quint64(16911433728ull) << 16 << true << true;
        QTest::newRow("15 threads") << 64 * gib << 15 << true << false;
        // A memory size of 0 means unknown and has to count as too little, however many threads
        // there are.
        QTest::newRow("query failed") << quint64(0) << 64 << true << false;
    }

    void turboRecommendation()
    {
        QFETCH(quint64, memory);
        QFETCH(int, threads);
        QFETCH(bool, avx2);
        QFETCH(bool, recommended);
        // The braces fill the fields in order, so memory, threads and AVX2 must keep these places.
        QCOMPARE(recommendsTurbo({memory, threads, avx2}), recommended);
    }

    void machineCapacityCountsInstalledMemory()
    {
        const MachineCapacity c = machineCapacity();
        QCOMPARE(c.hardwareThreads, int(std::thread::hardware_concurrency()));
        struct sysinfo info
        {
        };
        QCOMPARE(::sysinfo(&info), 0);
        // totalram is counted in units of mem_unit, so it has to be multiplied to give bytes. It
        // leaves out what the kernel keeps for itself, so the installed memory may be larger but
        // never smaller.
        QVERIFY(c.totalMemoryBytes >= quint64(info.totalram) * info.mem_unit);

        QTemporaryDir sys;
        // The files made here imitate the kernel's memory folder. This one is no memory block and
        // must not disturb the count.
        QVERIFY(makeFile(sys.filePath(QStringLiteral("auto_online_blocks")), 0));
        QFile size(sys.filePath(QStringLiteral("block_size_bytes")));
        QVERIFY(size.open(QIODevice::WriteOnly));
        // The kernel writes this size in hexadecimal without a prefix. Read as decimal it would be
        // 8000000, but it means 0x8000000, which is 134217728 bytes or 128 MiB.
        size.write("8000000\n");
        // Closing writes the buffered text to disk; otherwise the function under test could read
        // an empty file.
        size.close();
        const char *states[] = {"online\n", "online\n", "offline\n", "online\n"};
        for (int i = 0; i < 4; ++i) {
            QFile state(sys.filePath(QStringLiteral("memory%1/state").arg(i)));
            QVERIFY(QDir().mkpath(QFileInfo(state).path()));
            QVERIFY(state.open(QIODevice::WriteOnly));
            state.write(states[i]);
        }
        // The name starts with "memory" like a block folder but has no number after it, so it must
        // not be counted as a fifth block.
        QVERIFY(QDir().mkpath(sys.filePath(QStringLiteral("memory_tiers"))));
        // Three of the four blocks are online: 3 * 134217728 is 402653184 bytes. A folder that
        // does not exist gives 0, not an error.
        QCOMPARE(onlineMemoryBlockBytes(sys.path().toStdString()), quint64(3) * 0x8000000);
        QCOMPARE(onlineMemoryBlockBytes(QString(sys.path() + "/missing").toStdString()),
                 quint64(0));
    }

    void oldTurboDownload_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("oldKept");
        // This is the one layout in which the old file may go: a full-size bundled copy that is a
        // real file, and a separate old file in the expected folder. The rows below break one
        // condition each and expect the old path to be left alone.
        QTest::newRow("removed") << "normal" << 0 << false;
        QTest::newRow("no download") << "no old" << 1 << true;
        QTest::newRow("bundled short") << "bundled short" << 2 << true;
        QTest::newRow("bundled is a link") << "bundled link" << 2 << true;
        QTest::newRow("no bundled") << "no bundled" << 2 << true;
        QTest::newRow("old elsewhere") << "old elsewhere" << 3 << true;
        QTest::newRow("old is a link") << "old link" << 3 << true;
        QTest::newRow("old is a folder") << "old folder" << 3 << true;
        QTest::newRow("same file") << "same" << 4 << true;
    }

    void oldTurboDownload()
    {
        QFETCH(QString, layout);
        QFETCH(int, outcome);
        QFETCH(bool, oldKept);
        QTemporaryDir root;
        const QString file = QString::fromLatin1(kTurboModelFile);
        const QString models = root.filePath(QStringLiteral("app/models"));
        QString bundled = models + '/' + file;
        QString old = root.filePath(QStringLiteral("data/Extras/whisper-large-v3-turbo/")) + file;
        if (layout == QLatin1String("bundled short"))
            QVERIFY(makeFile(bundled, kTurboModelBytes - 1));
        else if (layout == QLatin1String("bundled link")) {
            // The link's target has the full size, so a check of the size alone would accept it.
            // The refusal has to come from the link itself.
            QVERIFY(makeFile(root.filePath(file), kTurboModelBytes));
            QVERIFY(QDir().mkpath(models));
            QVERIFY(QFile::link(root.filePath(file), bundled));
        } else if (layout == QLatin1String("no bundled"))
            bundled.clear();
        else if (layout != QLatin1String("same"))
            QVERIFY(makeFile(bundled, kTurboModelBytes));

        if (layout == QLatin1String("no old")) {
            // nothing there
        } else if (layout == QLatin1String("old elsewhere")) {
            // The file is complete and has the right name, but it lies under Downloads and not
            // Extras. Only the place can make the removal refuse it.
            old = root.filePath(QStringLiteral("data/Downloads/whisper-large-v3-turbo/")) + file;
            QVERIFY(makeFile(old, kTurboModelBytes));
        } else if (layout == QLatin1String("old link")) {
            QVERIFY(makeFile(root.filePath(QStringLiteral("copy.bin")), kTurboModelBytes));
            QVERIFY(QDir().mkpath(QFileInfo(old).path()));
            QVERIFY(QFile::link(root.filePath(QStringLiteral("copy.bin")), old));
        } else if (layout == QLatin1String("old folder")) {
            // A folder is made under the very name of the model file.
            QVERIFY(QDir().mkpath(old));
        } else if (layout == QLatin1String("same")) {
            // The Extras folder is a link to the program's models folder.
            QVERIFY(makeFile(bundled, kTurboModelBytes));
            // Only the parent is created here, because the link made next takes the name of the
            // last folder. The old path then leads to the bundled file itself, and removing it
            // would delete the only copy.
            QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("data/Extras"))));
            QVERIFY(QFile::link(
                    models, root.filePath(QStringLiteral("data/Extras/whisper-large-v3-turbo"))));
        } else {
            QVERIFY(makeFile(old, kTurboModelBytes));
        }

        QCOMPARE(int(removeOldTurboDownload(bundled, old, kTurboModelBytes)), outcome);
        // For the link and the folder layouts fileExists() has to answer true as well. In "no old"
        // nothing was removed, but there is nothing to find either.
        QCOMPARE(fileExists(old), oldKept && layout != QLatin1String("no old"));
        // The bundled copy must keep its size in every outcome. In the "same" layout this also
        // shows that nothing was deleted by way of the linked folder.
        if (!bundled.isEmpty() && layout != QLatin1String("bundled link"))
            QCOMPARE(QFileInfo(bundled).size(), layout == QLatin1String("bundled short")
                                                        ? kTurboModelBytes - 1
                                                        : kTurboModelBytes);
        // Every outcome reached by the rows needs a text to show.
        QCOMPARE(oldTurboOutcomeText(OldTurboOutcome(outcome)).isEmpty(), false);
    }

    void findsTheModelFolder()
    {
        QTemporaryDir root;
        // A folder that holds files but no .bin file does not count as a model folder.
        QVERIFY(makeFile(root.filePath(QStringLiteral("b/readme.txt")), 10));
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("c"))));
        // The link points to nothing, yet its name ends in .bin. Folder "c" is still expected to
        // win over "d", so the search goes by the entry's name and does not ask whether the target
        // can be opened.
        QVERIFY(QFile::link(root.filePath(QStringLiteral("nowhere")),
                            root.filePath(QStringLiteral("c/dangling.bin"))));
        QVERIFY(makeFile(root.filePath(QStringLiteral("d/ggml-base.bin")), 100));
        const QStringList folders{
                root.filePath(QStringLiteral("a")), root.filePath(QStringLiteral("b")),
                root.filePath(QStringLiteral("c")), root.filePath(QStringLiteral("d"))};
        QCOMPARE(findModelFolder(folders), root.filePath(QStringLiteral("c")));
        // Folder "a" was never made and "b" has no model, so the answer is empty; a missing folder
        // is passed over like an unsuitable one.
        QCOMPARE(findModelFolder(folders.mid(0, 2)), QString());
        const QString here = QDir::currentPath();
        QVERIFY(QDir::setCurrent(root.path()));
        const QString relative = findModelFolder({QStringLiteral("b"), QStringLiteral("d")});
        // The working directory is put back before the result is compared, because a failed
        // QCOMPARE leaves the function at once and would strand the later cases in a temporary
        // folder.
        QVERIFY(QDir::setCurrent(here));
        // Relative folders are accepted, but the result has to be absolute so that it stays right
        // after the working directory changes.
        QCOMPARE(relative, QDir(root.path()).absoluteFilePath(QStringLiteral("d")));
        QCOMPARE(existingModelPath(root.filePath(QStringLiteral("d")),
                                   QStringLiteral("ggml-base.bin")),
                 root.filePath(QStringLiteral("d/ggml-base.bin")));
        // With no folder given the answer is empty, and the bare file name must not be looked up
        // somewhere else. A file that is absent from a real folder gives the same answer.
        QCOMPARE(existingModelPath(QString(), QStringLiteral("ggml-base.bin")), QString());
        QCOMPARE(existingModelPath(root.filePath(QStringLiteral("d")),
                                   QStringLiteral("ggml-tiny.bin")),
                 QString());
    }

    void buildsTheChoiceFromInstalledFiles()
    {
        QTemporaryDir root;
        const QString program = root.filePath(QStringLiteral("opt/qiv/bin"));
        const QString data = root.filePath(QStringLiteral("home/share/QIV Vavozarar"));
        QVERIFY(QDir().mkpath(program));
        // Bundled Base in the macOS-style folder; Turbo and English Base as extras, plus an
        // extra Base that the bundled one wins over.
        QVERIFY(makeFile(root.filePath(QStringLiteral("opt/qiv/Resources/models/ggml-base.bin")),
                         147951465));
        QVERIFY(makeFile(data + "/Extras/whisper-large-v3-turbo/ggml-large-v3-turbo.bin",
                         kTurboModelBytes));
        QVERIFY(makeFile(data + "/Extras/whisper-base.en/ggml-base.en.bin", 147964211));
        QVERIFY(makeFile(data + "/Extras/whisper-base/ggml-base.bin", 147951465));

        // Stored as text and not as a bool, so the reading side has to understand the word "true".
        QSettings().setValue(QStringLiteral("detection/turboTooSlow"), QStringLiteral("true"));
        const ModelChoice c = buildModelChoice(QStringLiteral("pt-BR"), program, data);
        QCOMPARE(c.language, QStringLiteral("pt-BR"));
        // Comparing canonical paths lets the result be spelt another way, for instance with ".."
        // steps. An empty result still fails, since the expected file exists.
        QCOMPARE(QFileInfo(c.basePath).canonicalFilePath(),
                 QFileInfo(root.filePath(QStringLiteral("opt/qiv/Resources/models/ggml-base.bin")))
                         .canonicalFilePath());
        QCOMPARE(c.turboPath, data + "/Extras/whisper-large-v3-turbo/ggml-large-v3-turbo.bin");
        QCOMPARE(c.baseEnglishPath, data + "/Extras/whisper-base.en/ggml-base.en.bin");
        QVERIFY(c.turboTooSlow);
        // The answer depends on the computer running the test, so it is compared with the rule
        // itself and not with a fixed value.
        QCOMPARE(c.turboRecommended, recommendsTurbo(machineCapacity()));
        // Taken out again because the settings are cleared only once, before the first case.
        QSettings().remove(QStringLiteral("detection/turboTooSlow"));

        // Each search looks for the file it was asked for and does not fall back to another
        // installed model. An empty data folder in the third check gives an empty path.
        QCOMPARE(appModelPath(QStringLiteral("ggml-tiny.bin"), program), QString());
        QCOMPARE(extrasModelPath(QStringLiteral("ggml-tiny.bin"), data), QString());
        QCOMPARE(extrasModelPath(QStringLiteral("ggml-base.bin"), QString()), QString());
        QVERIFY(appModelPath(QStringLiteral("ggml-base.bin"), program)
                        .endsWith("/models/ggml-base.bin"));
    }

    // A model is found in each folder the help and the menu name: beside the program, the
    // user's own "models" folder (the one Reveal Whisper Model Folder opens on an installed
    // program), and the extras download's folder; the program's own copy wins.
    void findsAModelInEachFolder_data()
    {
        QTest::addColumn<QStringList>("placed"); // relative to "program" or "data"
        QTest::addColumn<QString>("found");
        QTest::newRow("beside the program") << QStringList{"program/models/ggml-base.bin"}
                                            << "program/models/ggml-base.bin";
        QTest::newRow("the user's models folder") << QStringList{"data/models/ggml-base.bin"}
                                                  << "data/models/ggml-base.bin";
        QTest::newRow("downloaded as an extra")
                << QStringList{"data/Extras/whisper-base/ggml-base.bin"}
                << "data/Extras/whisper-base/ggml-base.bin";
        // The folder that should win is filled last, here and in the next such row, so a search
        // that simply took the first file created would fail.
        QTest::newRow("the user's before the extra")
                << QStringList{"data/Extras/whisper-base/ggml-base.bin", "data/models/ggml-base.bin"}
                << "data/models/ggml-base.bin";
        QTest::newRow("the program's before the user's")
                << QStringList{"data/models/ggml-base.bin", "program/models/ggml-base.bin"}
                << "program/models/ggml-base.bin";
        QTest::newRow("nowhere") << QStringList{} << QString();
    }

    void findsAModelInEachFolder()
    {
        QFETCH(QStringList, placed);
        QFETCH(QString, found);
        QTemporaryDir root;
        const QString program = root.filePath(QStringLiteral("program"));
        const QString data = root.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(program));
        // 1000 bytes is far from a real model's size, so the search has to go by place and name
        // and not by size.
        for (const QString &file : placed)
            QVERIFY(makeFile(root.filePath(file), 1000));
        // An empty path stays empty, so "not found" cannot turn into a path that looks real.
        const auto absolute = [](const QString &path) {
            return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
        };
        const QString expected = found.isEmpty() ? QString() : absolute(root.filePath(found));
        QCOMPARE(absolute(installedModelPath(QStringLiteral("ggml-base.bin"), program, data)),
                 expected);
        // The model choice has to use the same folders in the same order as the direct search, or
        // the help and the automatic pick would disagree.
        QCOMPARE(absolute(buildModelChoice(QStringLiteral("fr"), program, data).basePath),
                 expected);
    }

    // The folder the menu opens is one the search reads.
    void revealedFolderIsSearched()
    {
        QTemporaryDir root;
        const QString program = root.filePath(QStringLiteral("program"));
        const QString data = root.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(program));
        const QString folder = modelFolderToReveal(program, data);
        // Neither models folder exists yet, and the user's own is chosen even so. makeFile()
        // creates it in the next step.
        QCOMPARE(folder, data + QStringLiteral("/models"));
        QVERIFY(makeFile(folder + QStringLiteral("/ggml-tiny.bin"), 1000));
        QCOMPARE(installedModelPath(QStringLiteral("ggml-tiny.bin"), program, data),
                 folder + QStringLiteral("/ggml-tiny.bin"));
        QVERIFY(makeFile(program + QStringLiteral("/models/ggml-base.bin"), 1000));
        // Once the program has a models folder of its own, that one is opened, although the user's
        // folder now holds a model too. This is the same order the search uses.
        QCOMPARE(modelFolderToReveal(program, data), program + QStringLiteral("/models"));
    }
};

QTEST_GUILESS_MAIN(TestModels)
#include "tst_models.moc"
#include "support/temphome.h"
