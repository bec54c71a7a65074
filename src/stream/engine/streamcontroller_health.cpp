// The once-a-second health tick: the destinations' rows, dynamic bitrate, the upload record,
// the composing log and the frame-rate offer; and the capacity check.

#include "stream/engine/streamcontroller.h"

#include "stream/core/streamadvice.h"
#include "stream/core/streamcapacity.h"
#include "stream/core/streamdestinations.h"
#include "stream/engine/rtmpencode.h"

#include <QDebug>
#include <QMetaObject>
#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

// The memory freed since the last time back to the system, on a worker. The encoders' and
// pictures' large buffers come and go (more so while dynamic bitrate makes new encodes), and the
// C library keeps what was freed in its pools: over a service that grew the process by hundreds
// of megabytes without any of it in use.
void returnFreedMemory()
{
#ifdef __GLIBC__
    QThreadPool::globalInstance()->start([] { malloc_trim(0); });
#endif
}

// The rows' times: wall-clock seconds of the controller's clock.
double nowSeconds(const Clock &clock)
{
    return double(clock.wallNow().toMSecsSinceEpoch()) / 1000.0;
}

} // namespace

void StreamController::startHealth()
{
    m_records.clear();
    m_health.clear();
    m_liveAt = nowSeconds(*m_clock) + m_delaySeconds;
    QList<StreamDestinationStatus> statuses;
    {
        QReadLocker locker(&m_outputLock);
        if (m_output)
            statuses = m_output->destinationStatus();
    }
    const bool dynamic = loadStreamVideoSettings().dynamicBitrate;
    const int audio = m_lastOptions.audioChannels > 0 ? m_lastOptions.audioKbps : 0;
    for (const StreamDestinationStatus &status : statuses) {
        HealthRecord record;
        const int video = status.bitrateKbps > 0 ? status.bitrateKbps : m_lastOptions.bitrateKbps;
        record.health.targetKbps = video + audio;
        record.health.startedAt = m_liveAt;
        if (dynamic)
            record.dynamic.begin(video, m_delaySeconds);
        m_records.append(record);
    }
    if (!m_healthTimer) {
        m_healthTimer = std::make_unique<ClockTimer>(*m_clock);
        m_healthTimer->setInterval(1000);
        m_healthTimer->callOnTimeout([this] { updateHealth(); });
    }
    m_upload = loadUploadSeen();
    m_healthTimer->start();
    updateHealth();
}

void StreamController::updateHealth()
{
    // A retry holds the output for as long as a server takes to answer: skip the tick.
    if (!m_outputLock.tryLockForRead())
        return;
    if (!m_output) {
        m_outputLock.unlock();
        return;
    }
    const QList<StreamDestinationStatus> statuses = m_output->destinationStatus();
    m_outputLock.unlock();

    for (const StreamDestinationStatus &s : statuses) {
        if (s.firstSentMs <= 0)
            continue;
        const QDateTime sent = QDateTime::fromMSecsSinceEpoch(s.firstSentMs, Qt::UTC);
        if (!m_onAirSinceUtc.isValid() || sent < m_onAirSinceUtc)
            m_onAirSinceUtc = sent;
    }

    const double now = nowSeconds(*m_clock);
    const int pushed = m_pacing.pushed.exchange(0);
    const int missed = m_pacing.missed.exchange(0);
    const bool wasAnnounced = m_offer.announced;
    if (status() == Status::Live && m_offer.fps > 30 && m_offer.tick(now, pushed, missed)) {
        if (m_offer.announced && !wasAnnounced)
            qInfo().noquote() << QStringLiteral("stream: this PC makes about %1 of the %2 frames "
                                                "a second — offering %3 fps")
                                         .arg(m_offer.offer.makesFps)
                                         .arg(m_offer.offer.fps)
                                         .arg(30);
        if (m_offer.valid && !m_outputSize.isValid())
            noteLiveCapacity(m_offer.height, m_offer.fps, m_codecKey, m_offer.offer.makesFps);
    }

    ++m_healthTicks;
    if (m_healthTicks % 10 == 0)
        returnFreedMemory();
    if (m_healthTicks % 30 == 0) {
        const ProgramFrameComposer::Stats stats = m_composer.takeStats();
        qInfo().noquote() << QStringLiteral("stream: program frames over 30 s: %1 composed (%2 ms "
                                            "avg, camera scaled %3 times, %4 ms avg), %5 repeated")
                                     .arg(stats.composed)
                                     .arg(stats.composed ? stats.composeMs / stats.composed : 0.0,
                                          0, 'f', 2)
                                     .arg(stats.cameraScaled)
                                     .arg(stats.cameraScaled
                                                  ? stats.cameraScaleMs / stats.cameraScaled
                                                  : 0.0,
                                          0, 'f', 2)
                                     .arg(stats.repeated);
    }

    QList<StreamDestinationHealth> rows;
    int uploadSum = 0;
    // A destination with no problem carried its whole stream, though a still picture sends
    // less than its bitrate: it counts what it was given to send.
    int carriedSum = 0;
    bool anyIssue = false, limited = false;
    for (qsizetype i = 0; i < statuses.size() && i < m_records.size(); ++i) {
        const StreamDestinationStatus &s = statuses.at(i);
        HealthRecord &r = m_records[i];
        if (now >= m_liveAt) {
            if (s.state == StreamDestinationState::live
                || s.state == StreamDestinationState::congested) {
                // Back from an outage (seen by a tick, or one shorter than a tick): what was
                // dropped while down says nothing about the connection now.
                if (r.wasDown || s.reconnects > r.previous.reconnects) {
                    r.health.reset(now);
                    r.wasDown = false;
                    r.previous.bytesSent = s.bytesSent;
                    r.previous.framesSent = s.framesSent;
                    r.previous.framesDropped = s.framesDropped;
                }
                r.health.noteBytes(s.bytesSent - r.previous.bytesSent, now);
                r.health.noteFrames(s.framesSent - r.previous.framesSent,
                                    s.framesDropped - r.previous.framesDropped + missed, missed,
                                    now);
                r.health.behind = s.state == StreamDestinationState::congested;
                if (r.dynamic.on)
                    applyDynamicBitrate(int(i), r, s, now);
            } else if ((s.state == StreamDestinationState::reconnecting
                        || s.state == StreamDestinationState::failed)
                       && !r.wasDown) {
                r.health.down = true;
                r.wasDown = true;
            }
        }
        r.previous = s;

        StreamDestinationHealth row = rowFor(s);
        row.reducedKbps = r.reducedKbps;
        if (s.state != StreamDestinationState::connecting && now >= m_liveAt) {
            const DestinationVerdict verdict = r.health.verdict(now);
            row.healthLevel = verdict.level;
            row.rateMeasured = verdict.measuredKbps.has_value();
            row.sentKbps = verdict.measuredKbps.value_or(0);
            row.neededKbps = verdict.targetKbps;
            row.droppedPercent = verdict.dropPercent;
            row.localDropShare = verdict.localDropShare;
            row.droppedFrames = verdict.droppedTotal;
            row.reconnects = verdict.reconnects;
            row.hasIssue = verdict.reason.has_value();
            row.issue = verdict.reason.value_or(StreamIssue::reconnected);
            row.healthKnown = true;
            if ((s.state == StreamDestinationState::live
                 || s.state == StreamDestinationState::congested)
                && row.rateMeasured) {
                uploadSum += row.sentKbps;
                // A healthy destination carried what the panel counts as its need (its video
                // plus 128 kb/s), with or without sound, so the two compare like for like.
                const int video = s.bitrateKbps > 0 ? s.bitrateKbps : m_lastOptions.bitrateKbps;
                carriedSum
                        += std::max({row.sentKbps, row.neededKbps, requiredUploadKbps(1, video)});
                if (row.hasIssue) {
                    anyIssue = true;
                    if (row.issue == StreamIssue::cantKeepUp
                        || row.issue == StreamIssue::slowUpload)
                        limited = true;
                }
            }
        }
        rows.append(row);
    }

    if (uploadSum > 0 && (limited || !anyIssue)) {
        const UploadSeen before = m_upload;
        m_upload.note(limited ? uploadSum : carriedSum, limited);
        if (!(m_upload == before))
            m_upload.save();
    }
    m_health = rows;
    emit healthChanged();
}

void StreamController::applyDynamicBitrate(int index, HealthRecord &r,
                                           const StreamDestinationStatus &s, double now)
{
    const int t = s.bitrateKbps;
    if (t <= 0)
        return;
    const int audio = m_lastOptions.audioChannels > 0 ? m_lastOptions.audioKbps : 0;
    const double backlog = double(s.queuedBytes) * 8 / (double(t + audio) * 1000);
    const std::optional<int> next = r.dynamic.step(backlog, now);
    if (!next)
        return;
    bool ok = false;
    if (m_outputLock.tryLockForRead()) {
        ok = m_output && m_output->setDestinationBitrate(index, *next);
        m_outputLock.unlock();
    }
    if (!ok)
        return;
    r.health.targetKbps = std::max(1, audio + *next);
    r.reducedKbps = *next < r.dynamic.ceilingKbps ? *next : 0;
    qInfo().noquote() << QStringLiteral("stream: %1 bitrate → %2 kb/s (dynamic bitrate)")
                                 .arg(s.name)
                                 .arg(*next);
}

std::optional<FrameRateOffer> StreamController::frameRateOffer() const
{
    if (!m_offer.announced)
        return std::nullopt;
    return m_offer.announcedOffer;
}

void StreamController::announceFrameRateOfferForTest(const FrameRateOffer &offer)
{
    m_offer.offer = offer;
    m_offer.valid = true;
    m_offer.announcedOffer = offer;
    m_offer.announced = true;
    emit healthChanged();
}

bool StreamController::setLiveFrameRate(int fps)
{
    if (status() != Status::Live || fps <= 0 || fps == m_liveFps || !m_pumpThread || !m_pumpTimer)
        return false;
    bool ok = false;
    QMetaObject::invokeMethod(
            m_pumpTimer,
            [this, fps, &ok] {
                QWriteLocker locker(&m_outputLock);
                if (status() != Status::Live || !m_output || !m_output->setFrameRate(fps))
                    return;
                m_pacing.fps = fps;
                m_pacing.lastSlot = m_pacing.slotAt(double(m_pumpClock.nsecsElapsed()) / 1e9);
                m_pumpTimer->setInterval(1000 / fps);
                ok = true;
            },
            Qt::BlockingQueuedConnection);
    if (!ok)
        return false;
    const int old = m_liveFps.exchange(fps);
    m_lastOptions.fps = fps;
    m_offer.reset(fps, m_lastOptions.height);
    qInfo().noquote() << QStringLiteral("stream: frame rate changed %1 → %2 fps by the operator, "
                                        "on air")
                                 .arg(old)
                                 .arg(fps);
    emit healthChanged();
    return true;
}

std::optional<double> StreamController::measureCapacity(int height, int fps,
                                                        const StreamVideoSettings &video,
                                                        int frames)
{
    const StreamSettings settings = makeStreamSettings(
            height, fps, platformBitrateGuide(StreamPlatform::YouTube, height, fps)->suggestedKbps,
            video);
    const StreamEncodeSettings encoding = streamEncodingFor(settings);
    const QSize size(encoding.width, encoding.height);

    QImage cameras[2];
    for (int k = 0; k < 2; ++k) {
        cameras[k] = QImage(1920, 1080, QImage::Format_RGB32);
        QPainter painter(&cameras[k]);
        for (int y = 0; y < 1080; y += 24) {
            for (int x = 0; x < 1920; x += 24)
                painter.fillRect(x, y, 24, 24,
                                 QColor((k * 40 + x) % 255, y % 255, (x ^ y) % 255));
        }
    }
    QImage bars(size, QImage::Format_ARGB32_Premultiplied);
    bars.fill(Qt::transparent);
    {
        QPainter painter(&bars);
        const int w = size.width(), h = size.height();
        for (int j = 0; j < 4; ++j)
            painter.fillRect(w / 8, j * h / 10 + h / 8, w * 3 / 4, h / 20, QColor(255, 255, 255, 230));
    }
    ProgramFrameComposer composer;
    const int rate = std::max(fps, 1);
    const auto result = measureEncodeSpeed(encoding, fps, frames, [&](int n) {
        ProgramLayers layers;
        layers.base = bars;
        layers.camera = cameras[n % 2];
        return composer.compose(layers, false, qint64(n) * 1000 / rate, size);
    });
    if (result)
        qInfo().noquote() << QStringLiteral("stream: capacity check %1p%2 %3 — %4 frames a second")
                                     .arg(height)
                                     .arg(fps)
                                     .arg(QString::fromLatin1(encoding.codec))
                                     .arg(*result, 0, 'f', 1);
    return result;
}

} // namespace qiv
