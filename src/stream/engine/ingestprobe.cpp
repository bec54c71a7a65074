#include "stream/engine/ingestprobe.h"

#include <QUrl>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qiv {

namespace {

using Clock = std::chrono::steady_clock;

int msLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return int(std::max<qint64>(0, left.count()));
}

class Socket
{
public:
    explicit Socket(int fd)
        : m_fd(fd)
    { }
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

bool waitFor(int fd, short events, Clock::time_point deadline)
{
    for (;;) {
        pollfd poller{fd, events, 0};
        const int ready = ::poll(&poller, 1, msLeft(deadline));
        if (ready > 0)
            return (poller.revents & events) != 0 && !(poller.revents & (POLLERR | POLLNVAL));
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// A connected, non-blocking socket of the kind, or -1.
int connectTo(const addrinfo &address, Clock::time_point deadline)
{
    const int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                            address.ai_protocol);
    if (fd < 0)
        return -1;
    if (::connect(fd, address.ai_addr, address.ai_addrlen) == 0)
        return fd;
    if (errno != EINPROGRESS || !waitFor(fd, POLLOUT, deadline)) {
        ::close(fd);
        return -1;
    }
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool sendAll(int fd, const char *data, size_t size, Clock::time_point deadline)
{
    while (size > 0) {
        const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
        if (sent > 0) {
            data += sent;
            size -= size_t(sent);
        } else if (sent < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!waitFor(fd, POLLOUT, deadline))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

// C0 (version 3) and C1 (time, zero, 1528 bytes); the server answers with S0 and S1.
bool rtmpHandshakeAnswered(int fd, Clock::time_point deadline)
{
    std::array<char, 1537> hello{};
    hello[0] = 3;
    if (!sendAll(fd, hello.data(), hello.size(), deadline))
        return false;
    char answer[1537];
    size_t got = 0;
    while (got < sizeof answer) {
        if (!waitFor(fd, POLLIN, deadline))
            return false;
        const ssize_t n = ::recv(fd, answer + got, sizeof answer - got, 0);
        if (n <= 0)
            return false;
        got += size_t(n);
    }
    return answer[0] == 3;
}

void putWord(char *at, quint32 value)
{
    const quint32 big = htonl(value);
    std::memcpy(at, &big, 4);
}

// The caller's first handshake packet: a control packet (handshake) with version 4, extension
// field 2, type induction and no cookie. A listener answers it without accepting anything.
bool srtInductionAnswered(int fd, Clock::time_point deadline)
{
    std::array<char, 64> packet{};
    putWord(packet.data(), 0x80000000u); // control packet, type handshake
    putWord(packet.data() + 16, 4); // version
    putWord(packet.data() + 20, 2); // encryption 0, extension 2
    std::mt19937 random(std::random_device{}());
    putWord(packet.data() + 24, random() & 0x7fffffffu); // initial sequence number
    putWord(packet.data() + 28, 1500); // MTU
    putWord(packet.data() + 32, 8192); // flow window
    putWord(packet.data() + 36, 1); // induction
    putWord(packet.data() + 40, (random() & 0x3fffffffu) | 1u); // our socket id
    // Each try is sent again until an answer comes, as a caller does over a lossy link.
    while (msLeft(deadline) > 0) {
        if (::send(fd, packet.data(), packet.size(), MSG_NOSIGNAL) < 0)
            return false; // the port is unreachable (an earlier try's ICMP)
        const auto retry = std::min(deadline, Clock::now() + std::chrono::milliseconds(250));
        if (!waitFor(fd, POLLIN, retry)) {
            int error = 0;
            socklen_t length = sizeof error;
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error != 0)
                return false;
            continue;
        }
        char answer[1500];
        const ssize_t n = ::recv(fd, answer, sizeof answer, 0);
        if (n < 0)
            return false;
        quint32 word0 = 0;
        if (n >= 4)
            std::memcpy(&word0, answer, 4);
        return n >= 64 && ntohl(word0) == 0x80000000u;
    }
    return false;
}

} // namespace

bool ingestAnswers(const QByteArray &url, int timeoutMs)
{
    const QUrl parsed(QString::fromUtf8(url));
    const QString scheme = parsed.scheme().toLower();
    const QByteArray host = parsed.host().toUtf8();
    if (host.isEmpty())
        return false;
    enum class Kind { rtmp, tcp, srt } kind;
    int port = parsed.port();
    if (scheme == QLatin1String("rtmp")) {
        kind = Kind::rtmp;
        port = port > 0 ? port : 1935;
    } else if (scheme == QLatin1String("rtmps") || scheme == QLatin1String("https")) {
        kind = Kind::tcp;
        port = port > 0 ? port : 443;
    } else if (scheme == QLatin1String("http")) {
        kind = Kind::tcp;
        port = port > 0 ? port : 80;
    } else if (scheme == QLatin1String("srt") && port > 0) {
        kind = Kind::srt;
    } else {
        return false;
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 1));

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = kind == Kind::srt ? SOCK_DGRAM : SOCK_STREAM;
    addrinfo *found = nullptr;
    if (::getaddrinfo(host.constData(), QByteArray::number(port).constData(), &hints, &found) != 0
        || !found)
        return false;
    bool answered = false;
    for (const addrinfo *address = found; address && !answered && msLeft(deadline) > 0;
         address = address->ai_next) {
        Socket socket(connectTo(*address, deadline));
        if (socket.fd() < 0)
            continue;
        switch (kind) {
        case Kind::rtmp:
            answered = rtmpHandshakeAnswered(socket.fd(), deadline);
            break;
        case Kind::tcp:
            answered = true;
            break;
        case Kind::srt:
            answered = srtInductionAnswered(socket.fd(), deadline);
            break;
        }
    }
    ::freeaddrinfo(found);
    return answered;
}

} // namespace qiv
