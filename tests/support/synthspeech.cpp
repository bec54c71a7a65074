/*
 * Makes voice test signals by running text2wave and sox as child processes and mixing their 16-bit
 * mono samples with computed tones. Speech and singing come from one text2wave runner. The choir
 * and the piano version start from singing made without its chord, look for the sample where the
 * voice begins and lay their notes on the beat from there. A tool that fails gives an empty array,
 * which the callers pass on. Mixing is done in double and clamped when written back, so an
 * overload flattens instead of wrapping round.
 */
#include "support/synthspeech.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <vector>

namespace qiv::test {

namespace {

// festival's text2wave on `input` (written to a file named `inputName`) with `options`: raw
// s16le mono at `rate`, empty when it is missing or fails.
QByteArray text2wave(const QByteArray &input, const QString &inputName, QStringList options,
                     int rate)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return {};
    const QString inputPath = dir.filePath(inputName);
    const QString output = dir.filePath(QStringLiteral("speech.raw"));
    {
        // The braces close the file, and so flush it, before text2wave opens it by its path.
        QFile file(inputPath);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(input);
    }
    options << QStringLiteral("-otype") << QStringLiteral("raw") << QStringLiteral("-F")
            << QString::number(rate) << QStringLiteral("-o") << output << inputPath;
    QProcess festival;
    festival.start(QStringLiteral("text2wave"), options);
    if (!festival.waitForFinished(60000) || festival.exitStatus() != QProcess::NormalExit
        || festival.exitCode() != 0)
        return {};
    QFile file(output);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

QByteArray festivalSpeech(const QString &text, int rate, const QString &voice,
                          double trailingSilence)
{
    QByteArray pcm = text2wave(text.toUtf8() + '\n', QStringLiteral("text.txt"),
                               {QStringLiteral("-eval"), QStringLiteral("(%1)").arg(voice)}, rate);
    if (pcm.isEmpty())
        return {};
    // The cast gives whole samples before the doubling to bytes, so the length stays even: 1.0 s
    // at 16000 Hz adds 32000 bytes.
    pcm.append(QByteArray(qsizetype(trailingSilence * rate) * 2, '\0'));
    return pcm;
}

namespace {

// The tune festivalSinging sings to, a note a word in turn, and its beat.
constexpr const char *kTune[] = {"D4", "G4", "B4", "G4", "A4", "G4", "E4", "D4"};
// The notes of kTune in hertz, index for index. The voice sings from the names and the instruments
// play from these, so the two tables change together; the % 8 wraps below rely on their length.
constexpr double kTuneHz[] = {293.66, 392.0, 493.88, 392.0, 440.0, 392.0, 329.63, 293.66};
// The choir's organ steps by this, so it fits only singing made at festivalSinging's default of
// 100.
constexpr double kBeatSeconds = 0.6; // 100 beats a minute

// `pcm` (s16le mono at `rate`) shifted by `cents` through sox, its length kept; empty on failure.
// sox's own random numbers (-R): the dither is the same on every run.
QByteArray pitchShifted(const QByteArray &pcm, int rate, int cents)
{
    const QStringList raw = {"-t", "raw", "-r", QString::number(rate), "-e", "signed",
                             "-b", "16", "-c", "1"};
    QProcess sox;
    sox.start(QStringLiteral("sox"), QStringList{"-R"} + raw + QStringList{"-"} + raw
                      + QStringList{"-", "pitch", QString::number(cents)});
    if (!sox.waitForStarted(10000))
        return {};
    sox.write(pcm);
    sox.closeWriteChannel();
    if (!sox.waitForFinished(60000) || sox.exitStatus() != QProcess::NormalExit
        || sox.exitCode() != 0)
        return {};
    QByteArray out = sox.readAllStandardOutput();
    // festivalChoir reads as many samples from this as from the voice it shifted, so a shorter
    // result from sox must be filled up.
    out.resize(pcm.size(), '\0');
    return out;
}

} // namespace

QByteArray festivalSinging(const QStringList &lines, int rate, double chordLevel, int bpm)
{
    const auto &tune = kTune;
    QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE SINGING PUBLIC \"-//SINGING//DTD SINGING "
                     "mark up//EN\" \"Singing.v0_1.dtd\" []>\n<SINGING BPM=\""
                     + QByteArray::number(bpm) + "\">\n";
    // Runs on from line to line: after a first line of 5 words the second starts on the sixth
    // note, G4.
    int note = 0;
    for (const QString &line : lines) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < words.size(); ++i) {
            const double beats = i + 1 == words.size() ? 2.0 : 1.0;
            // Note and word go in with one arg call, so a percent sign in a word is not taken for
            // a place marker; the escaping keeps & and < from breaking the XML.
            xml += QStringLiteral("<DURATION BEATS=\"%1\"><PITCH NOTE=\"%2\">%3</PITCH></DURATION>\n")
                           .arg(beats)
                           .arg(QLatin1String(tune[note++ % 8]), words.at(i).toHtmlEscaped())
                           .toUtf8();
        }
        xml += "<REST BEATS=\"2.0\"></REST>\n";
    }
    xml += "</SINGING>\n";
    QByteArray pcm = text2wave(xml, QStringLiteral("song.xml"),
                               {QStringLiteral("-mode"), QStringLiteral("singing")}, rate);
    if (pcm.isEmpty())
        return {};
    const qsizetype count = pcm.size() / 2;
    auto *samples = reinterpret_cast<qint16 *>(pcm.data());
    // The chord plays while the voice is heard within a quarter of a second, so it rests with it.
    const qsizetype frame = rate / 50;
    // A frame is 20 ms, 320 samples at 16000 Hz. The division drops a partial last frame, so the
    // flags below have one slot more: i / frame lands on it for the leftover samples, and it stays
    // false.
    const qsizetype frames = count / frame;
    std::vector<bool> voiced(size_t(frames + 1), false);
    for (qsizetype f = 0; f < frames; ++f) {
        double sum = 0;
        for (qsizetype i = f * frame; i < (f + 1) * frame; ++i)
            sum += double(samples[i]) * samples[i];
        // The frame's root mean square; a steady sine has to peak at about 425 to pass 300.
        voiced[size_t(f)] = std::sqrt(sum / double(frame)) > 300;
    }
    std::vector<bool> playing(size_t(frames + 1), false);
    for (qsizetype f = 0; f < frames; ++f) {
        // 12 frames either way are 0.24 s, so the chord carries on through short gaps between
        // words.
        for (qsizetype g = std::max<qsizetype>(0, f - 12); g <= std::min(frames - 1, f + 12); ++g)
            playing[size_t(f)] = playing[size_t(f)] || voiced[size_t(g)];
    }
    for (qsizetype i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        double chord = 0;
        if (playing[size_t(i / frame)]) {
            // G3, B3 and D4. Dividing by 3 keeps the sum within 1, so chordLevel is the most of
            // full scale the chord can reach.
            for (const double hz : {196.0, 246.94, 293.66})
                chord += std::sin(2 * M_PI * hz * t) / 3;
        }
        const double mixed = 0.6 * samples[i] + chordLevel * 32767 * chord;
        samples[i] = qint16(std::clamp(mixed, -32767.0, 32767.0));
    }
    // Appending may move the buffer, so samples must not be used after this.
    pcm.append(QByteArray(qsizetype(rate) * 2, '\0'));
    return pcm;
}

QByteArray festivalChoir(const QString &line, int rate)
{
    return festivalChoir(
            line, rate, {{0, 0.0, 0.45}, {-18, 0.045, 0.35}, {+14, 0.09, 0.3}, {1200, 0.03, 0.25}});
}

QByteArray festivalChoir(const QString &line, int rate, const QList<ChoirSinger> &singers)
{
    const QByteArray voice = festivalSinging({line}, rate, 0.0);
    if (voice.isEmpty())
        return {};
    const qsizetype count = voice.size() / 2;
    std::vector<double> mix(size_t(count), 0.0);
    for (const ChoirSinger &singer : singers) {
        const QByteArray sung = singer.cents == 0 ? voice : pitchShifted(voice, rate, singer.cents);
        if (sung.isEmpty())
            return {};
        const auto *in = reinterpret_cast<const qint16 *>(sung.constData());
        const qsizetype late = qsizetype(singer.late * rate);
        // A late copy is cut at the voice's length. What it loses is closing silence as long as
        // the delay stays under the second that festivalSinging appends.
        for (qsizetype i = late; i < count; ++i)
            mix[size_t(i)] += singer.level * in[i - late];
    }
    // The organ comes in with the first sung word and plays a note a word on the beat.
    const auto *first = reinterpret_cast<const qint16 *>(voice.constData());
    // The first sample of 300 or more marks the first word; in a silent voice from ends at count
    // and no organ is heard.
    qsizetype from = 0;
    while (from < count && std::abs(first[from]) < 300)
        ++from;
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    double at = double(from) / rate;
    for (qsizetype w = 0; w < words.size(); ++w) {
        // Has to match the durations festivalSinging writes, or the organ drifts from the voice:
        // four words last 1 + 1 + 1 + 2 beats, 3.0 s.
        const double beats = w + 1 == words.size() ? 2.0 : 1.0;
        const double hz = kTuneHz[w % 8];
        const qsizetype begin = qsizetype(at * rate);
        const qsizetype end = std::min(count, qsizetype((at + beats * kBeatSeconds) * rate));
        for (qsizetype i = begin; i < end; ++i) {
            const double t = double(i) / rate;
            const double into = double(i - begin) / rate, left = double(end - i) / rate;
            // Rises over 30 ms and falls over the last 50 ms, so notes join without a click. A
            // note cut off by the end of the recording fades too, as left counts from the clipped
            // end.
            const double envelope = std::min({1.0, into / 0.03, left / 0.05});
            // Eight-foot, four-foot and a twelfth, as an organ's stops sound together.
            const double pipe = std::sin(2 * M_PI * hz * t) + 0.5 * std::sin(4 * M_PI * hz * t)
                    + 0.25 * std::sin(6 * M_PI * hz * t);
            // The pedal holds G under the whole line.
            const double pedal = 0.6 * std::sin(2 * M_PI * 98.0 * t);
            // 1.75 is the sum of the pipe's weights (1 + 0.5 + 0.25), so with the pedal's 0.6 the
            // organ stays within 5000 * 1.6 = 8000.
            mix[size_t(i)] += 5000 * envelope * (pipe / 1.75 + pedal);
        }
        at += beats * kBeatSeconds;
    }
    QByteArray out(count * 2, '\0');
    auto *o = reinterpret_cast<qint16 *>(out.data());
    for (qsizetype i = 0; i < count; ++i)
        o[i] = qint16(std::clamp(mix[size_t(i)], -32767.0, 32767.0));
    return out;
}

QByteArray festivalSingingOverPiano(const QString &line, int rate, int bpm)
{
    const QByteArray voice = festivalSinging({line}, rate, 0.0, bpm);
    if (voice.isEmpty())
        return {};
    const qsizetype count = voice.size() / 2;
    const auto *in = reinterpret_cast<const qint16 *>(voice.constData());
    std::vector<double> mix(size_t(count), 0.0);
    // festivalSinging has already scaled the voice by 0.6, even without a chord, so here it drops
    // to 0.36 of what text2wave made.
    for (qsizetype i = 0; i < count; ++i)
        mix[size_t(i)] = 0.6 * in[i];
    qsizetype from = 0;
    while (from < count && std::abs(in[from]) < 300)
        ++from;
    // A struck string: its harmonics fade faster than its fundamental, all of it within seconds.
    const auto strike = [&](double at, double hz, double level) {
        const qsizetype begin = qsizetype(at * rate);
        // A note rings on under the next ones, which add to it. After 2.5 s the fundamental is
        // down to about 0.03 of its start, so the stop is hardly heard.
        const qsizetype end = std::min(count, begin + qsizetype(2.5 * rate));
        for (qsizetype i = begin; i < end; ++i) {
            const double t = double(i - begin) / rate;
            const double attack = std::min(1.0, t / 0.004);
            const double tone = std::exp(-t / 0.7) * std::sin(2 * M_PI * hz * t)
                    + 0.4 * std::exp(-t / 0.3) * std::sin(4 * M_PI * hz * t)
                    + 0.15 * std::exp(-t / 0.15) * std::sin(6 * M_PI * hz * t);
            mix[size_t(i)] += level * attack * tone;
        }
    };
    // The song's markup uses the same bpm, which keeps piano and voice in step: 120 gives 0.5 s a
    // beat.
    const double beat = 60.0 / bpm;
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    double at = double(from) / rate;
    for (qsizetype w = 0; w < words.size(); ++w) {
        strike(at, kTuneHz[w % 8], 6000);
        // Words 0, 4, 8 and so on open a bar, with a low G and the D above it.
        if (w % 4 == 0) {
            strike(at, 98.0, 4000);
            strike(at, 146.83, 2500);
        }
        at += (w + 1 == words.size() ? 2.0 : 1.0) * beat;
    }
    QByteArray out(count * 2, '\0');
    auto *o = reinterpret_cast<qint16 *>(out.data());
    for (qsizetype i = 0; i < count; ++i)
        o[i] = qint16(std::clamp(mix[size_t(i)], -32767.0, 32767.0));
    return out;
}

QByteArray inRoom(const QByteArray &mono, int rate, const QStringList &reverb,
                  const QStringList &noise)
{
    QTemporaryDir dir;
    const QString dry = dir.filePath(QStringLiteral("dry.raw"));
    const QString wet = dir.filePath(QStringLiteral("wet.raw"));
    const QString hiss = dir.filePath(QStringLiteral("noise.raw"));
    const QString room = dir.filePath(QStringLiteral("room.raw"));
    {
        QFile file(dry);
        if (!file.open(QIODevice::WriteOnly) || file.write(mono) != mono.size())
            return {};
    }
    const QStringList raw = {"-t", "raw", "-r", QString::number(rate), "-e", "signed",
                             "-b", "16", "-c", "1"};
    // Seconds, at two bytes a sample: 64000 bytes at 16000 Hz give 2.000. It trims the reverb's
    // output and sets the noise's length, so the two files mixed below match.
    const QString length = QString::number(double(mono.size()) / (2 * rate), 'f', 3);
    const auto sox = [](const QStringList &arguments) {
        QProcess process;
        // Repeatable noise.
        process.start(QStringLiteral("sox"), QStringList{"-R"} + arguments);
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
               && process.exitCode() == 0;
    };
    // sox applies format options to the file named after them, so raw is repeated before each
    // file. The chain stops at the first run that fails.
    if (!sox(raw + QStringList{dry} + raw + QStringList{wet} + reverb
             + QStringList{"trim", "0", length})
        || !sox(QStringList{"-n"} + raw + QStringList{hiss, "synth", length} + noise)
        || !sox(QStringList{"-m"} + raw + QStringList{wet} + raw + QStringList{hiss} + raw
                + QStringList{room}))
        return {};
    QFile file(room);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace qiv::test
