#pragma once

// What a Messages API reply to a draft request means: the draft payload it
// carries, or the failure the operator is told about.

#include "assistant/draft.h"
#include "assistant/transport.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace qiv::askqiv {

struct Failure
{
    enum class Kind {
        Offline,
        TimedOut,
        NoAccess,
        RateLimited,
        ServiceRefused,
        SafetyCheck,
        NeedsUpdate,
        Unavailable,
        CannotHelp,
        Unusable,
        Cancelled,
    };

    Kind kind = Kind::ServiceRefused;
    int code = 0; // the HTTP status of a refusal that had one
    QString detail; // the last problem, for Unusable

    bool operator==(const Failure &) const = default;
};

// The sentence the panel shows (context "AskQIVText"); empty for Cancelled.
QString failureText(const Failure &failure);

struct ParsedReply
{
    std::optional<DraftPayload> payload;
    std::optional<Failure> failure;
    QString problem; // why there is no payload; empty when it was read
};

// Reads a Messages API reply body: a make_slides tool call, or the draft as
// (possibly fenced) text.
ParsedReply parseDraftReply(const QByteArray &body);
std::optional<Failure> failureForResult(const TransportResult &result);
Failure failureForRejection(const Rejection &rejection);

} // namespace qiv::askqiv
