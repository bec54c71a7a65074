// The spoken-words resource, its two readers and the sound-alike key.

#include "scripture/spokenwordlists.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qiv;

// Reads the word lists twice over: raw, as they stand in the resource, and as prepared records per
// language with folded words and sound-alike book keys. The first tests pin both views of the
// built-in resource and the key function that links names to books. The last ones load small files
// from a temporary folder to show what unreadable files and members of the wrong type turn into.
class TestWordLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rawLists();
    void preparedRecords();
    void bookKeys_data();
    void bookKeys();
    void soundKeys_data();
    void soundKeys();
    void unreadableFile_data();
    void unreadableFile();
    void malformedMembers();
};

// Looks for key and book together, since one key may stand for several books: "jirimaya" belongs
// to both Jeremiah and Lamentations.
static bool hasPair(const ExtraLanguageWords &words, const QString &key, const QString &book)
{
    for (const ExtraLanguageWords::BookKey &pair : words.bookKeys) {
        if (pair.key == key && pair.book == book)
            return true;
    }
    return false;
}

// Counts pairs, not distinct keys, so names that give the same key are counted separately.
static int pairsOf(const ExtraLanguageWords &words, const QString &book)
{
    int count = 0;
    for (const ExtraLanguageWords::BookKey &pair : words.bookKeys)
        count += pair.book == book ? 1 : 0;
    return count;
}

// Returns an empty path on failure. The file is closed when the function returns, so its content
// is on disk before a loader opens it. A second call in the same folder would overwrite the first
// file.
static QString writeFile(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.filePath(QStringLiteral("words.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

void TestWordLists::rawLists()
{
    const SpokenWordLists &lists = spokenWordLists();
    QCOMPARE(lists.books.keys(),
             (QStringList{"ha", "id", "ig", "it", "ja", "ro", "sw", "uk", "yo", "zh-Hant"}));
    int names = 0;
    for (const QStringList &list : lists.books.value("yo"))
        names += list.size();
    QCOMPARE(lists.books.value("yo").size(), 66);
    // More names than books, because a book may have several: Psalms alone has two.
    QCOMPARE(names, 80);
    QCOMPARE(lists.books.value("ig").size(), 59);
    QCOMPARE(lists.books.value("ha").size(), 60);
    QCOMPARE(lists.books.value("sw").size(), 62);
    QCOMPARE(lists.books.value("yo").value("Psalms"), (QStringList{"Orin Dafidi", "Saamu"}));
    QCOMPARE(lists.numbers.keys(), (QStringList{"ar", "ha", "ig", "ru", "sw", "yo"}));
    QCOMPARE(lists.numbers.value("yo").size(), 213);
    QCOMPARE(lists.numbers.value("yo").value("mọkanlelogun"), 21);
    QCOMPARE(lists.numbers.value("yo").value("kọkandinlọgọrun"), 99);
    QCOMPARE(lists.numbers.value("ar").size(), 58);
    QCOMPARE(lists.numbers.value("ru").value("сто"), 100);
    // The languages' words are joined into one list with repeats kept, so "sura" appears for both
    // ha and sw. The verse words below repeat "aya" in the same way.
    QCOMPARE(lists.chapterWords,
             (QStringList{"sura", "babi", "isi", "sura", "mlango", "orí", "ori"}));
    QCOMPARE(lists.verseWords, (QStringList{"العدد", "aya", "ayoyi", "amaokwu", "mstari", "mistari",
                                            "aya", "ẹsẹ", "ese"}));
    QCOMPARE(lists.fillers, (QStringList{"na", "ta", "nke", "ya", "wa", "la", "cha", "ninu"}));
    QCOMPARE(lists.numberJoins, (QStringList{"و", "da", "sha", "na", "na"}));
    QCOMPARE(lists.verseRequired.size(), 38);
    QCOMPARE(lists.verseRequired.front(), QStringLiteral("Kutoka"));
    // Suffixes are found by language and then by the book's number, which is a string here but an
    // int in the prepared records.
    QCOMPARE(lists.numberedBookSuffixes.value("ig").value("1"), QStringList{"nke mbụ"});
    QCOMPARE(lists.numberedBookSuffixes.value("ha").keys(), QStringList{"1"});
}

void TestWordLists::preparedRecords()
{
    const QHash<QString, ExtraLanguageWords> &records = extraLanguageWords();
    // Records exist for yo, sw, ig and ha. Having number words in the raw lists, as ru and ar do,
    // isn't enough to get one.
    QCOMPARE(records.size(), 4);
    QVERIFY(!records.contains("ru"));
    QVERIFY(!records.contains("ar"));
    const ExtraLanguageWords &yo = records.value("yo");
    QCOMPARE(yo.code, QStringLiteral("yo"));
    // The raw lists hold both "orí" and "ori". Without the accent they are the same word, and it
    // is kept once; "ẹsẹ" and "ese" fold in the same way.
    QCOMPARE(yo.chapterWords, QStringList{"ori"});
    QCOMPARE(yo.verseWords, QStringList{"ese"});
    QCOMPARE(yo.fillers, QSet<QString>{"ninu"});
    QCOMPARE(yo.bookSuffixes.size(), 5);
    // Here the suffix is the key and the number is the value, the reverse of the raw lists.
    QCOMPARE(yo.bookSuffixes.value("keta"), 3);
    QCOMPARE(yo.bookSuffixes.value("kiini"), 1);
    // Number words are looked up without marks, while raw ones such as "mọkanlelogun" carry them.
    QCOMPARE(yo.numbers.value("kerindinlogun"), 16);
    const ExtraLanguageWords &sw = records.value("sw");
    QCOMPARE(sw.chapterWords, (QStringList{"sura", "mlango"}));
    QCOMPARE(sw.verseWords, (QStringList{"mstari", "mistari", "aya"}));
    QCOMPARE(sw.fillers, (QSet<QString>{"ya", "wa", "la", "cha"}));
    QVERIFY(sw.bookSuffixes.isEmpty()); // "wa kwanza" holds a space
    // The raw suffix of ig, "nke mbụ", has a space in it too.
    QVERIFY(records.value("ig").bookSuffixes.isEmpty());
    QVERIFY(records.value("ha").bookSuffixes.isEmpty());
    QCOMPARE(records.value("ha").chapterWords, (QStringList{"sura", "babi"}));
}

void TestWordLists::bookKeys_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("book");
    // The number is removed from both sides: the key has no digit, and the book is Samuel and not
    // 1 Samuel.
    QTest::newRow("digit leaves key and book") << "yo"
                                               << "samuiri"
                                               << "Samuel";
    QTest::newRow("orin dafidi") << "yo"
                                 << "urindafidi"
                                 << "Psalms";
    // A name of several words also gives a key for its last word alone, so hearing just "dafidi"
    // can lead to Psalms.
    QTest::newRow("last word of orin dafidi") << "yo"
                                              << "dafidi"
                                              << "Psalms";
    QTest::newRow("iwe owe") << "yo"
                             << "iui"
                             << "Proverbs";
    // That last-word key makes Lamentations share "jirimaya" with Jeremiah; "juana" is shared by
    // Revelation and John for the same reason.
    QTest::newRow("ekun jeremaya") << "yo"
                                   << "jirimaya"
                                   << "Lamentations";
    QTest::newRow("jeremaya") << "yo"
                              << "jirimaya"
                              << "Jeremiah";
    QTest::newRow("ufunuo wa yohana") << "sw"
                                      << "juana"
                                      << "Revelation";
    QTest::newRow("yohana") << "sw"
                            << "juana"
                            << "John";
    QTest::newRow("igbo ndi eze") << "ig"
                                  << "dizi"
                                  << "Kings";
}

void TestWordLists::bookKeys()
{
    QFETCH(QString, language);
    QFETCH(QString, key);
    QFETCH(QString, book);
    QVERIFY(hasPair(extraLanguageWords().value(language), key, book));
}

void TestWordLists::soundKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::newRow("orindafidi") << "orindafidi"
                                << "urindafidi";
    QTest::newRow("dafidi") << "dafidi"
                            << "dafidi";
    // The h goes and o becomes u. In the next row an opening y becomes j, so johanu and yohana end
    // up close to each other.
    QTest::newRow("johanu") << "johanu"
                            << "juanu";
    QTest::newRow("yohana") << "yohana"
                            << "juana";
    QTest::newRow("saamu") << "saamu"
                           << "samu";
    // The n before d at the start goes, e becomes i, which gives "diizi", and the doubled i
    // shrinks to one: "dizi".
    QTest::newRow("ndieze") << "ndieze"
                            << "dizi";
    // Inside a word y stays y; it turns into j at the start, as in yohana.
    QTest::newRow("jeremaya") << "jeremaya"
                              << "jirimaya";
    QTest::newRow("ese") << "ese"
                         << "isi";
    QTest::newRow("owe") << "owe"
                         << "ui";
    // The spelling dzh counts as one sound, j.
    QTest::newRow("dzhon") << "dzhon"
                           << "jun";
    // An n before d is dropped at the start of a word but kept in the middle of one.
    QTest::newRow("tunde") << "tunde"
                           << "jundi";
    QTest::newRow("non-letters go") << "ru'ya 3"
                                    << "ruya";
    QTest::newRow("short n word kept") << "nke"
                                       << "nki";
    QTest::newRow("empty") << ""
                           << "";
}

void TestWordLists::soundKeys()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QCOMPARE(soundKey(text), key);
}

void TestWordLists::unreadableFile_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not json") << QByteArray("this is not json {");
    QTest::newRow("array at top") << QByteArray("[1, 2]");
}

void TestWordLists::unreadableFile()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // An empty cell stands for a file that was never written, not for one of zero bytes.
    const QString path = content.isEmpty() ? dir.filePath("absent.json") : writeFile(dir, content);
    const SpokenWordLists lists = loadSpokenWordLists(path);
    QVERIFY(lists.books.isEmpty());
    QVERIFY(lists.numbers.isEmpty());
    QVERIFY(lists.chapterWords.isEmpty());
    QVERIFY(lists.verseRequired.isEmpty());
    // An unreadable file gives no records whatever, while a readable one lacking a language's data
    // still gives that language an empty record, as malformedMembers() shows.
    QVERIFY(loadExtraLanguageWords(path).isEmpty());
}

void TestWordLists::malformedMembers()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = writeFile(dir, R"({
        "numbers": {"sw": {"half": 2.5, "text": "3", "huge": 1e12, "neg": -4, "ok": 7},
                    "xx": {"one": 1}},
        "books": {"sw": {"John": ["Yohana", 5, null], "1 Kings": "not an array"}},
        "chapterWords": {"yo": "ori", "sw": ["sura"]},
        "verseRequired": ["Tito", 3],
        "unknown": true
    })");
    QVERIFY(!path.isEmpty());
    const SpokenWordLists lists = loadSpokenWordLists(path);
    const QMap<QString, int> sw = lists.numbers.value("sw");
    // The fallback of -1 tells a stored 0 from a missing key: values that aren't whole, aren't
    // numbers or don't fit an int keep their key and read as 0.
    QCOMPARE(sw.value("half", -1), 0);
    QCOMPARE(sw.value("text", -1), 0);
    QCOMPARE(sw.value("huge", -1), 0);
    QCOMPARE(sw.value("neg"), -4);
    QCOMPARE(sw.value("ok"), 7);
    QCOMPARE(lists.numbers.value("xx").value("one"), 1);
    // Entries that aren't strings become empty strings instead of being dropped, so the list keeps
    // its length of three.
    QCOMPARE(lists.books.value("sw").value("John"), (QStringList{"Yohana", "", ""}));
    QVERIFY(lists.books.value("sw").value("1 Kings").isEmpty());
    // The bare string for yo adds nothing, and the array for sw beside it is still read.
    QCOMPARE(lists.chapterWords, QStringList{"sura"});
    QCOMPARE(lists.verseRequired, (QStringList{"Tito", ""}));

    const QHash<QString, ExtraLanguageWords> records = loadExtraLanguageWords(path);
    QCOMPARE(records.size(), 4); // a language without data still gets a record
    QVERIFY(!records.contains("xx"));
    QVERIFY(records.value("yo").chapterWords.isEmpty());
    // One pair for each of John's three entries, the two empty ones included.
    QCOMPARE(pairsOf(records.value("sw"), "John"), 3);
}

QTEST_GUILESS_MAIN(TestWordLists)
#include "tst_wordlists.moc"
