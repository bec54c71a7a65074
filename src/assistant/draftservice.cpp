/*
 * Runs draft jobs from the request to a finished outcome, calling back asynchronously through the
 * transport and the scripture lookup. A job goes from start to attempt, then to handleResult,
 * which may send it round again, and ends in finish. The shared Job object carries the state
 * between those steps, and its cancelled flag makes late callbacks harmless.
 */
#include "assistant/draftservice.h"

#include "assistant/draftbible.h"
#include "assistant/transport.h"

#include <QPointer>
#include <QUuid>

namespace qiv::askqiv {

namespace {

// Leaves out the fallback font and the draft id, which the request body doesn't use: the font goes
// to the check and the id to the transport.
Request requestOf(const Service::Job &job)
{
    Request request;
    request.prompt = job.prompt;
    request.pasted = job.pasted;
    request.mode = job.mode;
    request.current = job.current;
    request.fonts = job.fonts;
    request.language = job.language;
    return request;
}

Outcome failed(Failure::Kind kind, int code = 0, const QString &detail = {})
{
    Outcome outcome;
    outcome.failure = Failure{kind, code, detail};
    return outcome;
}

// Recognises a refusal of the schema itself, as opposed to other bad requests, by its status,
// shape, type and message.
bool namesTheSchema(const TransportResult &result)
{
    if (result.kind != TransportResult::Kind::Rejected || !result.rejection)
        return false;
    const Rejection &rejection = *result.rejection;
    return rejection.status == 400 && rejection.anthropicShaped
           && rejection.type == QLatin1String("invalid_request_error")
           && rejection.message.contains(QLatin1String("schema"), Qt::CaseInsensitive);
}

} // namespace

// Both pointers may be null: without a transport a job ends as ServiceRefused, and without
// scripture the draft is delivered with its verses unfilled.
Service::Service(std::shared_ptr<Transport> transport, std::shared_ptr<ScriptureLookup> scripture, QString model,
                 OutputMode outputMode, QObject *parent)
    : QObject(parent)
    , transport(std::move(transport))
    , scripture(std::move(scripture))
    , model(std::move(model))
    , outputMode(outputMode)
{
}

// The job is registered before the first attempt, since an attempt can finish at once. Without a
// transport, done runs before the caller has the returned id.
qint64 Service::start(const Request &request, std::function<void(Outcome)> done)
{
    auto job = std::make_shared<Job>();
    job->id = ++lastJobId;
    job->draftId = request.draftId.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces).toLower()
                                             : request.draftId;
    job->prompt = request.prompt;
    job->pasted = request.pasted;
    job->mode = request.mode;
    job->current = request.current;
    job->fonts = request.fonts;
    job->language = request.language;
    job->check.mode = request.mode == Mode::Revise && !request.current ? Mode::Deck : request.mode;
    job->check.pasted = request.pasted;
    job->check.fonts = request.fonts;
    job->check.fallbackFont = request.fallbackFont;
    job->check.current = request.current;
    job->done = std::move(done);
    job->outputMode = outputMode;
    const qint64 id = job->id;
    jobs.insert(id, job);
    attempt(job, QString());
    return id;
}

void Service::attempt(const std::shared_ptr<Job> &job, const QString &note)
{
    if (job->cancelled)
        return;
    if (!transport) {
        finish(job, failed(Failure::Kind::ServiceRefused));
        return;
    }
    const QByteArray body = buildDraftRequest(requestOf(*job), model, job->outputMode, note);
    // The reply can arrive after the service is destroyed. The guarded pointer detects that, while
    // the captured job stays alive by itself.
    QPointer<Service> self(this);
    transport->send(body, job->draftId, [self, job, note](TransportResult result) {
        if (!self || job->cancelled)
            return;
        self->handleResult(job, note, result);
    });
}

void Service::handleResult(const std::shared_ptr<Job> &job, const QString &note, const TransportResult &result)
{
    // Must come before failureForResult, which would end the job. The switch happens at most once,
    // holds for this job alone and doesn't count as an attempt, so a job can send three requests:
    // one refused for its schema and two that were answered.
    if (job->outputMode != OutputMode::PromptSchema && namesTheSchema(result)) {
        job->outputMode = OutputMode::PromptSchema;
        attempt(job, note);
        return;
    }
    if (const std::optional<Failure> failure = failureForResult(result)) {
        Outcome outcome;
        outcome.failure = *failure;
        finish(job, outcome);
        return;
    }
    ++job->attempts;
    const ParsedReply reply = parseDraftReply(result.body);
    if (reply.failure) {
        Outcome outcome;
        outcome.failure = *reply.failure;
        finish(job, outcome);
        return;
    }
    QString problem = reply.problem;
    std::optional<Draft> draft;
    if (reply.payload) {
        CheckResult checked = checkDraft(*reply.payload, job->check);
        draft = std::move(checked.draft);
        if (!draft)
            problem = checked.reason;
    }

    if (draft) {
        if (!scripture) {
            Outcome outcome;
            outcome.draft = draft;
            finish(job, outcome);
            return;
        }
        QPointer<Service> self(this);
        const Draft checkedDraft = *draft;
        // The lookup may answer later, so the callback owns a copy of the draft and checks again
        // for cancellation.
        scripture->prepare(draftBibleReferences(checkedDraft), [self, job, checkedDraft]() {
            if (!self || job->cancelled || !self->scripture)
                return;
            Outcome outcome;
            outcome.draft = fillDraftVerses(checkedDraft, *self->scripture);
            self->finish(job, outcome);
        });
        return;
    }

    // Two unusable replies end the job. The reason is compared by its exact text, so rewording it
    // where it is made would send the general note instead.
    if (job->attempts < 2) {
        attempt(job, problem == QLatin1String("the reply had no slides")
                         ? QStringLiteral("it had no slides; write every slide out in full")
                         : QStringLiteral("it did not follow the schema"));
        return;
    }
    finish(job, failed(Failure::Kind::Unusable, 0, problem));
}

// Takes the callback out of the job before running it, so it runs at most once and may itself
// start another job.
void Service::finish(const std::shared_ptr<Job> &job, const Outcome &outcome)
{
    jobs.remove(job->id);
    std::function<void(Outcome)> done = std::move(job->done);
    job->done = nullptr;
    if (done)
        done(outcome);
}

void Service::cancel(qint64 jobId)
{
    const std::shared_ptr<Job> job = jobs.value(jobId);
    if (!job || job->cancelled)
        return;
    // Set before the abort, so that a send callback triggered by it returns early and the job ends
    // as Cancelled.
    job->cancelled = true;
    if (transport)
        transport->abort();
    finish(job, failed(Failure::Kind::Cancelled));
}

} // namespace qiv::askqiv
