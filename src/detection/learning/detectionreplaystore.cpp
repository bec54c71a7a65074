#include "detection/learning/detectionreplaystore.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>

namespace qiv {

namespace {

QStringList serviceFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
}

} // namespace

DetectionReplayStore::DetectionReplayStore(const QString &folder)
    : m_folder(folder)
{
    if (!m_folder.isEmpty())
        QDir().mkpath(m_folder);
}

void DetectionReplayStore::clear()
{
    QMutexLocker lock(&m_mutex);
    if (m_folder.isEmpty())
        return;
    const QDir dir(m_folder);
    for (const QString &name : serviceFiles(m_folder))
        QFile::remove(dir.filePath(name));
}

} // namespace qiv
