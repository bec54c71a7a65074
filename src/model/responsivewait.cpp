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
    worker->start();
    // A short loop at a time, and keepGoing asked between them: inside a loop that leaves user
    // input out, a Cancel clicked meanwhile never reaches its button, whatever keepGoing serves.
    constexpr int turn = 1;
    while (!worker->isFinished()) {
        QEventLoop loop;
        QObject::connect(worker.get(), &QThread::finished, &loop, [&loop] { loop.exit(turn); },
                         Qt::QueuedConnection);
        QTimer::singleShot(50, &loop, [&loop] { loop.exit(turn); });
        // Any other answer: the application quits, which ends every loop.
        if (loop.exec(QEventLoop::ExcludeUserInputEvents) != turn)
            break;
        if (keepGoing && !keepGoing())
            break;
    }
    stop = true;
    worker->wait();
}

} // namespace qiv
