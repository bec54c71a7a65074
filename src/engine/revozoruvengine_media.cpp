// Media library assets, playlists and folders, deck import, and presenting media with
// the background layer.

#include "engine/revozoruvengine.h"

namespace qiv {

void RevozoruvEngine::setBackgroundMediaAsset(const QString &assetId)
{
    Q_UNUSED(assetId);
    // Does nothing yet: sets the background layer from a media asset.
}

void RevozoruvEngine::clearBackgroundMedia()
{
    // Does nothing yet: clears the background layer.
}

void RevozoruvEngine::presentMedia(const QString &path, bool isVideo)
{
    Q_UNUSED(path);
    Q_UNUSED(isVideo);
    // Does nothing yet: presents a file through a reused or appended media cue.
}

void RevozoruvEngine::presentMediaAsset(const QString &assetId)
{
    Q_UNUSED(assetId);
    // Does nothing yet: presents a media asset.
}

void RevozoruvEngine::presentDeck(const QString &assetId)
{
    Q_UNUSED(assetId);
    // Does nothing yet: files a deck asset as a presentation and presents it.
}

} // namespace qiv
