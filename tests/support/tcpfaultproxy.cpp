/*
 * Forwards bytes between loopback clients and a local server while a test flips atomic flags that
 * the threads read on their next turn. One thread accepts; each connection it passes on gets a
 * link holding both sockets and two pump threads, one a direction, that share ownership of it.
 * Polls are short, so a changed flag or the shutdown is noticed even when no data comes. m_lock
 * guards the list of links against cuts and black holes from other threads.
 */
#include "support/tcpfaultproxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace qiv::test {

int connectToLoopback(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) < 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int listenOnLoopback(quint16 *port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(*port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), length) < 0 || ::listen(fd, 16) < 0) {
        ::close(fd);
        return -1;
    }
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    *port = ntohs(address.sin_port);
    return fd;
}

quint16 freeLoopbackPort()
{
    // Port 0 lets the system choose. The socket is closed before returning so the caller can bind
    // the number, which another process may take first; 0 comes back on failure.
    quint16 port = 0;
    const int fd = listenOnLoopback(&port);
    if (fd >= 0)
        ::close(fd);
    return port;
}

struct TcpFaultProxy::Link
{
    int client = -1;
    int server = -1;
    std::atomic<bool> closed{false};
    std::atomic<bool> blackHoled{false};

    // Shuts the sockets down, which wakes both pumps, but leaves the descriptors to the
    // destructor: closed here, a number could be reused while the other pump still polls it. The
    // exchange makes a second call do nothing.
    void close()
    {
        if (closed.exchange(true))
            return;
        ::shutdown(client, SHUT_RDWR);
        ::shutdown(server, SHUT_RDWR);
    }
    ~Link()
    {
        ::close(client);
        ::close(server);
    }
};

TcpFaultProxy::TcpFaultProxy(quint16 targetPort)
    : m_targetPort(targetPort)
{
    m_listener = listenOnLoopback(&m_port);
    // A small window (inherited by accepted sockets) so stalls and throttles reach the
    // sender within seconds instead of filling megabytes of socket buffers first.
    const int window = 4096;
    ::setsockopt(m_listener, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    m_acceptThread = std::thread([this] { acceptLoop(); });
}

TcpFaultProxy::~TcpFaultProxy()
{
    m_running = false;
    ::shutdown(m_listener, SHUT_RDWR);
    // Joined before cut: from here on no link or pump can be added, so cut reaches the last link
    // and the loop below joins the last pump.
    m_acceptThread.join();
    ::close(m_listener);
    cut();
    for (std::thread &pump : m_pumps)
        pump.join();
}

void TcpFaultProxy::cut()
{
    std::lock_guard locker(m_lock);
    for (const auto &link : m_links)
        link->close();
    // The pumps hold references of their own, so a link's sockets stay valid until both have left.
    m_links.clear();
}

void TcpFaultProxy::blackHoleOpen()
{
    std::lock_guard locker(m_lock);
    for (const auto &link : m_links)
        link->blackHoled = true;
}

void TcpFaultProxy::acceptLoop()
{
    while (m_running) {
        pollfd poller{m_listener, POLLIN, 0};
        if (::poll(&poller, 1, 50) <= 0)
            continue;
        const int client = ::accept(m_listener, nullptr, nullptr);
        if (client < 0)
            continue;
        if (m_refusing) {
            ::close(client);
            continue;
        }
        const int server = connectToLoopback(m_targetPort);
        if (server < 0) {
            ::close(client);
            continue;
        }
        ++m_accepted;
        auto link = std::make_shared<Link>();
        link->client = client;
        link->server = server;
        std::lock_guard locker(m_lock);
        m_links.push_back(link);
        m_pumps.emplace_back([this, link] { pump(link, true); });
        m_pumps.emplace_back([this, link] { pump(link, false); });
    }
}

void TcpFaultProxy::pump(std::shared_ptr<Link> link, bool upstream)
{
    const int from = upstream ? link->client : link->server;
    const int to = upstream ? link->server : link->client;
    char buffer[4096];
    while (!link->closed && m_running) {
        // The bytes stay unread, so the receive buffer fills and TCP itself holds the sender back.
        if (m_stalled || link->blackHoled) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        pollfd poller{from, POLLIN, 0};
        if (::poll(&poller, 1, 20) <= 0)
            continue;
        const qint64 rate = upstream ? qint64(m_throttle) : 0;
        // A fiftieth of a second's worth, from 1 to 4096 bytes: at a throttle of 10000 it reads up
        // to 200 bytes, then sleeps 20 ms for them below.
        const size_t want
                = rate > 0 ? size_t(qMin<qint64>(qMax<qint64>(rate / 50, 1), 4096)) : sizeof buffer;
        const ssize_t got = ::recv(from, buffer, want, 0);
        // End of stream and error are treated alike: one side finishing closes both directions.
        if (got <= 0)
            break;
        ssize_t offset = 0;
        while (offset < got) {
            // send may take only part of the bytes, hence the loop. Without MSG_NOSIGNAL, writing
            // to a closed connection would raise SIGPIPE and end the test process.
            const ssize_t sent = ::send(to, buffer + offset, size_t(got - offset), MSG_NOSIGNAL);
            if (sent <= 0) {
                link->close();
                return;
            }
            offset += sent;
        }
        if (upstream)
            m_toServer += got;
        if (rate > 0)
            std::this_thread::sleep_for(std::chrono::microseconds(got * 1000000 / rate));
    }
    link->close();
}

} // namespace qiv::test
