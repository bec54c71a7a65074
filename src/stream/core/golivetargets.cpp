/*
 * Turns the configured destinations into the targets of one Go Live, or gives the reason why it
 * cannot start. Test mode is applied first, then the list is split into vertical and main
 * destinations; the vertical ones are checked first, and the main ones go through their own
 * selection. The reason is written only on failure and not cleared on success, so callers should
 * judge by the lists.
 */
#include "stream/core/golivetargets.h"

#include "stream/core/streamtargets.h"

#include <QCoreApplication>

namespace qiv {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv", text);
}

// The first destination with an SRT problem, as "<name>: <problem>"; empty when none.
QString firstSrtProblem(const QList<StreamDestinationEntry> &destinations)
{
    for (const StreamDestinationEntry &destination : destinations) {
        const QString problem = destination.srtProblem();
        if (!problem.isEmpty())
            return destination.displayName() + QStringLiteral(": ") + problem;
    }
    return {};
}

} // namespace

QList<StreamTarget> buildMainTargets(const QList<StreamDestinationEntry> &main, bool testMode,
                                     bool localOnly, QString &reason)
{
    const GoLiveSelection selection = selectGoLiveDestinations(main, testMode, localOnly);
    // The local test is a single target that skips the SRT check and gets no backup copies.
    if (selection.useLocalTest) {
        StreamTarget local;
        local.name = localTestDestination().displayName();
        local.url = localTestUrl();
        return {local};
    }
    if (!selection.destinations.isEmpty()) {
        // One faulty destination stops the whole stream instead of being left out silently.
        const QString problem = firstSrtProblem(selection.destinations);
        if (!problem.isEmpty()) {
            reason = problem;
            return {};
        }
        return targetsWithBackups(selection.destinations);
    }
    reason = tr("Turn on a destination with a server URL and stream key.");
    return {};
}

GoLiveTargets buildGoLiveTargets(const QList<StreamDestinationEntry> &destinations, bool testMode,
                                 bool localOnly, QString &reason)
{
    const QList<StreamDestinationEntry> moded = applyTestMode(destinations, testMode, localOnly);
    QList<StreamDestinationEntry> main;
    QList<StreamDestinationEntry> usableVertical;
    int usableMain = 0;
    for (const StreamDestinationEntry &destination : moded) {
        if (destination.vertical) {
            if (destination.isUsable())
                usableVertical.append(destination);
        } else {
            // Main destinations are passed on even when unusable, since the selection in
            // buildMainTargets decides about them; the count only tells whether a main stream is
            // wanted at all.
            main.append(destination);
            if (destination.isUsable())
                ++usableMain;
        }
    }

    GoLiveTargets result;
    const QString verticalProblem = firstSrtProblem(usableVertical);
    if (!verticalProblem.isEmpty()) {
        reason = verticalProblem;
        return result;
    }
    if (!usableVertical.isEmpty()) {
        result.verticalTargets = targetsWithBackups(usableVertical);
        // One usable vertical destination next to an unusable main one ends here as vertical only.
        // Going on would run the main checks on a list without a usable entry.
        if (usableMain == 0) {
            result.verticalOnly = true;
            return result;
        }
    }
    result.targets = buildMainTargets(main, testMode, localOnly, reason);
    if (result.targets.isEmpty()) {
        // The operator asked for both streams: a failed main check starts neither.
        result.verticalTargets.clear();
    }
    return result;
}

} // namespace qiv
