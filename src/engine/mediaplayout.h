#pragma once

#include "model/clock.h"
#include "model/media.h"

#include <QObject>
#include <QString>

#include <functional>

namespace qiv {

class MediaLibraryModel;
class RevozoruvEngine;

// Plays the media playlists of the library through the engine: each item on the slide
// layer or the background layer (audio items through audioRequested), photos for the node's
// still time, videos until they end, in order or shuffled, with or without looping. Also
// starts a node when a slide with a playlist trigger goes live, and applies an asset's end
// behaviour when a video ends outside a run. Owned by the engine; GUI thread only.
class MediaPlayout : public QObject
{
    Q_OBJECT

public:
    // Returns an index in [0, n - 1].
    using RandomSource = std::function<int(int n)>;

    explicit MediaPlayout(RevozoruvEngine *engine);

    RevozoruvEngine *engine() const { return m_engine; }
    QString playlistId() const { return m_playlistId; }
    int index() const { return m_index; }
    QString currentAssetId() const { return m_currentAssetId; }
    QString pendingStillAssetId() const { return m_pendingStillAssetId; }
    const ClockTimer &stillTimer() const { return m_stillTimer; }
    // The clock of the still time: the engine's, which hands it on when it changes; moving
    // it stops a running still time.
    void setClock(Clock &clock) { m_stillTimer.setClock(clock); }
    void setRandomSource(RandomSource random) { m_random = std::move(random); }

    // Plays item index of the node; nothing for an unknown node or an index outside it.
    void play(const QString &playlistId, int index);
    // Shows one asset now without touching the run.
    void showAsset(const MediaAsset &asset, SmartLayer layer);
    // Makes an item the media tray just showed the current run item, when its node plays
    // through and lists it; otherwise stops the run.
    void followFrom(const QString &assetId, const QString &playlistId);
    void stop();

    // The item after current of count items; -1 at the end.
    static int nextPlayoutIndex(const MediaPlayback &playThrough, int current, int count,
                                const RandomSource &random);
    // floor(n * u / 2^32) for a random 32-bit u; 0 for n <= 0.
    static int uniformIndex(int n);
    // The layer an item of the node shows on.
    static SmartLayer layerOf(const MediaPlaylist &node, const QString &assetId);

Q_SIGNALS:
    // The main window plays the asset with the audio cue player.
    void audioRequested(const QString &assetId);
    void runningChanged();

private:
    void playAt(const MediaPlaylist &node, int i);
    void armStillTimer(const MediaPlaylist &node, const MediaAsset *asset);
    void advanceAfter(const QString &assetId);
    bool isOnScreen(const MediaAsset &asset) const;
    void onStillTimeout();
    void onVideoEnded(const QString &path);
    void onLiveChanged();

    RevozoruvEngine *m_engine;
    MediaLibraryModel &m_media;
    QString m_playlistId;
    int m_index = 0;
    QString m_currentAssetId;
    ClockTimer m_stillTimer;
    QString m_pendingStillAssetId;
    QString m_lastLiveSlideKey;
    RandomSource m_random = &MediaPlayout::uniformIndex;
};

} // namespace qiv
