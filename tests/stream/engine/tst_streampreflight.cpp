// The pre-stream test against real peers: nginx-rtmp (directly, behind the fault proxy and
// behind its TLS front), a listener that closes at once, a server of its own that answers what a
// hostile one would, a closed port and a name that does not resolve. Runs in a network
// namespace of its own, so no lookup leaves the machine.

#include "stream/core/streampreflight.h"
#include "stream/core/streampreflightrunner.h"
#include "stream/engine/srtprobe.h"
#include "stream/engine/streampreflighttwitch.h"
#include "streampeers.h"
#include "support/rtmpwire.h"
#include "support/tcpfaultproxy.h"
#include "support/temphome.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <functional>
#include <limits>
#include <memory>
#include <thread>
#include <tuple>

#include <sys/socket.h>
#include <unistd.h>

using namespace qiv;
using namespace qiv::streampreflight;

Q_DECLARE_METATYPE(qiv::streampreflight::ServerKind)
Q_DECLARE_METATYPE(qiv::streampreflight::Verdict)

namespace {

const QString kKey = QStringLiteral("preflightkey");
namespace wire = qiv::test::rtmpwire;

// A server that has already said all it will say: its bytes are read in order,
// then the connection reads as closed.
class ScriptedServer : public PreflightSocket
{
public:
    explicit ScriptedServer(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
    }
    std::optional<double> connectTo(const QString &, quint16, bool, QString &) override { return 0.0; }
    bool write(const QByteArray &bytes, QString &) override
    {
        written += bytes;
        return true;
    }
    std::optional<QByteArray> read(int count, QString &error) override
    {
        if (m_at + count > m_bytes.size()) {
            error = QStringLiteral("closed");
            return std::nullopt;
        }
        m_at += count;
        return m_bytes.mid(m_at - count, count);
    }
    void close() override {}
    QByteArray written;

private:
    QByteArray m_bytes;
    qsizetype m_at = 0;
};

QString base(const test::NginxRtmp &nginx)
{
    return QStringLiteral("rtmp://127.0.0.1:%1/live").arg(nginx.port());
}

QByteArray u16(int value)
{
    return QByteArray(1, char(value >> 8)) + char(value & 0xff);
}

QByteArray amfString(const QByteArray &text)
{
    return u16(int(text.size())) + text;
}

QByteArray header(int csid, int length, int typeId)
{
    return QByteArray(1, char(csid)) + QByteArray(3, '\0') + char(length >> 16)
           + char((length >> 8) & 0xff) + char(length & 0xff) + char(typeId) + QByteArray(4, '\0');
}

StreamDestinationEntry destination(const QString &id, const QString &url,
                                   const QString &key = kKey)
{
    StreamDestinationEntry d;
    d.id = id;
    d.name = id;
    d.url = url;
    d.key = key;
    return d;
}

// Accepts connections on a free port of 127.0.0.1 and hands each to serve (none: it closes
// them at once).
class LoopbackServer
{
public:
    explicit LoopbackServer(std::function<void(int client)> serve = {})
        : m_serve(std::move(serve))
    {
        m_fd = test::listenOnLoopback(&m_port);
        m_thread = std::thread([this] {
            for (;;) {
                const int client = ::accept(m_fd, nullptr, nullptr);
                if (client < 0)
                    return;
                if (m_serve)
                    m_serve(client);
                ::close(client);
            }
        });
    }
    ~LoopbackServer()
    {
        ::shutdown(m_fd, SHUT_RDWR);
        m_thread.join();
        ::close(m_fd);
    }
    quint16 port() const { return m_port; }

private:
    std::function<void(int)> m_serve;
    int m_fd = -1;
    quint16 m_port = 0;
    std::thread m_thread;
};

bool readExactly(int fd, char *to, qsizetype count)
{
    while (count > 0) {
        const ssize_t got = ::recv(fd, to, size_t(count), 0);
        if (got <= 0)
            return false;
        to += got;
        count -= got;
    }
    return true;
}

// An RTMP server of its own: it shakes hands like any server, then says reply whatever was
// asked and reads until the client leaves.
std::function<void(int)> rtmpServerSaying(QByteArray reply)
{
    return [reply = std::move(reply)](int client) {
        QByteArray c0c1(1537, '\0');
        if (!readExactly(client, c0c1.data(), c0c1.size()))
            return;
        const QByteArray answer = '\x03' + QByteArray(1536, '\0') + c0c1.mid(1) + reply;
        if (::send(client, answer.constData(), size_t(answer.size()), MSG_NOSIGNAL) < 0)
            return;
        char drain[4096];
        while (::recv(client, drain, sizeof drain, 0) > 0) {
        }
    };
}

} // namespace

class TestStreamPreflight : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> m_home;

private Q_SLOTS:
    void initTestCase()
    {
        if (qgetenv("QIV_IN_NETNS") != "1")
            QSKIP("looks names up: runs only in a network namespace of its own");
        // No blank in the name: nginx's configuration takes the temporary folders unquoted.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("qiv-preflight-test"));
    }
    void init() { m_home = std::make_unique<test::TempHome>(); }
    void cleanup() { m_home.reset(); }

    void wireBytes()
    {
        QCOMPARE(probeDataMessage(10), header(3, 14, 18) + '\x02' + amfString("qivProbe") + '\x02'
                                               + u16(0));
        const QByteArray probe = probeDataMessage(60000);
        QCOMPARE(probe.size(), 12 + 60000);
        QCOMPARE(probe.left(12 + 14), header(3, 60000, 18) + '\x02' + amfString("qivProbe")
                                              + '\x02' + u16(59986));
        QCOMPARE(probe.mid(26), QByteArray(59986, ' '));
        QCOMPARE(probeDataMessage(70000).size(), 12 + 65000);
    }

    // The server's stream id is read as a whole number of 32 bits or the answer is malformed.
    void createStreamIds_data()
    {
        QTest::addColumn<QByteArray>("streamId"); // as AMF0
        QTest::addColumn<bool>("accepted");
        QTest::newRow("1") << wire::amfNumber(1) << true;
        QTest::newRow("largest") << wire::amfNumber(4294967295.0) << true;
        QTest::newRow("1.5 is 1") << wire::amfNumber(1.5) << true;
        QTest::newRow("2^32") << wire::amfNumber(4294967296.0) << false;
        QTest::newRow("-1") << wire::amfNumber(-1) << false;
        QTest::newRow("1e300") << wire::amfNumber(1e300) << false;
        QTest::newRow("NaN") << wire::amfNumber(std::numeric_limits<double>::quiet_NaN()) << false;
        QTest::newRow("infinity") << wire::amfNumber(std::numeric_limits<double>::infinity()) << false;
        QTest::newRow("a text") << wire::amfString(QStringLiteral("1")) << false;
        QTest::newRow("missing") << QByteArray() << false;
    }

    void createStreamIds()
    {
        QFETCH(QByteArray, streamId);
        QFETCH(bool, accepted);
        ScriptedServer server(wire::acceptingServer(streamId));
        const PublishAnswer answer
                = rtmpPublishCheck(server, QStringLiteral("rtmp://127.0.0.1/live"), kKey);
        QCOMPARE(answer.accepted, accepted);
        if (accepted) {
            QVERIFY(server.written.contains("publish"));
        } else {
            QCOMPARE(answer.failure, StreamFailure::other);
            QVERIFY(answer.replyRefused);
            QVERIFY2(answer.error.contains(QLatin1String("stream id")), qPrintable(answer.error));
            QVERIFY(!server.written.contains("publish"));
        }
    }

    // Every AMF0 type that carries a length or a count, with it at 0, at the buffer's end, one
    // past it, at the top bit and at all ones of its width, behind a value read before it; and
    // the types without one, whole and cut short. What fits is read; what does not ends the
    // reading with the values before it kept.
    void amf0Lengths_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QVariant>("value"); // the second value; invalid: none, or null
        QTest::addColumn<bool>("whole");

        const QByteArray lead = wire::amfString(QStringLiteral("_result"));
        const auto field = [](quint64 value, int width) {
            QByteArray out;
            for (int i = width - 1; i >= 0; --i)
                out.append(char((value >> (8 * i)) & 0xff));
            return out;
        };
        constexpr int present = 5; // bytes after the length, when it asks for more
        struct Length
        {
            const char *name;
            quint64 value;
        };
        const auto lengthsOf = [](int width) {
            const quint64 top = quint64(1) << (8 * width - 1);
            return QList<Length>{{"0", 0},
                                 {"at the end", present},
                                 {"one past the end", present + 1},
                                 {width == 4 ? "2^31" : "2^15", top},
                                 {width == 4 ? "2^32-1" : "2^16-1", top * 2 - 1}};
        };
        const auto filler = [](quint64 length) {
            return QByteArray(int(std::min<quint64>(length, present)), 'x');
        };

        // Strings: the length counts the bytes that follow.
        for (const auto &[marker, width, name] :
             {std::tuple{0x02, 2, "string"}, std::tuple{0x0C, 4, "long string"},
              std::tuple{0x0F, 4, "XML document"}}) {
            for (const Length &length : lengthsOf(width)) {
                const bool fits = length.value <= present;
                QTest::addRow("%s, length %s", name, length.name)
                        << lead + char(marker) + field(length.value, width) + filler(length.value)
                        << (fits ? QVariant(QString(filler(length.value))) : QVariant()) << fits;
            }
        }
        // A strict array: the count counts the values (nulls here) that follow.
        for (const Length &length : lengthsOf(4)) {
            const bool fits = length.value <= present;
            QVariantList nulls;
            for (quint64 i = 0; fits && i < length.value; ++i)
                nulls.append(QVariant());
            QTest::addRow("strict array, count %s", length.name)
                    << lead + '\x0a' + field(length.value, 4)
                               + QByteArray(int(std::min<quint64>(length.value, present)), '\x05')
                    << (fits ? QVariant(nulls) : QVariant()) << fits;
        }
        // Names in objects, ECMA arrays and typed objects (and the typed object's class name):
        // a name that fits is followed by a null and the end marker; one that runs to the end of
        // the buffer leaves no room for its value.
        const QByteArray end = QByteArray::fromHex("000009");
        const QByteArray named = QByteArray::fromHex("00016b05") + end; // "k": null
        for (const auto &[prefix, name] :
             {std::pair{QByteArray(1, '\x03'), "object name"},
              std::pair{QByteArray::fromHex("0800000001"), "ECMA array name"},
              std::pair{QByteArray::fromHex("100000"), "typed object name"}}) {
            for (const Length &length : lengthsOf(2)) {
                const bool fits = length.value < present; // present: the name takes every byte
                const QByteArray key = filler(length.value);
                QTest::addRow("%s, length %s", name, length.name)
                        << lead + prefix + field(length.value, 2) + key
                                   + (fits ? '\x05' + end : QByteArray())
                        << (fits ? QVariant(QVariantMap{{QString(key), QVariant()}}) : QVariant())
                        << fits;
            }
        }
        for (const Length &length : lengthsOf(2)) {
            const bool fits = length.value <= present;
            QTest::addRow("typed object class name, length %s", length.name)
                    << lead + '\x10' + field(length.value, 2) + filler(length.value)
                               + (fits ? named : QByteArray())
                    << (fits ? QVariant(QVariantMap{{QStringLiteral("k"), QVariant()}})
                             : QVariant())
                    << fits;
        }
        // The ECMA array's count is a hint encoders get wrong: the end marker ends the array.
        for (const Length &length : lengthsOf(4)) {
            QTest::addRow("ECMA array, count %s", length.name)
                    << lead + '\x08' + field(length.value, 4) + named
                    << QVariant(QVariantMap{{QStringLiteral("k"), QVariant()}}) << true;
        }
        // Fixed sizes, whole and one byte short.
        const QByteArray eight = QByteArray::fromHex("3ff0000000000000"); // 1.0
        for (const auto &[marker, bytes, value, name] :
             {std::tuple{0x00, eight, QVariant(1.0), "number"},
              std::tuple{0x01, QByteArray(1, '\x01'), QVariant(true), "boolean"},
              std::tuple{0x0B, QByteArray(eight + QByteArray(2, '\0')), QVariant(1.0), "date"},
              std::tuple{0x07, QByteArray(2, '\0'), QVariant(), "reference"}}) {
            QTest::addRow("%s, whole", name) << lead + char(marker) + bytes << value << true;
            QTest::addRow("%s, cut short", name)
                    << lead + char(marker) + bytes.chopped(1) << QVariant() << false;
        }
        for (const auto &[marker, name] : {std::pair{0x05, "null"}, std::pair{0x06, "undefined"},
                                           std::pair{0x0D, "unsupported"}})
            QTest::addRow("%s", name) << lead + char(marker) << QVariant() << true;
        // Markers AMF0 has no value for, AMF3 (0x11) among them.
        for (const int marker : {0x04, 0x09, 0x0E, 0x11, 0x12, 0xff})
            QTest::addRow("marker 0x%02x", marker)
                    << lead + char(marker) + eight << QVariant() << false;
    }

    void amf0Lengths()
    {
        QFETCH(QByteArray, body);
        QFETCH(QVariant, value);
        QFETCH(bool, whole);
        const AmfValues decoded = decodeAmf0(body);
        QCOMPARE(decoded.problem.isEmpty(), whole);
        QCOMPARE(decoded.values.value(0), QVariant(QStringLiteral("_result")));
        QCOMPARE(decoded.values.size(), whole ? 2 : 1);
        if (whole)
            QCOMPARE(decoded.values.at(1), value);
    }

    // AMF3 values, each type with its U29 length or count at 0, at the buffer's end, at the
    // largest U29 and with the bytes of 2^31 and 2^32-1, reach the probe behind AMF0's switch
    // marker or as an AMF3 command: neither is read, and neither is taken for an answer.
    void amf3Values_data()
    {
        QTest::addColumn<QByteArray>("value"); // AMF3, after its marker
        const QList<QPair<const char *, QByteArray>> lengths{
                {"0", QByteArray(1, '\x01')}, // U29 0 with the inline flag
                {"at the end", QByteArray(1, '\x0b') + "xxxxx"}, // 5, inline
                {"largest U29", QByteArray::fromHex("ffffffff")},
                {"2^31", QByteArray::fromHex("80000000")},
                {"2^32-1", QByteArray::fromHex("ffffffff") + QByteArray::fromHex("ff")}};
        for (int marker = 0x00; marker <= 0x11; ++marker) {
            for (const auto &[name, length] : lengths)
                QTest::addRow("type 0x%02x, length %s", marker, name) << char(marker) + length;
        }
    }

    void amf3Values()
    {
        QFETCH(QByteArray, value);
        const QByteArray lead = wire::amfString(QStringLiteral("_result")) + wire::amfNumber(1);
        const AmfValues decoded = decodeAmf0(lead + '\x11' + value);
        QCOMPARE(decoded.values, (QVariantList{QStringLiteral("_result"), 1.0}));
        QVERIFY(!decoded.problem.isEmpty());

        // As the answer to connect: refused for what it holds.
        ScriptedServer inAmf0(wire::chunked(20, lead + '\x11' + value));
        const PublishAnswer switched
                = rtmpPublishCheck(inAmf0, QStringLiteral("rtmp://127.0.0.1/live"), kKey);
        QVERIFY(!switched.accepted);
        QVERIFY(switched.replyRefused);
        QVERIFY2(switched.error.startsWith(QLatin1String("the answer to connect can't be read")),
                 qPrintable(switched.error));
        // As an AMF3 command message (type 17): passed over, the server closes without answering.
        ScriptedServer asCommand(wire::chunked(17, '\0' + lead + value));
        const PublishAnswer passed
                = rtmpPublishCheck(asCommand, QStringLiteral("rtmp://127.0.0.1/live"), kKey);
        QVERIFY(!passed.accepted);
        QVERIFY(!passed.replyRefused);
    }

    // The chunk stream's own numbers: a Set Chunk Size at 0, 2^31-1, 2^31 and 2^32-1, a message
    // longer than what follows, chunk stream ids of every width and extended timestamps.
    void chunkStream_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<int>("messages"); // whole messages read before the stream ends
        QTest::addColumn<bool>("refused");
        const QByteArray small = wire::chunked(20, wire::amfString(QStringLiteral("_result")));
        const auto setChunkSize = [](const char *size) -> QByteArray {
            return QByteArray::fromHex("020000000000040100000000") + QByteArray::fromHex(size);
        };
        QTest::newRow("chunk size 1") << setChunkSize("00000001")
                                                 + QByteArray::fromHex("030000000000031400000000"
                                                                       "02"
                                                                       "c300"
                                                                       "c300")
                                      << 2 << false;
        QTest::newRow("chunk size 2^31-1") << setChunkSize("7fffffff") + small << 2 << false;
        QTest::newRow("chunk size 0") << setChunkSize("00000000") + small << 0 << true;
        QTest::newRow("chunk size 2^31") << setChunkSize("80000000") + small << 0 << true;
        QTest::newRow("chunk size 2^32-1") << setChunkSize("ffffffff") + small << 0 << true;
        QTest::newRow("message longer than the stream")
                << QByteArray::fromHex("03000000ffffff1400000000"
                                       "0102")
                << 0 << false;
        QTest::newRow("message longer than the answer may be")
                << QByteArray::fromHex("03000000ffffff1400000000")
                           + QByteArray(2 * 1024 * 1024, '\x05')
                << 0 << true;
        QTest::newRow("two-byte and three-byte chunk stream ids")
                << QByteArray::fromHex("00ff"
                                       "0000000000010100000000"
                                       "7a"
                                       "01ffff"
                                       "0000000000010100000000"
                                       "79")
                << 2 << false;
        QTest::newRow("extended timestamp") << QByteArray::fromHex("03ffffff0000011400000000"
                                                                   "7fffffff"
                                                                   "05")
                                            << 1 << false;
    }

    void chunkStream()
    {
        QFETCH(QByteArray, stream);
        QFETCH(bool, refused);
        ScriptedServer server(stream);
        RtmpMessageReader reader(server);
        QString error;
        int read = 0;
        while (reader.next(error))
            ++read;
        QTEST(read, "messages");
        QCOMPARE(!reader.problem().isEmpty(), refused);
    }

    void connectMessage_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QByteArray>("app");
        QTest::newRow("first path segment") << "  rtmp://a.example/live2/extra " << QByteArray("live2");
        QTest::newRow("no path") << "rtmp://a.example" << QByteArray();
        QTest::newRow("decoded") << "rtmp://a.example:1940//my%20app/x" << QByteArray("my app");
    }

    void connectMessage()
    {
        QFETCH(QString, url);
        QFETCH(QByteArray, app);
        const QByteArray tcUrl = url.trimmed().toUtf8();
        const auto property = [](const QByteArray &key, const QByteArray &value) -> QByteArray {
            return amfString(key) + '\x02' + amfString(value);
        };
        const QByteArray body = '\x02' + amfString("connect") + '\x00'
                                + QByteArray::fromHex("3FF0000000000000") + '\x03'
                                + property("app", app) + property("type", "nonprivate")
                                + property("flashVer", "FMLE/3.0 (compatible; QIV preflight)")
                                + property("tcUrl", tcUrl) + QByteArray::fromHex("000009");
        QCOMPARE(rtmpConnectMessage(url), header(3, int(body.size()), 20) + body);
    }

    void rates_data()
    {
        QTest::addColumn<QList<double>>("times");
        QTest::addColumn<QList<qint64>>("bytes");
        QTest::addColumn<int>("kbps"); // -1: none
        QTest::newRow("the warm-up second left out")
                << QList<double>{10.5, 11.2, 13.0, 14.9} << QList<qint64>{10, 1000000, 2000000, 4000000}
                << 6486;
        QTest::newRow("only the warm-up") << QList<double>{10.1, 10.9} << QList<qint64>{5, 9} << -1;
        QTest::newRow("under a second measured")
                << QList<double>{11.0, 11.9} << QList<qint64>{5, 900000} << -1;
        QTest::newRow("nothing more got through")
                << QList<double>{11.0, 13.0} << QList<qint64>{5000, 5000} << -1;
        QTest::newRow("no samples") << QList<double>{} << QList<qint64>{} << -1;
    }

    void rates()
    {
        QFETCH(QList<double>, times);
        QFETCH(QList<qint64>, bytes);
        QFETCH(int, kbps);
        QList<UploadSample> samples;
        for (qsizetype i = 0; i < times.size(); ++i)
            samples.append({times[i], bytes[i]});
        QCOMPARE(rateFromSamples(samples, 10.0), kbps < 0 ? std::nullopt : std::optional(kbps));
    }

    void verdictsAndLines_data()
    {
        QTest::addColumn<ServerKind>("kind");
        QTest::addColumn<int>("upload"); // -1: none
        QTest::addColumn<int>("connectMs"); // -1: none
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("need");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<QString>("line");

        const ServerKind rtmp = ServerKind::rtmp;
        QTest::newRow("ok at 1.5 times the need")
                << rtmp << 13884 << 40 << "" << 9256 << Verdict::ok
                << "Main: ok, 13.9 Mb/s available (the stream needs 9.3)";
        QTest::newRow("tight just under")
                << rtmp << 13883 << 40 << "" << 9256 << Verdict::tight
                << "Main: tight, 13.9 Mb/s available and the stream needs 9.3. Lower the bitrate "
                   "for some headroom.";
        QTest::newRow("tight at the need") << rtmp << 9256 << 40 << "" << 9256 << Verdict::tight
                                           << "Main: tight, 9.3 Mb/s available and the stream "
                                              "needs 9.3. Lower the bitrate for some headroom.";
        QTest::newRow("not enough")
                << rtmp << 9255 << 40 << "" << 9256 << Verdict::notEnough
                << "Main: not enough, 9.3 Mb/s available and the stream needs 9.3. Lower the "
                   "bitrate or stream to fewer places.";
        QTest::newRow("twitch held") << ServerKind::twitch << 5209 << 900 << "" << 6128
                                     << Verdict::ok
                                     << "Main: ok, held 5.2 Mb/s (the stream needs 6.1)";
        QTest::newRow("twitch short") << ServerKind::twitch << 5208 << 900 << "" << 6128
                                      << Verdict::notEnough
                                      << "Main: not enough, 5.2 Mb/s available and the stream "
                                         "needs 6.1. Lower the bitrate or stream to fewer places.";
        QTest::newRow("printed to one decimal")
                << rtmp << 12345 << 1 << "" << 5000 << Verdict::ok
                << "Main: ok, 12.3 Mb/s available (the stream needs 5.0)";
        QTest::newRow("reached, error hidden")
                << rtmp << -1 << 35 << "the connection closed" << 5000 << Verdict::notMeasured
                << "Main: server reachable (35 ms); upload not measured";
        QTest::newRow("looked up") << ServerKind::srt << -1 << -1 << "" << 5000
                                   << Verdict::notMeasured
                                   << "Main: server reachable; upload not measured";
        QTest::newRow("unreachable") << rtmp << -1 << -1 << "refused" << 5000
                                     << Verdict::unreachable
                                     << "Main: can't reach the server (refused)";
    }

    void verdictsAndLines()
    {
        QFETCH(ServerKind, kind);
        QFETCH(int, upload);
        QFETCH(int, connectMs);
        QFETCH(QString, error);
        QFETCH(int, need);
        Measurement m;
        if (upload >= 0)
            m.uploadKbps = upload;
        if (connectMs >= 0)
            m.connectMs = connectMs;
        m.error = error;
        DestinationResult row;
        row.label = QStringLiteral("Main");
        row.kind = kind;
        row.verdict = verdictFor(kind, m, need);
        QTEST(row.verdict, "verdict");
        if (row.verdict == Verdict::unreachable)
            row.detail = error;
        row.uploadKbps = m.uploadKbps;
        row.connectMs = m.connectMs;
        row.needKbps = need;
        QTEST(reportLine(row), "line");
    }

    void kinds_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<ServerKind>("kind");
        QTest::newRow("rtmp") << "rtmp://a.rtmp.youtube.com/live2" << ServerKind::rtmp;
        QTest::newRow("twitch") << "rtmp://live.Twitch.tv/app" << ServerKind::twitch;
        QTest::newRow("twitch ingest")
                << "rtmps://ingest.global-contribute.live-video.net/app" << ServerKind::twitch;
        QTest::newRow("twitch contribute")
                << "rtmp://fra05.contribute.live-video.net/app" << ServerKind::twitch;
        QTest::newRow("srt") << "srt://ingest.example:9000" << ServerKind::srt;
        QTest::newRow("whip is only looked up") << "https://whip.example/endpoint" << ServerKind::srt;
    }

    void kinds()
    {
        QFETCH(QString, url);
        QTEST(serverKind(destination(QStringLiteral("d"), url)), "kind");
    }

    void bandwidthTestQuery()
    {
        QCOMPARE(withBandwidthTestQuery(QStringLiteral("live_1")),
                 QStringLiteral("live_1?bandwidthtest=true"));
        QCOMPARE(withBandwidthTestQuery(QStringLiteral("live_1?x=2")),
                 QStringLiteral("live_1?x=2&bandwidthtest=true"));
    }

    // The probe publishes the key for a moment (nginx's on_publish sees it) and measures on a
    // second connection that publishes nothing; behind the throttled proxy the measured upload
    // stays under the proxy's rate (how fast a link is measured is the benchmark's business).
    void probeAgainstNginx()
    {
        test::NginxRtmp nginx(kKey);
        QVERIFY(nginx.isRunning());
        QtPreflightSocket socket;
        const Measurement direct = checkServer(destination(QStringLiteral("direct"), base(nginx)),
                                               socket, Clock::system(), 2.0, nullptr);
        QCOMPARE(direct.error, QString());
        QVERIFY(direct.connectMs);
        QVERIFY(direct.uploadKbps && *direct.uploadKbps > 0);

        test::TcpFaultProxy proxy(nginx.port());
        proxy.setThrottle(500000); // 4000 kb/s
        const Measurement throttled = checkServer(
                destination(QStringLiteral("slow"),
                            QStringLiteral("rtmp://127.0.0.1:%1/live").arg(proxy.port())),
                socket, Clock::system(), 5.0, nullptr);
        QCOMPARE(throttled.error, QString());
        QVERIFY(throttled.uploadKbps);
        // The proxy caps what gets through; a loaded machine only makes it less.
        QVERIFY2(*throttled.uploadKbps > 0 && *throttled.uploadKbps < 5200,
                 qPrintable(QString::number(*throttled.uploadKbps)));

        const QList<QByteArray> publishes = nginx.publishRequests();
        QCOMPARE(publishes.size(), 2);
        for (const QByteArray &request : publishes)
            QVERIFY2(request.contains(QByteArray("name=" + kKey.toUtf8())), request.constData());
    }

    // A key the server refuses fails the test with the words of a refused Go live, before any
    // upload is measured.
    void refusedKeyFailsTheTest()
    {
        test::NginxRtmp nginx(kKey);
        QVERIFY(nginx.isRunning());
        QtPreflightSocket socket;
        const Measurement m = checkServer(
                destination(QStringLiteral("wrong"), base(nginx), QStringLiteral("not-the-key")),
                socket, Clock::system(), 2.0, nullptr);
        QCOMPARE(m.failure, StreamFailure::keyRefused);
        QCOMPARE(m.error, streamFailureText(StreamFailure::keyRefused));
        QVERIFY(m.connectMs);
        QVERIFY(!m.uploadKbps);
        QCOMPARE(verdictFor(ServerKind::rtmp, m, 4628), Verdict::refused);
        QCOMPARE(nginx.refusedPublishes(), 1);
        DestinationResult row;
        row.label = QStringLiteral("YouTube");
        row.verdict = Verdict::refused;
        row.detail = m.error;
        QCOMPARE(reportLine(row), QStringLiteral("YouTube: ") + m.error);
    }

    // The SRT check connects with the stream id and passphrase: a passphrase the listener does
    // not share, or none where it wants one, is refused; the right one gets through.
    void srtCheck_data()
    {
        QTest::addColumn<QString>("listening");
        QTest::addColumn<QString>("calling");
        QTest::addColumn<int>("failure");
        QTest::newRow("right passphrase") << QStringLiteral("sunday-morning-1")
                                          << QStringLiteral("sunday-morning-1")
                                          << int(StreamFailure::none);
        QTest::newRow("wrong passphrase") << QStringLiteral("sunday-morning-1")
                                          << QStringLiteral("saturday-night-2")
                                          << int(StreamFailure::passphraseWrong);
        QTest::newRow("none given") << QStringLiteral("sunday-morning-1") << QString()
                                    << int(StreamFailure::passphraseWrong);
        QTest::newRow("open listener") << QString() << QString() << int(StreamFailure::none);
    }

    void srtCheck()
    {
        QFETCH(QString, listening);
        QFETCH(QString, calling);
        QFETCH(int, failure);
        test::SrtListener listener(listening);
        QVERIFY(listener.isRunning());
        StreamDestinationEntry srt = destination(QStringLiteral("Srt"), listener.url(), QString());
        srt.passphrase = calling;
        const Measurement m = srtPreflight(srt, 5000);
        QCOMPARE(int(m.failure), failure);
        if (failure == int(StreamFailure::none)) {
            QCOMPARE(m.error, QString());
            QVERIFY(m.connectMs);
            QCOMPARE(verdictFor(ServerKind::srt, m, 4628), Verdict::notMeasured);
        } else {
            QCOMPARE(m.error, streamFailureText(StreamFailure(failure), true));
            QCOMPARE(verdictFor(ServerKind::srt, m, 4628), Verdict::refused);
        }
    }

    void socketFaults()
    {
        test::NginxRtmp nginx(kKey);
        QVERIFY(nginx.isRunning());
        test::TcpFaultProxy proxy(nginx.port());
        proxy.setStalled(true);
        QtPreflightSocket shortWaits(300);
        const Measurement stalled = checkServer(
                destination(QStringLiteral("stall"),
                            QStringLiteral("rtmp://127.0.0.1:%1/live").arg(proxy.port())),
                shortWaits, Clock::system(), 5.0, nullptr);
        QCOMPARE(stalled.error, QStringLiteral("no answer"));
        QVERIFY(stalled.connectMs);
        QVERIFY(!stalled.uploadKbps);

        LoopbackServer closing;
        QtPreflightSocket socket;
        const Measurement closed = checkServer(
                destination(QStringLiteral("closing"),
                            QStringLiteral("rtmp://127.0.0.1:%1/live").arg(closing.port())),
                socket, Clock::system(), 5.0, nullptr);
        QCOMPARE(closed.error, QStringLiteral("the connection closed"));
        QVERIFY(closed.connectMs);

        const Measurement refused = checkServer(
                destination(
                        QStringLiteral("refused"),
                        QStringLiteral("rtmp://127.0.0.1:%1/live").arg(test::freeLoopbackPort())),
                socket, Clock::system(), 5.0, nullptr);
        QCOMPARE(refused, (Measurement{std::nullopt, std::nullopt,
                                       streamFailureText(StreamFailure::refusedConnection),
                                       StreamFailure::refusedConnection}));

        QCOMPARE(checkServer(destination(QStringLiteral("bad"), QStringLiteral("rtmp:///live")),
                             socket, Clock::system(), 5.0, nullptr)
                         .error,
                 QStringLiteral("the server URL isn't valid"));
        QCOMPARE(checkSrtHost(QStringLiteral("ingest.nowhere.invalid"), Clock::system()).failure,
                 StreamFailure::addressNotFound);
    }

    void tlsFront()
    {
        test::NginxRtmp nginx(kKey, true);
        QVERIFY(nginx.isRunning());
        const StreamDestinationEntry secure
                = destination(QStringLiteral("tls"), nginx.tlsUrl(QString()));
        QtPreflightSocket socket;
        const Measurement untrusted = checkServer(secure, socket, Clock::system(), 2.0, nullptr);
        QVERIFY(!untrusted.connectMs);
        QVERIFY(!untrusted.error.isEmpty());

        QSettings().setValue(QStringLiteral("stream/tlsCaFile"), nginx.caFile());
        const Measurement trusted = checkServer(secure, socket, Clock::system(), 2.0, nullptr);
        QCOMPARE(trusted.error, QString());
        QVERIFY(trusted.connectMs && trusted.uploadKbps);
        QCOMPARE(nginx.publishRequests().size(), 1);
    }

    void runnerRows()
    {
        test::NginxRtmp nginx(kKey);
        QVERIFY(nginx.isRunning());
        LoopbackServer closing;
        StreamDestinationEntry disabled = destination(QStringLiteral("off"), base(nginx));
        disabled.enabled = false;
        const QList<StreamDestinationEntry> destinations{
                destination(QStringLiteral("Nginx"), base(nginx)),
                disabled,
                destination(QStringLiteral("No key"), base(nginx), QStringLiteral("  ")),
                destination(QStringLiteral("Closing"),
                            QStringLiteral("rtmp://127.0.0.1:%1/app").arg(closing.port())),
                destination(QStringLiteral("Closed"),
                            QStringLiteral("rtmp://127.0.0.1:%1/app").arg(test::freeLoopbackPort())),
                destination(QStringLiteral("Nowhere"), QStringLiteral("srt://ingest.nowhere.invalid:9000"),
                            QString()),
                destination(QStringLiteral("Whip"), QStringLiteral("http://127.0.0.1/whip"), QString()),
        };
        StreamSettings settings;
        settings.bitrateKbps = 4500;
        StreamPreflightRunner runner;
        QSignalSpy finished(&runner, &StreamPreflightRunner::finished);
        QStringList shown;
        connect(&runner, &StreamPreflightRunner::changed, this, [&] {
            if (!runner.currentDestination().isEmpty() && !shown.contains(runner.currentDestination()))
                shown.append(runner.currentDestination());
        });
        runner.start(destinations, settings);
        QVERIFY(runner.isRunning());
        runner.start({}, settings); // ignored while running
        QVERIFY(finished.wait(30000));
        QVERIFY(!runner.isRunning());
        QCOMPARE(runner.currentDestination(), QString());
        QCOMPARE(shown, (QStringList{"Nginx", "Closing", "Closed", "Nowhere", "Whip"}));

        const QList<DestinationResult> rows = runner.results();
        QCOMPARE(rows.size(), 5);
        for (const DestinationResult &row : rows)
            QCOMPARE(row.needKbps, 5 * 4628);
        QCOMPARE(rows[0].kind, ServerKind::rtmp);
        QVERIFY2(rows[0].verdict == Verdict::ok, qPrintable(reportLine(rows[0])));
        QCOMPARE(rows[1].verdict, Verdict::notMeasured);
        QVERIFY(rows[1].connectMs);
        QCOMPARE(rows[2].verdict, Verdict::unreachable);
        QCOMPARE(reportLine(rows[2]),
                 QStringLiteral("Closed: ") + streamFailureText(StreamFailure::refusedConnection));
        QCOMPARE(rows[3].verdict, Verdict::unreachable);
        QCOMPARE(rows[3].detail, streamFailureText(StreamFailure::addressNotFound));
        QCOMPARE(rows[4].kind, ServerKind::srt);
        QCOMPARE(rows[4].verdict, Verdict::notMeasured);
        QCOMPARE(rows[4].uploadKbps, std::nullopt);
        QCOMPARE(nginx.publishRequests().size(), 1);
    }

    // What a hostile server answers reaches the real client, the runner and the panel's line:
    // the answer is refused, and the line says so and why.
    void hostileReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("why");
        const QByteArray connected = wire::command(
                QStringLiteral("_result"), 1,
                {wire::amfNull(),
                 wire::amfObject(
                         {{QStringLiteral("code"),
                           wire::amfString(QStringLiteral("NetConnection.Connect.Success"))}})});
        const QByteArray lead = wire::amfString(QStringLiteral("_result")) + wire::amfNumber(1);
        QTest::newRow("long string, top bit set")
                << wire::chunked(20, lead + QByteArray::fromHex("0c80000000") + "abc")
                << "the answer to connect can't be read: a length runs past the end of its message";
        QTest::newRow("long string of 2^32-1")
                << wire::chunked(20, lead + QByteArray::fromHex("0cffffffff") + "abc")
                << "the answer to connect can't be read: a length runs past the end of its message";
        QTest::newRow("array of 2^32-1 values")
                << wire::chunked(20, lead + QByteArray::fromHex("0affffffff05"))
                << "the answer to connect can't be read: a length runs past the end of its message";
        QByteArray nested; // arrays of one array, 40 deep
        for (int i = 0; i < 40; ++i)
            nested += QByteArray::fromHex("0a00000001");
        QTest::newRow("nested past any answer")
                << wire::chunked(20, lead + nested + '\x05')
                << "the answer to connect can't be read: its values nest too deep";
        QTest::newRow("stream id 1e300")
                << connected
                           + wire::command(QStringLiteral("_result"), 4,
                                           {wire::amfNull(), wire::amfNumber(1e300)})
                << "the answer to createStream holds no usable stream id";
        QTest::newRow("2 MB before any answer")
                << wire::chunked(18, QByteArray(2 * 1024 * 1024, '\x05'))
                << "the answer to connect can't be read: more than 1 MB came before it";
        QTest::newRow("no RTMP at all")
                << QByteArray("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n")
                << "what the server sent is not RTMP";
    }

    void hostileReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, why);
        // A server whose only reply is no RTMP at all (a web server's error page) says it
        // without the handshake.
        const bool rtmp = !reply.startsWith("HTTP/");
        LoopbackServer server(rtmp ? rtmpServerSaying(reply) : [reply](int client) {
            (void)::write(client, reply.constData(), size_t(reply.size()));
        });
        StreamPreflightRunner runner;
        QSignalSpy finished(&runner, &StreamPreflightRunner::finished);
        runner.start({destination(QStringLiteral("Hostile"),
                                  QStringLiteral("rtmp://127.0.0.1:%1/live").arg(server.port()))},
                     StreamSettings());
        QVERIFY(finished.wait(30000));
        QCOMPARE(runner.results().size(), 1);
        const DestinationResult row = runner.results().first();
        QCOMPARE(row.verdict, Verdict::refused);
        QVERIFY(row.connectMs);
        QCOMPARE(reportLine(row),
                 QStringLiteral("Hostile: server reachable (%1 ms), but its reply was refused: %2")
                         .arg(*row.connectMs)
                         .arg(why));
    }

    void runnerWithNothingToTest()
    {
        StreamPreflightRunner runner;
        QSignalSpy finished(&runner, &StreamPreflightRunner::finished);
        QSignalSpy changed(&runner, &StreamPreflightRunner::changed);
        StreamDestinationEntry off = destination(QStringLiteral("off"), QStringLiteral("rtmp://x/y"));
        off.enabled = false;
        runner.start({off}, StreamSettings());
        QVERIFY(finished.wait(5000));
        QVERIFY(runner.results().isEmpty());
        QCOMPARE(changed.size(), 2); // start and finish
    }

    void cancelDuringTheFirstDestination()
    {
        test::NginxRtmp nginx(kKey);
        QVERIFY(nginx.isRunning());
        test::TcpFaultProxy slow(nginx.port());
        slow.setThrottle(100000);
        const QString url = QStringLiteral("rtmp://127.0.0.1:%1/live").arg(slow.port());
        StreamPreflightRunner runner;
        QSignalSpy finished(&runner, &StreamPreflightRunner::finished);
        runner.start({destination(QStringLiteral("One"), url), destination(QStringLiteral("Two"), url)},
                     StreamSettings());
        QTRY_COMPARE(runner.currentDestination(), QStringLiteral("One"));
        QVERIFY(!runner.cancel());
        QVERIFY(runner.cancel());
        QVERIFY(finished.wait(15000));
        QCOMPARE(runner.results().size(), 1);
        QCOMPARE(runner.results().first().label, QStringLiteral("One"));
    }

    void destroyedDuringARun()
    {
        test::NginxRtmp nginx(kKey);
        QVERIFY(nginx.isRunning());
        test::TcpFaultProxy slow(nginx.port());
        slow.setThrottle(100000);
        auto runner = std::make_unique<StreamPreflightRunner>();
        runner->start({destination(QStringLiteral("One"),
                                   QStringLiteral("rtmp://127.0.0.1:%1/live").arg(slow.port()))},
                      StreamSettings());
        QTRY_COMPARE(runner->currentDestination(), QStringLiteral("One"));
        runner.reset(); // cancels and waits for the worker
        QCoreApplication::processEvents(); // what the worker posted is dropped with the runner
    }

    // A real test stream: nginx's on_publish sees the key with its bandwidth-test query.
    void twitchTestStream()
    {
        test::NginxRtmp nginx(kKey);
        QVERIFY(nginx.isRunning());
        StreamSettings settings;
        settings.height = 180;
        settings.fps = 30;
        settings.bitrateKbps = 400;
        int frame = 0;
        const Measurement m = twitchBandwidthTest(
                destination(QStringLiteral("Twitch"), base(nginx)), settings,
                [] { return makeRtmpStreamOutput(); },
                [&] { return test::streamTestPicture(frame++); }, Clock::system(),
                [](double seconds) { QThread::usleep((unsigned long)(seconds * 1e6)); }, nullptr);
        QCOMPARE(m.error, QString());
        QVERIFY(m.connectMs);
        QVERIFY(m.uploadKbps && *m.uploadKbps > 0);
        const QList<QByteArray> requests = nginx.publishRequests();
        QCOMPARE(requests.size(), 1);
        QVERIFY2(requests.first().contains(QByteArray("name=" + kKey.toUtf8()))
                         && requests.first().contains("bandwidthtest=true"),
                 requests.first().constData());

    }
};

QTEST_GUILESS_MAIN(TestStreamPreflight)
#include "tst_streampreflight.moc"
