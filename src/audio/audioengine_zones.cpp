// Room zones: the operator's levels and mutes, each zone's gain, delay and tone, and the
// headphone azimuths of the translation languages.
#include "audio/audioengine.h"

#include "audio/audiorouter.h"
#include "audio/busreaders.h"
#include "audio/playersound.h"

#include <cmath>

namespace qiv {

// Takes over a new room, or none: without a model the id set stays empty and all stored levels,
// tones and mutes are dropped. Routing is applied last, when the zone values it may lead to are up
// to date.
void AudioEngine::setRoomModel(const std::optional<RoomModel> &model)
{
    m_roomModel = model;
    QSet<QString> ids;
    if (model) {
        for (const Zone &zone : model->zones) {
            ids.insert(zone.id);
            const auto trim = m_appliedTrims.constFind(zone.id);
            // The operator's level outlives a new model unless the zone's trim itself changed.
            // With trim -3 and the level moved to -10, a model that still says -3 keeps -10, while
            // one that says -6 sets the level to -6.
            if (trim == m_appliedTrims.cend() || *trim != zone.trimDB) {
                m_appliedTrims.insert(zone.id, zone.trimDB);
                m_zoneLevels.insert(zone.id, zone.trimDB);
            }
            m_zoneTones.insert(zone.id, toneBandsFor(zone.tone));
        }
    }
    const auto prune = [&ids](auto &map) {
        // erase() returns the next entry, so the iterator is advanced only when the entry stays.
        for (auto it = map.begin(); it != map.end();)
            it = ids.contains(it.key()) ? std::next(it) : map.erase(it);
    };
    prune(m_appliedTrims);
    prune(m_zoneLevels);
    prune(m_zoneTones);
    for (auto it = m_mutedZones.begin(); it != m_mutedZones.end();)
        it = ids.contains(*it) ? std::next(it) : m_mutedZones.erase(it);
    applyRouting();
    if (!m_feeds.empty())
        reopenCueBuses();
}

void AudioEngine::setZoneLevel(const QString &zoneId, double dB)
{
    if (!findZone(zoneId))
        return;
    m_zoneLevels.insert(zoneId, dB);
    applyZoneParameters();
    Q_EMIT zonesChanged();
}

// The mute is kept apart from the level, so unmuting brings back the level set before or during
// the mute.
void AudioEngine::setZoneMuted(const QString &zoneId, bool muted)
{
    if (!findZone(zoneId))
        return;
    if (muted)
        m_mutedZones.insert(zoneId);
    else
        m_mutedZones.remove(zoneId);
    applyZoneParameters();
    Q_EMIT zonesChanged();
}

QList<Zone> AudioEngine::zones() const
{
    return m_roomModel ? m_roomModel->zones : QList<Zone>();
}

std::optional<Zone> AudioEngine::findZone(const QString &zoneId) const
{
    if (m_roomModel) {
        for (const Zone &zone : m_roomModel->zones) {
            if (zone.id == zoneId)
                return zone;
        }
    }
    return std::nullopt;
}

QString AudioEngine::zoneName(const QString &zoneId) const
{
    if (const std::optional<Zone> zone = findZone(zoneId))
        return zone->name;
    return zoneId.left(6);
}

// The operator's level comes first, then the trim of the model, then 0 for an unknown zone. A mute
// does not show here.
double AudioEngine::zoneLevelDb(const QString &zoneId) const
{
    if (const auto it = m_zoneLevels.constFind(zoneId); it != m_zoneLevels.cend())
        return *it;
    if (const std::optional<Zone> zone = findZone(zoneId))
        return zone->trimDB;
    return 0;
}

bool AudioEngine::isZoneMuted(const QString &zoneId) const
{
    return m_mutedZones.contains(zoneId);
}

// Turns the level into a linear factor: 0 dB gives 1, -20 dB gives 0.1 and -6 dB about 0.5. A mute
// wins over any level.
float AudioEngine::zoneGain(const QString &zoneId) const
{
    if (m_mutedZones.contains(zoneId))
        return 0.0f;
    const std::optional<Zone> zone = findZone(zoneId);
    double x = zone ? zone->trimDB : 0.0;
    if (const auto it = m_zoneLevels.constFind(zoneId); it != m_zoneLevels.cend())
        x = *it;
    return float(std::pow(10.0, x / 20));
}

double AudioEngine::zoneDelayMs(const QString &zoneId) const
{
    if (!m_roomModel)
        return 0;
    const std::optional<Zone> zone = findZone(zoneId);
    return zone ? m_roomModel->zoneDelayMs(*zone, 343) : 0.0;
}

ToneBands AudioEngine::zoneTone(const QString &zoneId) const
{
    return m_zoneTones.value(zoneId, ToneBands());
}

// Settings are snapped or clamped before use. The last value of each band is true when its setting
// is 0; a low cut of 0 still gets 80 as its frequency, so the band never carries a frequency of 0.
ToneBands AudioEngine::toneBandsFor(const ZoneTone &tone)
{
    const int lowCut = snapLowCutHz(tone.lowCutHz);
    const double bass = clampToneDb(tone.bassDb);
    const double mid = clampToneDb(tone.midDb);
    const double treble = clampToneDb(tone.trebleDb);
    const double midHz = clampMidHz(tone.midHz);
    return ToneBands{ToneBand{2, lowCut == 0 ? 80.0 : double(lowCut), 0.5, 0, lowCut == 0},
                     ToneBand{7, 100, 0.5, bass, bass == 0},
                     ToneBand{0, midHz, 1.0, mid, mid == 0},
                     ToneBand{8, 8000, 0.5, treble, treble == 0}};
}

qint64 AudioEngine::delayFrames(double ms, double rate)
{
    // Written as negations so that NaN also ends up here and gives 0. Otherwise the result is
    // rounded to whole frames: 12.5 ms at 48000 is 600.
    if (!(ms > 0) || !(rate >= 1))
        return 0;
    return std::llround(rate * ms / 1000);
}

// Hands gain, delay and tone to the readers that are already running, so a level or mute changes
// without reopening a sink. Cue buses count the delay at the rate of their feed, player buses at
// 48000.
void AudioEngine::applyZoneParameters()
{
    for (const AudioBus &bus : std::as_const(m_buses)) {
        if (!bus.name.startsWith(QLatin1String("zone:")) || !bus.reader || !bus.feed)
            continue;
        auto *reader = qobject_cast<ZoneReader *>(bus.reader);
        if (!reader)
            continue;
        const QString id = bus.name.mid(5);
        reader->setGain(zoneGain(id));
        reader->setPendingDelay(delayFrames(zoneDelayMs(id), bus.feed->format.sampleRate()));
        reader->toneMailbox().post(zoneTone(id));
    }
    for (const PlayerZoneBus &bus : std::as_const(m_playerBuses)) {
        if (bus.reader) {
            bus.reader->setGain(zoneGain(bus.zoneId));
            bus.reader->toneMailbox().post(zoneTone(bus.zoneId));
        }
        if (bus.ring)
            bus.ring->setDelay(delayFrames(zoneDelayMs(bus.zoneId), 48000));
    }
}

// Names are trimmed and lowercased here and in setLanguageAzimuth(), so " EN " finds an override
// stored for "en". Without an override the router's azimuth counts.
double AudioEngine::azimuthForLanguage(const QString &language) const
{
    const QString key = language.trimmed().toLower();
    if (const auto it = m_azimuthOverrides.constFind(key); it != m_azimuthOverrides.cend())
        return *it;
    return AudioRouter::instance()->azimuth(key);
}

void AudioEngine::setLanguageAzimuth(const QString &language, double degrees)
{
    // Limited to -90 to 90 degrees: 120 is stored as 90.
    m_azimuthOverrides.insert(language.trimmed().toLower(), std::clamp(degrees, -90.0, 90.0));
    applyAzimuths();
}

void AudioEngine::applyAzimuths()
{
    for (const AudioBus &bus : std::as_const(m_buses)) {
        if (!isBinauralBus(bus.name) || !bus.reader)
            continue;
        const QString language = binauralBusLanguage(bus.name);
        if (language.isEmpty())
            continue;
        if (auto *reader = qobject_cast<BinauralReader *>(bus.reader))
            reader->setAzimuth(azimuthForLanguage(language));
    }
    // The test voice has no bus of its own in the list above, so it is moved separately while it
    // plays.
    if (!m_testVoiceLanguage.isEmpty())
        m_testVoiceBox->setAzimuth(azimuthForLanguage(m_testVoiceLanguage));
}

} // namespace qiv
