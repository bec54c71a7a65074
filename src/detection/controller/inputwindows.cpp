/*
 * Measures captured audio block by block for three questions: how much energy lies in the voice
 * band, how loud and how musical the input is, and whether a sound is still held. BandWindow and
 * LevelWindow stamp their entries with a running total of audio seconds, not with clock time, so a
 * pause in capture ages nothing. LevelWindow::health() takes the band share as an argument, which
 * spares it from reaching into the other window and its mutex.
 */
#include "detection/controller/inputwindows.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qiv {

namespace {

constexpr double kWindowSeconds = 10.0;
constexpr float kClipLevel = 0.985f;

double decibels(double linear)
{
    return linear <= 0.000001 ? -120.0 : 20.0 * std::log10(linear);
}

// Needs the entries in time order, oldest first. An entry exactly 10 s old stays.
template<typename Queue>
void dropOlderThanWindow(Queue &queue, double totalSeconds)
{
    while (!queue.empty() && totalSeconds - queue.front().time > kWindowSeconds)
        queue.pop_front();
}

} // namespace

BandWindow::BandWindow()
{
    design(m_sampleRate);
}

// Apart from the constructor, callers hold the mutex. Assigning fresh sections also zeroes their
// delayed samples, which is how clear() resets the filters without changing the rate.
void BandWindow::design(double rate)
{
    m_sampleRate = rate;
    const auto section = [rate](double frequency, bool highPass) {
        const double w = 2 * std::numbers::pi * frequency / rate;
        // 1.4142 is twice a Q of about 0.7071, the value of a second-order Butterworth section.
        // The coefficients are divided by a0 here, so add() needs no division per sample.
        const double alpha = std::sin(w) / 1.4142;
        const double a0 = 1 + alpha;
        const double c = std::cos(w);
        Biquad b;
        b.a1 = -2 * c / a0;
        b.a2 = (1 - alpha) / a0;
        if (highPass) {
            b.b0 = b.b2 = (1 + c) / 2 / a0;
            b.b1 = -(1 + c) / a0;
        } else {
            b.b0 = b.b2 = (1 - c) / 2 / a0;
            b.b1 = (1 - c) / a0;
        }
        return b;
    };
    // The corner has to stay below half the sample rate: at 16000 Hz it is 4000 Hz, at 8000 Hz it
    // is 3600 Hz.
    const double top = std::min(0.45 * rate, 4000.0);
    m_sections[0] = m_sections[1] = section(80.0, true);
    m_sections[2] = m_sections[3] = section(top, false);
}

void BandWindow::setSampleRate(double rate)
{
    std::lock_guard lock(m_mutex);
    design(rate);
    m_entries.clear();
    m_totalSeconds = 0;
}

void BandWindow::clear()
{
    std::lock_guard lock(m_mutex);
    design(m_sampleRate);
    m_entries.clear();
    m_totalSeconds = 0;
}

void BandWindow::add(std::span<const float> samples, double sampleRate)
{
    if (samples.empty() || sampleRate <= 0)
        return;
    std::lock_guard lock(m_mutex);
    if (sampleRate != m_sampleRate) {
        design(sampleRate);
        m_entries.clear();
        m_totalSeconds = 0;
    }
    double band = 0;
    double raw = 0;
    for (const float sample : samples) {
        double y = sample;
        raw += y * y;
        // Each section's output feeds the next. The delayed samples carry over from block to
        // block, through silent blocks too, so a block border causes no jump in the filtered
        // signal.
        for (Biquad &s : m_sections) {
            const double out = s.b0 * y + s.b1 * s.x1 + s.b2 * s.x2 - s.a1 * s.y1 - s.a2 * s.y2;
            s.x2 = s.x1;
            s.x1 = y;
            s.y2 = s.y1;
            s.y1 = out;
            y = out;
        }
        band += y * y;
    }
    const double duration = double(samples.size()) / sampleRate;
    // Time advances for silent blocks as well, so old entries leave the window even though silence
    // adds none.
    m_totalSeconds += duration;
    const double rms = std::sqrt(raw / double(samples.size()));
    if (rms > 0.000001 && 20 * std::log10(rms) >= -55)
        m_entries.push_back({m_totalSeconds, band, raw, duration});
    dropOlderThanWindow(m_entries, m_totalSeconds);
}

VoiceBandSummary BandWindow::summary() const
{
    std::lock_guard lock(m_mutex);
    double band = 0;
    double total = 0;
    double seconds = 0;
    for (const Entry &e : m_entries) {
        band += e.bandEnergy;
        total += e.rawEnergy;
        seconds += e.duration;
    }
    VoiceBandSummary summary;
    summary.seconds = seconds;
    if (seconds >= 2 && total > 0) {
        // Filter ringing from an earlier block can lift the band energy above the raw energy, so
        // the share is capped.
        summary.share = std::min(band / total, 1.0);
        summary.hasShare = true;
        summary.verdict = summary.share >= 0.75 ? VoiceBandSummary::voicesClear
                                                : VoiceBandSummary::bandLouder;
    }
    return summary;
}

QList<AudioSceneFrame> LevelWindow::add(std::span<const float> samples)
{
    if (samples.empty())
        return {};
    double peak = 0;
    double sum = 0;
    qint64 clipped = 0;
    for (const float sample : samples) {
        const float magnitude = std::fabs(sample);
        peak = std::max(peak, double(magnitude));
        sum += double(sample) * sample;
        if (magnitude >= kClipLevel)
            ++clipped;
    }
    std::lock_guard lock(m_mutex);
    m_totalSeconds += double(samples.size()) / 16000.0;
    m_levels.push_back({m_totalSeconds, peak, sum, qint64(samples.size()), clipped});
    QList<AudioSceneFrame> seconds = m_classifier.feed(samples);
    // The seconds completed by one block all get its end time. Idle ones are left out, so the
    // music share is a share of the seconds that were not idle.
    for (const AudioSceneFrame &second : seconds) {
        if (second.scene != AudioScene::idle)
            m_scenes.push_back({m_totalSeconds, second.scene == AudioScene::worshipMusic});
    }
    dropOlderThanWindow(m_levels, m_totalSeconds);
    dropOlderThanWindow(m_scenes, m_totalSeconds);
    return seconds;
}

void LevelWindow::clear()
{
    std::lock_guard lock(m_mutex);
    m_levels.clear();
    m_scenes.clear();
    m_classifier.clear();
    m_totalSeconds = 0;
}

InputHealth LevelWindow::health(std::optional<double> voiceShare) const
{
    InputHealth h;
    {
        std::lock_guard lock(m_mutex);
        double peak = 0;
        double sum = 0;
        qint64 samples = 0;
        qint64 clipped = 0;
        for (const Level &level : m_levels) {
            peak = std::max(peak, level.peak);
            sum += level.sumOfSquares;
            samples += level.sampleCount;
            clipped += level.clippedCount;
        }
        h.peakDb = decibels(peak);
        if (samples > 0) {
            // Summing squares and sample counts weighs each block by its length, which an average
            // of block levels would not.
            h.rmsDb = decibels(std::sqrt(sum / double(samples)));
            h.clipShare = double(clipped) / double(samples);
        }
        h.seconds = double(samples) / 16000.0;
        if (!m_scenes.empty()) {
            const auto music = std::count_if(m_scenes.begin(), m_scenes.end(),
                                             [](const Scene &s) { return s.isMusic; });
            h.musicShare = double(music) / double(m_scenes.size());
            h.hasMusicShare = true;
        }
    }
    if (voiceShare) {
        h.voiceShare = *voiceShare;
        h.hasVoiceShare = true;
    }
    // The order matters: lack of sound is judged before level, and clipping before quietness. A
    // clip share of 0.002 is 320 samples out of the 160000 in ten seconds.
    if (h.seconds < 2)
        h.verdict = InputHealth::checking;
    else if (h.rmsDb < -55)
        h.verdict = InputHealth::noSound;
    else if (h.clipShare > 0.002)
        h.verdict = InputHealth::tooLoud;
    else if (h.peakDb < -35)
        h.verdict = InputHealth::tooQuiet;
    else if (h.hasMusicShare && h.musicShare >= 0.6 && (!h.hasVoiceShare || h.voiceShare < 0.75))
        h.verdict = InputHealth::mostlyMusic;
    else
        h.verdict = InputHealth::good;
    return h;
}

int HeldSound::add(std::span<const float> samples)
{
    constexpr int kFrame = 800;        // 50 ms
    constexpr size_t kFrames = 160;    // eight seconds
    constexpr float kLowestFloor = 0.0005f;
    std::lock_guard lock(m_mutex);
    int completed = 0;
    for (const float sample : samples) {
        m_sum += double(sample) * sample;
        // A partial frame is carried over to the next call, so blocks of any length may be passed.
        if (++m_count < kFrame)
            continue;
        const float level = float(std::sqrt(m_sum / kFrame));
        m_sum = 0;
        m_count = 0;
        m_levels.push_back(level);
        if (m_levels.size() > kFrames)
            m_levels.pop_front();
        const float floor = *std::min_element(m_levels.begin(), m_levels.end());
        // The newest frame is part of the floor, so the first one after clear() is not held. With
        // a floor of 0.01 the bar lies at 0.04; the lowest floor keeps it at 0.002 in near
        // silence, where a floor of zero would let even silence pass.
        m_held.store(level >= 4 * std::max(floor, kLowestFloor), std::memory_order_relaxed);
        ++completed;
    }
    return completed;
}

void HeldSound::clear()
{
    std::lock_guard lock(m_mutex);
    m_levels.clear();
    m_sum = 0;
    m_count = 0;
    m_held.store(false, std::memory_order_relaxed);
}

} // namespace qiv
