#include "detection/lyrics/followsession.h"

#include "engine/revozoruvengine.h"

#include <QDateTime>

namespace qiv::follow {

namespace {

QStringList slideLines(const Slide &slide)
{
    switch (slide.kind) {
    case SlideKind::text:
        return slide.lines;
    case SlideKind::scripture:
        return {slide.verses.join(QLatin1Char(' '))};
    default:
        return {};
    }
}

} // namespace

FollowSession &session()
{
    static FollowSession followSession;
    return followSession;
}

std::optional<StageFollowState> followStageState(const FollowSession &session,
                                                 const RevozoruvEngine *engine,
                                                 const QDateTime &utcNow)
{
    Q_UNUSED(utcNow);
    if (!engine)
        return std::nullopt;
    const Cue *cue = engine->liveCue();
    if (!cue || cue->kind == CueKind::song || cue->kind == CueKind::scripture)
        return std::nullopt;
    const QList<Slide> slides = engine->slidesForCue(*cue);
    if (slides.isEmpty())
        return std::nullopt;
    StageFollowState state;
    double liveStart = 0;
    double liveLines = 0;
    for (qsizetype i = 0; i < slides.size(); ++i) {
        const QStringList lines = slideLines(slides.at(i));
        if (i == engine->liveSlideIndex()) {
            liveStart = double(state.lines.size());
            liveLines = double(lines.size());
        }
        state.lines.append(lines);
    }
    state.position = liveStart;
    const auto &voice = session.voicePosition();
    if (voice && voice->cueId == cue->id && voice->slideIndex == engine->liveSlideIndex())
        state.position = liveStart + std::clamp(voice->line, 0.0, std::max(0.0, liveLines));
    return state;
}

} // namespace qiv::follow
