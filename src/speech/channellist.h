#pragma once

#include <QList>
#include <QString>

#include <cstdint>

namespace qiv {

// A channel choice: 0-based channel indices, ascending and without duplicates; empty = all.
using ChannelList = QList<int>;

// "all", or 1-based numbers separated by commas ("1,2"); unparsable parts are dropped.
ChannelList parseChannelList(const QString &text);
ChannelList normalizeChannelList(ChannelList list);
// The list when it picks some but not all of channelCount channels, else empty (sum all).
ChannelList usableChannelSelection(const ChannelList &list, int channelCount);
QString channelListText(const ChannelList &list);

// Sums the selected channels (all, when the selection is empty or names a missing channel) of
// interleaved frames into one clamped mono sample per frame.
void mixToMonoFloat(const float *interleaved, int frames, int channels, float *out,
                    const ChannelList &selection);
void mixToMonoInt16(const int16_t *interleaved, int frames, int channels, int16_t *out,
                    const ChannelList &selection);

} // namespace qiv
