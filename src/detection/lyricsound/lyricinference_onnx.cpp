// The ONNX Runtime behind the lyric sound model's inference interface. Compiled only where
// CMake finds the runtime; DirectML is tried where the runtime exports its entry point, and
// the CPU provider runs otherwise.

#include "detection/lyricsound/lyricsoundmodel.h"

#include <onnxruntime_c_api.h>

#include <QFile>
#include <QThread>

#include <algorithm>
#include <stdexcept>
#include <thread>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace qiv {

namespace {

// A failed runtime call as an exception. The code is the runtime's own, or 0 when the failure was
// found here and there is no status to read.
struct OrtFailure : std::runtime_error
{
    OrtFailure(int code, const std::string &message) : std::runtime_error(message), code(code) {}
    int code = 0;
};

const OrtApi &api()
{
    // Looked up once, on first use. A null result is kept as well, so every later call throws
    // again.
    static const OrtApi *table = [] {
        const OrtApiBase *base = OrtGetApiBase();
        const OrtApi *wanted = base->GetApi(24);
        // A runtime older than the one asked for still answers the version it was built with.
        return wanted ? wanted : base->GetApi(ORT_API_VERSION);
    }();
    if (!table)
        throw OrtFailure(0, "the ONNX Runtime offers no usable API version");
    return *table;
}

// Takes ownership of the status; null means success. Each runtime call that returns a status goes
// through here, so the callers need no error branches.
void check(OrtStatus *status)
{
    if (!status)
        return;
    const int code = int(api().GetErrorCode(status));
    // Copied before the release, because the runtime's text lives inside the status.
    const std::string message = api().GetErrorMessage(status);
    api().ReleaseStatus(status);
    throw OrtFailure(code, message);
}

// The process-wide environment, made on first use and released at exit.
struct Environment
{
    OrtEnv *env = nullptr;
    Environment() { check(api().CreateEnv(ORT_LOGGING_LEVEL_WARNING, "qiv-lyric-sound", &env)); }
    ~Environment()
    {
        if (env)
            api().ReleaseEnv(env);
    }
};

OrtEnv *environment()
{
    // If the constructor throws, the static stays unmade and the next call tries again.
    static Environment e;
    return e.env;
}

// The runtime's worker threads are ours, at below-normal priority.
OrtCustomThreadHandle createThread(void *, OrtThreadWorkerFn work, void *param)
{
    // The QThread goes back to the runtime as an opaque handle; joinThread gets it back and
    // deletes it.
    QThread *thread = QThread::create([work, param] { work(param); });
    thread->setObjectName(QStringLiteral("qiv-lyric-sound-ort"));
    thread->start(QThread::LowPriority);
    return reinterpret_cast<OrtCustomThreadHandle>(thread);
}

void joinThread(OrtCustomThreadHandle handle)
{
    auto *thread = reinterpret_cast<QThread *>(const_cast<OrtCustomHandleType *>(handle));
    if (!thread)
        return;
    // A thread can't wait for its own end, and deleting a QThread that still runs aborts the
    // program, so the object is left alone.
    if (thread == QThread::currentThread()) {
        qWarning("lyric-sound: a runtime thread was asked to join itself");
        return;
    }
    // Must come before the delete, for the same reason.
    thread->wait();
    delete thread;
}

using AppendDirectMl = OrtStatus *(*)(OrtSessionOptions *, int);

// Looked up by name at run time, so the program also links and starts with a runtime that lacks
// DirectML. Null means it isn't there.
AppendDirectMl directMlEntryPoint()
{
#if defined(_WIN32)
    // Only finds a library that is already loaded; it doesn't load one.
    HMODULE module = GetModuleHandleW(L"onnxruntime.dll");
    return module ? reinterpret_cast<AppendDirectMl>(
                            GetProcAddress(module, "OrtSessionOptionsAppendExecutionProvider_DML"))
                  : nullptr;
#else
    return reinterpret_cast<AppendDirectMl>(
            dlsym(RTLD_DEFAULT, "OrtSessionOptionsAppendExecutionProvider_DML"));
#endif
}

// Frees the options on every way out, also when setUp throws halfway.
struct Options
{
    OrtSessionOptions *options = nullptr;
    ~Options()
    {
        if (options)
            api().ReleaseSessionOptions(options);
    }
};

void setUp(Options &o, bool directMl)
{
    const OrtApi &a = api();
    check(a.CreateSessionOptions(&o.options));
    check(a.SetSessionGraphOptimizationLevel(o.options, ORT_ENABLE_ALL));
    // Half the logical processors, between 1 and 4: 6 give 3 and 16 give 4. An unknown count is
    // reported as 0, becomes 1, halves to 0 and is raised to 1 again.
    const int threads = std::clamp(int(std::max(std::thread::hardware_concurrency(), 1u) / 2), 1, 4);
    check(a.SetIntraOpNumThreads(o.options, threads));
    check(a.SetInterOpNumThreads(o.options, 1));
    // Idle workers sleep instead of spinning, so they use no processor time between runs.
    check(a.AddSessionConfigEntry(o.options, "session.intra_op.allow_spinning", "0"));
    check(a.AddSessionConfigEntry(o.options, "session.inter_op.allow_spinning", "0"));
    // The two hooks belong together: joinThread casts the handle back to the QThread that
    // createThread made.
    check(a.SessionOptionsSetCustomCreateThreadFn(o.options, createThread));
    check(a.SessionOptionsSetCustomJoinThreadFn(o.options, joinThread));
    if (directMl) {
        const AppendDirectMl append = directMlEntryPoint();
        if (!append)
            throw OrtFailure(0, "this runtime has no DirectML");
        // DirectML supports neither memory patterns nor parallel execution, so both settings must
        // be in place before the session is created.
        check(a.DisableMemPattern(o.options));
        check(a.SetSessionExecutionMode(o.options, ORT_SEQUENTIAL));
        // The 0 is the device index.
        check(append(o.options, 0));
    }
}

// The caller owns the returned session. Throws OrtFailure when a step fails.
OrtSession *makeOrtSession(const QString &modelPath, bool directMl)
{
    Options o;
    setUp(o, directMl);
    OrtSession *session = nullptr;
#if defined(_WIN32)
    // The runtime takes wide paths on Windows and byte paths elsewhere.
    const std::wstring path = modelPath.toStdWString();
    check(api().CreateSession(environment(), path.c_str(), o.options, &session));
#else
    const QByteArray path = QFile::encodeName(modelPath);
    check(api().CreateSession(environment(), path.constData(), o.options, &session));
#endif
    return session;
}

// Owns the runtime session and releases it on destruction.
class OrtLyricSession : public LyricInferenceSession
{
public:
    OrtLyricSession(OrtSession *session, QString provider)
        : m_session(session), m_provider(std::move(provider))
    {
    }
    ~OrtLyricSession() override { api().ReleaseSession(m_session); }

    QString provider() const override { return m_provider; }

    bool run(const std::vector<float> &audio, std::vector<float> &logp, int &frames, int &letters,
             QString &error) override
    {
        // Can't throw here, although it is outside the try: the session could not exist if the
        // table had been missing.
        const OrtApi &a = api();
        // All handles start as null, so the clean-up below can tell which ones were made, wherever
        // the try block stopped.
        OrtMemoryInfo *memory = nullptr;
        OrtValue *input = nullptr;
        OrtValue *output = nullptr;
        OrtTensorTypeAndShapeInfo *shape = nullptr;
        bool ok = false;
        try {
            check(a.CreateCpuMemoryInfo(OrtArenaAllocator, OrtMemTypeDefault, &memory));
            // One batch holding all samples of the chunk.
            const int64_t inputShape[2] = {1, int64_t(audio.size())};
            // The tensor wraps the chunk's own samples.
            check(a.CreateTensorWithDataAsOrtValue(memory, const_cast<float *>(audio.data()),
                                                   audio.size() * sizeof(float), inputShape, 2,
                                                   ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT, &input));
            const char *inputNames[] = {"audio"};
            const char *outputNames[] = {"logp"};
            // With output still null, the runtime allocates the result itself, and it has to be
            // released below.
            check(a.Run(m_session, nullptr, inputNames, &input, 1, outputNames, 1, &output));
            check(a.GetTensorTypeAndShape(output, &shape));
            size_t count = 0;
            check(a.GetDimensionsCount(shape, &count));
            // Checked before the sizes are read, as dims has room for exactly three.
            if (count != 3) {
                error = QStringLiteral("logp is not frames × letters");
            } else {
                int64_t dims[3] = {0, 0, 0};
                check(a.GetDimensions(shape, dims, 3));
                float *data = nullptr;
                check(a.GetTensorMutableData(output, reinterpret_cast<void **>(&data)));
                frames = int(dims[1]);
                letters = int(dims[2]);
                // The data belongs to output, so it is copied out before the release. Rows are
                // frames: with 30 letters, letter 2 of frame 4 is at 4 * 30 + 2 = 122.
                logp.assign(data, data + size_t(std::max(frames, 0)) * size_t(std::max(letters, 0)));
                ok = true;
            }
        } catch (const std::exception &e) {
            error = QString::fromStdString(e.what());
        }
        if (shape)
            a.ReleaseTensorTypeAndShapeInfo(shape);
        if (output)
            a.ReleaseValue(output);
        if (input)
            a.ReleaseValue(input);
        if (memory)
            a.ReleaseMemoryInfo(memory);
        return ok;
    }

private:
    OrtSession *m_session = nullptr;
    QString m_provider;
};

class OrtLyricInference : public LyricInference
{
public:
    // Tries DirectML first and the CPU after it. A DirectML failure goes only into note, which
    // stays filled when the CPU session then works; error is set only when both fail, and the
    // result is then null.
    std::unique_ptr<LyricInferenceSession> createSession(const QString &modelPath, QString &note,
                                                         QString &error) override
    {
        try {
            return std::make_unique<OrtLyricSession>(makeOrtSession(modelPath, true),
                                                     QStringLiteral("DirectML"));
        } catch (const std::exception &e) {
            note = QStringLiteral("DirectML: %1; ").arg(QString::fromStdString(e.what()));
        }
        try {
            // Starts from fresh options, so nothing from the failed attempt carries over.
            return std::make_unique<OrtLyricSession>(makeOrtSession(modelPath, false),
                                                     QStringLiteral("CPU"));
        } catch (const std::exception &e) {
            error = QString::fromStdString(e.what());
        }
        return nullptr;
    }
};

} // namespace

std::shared_ptr<LyricInference> runtimeLyricInference()
{
    // One object serves all callers; it has no fields, so sharing it mixes nothing up.
    static const std::shared_ptr<LyricInference> inference = std::make_shared<OrtLyricInference>();
    return inference;
}

} // namespace qiv
