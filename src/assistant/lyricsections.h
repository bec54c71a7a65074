#pragma once

// Splitting pasted song words into labelled sections, shared by the song
// editor, the assistant and the imports. Pure functions on text.

#include <QList>
#include <QString>
#include <QStringList>

namespace qiv {

// One section of pasted lyrics: its name as shown and its lines.
struct LyricSection
{
    QString label;
    QStringList lines;
};

// Every "\r\n" as "\n"; a lone carriage return stays.
QString normaliseLineEnds(const QString &text);

// The section label a lyric line names ("Verse 2", "Chorus"), or empty.
QString sectionHeading(const QString &line);

// Blocks between blank lines, labelled by their heading line, else "Chorus"
// when repeated word for word, else "Verse n".
QList<LyricSection> parseLyricSections(const QString &text);

} // namespace qiv
