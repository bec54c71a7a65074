/*
 * Lets phones find the remote by multicasting DNS records, and ranks this computer's IPv4
 * addresses by how likely a phone on the local network can reach them. After start has bound the
 * socket and armed the timer, both the timer and readQueries lead to announce, which sends one
 * packet for each matching candidate address. scoreLanCandidate decides alike which addresses are
 * announced and which single one preferredLanAddress returns. The small put and encode helpers
 * write the DNS wire format.
 */
#include "remote/mdnsresponder.h"

#include <QHostInfo>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>

#include <algorithm>

namespace qiv {

namespace {

constexpr quint16 kMdnsPort = 5353;
constexpr quint32 kTtlSeconds = 120;
constexpr int kAnnounceIntervalMs = 30000;
constexpr int kMinAnswerGapMs = 1000;
const QHostAddress kGroup(QStringLiteral("224.0.0.251"));

// Network byte order, high byte first: 5353 is 0x14E9 and goes out as 14 E9.
void put16(QByteArray &out, quint16 value)
{
    out += char(value >> 8);
    out += char(value & 0xFF);
}

void put32(QByteArray &out, quint32 value)
{
    put16(out, quint16(value >> 16));
    put16(out, quint16(value & 0xFFFF));
}

// Each label is written as a length byte and its bytes, and a zero byte ends the name: {"_tcp",
// "local"} becomes 4 "_tcp" 5 "local" 0.
QByteArray encodeName(const QStringList &labels)
{
    QByteArray out;
    for (const QString &label : labels) {
        // DNS allows 63 bytes in a label, so the cut is made after the conversion to UTF-8 and not
        // by characters.
        const QByteArray bytes = label.toUtf8().left(63);
        out += char(bytes.size());
        out += bytes;
    }
    out += '\0';
    return out;
}

// Both name and data must be encoded already; the data length is taken from the bytes given.
void putRecord(QByteArray &out, const QByteArray &name, quint16 type, quint16 klass,
               const QByteArray &data)
{
    out += name;
    put16(out, type);
    put16(out, klass);
    put32(out, kTtlSeconds);
    put16(out, quint16(data.size()));
    out += data;
}

bool inRange(quint32 address, quint32 network, int prefix)
{
    // Shifting a 32-bit value by 32 is undefined, hence the separate case for prefix 0. Prefix 12
    // gives the mask 0xFFF00000, so 0xAC1F0001 lies within 0xAC100000 and 0xAC200001 doesn't.
    const quint32 mask = prefix == 0 ? 0 : ~quint32(0) << (32 - prefix);
    return (address & mask) == (network & mask);
}

// May return an empty string; remoteInstanceName and remoteHostLabel each have a fallback for
// that.
QString shortHostName()
{
    return QHostInfo::localHostName().section(QLatin1Char('.'), 0, 0).trimmed();
}

} // namespace

QString remoteInstanceName()
{
    const QString host = shortHostName();
    return host.isEmpty() ? QStringLiteral("QIV Vavozarar (Windows)")
                          : QStringLiteral("QIV Vavozarar (%1)").arg(host);
}

// Runs of other characters collapse into one hyphen, with none at either end: "My PC_2!" becomes
// "qiv-my-pc-2".
QString remoteHostLabel(const QString &hostName)
{
    QString label;
    for (QChar c : hostName.toLower()) {
        // Letters outside ASCII count as separators here, so a name made only of them ends up as
        // "qiv-windows".
        const ushort u = c.unicode();
        if ((u >= '0' && u <= '9') || (u >= 'a' && u <= 'z'))
            label += c;
        else if (!label.isEmpty() && !label.endsWith(QLatin1Char('-')))
            label += QLatin1Char('-');
    }
    while (label.endsWith(QLatin1Char('-')))
        label.chop(1);
    if (label.isEmpty())
        label = QStringLiteral("windows");
    const QString full = QStringLiteral("qiv-") + label;
    // The text is pure ASCII by now, so 63 characters are also 63 bytes and encodeName won't
    // shorten it again.
    return full.left(63);
}

// The four records form a chain: service to instance, instance to host and port, instance to its
// text, host to address. A phone can thus connect from one packet without asking further.
QByteArray buildAnnouncement(const QString &instanceName, const QString &hostLabel, quint16 port,
                             const QHostAddress &address)
{
    const QStringList service = {QStringLiteral("_qivremote"), QStringLiteral("_tcp"),
                                 QStringLiteral("local")};
    const QByteArray serviceName = encodeName(service);
    const QByteArray instance = encodeName(QStringList{instanceName} + service);
    const QByteArray host = encodeName({hostLabel, QStringLiteral("local")});

    QByteArray out;
    put16(out, 0);
    put16(out, 0x8400);
    put16(out, 0);
    // The answer count has to match the number of putRecord calls below.
    put16(out, 4);
    put16(out, 0);
    put16(out, 0);

    // Other computers may offer the same service name, so this record goes without the cache-flush
    // bit. The three below belong to this computer alone and set it (0x8001), which makes
    // receivers replace older data.
    putRecord(out, serviceName, 12, 0x0001, instance);

    QByteArray srv;
    put16(srv, 0);
    put16(srv, 0);
    put16(srv, port);
    srv += host;
    putRecord(out, instance, 33, 0x8001, srv);

    const QByteArray protocol("protocol=2");
    QByteArray txt;
    // Text entries carry their own length byte, here 10, inside the record's data.
    txt += char(protocol.size());
    txt += protocol;
    putRecord(out, instance, 16, 0x8001, txt);

    QByteArray a;
    put32(a, toIPv4IfMapped(address).toIPv4Address());
    putRecord(out, host, 1, 0x8001, a);
    return out;
}

// An IPv4 address wrapped in IPv6 form comes back as plain IPv4; what can't be converted comes
// back unchanged.
QHostAddress toIPv4IfMapped(const QHostAddress &address)
{
    bool ok = false;
    const quint32 v4 = address.toIPv4Address(&ok);
    return ok ? QHostAddress(v4) : address;
}

// Nothing is filtered here: an interface with two IPv4 addresses gives two entries, and one that
// is down is listed too.
QList<LanCandidate> allIPv4Candidates()
{
    QList<LanCandidate> out;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        const auto flags = iface.flags();
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            LanCandidate candidate;
            candidate.name = iface.name();
            candidate.humanReadableName = iface.humanReadableName();
            candidate.index = iface.index();
            candidate.address = entry.ip();
            candidate.isUp = flags.testFlag(QNetworkInterface::IsUp);
            candidate.isRunning = flags.testFlag(QNetworkInterface::IsRunning);
            candidate.isLoopBack = flags.testFlag(QNetworkInterface::IsLoopBack);
            candidate.canMulticast = flags.testFlag(QNetworkInterface::CanMulticast);
            out.append(candidate);
        }
    }
    return out;
}

// Returns -1 for an address that must not be used, otherwise 100 to 143. The address range weighs
// most, then the bonuses: a 130 range on Wi-Fi with multicast reaches 143, the same on Ethernet
// 141.
int scoreLanCandidate(const LanCandidate &candidate)
{
    if (candidate.address.protocol() != QAbstractSocket::IPv4Protocol || candidate.isLoopBack
        || !candidate.isUp || !candidate.isRunning)
        return -1;
    const quint32 ip = candidate.address.toIPv4Address();
    // Link-local, loopback, zero and shared carrier-range addresses are ruled out.
    if (inRange(ip, 0xA9FE0000, 16) || inRange(ip, 0x7F000000, 8) || ip == 0
        || inRange(ip, 0x64400000, 10))
        return -1;
    static const char *const virtualWords[] = {
            "vethernet", "hyper-v", "virtualbox", "vbox",    "vmware",    "vmnet",   "wsl",
            "docker",    "loopback", "bluetooth", "tap-",    "tap ",      "tun",     "npcap",
            "tailscale", "zerotier", "wireguard", "vpn",     "teredo",    "isatap",  "pseudo",
            "utun",      "virtual",  "hamachi",   "nordlynx", "openvpn",
    };
    const QString names = (candidate.name + QLatin1Char(' ') + candidate.humanReadableName).toLower();
    // The words are matched as substrings of both names together, and a single hit rules the
    // interface out whatever its address.
    for (const char *word : virtualWords) {
        if (names.contains(QLatin1String(word)))
            return -1;
    }
    int score = 100;
    if (inRange(ip, 0xC0A80000, 16))
        score = 130;
    else if (inRange(ip, 0x0A000000, 8))
        score = 120;
    else if (inRange(ip, 0xAC100000, 12))
        score = 110;
    if (candidate.canMulticast)
        score += 5;
    const QString display = candidate.humanReadableName.toLower();
    if (display.contains(QLatin1String("wi-fi")) || display.contains(QLatin1String("wifi"))
        || display.contains(QLatin1String("wireless")) || display.contains(QLatin1String("wlan")))
        score += 8;
    else if (display.contains(QLatin1String("ethernet")))
        score += 6;
    return score;
}

QList<LanCandidate> lanCandidates()
{
    QList<QPair<int, LanCandidate>> scored;
    for (const LanCandidate &candidate : allIPv4Candidates()) {
        const int score = scoreLanCandidate(candidate);
        // Scoring only gives a bonus for multicast, but an announcement can't go out without it,
        // so here it is required.
        if (candidate.canMulticast && score >= 0)
            scored.append({score, candidate});
    }
    // Stable, so candidates with equal scores keep the order in which the system listed them.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<LanCandidate> out;
    for (const auto &entry : std::as_const(scored))
        out.append(entry.second);
    return out;
}

// Returns a null address when no candidate is usable.
QHostAddress pickLanAddress(const QList<LanCandidate> &candidates, const QHostAddress &routeAddress)
{
    int best = -1;
    QHostAddress winner;
    for (const LanCandidate &candidate : candidates) {
        int score = scoreLanCandidate(candidate);
        if (score < 0)
            continue;
        // The bonus outweighs any score, so the address that routes out wins. It is added after
        // the -1 test: a routed address on a VPN interface still loses.
        if (!routeAddress.isNull() && candidate.address.isEqual(routeAddress))
            score += 1000;
        // Strictly greater, so the first of several equals is kept.
        if (score > best) {
            best = score;
            winner = candidate.address;
        }
    }
    return winner;
}

QHostAddress preferredLanAddress()
{
    QHostAddress route;
    {
        // A UDP "connect" sends nothing; it only asks which local address routes out.
        QUdpSocket probe;
        probe.connectToHost(QHostAddress(QStringLiteral("9.9.9.9")), 53);
        // Without a result within 150 ms the route stays null, and the scores alone decide.
        if (probe.state() == QAbstractSocket::ConnectedState || probe.waitForConnected(150))
            route = toIPv4IfMapped(probe.localAddress());
    }
    const QHostAddress picked = pickLanAddress(allIPv4Candidates(), route);
    return picked.isNull() ? QHostAddress(QHostAddress::LocalHost) : picked;
}

MdnsResponder::MdnsResponder(QObject *parent) : QObject(parent) {}

MdnsResponder::~MdnsResponder()
{
    stop();
}

// Calling it again restarts with the new name and port. On failure neither socket nor timer is
// left, and isStarted stays false.
bool MdnsResponder::start(const QString &instanceName, quint16 port)
{
    stop();
    m_instanceName = instanceName;
    m_port = port;
    m_hostLabel = remoteHostLabel(shortHostName());

    auto *socket = new QUdpSocket(this);
    // Sharing the port lets other mDNS programs on the computer keep using it at the same time.
    if (!socket->bind(QHostAddress::AnyIPv4, kMdnsPort,
                      QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        qWarning().noquote() << "[mDNS] UDP 5353 is in use by another program; phones won't find "
                                "this PC automatically — enter its IP in the phone app."
                             << socket->errorString();
        delete socket;
        return false;
    }
    m_socket = socket;
    // Joined on each running interface, since a query is only received where the group was joined.
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        const auto flags = iface.flags();
        if (flags.testFlag(QNetworkInterface::IsRunning)
            && flags.testFlag(QNetworkInterface::CanMulticast))
            m_socket->joinMulticastGroup(kGroup, iface);
    }
    connect(m_socket, &QUdpSocket::readyRead, this, &MdnsResponder::readQueries);
    m_timer = std::make_unique<ClockTimer>(*m_clock, kAnnounceIntervalMs, false,
                                           [this] { announce(0); });
    m_timer->start();
    // Forgets the last answer of an earlier run, which could otherwise hold back the announcement
    // on the next line.
    m_lastAnswer.invalidate();
    announce(0);
    return true;
}

void MdnsResponder::stop()
{
    // The timer goes first so that it can't fire for a closed socket. With m_socket null, announce
    // and readQueries do nothing, and a second stop is harmless.
    m_timer.reset();
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->close();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
}

void MdnsResponder::announce(int interfaceIndex)
{
    if (!m_socket)
        return;
    if (m_lastAnswer.isValid() && m_lastAnswer.elapsed() < kMinAnswerGapMs)
        return;
    // Set before sending, so timer and queries share one limit, and a call that finds no matching
    // candidate also uses it up.
    m_lastAnswer.start(*m_clock);
    for (const LanCandidate &candidate : lanCandidates()) {
        if (interfaceIndex > 0 && candidate.index != interfaceIndex)
            continue;
        const QNetworkInterface iface = QNetworkInterface::interfaceFromIndex(candidate.index);
        // Chosen anew for each packet, so that an address is announced on the network it belongs
        // to.
        if (iface.isValid())
            m_socket->setMulticastInterface(iface);
        m_socket->writeDatagram(
                buildAnnouncement(m_instanceName, m_hostLabel, m_port, candidate.address), kGroup,
                kMdnsPort);
    }
}

void MdnsResponder::readQueries()
{
    // Drains the whole queue, testing m_socket on each turn because stop sets it to null.
    while (m_socket && m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        const QByteArray data = datagram.data();
        // A DNS header takes 12 bytes, and the top bit of the third marks a response. Skipping
        // responses keeps announcements, which contain the service name too, from being answered
        // like queries.
        if (data.size() < 12 || (static_cast<unsigned char>(data[2]) & 0x80) != 0)
            continue;
        // A plain byte search is enough, as a label's text stands unaltered in the packet.
        if (data.contains("_qivremote"))
            announce(int(datagram.interfaceIndex()));
    }
}

} // namespace qiv
