#pragma once

// The slides of one passage as the Bible workspace sends it to the plan or the screens, with
// the "bible/" settings of its Options menu. Used wherever a passage becomes a scripture cue.

#include "model/cue.h"
#include "model/slide.h"
#include "scripture/biblereference.h"

#include <QList>
#include <QString>

#include <optional>

namespace qiv {

class BibleService;

// A "bible/" switch as the INI settings give it back ("true" or "1"), or fallback when unset.
bool bibleSettingOn(const QString &key, bool fallback);
// "bible/splitLength": 110, 160 or 240; any other stored value gives 160.
int bibleSlideLength();

// "John 3:16".
QString verseReference(const QString &book, int chapter, int verse);
// "John 3:16-18,20": the verses sorted, each once.
QString passageReference(const QString &book, int chapter, const QList<int> &verses);

// Scripture slides of the verses in the library's current translation: one per verse when
// "Break on new verse" is on (unless asOnePassage), else one for the passage; verse numbers,
// references, the translation's name and the splitting of long verses as the settings say.
// Verses the translation lacks, or beyond the chapter, are left out; none left gives no slides.
QList<Slide> passageSlides(BibleService &bible, const QString &book, int chapter,
                           const QList<int> &verses, bool asOnePassage);

// The scripture cue of a reference's passage (the whole chapter when it names no verse), titled
// with its passage reference; none when the translation has none of its verses.
std::optional<Cue> passageCue(BibleService &bible, const BibleReference &reference);

} // namespace qiv
