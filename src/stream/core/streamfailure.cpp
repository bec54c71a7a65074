#include "stream/core/streamfailure.h"

#include <QCoreApplication>

namespace qiv {

QString streamFailureText(StreamFailure failure, bool srt)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("qiv", text); };
    switch (failure) {
    case StreamFailure::none:
        return {};
    case StreamFailure::refusedConnection:
        return tr("the server refused the connection — check the server address and port");
    case StreamFailure::noAnswer:
        return tr("no answer from the address — check the server address and that the server "
                  "is running");
    case StreamFailure::addressNotFound:
        return tr("the server's name wasn't found — check the server address");
    case StreamFailure::keyRefused:
        return srt ? tr("the server refused the stream ID — check the stream ID")
                   : tr("the server refused the stream key or the stream name — check the key");
    case StreamFailure::codecRefused:
        return tr("the destination does not accept this codec — give it its own H.264 output");
    case StreamFailure::passphraseWrong:
        return tr("the SRT passphrase is wrong — it must match the receiver's");
    case StreamFailure::connectionDropped:
        return tr("the connection to the server dropped");
    case StreamFailure::other:
        return srt ? tr("couldn't connect — check the SRT address, stream ID and passphrase")
                   : tr("couldn't connect — check the server URL and stream key");
    }
    return {};
}

} // namespace qiv
