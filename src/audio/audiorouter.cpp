/*
 * Answers questions about devices, channels and azimuths by reading QSettings and the system's
 * output list at each call, so no copy of a setting is held that could go stale. The public
 * setters store the value first and then emit changed(), so slots read the new state. Output
 * changes arrive both by Qt's signal and by a poll, and both start the same debounce timer. When
 * it fires, onDevicesSettled() recomputes the fallback flag and announces the devices.
 */
#include "audio/audiorouter.h"

#include <QCoreApplication>
#include <QMediaDevices>
#include <QSettings>
#include <QStringList>

#include <algorithm>

namespace qiv {

namespace {

const QString kLanguagesKey = QStringLiteral("audio/translationLanguages");

// Gives " DE " and "de" the same settings entry. Text that is only spaces becomes an empty key.
QString languageKey(const QString &lang)
{
    return lang.trimmed().toLower();
}

QString roleDeviceKey(AudioRouter::Role role)
{
    return QStringLiteral("audio/role/") + AudioRouter::roleId(role);
}

QString roleChannelsKey(AudioRouter::Role role)
{
    return QStringLiteral("audio/channels/") + AudioRouter::roleId(role);
}

QStringList storedLanguages(const QSettings &settings)
{
    const QVariant value = settings.value(kLanguagesKey);
    if (value.typeId() == QMetaType::QString) {
        // An INI file keeps a one-element list as plain text.
        const QString text = value.toString();
        // Empty text must mean no languages, not one language with an empty name.
        return text.isEmpty() ? QStringList() : QStringList{text};
    }
    return value.toStringList();
}

QByteArray storedId(const QString &key)
{
    return QSettings().value(key).toByteArray();
}

} // namespace

AudioRouter *AudioRouter::instance()
{
    static AudioRouter router;
    return &router;
}

AudioRouter::AudioRouter(QObject *parent)
    : AudioRouter(Clock::system(), parent)
{ }

AudioRouter::AudioRouter(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_devices(new QMediaDevices(this))
    , m_debounce(clock, 400, true, [this] { onDevicesSettled(); })
    , m_poll(clock, 200, false, [this] { pollOutputs(); })
{
    // The flag and the snapshot are filled before the poll starts. Otherwise the first poll would
    // compare with an empty list, which never equals a snapshot, and report a change that did not
    // happen.
    m_fohFallback = isRoleDeviceMissing(frontOfHouse);
    m_lastOutputs = outputsSnapshot();
    connect(m_devices, &QMediaDevices::audioOutputsChanged, this, [this] {
        // Taking the snapshot here as well keeps the next poll from seeing the same change and
        // starting the debounce a second time.
        m_lastOutputs = outputsSnapshot();
        m_debounce.start();
    });
    m_poll.start();
}

// The default output first, then every output's id.
QList<QByteArray> AudioRouter::outputsSnapshot()
{
    QList<QByteArray> ids;
    const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
    for (const QAudioDevice &device : outputs)
        ids.append(device.id());
    // Compared as a set: only which outputs there are matters.
    std::sort(ids.begin(), ids.end());
    // Added after the sort so that a new default alone also counts as a change: with outputs a and
    // b, moving the default from a to b turns [a, a, b] into [b, a, b].
    ids.prepend(QMediaDevices::defaultAudioOutput().id());
    return ids;
}

void AudioRouter::pollOutputs()
{
    QList<QByteArray> now = outputsSnapshot();
    if (now == m_lastOutputs)
        return;
    // Stored at once, so that one change starts the debounce once and not at every following poll.
    m_lastOutputs = std::move(now);
    m_debounce.start();
}

// These texts are part of the settings keys, such as "audio/role/monitor", so changing one loses
// the stored device and channels of that role. Front of house shares the default branch with
// values outside the enum.
QString AudioRouter::roleId(Role role)
{
    switch (role) {
    case stageMonitor:
        return QStringLiteral("monitor");
    case binauralHeadphones:
        return QStringLiteral("binaural");
    default:
        return QStringLiteral("foh");
    }
}

QString AudioRouter::roleLabel(Role role)
{
    switch (role) {
    case frontOfHouse:
        return QCoreApplication::translate("qiv::AudioRouter", "Front-of-house (FOH)");
    case stageMonitor:
        return QCoreApplication::translate("qiv::AudioRouter", "Stage monitor");
    case binauralHeadphones:
        return QCoreApplication::translate("qiv::AudioRouter", "Binaural / headphones");
    }
    return QString();
}

QByteArray AudioRouter::deviceIdForRole(Role role) const
{
    return storedId(roleDeviceKey(role));
}

// Without an assignment only front of house gets the system default; other roles get a null
// device. An assigned device that is not connected gives a null device for every role, so a caller
// that wants the fallback uses resolveDevice().
QAudioDevice AudioRouter::outputDevice(Role role) const
{
    const QByteArray id = deviceIdForRole(role);
    if (id.isEmpty())
        return role == frontOfHouse ? QMediaDevices::defaultAudioOutput() : QAudioDevice();
    return findOutputDevice(id);
}

// For front of house, picks an id first and then finds its device. With outputs a and b, default a
// and b stored, the result is b; once b is unplugged it is a, with *fellBack set. Other roles
// never fall back here.
QAudioDevice AudioRouter::resolveDevice(Role role, bool *fellBack) const
{
    if (fellBack)
        *fellBack = false;
    if (role != frontOfHouse)
        return outputDevice(role);
    const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
    const QAudioDevice defaultDevice = QMediaDevices::defaultAudioOutput();
    const QByteArray stored = deviceIdForRole(frontOfHouse);
    QByteArray chosen;
    // Having nothing assigned is a choice of the default, so it does not count as falling back.
    if (stored.isEmpty()) {
        chosen = defaultDevice.id();
    } else if (std::any_of(outputs.cbegin(), outputs.cend(),
                           [&](const QAudioDevice &d) { return d.id() == stored; })) {
        chosen = stored;
    } else {
        chosen = defaultDevice.id();
        if (fellBack)
            *fellBack = true;
    }
    if (chosen == defaultDevice.id())
        return defaultDevice;
    for (const QAudioDevice &device : outputs) {
        if (device.id() == chosen)
            return device;
    }
    return defaultDevice;
}

// A role without an assignment is not missing; only a stored id that matches no current output is.
bool AudioRouter::isRoleDeviceMissing(Role role) const
{
    const QByteArray id = deviceIdForRole(role);
    return !id.isEmpty() && findOutputDevice(id).isNull();
}

QAudioDevice AudioRouter::findOutputDevice(const QByteArray &id) const
{
    if (id.isEmpty())
        return QAudioDevice();
    const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
    for (const QAudioDevice &device : outputs) {
        if (device.id() == id)
            return device;
    }
    return QAudioDevice();
}

QList<QAudioDevice> AudioRouter::audioOutputDevices() const
{
    return QMediaDevices::audioOutputs();
}

AudioChannelRange AudioRouter::channels(Role role) const
{
    // Callers that must tell "nothing stored" from a stored range use storedChannels() instead.
    return storedChannels(role).value_or(AudioChannelRange());
}

std::optional<AudioChannelRange> AudioRouter::storedChannels(Role role) const
{
    return readChannelRange(roleChannelsKey(role));
}

QMap<QString, QByteArray> AudioRouter::translationRoutes() const
{
    const QSettings settings;
    QMap<QString, QByteArray> routes;
    const QStringList languages = storedLanguages(settings);
    // A listed language without a stored device still appears, with an empty id.
    for (const QString &lang : languages)
        routes.insert(lang,
                      settings.value(QStringLiteral("audio/translation/") + lang).toByteArray());
    return routes;
}

// Null when the language has no device or its device is not connected; there is no fallback to the
// system default.
QAudioDevice AudioRouter::translationDevice(const QString &lang) const
{
    return findOutputDevice(storedId(QStringLiteral("audio/translation/") + languageKey(lang)));
}

AudioChannelRange AudioRouter::translationChannels(const QString &lang) const
{
    return storedTranslationChannels(lang).value_or(AudioChannelRange());
}

std::optional<AudioChannelRange> AudioRouter::storedTranslationChannels(const QString &lang) const
{
    return readChannelRange(QStringLiteral("audio/translationChannels/") + languageKey(lang));
}

double AudioRouter::azimuth(const QString &lang) const
{
    bool ok = false;
    const double value
            = QSettings().value(QStringLiteral("audio/azimuth/") + languageKey(lang)).toDouble(&ok);
    // An absent entry or one that is not a number reads as 0.
    return ok ? value : 0.0;
}

bool AudioRouter::spatialEnabled() const
{
    return QSettings().value(QStringLiteral("audio/spatial"), false).toBool();
}

void AudioRouter::setDeviceForRole(Role role, const QByteArray &id)
{
    {
        QSettings settings;
        if (id.isEmpty())
            settings.remove(roleDeviceKey(role));
        else
            settings.setValue(roleDeviceKey(role), id);
    }
    // Updated before changed() is emitted, so that slots asking fohFallback() get the answer for
    // the new assignment.
    if (role == frontOfHouse)
        m_fohFallback = isRoleDeviceMissing(frontOfHouse);
    Q_EMIT changed();
}

void AudioRouter::setChannels(Role role, const std::optional<AudioChannelRange> &range)
{
    writeChannelRange(roleChannelsKey(role), range);
    Q_EMIT changed();
}

// An empty id removes the device but keeps the language in the list, so it stays in
// translationRoutes(). Only removeTranslation() takes it out. A blank language is ignored without
// a signal.
void AudioRouter::setTranslationDevice(const QString &lang, const QByteArray &id)
{
    const QString key = languageKey(lang);
    if (key.isEmpty())
        return;
    {
        QSettings settings;
        QStringList languages = storedLanguages(settings);
        // The list is checked first so that setting a device again does not add the language
        // twice.
        if (!languages.contains(key)) {
            languages.append(key);
            settings.setValue(kLanguagesKey, languages);
        }
        if (id.isEmpty())
            settings.remove(QStringLiteral("audio/translation/") + key);
        else
            settings.setValue(QStringLiteral("audio/translation/") + key, id);
    }
    Q_EMIT changed();
}

// Does not add the language to the stored list; setTranslationDevice() does that.
void AudioRouter::setTranslationChannels(const QString &lang,
                                         const std::optional<AudioChannelRange> &range)
{
    const QString key = languageKey(lang);
    if (key.isEmpty())
        return;
    writeChannelRange(QStringLiteral("audio/translationChannels/") + key, range);
    Q_EMIT changed();
}

void AudioRouter::removeTranslation(const QString &lang)
{
    const QString key = languageKey(lang);
    {
        QSettings settings;
        QStringList languages = storedLanguages(settings);
        languages.removeAll(key);
        settings.setValue(kLanguagesKey, languages);
        // The device, azimuth and channels go together with the list entry, so a language added
        // again later starts without leftovers.
        settings.remove(QStringLiteral("audio/translation/") + key);
        settings.remove(QStringLiteral("audio/azimuth/") + key);
        settings.remove(QStringLiteral("audio/translationChannels/") + key);
    }
    Q_EMIT changed();
}

void AudioRouter::setAzimuth(const QString &lang, double degrees)
{
    // The limit is applied on writing: -120 is stored as -90. azimuth() returns the stored number
    // as it is.
    QSettings().setValue(QStringLiteral("audio/azimuth/") + languageKey(lang),
                         std::clamp(degrees, -90.0, 90.0));
    Q_EMIT changed();
}

void AudioRouter::setSpatialEnabled(bool on)
{
    QSettings().setValue(QStringLiteral("audio/spatial"), on);
    Q_EMIT changed();
}

// This can only raise the flag. Lowering it is left to onDevicesSettled() and to a new assignment.
// The signal is sent even when the flag was already set.
void AudioRouter::recheckFohFallback()
{
    if (!isRoleDeviceMissing(frontOfHouse))
        return;
    m_fohFallback = true;
    Q_EMIT fohFallbackChanged(true);
}

// Repairs numbers that are out of range but rejects text of another shape: "3,5" gives first 3 and
// count 2, "-1,0" gives first 0 and count 1, while "4" or an absent key gives none.
std::optional<AudioChannelRange> AudioRouter::readChannelRange(const QString &key)
{
    const QStringList parts = QSettings().value(key).toString().split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    bool okFirst = false;
    bool okCount = false;
    const int first = parts.at(0).toInt(&okFirst, 10);
    const int count = parts.at(1).toInt(&okCount, 10);
    if (!okFirst || !okCount)
        return std::nullopt;
    return AudioChannelRange{first > 0 ? first : 0, count >= 2 ? 2 : 1};
}

// Writes the numbers as given, for example "2,2"; readChannelRange() applies the limits. No range
// removes the key, so the next read gives none.
void AudioRouter::writeChannelRange(const QString &key,
                                    const std::optional<AudioChannelRange> &range)
{
    QSettings settings;
    if (range)
        settings.setValue(key, QStringLiteral("%1,%2").arg(range->first).arg(range->count));
    else
        settings.remove(key);
}

void AudioRouter::onDevicesSettled()
{
    const bool missing = isRoleDeviceMissing(frontOfHouse);
    // Only a change of state is announced, so plugging in an unrelated device neither repeats the
    // warning nor the fallback signal. The flag is set before the signal so that slots read the
    // new value.
    if (missing != m_fohFallback) {
        m_fohFallback = missing;
        if (missing)
            qWarning("audio: the assigned FOH device is not connected -- playing on the system "
                     "default");
        Q_EMIT fohFallbackChanged(missing);
    }
    Q_EMIT devicesChanged();
    Q_EMIT changed();
}

} // namespace qiv
