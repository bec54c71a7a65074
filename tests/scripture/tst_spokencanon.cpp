// Every verse of the canon, spoken the usual ways, parses back to itself; a
// chapter or verse the book does not have parses to nothing. The verse counts
// come from the King James Version converted from its SWORD module.

#include "scripture/biblereference.h"
#include "scripture/referencescan.h"
#include "support/convertedbible.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace qiv;

namespace {

// Verses per chapter, by canonical book.
using VerseCounts = QHash<QString, QList<int>>;

const char *const unitWords[]
        = {"",         "one",     "two",     "three",     "four",     "five",    "six",
           "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
           "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
const char *const tensWords[]
        = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};

// 1 to 199 in English words; `withAnd` says "one hundred and five".
QString spoken(int n, bool withAnd)
{
    QStringList words;
    if (n >= 100) {
        words << QStringLiteral("one hundred");
        n -= 100;
        if (n > 0 && withAnd)
            words << QStringLiteral("and");
    }
    if (n >= 20) {
        words << QString::fromLatin1(tensWords[n / 10]);
        n %= 10;
    }
    if (n > 0)
        words << QString::fromLatin1(unitWords[n]);
    return words.join(QLatin1Char(' '));
}

enum class Form {
    Numbers, // "<book> <chapter> <verse>"
    NumbersWithAnd, // the same, "one hundred and five"
    ChapterVerse, // "<book> chapter <n> verse <m>"
    ChapterVerseAnd, // the same, "one hundred and five"
    OrdinalNumbers, // "first Kings <chapter> <verse>"
    OrdinalChapterVerse,
    VerseOnly, // one-chapter books: "<book> <verse>"
    OneVerse, // one-chapter books: "<book> one <verse>"
};

bool usesAnd(Form form)
{
    return form == Form::NumbersWithAnd || form == Form::ChapterVerseAnd;
}

bool plainNumbers(Form form)
{
    return form == Form::Numbers || form == Form::NumbersWithAnd || form == Form::OrdinalNumbers;
}

// The book as said: "first Kings" for the ordinal forms.
QString spokenBook(const QString &book, Form form)
{
    if (form != Form::OrdinalNumbers && form != Form::OrdinalChapterVerse)
        return book;
    static const QStringList ordinals
            = {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")};
    return ordinals.at(book.at(0).digitValue() - 1) + book.mid(1);
}

QString say(const QString &book, Form form, int chapter, int verse)
{
    const bool withAnd = usesAnd(form);
    const QString name = spokenBook(book, form);
    switch (form) {
    case Form::VerseOnly:
        return name + QLatin1Char(' ') + spoken(verse, false);
    case Form::OneVerse:
        return name + QStringLiteral(" one ") + spoken(verse, false);
    case Form::ChapterVerse:
    case Form::ChapterVerseAnd:
    case Form::OrdinalChapterVerse:
        return name + QStringLiteral(" chapter ") + spoken(chapter, withAnd)
               + QStringLiteral(" verse ") + spoken(verse, withAnd);
    default:
        return name + QLatin1Char(' ') + spoken(chapter, withAnd) + QLatin1Char(' ')
               + spoken(verse, withAnd);
    }
}

// Two numbers said one after the other that read as one: a round ten from
// twenty up, or a hundred and a round ten, then a unit ("twenty one" is 21,
// not 20:1), and a hundred then anything below a hundred ("one hundred
// five"). Left out of the expectations; see the closing note of the change.
bool runsTogether(int chapter, int verse)
{
    const int tens = chapter % 100;
    if (chapter == 100)
        return verse < 100;
    return tens % 10 == 0 && tens >= 20 && verse <= 9;
}

const VerseCounts &kjvVerseCounts()
{
    static const VerseCounts counts = [] {
        VerseCounts out;
        QString error;
        const QString path = qiv::test::fullKjvPath(&error);
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
            qWarning("no King James Version: %s", qPrintable(error));
            return out;
        }
        const QJsonArray books = QJsonDocument::fromJson(file.readAll())["books"].toArray();
        for (const QJsonValue &book : books) {
            QList<int> chapters;
            for (const QJsonValue &chapter : book["chapters"].toArray())
                chapters.append(static_cast<int>(chapter.toArray().size()));
            out.insert(book["name"].toString(), chapters);
        }
        return out;
    }();
    return counts;
}

VerseCountLookup lookup()
{
    return [](const QString &book, int chapter) -> std::optional<int> {
        const QList<int> chapters = kjvVerseCounts().value(book);
        if (chapter < 1 || chapter > chapters.size())
            return std::nullopt;
        return chapters.at(chapter - 1);
    };
}

QString firstReference(const QString &text)
{
    const QList<BibleReference> found = parseBibleReferences(text, lookup());
    return found.isEmpty() ? QString() : found.front().toString();
}

// A reading beyond the book or chapter as heard again with teen and ty numbers swapped
// (sixteen heard as sixty): the one reading with the fewest swaps that the book has, else
// none.
QString twinReading(const QString &book, const QList<int> &chapters, int chapter, int verse)
{
    const auto twin = [](int n) {
        if (n >= 13 && n <= 19)
            return (n - 10) * 10;
        return n >= 30 && n <= 90 && n % 10 == 0 ? n / 10 + 10 : 0;
    };
    const auto fits = [&chapters](int c, int v) {
        return c >= 1 && c <= chapters.size() && v >= 1 && v <= chapters.at(c - 1);
    };
    QList<std::pair<int, int>> one, two;
    if (twin(chapter) && fits(twin(chapter), verse))
        one.append({twin(chapter), verse});
    if (twin(verse) && fits(chapter, twin(verse)))
        one.append({chapter, twin(verse)});
    if (twin(chapter) && twin(verse) && fits(twin(chapter), twin(verse)))
        two.append({twin(chapter), twin(verse)});
    const QList<std::pair<int, int>> &fewest = one.isEmpty() ? two : one;
    if (fewest.size() != 1)
        return QString();
    return BibleReference{book, fewest.front().first, fewest.front().second, std::nullopt}
            .toString();
}

} // namespace

Q_DECLARE_METATYPE(Form)

class TestSpokenCanon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyVerse_data();
    void everyVerse();
    void beyondTheBook_data();
    void beyondTheBook();
};

void TestSpokenCanon::initTestCase()
{
    QCOMPARE(kjvVerseCounts().size(), canonicalBookNames().size());
    for (const QString &book : canonicalBookNames())
        QCOMPARE(kjvVerseCounts().value(book).size(), bookChapterCounts().value(book));
}

static void addRows()
{
    QTest::addColumn<QString>("book");
    QTest::addColumn<Form>("form");
    for (const QString &book : canonicalBookNames()) {
        const int chapters = bookChapterCounts().value(book);
        const bool numbered = book.at(0).isDigit();
        const auto add = [&](const char *form, Form value) {
            QTest::addRow("%s, %s", qPrintable(book), form) << book << value;
        };
        if (chapters == 1) {
            add("verse", Form::VerseOnly);
            add("one verse", Form::OneVerse);
        }
        add("chapter verse", Form::Numbers);
        add("chapter word verse word", Form::ChapterVerse);
        // Only the Psalms have chapters or verses over a hundred.
        if (book == QLatin1String("Psalms")) {
            add("chapter verse with and", Form::NumbersWithAnd);
            add("chapter word verse word with and", Form::ChapterVerseAnd);
        }
        if (numbered) {
            add("ordinal chapter verse", Form::OrdinalNumbers);
            add("ordinal chapter word verse word", Form::OrdinalChapterVerse);
        }
    }
}

void TestSpokenCanon::everyVerse_data()
{
    addRows();
}

// Says chapter:verse of `book` in `form` and notes in `wrong` when the first
// reference heard is not `expected` (empty: no reference). False when the
// form runs the two numbers together and nothing was said.
static bool sayAndCheck(const QString &book, Form form, int chapter, int verse,
                        const QString &expected, QStringList &wrong)
{
    if (plainNumbers(form) && runsTogether(chapter, verse))
        return false;
    const QString text = say(book, form, chapter, verse);
    const QString got = firstReference(text);
    if (got != expected)
        wrong.append(QStringLiteral("\"%1\" gave \"%2\"").arg(text, got));
    return true;
}

static QByteArray summary(const QStringList &wrong, int said)
{
    return QStringLiteral("%1 of %2 wrong, first: %3")
            .arg(wrong.size())
            .arg(said)
            .arg(wrong.mid(0, 8).join(QStringLiteral("; ")))
            .toUtf8();
}

void TestSpokenCanon::everyVerse()
{
    QFETCH(QString, book);
    QFETCH(Form, form);
    const QList<int> chapters = kjvVerseCounts().value(book);
    QVERIFY(!chapters.isEmpty());
    QStringList wrong;
    int said = 0;
    for (int chapter = 1; chapter <= chapters.size(); ++chapter) {
        for (int verse = 1; verse <= chapters.at(chapter - 1); ++verse) {
            const QString expected = BibleReference{book, chapter, verse, std::nullopt}.toString();
            said += sayAndCheck(book, form, chapter, verse, expected, wrong) ? 1 : 0;
        }
    }
    QVERIFY(said > 0);
    QVERIFY2(wrong.isEmpty(), summary(wrong, said).constData());
}

void TestSpokenCanon::beyondTheBook_data()
{
    addRows();
}

// The chapter after the book's last, and the verse after each chapter's last: nothing, unless
// one reading with a teen or ty swapped fits.
void TestSpokenCanon::beyondTheBook()
{
    QFETCH(QString, book);
    QFETCH(Form, form);
    const QList<int> chapters = kjvVerseCounts().value(book);
    QVERIFY(!chapters.isEmpty());
    QStringList wrong;
    int said = 0;
    // After a one-chapter book a first number is the verse, and what follows
    // it is not read: "Jude two twelve" gives Jude 1:2.
    if (chapters.size() > 1 && chapters.size() < 150)
        said += sayAndCheck(book, form, static_cast<int>(chapters.size()) + 1, 12,
                            twinReading(book, chapters, int(chapters.size()) + 1, 12), wrong)
                        ? 1
                        : 0;
    for (int chapter = 1; chapter <= chapters.size(); ++chapter) {
        const int next = chapters.at(chapter - 1) + 1;
        if (next <= 176)
            said += sayAndCheck(book, form, chapter, next,
                                twinReading(book, chapters, chapter, next), wrong)
                            ? 1
                            : 0;
    }
    QVERIFY2(wrong.isEmpty(), summary(wrong, said).constData());
}

QTEST_GUILESS_MAIN(TestSpokenCanon)
#include "tst_spokencanon.moc"
