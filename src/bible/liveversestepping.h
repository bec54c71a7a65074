#pragma once

// Live verse stepping through the engine: reads what the engine shows live,
// places the one-verse cue that versestepping.h gives and goes live on it.

#include "bible/scriptureslides.h"
#include "bible/versestepping.h"
#include "engine/livemodel.h"

#include <optional>

namespace qiv {

class BibleService;
class RevozoruvEngine;

// The engine's blank flag, live cue, live slide index and the live cue's slides.
LiveScriptureState liveScriptureState(const RevozoruvEngine &engine);

// The slide options as the settings "bible/showVerseNumbers", "bible/showReference",
// "bible/referenceMode", "bible/splitLongVerses" and "bible/splitLength" give them.
ScriptureSlideOptions scriptureSlideOptionsFromSettings();

// Next (+1) or previous (-1) past the live cue's slides: places the following or
// preceding verse (an equivalent cue is reused) and goes live on it. False when the
// engine should step by itself.
bool stepLiveVerse(int direction, RevozoruvEngine &engine, BibleService &bible,
                   const ScriptureSlideOptions &options);

// What stepLiveVerse(+1) would put live, without placing it: the equivalent cue of the
// running order where there is one, else the new verse cue. None when the engine would step
// by itself.
std::optional<NextStep> liveVerseStepAhead(const RevozoruvEngine &engine, BibleService &bible,
                                           const ScriptureSlideOptions &options);

// Up (-1) or Down (+1): goes live on the verse a row of rowSize further inside the
// chapter. True when the live passage took the key, also when nothing moved.
bool jumpLiveVerses(int direction, int rowSize, RevozoruvEngine &engine, BibleService &bible,
                    const ScriptureSlideOptions &options);

// Installs stepLiveVerse and liveVerseStepAhead, with the options of the settings at each
// call, as the engine's verse-step hook. bible must outlive the hook (clear it with
// setVerseStepHook({})).
void installLiveVerseStepping(RevozoruvEngine &engine, BibleService &bible);

} // namespace qiv
