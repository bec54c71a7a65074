#include "stream/core/streampreflight.h"

#include "model/jsonvalue.h"
#include "stream/core/streamsettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>

namespace qiv::streampreflight {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv::streampreflight", text);
}

// Why the server's answer can't be read. Free functions, not members of the readers: lupdate
// files their texts under the context tr() looks them up in.
QString pastTheEndText()
{
    return tr("a length runs past the end of its message");
}

QString tooDeepText()
{
    return tr("its values nest too deep");
}

QString unknownTypeText(quint32 marker)
{
    return tr("it holds a value of unknown type 0x%1").arg(marker, 2, 16, QLatin1Char('0'));
}

QString tooMuchText()
{
    return tr("more than 1 MB came before it");
}

QString chunkSizeText(quint32 size)
{
    return tr("it sets the chunk size to %1").arg(size);
}

QString noAnswerText()
{
    return tr("no answer");
}

constexpr int kChunkSize = 65536;
constexpr int kProbeMessageSize = 60000;
constexpr qint64 kMaxProbeBytes = 80000000;

void putUint(QByteArray &out, quint32 value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xff));
}

void putAmfString(QByteArray &out, const QByteArray &text)
{
    putUint(out, quint32(text.size()), 2);
    out.append(text);
}

// A whole message in one type-0 chunk on chunk stream csid and message stream streamId (its
// four bytes little-endian, as RTMP writes them).
QByteArray chunk(int csid, int typeId, const QByteArray &body, quint32 streamId = 0)
{
    QByteArray out;
    out.append(char(csid & 0x3f));
    putUint(out, 0, 3);
    putUint(out, quint32(body.size()), 3);
    out.append(char(typeId));
    for (int i = 0; i < 4; ++i)
        out.append(char((streamId >> (8 * i)) & 0xff));
    return out + body;
}

void putAmfNumber(QByteArray &out, double value)
{
    out.append(char(0x00));
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 7; i >= 0; --i)
        out.append(char((bits >> (8 * i)) & 0xff));
}

void putAmfStringValue(QByteArray &out, const QString &text)
{
    out.append(char(0x02));
    putAmfString(out, text.toUtf8());
}

// A command on message stream streamId: name, transaction, null, then the arguments.
QByteArray commandMessage(const char *name, double transaction, const QStringList &arguments,
                          quint32 streamId = 0, int csid = 3)
{
    QByteArray body;
    putAmfStringValue(body, QString::fromLatin1(name));
    putAmfNumber(body, transaction);
    body.append(char(0x05));
    for (const QString &argument : arguments)
        putAmfStringValue(body, argument);
    return chunk(csid, 20, body, streamId);
}

quint32 readUint(const QByteArray &bytes, int at, int count)
{
    quint32 value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

QByteArray setChunkSizeMessage()
{
    QByteArray body;
    putUint(body, kChunkSize, 4);
    return chunk(2, 1, body);
}

int defaultPort(const QString &scheme)
{
    if (scheme == QLatin1String("rtmps"))
        return 443;
    if (scheme == QLatin1String("srt"))
        return 9000;
    return 1935;
}

bool isCancelled(const std::atomic<bool> *cancel)
{
    return cancel && cancel->load();
}

} // namespace

QtPreflightSocket::QtPreflightSocket(int waitMs)
    : m_waitMs(waitMs)
{
}

QtPreflightSocket::~QtPreflightSocket() = default;

std::optional<double> QtPreflightSocket::connectTo(const QString &host, quint16 port, bool tls,
                                                   QString &error)
{
    QElapsedTimer elapsed;
    elapsed.start();
    m_socket.reset();
    if (tls) {
        auto socket = std::make_unique<QSslSocket>();
        const QString caFile = streamTlsCaFile();
        if (!caFile.isEmpty()) {
            QSslConfiguration config = socket->sslConfiguration();
            config.addCaCertificates(QSslCertificate::fromPath(caFile));
            socket->setSslConfiguration(config);
        }
        socket->connectToHostEncrypted(host, port, QIODevice::ReadWrite,
                                       QAbstractSocket::AnyIPProtocol);
        const bool ok = socket->waitForEncrypted(m_waitMs);
        m_socket = std::move(socket);
        if (!ok) {
            error = socketErrorText(*m_socket);
            noteFailure();
            return std::nullopt;
        }
    } else {
        m_socket = std::make_unique<QTcpSocket>();
        m_socket->connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
        if (!m_socket->waitForConnected(m_waitMs)) {
            error = socketErrorText(*m_socket);
            noteFailure();
            return std::nullopt;
        }
    }
    return double(elapsed.nsecsElapsed()) / 1e9;
}

bool QtPreflightSocket::write(const QByteArray &bytes, QString &error)
{
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState) {
        error = QCoreApplication::translate("qiv::streampreflight::QtPreflightSocket",
                                            "the connection closed");
        return false;
    }
    if (m_socket->write(bytes) < bytes.size()) {
        error = socketErrorText(*m_socket);
        noteFailure();
        return false;
    }
    while (m_socket->bytesToWrite() > 0) {
        if (!m_socket->waitForBytesWritten(m_waitMs)) {
            error = socketErrorText(*m_socket);
            noteFailure();
            return false;
        }
    }
    return true;
}

std::optional<QByteArray> QtPreflightSocket::read(int count, QString &error)
{
    if (!m_socket) {
        error = QCoreApplication::translate("qiv::streampreflight::QtPreflightSocket",
                                            "the connection closed");
        return std::nullopt;
    }
    QByteArray held;
    while (held.size() < count) {
        if (m_socket->bytesAvailable() <= 0 && !m_socket->waitForReadyRead(m_waitMs)) {
            error = socketErrorText(*m_socket);
            noteFailure();
            return std::nullopt;
        }
        held.append(m_socket->read(count - held.size()));
    }
    return held;
}

void QtPreflightSocket::noteFailure()
{
    m_failure = m_socket ? socketFailure(*m_socket) : StreamFailure::other;
}

void QtPreflightSocket::close()
{
    if (m_socket)
        m_socket->abort();
    m_socket.reset();
}

StreamFailure socketFailure(const QAbstractSocket &socket)
{
    switch (socket.error()) {
    case QAbstractSocket::ConnectionRefusedError:
        return StreamFailure::refusedConnection;
    case QAbstractSocket::HostNotFoundError:
        return StreamFailure::addressNotFound;
    case QAbstractSocket::SocketTimeoutError:
    case QAbstractSocket::NetworkError:
        return StreamFailure::noAnswer;
    case QAbstractSocket::RemoteHostClosedError:
        return StreamFailure::connectionDropped;
    default:
        return StreamFailure::other;
    }
}

QString socketErrorText(const QAbstractSocket &socket)
{
    switch (socket.error()) {
    case QAbstractSocket::ConnectionRefusedError:
        return tr("refused");
    case QAbstractSocket::RemoteHostClosedError:
        return tr("the connection closed");
    case QAbstractSocket::HostNotFoundError:
        return tr("the address doesn't resolve");
    case QAbstractSocket::SocketTimeoutError:
        return tr("no answer");
    default:
        return socket.errorString();
    }
}

ServerKind serverKind(const StreamDestinationEntry &destination)
{
    // A WHIP endpoint is looked up like an SRT host: an RTMP handshake means nothing to it.
    if (destination.isSrt() || destination.isWhip())
        return ServerKind::srt;
    const QString url = destination.url.trimmed().toLower();
    for (const char *domain : kTwitchIngestDomains) {
        if (url.contains(QLatin1String(domain)))
            return ServerKind::twitch;
    }
    return ServerKind::rtmp;
}

Measurement checkSrtHost(const QString &host, const Clock &clock)
{
    Measurement measurement;
    const double start = clock.monotonicSeconds();
    const QHostInfo info = QHostInfo::fromName(host);
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
        measurement.failure = StreamFailure::addressNotFound;
        measurement.error = streamFailureText(measurement.failure);
        return measurement;
    }
    measurement.connectMs = int(std::round((clock.monotonicSeconds() - start) * 1000.0));
    return measurement;
}

Measurement checkServer(const StreamDestinationEntry &destination, PreflightSocket &socket,
                        const Clock &clock, double seconds, const std::atomic<bool> *cancel)
{
    Measurement measurement;
    const QString trimmed = destination.url.trimmed();
    const QUrl url(trimmed, QUrl::TolerantMode);
    const QString host = url.host(QUrl::FullyDecoded);
    if (!url.isValid() || host.isEmpty()) {
        measurement.error = tr("the server URL isn't valid");
        return measurement;
    }
    const QString scheme = url.scheme().isEmpty() ? QStringLiteral("rtmp") : url.scheme().toLower();
    const bool tls = scheme == QLatin1String("rtmps");
    const quint16 port = quint16(url.port(defaultPort(scheme)));

    if (serverKind(destination) == ServerKind::srt)
        return checkSrtHost(host, clock);

    const std::optional<double> connected = socket.connectTo(host, port, tls, measurement.error);
    if (!connected) {
        measurement.failure = socket.failure();
        if (measurement.failure != StreamFailure::none && measurement.failure != StreamFailure::other)
            measurement.error = streamFailureText(measurement.failure);
        socket.close();
        return measurement;
    }
    measurement.connectMs = int(std::round(*connected * 1000.0));
    if (!rtmpHandshake(socket, trimmed, measurement.error, &measurement.replyRefused)) {
        if (measurement.replyRefused)
            measurement.failure = StreamFailure::other;
        socket.close();
        return measurement;
    }
    // The key is only known to work once the server took it: publish it for a moment, then
    // measure on a connection of its own that publishes nothing.
    const PublishAnswer answer
            = rtmpPublishCheck(socket, trimmed, destination.key.trimmed(), cancel);
    socket.close();
    if (!answer.accepted) {
        measurement.failure = answer.failure;
        measurement.error = answer.error;
        measurement.replyRefused = answer.replyRefused;
        return measurement;
    }
    if (!socket.connectTo(host, port, tls, measurement.error)
        || !rtmpHandshake(socket, trimmed, measurement.error)) {
        socket.close();
        return measurement;
    }
    const UploadResult upload
            = measureUpload(socket, probeDataMessage(kProbeMessageSize), clock, seconds, cancel);
    socket.close();
    measurement.uploadKbps = upload.uploadKbps;
    measurement.error = upload.error;
    return measurement;
}

bool rtmpHandshake(PreflightSocket &socket, const QString &url, QString &error, bool *unreadable)
{
    QByteArray c0c1(1537, '\0');
    c0c1[0] = 3;
    QRandomGenerator *random = QRandomGenerator::system();
    for (int i = 9; i < c0c1.size(); ++i)
        c0c1[i] = char(random->generate() >> 24);
    if (!socket.write(c0c1, error))
        return false;
    // An RTMP server's first byte is its version, 3: anything else is no RTMP server.
    const std::optional<QByteArray> s0 = socket.read(1, error);
    if (!s0)
        return false;
    if (s0->at(0) != 3) {
        error = tr("what the server sent is not RTMP");
        if (unreadable)
            *unreadable = true;
        return false;
    }
    const std::optional<QByteArray> s1 = socket.read(1536, error);
    if (!s1)
        return false;
    if (!socket.read(1536, error))
        return false;
    if (!socket.write(*s1, error))
        return false;
    if (!socket.write(setChunkSizeMessage(), error))
        return false;
    return socket.write(rtmpConnectMessage(url), error);
}

QByteArray rtmpConnectMessage(const QString &url)
{
    const QString trimmed = url.trimmed();
    QString app;
    const QStringList segments = QUrl(trimmed, QUrl::TolerantMode)
                                         .path(QUrl::FullyEncoded)
                                         .split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!segments.isEmpty())
        app = QUrl::fromPercentEncoding(segments.first().toUtf8());

    QByteArray body;
    body.append(char(0x02));
    putAmfString(body, QByteArrayLiteral("connect"));
    body.append(char(0x00));
    body.append(QByteArray::fromHex("3FF0000000000000"));
    body.append(char(0x03));
    const auto property = [&body](const QByteArray &key, const QString &value) {
        putAmfString(body, key);
        body.append(char(0x02));
        putAmfString(body, value.toUtf8());
    };
    property(QByteArrayLiteral("app"), app);
    property(QByteArrayLiteral("type"), QStringLiteral("nonprivate"));
    property(QByteArrayLiteral("flashVer"), QStringLiteral("FMLE/3.0 (compatible; QIV preflight)"));
    property(QByteArrayLiteral("tcUrl"), trimmed);
    body.append(QByteArray::fromHex("000009"));
    return chunk(3, 20, body);
}

QByteArray probeDataMessage(int size)
{
    const int filler = std::max(0, std::min(size, 65000) - 14);
    QByteArray body;
    body.append(char(0x02));
    putAmfString(body, QByteArrayLiteral("qivProbe"));
    body.append(char(0x02));
    putUint(body, quint32(filler), 2);
    body.append(QByteArray(filler, ' '));
    return chunk(3, 18, body);
}

UploadResult measureUpload(PreflightSocket &socket, const QByteArray &message, const Clock &clock,
                           double seconds, const std::atomic<bool> *cancel)
{
    const double t0 = clock.monotonicSeconds();
    qint64 total = 0;
    QList<UploadSample> samples;
    QString writeError;
    while (seconds > clock.monotonicSeconds() - t0) {
        if (total >= kMaxProbeBytes || isCancelled(cancel))
            break;
        if (!socket.write(message, writeError))
            break;
        total += message.size();
        samples.append({clock.monotonicSeconds(), total});
    }
    UploadResult result;
    result.uploadKbps = rateFromSamples(samples, t0);
    // A link fast enough to send the whole cap within the warm-up second is measured over
    // what it sent, rather than reported as too slow to measure.
    if (!result.uploadKbps && total >= kMaxProbeBytes && samples.size() >= 2) {
        const UploadSample &first = samples.first();
        const UploadSample &last = samples.last();
        if (last.time > first.time)
            result.uploadKbps = int(std::round(double(last.bytes - first.bytes) * 8.0 / 1000.0
                                               / (last.time - first.time)));
    }
    if (!result.uploadKbps)
        result.error = writeError.isEmpty() ? tr("too little got through to measure") : writeError;
    return result;
}

std::optional<int> rateFromSamples(const QList<UploadSample> &samples, double start)
{
    const auto first = std::find_if(samples.cbegin(), samples.cend(),
                                    [start](const UploadSample &s) { return s.time >= start + 1.0; });
    if (first == samples.cend())
        return std::nullopt;
    const UploadSample &last = samples.last();
    const double span = last.time - first->time;
    if (span < 1.0 || last.bytes <= first->bytes)
        return std::nullopt;
    return int(std::round(double(last.bytes - first->bytes) * 8.0 / 1000.0 / span));
}

RtmpMessageReader::RtmpMessageReader(PreflightSocket &socket, qint64 maxBytes, int seconds,
                                     const std::atomic<bool> *cancel)
    : m_socket(socket)
    , m_left(maxBytes)
    , m_deadline(std::chrono::seconds(seconds))
    , m_cancel(cancel)
{
}

std::optional<QByteArray> RtmpMessageReader::read(qint64 count, QString &error)
{
    if (!m_problem.isEmpty())
        return std::nullopt;
    if (count > m_left) {
        m_problem = tooMuchText();
        error = m_problem;
        return std::nullopt;
    }
    if (m_deadline.hasExpired() || isCancelled(m_cancel)) {
        m_timedOut = true;
        error = noAnswerText();
        return std::nullopt;
    }
    m_left -= count;
    return m_socket.read(int(count), error);
}

std::optional<RtmpMessage> RtmpMessageReader::next(QString &error)
{
    // Every chunk takes at least one byte of the budget, so this ends.
    for (;;) {
        const std::optional<QByteArray> first = read(1, error);
        if (!first)
            return std::nullopt;
        const int fmt = quint8(first->at(0)) >> 6;
        int csid = quint8(first->at(0)) & 0x3f;
        if (csid == 0) {
            const std::optional<QByteArray> more = read(1, error);
            if (!more)
                return std::nullopt;
            csid = 64 + quint8(more->at(0));
        } else if (csid == 1) {
            const std::optional<QByteArray> more = read(2, error);
            if (!more)
                return std::nullopt;
            csid = 64 + quint8(more->at(0)) + 256 * quint8(more->at(1));
        }
        ChunkStream &stream = m_streams[csid];
        static constexpr int headerSizes[4] = {11, 7, 3, 0};
        if (headerSizes[fmt] > 0) {
            const std::optional<QByteArray> header = read(headerSizes[fmt], error);
            if (!header)
                return std::nullopt;
            stream.extended = readUint(*header, 0, 3) == 0xffffff;
            if (fmt <= 1) {
                stream.length = readUint(*header, 3, 3);
                stream.typeId = quint8(header->at(6));
                stream.partial.clear();
            }
            if (fmt == 0)
                stream.streamId = quint32(quint8(header->at(7))) | quint32(quint8(header->at(8))) << 8
                                  | quint32(quint8(header->at(9))) << 16
                                  | quint32(quint8(header->at(10))) << 24;
        }
        if (stream.extended && !read(4, error))
            return std::nullopt;
        // Unsigned throughout: the length is 24 bits and the chunk size at most 2^31 - 1.
        const quint32 missing = stream.length - quint32(stream.partial.size());
        const quint32 want = std::min(m_chunkSize, missing);
        if (want > 0) {
            const std::optional<QByteArray> payload = read(want, error);
            if (!payload)
                return std::nullopt;
            stream.partial.append(*payload);
        }
        if (quint32(stream.partial.size()) < stream.length)
            continue;
        RtmpMessage message{stream.typeId, stream.streamId, stream.partial};
        stream.partial.clear();
        if (message.typeId == 1 && message.body.size() >= 4) {
            const quint32 size = readUint(message.body, 0, 4);
            if (size == 0 || size > 0x7fffffff) {
                m_problem = chunkSizeText(size);
                error = m_problem;
                return std::nullopt;
            }
            m_chunkSize = size;
        }
        return message;
    }
}

namespace {

constexpr int kMaxAmfDepth = 16;

// Reads AMF0 values off a body. Every length and count is unsigned and checked against what is
// left before anything is taken; the first problem ends the reading.
class AmfReader
{
public:
    explicit AmfReader(const QByteArray &body)
        : m_body(body)
    {
    }
    bool atEnd() const { return m_at >= m_body.size() || !m_problem.isEmpty(); }
    const QString &problem() const { return m_problem; }

    QVariant value(int depth)
    {
        if (depth > kMaxAmfDepth)
            return fail(tooDeepText());
        const std::optional<quint32> marker = number(1);
        if (!marker)
            return {};
        switch (*marker) {
        case 0x00: { // number
            const std::optional<QByteArray> bytes = take(8);
            if (!bytes)
                return {};
            quint64 bits = 0;
            for (const char byte : *bytes)
                bits = (bits << 8) | quint8(byte);
            double value = 0;
            std::memcpy(&value, &bits, sizeof value);
            return value;
        }
        case 0x01: { // boolean
            const std::optional<quint32> flag = number(1);
            return flag ? QVariant(*flag != 0) : QVariant();
        }
        case 0x02: // string
            return text(2);
        case 0x03: // object
            return properties(depth);
        case 0x05: // null
        case 0x06: // undefined
        case 0x0D: // unsupported
            return {};
        case 0x07: // reference to an earlier object: its index is passed over
            take(2);
            return {};
        case 0x08: // ECMA array: its count is a hint (encoders write 0); the end marker ends it
            if (!number(4))
                return {};
            return properties(depth);
        case 0x0A: { // strict array
            const std::optional<quint32> count = number(4);
            if (!count)
                return {};
            // Each value takes at least its marker.
            if (*count > quint64(left()))
                return fail(pastTheEndText());
            QVariantList list;
            for (quint32 i = 0; i < *count && m_problem.isEmpty(); ++i)
                list.append(value(depth + 1));
            return m_problem.isEmpty() ? QVariant(list) : QVariant();
        }
        case 0x0B: { // date: milliseconds as a number and a time zone nobody uses
            const std::optional<QByteArray> bytes = take(10);
            if (!bytes)
                return {};
            quint64 bits = 0;
            for (int i = 0; i < 8; ++i)
                bits = (bits << 8) | quint8(bytes->at(i));
            double value = 0;
            std::memcpy(&value, &bits, sizeof value);
            return value;
        }
        case 0x0C: // long string
        case 0x0F: // XML document
            return text(4);
        case 0x10: { // typed object: its class name, then its properties
            if (!text(2).isValid())
                return {};
            return properties(depth);
        }
        default:
            return fail(unknownTypeText(*marker));
        }
    }

private:
    qsizetype left() const { return m_body.size() - m_at; }

    QVariant fail(const QString &problem)
    {
        if (m_problem.isEmpty())
            m_problem = problem;
        return {};
    }

    std::optional<QByteArray> take(quint64 count)
    {
        if (!m_problem.isEmpty())
            return std::nullopt;
        if (count > quint64(left())) {
            fail(pastTheEndText());
            return std::nullopt;
        }
        const QByteArray bytes = m_body.mid(m_at, qsizetype(count));
        m_at += qsizetype(count);
        return bytes;
    }

    std::optional<quint32> number(int bytes)
    {
        const std::optional<QByteArray> read = take(quint64(bytes));
        if (!read)
            return std::nullopt;
        return readUint(*read, 0, bytes);
    }

    // A length of lengthBytes, then that many bytes of UTF-8; invalid when they are not all there.
    QVariant text(int lengthBytes)
    {
        const std::optional<quint32> length = number(lengthBytes);
        if (!length)
            return {};
        const std::optional<QByteArray> bytes = take(*length);
        return bytes ? QVariant(QString::fromUtf8(*bytes)) : QVariant();
    }

    // Name and value pairs up to the end marker (an empty name and 0x09).
    QVariant properties(int depth)
    {
        QVariantMap map;
        for (;;) {
            if (left() >= 3 && readUint(m_body, int(m_at), 2) == 0
                && quint8(m_body.at(m_at + 2)) == 0x09) {
                m_at += 3;
                return map;
            }
            const QVariant key = text(2);
            if (!key.isValid())
                return {};
            const QVariant value = this->value(depth + 1);
            if (!m_problem.isEmpty())
                return {};
            map.insert(key.toString(), value);
        }
    }

    const QByteArray &m_body;
    qsizetype m_at = 0;
    QString m_problem;
};

// What waiting for one answer gave: its values, or why there are none.
struct Awaited
{
    std::optional<QVariantList> values;
    QString error;
    bool replyRefused = false; // what the server sent can't be used
    bool timedOut = false;
};

// Reads until a command whose name is one of names (and, when transaction >= 0, that
// transaction); other messages are passed over. asked names the request in the texts.
Awaited awaitCommand(RtmpMessageReader &reader, const QStringList &names, double transaction,
                     const QString &asked)
{
    Awaited awaited;
    for (;;) {
        const std::optional<RtmpMessage> message = reader.next(awaited.error);
        if (!message) {
            if (!reader.problem().isEmpty()) {
                awaited.replyRefused = true;
                awaited.error
                        = tr("the answer to %1 can't be read: %2").arg(asked, reader.problem());
            }
            awaited.timedOut = reader.timedOut();
            return awaited;
        }
        if (message->typeId != 20)
            continue;
        const AmfValues decoded = decodeAmf0(message->body);
        const QVariantList &values = decoded.values;
        if (values.isEmpty() || !names.contains(values.first().toString()))
            continue;
        if (transaction >= 0 && values.value(1).toDouble() != transaction
            && values.first().toString() != QLatin1String("onStatus"))
            continue;
        if (!decoded.problem.isEmpty()) {
            awaited.replyRefused = true;
            awaited.error = tr("the answer to %1 can't be read: %2").arg(asked, decoded.problem);
            return awaited;
        }
        awaited.values = values;
        return awaited;
    }
}

PublishAnswer refusedAnswer(StreamFailure failure)
{
    return {false, failure, streamFailureText(failure)};
}

// A read that failed after a publish was asked for: a server that closes on a refused key is
// refusing it; one that says nothing does not answer.
PublishAnswer readFailureAnswer(PreflightSocket &socket, const Awaited &awaited, bool afterPublish)
{
    if (awaited.replyRefused)
        return {false, StreamFailure::other, awaited.error, true};
    StreamFailure failure = awaited.timedOut ? StreamFailure::noAnswer : socket.failure();
    if (failure == StreamFailure::connectionDropped || failure == StreamFailure::none)
        failure = afterPublish ? StreamFailure::keyRefused : StreamFailure::other;
    PublishAnswer answer = refusedAnswer(failure);
    if (failure == StreamFailure::other)
        answer.error = awaited.error;
    return answer;
}

PublishAnswer writeFailureAnswer(PreflightSocket &socket, const QString &error, bool afterPublish)
{
    Awaited awaited;
    awaited.error = error;
    return readFailureAnswer(socket, awaited, afterPublish);
}

} // namespace

AmfValues decodeAmf0(const QByteArray &body)
{
    AmfReader reader(body);
    AmfValues decoded;
    while (!reader.atEnd()) {
        const QVariant value = reader.value(0);
        if (reader.problem().isEmpty())
            decoded.values.append(value);
    }
    decoded.problem = reader.problem();
    return decoded;
}

QPair<QString, QString> rtmpAppAndStreamName(const QString &url, const QString &key)
{
    QStringList segments = QUrl(url.trimmed(), QUrl::TolerantMode)
                                   .path(QUrl::FullyDecoded)
                                   .split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString app = segments.isEmpty() ? QString() : segments.takeFirst();
    if (!key.isEmpty())
        segments.append(key);
    return {app, segments.join(QLatin1Char('/'))};
}

PublishAnswer rtmpPublishCheck(PreflightSocket &socket, const QString &url, const QString &key,
                               const std::atomic<bool> *cancel)
{
    RtmpMessageReader reader(socket, kMaxAnswerBytes, kAnswerSeconds, cancel);
    const QStringList results{QStringLiteral("_result"), QStringLiteral("_error")};
    const Awaited connected = awaitCommand(reader, results, 1, QStringLiteral("connect"));
    if (!connected.values)
        return readFailureAnswer(socket, connected, false);
    if (connected.values->first().toString() == QLatin1String("_error"))
        return refusedAnswer(StreamFailure::keyRefused);

    const QString name = rtmpAppAndStreamName(url, key).second;
    QString error;
    if (!socket.write(commandMessage("releaseStream", 2, {name}), error)
        || !socket.write(commandMessage("FCPublish", 3, {name}), error)
        || !socket.write(commandMessage("createStream", 4, {}), error))
        return writeFailureAnswer(socket, error, false);
    const Awaited created = awaitCommand(reader, results, 4, QStringLiteral("createStream"));
    if (!created.values)
        return readFailureAnswer(socket, created, false);
    if (created.values->first().toString() == QLatin1String("_error"))
        return refusedAnswer(StreamFailure::keyRefused);
    // The stream id is the server's number: one that is no whole number of 32 bits
    // (NaN, negative, 1e300) is a malformed answer, not a cast.
    const QVariant idValue = created.values->value(3);
    const std::optional<qint64> wholeId = idValue.typeId() == QMetaType::Double
                                                  ? json::truncatedInt64(QJsonValue(idValue.toDouble()))
                                                  : std::nullopt;
    if (!wholeId || *wholeId < 0 || *wholeId > qint64(std::numeric_limits<quint32>::max()))
        return {false, StreamFailure::other,
                tr("the answer to createStream holds no usable stream id"), true};
    const quint32 streamId = quint32(*wholeId);

    if (!socket.write(commandMessage("publish", 5, {name, QStringLiteral("live")}, streamId, 8),
                      error))
        return writeFailureAnswer(socket, error, true);
    const Awaited status
            = awaitCommand(reader, {QStringLiteral("onStatus"), QStringLiteral("_error")}, 5,
                           QStringLiteral("publish"));
    if (!status.values)
        return readFailureAnswer(socket, status, true);
    QString code, level;
    for (const QVariant &value : *status.values) {
        if (value.typeId() == QMetaType::QVariantMap) {
            code = value.toMap().value(QStringLiteral("code")).toString();
            level = value.toMap().value(QStringLiteral("level")).toString();
        }
    }
    if (status.values->first().toString() != QLatin1String("onStatus")
        || code != QLatin1String("NetStream.Publish.Start") || level == QLatin1String("error"))
        return refusedAnswer(StreamFailure::keyRefused);

    // Taken back at once: nothing is shown on the platform beyond a moment's publish.
    QString ignored;
    socket.write(commandMessage("FCUnpublish", 6, {name}), ignored);
    socket.write(commandMessage("deleteStream", 7, {}), ignored);
    return {true, StreamFailure::none, {}};
}

QString withBandwidthTestQuery(const QString &key)
{
    return key + (key.contains(QLatin1Char('?')) ? QStringLiteral("&bandwidthtest=true")
                                                 : QStringLiteral("?bandwidthtest=true"));
}

Verdict verdictFor(ServerKind kind, const Measurement &measurement, int needKbps)
{
    if (measurement.uploadKbps) {
        const int upload = *measurement.uploadKbps;
        if (kind == ServerKind::twitch)
            return double(upload) >= 0.85 * needKbps ? Verdict::ok : Verdict::notEnough;
        if (double(upload) >= 1.5 * needKbps)
            return Verdict::ok;
        return upload >= needKbps ? Verdict::tight : Verdict::notEnough;
    }
    if (measurement.replyRefused || measurement.failure == StreamFailure::keyRefused
        || measurement.failure == StreamFailure::passphraseWrong
        || measurement.failure == StreamFailure::codecRefused)
        return Verdict::refused;
    if (measurement.error.isEmpty() || measurement.connectMs)
        return Verdict::notMeasured;
    return Verdict::unreachable;
}

QString reportLine(const DestinationResult &row)
{
    const QLocale locale;
    const QString upload = locale.toString(row.uploadKbps.value_or(0) / 1000.0, 'f', 1);
    const QString need = locale.toString(row.needKbps / 1000.0, 'f', 1);
    switch (row.verdict) {
    case Verdict::ok:
        if (row.kind == ServerKind::twitch)
            return tr("%1: ok, held %2 Mb/s (the stream needs %3)").arg(row.label, upload, need);
        return tr("%1: ok, %2 Mb/s available (the stream needs %3)").arg(row.label, upload, need);
    case Verdict::tight:
        return tr("%1: tight, %2 Mb/s available and the stream needs %3. Lower the bitrate for "
                  "some headroom.")
                .arg(row.label, upload, need);
    case Verdict::notEnough:
        return tr("%1: not enough, %2 Mb/s available and the stream needs %3. Lower the bitrate "
                  "or stream to fewer places.")
                .arg(row.label, upload, need);
    case Verdict::notMeasured:
        if (row.connectMs)
            return tr("%1: server reachable (%2 ms); upload not measured")
                    .arg(row.label, QString::number(*row.connectMs));
        return tr("%1: server reachable; upload not measured").arg(row.label);
    case Verdict::unreachable:
        if (row.failure != StreamFailure::none && row.failure != StreamFailure::other)
            return tr("%1: %2").arg(row.label, row.detail);
        return tr("%1: can't reach the server (%2)").arg(row.label, row.detail);
    case Verdict::refused:
        // A refusal by the server has its own words; the server's reply refused here says why.
        if (row.failure == StreamFailure::other && row.connectMs)
            return tr("%1: server reachable (%2 ms), but its reply was refused: %3")
                    .arg(row.label, QString::number(*row.connectMs), row.detail);
        return tr("%1: %2").arg(row.label, row.detail);
    }
    return {};
}

} // namespace qiv::streampreflight
