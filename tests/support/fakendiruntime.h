#pragma once

// The tests' handle on the fake NDI runtime library (tests/outputs/fakendi): its switches and
// its record of what it was sent. Loading it here keeps it, and its record, alive while the
// program's own handles come and go; it is a plain dlopen, as QLibrary handles of one file
// share one state.

#include "support/fakendi.h"

#include <QString>
#include <QStringList>

namespace qiv::test {

class FakeNdiRuntime
{
public:
    // False with the loader's reason in errorString() when the library or a control is missing.
    bool load(const QString &path);
    QString errorString() const { return m_error; }

    void reset();
    void failInitialize(bool fail);
    void failCreate(bool fail);
    // While set, every video send waits inside the runtime.
    void blockSend(bool block);
    FakeNdiStats stats() const;

    // Receive side: the sources the finder reports, the frame every capture delivers (width 0:
    // captures wait out their time-out), and what the receiver did.
    void setSources(const QStringList &names);
    void setVideo(std::uint32_t fourCc, int width, int height, int stride, std::uint32_t pixel);
    struct ReceiveCounts
    {
        int captures = 0;
        int framesOut = 0;
        int framesFreed = 0;
        QString source;
    };
    ReceiveCounts receiveCounts() const;

private:
    void *m_handle = nullptr;
    QString m_error;
    decltype(&fakendi_reset) m_reset = nullptr;
    decltype(&fakendi_set_fail_initialize) m_failInitialize = nullptr;
    decltype(&fakendi_set_fail_create) m_failCreate = nullptr;
    decltype(&fakendi_set_block_send) m_blockSend = nullptr;
    decltype(&fakendi_snapshot) m_snapshot = nullptr;
    decltype(&fakendi_set_sources) m_setSources = nullptr;
    decltype(&fakendi_set_video) m_setVideo = nullptr;
    decltype(&fakendi_receive_counts) m_receiveCounts = nullptr;
};

} // namespace qiv::test
