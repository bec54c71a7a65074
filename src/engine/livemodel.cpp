#include "engine/livemodel.h"

#include "engine/overlaymodel.h"

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

Slide blankSlide()
{
    Slide slide;
    slide.kind = SlideKind::blank;
    return slide;
}

// The playing list of a cue, walked in place so that reading the live slide copies
// one slide, not the whole list.
class PlayingList
{
public:
    explicit PlayingList(const Cue &cue)
        : m_cue(cue)
    {
        if (!cue.activeArrangementId.isEmpty()) {
            for (const CueArrangement &arrangement : cue.arrangements) {
                if (arrangement.id != cue.activeArrangementId)
                    continue;
                for (qint32 index : arrangement.order) {
                    if (playable(index))
                        ++m_size;
                }
                if (m_size > 0)
                    m_order = &arrangement.order;
                break;
            }
        }
        if (!m_order) {
            for (const Slide &slide : cue.slides) {
                if (!slide.disabled)
                    ++m_size;
            }
        }
    }

    int size() const { return m_size; }

    // The slide at i limited to the list; null for an empty list.
    const Slide *at(int i) const
    {
        if (m_size == 0)
            return nullptr;
        int left = qBound(0, i, m_size - 1);
        if (m_order) {
            for (qint32 index : *m_order) {
                if (playable(index) && left-- == 0)
                    return &m_cue.slides.at(index);
            }
        } else {
            for (const Slide &slide : m_cue.slides) {
                if (!slide.disabled && left-- == 0)
                    return &slide;
            }
        }
        return nullptr;
    }

private:
    bool playable(qint32 index) const
    {
        return index >= 0 && index < m_cue.slides.size() && !m_cue.slides.at(index).disabled;
    }

    const Cue &m_cue;
    const QList<qint32> *m_order = nullptr;
    int m_size = 0;
};

} // namespace

bool isAudioTrigger(const Cue &cue)
{
    if (!cue.audioTrigger || cue.audioTrigger->mediaAssetID.isEmpty())
        return false;
    for (const Slide &slide : cue.slides) {
        if (slide.kind != SlideKind::blank)
            return false;
    }
    return true;
}

LiveModel::LiveModel(const QList<Cue> &cues, const OverlayModel &overlays, QObject *parent)
    : QObject(parent)
    , m_cues(cues)
    , m_overlays(overlays)
{
    m_autoAdvanceTimer.setSingleShot(true);
    m_autoAdvanceTimer.callOnTimeout([this] { autoAdvanceStep(); });
}

void LiveModel::setClock(Clock &clock)
{
    m_clock = &clock;
    m_autoAdvanceTimer.setClock(clock);
    if (m_autoAdvanceDeadline.isValid())
        restartAutoAdvance();
}

void LiveModel::clampSlide()
{
    const Cue *cue = liveCue();
    if (!cue)
        return;
    const int n = PlayingList(*cue).size();
    m_slideIndex = n == 0 ? 0 : qBound(0, m_slideIndex, n - 1);
}

QList<Slide> LiveModel::enabledSlides(const Cue &cue)
{
    // Usually every slide is enabled: the cue's own list then, shared, so that each view asking
    // for the played slides of a long live cue at every step copies none of them.
    if (std::none_of(cue.slides.cbegin(), cue.slides.cend(),
                     [](const Slide &slide) { return slide.disabled; }))
        return cue.slides;
    QList<Slide> result;
    result.reserve(cue.slides.size());
    for (const Slide &slide : cue.slides) {
        if (!slide.disabled)
            result.append(slide);
    }
    return result;
}

QList<Slide> LiveModel::slidesForCue(const Cue &cue)
{
    if (!cue.activeArrangementId.isEmpty()) {
        for (const CueArrangement &arrangement : cue.arrangements) {
            if (arrangement.id != cue.activeArrangementId)
                continue;
            QList<Slide> result;
            for (qint32 index : arrangement.order) {
                if (index < 0 || index >= cue.slides.size() || cue.slides.at(index).disabled)
                    continue;
                result.append(cue.slides.at(index));
            }
            if (!result.isEmpty())
                return result;
            break;
        }
    }
    return enabledSlides(cue);
}

const Cue *LiveModel::liveCue() const
{
    if (m_cueIndex < 0 || m_cueIndex >= m_cues.size())
        return nullptr;
    return &m_cues.at(m_cueIndex);
}

Slide LiveModel::liveSlide() const
{
    const Cue *cue = liveCue();
    if (!cue)
        return blankSlide();
    const Slide *slide = PlayingList(*cue).at(m_slideIndex);
    return slide ? *slide : blankSlide();
}

// Blank reaches the audience unless it is meant for the stage only or the quick screen
// covers the audience.
bool LiveModel::coversAudienceWithBlank() const
{
    return m_blank && m_clearTarget != ClearTarget::stage
           && (!m_overlays.quickScreenActive()
               || m_overlays.quickScreenMode() == MessageRoute::stage);
}

Slide LiveModel::displayedSlide() const
{
    if (m_audienceCleared || coversAudienceWithBlank() || !liveCue())
        return blankSlide();
    return shownSlide(m_cueIndex, m_slideIndex);
}

QList<Slide> LiveModel::slidesAStepAway() const
{
    const Cue *cue = liveCue();
    if (!cue)
        return {};
    QList<Slide> slides;
    const int n = PlayingList(*cue).size();
    if (m_slideIndex + 1 < n)
        slides.append(shownSlide(m_cueIndex, m_slideIndex + 1));
    else if (m_cueIndex + 1 < m_cues.size())
        slides.append(shownSlide(m_cueIndex + 1, 0));
    if (m_slideIndex > 0)
        slides.append(shownSlide(m_cueIndex, m_slideIndex - 1));
    else if (const int before = m_cueIndex - 1; before >= 0)
        slides.append(shownSlide(before, PlayingList(m_cues.at(before)).size() - 1));
    return slides;
}

std::optional<NextStep> LiveModel::nextStep() const
{
    if (m_verseStepHook && m_verseStepAhead) {
        if (std::optional<NextStep> verse = m_verseStepAhead())
            return verse;
    }
    const Cue *cue = liveCue();
    NextStep step;
    if (cue && m_slideIndex + 1 < PlayingList(*cue).size()) {
        step.cue = *cue;
        step.slideIndex = m_slideIndex + 1;
        step.sameCue = true;
    } else {
        // next() goes on to the following cue, or to the first when nothing is live.
        const int index = cue ? m_cueIndex + 1 : 0;
        if (index >= m_cues.size())
            return std::nullopt;
        step.cue = m_cues.at(index);
    }
    if (const Slide *slide = PlayingList(step.cue).at(step.slideIndex))
        step.slide = *slide;
    return step;
}

Slide LiveModel::shownSlide(int cueIndex, int slideIndex) const
{
    if (cueIndex < 0 || cueIndex >= m_cues.size())
        return blankSlide();
    const Cue &cue = m_cues.at(cueIndex);
    const PlayingList playing(cue);
    const int n = playing.size();
    if (n == 0)
        return blankSlide();
    const int i = qBound(0, slideIndex, n - 1);
    Slide slide = *playing.at(i);
    if (cue.kind != CueKind::song || slide.kind != SlideKind::text)
        return slide;
    slide.showSongFooter = true;
    if (!m_creditLine)
        return slide;
    if (std::optional<QString> line = m_creditLine(cue, i == 0, i + 1 == n))
        slide.creditLine = std::move(*line);
    return slide;
}

void LiveModel::goLive(int cueIndex, int slideIndex)
{
    if (cueIndex < 0 || cueIndex >= m_cues.size())
        return;
    const Cue &cue = m_cues.at(cueIndex);
    if (isAudioTrigger(cue)) {
        Q_EMIT audioCueRequested(cue.id);
        return;
    }
    setLive(cueIndex, slideIndex);
}

void LiveModel::setLive(int cueIndex, int slideIndex)
{
    if (cueIndex < 0 || cueIndex >= m_cues.size())
        return;
    Q_EMIT aboutToGoLive(cueIndex);
    // A listener may have changed the running order.
    if (cueIndex >= m_cues.size())
        return;
    const Cue &cue = m_cues.at(cueIndex);
    m_cueIndex = cueIndex;
    const int n = PlayingList(cue).size();
    m_slideIndex = n == 0 ? 0 : qBound(0, slideIndex, n - 1);
    m_blank = false;
    m_audienceCleared = false;
    m_stageCleared = false;
    Q_EMIT cueTakenLive(cue.id);
    announce();
    restartAutoAdvance();
}

void LiveModel::announce()
{
    Q_EMIT liveChanged();
    Q_EMIT liveChangedAfterOutputs();
}

void LiveModel::next()
{
    const Cue *cue = liveCue();
    if (!cue) {
        if (!m_cues.isEmpty())
            setLive(0, 0);
        return;
    }
    const int n = PlayingList(*cue).size();
    if (m_slideIndex + 1 < n) {
        ++m_slideIndex;
        m_audienceCleared = false;
        m_stageCleared = false;
        announce();
        restartAutoAdvance();
        return;
    }
    if (m_cueIndex + 1 < m_cues.size())
        setLive(m_cueIndex + 1, 0);
}

void LiveModel::previous()
{
    if (!liveCue())
        return;
    if (m_slideIndex > 0) {
        --m_slideIndex;
        m_audienceCleared = false;
        m_stageCleared = false;
        announce();
        restartAutoAdvance();
        return;
    }
    if (m_cueIndex == 0)
        return;
    const int m = PlayingList(m_cues.at(m_cueIndex - 1)).size();
    setLive(m_cueIndex - 1, qMax(0, m - 1));
}

void LiveModel::stepSlideRow(int rows, int columns)
{
    const Cue *cue = liveCue();
    if (!cue || rows == 0)
        return;
    const int n = PlayingList(*cue).size();
    const int target = m_slideIndex + rows * qMax(1, columns);
    if (target >= 0 && target < n)
        goLive(m_cueIndex, target);
}

void LiveModel::nextOrStepVerse()
{
    if (m_verseStepHook && m_verseStepHook(1)) {
        m_audienceCleared = false;
        m_stageCleared = false;
        return;
    }
    next();
}

void LiveModel::previousOrStepVerse()
{
    if (m_verseStepHook && m_verseStepHook(-1)) {
        m_audienceCleared = false;
        m_stageCleared = false;
        return;
    }
    previous();
}

void LiveModel::setBlank(bool on)
{
    if (m_blank == on)
        return;
    m_blank = on;
    announce();
    restartAutoAdvance();
}

void LiveModel::clear()
{
    m_cueIndex = -1;
    m_slideIndex = 0;
    m_blank = true;
    m_audienceCleared = false;
    m_stageCleared = false;
    Q_EMIT cueTakenLive(QString());
    announce();
    restartAutoAdvance();
}

void LiveModel::clearSlide()
{
    if (m_cueIndex < 0)
        return;
    m_cueIndex = -1;
    m_slideIndex = 0;
    m_audienceCleared = false;
    m_stageCleared = false;
    Q_EMIT cueTakenLive(QString());
    announce();
    restartAutoAdvance();
}

// Also stops a pending automatic step: with nothing live it would take cue 0 live.
void LiveModel::clearLiveMedia()
{
    if (!liveCue())
        return;
    const SlideKind kind = displayedSlide().kind;
    if (kind != SlideKind::image && kind != SlideKind::video)
        return;
    m_cueIndex = -1;
    m_slideIndex = 0;
    announce();
    restartAutoAdvance();
}

void LiveModel::clearSide(ClearTarget target)
{
    if (target == ClearTarget::audience)
        m_audienceCleared = true;
    else if (target == ClearTarget::stage)
        m_stageCleared = true;
    else
        return;
    if (m_blank && m_clearTarget == target)
        m_blank = false;
}

void LiveModel::restartAutoAdvance()
{
    const bool wasPending = m_autoAdvanceDeadline.isValid();
    m_autoAdvanceTimer.stop();
    m_autoAdvanceDeadline = QDateTime();
    const Cue *cue = liveCue();
    if (cue && cue->autoAdvanceSeconds > 0 && !m_blank && !m_overlays.quickScreenActive()
        && !(m_autoAdvanceHold && m_autoAdvanceHold())) {
        const int seconds = cue->autoAdvanceSeconds;
        m_autoAdvanceDeadline = m_clock->wallNow().toLocalTime().addSecs(seconds);
        m_autoAdvanceTimer.start(seconds * 1000);
    }
    if (wasPending || m_autoAdvanceDeadline.isValid())
        Q_EMIT autoAdvanceChanged();
}

void LiveModel::autoAdvanceStep()
{
    next();
    restartAutoAdvance();
}

void LiveModel::setScrollSpeed(double linesPerSecond)
{
    if (!std::isnan(linesPerSecond) && !std::isnan(m_scrollSpeed)
        && linesPerSecond == m_scrollSpeed)
        return;
    m_scrollSpeed = linesPerSecond;
    announce();
}

void LiveModel::reportVideoState(bool playing, qint64 positionMs, qint64 durationMs)
{
    m_videoPlaying = playing;
    m_videoPositionMs = positionMs;
    m_videoDurationMs = durationMs;
    Q_EMIT videoStateChanged(playing, positionMs, durationMs);
}

} // namespace qiv
