/*
 * Turns lyric text into song sections and back, and picks a colour for a section from its label.
 * lyricsToSections() parses the text and gives each section an id and a colour; songLyricsText()
 * writes the sections out in playing order with headings between them. The two are linked by text
 * alone: ids don't appear in it, so sections read back get new ones.
 */
#include "editors/songsections.h"

#include "assistant/lyricsections.h"
#include "model/ids.h"

#include <QSet>

namespace qiv {

// A null colours means no colours were given. Otherwise a label is looked up exactly as parsed,
// and sectionColor() fills in for labels not in the hash.
QList<SongSection> lyricsToSections(const QString &text, const QHash<QString, QString> *colours)
{
    QList<SongSection> sections;
    for (const LyricSection &parsed : parseLyricSections(text)) {
        SongSection section;
        section.id = newId();
        section.label = parsed.label;
        section.lines = parsed.lines;
        const auto given = colours ? colours->constFind(parsed.label)
                                   : QHash<QString, QString>::const_iterator();
        // The null test must come first: without a hash, the iterator above is default-constructed
        // and can't be compared or read.
        section.labelColor
                = colours && given != colours->cend() ? given.value() : sectionColor(parsed.label);
        sections.append(section);
    }
    return sections;
}

// An arrangement may name a section several times, and its text is then repeated. With sections A,
// B, C and arrangement B, A, B, the blocks come out as B, A, B, C.
QString songLyricsText(const LibraryEntry &song)
{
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
        // An arrangement id that matches no section is passed over.
        if (it == song.sections.cend())
            continue;
        QStringList block;
        // A label that sectionHeading() returns unchanged stands bare; other labels get brackets.
        // An empty label writes no heading line.
        if (!it->label.isEmpty())
            block.append(sectionHeading(it->label) == it->label
                                 ? it->label
                                 : QStringLiteral("[%1]").arg(it->label));
        block.append(it->lines);
        blocks.append(block.join(u'\n'));
    }
    return blocks.join(QStringLiteral("\n\n"));
}

QString sectionColor(const QString &label)
{
    static const QHash<QString, QString> table{
            {QStringLiteral("verse"), QStringLiteral("#3B82F6")},
            {QStringLiteral("chorus"), QStringLiteral("#F97316")},
            {QStringLiteral("post-chorus"), QStringLiteral("#FB923C")},
            {QStringLiteral("bridge"), QStringLiteral("#A855F7")},
            {QStringLiteral("pre-chorus"), QStringLiteral("#14B8A6")},
            {QStringLiteral("hook"), QStringLiteral("#EC4899")},
            {QStringLiteral("pre-hook"), QStringLiteral("#06B6D4")},
            {QStringLiteral("post-hook"), QStringLiteral("#0EA5E9")},
            {QStringLiteral("refrain"), QStringLiteral("#EF4444")},
            {QStringLiteral("tag"), QStringLiteral("#22C55E")},
            {QStringLiteral("intro"), QStringLiteral("#64748B")},
            {QStringLiteral("outro"), QStringLiteral("#64748B")},
            {QStringLiteral("ending"), QStringLiteral("#64748B")},
            {QStringLiteral("coda"), QStringLiteral("#64748B")},
            {QStringLiteral("interlude"), QStringLiteral("#EAB308")},
            {QStringLiteral("instrumental"), QStringLiteral("#EAB308")},
    };
    const QStringList words = label.simplified().split(u' ', Qt::SkipEmptyParts);
    // Only the first word counts, in lower case, so "Verse 2" is looked up as "verse". "Pre
    // Chorus" with a space becomes "pre", which isn't in the table and gets the default, the same
    // blue as a verse.
    const QString word = (words.isEmpty() ? label : words.first()).toLower();
    return table.value(word, QStringLiteral("#3B82F6"));
}

} // namespace qiv
