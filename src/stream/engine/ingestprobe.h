#pragma once

// Whether a stream destination's server answers, asked cheaply between reconnect attempts so
// that a server that comes back is connected to at once instead of after the next pause.

#include <QByteArray>

namespace qiv {

// RTMP: the server answers the first step of the handshake (S0 and S1 for C0 and C1). RTMPS and
// WHIP: a TCP connection to the server's port is accepted. SRT: the listener answers an
// induction handshake, which opens no connection on its side. False for an address it cannot
// read. Blocks at most about timeoutMs (a host name is looked up first); any thread.
bool ingestAnswers(const QByteArray &url, int timeoutMs);

} // namespace qiv
