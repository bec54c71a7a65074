/*
 * Builds the short texts the audio setup shows for outputs, devices, directions and buses, and
 * explains why the headphone test cannot play. The functions keep no state: they work from their
 * arguments, or ask the router, the engine or the system afresh on each call. Translated strings
 * go through ScreenSetupDialog::tr(), so they belong to that dialog's translation context.
 */
#include "setup/screens/audiotabtexts.h"

#include "audio/audioengine.h"
#include "audio/audiorouter.h"
#include "setup/screens/screensetupdialog.h"

#include <QMediaDevices>

#include <cmath>

namespace qiv {

QString channelRangeText(const AudioChannelRange &range)
{
    if (range.count == 1)
        return QString::number(range.first + 1);
    // range.first counts from 0: first 2 with count 2 gives "3–4".
    return QStringLiteral("%1–%2").arg(range.first + 1).arg(range.first + range.count);
}

int deviceChannelCount(const AudioRoutingSnapshot &snapshot, const QString &deviceId)
{
    for (const AudioRoutingSnapshot::Output &output : snapshot.outputs) {
        if (output.deviceId == deviceId)
            return output.channels;
    }
    return 2;
}

QString azimuthText(double degrees)
{
    // Rounding comes before the comparisons, so 89.6 reads "Right" and -0.4 reads "Centre".
    // Negative angles are to the left.
    const long a = std::lround(degrees);
    if (a <= -90)
        return ScreenSetupDialog::tr("Left");
    if (a >= 90)
        return ScreenSetupDialog::tr("Right");
    if (a == 0)
        return ScreenSetupDialog::tr("Centre");
    if (a < 0)
        return ScreenSetupDialog::tr("%1° left").arg(-a);
    return ScreenSetupDialog::tr("%1° right").arg(a);
}

// There is no answer for "nothing wrong": the last message is returned even when the plan lists no
// headphone problem, so ask only when the test is known to be blocked. The first missing-device or
// taken-outputs problem decides.
QString headphoneTestProblem()
{
    if (AudioRouter::instance()->deviceIdForRole(AudioRouter::binauralHeadphones).isEmpty())
        return ScreenSetupDialog::tr("Pick your headphones in the Headphones row first.");
    for (const RoutingProblem &issue : AudioEngine::instance()->routingPlan().problems) {
        if (issue.bus != binauralRoleName())
            continue;
        if (issue.kind == RoutingProblem::deviceMissing)
            return ScreenSetupDialog::tr("The headphones aren’t connected — plug them in, or pick "
                                         "them again in the Headphones row.");
        if (issue.kind == RoutingProblem::outputsTaken)
            return ScreenSetupDialog::tr("The headphones’ outputs are taken by %1 — move it to "
                                         "another output.")
                    .arg(busDisplayName(issue.otherBus));
    }
    return ScreenSetupDialog::tr("The headphones aren’t routed yet — pick their device and free "
                                 "outputs first.");
}

QString busDisplayName(const QString &busKey)
{
    if (busKey == binauralRoleName())
        return ScreenSetupDialog::tr("Headphones");
    if (busKey == QLatin1String("foh"))
        return ScreenSetupDialog::tr("Front-of-house");
    if (busKey == QLatin1String("monitor"))
        return ScreenSetupDialog::tr("Stage monitor");
    // mid(5) drops "zone:" and mid(3) below drops "tr:", so "tr:yo" becomes "YO". An unknown key
    // is shown as it is.
    if (isZoneBusKey(busKey))
        return AudioEngine::instance()->zoneName(busKey.mid(5));
    if (busKey.startsWith(QLatin1String("tr:")))
        return busKey.mid(3).toUpper();
    return busKey;
}

bool isZoneBusKey(const QString &busKey)
{
    return busKey.startsWith(QLatin1String("zone:"));
}

QString deviceEntryText(const AudioRoutingSnapshot &snapshot, const QAudioDevice &device)
{
    // The device id is bytes, while the snapshot holds strings, hence the conversion. An unlisted
    // device reads "2 ch".
    QString text = QStringLiteral("%1 — %2 ch")
                           .arg(device.description())
                           .arg(deviceChannelCount(snapshot, QString::fromUtf8(device.id())));
    if (device.id() == QMediaDevices::defaultAudioOutput().id())
        text += QStringLiteral(" · ") + ScreenSetupDialog::tr("default");
    return text;
}

} // namespace qiv
