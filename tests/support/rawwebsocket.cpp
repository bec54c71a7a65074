#include "support/rawwebsocket.h"

#include <QJsonDocument>
#include <QTest>
#include <QtEndian>

namespace qiv::test {

QByteArray clientFrame(const QByteArray &payload, bool masked, int opcode)
{
    QByteArray frame;
    frame.append(char(0x80 | (opcode & 0x0F)));
    const char maskBit = masked ? char(0x80) : char(0);
    const qint64 size = payload.size();
    if (size < 126) {
        frame.append(char(maskBit | char(size)));
    } else if (size <= 0xFFFF) {
        frame.append(char(maskBit | 126));
        uchar length[2];
        qToBigEndian<quint16>(quint16(size), length);
        frame.append(reinterpret_cast<const char *>(length), 2);
    } else {
        frame.append(char(maskBit | 127));
        uchar length[8];
        qToBigEndian<quint64>(quint64(size), length);
        frame.append(reinterpret_cast<const char *>(length), 8);
    }
    if (!masked)
        return frame + payload;
    const char key[4] = {0x37, char(0xFA), 0x21, 0x3D};
    frame.append(key, 4);
    QByteArray body = payload;
    for (qsizetype i = 0; i < body.size(); ++i)
        body[i] = char(body[i] ^ key[i % 4]);
    return frame + body;
}

QByteArray upgradeRequest(quint16 port, const QByteArray &extraHeaders, const QByteArray &host)
{
    const QByteArray hostLine = host == "-" ? QByteArray()
            : "Host: " + (host.isEmpty() ? "127.0.0.1:" + QByteArray::number(port) : host) + "\r\n";
    return "GET / HTTP/1.1\r\n" + hostLine
            + "Upgrade: websocket\r\nConnection: Upgrade\r\n"
              "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"
            + extraHeaders + "\r\n";
}

RawWebSocket::RawWebSocket(const QString &from, quint16 port, bool wait) : m_port(port)
{
    m_socket.bind(QHostAddress(from), 0);
    m_socket.connectToHost(QHostAddress::LocalHost, port);
    if (wait)
        m_socket.waitForConnected(3000);
}

QByteArray RawWebSocket::upgrade(const QByteArray &extraHeaders, const QByteArray &host)
{
    if (!isConnected())
        return "no connection";
    m_socket.write(upgradeRequest(m_port, extraHeaders, host));
    const bool answered = QTest::qWaitFor([&] {
        pump();
        return m_upgraded || m_buffer.contains("\r\n\r\n") || !isConnected();
    }, 5000);
    if (!answered)
        return "no answer";
    return m_upgraded ? QByteArray("HTTP/1.1 101 Switching Protocols")
                      : m_buffer.left(m_buffer.indexOf("\r\n"));
}

void RawWebSocket::sendText(const QString &text, bool masked)
{
    m_socket.write(clientFrame(text.toUtf8(), masked));
}

void RawWebSocket::sendJson(const QJsonObject &object)
{
    sendText(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

bool RawWebSocket::pump()
{
    m_buffer += m_socket.readAll();
    if (!m_upgraded) {
        const qsizetype end = m_buffer.indexOf("\r\n\r\n");
        if (end < 0 || !m_buffer.startsWith("HTTP/1.1 101"))
            return isConnected();
        m_buffer.remove(0, end + 4);
        m_upgraded = true;
    }
    // Server frames are never masked.
    for (;;) {
        if (m_buffer.size() < 2)
            break;
        const int opcode = m_buffer.at(0) & 0x0F;
        quint64 length = quint8(m_buffer.at(1)) & 0x7F;
        qsizetype at = 2;
        if (length == 126) {
            if (m_buffer.size() < 4)
                break;
            length = qFromBigEndian<quint16>(m_buffer.constData() + 2);
            at = 4;
        } else if (length == 127) {
            if (m_buffer.size() < 10)
                break;
            length = qFromBigEndian<quint64>(m_buffer.constData() + 2);
            at = 10;
        }
        if (quint64(m_buffer.size() - at) < length)
            break;
        const QByteArray payload = m_buffer.mid(at, qsizetype(length));
        m_buffer.remove(0, at + qsizetype(length));
        if (opcode == 1)
            m_messages.append(QJsonDocument::fromJson(payload).object());
        else if (opcode == 9 && m_answerPings)
            m_socket.write(clientFrame(payload, true, 10));
        else if (opcode == 8)
            m_closeCode = payload.size() >= 2 ? qFromBigEndian<quint16>(payload.constData()) : 1005;
    }
    return isConnected();
}

QStringList RawWebSocket::types() const
{
    QStringList out;
    for (const QJsonObject &message : m_messages)
        out << message.value(QLatin1String("type")).toString();
    return out;
}

} // namespace qiv::test
