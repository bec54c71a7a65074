/*
 * Keeps one handler per scope, a later one replacing the earlier, and runs it only while its owner
 * lives.
 */
#include "ui/deletekeyrouter.h"

namespace qiv {

DeleteKeyRouter &DeleteKeyRouter::shared()
{
    static DeleteKeyRouter router;
    return router;
}

void DeleteKeyRouter::setHandler(int scope, QObject *owner, Handler handler)
{
    m_handlers.insert(scope, Entry{owner, std::move(handler)});
}

bool DeleteKeyRouter::hasHandler(int scope) const
{
    const auto it = m_handlers.constFind(scope);
    return it != m_handlers.cend() && it->owner && it->handler;
}

bool DeleteKeyRouter::trigger()
{
    if (!hasHandler(currentScope))
        return false;
    // A copy, so the handler may replace its own entry while it runs.
    const Entry entry = m_handlers.value(currentScope);
    entry.handler();
    return true;
}

} // namespace qiv
