#include "audio/micchain.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qiv {

namespace {

constexpr double kRate = 48000;

double finiteOr(double x, double fallback)
{
    return std::isfinite(x) ? x : fallback;
}

BiquadCoefficients highPassSection(double f, double alphaDivisor)
{
    const double w0 = 2 * std::numbers::pi * f / kRate;
    const double cw = std::cos(w0);
    const double alpha = std::sin(w0) / alphaDivisor;
    const double a0 = 1 + alpha;
    BiquadCoefficients c;
    c.b0 = (1 + cw) / 2 / a0;
    c.b1 = -(1 + cw) / a0;
    c.b2 = c.b0;
    c.a1 = -2 * cw / a0;
    c.a2 = (1 - alpha) / a0;
    return c;
}

// RBJ shelves with slope 1 (alpha = sin w0 / 2 * sqrt 2) and the peaking filter.
BiquadCoefficients shelf(bool high, double f, double gainDb)
{
    const double A = std::pow(10.0, gainDb / 40.0);
    const double w0 = 2 * std::numbers::pi * f / kRate;
    const double cw = std::cos(w0);
    const double alpha = std::sin(w0) / 2 * std::sqrt(2.0);
    const double s = 2 * std::sqrt(A) * alpha;
    double b0, b1, b2, a0, a1, a2;
    if (!high) {
        b0 = A * ((A + 1) - (A - 1) * cw + s);
        b1 = 2 * A * ((A - 1) - (A + 1) * cw);
        b2 = A * ((A + 1) - (A - 1) * cw - s);
        a0 = (A + 1) + (A - 1) * cw + s;
        a1 = -2 * ((A - 1) + (A + 1) * cw);
        a2 = (A + 1) + (A - 1) * cw - s;
    } else {
        b0 = A * ((A + 1) + (A - 1) * cw + s);
        b1 = -2 * A * ((A - 1) + (A + 1) * cw);
        b2 = A * ((A + 1) + (A - 1) * cw - s);
        a0 = (A + 1) - (A - 1) * cw + s;
        a1 = 2 * ((A - 1) - (A + 1) * cw);
        a2 = (A + 1) - (A - 1) * cw - s;
    }
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

BiquadCoefficients peaking(double f, double q, double gainDb)
{
    const double A = std::pow(10.0, gainDb / 40.0);
    const double w0 = 2 * std::numbers::pi * f / kRate;
    const double cw = std::cos(w0);
    const double alpha = std::sin(w0) / (2 * q);
    const double a0 = 1 + alpha / A;
    return {(1 + alpha * A) / a0, -2 * cw / a0, (1 - alpha * A) / a0, -2 * cw / a0,
            (1 - alpha / A) / a0};
}

double coefficientOf(double ms)
{
    return ms > 0 ? 1.0 - std::exp(-1.0 / (ms * 0.001 * kRate)) : 1.0;
}

} // namespace

const char *feedbackRiskName(FeedbackRisk risk)
{
    switch (risk) {
    case FeedbackRisk::loopbackOfQIVOutput:
        return "loopbackOfQIVOutput";
    case FeedbackRisk::loopbackInput:
        return "loopbackInput";
    case FeedbackRisk::sameDevice:
        return "sameDevice";
    case FeedbackRisk::none:
        break;
    }
    return "none";
}

QString deviceNameKey(const QString &description)
{
    static const QRegularExpression trailing(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    const QRegularExpressionMatch match = trailing.match(description);
    const QString key = match.hasMatch() ? match.captured(1) : description;
    return key.trimmed().toLower();
}

FeedbackRisk classifyFeedback(const QString &inKey, const QString &inputName, const QString &outKey,
                              bool qivSoundOn, bool inputOn)
{
    if (!qivSoundOn || !inputOn)
        return FeedbackRisk::none;
    QByteArray name = inputName.toUtf8();
    for (char &c : name) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    static const char *const kLoopbackWords[] = {
            "blackhole", "loopback", "soundflower", "vb-audio",    "vb-cable",    "cable output",
            "virtual",   "voicemeeter", "stereo mix", "what u hear", "wave out mix"};
    const bool loopbackName = std::any_of(std::begin(kLoopbackWords), std::end(kLoopbackWords),
                                          [&](const char *word) { return name.contains(word); });
    if (!inKey.isEmpty() && !outKey.isEmpty() && inKey == outKey)
        return loopbackName ? FeedbackRisk::loopbackOfQIVOutput : FeedbackRisk::sameDevice;
    return loopbackName ? FeedbackRisk::loopbackInput : FeedbackRisk::none;
}

void StereoBiquad::process(float *l, float *r, int n)
{
    for (int i = 0; i < n; ++i) {
        l[i] = float(runBiquad(c, left, l[i]));
        r[i] = float(runBiquad(c, right, r[i]));
    }
}

void NoiseGate::reset()
{
    envelope = 0;
    gain = 0.01;
    hold = 0;
    open = false;
}

void NoiseGate::process(float *left, float *right, int n)
{
    static const double attack = 1.0 - std::exp(-1.0 / 48);
    static const double release = 1.0 - std::exp(-1.0 / 5760);
    static const double decay = std::exp(-1.0 / 480);
    const double openLevel = std::pow(10.0, thresholdDb / 20.0);
    const double closeLevel = std::pow(10.0, (thresholdDb - 6) / 20.0);
    for (int i = 0; i < n; ++i) {
        const double peak = std::max(std::abs(left[i]), std::abs(right[i]));
        if (peak > envelope)
            envelope = peak;
        else
            envelope *= decay;
        double target;
        if (envelope >= openLevel) {
            open = true;
            hold = holdFrames;
            target = 1;
        } else if (!open) {
            target = 0.01;
        } else if (envelope < closeLevel) {
            if (hold <= 0) {
                open = false;
                target = 0.01;
            } else {
                --hold;
                target = 1;
            }
        } else {
            hold = holdFrames;
            target = 1;
        }
        gain += (target - gain) * (target > gain ? attack : release);
        left[i] = float(left[i] * gain);
        right[i] = float(right[i] * gain);
    }
}

MicEq::MicEq()
{
    setGains(0, 0, 0);
    for (StereoBiquad &section : m_sections)
        section.clearState();
}

void MicEq::setGains(double low, double mid, double high)
{
    m_sections[0].c = shelf(false, 120, low);
    m_sections[1].c = peaking(1000, 0.7, mid);
    m_sections[2].c = shelf(true, 8000, high);
}

void MicEq::process(float *left, float *right, int n)
{
    for (StereoBiquad &section : m_sections)
        section.process(left, right, n);
}

CompressorParameters compressorPreset(MicCompressor preset)
{
    if (preset == MicCompressor::singing)
        return {-20, 2, 8, 12, 250, 4};
    return {-24, 3, 6, 5, 150, 6};
}

double Compressor::curve(const CompressorParameters &p, double level)
{
    const double W = std::max(p.knee, 0.0);
    const double d = level - p.threshold;
    const double R = std::max(p.ratio, 1.0);
    if (2 * d < -W)
        return level;
    if (W > 0 && W >= 2 * std::abs(d))
        return level + (1 / R - 1) * (d + W / 2) * (d + W / 2) / (2 * W);
    return p.threshold + d / R;
}

void Compressor::process(float *left, float *right, int n)
{
    const double attack = coefficientOf(parameters.attackMs);
    const double release = coefficientOf(parameters.releaseMs);
    for (int i = 0; i < n; ++i) {
        const double peak = std::max(std::abs(left[i]), std::abs(right[i]));
        const double level = peak > 1e-12 ? 20 * std::log10(peak) : -240.0;
        const double change = curve(parameters, level) - level;
        smoothed += (change - smoothed) * (smoothed > change ? attack : release);
        const double g = std::pow(10.0, (smoothed + parameters.makeup) / 20.0);
        left[i] = float(left[i] * g);
        right[i] = float(right[i] * g);
    }
}

MicChain::MicChain()
{
    m_settings.highPassOn = false;
    m_settings.highPassHz = 80;
    m_settings.noiseSuppression = NoiseSuppression::off;
    m_settings.gateOn = false;
    m_settings.eqOn = false;
    m_settings.compressor = MicCompressor::off;
    setHighPass(80);
    m_compressor.parameters = compressorPreset(MicCompressor::speech);
}

void MicChain::setHighPass(double hz)
{
    m_highPass[0].c = highPassSection(hz, 1.082392200292394);
    m_highPass[1].c = highPassSection(hz, 2.613125929752753);
}

void MicChain::configure(const MicProcessingSettings &input)
{
    MicProcessingSettings s = input;
    s.highPassHz = std::clamp(finiteOr(s.highPassHz, 80), 40.0, 200.0);
    s.gateThresholdDB = std::clamp(finiteOr(s.gateThresholdDB, -45), -70.0, -20.0);
    s.eqLowDB = std::clamp(finiteOr(s.eqLowDB, 0), -12.0, 12.0);
    s.eqMidDB = std::clamp(finiteOr(s.eqMidDB, 0), -12.0, 12.0);
    s.eqHighDB = std::clamp(finiteOr(s.eqHighDB, 0), -12.0, 12.0);

    const MicProcessingSettings previous = m_settings;
    m_settings = s;
    if (s.highPassHz != previous.highPassHz || !previous.highPassOn)
        setHighPass(s.highPassHz);
    if (!previous.highPassOn && s.highPassOn) {
        for (StereoBiquad &section : m_highPass)
            section.clearState();
    }
    if (previous.noiseSuppression == NoiseSuppression::off
        && s.noiseSuppression != NoiseSuppression::off)
        m_suppressor.reset();
    m_gate.thresholdDb = s.gateThresholdDB;
    m_suppressor.mode = s.noiseSuppression == NoiseSuppression::strong ? NoiseSuppressor::strong
                                                                       : NoiseSuppressor::light;
    if (!previous.gateOn && s.gateOn)
        m_gate.reset();
    m_eq.setGains(s.eqLowDB, s.eqMidDB, s.eqHighDB);
    if (s.compressor != MicCompressor::off) {
        if (previous.compressor == MicCompressor::off)
            m_compressor.smoothed = 0;
        m_compressor.parameters = compressorPreset(s.compressor);
    }
}

bool MicChain::isNeutral() const
{
    const bool eqNeutral = !m_settings.eqOn
            || (m_settings.eqLowDB == 0 && m_settings.eqMidDB == 0 && m_settings.eqHighDB == 0);
    return !m_settings.highPassOn && m_settings.noiseSuppression == NoiseSuppression::off
            && !m_settings.gateOn && eqNeutral && m_settings.compressor == MicCompressor::off;
}

void MicChain::process(float *left, float *right, int n)
{
    if (m_settings.highPassOn) {
        for (StereoBiquad &section : m_highPass)
            section.process(left, right, n);
    }
    if (m_settings.noiseSuppression != NoiseSuppression::off)
        m_suppressor.process(left, right, n);
    if (m_settings.gateOn)
        m_gate.process(left, right, n);
    if (m_settings.eqOn
        && (m_settings.eqLowDB != 0 || m_settings.eqMidDB != 0 || m_settings.eqHighDB != 0))
        m_eq.process(left, right, n);
    if (m_settings.compressor != MicCompressor::off)
        m_compressor.process(left, right, n);
}

} // namespace qiv
