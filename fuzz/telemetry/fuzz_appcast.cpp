// Feeds hostile update feeds to the appcast reader and compares every version it finds
// with the running one and with itself. A feed either gives items or says why not.
#include "model/programversion.h"
#include "telemetry/updater.h"

#include "support/fuzzhome.h"

#include <cstdlib>

using namespace qiv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QList<AppcastItem> items;
    QString error;
    const bool ok = parseAppcast(fuzz::bytesOf(data, size), &items, &error);
    if (ok != error.isEmpty())
        std::abort();
    const QString running = programVersion();
    for (const AppcastItem &item : items) {
        if (compareVersions(item.version, item.version) != 0)
            std::abort();
        const int one = compareVersions(item.version, running);
        const int other = compareVersions(running, item.version);
        if ((one > 0) != (other < 0) || (one == 0) != (other == 0))
            std::abort();
        (void)compareVersions(item.shortVersion, item.version);
    }
    return 0;
}
