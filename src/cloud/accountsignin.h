#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

namespace qiv {

// The operator's sign-in to the maker's account, process-wide. It keeps the
// account token sealed under "app/accountToken" and reads the e-mail ("email"),
// the account id ("sub") and the expiry ("exp", seconds since 1970) from the
// token's Base64url middle part; a token that cannot be read counts as signed
// out. The token is read anew on every use and never logged.
class AccountSignIn : public QObject
{
    Q_OBJECT
public:
    static AccountSignIn &instance();

    // The stored token, or empty when nobody is signed in or it cannot be read.
    QString token() const;
    QString email() const;
    QString accountId() const;
    // Invalid when signed out.
    QDateTime expiry() const;
    // True while the token's expiry lies more than 60 s ahead.
    bool isSignedIn() const;

    // Stores the token sealed; false (storing nothing) when it cannot be read or sealed.
    bool signIn(const QString &token);
    // Forgets the account and its token.
    void signOut();

    // Asks the gateway to delete the signed-in account ("/v1/account/delete"). The
    // callback gets true only for a 2xx answer, after the local sign-out; without a
    // token it gets false at once and nothing is sent.
    void deleteAccount(std::function<void(bool)> callback);

    int deleteTimeoutMs() const { return m_deleteTimeoutMs; }
    void setDeleteTimeoutMs(int ms) { m_deleteTimeoutMs = ms; }

    // What a token's middle part says. Not readable for a token of another shape, or
    // whose expiry is a number no time can have.
    struct Claims
    {
        bool readable = false;
        QString email;
        QString subject;
        qint64 expiresAt = 0;
    };
    static Claims readClaims(const QString &token);

private:
    AccountSignIn() = default;

    static QString storedToken();

    int m_deleteTimeoutMs = 30000;
};

} // namespace qiv
