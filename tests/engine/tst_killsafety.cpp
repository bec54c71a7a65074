// A writer process saves through the engine in a loop and acknowledges each save that has
// returned in a file it syncs to disk; it is killed with SIGKILL at a random moment and the
// library is then opened as the program opens it. Nothing acknowledged may be missing, and
// the library must open without a quarantine, a restore or a failed integrity check. Some
// rounds also take backups, checkpoint the journal or restore a backup while being killed.
// The steps edit the running order, songs, a service template and a theme. A writer step
// acknowledged but not yet on disk fails the test.
//
// QIV_KILL_ROUNDS sets the number of rounds (default 8), QIV_KILL_SEED the random seed.

#include "engine/revozoruvengine.h"
#include "model/cue.h"
#include "model/libraryentry.h"
#include "model/servicetemplate.h"
#include "model/theme.h"
#include "store/store.h"
#include "store/storehealth.h"
#include "store/storesafety.h"
#include "support/temphome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

using namespace qiv;

namespace {

// Runs as two programs from one executable: the test, and a writer process that the test starts
// and kills. Both derive the steps from the mode, the round and the show at the start, through
// stepFor() and apply(), so the test can replay the writer's work from nothing but the number of
// acknowledged steps. It then opens the library, reads it into a Show and compares that with the
// replayed model. The state found becomes the start of the next round, so one library lives
// through all the rounds. A change to what a step does must be made both in apply() and in the
// writer's switch.
enum class Mode { edits, backups, checkpoints, restores };

// The order must follow Mode: the test picks the name by the enum's number, and the writer turns
// the name's index back into a Mode.
const QStringList modeNames{QStringLiteral("edits"), QStringLiteral("backups"),
                            QStringLiteral("checkpoints"), QStringLiteral("restores")};

// What the library holds as far as this test looks: the cues with their notes, in order, the
// songs' titles, and the names of the test's service template and theme.
struct Show
{
    // A list, so a cue in the wrong place counts as a difference and a lost move is noticed.
    QList<std::pair<QString, QString>> cues; // id, operator note
    // Sorted by id, so the order in which the library returns songs does not matter, and
    // editedSong() gets the same key order in both processes.
    QMap<QString, QString> songs;            // id, title
    QString templateName;
    QString themeName;

    bool operator==(const Show &other) const = default;
};

// The show and the newest backup's show, as the writer's steps change them.
struct Model
{
    // What the library should hold after the steps applied so far.
    Show now;
    Show backup;
};

// The summary at the end prints these as numbers, from 0 for appendCue to 10 for restore, so a new
// step in the middle shifts the meaning of that output.
enum class Step { appendCue, removeCue, moveToFront, note, editSong, addSong, renameTemplate,
                  renameTheme, backup, checkpoint, restore };

const QString templateId = QStringLiteral("kill-template");
const QString themeId = QStringLiteral("kill-theme");

// At 24 cues the append step turns into a removal, so the count then swings between 23 and 24.
constexpr int maxCues = 24;
// The library starts with 200 seed songs, which leaves room for 60 more; from then on the adding
// step edits instead.
constexpr int maxSongs = 260;

// The writer's step number s, as both the writer and the check work it out.
Step stepFor(Mode mode, int s, const Show &show)
{
    // These tests come first, so a special step takes the place of the ordinary one. In a backups
    // round steps 6, 13 and 20 are backups.
    if (mode == Mode::backups && s % 7 == 6)
        return Step::backup;
    // Steps 4, 9, 14 and so on take every turn of the default case below, so checkpoint rounds
    // edit songs but add none while the library has any.
    if (mode == Mode::checkpoints && s % 5 == 4)
        return Step::checkpoint;
    // Backup at step 5, restore at 11, backup at 17, restore at 23: each restore finds a backup
    // made six steps earlier in the same round. This is why the model need not know which backup
    // an earlier round left behind.
    if (mode == Mode::restores && s % 12 == 5)
        return Step::backup;
    if (mode == Mode::restores && s % 12 == 11)
        return Step::restore;
    switch (s % 5) {
    case 0:
        return show.cues.size() >= maxCues ? Step::removeCue : Step::appendCue;
    case 1:
        // Without a cue there is nothing to move or annotate, so both cases append one. With a
        // single cue the move goes from 0 to 0 and changes nothing.
        return show.cues.isEmpty() ? Step::appendCue : Step::moveToFront;
    case 2:
        // Both 7 and 17 leave 2 when divided by 5, so they can be reached in this case: steps 2
        // and 12 write notes, 7 renames the template and 17 the theme.
        if (s % 20 == 7)
            return Step::renameTemplate;
        if (s % 20 == 17)
            return Step::renameTheme;
        return show.cues.isEmpty() ? Step::appendCue : Step::note;
    case 3:
        return show.songs.isEmpty() ? Step::addSong : Step::editSong;
    default:
        return show.songs.size() >= maxSongs ? Step::editSong : Step::addSong;
    }
}

// Round and step together make the id unique, as in r3-c10. A repeated id would be renewed by the
// engine at load, and the model would no longer match.
QString cueId(int round, int s)
{
    return QStringLiteral("r%1-c%2").arg(round).arg(s);
}

QString songId(int round, int s)
{
    return QStringLiteral("r%1-s%2").arg(round).arg(s);
}

// The names a rename step s gives the test's service template or theme.
QString nameAt(Step step, int round, int s)
{
    // Step 7 of round 2 gives "Template at 7 of round 2". Any step other than renameTemplate gets
    // the theme's wording.
    return QStringLiteral("%1 at %2 of round %3")
            .arg(step == Step::renameTemplate ? QStringLiteral("Template")
                                              : QStringLiteral("Theme"))
            .arg(s)
            .arg(round);
}

// The song that step s edits.
QString editedSong(const Show &show, int s)
{
    // Walks through the sorted ids, one further every five steps. In round 0 step 3 takes index 0,
    // seed-000; step 4 adds r0-s4, which sorts before it, so step 8 with index 1 takes seed-000
    // again. The show must hold a song, or the remainder divides by zero; stepFor() gives editSong
    // only then.
    return show.songs.keys().value((s / 5) % show.songs.size());
}

// Changes the model as step s changes the library, without touching the library. The step must
// come from stepFor() with this same show: removeLast(), first() and editedSong() rely on the cues
// or songs it has checked for.
void apply(Model &model, Step step, int round, int s)
{
    Show &show = model.now;
    switch (step) {
    case Step::appendCue:
        show.cues.append({cueId(round, s), QString()});
        break;
    case Step::removeCue:
        show.cues.removeLast();
        break;
    case Step::moveToFront:
        show.cues.move(show.cues.size() - 1, 0);
        break;
    case Step::note:
        show.cues.first().second = QStringLiteral("note %1").arg(s);
        break;
    case Step::editSong:
        // The wording must equal the title the writer saves for the same step, since titles are
        // compared as text.
        show.songs[editedSong(show, s)] = QStringLiteral("Song edited at %1 of round %2").arg(s).arg(round);
        break;
    case Step::addSong:
        show.songs.insert(songId(round, s), QStringLiteral("Song added at %1").arg(s));
        break;
    case Step::renameTemplate:
        show.templateName = nameAt(step, round, s);
        break;
    case Step::renameTheme:
        show.themeName = nameAt(step, round, s);
        break;
    case Step::backup:
        // A full copy, so later steps leave it alone. With a backup at step 5 and a restore at 11,
        // the changes of steps 6 to 10 are gone from the show.
        model.backup = show;
        break;
    // Moves data from the journal into the database file, so the show stays the same.
    case Step::checkpoint:
        break;
    case Step::restore:
        // The restore, then a new engine on the restored library, whose open takes a backup.
        show = model.backup;
        // The backup stays as it is: the one taken on reopening holds the very show that was just
        // restored.
        break;
    }
}

// Used by both processes, so the writer's starting model and the test's findings are read in the
// same way. A template or theme that does not exist yet leaves its name empty.
Show showOf(const RevozoruvEngine &engine)
{
    Show show;
    for (const Cue &cue : engine.runningOrder().cues())
        show.cues.append({cue.id, cue.operatorNote});
    for (const LibraryEntry &song : engine.songLibrary().songs())
        show.songs.insert(song.id, song.title);
    for (const ServiceTemplate &plan : engine.runningOrder().presentation().serviceTemplates) {
        if (plan.id == templateId)
            show.templateName = plan.name;
    }
    for (const Theme &theme : engine.themeModel().themes()) {
        if (theme.id == themeId)
            show.themeName = theme.name;
    }
    return show;
}

LibraryEntry songWith(const QString &id, const QString &title, int verses)
{
    LibraryEntry entry;
    entry.id = id;
    entry.title = title;
    entry.artist = QStringLiteral("Writer");
    // Each verse has four lines, so a seed song with 8 verses has 32 and a song added by the
    // writer with 4 verses has 16. Only the title enters the comparison; the lines give the entry
    // its size.
    for (int v = 0; v < verses; ++v) {
        SongSection section;
        section.label = QStringLiteral("Verse %1").arg(v + 1);
        for (int l = 0; l < 4; ++l)
            section.lines.append(QStringLiteral("Line %1 of verse %2 of %3, sung by everyone in "
                                                "the room")
                                         .arg(l)
                                         .arg(v)
                                         .arg(id));
        entry.sections.append(section);
    }
    return entry;
}

// The writer: argv = program --writer database acknowledgements mode round.
int runWriter(int argc, char **argv)
{
    // Needed by Qt for loading the SQL driver. exec() is never called, so a save that waited for
    // the event loop would be acknowledged without having happened, and the test would fail.
    QCoreApplication app(argc, argv);
    const QString database = QString::fromLocal8Bit(argv[2]);
    const QByteArray acks = argv[3];
    // A name not in the list would give -1, which is no Mode; the test passes only names from
    // modeNames.
    const Mode mode = Mode(modeNames.indexOf(QString::fromLatin1(argv[4])));
    const int round = QByteArray(argv[5]).toInt();
    const int ackFile = ::open(acks.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // The exit codes tell the causes apart: 2 for this file, 3 for a failed acknowledgement, 4 for
    // a restore that found nothing, 5 for a problem reported by the store.
    if (ackFile < 0)
        return 2;
    // Returns only after fsync, so a step's number is on record before the next step starts. A
    // short write counts as a failure too, because a cut number would mislead the count.
    const auto acknowledge = [ackFile](int s) {
        const QByteArray line = QByteArray::number(s) + '\n';
        if (::write(ackFile, line.constData(), size_t(line.size())) != line.size()
            || ::fsync(ackFile) != 0)
            ::_exit(3);
    };

    auto engine = std::make_unique<RevozoruvEngine>(database, nullptr);
    Model model;
    model.now = showOf(*engine);
    // The test starts its replay with the same pair, the starting show for both parts.
    model.backup = model.now;
    bool failed = false;
    // Set after the engine is built, so it hears of the steps and of engines reopened after a
    // restore, not of the first open.
    StoreHealth::instance().setListener([&failed](StoreHealth::Kind kind, const QString &text) {
        if (kind == StoreHealth::Kind::WriteFailed || kind == StoreHealth::Kind::Quarantined) {
            std::fprintf(stderr, "writer: %s\n", qPrintable(text));
            failed = true;
        }
    });
    const QString checkpointer = QStringLiteral("checkpointer");
    {
        // A second connection beside the engine's own. The handle goes at the end of the block,
        // but the connection stays registered under its name and is looked up there by the
        // checkpoint step.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), checkpointer);
        db.setDatabaseName(database);
        db.open();
    }
    // Has no end of its own: the writer runs until it is killed or one of the returns below
    // reports a failure.
    for (int s = 0;; ++s) {
        // Chosen from the model before the step, just as the test does in its replay.
        const Step step = stepFor(mode, s, model.now);
        switch (step) {
        case Step::appendCue: {
            Cue cue;
            cue.id = cueId(round, s);
            cue.kind = CueKind::custom;
            cue.title = QStringLiteral("Item %1").arg(s);
            cue.slides.append(Slide::fromLines({cue.title}, QString()));
            engine->runningOrder().append(cue);
            break;
        }
        case Step::removeCue:
            // The model's last cue gives the id, and apply() then drops that same last entry.
            engine->removeCue(model.now.cues.last().first);
            break;
        case Step::moveToFront:
            engine->moveCue(int(engine->runningOrder().cues().size()) - 1, 0);
            break;
        case Step::note:
            engine->runningOrder().setCueOperatorNote(model.now.cues.first().first,
                                                      QStringLiteral("note %1").arg(s));
            break;
        case Step::editSong: {
            const QString id = editedSong(model.now, s);
            // A copy of the stored entry, so the verses are kept and only the title changes. The
            // result of find() is used unchecked, which holds as long as model and library agree
            // on the ids.
            LibraryEntry entry = *engine->songLibrary().find(id);
            entry.title = QStringLiteral("Song edited at %1 of round %2").arg(s).arg(round);
            engine->saveSong(entry);
            break;
        }
        case Step::addSong:
            engine->songLibrary().add(
                    songWith(songId(round, s), QStringLiteral("Song added at %1").arg(s), 4));
            break;
        case Step::renameTemplate:
            engine->runningOrder().saveServiceTemplate({templateId, nameAt(step, round, s), {}});
            break;
        case Step::renameTheme: {
            Theme theme;
            theme.id = themeId;
            theme.name = nameAt(step, round, s);
            // The id is fixed, so the first rename creates the theme and later ones replace it.
            engine->themeModel().upsert(theme);
            break;
        }
        case Step::backup:
            StoreHealth::instance().backupNow();
            break;
        case Step::checkpoint: {
            QSqlQuery query(QSqlDatabase::database(checkpointer));
            // Copies the write-ahead log into the database and cuts the log file to zero length.
            // The outcome is not looked at, since the show is the same either way.
            query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            break;
        }
        case Step::restore:
            if (StoreHealth::instance().restoreLatestBackup().isEmpty()) {
                std::fprintf(stderr, "writer: nothing restored\n");
                return 4;
            }
            // The old engine must be gone before the new one opens the database. The assignment
            // alone would build the new engine first and have both open at once.
            engine.reset();
            engine = std::make_unique<RevozoruvEngine>(database, nullptr);
            break;
        }
        // Checked before the acknowledgement, so a step whose write was reported as failed is
        // never counted as saved.
        if (failed)
            return 5;
        apply(model, step, round, s);
        // Last of all, after the engine call has returned. Acknowledging earlier would promise a
        // save that a kill could still prevent.
        acknowledge(s);
    }
}

} // namespace

class TestKillSafety : public QObject
{
    Q_OBJECT

    std::unique_ptr<qiv::test::TempHome> m_home;
    // The same path for every round; the library is not reset in between.
    QString m_database;

    // Opens the library as the program does and reads the show; fails on a quarantine, a
    // restore or a failed integrity check.
    bool openAndRead(Show &show, QString &why)
    {
        QList<StoreHealth::Kind> kinds;
        QStringList texts;
        // Set before the engine exists, because the reports of interest come from its constructor.
        // It captures locals by reference and is therefore taken off again right after.
        StoreHealth::instance().setListener([&](StoreHealth::Kind kind, const QString &text) {
            kinds.append(kind);
            texts.append(text);
        });
        RevozoruvEngine engine(m_database, nullptr);
        StoreHealth::instance().setListener({});
        const BackupPolicy &policy = engine.store().policy();
        // Looks at the reports and also at the pending state on disk, so a quarantine still
        // waiting is caught even if this open did not report one.
        if (kinds.contains(StoreHealth::Kind::Quarantined) || StoreSafety::isQuarantinePending(policy)) {
            why = QStringLiteral("quarantined: ") + texts.join(QStringLiteral("; "));
            return false;
        }
        // Means a restore during this open. One made by the writer as a step is expected and is
        // not seen by this listener.
        if (kinds.contains(StoreHealth::Kind::Restored)) {
            why = QStringLiteral("restored at open");
            return false;
        }
        // The lock is part of the check: a killed writer must not leave one behind that keeps the
        // next engine from writing.
        if (!engine.store().isOpen() || !engine.store().holdsLock()) {
            why = QStringLiteral("not open for writing: ") + texts.join(QStringLiteral("; "));
            return false;
        }
        {
            // Runs on the engine's own connection, in a block of its own so that the query is
            // finished before the engine closes. SQLite answers a sound database with the single
            // row "ok"; otherwise the first row names a problem and goes into the message.
            QSqlQuery query(QSqlDatabase::database(engine.store().connectionName()));
            if (!query.exec(QStringLiteral("PRAGMA integrity_check")) || !query.next()
                || query.value(0).toString() != QLatin1String("ok")) {
                why = QStringLiteral("integrity check: ") + query.value(0).toString()
                      + query.lastError().text();
                return false;
            }
        }
        // The engine is local, so it closes on return and the next writer can take the lock.
        show = showOf(engine);
        return true;
    }

    static QString describe(const Show &show)
    {
        QStringList cues;
        // After steps 0 to 2 of the first round this gives r0-c0(note 2); a cue without a note
        // shows its id alone.
        for (const auto &[id, note] : show.cues)
            cues.append(note.isEmpty() ? id : id + u'(' + note + u')');
        return QStringLiteral("%1 songs; template \"%2\", theme \"%3\"; cues %4")
                .arg(show.songs.size())
                .arg(show.templateName, show.themeName, cues.join(u' '));
    }

    static int acknowledged(const QString &path)
    {
        QFile file(path);
        // A writer killed before it created the file has acknowledged nothing, so a missing file
        // counts as 0 steps.
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        const QList<QByteArray> lines = file.readAll().split('\n');
        int count = 0;
        for (const QByteArray &line : lines) {
            // The text ends in a newline, so split() leaves an empty last piece, which ends the
            // count.
            if (line.isEmpty())
                break;
            if (line.toInt() != count)
                return -1;
            ++count;
        }
        return count;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_home = std::make_unique<qiv::test::TempHome>();
        m_home->keepServicesLocal();
        m_database = m_home->dataDir() + QStringLiteral("/qiv.db");
        // A library with some weight, so that a backup or a restore takes a while.
        RevozoruvEngine engine(m_database, nullptr);
        engine.songLibrary().setBatchOpen(true);
        // The 200 songs of 32 lines each come to 6400 lines. The numbers are padded to three
        // digits, as in seed-007, so sorting by id gives the order of creation.
        for (int i = 0; i < 200; ++i)
            engine.songLibrary().add(
                    songWith(QStringLiteral("seed-%1").arg(i, 3, 10, QLatin1Char('0')),
                             QStringLiteral("Seed song %1").arg(i), 8));
        engine.songLibrary().setBatchOpen(false);
    }

    void killedAtRandom()
    {
        // A value that is not a number reads as 0, and then no round is run.
        const int rounds = qEnvironmentVariableIsSet("QIV_KILL_ROUNDS")
                                   ? qEnvironmentVariableIntValue("QIV_KILL_ROUNDS")
                                   : 8;
        const quint32 seed = qEnvironmentVariableIsSet("QIV_KILL_SEED")
                                     ? quint32(qEnvironmentVariableIntValue("QIV_KILL_SEED"))
                                     : QRandomGenerator::system()->generate();
        // Printed so that a run can be repeated with the same delays. The step a delay hits still
        // depends on the speed of the machine.
        qInfo("seed %u, %d rounds", seed, rounds);
        QRandomGenerator random(seed);
        Show start;
        QString why;
        QVERIFY2(openAndRead(start, why), qPrintable(why));
        QMap<QString, int> kills;
        for (int round = 0; round < rounds; ++round) {
            // Takes the modes in turn, so the default of 8 rounds runs each one twice.
            const Mode mode = Mode(round % 4);
            // A file of its own for each round, since the writer appends and its step numbers
            // start at 0 again.
            const QString acks = m_home->dataDir() + QStringLiteral("/acks-%1.txt").arg(round);
            QProcess writer;
            writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            writer.start(QCoreApplication::applicationFilePath(),
                         {QStringLiteral("--writer"), m_database, acks, modeNames.at(int(mode)),
                          QString::number(round)});
            QVERIFY(writer.waitForStarted(10000));
            // Checkpoint rounds live past the second after which the store's own thread
            // checkpoints the journal.
            const int delay = 50 + int(random.bounded(mode == Mode::checkpoints ? 2450 : 750));
            QThread::msleep(ulong(delay));
            QVERIFY2(writer.state() == QProcess::Running,
                     qPrintable(QStringLiteral("round %1: the writer stopped with %2")
                                        .arg(round)
                                        .arg(writer.exitCode())));
            ::kill(pid_t(writer.processId()), SIGKILL);
            // The process must be gone before the library is opened here, or it could still hold
            // the lock.
            QVERIFY(writer.waitForFinished(10000));

            const int count = acknowledged(acks);
            QVERIFY2(count >= 0, "acknowledgements out of order");
            Model before{start, start};
            Model after = before;
            // Goes one step beyond the acknowledged ones. With a count of 3, steps 0, 1 and 2 are
            // acknowledged: before ends up after step 2 and after includes step 3. With a count of
            // 0, before is the starting show.
            for (int s = 0; s <= count; ++s) {
                before = after;
                apply(after, stepFor(mode, s, after.now), round, s);
            }
            // The step under way, worked out from the show it started from, because stepFor() may
            // choose differently for another one.
            const Step next = stepFor(mode, count, before.now);
            Show found;
            QVERIFY2(openAndRead(found, why),
                     qPrintable(QStringLiteral("round %1 (%2, %3 acknowledged, killed at %4 ms): %5")
                                        .arg(round)
                                        .arg(modeNames.at(int(mode)))
                                        .arg(count)
                                        .arg(delay)
                                        .arg(why)));
            // The state after the last acknowledged step, or after the one under way.
            QVERIFY2(found == before.now || found == after.now,
                     qPrintable(QStringLiteral("round %1 (%2, killed at %3 ms): %4 steps "
                                               "acknowledged, the library holds %5; expected %6")
                                        .arg(round)
                                        .arg(modeNames.at(int(mode)))
                                        .arg(delay)
                                        .arg(count)
                                        .arg(describe(found), describe(before.now))));
            ++kills[QString::number(int(next))];
            // Takes what was found and not the model, since the step under way may or may not have
            // been saved. The next writer reads this same state when it starts.
            start = found;
        }
        qInfo() << "steps under way when killed (step kind: rounds):" << kills;
    }
};

int main(int argc, char **argv)
{
    // Six arguments with the program name: --writer, database, acknowledgements, mode and round.
    // Decided before the application object is made, because runWriter() creates its own and Qt
    // allows one at a time.
    if (argc >= 6 && qstrcmp(argv[1], "--writer") == 0)
        return runWriter(argc, argv);
    QCoreApplication app(argc, argv);
    TestKillSafety test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killsafety.moc"
