#include "model/responsivewait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <memory>

namespace qiv {

void waitResponsively(const char *threadName, const std::function<void()> &work)
{
    if (!QCoreApplication::instance()) {
        work();
        return;
    }
    std::unique_ptr<QThread> worker(QThread::create(work));
    worker->setObjectName(QLatin1String(threadName));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
}

void waitResponsively(const char *threadName,
                      const std::function<void(const std::atomic_bool &stop)> &work,
                      const std::function<bool()> &keepGoing)
{
    std::atomic_bool stop{false};
    if (!QCoreApplication::instance()) {
        work(stop);
        return;
    }
    std::unique_ptr<QThread> worker(QThread::create([&work, &stop] { work(stop); }));
    worker->setObjectName(QLatin1String(threadName));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    QTimer ask;
    ask.setInterval(50);
    QObject::connect(&ask, &QTimer::timeout, &loop, [&] {
        if (!stop && keepGoing && !keepGoing())
            stop = true;
    });
    ask.start();
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Also where the loop was left early: the application quits.
    ask.stop();
    stop = true;
    worker->wait();
}

} // namespace qiv
