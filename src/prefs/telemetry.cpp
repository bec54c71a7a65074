/*
 * Keeps usage events in a list in memory, and only while consent is granted. Consent is read from
 * the settings on each call, so a changed answer takes effect with the next event.
 */
#include "prefs/telemetry.h"

#include <QSettings>

namespace qiv {

Telemetry::Telemetry()
    : m_sessionId(QUuid::createUuid())
    , m_sessionStart(QDateTime::currentDateTimeUtc())
{ }

Telemetry &Telemetry::instance()
{
    static Telemetry telemetry;
    return telemetry;
}

// A missing or unknown value counts as not asked, so nothing but the exact word "granted" allows
// recording.
int Telemetry::consent()
{
    const QString value = QSettings().value(QStringLiteral("telemetry/consent")).toString();
    if (value == QLatin1String("granted"))
        return 1;
    if (value == QLatin1String("denied"))
        return 2;
    return 0;
}

void Telemetry::start()
{
    if (consent() != 1)
        return;
    m_started = true;
}

void Telemetry::track(const QString &name, const Properties &properties)
{
    if (consent() != 1)
        return;
    m_pending.append(Event{QDateTime::currentMSecsSinceEpoch(), name, properties});
}

void Telemetry::recordQuit()
{
    if (consent() != 1)
        return;
    // Uptime is the difference of two UTC times, so a change of time zone doesn't affect it.
    const qint64 uptime = m_sessionStart.secsTo(QDateTime::currentDateTimeUtc());
    track(QStringLiteral("app_quit"),
          {{QStringLiteral("uptime_s"), QVariant::fromValue(int(uptime))}});
    flush();
}

void Telemetry::flush()
{
    // Sending comes with the telemetry service; until then the queue is kept
    // in memory for this run only.
}

} // namespace qiv
