#pragma once

#include "audio/room/audiochannelrange.h"
#include "model/clock.h"

#include <QAudioDevice>
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <optional>

class QMediaDevices;

namespace qiv {

// Where the program's sound goes: the device and channels of each audio role and translation
// language, the headphone azimuths and the spatial switch, all kept in the settings. Watches
// the system's outputs and tracks whether front of house has fallen back to the default.
// GUI thread only.
class AudioRouter : public QObject
{
    Q_OBJECT

public:
    enum Role : int { frontOfHouse = 0, stageMonitor = 1, binauralHeadphones = 2 };

    static AudioRouter *instance();

    static QString roleId(Role role);
    static QString roleLabel(Role role);

    QByteArray deviceIdForRole(Role role) const;
    QAudioDevice outputDevice(Role role) const;
    QAudioDevice resolveDevice(Role role, bool *fellBack = nullptr) const;
    bool isRoleDeviceMissing(Role role) const;
    QAudioDevice findOutputDevice(const QByteArray &id) const;
    QList<QAudioDevice> audioOutputDevices() const;

    AudioChannelRange channels(Role role) const;
    std::optional<AudioChannelRange> storedChannels(Role role) const;

    QMap<QString, QByteArray> translationRoutes() const;
    QAudioDevice translationDevice(const QString &lang) const;
    AudioChannelRange translationChannels(const QString &lang) const;
    std::optional<AudioChannelRange> storedTranslationChannels(const QString &lang) const;
    double azimuth(const QString &lang) const;
    bool spatialEnabled() const;

    void setDeviceForRole(Role role, const QByteArray &id);
    void setChannels(Role role, const std::optional<AudioChannelRange> &range);
    void setTranslationDevice(const QString &lang, const QByteArray &id);
    void setTranslationChannels(const QString &lang, const std::optional<AudioChannelRange> &range);
    void removeTranslation(const QString &lang);
    void setAzimuth(const QString &lang, double degrees);
    void setSpatialEnabled(bool on);

    bool fohFallback() const { return m_fohFallback; }
    // Called when playback starts: announces a missing front-of-house device again.
    void recheckFohFallback();

    // The channel-range text of a settings key ("first,count"); none when unreadable.
    static std::optional<AudioChannelRange> readChannelRange(const QString &key);
    static void writeChannelRange(const QString &key,
                                  const std::optional<AudioChannelRange> &range);

    // Not private so that tests can build their own router beside the process-wide one.
    explicit AudioRouter(QObject *parent = nullptr);
    explicit AudioRouter(Clock &clock, QObject *parent = nullptr);

Q_SIGNALS:
    void changed();
    void devicesChanged();
    void fohFallbackChanged(bool fellBack);

private:
    void onDevicesSettled();
    void pollOutputs();
    static QList<QByteArray> outputsSnapshot();

    QMediaDevices *m_devices = nullptr;
    ClockTimer m_debounce;
    bool m_fohFallback = false;
    // Qt 6.4 does not announce output changes with PulseAudio: the list is also compared
    // with the last one every 200 ms.
    ClockTimer m_poll;
    QList<QByteArray> m_lastOutputs;
};

} // namespace qiv
