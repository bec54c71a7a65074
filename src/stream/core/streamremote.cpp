#include "stream/core/streamremote.h"

#include "engine/revozoruvengine.h"
#include "model/cuestorejson.h"
#include "stream/core/streamcontrolcenter.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

QString utcText(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODate);
}

// A JSON number holding a whole number above 0.
std::optional<double> wholePositive(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!(number > 0) || std::floor(number) != number)
        return std::nullopt;
    return number;
}

} // namespace

QJsonObject streamStateJson(const StreamControlCenter &center,
                            const std::optional<HoldingScreen> &holding)
{
    const StreamControlCenter::Status status = center.status();
    QJsonArray destinations;
    for (const StreamControlCenter::DestinationState &destination : status.destinations) {
        destinations.append(
                QJsonObject{{QStringLiteral("name"), destination.name},
                            {QStringLiteral("state"), destinationStateWord(destination.state)},
                            {QStringLiteral("onBackup"), destination.onBackup}});
    }
    QJsonValue holdingValue(QJsonValue::Null);
    if (holding) {
        holdingValue = QJsonObject{
                {QStringLiteral("kind"), HoldingScreens::kindKey(holding->kind)},
                {QStringLiteral("endsAt"),
                 holding->endsAt ? QJsonValue(utcText(*holding->endsAt)) : QJsonValue()},
                {QStringLiteral("onRoom"), holding->onRoom}};
    }
    QJsonArray pending;
    for (const StreamControlCenter::Request &request : center.pending()) {
        const std::optional<int> left = center.secondsLeft(request);
        pending.append(QJsonObject{
                {QStringLiteral("actions"), streamActionsToJson(request.actions)},
                {QStringLiteral("source"), StreamControlCenter::sourceLabel(request.source)},
                {QStringLiteral("secondsLeft"), left ? QJsonValue(*left) : QJsonValue()}});
    }
    QJsonArray scheduled;
    for (const StreamScheduleEntry &entry : center.schedule()) {
        if (!entry.enabled)
            continue;
        scheduled.append(QJsonObject{{QStringLiteral("id"), entry.id},
                                     {QStringLiteral("at"), utcText(entry.at)},
                                     {QStringLiteral("actions"), streamActionsToJson(entry.actions)},
                                     {QStringLiteral("weekly"), entry.repeatsWeekly}});
    }
    return QJsonObject{
            {QStringLiteral("type"), QStringLiteral("streamState")},
            {QStringLiteral("onAir"), status.onAir},
            {QStringLiteral("live"), status.live},
            {QStringLiteral("recording"), status.recording},
            {QStringLiteral("testMode"), status.testMode},
            {QStringLiteral("delaySec"), status.delaySec},
            {QStringLiteral("endingInSec"),
             status.endingInSec ? QJsonValue(*status.endingInSec) : QJsonValue()},
            {QStringLiteral("destinations"), destinations},
            {QStringLiteral("holding"), holdingValue},
            {QStringLiteral("pending"), pending},
            {QStringLiteral("scheduled"), scheduled},
    };
}

std::optional<QList<StreamAction>> remoteActionsFromJson(const QJsonValue &actionValue,
                                                         const QJsonValue &actionsValue)
{
    QStringList words;
    for (const QJsonValue &element : actionsValue.toArray())
        words.append(element.toString());
    if (actionValue.isString())
        words.append(actionValue.toString());
    if (words.isEmpty())
        return std::nullopt;
    QList<StreamAction> actions;
    for (const QString &word : std::as_const(words)) {
        const std::optional<StreamAction> action = streamActionFromName(word);
        if (!action)
            return std::nullopt;
        actions.append(*action);
    }
    return actions;
}

std::optional<int> remoteCountdownFromJson(const QJsonValue &value)
{
    const std::optional<double> seconds = wholePositive(value);
    if (!seconds)
        return std::nullopt;
    return int(std::min(*seconds, 60.0));
}

std::optional<HoldingRequest> holdingRequestFromJson(const QJsonObject &message,
                                                     const QDateTime &now)
{
    const QJsonValue kind = message.value(QLatin1String("kind"));
    if (!kind.isString())
        return std::nullopt;
    HoldingRequest request;
    const QString word = kind.toString();
    if (word == QLatin1String("off") || word == QLatin1String("none")) {
        request.clear = true;
        return request;
    }
    const std::optional<HoldingScreen::Kind> known = HoldingScreens::kindFromKey(word);
    if (!known)
        return std::nullopt;
    request.kind = *known;
    if (const std::optional<double> seconds = wholePositive(message.value(QLatin1String("countdownSec"))))
        request.endsAt = now.addSecs(qint64(std::min(*seconds, 86400.0)));
    request.text = message.value(QLatin1String("text")).toString().trimmed();
    request.onRoom = message.value(QLatin1String("onRoom")).toBool(false);
    return request;
}

StreamRemoteReply handleGetStreamState(const StreamControlCenter &center,
                                       const RevozoruvEngine &engine)
{
    return {streamStateJson(center, engine.overlays().holdingScreen()), {}};
}

StreamRemoteReply handleStreamControl(StreamControlCenter &center, const RevozoruvEngine &engine,
                                      const QJsonObject &message, const QString &phoneName)
{
    const auto actions = remoteActionsFromJson(message.value(QLatin1String("action")),
                                               message.value(QLatin1String("actions")));
    if (!actions)
        return {{}, QStringLiteral("streamControl requires action "
                                   "goLive|endStream|startRecording|stopRecording")};
    std::optional<double> countdown;
    if (const auto seconds = remoteCountdownFromJson(message.value(QLatin1String("countdownSec"))))
        countdown = *seconds;
    center.request(*actions, {StreamControlSource::Kind::phoneRemote, phoneName}, false, countdown);
    return handleGetStreamState(center, engine);
}

StreamRemoteReply handleHoldingScreen(const StreamControlCenter &center, RevozoruvEngine &engine,
                                      const QJsonObject &message, const QDateTime &now)
{
    const std::optional<HoldingRequest> request = holdingRequestFromJson(message, now);
    if (!request)
        return {{}, QStringLiteral("holdingScreen requires kind startingSoon|beRightBack|ended|off")};
    if (request->clear) {
        engine.overlays().clearHoldingScreen();
    } else {
        HoldingScreen screen;
        screen.kind = request->kind;
        screen.message = request->text;
        screen.endsAt = request->endsAt;
        screen.onRoom = request->onRoom;
        engine.overlays().setHoldingScreen(screen);
    }
    return handleGetStreamState(center, engine);
}

} // namespace qiv
