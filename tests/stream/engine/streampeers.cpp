#include "streampeers.h"

#include "support/tcpfaultproxy.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cmath>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qiv::test {

namespace {

bool run(const QString &program, const QStringList &arguments, QByteArray *out = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return false;
    if (out)
        *out = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool waitForPort(quint16 port, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const int fd = connectToLoopback(port);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
        QThread::msleep(20);
    }
    return false;
}

void stopProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

} // namespace

PublishCheck::PublishCheck(QString acceptedKey)
    : m_key(std::move(acceptedKey))
{
    m_listener = listenOnLoopback(&m_port);
    m_thread = std::thread([this] { serve(); });
}

PublishCheck::~PublishCheck()
{
    m_running = false;
    ::shutdown(m_listener, SHUT_RDWR);
    m_thread.join();
    ::close(m_listener);
}

void PublishCheck::serve()
{
    while (m_running) {
        pollfd poller{m_listener, POLLIN, 0};
        if (::poll(&poller, 1, 50) <= 0)
            continue;
        const int client = ::accept(m_listener, nullptr, nullptr);
        if (client < 0)
            continue;
        QByteArray request;
        char buffer[4096];
        for (;;) {
            pollfd reader{client, POLLIN, 0};
            if (::poll(&reader, 1, 2000) <= 0)
                break;
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            request.append(buffer, got);
            const qsizetype end = request.indexOf("\r\n\r\n");
            if (end < 0)
                continue;
            qsizetype length = 0;
            const qsizetype header = request.toLower().indexOf("content-length:");
            if (header >= 0 && header < end)
                length = request.mid(header + 15, request.indexOf("\r\n", header) - header - 15)
                                 .trimmed()
                                 .toLongLong();
            if (request.size() >= end + 4 + length)
                break;
        }
        // The stream name nginx passes is the key; keys beginning with the accepted one pass.
        QByteArray name;
        const qsizetype at = request.indexOf("name=");
        if (at >= 0) {
            name = request.mid(at + 5);
            name = name.left(name.indexOf('&') >= 0 ? name.indexOf('&') : name.size());
            name = QByteArray::fromPercentEncoding(name.trimmed());
        }
        {
            std::lock_guard lock(m_lock);
            m_requests.append(request);
        }
        const bool accepted = !name.isEmpty() && name.startsWith(m_key.toUtf8());
        if (!accepted)
            ++m_refused;
        const QByteArray answer = accepted ? "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n"
                                             "Connection: close\r\n\r\n"
                                           : "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n"
                                             "Connection: close\r\n\r\n";
        ::send(client, answer.constData(), size_t(answer.size()), MSG_NOSIGNAL);
        ::close(client);
    }
}

QList<QByteArray> PublishCheck::requests() const
{
    std::lock_guard lock(m_lock);
    return m_requests;
}

NginxRtmp::NginxRtmp(const QString &acceptedKey, bool tls)
    : m_check(acceptedKey)
{
    const QString dir = m_dir.path();
    QDir().mkpath(dir + QStringLiteral("/rec"));
    QDir().mkpath(dir + QStringLiteral("/logs"));
    m_port = freeLoopbackPort();
    QString streamBlock;
    if (tls) {
        m_tlsPort = freeLoopbackPort();
        QFile ext(dir + QStringLiteral("/ext.cnf"));
        ext.open(QIODevice::WriteOnly);
        ext.write("subjectAltName=IP:127.0.0.1\n");
        ext.close();
        const QString ec = QStringLiteral("ec");
        run(QStringLiteral("openssl"),
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), ec,
             QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
             QStringLiteral("-nodes"), QStringLiteral("-keyout"), dir + QStringLiteral("/ca.key"),
             QStringLiteral("-out"), dir + QStringLiteral("/ca.crt"), QStringLiteral("-days"),
             QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=qiv test CA"),
             QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
             QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")});
        run(QStringLiteral("openssl"),
            {QStringLiteral("req"), QStringLiteral("-newkey"), ec, QStringLiteral("-pkeyopt"),
             QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
             QStringLiteral("-keyout"), dir + QStringLiteral("/server.key"), QStringLiteral("-out"),
             dir + QStringLiteral("/server.csr"), QStringLiteral("-subj"),
             QStringLiteral("/CN=127.0.0.1")});
        run(QStringLiteral("openssl"),
            {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
             dir + QStringLiteral("/server.csr"), QStringLiteral("-CA"),
             dir + QStringLiteral("/ca.crt"), QStringLiteral("-CAkey"),
             dir + QStringLiteral("/ca.key"), QStringLiteral("-CAcreateserial"),
             QStringLiteral("-out"), dir + QStringLiteral("/server.crt"), QStringLiteral("-days"),
             QStringLiteral("2"), QStringLiteral("-extfile"), dir + QStringLiteral("/ext.cnf")});
        streamBlock = QStringLiteral("stream {\n  server {\n    listen 127.0.0.1:%1 ssl;\n"
                                     "    ssl_certificate %2/server.crt;\n"
                                     "    ssl_certificate_key %2/server.key;\n"
                                     "    proxy_pass 127.0.0.1:%3;\n  }\n}\n")
                              .arg(m_tlsPort)
                              .arg(dir)
                              .arg(m_port);
    }
    const QString config
            = QStringLiteral("daemon off;\nmaster_process off;\npid %1/nginx.pid;\n"
                             "error_log %1/logs/error.log info;\n"
                             "load_module /usr/lib/nginx/modules/ngx_rtmp_module.so;\n"
                             "load_module /usr/lib/nginx/modules/ngx_stream_module.so;\n"
                             "events { worker_connections 64; }\n"
                             "rtmp {\n  server {\n    listen 127.0.0.1:%2;\n"
                             "    application live {\n      live on;\n      record all;\n"
                             "      record_path %1/rec;\n      record_unique off;\n"
                             "      on_publish http://127.0.0.1:%3/publish;\n    }\n  }\n}\n")
                      .arg(dir)
                      .arg(m_port)
                      .arg(m_check.port())
              + streamBlock;
    QFile file(dir + QStringLiteral("/nginx.conf"));
    file.open(QIODevice::WriteOnly);
    file.write(config.toUtf8());
    file.close();
    m_tls = tls;
    m_running = launch(tls);
}

bool NginxRtmp::launch(bool tls)
{
    const QString dir = m_dir.path();
    m_nginx.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_nginx.start(QStringLiteral("/usr/sbin/nginx"),
                  {QStringLiteral("-p"), dir, QStringLiteral("-e"),
                   dir + QStringLiteral("/logs/error.log"), QStringLiteral("-c"),
                   dir + QStringLiteral("/nginx.conf")});
    const bool running = m_nginx.waitForStarted(5000) && waitForPort(m_port, 5000)
                         && (!tls || waitForPort(m_tlsPort, 5000));
    if (!running) {
        QFile log(dir + QStringLiteral("/logs/error.log"));
        if (log.open(QIODevice::ReadOnly))
            qWarning().noquote() << "nginx did not start:" << log.readAll();
    }
    return running;
}

void NginxRtmp::stop()
{
    stopProcess(m_nginx);
    m_running = false;
}

bool NginxRtmp::restart()
{
    if (m_running)
        return true;
    m_running = launch(m_tls);
    return m_running;
}

NginxRtmp::~NginxRtmp()
{
    stopProcess(m_nginx);
}

QString NginxRtmp::caFile() const
{
    return m_dir.path() + QStringLiteral("/ca.crt");
}

QString NginxRtmp::url(const QString &key, quint16 port) const
{
    return QStringLiteral("rtmp://127.0.0.1:%1/live/%2").arg(port ? port : m_port).arg(key);
}

QString NginxRtmp::tlsUrl(const QString &key) const
{
    return QStringLiteral("rtmps://127.0.0.1:%1/live/%2").arg(m_tlsPort).arg(key);
}

QStringList NginxRtmp::recordedFiles() const
{
    return QDir(m_dir.path() + QStringLiteral("/rec")).entryList(QDir::Files);
}

QString NginxRtmp::recording(const QString &key, int timeoutMs) const
{
    const QString path = m_dir.path() + QStringLiteral("/rec/") + key + QStringLiteral(".flv");
    // nginx closes the file when the publisher leaves; wait until its size settles.
    QDeadlineTimer deadline(timeoutMs);
    qint64 last = -1;
    while (!deadline.hasExpired()) {
        const qint64 size = QFileInfo(path).size();
        if (size > 0 && size == last)
            return path;
        last = size;
        QThread::msleep(200);
    }
    return QFileInfo::exists(path) ? path : QString();
}

SrtListener::SrtListener(const QString &passphrase, bool listenNow)
    : m_passphrase(passphrase)
{
    m_port = freeLoopbackPort();
    if (listenNow)
        start();
}

bool SrtListener::start()
{
    QString input = QStringLiteral("srt://127.0.0.1:%1?mode=listener").arg(m_port);
    if (!m_passphrase.isEmpty())
        input += QStringLiteral("&passphrase=") + m_passphrase;
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(m_dir.path() + QStringLiteral("/received.ts"));
    m_process.start(
            QStringLiteral("srt-live-transmit"),
            {QStringLiteral("-a:no"), QStringLiteral("-q"), input, QStringLiteral("file://con")});
    m_running = m_process.waitForStarted(5000);
    // SRT is UDP: give the listener a moment to bind before a caller tries it.
    QThread::msleep(300);
    return m_running;
}

SrtListener::~SrtListener()
{
    stopProcess(m_process);
}

QString SrtListener::url() const
{
    return QStringLiteral("srt://127.0.0.1:%1").arg(m_port);
}

QString SrtListener::received(int timeoutMs)
{
    m_process.waitForFinished(timeoutMs);
    stopProcess(m_process);
    const QString path = m_dir.path() + QStringLiteral("/received.ts");
    return QFileInfo(path).size() > 0 ? path : QString();
}

QImage streamTestPicture(int n)
{
    QImage image(320, 180, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((n * 37) % 360, 200, 200));
    QPainter painter(&image);
    painter.fillRect((n * 4) % 300, 30, 20, 120, Qt::white);
    return image;
}

StreamStartOptions smallStreamOptions(const QStringList &urls, int audioChannels, int bitrateKbps)
{
    StreamStartOptions options;
    options.url = urls.value(0);
    options.extraUrls = urls.mid(1);
    options.width = 320;
    options.height = 180;
    options.fps = 30;
    options.bitrateKbps = bitrateKbps;
    options.keyframeSeconds = 1;
    options.audioChannels = audioChannels;
    options.audioKbps = 96;
    options.encoding.quality = "speed";
    return options;
}

QJsonObject probeMedia(const QString &path)
{
    QByteArray out;
    if (path.isEmpty()
        || !run(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_streams"),
                 QStringLiteral("-show_format"), QStringLiteral("-of"), QStringLiteral("json"),
                 path},
                &out))
        return {};
    return QJsonDocument::fromJson(out).object();
}

QJsonObject firstStream(const QJsonObject &probe, const QString &type)
{
    for (const QJsonValue &value : probe.value(QStringLiteral("streams")).toArray()) {
        if (value.toObject().value(QStringLiteral("codec_type")).toString() == type)
            return value.toObject();
    }
    return {};
}

int countStreams(const QJsonObject &probe, const QString &type)
{
    int count = 0;
    for (const QJsonValue &value : probe.value(QStringLiteral("streams")).toArray())
        count += value.toObject().value(QStringLiteral("codec_type")).toString() == type;
    return count;
}

namespace {

// ffprobe's csv lines of the entries for the file's first video stream.
QList<QByteArray> probeFirstVideo(const QString &path, const QString &entries)
{
    QByteArray out;
    run(QStringLiteral("ffprobe"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
         QStringLiteral("v:0"), QStringLiteral("-show_entries"), entries, QStringLiteral("-of"),
         QStringLiteral("csv=p=0"), path},
        &out);
    return out.split('\n');
}

} // namespace

QList<VideoPacket> videoPackets(const QString &path)
{
    QList<VideoPacket> packets;
    for (const QByteArray &line : probeFirstVideo(path, QStringLiteral("packet=pts_time,flags"))) {
        const QList<QByteArray> fields = line.trimmed().split(',');
        if (fields.size() >= 2)
            packets.append({fields.at(0).toDouble(), fields.at(1).startsWith('K')});
    }
    return packets;
}

QList<double> keyFrameSeconds(const QString &path)
{
    QList<double> keys;
    for (const VideoPacket &packet : videoPackets(path)) {
        if (packet.key)
            keys.append(packet.seconds);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

QList<double> decodedPictureSeconds(const QString &path)
{
    QList<double> seconds;
    for (const QByteArray &line :
         probeFirstVideo(path, QStringLiteral("frame=best_effort_timestamp_time"))) {
        bool ok = false;
        const double value = line.split(',').first().trimmed().toDouble(&ok);
        if (ok)
            seconds.append(value);
    }
    return seconds;
}

bool hasClosedCaptions(const QString &path)
{
    QByteArray out;
    run(QStringLiteral("ffprobe"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
         QStringLiteral("v:0"), QStringLiteral("-read_intervals"), QStringLiteral("%+#5"),
         QStringLiteral("-show_frames"), path},
        &out);
    return out.contains("ATSC A53 Part 4 Closed Captions");
}

QString closedCaptionText(const QString &path)
{
    QByteArray out;
    QString escaped = path;
    escaped.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    run(QStringLiteral("ffmpeg"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
         QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("movie=%1[out0+subcc]").arg(escaped), QStringLiteral("-map"),
         QStringLiteral("0:s"), QStringLiteral("-f"), QStringLiteral("srt"), QStringLiteral("-")},
        &out);
    return QString::fromUtf8(out);
}

// The share of the sound's energy at 1 kHz against 1.6 kHz (Goertzel), after the first second.
double firstChangedPictureSeconds(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("info"), QStringLiteral("-i"), path,
                  QStringLiteral("-map"), QStringLiteral("0:v:0"), QStringLiteral("-vf"),
                  QStringLiteral("signalstats,metadata=mode=print:key=lavfi.signalstats.YAVG"),
                  QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    if (!ffmpeg.waitForFinished(60000))
        return -1;
    // Lines of "frame:N pts:P pts_time:T", each followed by "lavfi.signalstats.YAVG=Y".
    double time = -1;
    double first = -1;
    for (const QByteArray &line : ffmpeg.readAllStandardError().split('\n')) {
        const qsizetype at = line.indexOf("pts_time:");
        if (at >= 0) {
            time = line.mid(at + 9).trimmed().toDouble();
            continue;
        }
        const qsizetype luma = line.indexOf("YAVG=");
        if (luma < 0 || time < 0)
            continue;
        const double value = line.mid(luma + 5).trimmed().toDouble();
        if (first < 0)
            first = value;
        else if (std::abs(value - first) > first / 10)
            return time;
    }
    return -1;
}

QList<double> pictureLuma(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("info"), QStringLiteral("-i"), path,
                  QStringLiteral("-map"), QStringLiteral("0:v:0"), QStringLiteral("-vf"),
                  QStringLiteral("signalstats,metadata=print:key=lavfi.signalstats.YAVG"),
                  QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    ffmpeg.waitForFinished(60000);
    QList<double> luma;
    static const QRegularExpression value(QStringLiteral("lavfi\\.signalstats\\.YAVG=([0-9.]+)"));
    const QString log = QString::fromUtf8(ffmpeg.readAllStandardError());
    for (auto match = value.globalMatch(log); match.hasNext();)
        luma.append(match.next().captured(1).toDouble());
    return luma;
}

double firstSoundSeconds(const QString &path)
{
    const QJsonObject audio = firstStream(probeMedia(path), QStringLiteral("audio"));
    if (audio.isEmpty())
        return -1;
    QByteArray pcm;
    if (!run(QStringLiteral("ffmpeg"),
             {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
              QStringLiteral("-map"), QStringLiteral("0:a:0"), QStringLiteral("-ac"),
              QStringLiteral("1"), QStringLiteral("-ar"), QStringLiteral("8000"),
              QStringLiteral("-f"), QStringLiteral("s16le"), QStringLiteral("-")},
             &pcm))
        return -1;
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
    const qsizetype count = pcm.size() / 2;
    for (qsizetype i = 0; i < count; ++i) {
        if (std::abs(int(samples[i])) > 1600)
            return audio.value(QStringLiteral("start_time")).toString().toDouble()
                   + double(i) / 8000.0;
    }
    return -1;
}

double toneLevelAtEnd(const QString &path, double seconds, double hz)
{
    QByteArray pcm;
    if (!run(QStringLiteral("ffmpeg"),
             {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
              QStringLiteral("-vn"), QStringLiteral("-ac"), QStringLiteral("1"),
              QStringLiteral("-ar"), QStringLiteral("8000"), QStringLiteral("-f"),
              QStringLiteral("s16le"), QStringLiteral("-")},
             &pcm))
        return 0;
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
    const qsizetype count = pcm.size() / 2;
    const qsizetype n = std::min<qsizetype>(count, qsizetype(seconds * 8000));
    if (n < 800)
        return 0;
    double energy = 0;
    for (qsizetype i = count - n; i < count; ++i)
        energy += double(samples[i]) * samples[i];
    if (energy <= 0)
        return 0;
    // The mix follows its sources' clocks within a few tenths of a percent: the tone is looked
    // for a few hertz either side.
    double best = 0;
    for (double f = hz * 0.995; f <= hz * 1.005; f += 0.25) {
        const double k = 2 * std::cos(2 * M_PI * f / 8000);
        double s1 = 0, s2 = 0;
        for (qsizetype i = count - n; i < count; ++i) {
            const double s = samples[i] + k * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        best = std::max(best, (s1 * s1 + s2 * s2 - k * s1 * s2) * 2.0 / (double(n) * energy));
    }
    return best;
}

double toneRatio(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                  QStringLiteral("-vn"), QStringLiteral("-ac"), QStringLiteral("1"),
                  QStringLiteral("-ar"), QStringLiteral("8000"), QStringLiteral("-f"),
                  QStringLiteral("s16le"), QStringLiteral("-")});
    ffmpeg.waitForFinished(30000);
    const QByteArray pcm = ffmpeg.readAllStandardOutput();
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
    const qsizetype count = pcm.size() / 2;
    auto power = [&](double frequency) {
        const double k = 2 * std::cos(2 * M_PI * frequency / 8000);
        double s1 = 0, s2 = 0;
        for (qsizetype i = 8000; i < count; ++i) {
            const double s = samples[i] + k * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        return s1 * s1 + s2 * s2 - k * s1 * s2;
    };
    if (count < 12000)
        return 0;
    return power(1000) / std::max(power(1600), 1.0);
}

} // namespace qiv::test
