#pragma once

// The whole-service benchmark's cached audio, as the recogniser's benchmarks find it.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace qiv::bench {

// The hymns of each service, in the order sung (bench_wholeservice.cpp's plans).
inline QStringList hymnTitles(const QString &service)
{
    if (service == QLatin1String("hallservice"))
        return {QStringLiteral("O Worship the King"), QStringLiteral("To God Be the Glory"),
                QStringLiteral("Jesus Shall Reign")};
    if (service == QLatin1String("choirservice"))
        return {QStringLiteral("Holy, Holy, Holy"), QStringLiteral("Blessed Assurance"),
                QStringLiteral("Abide with Me")};
    if (service == QLatin1String("pianoservice"))
        return {QStringLiteral("Immortal, Invisible, God Only Wise"),
                QStringLiteral("When I Survey the Wondrous Cross"),
                QStringLiteral("O God, Our Help in Ages Past")};
    return {QStringLiteral("Amazing Grace"), QStringLiteral("It Is Well with My Soul"),
            QStringLiteral("Be Thou My Vision")};
}

// QIV_BENCH_SERVICE, "wholeservice" unless set.
inline QString serviceName()
{
    return qEnvironmentVariableIsSet("QIV_BENCH_SERVICE")
                   ? qEnvironmentVariable("QIV_BENCH_SERVICE")
                   : QStringLiteral("wholeservice");
}

// The cached audio QIV_BENCH_CACHE_FILE names, or else the newest of the service in the room
// QIV_BENCH_ROOM (1 unless set), without its ".raw" or ".json"; empty when none was made.
inline QString cacheBase()
{
    const QString folder = qEnvironmentVariableIsSet("QIV_BENCH_CACHE")
                                   ? qEnvironmentVariable("QIV_BENCH_CACHE")
                                   : QStringLiteral(QIV_BENCH_CACHE_DIR);
    // Two services share a name (the first and the one with the reading under a chord).
    if (qEnvironmentVariableIsSet("QIV_BENCH_CACHE_FILE"))
        return folder + QLatin1Char('/') + qEnvironmentVariable("QIV_BENCH_CACHE_FILE");
    const int room = std::max(1, qEnvironmentVariableIntValue("QIV_BENCH_ROOM"));
    const QStringList found = QDir(folder).entryList(
            {serviceName() + QStringLiteral("-r%1-*.json").arg(room)}, QDir::Files, QDir::Time);
    if (found.isEmpty())
        return {};
    return folder + QLatin1Char('/') + found.first().chopped(5);
}

// The cached service's audio (s16le stereo at 48 kHz) and its timeline's events; false when
// there is none.
inline bool readCachedService(QByteArray *audio, QJsonArray *events)
{
    const QString base = cacheBase();
    QFile audioFile(base + QStringLiteral(".raw"));
    QFile timelineFile(base + QStringLiteral(".json"));
    if (base.isEmpty() || !audioFile.open(QIODevice::ReadOnly)
        || !timelineFile.open(QIODevice::ReadOnly))
        return false;
    *audio = audioFile.readAll();
    *events = QJsonDocument::fromJson(timelineFile.readAll()).array();
    return true;
}

constexpr const char *kNoCachedService = "no whole-service audio: run "
                                         "bench_detection_controller_wholeservice once, or set "
                                         "QIV_BENCH_CACHE (and QIV_BENCH_ROOM)";

} // namespace qiv::bench
