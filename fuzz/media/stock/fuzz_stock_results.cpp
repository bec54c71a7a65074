// Feeds hostile Pixabay search answers to the stock media reader, as pictures and as
// videos (the first byte). An answer is either read or refused; every result it keeps can
// be downloaded.
#include "media/stock/stockmediaclient.h"

#include "support/fuzzhome.h"

#include <QJsonDocument>

#include <cstdlib>

using namespace qiv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::application();
    if (size == 0)
        return 0;
    const StockKind kind = data[0] % 2 ? StockKind::video : StockKind::picture;
    const QJsonDocument document = QJsonDocument::fromJson(fuzz::bytesOf(data + 1, size - 1));
    if (!document.isObject())
        return 0;
    bool ok = false;
    const QList<StockAsset> assets = StockMediaClient::parseResults(document.object(), kind, &ok);
    if (!ok && !assets.isEmpty())
        std::abort();
    for (const StockAsset &asset : assets) {
        if (asset.downloadUrl.isEmpty() || asset.kind != int(kind))
            std::abort();
    }
    return 0;
}
