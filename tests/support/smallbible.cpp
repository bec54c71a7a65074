/*
 * Builds a small translation from two tables, the chapter list and a few real verses, and writes
 * it as JSON in one of three layouts. Every text comes from smallBibleVerse(), so the files and
 * the verse count agree with what a test looks up directly. The books and bareArray layouts first
 * regroup the chapters by book position, while the verses layout walks the chapter list itself.
 */
#include "support/smallbible.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

namespace qiv::test {

namespace {

// A name's position here is the book's key in chaptersByBookPosition() and its place in the
// bareArray layout, so the order matters: Genesis is 0, John 42 and Revelation 65.
const QStringList &canonOrder()
{
    static const QStringList names{"Genesis",
                                   "Exodus",
                                   "Leviticus",
                                   "Numbers",
                                   "Deuteronomy",
                                   "Joshua",
                                   "Judges",
                                   "Ruth",
                                   "1 Samuel",
                                   "2 Samuel",
                                   "1 Kings",
                                   "2 Kings",
                                   "1 Chronicles",
                                   "2 Chronicles",
                                   "Ezra",
                                   "Nehemiah",
                                   "Esther",
                                   "Job",
                                   "Psalms",
                                   "Proverbs",
                                   "Ecclesiastes",
                                   "Song of Solomon",
                                   "Isaiah",
                                   "Jeremiah",
                                   "Lamentations",
                                   "Ezekiel",
                                   "Daniel",
                                   "Hosea",
                                   "Joel",
                                   "Amos",
                                   "Obadiah",
                                   "Jonah",
                                   "Micah",
                                   "Nahum",
                                   "Habakkuk",
                                   "Zephaniah",
                                   "Haggai",
                                   "Zechariah",
                                   "Malachi",
                                   "Matthew",
                                   "Mark",
                                   "Luke",
                                   "John",
                                   "Acts",
                                   "Romans",
                                   "1 Corinthians",
                                   "2 Corinthians",
                                   "Galatians",
                                   "Ephesians",
                                   "Philippians",
                                   "Colossians",
                                   "1 Thessalonians",
                                   "2 Thessalonians",
                                   "1 Timothy",
                                   "2 Timothy",
                                   "Titus",
                                   "Philemon",
                                   "Hebrews",
                                   "James",
                                   "1 Peter",
                                   "2 Peter",
                                   "1 John",
                                   "2 John",
                                   "3 John",
                                   "Jude",
                                   "Revelation"};
    return names;
}

// Keys are "book|chapter|verse", spelled just as smallBibleVerse() builds them; a key that differs
// in any way is passed over and the verse gets the made-up text.
const QHash<QString, QString> &realVerses()
{
    static const QHash<QString, QString> verses{
            {"Genesis|1|1", "In the beginning God created the heaven and the earth."},
            {"Psalms|23|1", "The LORD is my shepherd; I shall not want."},
            {"John|3|16",
             "For God so loved the world, that he gave his only begotten Son, that whosoever "
             "believeth in him should not perish, but have everlasting life."},
            {"John|9|5", "As long as I am in the world, I am the light of the world."},
            {"John|10|11",
             "I am the good shepherd: the good shepherd giveth his life for the sheep."},
            {"Revelation|22|21", "The grace of our Lord Jesus Christ be with you all. Amen."},
    };
    return verses;
}

// The one hole inside a listed chapter. Both smallBibleVerse() and the verses layout ask here, so
// the two agree on what is missing.
bool isMissing(const QString &book, int chapter, int verse)
{
    return book == QLatin1String("Acts") && chapter == 8 && verse == 37;
}

// book -> chapter -> verse texts (index 0 is verse 1)
QMap<int, QMap<int, QStringList>> chaptersByBookPosition()
{
    QMap<int, QMap<int, QStringList>> out;
    for (const SmallBibleChapter &c : smallBibleChapters()) {
        QStringList texts;
        // A missing verse goes in as an empty string instead of being skipped. Acts 8 therefore
        // keeps 40 entries, and verse 38 stays at index 37.
        for (int v = 1; v <= c.verses; ++v)
            texts.append(smallBibleVerse(c.book, c.chapter, v));
        // Each book in the chapter list has to be spelled as in canonOrder(): an unknown name
        // would be filed under -1, which the books layout then uses as an index.
        out[int(canonOrder().indexOf(c.book))][c.chapter] = texts;
    }
    return out;
}

QJsonObject bookObject(const QString &name, const QMap<int, QStringList> &chapters)
{
    QJsonArray list;
    // lastKey() may not be called on an empty map, and a book without chapters is normal in the
    // bareArray layout.
    const int last = chapters.isEmpty() ? 0 : chapters.lastKey();
    // Chapters are identified by position alone, so the gaps are filled with empty arrays. Genesis
    // gets 50 arrays, of which only 1, 2 and 50 hold verses.
    for (int c = 1; c <= last; ++c)
        list.append(QJsonArray::fromStringList(chapters.value(c)));
    QJsonObject book;
    if (!name.isEmpty())
        book.insert("name", name);
    book.insert("chapters", list);
    return book;
}

} // namespace

// Listed in canon order, which the verses layout relies on: it reverses this list as it stands,
// without sorting.
const QList<SmallBibleChapter> &smallBibleChapters()
{
    static const QList<SmallBibleChapter> chapters{
            {"Genesis", 1, 31}, {"Genesis", 2, 25},     {"Genesis", 50, 26}, {"Exodus", 1, 22},
            {"Psalms", 23, 6},  {"Malachi", 4, 6},      {"Matthew", 1, 25},  {"John", 3, 36},
            {"John", 4, 54},    {"John", 9, 41},        {"John", 10, 42},    {"Acts", 8, 40},
            {"Jude", 1, 25},    {"Revelation", 22, 21},
    };
    return chapters;
}

QString smallBibleVerse(const QString &book, int chapter, int verse)
{
    bool known = false;
    // A verse is known only if its chapter is listed and its number lies from 1 to that chapter's
    // count: Genesis 2:25 passes, Genesis 2:26 and Genesis 3:1 do not.
    for (const SmallBibleChapter &c : smallBibleChapters())
        known = known
                || (c.book == book && c.chapter == chapter && verse >= 1 && verse <= c.verses);
    if (!known || isMissing(book, chapter, verse))
        return QString();
    const QString key = QStringLiteral("%1|%2|%3").arg(book).arg(chapter).arg(verse);
    // The made-up text carries its own reference, so a wrong verse shows at once: John 3:17 reads
    // "Small Bible John 3:17."
    return realVerses().value(
            key, QStringLiteral("Small Bible %1 %2:%3.").arg(book).arg(chapter).arg(verse));
}

// Counts by asking for every verse, so a hole is left out by itself: the chapters list 400 verses
// and the result is 399.
int smallBibleVerseCount()
{
    int n = 0;
    for (const SmallBibleChapter &c : smallBibleChapters())
        for (int v = 1; v <= c.verses; ++v)
            n += smallBibleVerse(c.book, c.chapter, v).isEmpty() ? 0 : 1;
    return n;
}

QString writeSmallBible(const QString &folder, const QString &fileName, SmallBibleForm form)
{
    QDir().mkpath(folder);
    const auto byBook = chaptersByBookPosition();
    QJsonDocument document;
    switch (form) {
    case SmallBibleForm::books: {
        QJsonArray books;
        // QMap iterates by key, so the books come out in canon order however the chapters were
        // listed, and only books that have chapters appear.
        for (auto it = byBook.cbegin(); it != byBook.cend(); ++it)
            books.append(bookObject(canonOrder().at(it.key()), it.value()));
        document.setObject(QJsonObject{{"books", books}});
        break;
    }
    case SmallBibleForm::verses: {
        QJsonArray verses;
        for (const SmallBibleChapter &c : smallBibleChapters()) {
            for (int v = 1; v <= c.verses; ++v) {
                if (isMissing(c.book, c.chapter, v))
                    continue;
                // Prepending reverses the order: the file starts with Revelation 22:21 and ends
                // with Genesis 1:1. Here the missing verse has no entry at all, where the other
                // layouts hold an empty string.
                verses.prepend(QJsonObject{{"book_name", c.book},
                                           {"chapter", c.chapter},
                                           {"verse", v},
                                           {"text", smallBibleVerse(c.book, c.chapter, v)}});
            }
        }
        document.setObject(QJsonObject{{"verses", verses}});
        break;
    }
    case SmallBibleForm::bareArray: {
        QJsonArray books;
        // Every position needs an entry, since nothing else tells the books apart. value() gives
        // an empty map for a book without chapters, which becomes an object with an empty
        // "chapters" array.
        for (int i = 0; i < canonOrder().size(); ++i)
            books.append(bookObject(QString(), byBook.value(i)));
        document.setArray(books);
        break;
    }
    }
    const QString path = QDir(folder).filePath(fileName);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(document.toJson(QJsonDocument::Compact));
    return path;
}

} // namespace qiv::test
