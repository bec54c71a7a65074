#pragma once

// The pauses between reconnect attempts of a stream connection: 1 s before the first, then
// 2 s for as long as the connection has been down less than a minute (so a server that comes
// back is on air again within seconds), then 4, 8 and 15 s.

namespace qiv {

class ReconnectPacing
{
public:
    static constexpr int maxAttempts = 45;
    static constexpr double fastSeconds = 60.0;

    // The pause before the next attempt, in milliseconds, given how long the connection has
    // been down; counts the attempt.
    int nextPauseMs(double secondsDown);
    int attempts() const { return m_attempts; }
    void reset();

private:
    int m_attempts = 0;
    int m_slowPauses = 0;
};

} // namespace qiv
