/*
 * Holds the canonical book table and turns written book names into the names used as keys
 * elsewhere. The table, the aliases and the lookup built from the table are made on first use and
 * live until the program ends, so the references handed out stay valid. Resolution tries the exact
 * name, the case-folded name and then the aliases, while bookCode accepts an exact name alone.
 * Callers therefore resolve a name from outside before using it as a key.
 */
#include "bible/canonicalbooks.h"

namespace qiv {

const QList<CanonicalBook> &canonicalBooks()
{
    static const QList<CanonicalBook> books = [] {
        struct Row
        {
            const char *name;
            int chapters;
            const char *code;
        };
        // The order of the rows carries meaning: the position, counted from 1, is the book number
        // in the cross-reference data, and BibleService indexes books by it. Moving or inserting a
        // row would make existing references point to other books. The names are part of the verse
        // keys, so a changed spelling must match there too.
        static const Row rows[] = {
                {"Genesis", 50, "GEN"},
                {"Exodus", 40, "EXO"},
                {"Leviticus", 27, "LEV"},
                {"Numbers", 36, "NUM"},
                {"Deuteronomy", 34, "DEU"},
                {"Joshua", 24, "JOS"},
                {"Judges", 21, "JDG"},
                {"Ruth", 4, "RUT"},
                {"1 Samuel", 31, "1SA"},
                {"2 Samuel", 24, "2SA"},
                {"1 Kings", 22, "1KI"},
                {"2 Kings", 25, "2KI"},
                {"1 Chronicles", 29, "1CH"},
                {"2 Chronicles", 36, "2CH"},
                {"Ezra", 10, "EZR"},
                {"Nehemiah", 13, "NEH"},
                {"Esther", 10, "EST"},
                {"Job", 42, "JOB"},
                {"Psalms", 150, "PSA"},
                {"Proverbs", 31, "PRO"},
                {"Ecclesiastes", 12, "ECC"},
                {"Song of Solomon", 8, "SNG"},
                {"Isaiah", 66, "ISA"},
                {"Jeremiah", 52, "JER"},
                {"Lamentations", 5, "LAM"},
                {"Ezekiel", 48, "EZK"},
                {"Daniel", 12, "DAN"},
                {"Hosea", 14, "HOS"},
                {"Joel", 3, "JOL"},
                {"Amos", 9, "AMO"},
                {"Obadiah", 1, "OBA"},
                {"Jonah", 4, "JON"},
                {"Micah", 7, "MIC"},
                {"Nahum", 3, "NAM"},
                {"Habakkuk", 3, "HAB"},
                {"Zephaniah", 3, "ZEP"},
                {"Haggai", 2, "HAG"},
                {"Zechariah", 14, "ZEC"},
                {"Malachi", 4, "MAL"},
                {"Matthew", 28, "MAT"},
                {"Mark", 16, "MRK"},
                {"Luke", 24, "LUK"},
                {"John", 21, "JHN"},
                {"Acts", 28, "ACT"},
                {"Romans", 16, "ROM"},
                {"1 Corinthians", 16, "1CO"},
                {"2 Corinthians", 13, "2CO"},
                {"Galatians", 6, "GAL"},
                {"Ephesians", 6, "EPH"},
                {"Philippians", 4, "PHP"},
                {"Colossians", 4, "COL"},
                {"1 Thessalonians", 5, "1TH"},
                {"2 Thessalonians", 3, "2TH"},
                {"1 Timothy", 6, "1TI"},
                {"2 Timothy", 4, "2TI"},
                {"Titus", 3, "TIT"},
                {"Philemon", 1, "PHM"},
                {"Hebrews", 13, "HEB"},
                {"James", 5, "JAS"},
                {"1 Peter", 5, "1PE"},
                {"2 Peter", 3, "2PE"},
                {"1 John", 5, "1JN"},
                {"2 John", 1, "2JN"},
                {"3 John", 1, "3JN"},
                {"Jude", 1, "JUD"},
                {"Revelation", 22, "REV"},
        };
        QList<CanonicalBook> list;
        list.reserve(int(std::size(rows)));
        for (const Row &row : rows)
            list.append(
                    {QString::fromLatin1(row.name), row.chapters, QString::fromLatin1(row.code)});
        return list;
    }();
    return books;
}

const QHash<QString, QString> &bookNameAliases()
{
    // Keys must be lower case, because they are looked up with a lower-cased name. Values must be
    // spelled exactly as in the book table, since they are returned without another check.
    static const QHash<QString, QString> aliases{
            {QStringLiteral("psalm"), QStringLiteral("Psalms")},
            {QStringLiteral("song of songs"), QStringLiteral("Song of Solomon")},
            {QStringLiteral("canticles"), QStringLiteral("Song of Solomon")},
            {QStringLiteral("revelation of john"), QStringLiteral("Revelation")},
            {QStringLiteral("the revelation"), QStringLiteral("Revelation")},
    };
    return aliases;
}

namespace {

// Exact name -> position, and case-folded name -> canonical name.
struct BookLookup
{
    // The position in canonicalBooks(), from 0, so John is 42.
    QHash<QString, int> exact;
    // Leads back to the canonical spelling: "john" gives "John".
    QHash<QString, QString> folded;
};

const BookLookup &bookLookup()
{
    // The lambda runs once, at the first call; C++ also makes that first initialisation happen
    // once when several threads arrive together.
    static const BookLookup lookup = [] {
        BookLookup l;
        const QList<CanonicalBook> &books = canonicalBooks();
        for (int i = 0; i < books.size(); ++i) {
            l.exact.insert(books[i].name, i);
            l.folded.insert(books[i].name.toCaseFolded(), books[i].name);
        }
        return l;
    }();
    return lookup;
}

} // namespace

// " john " is trimmed, misses the exact names and is found folded as "John". "Psalm" misses both
// and resolves through the aliases to "Psalms". Spaces inside a name aren't normalised, so "1
// John" with two spaces gives an empty result.
QString resolveCanonicalBookName(const QString &name)
{
    const QString t = name.trimmed();
    const BookLookup &lookup = bookLookup();
    if (lookup.exact.contains(t))
        return t;
    // Unicode case folding and lower-casing are the same in every locale, so a
    // Turkish or Lithuanian system locale resolves names as any other.
    if (const auto it = lookup.folded.constFind(t.toCaseFolded()); it != lookup.folded.cend())
        return it.value();
    return bookNameAliases().value(t.toLower());
}

QString bookCode(const QString &book)
{
    const BookLookup &lookup = bookLookup();
    const auto it = lookup.exact.constFind(book);
    // The position found by name selects the row, which works because the lookup was built from
    // the same list in the same order.
    return it == lookup.exact.cend() ? QString() : canonicalBooks().at(it.value()).code;
}

} // namespace qiv
