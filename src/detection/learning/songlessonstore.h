#pragma once

// The song lessons detection learned from the operator ("SongLessons.json" in the detection
// data folder): new lessons wait in the pending list until a replay check makes them active.

#include "detection/learning/learnedtranscriptionstore.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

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

// The counters of one replay run.
struct ReplayTally
{
    int right = 0;
    int wrong = 0;
    int none = 0;
    int retaken = 0;
    int unvouched = 0;
    bool operator==(const ReplayTally &) const = default;
};

// One verdict or reset.
struct LessonHistoryEntry
{
    int version = 0; // the store version after the event
    QDateTime at;
    QString kind; // "kept", "refused" or "reset"
    int lessons = 0;
    std::optional<ReplayTally> before;
    std::optional<ReplayTally> after;
};

// The active list as it was before a kept verdict.
struct LessonSnapshot
{
    int version = 0;
    QList<SongLesson> lessons;
};

// Every operation takes the store's mutex for its whole run, the save included. An empty
// folder keeps the store in memory only. A file that cannot be read is moved aside as
// "<name>.damaged-<UTC time>" before the first save.
class SongLessonStore
{
public:
    static constexpr int pendingLimit = 500;
    static constexpr int activeLimit = 2000;
    static constexpr int historyLimit = 50;
    static constexpr int snapshotLimit = 5;

    // Maps a cue id to a song key; empty when the cue is no known song.
    using SongKeyOf = std::function<QString(const QString &cueId)>;

    explicit SongLessonStore(const QString &folder);

    QList<SongLesson> activeLessons() const;
    QList<SongLesson> pendingLessons() const;
    QList<LessonHistoryEntry> history() const;
    QList<LessonSnapshot> snapshots() const;
    QStringList migratedLearnedIds() const;
    int version() const;
    QString filePath() const { return m_path; }

    // False when the heard text has fewer than two lesson words, or for an untouched lesson
    // that no other lesson of its song backs.
    bool addPending(const SongLesson &lesson);
    // Turns captured lines of known songs into pending typed corrections; returns how many.
    int migrateLearnedTranscriptions(const QList<LearnedTranscription> &entries,
                                     const SongKeyOf &songKeyOf);
    // Ends a replay check: the pending lessons become active (kept) or are dropped. With
    // `only`, the verdict concerns only the pending lessons of those ids; the rest stay pending.
    void applyVerdict(bool kept, const std::optional<ReplayTally> &before,
                      const std::optional<ReplayTally> &after, const QDateTime &at,
                      const std::optional<QSet<QString>> &only = std::nullopt);
    // Forgets every lesson and the snapshots; the history gains a "reset" row and the migrated
    // learned-transcription ids stay.
    void reset(const QDateTime &at);

private:
    void load();
    void save();
    void addHistory(LessonHistoryEntry row);

    QString m_path;
    mutable QMutex m_mutex;
    bool m_damaged = false; // the file could not be read and is still in place
    int m_version = 0;
    QList<SongLesson> m_active;
    QList<SongLesson> m_pending;
    QList<LessonHistoryEntry> m_history;
    QList<LessonSnapshot> m_snapshots;
    QStringList m_migratedLearnedIds;
    // The saved text of everything but the version and the pending list.
    QByteArray m_savedPart;
    bool m_savedPartStale = true;
};

// A new lesson (fresh id, version 0); an empty serviceID becomes the local date of `at`.
SongLesson makeSongLesson(const QString &heard, const QString &songKey, LessonSource source,
                          const QDateTime &at, bool negative, int slideIndex,
                          const QString &serviceID);
// The local date of `at` as "yyyy-MM-dd": the id of that day's service.
QString serviceDateKey(const QDateTime &at);
// The lyric words of a text longer than one character that are no filler words.
QStringList lessonWords(const QString &text);

} // namespace qiv
