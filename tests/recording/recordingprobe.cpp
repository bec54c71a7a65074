#include "recordingprobe.h"

#include <QFile>
#include <QJsonDocument>
#include <QPainter>
#include <QProcess>

#include <cmath>

namespace qiv::test {

namespace {

QJsonObject runProbe(const QStringList &arguments)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), arguments);
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
}

} // namespace

QJsonObject readJsonFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                          : QJsonObject();
}

QJsonObject probeRecording(const QString &path)
{
    return runProbe({QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-print_format"),
                     QStringLiteral("json"), QStringLiteral("-show_streams"),
                     QStringLiteral("-show_chapters"), QStringLiteral("-show_format"), path});
}

QList<QJsonObject> probeStreams(const QJsonObject &probe, const QString &type)
{
    QList<QJsonObject> streams;
    for (const QJsonValue &value : probe.value(QStringLiteral("streams")).toArray()) {
        if (value.toObject().value(QStringLiteral("codec_type")).toString() == type)
            streams.append(value.toObject());
    }
    return streams;
}

QList<qint64> probeVideoFrameStamps(const QString &path, int fps)
{
    const QJsonObject probe = runProbe(
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-print_format"),
         QStringLiteral("json"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
         QStringLiteral("-show_entries"), QStringLiteral("packet=pts_time"), path});
    QList<qint64> stamps;
    for (const QJsonValue &value : probe.value(QStringLiteral("packets")).toArray()) {
        const double seconds = value.toObject().value(QStringLiteral("pts_time")).toString().toDouble();
        stamps.append(std::llround(seconds * fps));
    }
    return stamps;
}

QImage testPicture(int width, int height, int n, bool transparent)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(transparent ? Qt::transparent : QColor(20, 20, 60));
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, QColor(200, 40, 40, transparent ? 128 : 255));
    gradient.setColorAt(1, QColor(40, 200, 40, transparent ? 128 : 255));
    painter.fillRect(QRect(0, 0, width, height / 2), gradient);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, height / 2, width, height / 2), Qt::AlignCenter, QString::number(n));
    return picture;
}

std::vector<qint16> sineFrames(int frames, int channels, qint64 offset)
{
    std::vector<qint16> samples(size_t(frames) * size_t(channels));
    for (int i = 0; i < frames; ++i) {
        const double value = std::sin(2 * M_PI * 440.0 * double(offset + i) / 48000.0) * 12000;
        for (int c = 0; c < channels; ++c)
            samples[size_t(i) * size_t(channels) + size_t(c)] = qint16(value);
    }
    return samples;
}

} // namespace qiv::test
