// The replay check's job on the global thread pool, with real store files, while the GUI thread
// goes on recording heard lines and adding lessons: its verdict line, the continuation queued
// back to the GUI thread, and a continuation whose owner is gone.

#include "detection/learning/songlessonrecorder.h"
#include "support/fakeclock.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <mutex>

using namespace qiv;

namespace {

const QDateTime kStart(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);

Cue songCue(const QString &id, const QStringList &lines)
{
    Cue cue;
    cue.id = id;
    cue.kind = CueKind::song;
    cue.slides.append(Slide::fromLines(lines, QString()));
    return cue;
}

const QStringList kAlpha{QStringLiteral("zebra marmalade telescope"),
                         QStringLiteral("volcano harmonica pelican")};

} // namespace

class TestReplayJob : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_services = 0;

    struct Job
    {
        std::shared_ptr<SongLessonStore> lessons;
        std::shared_ptr<DetectionReplayStore> replays;
        std::mutex mutex;
        QStringList log;
    };

    static LessonReplayJob::Snapshot snapshot(Job &job)
    {
        return {job.lessons, job.replays, {songCue(QStringLiteral("alpha"), kAlpha)}, {},
                LyricScorerSettings(), kStart};
    }

    std::unique_ptr<Job> recordedService()
    {
        auto job = std::make_unique<Job>();
        const QString folder = m_dir.filePath(QString::number(++m_services));
        job->lessons = std::make_shared<SongLessonStore>(folder);
        job->replays = std::make_shared<DetectionReplayStore>(folder + QStringLiteral("/DetectionReplay"));
        SongLessonRecorder recorder(job->lessons.get(), job->replays.get());
        QDateTime now = kStart;
        test::FakeClock clock(kStart);
        recorder.setClock(clock);
        recorder.songWords = [](const QString &) {
            return QSet<QString>{"zebra", "marmalade", "telescope", "volcano", "harmonica"};
        };
        recorder.reset();
        recorder.noteOperatorMove(QStringLiteral("alpha"), 0, QString());
        for (int i = 0; i < 40; ++i) {
            now = kStart.addSecs(i * 3);
            clock.setWallNow(now);
            recorder.noteHeard(kAlpha.at(i % 2), now);
        }
        // The watch after the put-up is judged at the stop: one pending lesson.
        recorder.finishService({QStringLiteral("alpha")});
        return job;
    }

private Q_SLOTS:
    void keptVerdictComesBackToTheGuiThread()
    {
        std::unique_ptr<Job> job = recordedService();
        QObject owner;
        QPointer<QObject> guard(&owner);
        QThread *ranOn = nullptr;
        int kept = 0;
        Job *shared = job.get();
        QThreadPool::globalInstance()->start(new LessonReplayJob(
                snapshot(*job),
                [shared](const QString &line) {
                    std::lock_guard lock(shared->mutex);
                    shared->log.append(line);
                },
                [guard, &ranOn, &kept] {
                    if (!guard)
                        return;
                    ranOn = QThread::currentThread();
                    ++kept;
                }));
        // Meanwhile the GUI thread records the next service and adds a lesson.
        SongLessonRecorder next(job->lessons.get(), job->replays.get());
        for (int i = 0; i < 2000; ++i)
            next.noteHeard(kAlpha.at(i % 2), kStart.addSecs(200 + i));
        const bool late = job->lessons->addPending(makeSongLesson(
                QStringLiteral("volcano harmonica"), QStringLiteral("alpha"),
                LessonSource::acceptedSuggestion, kStart, false, 0, {}));
        QVERIFY(late);
        QTRY_COMPARE(kept, 1);
        QCOMPARE(ranOn, QThread::currentThread());
        // The check judged the lessons pending when it began, 1 or (had the lesson come before
        // it began) 2; a lesson it did not replay waits for the next one.
        const qsizetype active = job->lessons->activeLessons().size();
        QCOMPARE(active + job->lessons->pendingLessons().size(), 2);
        {
            std::lock_guard lock(job->mutex);
            QCOMPARE(job->log, QStringList{QStringLiteral("lessons: %1 new -- replay "
                                                          "right/wrong/none 1/0/0 -> 1/0/0: kept "
                                                          "(version 1)")
                                                   .arg(active)});
        }
    }

    void continuationOfAGoneOwnerDoesNothing()
    {
        std::unique_ptr<Job> job = recordedService();
        auto owner = std::make_unique<QObject>();
        QPointer<QObject> guard(owner.get());
        int ran = 0;
        QThreadPool::globalInstance()->start(new LessonReplayJob(snapshot(*job), {}, [guard, &ran] {
            if (guard)
                ++ran;
        }));
        owner.reset();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(ran, 0);
        QCOMPARE(job->lessons->activeLessons().size(), 1); // the store took the verdict all the same
    }
};

QTEST_GUILESS_MAIN(TestReplayJob)
#include "tst_replayjob.moc"
