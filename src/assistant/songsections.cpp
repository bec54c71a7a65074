/*
 * Converts lyrics text into song sections and a song back into editable text. lyricsToSections
 * relies on parseLyricSections for blocks and labels, then adds an id and a colour; songLyricsText
 * writes blocks in play order with heading lines. Ids are made anew on each parse, so they do not
 * survive a trip through text.
 */
#include "assistant/songsections.h"

#include "assistant/lyricsections.h"
#include "model/ids.h"

#include <QSet>

namespace qiv {

QList<SongSection> lyricsToSections(const QString &text, const QHash<QString, QString> *colours)
{
    QList<SongSection> sections;
    for (const LyricSection &parsed : parseLyricSections(text)) {
        SongSection section;
        section.id = newId();
        section.label = parsed.label;
        section.lines = parsed.lines;
        // Without a colour table the iterator is only a placeholder; the test of colours below
        // comes first, so it is never compared or read.
        const auto given = colours ? colours->constFind(parsed.label)
                                   : QHash<QString, QString>::const_iterator();
        section.labelColor
                = colours && given != colours->cend() ? given.value() : sectionColor(parsed.label);
        sections.append(section);
    }
    return sections;
}

QString songLyricsText(const LibraryEntry &song)
{
    // An id may stand here more than once: an arrangement of verse, chorus, verse writes the verse
    // block twice. Without an arrangement, the stored order of the sections is used.
    QStringList order = song.arrangement;
    if (order.isEmpty()) {
        for (const SongSection &section : song.sections)
            order.append(section.id);
    }
    // Sections the arrangement leaves out follow, so that saving the text
    // back does not delete them.
    const QSet<QString> played(order.cbegin(), order.cend());
    for (const SongSection &section : song.sections) {
        if (!played.contains(section.id))
            order.append(section.id);
    }

    QStringList blocks;
    for (const QString &id : std::as_const(order)) {
        const auto it = std::find_if(song.sections.cbegin(), song.sections.cend(),
                                     [&id](const SongSection &s) { return s.id == id; });
        // An arrangement may name an id that no section has; it is passed over.
        if (it == song.sections.cend())
            continue;
        QStringList block;
        // A label that sectionHeading gives back unchanged stands bare, another goes in square
        // brackets, and a section without a label gets no heading line.
        if (!it->label.isEmpty())
            block.append(sectionHeading(it->label) == it->label
                                 ? it->label
                                 : QStringLiteral("[%1]").arg(it->label));
        block.append(it->lines);
        blocks.append(block.join(u'\n'));
    }
    return blocks.join(QStringLiteral("\n\n"));
}

} // namespace qiv
