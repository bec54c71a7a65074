// Live state and navigation: what is live, stepping, blank and clear, auto-advance,
// the displayed slide and the live video relay.

#include "engine/mediafiles.h"
#include "engine/revozoruvengine.h"
#include "engine/runningordermodel.h"
#include "model/mediasource.h"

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

QList<Slide> RevozoruvEngine::enabledSlides(const Cue &cue) const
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

QList<Slide> RevozoruvEngine::slidesForCue(const Cue &cue) const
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

const Cue *RevozoruvEngine::liveCue() const
{
    if (m_liveCueIndex < 0 || m_liveCueIndex >= m_presentation.cues.size())
        return nullptr;
    return &m_presentation.cues.at(m_liveCueIndex);
}

Slide RevozoruvEngine::liveSlide() const
{
    const Cue *cue = liveCue();
    if (!cue)
        return blankSlide();
    const Slide *slide = PlayingList(*cue).at(m_liveSlideIndex);
    return slide ? *slide : blankSlide();
}

// Blank reaches the audience unless it is meant for the stage only or the quick screen
// covers the audience.
bool RevozoruvEngine::coversAudienceWithBlank() const
{
    return m_blank && m_clearTarget != ClearTarget::stage
           && (!m_overlays.quickScreenActive()
               || m_overlays.quickScreenMode() == MessageRoute::stage);
}

Slide RevozoruvEngine::displayedSlide() const
{
    if (m_audienceCleared || coversAudienceWithBlank() || !liveCue())
        return blankSlide();
    return shownSlide(m_liveCueIndex, m_liveSlideIndex);
}

QList<Slide> RevozoruvEngine::slidesAStepAway() const
{
    const Cue *cue = liveCue();
    if (!cue)
        return {};
    QList<Slide> slides;
    const int n = PlayingList(*cue).size();
    if (m_liveSlideIndex + 1 < n)
        slides.append(shownSlide(m_liveCueIndex, m_liveSlideIndex + 1));
    else if (m_liveCueIndex + 1 < m_presentation.cues.size())
        slides.append(shownSlide(m_liveCueIndex + 1, 0));
    if (m_liveSlideIndex > 0)
        slides.append(shownSlide(m_liveCueIndex, m_liveSlideIndex - 1));
    else if (const int before = m_liveCueIndex - 1; before >= 0)
        slides.append(shownSlide(before, PlayingList(m_presentation.cues.at(before)).size() - 1));
    return slides;
}

Slide RevozoruvEngine::shownSlide(int cueIndex, int slideIndex) const
{
    if (cueIndex < 0 || cueIndex >= m_presentation.cues.size())
        return blankSlide();
    const Cue *cue = &m_presentation.cues.at(cueIndex);
    const PlayingList playing(*cue);
    const int n = playing.size();
    if (n == 0)
        return blankSlide();
    const int i = qBound(0, slideIndex, n - 1);
    Slide slide = *playing.at(i);
    if (cue->kind != CueKind::song || slide.kind != SlideKind::text)
        return slide;
    slide.showSongFooter = true;
    const bool first = i == 0;
    const bool last = i + 1 == n;
    bool attach = false;
    switch (songCreditPlacement()) {
    case SongCreditPlacement::firstSlide:
        attach = first;
        break;
    case SongCreditPlacement::lastSlide:
        attach = last;
        break;
    case SongCreditPlacement::firstAndLast:
        attach = first || last;
        break;
    case SongCreditPlacement::everySlide:
        attach = true;
        break;
    case SongCreditPlacement::none:
        break;
    }
    if (!attach)
        return slide;
    for (const LibraryEntry &entry : songs()) {
        if (entry.id == cue->id) {
            slide.creditLine
                    = songCreditLine(cue->title, entry.artist, entry.copyright, entry.ccli);
            break;
        }
    }
    return slide;
}

BackgroundMedia RevozoruvEngine::effectiveBackgroundMedia() const
{
    const Slide slide = displayedSlide();
    if (slide.source.isEmpty())
        return backgroundMedia();
    if (slide.kind == SlideKind::image || slide.kind == SlideKind::video)
        return BackgroundMedia();
    // A text or scripture slide with media of its own shows it behind its words.
    if (slide.kind != SlideKind::text && slide.kind != SlideKind::scripture)
        return backgroundMedia();
    BackgroundMedia own;
    own.source = slide.source;
    own.kind = mediaKindForFile(localPathFromSource(slide.source)) == MediaAssetKind::video
                       ? BackgroundMedia::Kind::video
                       : BackgroundMedia::Kind::image;
    own.scaling = slide.fit;
    own.loops = slide.loops;
    own.muted = slide.muted;
    return own;
}

void RevozoruvEngine::goLive(int cueIndex, int slideIndex)
{
    assertGuiThread();
    if (cueIndex < 0 || cueIndex >= m_presentation.cues.size())
        return;
    const Cue &cue = m_presentation.cues.at(cueIndex);
    if (isAudioTrigger(cue)) {
        Q_EMIT audioCueRequested(cue.id);
        return;
    }
    setLive(cueIndex, slideIndex);
}

void RevozoruvEngine::setLive(int cueIndex, int slideIndex)
{
    assertGuiThread();
    if (cueIndex < 0 || cueIndex >= m_presentation.cues.size())
        return;
    {
        const Cue &cue = m_presentation.cues.at(cueIndex);
        // A copy: the banner's listeners may change the running order.
        if (cue.kind == CueKind::lowerThird && !cue.lowerThirdRef.isEmpty())
            showLowerThird(QString(cue.lowerThirdRef));
    }
    // A listener of the lower third may have changed the running order.
    if (cueIndex >= m_presentation.cues.size())
        return;
    const Cue &cue = m_presentation.cues.at(cueIndex);
    m_liveCueIndex = cueIndex;
    const int n = PlayingList(cue).size();
    m_liveSlideIndex = n == 0 ? 0 : qBound(0, slideIndex, n - 1);
    m_blank = false;
    m_audienceCleared = false;
    m_stageCleared = false;
    m_cueTimingLog.advance(cue.id, clock());
    announceLiveChange();
    restartAutoAdvance();
}

void RevozoruvEngine::announceLiveChange()
{
    Q_EMIT liveChanged();
    Q_EMIT liveChangedAfterOutputs();
}

void RevozoruvEngine::next()
{
    assertGuiThread();
    const Cue *cue = liveCue();
    if (!cue) {
        if (!m_presentation.cues.isEmpty())
            setLive(0, 0);
        return;
    }
    const int n = PlayingList(*cue).size();
    if (m_liveSlideIndex + 1 < n) {
        ++m_liveSlideIndex;
        m_audienceCleared = false;
        m_stageCleared = false;
        announceLiveChange();
        restartAutoAdvance();
        return;
    }
    if (m_liveCueIndex + 1 < m_presentation.cues.size())
        setLive(m_liveCueIndex + 1, 0);
}

void RevozoruvEngine::previous()
{
    assertGuiThread();
    if (!liveCue())
        return;
    if (m_liveSlideIndex > 0) {
        --m_liveSlideIndex;
        m_audienceCleared = false;
        m_stageCleared = false;
        announceLiveChange();
        restartAutoAdvance();
        return;
    }
    if (m_liveCueIndex == 0)
        return;
    const int m = PlayingList(m_presentation.cues.at(m_liveCueIndex - 1)).size();
    setLive(m_liveCueIndex - 1, qMax(0, m - 1));
}

void RevozoruvEngine::stepSlideRow(int rows, int columns)
{
    assertGuiThread();
    const Cue *cue = liveCue();
    if (!cue || rows == 0)
        return;
    const int n = PlayingList(*cue).size();
    const int target = m_liveSlideIndex + rows * qMax(1, columns);
    if (target >= 0 && target < n)
        goLive(m_liveCueIndex, target);
}

void RevozoruvEngine::nextOrStepVerse()
{
    assertGuiThread();
    if (m_verseStepHook && m_verseStepHook(1)) {
        m_audienceCleared = false;
        m_stageCleared = false;
        return;
    }
    next();
}

void RevozoruvEngine::previousOrStepVerse()
{
    assertGuiThread();
    if (m_verseStepHook && m_verseStepHook(-1)) {
        m_audienceCleared = false;
        m_stageCleared = false;
        return;
    }
    previous();
}

void RevozoruvEngine::setBlank(bool on)
{
    assertGuiThread();
    if (m_blank == on)
        return;
    m_blank = on;
    announceLiveChange();
    restartAutoAdvance();
}

void RevozoruvEngine::toggleBlank()
{
    setBlank(!m_blank);
}

void RevozoruvEngine::clear()
{
    assertGuiThread();
    m_liveCueIndex = -1;
    m_liveSlideIndex = 0;
    m_blank = true;
    m_audienceCleared = false;
    m_stageCleared = false;
    m_cueTimingLog.advance(QString(), clock());
    const bool hadBackground = m_mediaModel.takeBackgroundOff();
    announceLiveChange();
    restartAutoAdvance();
    if (hadBackground)
        m_mediaModel.announceBackground();
    hideLowerThird();
}

void RevozoruvEngine::clearSlide()
{
    assertGuiThread();
    if (m_liveCueIndex < 0)
        return;
    m_liveCueIndex = -1;
    m_liveSlideIndex = 0;
    m_audienceCleared = false;
    m_stageCleared = false;
    m_cueTimingLog.advance(QString(), clock());
    announceLiveChange();
    restartAutoAdvance();
}

// Also stops a pending automatic step: with nothing live it would take cue 0 live.
void RevozoruvEngine::clearLiveMedia()
{
    assertGuiThread();
    if (!liveCue())
        return;
    const SlideKind kind = displayedSlide().kind;
    if (kind != SlideKind::image && kind != SlideKind::video)
        return;
    m_liveCueIndex = -1;
    m_liveSlideIndex = 0;
    announceLiveChange();
    restartAutoAdvance();
}

void RevozoruvEngine::restartAutoAdvance()
{
    assertGuiThread();
    const bool wasPending = m_autoAdvanceDeadline.isValid();
    m_autoAdvanceTimer.stop();
    m_autoAdvanceDeadline = QDateTime();
    const Cue *cue = liveCue();
    if (cue && cue->autoAdvanceSeconds > 0 && !m_blank && !m_overlays.quickScreenActive()
        && m_serviceState != ServiceState::paused) {
        const int seconds = cue->autoAdvanceSeconds;
        m_autoAdvanceDeadline = QDateTime::currentDateTime().addSecs(seconds);
        m_autoAdvanceTimer.start(seconds * 1000);
    }
    if (wasPending || m_autoAdvanceDeadline.isValid())
        Q_EMIT timersChanged();
}

void RevozoruvEngine::autoAdvanceStep()
{
    next();
    restartAutoAdvance();
}

void RevozoruvEngine::setCueLyricsRenderMode(const QString &cueId, LyricsRenderMode mode)
{
    assertGuiThread();
    for (Cue &cue : m_presentation.cues) {
        if (cue.id == cueId) {
            cue.lyricsRenderMode = mode;
            break;
        }
    }
    // The store form does not carry the mode: nothing to save.
    m_runningOrder->announce();
    announceLiveChange();
}

void RevozoruvEngine::setScrollSpeed(double linesPerSecond)
{
    assertGuiThread();
    if (!std::isnan(linesPerSecond) && !std::isnan(m_scrollSpeed)
        && linesPerSecond == m_scrollSpeed)
        return;
    m_scrollSpeed = linesPerSecond;
    announceLiveChange();
}

void RevozoruvEngine::videoPlay()
{
    Q_EMIT videoPlayRequested();
}

void RevozoruvEngine::videoPause()
{
    Q_EMIT videoPauseRequested();
}

void RevozoruvEngine::videoTogglePlay()
{
    Q_EMIT videoTogglePlayRequested();
}

void RevozoruvEngine::videoSeek(qint64 positionMs)
{
    Q_EMIT videoSeekRequested(positionMs);
}

void RevozoruvEngine::reportVideoState(bool playing, qint64 positionMs, qint64 durationMs)
{
    m_videoPlaying = playing;
    m_videoPositionMs = positionMs;
    m_videoDurationMs = durationMs;
    Q_EMIT videoStateChanged(playing, positionMs, durationMs);
}

void RevozoruvEngine::reportMediaError(const QString &why)
{
    Q_EMIT mediaError(why);
}

void RevozoruvEngine::reportVideoEnded(const QString &source)
{
    Q_EMIT videoEnded(source);
}

} // namespace qiv
