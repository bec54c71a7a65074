#include "detection/learning/songlessonstore.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QSaveFile>

namespace qiv {

namespace {

constexpr int kHistoryLimit = 50;

const char *const kSourceNames[] = {"operatorCorrection", "typedCorrection", "acceptedSuggestion",
                                    "slideCorrection", "untouched"};

QJsonObject lessonToJson(const SongLesson &lesson)
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), lesson.id);
    o.insert(QStringLiteral("heard"), lesson.heard);
    o.insert(QStringLiteral("songKey"), lesson.songKey);
    if (lesson.slideIndex >= 0)
        o.insert(QStringLiteral("slideIndex"), lesson.slideIndex);
    o.insert(QStringLiteral("negative"), lesson.negative);
    o.insert(QStringLiteral("source"), lessonSourceName(lesson.source));
    o.insert(QStringLiteral("at"), lesson.at.toUTC().toString(Qt::ISODateWithMs));
    o.insert(QStringLiteral("serviceID"), lesson.serviceID);
    o.insert(QStringLiteral("version"), lesson.version);
    return o;
}

SongLesson lessonFromJson(const QJsonObject &o)
{
    SongLesson lesson;
    lesson.id = o.value(QStringLiteral("id")).toString();
    lesson.heard = o.value(QStringLiteral("heard")).toString();
    lesson.songKey = o.value(QStringLiteral("songKey")).toString();
    const QJsonValue slide = o.value(QStringLiteral("slideIndex"));
    lesson.slideIndex = slide.isDouble() ? slide.toInt() : -1;
    lesson.negative = o.value(QStringLiteral("negative")).toBool();
    lesson.source = lessonSourceFromName(o.value(QStringLiteral("source")).toString());
    lesson.at = QDateTime::fromString(o.value(QStringLiteral("at")).toString(), Qt::ISODateWithMs);
    lesson.serviceID = o.value(QStringLiteral("serviceID")).toString();
    lesson.version = o.value(QStringLiteral("version")).toInt();
    return lesson;
}

QList<SongLesson> lessonsFromJson(const QJsonValue &value)
{
    QList<SongLesson> lessons;
    for (const QJsonValue &item : value.toArray())
        lessons.append(lessonFromJson(item.toObject()));
    return lessons;
}

QJsonArray lessonsToJson(const QList<SongLesson> &lessons)
{
    QJsonArray array;
    for (const SongLesson &lesson : lessons)
        array.append(lessonToJson(lesson));
    return array;
}

} // namespace

QString lessonSourceName(LessonSource source)
{
    const int index = int(source);
    return index >= 0 && index < int(std::size(kSourceNames))
                   ? QString::fromLatin1(kSourceNames[index])
                   : QString();
}

LessonSource lessonSourceFromName(const QString &name)
{
    for (int i = 0; i < int(std::size(kSourceNames)); ++i) {
        if (name == QLatin1String(kSourceNames[i]))
            return LessonSource(i);
    }
    return LessonSource::untouched;
}

SongLessonStore::SongLessonStore(const QString &folder)
{
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    m_path = QDir(folder).filePath(QStringLiteral("SongLessons.json"));
    load();
}

QList<SongLesson> SongLessonStore::activeLessons() const
{
    QMutexLocker lock(&m_mutex);
    return m_active;
}

QList<SongLesson> SongLessonStore::pendingLessons() const
{
    QMutexLocker lock(&m_mutex);
    return m_pending;
}

int SongLessonStore::version() const
{
    QMutexLocker lock(&m_mutex);
    return m_version;
}

void SongLessonStore::reset(const QDateTime &at)
{
    QMutexLocker lock(&m_mutex);
    const int forgotten = int(m_active.size() + m_pending.size());
    ++m_version;
    m_active.clear();
    m_pending.clear();
    m_snapshots = QJsonArray();
    QJsonObject row;
    row.insert(QStringLiteral("version"), m_version);
    row.insert(QStringLiteral("at"), at.toUTC().toString(Qt::ISODateWithMs));
    row.insert(QStringLiteral("kind"), QStringLiteral("reset"));
    row.insert(QStringLiteral("lessons"), forgotten);
    m_history.append(row);
    while (m_history.size() > kHistoryLimit)
        m_history.removeFirst();
    save();
}

void SongLessonStore::load()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    m_version = root.value(QStringLiteral("version")).toInt();
    m_active = lessonsFromJson(root.value(QStringLiteral("active")));
    m_pending = lessonsFromJson(root.value(QStringLiteral("pending")));
    m_history = root.value(QStringLiteral("history")).toArray();
    m_snapshots = root.value(QStringLiteral("snapshots")).toArray();
    for (const QJsonValue &id : root.value(QStringLiteral("migratedLearnedIDs")).toArray())
        m_migratedLearnedIds.append(id.toString());
}

void SongLessonStore::save() const
{
    if (m_path.isEmpty())
        return;
    QJsonObject root;
    root.insert(QStringLiteral("format"), QStringLiteral("qiv-song-lessons/1"));
    root.insert(QStringLiteral("version"), m_version);
    root.insert(QStringLiteral("active"), lessonsToJson(m_active));
    root.insert(QStringLiteral("pending"), lessonsToJson(m_pending));
    root.insert(QStringLiteral("history"), m_history);
    root.insert(QStringLiteral("snapshots"), m_snapshots);
    root.insert(QStringLiteral("migratedLearnedIDs"),
                QJsonArray::fromStringList(m_migratedLearnedIds));
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QJsonDocument(root).toJson(QJsonDocument::Compact));
    file.commit();
}

} // namespace qiv
