/*
 * Turns what came back from a draft request into either a draft payload, a failure to tell the
 * operator about, or a short problem text that can justify another try. failureForResult judges
 * the transport's outcome first, so parseDraftReply is meant for bodies whose result was Ok. A
 * failure ends the job in the service, while a problem may lead to one more request. failureText
 * is the last step and turns a failure kind into a sentence.
 */
#include "assistant/draftreply.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qiv::askqiv {

QString failureText(const Failure &failure)
{
    auto tr = [](const char *text) { return QCoreApplication::translate("qiv::askqiv", text); };
    switch (failure.kind) {
    case Failure::Kind::Offline:
        return tr("You're offline. Ask QIV needs the internet.");
    case Failure::Kind::TimedOut:
        return tr("Ask QIV took too long to answer. Check your connection and try again.");
    case Failure::Kind::NoAccess:
        return tr("Sign in to QIV to use Ask QIV, or add your own Anthropic key in Settings.");
    case Failure::Kind::RateLimited:
        return tr("You've used all your Ask QIV requests for now. Try again later.");
    case Failure::Kind::ServiceRefused: {
        QString text = tr("The QIV service turned this request down. Try again in a moment.");
        // Refusals without an HTTP status carry code 0 and get the bare sentence; a status of 500
        // adds "(Code 500)".
        if (failure.code > 0)
            text += QLatin1Char(' ') + tr("(Code %1)").arg(failure.code);
        return text;
    }
    case Failure::Kind::SafetyCheck:
        return tr("QIV's safety check stopped this request. Rephrase it or remove pasted text that gives "
                  "instructions.");
    case Failure::Kind::NeedsUpdate:
        return tr("This version of QIV needs an update for Ask QIV.");
    case Failure::Kind::Unavailable:
        return tr("Ask QIV isn't available right now.");
    case Failure::Kind::CannotHelp:
        return tr("Ask QIV can't help with this request. Try wording it differently.");
    case Failure::Kind::Unusable:
        return tr("Ask QIV sent back something it couldn't use, even after a second try. Try again, or reword "
                  "your request.");
    case Failure::Kind::Cancelled:
        return {};
    }
    // The switch has no default, so compilers can warn when a new kind lacks a sentence; this line
    // covers values outside the enum.
    return {};
}

namespace {

Failure failureOf(Failure::Kind kind, int code = 0)
{
    return Failure{kind, code, {}};
}

ParsedReply readingOf(const PayloadReading &reading)
{
    ParsedReply reply;
    reply.payload = reading.payload;
    reply.problem = reading.error;
    return reply;
}

// The problem is for the retry logic and the failure's detail, not for display, so it is plain
// Latin-1 and untranslated.
ParsedReply problemOnly(const char *problem)
{
    ParsedReply reply;
    reply.problem = QString::fromLatin1(problem);
    return reply;
}

// Joins the text blocks of a reply and strips one surrounding code fence, so "```json\n{...}\n```"
// gives "{...}". Text without a fence is only trimmed.
QString unfencedText(const QJsonArray &content)
{
    QString text;
    for (const QJsonValue &element : content) {
        const QJsonObject block = element.toObject();
        if (block.value(QStringLiteral("type")).toString() == QLatin1String("text"))
            text += block.value(QStringLiteral("text")).toString();
    }
    text = text.trimmed();
    const QString fence = QStringLiteral("```");
    // Six characters is the least that holds an opening and a closing fence; a lone "```" would
    // otherwise match both tests with the same characters.
    if (text.size() >= 6 && text.startsWith(fence) && text.endsWith(fence)) {
        text = text.mid(3, text.size() - 6);
        // What follows the opening fence up to the line break is a language tag such as "json" and
        // is dropped. With no line break there is no draft after the tag, so the text becomes
        // empty.
        if (!text.startsWith(QLatin1Char('{'))) {
            const qsizetype lineBreak = text.indexOf(QLatin1Char('\n'));
            text = lineBreak < 0 ? QString() : text.mid(lineBreak + 1);
        }
        text = text.trimmed();
    }
    return text;
}

} // namespace

// The checks run from outermost to innermost: valid JSON, an error object, the stop reason, a tool
// call, then plain text. The result has a failure, or a payload, or a problem.
ParsedReply parseDraftReply(const QByteArray &body)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return problemOnly("the response wasn't JSON");
    const QJsonObject reply = document.object();

    if (reply.value(QStringLiteral("type")).toString() == QLatin1String("error")) {
        const QString type = reply.value(QStringLiteral("error")).toObject().value(QStringLiteral("type")).toString();
        ParsedReply parsed;
        if (type == QLatin1String("rate_limit_error"))
            parsed.failure = failureOf(Failure::Kind::RateLimited);
        else if (type == QLatin1String("authentication_error") || type == QLatin1String("permission_error"))
            parsed.failure = failureOf(Failure::Kind::NoAccess);
        else
            parsed.failure = failureOf(Failure::Kind::ServiceRefused);
        return parsed;
    }

    const QString stopReason = reply.value(QStringLiteral("stop_reason")).toString();
    if (stopReason == QLatin1String("refusal")) {
        ParsedReply parsed;
        parsed.failure = failureOf(Failure::Kind::CannotHelp);
        return parsed;
    }
    // Checked before the content is read, because a reply that ran out of tokens holds an
    // incomplete draft.
    if (stopReason == QLatin1String("max_tokens"))
        return problemOnly("the reply was cut off");

    const QJsonArray content = reply.value(QStringLiteral("content")).toArray();
    // The first call of the draft tool decides the result, even when its input is unreadable; text
    // blocks beside it are ignored.
    for (const QJsonValue &element : content) {
        const QJsonObject block = element.toObject();
        if (block.value(QStringLiteral("type")).toString() != QLatin1String("tool_use")
            || block.value(QStringLiteral("name")).toString() != draftToolName())
            continue;
        const QJsonValue input = block.value(QStringLiteral("input"));
        if (!input.isObject())
            return problemOnly("unreadable tool input");
        return readingOf(readDraftPayloadValue(input));
    }

    const QString text = unfencedText(content);
    if (text.isEmpty())
        return problemOnly("no draft in the reply");
    return readingOf(readDraftPayload(text.toUtf8()));
}

// The order matters: an Anthropic-shaped rejection is answered before the status codes are looked
// at, so there even a 401 or 429 becomes ServiceRefused with its code.
Failure failureForRejection(const Rejection &rejection)
{
    const int status = rejection.status;
    if (rejection.anthropicShaped)
        return failureOf(Failure::Kind::ServiceRefused, status);
    if (status == 401)
        return failureOf(Failure::Kind::NoAccess);
    if (status == 422 && rejection.error == QLatin1String("prompt_injection_detected"))
        return failureOf(Failure::Kind::SafetyCheck);
    if (status == 400
        && (rejection.error == QLatin1String("model_not_allowed") || rejection.error == QLatin1String("draft_id_required")))
        return failureOf(Failure::Kind::NeedsUpdate);
    if (status == 503 && rejection.error == QLatin1String("anthropic_not_configured"))
        return failureOf(Failure::Kind::Unavailable);
    if (status == 402 || status == 429)
        return failureOf(Failure::Kind::RateLimited);
    return failureOf(Failure::Kind::ServiceRefused, status);
}

std::optional<Failure> failureForResult(const TransportResult &result)
{
    switch (result.kind) {
    case TransportResult::Kind::Ok:
        return std::nullopt;
    case TransportResult::Kind::Rejected: {
        // Here just the status is used, so the tests on error names cannot match: 401 gives
        // NoAccess, 402 and 429 give RateLimited, and the rest ServiceRefused with the code.
        if (result.direct || !result.rejection) {
            Rejection statusOnly;
            statusOnly.status = result.status;
            return failureForRejection(statusOnly);
        }
        return failureForRejection(*result.rejection);
    }
    case TransportResult::Kind::NoKey:
        return failureOf(Failure::Kind::NoAccess);
    case TransportResult::Kind::Offline:
        return failureOf(Failure::Kind::Offline);
    case TransportResult::Kind::TimedOut:
        return failureOf(Failure::Kind::TimedOut);
    case TransportResult::Kind::Cancelled:
        return failureOf(Failure::Kind::Cancelled);
    // Leaves the switch for the ServiceRefused below, which has no code because there was no HTTP
    // status to show.
    case TransportResult::Kind::NetworkFailed:
        break;
    }
    return failureOf(Failure::Kind::ServiceRefused);
}

} // namespace qiv::askqiv
