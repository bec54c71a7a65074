#pragma once

#include <QSet>
#include <QString>

#include <functional>

namespace qiv {

// The named reasons for keeping the machine awake: the platform is asked once
// when the first reason arrives and released once when the last one leaves.
class KeepAwake
{
public:
    using Callback = std::function<void()>;

    KeepAwake() = default;
    KeepAwake(Callback acquire, Callback release);

    // The process-wide record, asking the session over D-Bus.
    static KeepAwake &shared();

    void setReason(const QString &reason, bool on);

    bool active() const { return m_active; }
    const QSet<QString> &reasons() const { return m_reasons; }

private:
    Callback m_acquire;
    Callback m_release;
    QSet<QString> m_reasons;
    bool m_active = false;
};

} // namespace qiv
