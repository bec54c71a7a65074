/*
 * Finds the NDI library, loads it at run time and wraps its C functions for sending, finding and
 * receiving. load() walks the candidate paths, resolves the functions by name and takes a share in
 * two process-wide counts, one of initialised handles and one of users per file; the destructor
 * gives both back. Sending needs load() and then createSender(), while the finder and receiver
 * calls need a loaded library that also exports the receive functions. Only the process-wide state
 * is locked, so callers sharing a handle between threads must serialise their calls.
 */
#include "outputs/ndiruntime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>
#include <QProcessEnvironment>
#include <QSet>

namespace qiv {

namespace {

QMutex &initMutex()
{
    static QMutex mutex;
    return mutex;
}

// Loaded handles sharing the initialised runtime, guarded by initMutex(): the first calls
// m_initialize, the last calls m_destroy.
int &initCount()
{
    static int count = 0;
    return count;
}

// QLibrary handles of one file share their state, and one unload unloads the file for all of
// them; so the handles of this process are counted per file here, and a file is unloaded only
// when its last user goes and no user pinned it. Guarded by initMutex().
QHash<QString, int> &moduleUsers()
{
    static QHash<QString, int> users;
    return users;
}

// Paths are only ever added, so a pin lasts until the process ends. Guarded by initMutex().
QSet<QString> &pinnedModules()
{
    static QSet<QString> pinned;
    return pinned;
}

// Unloads a library this handle loaded unless another handle still uses the file.
void releaseUnused(QLibrary &library, const QString &path)
{
    // The mutex is not recursive, so callers must have released it before coming here.
    QMutexLocker locker(&initMutex());
    if (moduleUsers().value(path) == 0 && !pinnedModules().contains(path))
        library.unload();
}

template<typename Fn>
Fn resolve(QLibrary &library, const char *name)
{
    // A missing symbol gives null. The cast is unchecked, so Fn must match the exported function's
    // signature.
    return reinterpret_cast<Fn>(library.resolve(name));
}

} // namespace

QString ndiRuntimeFileName()
{
    return QStringLiteral("libndi.so.6");
}

QStringList ndiRuntimeCandidates()
{
    const QString file = ndiRuntimeFileName();
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QStringList candidates;
    // A variable that is set but empty adds an empty entry, which the users of this list skip.
    if (env.contains(QStringLiteral("QIV_NDI_DLL")))
        candidates << env.value(QStringLiteral("QIV_NDI_DLL"));
    candidates << QDir(QCoreApplication::applicationDirPath()).filePath(file);
    if (env.contains(QStringLiteral("NDI_RUNTIME_DIR_V6")))
        candidates << QDir(env.value(QStringLiteral("NDI_RUNTIME_DIR_V6"))).filePath(file);
    // With NDI_SDK_DIR=/opt/ndi this adds /opt/ndi/lib/x86_64-linux-gnu/libndi.so.6.
    if (env.contains(QStringLiteral("NDI_SDK_DIR")))
        candidates << QDir(env.value(QStringLiteral("NDI_SDK_DIR")))
                              .filePath(QStringLiteral("lib/x86_64-linux-gnu/") + file);
    const QStringList names = {file, QStringLiteral("libndi.so.5"), QStringLiteral("libndi.so")};
    // All three names are tried in one folder before the next, so libndi.so.5 in the first folder
    // comes before libndi.so.6 in the second.
    for (const char *folder : {"/usr/lib/x86_64-linux-gnu", "/usr/local/lib", "/usr/lib"}) {
        for (const QString &name : names)
            candidates << QDir(QString::fromLatin1(folder)).filePath(name);
    }
    candidates << names;
    return candidates;
}

QString ndiRuntimePath()
{
    // Bare names are checked against the current directory here, not the loader's search path, so
    // load() can succeed even when this returns an empty string.
    for (const QString &candidate : ndiRuntimeCandidates()) {
        if (!candidate.isEmpty() && QFileInfo::exists(candidate))
            return candidate;
    }
    return QString();
}

bool ndiRuntimeAvailable()
{
    static const bool available = !ndiRuntimePath().isEmpty();
    return available;
}

// Defined here because the unique_ptr member needs the complete QLibrary type.
NdiRuntime::NdiRuntime() = default;

NdiRuntime::~NdiRuntime()
{
    // Must come first, while m_sendDestroy still points into a mapped library.
    destroySender();
    if (!m_module)
        return;
    {
        QMutexLocker locker(&initMutex());
        // The count still includes this handle, so 1 means it is the last. Of two handles, the
        // first to go sees 2 and skips this. It has to run before the unload below.
        if (initCount() == 1 && m_destroy)
            m_destroy();
        initCount() = std::max(0, initCount() - 1);
        // Recorded before the unload test, so that this handle's own pin counts too.
        if (m_pinned)
            pinnedModules().insert(m_path);
        int &users = moduleUsers()[m_path];
        users = std::max(0, users - 1);
        // A pinned file stays mapped until the process ends.
        if (users == 0 && !pinnedModules().contains(m_path))
            m_module->unload();
    }
    // Destroying a QLibrary does not unload its file, so a pinned library stays mapped.
    m_module.reset();
    clearEntryPoints();
}

bool NdiRuntime::isLoaded() const
{
    return m_module != nullptr;
}

void NdiRuntime::clearEntryPoints()
{
    m_initialize = nullptr;
    m_destroy = nullptr;
    m_sendCreate = nullptr;
    m_sendDestroy = nullptr;
    m_sendVideo = nullptr;
    m_sendAudio = nullptr;
    m_findCreate = nullptr;
    m_findDestroy = nullptr;
    m_findGetCurrentSources = nullptr;
    m_findWaitForSources = nullptr;
    m_recvCreate = nullptr;
    m_recvDestroy = nullptr;
    m_recvCapture = nullptr;
    m_recvFreeVideo = nullptr;
}

// m_module is set only on full success, so a loaded handle always has its send functions and holds
// one share in each count.
bool NdiRuntime::load()
{
    if (m_module)
        return true;
    for (const QString &candidate : ndiRuntimeCandidates()) {
        // A full path that names no file is not worth asking the loader about; bare names go to
        // its search.
        if (candidate.isEmpty()
            || (QDir::isAbsolutePath(candidate) && !QFileInfo::exists(candidate)))
            continue;
        auto library = std::make_unique<QLibrary>(candidate);
        if (!library->load())
            continue;
        m_initialize = resolve<ndiabi::InitializeFn>(*library, "NDIlib_initialize");
        m_destroy = resolve<ndiabi::DestroyFn>(*library, "NDIlib_destroy");
        m_sendCreate = resolve<ndiabi::SendCreateFn>(*library, "NDIlib_send_create");
        m_sendDestroy = resolve<ndiabi::SendDestroyFn>(*library, "NDIlib_send_destroy");
        m_sendVideo = resolve<ndiabi::SendVideoFn>(*library, "NDIlib_send_send_video_v2");
        m_sendAudio = resolve<ndiabi::SendAudioFn>(*library, "NDIlib_send_send_audio_v2");
        m_findCreate = resolve<ndiabi::FindCreateFn>(*library, "NDIlib_find_create_v2");
        m_findDestroy = resolve<ndiabi::FindDestroyFn>(*library, "NDIlib_find_destroy");
        m_findGetCurrentSources = resolve<ndiabi::FindGetCurrentSourcesFn>(
                *library, "NDIlib_find_get_current_sources");
        m_findWaitForSources
                = resolve<ndiabi::FindWaitForSourcesFn>(*library, "NDIlib_find_wait_for_sources");
        m_recvCreate = resolve<ndiabi::RecvCreateFn>(*library, "NDIlib_recv_create_v3");
        m_recvDestroy = resolve<ndiabi::RecvDestroyFn>(*library, "NDIlib_recv_destroy");
        m_recvCapture = resolve<ndiabi::RecvCaptureFn>(*library, "NDIlib_recv_capture_v2");
        m_recvFreeVideo = resolve<ndiabi::RecvFreeVideoFn>(*library, "NDIlib_recv_free_video_v2");
        // Only the send functions are required; missing find or receive functions leave the handle
        // usable for sending, and hasReceiveFunctions() then returns false.
        if (!m_initialize || !m_destroy || !m_sendCreate || !m_sendDestroy || !m_sendVideo
            || !m_sendAudio) {
            qWarning("ndi: %s lacks the send entry points", qPrintable(candidate));
            clearEntryPoints();
            releaseUnused(*library, candidate);
            continue;
        }
        bool initialised = false;
        {
            // Held across both the test and the call, so two threads cannot both see 0 and
            // initialise twice.
            QMutexLocker locker(&initMutex());
            if (initCount() > 0) {
                ++initCount();
                initialised = true;
            } else if (m_initialize()) {
                initCount() = 1;
                initialised = true;
            }
            // Counted only on success, because the destructor gives a share back only when
            // m_module is set.
            if (initialised)
                ++moduleUsers()[candidate];
        }
        if (!initialised) {
            qWarning("ndi: %s did not initialise", qPrintable(candidate));
            clearEntryPoints();
            releaseUnused(*library, candidate);
            continue;
        }
        m_module = std::move(library);
        m_path = candidate;
        qInfo("ndi: runtime loaded from %s", qPrintable(candidate));
        return true;
    }
    return false;
}

bool NdiRuntime::hasReceiveFunctions() const
{
    return m_module && m_findCreate && m_findDestroy && m_findGetCurrentSources
           && m_findWaitForSources && m_recvCreate && m_recvDestroy && m_recvCapture
           && m_recvFreeVideo;
}

bool NdiRuntime::createSender(const QString &name)
{
    // An existing sender keeps its old name; call destroySender() first to change it.
    if (m_sendInstance)
        return true;
    if (!m_module)
        return false;
    // Kept in a member because the settings hold only a pointer to these bytes.
    m_sourceName = name.toUtf8();
    // No groups are named; video is clocked by the runtime and audio is not.
    const ndiabi::SendCreate settings{m_sourceName.constData(), nullptr, true, false};
    m_sendInstance = m_sendCreate(&settings);
    if (!m_sendInstance)
        m_sourceName.clear();
    return m_sendInstance != nullptr;
}

void NdiRuntime::destroySender()
{
    if (!m_sendInstance)
        return;
    if (m_sendDestroy)
        m_sendDestroy(m_sendInstance);
    // Cleared so that a second call does nothing and createSender() can start afresh.
    m_sendInstance = nullptr;
    m_sourceName.clear();
}

void NdiRuntime::sendVideo(const uchar *data, int width, int height, int bytesPerLine,
                           int frameRateN, int frameRateD)
{
    if (!m_sendInstance || !m_sendVideo || !data)
        return;
    ndiabi::VideoFrame frame{};
    frame.xres = width;
    frame.yres = height;
    // The pixels are labelled BGRA without any conversion, so the caller must supply that byte
    // order.
    frame.fourCc = ndiabi::fourCcBgra;
    frame.frameRateN = frameRateN;
    frame.frameRateD = frameRateD;
    // 1920 x 1080 gives about 1.778; a zero height gives 0 instead of dividing by it.
    frame.pictureAspectRatio = height == 0 ? 0.0f : float(width) / float(height);
    frame.frameFormatType = ndiabi::frameFormatProgressive;
    frame.timecode = ndiabi::timecodeSynthesize;
    frame.data = const_cast<std::uint8_t *>(data);
    frame.lineStrideBytes = bytesPerLine;
    frame.metadata = nullptr;
    frame.timestamp = 0;
    m_sendVideo(m_sendInstance, &frame);
}

void NdiRuntime::sendAudio(const float *data, int sampleRate, int channels, int samples)
{
    if (!m_sendInstance || !m_sendAudio || !data)
        return;
    ndiabi::AudioFrame frame{};
    frame.sampleRate = sampleRate;
    frame.channels = channels;
    frame.samples = samples;
    frame.timecode = ndiabi::timecodeSynthesize;
    frame.data = const_cast<float *>(data);
    // Distance in bytes from one channel to the next: 1600 samples put channel 1 at byte 6400.
    frame.channelStrideBytes = samples * 4;
    frame.metadata = nullptr;
    frame.timestamp = 0;
    m_sendAudio(m_sendInstance, &frame);
}

// The caller owns the result and must pass it to destroyFinder() while this handle is still
// loaded.
void *NdiRuntime::createFinder()
{
    if (!hasReceiveFunctions())
        return nullptr;
    const ndiabi::FindCreate settings{true, nullptr, nullptr};
    return m_findCreate(&settings);
}

QStringList NdiRuntime::findSources(void *finder, int timeoutMs)
{
    QStringList names;
    if (!hasReceiveFunctions() || !finder)
        return names;
    // Blocks for up to timeoutMs. Without the clamp, -1 would turn into 4294967295 ms. The result
    // is ignored, since sources already known are listed even after a timeout.
    m_findWaitForSources(finder, std::uint32_t(std::max(0, timeoutMs)));
    std::uint32_t count = 0;
    const ndiabi::Source *sources = m_findGetCurrentSources(finder, &count);
    for (std::uint32_t i = 0; sources && i < count; ++i) {
        // Names are copied into QStrings because the array belongs to the finder.
        if (sources[i].ndiName && *sources[i].ndiName)
            names << QString::fromUtf8(sources[i].ndiName);
    }
    return names;
}

void NdiRuntime::destroyFinder(void *finder)
{
    if (finder && hasReceiveFunctions())
        m_findDestroy(finder);
}

void *NdiRuntime::createReceiver(const QString &sourceName)
{
    if (!hasReceiveFunctions())
        return nullptr;
    // A local is enough here: it outlives the create call that reads its pointer.
    const QByteArray name = sourceName.toUtf8();
    ndiabi::RecvCreate settings{};
    settings.sourceToConnectTo.ndiName = name.constData();
    settings.sourceToConnectTo.urlAddress = nullptr;
    settings.colorFormat = ndiabi::colorFormatBgrxBgra;
    settings.bandwidth = ndiabi::bandwidthHighest;
    settings.allowVideoFields = false;
    settings.recvName = nullptr;
    return m_recvCreate(&settings);
}

void NdiRuntime::destroyReceiver(void *receiver)
{
    if (receiver && hasReceiveFunctions())
        m_recvDestroy(receiver);
}

// On true the picture still belongs to the runtime: *data points into it, and the caller must hand
// the same frame to freeVideo() when done. On false there is nothing to free and the output values
// are untouched.
bool NdiRuntime::captureVideo(void *receiver, int timeoutMs, ndiabi::VideoFrame *frame,
                              const uchar **data, int *width, int *height, int *bytesPerLine,
                              quint32 *fourCc)
{
    if (!receiver || !frame || !hasReceiveFunctions())
        return false;
    *frame = ndiabi::VideoFrame{};
    // The null audio and metadata arguments ask for video only.
    const int type = m_recvCapture(receiver, frame, nullptr, nullptr,
                                   std::uint32_t(std::max(0, timeoutMs)));
    if (type != ndiabi::frameTypeVideo)
        return false;
    if (!frame->data) {
        // Given back here, because false tells the caller not to free anything.
        m_recvFreeVideo(receiver, frame);
        return false;
    }
    if (data)
        *data = frame->data;
    if (width)
        *width = frame->xres;
    if (height)
        *height = frame->yres;
    if (bytesPerLine)
        *bytesPerLine = frame->lineStrideBytes;
    if (fourCc)
        *fourCc = frame->fourCc;
    return true;
}

void NdiRuntime::freeVideo(void *receiver, const ndiabi::VideoFrame *frame)
{
    if (receiver && frame && hasReceiveFunctions())
        m_recvFreeVideo(receiver, frame);
}

} // namespace qiv
