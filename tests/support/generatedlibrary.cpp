/*
 * Builds songs from a fixed word list and random generators with fixed seeds, so repeated calls
 * agree on the text. To store them, it turns the songs into one SQL script of compact JSON rows
 * and runs that through the sqlite3 tool.
 */
#include "support/generatedlibrary.h"

#include "model/cuestorejson.h"
#include "support/sqlitetool.h"

#include <QJsonDocument>
#include <QRandomGenerator>
#include <QStringList>

namespace qiv::test {

namespace {

const QStringList &vocabulary()
{
    static const QStringList words{"grace", "love",    "holy",   "light",    "river",
                                   "mercy", "king",    "praise", "glory",    "heart",
                                   "sing",  "morning", "peace",  "faithful", "shepherd",
                                   "cross", "hope",    "joy",    "name",     "rise"};
    return words;
}

// Words may repeat within a line. The draws advance the caller's generator, so the order of calls
// decides the text.
QString line(QRandomGenerator &random, int words)
{
    QStringList picked;
    for (int w = 0; w < words; ++w)
        picked.append(vocabulary().at(int(random.bounded(quint32(vocabulary().size())))));
    return picked.join(u' ');
}

} // namespace

QList<LibraryEntry> generatedSongs(int count, int linesPerSong)
{
    QList<LibraryEntry> songs;
    songs.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Seeding by index keeps song 5 the same whether 10 or 1000 songs are made.
        QRandomGenerator random(quint32(i) + 1);
        LibraryEntry song;
        song.title = QStringLiteral("Song %1 %2").arg(i).arg(line(random, 2));
        if (i % 3 == 0)
            song.artist = QStringLiteral("Writer %1").arg(i % 97);
        // The last section takes what remains: 8 lines give "Verse 1" with six and "Verse 2" with
        // two.
        for (int first = 0; first < linesPerSong; first += 6) {
            SongSection section;
            section.label = QStringLiteral("Verse %1").arg(first / 6 + 1);
            for (int l = first; l < std::min(first + 6, linesPerSong); ++l)
                section.lines.append(line(random, 6));
            song.sections.append(section);
        }
        songs.append(song);
    }
    return songs;
}

bool storeGeneratedSongs(const QString &databasePath, int count, int linesPerSong)
{
    // SQL writes an apostrophe inside a literal twice: it's becomes 'it''s'.
    auto quoted = [](QString text) -> QString {
        text.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + text + QLatin1Char('\'');
    };
    QString sql = QStringLiteral("BEGIN;\n");
    for (const LibraryEntry &song : generatedSongs(count, linesPerSong)) {
        const QString json = QString::fromUtf8(
                QJsonDocument(libraryEntryToJson(song)).toJson(QJsonDocument::Compact));
        // The JSON is filled in last, because a later arg() would also replace a "%1" inside its
        // text.
        sql += QStringLiteral("INSERT INTO songs(id,rev,json) VALUES(%1,%2,%3);\n")
                       .arg(quoted(song.id))
                       .arg(song.rev)
                       .arg(quoted(json));
    }
    sql += QStringLiteral("COMMIT;\n");
    bool ok = false;
    qivtest::sqlite(databasePath, sql, &ok);
    return ok;
}

} // namespace qiv::test
