#pragma once

// A TCP proxy on a free port of 127.0.0.1 in front of a local server, with faults switched on
// while it runs: stall (no byte moves), a black hole for the connections open now (no byte of
// them moves again, as for a device gone out of range; new ones pass), cut (every connection
// closed), refuse (new connections closed at once), and a throttle on the client-to-server rate.

#include <QtGlobal>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace qiv::test {

class TcpFaultProxy
{
public:
    explicit TcpFaultProxy(quint16 targetPort);
    ~TcpFaultProxy();
    TcpFaultProxy(const TcpFaultProxy &) = delete;
    TcpFaultProxy &operator=(const TcpFaultProxy &) = delete;

    quint16 port() const { return m_port; }
    void setStalled(bool stalled) { m_stalled = stalled; }
    void setRefusing(bool refusing) { m_refusing = refusing; }
    // Bytes a second from the client to the server; 0 is no limit.
    void setThrottle(qint64 bytesPerSecond) { m_throttle = bytesPerSecond; }
    // Closes every open connection now.
    void cut();
    // No byte of the connections open now moves again; they stay open.
    void blackHoleOpen();
    int connectionsAccepted() const { return m_accepted; }
    // Bytes passed on from the clients to the server so far.
    qint64 bytesToServer() const { return m_toServer; }

private:
    struct Link;
    void acceptLoop();
    void pump(std::shared_ptr<Link> link, bool upstream);

    quint16 m_targetPort;
    quint16 m_port = 0;
    int m_listener = -1;
    std::atomic<bool> m_running{true};
    std::atomic<bool> m_stalled{false};
    std::atomic<bool> m_refusing{false};
    std::atomic<qint64> m_throttle{0};
    std::atomic<int> m_accepted{0};
    std::atomic<qint64> m_toServer{0};
    std::thread m_acceptThread;
    std::mutex m_lock;
    std::vector<std::shared_ptr<Link>> m_links;
    std::vector<std::thread> m_pumps;
};

// A port of 127.0.0.1 that was free a moment ago.
quint16 freeLoopbackPort();
// A listening socket on 127.0.0.1 (port 0: any free one, written back); -1 on failure.
int listenOnLoopback(quint16 *port);
// A socket connected to 127.0.0.1:port; -1 when nothing accepts.
int connectToLoopback(quint16 port);

} // namespace qiv::test
