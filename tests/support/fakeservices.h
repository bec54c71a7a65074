#pragma once

// A temporary home (settings, data) with the program's names, whose outside
// service addresses ("app/gatewayOrigin", "app/anthropicOrigin",
// "app/extrasBibleBase", "stock/apiOrigin") point at one in-process
// FakeHttpServer. Construct one per test case, after QCoreApplication.

#include "support/fakehttpserver.h"
#include "support/temphome.h"

#include <QString>

namespace qiv::test {

class FakeServices
{
public:
    // The gateway answers under gatewayPrefix ("/gw" keeps its paths apart from
    // the Messages API's), the built-in Bible files under "/bibles/".
    explicit FakeServices(const QString &gatewayPrefix = QString());

    bool isListening() const { return m_listening; }
    FakeHttpServer &fake() { return m_fake; }
    const TempHome &home() const { return m_home; }

private:
    TempHome m_home;
    FakeHttpServer m_fake;
    bool m_listening = false;
};

} // namespace qiv::test
