#include "model/latestjob.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>

using namespace qiv;

class TstLatestJob : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resultsComeBackToTheOwner();
    void onlyTheNewestWaitingRequestRuns();
    void waitingTakesTheNewest();
    void destructionJoinsWithoutRunningWhatWaits();
};

// The work runs on the named thread; the owner hears of it on its own thread and takes it.
void TstLatestJob::resultsComeBackToTheOwner()
{
    QObject owner;
    std::optional<std::pair<quint64, QString>> got;
    QThread *readyOn = nullptr;
    LatestJob<QString> *handle = nullptr;
    LatestJob<QString> job(QStringLiteral("qiv-test-job"), &owner, [&] {
        readyOn = QThread::currentThread();
        got = handle->take();
    });
    handle = &job;
    QVERIFY(!job.pending());
    const quint64 generation = job.post([] { return QThread::currentThread()->objectName(); });
    QVERIFY(job.pending());
    QTRY_VERIFY(got.has_value());
    QCOMPARE(got->first, generation);
    QCOMPARE(got->second, QStringLiteral("qiv-test-job"));
    QCOMPARE(readyOn, QThread::currentThread());
    QVERIFY(!job.pending());
    QVERIFY(!job.take()); // taken once
}

// While one request runs, later ones replace each other: only the newest of them runs.
void TstLatestJob::onlyTheNewestWaitingRequestRuns()
{
    QObject owner;
    QSemaphore started, release;
    std::atomic<int> runs{0};
    LatestJob<int> job(QStringLiteral("qiv-test-job"), &owner, [] {});
    job.post([&] {
        ++runs;
        started.release();
        release.acquire();
        return 1;
    });
    started.acquire();
    job.post([&] { return ++runs, 2; });
    const quint64 newest = job.post([&] { return ++runs, 3; });
    release.release();
    const auto result = job.waitForNewest();
    QVERIFY(result);
    QCOMPARE(result->first, newest);
    QCOMPARE(result->second, 3);
    QCOMPARE(runs.load(), 2);
    QVERIFY(!job.pending());
}

// Waiting for the newest never hands back an older result, even one that finished first.
void TstLatestJob::waitingTakesTheNewest()
{
    QObject owner;
    std::atomic<bool> firstDone{false};
    LatestJob<int> job(QStringLiteral("qiv-test-job"), &owner, [] {});
    job.post([&] { return firstDone = true, 1; });
    QTRY_VERIFY(firstDone.load());
    const quint64 second = job.post([] {
        QThread::msleep(20);
        return 2;
    });
    const auto result = job.waitForNewest();
    QVERIFY(result);
    QCOMPARE(result->first, second);
    QCOMPARE(result->second, 2);
    QVERIFY(!job.waitForNewest()); // nothing new
}

// A request still waiting when the owner goes is dropped; the running one is finished and
// the thread joined.
void TstLatestJob::destructionJoinsWithoutRunningWhatWaits()
{
    QObject owner;
    QSemaphore started, release;
    std::atomic<bool> secondRan{false};
    std::thread releaser;
    {
        LatestJob<int> job(QStringLiteral("qiv-test-job"), &owner, [] {});
        job.post([&] {
            started.release();
            release.acquire();
            return 1;
        });
        started.acquire();
        job.post([&] { return secondRan = true, 2; });
        // Lets the running request finish only once the destructor below is under way.
        releaser = std::thread([&] {
            QThread::msleep(50);
            release.release();
        });
    }
    releaser.join();
    QVERIFY(!secondRan);
    QCoreApplication::processEvents(); // a ready call still queued is harmless
}

QTEST_MAIN(TstLatestJob)
#include "tst_latestjob.moc"
