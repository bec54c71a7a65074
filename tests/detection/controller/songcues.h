/*
 * Builds fixed songs and a spoken-part cue in memory, with made-up-free plain lines and no files,
 * so that lyric checks get the same slides each time.
 */
#pragma once

// The songs and cues the lyric follow's checks sing from.

#include "model/cue.h"
#include "model/libraryentry.h"

#include <QPair>
#include <QStringList>

namespace qiv::test {

inline Cue amazingGrace()
{
    Cue cue;
    cue.title = QStringLiteral("Amazing Grace");
    cue.kind = CueKind::song;
    // Pairs of label and lines. A part that runs over two slides has its label on the first only,
    // so "Verse 1" is followed by a slide with an empty label.
    const QList<QPair<QString, QStringList>> slides = {
            {"Verse 1", {"Amazing grace how sweet the sound", "That saved a wretch like me"}},
            {QString(), {"I once was lost but now am found", "Was blind but now I see"}},
            {"Chorus",
             {"My chains are gone I have been set free", "My God my Savior has ransomed me"}},
            {"Verse 2", {"Twas grace that taught my heart to fear", "And grace my fears relieved"}},
            {QString(), {"How precious did that grace appear", "The hour I first believed"}},
            {"Verse 3", {"Through many dangers toils and snares", "I have already come"}},
    };
    // Slide::fromLines() takes the lines first and the label second, the reverse of the pairs.
    for (const auto &s : slides)
        cue.slides.append(Slide::fromLines(s.second, s.first));
    return cue;
}

// A library song of one verse: the lures that share lines with other hymns.
inline LibraryEntry oneVerseSong(const QString &title, const QStringList &lines)
{
    LibraryEntry entry;
    entry.title = title;
    SongSection section;
    section.label = QStringLiteral("Verse 1");
    section.lines = lines;
    entry.sections.append(section);
    return entry;
}

// A cue that isn't a song: two unlabelled slides of one line each, sharing the word "giving" or
// its like with no lyric above.
inline Cue offering()
{
    Cue cue;
    cue.title = QStringLiteral("Offering");
    cue.kind = CueKind::custom;
    cue.slides.append(
            Slide::fromLines({"Tithes and offerings can be given at the back"}, QString()));
    cue.slides.append(Slide::fromLines({"Thank you for your generous giving"}, QString()));
    return cue;
}

} // namespace qiv::test
