/*
 * Turns a JSON array of hymns into library songs, with the authors' names joined into the artist
 * and the lyrics split into labelled sections. Absent fields read as empty values, so incomplete
 * hymns are sorted out by the emptiness checks and not by parse errors.
 */
#include "detection/lyrics/hymnpack.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace qiv {

QList<LibraryEntry> loadHymnPack()
{
    return loadHymnPack(QStringLiteral(":/detection/public-domain-hymns.json"));
}

QList<LibraryEntry> loadHymnPack(const QString &path)
{
    QList<LibraryEntry> songs;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return songs;
    // Damaged JSON, or a root that is no array, becomes an empty array here and so an empty list.
    const QJsonArray hymns = QJsonDocument::fromJson(file.readAll()).array();
    for (const QJsonValue &value : hymns) {
        const QJsonObject hymn = value.toObject();
        LibraryEntry entry;
        entry.title = hymn.value(QStringLiteral("title")).toString();
        QStringList names;
        for (const QJsonValue &author : hymn.value(QStringLiteral("authors")).toArray())
            names << author.toObject().value(QStringLiteral("name")).toString();
        entry.artist = names.join(QStringLiteral(", "));
        for (const QJsonValue &s : hymn.value(QStringLiteral("sections")).toArray()) {
            const QJsonObject object = s.toObject();
            SongSection section;
            section.label = object.value(QStringLiteral("label")).toString();
            for (const QJsonValue &line : object.value(QStringLiteral("lines")).toArray())
                section.lines << line.toString();
            if (!section.lines.isEmpty())
                entry.sections.append(section);
        }
        // Sections without lines were left out above, so a hymn with a title but no words ends
        // here.
        if (!entry.title.isEmpty() && !entry.sections.isEmpty())
            songs.append(entry);
    }
    return songs;
}

} // namespace qiv
