/*
 * Turns what the operator does with songs into pending lessons, and records the service so that a
 * replay can test them. Heard lines feed the service record and a 16-second list, whose words are
 * frozen when detection takes or offers a song. A song put up by hand can open a watch instead,
 * and judgePutUp later compares the words heard after it with the lyrics. finishService settles
 * that watch, saves the record and reports whether lessons wait; LessonReplayJob runs the check
 * and logs its verdict.
 */
#include "detection/learning/songlessonrecorder.h"

#include "detection/lyrics/lyrictext.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace qiv {

namespace {

double secondsBetween(const QDateTime &from, const QDateTime &to)
{
    return double(from.msecsTo(to)) / 1000.0;
}

} // namespace

SongLessonRecorder::SongLessonRecorder(SongLessonStore *lessons, DetectionReplayStore *replays)
    : songWords([](const QString &) { return QSet<QString>(); })
    , m_lessons(lessons)
    , m_replays(replays)
{
    m_service.serviceID = serviceDateKey(now());
}

QDateTime SongLessonRecorder::now() const
{
    return m_clock->wallNow();
}

void SongLessonRecorder::noteHeard(const QString &text, const QDateTime &at)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    m_service.lines.append({at, trimmed});
    if (m_service.lines.size() > ServiceReplay::lineLimit)
        m_service.lines.removeFirst();
    m_recent.append({at, trimmed});
    // Age is measured from the line just heard: with a line at 12:00:20, one from 12:00:03 (17 s)
    // goes and one from 12:00:04 (16 s) stays.
    while (!m_recent.isEmpty() && secondsBetween(m_recent.first().at, at) > recentSeconds)
        m_recent.removeFirst();
    if (!m_putUp)
        return;
    // The line's own time decides whether it belongs to the watch, the clock decides when the
    // watch ends. A line spoken at 24 s but delivered at 26 s is still added, then judged with the
    // rest.
    if (secondsBetween(m_putUp->at, at) <= m_putUp->windowSeconds)
        m_putUp->heardLines.append(trimmed);
    if (secondsBetween(m_putUp->at, now()) > m_putUp->windowSeconds) {
        const PutUp watch = *m_putUp;
        m_putUp.reset();
        judgePutUp(watch);
    }
}

QString SongLessonRecorder::recentWords() const
{
    const QDateTime t = now();
    QStringList texts;
    for (const ReplayLine &line : m_recent) {
        // m_recent is trimmed when a line arrives, so after a silence it can still hold old lines;
        // they are left out here.
        if (secondsBetween(line.at, t) <= recentSeconds)
            texts.append(line.text);
    }
    return texts.join(QLatin1Char(' '));
}

void SongLessonRecorder::noteAutoMove(const QString &songKey)
{
    m_autoTake = AutoTake{songKey, recentWords(), now()};
    m_liveSongKey = songKey;
}

void SongLessonRecorder::noteSuggested(const QString &songKey)
{
    const QDateTime t = now();
    if (m_offer && m_offer->songKey == songKey && secondsBetween(m_offer->at, t) < recentSeconds)
        return;
    m_offer = Offer{songKey, recentWords(), t};
}

void SongLessonRecorder::noteOperatorMove(const QString &songKey, int slideIndex,
                                          const QString &lockedSongKey)
{
    const QDateTime t = now();
    // During the hold set by an undo, a slide change is not taken as the operator's choice: it
    // updates the live song but opens no watch and records no outcome.
    if (m_suppressUntil.isValid() && t < m_suppressUntil) {
        m_liveSongKey = songKey;
        return;
    }
    const QString previous = m_liveSongKey;
    m_liveSongKey = songKey;
    if (songKey.isEmpty()) {
        settlePending(t);
        return;
    }
    if (songKey == previous) {
        // A slide change within the song opens a watch only while identification is locked on that
        // song. A running watch is kept, since a new one would lose the lines it has gathered.
        if (lockedSongKey != songKey || m_putUp)
            return;
        m_putUp = PutUp{songKey, slideIndex, LessonSource::slideCorrection, t, slideWindow, {}};
        return;
    }
    settlePending(t);
    m_service.outcomes.append({t, songKey, false});
    // The offer already holds the words that led to the song, so the lesson is made at once,
    // without a watch. Accepting 90 s after the offer counts, 120 s does not.
    if (m_offer && m_offer->songKey == songKey && secondsBetween(m_offer->at, t) < offerSeconds) {
        m_lessons->addPending(makeSongLesson(m_offer->heardBefore, songKey,
                                             LessonSource::acceptedSuggestion, t, false,
                                             slideIndex, QString()));
        m_offer.reset();
        return;
    }
    m_putUp = PutUp{songKey, slideIndex, LessonSource::operatorCorrection, t, putUpWindow, {}};
}

void SongLessonRecorder::noteTakenBack(const QString &songKey, bool byUndo)
{
    const QDateTime t = now();
    if (byUndo) {
        const QDateTime until = t.addMSecs(undoHoldMs);
        if (!m_suppressUntil.isValid() || until > m_suppressUntil)
            m_suppressUntil = until;
    }
    m_service.outcomes.append({t, songKey, true});
    if (m_putUp && m_putUp->songKey == songKey)
        m_putUp.reset();
    // The lesson is negative: the words heard before the take are recorded as not belonging to
    // this song. No slide is involved, hence the -1.
    if (m_autoTake && m_autoTake->songKey == songKey
        && secondsBetween(m_autoTake->at, t) < offerSeconds) {
        m_lessons->addPending(makeSongLesson(m_autoTake->heardBefore, songKey,
                                             LessonSource::operatorCorrection, t, true, -1,
                                             QString()));
        m_autoTake.reset();
    }
}

void SongLessonRecorder::syncLiveSong(const QString &songKey)
{
    if (m_suppressUntil.isValid() && now() < m_suppressUntil)
        return;
    m_liveSongKey = songKey;
}

void SongLessonRecorder::checkPending()
{
    if (m_putUp && secondsBetween(m_putUp->at, now()) > m_putUp->windowSeconds) {
        const PutUp watch = *m_putUp;
        m_putUp.reset();
        judgePutUp(watch);
    }
}

// A watch cut short by the next move is judged if it ran 8 s or more; at 7.9 s it is dropped.
void SongLessonRecorder::settlePending(const QDateTime &t)
{
    if (!m_putUp)
        return;
    const PutUp watch = *m_putUp;
    m_putUp.reset();
    if (secondsBetween(watch.at, t) >= settleSeconds)
        judgePutUp(watch);
}

void SongLessonRecorder::judgePutUp(const PutUp &watch)
{
    const QString heard = watch.heardLines.join(QLatin1Char(' '));
    QSet<QString> words;
    // The set counts a repeated word once, so one word cannot pass alone. If "river river
    // mountain" was heard and the song has both words, shared is 2 and a lesson is offered to the
    // store; "river river" gives 1 and nothing is learned.
    for (const QString &w : lyricWords(heard)) {
        if (w.size() >= 4)
            words.insert(w);
    }
    const QSet<QString> lyrics = songWords ? songWords(watch.songKey) : QSet<QString>();
    qsizetype shared = 0;
    for (const QString &w : std::as_const(words))
        shared += lyrics.contains(w) ? 1 : 0;
    if (shared >= 2) {
        const bool taken = m_lessons->addPending(makeSongLesson(
                heard, watch.songKey, watch.source, watch.at, false, watch.slideIndex, QString()));
        if (taken && log)
            log(QStringLiteral("lessons: %1 for %2 waits for the replay check (%3 pending)")
                        .arg(lessonSourceName(watch.source), watch.songKey)
                        .arg(m_lessons->pendingLessons().size()));
    } else if (log) {
        log(QStringLiteral("lessons: %1 put up by hand -- too little of its lyrics heard after, "
                           "nothing learned")
                    .arg(watch.songKey));
    }
}

void SongLessonRecorder::startService()
{
    m_service = ServiceReplay();
    m_service.serviceID = serviceDateKey(now());
}

bool SongLessonRecorder::finishService(const QStringList &setlist)
{
    // Settled before the record is saved and the pending list is read, so a lesson from the last
    // song counts in the result.
    if (m_putUp) {
        const PutUp watch = *m_putUp;
        m_putUp.reset();
        if (secondsBetween(watch.at, now()) >= settleSeconds)
            judgePutUp(watch);
    }
    m_service.setlist = setlist;
    if (m_replays)
        m_replays->save(m_service);
    startService();
    m_recent.clear();
    return !m_lessons->pendingLessons().isEmpty();
}

void SongLessonRecorder::reset()
{
    m_putUp.reset();
    m_autoTake.reset();
    m_offer.reset();
    startService();
}

LessonReplayJob::LessonReplayJob(Snapshot snapshot, std::function<void(const QString &)> log,
                                 std::function<void()> onKept)
    : m_snapshot(std::move(snapshot))
    , m_log(std::move(log))
    , m_onKept(std::move(onKept))
{
    setAutoDelete(true);
}

QString LessonReplayJob::verdictLine(const ReplayCheckResult &result, int version)
{
    return QStringLiteral("lessons: %1 new -- replay right/wrong/none %2/%3/%4 -> %5/%6/%7: %8 "
                          "(version %9)")
            .arg(result.newLessons)
            .arg(result.before.right)
            .arg(result.before.wrong)
            .arg(result.before.none)
            .arg(result.after.right)
            .arg(result.after.wrong)
            .arg(result.after.none)
            .arg(result.kept ? QStringLiteral("kept")
                             : QStringLiteral("refused, the previous version stays"))
            .arg(version);
}

void LessonReplayJob::run()
{
    if (!m_snapshot.lessons)
        return;
    const QList<ServiceReplay> services
            = m_snapshot.replays ? m_snapshot.replays->all() : QList<ServiceReplay>();
    const std::optional<ReplayCheckResult> result
            = runLessonReplayCheck(*m_snapshot.lessons, services, m_snapshot.cues,
                                   m_snapshot.library, m_snapshot.tuning, m_snapshot.stoppedAt);
    if (!result)
        return;
    if (m_log)
        m_log(verdictLine(*result, m_snapshot.lessons->version()));
    if (result->kept && m_onKept) {
        // Queued to the application object, so the hook runs in that object's thread. The queued
        // call holds its own copy of m_onKept, because the job may be gone by then.
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, m_onKept, Qt::QueuedConnection);
    }
}

} // namespace qiv
