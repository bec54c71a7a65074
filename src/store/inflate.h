#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace qiv {

// Largest output one in-memory decode produces unless told otherwise.
inline constexpr quint64 defaultInflateLimit = quint64(1) << 30;

// One raw DEFLATE decode held in memory: the compressed data, how far it was
// read, and whether the input ran out.
struct InflateState
{
    QByteArray input;
    qsizetype position = 0;
    bool inputExhausted = false;
};

// Decodes the state's input up to the end of its final block and appends the
// result to `output`. Fails on bad data, on running out of input and when the
// output would pass `outputLimit` bytes.
bool inflateRaw(InflateState &state, QByteArray &output, quint64 outputLimit = defaultInflateLimit);

} // namespace qiv
