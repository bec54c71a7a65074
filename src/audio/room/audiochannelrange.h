#pragma once

#include <QJsonObject>

namespace qiv {

// Output channels of a device that one feed uses: first channel (from 0) and 1 or 2 channels.
struct AudioChannelRange
{
    int first = 0;
    int count = 2;

    friend bool operator==(const AudioChannelRange &, const AudioChannelRange &) = default;
};

// {"first", "count"}; never fails: a missing or unusable "first" is 0 (never negative), a
// missing or unusable "count" is 2, and the count is held to 1 or 2.
AudioChannelRange channelRangeFromJson(const QJsonObject &object);
QJsonObject channelRangeToJson(const AudioChannelRange &range);

} // namespace qiv
