#pragma once

#include "audio/pcmbuffer.h"
#include "audio/room/roommodel.h"
#include "audio/routingplan.h"
#include "audio/tonefilter.h"

#include <QAudioDevice>
#include <QAudio>
#include <QAudioFormat>
#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAudioDecoder;
class QAudioSink;
class QTimer;

namespace qiv {

struct AudioTrigger;
class BusReader;
class PlayerZoneReader;
class BinauralPlayerReader;
class TestVoiceBox;
namespace zones {
class PlayerSoundRing;
}

// One decoding cue file: the main audio (empty language) or one translation.
struct CueFeed
{
    QString language;
    QUrl url;
    QAudioDecoder *decoder = nullptr;
    std::shared_ptr<PcmBuffer> buffer;
    qint64 resumePosition = -1;
    QElapsedTimer resumeTimer;
    QAudioFormat format;
    bool ready = false;
};

// One open cue bus: one sink on one device pulling one reader of one feed.
struct AudioBus
{
    QString name;
    QString label;
    CueFeed *feed = nullptr;
    QAudioSink *sink = nullptr;
    BusReader *reader = nullptr;
    QString assignedDeviceId;
    AudioChannelRange range;
    int deviceChannels = 2;
    QByteArray deviceId;
    bool failed = false;
    int attempts = 0;
};

QString binauralBusFor(const QString &language);
QString binauralBusLanguage(const QString &name);
bool isBinauralBus(const QString &name);
// The main audio's "foh" bus feeds the program mix.
bool isFohTapBus(const QString &name, const QString &language);

// The program's own sound outside the media players: cue audio with translation feeds on
// front of house, monitor, room zones, translation devices and binaural headphones; the
// players' sound on zones and headphones; test tones and the test voice. GUI thread only,
// except pushPlayerSound (posted there) and the readers, which the sinks pull on their own
// threads.
class AudioEngine : public QObject
{
    Q_OBJECT

public:
    using OutputAssignment = AudioRoutingPlan::OutputAssignment;

    // Never destroyed before the application object: it closes its buses on aboutToQuit.
    static AudioEngine *instance();

    // Not private so that tests can build their own engine beside the process-wide one.
    explicit AudioEngine(QObject *parent = nullptr);
    ~AudioEngine() override;

    // Routing.
    static AudioRoutingSnapshot routingSnapshot();
    const AudioRoutingPlan &routingPlan() const { return m_plan; }
    void applyRouting();
    QStringList busesForFeed(const QString &language) const;
    QString busLabel(const QString &name) const;
    QAudioDevice deviceForBus(const QString &name, bool *missing) const;
    QAudioDevice testDeviceForBus(const QString &name) const;
    QAudioDevice headphoneDevice() const;
    bool canTestBus(const QString &name) const;
    void closeBus(const QString &name, bool keepPosition);
    void closeAllBuses();
    void reopenCueBuses();

    // Cue audio.
    using AssetResolver = std::function<QUrl(const QString &assetId)>;
    void playCue(const AudioTrigger &trigger, const AssetResolver &resolveAsset);
    void playFile(const QUrl &url);
    void stop();
    bool isCuePlaying() const { return m_cuePlaying; }
    QStringList openBusNames() const;
    const AudioBus *findBus(const QString &name) const;
    int feedCount() const { return int(m_feeds.size()); }
    // Decoding stays at most this far ahead of a feed's slowest reader.
    static constexpr qint64 decodeAheadUs = 30'000'000;

    // Room zones.
    void setRoomModel(const std::optional<RoomModel> &model);
    void setZoneLevel(const QString &zoneId, double dB);
    void setZoneMuted(const QString &zoneId, bool muted);
    QList<Zone> zones() const;
    std::optional<Zone> findZone(const QString &zoneId) const;
    QString zoneName(const QString &zoneId) const;
    double zoneLevelDb(const QString &zoneId) const;
    bool isZoneMuted(const QString &zoneId) const;
    float zoneGain(const QString &zoneId) const;
    double zoneDelayMs(const QString &zoneId) const;
    ToneBands zoneTone(const QString &zoneId) const;
    void applyZoneParameters();
    static ToneBands toneBandsFor(const ZoneTone &tone);
    static qint64 delayFrames(double ms, double rate);

    // The program mix's tap on the main cue audio of front of house.
    static void setFohTap(FohTap tap);

    // Headphone azimuths.
    double azimuthForLanguage(const QString &language) const;
    void setLanguageAzimuth(const QString &language, double degrees);
    void applyAzimuths();

    // Test signals.
    bool playTestToneOnBus(const QString &bus);
    bool playTestToneOnZone(const QString &zoneId);
    bool playTestTone(const QAudioDevice &device, const BusChannelMap &map);
    static QByteArray testToneFrames(const BusChannelMap &map);
    bool startTestVoice(const QString &language);
    void stopTestVoice();
    QString testVoiceLanguage() const { return m_testVoiceLanguage; }

    // The players' sound: interleaved stereo float at 48 kHz, from any thread.
    void pushPlayerSound(const std::string &source, const float *frames, int count, float volume);
    // Whether the players must deliver their sound (a zone or the headphones are routed).
    bool isPlayerSoundWanted() const { return m_playerSoundWanted; }
    bool hasHeadphoneBus() const { return m_headphoneSink != nullptr; }
    QStringList playerZoneBusZones() const;

    // Outputs and failures.
    void openBus(CueFeed *feed, const QString &name, const QAudioDevice &device, qint64 startBytes,
                 int attempts);
    void reopenBus(CueFeed *feed, const QString &name);
    void ensureHeadphoneBus();
    void syncPlayerZoneBuses();

public Q_SLOTS:
    void onRoutingChanged();
    void onDevicesChanged();

Q_SIGNALS:
    void playbackFinished();
    void busFailed(const QString &roleLabel, const QString &reason);
    void playbackFailed(const QString &name);
    void zonesChanged();
    void playerSoundWanted(bool wanted);
    void testVoiceChanged();

private:
    struct PlayerZoneBus
    {
        QString zoneId;
        QString deviceId;
        AudioChannelRange range;
        int deviceChannels = 2;
        QAudioSink *sink = nullptr;
        PlayerZoneReader *reader = nullptr;
        std::shared_ptr<zones::PlayerSoundRing> ring;
        bool failed = false;
        int attempts = 0;
    };

    // Cue feeds.
    CueFeed *startFeed(const QUrl &url, const QString &language);
    void stopFeed(CueFeed *feed);
    void stopEverything();
    void onFeedBuffer(CueFeed *feed);
    void onFeedFinished(CueFeed *feed);
    void onFeedError(CueFeed *feed);
    void feedFailed(CueFeed *feed, const QString &reason);
    bool hasFeed(const CueFeed *feed) const;
    qint64 slowestPosition(const CueFeed *feed) const;
    void trimPcmBuffers();
    BusChannelMap mapForAssignment(const std::optional<OutputAssignment> &assignment) const;
    std::optional<OutputAssignment> assignmentForBus(const QString &name) const;

    // Failures.
    void onCueSinkStateChanged(QAudioSink *sink);
    void onPlayerZoneSinkStateChanged(QAudioSink *sink);
    void onHeadphoneSinkStateChanged(QAudioSink *sink);
    void cueSinkFailed(QAudioSink *sink, QAudio::Error error);
    void playerZoneSinkFailed(QAudioSink *sink, QAudio::Error error);
    void headphoneSinkFailed(QAudioSink *sink, QAudio::Error error);
    void checkSinks();
    void watchSinks();
    void closeSink(QAudioSink *sink);

    // Player buses.
    void openHeadphoneBus(const QAudioDevice &device, int attempts);
    void closeHeadphoneBus();
    void openPlayerZoneBus(const QString &zoneId, const OutputAssignment &assignment, int attempts);
    void closePlayerZoneBus(int index);
    void pushPlayerSoundHere(const std::string &source, const float *frames, int count, float volume);
    void shutDown();

    std::optional<RoomModel> m_roomModel;
    AudioRoutingPlan m_plan;
    QMap<QString, double> m_zoneLevels;
    QMap<QString, double> m_appliedTrims;
    QSet<QString> m_mutedZones;
    QMap<QString, ToneBands> m_zoneTones;
    QList<PlayerZoneBus> m_playerBuses;
    bool m_playerSoundWanted = false;
    QAudioSink *m_testToneSink = nullptr;
    std::vector<std::unique_ptr<CueFeed>> m_feeds;
    QList<AudioBus> m_buses;
    bool m_cuePlaying = false;
    QUrl m_cueUrl;
    bool m_resyncPending = false;
    quint64 m_resyncSerial = 0;
    bool m_playerResyncPending = false;
    QTimer *m_trimTimer = nullptr;
    QSet<QString> m_givenUp;
    QSet<QString> m_reportedNotConnected;
    QAudioSink *m_headphoneSink = nullptr;
    BinauralPlayerReader *m_headphoneReader = nullptr;
    QString m_headphoneDeviceId;
    OutputAssignment m_headphoneAssignment;
    bool m_headphoneFailed = false;
    int m_headphoneAttempts = 0;
    std::shared_ptr<zones::PlayerSoundRing> m_playerSoundRing;
    std::shared_ptr<TestVoiceBox> m_testVoiceBox;
    QMap<QString, double> m_azimuthOverrides;
    QString m_testVoiceLanguage;
    QTimer *m_testVoiceTimer = nullptr;
    QTimer *m_sinkWatch = nullptr;
    bool m_shutDown = false;
};

} // namespace qiv
