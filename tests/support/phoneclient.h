#pragma once

// A phone as the phone app is one: Qt's WebSocket client (which answers pings on its own),
// keeping every message the remote sends it, with the time it came.

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QUrl>
#include <QWebSocket>

namespace qiv::test {

class PhoneClient
{
public:
    // Opens the connection at once, with an Origin header when one is given.
    explicit PhoneClient(const QUrl &url, const QByteArray &origin = {});

    void send(const QJsonObject &object);
    QStringList types() const;
    int count(const QString &type) const;
    // The messages whose "message" is this text.
    int errors(const QString &text) const;
    // The last message of that type, empty when none came.
    QJsonObject last(const QString &type) const;
    // Sends the command and then a marker the server answers in turn; what came before the
    // marker's answer ({"type": "timeout"} when it did not come within 5 s).
    QList<QJsonObject> exchange(const QJsonObject &command);
    // The same for a command written out by hand.
    QList<QJsonObject> exchangeText(const QString &command);

    QWebSocket socket;
    QList<QJsonObject> messages;
    // When each message came, in milliseconds since the phone was made.
    QList<qint64> arrived;
    QElapsedTimer clock;
};

} // namespace qiv::test
