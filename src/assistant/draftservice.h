#pragma once

// Runs the slide assistant's draft jobs: one request through the transport,
// the reply read and checked, one retry with a note when it was not usable,
// Bible text filled from the operator's own Bible, and one outcome back.

#include "assistant/draft.h"
#include "assistant/draftcheck.h"
#include "assistant/draftreply.h"
#include "assistant/draftrequest.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace qiv::askqiv {

class ScriptureLookup;
class Transport;

// A checked draft, or the failure the panel shows.
struct Outcome
{
    std::optional<Draft> draft;
    Failure failure;
};

// What callers of the draft service hold.
class Generating
{
public:
    virtual ~Generating() = default;
    virtual qint64 start(const Request &request, std::function<void(Outcome)> done) = 0;
    virtual void cancel(qint64 jobId) = 0;
};

class Service : public QObject, public Generating
{
    Q_OBJECT
public:
    struct Job
    {
        qint64 id = 0;
        QString draftId;
        QString prompt;
        QString pasted;
        Mode mode = Mode::Deck;
        std::optional<Draft> current;
        QStringList fonts;
        QString language;
        CheckContext check;
        std::function<void(Outcome)> done;
        bool cancelled = false;
        OutputMode outputMode = OutputMode::Format;
        int attempts = 0; // counted attempts that produced a reply body
    };

    Service(std::shared_ptr<Transport> transport, std::shared_ptr<ScriptureLookup> scripture, QString model,
            OutputMode outputMode, QObject *parent = nullptr);

    // The job may already have finished when this returns.
    qint64 start(const Request &request, std::function<void(Outcome)> done) override;
    // Finishes a running job with Cancelled; its done runs inside.
    void cancel(qint64 jobId) override;

    void attempt(const std::shared_ptr<Job> &job, const QString &note);
    void finish(const std::shared_ptr<Job> &job, const Outcome &outcome);

    std::shared_ptr<Transport> transport;
    std::shared_ptr<ScriptureLookup> scripture;
    QString model;
    OutputMode outputMode = OutputMode::Format;
    qint64 lastJobId = 0;
    QHash<qint64, std::shared_ptr<Job>> jobs;

private:
    void handleResult(const std::shared_ptr<Job> &job, const QString &note, const TransportResult &result);
};

} // namespace qiv::askqiv
