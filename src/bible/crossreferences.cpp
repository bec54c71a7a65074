/*
 * Finds the verses related to a given verse in a table read from a JSON file. The table is loaded
 * by the first lookup or hasData call and then stays in memory. Keys and targets have the form
 * book.chapter.verse, with the book as its number in canonicalBooks() counted from 1.
 */
#include "bible/crossreferences.h"

#include "bible/canonicalbooks.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace qiv {

QString VerseLocation::label() const
{
    return QStringLiteral("%1 %2:%3").arg(book).arg(chapter).arg(verse);
}

// The first usable file wins, so one in the user's data folder hides those delivered with the
// program. The last path is relative to the working directory.
QStringList crossReferenceCandidatePaths()
{
    const QString name = QStringLiteral("/cross-references.json");
    QStringList paths;
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!appData.isEmpty())
        paths << appData + QStringLiteral("/Bibles") + name;
    const QString program = QCoreApplication::applicationDirPath();
    paths << program + QStringLiteral("/Bible") + name
          << program + QStringLiteral("/../Resources/Bible") + name
          << program + QStringLiteral("/../../resources/Bible") + name
          << QStringLiteral("resources/Bible") + name;
    return paths;
}

CrossReferences &CrossReferences::instance()
{
    static CrossReferences table;
    return table;
}

void CrossReferences::load()
{
    if (m_loaded)
        return;
    // Set before reading, so a search without a result isn't repeated on later calls; a file added
    // afterwards is noticed at the next start.
    m_loaded = true;
    for (const QString &path : crossReferenceCandidatePaths()) {
        QFile file(path);
        if (!file.exists() || !file.open(QIODevice::ReadOnly))
            continue;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        // A file that isn't a JSON object is passed over and the next path is tried.
        if (!document.isObject())
            continue;
        const QJsonObject object = document.object();
        m_table.reserve(object.size());
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QJsonArray targets = it.value().toArray();
            QStringList keys;
            keys.reserve(targets.size());
            for (const QJsonValue &target : targets)
                keys << target.toString();
            if (!keys.isEmpty())
                m_table.insert(it.key(), keys);
        }
        // The first object ends the search, even if it yields no entries; files are not merged.
        return;
    }
}

QList<VerseLocation> CrossReferences::lookup(const QString &book, int chapter, int verse)
{
    load();
    const QList<CanonicalBook> &books = canonicalBooks();
    const auto found = std::find_if(books.cbegin(), books.cend(),
                                    [&](const CanonicalBook &b) { return b.name == book; });
    if (found == books.cend())
        return {};
    // John stands at position 42, so John 3:16 becomes "43.3.16".
    const QString key = QStringLiteral("%1.%2.%3")
                                .arg(found - books.cbegin() + 1)
                                .arg(chapter)
                                .arg(verse);
    const auto targets = m_table.constFind(key);
    if (targets == m_table.cend())
        return {};
    QList<VerseLocation> locations;
    locations.reserve(targets->size());
    for (const QString &target : *targets) {
        const QStringList parts = target.split(QLatin1Char('.'));
        // Skips targets that aren't a single verse: "43.3.16-43.3.18" splits into five parts.
        if (parts.size() != 3)
            continue;
        bool bookOk = false, chapterOk = false, verseOk = false;
        const int number = parts.at(0).toInt(&bookOk);
        const int c = parts.at(1).toInt(&chapterOk);
        const int v = parts.at(2).toInt(&verseOk);
        // The book number must lie within the table before it is used as an index below. Chapter
        // and verse need only be numbers.
        if (!bookOk || !chapterOk || !verseOk || number < 1 || number > books.size())
            continue;
        locations << VerseLocation{books.at(number - 1).name, c, v};
    }
    return locations;
}

bool CrossReferences::hasData()
{
    load();
    return !m_table.isEmpty();
}

} // namespace qiv
