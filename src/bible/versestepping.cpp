/*
 * Turns the live scripture slide into a new cue for one neighbouring verse. verseStep and
 * verseJump both read the live reference first, start from its lowest or highest verse number, and
 * offer targets to singleVerseCue until one yields a cue. verseStep may carry on into the next or
 * previous chapter, while verseJump stays in its own. Nothing is kept between calls and the live
 * state is only read.
 */
#include "bible/versestepping.h"

#include "bible/bibleservice.h"
#include "model/ids.h"

#include <algorithm>

namespace qiv {

namespace {

bool isSteppableCue(const LiveScriptureState &live)
{
    // The has-value test must stand before the dereferences, here and in readLiveReference, which
    // reads the title without testing again.
    return !live.blank && live.liveCue && live.liveCue->kind == CueKind::scripture
           && !live.liveCue->title.endsWith(QLatin1String("(compare)"));
}

// Steps 2 to 4 of finding the live reference; the cue is known to be steppable.
bool readLiveReference(const LiveScriptureState &live, Slide &slideOut,
                       ParsedScriptureReference &refOut)
{
    // An index outside the list, such as the default -1, falls back to the first slide. With no
    // slides at all, a blank one is made up, which the kind test below turns away.
    if (live.liveSlideIndex >= 0 && live.liveSlideIndex < live.liveSlides.size()) {
        slideOut = live.liveSlides.at(live.liveSlideIndex);
    } else if (!live.liveSlides.isEmpty()) {
        slideOut = live.liveSlides.first();
    } else {
        slideOut = Slide();
        slideOut.kind = SlideKind::blank;
    }
    if (slideOut.kind != SlideKind::scripture)
        return false;
    const QString &title = live.liveCue->title;
    // Slides made with showReference off carry an empty reference, so the cue title stands in for
    // it.
    auto parsed
            = parseScriptureReference(slideOut.reference.isEmpty() ? title : slideOut.reference);
    if (!parsed)
        parsed = parseScriptureReference(title);
    if (!parsed)
        return false;
    refOut = *parsed;
    return true;
}

} // namespace

bool liveScriptureReference(const LiveScriptureState &live, Slide &slideOut,
                            ParsedScriptureReference &refOut)
{
    return isSteppableCue(live) && readLiveReference(live, slideOut, refOut);
}

std::optional<Cue> singleVerseCue(const QString &book, int chapter, int verse, const Slide &model,
                                  BibleService &bible, const ScriptureSlideOptions &options)
{
    // This also stops the callers' search loops from getting a cue for a target past either end of
    // the chapter.
    if (verse < 1 || verse > bible.verseCount(book, chapter))
        return std::nullopt;
    // The lookup that gives nothing for a missing verse: the "not available"
    // text is never put live.
    const QString text = bible.verseTextIn(bible.currentTranslation, book, chapter, verse);
    if (text.isEmpty())
        return std::nullopt;

    // The title has to stay readable by parseScriptureReference: the next step reads it back when
    // the slide shows no reference.
    const QString reference = QStringLiteral("%1 %2:%3")
                                      .arg(book, QString::number(chapter), QString::number(verse));
    Cue cue;
    cue.id = newId();
    cue.title = reference;
    cue.kind = CueKind::scripture;
    const QStringList pieces
            = splitVerseText(verseSlideText(verse, text, options.showVerseNumbers), options);
    // A long verse may become several slides, each repeating the same reference.
    for (const QString &piece : pieces) {
        Slide slide;
        slide.id = newId();
        slide.kind = SlideKind::scripture;
        slide.reference = options.showReference ? reference : QString();
        slide.translation = model.translation;
        slide.isLicensed = model.isLicensed;
        slide.verses = {piece};
        cue.slides.append(slide);
    }
    return cue;
}

std::optional<VerseStep> verseStep(int direction, const LiveScriptureState &live,
                                   BibleService &bible, const ScriptureSlideOptions &options)
{
    if (direction == 0 || !isSteppableCue(live))
        return std::nullopt;
    // With three slides and index 1, +1 gives 2, which is still inside, so the result is none.
    // From index 2 it gives 3, and the search for the next verse begins.
    const qsizetype inside = qsizetype(live.liveSlideIndex) + direction;
    if (inside >= 0 && inside < live.liveSlides.size())
        return std::nullopt;

    Slide slide;
    ParsedScriptureReference ref;
    if (!readLiveReference(live, slide, ref))
        return std::nullopt;

    const int step = direction < 1 ? -1 : 1;
    const QString &book = ref.book;
    int chapter = ref.chapter;
    // For a live passage of verses 3 to 5, back starts at 2 and forward at 6. Taking the minimum
    // and maximum makes the order of the list irrelevant.
    int target = step < 0 ? *std::min_element(ref.verses.cbegin(), ref.verses.cend()) - 1
                          : *std::max_element(ref.verses.cbegin(), ref.verses.cend()) + 1;
    const int chapters = bible.chapterCount(book);
    // Each round moves one verse or one chapter, so this ends at the book's edge.
    for (;;) {
        // From the last verse of a 36-verse chapter, target 37 becomes verse 1 of the next
        // chapter. If that chapter has no verses, the lookup fails, target grows to 2 and the next
        // round moves on again.
        if (target > bible.verseCount(book, chapter)) {
            if (chapter + 1 > chapters)
                return std::nullopt;
            ++chapter;
            target = 1;
        } else if (target < 1) {
            if (chapter <= 1)
                return std::nullopt;
            --chapter;
            // An empty chapter gives target 0 here, so the bounds are tested again before any
            // lookup.
            target = bible.verseCount(book, chapter);
            continue;
        }
        // Going back opens the verse on its last slide, so a split verse is walked in reverse.
        if (auto cue = singleVerseCue(book, chapter, target, slide, bible, options))
            return VerseStep{*cue, step < 0};
        target += step;
    }
}

VerseJump verseJump(int direction, int rowSize, const LiveScriptureState &live, BibleService &bible,
                    const ScriptureSlideOptions &options)
{
    Slide slide;
    ParsedScriptureReference ref;
    if (direction == 0 || !liveScriptureReference(live, slide, ref))
        return {};
    const int step = direction > 0 ? 1 : -1;
    // With verses 16 to 18 live and rows of 5, down tries 23 first and up tries 11. If 23 is
    // missing, 24 is next. A rowSize below 1 counts as 1.
    const int anchor = step > 0 ? *std::max_element(ref.verses.cbegin(), ref.verses.cend())
                                : *std::min_element(ref.verses.cbegin(), ref.verses.cend());
    const int count = bible.verseCount(ref.book, ref.chapter);
    // From here the key counts as handled, even if no verse is found.
    VerseJump jump{true, std::nullopt};
    // A verse the translation lacks is passed over, but the chapter is never left.
    for (int target = anchor + direction * std::max(rowSize, 1); target >= 1 && target <= count;
         target += step) {
        if (auto cue = singleVerseCue(ref.book, ref.chapter, target, slide, bible, options)) {
            jump.step = VerseStep{*cue, false};
            break;
        }
    }
    return jump;
}

} // namespace qiv
