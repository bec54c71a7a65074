/*
 * Turns a snapshot of the stream into the top bar's text, tone and detail line, and answers
 * questions about the pages from a single table. status() joins the main and the vertical
 * destinations, compares how many are live with how many there are and picks the wording from
 * that. Its detail comes from scheduleLine while off air and from liveLine while on air. The
 * current time arrives as input.now, so no function here reads a clock.
 */
#include "stream/panel/streampanelmodel.h"

#include "stream/core/streamcontrolcenter.h"
#include "stream/core/streamsettings.h"
#include "stream/engine/streamstatus.h"

#include <QCoreApplication>
#include <QTimeZone>

#include <algorithm>

namespace qiv {

namespace {

// A free function, because no QObject class here supplies tr. Page titles do not go through it:
// pageTitle looks them up under the context "StreamPanelModel".
QString tr(const char *text)
{
    return QCoreApplication::translate("qiv::StreamPanelModel", text);
}

// The title is the untranslated source text. It is translated when pageTitle is called, so it
// follows the language in use at that moment.
struct PageRow
{
    StreamPanelPage page;
    const char *id;
    const char *title;
};

// Row order is what allPages, shortcutNumber and stepPage go by, so it has to match the enum's
// values. A page without a row would have an empty id and title and the shortcut number 0.
constexpr PageRow kPages[] = {
        {StreamPanelPage::destinations, "destinations", QT_TRANSLATE_NOOP("StreamPanelModel", "Destinations")},
        {StreamPanelPage::sound, "sound", QT_TRANSLATE_NOOP("StreamPanelModel", "Sound")},
        {StreamPanelPage::video, "video", QT_TRANSLATE_NOOP("StreamPanelModel", "Video")},
        {StreamPanelPage::recording, "recording", QT_TRANSLATE_NOOP("StreamPanelModel", "Recording")},
        {StreamPanelPage::captions, "captions", QT_TRANSLATE_NOOP("StreamPanelModel", "Captions & chapters")},
        {StreamPanelPage::extras, "extras", QT_TRANSLATE_NOOP("StreamPanelModel", "Extra outputs")},
        {StreamPanelPage::control, "control", QT_TRANSLATE_NOOP("StreamPanelModel", "Schedule & control")},
};

const PageRow *rowOf(StreamPanelPage page)
{
    for (const PageRow &row : kPages)
        if (row.page == page)
            return &row;
    return nullptr;
}

// Pads but does not cut: 7 gives "07" and 123 gives "123".
QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QList<DestinationLiveState> StatusInput::destinationStates() const
{
    return mainStates + verticalStates;
}

namespace StreamPanelModel {

QList<StreamPanelPage> allPages()
{
    QList<StreamPanelPage> pages;
    for (const PageRow &row : kPages)
        pages.append(row.page);
    return pages;
}

QString pageId(StreamPanelPage page)
{
    const PageRow *row = rowOf(page);
    return row ? QString::fromLatin1(row->id) : QString();
}

QString pageTitle(StreamPanelPage page)
{
    const PageRow *row = rowOf(page);
    return row ? QCoreApplication::translate("StreamPanelModel", row->title) : QString();
}

StreamPanelPage pageFromId(const QString &id)
{
    for (const PageRow &row : kPages)
        if (id == QLatin1String(row.id))
            return row.page;
    return StreamPanelPage::destinations;
}

int shortcutNumber(StreamPanelPage page)
{
    const int index = int(allPages().indexOf(page));
    return index < 0 ? 0 : index + 1;
}

// From the last page, index 6, a step of 1 gives 7 and is held at 6. A value that is not a page is
// treated as the first one.
StreamPanelPage stepPage(StreamPanelPage page, int delta)
{
    const QList<StreamPanelPage> pages = allPages();
    const int index = std::max(0, int(pages.indexOf(page)));
    return pages.at(std::clamp(index + delta, 0, int(pages.size()) - 1));
}

// Gives one state per connection, in the same order. A connection that is live but known to have
// problem health gets none of the three flags, so status() counts it as a destination that is not
// sending. While the health is unknown, its level is ignored.
QList<DestinationLiveState> destinationStates(const QList<StreamDestinationHealth> &statuses)
{
    QList<DestinationLiveState> states;
    states.reserve(statuses.size());
    for (const StreamDestinationHealth &status : statuses) {
        DestinationLiveState state;
        state.live = status.state == StreamDestinationState::live
                     && !(status.healthKnown && status.healthLevel == StreamHealthLevel::problem);
        state.reconnecting = status.state == StreamDestinationState::reconnecting;
        state.connecting = status.state == StreamDestinationState::connecting;
        states.append(state);
    }
    return states;
}

Status status(const StatusInput &input)
{
    Status result;
    result.testMode = input.testMode;
    // A stored delay beyond what is offered applies as the longest one.
    const int delay = std::min(input.delaySeconds, 60);
    // Set before the off-air return, so the delay shows off air too. A stored 90 reads "DELAY 60
    // s"; zero or less leaves the text empty.
    if (delay > 0)
        result.delayText = tr("DELAY %1 s").arg(delay);
    result.onAir = input.mainOnAir || input.verticalOnAir;
    // Off air the function ends here, and endingInSeconds stays unset whatever the input holds.
    if (!result.onAir) {
        result.text = tr("OFF AIR");
        result.tone = StatusTone::offAir;
        result.detail = scheduleLine(input);
        return result;
    }
    result.detail = liveLine(input);
    result.endingInSeconds = input.endingInSeconds;
    const QList<DestinationLiveState> states = input.destinationStates();
    const int n = int(states.size());
    const int k = int(std::count_if(states.cbegin(), states.cend(),
                                    [](const DestinationLiveState &s) { return s.live; }));
    const QString dot = QStringLiteral("● ");
    // The empty list has to be handled first: 0 of 0 would pass the k == n test below and read as
    // live.
    if (n == 0) {
        if (input.liveWithoutStatuses) {
            result.text = dot + tr("LIVE");
            result.tone = StatusTone::live;
        } else {
            result.text = tr("CONNECTING…");
            result.tone = StatusTone::attention;
        }
    } else if (k == n) {
        result.text = dot + tr("LIVE · %1 OF %2").arg(k).arg(n);
        result.tone = StatusTone::live;
    } else if (k > 0) {
        // With two of three destinations live the text is "2 OF 3 LIVE", and the tone asks for
        // attention although a picture goes out.
        result.text = tr("%1 OF %2 LIVE").arg(k).arg(n);
        result.tone = StatusTone::attention;
    } else if (std::all_of(states.cbegin(), states.cend(),
                           [](const DestinationLiveState &s) { return s.connecting; })) {
        result.text = tr("CONNECTING…");
        result.tone = StatusTone::attention;
    } else {
        // Reached when none is live and not all are connecting. One reconnecting destination is
        // enough for RECONNECTING; one connecting beside one that has failed reads NOT SENDING.
        const bool reconnecting =
                std::any_of(states.cbegin(), states.cend(),
                            [](const DestinationLiveState &s) { return s.reconnecting; });
        result.text = reconnecting ? tr("RECONNECTING") : tr("NOT SENDING");
        result.tone = StatusTone::problem;
    }
    return result;
}

QString liveLine(const StatusInput &input)
{
    const QString picture = QStringLiteral("%1p%2 · %3")
                                    .arg(input.height)
                                    .arg(input.fps)
                                    .arg(bitrateText(input.bitrateKbps));
    // A start later than now counts as zero. 3725 seconds give 01:02:05, and the hours do not wrap
    // at 24.
    const auto clockSince = [&input](const QDateTime &since) {
        const qint64 seconds = std::max<qint64>(0, since.secsTo(input.now));
        return QStringLiteral("%1:%2:%3")
                .arg(twoDigits(seconds / 3600), twoDigits((seconds / 60) % 60),
                     twoDigits(seconds % 60));
    };
    // The outage wins over the time on air when both times are set.
    if (input.offAirSince.isValid())
        return tr("%1 off air").arg(clockSince(input.offAirSince)) + QStringLiteral(" · ")
               + picture;
    if (!input.startedAt.isValid())
        return picture;
    return tr("%1 on air").arg(clockSince(input.startedAt)) + QStringLiteral(" · ") + picture;
}

// Finds the soonest enabled entry that includes going live; without one the line is empty.
QString scheduleLine(const StatusInput &input)
{
    const StreamScheduleEntry *chosen = nullptr;
    QDateTime chosenAt;
    for (const StreamScheduleEntry &entry : input.schedule) {
        if (!entry.enabled || !entry.actions.contains(StreamAction::goLive))
            continue;
        QDateTime next = entry.at;
        // An entry due exactly now already counts as past. Its next occurrence is used instead,
        // and an entry without one is skipped.
        if (!(entry.at > input.now)) {
            const std::optional<QDateTime> later = entry.nextOccurrenceAfter(input.now);
            if (!later)
                continue;
            next = *later;
        }
        // The strict comparison keeps the entry listed first when two fall on the same time. The
        // pointer refers into input.schedule, which is not changed during the call.
        if (!chosen || next < chosenAt) {
            chosen = &entry;
            chosenAt = next;
        }
    }
    if (!chosen)
        return QString();
    // The day and time are shown in the zone of input.now: 23:30 UTC on a Saturday reads as 01:30
    // on Sunday in a zone two hours ahead.
    const QDateTime t = chosenAt.toTimeZone(input.now.timeZone());
    // Names all of the entry's actions, not just going live.
    QStringList actions;
    for (StreamAction action : chosen->actions)
        actions.append(StreamControlCenter::actionLabel(action));
    const QString time = input.locale.toString(t.time(), QLocale::ShortFormat);
    // A weekly entry is described by its weekday; a single one also needs the day and month.
    if (chosen->repeatsWeekly)
        return tr("Next: %1 at %2 (%3, weekly)")
                .arg(actions.join(QStringLiteral(" + ")), time,
                     input.locale.toString(t.date(), QStringLiteral("dddd")));
    return tr("Next: %1 at %2 (%3)")
            .arg(actions.join(QStringLiteral(" + ")), time,
                 input.locale.toString(t.date(), QStringLiteral("dddd d MMM")));
}

} // namespace StreamPanelModel

} // namespace qiv
