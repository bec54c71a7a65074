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
    pcm.append(QByteArray(qsizetype(trailingSilence * rate) * 2, '\0'));
    return pcm;
}

QByteArray festivalSinging(const QStringList &lines, int rate, double chordLevel)
{
    static const char *const tune[] = {"D4", "G4", "B4", "G4", "A4", "G4", "E4", "D4"};
    QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE SINGING PUBLIC \"-//SINGING//DTD SINGING "
                     "mark up//EN\" \"Singing.v0_1.dtd\" []>\n<SINGING BPM=\"100\">\n";
    int note = 0;
    for (const QString &line : lines) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < words.size(); ++i) {
            const double beats = i + 1 == words.size() ? 2.0 : 1.0;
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
    const qsizetype frames = count / frame;
    std::vector<bool> voiced(size_t(frames + 1), false);
    for (qsizetype f = 0; f < frames; ++f) {
        double sum = 0;
        for (qsizetype i = f * frame; i < (f + 1) * frame; ++i)
            sum += double(samples[i]) * samples[i];
        voiced[size_t(f)] = std::sqrt(sum / double(frame)) > 300;
    }
    std::vector<bool> playing(size_t(frames + 1), false);
    for (qsizetype f = 0; f < frames; ++f) {
        for (qsizetype g = std::max<qsizetype>(0, f - 12); g <= std::min(frames - 1, f + 12); ++g)
            playing[size_t(f)] = playing[size_t(f)] || voiced[size_t(g)];
    }
    for (qsizetype i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        double chord = 0;
        if (playing[size_t(i / frame)]) {
            for (const double hz : {196.0, 246.94, 293.66})
                chord += std::sin(2 * M_PI * hz * t) / 3;
        }
        const double mixed = 0.6 * samples[i] + chordLevel * 32767 * chord;
        samples[i] = qint16(std::clamp(mixed, -32767.0, 32767.0));
    }
    pcm.append(QByteArray(qsizetype(rate) * 2, '\0'));
    return pcm;
}

} // namespace qiv::test
