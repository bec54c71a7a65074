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
    if (index < 0 || index >= engine.runningOrder().cues().size())
        return false;
    const int slideCount = int(LiveModel::slidesForCue(engine.runningOrder().cues().at(index)).size());
    engine.live().goLive(index, step.slideIndex(slideCount));
    return true;
}

} // namespace

LiveScriptureState liveScriptureState(const RevozoruvEngine &engine)
{
    LiveScriptureState live;
    live.blank = engine.live().blank();
    live.liveSlideIndex = engine.live().slideIndex();
    if (const Cue *cue = engine.live().liveCue()) {
        live.liveCue = *cue;
        live.liveSlides = LiveModel::slidesForCue(*cue);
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
    const int existing = engine.runningOrder().findEquivalent(step->cue);
    next.cue = existing >= 0 ? engine.runningOrder().cues().at(existing) : step->cue;
    const QList<Slide> slides = LiveModel::slidesForCue(next.cue);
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
    engine.live().setVerseStepHook(
            [&engine, &bible](int direction) {
                return stepLiveVerse(direction, engine, bible, scriptureSlideOptionsFromSettings());
            },
            [&engine, &bible] {
                return liveVerseStepAhead(engine, bible, scriptureSlideOptionsFromSettings());
            });
}

} // namespace qiv
