#include "recording/drivespace.h"

#include <QCoreApplication>
#include <QStorageInfo>

#include <algorithm>
#include <cmath>

namespace qiv {

double recordingBytesPerSecond(const RecordingEncoderConfig &config)
{
    double videoBits = 0;
    if (config.videoBitrate) {
        videoBits = *config.videoBitrate;
    } else {
        const double perFrame = config.codec == RecordingCodec::ProRes4444 ? 330e6 : 147e6;
        videoBits = double(config.width) * config.height / (1920.0 * 1080.0) * config.fps / 30.0
                    * perFrame;
    }
    return videoBits * 0.125 + 16000;
}

std::optional<double> recordingSecondsLeft(qint64 freeBytes,
                                           const QList<RecordingEncoderConfig> &configs)
{
    double rate = 0;
    for (const RecordingEncoderConfig &config : configs)
        rate += recordingBytesPerSecond(config);
    if (configs.isEmpty() || !(rate > 0))
        return std::nullopt;
    return double(std::max<qint64>(freeBytes, 0)) / rate;
}

QString driveSpaceWarning(std::optional<double> secondsLeft, bool recording)
{
    if (!secondsLeft)
        return {};
    const double seconds = *secondsLeft;
    if (seconds >= (recording ? 900 : 7200))
        return {};
    // Before recording a drive with room for some seconds is not full: it says how little.
    if (seconds < 60 && recording)
        return QCoreApplication::translate("ISORecorder",
                                           "The recordings drive is full. Recording will stop.");
    // Not recording (a recording the full drive stopped included): nothing is about to stop.
    if (seconds < 1)
        return QCoreApplication::translate("ISORecorder",
                                           "The recordings drive is full. Free some space or "
                                           "choose another folder before recording.");
    if (seconds < 60)
        return QCoreApplication::translate(
                "ISORecorder", "Room for less than 1 min of recording on this drive.");
    const int minutes = int(std::floor(seconds / 60));
    if (minutes < 90)
        return QCoreApplication::translate("ISORecorder",
                                           "Room for about %1 min of recording on this drive.")
                .arg(minutes);
    return QCoreApplication::translate("ISORecorder",
                                       "Room for about %1 h of recording on this drive.")
            .arg(minutes / 60);
}

QString driveSpaceWarningForFolder(const QString &folder,
                                   const QList<RecordingEncoderConfig> &configs, bool recording)
{
    if (folder.isEmpty())
        return {};
    const QStorageInfo storage(folder);
    if (!storage.isValid() || !storage.isReady())
        return {};
    return driveSpaceWarning(recordingSecondsLeft(storage.bytesAvailable(), configs), recording);
}

} // namespace qiv
