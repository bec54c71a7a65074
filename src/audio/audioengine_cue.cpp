// Cue feeds, opening and reopening cue buses, and their failures.
#include "audio/audioengine.h"

#include "audio/audioprobe.h"
#include "audio/audiorouter.h"
#include "audio/busreaders.h"
#include "model/cue.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioSink>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

namespace qiv {

namespace {

bool isMissingLocalFile(const QUrl &url)
{
    return url.isLocalFile() && !QFileInfo::exists(url.toLocalFile());
}

// Failures that follow the first one within this time are handled in one pass.
constexpr int resyncDelayMs = 150;
// A bus gets one first open and up to three reopens on the same device: attempts runs 0, 1, 2, 3,
// and at 4 reopenBus gives up.
constexpr int maxReopenAttempts = 4;

} // namespace

// Buses go before feeds because they point to them. Clearing the reported names lets the next cue
// report an absent device again, whereas given-up outputs stay given up until the devices change.
void AudioEngine::stopEverything()
{
    m_cuePlaying = false;
    m_resyncPending = false;
    closeAllBuses();
    while (!m_feeds.empty())
        stopFeed(m_feeds.front().get());
    m_reportedNotConnected.clear();
}

// The main audio has to start before the translations, since playFile stops everything that is
// running. A main file that cannot be found does not hold back the translations.
void AudioEngine::playCue(const AudioTrigger &trigger, const AssetResolver &resolveAsset)
{
    stopEverything();
    if (!trigger.mediaAssetID.isEmpty()) {
        const QUrl url = resolveAsset ? resolveAsset(trigger.mediaAssetID) : QUrl();
        if (url.isEmpty())
            Q_EMIT busFailed(tr("cue audio"), tr("media asset not found"));
        else
            playFile(url);
    }
    for (auto it = trigger.translationChannels.cbegin(); it != trigger.translationChannels.cend(); ++it) {
        const QString language = it.key();
        const QString label = tr("translation: %1").arg(language.toUpper());
        // A translation without a device of its own is reported but still starts when the plan has
        // headphones, because its binaural bus can carry it.
        if (AudioRouter::instance()->translationDevice(language).isNull()) {
            Q_EMIT busFailed(label, tr("no output device assigned"));
            if (m_plan.headphoneDeviceId.isEmpty())
                continue;
        }
        const QUrl url = resolveAsset ? resolveAsset(it.value()) : QUrl();
        if (url.isEmpty() || isMissingLocalFile(url)) {
            Q_EMIT busFailed(label, tr("media asset not found"));
            continue;
        }
        startFeed(url, language);
        m_cuePlaying = true;
    }
}

void AudioEngine::playFile(const QUrl &url)
{
    stopEverything();
    if (isMissingLocalFile(url)) {
        qWarning("audio: cue audio file missing %s", qUtf8Printable(url.toString()));
        Q_EMIT playbackFailed(url.fileName());
        return;
    }
    m_cueUrl = url;
    m_cuePlaying = true;
    AudioRouter::instance()->recheckFohFallback();
    startFeed(url, QString());
}

void AudioEngine::stop()
{
    stopEverything();
}

// The returned feed has no buses yet; they open once onFeedBuffer or onFeedFinished marks it
// ready. The lambdas hold a raw pointer, so stopFeed has to disconnect the decoder before it frees
// the feed.
CueFeed *AudioEngine::startFeed(const QUrl &url, const QString &language)
{
    auto owned = std::make_unique<CueFeed>();
    CueFeed *feed = owned.get();
    feed->language = language;
    feed->url = url;
    feed->buffer = std::make_shared<PcmBuffer>();
    feed->decoder = new QAudioDecoder(this);
    connect(feed->decoder, &QAudioDecoder::bufferReady, this, [this, feed] { onFeedBuffer(feed); });
    connect(feed->decoder, &QAudioDecoder::finished, this, [this, feed] { onFeedFinished(feed); });
    connect(feed->decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this,
            [this, feed] { onFeedError(feed); });
    m_feeds.push_back(std::move(owned));
    // The decoder reports nothing at all for some files it cannot read: look first.
    const QString problem = url.isLocalFile() ? audioFileProblem(url.toLocalFile()) : QString();
    if (!problem.isEmpty()) {
        // The failure is queued so that feedFailed cannot free the feed while its pointer is still
        // being returned. The feed may be stopped in between, hence the hasFeed test.
        QMetaObject::invokeMethod(
                this,
                [this, feed, problem] {
                    if (hasFeed(feed))
                        feedFailed(feed, problem);
                },
                Qt::QueuedConnection);
    } else {
        feed->decoder->setSource(url);
        feed->decoder->start();
    }
    if (!m_trimTimer->isActive())
        m_trimTimer->start();
    return feed;
}

// The caller's pointer is dead afterwards. Names are copied first because closeBus removes entries
// from m_buses. The decoder is deleted later, since this can run inside its own error signal.
void AudioEngine::stopFeed(CueFeed *feed)
{
    QStringList names;
    for (const AudioBus &bus : std::as_const(m_buses)) {
        if (bus.feed == feed)
            names.append(bus.name);
    }
    for (const QString &name : std::as_const(names))
        closeBus(name, false);
    disconnect(feed->decoder, nullptr, this, nullptr);
    feed->decoder->stop();
    feed->decoder->deleteLater();
    m_feeds.erase(std::remove_if(m_feeds.begin(), m_feeds.end(),
                                 [feed](const auto &f) { return f.get() == feed; }),
                  m_feeds.end());
    if (m_feeds.empty())
        m_trimTimer->stop();
}

// Gives a byte offset in the feed's decoded audio, or -1 when no bus reads the feed.
qint64 AudioEngine::slowestPosition(const CueFeed *feed) const
{
    qint64 slowest = -1;
    for (const AudioBus &bus : m_buses) {
        if (bus.feed == feed && bus.reader) {
            const qint64 p = bus.reader->position();
            slowest = slowest < 0 ? p : std::min(slowest, p);
        }
    }
    return slowest;
}

void AudioEngine::onFeedBuffer(CueFeed *feed)
{
    QAudioDecoder *decoder = feed->decoder;
    if (!decoder->bufferAvailable())
        return;
    // Decoding stays a bounded time ahead of the slowest reader (or of where the feed was
    // left when no bus plays): the decoder waits while its next buffer stays unread, and the
    // trim timer reads on as the readers advance.
    qint64 limit = -1;
    if (isValidDecodedFormat(feed->format)) {
        qint64 from = slowestPosition(feed);
        if (from < 0)
            from = std::max(feed->resumePosition, feed->buffer->trimBase());
        // At 48 kHz stereo 16-bit, 30 s are 5,760,000 bytes, so a slowest reader at 1,000,000 lets
        // decoding run to about 6,760,000. The last buffer may overshoot, because the limit is
        // tested before each read.
        limit = from + feed->format.bytesForDuration(decodeAheadUs);
    }
    bool gotValid = false;
    while (decoder->bufferAvailable()) {
        if (limit >= 0 && feed->buffer->total() >= limit)
            break;
        const QAudioBuffer buffer = decoder->read();
        if (!buffer.isValid())
            continue;
        gotValid = true;
        // The first buffer with a usable format fixes it for the feed, and only then can the time
        // limit be turned into bytes. Until then limit stays -1 and does not stop the loop.
        if (!isValidDecodedFormat(feed->format)) {
            feed->format = buffer.format();
            if (isValidDecodedFormat(feed->format))
                limit = feed->buffer->trimBase() + feed->format.bytesForDuration(decodeAheadUs);
        }
        if (buffer.byteCount() > 0)
            feed->buffer->append(QByteArray(buffer.constData<char>(), buffer.byteCount()));
    }
    if (!gotValid)
        return;
    for (const AudioBus &bus : std::as_const(m_buses)) {
        if (bus.feed == feed && bus.reader)
            Q_EMIT bus.reader->readyRead();
    }
    // A quarter of a second must be decoded before the outputs open, which is 48,000 bytes at 48
    // kHz stereo 16-bit. The flag is set before the call because reopenCueBuses skips feeds that
    // are not ready.
    if (!feed->ready && isValidDecodedFormat(feed->format)
        && feed->buffer->total() >= feed->format.bytesForDuration(250000)) {
        feed->ready = true;
        reopenCueBuses();
    }
}

// A file shorter than the 250 ms threshold gets its buses only here. A file that gave no usable
// format never becomes ready.
void AudioEngine::onFeedFinished(CueFeed *feed)
{
    feed->buffer->setFinished();
    if (!feed->ready && isValidDecodedFormat(feed->format)) {
        feed->ready = true;
        reopenCueBuses();
    }
    if (feed->language.isEmpty())
        Q_EMIT playbackFinished();
}

bool AudioEngine::hasFeed(const CueFeed *feed) const
{
    return std::any_of(m_feeds.begin(), m_feeds.end(), [feed](const auto &f) { return f.get() == feed; });
}

void AudioEngine::onFeedError(CueFeed *feed)
{
    feedFailed(feed, feed->decoder->errorString());
}

// A failure of the main audio stops the whole cue, translations included, while a failed
// translation ends alone. Everything the signals need is read from the feed first, since both ways
// of stopping free it.
void AudioEngine::feedFailed(CueFeed *feed, const QString &reason)
{
    const QString label = feed->language.isEmpty()
            ? QStringLiteral("decoder")
            : QStringLiteral("translation: %1").arg(feed->language.toUpper());
    qWarning("audio: could not decode %s %s", qUtf8Printable(feed->url.toString()),
             qUtf8Printable(reason));
    Q_EMIT busFailed(label, reason);
    if (feed->language.isEmpty()) {
        Q_EMIT playbackFailed(QFileInfo(feed->url.toLocalFile()).fileName());
        stop();
    } else {
        stopFeed(feed);
    }
}

// Keeps two seconds behind the slowest reader, which leaves reopenBus room to step back over sound
// still queued in a device. At 48 kHz stereo 16-bit, a reader at 1,000,000 releases what lies
// before 616,000. A feed without readers is not trimmed.
void AudioEngine::trimPcmBuffers()
{
    std::vector<CueFeed *> feeds;
    for (const std::unique_ptr<CueFeed> &feed : m_feeds)
        feeds.push_back(feed.get());
    for (CueFeed *feed : feeds) {
        if (!isValidDecodedFormat(feed->format))
            continue;
        const qint64 m = slowestPosition(feed);
        if (m >= 0)
            feed->buffer->trimBefore(m - feed->format.bytesForDuration(2000000));
        // Readers advanced: let the decoder run on.
        if (feed->decoder->bufferAvailable())
            onFeedBuffer(feed);
    }
}

// All binaural buses share the headphone role's assignment, and zone buses look among the plan's
// zones. For the others the bus name is also the role name.
std::optional<AudioEngine::OutputAssignment> AudioEngine::assignmentForBus(const QString &name) const
{
    if (isBinauralBus(name))
        return m_plan.roles.contains(binauralRoleName())
                ? std::optional(m_plan.roles.value(binauralRoleName()))
                : std::nullopt;
    if (name.startsWith(QLatin1String("zone:"))) {
        const auto it = m_plan.zones.constFind(name.mid(5));
        return it == m_plan.zones.cend() ? std::nullopt : std::optional(*it);
    }
    const auto it = m_plan.roles.constFind(name);
    return it == m_plan.roles.cend() ? std::nullopt : std::optional(*it);
}

// A range within the first two channels gets a stereo stream, whatever the device has: first 1 and
// count 1 give 2 channels. A range beyond them needs the device's full width, so first 2 and count
// 2 on an 8-channel device give 8.
BusChannelMap AudioEngine::mapForAssignment(const std::optional<OutputAssignment> &assignment) const
{
    if (!assignment)
        return BusChannelMap{};
    BusChannelMap map;
    map.first = assignment->range.first;
    map.count = assignment->range.count;
    map.channels = map.first + map.count <= 2 ? 2 : assignment->deviceChannels;
    return map;
}

// Chooses the stream format and the matching reader, starts a sink on it and records the bus only
// if that worked. startBytes is an offset in the feed's decoded audio, and the feed must already
// have a valid format.
void AudioEngine::openBus(CueFeed *feed, const QString &name, const QAudioDevice &device,
                          qint64 startBytes, int attempts)
{
    const QString label = busLabel(name);
    // Giving up is remembered for the pair of bus and device, so the same bus may still open on
    // another device.
    const QString key = name + QLatin1Char('|') + QString::fromUtf8(device.id());
    const std::optional<OutputAssignment> assignment = assignmentForBus(name);
    const BusChannelMap map = mapForAssignment(assignment);
    const QAudioFormat decoded = feed->format;
    const bool tap = isFohTapBus(name, feed->language);

    QAudioFormat floatFormat;
    floatFormat.setSampleFormat(QAudioFormat::Float);
    floatFormat.setSampleRate(decoded.sampleRate());
    floatFormat.setChannelCount(map.channels);

    QAudioFormat format = floatFormat;
    enum { binaural, zone, pcm, converted } kind;
    if (isBinauralBus(name)) {
        kind = binaural;
    } else if (name.startsWith(QLatin1String("zone:"))) {
        kind = zone;
    } else if (!assignment
               || (assignment->range.first == 0
                   && (assignment->range.count == 2 || assignment->deviceChannels == 1))) {
        // The decoded format goes to the device as it is when the range starts at channel 0 and
        // covers a stereo pair or a mono device. First 0 with count 1 on a stereo device needs
        // placing and takes the converted path.
        kind = pcm;
        format = decoded;
    } else {
        kind = converted;
    }
    if (!device.isFormatSupported(format)) {
        m_givenUp.insert(key);
        Q_EMIT busFailed(label, tr("device does not support this audio format"));
        return;
    }

    BusReader *reader = nullptr;
    switch (kind) {
    case binaural: {
        const QString language = binauralBusLanguage(name);
        reader = new BinauralReader(feed->buffer, decoded, map, !language.isEmpty(),
                                    language.isEmpty() ? 0.0 : azimuthForLanguage(language),
                                    startBytes, this);
        break;
    }
    case zone: {
        const QString id = name.mid(5);
        auto *zoneReader = new ZoneReader(feed->buffer, decoded, map, zoneGain(id),
                                          delayFrames(zoneDelayMs(id), decoded.sampleRate()),
                                          startBytes, tap, this);
        zoneReader->toneMailbox().post(zoneTone(id));
        reader = zoneReader;
        break;
    }
    case pcm:
        reader = new PcmReader(feed->buffer, startBytes, tap, decoded, this);
        break;
    case converted:
        reader = new ZoneReader(feed->buffer, decoded, map, 1.0f, 0, startBytes, tap, this);
        break;
    }
    reader->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    auto *sink = new QAudioSink(device, format, this);
    connect(sink, &QAudioSink::stateChanged, this, [this, sink] { onCueSinkStateChanged(sink); });
    sink->start(reader);
    // A sink that fails inside start is not in m_buses yet, so cueSinkFailed would find no bus for
    // it. This check stands in for it and gives the pair up at once, without retries.
    if (sink->state() == QAudio::StoppedState && sink->error() != QAudio::NoError) {
        disconnect(sink, nullptr, this, nullptr);
        sink->deleteLater();
        reader->deleteLater();
        m_givenUp.insert(key);
        Q_EMIT busFailed(label, tr("could not open the device"));
        return;
    }
    AudioBus bus;
    bus.name = name;
    bus.label = label;
    bus.feed = feed;
    bus.sink = sink;
    bus.reader = reader;
    // applyRouting compares this planned id with the new plan, while reopenBus compares deviceId,
    // the device really opened.
    bus.assignedDeviceId = assignment ? assignment->deviceId : QString();
    bus.range = assignment ? assignment->range : AudioChannelRange();
    bus.deviceChannels = assignment ? assignment->deviceChannels : 2;
    bus.deviceId = device.id();
    bus.attempts = attempts;
    m_buses.append(bus);
    watchSinks();
}

// Brings one bus into line with its current device: leaves it, closes it, or opens it at the place
// the feed has reached.
void AudioEngine::reopenBus(CueFeed *feed, const QString &name)
{
    bool missing = false;
    const QAudioDevice device = deviceForBus(name, &missing);
    QByteArray id = device.isNull() ? QByteArray() : device.id();
    if (!id.isEmpty() && m_givenUp.contains(name + QLatin1Char('|') + QString::fromUtf8(id)))
        id.clear();
    const AudioBus *bus = findBus(name);
    const QString label = busLabel(name);

    // Without a usable device the bus closes, but the feed keeps its place for later. The absence
    // is reported once per bus name until the cue stops or the devices change.
    if (id.isEmpty()) {
        if (bus)
            closeBus(name, true);
        if (missing && !m_reportedNotConnected.contains(name)) {
            m_reportedNotConnected.insert(name);
            Q_EMIT busFailed(label, tr("device not connected"));
        }
        return;
    }
    const bool hasSink = bus && bus->sink;
    if (hasSink && !bus->failed && bus->deviceId == id)
        return;

    const qint64 frameBytes = sourceFrameBytes(feed->format);
    const qint64 base = feed->buffer->trimBase();
    const qint64 total = feed->buffer->total();
    // Starting inside a frame would mix up the channels, so offsets are cut to whole frames. With
    // 4-byte frames 1003 becomes 1000; if that falls before base, one frame is added, so base 1002
    // gives 1004.
    auto clampToFrame = [&](qint64 q) {
        q = std::max(q, base);
        q = std::max<qint64>(q, 0);
        if (frameBytes > 1) {
            q = q / frameBytes * frameBytes;
            if (q < base)
                q += frameBytes;
        }
        return q;
    };
    // A working bus of the same feed sets the position first, so that the outputs stay together.
    // Failing that, the bus's own reader is used, then the place saved by closeBus, and for a
    // fresh feed the start of the buffer.
    qint64 p = base;
    const AudioBus *partner = nullptr;
    for (const AudioBus &other : std::as_const(m_buses)) {
        if (other.feed == feed && other.name != name && other.sink && other.reader && !other.failed) {
            partner = &other;
            break;
        }
    }
    if (partner) {
        p = partner->reader->delayedPosition();
    } else if (bus && bus->reader) {
        qint64 queued = 0;
        if (bus->sink) {
            // Sound the sink has taken but not yet played is given back. With a buffer of 8000
            // bytes and 2000 free, 6000 device bytes are converted to source bytes and subtracted.
            const qint64 size = bus->sink->bufferSize();
            queued = std::max<qint64>(0, bus->reader->sourceBytesFor(std::min(size, size - bus->sink->bytesFree())));
        }
        p = clampToFrame(bus->reader->delayedPosition() - queued);
    } else if (feed->resumePosition >= 0) {
        // The time since closing is added: a place saved at 1,920,000 and left for 2 s resumes at
        // 2,304,000 at 48 kHz stereo 16-bit.
        const qint64 elapsedUs = feed->resumeTimer.isValid() ? feed->resumeTimer.nsecsElapsed() / 1000 : 0;
        p = clampToFrame(feed->resumePosition + feed->format.bytesForDuration(elapsedUs));
    }
    p = std::min(p, total);

    int attempts = 0;
    if (bus) {
        // The count has to be read before closeBus removes the entry that bus points to. A
        // different device starts again at 0.
        if (bus->deviceId == id)
            attempts = bus->attempts + 1;
        qWarning("audio: %s %s -- reopening on %s", qUtf8Printable(label),
                 bus->failed ? "output failed" : "device changed",
                 qUtf8Printable(device.description()));
        closeBus(name, false);
    }
    if (attempts < maxReopenAttempts) {
        openBus(feed, name, device, p, attempts);
    } else {
        m_givenUp.insert(name + QLatin1Char('|') + QString::fromUtf8(id));
        Q_EMIT busFailed(label, tr("the device keeps failing"));
    }
}

void AudioEngine::onCueSinkStateChanged(QAudioSink *sink)
{
    if (sink->state() == QAudio::StoppedState && sink->error() != QAudio::NoError)
        cueSinkFailed(sink, sink->error());
}

// Only marks the bus and leaves the reopening to the timer, so several failures share one pass.
// The mark also keeps reopenBus from using this bus as the position source for others, and a
// repeated error of the same sink is ignored.
void AudioEngine::cueSinkFailed(QAudioSink *sink, QAudio::Error error)
{
    for (AudioBus &bus : m_buses) {
        if (bus.sink != sink)
            continue;
        if (bus.failed)
            return;
        qWarning("audio: %s output stopped with error %d", qUtf8Printable(bus.name), int(error));
        bus.failed = true;
        if (!m_resyncPending) {
            m_resyncPending = true;
            // A resynchronisation done or cancelled since leaves its timer behind: only the
            // newest one counts, 150 ms after its first failure.
            const quint64 resync = ++m_resyncSerial;
            QTimer::singleShot(resyncDelayMs, this, [this, resync] {
                if (m_resyncPending && resync == m_resyncSerial)
                    reopenCueBuses();
            });
        }
        return;
    }
}

} // namespace qiv
