#include "stream/core/streamreconnect.h"

#include <algorithm>

namespace qiv {

int ReconnectPacing::nextPauseMs(double secondsDown)
{
    ++m_attempts;
    if (m_attempts == 1)
        return 1000;
    if (secondsDown < fastSeconds)
        return 2000;
    static constexpr int slow[] = {4000, 8000, 15000};
    return slow[std::min(m_slowPauses++, 2)];
}

void ReconnectPacing::reset()
{
    m_attempts = 0;
    m_slowPauses = 0;
}

} // namespace qiv
