// The song lesson store and the store of recorded services, on real files: what they take and
// refuse, their limits, verdicts and resets, merging and pruning, and unreadable files kept aside.

#include "detection/learning/detectionreplaystore.h"
#include "detection/learning/learnedtranscriptionstore.h"
#include "detection/learning/songlessonstore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

using namespace qiv;

namespace {

// Service ids are local dates: every check runs in one fixed zone, 13 hours ahead in March.
const bool kZone = [] {
    // The variable must be set before tzset, which makes the C library read it again. Running this
    // in the initialiser of a constant puts it ahead of the constants defined below and of main,
    // so no local date is worked out in the machine's own zone.
    qputenv("TZ", "Pacific/Auckland");
    tzset();
    return true;
}();

const QDateTime kSunday(QDate(2026, 3, 1), QTime(11, 30), Qt::UTC); // 2 March in Auckland

SongLesson lesson(const QString &heard, const QString &song,
                  LessonSource source = LessonSource::operatorCorrection, bool negative = false,
                  const QDateTime &at = kSunday)
{
    // The service is left empty here, so makeSongLesson takes it from the local date of the given
    // time. The slide of -1 means none.
    return makeSongLesson(heard, song, source, at, negative, -1, QString());
}

// A file that cannot be opened, or does not hold a JSON object, gives an empty object, so a later
// comparison fails instead of crashing.
QJsonObject readObject(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QVERIFY in a helper returns only from the helper. The test is marked as failed but carries
    // on after the call.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList asideFiles(const QString &folder, const QString &name)
{
    return QDir(folder).entryList({name + QStringLiteral(".damaged-*")}, QDir::Files);
}

// Lines are one second apart and numbered from 0, so a line's text tells its place after sorting,
// merging or trimming.
ServiceReplay day(const QString &id, int lines, const QDateTime &from = kSunday)
{
    ServiceReplay replay;
    replay.serviceID = id;
    for (int i = 0; i < lines; ++i)
        replay.lines.append({from.addSecs(i), QStringLiteral("line %1").arg(i)});
    return replay;
}

} // namespace

// The tests work through the stores' public calls and, where the form on disk matters, read or
// write the files directly. What was saved is usually checked by opening a second store on the
// same folder, which sees only what reached the disk. Stores given no folder serve the tests of
// limits, where many entries are added and files do not matter.
class TestLessonStores : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString folder() const { return m_dir.path(); }

private Q_SLOTS:
    void init()
    {
        // One temporary folder serves the whole class. It is emptied and made again before every
        // test and row, so that no store reads files left by the one before.
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
    }

    void lessonsHaveLocalServiceDates()
    {
        const SongLesson made = lesson(QStringLiteral("holy holy"), QStringLiteral("s"));
        // 11:30 UTC is 00:30 on the next day in Auckland, so an id taken from the UTC date would
        // be a day early.
        QCOMPARE(made.serviceID, QStringLiteral("2026-03-02"));
        // A lesson has version 0 until a verdict takes it in and gives it the store's new version.
        QCOMPARE(made.version, 0);
        QVERIFY(!made.id.contains(u'{'));
        // Case and punctuation go, and so do fillers such as "oh", "yeah" and "a". The limits on
        // lesson length count only the words left here.
        QCOMPARE(lessonWords(QStringLiteral("Oh, oh yeah a holy NIGHT")),
                 (QStringList{QStringLiteral("holy"), QStringLiteral("night")}));
    }

    void addPendingRefusals_data()
    {
        QTest::addColumn<QString>("heard");
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<QString>("backing"); // a lesson of the song pending first, by source name
        QTest::addColumn<bool>("added");
        QTest::newRow("one lesson word") << "holy" << 0 << false << "" << false;
        // Three words are heard but none is a lesson word, so the text is refused just as a single
        // word is.
        QTest::newRow("filler words only") << "oh yeah oh" << 0 << false << "" << false;
        QTest::newRow("two words") << "holy night" << 0 << false << "" << true;
        // The song has a lesson that could back this one, so the refusal comes from the lesson
        // being negative.
        QTest::newRow("untouched, negative") << "holy night" << 4 << true << "acceptedSuggestion"
                                             << false;
        QTest::newRow("untouched, unbacked") << "holy night" << 4 << false << "" << false;
        // Untouched lessons cannot back each other; if they could, one of them would be enough to
        // let in any number more.
        QTest::newRow("untouched, backed only by untouched")
                << "holy night" << 4 << false << "untouched" << false;
        QTest::newRow("untouched, backed by a suggestion")
                << "holy night" << 4 << false << "acceptedSuggestion" << true;
    }
    void addPendingRefusals()
    {
        QFETCH(QString, heard);
        QFETCH(int, source);
        QFETCH(bool, negative);
        QFETCH(QString, backing);
        QFETCH(bool, added);
        SongLessonStore store(folder());
        if (backing == QLatin1String("untouched")) {
            // Only a file holds untouched lessons.
            SongLessonStore writer(folder());
            writer.addPending(lesson(QStringLiteral("silent night"), QStringLiteral("song"),
                                     LessonSource::acceptedSuggestion));
            // The verdict moves the suggestion into the active list of the file, where its source
            // is then rewritten to "untouched".
            writer.applyVerdict(true, std::nullopt, std::nullopt, kSunday);
            QJsonObject root = readObject(writer.filePath());
            QJsonArray active = root.value(QStringLiteral("active")).toArray();
            QJsonObject first = active.at(0).toObject();
            first.insert(QStringLiteral("source"), QStringLiteral("untouched"));
            active.replace(0, first);
            root.insert(QStringLiteral("active"), active);
            writeFile(writer.filePath(), QJsonDocument(root).toJson());
        } else if (!backing.isEmpty()) {
            QVERIFY(store.addPending(lesson(QStringLiteral("silent night"), QStringLiteral("song"),
                                            lessonSourceFromName(backing))));
        }
        // A new store is opened because the one above may have read the folder before the file was
        // edited by hand.
        SongLessonStore checked(folder());
        const qsizetype before = checked.pendingLessons().size();
        QCOMPARE(checked.addPending(
                         lesson(heard, QStringLiteral("song"), LessonSource(source), negative)),
                 added);
        QCOMPARE(checked.pendingLessons().size(), before + (added ? 1 : 0));
        // Yet another store reads the count from disk, which shows that addPending saves at once
        // and that a refused lesson is not written.
        QCOMPARE(SongLessonStore(folder()).pendingLessons().size(), before + (added ? 1 : 0));
    }

    void pendingCapDropsTheOldest()
    {
        SongLessonStore store{QString()};
        // The condition includes the limit itself, so 501 lessons go in, numbered 0 to 500, and
        // number 0 has to make way. Adding still succeeds when the list is full.
        for (int i = 0; i <= SongLessonStore::pendingLimit; ++i)
            QVERIFY(store.addPending(lesson(QStringLiteral("line number %1").arg(i),
                                            QStringLiteral("s"))));
        const QList<SongLesson> pending = store.pendingLessons();
        QCOMPARE(pending.size(), 500);
        QCOMPARE(pending.first().heard, QStringLiteral("line number 1"));
    }

    void verdicts()
    {
        SongLessonStore store(folder());
        // A verdict with nothing pending must change nothing: no new version and no line in the
        // history, even with tallies given.
        store.applyVerdict(true, ReplayTally{}, ReplayTally{}, kSunday);
        QCOMPARE(store.version(), 0);
        QVERIFY(store.history().isEmpty());

        store.addPending(lesson(QStringLiteral("holy night"), QStringLiteral("a")));
        const ReplayTally before{3, 1, 2, 0, 0};
        const ReplayTally after{3, 2, 1, 0, 1};
        store.applyVerdict(false, before, after, kSunday);
        // A refusal also uses up a version. Its lessons leave the pending list without becoming
        // active, so they are not checked again.
        QCOMPARE(store.version(), 1);
        QVERIFY(store.pendingLessons().isEmpty());
        QVERIFY(store.activeLessons().isEmpty());

        // Six kept verdicts: the five newest snapshots stay.
        for (int i = 0; i < 6; ++i) {
            store.addPending(lesson(QStringLiteral("verse number %1").arg(i), QStringLiteral("a")));
            store.applyVerdict(true, before, before, kSunday.addSecs(i));
        }
        SongLessonStore reread(folder());
        // One refusal and six kept verdicts make version 7. Each kept verdict saved the state
        // before it, versions 1 to 6, and the cap of five drops version 1.
        QCOMPARE(reread.version(), 7);
        const QList<LessonSnapshot> snapshots = reread.snapshots();
        QCOMPARE(snapshots.size(), 5);
        QCOMPARE(snapshots.first().version, 2); // the version before the second kept verdict
        // Version 2 came from the first kept verdict, so its snapshot holds that one lesson.
        QCOMPARE(snapshots.first().lessons.size(), 1);
        QCOMPARE(reread.activeLessons().size(), 6);
        QCOMPARE(reread.activeLessons().last().version, 7);
        const QList<LessonHistoryEntry> history = reread.history();
        // The history is not cut along with the snapshots: all seven verdicts are still there,
        // beginning with the refusal.
        QCOMPARE(history.size(), 7);
        QCOMPARE(history.first().kind, QStringLiteral("refused"));
        QCOMPARE(history.first().version, 1);
        QCOMPARE(history.first().lessons, 1);
        QCOMPARE(history.first().before, std::optional(before));
        QCOMPARE(history.first().after, std::optional(after));
    }

    void verdictConcernsOnlyTheReplayedLessons()
    {
        SongLessonStore store{QString()};
        store.addPending(lesson(QStringLiteral("holy night"), QStringLiteral("a")));
        // The id is noted before the second lesson arrives, as when a lesson comes in while a
        // replay check is still running.
        const QString replayed = store.pendingLessons().first().id;
        store.addPending(lesson(QStringLiteral("silent night"), QStringLiteral("a")));
        // Only lessons in the set are decided. The other was not part of the replay, so it must
        // stay pending for a later check instead of becoming active untested.
        store.applyVerdict(true, std::nullopt, std::nullopt, kSunday, QSet<QString>{replayed});
        QCOMPARE(store.activeLessons().size(), 1);
        QCOMPARE(store.activeLessons().first().id, replayed);
        QCOMPARE(store.pendingLessons().size(), 1);
        QCOMPARE(store.pendingLessons().first().heard, QStringLiteral("silent night"));
        QCOMPARE(store.history().last().lessons, 1);
    }

    void activeCapDropsTheOldestByTime()
    {
        SongLessonStore store{QString()};
        // Four verdicts of newer lessons, then one that adds the oldest and a newer lesson: the
        // cap goes by time, not by version.
        for (int b = 0; b < 4; ++b) {
            // Each round adds exactly as many lessons as may be pending, so none is lost before
            // its verdict. Four rounds fill the active list to its limit of 2000, with every
            // lesson one second after the one before.
            for (int i = 0; i < 500; ++i)
                store.addPending(lesson(QStringLiteral("new line %1 %2").arg(b).arg(i),
                                        QStringLiteral("a"), LessonSource::operatorCorrection,
                                        false, kSunday.addSecs(b * 500 + i)));
            store.applyVerdict(true, std::nullopt, std::nullopt, kSunday);
        }
        store.addPending(lesson(QStringLiteral("old line"), QStringLiteral("a"),
                                LessonSource::operatorCorrection, false, kSunday.addDays(-10)));
        store.addPending(lesson(QStringLiteral("newest line"), QStringLiteral("a"),
                                LessonSource::operatorCorrection, false, kSunday.addDays(1)));
        store.applyVerdict(true, std::nullopt, std::nullopt, kSunday);
        const QList<SongLesson> active = store.activeLessons();
        QCOMPARE(active.size(), 2000);
        QCOMPARE(active.first().heard, QStringLiteral("new line 0 1"));
        QCOMPARE(active.last().heard, QStringLiteral("newest line"));
    }

    void resetKeepsHistoryAndMigratedIds()
    {
        LearnedTranscriptionStore learned{QString()};
        learned.add(QStringLiteral("cue-a"), 1, QString(), QStringLiteral("amazing grace how sweet"),
                    0.9, kSunday);
        learned.add(QStringLiteral("cue-b"), 0, QString(), QStringLiteral("unknown words here"), 0.9,
                    kSunday);
        learned.add(QStringLiteral("cue-a"), 2, QString(), QStringLiteral("grace"), 0.9, kSunday);
        QSet<QString> known{QStringLiteral("cue-a")};
        // The lambda refers to the set itself, so inserting a cue later changes its answer. An
        // empty key means the cue is not known.
        auto keyOf = [&](const QString &cue) { return known.contains(cue) ? cue : QString(); };

        SongLessonStore store(folder());
        QCOMPARE(store.migrateLearnedTranscriptions(learned.entries(), keyOf), 1);
        // Both entries of cue-a are marked as done. The entry of cue-b is not, because its song
        // could not be found, and so it remains open for another try.
        QCOMPARE(store.migratedLearnedIds().size(), 2); // the single word is marked, not learned
        const SongLesson typed = store.pendingLessons().first();
        QCOMPARE(typed.source, LessonSource::typedCorrection);
        QCOMPARE(typed.slideIndex, 1);
        QCOMPARE(typed.songKey, QStringLiteral("cue-a"));
        QCOMPARE(store.migrateLearnedTranscriptions(learned.entries(), keyOf), 0);

        // The unknown cue is tried again once it is known.
        known.insert(QStringLiteral("cue-b"));
        // Only the entry of cue-b is left to do. The other two are skipped by their marks, which
        // now number three.
        QCOMPARE(store.migrateLearnedTranscriptions(learned.entries(), keyOf), 1);

        store.addPending(lesson(QStringLiteral("holy night"), QStringLiteral("a")));
        store.applyVerdict(true, std::nullopt, std::nullopt, kSunday);
        store.addPending(lesson(QStringLiteral("silent night"), QStringLiteral("a")));
        store.addPending(lesson(QStringLiteral("joyful night"), QStringLiteral("a")));
        store.reset(kSunday.addSecs(60));
        SongLessonStore reread(folder());
        QVERIFY(reread.activeLessons().isEmpty());
        QVERIFY(reread.pendingLessons().isEmpty());
        QVERIFY(reread.snapshots().isEmpty());
        QCOMPARE(reread.history().size(), 2);
        QCOMPARE(reread.history().last().kind, QStringLiteral("reset"));
        // The count covers everything the reset threw away: three active lessons, two typed and
        // one added by hand, plus the two still pending.
        QCOMPARE(reread.history().last().lessons, 5);
        QVERIFY(!reread.history().last().before);
        QCOMPARE(reread.migratedLearnedIds().size(), 3);
        // The marks outlive the reset on purpose of the count above: without them, the next
        // migration would bring back the typed lessons that were just cleared.
        QCOMPARE(reread.migrateLearnedTranscriptions(learned.entries(), keyOf), 0);
    }

    void fileForm()
    {
        {
            SongLessonStore store(folder());
            SongLesson made = lesson(QStringLiteral("holy night"), QStringLiteral("a"));
            store.addPending(made);
            // The changed copy keeps the id of the first lesson and is still added, so pending
            // lessons are not told apart by id when they go in.
            made.slideIndex = 3;
            made.heard = QStringLiteral("silent night");
            store.addPending(made);
        }
        const QJsonObject root = readObject(folder() + QStringLiteral("/SongLessons.json"));
        QCOMPARE(root.value(QStringLiteral("format")).toString(), QStringLiteral("qiv-song-lessons/1"));
        const QJsonArray pending = root.value(QStringLiteral("pending")).toArray();
        // A lesson without a slide leaves the field out instead of writing -1. Reading must turn
        // the missing field back into -1, since 0 is a real slide.
        QVERIFY(!pending.at(0).toObject().contains(QStringLiteral("slideIndex")));
        QCOMPARE(pending.at(1).toObject().value(QStringLiteral("slideIndex")).toInt(), 3);
        QCOMPARE(pending.at(0).toObject().value(QStringLiteral("at")).toString(),
                 QStringLiteral("2026-03-01T11:30:00.000Z"));
        const QList<SongLesson> back = SongLessonStore(folder()).pendingLessons();
        QCOMPARE(back.at(0).slideIndex, -1);
        QCOMPARE(back.at(1).slideIndex, 3);
        QCOMPARE(back.at(0).at, kSunday);
    }

    void outOfRangeNumbersReadAsDefaults()
    {
        // Each value breaks a different rule: negative, too large for an int, not a whole number,
        // not a number at all, or a source name in the wrong case. None of them may cost the rest
        // of the file, so the lesson and the history row are still read.
        writeFile(folder() + QStringLiteral("/SongLessons.json"), R"({
            "version": -4,
            "pending": [{"heard": "a b", "slideIndex": 1e12, "version": 2.5,
                         "source": "TypedCorrection"}],
            "history": [{"version": "x", "kind": "kept", "lessons": -1,
                         "before": {"right": -2, "wrong": 1.5, "none": 3}}]
        })");
        SongLessonStore store(folder());
        QCOMPARE(store.version(), 0);
        const SongLesson read = store.pendingLessons().first();
        QCOMPARE(read.slideIndex, -1);
        QCOMPARE(read.version, 0);
        // Source names are matched with exact case, and an unknown one falls back to untouched,
        // the source with the lowest starting weight.
        QCOMPARE(read.source, LessonSource::untouched);
        const LessonHistoryEntry row = store.history().first();
        QCOMPARE(row.version, 0);
        QCOMPARE(row.lessons, 0);
        // Each number of a tally is judged by itself: -2 and 1.5 become 0, while the valid 3 is
        // kept. The missing "after" stays absent and is not read as a tally of zeros.
        QCOMPARE(row.before, std::optional(ReplayTally{0, 0, 3, 0, 0}));
        QVERIFY(!row.after);
    }

    void unreadableFilesAreKeptAside_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("lessons, not JSON") << "SongLessons.json" << QByteArray("{\"active\": [");
        // This is valid JSON of the wrong kind: the lessons file holds an object. The captured
        // lines below are the opposite case, a list expected and an object found.
        QTest::newRow("lessons, a list") << "SongLessons.json" << QByteArray("[1]");
        QTest::newRow("captured lines, an object") << "LearnedTranscriptions.json"
                                                   << QByteArray("{\"id\": 1}");
        QTest::newRow("a recorded day, cut short") << "DetectionReplay/2026-03-02.json"
                                                   << QByteArray("{\"lines\": [{\"t\": 1");
    }
    void unreadableFilesAreKeptAside()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QDir().mkpath(folder() + QStringLiteral("/DetectionReplay"));
        const QString path = folder() + u'/' + name;
        writeFile(path, content);
        const QString where = QFileInfo(path).path();
        const QString file = QFileInfo(path).fileName();

        // The expected warning has to be announced before the code that prints it, and the test
        // fails if it never comes. The file name is escaped because its dot would otherwise match
        // any character.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("could not be read; kept as %1.damaged-")
                                                        .arg(QRegularExpression::escape(file))));
        if (name.startsWith(QLatin1String("SongLessons"))) {
            SongLessonStore store(folder());
            QVERIFY(asideFiles(where, file).isEmpty()); // reading alone moves nothing
            QVERIFY(store.addPending(lesson(QStringLiteral("holy night"), QStringLiteral("a"))));
            // The new lesson is stored in a fresh file, so a damaged one does not stop the store
            // from saving.
            QCOMPARE(SongLessonStore(folder()).pendingLessons().size(), 1);
        } else if (name.startsWith(QLatin1String("Learned"))) {
            LearnedTranscriptionStore store(folder());
            QVERIFY(asideFiles(where, file).isEmpty());
            QVERIFY(store.add(QStringLiteral("c"), 0, QString(), QStringLiteral("holy night"), 0.9,
                              kSunday));
            QCOMPARE(LearnedTranscriptionStore(folder()).entries().size(), 1);
        } else {
            // This store is given the folder of the recorded days itself, whereas the other two
            // are given the folder above it.
            DetectionReplayStore store(where);
            QVERIFY(store.all().isEmpty());
            store.save(day(QStringLiteral("2026-03-02"), 2));
            QCOMPARE(store.all().size(), 1);
        }
        const QStringList aside = asideFiles(where, file);
        QCOMPARE(aside.size(), 1);
        QFile kept(where + u'/' + aside.first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The file set aside must hold the same bytes as before, so that whatever can still be
        // read in it is not lost.
        QCOMPARE(kept.readAll(), content);
    }

    void replaysMergeByDay()
    {
        const QString where = folder() + QStringLiteral("/DetectionReplay");
        DetectionReplayStore store(where);
        ServiceReplay onlySetlist;
        onlySetlist.serviceID = QStringLiteral("2026-03-02");
        onlySetlist.setlist = QStringList{QStringLiteral("b")};
        // A setlist alone, with no lines and no outcomes, is not worth a record, so no file is
        // written.
        store.save(onlySetlist);
        QVERIFY(QDir(where).entryList(QDir::Files).isEmpty());

        // The later part of the day is saved first, so lines merely appended would come out in the
        // wrong order. Sorted by time, they lie at 0, 1, 100 and 101 s.
        ServiceReplay first = day(QStringLiteral("2026-03-02"), 2, kSunday.addSecs(100));
        first.setlist = QStringList{QStringLiteral("b"), QStringLiteral("a")};
        first.outcomes.append({kSunday.addSecs(100), QStringLiteral("b"), true});
        store.save(first);
        ServiceReplay second = day(QStringLiteral("2026-03-02"), 2);
        second.setlist = QStringList{QStringLiteral("c"), QStringLiteral("a")};
        store.save(second);

        const QList<ServiceReplay> all = store.all();
        QCOMPARE(all.size(), 1);
        // The setlists are joined without repeats and sorted: b, a and c, a become a, b, c. The
        // order of the service is not kept.
        QCOMPARE(all.first().setlist, (QStringList{"a", "b", "c"}));
        QCOMPARE(all.first().lines.size(), 4);
        QCOMPARE(all.first().lines.first().at, kSunday);
        QCOMPARE(all.first().lines.last().at, kSunday.addSecs(101));
        QVERIFY(all.first().outcomes.first().rejected);
        const QJsonObject written = readObject(where + QStringLiteral("/2026-03-02.json"));
        // An empty list is left out of the file altogether, so a reader has to accept the field
        // being absent.
        QVERIFY(!written.contains(QStringLiteral("verseTakes")));
        QCOMPARE(written.value(QStringLiteral("lines")).toArray().first().toObject()
                         .value(QStringLiteral("t")).toDouble(),
                 double(kSunday.toMSecsSinceEpoch()));
    }

    void replayLimits()
    {
        const QString where = folder() + QStringLiteral("/DetectionReplay");
        DetectionReplayStore store(where);
        // A file without a date for a name counts towards the limit like the others. It sorts
        // after the digits and is therefore not among the oldest.
        writeFile(where + QStringLiteral("/notes.json"), R"({"serviceID": "notes"})");
        for (int d = 1; d <= 9; ++d)
            store.save(day(QStringLiteral("2026-03-%1").arg(d, 2, 10, QLatin1Char('0')), 1));
        const QStringList files = QDir(where).entryList({QStringLiteral("*.json")}, QDir::Files,
                                                        QDir::Name);
        // Nine days and the notes make ten files. The limit of eight removes the two that sort
        // first, 1 and 2 March.
        QCOMPARE(files.size(), 8);
        QCOMPARE(files.first(), QStringLiteral("2026-03-03.json"));
        QCOMPARE(files.last(), QStringLiteral("notes.json"));

        store.save(day(QStringLiteral("2026-03-09"), 3500));
        QCOMPARE(store.all().last().serviceID, QStringLiteral("notes"));
        // Seven days remain, 3 to 9 March, so index 6 is the last of them and the notes follow at
        // index 7.
        const ServiceReplay long_ = store.all().at(6);
        QCOMPARE(long_.lines.size(), 3000);
        // Of the lines numbered up to 3499 the newest 3000 stay, so 0 to 499 are dropped from the
        // front.
        QCOMPARE(long_.lines.first().text, QStringLiteral("line 500"));

        DetectionReplayStore memory{QString()};
        for (int d = 1; d <= 10; ++d)
            memory.save(day(QStringLiteral("2026-03-%1").arg(d, 2, 10, QLatin1Char('0')), 1));
        // The limit also holds for a store without a folder: ten days go in, and the oldest two
        // are dropped.
        QCOMPARE(memory.all().size(), 8);
        QCOMPARE(memory.all().first().serviceID, QStringLiteral("2026-03-03"));
        memory.clear();
        QVERIFY(memory.all().isEmpty());
    }

    void replayFileForm()
    {
        const std::optional<ServiceReplay> read = serviceReplayFromJson(R"({
            "serviceID": "2026-03-02",
            "outcomes": [{"t": 5000, "songKey": "a", "kind": "Rejected"},
                         {"t": 1000, "songKey": "b", "kind": "rejected"}],
            "verseTakes": [{"t": 1e300, "reference": "John 3:16"}]
        })");
        QVERIFY(read);
        // The kind is compared with exact case, so "Rejected" does not count as a rejection. The
        // outcomes also keep the order of the file here, although the second one is earlier.
        QVERIFY(!read->outcomes.at(0).rejected);
        QVERIFY(read->outcomes.at(1).rejected);
        // A time of 1e300 does not fit into a 64-bit count of milliseconds, so it is read as 0 and
        // the verse itself is kept.
        QCOMPARE(read->verseTakes.first().at.toMSecsSinceEpoch(), 0);
        // chosenOutcomes leaves out the rejected song, so only "a" remains of the two.
        QCOMPARE(chosenOutcomes(*read).size(), 1);
        QVERIFY(!serviceReplayFromJson("[]"));
    }
};

QTEST_GUILESS_MAIN(TestLessonStores)
#include "tst_lessonstores.moc"
