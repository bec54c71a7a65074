#include "platform/keepawake.h"

#include "platform/sessioninhibitor.h"

namespace qiv {

KeepAwake::KeepAwake(Callback acquire, Callback release)
    : m_acquire(std::move(acquire))
    , m_release(std::move(release))
{ }

KeepAwake &KeepAwake::shared()
{
    // Never destroyed: the bus connections must not outlive the application,
    // and no release is made at exit (the descriptor closes with the process).
    static SessionInhibitor *inhibitor = new SessionInhibitor;
    static KeepAwake instance([] { inhibitor->inhibit(); }, [] { inhibitor->release(); });
    return instance;
}

void KeepAwake::setReason(const QString &reason, bool on)
{
    if (on)
        m_reasons.insert(reason);
    else
        m_reasons.remove(reason);
    if (!m_reasons.isEmpty()) {
        if (m_active)
            return;
        m_active = true;
        if (m_acquire)
            m_acquire();
        return;
    }
    if (!m_active)
        return;
    m_active = false;
    if (m_release)
        m_release();
}

} // namespace qiv
