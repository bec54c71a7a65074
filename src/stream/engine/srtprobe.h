#pragma once

// One SRT caller handshake made outside FFmpeg, to learn what FFmpeg does not tell: whether
// the receiver answered at all and, when it turned the caller away, why (a passphrase that does
// not match, a stream id it refused). Uses the SRT library FFmpeg itself loads.

#include "stream/core/streamdestinations.h"
#include "stream/core/streamfailure.h"
#include "stream/core/streampreflight.h"

#include <QString>

namespace qiv {

struct SrtProbeResult
{
    bool available = false; // the SRT library could be reached
    bool connected = false;
    int rejectReason = 0; // SRT's reject reason (10 bad secret, 11 unsecure, 16 timeout, 1000+ the server's)
    StreamFailure failure = StreamFailure::none;
    int connectMs = -1;
};

// Connects as caller to host:port with the stream id, passphrase and latency, waits at most
// timeoutMs and closes again. Blocks its caller; any thread.
SrtProbeResult probeSrt(const QString &url, const QString &streamId, const QString &passphrase,
                        int latencyMs, int timeoutMs);

// The failure a reject reason stands for.
StreamFailure srtRejectFailure(int rejectReason);

// The pre-stream test of an SRT destination: a caller connection with its stream id,
// passphrase and latency, closed again at once.
streampreflight::Measurement srtPreflight(const StreamDestinationEntry &destination,
                                          int timeoutMs = 10000);

} // namespace qiv
