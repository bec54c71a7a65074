#include "assistant/connectivity.h"

#include <QNetworkInformation>

namespace qiv::askqiv {

Connectivity &Connectivity::instance()
{
    static Connectivity *connectivity = new Connectivity;
    return *connectivity;
}

void Connectivity::watch()
{
    if (m_watching)
        return;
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
    return !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

} // namespace qiv::askqiv
