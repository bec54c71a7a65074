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

// Bounds no real song meets: a text with a song past them is refused, not imported.
inline constexpr qsizetype maxSongSections = 500;
inline constexpr qsizetype maxSongLines = 10000;
inline constexpr qsizetype maxSongLineLength = 10000;
// A title longer than this is cut at the end of a word and ends with "…".
inline constexpr qsizetype maxSongTitleLength = 120;

struct ParsedSongText
{
    QString title;
    QString artist; // {artist}, {arranger}, {composer} and {lyricist}, joined by ", "
    QString copyright;
    QString ccli;
    QList<Slide> slides;
    // No title of the text's own (no {title}, "Title:" line, hymn-book header or
    // lyric line to name it): the caller names the song after its file.
    bool untitled = false;
    int chordLinesLeftOut = 0; // lines of chord names only, as chord sheets write them
    int tabLinesLeftOut = 0;   // guitar tablature staff lines
    // More than maxSongSections sections or maxSongLines lines: the slides hold the first ones.
    bool tooLong = false;
    qsizetype sectionCount = 0; // every section found, also those past the bound
    qsizetype longestLine = 0;  // in characters; a line past maxSongLineLength is not kept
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

// The songs of a ChordPro or plain text, one per {new_song}, and one per {title} that
// follows lyrics under an earlier {title}; at least one. Every
// marked section becomes one slide; outside marked sections a blank line, a line
// that only names a section ("Verse 1", "Chorus:", "V1") and a {comment} that
// names one end the paragraph, and the name labels the next. Tab, grid, ABC,
// Lilypond and SVG sections, chord-name lines, tablature and rule lines are left
// out, a text block is shown under no section's name, a section marked for one
// instrument ({start_of_verse-guitar}) is that section, an old chord file's
// "-- Start of chorus" comments are directives, and inline markup is reduced to
// its text. A verse number hung before a paragraph's first line ("1   Amazing")
// names the verse. Without {title}
// the title is a "Title:" line (also written as a comment, "-- Title:"), else a
// hymn-book header (a rule line, the number, the title, a rule line), else a first line
// standing alone above a verse of several lines (or above a line of authors and a verse),
// which is then no slide, else a first paragraph of a title and its authors, else the first
// lyric line without its verse number. Label lines above the lyrics ("Author:",
// "Copyright:", "CCLI:", "Key:") give the song's people, copyright and number and are no
// lyrics; so do an author's line and a book's credit ("Reproduced from …") that end a plain
// text, each a paragraph of its own. Where the blank lines of
// a song without section marks are of two kinds, and the weaker ones part only a line
// or two, as in a double-spaced text, only the stronger ones split it (a run of blank
// lines over a single one, a truly empty line over one of spaces or invisible marks).
// `keepGoing`, when given, is asked now and then while the text is split and after each
// song; false stops with the songs parsed so far.
QList<ParsedSongText> parseChordProSongs(const QString &text,
                                         const std::function<bool()> &keepGoing = {});
// The first song of the text; without any text, one blank slide.
ParsedSongText parseChordProText(const QString &text);
// Nothing when the (trimmed) line is not a directive.
std::optional<ChordProDirective> parseChordProDirective(const QString &line);
QString titleCaseWords(const QString &text);
// How many songs parseChordProSongs finds in the text, without parsing them.
qsizetype countChordProSongs(const QString &text);
// The title cut to maxSongTitleLength at the end of a word, with "…".
QString sensibleSongTitle(const QString &title);
// A line made only of chord names ("D  G  D", "Esus2/C# D", "N.C.", bar marks).
bool isChordLine(const QString &trimmedLine);
// Trims spaces, tabs and every Unicode space separator (not line breaks).
QString trimSpaces(const QString &text);
// A song whose sections come from the text slides; no sections when none had text.
LibraryEntry songEntryFromSlides(const QString &title, const QList<Slide> &slides);
// The same with the song's artist, copyright and CCLI number.
LibraryEntry songEntryFromText(const ParsedSongText &song);

} // namespace qiv
