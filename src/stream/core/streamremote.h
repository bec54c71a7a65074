#pragma once

// The phone remote's three stream messages ("getStreamState", "streamControl",
// "holdingScreen") and the state object the phones are sent. The remote server checks that a
// phone is approved before it hands a message here; everything runs on the GUI thread.

#include "engine/holdingscreen.h"
#include "model/cue.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace qiv {

class RevozoruvEngine;
class StreamControlCenter;

// A phone's holding-screen message once read.
struct HoldingRequest
{
    bool clear = false;
    HoldingScreen::Kind kind = HoldingScreen::startingSoon;
    QString text; // trimmed
    std::optional<QDateTime> endsAt;
    bool onRoom = false;

    friend bool operator==(const HoldingRequest &, const HoldingRequest &) = default;
};

// {"type": "streamState", ...}: the arbiter's status, waiting requests and enabled schedule
// entries, and the holding screen (without its text). Times in UTC.
QJsonObject streamStateJson(const StreamControlCenter &center,
                            const std::optional<HoldingScreen> &holding);
// "actions" then "action": none unless at least one word was given and every word is an
// action's key word.
std::optional<QList<StreamAction>> remoteActionsFromJson(const QJsonValue &actionValue,
                                                         const QJsonValue &actionsValue);
// A whole number of seconds above 0, capped at 60; anything else gives none.
std::optional<int> remoteCountdownFromJson(const QJsonValue &value);
std::optional<HoldingRequest> holdingRequestFromJson(const QJsonObject &message,
                                                     const QDateTime &now);

// What the server sends back to the phone that sent a stream message: the state object, or
// the error text when the message did not read (nothing changed then).
struct StreamRemoteReply
{
    QJsonObject state;
    QString error;
};

StreamRemoteReply handleGetStreamState(const StreamControlCenter &center,
                                       const RevozoruvEngine &engine);
// phoneName: the name the sending phone is known by, empty when it has none.
StreamRemoteReply handleStreamControl(StreamControlCenter &center, const RevozoruvEngine &engine,
                                      const QJsonObject &message, const QString &phoneName);
StreamRemoteReply handleHoldingScreen(const StreamControlCenter &center, RevozoruvEngine &engine,
                                      const QJsonObject &message, const QDateTime &now);

} // namespace qiv
