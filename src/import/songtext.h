#pragma once

// ChordPro and plain-text lyric files into a title and slides, and slides into
// a library song.

#include "model/libraryentry.h"
#include "model/slide.h"

#include <QList>
#include <QString>

#include <optional>

namespace qiv {

struct ParsedSongText
{
    QString title;
    QList<Slide> slides;
};

struct ChordProDirective
{
    enum Kind { Title, StartSection, EndSection, Other };
    Kind kind = Other;
    QString text; // the title, or the section name ("chorus")
    std::optional<QString> label; // an explicit section label
};

// Every section becomes one slide; without any text, one blank slide.
ParsedSongText parseChordProText(const QString &text);
// Nothing when the (trimmed) line is not a directive.
std::optional<ChordProDirective> parseChordProDirective(const QString &line);
QString titleCaseWords(const QString &text);
// Trims spaces, tabs and every Unicode space separator (not line breaks).
QString trimSpaces(const QString &text);
// A song whose sections come from the text slides; no sections when none had text.
LibraryEntry songEntryFromSlides(const QString &title, const QList<Slide> &slides);

} // namespace qiv
