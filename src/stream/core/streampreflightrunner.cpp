#include "stream/core/streampreflightrunner.h"

#include "stream/core/streamsecrets.h"

#include <QMetaObject>
#include <QtDebug>

namespace qiv {

using namespace streampreflight;

namespace {

constexpr double kSecondsPerCheck = 5.0;

} // namespace

StreamPreflightRunner::StreamPreflightRunner(QObject *parent)
    : QObject(parent)
    , socketFactory([] { return std::make_unique<QtPreflightSocket>(); })
{
}

StreamPreflightRunner::~StreamPreflightRunner()
{
    m_cancel = true;
    if (m_worker.joinable())
        m_worker.join();
}

void StreamPreflightRunner::start(const QList<StreamDestinationEntry> &destinations,
                                  const StreamSettings &settings)
{
    if (m_running)
        return;
    if (m_worker.joinable())
        m_worker.join();
    Work work;
    for (const StreamDestinationEntry &destination : destinations) {
        if (destination.isUsable())
            work.destinations.append(destination);
    }
    work.settings = settings;
    work.needKbps = requiredUploadKbps(int(work.destinations.size()), settings.bitrateKbps);
    work.socketFactory = socketFactory;
    work.clock = clock;
    work.bandwidthTest = bandwidthTest;
    work.srtCheck = srtCheck;
    m_results.clear();
    m_running = true;
    m_cancel = false;
    Q_EMIT changed();
    m_worker = std::thread([this, work = std::move(work)] { run(work); });
}

bool StreamPreflightRunner::cancel()
{
    return m_cancel.exchange(true);
}

void StreamPreflightRunner::forget(const QString &destinationId)
{
    const qsizetype removed = m_results.removeIf(
            [&](const DestinationResult &row) { return row.destinationId == destinationId; });
    if (removed > 0)
        Q_EMIT changed();
}

void StreamPreflightRunner::run(const Work &work)
{
    for (const StreamDestinationEntry &destination : work.destinations) {
        if (m_cancel)
            break;
        const QString label = destination.displayName();
        QMetaObject::invokeMethod(
                this,
                [this, label] {
                    m_current = label;
                    Q_EMIT changed();
                },
                Qt::QueuedConnection);

        ServerKind kind = serverKind(destination);
        if (kind == ServerKind::twitch && !work.bandwidthTest)
            kind = ServerKind::rtmp;
        Measurement measurement;
        int need = work.needKbps;
        if (kind == ServerKind::twitch) {
            measurement = work.bandwidthTest(destination, work.settings, &m_cancel);
            need = requiredUploadKbps(1, work.settings.bitrateKbps);
        } else if (destination.isSrt() && work.srtCheck) {
            measurement = work.srtCheck(destination);
        } else {
            std::unique_ptr<PreflightSocket> socket = work.socketFactory();
            measurement
                    = checkServer(destination, *socket, *work.clock, kSecondsPerCheck, &m_cancel);
        }

        DestinationResult row;
        row.destinationId = destination.id;
        row.label = label;
        row.kind = kind;
        row.verdict = verdictFor(kind, measurement, need);
        if (row.verdict == Verdict::unreachable || row.verdict == Verdict::refused) {
            row.detail = measurement.error;
            row.failure = measurement.failure;
        }
        row.uploadKbps = measurement.uploadKbps;
        row.needKbps = need;
        row.connectMs = measurement.connectMs;
        qInfo().noquote() << QStringLiteral("StreamPreflight: %1")
                                     .arg(redactStreamKey(destination.key, reportLine(row)));
        QMetaObject::invokeMethod(
                this,
                [this, row] {
                    m_results.append(row);
                    Q_EMIT changed();
                },
                Qt::QueuedConnection);
    }
    QMetaObject::invokeMethod(
            this,
            [this] {
                m_running = false;
                m_current.clear();
                Q_EMIT changed();
                Q_EMIT finished();
            },
            Qt::QueuedConnection);
}

} // namespace qiv
