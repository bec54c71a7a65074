/*
 * Sends program cuts to a video switcher over UDP when a cue goes live or a script marker fires.
 * AtemDirector reads the preferences, owns one AtemClient and passes both sources through cut().
 * The client sends a hello, counts as Connected at the first reply of 12 bytes or more, and sends
 * commands only in that state. Directly connected slots run inside setStatus(), so the socket may
 * be gone when it returns.
 */
#include "outputs/atemswitcher.h"

#include "engine/revozoruvengine.h"

#include <QSettings>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtEndian>

namespace qiv {

QVariant prefsValue(const QString &key, const QVariant &fallback)
{
    QSettings settings;
    const QString current = QStringLiteral("prefs/") + key;
    if (settings.contains(current)) {
        const QVariant value = settings.value(current);
        if (value.toString().trimmed().isEmpty())
            return fallback;
        return value;
    }
    return settings.value(key, fallback);
}

namespace {

// Flags and length share the first word: 0x10 and 12 make 0x100C. The packet must already hold 12
// bytes; bytes 4 to 9 stay as they were.
void putHeader(QByteArray &packet, quint8 flags, quint16 length, quint16 session, quint16 id)
{
    auto *bytes = reinterpret_cast<uchar *>(packet.data());
    qToBigEndian<quint16>(quint16((quint16(flags) << 8) | (length & 0x07FF)), bytes);
    qToBigEndian<quint16>(session, bytes + 2);
    qToBigEndian<quint16>(id, bytes + 10);
}

} // namespace

AtemClient::AtemClient(QObject *parent) : QObject(parent)
{
    m_replyTimeout.setSingleShot(true);
    m_replyTimeout.setInterval(defaultReplyTimeoutMs);
    connect(&m_replyTimeout, &QTimer::timeout, this, [this] {
        if (m_status == Connecting)
            setStatus(Failed);
    });
}

QByteArray AtemClient::helloPacket()
{
    QByteArray packet(12, '\0');
    putHeader(packet, 0x10, 12, 0, 0);
    return packet;
}

QByteArray AtemClient::programInputPacket(quint16 sessionId, quint16 packetId, int input)
{
    QByteArray packet(24, '\0');
    putHeader(packet, 0x08, 24, sessionId, packetId);
    // One 12-byte command block follows the 12-byte header: its length, the name at offset 4 and
    // the input at offset 10, kept to 16 bits.
    auto *block = reinterpret_cast<uchar *>(packet.data()) + 12;
    qToBigEndian<quint16>(12, block);
    memcpy(block + 4, "CPgI", 4);
    qToBigEndian<quint16>(quint16(input & 0xFFFF), block + 10);
    return packet;
}

void AtemClient::setStatus(Status status)
{
    if (m_status == status)
        return;
    m_status = status;
    Q_EMIT statusChanged(status);
}

void AtemClient::connectToSwitcher(const QString &host, quint16 port)
{
    if (m_socket) {
        // Cutting the signals first keeps the old socket from failing the new attempt, and
        // deleteLater() allows a call from within one of its own signals.
        m_socket->disconnect(this);
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    m_replyTimeout.stop();
    setStatus(Disconnected);
    m_host = host;
    m_port = port;
    m_sessionId = 0;
    m_packetId = 0;
    m_socket = new QUdpSocket(this);
    connect(m_socket, &QUdpSocket::readyRead, this, &AtemClient::readDatagrams);
    connect(m_socket, &QUdpSocket::errorOccurred, this, [this] {
        m_replyTimeout.stop();
        setStatus(Failed);
    });
    m_socket->connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    setStatus(Connecting);
    if (m_status != Connecting || !m_socket)
        return; // the connect failed at once
    m_socket->write(helloPacket());
    m_replyTimeout.start();
}

void AtemClient::disconnectFromSwitcher()
{
    m_replyTimeout.stop();
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    setStatus(Disconnected);
}

void AtemClient::readDatagrams()
{
    // The socket is tested on each pass because a slot run by setStatus() below may drop it.
    while (m_socket && m_socket->hasPendingDatagrams()) {
        const QByteArray datagram = m_socket->receiveDatagram().data();
        if (datagram.size() < 12)
            continue;
        // The first non-zero id is kept until the next connect; a reply with id 0 still counts as
        // an answer.
        if (m_sessionId == 0) {
            const quint16 session
                    = qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(datagram.constData()) + 2);
            if (session != 0)
                m_sessionId = session;
        }
        if (m_status == Connecting) {
            m_replyTimeout.stop();
            setStatus(Connected);
        }
    }
}

bool AtemClient::setProgramInput(int input)
{
    if (m_status != Connected || !m_socket)
        return false;
    // Ids start at 1 after each connect and wrap from 65535 to 0. A true result means the datagram
    // was handed to the socket, not that the switcher acted on it.
    ++m_packetId;
    const QByteArray packet = programInputPacket(m_sessionId, m_packetId, input);
    return m_socket->write(packet) == packet.size();
}

AtemDirector::AtemDirector(RevozoruvEngine *engine, QObject *parent)
    : QObject(parent), m_engine(engine)
{
    if (engine)
        connect(&engine->live(), &LiveModel::liveChanged, this, &AtemDirector::onLiveChanged);
    reloadSettings();
}

void AtemDirector::reloadSettings()
{
    m_enabled = prefsValue(QStringLiteral("atemEnabled"), false).toBool();
    const QString host = prefsValue(QStringLiteral("atemHost"), QString()).toString().trimmed();
    const uint port = prefsValue(QStringLiteral("atemPort"), 9910).toUInt();
    // Connects afresh on each reload, even with unchanged settings. Switching off or blanking the
    // host drops the connection but keeps the client for later use.
    if (m_enabled && !host.isEmpty()) {
        if (!m_client)
            m_client = new AtemClient(this);
        m_warned = false;
        // Port text that is not a number converts to 0 and so gives 9910.
        const quint16 used = quint16(port & 0xFFFF);
        m_client->connectToSwitcher(host, used == 0 ? 9910 : used);
    } else if (m_client) {
        m_client->disconnectFromSwitcher();
    }
}

void AtemDirector::onLiveChanged()
{
    if (!m_enabled || !m_engine)
        return;
    const Cue *cue = m_engine->live().liveCue();
    if (!cue || !cue->atemTrigger)
        return;
    const AtemTrigger trigger = *cue->atemTrigger;
    // A trigger with only a macro slot passes this test: cut() sends nothing for it while
    // connected, but can still warn when not.
    if (trigger.programInput <= 0 && trigger.macroSlot < 0)
        return;
    cut(trigger, cue->title);
}

void AtemDirector::fireTrigger(const AtemTrigger &trigger, const QString &label)
{
    cut(trigger, label);
}

void AtemDirector::cut(const AtemTrigger &trigger, const QString &label)
{
    if (m_client && m_client->status() == AtemClient::Connected) {
        m_warned = false;
        // Macros are never run.
        if (trigger.programInput > 0)
            m_client->setProgramInput(trigger.programInput);
        return;
    }
    // Cleared by a cut while connected or by a reload that connects; until then, three cues in one
    // outage give one warning.
    if (m_warned)
        return;
    m_warned = true;
    Q_EMIT warning(tr("“%1” asked the switcher to cut, but the ATEM is not connected.").arg(label));
}

} // namespace qiv
