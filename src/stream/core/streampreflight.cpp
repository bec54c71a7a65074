#include "stream/core/streampreflight.h"

#include "model/jsonvalue.h"
#include "stream/core/streamsettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostInfo>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace qiv::streampreflight {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv::streampreflight", text);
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
    const double start = clock();
    const QHostInfo info = QHostInfo::fromName(host);
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
        measurement.failure = StreamFailure::addressNotFound;
        measurement.error = streamFailureText(measurement.failure);
        return measurement;
    }
    measurement.connectMs = int(std::round((clock() - start) * 1000.0));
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
    if (!rtmpHandshake(socket, trimmed, measurement.error)) {
        socket.close();
        return measurement;
    }
    // The key is only known to work once the server took it: publish it for a moment, then
    // measure on a connection of its own that publishes nothing.
    const PublishAnswer answer = rtmpPublishCheck(socket, trimmed, destination.key.trimmed());
    socket.close();
    if (!answer.accepted) {
        measurement.failure = answer.failure;
        measurement.error = answer.error;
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

bool rtmpHandshake(PreflightSocket &socket, const QString &url, QString &error)
{
    QByteArray c0c1(1537, '\0');
    c0c1[0] = 3;
    QRandomGenerator *random = QRandomGenerator::system();
    for (int i = 9; i < c0c1.size(); ++i)
        c0c1[i] = char(random->generate() >> 24);
    if (!socket.write(c0c1, error))
        return false;
    const std::optional<QByteArray> s0s1 = socket.read(1537, error);
    if (!s0s1)
        return false;
    if (!socket.read(1536, error))
        return false;
    if (!socket.write(s0s1->right(1536), error))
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
    const double t0 = clock();
    qint64 total = 0;
    QList<UploadSample> samples;
    QString writeError;
    while (seconds > clock() - t0) {
        if (total >= kMaxProbeBytes || isCancelled(cancel))
            break;
        if (!socket.write(message, writeError))
            break;
        total += message.size();
        samples.append({clock(), total});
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

std::optional<RtmpMessage> RtmpMessageReader::next(QString &error)
{
    for (int guard = 0; guard < 100000; ++guard) {
        const std::optional<QByteArray> first = m_socket.read(1, error);
        if (!first)
            return std::nullopt;
        const int fmt = quint8(first->at(0)) >> 6;
        int csid = quint8(first->at(0)) & 0x3f;
        if (csid == 0) {
            const std::optional<QByteArray> more = m_socket.read(1, error);
            if (!more)
                return std::nullopt;
            csid = 64 + quint8(more->at(0));
        } else if (csid == 1) {
            const std::optional<QByteArray> more = m_socket.read(2, error);
            if (!more)
                return std::nullopt;
            csid = 64 + quint8(more->at(0)) + 256 * quint8(more->at(1));
        }
        ChunkStream &stream = m_streams[csid];
        static constexpr int headerSizes[4] = {11, 7, 3, 0};
        if (headerSizes[fmt] > 0) {
            const std::optional<QByteArray> header = m_socket.read(headerSizes[fmt], error);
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
        if (stream.extended && !m_socket.read(4, error))
            return std::nullopt;
        const int want = int(std::min<qint64>(m_chunkSize, qint64(stream.length) - stream.partial.size()));
        if (want > 0) {
            const std::optional<QByteArray> payload = m_socket.read(want, error);
            if (!payload)
                return std::nullopt;
            stream.partial.append(*payload);
        }
        if (stream.partial.size() < qsizetype(stream.length))
            continue;
        RtmpMessage message{stream.typeId, stream.streamId, stream.partial};
        stream.partial.clear();
        if (message.typeId == 1 && message.body.size() >= 4)
            m_chunkSize = int(std::clamp<quint32>(readUint(message.body, 0, 4) & 0x7fffffff, 1, 16777215));
        return message;
    }
    error = QCoreApplication::translate("qiv::streampreflight::RtmpMessageReader",
                                        "the server sent nothing we understand");
    return std::nullopt;
}

namespace {

QVariant decodeAmfValue(const QByteArray &body, int &at, int depth);

QString decodeAmfShortString(const QByteArray &body, int &at)
{
    if (at + 2 > body.size())
        return {};
    const int length = int(readUint(body, at, 2));
    at += 2;
    const QString text = QString::fromUtf8(body.mid(at, length));
    at += length;
    return text;
}

QVariantMap decodeAmfProperties(const QByteArray &body, int &at, int depth)
{
    QVariantMap map;
    while (at + 3 <= body.size()) {
        if (readUint(body, at, 2) == 0 && quint8(body.at(at + 2)) == 0x09) {
            at += 3;
            break;
        }
        const QString key = decodeAmfShortString(body, at);
        map.insert(key, decodeAmfValue(body, at, depth + 1));
    }
    return map;
}

QVariant decodeAmfValue(const QByteArray &body, int &at, int depth)
{
    if (at >= body.size() || depth > 16) {
        at = int(body.size());
        return {};
    }
    const int marker = quint8(body.at(at++));
    switch (marker) {
    case 0x00: {
        if (at + 8 > body.size())
            break;
        quint64 bits = 0;
        for (int i = 0; i < 8; ++i)
            bits = (bits << 8) | quint8(body.at(at + i));
        at += 8;
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    case 0x01:
        if (at + 1 > body.size())
            break;
        return body.at(at++) != 0;
    case 0x02:
        return decodeAmfShortString(body, at);
    case 0x03:
        return decodeAmfProperties(body, at, depth);
    case 0x05:
    case 0x06:
        return {};
    case 0x08:
        at += 4;
        return decodeAmfProperties(body, at, depth);
    case 0x0A: {
        if (at + 4 > body.size())
            break;
        const quint32 count = readUint(body, at, 4);
        at += 4;
        QVariantList list;
        for (quint32 i = 0; i < count && at < body.size(); ++i)
            list.append(decodeAmfValue(body, at, depth + 1));
        return list;
    }
    case 0x0C: {
        if (at + 4 > body.size())
            break;
        const int length = int(readUint(body, at, 4));
        at += 4;
        const QString text = QString::fromUtf8(body.mid(at, length));
        at += length;
        return text;
    }
    default:
        break;
    }
    // Anything else ends the reading: the values that matter come first.
    at = int(body.size());
    return {};
}

// Reads until a command whose name is one of names (and, when transaction >= 0, that
// transaction); other messages are passed over.
std::optional<QVariantList> awaitCommand(RtmpMessageReader &reader, const QStringList &names,
                                         double transaction, QString &error)
{
    for (int count = 0; count < 200; ++count) {
        const std::optional<RtmpMessage> message = reader.next(error);
        if (!message)
            return std::nullopt;
        if (message->typeId != 20)
            continue;
        const QVariantList values = decodeAmf0(message->body);
        if (values.isEmpty() || !names.contains(values.first().toString()))
            continue;
        if (transaction >= 0 && values.value(1).toDouble() != transaction
            && values.first().toString() != QLatin1String("onStatus"))
            continue;
        return values;
    }
    error = tr("no answer");
    return std::nullopt;
}

PublishAnswer refusedAnswer(StreamFailure failure)
{
    return {false, failure, streamFailureText(failure)};
}

// A read that failed after a publish was asked for: a server that closes on a refused key is
// refusing it; one that says nothing does not answer.
PublishAnswer readFailureAnswer(PreflightSocket &socket, const QString &error, bool afterPublish)
{
    StreamFailure failure = socket.failure();
    if (failure == StreamFailure::connectionDropped || failure == StreamFailure::none)
        failure = afterPublish ? StreamFailure::keyRefused : StreamFailure::other;
    PublishAnswer answer = refusedAnswer(failure);
    if (failure == StreamFailure::other)
        answer.error = error;
    return answer;
}

} // namespace

QVariantList decodeAmf0(const QByteArray &body)
{
    QVariantList values;
    int at = 0;
    while (at < body.size())
        values.append(decodeAmfValue(body, at, 0));
    return values;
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

PublishAnswer rtmpPublishCheck(PreflightSocket &socket, const QString &url, const QString &key)
{
    RtmpMessageReader reader(socket);
    QString error;
    const std::optional<QVariantList> connected
            = awaitCommand(reader, {QStringLiteral("_result"), QStringLiteral("_error")}, 1, error);
    if (!connected)
        return readFailureAnswer(socket, error, false);
    if (connected->first().toString() == QLatin1String("_error"))
        return refusedAnswer(StreamFailure::keyRefused);

    const QString name = rtmpAppAndStreamName(url, key).second;
    if (!socket.write(commandMessage("releaseStream", 2, {name}), error)
        || !socket.write(commandMessage("FCPublish", 3, {name}), error)
        || !socket.write(commandMessage("createStream", 4, {}), error))
        return readFailureAnswer(socket, error, false);
    const std::optional<QVariantList> created
            = awaitCommand(reader, {QStringLiteral("_result"), QStringLiteral("_error")}, 4, error);
    if (!created)
        return readFailureAnswer(socket, error, false);
    if (created->first().toString() == QLatin1String("_error"))
        return refusedAnswer(StreamFailure::keyRefused);
    // The stream id is the server's number: one that is no whole number of 32 bits
    // (NaN, negative, 1e300) is a malformed answer, not a cast.
    const QVariant idValue = created->value(3);
    const std::optional<qint64> wholeId = idValue.typeId() == QMetaType::Double
                                                  ? json::truncatedInt64(QJsonValue(idValue.toDouble()))
                                                  : std::nullopt;
    if (!wholeId || *wholeId < 0 || *wholeId > qint64(std::numeric_limits<quint32>::max())) {
        PublishAnswer answer = refusedAnswer(StreamFailure::other);
        answer.error = tr("the server's answer to createStream holds no usable stream id");
        return answer;
    }
    const quint32 streamId = quint32(*wholeId);

    if (!socket.write(commandMessage("publish", 5, {name, QStringLiteral("live")}, streamId, 8),
                      error))
        return readFailureAnswer(socket, error, true);
    const std::optional<QVariantList> status = awaitCommand(
            reader, {QStringLiteral("onStatus"), QStringLiteral("_error")}, 5, error);
    if (!status)
        return readFailureAnswer(socket, error, true);
    QString code, level;
    for (const QVariant &value : *status) {
        if (value.typeId() == QMetaType::QVariantMap) {
            code = value.toMap().value(QStringLiteral("code")).toString();
            level = value.toMap().value(QStringLiteral("level")).toString();
        }
    }
    if (status->first().toString() != QLatin1String("onStatus")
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
    if (measurement.failure == StreamFailure::keyRefused
        || measurement.failure == StreamFailure::passphraseWrong
        || measurement.failure == StreamFailure::codecRefused)
        return Verdict::refused;
    if (measurement.error.isEmpty() || measurement.connectMs)
        return Verdict::notMeasured;
    return Verdict::unreachable;
}

QString reportLine(const DestinationResult &row)
{
    const QString upload = QString::number(row.uploadKbps.value_or(0) / 1000.0, 'f', 1);
    const QString need = QString::number(row.needKbps / 1000.0, 'f', 1);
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
        return tr("%1: %2").arg(row.label, row.detail);
    }
    return {};
}

} // namespace qiv::streampreflight
