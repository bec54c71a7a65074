#pragma once

#include "model/clock.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

// Planning Center credentials: the OAuth tokens of a browser sign-in and the App ID and Secret
// of a personal access token, stored sealed in the settings, and the sign-in link hand-back.
namespace qiv::pco {

// The sealed setting of key as plain text; empty when missing or when it will not open.
QString readProtectedSetting(const char *key);
// Stores value sealed under key; an empty value removes the key. False when nothing could be
// sealed (the key is then removed, never written in the clear).
bool writeProtectedSetting(const char *key, const QString &value);

QString storedToken();
QString storedAppId();
QString storedSecret();
// Writes "pco/token" and "pco/refresh". False, with both removed, when either could not be kept.
bool setTokens(const QString &accessToken, const QString &refreshToken);
// Writes "pco/appId" and "pco/secret".
bool setAppCredentials(const QString &appId, const QString &secret);
// Removes the OAuth tokens; the app credentials stay.
void signOut();

// "Bearer <token>", else "Basic <base64 appId:secret>", else empty.
QByteArray authorizationHeader();

// The gateway's "/pco/authorize" address with a fresh one-time state, which becomes the
// pending sign-in (replacing any earlier one).
QString authorizeUrl();

struct CallbackResult
{
    // No fixed underlying type: after one, lupdate loses the class below and files its texts
    // under the wrong context.
    enum Status { accepted = 0, notSignInLink = 1, badState = 2, noAccessToken = 3 };
    QString accessToken;
    QString refreshToken;
    int status = notSignInLink;
};

// Seconds a pending sign-in stays valid.
inline constexpr qint64 signInLifetimeSeconds = 900;

// Checks a "qiv://pco-auth" link against the pending sign-in; a matching state is used up.
CallbackResult readCallback(const QString &link);

// True when the text begins with "qiv://pco-auth", ignoring case.
bool isSignInLink(const QString &text);

// The clock of the pending sign-in; the system's until tests set another.
void setClock(Clock &clock);

// The process-wide receiver of the Planning Center sign-in link, wherever the
// link arrives (command line or a hand-over from a second start).
class AuthHub : public QObject
{
    Q_OBJECT
public:
    static AuthHub *instance();

    // Checks the link, stores its tokens and reports through finished; a link that is no
    // sign-in link is ignored.
    void handleCallback(const QString &link);

Q_SIGNALS:
    void finished(bool ok, const QString &message);

private:
    AuthHub() = default;
};

} // namespace qiv::pco
