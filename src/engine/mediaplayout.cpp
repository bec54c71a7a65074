/*
 * Runs playlists through the live output and the background layer, and applies what an asset asks
 * for when its video ends. play(), or a live slide that names a playlist, leads to playAt(), which
 * records the run, shows the item on its layer and starts a timer if it is a photo. The timer or
 * the end of a video then leads to advanceAfter(), which plays the next item or stops. A run
 * exists while m_playlistId is set, and m_index and m_currentAssetId say where it stands. Nodes
 * and assets are copied before signals go out, because listeners may change the library.
 */
#include "engine/mediaplayout.h"

#include "engine/revozoruvengine.h"

#include <QRandomGenerator>

namespace qiv {

// The engine is the QObject parent and so deletes this object. m_media is initialised through
// m_engine, so m_engine has to be declared before it.
MediaPlayout::MediaPlayout(RevozoruvEngine *engine)
    : QObject(engine)
    , m_engine(engine)
    , m_media(m_engine->mediaModel())
    , m_stillTimer(engine->timeSource())
{
    m_stillTimer.setSingleShot(true);
    m_stillTimer.callOnTimeout([this] { onStillTimeout(); });
    connect(&engine->live(), &LiveModel::videoEnded, this, &MediaPlayout::onVideoEnded);
    connect(&engine->live(), &LiveModel::liveChanged, this, &MediaPlayout::onLiveChanged);
}

int MediaPlayout::uniformIndex(int n)
{
    if (n <= 0)
        return 0;
    const quint64 u = QRandomGenerator::global()->generate();
    // Scales a 32-bit draw to 0..n-1 by taking the upper half of the product; the 64-bit type
    // keeps it from overflowing. With n = 3, a draw of 2^31 gives 1 and the largest draw gives 2.
    return int((quint64(n) * u) >> 32);
}

// The index to play after current, or -1 when the run is over. random(n) has to return a value
// from 0 to n-1.
int MediaPlayout::nextPlayoutIndex(const MediaPlayback &playThrough, int current, int count,
                                   const RandomSource &random)
{
    if (count < 1)
        return -1;
    const auto atEnd = [&] { return playThrough.loops ? 0 : -1; };
    if (playThrough.order == PlaybackOrder::shuffle) {
        if (count <= 1)
            return atEnd();
        // Draws among the other items and steps over the current one, so an item does not follow
        // itself. With 4 items and current 1, draws of 0, 1, 2 give 0, 2, 3. This branch has no
        // end, so a shuffle of two or more items goes on even without loops.
        const int r = random(count - 1);
        return r < current ? r : r + 1;
    }
    if (current + 1 < count)
        return current + 1;
    return atEnd();
}

SmartLayer MediaPlayout::layerOf(const MediaPlaylist &node, const QString &assetId)
{
    // A smart folder has one layer for all its assets; a plain playlist goes by its list of
    // foreground ids.
    if (node.kind == MediaPlaylistKind::smart)
        return node.smartLayer;
    return node.foregroundAssetIds.contains(assetId) ? SmartLayer::foreground
                                                     : SmartLayer::background;
}

void MediaPlayout::play(const QString &playlistId, int index)
{
    const MediaPlaylist *node = m_media.library().playlist(playlistId);
    if (!node || index < 0 || index >= node->assetIds.size())
        return;
    // Passed as a copy: playAt() emits signals, and a listener that edits the playlists could
    // invalidate the pointer.
    playAt(MediaPlaylist(*node), index);
}

// Audio is handed on by signal, and decks are not shown from here.
void MediaPlayout::showAsset(const MediaAsset &asset, SmartLayer layer)
{
    if (asset.kind == MediaAssetKind::audio) {
        Q_EMIT audioRequested(asset.id);
        return;
    }
    if (asset.kind == MediaAssetKind::slides)
        return;
    if (layer == SmartLayer::foreground) {
        // Marked here for the foreground; on the other branch setBackgroundAsset() marks the asset
        // itself.
        m_media.markUsed(asset.id);
        m_engine->presentMediaAsset(asset.id);
    } else {
        m_media.setBackgroundAsset(asset.id);
    }
}

// Takes up a run at an asset without showing it again: just the position is recorded and the still
// timer started. If the playlist does not play through or does not list the asset, a run that is
// going stops.
void MediaPlayout::followFrom(const QString &assetId, const QString &playlistId)
{
    const MediaPlaylist *node = m_media.library().playlist(playlistId);
    const qsizetype i = node ? node->assetIds.indexOf(assetId) : -1;
    if (!node || !node->playThrough || i < 0) {
        stop();
        return;
    }
    const MediaPlaylist copy = *node;
    m_playlistId = copy.id;
    m_index = int(i);
    m_currentAssetId = assetId;
    Q_EMIT runningChanged();
    armStillTimer(copy, m_media.library().asset(assetId));
}

// Everything is reset before the signal, so listeners find no run. Stopping twice emits once.
void MediaPlayout::stop()
{
    const bool running = !m_playlistId.isEmpty();
    m_playlistId.clear();
    m_index = 0;
    m_currentAssetId.clear();
    m_stillTimer.stop();
    m_pendingStillAssetId.clear();
    if (running)
        Q_EMIT runningChanged();
}

void MediaPlayout::playAt(const MediaPlaylist &node, int i)
{
    if (i < 0 || i >= node.assetIds.size())
        return;
    const QString item = node.assetIds.at(i);
    const MediaAsset *found = m_media.library().asset(item);
    if (!found)
        return;
    const MediaAsset asset = *found;
    // Without play-through the item is shown once and no run is recorded. With it, the position is
    // set before showing, so listeners called meanwhile see the new item as current.
    if (node.playThrough) {
        m_playlistId = node.id;
        m_index = i;
        m_currentAssetId = item;
        Q_EMIT runningChanged();
    }
    showAsset(asset, layerOf(node, item));
    if (node.playThrough)
        armStillTimer(node, &asset);
}

// An earlier timer is dropped in any case, so at most one still is waiting. Only photos are timed,
// videos report their own end; 5 seconds become 5000 ms.
void MediaPlayout::armStillTimer(const MediaPlaylist &node, const MediaAsset *asset)
{
    m_stillTimer.stop();
    m_pendingStillAssetId.clear();
    if (!node.playThrough || !asset || asset->kind != MediaAssetKind::photo)
        return;
    m_pendingStillAssetId = asset->id;
    m_stillTimer.start(int(node.playThrough->stillSeconds * 1000.0));
}

// Either layer counts: the background source, or an image or video slide shown for a live cue. The
// run uses this to notice that something else has taken the asset's place.
bool MediaPlayout::isOnScreen(const MediaAsset &asset) const
{
    if (m_media.background().source == asset.url)
        return true;
    if (!m_engine->live().liveCue())
        return false;
    const Slide slide = m_engine->live().displayedSlide();
    return (slide.kind == SlideKind::image || slide.kind == SlideKind::video)
           && slide.source == asset.url;
}

void MediaPlayout::advanceAfter(const QString &assetId)
{
    // An end reported for an asset that is no longer the current one stops the run instead of
    // advancing it.
    if (!m_playlistId.isEmpty() && assetId == m_currentAssetId) {
        // Looked up anew, so items added or removed and play-through settings changed during the
        // run count for the next step.
        const MediaPlaylist *node = m_media.library().playlist(m_playlistId);
        const MediaAsset *asset = m_media.library().asset(assetId);
        if (node && node->playThrough && asset && isOnScreen(*asset)) {
            const MediaPlaylist copy = *node;
            const int next = nextPlayoutIndex(*copy.playThrough, m_index, int(copy.assetIds.size()),
                                              m_random);
            if (next >= 0) {
                playAt(copy, next);
                return;
            }
        }
    }
    stop();
}

void MediaPlayout::onStillTimeout()
{
    const QString assetId = m_pendingStillAssetId;
    // Cleared before advancing: the next photo stores its own id here, and clearing afterwards
    // would lose it.
    m_pendingStillAssetId.clear();
    if (!assetId.isEmpty())
        advanceAfter(assetId);
}

// A run comes first. When it has moved on to another item, the end behavior is skipped, as it
// would act on what was just shown; when it has not, the asset's own end behavior applies.
void MediaPlayout::onVideoEnded(const QString &path)
{
    if (!m_playlistId.isEmpty()) {
        const MediaAsset *current = m_media.library().asset(m_currentAssetId);
        if (current && current->url == path) {
            const int before = m_index;
            advanceAfter(m_currentAssetId);
            if (!m_playlistId.isEmpty() && m_index != before)
                return;
        }
    }

    const MediaAsset *ended = nullptr;
    // Several assets may share a file; the first in library order decides.
    for (const MediaAsset &asset : m_media.library().mediaAssets) {
        if (asset.url == path) {
            ended = &asset;
            break;
        }
    }
    if (!ended || ended->endBehavior == EndBehavior::holdLastFrame)
        return;
    const EndBehavior behavior = ended->endBehavior;
    // Tells which layer the video was on, so that a background clip ending does not blank or clear
    // the live slide. The fading variants are handled like the plain ones here.
    const bool onBackground = m_media.background().source == path;
    switch (behavior) {
    case EndBehavior::black:
    case EndBehavior::fadeToBlack:
        if (onBackground)
            m_media.clearBackground();
        else
            m_engine->live().setBlank(true);
        break;
    case EndBehavior::clear:
    case EndBehavior::fadeToClear:
        if (onBackground)
            m_media.clearBackground();
        else
            m_engine->live().clearLiveMedia();
        break;
    case EndBehavior::holdLastFrame:
        break;
    }
}

void MediaPlayout::onLiveChanged()
{
    const Cue *cue = m_engine->live().liveCue();
    const Slide live = m_engine->live().liveSlide();
    // The id of the live slide, empty without a cue. Further changes on the same slide do not
    // start its playlist again, while going off and live again does.
    const QString key = cue ? live.id : QString();
    if (key == m_lastLiveSlideKey)
        return;
    // Stored before the checks below, so a slide that comes up under a blank does not start its
    // playlist when the blank is lifted.
    m_lastLiveSlideKey = key;
    if (!cue || m_engine->live().coversAudienceWithBlank() || live.playlistTrigger.isEmpty())
        return;
    const MediaPlaylist *node = m_media.library().playlist(live.playlistTrigger);
    if (!node || node->assetIds.isEmpty())
        return;
    // Other listeners of this liveChanged run first; the node (as it is then) starts
    // right after.
    const QString nodeId = node->id;
    // Only the id is captured, since the node may be changed or gone when the call runs. With this
    // object as context, Qt drops the call if the object is deleted first.
    QMetaObject::invokeMethod(
            this,
            [this, nodeId] {
                if (const MediaPlaylist *n = m_media.library().playlist(nodeId))
                    playAt(MediaPlaylist(*n), 0);
            },
            Qt::QueuedConnection);
}

} // namespace qiv
