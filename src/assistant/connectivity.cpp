/*
 * Reports the computer's network state through one shared object that passes on reachability
 * changes as a single online flag, and supplies the interface language and a filtered font list.
 */
#include "assistant/connectivity.h"

#include "platform/uilanguage.h"

#include <QFontDatabase>
#include <QNetworkInformation>

#include <algorithm>

namespace qiv::askqiv {

Connectivity &Connectivity::instance()
{
    // Never deleted, so no destructor runs during static destruction, when Qt objects may already
    // be gone.
    static Connectivity *connectivity = new Connectivity;
    return *connectivity;
}

void Connectivity::watch()
{
    if (m_watching)
        return;
    // Set before the load, so a failed load is not tried again on a later call.
    m_watching = true;
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return;
    connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability reachability) {
                Q_EMIT changed(reachability != QNetworkInformation::Reachability::Disconnected);
            });
}

bool Connectivity::isOnline() const
{
    const QNetworkInformation *info = QNetworkInformation::instance();
    // Unknown, Local and Site reachability all count as online; only Disconnected does not.
    return !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

QString interfaceLanguage()
{
    return systemUiLanguage(uiLanguageSetting());
}

QStringList installedFontFamilies()
{
    QStringList families;
    for (const QString &family : QFontDatabase::families()) {
        if (!family.startsWith(QLatin1Char('.')) && !QFontDatabase::isPrivateFamily(family))
            families.append(family);
    }
    std::sort(families.begin(), families.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return families;
}

} // namespace qiv::askqiv
