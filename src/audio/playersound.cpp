/*
 * Buffers the players' sound between callbacks that push blocks and a bus that pulls them at its
 * own pace, and generates and hands over a test signal. Each source's queue starts with silence as
 * its latency reserve, is padded when it runs short and cut back when it grows too long. The test
 * voice passes as a shared pointer with a generation number, so a reader fetches it only after a
 * change.
 */
#include "audio/playersound.h"

#include <algorithm>
#include <cmath>

namespace qiv {

namespace zones {

void PlayerSoundRing::push(const std::string &source, const float *frames, int count)
{
    if (!frames || count <= 0)
        return;
    std::lock_guard lock(m_mutex);
    Source &record = m_sources[source];
    const qint64 target = std::max(m_delay, minimumTarget);
    // A new source, or one that fell short by 4800 samples (100 ms) since its last push, starts
    // again with a full reserve of silence. Shorter gaps keep the queue as it is.
    if (!record.primed || record.missing > starvedAfter) {
        record.left.assign(size_t(target), 0.0f);
        record.right.assign(size_t(target), 0.0f);
        record.primed = true;
    }
    record.missing = 0;
    for (int i = 0; i < count; ++i) {
        record.left.push_back(frames[2 * i]);
        record.right.push_back(frames[2 * i + 1]);
    }
    // With a target of 960, up to 10560 samples may wait; beyond that the oldest go until 960
    // remain, so latency cannot keep growing.
    if (qint64(record.left.size()) > target + overrunSlack) {
        const qint64 drop = qint64(record.left.size()) - target;
        record.left.erase(record.left.begin(), record.left.begin() + drop);
        record.right.erase(record.right.begin(), record.right.begin() + drop);
    }
}

void PlayerSoundRing::mix(float *left, float *right, int n)
{
    if (n <= 0)
        return;
    std::fill(left, left + n, 0.0f);
    std::fill(right, right + n, 0.0f);
    std::lock_guard lock(m_mutex);
    for (auto &[name, record] : m_sources) {
        const int m = int(std::min<qint64>(n, qint64(record.left.size())));
        for (int i = 0; i < m; ++i) {
            left[i] += record.left[size_t(i)];
            right[i] += record.right[size_t(i)];
        }
        record.left.erase(record.left.begin(), record.left.begin() + m);
        record.right.erase(record.right.begin(), record.right.begin() + m);
        // Adds up across calls until the next push resets it.
        if (m < n)
            record.missing += n - m;
    }
}

void PlayerSoundRing::setDelay(qint64 samples)
{
    std::lock_guard lock(m_mutex);
    const qint64 old = m_delay;
    m_delay = std::max<qint64>(samples, 0);
    // Compares effective targets, not the raw delays: 0 to 500 changes nothing, as both mean 960,
    // while 500 to 1440 inserts 480 samples of silence at the front.
    const qint64 change = std::max(m_delay, minimumTarget) - std::max(old, minimumTarget);
    for (auto &[name, record] : m_sources) {
        if (!record.primed)
            continue;
        if (change > 0) {
            record.left.insert(record.left.begin(), size_t(change), 0.0f);
            record.right.insert(record.right.begin(), size_t(change), 0.0f);
        } else if (change < 0) {
            const qint64 drop = std::min<qint64>(-change, qint64(record.left.size()));
            record.left.erase(record.left.begin(), record.left.begin() + drop);
            record.right.erase(record.right.begin(), record.right.begin() + drop);
        }
    }
}

void PlayerSoundRing::clear()
{
    std::lock_guard lock(m_mutex);
    m_sources.clear();
}

qint64 PlayerSoundRing::delay() const
{
    std::lock_guard lock(m_mutex);
    return m_delay;
}

qint64 PlayerSoundRing::queued(const std::string &source) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_sources.find(source);
    return it == m_sources.end() ? 0 : qint64(it->second.left.size());
}

} // namespace zones

void TestVoiceBox::set(Samples samples, double azimuth)
{
    // Stored before the generation rises, so a reader that takes the new samples does not find the
    // older azimuth.
    m_azimuth.store(azimuth);
    std::lock_guard lock(m_mutex);
    m_samples = std::move(samples);
    ++m_generation;
}

bool TestVoiceBox::take(quint64 &seen, Samples &samples) const
{
    std::lock_guard lock(m_mutex);
    // Generations start at 0, so a reader whose seen is 0 gets nothing until the first set().
    if (m_generation == seen)
        return false;
    seen = m_generation;
    samples = m_samples;
    return true;
}

std::vector<float> noiseBurstPattern(int rate)
{
    const qint64 burst = qint64(0.25 * rate);
    const qint64 gap = qint64(0.15 * rate);
    const qint64 tail = qint64(0.35 * rate);
    const qint64 ramp = std::max<qint64>(qint64(0.005 * rate), 1);
    // At 48 kHz: 3 * 12000 + 16800 + 2 * 7200 = 67200 samples, or 1.4 s.
    const qint64 length = 3 * burst + tail + 2 * gap;
    std::vector<float> out(size_t(std::max<qint64>(length, 0)));
    quint64 state = 0x2545F4914F6CDD1DULL;
    for (qint64 i = 0; i < length; ++i) {
        state = state * 0x5851F42D4C957F2DULL + 0x14057B7EF767814FULL;
        double e = 0;
        const qint64 h = i % (burst + gap);
        if (i < 3 * burst + 2 * gap && h < burst) {
            // Distance to the nearer end of the burst; it fades both ends over 5 ms to avoid
            // clicks.
            const qint64 edge = std::min(h, burst - h - 1);
            e = edge < ramp ? double(edge) / double(ramp) : 1.0;
        }
        // The top 24 bits give a value in [0, 1), scaled below to -0.25 up to 0.25.
        const double u = double(state >> 40) / double(1 << 24);
        out[size_t(i)] = float((u - 0.5) * 2 * 0.25 * e);
    }
    return out;
}

std::vector<float> testVoiceSignal(int rate)
{
    const std::vector<float> p = noiseBurstPattern(rate);
    if (p.empty())
        return {};
    // For 1.4 s, 8 / 1.4 rounds up to 6 repeats, or 8.4 s.
    int repeats = int(std::ceil(8.0 / (double(p.size()) / rate)));
    if (repeats < 2)
        repeats = 1;
    repeats = std::min(repeats, 8);
    std::vector<float> out;
    out.reserve(p.size() * size_t(repeats));
    for (int r = 0; r < repeats; ++r)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

TestVoiceBox::Samples testVoiceSignal()
{
    static const TestVoiceBox::Samples signal
            = std::make_shared<const std::vector<float>>(testVoiceSignal(48000));
    return signal;
}

} // namespace qiv
