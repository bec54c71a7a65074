#pragma once

// The sermon helpers' plain request to the Anthropic Messages API.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QObject;

namespace qiv::askqiv {

// A compact body with "model", "max_tokens", "system" and one user message.
QByteArray messagesBody(int maxTokens, const QString &system, const QString &userContent);

// POSTs body to "/v1/messages" of the Messages API with the user's key; done gets
// the HTTP status (0 without an answer), the network error and the body, unless
// context is gone by then.
void postToMessagesApi(QNetworkAccessManager &network, QObject *context, const QString &key,
                       const QByteArray &body, int timeoutMs,
                       std::function<void(int, int, const QByteArray &)> done);

// The "text" of the first element of "content", as it stands; none when that is
// missing, not a string or blank.
std::optional<QString> messageText(const QByteArray &body);

} // namespace qiv::askqiv
