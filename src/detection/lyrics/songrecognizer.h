#pragma once

#include <QMutex>

namespace qiv {

// Recognises a playing recording of the song bank. Until it matches, there is no position.
class SongRecognizer
{
public:
    // Seconds into the recognised recording, or -1 when nothing matched in the last 20 s.
    // Safe from any thread.
    double songPosition() const
    {
        const QMutexLocker lock(&m_mutex);
        return -1;
    }

private:
    mutable QMutex m_mutex;
};

} // namespace qiv
