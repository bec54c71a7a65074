#include "stream/extras/streamextras.h"

#include "stream/core/golivetargets.h"
#include "stream/core/streamdestinations.h"
#include "stream/core/streamsecrets.h"
#include "stream/engine/streamcontroller.h"

#include <QSettings>

#include <algorithm>

namespace qiv {

QString startGoLive(StreamController *controller)
{
    if (!controller)
        return {};
    QSettings settings;
    const bool testMode = settings.value(QStringLiteral("qiv.stream.testMode"), false).toBool();
    const bool localOnly =
            settings.value(QStringLiteral("qiv.stream.testLocalOnly"), false).toBool();
    const QList<StreamDestinationEntry> destinations =
            loadStreamDestinations(streamSecretStore());
    QString reason;
    const GoLiveTargets built = buildGoLiveTargets(destinations, testMode, localOnly, reason);
    if (built.targets.isEmpty() && built.verticalTargets.isEmpty())
        return reason;
    StreamLiveOptions options;
    options.delaySeconds =
            std::clamp(settings.value(QStringLiteral("qiv.stream.delaySeconds"), 0).toInt(), 0, 60);
    options.testMode = testMode;
    if (!built.verticalTargets.isEmpty())
        StreamExtras::of(controller)->goLiveVertical(built.verticalTargets, options);
    if (!built.verticalOnly && !built.targets.isEmpty())
        controller->goLive(built.targets, options);
    return {};
}

} // namespace qiv
