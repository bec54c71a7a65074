#pragma once

// The stream panel's logic without widgets: its seven pages and the texts the top bar shows
// about the stream. Pure functions: plain values in, plain values out, no settings read.

#include "stream/core/streamschedule.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

namespace qiv {

struct StreamDestinationHealth;

// The pages in their fixed order; the value is the page's index in the page stack.
enum class StreamPanelPage : int {
    destinations = 0,
    sound = 1,
    video = 2,
    recording = 3,
    captions = 4,
    extras = 5,
    control = 6,
};

// What the status rules need of one destination connection.
struct DestinationLiveState
{
    bool live = false;
    bool reconnecting = false;
    bool connecting = false;

    bool operator==(const DestinationLiveState &) const = default;
};

// One snapshot of the stream, gathered by the panel.
struct StatusInput
{
    QList<DestinationLiveState> mainStates;
    QList<DestinationLiveState> verticalStates;
    bool liveWithoutStatuses = false;
    bool mainOnAir = false;
    bool verticalOnAir = false;
    int delaySeconds = 0;
    bool testMode = false;
    std::optional<int> endingInSeconds;
    QDateTime startedAt;
    // When the stream went off air while it reconnects (no destination sending); invalid
    // otherwise. The live line then counts the outage instead of the time on air.
    QDateTime offAirSince;
    int height = 1080;
    int fps = 30;
    int bitrateKbps = 6000;
    QList<StreamScheduleEntry> schedule;
    QDateTime now;
    QLocale locale;

    // mainStates followed by verticalStates.
    QList<DestinationLiveState> destinationStates() const;
};

enum class StatusTone : int { live = 0, attention = 1, problem = 2, offAir = 3 };

struct StreamPanelStatus
{
    QString text;
    StatusTone tone = StatusTone::offAir;
    QString delayText;
    bool testMode = false;
    QString detail;
    bool onAir = false;
    std::optional<int> endingInSeconds;
};

namespace StreamPanelModel {

using Status = StreamPanelStatus;

QList<StreamPanelPage> allPages();
QString pageId(StreamPanelPage page);
QString pageTitle(StreamPanelPage page);
// The page of the id (exact, case-sensitive); destinations when none matches.
StreamPanelPage pageFromId(const QString &id);
// 1 to 7; 0 for a value that is not a page.
int shortcutNumber(StreamPanelPage page);
// delta places further, held to the first and the last page.
StreamPanelPage stepPage(StreamPanelPage page, int delta);

QList<DestinationLiveState> destinationStates(const QList<StreamDestinationHealth> &statuses);
Status status(const StatusInput &input);
QString liveLine(const StatusInput &input);
QString scheduleLine(const StatusInput &input);

} // namespace StreamPanelModel

} // namespace qiv
