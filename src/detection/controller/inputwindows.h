#pragma once

// The last ten seconds of captured audio, summarised for the input check of the detection
// settings and the listen pill. Both windows are filled on the capture thread and read on the
// GUI thread; each holds its own mutex for every operation.

#include "speech/audiosceneclassifier.h"

#include <QtGlobal>

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <span>

namespace qiv {

// What the input check says of the level window.
struct InputHealth
{
    enum class Verdict : int {
        checking = 0,
        good = 1,
        mostlyMusic = 2,
        tooQuiet = 3,
        tooLoud = 4,
        noSound = 5
    };
    using enum Verdict;

    double peakDb = -120;
    double rmsDb = -120;
    double clipShare = 0;
    double seconds = 0;
    double musicShare = 0;
    bool hasMusicShare = false;
    double voiceShare = 0;
    bool hasVoiceShare = false;
    Verdict verdict = checking;
};

// What the band window says: how much of the heard energy lies in the voice band.
struct VoiceBandSummary
{
    enum class Verdict : int { none = 0, voicesClear = 1, bandLouder = 2 };
    using enum Verdict;

    double share = 0;
    bool hasShare = false;
    double seconds = 0;
    Verdict verdict = none;
};

// The voice-band share of every block that is not silent: two high-pass sections at 80 Hz,
// then two low-pass sections at 4 kHz (or 0.45 of the rate), over the last 10 s.
class BandWindow
{
public:
    BandWindow();

    void add(std::span<const float> samples, double sampleRate);
    // Designs the filters for the rate (clearing their state), drops the entries.
    void setSampleRate(double rate);
    void clear();
    VoiceBandSummary summary() const;

private:
    struct Biquad
    {
        double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    };
    struct Entry
    {
        double time;
        double bandEnergy;
        double rawEnergy;
        double duration;
    };
    void design(double rate);

    mutable std::mutex m_mutex;
    double m_sampleRate = 16000;
    Biquad m_sections[4];
    std::deque<Entry> m_entries;
    double m_totalSeconds = 0;
};

// Levels, clipping and the audio scene of each 16 kHz block, over the last 10 s.
class LevelWindow
{
public:
    // Returns the scenes of the seconds this block completed.
    QList<AudioSceneFrame> add(std::span<const float> samples);
    void clear();
    // `voiceShare` is the band window's share, when it has one.
    InputHealth health(std::optional<double> voiceShare) const;

private:
    struct Level
    {
        double time;
        double peak;
        double sumOfSquares;
        qint64 sampleCount;
        qint64 clippedCount;
    };
    struct Scene
    {
        double time;
        bool isMusic;
    };

    mutable std::mutex m_mutex;
    std::deque<Level> m_levels;
    std::deque<Scene> m_scenes;
    AudioSceneClassifier m_classifier{0.006f};
    double m_totalSeconds = 0;
};

// Whether the sound of the room is still held (a sung line's last note): 16 kHz audio in
// 50 ms frames, the newest loud when it is four times the quietest of the last eight seconds
// (the room between two lines). Under an organ that plays on between lines nothing is loud.
class HeldSound
{
public:
    // Returns how many frames these samples completed.
    int add(std::span<const float> samples);
    void clear();
    bool held() const { return m_held.load(std::memory_order_relaxed); }

private:
    std::mutex m_mutex;
    std::deque<float> m_levels; // the frames' RMS, newest last
    double m_sum = 0;
    int m_count = 0;
    std::atomic<bool> m_held{false};
};

} // namespace qiv
