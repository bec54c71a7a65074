#pragma once

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QUuid>
#include <QVariant>

namespace qiv {

// Usage telemetry: records events only when the user granted consent.
class Telemetry
{
public:
    using Properties = QList<QPair<QString, QVariant>>;

    struct Event
    {
        qint64 timeMs = 0;
        QString name;
        Properties properties;
    };

    static Telemetry &instance();

    // 0 not asked, 1 granted, 2 denied (setting "telemetry/consent").
    static int consent();

    void start();
    void track(const QString &name, const Properties &properties = {});
    void recordQuit();
    void flush();

    // Events recorded and not yet sent.
    QList<Event> pendingEvents() const { return m_pending; }
    QUuid sessionId() const { return m_sessionId; }

private:
    Telemetry();

    QUuid m_sessionId;
    QDateTime m_sessionStart;
    QList<Event> m_pending;
    bool m_started = false;
};

} // namespace qiv
