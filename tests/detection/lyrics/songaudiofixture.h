#pragma once

// Recordings made with sox and ffmpeg for the Song Bank tests.

#include <QProcess>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cmath>
#include <vector>

namespace songaudio {

inline bool run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning().noquote() << program << args.join(u' ') << p.readAllStandardError();
        return false;
    }
    return true;
}

// A melody of notes drawn from seed, written at the rate in stereo; each note
// carries an overtone at partial times its pitch.
inline bool melody(const QString &path, quint32 seed, int rate, double seconds, double noteSeconds = 0.25,
                   int partial = 3)
{
    QRandomGenerator random(seed);
    QStringList args{"-n", "-r", QString::number(rate), "-c", "2", path};
    const int notes = int(seconds / noteSeconds);
    for (int i = 0; i < notes; ++i) {
        if (i > 0)
            args << ":";
        const double f = 220.0 * std::pow(2.0, random.bounded(30) / 12.0);
        args << "synth" << QString::number(noteSeconds) << "sine" << QString::number(f, 'f', 1) << "sine"
             << QString::number(f * partial, 'f', 1);
    }
    return run("sox", args);
}

// A spoken line with reverb.
inline bool speech(const QString &path, const QString &text, int rate)
{
    const QString raw = path + ".raw.wav";
    return run("espeak-ng", {"-w", raw, text})
           && run("sox", {raw, "-r", QString::number(rate), "-c", "2", path, "reverb", "40", "pad", "0", "0"});
}

// A piece of a recording with white noise mixed in at about 10 dB below it.
inline bool noisyExcerpt(const QString &source, const QString &path, double start, double length)
{
    const QString cut = path + ".cut.wav";
    const QString noise = path + ".noise.wav";
    return run("sox", {source, "-r", "16000", "-c", "1", cut, "trim", QString::number(start), QString::number(length)})
           && run("sox", {"-n", "-r", "16000", "-c", "1", noise, "synth", QString::number(length), "whitenoise",
                          "vol", "0.35"})
           && run("sox", {"-m", cut, noise, path});
}

inline bool convert(const QString &from, const QString &to)
{
    return run("ffmpeg", {"-loglevel", "error", "-y", "-i", from, to});
}

} // namespace songaudio
