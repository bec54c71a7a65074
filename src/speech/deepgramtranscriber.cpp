#include "speech/deepgramtranscriber.h"

#include "cloud/gatewayclient.h"
#include "cloud/secretseal.h"
#include "cloud/serviceorigins.h"
#include "speech/audiocapture.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QSettings>
#include <QUrlQuery>
#include <QWebSocket>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace qiv {

namespace {

const QString kDefaultEndpoint = QStringLiteral("wss://api.deepgram.com/v1/listen");
const QString kGatewayStreamPath = QStringLiteral("/v1/asr/deepgram/stream");
const QString kKeepAlive = QStringLiteral("{\"type\":\"KeepAlive\"}");
const QString kCloseStream = QStringLiteral("{\"type\":\"CloseStream\"}");

} // namespace

QString keepHexDigits(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F'))
            out.append(c);
    }
    return out;
}

DeepgramTranscriber::DeepgramTranscriber(int captureRate, QAudioFormat::SampleFormat captureFormat,
                                         const QString &mode, QObject *parent)
    : Transcriber(parent)
    , m_requestedRate(captureRate)
    , m_requestedFormat(captureFormat)
    , m_mode(mode)
    , m_clock(&Clock::system())
    , m_keepAliveTimer(Clock::system(), 0, false, [this] { sendKeepAlive(); })
    , m_reconnectTimer(Clock::system(), 0, true, [this] { reconnectIfIdle(); })
{ }

void DeepgramTranscriber::setClock(Clock &clock)
{
    m_clock = &clock;
    m_keepAliveTimer.setClock(clock);
    m_reconnectTimer.setClock(clock);
}

DeepgramTranscriber::~DeepgramTranscriber()
{
    stop();
}

bool DeepgramTranscriber::isOnFallbackInput()
{
    return m_capture && m_capture->isOnFallbackInput();
}

EngineHealth DeepgramTranscriber::takeHealth()
{
    EngineHealth health;
    health.emptyFinals = m_emptyFinals;
    health.reconnects = m_disconnects;
    health.activity = m_disconnects + m_emptyFinals;
    m_disconnects = 0;
    m_emptyFinals = 0;
    return health;
}

bool DeepgramTranscriber::authorize(Authorization *out)
{
    const QString key = keepHexDigits(
            SecretSeal::readSecret(QStringLiteral("detection/deepgramApiKey")));
    if (!key.isEmpty()) {
        out->header = "Token " + key.toUtf8();
        out->url = QUrl(QSettings()
                                .value(QStringLiteral("detection/deepgramEndpoint"), kDefaultEndpoint)
                                .toString());
        return true;
    }
    const QString token = GatewayClient::accountToken();
    if (token.isEmpty())
        return false;
    out->header = "Bearer " + token.toUtf8();
    // The gateway's own host and port; its origin is https, or http to a loopback host.
    QUrl url(gatewayOrigin());
    url.setScheme(url.scheme() == QLatin1String("http") ? QStringLiteral("ws")
                                                        : QStringLiteral("wss"));
    url.setPath(kGatewayStreamPath);
    url.setQuery(QString());
    out->url = url;
    return true;
}

QString DeepgramTranscriber::languageQueryValue(const QString &language, const QString &model)
{
    const QString lang = language.toLower();
    if (lang.isEmpty() || lang == QLatin1String("auto"))
        return QStringLiteral("multi");
    if (model.startsWith(QLatin1String("nova-3")) && lang != QLatin1String("en")
        && !lang.startsWith(QLatin1String("en-")))
        return QStringLiteral("multi");
    return lang;
}

QUrl DeepgramTranscriber::streamUrl(const QUrl &endpoint, int captureRate)
{
    QSettings settings;
    const QString model
            = settings.value(QStringLiteral("detection/deepgramModel"), QStringLiteral("nova-3"))
                      .toString();
    const QString language = settings.value(QStringLiteral("detection/language")).toString();
    QUrlQuery query;
    query.setQueryItems({
            {QStringLiteral("model"), model},
            {QStringLiteral("encoding"), QStringLiteral("linear16")},
            {QStringLiteral("sample_rate"), QString::number(captureRate)},
            {QStringLiteral("channels"), QStringLiteral("1")},
            {QStringLiteral("interim_results"), QStringLiteral("true")},
            {QStringLiteral("smart_format"), QStringLiteral("false")},
            {QStringLiteral("endpointing"), QStringLiteral("10")},
            {QStringLiteral("mip_opt_out"), QStringLiteral("true")},
            {QStringLiteral("utterance_end_ms"), QStringLiteral("1000")},
            {QStringLiteral("language"), languageQueryValue(language, model)},
    });
    QUrl url = endpoint;
    url.setQuery(query);
    return url;
}

bool DeepgramTranscriber::isSafeStreamUrl(const QUrl &url)
{
    // The WebSocket schemes follow the rule of the HTTP ones: TLS, or plain to a loopback host.
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("wss") && scheme != QLatin1String("ws"))
        return false;
    QUrl http = url;
    http.setScheme(scheme == QLatin1String("wss") ? QStringLiteral("https")
                                                  : QStringLiteral("http"));
    return isSafeServiceUrl(http);
}

void DeepgramTranscriber::start()
{
    if (m_running)
        return;
    if (!m_capture) {
        m_capture = new AudioCapture(true, this,
                                     CaptureWatch::Settings{8000, 2000, 1500, 2000, 1000});
        connect(m_capture, &AudioCapture::captureLost, this, &Transcriber::captureLost);
        connect(m_capture, &AudioCapture::captureRecovered, this, &Transcriber::captureRecovered);
        connect(m_capture, &AudioCapture::audioReady, this, &DeepgramTranscriber::onAudioReady);
        connect(m_capture, &AudioCapture::reopened, this,
                &DeepgramTranscriber::onCaptureReopened);
    }
    m_running = true;
    m_consecutiveDrops = 0;
    // An input that will not open is reported lost and retried by the watch; the reopen that
    // follows connects.
    m_capture->start();
    if (m_capture->hasSource())
        connectSocket();
}

void DeepgramTranscriber::stop()
{
    if (!m_running && !m_socket && !(m_capture && m_capture->hasSource()))
        return;
    m_running = false;
    m_keepAliveTimer.stop();
    closeSocket(true);
    m_socketOpen = false;
    if (m_capture)
        m_capture->stop();
}

void DeepgramTranscriber::closeSocket(bool sendCloseStream)
{
    if (!m_socket)
        return;
    QWebSocket *socket = m_socket;
    m_socket = nullptr;
    if (sendCloseStream && m_socketOpen)
        socket->sendTextMessage(kCloseStream);
    socket->close(QWebSocketProtocol::CloseCodeNormal, QString());
    socket->deleteLater();
}

void DeepgramTranscriber::connectSocket()
{
    Authorization auth;
    if (!authorize(&auth)) {
        if (m_running)
            Q_EMIT cloudGaveUp();
        return;
    }
    if (!isSafeStreamUrl(auth.url)) {
        // The key or token never crosses the network in the clear.
        qWarning("speech: the cloud stream address is not a secure (wss) address; not connecting");
        if (m_running)
            Q_EMIT cloudGaveUp();
        return;
    }
    const int rate = m_capture ? m_capture->format().sampleRate : 16000;
    QNetworkRequest request(streamUrl(auth.url, rate));
    request.setRawHeader("Authorization", auth.header);

    auto *socket = new QWebSocket(QString(), QWebSocketProtocol::Version13, this);
    m_socket = socket;
    m_socketOpen = false;
    connect(socket, &QWebSocket::connected, this, [this, socket] { onSocketConnected(socket); });
    connect(socket, &QWebSocket::disconnected, this,
            [this, socket] { onSocketDisconnected(socket); });
    connect(socket, &QWebSocket::textMessageReceived, this, &DeepgramTranscriber::onMessage);
    connect(socket, &QWebSocket::binaryMessageReceived, this,
            [this](const QByteArray &bytes) { onMessage(QString::fromUtf8(bytes)); });
    socket->open(request);
}

void DeepgramTranscriber::onSocketConnected(QWebSocket *socket)
{
    if (socket != m_socket)
        return;
    m_socketOpen = true;
    m_connectedAtMs = m_clock->monotonicMs();
    m_keepAliveTimer.start(m_timings.keepAliveMs);
}

void DeepgramTranscriber::sendKeepAlive()
{
    if (m_socket && m_socketOpen)
        m_socket->sendTextMessage(kKeepAlive);
}

void DeepgramTranscriber::onSocketDisconnected(QWebSocket *socket)
{
    // A socket that is no longer the current one (after stop or a reopen) may report late;
    // it must not clear the connection that replaced it.
    if (socket != m_socket)
        return;
    const bool wasOpen = m_socketOpen;
    m_socketOpen = false;
    m_keepAliveTimer.stop();
    const qint64 lived = wasOpen ? m_clock->monotonicMs() - m_connectedAtMs : 0;
    m_socket = nullptr;
    socket->deleteLater();
    ++m_disconnects;
    const int n = ++m_consecutiveDrops;
    if (!m_running)
        return;
    if (lived > m_timings.livedMs && n <= m_timings.maxRetries) {
        m_reconnectTimer.start(std::min(m_timings.waitStepMs * n, m_timings.waitMaxMs));
        return;
    }
    Q_EMIT cloudGaveUp();
}

void DeepgramTranscriber::reconnectIfIdle()
{
    if (m_running && !m_socket)
        connectSocket();
}

void DeepgramTranscriber::onCaptureReopened(int previousRate)
{
    if (!m_running)
        return;
    if (m_socket) {
        if (m_capture->format().sampleRate == previousRate)
            return;
        // A new rate needs a new stream: close this one without counting a drop.
        disconnect(m_socket, nullptr, this, nullptr);
        closeSocket(true);
        m_socketOpen = false;
        m_keepAliveTimer.stop();
    }
    connectSocket();
}

void DeepgramTranscriber::onMessage(const QString &text)
{
    m_consecutiveDrops = 0;
    handleResults(text);
}

void DeepgramTranscriber::handleResults(const QString &message)
{
    const QJsonDocument doc = QJsonDocument::fromJson(message.toUtf8());
    if (!doc.isObject())
        return;
    const QJsonObject object = doc.object();
    if (object.value(QLatin1String("type")).toString() != QLatin1String("Results"))
        return;
    const QJsonArray alternatives = object.value(QLatin1String("channel"))
                                            .toObject()
                                            .value(QLatin1String("alternatives"))
                                            .toArray();
    if (alternatives.isEmpty())
        return;
    const QJsonObject first = alternatives.first().toObject();
    const QString transcript = first.value(QLatin1String("transcript")).toString().trimmed();
    const bool isFinal = object.value(QLatin1String("is_final")).toBool(false);
    if (transcript.isEmpty()) {
        if (isFinal)
            ++m_emptyFinals;
        return;
    }
    if (!isFinal) {
        Q_EMIT partial(transcript);
        return;
    }
    LineTiming timing;
    if (object.contains(QLatin1String("start"))) {
        timing.start = object.value(QLatin1String("start")).toDouble();
        timing.end = timing.start + object.value(QLatin1String("duration")).toDouble();
    }
    for (const QJsonValue &value : first.value(QLatin1String("words")).toArray()) {
        const QJsonObject word = value.toObject();
        if (!word.contains(QLatin1String("start")) || !word.contains(QLatin1String("end")))
            continue;
        timing.words.append({word.value(QLatin1String("word")).toString(),
                             word.value(QLatin1String("start")).toDouble(),
                             word.value(QLatin1String("end")).toDouble()});
    }
    if (timing.end >= 0 || !timing.words.isEmpty())
        Q_EMIT finalTiming(timing);
    Q_EMIT finalText(transcript);
}

void DeepgramTranscriber::onAudioReady(const QByteArray &bytes)
{
    emitCapturedAudio(bytes);
    // Audio that arrives while no socket is open is not kept.
    if (m_socketOpen && m_socket)
        sendAudio(bytes);
}

void DeepgramTranscriber::emitCapturedAudio(const QByteArray &bytes)
{
    const AudioCapture::Format format = m_capture->format();
    if (format.sampleFormat != QAudioFormat::Float && format.sampleFormat != QAudioFormat::Int16)
        return;
    std::vector<float> mono = m_converter.convert(bytes, format.sampleRate, format.channelCount,
                                                  format.sampleFormat, format.channels);
    if (!mono.empty())
        Q_EMIT audioCaptured(std::move(mono));
}

void DeepgramTranscriber::toStreamSamples(const QByteArray &bytes,
                                          QAudioFormat::SampleFormat format, int channelCount,
                                          const ChannelList &channels, std::vector<int16_t> *mono,
                                          std::vector<float> *scratch)
{
    // The buffers are kept from chunk to chunk and mixed in place (frame f lands at f, which
    // its own and earlier frames no longer need), so a chunk allocates nothing once warm.
    mono->clear();
    channelCount = std::max(channelCount, 1);
    if (format == QAudioFormat::Float) {
        const int frames = int(bytes.size() / qsizetype(sizeof(float)) / channelCount);
        if (frames <= 0)
            return;
        scratch->resize(size_t(frames) * size_t(channelCount));
        std::memcpy(scratch->data(), bytes.constData(), scratch->size() * sizeof(float));
        mixToMonoFloat(scratch->data(), frames, channelCount, scratch->data(), channels);
        mono->resize(size_t(frames));
        for (int i = 0; i < frames; ++i)
            (*mono)[size_t(i)] = int16_t((*scratch)[size_t(i)] * 32767.0f);
    } else if (format == QAudioFormat::Int16) {
        const int frames = int(bytes.size() / qsizetype(sizeof(int16_t)) / channelCount);
        if (frames <= 0)
            return;
        mono->resize(size_t(frames) * size_t(channelCount));
        std::memcpy(mono->data(), bytes.constData(), mono->size() * sizeof(int16_t));
        mixToMonoInt16(mono->data(), frames, channelCount, mono->data(), channels);
        mono->resize(size_t(frames));
    }
}

void DeepgramTranscriber::sendAudio(const QByteArray &bytes)
{
    const AudioCapture::Format format = m_capture->format();
    toStreamSamples(bytes, format.sampleFormat, format.channelCount, format.channels,
                    &m_sendSamples, &m_sendScratch);
    if (m_sendSamples.empty())
        return;
    m_sendBytes.resize(qsizetype(m_sendSamples.size() * sizeof(int16_t)));
    auto *out = reinterpret_cast<uchar *>(m_sendBytes.data());
    for (size_t i = 0; i < m_sendSamples.size(); ++i)
        qToLittleEndian<qint16>(m_sendSamples[i], out + i * 2);
    m_socket->sendBinaryMessage(m_sendBytes);
}

} // namespace qiv
