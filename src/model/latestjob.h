#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace qiv {

// Runs work for one owner on a named thread of its own, where only the newest request counts:
// a request handed over while another waits replaces it. Each request has a generation; the
// owner takes the newest finished result on its own thread, after a queued call to `ready`,
// or waits for it where it cannot go on without it. The thread is joined on destruction.
template<typename Result>
class LatestJob
{
public:
    // `ready` runs on the thread of `context` (queued) whenever a result has come in. The
    // context owns the job, so it outlives the thread; a call still queued when it goes is
    // dropped with it.
    LatestJob(const QString &threadName, QObject *context, std::function<void()> ready)
        : m_context(context)
        , m_ready(std::move(ready))
    {
        m_thread.reset(QThread::create([this] { run(); }));
        m_thread->setObjectName(threadName);
        m_thread->start(QThread::LowPriority);
    }

    ~LatestJob()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
            m_request = nullptr;
        }
        m_changed.notify_all();
        m_thread->wait();
    }

    LatestJob(const LatestJob &) = delete;
    LatestJob &operator=(const LatestJob &) = delete;

    // Hands a request over; returns its generation.
    quint64 post(std::function<Result()> work)
    {
        std::lock_guard lock(m_mutex);
        m_request = std::move(work);
        ++m_posted;
        m_changed.notify_all();
        return m_posted;
    }

    quint64 postedGeneration() const
    {
        std::lock_guard lock(m_mutex);
        return m_posted;
    }

    // True while the newest request has not been taken.
    bool pending() const
    {
        std::lock_guard lock(m_mutex);
        return m_taken < m_posted;
    }

    // The newest finished result not taken yet, with its generation.
    std::optional<std::pair<quint64, Result>> take()
    {
        std::lock_guard lock(m_mutex);
        return takeLocked();
    }

    // Blocks until the newest request has finished, and takes it; empty when it was taken
    // already.
    std::optional<std::pair<quint64, Result>> waitForNewest()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_done >= m_posted || m_stopping; });
        return takeLocked();
    }

private:
    std::optional<std::pair<quint64, Result>> takeLocked()
    {
        if (!m_result || m_resultGeneration <= m_taken)
            return std::nullopt;
        m_taken = m_resultGeneration;
        std::optional<std::pair<quint64, Result>> out;
        out.emplace(m_resultGeneration, std::move(*m_result));
        m_result.reset();
        return out;
    }

    void run()
    {
        for (;;) {
            std::function<Result()> work;
            quint64 generation = 0;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [this] { return m_stopping || bool(m_request); });
                if (m_stopping)
                    return;
                work = std::move(m_request);
                m_request = nullptr;
                generation = m_posted;
            }
            Result result = work();
            {
                std::lock_guard lock(m_mutex);
                m_result = std::move(result);
                m_resultGeneration = generation;
                m_done = generation;
            }
            m_changed.notify_all();
            QMetaObject::invokeMethod(m_context, m_ready, Qt::QueuedConnection);
        }
    }

    QObject *m_context;
    std::function<void()> m_ready;
    std::unique_ptr<QThread> m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::function<Result()> m_request;
    std::optional<Result> m_result;
    quint64 m_posted = 0;
    quint64 m_done = 0;
    quint64 m_resultGeneration = 0;
    quint64 m_taken = 0;
    bool m_stopping = false;
};

} // namespace qiv
