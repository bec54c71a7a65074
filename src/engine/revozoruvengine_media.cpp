// The media library's operations (MediaLibraryModel) with what they take along in the
// running order and the live state, deck import, and presenting media.

#include "engine/revozoruvengine.h"

#include "engine/mediafiles.h"
#include "engine/mediaplayout.h"
#include "import/deckrasterizer.h"
#include "import/powerpointimporter.h"
#include "model/responsivewait.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

namespace qiv {

namespace {

bool slideShowsAnyPath(const Slide &slide, const QString &path)
{
    return sourceIsPath(slide.source, path);
}

bool isMediaSlide(const Slide &slide)
{
    return slide.kind == SlideKind::image || slide.kind == SlideKind::video;
}

// The playout is stopped when the node it plays goes away or stops playing through.
void stopPlayout(MediaPlayout *playout, const QSet<QString> &ids)
{
    if (playout && ids.contains(playout->playlistId()))
        playout->stop();
}

Cue mediaCueFor(const QString &path, Slide slide)
{
    Cue cue;
    cue.id = newId();
    cue.kind = CueKind::media;
    cue.title = QFileInfo(path).fileName();
    slide.source = path;
    cue.slides.append(slide);
    return cue;
}

// Library ids built from generated keys: the first 8 hex digits of a new UUID.
QString newDeckKey()
{
    return QUuid::createUuid().toString(QUuid::Id128).left(8).toLower();
}

} // namespace

// --- Assets -------------------------------------------------------------------------------

bool RevozoruvEngine::editFirstLiveSlide(const std::function<bool(const Slide &)> &matches,
                                         const std::function<void(Slide &)> &edit)
{
    if (!m_live.liveCue())
        return false;
    for (Slide &slide : m_presentation.cues[m_live.cueIndex()].slides) {
        if (matches(slide)) {
            edit(slide);
            m_runningOrder->save();
            m_live.announce();
            return true;
        }
    }
    return false;
}

QString RevozoruvEngine::liveVideoSource() const
{
    if (!m_live.liveCue())
        return QString();
    const Slide live = m_live.liveSlide();
    return live.kind == SlideKind::video ? live.source : QString();
}

void RevozoruvEngine::setMediaAssetLoopMode(const QString &id, LoopMode mode)
{
    assertGuiThread();
    const std::optional<MediaAsset> asset = m_mediaModel.setLoopMode(id, mode);
    if (!asset)
        return;
    const QString url = asset->url;
    const bool loops = effectiveLoops(*asset);
    editFirstLiveSlide(
            [&](const Slide &slide) {
                return slide.kind == SlideKind::video && slide.source == url;
            },
            [&](Slide &slide) { slide.loops = loops; });
}

void RevozoruvEngine::setMediaAssetScaling(const QString &id, ScalingMode scaling)
{
    assertGuiThread();
    const std::optional<MediaAsset> asset = m_mediaModel.setScaling(id, scaling);
    if (!asset)
        return;
    const QString url = asset->url;
    editFirstLiveSlide([&](const Slide &slide) { return slide.source == url; },
                       [&](Slide &slide) { slide.fit = scaling; });
}

bool RevozoruvEngine::setLiveVideoLoops(bool loops)
{
    assertGuiThread();
    const QString source = liveVideoSource();
    if (source.isEmpty())
        return false;
    for (const MediaAsset &asset : m_mediaModel.assets()) {
        if (asset.url == source) {
            setMediaAssetLoopMode(asset.id, loops ? LoopMode::loop : LoopMode::once);
            return true;
        }
    }
    return editFirstLiveSlide(
            [&](const Slide &slide) {
                return slide.kind == SlideKind::video && slide.source == source;
            },
            [&](Slide &slide) { slide.loops = loops; });
}

bool RevozoruvEngine::setLiveVideoMuted(bool muted)
{
    assertGuiThread();
    const QString source = liveVideoSource();
    if (source.isEmpty())
        return false;
    return editFirstLiveSlide(
            [&](const Slide &slide) {
                return slide.kind == SlideKind::video && slide.source == source;
            },
            [&](Slide &slide) { slide.muted = muted; });
}

void RevozoruvEngine::removeMediaAsset(const QString &id)
{
    assertGuiThread();
    if (!m_mediaModel.removeAsset(id))
        removeCuesOfAsset(id, QString());
}

void RevozoruvEngine::removeCuesOfAsset(const QString &id, const QString &path)
{
    removeCuesWhere([&](const Cue &cue) {
        return isAudioTrigger(cue) && cue.audioTrigger->mediaAssetID == id;
    });

    if (path.isEmpty())
        return;
    removeCuesWhere([&](const Cue &cue) {
        if (cue.slides.isEmpty())
            return false;
        return std::all_of(cue.slides.cbegin(), cue.slides.cend(), [&](const Slide &slide) {
            return isMediaSlide(slide) && slideShowsAnyPath(slide, path);
        });
    });
    if (m_live.liveCue() && slideShowsAnyPath(m_live.liveSlide(), path)) {
        m_live.setCueIndex(-1);
        m_live.setSlideIndex(0);
        m_live.announce();
    }
}

// --- Playlists, folders and smart folders ------------------------------------------------

void RevozoruvEngine::stopPlayoutOf(const QSet<QString> &playlistIds)
{
    stopPlayout(m_mediaPlayout, playlistIds);
}

// --- Decks --------------------------------------------------------------------------------

namespace {

// Why the deck reader left out the text of some slides, one reason after another.
QString slideRefusals(const QList<DeckPage> &pages)
{
    QStringList reasons;
    for (const DeckPage &page : pages) {
        if (!page.refusal.isEmpty())
            reasons.append(page.refusal);
    }
    return reasons.join(QStringLiteral("; "));
}

} // namespace

DeckImportResult RevozoruvEngine::importPresentationDeck(const QString &path, bool addToPlan,
                                                         const QString &presetId, bool notify,
                                                         const std::function<bool()> &keepGoing)
{
    assertGuiThread();
    DeckImportResult result;
    const QFileInfo info(path);
    // A file name may hold line breaks, tabs and other control characters.
    QString title = info.completeBaseName();
    for (QChar &c : title) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph)
            c = u' ';
    }
    result.title = title.simplified();
    const QString suffix = info.suffix().toLower();
    const QString key = newDeckKey();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                           + QStringLiteral("/ImportedDecks/") + key;

    QString error;
    QStringList pages;
    DeckRasterizer::Run run;
    if (DeckRasterizer::canRasterize(path))
        pages = DeckRasterizer::rasterizeResponsively(path, folder, &error, keepGoing, &run);
    // Cancelled, or too large to show: not read as text either.
    if (run.cancelled || run.refused) {
        result.error = error;
        result.cancelled = run.cancelled;
        result.refused = run.refused;
        if (notify)
            Q_EMIT deckFiledInLibrary(result.title, result.outcome, path);
        return result;
    }
    QList<DeckPage> records;
    if (suffix == QLatin1String("pptx")) {
        // Unzipping a large package must not stop the outputs.
        QString readerError;
        bool refused = false;
        waitResponsively("qiv-deck", [&records, &path, &readerError, &refused] {
            records = PowerPointImporter::importPptx(path, &readerError, &refused);
        });
        if (refused)
            result.readerRefusal = readerError;
    }

    QList<Slide> slides;
    if (!pages.isEmpty()) {
        for (const QString &page : std::as_const(pages)) {
            Slide slide;
            slide.kind = SlideKind::image;
            slide.source = page;
            slide.fit = ScalingMode::fit;
            slides.append(slide);
        }
        if (records.size() == slides.size()) {
            for (qsizetype i = 0; i < slides.size(); ++i)
                slides[i].notes = records.at(i).notes;
            result.readerRefusal = slideRefusals(records);
        }
        result.outcome = DeckImportOutcome::pageImages;
    } else if (records.isEmpty()) {
        result.outcome = DeckImportOutcome::failed;
        result.error = error;
        if (notify)
            Q_EMIT deckFiledInLibrary(result.title, result.outcome, path);
        return result;
    } else {
        slides = PowerPointImporter::cueFromPages(records, result.title).slides;
        result.readerRefusal = slideRefusals(records);
        result.outcome = DeckImportOutcome::textOnly;
    }

    LibraryEntry entry;
    entry.id = presetId.isEmpty() ? QStringLiteral("lib-") + key : presetId;
    entry.title = result.title;
    entry.kind = CueKind::presentation;
    entry.slides = slides;
    if (const LibraryEntry *existing = m_songLibrary.find(entry.id)) {
        entry.rev = existing->rev + 1;
        storeSong(entry);
    } else {
        entry = m_songLibrary.add(entry);
    }
    if (addToPlan)
        addSongToPlan(entry.id);

    result.id = entry.id;
    result.slideCount = int(slides.size());
    if (notify)
        Q_EMIT deckFiledInLibrary(result.title, result.outcome, path);
    return result;
}

// --- Presenting media and the background layer --------------------------------------------

void RevozoruvEngine::presentMediaCue(const Cue &cue)
{
    int index = m_runningOrder->findEquivalent(cue);
    if (index < 0) {
        m_runningOrder->append(cue);
        index = int(m_presentation.cues.size()) - 1;
    }
    m_live.goLive(index, 0);
}

void RevozoruvEngine::presentMediaAsset(const QString &assetId)
{
    assertGuiThread();
    const MediaAsset *found = m_mediaModel.findAsset(assetId);
    if (!found)
        return;
    const MediaAsset asset = *found;
    if (asset.kind == MediaAssetKind::slides) {
        presentDeck(assetId);
        return;
    }
    Slide slide;
    slide.kind = asset.kind == MediaAssetKind::video || asset.kind == MediaAssetKind::motion
                         ? SlideKind::video
                         : SlideKind::image;
    slide.fit = asset.scalingChosen ? asset.scaling : ScalingMode::fill;
    slide.loops = effectiveLoops(asset);
    presentMediaCue(mediaCueFor(asset.url, slide));
}

void RevozoruvEngine::presentMedia(const QString &path, bool isVideo)
{
    assertGuiThread();
    Slide slide;
    slide.kind = isVideo ? SlideKind::video : SlideKind::image;
    slide.fit = ScalingMode::fill;
    presentMediaCue(mediaCueFor(path, slide));
}

void RevozoruvEngine::presentDeck(const QString &assetId)
{
    assertGuiThread();
    const MediaAsset *found = m_mediaModel.findAsset(assetId);
    if (!found)
        return;
    const MediaAsset asset = *found;
    const QString id = deckLibraryId(assetId);
    if (!m_songLibrary.find(id)) {
        if (!asset.slidePaths.isEmpty()) {
            LibraryEntry entry;
            entry.id = id;
            entry.title = QFileInfo(asset.url).completeBaseName();
            if (entry.title.isEmpty())
                entry.title = asset.name;
            entry.kind = CueKind::presentation;
            for (const QString &page : asset.slidePaths) {
                Slide slide;
                slide.kind = SlideKind::image;
                slide.source = page;
                slide.fit = asset.scalingChosen ? asset.scaling : ScalingMode::fit;
                entry.slides.append(slide);
            }
            if (QFileInfo(asset.url).suffix().toLower() == QLatin1String("pptx")) {
                const QList<DeckPage> records = PowerPointImporter::importPptx(asset.url);
                if (records.size() == entry.slides.size()) {
                    for (qsizetype i = 0; i < records.size(); ++i)
                        entry.slides[i].notes = records.at(i).notes;
                }
            }
            m_songLibrary.add(entry);
        } else {
            const DeckImportResult result = importPresentationDeck(asset.url, false, id, false);
            if (result.outcome == DeckImportOutcome::failed) {
                presentMedia(asset.url, false);
                return;
            }
        }
    }
    addSongToPlan(id);
    const int index = cueIndex(id);
    if (index >= 0)
        m_live.goLive(index, 0);
}

QString RevozoruvEngine::addAudioCueForAsset(const MediaAsset &asset)
{
    assertGuiThread();
    for (const Cue &cue : std::as_const(m_presentation.cues)) {
        if (isAudioTrigger(cue) && cue.audioTrigger->mediaAssetID == asset.id)
            return cue.id;
    }
    Cue cue;
    cue.id = newId();
    cue.kind = CueKind::custom;
    cue.title = asset.name;
    Slide blank;
    blank.kind = SlideKind::blank;
    cue.slides.append(blank);
    AudioTrigger trigger;
    trigger.mediaAssetID = asset.id;
    trigger.fadeOutSeconds = 0.6;
    trigger.ducksOnQuickScreen = true;
    cue.audioTrigger = trigger;
    return m_runningOrder->append(cue);
}

QString RevozoruvEngine::addLowerThirdCue(const QString &lowerThirdId)
{
    assertGuiThread();
    if (lowerThirdId.isEmpty())
        return QString();
    for (const Cue &cue : std::as_const(m_presentation.cues)) {
        if (cue.kind == CueKind::lowerThird && cue.lowerThirdRef == lowerThirdId)
            return cue.id;
    }
    const LowerThird *lowerThird = m_lowerThirdModel.find(lowerThirdId);
    if (!lowerThird)
        return QString();
    Cue cue;
    cue.id = newId();
    cue.kind = CueKind::lowerThird;
    cue.title = lowerThird->title;
    cue.lowerThirdRef = lowerThirdId;
    return m_runningOrder->append(cue);
}

} // namespace qiv
