#include "scripture/biblereference.h"

namespace qiv {

QString BibleReference::toString() const
{
    QString text = QStringLiteral("%1 %2").arg(book).arg(chapter);
    if (verse) {
        text += QLatin1Char(':') + QString::number(*verse);
        if (endVerse && *endVerse != *verse)
            text += QLatin1Char('-') + QString::number(*endVerse);
    }
    return text;
}

bool BibleReference::operator==(const BibleReference &other) const
{
    return book == other.book && chapter == other.chapter && verse == other.verse
           && endVerse == other.endVerse;
}

bool verseWithinChapter(const BibleReference &reference, const VerseCountLookup &verseCounts)
{
    if (!reference.verse)
        return true;
    if (*reference.verse < 1)
        return false;
    if (!verseCounts)
        return true;
    const std::optional<int> verses = verseCounts(reference.book, reference.chapter);
    return !verses || *verses <= 0 || *reference.verse <= *verses;
}

namespace {

struct BookCount
{
    const char *name;
    int chapters;
};

constexpr BookCount canonicalBooks[] = {
        {"Genesis", 50},
        {"Exodus", 40},
        {"Leviticus", 27},
        {"Numbers", 36},
        {"Deuteronomy", 34},
        {"Joshua", 24},
        {"Judges", 21},
        {"Ruth", 4},
        {"1 Samuel", 31},
        {"2 Samuel", 24},
        {"1 Kings", 22},
        {"2 Kings", 25},
        {"1 Chronicles", 29},
        {"2 Chronicles", 36},
        {"Ezra", 10},
        {"Nehemiah", 13},
        {"Esther", 10},
        {"Job", 42},
        {"Psalms", 150},
        {"Proverbs", 31},
        {"Ecclesiastes", 12},
        {"Song of Solomon", 8},
        {"Isaiah", 66},
        {"Jeremiah", 52},
        {"Lamentations", 5},
        {"Ezekiel", 48},
        {"Daniel", 12},
        {"Hosea", 14},
        {"Joel", 3},
        {"Amos", 9},
        {"Obadiah", 1},
        {"Jonah", 4},
        {"Micah", 7},
        {"Nahum", 3},
        {"Habakkuk", 3},
        {"Zephaniah", 3},
        {"Haggai", 2},
        {"Zechariah", 14},
        {"Malachi", 4},
        {"Matthew", 28},
        {"Mark", 16},
        {"Luke", 24},
        {"John", 21},
        {"Acts", 28},
        {"Romans", 16},
        {"1 Corinthians", 16},
        {"2 Corinthians", 13},
        {"Galatians", 6},
        {"Ephesians", 6},
        {"Philippians", 4},
        {"Colossians", 4},
        {"1 Thessalonians", 5},
        {"2 Thessalonians", 3},
        {"1 Timothy", 6},
        {"2 Timothy", 4},
        {"Titus", 3},
        {"Philemon", 1},
        {"Hebrews", 13},
        {"James", 5},
        {"1 Peter", 5},
        {"2 Peter", 3},
        {"1 John", 5},
        {"2 John", 1},
        {"3 John", 1},
        {"Jude", 1},
        {"Revelation", 22},
};

} // namespace

const QStringList &canonicalBookNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const BookCount &book : canonicalBooks)
            list.append(QString::fromLatin1(book.name));
        return list;
    }();
    return names;
}

const QHash<QString, int> &bookChapterCounts()
{
    static const QHash<QString, int> counts = [] {
        QHash<QString, int> hash;
        for (const BookCount &book : canonicalBooks)
            hash.insert(QString::fromLatin1(book.name), book.chapters);
        return hash;
    }();
    return counts;
}

} // namespace qiv
