// Test tone, test voice and the players' sound on the zones and the headphones.
#include "audio/audioengine.h"

#include "audio/audiorouter.h"
#include "audio/busreaders.h"
#include "audio/playersound.h"

#include <QAudioSink>
#include <QBuffer>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <numbers>

namespace qiv {

namespace {

using OutputAssignment = AudioRoutingPlan::OutputAssignment;

// A failed player or headphone sink is rebuilt by a timer this long after the failure, outside the
// sink's own signal. Zone sinks that fail within the same wait share one rebuild.
constexpr int resyncDelayMs = 150;
// Counts openings that failed in a row on an unchanged device: attempts 0 to 3 still open the
// sink, and the one numbered 4 gives up and reports it.
constexpr int maxReopenAttempts = 4;
// Two seconds at 48000 frames per second.
constexpr int testToneFrameCount = 96000;

QAudioFormat floatFormat48k(int channels)
{
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Float);
    format.setSampleRate(48000);
    format.setChannelCount(channels);
    return format;
}

// A range that ends on the third channel or beyond needs the device's full channel count to reach
// it. With first 2 and count 2 the sum is 4, so the device's count is used; with first 0 and count
// 2 the stream stays stereo.
BusChannelMap testMap(const OutputAssignment &assignment)
{
    BusChannelMap map;
    map.first = assignment.range.first;
    map.count = assignment.range.count;
    map.channels = map.first + map.count >= 3 ? assignment.deviceChannels : 2;
    return map;
}

} // namespace

bool AudioEngine::playTestToneOnBus(const QString &bus)
{
    if (bus.startsWith(QLatin1String("zone:")))
        return playTestToneOnZone(bus.mid(5));
    const QAudioDevice device = testDeviceForBus(bus);
    if (device.isNull())
        return false;
    return playTestTone(device, testMap(m_plan.roles.value(bus, OutputAssignment())));
}

bool AudioEngine::playTestToneOnZone(const QString &zoneId)
{
    const auto it = m_plan.zones.constFind(zoneId);
    if (it == m_plan.zones.cend())
        return false;
    const QAudioDevice device = AudioRouter::instance()->findOutputDevice(it->deviceId.toUtf8());
    if (device.isNull())
        return false;
    return playTestTone(device, testMap(*it));
}

// Builds interleaved float frames of a 1 kHz sine with a peak of 0.25, sounding on the mapped
// channels only. A map whose first channel lies outside the frame yields plain silence.
QByteArray AudioEngine::testToneFrames(const BusChannelMap &map)
{
    QByteArray bytes(qsizetype(testToneFrameCount) * map.channels * 4, Qt::Uninitialized);
    auto *out = reinterpret_cast<float *>(bytes.data());
    for (int i = 0; i < testToneFrameCount; ++i) {
        // Fades the tone in and out over 480 frames (10 ms), so that it does not start or end with
        // a click. Frame 0 and the last frame get 0, frame 240 gets 0.5, and from frame 480 on the
        // factor stays 1 until the end nears.
        const double ramp = std::min(1.0, std::min(i, testToneFrameCount - 1 - i) / 480.0);
        const float s = float(std::sin(2 * std::numbers::pi * 1000 * i / 48000.0) * 0.25 * ramp);
        float *frame = out + qint64(i) * map.channels;
        // The array was allocated uninitialized, so each frame is zeroed before the tone goes in;
        // otherwise the other channels would play whatever the memory held.
        std::fill(frame, frame + map.channels, 0.0f);
        if (map.first >= 0 && map.first < map.channels) {
            frame[map.first] = s;
            if (map.count == 2 && map.first + 1 < map.channels)
                frame[map.first + 1] = s;
        }
    }
    return bytes;
}

bool AudioEngine::playTestTone(const QAudioDevice &device, const BusChannelMap &map)
{
    const QAudioFormat format = floatFormat48k(map.channels);
    if (device.isNull() || !device.isFormatSupported(format))
        return false;
    // A tone that is still sounding gives way to the new one. This comes after the format check,
    // so a refused request leaves the old tone playing.
    if (m_testToneSink) {
        closeSink(m_testToneSink);
        m_testToneSink = nullptr;
    }
    auto *buffer = new QBuffer(this);
    buffer->setData(testToneFrames(map));
    buffer->open(QIODevice::ReadOnly);
    auto *sink = new QAudioSink(device, format, this);
    // The sink reads from the buffer for as long as it plays, so it becomes the buffer's parent
    // and both are deleted together.
    buffer->setParent(sink);
    m_testToneSink = sink;
    // Idle means the buffer has run out. The handler disconnects before it calls stop(), which
    // would otherwise report the stopped state back into it, and uses deleteLater() because the
    // sink is still emitting. The member is cleared only if it still names this sink, as a newer
    // tone may have taken its place.
    connect(sink, &QAudioSink::stateChanged, this, [this, sink](QAudio::State state) {
        if (state != QAudio::IdleState && state != QAudio::StoppedState)
            return;
        if (m_testToneSink == sink)
            m_testToneSink = nullptr;
        disconnect(sink, nullptr, this, nullptr);
        sink->stop();
        sink->deleteLater();
    });
    sink->start(buffer);
    return true;
}

bool AudioEngine::startTestVoice(const QString &language)
{
    const QString key = language.trimmed().toLower();
    if (key.isEmpty() || m_plan.headphoneDeviceId.isEmpty())
        return false;
    // Opening may fail at once and leave no sink, so the result is read from the members
    // afterwards.
    ensureHeadphoneBus();
    if (!m_headphoneSink || m_headphoneFailed)
        return false;
    const TestVoiceBox::Samples samples = testVoiceSignal();
    m_testVoiceLanguage = key;
    m_testVoiceBox->set(samples, azimuthForLanguage(key));
    // The timer runs for the length of the signal plus 300 ms: 96000 samples would give 2300 ms.
    // The product is taken in 64 bits, as size times 1000 overflows an int above about 2.1 million
    // samples.
    m_testVoiceTimer->start(300 + int(qint64(samples->size()) * 1000 / 48000));
    Q_EMIT testVoiceChanged();
    return true;
}

// Works also when no voice is playing; the signal goes out only if a language was set. The azimuth
// is handed back unchanged while the samples are taken away.
void AudioEngine::stopTestVoice()
{
    m_testVoiceTimer->stop();
    m_testVoiceBox->set(nullptr, m_testVoiceBox->azimuth());
    if (!m_testVoiceLanguage.isEmpty()) {
        m_testVoiceLanguage.clear();
        Q_EMIT testVoiceChanged();
    }
}

// May be called from any thread. The frames are interleaved stereo, so count frames are count * 2
// floats, and they need to stay valid only until the call returns.
void AudioEngine::pushPlayerSound(const std::string &source, const float *frames, int count,
                                  float volume)
{
    if (!frames || count <= 0)
        return;
    if (QThread::currentThread() == thread()) {
        pushPlayerSoundHere(source, frames, count, volume);
        return;
    }
    // The player bus list changes on the GUI thread only.
    std::vector<float> copy(frames, frames + qint64(count) * 2);
    // The queued call runs after the caller has gone on, so it owns a copy of the frames instead
    // of the caller's pointer.
    QMetaObject::invokeMethod(
            this,
            [this, source, copy = std::move(copy), count, volume] {
                pushPlayerSoundHere(source, copy.data(), count, volume);
            },
            Qt::QueuedConnection);
}

void AudioEngine::pushPlayerSoundHere(const std::string &source, const float *frames, int count,
                                      float volume)
{
    if (!frames || count <= 0 || (m_playerBuses.isEmpty() && !m_headphoneSink))
        return;
    std::vector<float> scaled;
    // The sound is scaled once and the same copy goes to each zone and the headphones. From 0.999
    // up the frames pass untouched, so a volume above 1 never amplifies, and a negative one counts
    // as 0.
    if (volume < 0.999f) {
        const float g = std::max(volume, 0.0f);
        scaled.assign(frames, frames + qint64(count) * 2);
        for (float &sample : scaled)
            sample *= g;
        frames = scaled.data();
    }
    for (const PlayerZoneBus &bus : std::as_const(m_playerBuses)) {
        if (bus.sink && !bus.failed)
            bus.ring->push(source, frames, count);
    }
    if (m_headphoneSink && !m_headphoneFailed)
        m_playerSoundRing->push(source, frames, count);
}

QStringList AudioEngine::playerZoneBusZones() const
{
    QStringList ids;
    for (const PlayerZoneBus &bus : m_playerBuses)
        ids.append(bus.zoneId);
    return ids;
}

// Brings the headphone sink in line with the routing plan and may be called at any time: a working
// sink on the same device, range and channel count is left running. With no device the bus is
// closed and a running test voice ends.
void AudioEngine::ensureHeadphoneBus()
{
    if (m_shutDown)
        return;
    const QAudioDevice device = headphoneDevice();
    if (device.isNull()) {
        closeHeadphoneBus();
        m_headphoneAttempts = 0;
        if (!m_testVoiceLanguage.isEmpty())
            stopTestVoice();
        return;
    }
    const OutputAssignment assignment
            = m_plan.roles.value(binauralRoleName(), OutputAssignment());
    const QString id = QString::fromUtf8(device.id());
    if (m_headphoneSink && !m_headphoneFailed && m_headphoneDeviceId == id
        && m_headphoneAssignment.range == assignment.range
        && m_headphoneAssignment.deviceChannels == assignment.deviceChannels)
        return;
    // Must be worked out before closeHeadphoneBus(), which clears the device id and the failed
    // flag. Only a failure on the same device raises the count; another device, or a changed range
    // on a working one, starts again at 0.
    const int attempts = (m_headphoneSink && m_headphoneFailed && m_headphoneDeviceId == id)
            ? m_headphoneAttempts + 1
            : 0;
    closeHeadphoneBus();
    m_headphoneAssignment = assignment;
    openHeadphoneBus(device, attempts);
}

void AudioEngine::openHeadphoneBus(const QAudioDevice &device, int attempts)
{
    // A device that was given up is remembered under this key, and later calls return quietly
    // instead of reporting the same failure again.
    const QString key = QStringLiteral("bin:player|") + QString::fromUtf8(device.id());
    if (m_givenUp.contains(key))
        return;
    const QString label = tr("Headphones");
    if (attempts >= maxReopenAttempts) {
        m_givenUp.insert(key);
        Q_EMIT busFailed(label, tr("the device keeps failing"));
        return;
    }
    const BusChannelMap map = mapForAssignment(m_headphoneAssignment);
    const QAudioFormat format = floatFormat48k(map.channels);
    if (!device.isFormatSupported(format)) {
        m_givenUp.insert(key);
        Q_EMIT busFailed(label, tr("device does not support this audio format"));
        return;
    }
    // Sound left over from an earlier stream must not be heard when the new one starts.
    m_playerSoundRing->clear();
    auto *reader = new BinauralPlayerReader(m_playerSoundRing, m_testVoiceBox, map, this);
    reader->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    auto *sink = new QAudioSink(device, format, this);
    connect(sink, &QAudioSink::stateChanged, this, [this, sink] { onHeadphoneSinkStateChanged(sink); });
    sink->start(reader);
    m_headphoneSink = sink;
    m_headphoneReader = reader;
    m_headphoneDeviceId = QString::fromUtf8(device.id());
    m_headphoneFailed = false;
    m_headphoneAttempts = attempts;
    watchSinks();
    // The sink became a member only after start(), so a failure signalled during start() was
    // ignored by headphoneSinkFailed(). It is caught here, and the device is given up at once,
    // without further attempts.
    if (sink->state() == QAudio::StoppedState && sink->error() != QAudio::NoError) {
        closeHeadphoneBus();
        m_givenUp.insert(key);
        Q_EMIT busFailed(label, tr("could not open the device"));
    }
}

// Closes the sink before its reader is released, since the sink pulls from it. The attempt count
// is left alone, as callers set it themselves.
void AudioEngine::closeHeadphoneBus()
{
    closeSink(m_headphoneSink);
    if (m_headphoneReader)
        m_headphoneReader->deleteLater();
    m_headphoneSink = nullptr;
    m_headphoneReader = nullptr;
    m_headphoneDeviceId.clear();
    m_headphoneFailed = false;
}

void AudioEngine::onHeadphoneSinkStateChanged(QAudioSink *sink)
{
    if (sink->state() == QAudio::StoppedState && sink->error() != QAudio::NoError)
        headphoneSinkFailed(sink, sink->error());
}

void AudioEngine::headphoneSinkFailed(QAudioSink *sink, QAudio::Error error)
{
    // A sink that has been replaced, or a second report of the same failure, must not start
    // another rebuild.
    if (sink != m_headphoneSink || m_headphoneFailed)
        return;
    qWarning("audio: headphones (players / Test voice) stopped with error %d", int(error));
    // The dead sink stays in place with this flag set, which is how ensureHeadphoneBus() knows to
    // count an attempt. If the bus is reopened before the timer fires, the flag is false again and
    // the timer does nothing.
    m_headphoneFailed = true;
    QTimer::singleShot(resyncDelayMs, this, [this] {
        if (m_headphoneFailed)
            ensureHeadphoneBus();
    });
}

// Matches the open player buses to the zones of the plan: buses that failed, changed or lost their
// zone are closed, then each zone without a bus gets one. Clearing the pending flag first makes a
// timer that is still waiting do nothing.
void AudioEngine::syncPlayerZoneBuses()
{
    m_playerResyncPending = false;
    if (m_shutDown)
        return;
    QMap<QString, int> remembered;
    // Runs backwards because closing removes the entry at i, which shifts only the entries already
    // visited.
    for (int i = int(m_playerBuses.size()) - 1; i >= 0; --i) {
        const PlayerZoneBus &bus = m_playerBuses[i];
        const auto it = m_plan.zones.constFind(bus.zoneId);
        const bool unchanged = it != m_plan.zones.cend() && it->deviceId == bus.deviceId
                && it->range == bus.range && it->deviceChannels == bus.deviceChannels;
        if (unchanged && !bus.failed)
            continue;
        // The count survives only where the assignment is the same: a bus that failed at attempt 1
        // is reopened as attempt 2, while a zone with a new device or range starts at 0.
        if (unchanged)
            remembered.insert(bus.zoneId, bus.attempts + 1);
        closePlayerZoneBus(i);
    }
    for (auto it = m_plan.zones.cbegin(); it != m_plan.zones.cend(); ++it) {
        const bool open = std::any_of(m_playerBuses.cbegin(), m_playerBuses.cend(),
                                      [&](const PlayerZoneBus &bus) { return bus.zoneId == it.key(); });
        if (!open)
            openPlayerZoneBus(it.key(), *it, remembered.value(it.key(), 0));
    }
}

void AudioEngine::openPlayerZoneBus(const QString &zoneId, const OutputAssignment &assignment,
                                    int attempts)
{
    const QString key = QStringLiteral("player:") + zoneId + QLatin1Char('|') + assignment.deviceId;
    if (m_givenUp.contains(key))
        return;
    const QString label = zoneName(zoneId);
    if (attempts >= maxReopenAttempts) {
        m_givenUp.insert(key);
        Q_EMIT busFailed(label, tr("the device keeps failing"));
        return;
    }
    const QAudioDevice device = AudioRouter::instance()->findOutputDevice(assignment.deviceId.toUtf8());
    // An absent device is not given up, so a later sync tries it again.
    if (device.isNull())
        return;
    const BusChannelMap map = mapForAssignment(assignment);
    const QAudioFormat format = floatFormat48k(map.channels);
    if (!device.isFormatSupported(format)) {
        m_givenUp.insert(key);
        Q_EMIT busFailed(label, tr("device does not support this audio format"));
        return;
    }
    PlayerZoneBus bus;
    bus.zoneId = zoneId;
    bus.deviceId = assignment.deviceId;
    bus.range = assignment.range;
    bus.deviceChannels = assignment.deviceChannels;
    bus.attempts = attempts;
    // Each zone has its own ring, because the delay differs from zone to zone. Gain, delay and
    // tone are all set before the sink starts, so that the first sound already has them.
    bus.ring = std::make_shared<zones::PlayerSoundRing>();
    bus.ring->setDelay(delayFrames(zoneDelayMs(zoneId), 48000));
    bus.reader = new PlayerZoneReader(bus.ring, map, zoneGain(zoneId), this);
    bus.reader->toneMailbox().post(zoneTone(zoneId));
    bus.reader->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    bus.sink = new QAudioSink(device, format, this);
    QAudioSink *sink = bus.sink;
    connect(sink, &QAudioSink::stateChanged, this, [this, sink] { onPlayerZoneSinkStateChanged(sink); });
    sink->start(bus.reader);
    m_playerBuses.append(bus);
    watchSinks();
    // The bus joined the list after start(), so playerZoneSinkFailed() could not find it if
    // start() itself failed. The entry to close is the one just appended.
    if (sink->state() == QAudio::StoppedState && sink->error() != QAudio::NoError) {
        closePlayerZoneBus(int(m_playerBuses.size()) - 1);
        m_givenUp.insert(key);
        Q_EMIT busFailed(label, tr("could not open the device"));
    }
}

void AudioEngine::closePlayerZoneBus(int index)
{
    PlayerZoneBus bus = m_playerBuses.takeAt(index);
    closeSink(bus.sink);
    if (bus.reader)
        bus.reader->deleteLater();
}

void AudioEngine::onPlayerZoneSinkStateChanged(QAudioSink *sink)
{
    if (sink->state() == QAudio::StoppedState && sink->error() != QAudio::NoError)
        playerZoneSinkFailed(sink, sink->error());
}

// Only marks the bus and leaves it in the list, so that syncPlayerZoneBuses() can see the failure
// and count it. The pending flag keeps several failing zones to one timer.
void AudioEngine::playerZoneSinkFailed(QAudioSink *sink, QAudio::Error error)
{
    for (PlayerZoneBus &bus : m_playerBuses) {
        if (bus.sink != sink || bus.failed)
            continue;
        qWarning("audio: zone %s video sound stopped with error %d",
                 qUtf8Printable(zoneName(bus.zoneId)), int(error));
        bus.failed = true;
        if (!m_playerResyncPending) {
            m_playerResyncPending = true;
            QTimer::singleShot(resyncDelayMs, this, [this] {
                if (m_playerResyncPending)
                    syncPlayerZoneBuses();
            });
        }
        return;
    }
}

} // namespace qiv

namespace qiv {

void AudioEngine::checkSinks()
{
    // Qt 6.4's PulseAudio sink keeps its state when the server ends its stream (a device
    // unplugged, a stream killed); the stream is gone when no free space can be asked for.
    const auto dead = [](QAudioSink *sink) {
        return sink && sink->state() != QAudio::StoppedState && sink->bytesFree() < 0;
    };
    // Dead sinks are collected first and reported afterwards, because playerZoneSinkFailed()
    // writes to the list that is walked here.
    QList<QAudioSink *> cue, zones;
    for (const AudioBus &bus : std::as_const(m_buses))
        if (!bus.failed && dead(bus.sink))
            cue << bus.sink;
    for (const PlayerZoneBus &bus : std::as_const(m_playerBuses))
        if (!bus.failed && dead(bus.sink))
            zones << bus.sink;
    for (QAudioSink *sink : std::as_const(cue))
        cueSinkFailed(sink, QAudio::IOError);
    for (QAudioSink *sink : std::as_const(zones))
        playerZoneSinkFailed(sink, QAudio::IOError);
    if (!m_headphoneFailed && dead(m_headphoneSink))
        headphoneSinkFailed(m_headphoneSink, QAudio::IOError);
    watchSinks();
}

// The watch runs only while a sink it looks at is open.
void AudioEngine::watchSinks()
{
    const bool open = !m_buses.isEmpty() || !m_playerBuses.isEmpty() || m_headphoneSink;
    if (!open || m_shutDown)
        m_sinkWatch->stop();
    else if (!m_sinkWatch->isActive())
        m_sinkWatch->start();
}

} // namespace qiv
