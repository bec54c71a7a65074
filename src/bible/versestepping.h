#pragma once

// Live verse stepping, Bible side: from what the engine shows live, the
// one-verse scripture cue that next, previous, Up and Down put live. The
// engine's verse-step hook places the cue (an equivalent cue is reused) and
// goes live on the slide that VerseStep::slideIndex names.

#include "bible/scriptureslides.h"
#include "model/cue.h"

#include <QList>
#include <QString>

#include <optional>

namespace qiv {

class BibleService;

// What the engine shows live, as the verse-step hook reads it.
struct LiveScriptureState
{
    bool blank = false; // the outputs are blanked
    std::optional<Cue> liveCue; // none when no cue is live
    int liveSlideIndex = -1;
    QList<Slide> liveSlides; // the engine's slides of the live cue, in playing order
};

// One verse to put live.
struct VerseStep
{
    Cue cue; // a new scripture cue titled "John 4:1"
    bool atLastSlide = false; // stepping back lands on the verse's last slide

    // The slide to go live on once the cue is placed with slideCount slides.
    int slideIndex(int slideCount) const
    {
        return atLastSlide && slideCount >= 2 ? slideCount - 1 : 0;
    }
};

// The result of an Up or Down jump.
struct VerseJump
{
    bool handled = false; // the live passage took the key, even when nothing moved
    std::optional<VerseStep> step;
};

// The live scripture slide and its parsed reference; false for a blanked
// output, no live cue, a cue that is no scripture or a "(compare)" cue, a
// live slide that is no scripture, or a reference that does not parse.
bool liveScriptureReference(const LiveScriptureState &live, Slide &slideOut,
                            ParsedScriptureReference &refOut);

// The one-verse cue for a verse of the current translation; none when the
// verse lies outside the chapter or the translation lacks it. Translation and
// licensed flag come from the live slide.
std::optional<Cue> singleVerseCue(const QString &book, int chapter, int verse, const Slide &model,
                                  BibleService &bible, const ScriptureSlideOptions &options);

// Next (+1) or previous (-1) past the live cue's slides: the following or
// preceding verse, across chapters but not books. Verses the translation lacks
// are stepped over. None when the engine should step by itself.
std::optional<VerseStep> verseStep(int direction, const LiveScriptureState &live,
                                   BibleService &bible, const ScriptureSlideOptions &options);

// Up (-1) or Down (+1): the verse a row of rowSize further, inside the chapter.
VerseJump verseJump(int direction, int rowSize, const LiveScriptureState &live, BibleService &bible,
                    const ScriptureSlideOptions &options);

} // namespace qiv
