#pragma once

#include "model/clock.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>

#include <functional>

class QTcpServer;
class QTcpSocket;

namespace qiv::minihttp {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// The fixed bounds of the server; the head parser reads them too.
struct Limits
{
    qint64 maxHeaderBytes = 16384;
    qint64 maxTargetBytes = 8192;
    qint32 maxHeaderCount = 100;
    qint64 maxBodyBytes = 65536;
    qint32 maxConnections = 128;
    // Most open connections from one address, so that one device cannot take them all.
    qint32 maxConnectionsPerAddress = 8;
    // Of maxConnections, kept for the peers the owner prefers, so that many devices
    // together cannot take them all either.
    qint32 reservedConnections = 64;
    // Most answer bytes a connection may leave unsent before it is dropped.
    qint64 maxUnsentBytes = 4 * 1024 * 1024;
    qint32 idleTimeoutSeconds = 15;
    qint32 requestTimeoutMs = 30000;
    // For a connection that has not yet sent one whole request, to begin it and to finish it,
    // while places are scarce (else the idle and request time-outs).
    qint32 firstRequestTimeoutMs = 5000;
};

// One parsed request head. The body is never kept.
struct Request
{
    QByteArray method;
    QByteArray target;
    QByteArray version;
    QByteArray path;
    QByteArray query;
    HeaderList headers;
    qint64 contentLength = 0;
    bool hasTransferEncoding = false;
    // The connection's peer, set by the server before a handler sees the request.
    QHostAddress peerAddress;

    // The first value of a header (name in lower case), empty when absent.
    QByteArray header(QByteArrayView name) const;
    // Every value of a header, in the order received.
    QList<QByteArray> values(QByteArrayView name) const;
};

struct Response
{
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    HeaderList headers;
};

struct ParseResult
{
    enum Kind { Incomplete = 0, Complete = 1, Error = 2 };
    Kind kind = Incomplete;
    Request request;
    qint64 headLength = 0;
    int status = 0;
};

ParseResult parseHead(const QByteArray &buffer, const Limits &limits);
// Checks one request line and fills method, target, version, path and query;
// 0 when it is good, else the error status.
int parseRequestLine(const QByteArray &line, const Limits &limits, Request &request);
bool isToken(QByteArrayView bytes);
// Any header of that name whose comma-separated value lists the token (ASCII case ignored).
bool headerHasToken(const Request &request, QByteArrayView name, QByteArrayView token);
QByteArray reasonPhrase(int status);
QByteArray serializeResponse(const Response &response, const QByteArray &requestVersion,
                             bool keepAlive, int idleTimeoutSeconds, bool headRequest);

// One open HTTP connection: its socket's child, with the one timer it needs.
class Conn : public QObject
{
    Q_OBJECT
public:
    Conn(QTcpSocket *socket, const QHostAddress &peer, Clock &clock);

    QTcpSocket *socket() const { return m_socket; }
    // The peer's address, IPv4-mapped addresses as plain IPv4.
    const QHostAddress &peer() const { return m_peer; }
    ClockTimer *timer() { return &m_timer; }
    ClockElapsedTimer &underway() { return m_underway; }
    bool isClosing() const { return m_closing; }
    void setClosing() { m_closing = true; }
    // Asked to disconnect; what is still unsent must drain before the timer runs out.
    bool isDisconnecting() const { return m_disconnecting; }
    void setDisconnecting() { m_disconnecting = true; }
    // Since it was accepted or last answered.
    void markActive() { m_lastActiveNs = m_clock->monotonicNs(); }
    qint64 idleNs() const { return m_clock->monotonicNs() - m_lastActiveNs; }
    bool wasAnswered() const { return m_answered; }
    void setAnswered() { m_answered = true; }

private:
    QTcpSocket *m_socket;
    QHostAddress m_peer;
    Clock *m_clock;
    ClockTimer m_timer;
    ClockElapsedTimer m_underway;
    bool m_closing = false;
    bool m_disconnecting = false;
    bool m_answered = false;
    qint64 m_lastActiveNs = 0;
};

// The phone remote's small HTTP/1.1 server: strict limits, one request handler,
// and WebSocket upgrades handed on with the request still unread in the socket.
// Runs on its owner's thread and starts none.
class Server : public QObject
{
    Q_OBJECT
public:
    explicit Server(QObject *parent = nullptr);
    // For tests only: shorter idle and request time-outs, in milliseconds (the first request's
    // at most the request time-out; -1: as short as the fixed limit).
    Server(QObject *parent, int idleTimeoutMs, int requestTimeoutMs, int firstRequestTimeoutMs = -1);
    ~Server() override;
    // The clock of the time-outs (by default the system's); before listen.
    void setClock(Clock &clock) { m_clock = &clock; }

    std::function<Response(const Request &)> requestHandler;
    std::function<void(QTcpSocket *)> upgradeHandler;
    // Asked before an upgrade leaves the server: 0 hands the socket over, any other
    // value is answered as an error with that status.
    std::function<int(const Request &)> upgradeCheck;
    // Told of every connection turned away at the door (too many in all, or from one address).
    std::function<void(const QHostAddress &, const QString &reason)> refusalHandler;
    // Peers that may use the reserved connections; without it every peer may. When the
    // places a new connection may use are full and its address holds none, the connection
    // longest idle or slowest to send its request is closed to make room.
    std::function<bool(const QHostAddress &)> preferredPeer;
    // Asked of each whole request before the handler: true leaves it unread, its connection
    // waiting (within its request time-out), until resumeHeld(). So a handler waits for
    // nothing on this thread.
    std::function<bool(const Request &)> holdCheck;
    // Reads again the requests holdCheck kept.
    void resumeHeld();

    bool listen(const QHostAddress &address, quint16 port);
    void close();
    quint16 serverPort() const;
    bool isListening() const { return m_listener != nullptr; }
    const Limits &limits() const { return m_limits; }
    int connectionCount() const { return m_conns.size(); }

private:
    void acceptPending();
    void readStep(QTcpSocket *socket);
    void timeoutStep(QTcpSocket *socket);
    void armRequestTimeout(Conn *conn);
    void restartIdle(Conn *conn);
    void sendError(Conn *conn, int status);
    void requestDisconnect(Conn *conn);
    void refuse(QTcpSocket *socket, const QHostAddress &peer, const QString &reason);
    // Closes the least active connection of a peer that is not preferred; false when none.
    bool evictLeastActive();
    // A first request still on its way may have the ordinary time: the peer is preferred, or
    // fewer than half the places others may use are taken.
    bool mayWaitLonger(const Conn *conn) const;

    QTcpServer *m_listener = nullptr;
    QHash<QTcpSocket *, Conn *> m_conns;
    QList<QPointer<QTcpSocket>> m_held;
    Limits m_limits;
    Clock *m_clock = &Clock::system();
    int m_idleMs;
    int m_requestMs;
    int m_firstRequestMs;
};

} // namespace qiv::minihttp
