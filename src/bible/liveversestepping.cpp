#include "bible/liveversestepping.h"

#include "bible/bibleservice.h"
#include "engine/revozoruvengine.h"

#include <QSettings>

namespace qiv {

namespace {

// Places the step's cue and goes live on the slide the step names.
bool placeAndGoLive(RevozoruvEngine &engine, const VerseStep &step)
{
    const int index = engine.insertScriptureCue(step.cue);
    if (index < 0 || index >= engine.cues().size())
        return false;
    const int slideCount = int(engine.slidesForCue(engine.cues().at(index)).size());
    engine.goLive(index, step.slideIndex(slideCount));
    return true;
}

} // namespace

LiveScriptureState liveScriptureState(const RevozoruvEngine &engine)
{
    LiveScriptureState live;
    live.blank = engine.blank();
    live.liveSlideIndex = engine.liveSlideIndex();
    if (const Cue *cue = engine.liveCue()) {
        live.liveCue = *cue;
        live.liveSlides = engine.slidesForCue(*cue);
    }
    return live;
}

ScriptureSlideOptions scriptureSlideOptionsFromSettings()
{
    const QSettings settings;
    ScriptureSlideOptions options;
    options.showVerseNumbers
            = settings.value(QStringLiteral("bible/showVerseNumbers"), true).toBool();
    options.showReference
            = settings.value(QStringLiteral("bible/showReference"), true).toBool()
              && settings.value(QStringLiteral("bible/referenceMode"), QStringLiteral("each"))
                                 .toString()
                         != QLatin1String("none");
    options.splitLongVerses
            = settings.value(QStringLiteral("bible/splitLongVerses"), false).toBool();
    const int length = settings.value(QStringLiteral("bible/splitLength"), 160).toInt();
    options.splitLength = length == 110 || length == 240 ? length : 160;
    return options;
}

bool stepLiveVerse(int direction, RevozoruvEngine &engine, BibleService &bible,
                   const ScriptureSlideOptions &options)
{
    const std::optional<VerseStep> step
            = verseStep(direction, liveScriptureState(engine), bible, options);
    return step && placeAndGoLive(engine, *step);
}

std::optional<NextStep> liveVerseStepAhead(const RevozoruvEngine &engine, BibleService &bible,
                                           const ScriptureSlideOptions &options)
{
    const std::optional<VerseStep> step
            = verseStep(1, liveScriptureState(engine), bible, options);
    if (!step)
        return std::nullopt;
    NextStep next;
    const int existing = engine.findEquivalentCue(step->cue);
    next.cue = existing >= 0 ? engine.cues().at(existing) : step->cue;
    const QList<Slide> slides = engine.slidesForCue(next.cue);
    next.slideIndex = step->slideIndex(int(slides.size()));
    if (next.slideIndex < slides.size())
        next.slide = slides.at(next.slideIndex);
    return next;
}

bool jumpLiveVerses(int direction, int rowSize, RevozoruvEngine &engine, BibleService &bible,
                    const ScriptureSlideOptions &options)
{
    const VerseJump jump
            = verseJump(direction, rowSize, liveScriptureState(engine), bible, options);
    if (jump.step)
        placeAndGoLive(engine, *jump.step);
    return jump.handled;
}

void installLiveVerseStepping(RevozoruvEngine &engine, BibleService &bible)
{
    engine.setVerseStepHook(
            [&engine, &bible](int direction) {
                return stepLiveVerse(direction, engine, bible, scriptureSlideOptionsFromSettings());
            },
            [&engine, &bible] {
                return liveVerseStepAhead(engine, bible, scriptureSlideOptionsFromSettings());
            });
}

} // namespace qiv
