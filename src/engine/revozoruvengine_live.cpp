// The live state's part in the rest of the show: a lower third cue's banner and the cue timing
// log on going live, the background and the banner on a clear, the song credit line of the
// displayed slide, the background behind it and the live cue's render mode. What is live and
// how it moves are LiveModel's.

#include "engine/mediafiles.h"
#include "engine/revozoruvengine.h"
#include "engine/runningordermodel.h"
#include "model/mediasource.h"

namespace qiv {

void RevozoruvEngine::connectLive()
{
    m_live.setCreditLine([this](const Cue &cue, bool first, bool last) {
        return liveCreditLine(cue, first, last);
    });
    m_live.setAutoAdvanceHold([this] { return m_serviceState == ServiceState::paused; });
    connect(&m_live, &LiveModel::aboutToGoLive, this, [this](int cueIndex) {
        const Cue &cue = m_presentation.cues.at(cueIndex);
        // A copy: the banner's listeners may change the running order.
        if (cue.kind == CueKind::lowerThird && !cue.lowerThirdRef.isEmpty())
            m_lowerThirdModel.show(QString(cue.lowerThirdRef));
    });
    connect(&m_live, &LiveModel::cueTakenLive, this,
            [this](const QString &cueId) { m_cueTimingLog.advance(cueId, clock()); });
    connect(&m_live, &LiveModel::liveChanged, this, &RevozoruvEngine::liveChanged);
    connect(&m_live, &LiveModel::liveChangedAfterOutputs, this,
            &RevozoruvEngine::liveChangedAfterOutputs);
    connect(&m_live, &LiveModel::autoAdvanceChanged, this, &RevozoruvEngine::timersChanged);
    connect(&m_live, &LiveModel::audioCueRequested, this, &RevozoruvEngine::audioCueRequested);
    connect(&m_live, &LiveModel::videoPlayRequested, this, &RevozoruvEngine::videoPlayRequested);
    connect(&m_live, &LiveModel::videoPauseRequested, this, &RevozoruvEngine::videoPauseRequested);
    connect(&m_live, &LiveModel::videoTogglePlayRequested, this,
            &RevozoruvEngine::videoTogglePlayRequested);
    connect(&m_live, &LiveModel::videoSeekRequested, this, &RevozoruvEngine::videoSeekRequested);
    connect(&m_live, &LiveModel::videoStateChanged, this, &RevozoruvEngine::videoStateChanged);
    connect(&m_live, &LiveModel::mediaError, this, &RevozoruvEngine::mediaError);
    connect(&m_live, &LiveModel::videoEnded, this, &RevozoruvEngine::videoEnded);
}

std::optional<QString> RevozoruvEngine::liveCreditLine(const Cue &cue, bool first, bool last) const
{
    bool attach = false;
    switch (m_songLibrary.creditPlacement()) {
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
        return std::nullopt;
    for (const LibraryEntry &entry : m_songLibrary.songs()) {
        if (entry.id == cue.id)
            return SongLibraryModel::creditLine(cue.title, entry.artist, entry.copyright,
                                                entry.ccli);
    }
    return std::nullopt;
}

QList<Slide> RevozoruvEngine::enabledSlides(const Cue &cue) const
{
    return LiveModel::enabledSlides(cue);
}

QList<Slide> RevozoruvEngine::slidesForCue(const Cue &cue) const
{
    return LiveModel::slidesForCue(cue);
}

const Cue *RevozoruvEngine::liveCue() const
{
    return m_live.liveCue();
}

Slide RevozoruvEngine::liveSlide() const
{
    return m_live.liveSlide();
}

bool RevozoruvEngine::coversAudienceWithBlank() const
{
    return m_live.coversAudienceWithBlank();
}

Slide RevozoruvEngine::displayedSlide() const
{
    return m_live.displayedSlide();
}

QList<Slide> RevozoruvEngine::slidesAStepAway() const
{
    return m_live.slidesAStepAway();
}

BackgroundMedia RevozoruvEngine::effectiveBackgroundMedia() const
{
    const Slide slide = displayedSlide();
    if (slide.source.isEmpty())
        return m_mediaModel.background();
    if (slide.kind == SlideKind::image || slide.kind == SlideKind::video)
        return BackgroundMedia();
    // A text or scripture slide with media of its own shows it behind its words.
    if (slide.kind != SlideKind::text && slide.kind != SlideKind::scripture)
        return m_mediaModel.background();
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
    m_live.goLive(cueIndex, slideIndex);
}

void RevozoruvEngine::setLive(int cueIndex, int slideIndex)
{
    assertGuiThread();
    m_live.setLive(cueIndex, slideIndex);
}

void RevozoruvEngine::announceLiveChange()
{
    m_live.announce();
}

void RevozoruvEngine::next()
{
    assertGuiThread();
    m_live.next();
}

void RevozoruvEngine::previous()
{
    assertGuiThread();
    m_live.previous();
}

void RevozoruvEngine::stepSlideRow(int rows, int columns)
{
    assertGuiThread();
    m_live.stepSlideRow(rows, columns);
}

void RevozoruvEngine::nextOrStepVerse()
{
    assertGuiThread();
    m_live.nextOrStepVerse();
}

void RevozoruvEngine::previousOrStepVerse()
{
    assertGuiThread();
    m_live.previousOrStepVerse();
}

void RevozoruvEngine::setBlank(bool on)
{
    assertGuiThread();
    m_live.setBlank(on);
}

void RevozoruvEngine::toggleBlank()
{
    setBlank(!blank());
}

void RevozoruvEngine::clear()
{
    assertGuiThread();
    const bool hadBackground = m_mediaModel.takeBackgroundOff();
    m_live.clear();
    if (hadBackground)
        m_mediaModel.announceBackground();
    m_lowerThirdModel.hide();
}

void RevozoruvEngine::clearSlide()
{
    assertGuiThread();
    m_live.clearSlide();
}

void RevozoruvEngine::clearLiveMedia()
{
    assertGuiThread();
    m_live.clearLiveMedia();
}

void RevozoruvEngine::restartAutoAdvance()
{
    assertGuiThread();
    m_live.restartAutoAdvance();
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
    m_live.setScrollSpeed(linesPerSecond);
}

void RevozoruvEngine::videoPlay()
{
    m_live.videoPlay();
}

void RevozoruvEngine::videoPause()
{
    m_live.videoPause();
}

void RevozoruvEngine::videoTogglePlay()
{
    m_live.videoTogglePlay();
}

void RevozoruvEngine::videoSeek(qint64 positionMs)
{
    m_live.videoSeek(positionMs);
}

void RevozoruvEngine::reportVideoState(bool playing, qint64 positionMs, qint64 durationMs)
{
    m_live.reportVideoState(playing, positionMs, durationMs);
}

void RevozoruvEngine::reportMediaError(const QString &why)
{
    m_live.reportMediaError(why);
}

void RevozoruvEngine::reportVideoEnded(const QString &source)
{
    m_live.reportVideoEnded(source);
}

} // namespace qiv
