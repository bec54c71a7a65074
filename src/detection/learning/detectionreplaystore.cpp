/*
 * Stores what was heard and chosen in a service as one JSON file per service ID, or in a map in
 * memory when the folder is empty. save() loads the stored record, merges the new part into it and
 * writes the result back under one lock, then removes surplus services. load() takes no lock
 * itself, since save() and all() already hold it when they call it. The two JSON functions mirror
 * each other, with times held as milliseconds since the epoch.
 */
#include "detection/learning/detectionreplaystore.h"

#include "detection/learning/storefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

// Beyond this a stored number is no time this program wrote.
constexpr double largestStoredMs = 8.64e15;

QStringList serviceFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
}

// A missing, non-finite or out-of-range number becomes the epoch. The range is tested before the
// conversion because turning a too large double into a qint64 is undefined.
QDateTime timeFrom(const QJsonValue &value)
{
    const double ms = value.toDouble();
    const qint64 whole = std::isfinite(ms) && std::abs(ms) <= largestStoredMs ? qint64(ms) : 0;
    return QDateTime::fromMSecsSinceEpoch(whole, Qt::UTC);
}

// A double holds whole milliseconds exactly far beyond present dates. An invalid time is written
// as 0 and so reads back as the epoch, not as invalid.
QJsonValue timeTo(const QDateTime &at)
{
    return double(at.isValid() ? at.toMSecsSinceEpoch() : 0);
}

template<typename T>
void sortByTime(QList<T> &list)
{
    // Stable, so entries with equal times keep the order in which they were appended.
    std::stable_sort(list.begin(), list.end(), [](const T &a, const T &b) { return a.at < b.at; });
}

} // namespace

void ServiceReplay::merge(const ServiceReplay &other)
{
    QStringList united = setlist + other.setlist;
    united.sort();
    united.removeDuplicates();
    setlist = united;
    lines.append(other.lines);
    // The sort has to come before the cut, which takes from the front and so drops the oldest
    // lines, whichever side they came from. Repeated lines are kept, so merging the same record
    // twice stores its lines twice.
    sortByTime(lines);
    if (lines.size() > lineLimit)
        lines.remove(0, lines.size() - lineLimit);
    outcomes.append(other.outcomes);
    sortByTime(outcomes);
    verseTakes.append(other.verseTakes);
    sortByTime(verseTakes);
}

std::optional<ServiceReplay> serviceReplayFromJson(const QByteArray &bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    // Bytes that are not a JSON object fail the read; a missing or mistyped field inside an object
    // just gives an empty value.
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    ServiceReplay replay;
    replay.serviceID = root.value(QStringLiteral("serviceID")).toString();
    for (const QJsonValue &key : root.value(QStringLiteral("setlist")).toArray())
        replay.setlist.append(key.toString());
    for (const QJsonValue &item : root.value(QStringLiteral("lines")).toArray()) {
        const QJsonObject o = item.toObject();
        replay.lines.append({timeFrom(o.value(QStringLiteral("t"))),
                             o.value(QStringLiteral("text")).toString()});
    }
    for (const QJsonValue &item : root.value(QStringLiteral("outcomes")).toArray()) {
        const QJsonObject o = item.toObject();
        // Any kind other than "rejected" reads as chosen.
        replay.outcomes.append({timeFrom(o.value(QStringLiteral("t"))),
                                o.value(QStringLiteral("songKey")).toString(),
                                o.value(QStringLiteral("kind")).toString()
                                        == QLatin1String("rejected")});
    }
    for (const QJsonValue &item : root.value(QStringLiteral("verseTakes")).toArray()) {
        const QJsonObject o = item.toObject();
        replay.verseTakes.append({timeFrom(o.value(QStringLiteral("t"))),
                                  o.value(QStringLiteral("reference")).toString()});
    }
    return replay;
}

QByteArray serviceReplayToJson(const ServiceReplay &replay)
{
    QJsonArray lines;
    for (const ReplayLine &line : replay.lines)
        lines.append(QJsonObject{{QStringLiteral("t"), timeTo(line.at)},
                                 {QStringLiteral("text"), line.text}});
    QJsonArray outcomes;
    for (const ReplayOutcome &outcome : replay.outcomes)
        outcomes.append(QJsonObject{
                {QStringLiteral("t"), timeTo(outcome.at)},
                {QStringLiteral("songKey"), outcome.songKey},
                {QStringLiteral("kind"),
                 outcome.rejected ? QStringLiteral("rejected") : QStringLiteral("chosen")}});
    QJsonObject root;
    root.insert(QStringLiteral("serviceID"), replay.serviceID);
    root.insert(QStringLiteral("setlist"), QJsonArray::fromStringList(replay.setlist));
    root.insert(QStringLiteral("lines"), lines);
    root.insert(QStringLiteral("outcomes"), outcomes);
    // Left out when empty; the reader takes the absent key as an empty list.
    if (!replay.verseTakes.isEmpty()) {
        QJsonArray takes;
        for (const VerseTake &take : replay.verseTakes)
            takes.append(QJsonObject{{QStringLiteral("t"), timeTo(take.at)},
                                     {QStringLiteral("reference"), take.reference}});
        root.insert(QStringLiteral("verseTakes"), takes);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

QList<ReplayLine> sortedHeardLines(const ServiceReplay &replay)
{
    QList<ReplayLine> lines = replay.lines;
    sortByTime(lines);
    return lines;
}

QList<ReplayOutcome> chosenOutcomes(const ServiceReplay &replay)
{
    QList<ReplayOutcome> chosen;
    for (const ReplayOutcome &outcome : replay.outcomes) {
        if (!outcome.rejected)
            chosen.append(outcome);
    }
    sortByTime(chosen);
    return chosen;
}

DetectionReplayStore::DetectionReplayStore(const QString &folder)
    : m_folder(folder)
{
    if (!m_folder.isEmpty())
        QDir().mkpath(m_folder);
}

std::optional<ServiceReplay> DetectionReplayStore::load(const QString &serviceID,
                                                        bool *damaged) const
{
    // No result with damaged false means that nothing is stored; with damaged true, that something
    // is there but could not be read.
    if (damaged)
        *damaged = false;
    if (m_folder.isEmpty()) {
        const auto found = m_memory.constFind(serviceID);
        return found == m_memory.constEnd() ? std::nullopt : std::optional(found.value());
    }
    const QString path = QDir(m_folder).filePath(serviceID + QStringLiteral(".json"));
    // exists() follows links and is false for a link without a target. Such a link goes on to
    // open(), fails there and counts as damaged, not as absent.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return std::nullopt;
    QFile file(path);
    std::optional<ServiceReplay> replay;
    if (file.open(QIODevice::ReadOnly))
        replay = serviceReplayFromJson(file.readAll());
    if (damaged)
        *damaged = !replay;
    return replay;
}

void DetectionReplayStore::save(const ServiceReplay &replay)
{
    if (replay.isEmpty())
        return;
    QMutexLocker lock(&m_mutex);
    bool damaged = false;
    // The record starts empty when nothing is stored or the file is damaged. The ID is set
    // separately because merge() does not touch it.
    ServiceReplay stored = load(replay.serviceID, &damaged).value_or(ServiceReplay());
    stored.serviceID = replay.serviceID;
    stored.merge(replay);
    if (m_folder.isEmpty()) {
        m_memory.insert(stored.serviceID, stored);
        QStringList keys = m_memory.keys();
        keys.sort();
        // Removes the first IDs in text order until serviceLimit are left: with two above the
        // limit, i takes the values 0 and 1.
        for (qsizetype i = 0; i + serviceLimit < keys.size(); ++i)
            m_memory.remove(keys.at(i));
        return;
    }
    const QDir dir(m_folder);
    const QString path = dir.filePath(stored.serviceID + QStringLiteral(".json"));
    // A day file that could not be read is kept aside, never overwritten.
    const bool clear = !damaged
                       || setDamagedFileAside(path, QDateTime::currentDateTimeUtc(),
                                              "lessons: recorded service");
    if (clear) {
        // QSaveFile writes to a temporary file and replaces the old one at commit(), so a write
        // that breaks off leaves the former record whole.
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(serviceReplayToJson(stored));
            file.commit();
        }
    }
    const QStringList files = serviceFiles(m_folder);
    for (qsizetype i = 0; i + serviceLimit < files.size(); ++i)
        QFile::remove(dir.filePath(files.at(i)));
}

QList<ServiceReplay> DetectionReplayStore::all() const
{
    QMutexLocker lock(&m_mutex);
    QList<ServiceReplay> services;
    if (m_folder.isEmpty()) {
        QStringList keys = m_memory.keys();
        keys.sort();
        for (const QString &key : keys)
            services.append(m_memory.value(key));
        return services;
    }
    for (const QString &name : serviceFiles(m_folder)) {
        // Cutting the five characters of ".json" gives the ID back. An unreadable file is skipped
        // here and left in place.
        if (std::optional<ServiceReplay> replay = load(name.chopped(5), nullptr))
            services.append(*replay);
    }
    return services;
}

void DetectionReplayStore::clear()
{
    QMutexLocker lock(&m_mutex);
    m_memory.clear();
    if (m_folder.isEmpty())
        return;
    const QDir dir(m_folder);
    // Takes the .json files alone; the folder itself and other files in it stay.
    for (const QString &name : serviceFiles(m_folder))
        QFile::remove(dir.filePath(name));
}

} // namespace qiv
