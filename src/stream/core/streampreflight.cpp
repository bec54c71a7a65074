#include "stream/core/streampreflight.h"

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

// A whole message in one type-0 chunk on chunk stream csid, message stream 0.
QByteArray chunk(int csid, int typeId, const QByteArray &body)
{
    QByteArray out;
    out.append(char(csid & 0x3f));
    putUint(out, 0, 3);
    putUint(out, quint32(body.size()), 3);
    out.append(char(typeId));
    putUint(out, 0, 4);
    return out + body;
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
            return std::nullopt;
        }
    } else {
        m_socket = std::make_unique<QTcpSocket>();
        m_socket->connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
        if (!m_socket->waitForConnected(m_waitMs)) {
            error = socketErrorText(*m_socket);
            return std::nullopt;
        }
    }
    return double(elapsed.nsecsElapsed()) / 1e9;
}

bool QtPreflightSocket::write(const QByteArray &bytes, QString &error)
{
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState) {
        error = tr("the connection closed");
        return false;
    }
    if (m_socket->write(bytes) < bytes.size()) {
        error = socketErrorText(*m_socket);
        return false;
    }
    while (m_socket->bytesToWrite() > 0) {
        if (!m_socket->waitForBytesWritten(m_waitMs)) {
            error = socketErrorText(*m_socket);
            return false;
        }
    }
    return true;
}

std::optional<QByteArray> QtPreflightSocket::read(int count, QString &error)
{
    if (!m_socket) {
        error = tr("the connection closed");
        return std::nullopt;
    }
    QByteArray held;
    while (held.size() < count) {
        if (m_socket->bytesAvailable() <= 0 && !m_socket->waitForReadyRead(m_waitMs)) {
            error = socketErrorText(*m_socket);
            return std::nullopt;
        }
        held.append(m_socket->read(count - held.size()));
    }
    return held;
}

void QtPreflightSocket::close()
{
    if (m_socket)
        m_socket->abort();
    m_socket.reset();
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
        measurement.error = tr("the address doesn't resolve");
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
        socket.close();
        return measurement;
    }
    measurement.connectMs = int(std::round(*connected * 1000.0));
    if (!rtmpHandshake(socket, trimmed, measurement.error)) {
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
        return tr("%1: can't reach the server (%2)").arg(row.label, row.detail);
    }
    return {};
}

} // namespace qiv::streampreflight
