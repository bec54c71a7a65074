/*
 * Sends a slide assistant request and reduces whatever comes back to one TransportResult. send
 * drops any earlier request, then goes through the gateway while signed in or posts directly with
 * the user's key. Replies of both routes pass through classifyReply, which uses readRejection for
 * refusals, and a refusal reaches the onRejection hook before done. m_inFlight holds the current
 * reply, so that abort can end it.
 */
#include "assistant/transport.h"

#include "cloud/gatewayclient.h"
#include "cloud/secretseal.h"
#include "cloud/serviceorigins.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace qiv::askqiv {

namespace {

Q_LOGGING_CATEGORY(lcAskQIV, "AskQIV")

} // namespace

// Empty parts are left out: status 429 with only a type set reads "status 429, anthropic " and
// that type. The closing note appears when the body gave neither an error code nor an error
// object.
QString Rejection::describe() const
{
    QStringList parts{QStringLiteral("status %1").arg(status)};
    if (!error.isEmpty())
        parts.append(QLatin1String("error ") + error);
    if (!type.isEmpty())
        parts.append(QLatin1String("anthropic ") + type);
    if (!message.isEmpty())
        parts.append(QLatin1String("message ") + message);
    if (error.isEmpty() && !anthropicShaped)
        parts.append(QStringLiteral("no JSON error in the body"));
    return parts.join(QLatin1String(", "));
}

// The hooks start as the live functions and can be replaced on the object; without a gateway
// argument the shared instance is used.
LiveTransport::LiveTransport(AskQIVGateway *gateway, QObject *parent)
    : QObject(parent)
    , apiKey(&LiveTransport::readAnthropicKey)
    , onRejection(&LiveTransport::logRejection)
    , m_gateway(gateway ? gateway : GatewayClient::instance())
    , m_network(new QNetworkAccessManager(this))
{
}

QString LiveTransport::readAnthropicKey()
{
    return SecretSeal::readSecret(QStringLiteral("prefs/anthropicKey")).trimmed();
}

// Being static, this reads the stored key directly, so a replaced apiKey hook on some object has
// no influence on the answer.
bool LiveTransport::canSend(AskQIVGateway *gateway)
{
    AskQIVGateway *route = gateway ? gateway : GatewayClient::instance();
    return route->isSignedIn() || !readAnthropicKey().isEmpty();
}

// Used on the direct route only. A body that is not a JSON object goes back byte for byte;
// otherwise an existing "fallbacks" value is overwritten and the rest is kept.
QByteArray LiveTransport::withFallbacks(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return body;
    QJsonObject object = document.object();
    object.insert(QStringLiteral("fallbacks"), QStringLiteral("default"));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void LiveTransport::logRejection(const Rejection &rejection, const QString &route)
{
    qCWarning(lcAskQIV, "Ask QIV refused (%s): %s", route.toUtf8().constData(),
              rejection.describe().toUtf8().constData());
}

// Tells two shapes of "error" apart: a string is a plain code, an object carries type and message.
// Anything else, such as an HTML page, leaves just the status. The cuts keep a long body from
// flooding the log.
Rejection LiveTransport::readRejection(int status, const QByteArray &body)
{
    Rejection rejection;
    rejection.status = status;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return rejection;
    const QJsonValue error = document.object().value(QLatin1String("error"));
    if (error.isString()) {
        rejection.error = error.toString().left(80);
    } else if (error.isObject()) {
        const QJsonObject object = error.toObject();
        rejection.type = object.value(QLatin1String("type")).toString().left(80);
        rejection.message = object.value(QLatin1String("message")).toString().left(300);
        rejection.anthropicShaped = true;
    }
    return rejection;
}

TransportResult LiveTransport::classifyReply(int status, int networkError, const QByteArray &body)
{
    TransportResult result;
    // An HTTP status takes precedence over the network error, which matters only when no status
    // arrived. Any success is stored as 200, so a 204 also reads 200.
    if (status >= 200 && status <= 299) {
        result.kind = TransportResult::Kind::Ok;
        result.status = 200;
        result.body = body;
        return result;
    }
    // Each Rejected result gets its rejection here; send relies on that when it dereferences the
    // optional.
    if (status > 0) {
        result.kind = TransportResult::Kind::Rejected;
        result.status = status;
        result.rejection = readRejection(status, body);
        return result;
    }
    switch (networkError) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        result.kind = TransportResult::Kind::Offline;
        break;
    // Qt ends a reply whose transfer timeout ran out as a cancelled operation, so both codes mean
    // a timeout here. A direct request cancelled by abort never gets this far, because send's
    // handler returns first.
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        result.kind = TransportResult::Kind::TimedOut;
        break;
    default:
        result.kind = TransportResult::Kind::NetworkFailed;
        break;
    }
    return result;
}

void LiveTransport::send(const QByteArray &body, const QString &draftId,
                         std::function<void(TransportResult)> done)
{
    // Has to come before either route stores its new reply in m_inFlight, or the old request could
    // no longer be reached.
    abort();
    if (m_gateway && m_gateway->isSignedIn()) {
        // Guards the onRejection hook, a member of this object. done is held by the callback
        // itself and is called even when this object is gone.
        QPointer<LiveTransport> self(this);
        m_inFlight = m_gateway->askQIVDraft(
                body, draftId, timeoutMs, [self, done = std::move(done)](const AskQIVDraftReply &reply) {
                    TransportResult result
                            = classifyReply(reply.httpStatus, reply.networkError, reply.body);
                    if (result.kind == TransportResult::Kind::Rejected && self && self->onRejection)
                        self->onRejection(*result.rejection, QStringLiteral("gateway"));
                    done(std::move(result));
                });
        return;
    }

    // Asked on every direct send, so a changed key takes effect with the next request. Without
    // one, done runs before send returns.
    const QString key = apiKey ? apiKey().trimmed() : QString();
    if (key.isEmpty()) {
        TransportResult result;
        result.kind = TransportResult::Kind::NoKey;
        done(std::move(result));
        return;
    }
    QNetworkRequest request(QUrl(anthropicOrigin() + QLatin1String("/v1/messages")));
    request.setTransferTimeout(timeoutMs);
    request.setRawHeader("x-api-key", key.toUtf8());
    request.setRawHeader("anthropic-version", "2023-06-01");
    request.setRawHeader("content-type", "application/json");
    request.setRawHeader("anthropic-beta", "server-side-fallback-2026-07-01");
    QNetworkReply *reply = m_network->post(request, withFallbacks(body));
    m_inFlight = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply, done = std::move(done)] {
        // Comes ahead of the early return so that an aborted reply is freed too.
        reply->deleteLater();
        // Set by abort: a dropped request ends here without calling done.
        if (reply->property("qivAborted").toBool())
            return;
        TransportResult result = classifyReply(
                reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                int(reply->error()), reply->readAll());
        if (result.kind == TransportResult::Kind::Rejected) {
            if (onRejection)
                onRejection(*result.rejection, QStringLiteral("own Anthropic key"));
            // Set for refusals only, after the hook has run, so a caller can tell that the user's
            // own key was refused and not the gateway request.
            result.direct = true;
        }
        done(std::move(result));
    });
}

void LiveTransport::abort()
{
    // The pointer reads null once a finished reply has been deleted, so calling this with nothing
    // in flight is harmless.
    if (QNetworkReply *reply = m_inFlight.data()) {
        // The mark must be set first: QNetworkReply::abort emits finished while it runs, and the
        // handler in send looks for the mark at that moment. In the other order, done would
        // receive a timeout result.
        reply->setProperty("qivAborted", true);
        reply->abort();
    }
    m_inFlight.clear();
}

} // namespace qiv::askqiv
