#include "bible/translationfile.h"

#include "bible/canonicalbooks.h"

#include <QCoreApplication>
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

bool parseVerses(const QJsonArray &verses, VerseTextMap &texts, VerseCountMap &counts)
{
    for (const QJsonValue &element : verses) {
        const QJsonObject verse = element.toObject();
        const QString book
                = resolveCanonicalBookName(verse.value(QLatin1String("book_name")).toString());
        const int chapter = wholeNumber(verse.value(QLatin1String("chapter")));
        const int number = wholeNumber(verse.value(QLatin1String("verse")));
        if (book.isEmpty() || chapter < 1 || number < 1)
            continue;
        if (chapter > maxChaptersInBook || number > maxVersesInChapter)
            return false;
        texts.insert(verseKey(book, chapter, number),
                     verse.value(QLatin1String("text")).toString().simplified());
        int &count = counts[chapterKey(book, chapter)];
        count = std::max(count, number);
    }
    return true;
}

} // namespace

bool parseBookChapters(const QJsonArray &books, bool byPosition, VerseTextMap &texts,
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
        if (chapters.size() > maxChaptersInBook)
            return false;
        for (qsizetype c = 0; c < chapters.size(); ++c) {
            const QJsonValue chapter = chapters.at(c);
            if (!chapter.isArray())
                continue;
            const QJsonArray verses = chapter.toArray();
            if (verses.isEmpty())
                continue;
            if (verses.size() > maxVersesInChapter)
                return false;
            const QString key = chapterKey(name, int(c + 1));
            const QString prefix = key % QLatin1Char('|');
            for (qsizetype v = 0; v < verses.size(); ++v)
                storeVerse(prefix, int(v + 1), verses.at(v).toString().simplified(), texts);
            int &count = counts[key];
            count = std::max(count, int(verses.size()));
        }
    }
    return true;
}

namespace {

enum class Parsed { Read, NoVerses, Unreadable, BeyondAnyBible };

Parsed parseTranslationData(QByteArray data, VerseTextMap &texts, VerseCountMap &counts)
{
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        return Parsed::Unreadable;

    bool bounded = true;
    if (document.isObject()) {
        const QJsonObject root = document.object();
        if (root.contains(QLatin1String("books"))) {
            const QJsonArray books = root.value(QLatin1String("books")).toArray();
            bounded = parseBookChapters(books, books.size() == canonicalBooks().size(), texts,
                                        counts);
        } else if (root.contains(QLatin1String("verses"))) {
            bounded = parseVerses(root.value(QLatin1String("verses")).toArray(), texts, counts);
        }
    } else if (document.isArray()) {
        bounded = parseBookChapters(document.array(), true, texts, counts);
    }
    if (!bounded) {
        texts.clear();
        counts.clear();
        return Parsed::BeyondAnyBible;
    }
    return texts.isEmpty() ? Parsed::NoVerses : Parsed::Read;
}

Parsed readTranslationFile(const QString &path, VerseTextMap &texts, VerseCountMap &counts)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Parsed::Unreadable;
    const Parsed parsed = parseTranslationData(file.readAll(), texts, counts);
#ifdef __GLIBC__
    // A whole Bible's document is several times its file, freed in among the verses kept: its
    // pages go back to the system rather than wait in this thread's heap.
    malloc_trim(0);
#endif
    if (parsed == Parsed::BeyondAnyBible)
        qWarning("bible: %s claims more verses or chapters than any Bible has; it is not read",
                 qPrintable(path));
    return parsed;
}

QString refusalText(Parsed parsed)
{
    switch (parsed) {
    case Parsed::Read:
        return {};
    case Parsed::BeyondAnyBible:
        return QCoreApplication::translate(
                "qiv::BibleService", "it claims more verses or chapters than any Bible has");
    case Parsed::NoVerses:
    case Parsed::Unreadable:
        break;
    }
    return QCoreApplication::translate("qiv::BibleService",
                                       "it is not a Bible translation this program can read");
}

} // namespace

bool parseTranslationFile(const QString &path, VerseTextMap &texts, VerseCountMap &counts)
{
    return readTranslationFile(path, texts, counts) == Parsed::Read;
}

QString translationFileRefusal(const QString &path)
{
    VerseTextMap texts;
    VerseCountMap counts;
    return refusalText(readTranslationFile(path, texts, counts));
}

} // namespace qiv
