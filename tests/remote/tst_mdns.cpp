// The network announcement: the packet byte for byte, names, the ranking of
// interfaces, and the responder itself on a veth pair in a namespace of its own.

#include "remote/mdnsresponder.h"
#include "support/fakeclock.h"

#include <QHostInfo>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QTest>
#include <QUdpSocket>

using namespace qiv;

namespace {

// Takes the size explicitly because the packets contain zero bytes, at which a QByteArray made
// from a bare literal would end. The size also keeps out the literal's own terminator.
QByteArray bytes(const char *data, int size)
{
    return QByteArray(data, size);
}

// Makes an interface that is up and running, so that a row differs from a usable one only in its
// names, address or multicast flag. A test that needs another state changes the copy it gets.
LanCandidate candidate(const QString &name, const QString &display, const QString &address,
                       bool multicast = true)
{
    LanCandidate c;
    c.name = name;
    c.humanReadableName = display;
    c.index = 3;
    c.address = QHostAddress(address);
    c.isUp = true;
    c.isRunning = true;
    c.canMulticast = multicast;
    return c;
}

// The IPv4 multicast group of mDNS, used with UDP port 5353.
const QHostAddress kGroup(QStringLiteral("224.0.0.251"));

} // namespace

// Packet, names and ranking are checked through plain functions and need no network. The tests
// that start a responder call needNamespace() first, as they expect the interface pair qiv0 and
// qiv1: the responder's packets leave on one end and are read at the other.
class TestMdns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void announcementBytes();
    void hostLabels_data();
    void hostLabels();
    void instanceName();
    void scores_data();
    void scores();
    void picking();
    void startAnnouncesAcrossTheVeth();
    void queriesAnsweredOnceASecond();
    void busyPort();

private:
    // Looks up qiv1 and stores its index, which responsesOnQiv1() filters by, so it has to run
    // before any listening.
    void needNamespace();
    // Announcements that arrived on qiv1 (a packet sent out of qiv0 crossed the pair).
    QList<QByteArray> responsesOnQiv1(QUdpSocket &socket);
    // Interface index of qiv1; 0 means not looked up or not found.
    int m_qiv1 = 0;
};

void TestMdns::announcementBytes()
{
    // DNS names are labels with a length byte in front, closed by a zero byte: 0x0a counts the ten
    // characters of _qivremote. In all 1+10 + 1+4 + 1+5 + 1 = 23 bytes.
    const QByteArray service = bytes("\x0a_qivremote\x04_tcp\x05local\x00", 23);
    // The whole instance name is one label of 0x1d = 29 bytes, spaces and brackets included. The
    // service name follows it and brings the closing zero.
    const QByteArray instance = "\x1dQIV Vavozarar (Front-Desk_PC)" + service;
    const QByteArray host = bytes("\x11qiv-front-desk-pc\x05local\x00", 25);
    // Flags 0x8400 mark an authoritative response; the counts say no questions and four answers.
    QByteArray expected = bytes("\x00\x00\x84\x00\x00\x00\x00\x04\x00\x00\x00\x00", 12);
    // PTR record (type 12) with a lifetime of 0x78 = 120 seconds. Its data is the full instance
    // name, 1 + 29 + 23 = 53 = 0x35 bytes, as names are written out and not compressed. The class
    // has no cache-flush bit, since several machines may share this name.
    expected += service + bytes("\x00\x0c\x00\x01\x00\x00\x00\x78\x00\x35", 10) + instance;
    // SRV record (type 33). The top bit in class 0x8001 tells receivers to replace what they had
    // cached. The data is priority 0, weight 0 and port 0x1b59 = 7001, then the host name: 6 + 25
    // = 31 = 0x1f bytes.
    expected += instance + bytes("\x00\x21\x80\x01\x00\x00\x00\x78\x00\x1f", 10)
            + bytes("\x00\x00\x00\x00\x1b\x59", 6) + host;
    // TXT record (type 16): one string of ten characters behind its length byte, 11 = 0x0b bytes.
    expected += instance + bytes("\x00\x10\x80\x01\x00\x00\x00\x78\x00\x0b", 10) + "\x0aprotocol=2";
    // A record (type 1) with the four address bytes c0 a8 01 14, which are 192.168.1.20.
    expected += host + bytes("\x00\x01\x80\x01\x00\x00\x00\x78\x00\x04\xc0\xa8\x01\x14", 14);

    QCOMPARE(buildAnnouncement(QStringLiteral("QIV Vavozarar (Front-Desk_PC)"),
                               QStringLiteral("qiv-front-desk-pc"), 7001,
                               QHostAddress(QStringLiteral("192.168.1.20"))),
             expected);
    // An IPv4-mapped address is announced as plain IPv4.
    QCOMPARE(buildAnnouncement(QStringLiteral("QIV Vavozarar (Front-Desk_PC)"),
                               QStringLiteral("qiv-front-desk-pc"), 7001,
                               QHostAddress(QStringLiteral("::ffff:192.168.1.20"))),
             expected);
}

void TestMdns::hostLabels_data()
{
    QTest::addColumn<QString>("hostName");
    QTest::addColumn<QString>("label");
    QTest::newRow("mixed") << "Front-Desk_PC" << "qiv-front-desk-pc";
    // Nothing usable is left of this name, so the fixed word takes its place, as it does for an
    // empty name.
    QTest::newRow("only other characters") << QStringLiteral("Ä_Ö ü") << "qiv-windows";
    QTest::newRow("empty") << "" << "qiv-windows";
    // A run of other characters becomes a single hyphen, and hyphens at the ends are dropped.
    QTest::newRow("runs and ends") << "--Sound  Desk--2--" << "qiv-sound-desk-2";
    // A DNS label holds at most 63 bytes: the prefix takes 4 and leaves 59 for the name.
    QTest::newRow("cut to 63") << QString(100, QLatin1Char('a')) << QString(QStringLiteral("qiv-") + QString(59, QLatin1Char('a')));
}

void TestMdns::hostLabels()
{
    QFETCH(QString, hostName);
    QFETCH(QString, label);
    QCOMPARE(remoteHostLabel(hostName), label);
}

void TestMdns::instanceName()
{
    // The expected text is worked out from this machine's own name, up to the first dot, so the
    // test holds on any host.
    const QString host = QHostInfo::localHostName().section(QLatin1Char('.'), 0, 0).trimmed();
    QCOMPARE(remoteInstanceName(), host.isEmpty() ? QStringLiteral("QIV Vavozarar (Windows)")
                                                  : QStringLiteral("QIV Vavozarar (%1)").arg(host));
}

void TestMdns::scores_data()
{
    QTest::addColumn<LanCandidate>("lan");
    QTest::addColumn<int>("score");
    // Higher is better and -1 rules an interface out. The gap between this row and the next is
    // what picking() builds on.
    QTest::newRow("home Wi-Fi") << candidate("wlan0", "Wi-Fi", "192.168.1.20") << 143;
    QTest::newRow("office Ethernet") << candidate("eth0", "Ethernet", "10.0.0.5") << 131;
    QTest::newRow("172.16/12 without multicast")
            << candidate("en1", "en1", "172.20.1.1", false) << 110;
    QTest::newRow("other address") << candidate("en2", "en2", "8.8.4.4") << 105;
    // The address and the short name look ordinary here; the display name gives the virtual
    // adapter away.
    QTest::newRow("vEthernet") << candidate("eth1", "vEthernet (WSL)", "192.168.50.1") << -1;
    QTest::newRow("tap with a space") << candidate("net9", "TAP Windows", "10.8.0.2") << -1;
    QTest::newRow("link-local") << candidate("eth0", "Ethernet", "169.254.3.4") << -1;
    QTest::newRow("carrier-grade NAT") << candidate("eth0", "Ethernet", "100.64.0.9") << -1;
    QTest::newRow("loopback range") << candidate("eth0", "Ethernet", "127.0.0.2") << -1;
    LanCandidate down = candidate("eth0", "Ethernet", "192.168.1.2");
    // Up but not running, as with an unplugged cable.
    down.isRunning = false;
    QTest::newRow("not running") << down << -1;
    QTest::newRow("IPv6") << candidate("eth0", "Ethernet", "fe80::1") << -1;
}

void TestMdns::scores()
{
    QFETCH(LanCandidate, lan);
    QFETCH(int, score);
    QCOMPARE(scoreLanCandidate(lan), score);
}

void TestMdns::picking()
{
    const QList<LanCandidate> both{candidate("eth0", "Ethernet", "10.0.0.5"),
                                   candidate("wlan0", "Wi-Fi", "192.168.1.20")};
    // Without a preferred address the best score wins, 143 against 131, although that interface
    // comes second in the list.
    QCOMPARE(pickLanAddress(both, QHostAddress()), QHostAddress(QStringLiteral("192.168.1.20")));
    // A preferred address wins over a better score as long as its interface is usable.
    QCOMPARE(pickLanAddress(both, QHostAddress(QStringLiteral("10.0.0.5"))),
             QHostAddress(QStringLiteral("10.0.0.5")));
    const QList<LanCandidate> unusable{candidate("eth1", "vEthernet", "192.168.50.1"),
                                       candidate("eth0", "Ethernet", "169.254.1.1")};
    // Preferring an address doesn't rescue an interface that scores -1, and with none usable the
    // result is a null address.
    QVERIFY(pickLanAddress(unusable, QHostAddress(QStringLiteral("192.168.50.1"))).isNull());
    const QList<LanCandidate> tie{candidate("a", "a", "192.168.1.7"), candidate("b", "b", "192.168.1.8")};
    // On equal scores the first in the list stays.
    QCOMPARE(pickLanAddress(tie, QHostAddress()), QHostAddress(QStringLiteral("192.168.1.7")));
}

void TestMdns::needNamespace()
{
    if (qgetenv("QIV_IN_NETNS") != "1")
        QSKIP("multicast runs only in a network namespace of its own");
    m_qiv1 = QNetworkInterface::interfaceFromName(QStringLiteral("qiv1")).index();
    QVERIFY(m_qiv1 > 0);
}

QList<QByteArray> TestMdns::responsesOnQiv1(QUdpSocket &socket)
{
    QList<QByteArray> out;
    while (socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket.receiveDatagram();
        const QByteArray data = datagram.data();
        // The size check comes first so that byte 2 of the 12-byte header exists; its top bit
        // marks a response. The text from the TXT record then sets this announcement apart from
        // the test's own packets, which may be heard here too.
        if (datagram.interfaceIndex() == uint(m_qiv1) && data.size() >= 12
            && (static_cast<unsigned char>(data[2]) & 0x80) && data.contains("protocol=2"))
            out.append(data);
    }
    return out;
}

void TestMdns::startAnnouncesAcrossTheVeth()
{
    needNamespace();
    QUdpSocket listener;
    // The responder binds the same port on the same machine, so the address has to be shared.
    // Listening starts before the responder does, or its first announcement could be lost.
    QVERIFY(listener.bind(QHostAddress::AnyIPv4, 5353, QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint));
    QVERIFY(listener.joinMulticastGroup(kGroup, QNetworkInterface::interfaceFromIndex(m_qiv1)));

    MdnsResponder responder;
    QVERIFY(responder.start(QStringLiteral("QIV Vavozarar (test)"), 7001));
    const QByteArray fromQiv0 =
            buildAnnouncement(QStringLiteral("QIV Vavozarar (test)"),
                              remoteHostLabel(QHostInfo::localHostName().section(QLatin1Char('.'), 0, 0).trimmed()),
                              7001, QHostAddress(QStringLiteral("192.168.77.1")));
    QList<QByteArray> seen;
    // Each poll empties the socket, so the packets are added up across polls. Others may arrive as
    // well, hence the search for the one carrying qiv0's address.
    QTRY_VERIFY((seen += responsesOnQiv1(listener)).contains(fromQiv0));
}

void TestMdns::queriesAnsweredOnceASecond()
{
    needNamespace();
    QUdpSocket listener;
    QVERIFY(listener.bind(QHostAddress::AnyIPv4, 5353, QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint));
    QVERIFY(listener.joinMulticastGroup(kGroup, QNetworkInterface::interfaceFromIndex(m_qiv1)));
    // Sends the queries out of qiv1, so that they cross the pair to the responder.
    listener.setMulticastInterface(QNetworkInterface::interfaceFromIndex(m_qiv1));

    test::FakeClock clock;
    MdnsResponder responder;
    // Set before start(), whose announcement is already timed by this clock.
    responder.setClock(clock);
    QVERIFY(responder.start(QStringLiteral("QIV Vavozarar (test)"), 7001));
    QList<QByteArray> start;
    QTRY_VERIFY(!(start += responsesOnQiv1(listener)).isEmpty());
    // The start announcement holds the one-a-second clock.
    clock.advance(1000);
    // Empties the socket, so that late start announcements aren't counted as answers below.
    responsesOnQiv1(listener);

    // A header with one question, then the service name, type PTR (12) and class IN (1): 23 + 4 =
    // 27 bytes after the header.
    const QByteArray query = bytes("\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00", 12)
            + bytes("\x0a_qivremote\x04_tcp\x05local\x00\x00\x0c\x00\x01", 27);
    QByteArray response = query;
    // Sets the response bit, which makes the same bytes something that must not be answered.
    response[2] = char(0x84);
    listener.writeDatagram(response, kGroup, 5353);
    // Contains the service name but has only 10 bytes, fewer than a DNS header.
    listener.writeDatagram(QByteArray("_qivremote"), kGroup, 5353);
    QTest::qWait(300);
    QCOMPARE(responsesOnQiv1(listener).size(), 0);

    // The fake clock stands still between the two, so both fall into the same second and one
    // answer is due.
    listener.writeDatagram(query, kGroup, 5353);
    listener.writeDatagram(query, kGroup, 5353);
    QList<QByteArray> answers;
    QTRY_COMPARE((answers += responsesOnQiv1(listener)).size(), 1);
    // The first answer may come before the second query is handled, so a further wait shows that
    // no second answer follows.
    QTest::qWait(300);
    answers += responsesOnQiv1(listener);
    QCOMPARE(answers.size(), 1);
}

void TestMdns::busyPort()
{
    needNamespace();
    QUdpSocket holder;
    // Holding the port without sharing makes the responder's bind fail.
    QVERIFY(holder.bind(QHostAddress::AnyIPv4, 5353, QAbstractSocket::DontShareAddress));
    // Registered before start(), because the test fails if the warning doesn't come. The pattern
    // ends openly, as the system's wording of the error varies.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral(
                                 "^\\[mDNS\\] UDP 5353 is in use by another program; phones won't find "
                                 "this PC automatically — enter its IP in the phone app\\. .+")));
    MdnsResponder responder;
    QVERIFY(!responder.start(QStringLiteral("QIV Vavozarar (test)"), 7001));
    QVERIFY(!responder.isStarted());
}

QTEST_GUILESS_MAIN(TestMdns)
#include "tst_mdns.moc"
