/*
 * Follows a misheard book word through its whole life in the store: a line is noted, an operator's
 * take of a reference ties the word to a book, a second take far enough apart activates it, and
 * active words are handed out as corrections. Times are passed in explicitly, so each limit can be
 * hit to the second. Every save goes to one JSON file in a temporary folder, and tests open a
 * second store on that folder to see what survives. The later tests cover loose or damaged files
 * and failed writes, and the last one joins the store to the rewriting of lines.
 */
#include "detection/learning/misheardbooks.h"
#include "detection/learning/scripturemishearingstore.h"
#include "support/fakeclock.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace qiv;

namespace {

// Five hours behind UTC: a local day starts at 05:00 UTC.
const QTimeZone serviceZone(-5 * 3600);
// 10:00 in the service's zone, so takes a few minutes later stay on the same local day.
const QDateTime sunday(QDate(2026, 3, 1), QTime(15, 0), Qt::UTC);

// An empty verse means a reference to the whole chapter, from which nothing is learned.
BibleReference reference(const QString &book, int chapter, std::optional<int> verse)
{
    BibleReference ref;
    ref.book = book;
    ref.chapter = chapter;
    ref.verse = verse;
    return ref;
}

const BibleReference john316 = reference(QStringLiteral("John"), 3, 16);

// The word `heard` said before "three sixteen" a few seconds before the
// operator takes `ref`.
std::optional<LearnedMishearing> take(ScriptureMishearingStore &store, const QString &heard,
                                      const QDateTime &at, const BibleReference &ref = john316)
{
    // The numbers in the line are fixed, so `ref` must be a 3:16 of some book for the word to be
    // learned. Five seconds is well inside the 30 second window.
    store.noteHeard(QStringLiteral("turn with me to %1 three sixteen").arg(heard), false,
                    at.addSecs(-5));
    return store.learn(ref, at);
}

// A file that cannot be opened gives an empty object, so the comparisons in the calling test fail
// on missing values.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Has to return void, because QVERIFY leaves the function with a plain return. The parent folder
// must exist already, since QFile does not create it.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

} // namespace

class TestMishearingStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test method and every data row, so no row sees a file left
    // by another.
    void init();

    void recentLines();
    void learningWindow_data();
    void learningWindow();
    void twoTakesApart();
    void keepsEightSightings();
    void dailyActivationQuota();
    void otherBook();
    void correctionsInForce_data();
    void correctionsInForce();
    void markUsed();
    void clear();
    void fileRoundTrip();
    void lenientEntries();
    void inMemory();
    void damagedFileSetAside_data();
    void damagedFileSetAside();
    void damagedFileUntouchedWithoutChange();
    void failedWriteKeepsMemory();
    void learnAndRewrite();

private:
    // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder from
    // disk.
    std::unique_ptr<QTemporaryDir> m_dir;
    // A subfolder that init() does not create: the store makes it on its first save, and tests
    // that plant a file must create it first.
    QString folder() const { return m_dir->path() + QStringLiteral("/data"); }
    QString filePath() const { return folder() + QStringLiteral("/ScriptureMishearings.json"); }
    // Each call gives a new store on the same file, so a second call within a test acts like a
    // restart of the program.
    ScriptureMishearingStore makeStore() const
    {
        return ScriptureMishearingStore(folder(), serviceZone, m_clock);
    }
    const test::FakeClock m_clock{sunday};
};

void TestMishearingStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestMishearingStore::recentLines()
{
    // An empty folder name keeps the store in memory, so this test touches no file.
    ScriptureMishearingStore store(QString(), serviceZone);
    // The window is measured back from the line noted last, not from the latest time seen. With
    // "now" as the last line, "thirty" is exactly 30 s old and stays, while "old" at 31 s goes.
    // Measured from "future", "thirty" would be 40 s old and would be lost too.
    store.noteHeard(QStringLiteral("future"), true, sunday.addSecs(10));
    store.noteHeard(QStringLiteral("old"), false, sunday.addSecs(-31));
    store.noteHeard(QStringLiteral("thirty"), false, sunday.addSecs(-30));
    store.noteHeard(QStringLiteral("now"), false, sunday);
    QStringList texts;
    for (const auto &line : store.recentLines())
        texts.append(line.text);
    // Lines keep the order in which they were noted, so "future" stays first despite its later
    // time.
    QCOMPARE(texts, (QStringList{QStringLiteral("future"), QStringLiteral("thirty"),
                                 QStringLiteral("now")}));
    QVERIFY(store.recentLines().at(0).gaveReference);
    QCOMPARE(store.recentLines().at(2).at, sunday);
}

void TestMishearingStore::learningWindow_data()
{
    // Counted back from the take, so -2 puts the line two seconds after it.
    QTest::addColumn<int>("secondsBefore");
    QTest::addColumn<bool>("gaveReference");
    QTest::addColumn<bool>("withVerse");
    QTest::addColumn<bool>("learned");

    QTest::newRow("heard 30 s before") << 30 << false << true << true;
    QTest::newRow("heard 31 s before") << 31 << false << true << false;
    QTest::newRow("heard after the take") << -2 << false << true << false;
    // A line that already gave a reference was understood, so its words are not taken for
    // mishearings.
    QTest::newRow("line gave a reference") << 5 << true << true << false;
    QTest::newRow("reference without a verse") << 5 << false << false << false;
}

void TestMishearingStore::learningWindow()
{
    QFETCH(int, secondsBefore);
    QFETCH(bool, gaveReference);
    QFETCH(bool, withVerse);
    QFETCH(bool, learned);

    ScriptureMishearingStore store = makeStore();
    store.noteHeard(QStringLiteral("open to zorn three sixteen"), gaveReference,
                    sunday.addSecs(-secondsBefore));
    const BibleReference ref = reference(QStringLiteral("John"), 3,
                                         withVerse ? std::optional<int>(16) : std::nullopt);
    const std::optional<LearnedMishearing> result = store.learn(ref, sunday);
    QCOMPARE(result.has_value(), learned);
    // A take that teaches nothing must leave no entry and must not even create the file.
    QCOMPARE(store.entries().size(), learned ? 1 : 0);
    QCOMPARE(QFile::exists(filePath()), learned);
    if (learned) {
        QCOMPARE(result->heard, QStringLiteral("zorn"));
        QCOMPARE(result->book, QStringLiteral("John"));
        // One take only records the word; it corrects nothing until a second take counts.
        QVERIFY(!result->active);
    }
}

void TestMishearingStore::twoTakesApart()
{
    ScriptureMishearingStore store = makeStore();
    QVERIFY(take(store, QStringLiteral("zorn"), sunday));
    // The version rises by one with each change to what is learned, starting from 0 in a new
    // store.
    QCOMPARE(store.version(), 1);

    // Too soon after the first take: returned as it is, nothing saved.
    const auto soon = take(store, QStringLiteral("zorn"), sunday.addSecs(299));
    QVERIFY(soon && !soon->active);
    QCOMPARE(store.entries().first().sightings.size(), 1);
    QCOMPARE(store.version(), 1);
    QVERIFY(store.activeCorrections(sunday.addSecs(299)).isEmpty());

    // Exactly 300 s after the first take is enough, where 299 s was not.
    const QDateTime counted = sunday.addSecs(300);
    const auto second = take(store, QStringLiteral("zorn"), counted);
    QVERIFY(second && second->active);
    QCOMPARE(store.entries().first().sightings, (QList<QDateTime>{sunday, counted}));
    // The entry is active from the take that completed the pair, not from the first sighting.
    QCOMPARE(store.entries().first().activeSince, counted);
    QCOMPARE(store.version(), 2);
    QCOMPARE(store.activeCorrections(counted),
             (QHash<QString, QString>{{QStringLiteral("zorn"), QStringLiteral("John")}}));
}

void TestMishearingStore::keepsEightSightings()
{
    ScriptureMishearingStore store = makeStore();
    QList<QDateTime> times;
    for (int i = 0; i < 9; ++i) {
        // Steps of 600 s are above the 300 s minimum, so all nine takes count.
        times.append(sunday.addSecs(600 * i));
        QVERIFY(take(store, QStringLiteral("zorn"), times.last()));
    }
    // With nine counted takes the oldest drops out and the last eight remain. The activation time
    // stays that of the second take: later takes do not renew it, and losing the first sighting
    // does not undo it.
    QCOMPARE(store.entries().first().sightings, times.mid(1));
    QCOMPARE(store.entries().first().activeSince, times.at(1));
}

void TestMishearingStore::dailyActivationQuota()
{
    ScriptureMishearingStore store = makeStore();
    // 04:00 UTC on Monday is still Sunday 23:00 in the service's zone, and
    // 06:00 UTC is already Monday there.
    const QDateTime lateSunday(QDate(2026, 3, 2), QTime(4, 0), Qt::UTC);
    const QStringList words{QStringLiteral("zorn"), QStringLiteral("blick"),
                            QStringLiteral("quarm"), QStringLiteral("vesh")};
    // All four words get their first sighting now, so one more counted take each is enough to
    // activate them.
    for (const QString &word : words)
        QVERIFY(take(store, word, sunday));
    // These three use up the activations allowed for Sunday.
    for (int i = 0; i < 3; ++i)
        QVERIFY(take(store, words.at(i), sunday.addSecs(400))->active);
    // The fourth activation of the local day waits.
    const auto fourth = take(store, words.at(3), lateSunday);
    QVERIFY(fourth && !fourth->active);
    // The sighting is recorded although the activation was refused; only the quota holds the word
    // back.
    QCOMPARE(store.entries().at(3).sightings.size(), 2);
    QCOMPARE(store.activeCorrections(lateSunday).size(), 3);

    // Its next counted take on the next local day makes it active.
    const QDateTime monday = lateSunday.addSecs(2 * 3600);
    QVERIFY(!take(store, words.at(3), lateSunday.addSecs(60))->active); // too soon
    const auto nextDay = take(store, words.at(3), monday);
    QVERIFY(nextDay && nextDay->active);
    // Active from Monday's take, although the word had two counted sightings on Sunday.
    QCOMPARE(store.entries().at(3).activeSince, monday);
}

void TestMishearingStore::otherBook()
{
    // Same chapter and verse as john316, so the words "three sixteen" fit both and only the book
    // differs.
    const BibleReference mark316 = reference(QStringLiteral("Mark"), 3, 16);
    {
        ScriptureMishearingStore store = makeStore();
        QVERIFY(take(store, QStringLiteral("zorn"), sunday));
        // An entry that is not yet active gives way to the newest book. The 60 s gap does not
        // matter here, and the sightings start over with this take alone, so John's sighting does
        // not count towards Mark.
        const auto replaced = take(store, QStringLiteral("zorn"), sunday.addSecs(60), mark316);
        QVERIFY(replaced && !replaced->active);
        QCOMPARE(replaced->book, QStringLiteral("Mark"));
        QCOMPARE(store.entries().size(), 1);
        QCOMPARE(store.entries().first().book, QStringLiteral("Mark"));
        QCOMPARE(store.entries().first().sightings, QList<QDateTime>{sunday.addSecs(60)});
    }
    // Without this the second store would load the entry for Mark and start from there.
    QFile::remove(filePath());
    {
        ScriptureMishearingStore store = makeStore();
        take(store, QStringLiteral("zorn"), sunday);
        QVERIFY(take(store, QStringLiteral("zorn"), sunday.addSecs(600))->active);
        const int version = store.version();
        // Against an active entry the other book teaches nothing, so the result is empty. It still
        // counts as a change: the version goes from 2 to 3 in memory and in the file, and the
        // entry stays listed under John.
        QVERIFY(!take(store, QStringLiteral("zorn"), sunday.addSecs(1200), mark316));
        QCOMPARE(store.version(), version + 1);
        QCOMPARE(readJson(filePath()).value(QLatin1String("version")).toInt(), version + 1);
        QCOMPARE(store.entries().size(), 1);
        QCOMPARE(store.entries().first().book, QStringLiteral("John"));
    }
}

void TestMishearingStore::correctionsInForce_data()
{
    QTest::addColumn<qint64>("secondsSinceActive");
    QTest::addColumn<qint64>("secondsSinceUse"); // -1: never used
    QTest::addColumn<bool>("inForce");

    const qint64 day = 24 * 3600;
    QTest::newRow("activated 179 days ago") << 179 * day << qint64(-1) << true;
    QTest::newRow("activated 180 days ago") << 180 * day << qint64(-1) << false;
    // The last use counts, not the activation: 400 days since activation do no harm when the word
    // was used 179 days ago.
    QTest::newRow("used 179 days ago") << 400 * day << 179 * day << true;
    QTest::newRow("used 180 days ago") << 400 * day << 180 * day << false;
    // The limit is exact to the second: 15,551,999 s is still in force, 15,552,000 s is not.
    QTest::newRow("used a second short of 180 days") << 400 * day << 180 * day - 1 << true;
    // An activation time ahead of `now`, as a clock set back would give, does not switch the
    // correction off.
    QTest::newRow("activated in the future") << -day << qint64(-1) << true;
}

void TestMishearingStore::correctionsInForce()
{
    QFETCH(qint64, secondsSinceActive);
    QFETCH(qint64, secondsSinceUse);
    QFETCH(bool, inForce);

    // More than a year after the time in m_clock, so the result must follow the time passed to
    // activeCorrections().
    const QDateTime now(QDate(2027, 6, 1), QTime(12, 0), Qt::UTC);
    // The entry has no sightings at all, so activeSince alone decides whether it is active. Times
    // are milliseconds since the epoch stored as JSON numbers; a double holds values of this size
    // exactly.
    QJsonObject entry{{QLatin1String("heard"), QStringLiteral("zorn")},
                      {QLatin1String("book"), QStringLiteral("John")},
                      {QLatin1String("sightings"), QJsonArray()},
                      {QLatin1String("activeSince"),
                       double(now.addSecs(-secondsSinceActive).toMSecsSinceEpoch())}};
    // For -1 the key is left out altogether, which is how a word that was never used looks in the
    // file.
    if (secondsSinceUse >= 0)
        entry.insert(QLatin1String("lastUsed"),
                     double(now.addSecs(-secondsSinceUse).toMSecsSinceEpoch()));
    QDir().mkpath(folder());
    writeFile(filePath(),
              QJsonDocument(QJsonObject{{QLatin1String("entries"), QJsonArray{entry}}}).toJson());

    // Must come after the file is written, because the store is to find the entry on loading.
    const ScriptureMishearingStore store = makeStore();
    QCOMPARE(store.activeCorrections(now).contains(QStringLiteral("zorn")), inForce);
    QCOMPARE(store.entries().size(), 1); // left out of the map, never deleted
}

void TestMishearingStore::markUsed()
{
    ScriptureMishearingStore store = makeStore();
    take(store, QStringLiteral("zorn"), sunday);
    // The raw bytes are kept, not the parsed object, so that any change to the file would show.
    const QByteArray before = [&] {
        QFile file(filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    // A word without an entry is ignored: no entry is made for it and the file keeps its bytes.
    store.markUsed(QStringLiteral("blick"), sunday.addSecs(10));
    QFile unchanged(filePath());
    QVERIFY(unchanged.open(QIODevice::ReadOnly));
    QCOMPARE(unchanged.readAll(), before);

    const QDateTime used = sunday.addSecs(20);
    store.markUsed(QStringLiteral("zorn"), used);
    QCOMPARE(store.entries().first().lastUsed, used);
    // Noting a use is saved but leaves the version alone, as the words and their books are still
    // the same.
    QCOMPARE(store.version(), 1);
    const QJsonObject saved = readJson(filePath());
    QCOMPARE(saved.value(QLatin1String("version")).toInt(), 1);
    QCOMPARE(saved.value(QLatin1String("entries"))
                     .toArray()
                     .at(0)
                     .toObject()
                     .value(QLatin1String("lastUsed"))
                     .toDouble(),
             double(used.toMSecsSinceEpoch()));
}

void TestMishearingStore::clear()
{
    ScriptureMishearingStore store = makeStore();
    take(store, QStringLiteral("zorn"), sunday);
    take(store, QStringLiteral("zorn"), sunday.addSecs(600));
    store.clear();
    QVERIFY(store.entries().isEmpty());
    QVERIFY(store.recentLines().isEmpty());
    // Two takes gave versions 1 and 2, and clearing counts as a third change instead of starting
    // again from 0.
    QCOMPARE(store.version(), 3);
    const QJsonObject saved = readJson(filePath());
    QCOMPARE(saved.value(QLatin1String("version")).toInt(), 3);
    // The list is written empty rather than left out, so the cleared state is what the next store
    // loads.
    QVERIFY(saved.value(QLatin1String("entries")).isArray());
    QVERIFY(saved.value(QLatin1String("entries")).toArray().isEmpty());
    QVERIFY(makeStore().entries().isEmpty());
}

void TestMishearingStore::fileRoundTrip()
{
    {
        ScriptureMishearingStore store = makeStore();
        take(store, QStringLiteral("zorn"), sunday);
        take(store, QStringLiteral("zorn"), sunday.addSecs(600));
        // Only one take for this word, so it is saved while not active.
        take(store, QStringLiteral("blick"), sunday.addSecs(700),
             reference(QStringLiteral("Romans"), 3, 16));
        store.markUsed(QStringLiteral("zorn"), sunday.addSecs(900));
    }
    const QJsonObject saved = readJson(filePath());
    // Three takes make version 3; markUsed() adds nothing to it.
    QCOMPARE(saved.value(QLatin1String("version")).toInt(), 3);
    const QJsonObject first = saved.value(QLatin1String("entries")).toArray().at(0).toObject();
    QCOMPARE(first.value(QLatin1String("sightings")).toArray().at(1).toDouble(),
             double(sunday.addSecs(600).toMSecsSinceEpoch()));
    // An entry that is not active has no activeSince key, rather than a null or zero value.
    QVERIFY(!saved.value(QLatin1String("entries"))
                     .toArray()
                     .at(1)
                     .toObject()
                     .contains(QLatin1String("activeSince")));

    ScriptureMishearingStore reread = makeStore();
    QCOMPARE(reread.version(), 3);
    QCOMPARE(reread.entries().size(), 2);
    const MishearingEntry &zorn = reread.entries().at(0);
    QCOMPARE(zorn.sightings, (QList<QDateTime>{sunday, sunday.addSecs(600)}));
    // Comparing two QDateTime values compares moments, so times read back as local time would pass
    // the checks above. The time spec needs its own check.
    QCOMPARE(zorn.sightings.first().timeSpec(), Qt::UTC);
    QCOMPARE(zorn.activeSince, sunday.addSecs(600));
    QCOMPARE(zorn.lastUsed, sunday.addSecs(900));
    QCOMPARE(reread.entries().at(1).book, QStringLiteral("Romans"));
    QVERIFY(!reread.entries().at(1).activeSince.isValid());
    // Heard lines live in memory only, so a restart cannot learn from what was said before it.
    QVERIFY(reread.recentLines().isEmpty());
    // The save counter carries on from the file.
    reread.clear();
    QCOMPARE(reread.version(), 4);
}

void TestMishearingStore::lenientEntries()
{
    QDir().mkpath(folder());
    // The first entry is dropped for its empty word and the second for its missing book. The third
    // is kept in spite of its odd times, because only the word and the book are required.
    writeFile(filePath(), R"({
        "version": 41, "other": true,
        "entries": [
            {"heard": "", "book": "John", "sightings": []},
            {"heard": "zorn", "sightings": []},
            {"heard": "zorn", "book": "John", "sightings": [1772377200000.9, null, "x"],
             "activeSince": "soon", "lastUsed": 1772377200000, "extra": 1}
        ]})");
    ScriptureMishearingStore store = makeStore();
    QCOMPARE(store.version(), 41);
    QCOMPARE(store.entries().size(), 1);
    const MishearingEntry &entry = store.entries().first();
    // Unreadable times keep their places as invalid values, so the list still has three items.
    QCOMPARE(entry.sightings.size(), 3);
    // The fraction is cut off, not rounded: 1772377200000.9 gives the same moment as `sunday`.
    QCOMPARE(entry.sightings.at(0).toMSecsSinceEpoch(), 1772377200000);
    QVERIFY(!entry.sightings.at(1).isValid());
    QVERIFY(!entry.sightings.at(2).isValid());
    // Text in place of a time leaves activeSince invalid, so the entry counts as not active.
    QVERIFY(!entry.activeSince.isValid());
    QVERIFY(entry.lastUsed.isValid());

    // Forces a save without changing the version, to show what is written after a lenient load.
    // Unknown keys are lost, an invalid sighting is written as null to hold its place, and an
    // invalid activeSince is left out.
    store.markUsed(QStringLiteral("zorn"), sunday);
    const QJsonObject saved = readJson(filePath());
    QCOMPARE(saved.value(QLatin1String("version")).toInt(), 41);
    QVERIFY(!saved.contains(QLatin1String("other")));
    const QJsonObject written = saved.value(QLatin1String("entries")).toArray().at(0).toObject();
    QVERIFY(written.value(QLatin1String("sightings")).toArray().at(1).isNull());
    QVERIFY(!written.contains(QLatin1String("extra")));
    QVERIFY(!written.contains(QLatin1String("activeSince")));
}

void TestMishearingStore::inMemory()
{
    ScriptureMishearingStore store(QString(), serviceZone);
    QVERIFY(store.filePath().isEmpty());
    take(store, QStringLiteral("zorn"), sunday);
    QVERIFY(take(store, QStringLiteral("zorn"), sunday.addSecs(600))->active);
    QCOMPARE(store.version(), 2);
    // Learning and activation work as usual, yet nothing appears on disk.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void TestMishearingStore::damagedFileSetAside_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: a folder stands there
    QTest::newRow("not JSON") << QByteArray("{\"version\": 3, \"entries\": [");
    QTest::newRow("not an object") << QByteArray("[1, 2]");
    // A proper JSON object, but its entries are an object instead of a list, so the whole file
    // counts as damaged.
    QTest::newRow("entries not a list") << QByteArray("{\"entries\": {\"zorn\": \"John\"}}");
    QTest::newRow("cannot be read") << QByteArray();
}

void TestMishearingStore::damagedFileSetAside()
{
    QFETCH(QByteArray, content);
    QDir().mkpath(folder());
    // A folder with the file's name exists but cannot be opened for reading as a file, which
    // stands for a read error on any platform.
    if (content.isEmpty())
        QVERIFY(QDir().mkpath(filePath()));
    else
        writeFile(filePath(), content);

    // Loading a damaged file gives an empty store at version 0; the file is moved only when there
    // is something to save.
    ScriptureMishearingStore store = makeStore();
    QVERIFY(store.entries().isEmpty());
    QCOMPARE(store.version(), 0);

    const QString aside = filePath() + QStringLiteral(".damaged-20260301T150000Z");
    // Has to be set up before the take that causes the warning. Qt Test also fails the row if the
    // message never comes, so this checks that the warning is given.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "^detection: scripture lessons: .* could "
                                               "not be read; kept as "
                                               "ScriptureMishearings.json.damaged-"
                                               "20260301T150000Z$")));
    take(store, QStringLiteral("zorn"), sunday);
    // The damaged content must survive under the new name, unchanged, whether it was a file or a
    // folder.
    if (content.isEmpty()) {
        QVERIFY(QFileInfo(aside).isDir());
    } else {
        QFile kept(aside);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), content);
    }
    QCOMPARE(readJson(filePath()).value(QLatin1String("entries")).toArray().size(), 1);

    // Only the first save sets the file aside.
    take(store, QStringLiteral("zorn"), sunday.addSecs(600));
    // One new file and one set aside; a second damaged copy would make three.
    QCOMPARE(QDir(folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 2);
    QVERIFY(makeStore().entries().first().activeSince.isValid());
}

void TestMishearingStore::damagedFileUntouchedWithoutChange()
{
    QDir().mkpath(folder());
    writeFile(filePath(), "not json");
    {
        ScriptureMishearingStore store = makeStore();
        store.noteHeard(QStringLiteral("zorn three sixteen"), false, sunday);
        // The line says 3:16 but the take is 4:1, so nothing is learned and no save takes place.
        // Loading, noting a line and asking for corrections must not move the damaged file either.
        QVERIFY(!store.learn(reference(QStringLiteral("John"), 4, 1), sunday));
        QVERIFY(store.activeCorrections(sunday).isEmpty());
    }
    QCOMPARE(QDir(folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("ScriptureMishearings.json")});
}

void TestMishearingStore::failedWriteKeepsMemory()
{
    ScriptureMishearingStore store = makeStore();
    take(store, QStringLiteral("zorn"), sunday);
    // The data folder is replaced by a plain file: nothing can be written.
    QVERIFY(QDir(folder()).removeRecursively());
    writeFile(folder(), "in the way");
    // The second take activates the word as if it had been saved, so the corrections keep working
    // for the running service.
    const auto learned = take(store, QStringLiteral("zorn"), sunday.addSecs(600));
    QVERIFY(learned && learned->active);
    QCOMPARE(store.entries().first().sightings.size(), 2);
    // The version counts changes in memory, so it rises although the write failed.
    QCOMPARE(store.version(), 2);
    // The store must not remove or replace what stands in the folder's place.
    QVERIFY(QFileInfo(folder()).isFile());
}

// A word the recogniser puts where "John" was said is learned from two takes
// and then read as John in later lines.
void TestMishearingStore::learnAndRewrite()
{
    ScriptureMishearingStore store = makeStore();
    const QString heard = QStringLiteral("Open your Bibles to Zorn three sixteen");
    store.noteHeard(heard, false, sunday);
    // Recorded but not active, so the rewrite below finds no correction and leaves the line as it
    // is.
    QVERIFY(!store.learn(john316, sunday.addSecs(8))->active);
    QVERIFY(rewriteMisheardBooks(store.activeCorrections(sunday), heard).usedHeard.isEmpty());

    // A week between the takes is no obstacle: the first sighting still counts, and this one
    // activates the word.
    const QDateTime later = sunday.addDays(7);
    store.noteHeard(QStringLiteral("zorn chapter three verse sixteen"), false, later);
    QVERIFY(store.learn(john316, later.addSecs(4))->active);

    // Learned from 3:16, the correction holds for any number that follows, here 14 6. The
    // corrections are asked for at `later`, four seconds before the activation time, and an
    // activation in the future counts as in force.
    const MishearingRewrite rewritten = rewriteMisheardBooks(
            store.activeCorrections(later), QStringLiteral("now turn to zorn 14 6"));
    QCOMPARE(rewritten.text, QStringLiteral("now turn to John 14 6"));
    QCOMPARE(rewritten.usedHeard, QStringList{QStringLiteral("zorn")});
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestMishearingStore)
#include "tst_mishearingstore.moc"
