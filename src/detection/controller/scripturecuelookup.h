#pragma once

// Which cue of the running order already shows a Bible reference, comparing book, chapter
// and verses as values; and the rewrite of misheard book names.

#include "model/cue.h"
#include "scripture/biblereference.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qiv::scripturelookup {

// True when a scripture slide of the scripture cue names the reference: same book and
// chapter; with a verse, the same first verse, and for a range also the same last verse.
bool cueShowsReference(const BibleReference &reference, const Cue &cue);
// The slide of a scripture cue that shows a verse of its passage ("17. …" among its verse
// lines), -1 when the cue holds another passage or not that verse.
int slideShowingVerse(const Cue &cue, const QString &book, int chapter, int verse);
// The passage a slide of a scripture cue shows: its book and chapter and the last verse among
// its verse lines ("17. …"); none for a slide without numbered verses or a cue naming no passage.
struct SlideVerse
{
    QString book;
    int chapter = 0;
    int verse = 0;
};
std::optional<SlideVerse> lastVerseOnSlide(const Cue &cue, int slide);
// The first cue that shows the reference, -1 when none.
int findCueBySlideText(const BibleReference &reference, const QList<Cue> &cues);
// As findCueBySlideText, for cues whose slides name no translation or only accepted ones
// (compared in lower case).
int findScriptureCue(const BibleReference &reference, const QList<Cue> &cues,
                     const QStringList &translations);

} // namespace qiv::scripturelookup
