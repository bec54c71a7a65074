#include "bible/scripturecue.h"

#include "bible/bibleservice.h"
#include "model/ids.h"

namespace qiv {

Cue scriptureCueForReference(const BibleReference &reference, BibleService &bible)
{
    int first = 1;
    int last = bible.verseCount(reference.book, reference.chapter);
    if (reference.verse) {
        first = *reference.verse;
        last = std::max(first, reference.endVerse.value_or(first));
        // Verses past the chapter's count are not stored, so a wild end verse
        // costs nothing.
        last = std::min(last, std::max(first, bible.verseCount(reference.book, reference.chapter)));
    }
    // The audience never sees the "not available" text: a verse the
    // translation lacks is left out.
    QStringList verses;
    for (int v = first; v <= last; ++v) {
        const QString text
                = bible.verseTextIn(bible.currentTranslation, reference.book, reference.chapter, v);
        if (!text.isEmpty())
            verses.append(text);
    }

    Cue cue;
    cue.id = newId();
    cue.title = reference.toString();
    cue.kind = CueKind::scripture;

    Slide slide;
    slide.id = newId();
    slide.kind = SlideKind::scripture;
    slide.reference = cue.title;
    slide.translation = bible.translationName();
    slide.verses = verses;
    cue.slides = {slide};
    return cue;
}

} // namespace qiv
