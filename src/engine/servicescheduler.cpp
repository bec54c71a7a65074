#include "engine/servicescheduler.h"

#include "engine/revozoruvengine.h"
#include "model/keptsettings.h"

#include <QSettings>

namespace qiv {

namespace {

const QString startKey = QStringLiteral("service/scheduledStart");
const QString templateKey = QStringLiteral("service/scheduledTemplate");

} // namespace

ServiceScheduler::ServiceScheduler(RevozoruvEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_timer(engine ? engine->timeSource() : Clock::system())
{
    m_timer.setInterval(1000);
    // The instant is what counts: the clock's UTC spares a time zone lookup every second.
    m_timer.callOnTimeout([this] { checkDue(m_timer.clock().wallNow()); });
    if (engine)
        m_timer.start();
}

ServiceScheduler *ServiceScheduler::instance()
{
    static ServiceScheduler scheduler(nullptr, nullptr);
    return &scheduler;
}

// Read every second by the timer: through the kept reader, which sees each write at once.
std::optional<QDateTime> ServiceScheduler::scheduledStart()
{
    const QVariant value = keptSettings().value(startKey);
    if (!value.isValid())
        return std::nullopt;
    bool ok = false;
    const qint64 ms = value.toString().trimmed().toLongLong(&ok);
    if (!ok || ms < 1)
        return std::nullopt;
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(ms);
    if (!start.isValid())
        return std::nullopt;
    return start;
}

QString ServiceScheduler::scheduledTemplate()
{
    return keptSettings().value(templateKey).toString();
}

void ServiceScheduler::setSchedule(const QDateTime &start, const QString &templateId)
{
    if (!start.isValid()) {
        clearSchedule();
        return;
    }
    {
        QSettings settings;
        settings.setValue(startKey, start.toMSecsSinceEpoch());
        settings.setValue(templateKey, templateId);
    }
    Q_EMIT instance()->scheduleChanged();
}

void ServiceScheduler::clearSchedule()
{
    {
        QSettings settings;
        settings.remove(startKey);
        settings.remove(templateKey);
    }
    Q_EMIT instance()->scheduleChanged();
}

bool ServiceScheduler::checkDue(const QDateTime &now)
{
    if (!m_engine)
        return false;
    const std::optional<QDateTime> start = scheduledStart();
    if (!start || now < *start)
        return false;
    const QString templateId = scheduledTemplate();
    clearSchedule();
    if (now.toMSecsSinceEpoch() - start->toMSecsSinceEpoch() > graceSeconds * 1000) {
        qInfo("engine: the scheduled service start was missed; it is disarmed");
        Q_EMIT fired();
        return false;
    }
    if (m_engine->serviceState() != ServiceState::idle)
        return false;
    if (!templateId.isEmpty())
        m_engine->applyServiceTemplate(templateId);
    m_engine->startService();
    Q_EMIT fired();
    return true;
}

} // namespace qiv
