#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QTcpSocket;

namespace qiv {

// Reads the frame headers a phone sends on its upgraded connection, ahead of the
// WebSocket that carries out the frames, for the one rule that QWebSocket leaves
// unchecked: every frame from a client is masked (RFC 6455, 5.1). It sees each byte
// once: new bytes on each readyRead, before the WebSocket's queued reader takes them,
// and what that reader left behind afterwards. A child of the connection.
class FrameWatch : public QObject
{
    Q_OBJECT
public:
    // `head` is the upgrade request at the front of the connection's buffer; the frames
    // follow it, some perhaps already buffered.
    FrameWatch(QTcpSocket *socket, const QByteArray &head, const QString &phoneId);

    QTcpSocket *socket() const { return m_socket; }
    QString phoneId() const { return m_phoneId; }
    // Since the upgrade was handed over.
    qint64 age() const { return m_since.elapsed(); }
    // The WebSocket has taken the connection over, its reader connected: from now on
    // what it leaves in the buffer after each read was seen here.
    void attach();
    bool isAttached() const { return m_attached; }
    bool sawUnmaskedFrame() const { return m_unmasked; }
    // Pings the phone may send in one second; QWebSocket answers every one it reads.
    static constexpr int kMaxPingsPerSecond = 5;

Q_SIGNALS:
    // Emitted once, before the WebSocket reads the offending frame.
    void unmaskedFrame();
    // Emitted once, before the WebSocket reads the ping over the rate.
    void pingFlood();
    // After the WebSocket has read what arrived (and answered its pings); once attached.
    void read();

private:
    void beforeRead();
    void afterRead();
    void feed(const char *data, qint64 size);

    QTcpSocket *m_socket;
    QString m_phoneId;
    QElapsedTimer m_since;
    QByteArray m_head;
    bool m_headInBuffer = true;
    bool m_attached = false;
    bool m_unmasked = false;
    bool m_pingFlood = false;
    QElapsedTimer m_pingWindow;
    int m_pings = 0;
    // Bytes at the front of the buffer that were fed already.
    qint64 m_seenInBuffer = 0;
    // Bytes to pass over (the head, a masking key, a payload), then a header to collect.
    quint64 m_skip = 0;
    QByteArray m_header;
};

} // namespace qiv
