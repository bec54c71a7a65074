#include "import/authhub.h"

namespace qiv::pco {

bool isSignInLink(const QString &text)
{
    return text.startsWith(QLatin1String("qiv://pco-auth"), Qt::CaseInsensitive);
}

AuthHub *AuthHub::instance()
{
    static AuthHub hub;
    return &hub;
}

void AuthHub::handleCallback(const QString &link)
{
    if (!isSignInLink(link))
        return;
    // No sign-in can be pending yet: starting one belongs to the Planning
    // Center import, so every link is one that did not start here.
    qInfo("pco: sign-in link received without a pending sign-in");
    Q_EMIT finished(false, tr("This sign-in didn't start from this copy of QIV, so it was ignored. "
                              "Click Connect Planning Center again."));
}

} // namespace qiv::pco
