#pragma once

// An account token as the maker's account service issues them: three
// dot-separated parts whose middle part is Base64url JSON with "email", "sub"
// and "exp" (seconds since 1970).

#include <QByteArray>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace qiv::test {

inline QString makeAccountToken(const QString &email, const QString &subject, qint64 expiresAt)
{
    const QJsonObject claims{{QStringLiteral("email"), email},
                             {QStringLiteral("sub"), subject},
                             {QStringLiteral("exp"), double(expiresAt)}};
    const auto encode = [](const QByteArray &bytes) {
        return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    return QString::fromLatin1(encode(R"({"alg":"HS256","typ":"JWT"})") + '.'
                               + encode(QJsonDocument(claims).toJson(QJsonDocument::Compact))
                               + ".c2lnbmF0dXJl");
}

// A token valid for another hour.
inline QString freshAccountToken()
{
    return makeAccountToken(QStringLiteral("operator@example.org"), QStringLiteral("acct-1"),
                            QDateTime::currentSecsSinceEpoch() + 3600);
}

} // namespace qiv::test
