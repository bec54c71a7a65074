/*
 * Builds, sends and reads a single-message request to the Anthropic Messages API. A caller passes
 * the bytes from messagesBody to postToMessagesApi, judges the status and error handed to done,
 * and gives the body of a good answer to messageText. Nothing is kept between calls; the network
 * manager and the context object come from the caller.
 */
#include "assistant/messagesapi.h"

#include "cloud/serviceorigins.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace qiv::askqiv {

QByteArray messagesBody(int maxTokens, const QString &system, const QString &userContent)
{
    const QJsonObject message{{QStringLiteral("role"), QStringLiteral("user")},
                              {QStringLiteral("content"), userContent}};
    const QJsonObject body{{QStringLiteral("model"), QStringLiteral("claude-sonnet-4-6")},
                           {QStringLiteral("max_tokens"), maxTokens},
                           {QStringLiteral("system"), system},
                           {QStringLiteral("messages"), QJsonArray{message}}};
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

void postToMessagesApi(QNetworkAccessManager &network, QObject *context, const QString &key,
                       const QByteArray &body, int timeoutMs,
                       std::function<void(int, int, const QByteArray &)> done)
{
    QNetworkRequest request(QUrl(anthropicOrigin() + QLatin1String("/v1/messages")));
    // This limits the time without any bytes moving, not the length of the whole request. When it
    // runs out, the reply finishes with an error and done still runs.
    request.setTransferTimeout(timeoutMs);
    request.setRawHeader("content-type", "application/json");
    request.setRawHeader("x-api-key", key.toUtf8());
    request.setRawHeader("anthropic-version", "2023-06-01");
    QNetworkReply *reply = network.post(request, body);
    // With context as the receiver, Qt drops this connection when that object is destroyed. A
    // missing status attribute converts to 0, which is how callers recognise that no answer came.
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, done = std::move(done)] {
        reply->deleteLater();
        done(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), int(reply->error()),
             reply->readAll());
    });
}

std::optional<QString> messageText(const QByteArray &body)
{
    // Malformed JSON, or a body that is not an object, turns into empty values along this chain
    // and ends at the isEmpty test.
    const QJsonArray content = QJsonDocument::fromJson(body).object().value(QLatin1String("content")).toArray();
    if (content.isEmpty())
        return std::nullopt;
    const QJsonValue text = content.first().toObject().value(QLatin1String("text"));
    if (!text.isString() || text.toString().trimmed().isEmpty())
        return std::nullopt;
    return text.toString();
}

} // namespace qiv::askqiv
