#pragma once

// The song lesson recorder: watches one service as detection follows it, turns the operator's
// corrections into pending song lessons and records the service for the replay check; and the
// job that runs that check on the global thread pool when listening stops.

#include "detection/learning/detectionreplaystore.h"
#include "detection/learning/lessonreplaycheck.h"
#include "detection/learning/songlessonstore.h"
#include "detection/lyrics/lyricscorer.h"
#include "model/clock.h"
#include "model/cue.h"
#include "model/libraryentry.h"

#include <QDateTime>
#include <QList>
#include <QRunnable>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace qiv {

// GUI thread only; it has no lock. The stores guard themselves.
class SongLessonRecorder
{
public:
    struct AutoTake
    {
        QString songKey;
        QString heardBefore; // the words heard in the 16 s before the take
        QDateTime at;
    };
    using Offer = AutoTake;
    // The one song watch that runs after the operator put a song up or changed its slide.
    struct PutUp
    {
        QString songKey;
        int slideIndex = -1;
        LessonSource source = LessonSource::operatorCorrection;
        QDateTime at;
        double windowSeconds = 25.0;
        QStringList heardLines;
    };

    static constexpr double recentSeconds = 16.0;
    static constexpr double offerSeconds = 120.0;
    static constexpr double settleSeconds = 8.0;
    static constexpr double putUpWindow = 25.0;
    static constexpr double slideWindow = 10.0;
    static constexpr qint64 undoHoldMs = 2000;

    // `lessons` is required; without `replays` service records are not saved.
    SongLessonRecorder(SongLessonStore *lessons, DetectionReplayStore *replays);

    // The clock of the record's times (its wall); the system clock until set.
    void setClock(const Clock &clock) { m_clock = &clock; }

    // Hooks, replaced by the owner: the lyric words (4 or more characters) of a song by key,
    // and the lesson log (empty: no message is composed).
    std::function<QSet<QString>(const QString &songKey)> songWords;
    std::function<void(const QString &line)> log;

    void noteHeard(const QString &text, const QDateTime &at);
    void noteAutoMove(const QString &songKey);
    void noteSuggested(const QString &songKey);
    // The operator changed the live slide: songKey empty when no song is live; lockedSongKey the
    // song that song identification is locked on, or empty.
    void noteOperatorMove(const QString &songKey, int slideIndex, const QString &lockedSongKey);
    // The operator took detection's take of this song back, by undo or by another cue.
    void noteTakenBack(const QString &songKey, bool byUndo);
    void syncLiveSong(const QString &songKey);
    void checkPending();
    // Listening stopped: saves the service; true when the lesson store holds pending lessons.
    bool finishService(const QStringList &setlist);
    void reset();

    ServiceReplay &service() { return m_service; }
    const ServiceReplay &service() const { return m_service; }
    const std::optional<AutoTake> &autoTake() const { return m_autoTake; }
    const std::optional<Offer> &offer() const { return m_offer; }
    const std::optional<PutUp> &putUp() const { return m_putUp; }
    const QList<ReplayLine> &recent() const { return m_recent; }
    QString liveSongKey() const { return m_liveSongKey; }

private:
    QString recentWords() const;
    void settlePending(const QDateTime &now);
    void judgePutUp(const PutUp &putUp);
    void startService();
    QDateTime now() const;

    const Clock *m_clock = &Clock::system();
    SongLessonStore *m_lessons;
    DetectionReplayStore *m_replays;
    std::optional<AutoTake> m_autoTake;
    std::optional<Offer> m_offer;
    std::optional<PutUp> m_putUp;
    ServiceReplay m_service;
    QList<ReplayLine> m_recent;
    QString m_liveSongKey;
    QDateTime m_suppressUntil;
};

// The replay check of one stop, on a pool thread, with copies of the songs and shared stores.
// It writes its verdict through `log` and, when the lessons were kept, queues `onKept` to the
// application object's (the GUI) thread.
class LessonReplayJob : public QRunnable
{
public:
    struct Snapshot
    {
        std::shared_ptr<SongLessonStore> lessons;
        std::shared_ptr<DetectionReplayStore> replays;
        QList<Cue> cues;
        QList<LibraryEntry> library;
        LyricScorerSettings tuning;
        QDateTime stoppedAt;
    };

    LessonReplayJob(Snapshot snapshot, std::function<void(const QString &)> log,
                    std::function<void()> onKept);
    void run() override;

    // The verdict line of a check.
    static QString verdictLine(const ReplayCheckResult &result, int version);

private:
    Snapshot m_snapshot;
    std::function<void(const QString &)> m_log;
    std::function<void()> m_onKept;
};

} // namespace qiv
