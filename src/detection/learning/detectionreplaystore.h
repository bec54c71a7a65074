#pragma once

// The services detection recorded to check new song lessons against: one JSON file per service
// day in the folder "DetectionReplay" of the detection data folder.

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <optional>

namespace qiv {

// A heard line as the matcher received it.
struct ReplayLine
{
    QDateTime at;
    QString text;
};

// The operator's song decision: chosen (put up by hand) or rejected (a detection move taken back).
struct ReplayOutcome
{
    QDateTime at;
    QString songKey;
    bool rejected = false;
};

struct VerseTake
{
    QDateTime at;
    QString reference;
};

// One recorded service.
struct ServiceReplay
{
    static constexpr int lineLimit = 3000;

    QString serviceID; // the local date, "yyyy-MM-dd"
    QStringList setlist;
    QList<ReplayLine> lines;
    QList<ReplayOutcome> outcomes;
    QList<VerseTake> verseTakes;

    bool isEmpty() const { return lines.isEmpty() && outcomes.isEmpty() && verseTakes.isEmpty(); }
    // Adds another recording of the same service: setlists united and sorted, lines, outcomes
    // and verse takes in time order, the newest 3000 lines kept.
    void merge(const ServiceReplay &other);
};

std::optional<ServiceReplay> serviceReplayFromJson(const QByteArray &bytes);
QByteArray serviceReplayToJson(const ServiceReplay &replay);
// The lines by time and the chosen outcomes by time (stable).
QList<ReplayLine> sortedHeardLines(const ServiceReplay &replay);
QList<ReplayOutcome> chosenOutcomes(const ServiceReplay &replay);

// Every operation holds the store's mutex for its whole run, files included.
class DetectionReplayStore
{
public:
    static constexpr int serviceLimit = 8;

    // An empty folder keeps the store in memory only.
    explicit DetectionReplayStore(const QString &folder);

    QString folder() const { return m_folder; }
    // Merges the replay into the stored service of its id and keeps the newest 8 services.
    // A replay without lines, outcomes or verse takes is not saved.
    void save(const ServiceReplay &replay);
    // Every stored service in ascending order of id.
    QList<ServiceReplay> all() const;
    // Forgets every stored service.
    void clear();

private:
    std::optional<ServiceReplay> load(const QString &serviceID, bool *damaged) const;

    QString m_folder;
    mutable QMutex m_mutex;
    QHash<QString, ServiceReplay> m_memory; // without a folder only
};

} // namespace qiv
