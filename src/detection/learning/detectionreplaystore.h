#pragma once

// The services detection recorded to check new song lessons against: one JSON file per service
// day in the folder "DetectionReplay" of the detection data folder.

#include <QMutex>
#include <QString>
#include <QStringList>

namespace qiv {

class DetectionReplayStore
{
public:
    // An empty folder keeps the store in memory only.
    explicit DetectionReplayStore(const QString &folder);

    QString folder() const { return m_folder; }
    // Forgets every stored service.
    void clear();

private:
    QString m_folder;
    mutable QMutex m_mutex;
};

} // namespace qiv
