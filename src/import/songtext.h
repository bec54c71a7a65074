#pragma once

// ChordPro and plain-text lyric files into a title and slides, and slides into
// a library song.

#include "model/libraryentry.h"
#include "model/slide.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace qiv {

struct ParsedSongText
{
    QString title;
    QString artist; // {artist}, {composer} and {lyricist}, joined by ", "
    QString copyright;
    QString ccli;
    QList<Slide> slides;
    // No title of the text's own (no {title}, "Title:" line, hymn-book header or
    // lyric line to name it): the caller names the song after its file.
    bool untitled = false;
    int chordLinesLeftOut = 0; // lines of chord names only, as chord sheets write them
    int tabLinesLeftOut = 0;   // guitar tablature staff lines
};

struct ChordProDirective
{
    // Meta: the song's artist, composer, lyricist, copyright or CCLI number;
    // NewSong: {new_song} or {ns}, the start of the next song of the file;
    // Comment: {comment}, {c} and their italic, boxed and highlight forms.
    enum Kind { Title, StartSection, EndSection, Other, Meta, NewSong, Comment };
    Kind kind = Other;
    QString text; // the title, the section name ("chorus"), the meta value or the comment
    std::optional<QString> label; // an explicit section label
    QString name; // for Meta: "artist", "composer", "lyricist", "copyright" or "ccli"
};

// The songs of a ChordPro or plain text, one per {new_song}; at least one. Every
// marked section becomes one slide; outside marked sections a blank line, a line
// that only names a section ("Verse 1", "Chorus:", "V1") and a {comment} that
// names one end the paragraph, and the name labels the next. Tab, grid, ABC,
// Lilypond, SVG and text-block sections, chord-name lines, tablature and rule
// lines are left out, and inline markup is reduced to its text. Without {title}
// the title is a "Title:" line, else a hymn-book header (a rule line, the number,
// the title, a rule line), else the first lyric line without its verse number.
// `keepGoing`, when given, is asked now and then while the text is split and after each
// song; false stops with the songs parsed so far.
QList<ParsedSongText> parseChordProSongs(const QString &text,
                                         const std::function<bool()> &keepGoing = {});
// The first song of the text; without any text, one blank slide.
ParsedSongText parseChordProText(const QString &text);
// Nothing when the (trimmed) line is not a directive.
std::optional<ChordProDirective> parseChordProDirective(const QString &line);
QString titleCaseWords(const QString &text);
// A line made only of chord names ("D  G  D", "Esus2/C# D", "N.C.", bar marks).
bool isChordLine(const QString &trimmedLine);
// Trims spaces, tabs and every Unicode space separator (not line breaks).
QString trimSpaces(const QString &text);
// A song whose sections come from the text slides; no sections when none had text.
LibraryEntry songEntryFromSlides(const QString &title, const QList<Slide> &slides);
// The same with the song's artist, copyright and CCLI number.
LibraryEntry songEntryFromText(const ParsedSongText &song);

} // namespace qiv
