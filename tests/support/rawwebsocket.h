#pragma once

// A phone's WebSocket spoken byte by byte over a QTcpSocket bound to a chosen loopback
// address: the upgrade request, client frames masked or not, cut into pieces at will, and the
// server's frames read back (text messages, the close code). For what a well-behaved client
// library would never send.

#include <QByteArray>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTcpSocket>

#include <utility>

namespace qiv::test {

// One client frame: FIN set, the opcode, and the payload masked with a fixed key unless
// `masked` is false; the length in the shortest of the three forms.
QByteArray clientFrame(const QByteArray &payload, bool masked = true, int opcode = 1);
// With "Host: 127.0.0.1:port" unless another host is given ("-": no Host header).
QByteArray upgradeRequest(quint16 port, const QByteArray &extraHeaders = {},
                          const QByteArray &host = {});

class RawWebSocket
{
public:
    // Connects from `from` (any 127.0.0.0/8 address) to 127.0.0.1:port, waiting for the
    // connection unless told not to (what is sent meanwhile goes once it is made).
    RawWebSocket(const QString &from, quint16 port, bool wait = true);

    QTcpSocket &socket() { return m_socket; }
    bool isConnected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    // Sends the upgrade request and waits for the status line: "HTTP/1.1 101 ..." or another.
    QByteArray upgrade(const QByteArray &extraHeaders = {}, const QByteArray &host = {});
    // pump() answers the server's pings with pongs, as a phone's library does.
    void setAnswerPings(bool on) { m_answerPings = on; }
    void send(const QByteArray &bytes) { m_socket.write(bytes); }
    void sendText(const QString &text, bool masked = true);
    void sendJson(const QJsonObject &object);

    // The server answered the upgrade with 101 (pump() reads the answer).
    bool upgraded() const { return m_upgraded; }
    // Reads what has arrived into messages() and closeCode(); false once the peer has closed.
    bool pump();
    const QList<QJsonObject> &messages() const { return m_messages; }
    // The messages read so far, which are then forgotten.
    QList<QJsonObject> takeMessages() { return std::exchange(m_messages, {}); }
    QStringList types() const;
    // The code of the server's close frame, 0 before one came.
    int closeCode() const { return m_closeCode; }

private:
    QTcpSocket m_socket;
    quint16 m_port;
    QByteArray m_buffer;
    bool m_upgraded = false;
    QList<QJsonObject> m_messages;
    int m_closeCode = 0;
    bool m_answerPings = false;
};

} // namespace qiv::test
