#pragma once

#include "audio/hrir.h"
#include "audio/pcmbuffer.h"
#include "audio/playersound.h"
#include "audio/tonefilter.h"

#include <QAudioFormat>
#include <QIODevice>

#include <atomic>
#include <memory>
#include <vector>

namespace qiv {

// The readers that Qt's audio sinks pull: readData and bytesAvailable run on the sink's
// thread; everything else on the GUI thread, which reaches a running reader only through its
// atomics and its tone mailbox.

// A reader of decoded cue audio, with the positions used to align and trim buses.
class BusReader : public QIODevice
{
    Q_OBJECT

public:
    using QIODevice::QIODevice;

    bool isSequential() const override { return true; }

    // The bus's place on the feed's timeline in source bytes (read position plus delay).
    virtual qint64 delayedPosition() const = 0;
    // The next source byte the reader consumes.
    virtual qint64 position() const = 0;
    virtual qint64 sourceBytesFor(qint64 outputBytes) const = 0;

protected:
    qint64 writeData(const char *, qint64) override { return -1; }
};

// Plays the decoded bytes unchanged.
class PcmReader : public BusReader
{
    Q_OBJECT

public:
    PcmReader(std::shared_ptr<PcmBuffer> buffer, qint64 startBytes, bool tapArmed,
              const QAudioFormat &format, QObject *parent);

    qint64 delayedPosition() const override { return position(); }
    qint64 position() const override { return std::max<qint64>(m_pos.load(), 0); }
    qint64 sourceBytesFor(qint64 outputBytes) const override { return outputBytes; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    std::shared_ptr<PcmBuffer> m_buffer;
    std::atomic<qint64> m_pos;
    bool m_tapArmed;
    QAudioFormat m_tapFormat;
};

// A reader that counts in source frames and writes float frames of map.channels samples.
class FrameReader : public BusReader
{
    Q_OBJECT

public:
    FrameReader(std::shared_ptr<PcmBuffer> buffer, const QAudioFormat &decoded,
                const BusChannelMap &map, qint64 cursor, QObject *parent);

    qint64 delayedPosition() const override { return position(); }
    qint64 position() const override;
    qint64 sourceBytesFor(qint64 outputBytes) const override;
    qint64 bytesAvailable() const override;
    const BusChannelMap &map() const { return m_map; }

protected:
    std::shared_ptr<PcmBuffer> m_buffer;
    SampleKind m_kind;
    int m_sourceChannels;
    int m_sourceFrameBytes;
    BusChannelMap m_map;
    std::atomic<qint64> m_cursor;
};

// Converts to float and maps onto the output channels, with gain, delay and tone.
class ZoneReader : public FrameReader
{
    Q_OBJECT

public:
    ZoneReader(std::shared_ptr<PcmBuffer> buffer, const QAudioFormat &decoded,
               const BusChannelMap &map, float gain, qint64 delayFrames, qint64 startBytes,
               bool tapArmed, QObject *parent);

    qint64 delayedPosition() const override;

    void setGain(float gain) { m_gain.store(gain); }
    float gain() const { return m_gain.load(); }
    // Taken over at the next pull.
    void setPendingDelay(qint64 frames) { m_pendingDelay.store(std::max<qint64>(frames, 0)); }
    ToneMailbox &toneMailbox() { return m_mailbox; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    std::atomic<qint64> m_delay;
    std::atomic<qint64> m_pendingDelay{-1};
    std::atomic<float> m_gain;
    std::vector<float> m_work;
    double m_sampleRate;
    ToneMailbox m_mailbox;
    ToneCascade m_cascade;
    bool m_tapArmed;
    QAudioFormat m_tapFormat;
    std::vector<char> m_tapBuffer;
};

// Renders the cue binaurally: the stereo pair, or one source at an azimuth.
class BinauralReader : public FrameReader
{
    Q_OBJECT

public:
    BinauralReader(std::shared_ptr<PcmBuffer> buffer, const QAudioFormat &decoded,
                   const BusChannelMap &map, bool singleSource, double azimuth,
                   qint64 startBytes, QObject *parent);

    void setAzimuth(double degrees) { m_azimuth.store(degrees); }
    double azimuth() const { return m_azimuth.load(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    bool m_single;
    std::atomic<double> m_azimuth;
    std::vector<float> m_work;
    BinauralRenderer m_renderer;
};

// A reader of the players' sound at 48 kHz: always 100 ms ready, since the ring yields
// silence when it runs dry.
class PlayerBusReader : public QIODevice
{
    Q_OBJECT

public:
    PlayerBusReader(std::shared_ptr<zones::PlayerSoundRing> ring, const BusChannelMap &map,
                    QObject *parent);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 writeData(const char *, qint64) override { return -1; }

    std::shared_ptr<zones::PlayerSoundRing> m_ring;
    BusChannelMap m_map;
};

// The players' sound on a zone, with gain and tone.
class PlayerZoneReader : public PlayerBusReader
{
    Q_OBJECT

public:
    PlayerZoneReader(std::shared_ptr<zones::PlayerSoundRing> ring, const BusChannelMap &map,
                     float gain, QObject *parent);

    void setGain(float gain) { m_gain.store(gain); }
    ToneMailbox &toneMailbox() { return m_mailbox; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    std::atomic<float> m_gain;
    std::vector<float> m_left, m_right, m_out;
    ToneMailbox m_mailbox;
    ToneCascade m_cascade;
};

// The players' sound and the test voice on the headphones, rendered binaurally.
class BinauralPlayerReader : public PlayerBusReader
{
    Q_OBJECT

public:
    BinauralPlayerReader(std::shared_ptr<zones::PlayerSoundRing> ring,
                         std::shared_ptr<TestVoiceBox> voice, const BusChannelMap &map,
                         QObject *parent);

    static constexpr int fadeSamples = 240;

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    void takeTestVoice();

    std::shared_ptr<TestVoiceBox> m_box;
    const HrirSet *m_set;
    TestVoiceBox::Samples m_voice;
    qint64 m_voiceIndex = 0;
    int m_fade = -1;
    quint64 m_generation = 0;
    HrirStereoPair m_pair;
    HrirConvolver m_voiceConvolver;
    ToneCascade m_postEq;
    std::vector<float> m_left, m_right, m_earLeft, m_earRight, m_block, m_stereo;
};

} // namespace qiv
