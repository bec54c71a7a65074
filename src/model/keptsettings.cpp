#include "model/keptsettings.h"

#include <QCoreApplication>
#include <QSettings>

#include <atomic>
#include <memory>

namespace qiv {

namespace {

std::atomic<int> renewals{0};

struct Reader
{
    std::unique_ptr<QSettings> settings;
    int renewal = -1;
    QString organization;
    QString application;
};

} // namespace

const QSettings &keptSettings()
{
    thread_local Reader reader;
    const int renewal = renewals.load(std::memory_order_acquire);
    // A name set after the first read would point a default QSettings elsewhere.
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    if (!reader.settings || reader.renewal != renewal || reader.organization != organization
        || reader.application != application) {
        reader.settings = std::make_unique<QSettings>();
        reader.renewal = renewal;
        reader.organization = organization;
        reader.application = application;
    }
    return *reader.settings;
}

void renewKeptSettings()
{
    renewals.fetch_add(1, std::memory_order_acq_rel);
}

} // namespace qiv
