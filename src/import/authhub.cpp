#include "import/authhub.h"

#include "cloud/secretseal.h"
#include "cloud/serviceorigins.h"

#include <QRandomGenerator>
#include <QSettings>
#include <QUrl>
#include <QUrlQuery>

namespace qiv::pco {

namespace {

struct PendingSignIn
{
    QString state;
    QDateTime madeAt;
};

PendingSignIn &pending()
{
    static PendingSignIn signIn;
    return signIn;
}

Clock *&clock()
{
    static Clock *current = &Clock::system();
    return current;
}

QDateTime nowUtc()
{
    return clock()->wallNow();
}

QString hex16(quint64 value)
{
    return QStringLiteral("%1").arg(value, 16, 16, QLatin1Char('0'));
}

} // namespace

QString readProtectedSetting(const char *key)
{
    return SecretSeal::readSecret(QString::fromLatin1(key));
}

bool writeProtectedSetting(const char *key, const QString &value)
{
    const QString name = QString::fromLatin1(key);
    if (SecretSeal::writeSecret(name, value))
        return true;
    QSettings().remove(name);
    return false;
}

QString storedToken()
{
    return readProtectedSetting("pco/token");
}

QString storedAppId()
{
    return readProtectedSetting("pco/appId");
}

QString storedSecret()
{
    return readProtectedSetting("pco/secret");
}

bool setTokens(const QString &accessToken, const QString &refreshToken)
{
    const bool kept = writeProtectedSetting("pco/token", accessToken)
            && writeProtectedSetting("pco/refresh", refreshToken);
    if (!kept)
        signOut();
    return kept;
}

bool setAppCredentials(const QString &appId, const QString &secret)
{
    const bool kept = writeProtectedSetting("pco/appId", appId)
            && writeProtectedSetting("pco/secret", secret);
    if (!kept) {
        writeProtectedSetting("pco/appId", QString());
        writeProtectedSetting("pco/secret", QString());
    }
    return kept;
}

void signOut()
{
    writeProtectedSetting("pco/token", QString());
    writeProtectedSetting("pco/refresh", QString());
}

QByteArray authorizationHeader()
{
    const QString token = storedToken();
    if (!token.isEmpty())
        return QByteArrayLiteral("Bearer ") + token.toUtf8();
    const QString appId = storedAppId();
    const QString secret = storedSecret();
    if (!appId.isEmpty() && !secret.isEmpty())
        return QByteArrayLiteral("Basic ") + (appId + QLatin1Char(':') + secret).toUtf8().toBase64();
    return {};
}

QString authorizeUrl()
{
    QRandomGenerator *random = QRandomGenerator::system();
    const quint64 first = random->generate64();
    const quint64 second = random->generate64();
    pending() = {hex16(first) + hex16(second), nowUtc()};

    QUrl url(gatewayOrigin() + QStringLiteral("/pco/authorize"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("state"), pending().state);
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

CallbackResult readCallback(const QString &link)
{
    CallbackResult result;
    const QUrl url(link, QUrl::TolerantMode);
    if (url.scheme().compare(QLatin1String("qiv"), Qt::CaseInsensitive) != 0
        || url.host().compare(QLatin1String("pco-auth"), Qt::CaseInsensitive) != 0) {
        result.status = CallbackResult::notSignInLink;
        return result;
    }
    const QUrlQuery query(url);
    const QString state = query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    PendingSignIn &signIn = pending();
    const bool fresh = signIn.madeAt.isValid()
            && signIn.madeAt.secsTo(nowUtc()) <= signInLifetimeSeconds;
    if (signIn.state.isEmpty() || !fresh || state != signIn.state) {
        result.status = CallbackResult::badState;
        return result;
    }
    signIn = {};
    result.accessToken = query.queryItemValue(QStringLiteral("access_token"), QUrl::FullyDecoded);
    result.refreshToken = query.queryItemValue(QStringLiteral("refresh_token"), QUrl::FullyDecoded);
    result.status = result.accessToken.isEmpty() ? CallbackResult::noAccessToken
                                                 : CallbackResult::accepted;
    return result;
}

bool isSignInLink(const QString &text)
{
    return text.startsWith(QLatin1String("qiv://pco-auth"), Qt::CaseInsensitive);
}

void setClock(Clock &clock)
{
    pco::clock() = &clock;
}

AuthHub *AuthHub::instance()
{
    static AuthHub hub;
    return &hub;
}

void AuthHub::handleCallback(const QString &link)
{
    const CallbackResult result = readCallback(link);
    switch (result.status) {
    case CallbackResult::notSignInLink:
        return;
    case CallbackResult::badState:
        Q_EMIT finished(false, tr("This sign-in didn't start from this copy of QIV, so it was "
                                  "ignored. Click Connect Planning Center again."));
        return;
    case CallbackResult::noAccessToken:
        Q_EMIT finished(false, tr("Planning Center didn't send a sign-in. Try again."));
        return;
    default:
        break;
    }
    if (!setTokens(result.accessToken, result.refreshToken)) {
        Q_EMIT finished(false, tr("The sign-in couldn't be kept on this computer, so it was "
                                  "not saved. Check that QIV can write its settings, then try "
                                  "again."));
        return;
    }
    Q_EMIT finished(true, tr("Connected to Planning Center"));
}

} // namespace qiv::pco
