/*
 * Decides which named buses carry the program's own sound, which output device each one gets, and
 * which buses a routing change makes stale. Settings flow from the router through routingSnapshot
 * into the plan held in m_plan, and deviceForBus consults both the plan and the router.
 * applyRouting only closes cue buses; reopenCueBuses then offers each ready feed its bus names
 * again, so the plan must be rebuilt before buses reopen. Sinks and decoders are released in
 * shutDown, which the end of the application triggers.
 */
#include "audio/audioengine.h"

#include "audio/audiorouter.h"
#include "audio/busreaders.h"
#include "audio/playersound.h"

#include <QAudioDecoder>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QTimer>

namespace qiv {

namespace {

constexpr int sinkWatchMs = 100;

} // namespace

QString binauralBusFor(const QString &language)
{
    return language.isEmpty() ? QStringLiteral("bin") : QStringLiteral("bin:tr:") + language;
}

// Inverse of binauralBusFor: 7 is the length of "bin:tr:", so "bin:tr:de" gives "de". An empty
// result means the main audio's headphone bus or a bus of another kind, so openBus tests
// isBinauralBus first.
QString binauralBusLanguage(const QString &name)
{
    return name.startsWith(QLatin1String("bin:tr:")) ? name.mid(7) : QString();
}

bool isBinauralBus(const QString &name)
{
    return name == QLatin1String("bin") || name.startsWith(QLatin1String("bin:"));
}

bool isFohTapBus(const QString &name, const QString &language)
{
    return name == QLatin1String("foh") && language.isEmpty();
}

AudioEngine::AudioEngine(QObject *parent)
    : QObject(parent)
    , m_playerSoundRing(std::make_shared<zones::PlayerSoundRing>())
    , m_testVoiceBox(std::make_shared<TestVoiceBox>())
{
    m_testVoiceTimer = new QTimer(this);
    m_testVoiceTimer->setSingleShot(true);
    connect(m_testVoiceTimer, &QTimer::timeout, this, &AudioEngine::stopTestVoice);
    m_trimTimer = new QTimer(this);
    m_trimTimer->setInterval(1000);
    connect(m_trimTimer, &QTimer::timeout, this, &AudioEngine::trimPcmBuffers);
    m_sinkWatch = new QTimer(this);
    m_sinkWatch->setInterval(sinkWatchMs);
    connect(m_sinkWatch, &QTimer::timeout, this, &AudioEngine::checkSinks);
    AudioRouter *router = AudioRouter::instance();
    connect(router, &AudioRouter::devicesChanged, this, &AudioEngine::onDevicesChanged);
    connect(router, &AudioRouter::changed, this, &AudioEngine::onRoutingChanged);
    // Sinks and decoders must not outlive the application object.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &AudioEngine::shutDown);
}

AudioEngine::~AudioEngine()
{
    shutDown();
}

AudioEngine *AudioEngine::instance()
{
    // The initialiser runs once, on the first call. The post routine captures nothing and reads
    // the static pointer, which is set by the time the routine runs.
    static AudioEngine *engine = [] {
        auto *created = new AudioEngine;
        // A program that ends without aboutToQuit (a test) closes them in the application's
        // destructor, before the sound server's connection is torn down by a static destructor.
        qAddPostRoutine([] { engine->shutDown(); });
        return created;
    }();
    return engine;
}

// Reached from aboutToQuit, the post routine and the destructor, so the flag makes later calls do
// nothing. Buses close before the feeds are freed, because each cue bus holds a raw pointer to its
// feed.
void AudioEngine::shutDown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    closeAllBuses();
    while (!m_playerBuses.isEmpty())
        closePlayerZoneBus(0);
    closeHeadphoneBus();
    if (m_testToneSink) {
        closeSink(m_testToneSink);
        m_testToneSink = nullptr;
    }
    for (const std::unique_ptr<CueFeed> &feed : m_feeds) {
        // Disconnecting first keeps stop from calling back into a feed that is about to go. The
        // decoder is deleted at once, since deleteLater needs an event loop that may no longer
        // run.
        disconnect(feed->decoder, nullptr, this, nullptr);
        feed->decoder->stop();
        delete feed->decoder;
    }
    m_feeds.clear();
    m_trimTimer->stop();
    m_sinkWatch->stop();
}

AudioRoutingSnapshot AudioEngine::routingSnapshot()
{
    AudioRouter *router = AudioRouter::instance();
    AudioRoutingSnapshot s;
    s.fohDeviceId = QString::fromUtf8(router->resolveDevice(AudioRouter::frontOfHouse).id());
    s.monitorDeviceId = QString::fromUtf8(router->outputDevice(AudioRouter::stageMonitor).id());
    const QMap<QString, QByteArray> routes = router->translationRoutes();
    for (auto it = routes.cbegin(); it != routes.cend(); ++it) {
        s.translationDevices.insert(it.key(),
                                    QString::fromUtf8(router->translationDevice(it.key()).id()));
        if (const auto range = router->storedTranslationChannels(it.key()))
            s.translationRanges.insert(it.key(), *range);
    }
    if (router->spatialEnabled())
        s.headphoneDeviceId = QString::fromUtf8(router->deviceIdForRole(AudioRouter::binauralHeadphones));
    const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
    for (const QAudioDevice &device : outputs) {
        const int channels = device.preferredFormat().channelCount();
        // A device that reports no preferred channel count is taken as stereo.
        s.outputs.append({QString::fromUtf8(device.id()), channels > 0 ? channels : 2});
    }
    s.fohRange = router->channels(AudioRouter::frontOfHouse);
    s.monitorRange = router->channels(AudioRouter::stageMonitor);
    s.headphoneRange = router->channels(AudioRouter::binauralHeadphones);
    return s;
}

// reopenCueBuses opens the buses in this order. Language "de" gives "tr:de" and "bin:tr:de"; the
// main audio with zones a and b gives foh, monitor, bin, zone:a and zone:b.
QStringList AudioEngine::busesForFeed(const QString &language) const
{
    if (!language.isEmpty())
        return {QStringLiteral("tr:") + language, binauralBusFor(language)};
    QStringList names{QStringLiteral("foh"), QStringLiteral("monitor"), QStringLiteral("bin")};
    if (m_roomModel) {
        for (const Zone &zone : m_roomModel->zones)
            names.append(QStringLiteral("zone:") + zone.id);
    }
    return names;
}

QString AudioEngine::busLabel(const QString &name) const
{
    if (name == QLatin1String("foh"))
        return AudioRouter::roleLabel(AudioRouter::frontOfHouse);
    if (name == QLatin1String("monitor"))
        return AudioRouter::roleLabel(AudioRouter::stageMonitor);
    if (isBinauralBus(name))
        return tr("Headphones");
    if (name.startsWith(QLatin1String("zone:")))
        return zoneName(name.mid(5));
    return QStringLiteral("translation: %1").arg(name.mid(3).toUpper());
}

QAudioDevice AudioEngine::headphoneDevice() const
{
    if (m_plan.headphoneDeviceId.isEmpty())
        return QAudioDevice();
    return AudioRouter::instance()->findOutputDevice(m_plan.headphoneDeviceId.toUtf8());
}

// A null device means the bus must stay closed. The missing flag tells the caller whether that is
// worth reporting: it is set for a configured but absent monitor, translation or main headphone
// device, and stays false when the plan silences the bus. Zones do not set it. The caller may pass
// null for it.
QAudioDevice AudioEngine::deviceForBus(const QString &name, bool *missing) const
{
    bool dummy = false;
    bool &isMissing = missing ? *missing : dummy;
    isMissing = false;
    AudioRouter *router = AudioRouter::instance();
    if (name == QLatin1String("foh")) {
        if (m_plan.silenced.contains(name))
            return QAudioDevice();
        bool fellBack = false;
        const QAudioDevice device = router->resolveDevice(AudioRouter::frontOfHouse, &fellBack);
        if (fellBack)
            qWarning("audio: FOH device missing, cue audio on the system default output");
        return device;
    }
    if (name.startsWith(QLatin1String("zone:"))) {
        const auto it = m_plan.zones.constFind(name.mid(5));
        if (it == m_plan.zones.cend())
            return QAudioDevice();
        return router->findOutputDevice(it->deviceId.toUtf8());
    }
    if (isBinauralBus(name)) {
        if (!m_plan.headphoneDeviceId.isEmpty())
            return headphoneDevice();
        // Only the main headphone bus reports absent headphones, so a cue with three translations
        // gives one message instead of four.
        if (name == QLatin1String("bin") && router->spatialEnabled()
            && router->isRoleDeviceMissing(AudioRouter::binauralHeadphones))
            isMissing = true;
        return QAudioDevice();
    }
    if (m_plan.silenced.contains(name))
        return QAudioDevice();
    if (name == QLatin1String("monitor")) {
        isMissing = router->isRoleDeviceMissing(AudioRouter::stageMonitor);
        return router->outputDevice(AudioRouter::stageMonitor);
    }
    if (name.startsWith(QLatin1String("tr:"))) {
        const QString language = name.mid(3);
        const QAudioDevice device = router->translationDevice(language);
        if (device.isNull()) {
            // Routes are looked up by trimmed lower-case language, so " DE " finds "de". A stored
            // route without a device counts as missing; no route at all is simply not assigned.
            const QMap<QString, QByteArray> routes = router->translationRoutes();
            isMissing = !routes.value(language.trimmed().toLower()).isEmpty();
        }
        return device;
    }
    return QAudioDevice();
}

// Unlike deviceForBus, it applies the plan's silencing to every name and reports nothing missing.
// Zones give a null device here, because canTestBus checks them against the plan instead.
QAudioDevice AudioEngine::testDeviceForBus(const QString &name) const
{
    if (m_plan.silenced.contains(name))
        return QAudioDevice();
    AudioRouter *router = AudioRouter::instance();
    if (name == QLatin1String("foh"))
        return router->resolveDevice(AudioRouter::frontOfHouse);
    if (name == QLatin1String("monitor"))
        return router->outputDevice(AudioRouter::stageMonitor);
    if (name == binauralRoleName())
        return headphoneDevice();
    if (name.startsWith(QLatin1String("tr:")))
        return router->translationDevice(name.mid(3));
    return QAudioDevice();
}

bool AudioEngine::canTestBus(const QString &name) const
{
    if (name.startsWith(QLatin1String("zone:")))
        return m_plan.zones.contains(name.mid(5));
    return !testDeviceForBus(name).isNull();
}

QStringList AudioEngine::openBusNames() const
{
    QStringList names;
    for (const AudioBus &bus : m_buses)
        names.append(bus.name);
    return names;
}

// The pointer leads into m_buses, so it holds only until a bus is added or removed.
const AudioBus *AudioEngine::findBus(const QString &name) const
{
    for (const AudioBus &bus : m_buses) {
        if (bus.name == name)
            return &bus;
    }
    return nullptr;
}

void AudioEngine::closeSink(QAudioSink *sink)
{
    if (!sink)
        return;
    // Disconnected first, so that state changes caused by reset and stop cannot reach the failure
    // handlers and pass for a broken device.
    disconnect(sink, nullptr, this, nullptr);
    sink->reset();
    sink->stop();
    sink->deleteLater();
}

// With keepPosition the feed remembers the position and the moment of closing, so reopenBus can
// continue as if the sound had run on.
void AudioEngine::closeBus(const QString &name, bool keepPosition)
{
    for (qsizetype i = 0; i < m_buses.size(); ++i) {
        AudioBus &bus = m_buses[i];
        if (bus.name != name)
            continue;
        if (keepPosition && bus.feed && bus.reader) {
            bus.feed->resumePosition = bus.reader->delayedPosition();
            bus.feed->resumeTimer.restart();
        }
        closeSink(bus.sink);
        if (bus.reader)
            bus.reader->deleteLater();
        // closeAllBuses passes a reference to the name inside this very entry, so neither name nor
        // bus may be read after the removal.
        m_buses.removeAt(i);
        return;
    }
}

void AudioEngine::closeAllBuses()
{
    while (!m_buses.isEmpty())
        closeBus(m_buses.first().name, false);
}

// Rebuilds the plan and closes buses whose assignment no longer matches it. Names are collected
// first because closeBus changes the list being walked. Role buses keep their position; zone buses
// do not.
void AudioEngine::applyRouting()
{
    m_plan = buildRoutingPlan(m_roomModel ? m_roomModel->zones : QList<Zone>(), routingSnapshot());
    QStringList closeKeeping;
    QStringList closeZones;
    for (const AudioBus &bus : std::as_const(m_buses)) {
        if (bus.name.startsWith(QLatin1String("zone:"))) {
            const auto it = m_plan.zones.constFind(bus.name.mid(5));
            // Range and channel count are compared as well as the device. reopenBus looks only at
            // the device id, so a bus moved from channels 0 and 1 to 2 and 3 of one device would
            // otherwise stay on the old pair.
            if (it == m_plan.zones.cend() || it->deviceId != bus.assignedDeviceId
                || it->range != bus.range || it->deviceChannels != bus.deviceChannels)
                closeZones.append(bus.name);
            continue;
        }
        const QString role = isBinauralBus(bus.name) ? binauralRoleName() : bus.name;
        const auto it = m_plan.roles.constFind(role);
        if (it != m_plan.roles.cend() && !bus.assignedDeviceId.isEmpty()
            && (it->deviceId != bus.assignedDeviceId || it->range != bus.range
                || it->deviceChannels != bus.deviceChannels))
            closeKeeping.append(bus.name);
    }
    for (const QString &name : std::as_const(closeKeeping))
        closeBus(name, true);
    for (const QString &name : std::as_const(closeZones))
        closeBus(name, false);

    applyZoneParameters();
    syncPlayerZoneBuses();
    ensureHeadphoneBus();

    const bool wanted = !m_plan.zones.isEmpty() || !m_plan.headphoneDeviceId.isEmpty();
    if (wanted != m_playerSoundWanted) {
        m_playerSoundWanted = wanted;
        Q_EMIT playerSoundWanted(wanted);
    }
    Q_EMIT zonesChanged();
}

// The new plan must be in place before buses reopen, because deviceForBus and openBus read it.
// Azimuth overrides do not survive a routing change.
void AudioEngine::onRoutingChanged()
{
    m_azimuthOverrides.clear();
    applyRouting();
    applyAzimuths();
    if (!m_feeds.empty())
        reopenCueBuses();
}

// Outputs that had been given up may be tried again, and an absent device may be reported again.
// Nothing is reopened here.
void AudioEngine::onDevicesChanged()
{
    m_givenUp.clear();
    m_reportedNotConnected.clear();
}

// Clearing the pending flag makes a waiting resynchronisation timer do nothing, as this pass
// already covers its failures. Healthy buses on the right device are left alone by reopenBus.
void AudioEngine::reopenCueBuses()
{
    m_resyncPending = false;
    std::vector<CueFeed *> feeds;
    for (const std::unique_ptr<CueFeed> &feed : m_feeds)
        feeds.push_back(feed.get());
    for (CueFeed *feed : feeds) {
        if (!feed->ready || !isValidDecodedFormat(feed->format))
            continue;
        const QStringList names = busesForFeed(feed->language);
        for (const QString &name : names) {
            // A failed open may have stopped the feed (it never does today, but stay safe).
            if (std::none_of(m_feeds.begin(), m_feeds.end(),
                             [feed](const auto &f) { return f.get() == feed; }))
                break;
            reopenBus(feed, name);
        }
    }
}

void AudioEngine::setFohTap(FohTap tap)
{
    installFohTap(std::move(tap));
}

} // namespace qiv
