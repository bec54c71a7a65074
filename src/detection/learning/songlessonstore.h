#pragma once

// The song lessons detection learned from the operator ("SongLessons.json" in the detection
// data folder): new lessons wait in the pending list until a replay check makes them active.

#include <QDateTime>
#include <QJsonArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

namespace qiv {

// How a lesson was learned.
enum class LessonSource : int {
    operatorCorrection = 0,
    typedCorrection = 1,
    acceptedSuggestion = 2,
    slideCorrection = 3,
    untouched = 4,
};

// A name of the file format; empty outside the table.
QString lessonSourceName(LessonSource source);
// The source of that name (exact case); any other name reads as untouched.
LessonSource lessonSourceFromName(const QString &name);

struct SongLesson
{
    QString id;
    QString heard;
    QString songKey;
    int slideIndex = -1;
    bool negative = false;
    LessonSource source = LessonSource::untouched;
    QDateTime at;
    QString serviceID;
    int version = 0; // the store version it became active in; 0 while pending
};

// Every operation takes the store's mutex for its whole run, the save included. An empty
// folder keeps the store in memory only.
class SongLessonStore
{
public:
    explicit SongLessonStore(const QString &folder);

    QList<SongLesson> activeLessons() const;
    QList<SongLesson> pendingLessons() const;
    int version() const;
    // Forgets every lesson and the snapshots; the history gains a "reset" row and the migrated
    // learned-transcription ids stay.
    void reset(const QDateTime &at);

private:
    void load();
    void save() const;

    QString m_path;
    mutable QMutex m_mutex;
    int m_version = 0;
    QList<SongLesson> m_active;
    QList<SongLesson> m_pending;
    // Kept as read until the recorder and the replay check give them their own types.
    QJsonArray m_history;
    QJsonArray m_snapshots;
    QStringList m_migratedLearnedIds;
};

} // namespace qiv
