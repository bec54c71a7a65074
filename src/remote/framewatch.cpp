/*
 * Follows WebSocket frames by peeking at the socket's buffer, so the real reader still gets every
 * byte. beforeRead works out how many buffered bytes are new and gives them to feed, which
 * alternates between skipping m_skip bytes and gathering a frame header in m_header. afterRead
 * then counts whatever the reader left as already seen. Once an unmasked frame or a ping flood is
 * found, no more bytes are examined.
 */
#include "remote/framewatch.h"

#include <QTcpSocket>
#include <QtEndian>

#include <limits>

namespace qiv {

FrameWatch::FrameWatch(QTcpSocket *socket, const QByteArray &head, const QString &phoneId)
    : QObject(socket), m_socket(socket), m_phoneId(phoneId), m_head(head),
      m_skip(quint64(head.size()))
{
    m_since.start();
    // Direct, and made before the WebSocket side connects: it runs first on every read.
    connect(socket, &QTcpSocket::readyRead, this, &FrameWatch::beforeRead);
    // Bytes buffered before the connection above was made bring no readyRead of their own.
    beforeRead();
}

void FrameWatch::attach()
{
    if (m_attached)
        return;
    m_attached = true;
    m_headInBuffer = false;
    m_seenInBuffer = m_socket->bytesAvailable();
    // Queued after the WebSocket's own queued reader, so it runs once that has read.
    connect(m_socket, &QTcpSocket::readyRead, this, &FrameWatch::afterRead, Qt::QueuedConnection);
}

void FrameWatch::beforeRead()
{
    if (m_unmasked || m_pingFlood)
        return;
    // Before the WebSocket exists, the server side reads the request head off the front.
    if (!m_attached && m_headInBuffer && m_seenInBuffer >= m_head.size()
        && m_socket->peek(m_head.size()) != m_head) {
        // With a head of 300 bytes and 320 seen, 20 seen bytes remain once the head is gone.
        m_headInBuffer = false;
        m_seenInBuffer -= m_head.size();
    }
    const qint64 available = m_socket->bytesAvailable();
    // The count can be zero or negative when the reader has taken bytes since the last look.
    const qint64 unseen = available - m_seenInBuffer;
    m_seenInBuffer = available;
    if (unseen <= 0)
        return;
    // Within a payload nothing needs reading.
    if (m_skip >= quint64(unseen)) {
        m_skip -= quint64(unseen);
        return;
    }
    const QByteArray bytes = m_socket->peek(available);
    const qint64 fresh = qMin<qint64>(unseen, bytes.size());
    // The new bytes are the last ones in the buffer.
    feed(bytes.constData() + (bytes.size() - fresh), fresh);
}

void FrameWatch::afterRead()
{
    m_seenInBuffer = m_socket->bytesAvailable();
    Q_EMIT read();
}

void FrameWatch::feed(const char *data, qint64 size)
{
    qint64 at = 0;
    while (at < size) {
        if (m_skip > 0) {
            const quint64 step = qMin<quint64>(m_skip, quint64(size - at));
            m_skip -= step;
            at += qint64(step);
            continue;
        }
        // A header split over two reads is continued here, as m_header outlives the call.
        m_header.append(data[at++]);
        if (m_header.size() < 2)
            continue;
        const auto second = static_cast<uchar>(m_header.at(1));
        if ((second & 0x80) == 0) {
            m_unmasked = true;
            Q_EMIT unmaskedFrame();
            return;
        }
        const int shortLength = second & 0x7F;
        // Length codes 126 and 127 mean that the real length follows in 2 or 8 bytes.
        const int extended = shortLength == 126 ? 2 : shortLength == 127 ? 8 : 0;
        if (m_header.size() < 2 + extended)
            continue;
        if ((static_cast<uchar>(m_header.at(0)) & 0x0F) == 0x9) {
            if (!m_pingWindow.isValid() || m_pingWindow.elapsed() >= 1000) {
                m_pingWindow.start();
                m_pings = 0;
            }
            if (++m_pings > kMaxPingsPerSecond) {
                m_pingFlood = true;
                Q_EMIT pingFlood();
                return;
            }
        }
        quint64 payload = quint64(shortLength);
        if (extended == 2)
            payload = qFromBigEndian<quint16>(m_header.constData() + 2);
        else if (extended == 8)
            payload = qFromBigEndian<quint64>(m_header.constData() + 2);
        // The masking key, then the payload.
        constexpr quint64 most = std::numeric_limits<quint64>::max();
        // A payload of 10 gives a skip of 14. Near the top of the range the sum would wrap to a
        // small number and payload bytes would be taken for headers, so it stops at the maximum.
        m_skip = payload > most - 4 ? most : payload + 4;
        m_header.clear();
    }
}

} // namespace qiv
