#include "cloud/accountsignin.h"

#include "cloud/deviceidentity.h"
#include "cloud/gatewayclient.h"
#include "cloud/secretseal.h"
#include "model/jsonvalue.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSettings>

namespace qiv {

namespace {

const QString kTokenKey = QStringLiteral("app/accountToken");

} // namespace

AccountSignIn &AccountSignIn::instance()
{
    static AccountSignIn *signIn = new AccountSignIn;
    return *signIn;
}

QString AccountSignIn::storedToken()
{
    return SecretSeal::readSecret(kTokenKey).trimmed();
}

AccountSignIn::Claims AccountSignIn::readClaims(const QString &token)
{
    Claims claims;
    const QStringList parts = token.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return claims;
    const auto decoded = QByteArray::fromBase64Encoding(
            parts.at(1).toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals
                                            | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return claims;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*decoded, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return claims;
    const QJsonObject object = document.object();
    // An expiry that is no time at all makes the token unreadable.
    const std::optional<qint64> expiresAt
            = json::checkedInteger<qint64>(object.value(QLatin1String("exp")), 0);
    if (!expiresAt)
        return claims;
    claims.readable = true;
    claims.email = object.value(QLatin1String("email")).toString();
    claims.subject = object.value(QLatin1String("sub")).toString();
    claims.expiresAt = *expiresAt;
    return claims;
}

QString AccountSignIn::token() const
{
    const QString stored = storedToken();
    return readClaims(stored).readable ? stored : QString();
}

QString AccountSignIn::email() const
{
    return readClaims(token()).email;
}

QString AccountSignIn::accountId() const
{
    return readClaims(token()).subject;
}

QDateTime AccountSignIn::expiry() const
{
    const Claims claims = readClaims(token());
    return claims.readable ? QDateTime::fromSecsSinceEpoch(claims.expiresAt, Qt::UTC) : QDateTime();
}

bool AccountSignIn::isSignedIn() const
{
    const Claims claims = readClaims(token());
    return claims.readable
            && claims.expiresAt > QDateTime::currentSecsSinceEpoch() + 60;
}

bool AccountSignIn::signIn(const QString &token)
{
    const QString trimmed = token.trimmed();
    return readClaims(trimmed).readable && SecretSeal::writeSecret(kTokenKey, trimmed);
}

void AccountSignIn::signOut()
{
    QSettings settings;
    settings.remove(kTokenKey);
    settings.sync();
}

void AccountSignIn::deleteAccount(std::function<void(bool)> callback)
{
    if (token().isEmpty()) {
        callback(false);
        return;
    }
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("device_id"), deviceId()}})
                                    .toJson(QJsonDocument::Compact);
    GatewayClient *client = GatewayClient::instance();
    QNetworkReply *reply
            = client->postJson(QStringLiteral("/v1/account/delete"), body, m_deleteTimeoutMs, {});
    connect(reply, &QNetworkReply::finished, this, [this, reply, callback = std::move(callback)] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
        if (ok)
            signOut();
        callback(ok);
    });
}

} // namespace qiv
