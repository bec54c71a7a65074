/*
 * Converts a channel range to and from its JSON object, repairing bad values on reading.
 */
#include "audio/room/audiochannelrange.h"

#include "model/jsonvalue.h"

#include <algorithm>

namespace qiv {

AudioChannelRange channelRangeFromJson(const QJsonObject &object)
{
    AudioChannelRange range;
    range.first = std::max(json::int32(object.value(QLatin1String("first"))).value_or(0), 0);
    const int count = json::int32(object.value(QLatin1String("count"))).value_or(2);
    // A count of 0 or -3 becomes 1 and a count of 8 becomes 2; the writer stores the range as it
    // stands.
    range.count = count <= 1 ? 1 : 2;
    return range;
}

QJsonObject channelRangeToJson(const AudioChannelRange &range)
{
    return QJsonObject{{QLatin1String("first"), range.first},
                       {QLatin1String("count"), range.count}};
}

} // namespace qiv
