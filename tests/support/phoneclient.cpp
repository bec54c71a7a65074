#include "support/phoneclient.h"

#include <QJsonDocument>
#include <QNetworkRequest>
#include <QTest>

namespace qiv::test {

PhoneClient::PhoneClient(const QUrl &url, const QByteArray &origin)
{
    clock.start();
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString &text) {
        messages.append(QJsonDocument::fromJson(text.toUtf8()).object());
        arrived.append(clock.elapsed());
    });
    QNetworkRequest request(url);
    if (!origin.isEmpty())
        request.setRawHeader("Origin", origin);
    socket.open(request);
}

void PhoneClient::send(const QJsonObject &object)
{
    socket.sendTextMessage(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

QStringList PhoneClient::types() const
{
    QStringList out;
    for (const QJsonObject &message : messages)
        out << message.value(QLatin1String("type")).toString();
    return out;
}

int PhoneClient::count(const QString &type) const
{
    return int(types().count(type));
}

int PhoneClient::errors(const QString &text) const
{
    int n = 0;
    for (const QJsonObject &message : messages)
        n += message.value(QLatin1String("message")).toString() == text ? 1 : 0;
    return n;
}

QJsonObject PhoneClient::last(const QString &type) const
{
    for (qsizetype i = messages.size() - 1; i >= 0; --i) {
        if (messages[i].value(QLatin1String("type")).toString() == type)
            return messages[i];
    }
    return {};
}

QList<QJsonObject> PhoneClient::exchange(const QJsonObject &command)
{
    return exchangeText(QString::fromUtf8(QJsonDocument(command).toJson(QJsonDocument::Compact)));
}

QList<QJsonObject> PhoneClient::exchangeText(const QString &command)
{
    const qsizetype from = messages.size();
    socket.sendTextMessage(command);
    send({{QStringLiteral("type"), QStringLiteral("marker")}});
    const auto isMarker = [](const QJsonObject &m) {
        return m.value(QLatin1String("message")).toString() == QLatin1String("unknown type: marker");
    };
    if (!QTest::qWaitFor([&] { return messages.size() > from && isMarker(messages.last()); }, 5000))
        return {{{QStringLiteral("type"), QStringLiteral("timeout")}}};
    return messages.mid(from, messages.size() - from - 1);
}

} // namespace qiv::test
