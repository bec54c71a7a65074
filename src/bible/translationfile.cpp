#include "bible/translationfile.h"

#include "bible/canonicalbooks.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace qiv {

QString verseKey(const QString &book, int chapter, int verse)
{
    return book % QLatin1Char('|') % QString::number(chapter) % QLatin1Char('|')
           % QString::number(verse);
}

QString chapterKey(const QString &book, int chapter)
{
    return book % QLatin1Char('|') % QString::number(chapter);
}

namespace {

void storeVerse(const QString &prefix, int verse, const QString &text, VerseTextMap &texts)
{
    texts.insert(prefix % QString::number(verse), text);
}

// A whole number from 1 up, else 0 (strings, fractions and missing members).
int wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double d = value.toDouble();
    if (d < 1 || d > 1e9 || std::floor(d) != d)
        return 0;
    return int(d);
}

void parseVerses(const QJsonArray &verses, VerseTextMap &texts, VerseCountMap &counts)
{
    for (const QJsonValue &element : verses) {
        const QJsonObject verse = element.toObject();
        const QString book
                = resolveCanonicalBookName(verse.value(QLatin1String("book_name")).toString());
        const int chapter = wholeNumber(verse.value(QLatin1String("chapter")));
        const int number = wholeNumber(verse.value(QLatin1String("verse")));
        if (book.isEmpty() || chapter < 1 || number < 1)
            continue;
        texts.insert(verseKey(book, chapter, number),
                     verse.value(QLatin1String("text")).toString().simplified());
        int &count = counts[chapterKey(book, chapter)];
        count = std::max(count, number);
    }
}

} // namespace

void parseBookChapters(const QJsonArray &books, bool byPosition, VerseTextMap &texts,
                       VerseCountMap &counts)
{
    const QList<CanonicalBook> &canon = canonicalBooks();
    for (qsizetype i = 0; i < books.size(); ++i) {
        const QJsonObject book = books.at(i).toObject();
        QString name = resolveCanonicalBookName(book.value(QLatin1String("name")).toString());
        if ((name.isEmpty() || byPosition) && i < canon.size())
            name = canon.at(i).name;
        if (name.isEmpty())
            continue;
        const QJsonArray chapters = book.value(QLatin1String("chapters")).toArray();
        for (qsizetype c = 0; c < chapters.size(); ++c) {
            const QJsonValue chapter = chapters.at(c);
            if (!chapter.isArray())
                continue;
            const QJsonArray verses = chapter.toArray();
            if (verses.isEmpty())
                continue;
            const QString key = chapterKey(name, int(c + 1));
            const QString prefix = key % QLatin1Char('|');
            for (qsizetype v = 0; v < verses.size(); ++v)
                storeVerse(prefix, int(v + 1), verses.at(v).toString().simplified(), texts);
            int &count = counts[key];
            count = std::max(count, int(verses.size()));
        }
    }
}

namespace {

bool parseTranslationData(QByteArray data, VerseTextMap &texts, VerseCountMap &counts)
{
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        return false;

    if (document.isObject()) {
        const QJsonObject root = document.object();
        if (root.contains(QLatin1String("books"))) {
            const QJsonArray books = root.value(QLatin1String("books")).toArray();
            parseBookChapters(books, books.size() == canonicalBooks().size(), texts, counts);
        } else if (root.contains(QLatin1String("verses"))) {
            parseVerses(root.value(QLatin1String("verses")).toArray(), texts, counts);
        }
    } else if (document.isArray()) {
        parseBookChapters(document.array(), true, texts, counts);
    }
    return !texts.isEmpty();
}

} // namespace

bool parseTranslationFile(const QString &path, VerseTextMap &texts, VerseCountMap &counts)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const bool parsed = parseTranslationData(file.readAll(), texts, counts);
#ifdef __GLIBC__
    // A whole Bible's document is several times its file, freed in among the verses kept: its
    // pages go back to the system rather than wait in this thread's heap.
    malloc_trim(0);
#endif
    return parsed;
}

} // namespace qiv
