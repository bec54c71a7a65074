/*
 * Fills gaps in one JSON object from another, at the top level only; nested objects are not
 * merged.
 */
#include "audio/room/mergejson.h"

namespace qiv {

void mergeMissingJsonKeys(QJsonObject &target, const QJsonObject &source)
{
    for (auto it = source.begin(); it != source.end(); ++it) {
        if (!target.contains(it.key()))
            target.insert(it.key(), it.value());
    }
}

} // namespace qiv
