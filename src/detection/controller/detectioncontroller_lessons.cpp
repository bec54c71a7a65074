// What detection learns from the operator: the stores' wiring, the operator's takes for the
// song lesson recorder and the misheard book names, the lessons the index build compiles,
// the replay check when listening stops, and forgetting it all.

#include "detection/controller/detectioncontroller.h"

#include "detection/controller/automoveundo.h"
#include "detection/controller/detectionlog.h"
#include "detection/learning/lessoncompilation.h"
#include "detection/lyrics/lyrictext.h"
#include "engine/revozoruvengine.h"
#include "scripture/referencescan.h"

#include <QThreadPool>

namespace qiv {

namespace {

const Cue *cueAt(const QList<Cue> &cues, int index)
{
    return index >= 0 && index < cues.size() ? &cues.at(index) : nullptr;
}

} // namespace

void DetectionController::wireLessons()
{
    m_activeMishearings = m_mishearings->activeCorrections(now());

    m_learnedLines->onChanged = [guard = QPointer<DetectionController>(this)] {
        if (!guard)
            return;
        QMetaObject::invokeMethod(
                guard.data(),
                [guard] {
                    if (!guard)
                        return;
                    guard->indexesOutdated(true);
                },
                QThread::currentThread() == guard->thread() ? Qt::DirectConnection
                                                            : Qt::QueuedConnection);
    };

    m_lessonRecorder->setClock(*m_clock);
    m_lessonRecorder->log = [](const QString &line) { writeLessonLog(line); };

    m_autoMoveUndo->setOnRefused([this](const AutoMoveUndo::Move &move, bool byUndo) {
        m_lessonRecorder->noteTakenBack(move.cueId, byUndo);
        // After an undo, the after-undo hook releases the locks.
        if (!byUndo)
            releaseLocksForCue(move.cueId);
    });
}

void DetectionController::applyLessons()
{
    if (!m_engine)
        return;
    const QList<Cue> cues = m_engine->runningOrder().cues();
    const QList<LibraryEntry> songs = m_engine->songLibrary().songs();
    QSet<QString> known;
    for (const Cue &cue : cues)
        known.insert(cue.id);
    for (const LibraryEntry &entry : songs)
        known.insert(entry.id);
    const int migrated = m_songLessons->migrateLearnedTranscriptions(
            m_learnedLines->entries(),
            [&known](const QString &cueId) { return known.contains(cueId) ? cueId : QString(); });
    if (migrated > 0) {
        writeLessonLog(QStringLiteral("lessons: %1 typed correction(s) from Learned "
                                      "Transcriptions, waiting for the replay check")
                               .arg(migrated));
        QMetaObject::invokeMethod(this, &DetectionController::lessonsChanged, Qt::QueuedConnection);
    }
    // The index worker compiles these with the songs it indexes.
    m_lessonsToCompile = m_songLessons->activeLessons();

    // The lyric words of a song, read when the recorder first asks for it.
    auto words = std::make_shared<QHash<QString, QSet<QString>>>();
    m_lessonRecorder->songWords = [cues, songs, words](const QString &key) {
        const auto found = words->constFind(key);
        if (found != words->constEnd())
            return found.value();
        const QSet<QString> only{key};
        QSet<QString> lyric;
        for (const QString &line : songLinesByKey(cues, songs, &only).value(key)) {
            for (const QString &word : lyricWords(line)) {
                if (word.size() >= 4)
                    lyric.insert(word);
            }
        }
        words->insert(key, lyric);
        return lyric;
    };
}

void DetectionController::noteTakeForSongLessons()
{
    const Cue *live = m_engine ? m_live->liveCue() : nullptr;
    if (!live || live->kind != CueKind::song) {
        m_lessonRecorder->noteOperatorMove(QString(), -1, QString());
        return;
    }
    const Cue *locked = cueAt(m_engine->runningOrder().cues(), m_lockedSongCue);
    m_lessonRecorder->noteOperatorMove(live->id, m_live->slideIndex(),
                                       locked ? locked->id : QString());
}

void DetectionController::noteSongForLessons()
{
    const Cue *live = m_engine ? m_live->liveCue() : nullptr;
    m_lessonRecorder->syncLiveSong(live && live->kind == CueKind::song ? live->id : QString());
    m_lessonRecorder->checkPending();
}

void DetectionController::learnScriptureFromTake()
{
    const Cue *live = m_engine ? m_live->liveCue() : nullptr;
    if (!live || live->kind != CueKind::scripture)
        return;
    const QList<BibleReference> references = parseWrittenReferences(live->title);
    if (references.isEmpty() || !references.first().verse)
        return;
    const BibleReference reference = references.first();
    const QDateTime t = now();
    const QString text = reference.toString();
    m_lessonRecorder->service().verseTakes.append({t, text});
    const std::optional<LearnedMishearing> learned = m_mishearings->learn(reference, t);
    if (!learned)
        return;
    writeLessonLog(QStringLiteral("scripture lessons: \"%1\" -> %2 (%3) after the operator took %4")
                           .arg(learned->heard, learned->book,
                                learned->active ? QStringLiteral("in use")
                                                : QStringLiteral("seen once, not used yet"),
                                text));
    m_activeMishearings = m_mishearings->activeCorrections(now());
}

void DetectionController::startLessonReplayCheck()
{
    QStringList setlist;
    QList<Cue> cues;
    QList<LibraryEntry> songs;
    if (m_engine) {
        cues = m_engine->runningOrder().cues();
        songs = m_engine->songLibrary().songs();
        for (const Cue &cue : std::as_const(cues)) {
            if (cue.kind == CueKind::song)
                setlist.append(cue.id);
        }
    }
    if (!m_lessonRecorder->finishService(setlist))
        return;
    LessonReplayJob::Snapshot snapshot{m_songLessons, m_replayStore, cues, songs,
                                       m_lyricScorer.settings(), now()};
    auto kept = [guard = QPointer<DetectionController>(this)] {
        if (!guard)
            return;
        guard->indexesOutdated(false);
        Q_EMIT guard->lessonsChanged();
    };
    QThreadPool::globalInstance()->start(new LessonReplayJob(
            std::move(snapshot), [](const QString &line) { writeLessonLog(line); }, kept));
}

void DetectionController::resetLessons()
{
    assertGuiThread();
    const QDateTime t = now();
    m_mishearings->clear();
    m_activeMishearings.clear();
    m_songLessons->reset(t);
    m_replayStore->clear();
    m_lessonRecorder->reset();
    indexesOutdated(false);
    Q_EMIT lessonsChanged();
}

} // namespace qiv
