#include "support/fakendiruntime.h"

#include <QFile>

#include <memory>

#include <dlfcn.h>

namespace qiv::test {

namespace {

template<typename Fn>
Fn symbol(void *handle, const char *name)
{
    return reinterpret_cast<Fn>(dlsym(handle, name));
}

} // namespace

bool FakeNdiRuntime::load(const QString &path)
{
    m_handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW);
    if (!m_handle) {
        m_error = QString::fromLocal8Bit(dlerror());
        return false;
    }
    m_reset = symbol<decltype(m_reset)>(m_handle, "fakendi_reset");
    m_failInitialize = symbol<decltype(m_failInitialize)>(m_handle, "fakendi_set_fail_initialize");
    m_failCreate = symbol<decltype(m_failCreate)>(m_handle, "fakendi_set_fail_create");
    m_blockSend = symbol<decltype(m_blockSend)>(m_handle, "fakendi_set_block_send");
    m_snapshot = symbol<decltype(m_snapshot)>(m_handle, "fakendi_snapshot");
    m_setSources = symbol<decltype(m_setSources)>(m_handle, "fakendi_set_sources");
    m_setVideo = symbol<decltype(m_setVideo)>(m_handle, "fakendi_set_video");
    m_receiveCounts = symbol<decltype(m_receiveCounts)>(m_handle, "fakendi_receive_counts");
    if (!m_reset || !m_failInitialize || !m_failCreate || !m_blockSend || !m_snapshot
        || !m_setSources || !m_setVideo || !m_receiveCounts) {
        m_error = QStringLiteral("%1 lacks the fake's controls").arg(path);
        return false;
    }
    return true;
}

void FakeNdiRuntime::reset()
{
    m_reset();
}

void FakeNdiRuntime::failInitialize(bool fail)
{
    m_failInitialize(fail ? 1 : 0);
}

void FakeNdiRuntime::failCreate(bool fail)
{
    m_failCreate(fail ? 1 : 0);
}

void FakeNdiRuntime::blockSend(bool block)
{
    m_blockSend(block ? 1 : 0);
}

FakeNdiStats FakeNdiRuntime::stats() const
{
    auto s = std::make_unique<FakeNdiStats>();
    m_snapshot(s.get());
    return *s;
}

void FakeNdiRuntime::setSources(const QStringList &names)
{
    m_setSources(names.join(QLatin1Char('\n')).toUtf8().constData());
}

void FakeNdiRuntime::setVideo(std::uint32_t fourCc, int width, int height, int stride,
                              std::uint32_t pixel)
{
    m_setVideo(fourCc, width, height, stride, pixel);
}

FakeNdiRuntime::ReceiveCounts FakeNdiRuntime::receiveCounts() const
{
    ReceiveCounts counts;
    char source[256] = {};
    m_receiveCounts(&counts.captures, &counts.framesOut, &counts.framesFreed, source,
                    int(sizeof source));
    counts.source = QString::fromUtf8(source);
    return counts;
}

} // namespace qiv::test
