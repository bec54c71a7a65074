#pragma once

#include <QtGlobal>

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace qiv {

namespace zones {

// The players' sound for one player bus: per source, left and right queues at 48 kHz held
// near a latency target (the bus's delay, 20 ms at least). Pushed from the players' audio
// callbacks, mixed by the thread that pulls the bus; every call holds the ring's mutex.
class PlayerSoundRing
{
public:
    static constexpr qint64 minimumTarget = 960;
    static constexpr qint64 overrunSlack = 9600;
    static constexpr qint64 starvedAfter = 4799;

    void push(const std::string &source, const float *frames, int count);
    // n samples of every source summed into left and right; missing samples are 0.
    void mix(float *left, float *right, int n);
    void setDelay(qint64 samples);
    void clear();
    qint64 delay() const;
    // Samples queued for a source (0 when unknown).
    qint64 queued(const std::string &source) const;

private:
    struct Source
    {
        std::deque<float> left;
        std::deque<float> right;
        bool primed = false;
        qint64 missing = 0;
    };

    mutable std::mutex m_mutex;
    qint64 m_delay = 0;
    std::map<std::string, Source> m_sources;
};

} // namespace zones

// The test voice handed from the GUI thread to the headphone player reader.
class TestVoiceBox
{
public:
    using Samples = std::shared_ptr<const std::vector<float>>;

    void set(Samples samples, double azimuth);
    // The samples when the generation differs from seen (which is updated); else false.
    bool take(quint64 &seen, Samples &samples) const;
    double azimuth() const { return m_azimuth.load(); }
    void setAzimuth(double degrees) { m_azimuth.store(degrees); }

private:
    mutable std::mutex m_mutex;
    Samples m_samples;
    quint64 m_generation = 0;
    std::atomic<double> m_azimuth{0};
};

// 1.4 s of three noise bursts and a tail of silence, the same every time.
std::vector<float> noiseBurstPattern(int rate);
// The pattern repeated to about 8 s; built once per process at 48 kHz.
TestVoiceBox::Samples testVoiceSignal();
std::vector<float> testVoiceSignal(int rate);

} // namespace qiv
