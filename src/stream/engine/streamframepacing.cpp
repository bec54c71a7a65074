#include "stream/engine/streamframepacing.h"

#include <algorithm>

namespace qiv {

std::optional<QString> StreamFramePacing::record(qint64 slot)
{
    if (lastSlot >= 0 && lastSlot + 1 < slot) {
        const int skipped = int(slot - lastSlot - 1);
        missed += skipped;
        missedSinceLog += skipped;
    }
    lastSlot = std::max(lastSlot, slot);
    ++pushed;
    ++count;
    if (count % logEvery != 0)
        return std::nullopt;
    const QString line = QStringLiteral("stream: %1 frames encoded at %2 fps (%3 slots missed "
                                        "since the last %4)")
                                 .arg(count)
                                 .arg(fps)
                                 .arg(missedSinceLog)
                                 .arg(logEvery);
    missedSinceLog = 0;
    return line;
}

} // namespace qiv
