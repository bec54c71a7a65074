#pragma once

#include <QObject>
#include <QString>

namespace qiv::pco {

// True when the text is a Planning Center sign-in link ("qiv://pco-auth...").
bool isSignInLink(const QString &text);

// The process-wide receiver of the Planning Center sign-in link, wherever the
// link arrives (command line or a hand-over from a second start).
class AuthHub : public QObject
{
    Q_OBJECT
public:
    static AuthHub *instance();

    // Completes a sign-in from its callback link and reports through finished.
    // Returns at once.
    void handleCallback(const QString &link);

Q_SIGNALS:
    void finished(bool ok, const QString &message);

private:
    AuthHub() = default;
};

} // namespace qiv::pco
