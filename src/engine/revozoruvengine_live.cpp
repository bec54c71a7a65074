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
    connect(&m_live, &LiveModel::autoAdvanceChanged, this, &RevozoruvEngine::timersChanged);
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
    if (const LibraryEntry *entry = m_songLibrary.find(cue.id))
        return SongLibraryModel::creditLine(cue.title, entry->artist, entry->copyright,
                                            entry->ccli);
    return std::nullopt;
}

BackgroundMedia RevozoruvEngine::effectiveBackgroundMedia() const
{
    const Slide slide = m_live.displayedSlide();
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

void RevozoruvEngine::clear()
{
    assertGuiThread();
    const bool hadBackground = m_mediaModel.takeBackgroundOff();
    m_live.clear();
    if (hadBackground)
        m_mediaModel.announceBackground();
    m_lowerThirdModel.hide();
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
    m_live.announce();
}

} // namespace qiv
