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
    QString artist; // {artist}, {composer} and {lyricist}, joined by ", "
    QString copyright;
    QString ccli;
    QList<Slide> slides;
};

struct ChordProDirective
{
    // Meta: the song's artist, composer, lyricist, copyright or CCLI number;
    // NewSong: {new_song} or {ns}, the start of the next song of the file.
    enum Kind { Title, StartSection, EndSection, Other, Meta, NewSong };
    Kind kind = Other;
    QString text; // the title, the section name ("chorus") or the meta value
    std::optional<QString> label; // an explicit section label
    QString name; // for Meta: "artist", "composer", "lyricist", "copyright" or "ccli"
};

// The songs of a ChordPro or plain text, one per {new_song}; at least one. Every
// marked section becomes one slide; a song without section marks is split at its
// blank lines instead. Tab, grid, ABC, Lilypond, SVG and text-block sections are
// left out, and inline markup is reduced to its text.
QList<ParsedSongText> parseChordProSongs(const QString &text);
// The first song of the text; without any text, one blank slide.
ParsedSongText parseChordProText(const QString &text);
// Nothing when the (trimmed) line is not a directive.
std::optional<ChordProDirective> parseChordProDirective(const QString &line);
QString titleCaseWords(const QString &text);
// Trims spaces, tabs and every Unicode space separator (not line breaks).
QString trimSpaces(const QString &text);
// A song whose sections come from the text slides; no sections when none had text.
LibraryEntry songEntryFromSlides(const QString &title, const QList<Slide> &slides);
// The same with the song's artist, copyright and CCLI number.
LibraryEntry songEntryFromText(const ParsedSongText &song);

} // namespace qiv
