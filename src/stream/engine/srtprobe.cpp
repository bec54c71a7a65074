#include "stream/engine/srtprobe.h"

#include "stream/core/streamtargets.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QUrl>

#include <cstring>
#include <mutex>

#include <dlfcn.h>
#include <netdb.h>
#include <sys/socket.h>

namespace qiv {

namespace {

// The stable C interface of libsrt (1.4 and 1.5): socket options and reject reasons by value.
constexpr int kSrtoSender = 21;
constexpr int kSrtoLatency = 23;
constexpr int kSrtoPassphrase = 26;
constexpr int kSrtoConnTimeo = 36;
constexpr int kSrtoStreamId = 46;
constexpr int kSrtoTransType = 50;
constexpr int kSrtTransTypeLive = 0;
constexpr int kSrtRejPeer = 2;
constexpr int kSrtRejBadSecret = 10;
constexpr int kSrtRejUnsecure = 11;
constexpr int kSrtRejTimeout = 16;
constexpr int kSrtRejPredefined = 1000;

struct SrtApi
{
    int (*startup)() = nullptr;
    int (*cleanup)() = nullptr;
    int (*createSocket)() = nullptr;
    int (*setSockFlag)(int, int, const void *, int) = nullptr;
    int (*connect)(int, const sockaddr *, int) = nullptr;
    int (*rejectReason)(int) = nullptr;
    int (*close)(int) = nullptr;
    bool ok = false;
};

template<typename F>
bool resolve(void *library, const char *name, F &function)
{
    void *symbol = library ? dlsym(library, name) : dlsym(RTLD_DEFAULT, name);
    function = reinterpret_cast<F>(symbol);
    return symbol != nullptr;
}

const SrtApi &srtApi()
{
    static SrtApi api;
    static std::once_flag loaded;
    std::call_once(loaded, [] {
        // FFmpeg's libavformat links the library, so it is normally loaded already.
        void *library = nullptr;
        if (!dlsym(RTLD_DEFAULT, "srt_create_socket")) {
            for (const char *name : {"libsrt-gnutls.so.1.5", "libsrt-openssl.so.1.5",
                                     "libsrt.so.1.5", "libsrt-gnutls.so.1.4", "libsrt.so.1.4"}) {
                library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
                if (library)
                    break;
            }
            if (!library)
                return;
        }
        api.ok = resolve(library, "srt_startup", api.startup)
                 && resolve(library, "srt_cleanup", api.cleanup)
                 && resolve(library, "srt_create_socket", api.createSocket)
                 && resolve(library, "srt_setsockflag", api.setSockFlag)
                 && resolve(library, "srt_connect", api.connect)
                 && resolve(library, "srt_getrejectreason", api.rejectReason)
                 && resolve(library, "srt_close", api.close);
    });
    return api;
}

} // namespace

StreamFailure srtRejectFailure(int rejectReason)
{
    if (rejectReason == kSrtRejBadSecret || rejectReason == kSrtRejUnsecure)
        return StreamFailure::passphraseWrong;
    if (rejectReason == kSrtRejTimeout)
        return StreamFailure::noAnswer;
    if (rejectReason == kSrtRejPeer || rejectReason >= kSrtRejPredefined)
        return StreamFailure::keyRefused;
    return StreamFailure::other;
}

SrtProbeResult probeSrt(const QString &url, const QString &streamId, const QString &passphrase,
                        int latencyMs, int timeoutMs)
{
    SrtProbeResult result;
    const SrtApi &api = srtApi();
    if (!api.ok)
        return result;
    result.available = true;

    const QUrl parsed(url.trimmed(), QUrl::TolerantMode);
    const QByteArray host = parsed.host(QUrl::FullyDecoded).toUtf8();
    const int port = parsed.port();
    if (host.isEmpty() || port <= 0) {
        result.failure = StreamFailure::addressNotFound;
        return result;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo *found = nullptr;
    if (getaddrinfo(host.constData(), QByteArray::number(port).constData(), &hints, &found) != 0
        || !found) {
        result.failure = StreamFailure::addressNotFound;
        return result;
    }

    api.startup();
    const int socket = api.createSocket();
    if (socket < 0) {
        freeaddrinfo(found);
        api.cleanup();
        result.failure = StreamFailure::other;
        return result;
    }
    const int yes = 1;
    const int live = kSrtTransTypeLive;
    const int timeout = qMax(timeoutMs, 100);
    const int latency = qMax(latencyMs, 20);
    api.setSockFlag(socket, kSrtoTransType, &live, sizeof live);
    api.setSockFlag(socket, kSrtoSender, &yes, sizeof yes);
    api.setSockFlag(socket, kSrtoConnTimeo, &timeout, sizeof timeout);
    api.setSockFlag(socket, kSrtoLatency, &latency, sizeof latency);
    const QByteArray id = streamId.toUtf8();
    if (!id.isEmpty())
        api.setSockFlag(socket, kSrtoStreamId, id.constData(), int(id.size()));
    const QByteArray secret = passphrase.toUtf8();
    if (!secret.isEmpty())
        api.setSockFlag(socket, kSrtoPassphrase, secret.constData(), int(secret.size()));

    QElapsedTimer elapsed;
    elapsed.start();
    const int connected = api.connect(socket, found->ai_addr, int(found->ai_addrlen));
    freeaddrinfo(found);
    if (connected >= 0) {
        result.connected = true;
        result.connectMs = int(elapsed.elapsed());
    } else {
        result.rejectReason = api.rejectReason(socket);
        result.failure = srtRejectFailure(result.rejectReason);
    }
    api.close(socket);
    api.cleanup();
    return result;
}

streampreflight::Measurement srtPreflight(const StreamDestinationEntry &destination,
                                          int timeoutMs)
{
    const StreamTarget target = destination.toTarget();
    const SrtProbeResult probe
            = probeSrt(target.url, target.streamId, target.passphrase, target.latencyMs, timeoutMs);
    streampreflight::Measurement measurement;
    if (!probe.available) {
        measurement.error = QCoreApplication::translate(
                "qiv::StreamPreflight", "this build's FFmpeg has no SRT (it needs rebuilding with libsrt)");
        return measurement;
    }
    if (probe.connected) {
        measurement.connectMs = probe.connectMs;
        return measurement;
    }
    measurement.failure = probe.failure;
    measurement.error = streamFailureText(probe.failure, true);
    return measurement;
}

} // namespace qiv
