#pragma once

// Why a connection to a stream destination failed, in words a volunteer can act on. The stream
// output, the pre-stream test and the panel all say the same thing for the same fault.

#include <QString>

namespace qiv {

enum class StreamFailure : int {
    none = 0,
    refusedConnection = 1, // nothing listens on that port, or the server turned the connection away
    noAnswer = 2, // the address does not answer (timed out, unreachable)
    addressNotFound = 3, // the host name does not resolve
    keyRefused = 4, // the server refused the stream key or the stream name (RTMP publish, SRT stream id)
    codecRefused = 5, // the destination cannot carry the stream's codec
    passphraseWrong = 6, // an SRT passphrase that does not match the receiver's (or one missing)
    connectionDropped = 7, // a live connection broke
    other = 8,
};

// The sentence for a failure; srt chooses the stream-id wording of keyRefused. Empty for none.
QString streamFailureText(StreamFailure failure, bool srt = false);

} // namespace qiv
