/*
 * Points the service addresses in the settings at one listening FakeHttpServer, so code that reads
 * these keys afterwards talks to it.
 */
#include "support/fakeservices.h"

#include <QCoreApplication>
#include <QSettings>

namespace qiv::test {

FakeServices::FakeServices(const QString &gatewayPrefix)
{
    // A QSettings built without arguments finds its store by these two names, so they are set
    // before `settings` exists.
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    m_listening = m_fake.listen();
    QSettings settings;
    settings.setValue(QStringLiteral("app/gatewayOrigin"), QString(m_fake.origin() + gatewayPrefix));
    settings.setValue(QStringLiteral("app/anthropicOrigin"), m_fake.origin());
    settings.setValue(QStringLiteral("stock/apiOrigin"), m_fake.origin());
    settings.setValue(QStringLiteral("app/extrasBibleBase"),
                      QString(m_fake.origin() + QLatin1String("/bibles/")));
    settings.setValue(QStringLiteral("app/extrasModelBase"),
                      QString(m_fake.origin() + QLatin1String("/models/")));
    settings.sync();
}

} // namespace qiv::test
