/*
 * Decides when requested stream and recording actions run. A request is first cut down to the
 * actions the reported status still calls for, then handed to the executor at once or parked until
 * its countdown ends or the operator answers. One timer tick fires due countdowns and steps the
 * schedule, whose due entries come back in as ordinary requests with a ten second countdown.
 * Parked actions are checked against the status again just before they run. Without an executor
 * decided actions are only logged, and without a status provider the stream counts as off air.
 */
#include "stream/core/streamcontrolcenter.h"

#include "model/cuestorejson.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>
#include <QUuid>
#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("StreamControlCenter", text);
}

void logLine(const QString &line)
{
    qInfo().noquote() << line;
}

} // namespace

StreamControlCenter *StreamControlCenter::instance()
{
    // The object is never deleted here, so it stays usable while other statics are destroyed at
    // exit.
    static StreamControlCenter *center = new StreamControlCenter();
    return center;
}

StreamControlCenter::StreamControlCenter(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(&clock)
{
    // Loading starts no timer: entries read here don't fire until something calls ensureTicking.
    QSettings settings;
    m_schedule = loadSchedule(settings);
}

StreamControlCenter::~StreamControlCenter() = default;

QDateTime StreamControlCenter::now() const
{
    return m_clock->wallNow().toLocalTime();
}

StreamControlCenter::Status StreamControlCenter::status() const
{
    return statusProvider ? statusProvider() : Status();
}

bool StreamControlCenter::alreadyHolds(StreamAction action) const
{
    const Status current = status();
    switch (action) {
    case StreamAction::goLive:
        return current.onAir;
    case StreamAction::endStream:
        return !current.onAir;
    case StreamAction::startRecording:
        return current.recording;
    case StreamAction::stopRecording:
        return !current.recording;
    }
    return false;
}

// Each action is judged by the status before any of the list has run: while on air without
// recording, [goLive, startRecording] becomes [startRecording].
QList<StreamAction> StreamControlCenter::stillNeeded(const QList<StreamAction> &actions) const
{
    QList<StreamAction> needed;
    for (StreamAction action : actions) {
        if (!alreadyHolds(action))
            needed.append(action);
    }
    return needed;
}

void StreamControlCenter::request(const QList<StreamAction> &actions,
                                  const StreamControlSource &source, bool ask,
                                  std::optional<double> countdownSeconds)
{
    const QList<StreamAction> needed = stillNeeded(actions);
    const QString label = sourceLabel(source);
    if (needed.isEmpty()) {
        logLine(QStringLiteral("StreamControl: %1 asked for %2 — already so")
                        .arg(label, actionsText(actions)));
        return;
    }
    // A countdown outweighs ask: the request gets a fireAt and runs by itself unless cancelled,
    // while ask alone leaves it waiting without limit.
    if (ask || countdownSeconds) {
        Request waiting;
        waiting.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        waiting.actions = needed;
        waiting.source = source;
        QString how = QStringLiteral("waiting for the operator");
        if (countdownSeconds) {
            waiting.fireAt = now().addMSecs(qint64(std::round(*countdownSeconds * 1000.0)));
            how = QStringLiteral("in %1 s unless cancelled").arg(qint64(*countdownSeconds));
        }
        m_pending.append(waiting);
        logLine(QStringLiteral("StreamControl: %1 asks for %2 — %3")
                        .arg(label, actionsText(needed), how));
        ensureTicking();
        Q_EMIT stateChanged();
        return;
    }
    logLine(QStringLiteral("StreamControl: %1 — %2").arg(label, actionsText(needed)));
    if (executor) {
        for (StreamAction action : needed)
            executor(action);
    }
    Q_EMIT stateChanged();
}

void StreamControlCenter::cancel(const QString &id)
{
    for (qsizetype i = 0; i < m_pending.size(); ++i) {
        if (m_pending[i].id != id)
            continue;
        const Request cancelled = m_pending.takeAt(i);
        logLine(QStringLiteral("StreamControl: %1 — %2 cancelled by the operator")
                        .arg(sourceLabel(cancelled.source), actionsText(cancelled.actions)));
        Q_EMIT stateChanged();
        return;
    }
}

void StreamControlCenter::confirm(const QString &id)
{
    for (qsizetype i = 0; i < m_pending.size(); ++i) {
        if (m_pending[i].id != id)
            continue;
        // Removed before it runs, so a tick that comes while the executor works can't find it and
        // fire it again. A request still counting down can be confirmed too and then runs early.
        const Request confirmed = m_pending.takeAt(i);
        // The status may have changed during the wait; if nothing is left to do, execute returns
        // at once and the request is simply dropped.
        execute(stillNeeded(confirmed.actions), confirmed.source);
        Q_EMIT stateChanged();
        return;
    }
}

// Doesn't check the status itself, so callers filter with stillNeeded first; otherwise an action
// that already holds would reach the executor.
void StreamControlCenter::execute(const QList<StreamAction> &actions,
                                  const StreamControlSource &source)
{
    if (actions.isEmpty())
        return;
    logLine(QStringLiteral("StreamControl: %1 — %2").arg(sourceLabel(source), actionsText(actions)));
    if (executor) {
        for (StreamAction action : actions)
            executor(action);
    }
    Q_EMIT stateChanged();
}

std::optional<int> StreamControlCenter::secondsLeft(const Request &request) const
{
    if (!request.fireAt)
        return std::nullopt;
    const qint64 ms = now().msecsTo(*request.fireAt);
    // The tiny subtraction keeps rounding noise from lifting a whole second: 9000 ms gives 9, 9001
    // ms gives 10. An overdue request gives 0 until a tick takes it.
    const double seconds = std::ceil(double(ms) / 1000.0 - 1e-9);
    return seconds < 0 ? 0 : int(seconds);
}

void StreamControlCenter::ensureTicking()
{
    if (!m_timer) {
        m_timer = std::make_unique<ClockTimer>(*m_clock);
        m_timer->setInterval(1000);
        m_timer->callOnTimeout([this] { tick(); });
    }
    if (!m_timer->isActive())
        m_timer->start();
}

bool StreamControlCenter::isTicking() const
{
    return m_timer && m_timer->isActive();
}

void StreamControlCenter::tick()
{
    const QDateTime current = now();

    // Walks a copy, because the executor and the listeners of stateChanged may add, cancel or
    // confirm requests meanwhile. Each due request is removed by id before it runs, and one that
    // has already left the list is skipped.
    const QList<Request> snapshot = m_pending;
    for (const Request &request : snapshot) {
        if (!request.fireAt || *request.fireAt > current)
            continue;
        const qsizetype before = m_pending.size();
        m_pending.removeIf([&](const Request &r) { return r.id == request.id; });
        if (m_pending.size() == before)
            continue; // already gone with an earlier one of its id
        execute(stillNeeded(request.actions), request.source);
    }

    // The stepped schedule is stored before listeners hear of it. The other branch signals on each
    // tick so that a displayed countdown can move on.
    if (stepSchedule(current)) {
        persistSchedule();
        Q_EMIT stateChanged();
    } else if (!m_pending.isEmpty()) {
        Q_EMIT stateChanged();
    }

    // The timer is kept only while a request waits or an enabled entry can still come due;
    // ensureTicking starts it again.
    const bool anyEnabled = std::any_of(m_schedule.cbegin(), m_schedule.cend(),
                                        [](const StreamScheduleEntry &e) { return e.enabled; });
    if (m_pending.isEmpty() && !anyEnabled && m_timer)
        m_timer->stop();
}

bool StreamControlCenter::stepSchedule(const QDateTime &now)
{
    bool changed = false;
    // A copy again: the loop edits m_schedule, and request signals listeners that may edit it too.
    // That is why entries are found by id below.
    const QList<StreamScheduleEntry> snapshot = m_schedule;
    for (const StreamScheduleEntry &entry : snapshot) {
        if (!entry.enabled || entry.at > now)
            continue;
        const qint64 late = entry.at.secsTo(now);
        const QString when = entry.whenText();
        // An entry 1800 s late still runs, one 1801 s late is only logged. A late start gets the
        // same ten seconds in which to cancel.
        if (late <= 1800) {
            request(entry.actions, {StreamControlSource::Kind::schedule, when}, false, 10.0);
        } else {
            logLine(QStringLiteral("StreamControl: scheduled %1 at %2 was missed by more than "
                                   "30 min — skipped")
                            .arg(actionsText(entry.actions), when));
        }
        if (entry.repeatsWeekly) {
            // Steps in whole weeks until strictly after now: an entry 15 days overdue moves on by
            // 21 days, so missed weeks aren't made up one by one.
            QDateTime next = entry.at;
            while (next <= now)
                next = next.addDays(7);
            for (StreamScheduleEntry &e : m_schedule) {
                if (e.id == entry.id)
                    e.at = next;
            }
        } else {
            m_schedule.removeIf([&](const StreamScheduleEntry &e) { return e.id == entry.id; });
        }
        changed = true;
    }
    return changed;
}

void StreamControlCenter::addScheduleEntry(const StreamScheduleEntry &entry)
{
    m_schedule.append(entry);
    persistSchedule();
    // Starts even for a disabled entry; the next tick stops the timer if nothing else needs it.
    ensureTicking();
    Q_EMIT stateChanged();
}

void StreamControlCenter::updateScheduleEntry(const StreamScheduleEntry &entry)
{
    for (StreamScheduleEntry &e : m_schedule) {
        if (e.id != entry.id)
            continue;
        e = entry;
        // Persisting sorts the list this loop walks, so e may now be another entry and the loop
        // has to end here.
        persistSchedule();
        if (entry.enabled)
            ensureTicking();
        Q_EMIT stateChanged();
        return;
    }
}

void StreamControlCenter::removeScheduleEntry(const QString &id)
{
    m_schedule.removeIf([&](const StreamScheduleEntry &e) { return e.id == id; });
    persistSchedule();
    Q_EMIT stateChanged();
}

void StreamControlCenter::persistSchedule()
{
    sortSchedule(m_schedule);
    QSettings settings;
    saveSchedule(m_schedule, settings);
}

QString StreamControlCenter::actionLabel(StreamAction action)
{
    switch (action) {
    case StreamAction::goLive:
        // QT_TRANSLATE_NOOP only marks the text for extraction; translated looks it up at run
        // time, so both must name the same context.
        return translated(QT_TRANSLATE_NOOP("StreamControlCenter", "Go live"));
    case StreamAction::endStream:
        return translated(QT_TRANSLATE_NOOP("StreamControlCenter", "End stream"));
    case StreamAction::startRecording:
        return translated(QT_TRANSLATE_NOOP("StreamControlCenter", "Start recording"));
    case StreamAction::stopRecording:
        return translated(QT_TRANSLATE_NOOP("StreamControlCenter", "Stop recording"));
    }
    return {};
}

QString StreamControlCenter::sourceLabel(const StreamControlSource &source)
{
    switch (source.kind) {
    case StreamControlSource::Kind::cue:
        return translated(QT_TRANSLATE_NOOP("StreamControlCenter", "Cue “%1”")).arg(source.detail);
    case StreamControlSource::Kind::macro:
        return translated(QT_TRANSLATE_NOOP("StreamControlCenter", "Macro “%1”"))
                .arg(source.detail);
    case StreamControlSource::Kind::phoneRemote:
        return source.detail.isEmpty()
                       ? translated(QT_TRANSLATE_NOOP("StreamControlCenter", "The phone remote"))
                       : translated(
                                 QT_TRANSLATE_NOOP("StreamControlCenter", "The phone remote (%1)"))
                                 .arg(source.detail);
    case StreamControlSource::Kind::schedule:
        return translated(QT_TRANSLATE_NOOP("StreamControlCenter", "The schedule (%1)"))
                .arg(source.detail);
    case StreamControlSource::Kind::scene:
        return translated(QT_TRANSLATE_NOOP("StreamControlCenter", "A scene"));
    }
    return {};
}

QString StreamControlCenter::actionsText(const QList<StreamAction> &actions)
{
    QStringList words;
    for (StreamAction action : actions)
        words.append(streamActionName(action));
    return QLatin1Char('[') + words.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace qiv
