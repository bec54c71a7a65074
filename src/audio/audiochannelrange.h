#pragma once

namespace qiv {

// Output channels of a device that one feed uses: first channel (from 0) and 1 or 2 channels.
struct AudioChannelRange
{
    int first = 0;
    int count = 2;

    friend bool operator==(const AudioChannelRange &, const AudioChannelRange &) = default;
};

} // namespace qiv
