#pragma once

#include "outputs/ndiabi.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QLibrary;

namespace qiv {

// The NDI runtime's library file on this platform.
QString ndiRuntimeFileName();
// Where to look for the runtime, in order: QIV_NDI_DLL, the program's folder,
// NDI_RUNTIME_DIR_V6, NDI_SDK_DIR, the system library folders, then the bare names.
QStringList ndiRuntimeCandidates();
// The first candidate naming an existing file; empty when none. Loads nothing.
QString ndiRuntimePath();
// Whether ndiRuntimePath() was not empty, decided once per process.
bool ndiRuntimeAvailable();

// One loaded handle of the NDI runtime with its entry points resolved by name. Owns at most one
// send instance. The runtime is initialised once for all handles of the process and destroyed
// with the last one.
class NdiRuntime
{
public:
    NdiRuntime();
    ~NdiRuntime();

    NdiRuntime(const NdiRuntime &) = delete;
    NdiRuntime &operator=(const NdiRuntime &) = delete;

    // Tries the candidates in order until one loads, has the send entry points and initialises.
    bool load();
    bool isLoaded() const;
    QString path() const { return m_path; }
    bool hasReceiveFunctions() const;
    // Keeps the library loaded past this handle, for a thread that may still be inside it.
    void pin() { m_pinned = true; }

    bool createSender(const QString &name);
    bool hasSender() const { return m_sendInstance != nullptr; }
    void destroySender();
    void sendVideo(const uchar *data, int width, int height, int bytesPerLine, int frameRateN,
                   int frameRateD);
    void sendAudio(const float *data, int sampleRate, int channels, int samples);

    void *createFinder();
    QStringList findSources(void *finder, int timeoutMs);
    void destroyFinder(void *finder);
    void *createReceiver(const QString &sourceName);
    void destroyReceiver(void *receiver);
    bool captureVideo(void *receiver, int timeoutMs, ndiabi::VideoFrame *frame, const uchar **data,
                      int *width, int *height, int *bytesPerLine, quint32 *fourCc);
    void freeVideo(void *receiver, const ndiabi::VideoFrame *frame);

private:
    void clearEntryPoints();

    std::unique_ptr<QLibrary> m_module;
    void *m_sendInstance = nullptr;
    QString m_path;
    QByteArray m_sourceName;
    bool m_pinned = false;

    ndiabi::InitializeFn m_initialize = nullptr;
    ndiabi::DestroyFn m_destroy = nullptr;
    ndiabi::SendCreateFn m_sendCreate = nullptr;
    ndiabi::SendDestroyFn m_sendDestroy = nullptr;
    ndiabi::SendVideoFn m_sendVideo = nullptr;
    ndiabi::SendAudioFn m_sendAudio = nullptr;
    ndiabi::FindCreateFn m_findCreate = nullptr;
    ndiabi::FindDestroyFn m_findDestroy = nullptr;
    ndiabi::FindGetCurrentSourcesFn m_findGetCurrentSources = nullptr;
    ndiabi::FindWaitForSourcesFn m_findWaitForSources = nullptr;
    ndiabi::RecvCreateFn m_recvCreate = nullptr;
    ndiabi::RecvDestroyFn m_recvDestroy = nullptr;
    ndiabi::RecvCaptureFn m_recvCapture = nullptr;
    ndiabi::RecvFreeVideoFn m_recvFreeVideo = nullptr;
};

} // namespace qiv
