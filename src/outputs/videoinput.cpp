#include "outputs/videoinput.h"

#include "outputs/ndiruntime.h"

#include <QCamera>
#include <QMediaDevices>
#include <QPointer>
#include <QThread>
#include <QVideoFrame>

namespace qiv {

namespace {

class LoopThread : public QThread
{
public:
    explicit LoopThread(std::function<void()> body) : m_body(std::move(body)) { }

protected:
    void run() override { m_body(); }

private:
    std::function<void()> m_body;
};

class QtCameraBackend : public CameraBackend
{
public:
    QList<VideoInput::Source> devices() const override
    {
        QList<VideoInput::Source> list;
        for (const QCameraDevice &device : QMediaDevices::videoInputs())
            list.append({QString::fromUtf8(device.id()), device.description()});
        return list;
    }

    bool activate(const QString &deviceId, QMediaCaptureSession &session, QObject *owner) override
    {
        for (const QCameraDevice &device : QMediaDevices::videoInputs()) {
            if (QString::fromUtf8(device.id()) != deviceId)
                continue;
            m_camera = new QCamera(device, owner);
            session.setCamera(m_camera);
            m_camera->setActive(true);
            return m_camera->isActive();
        }
        return false;
    }

    bool isActive() const override { return m_camera && m_camera->isActive(); }

    void release(QMediaCaptureSession &session) override
    {
        if (!m_camera)
            return;
        m_camera->setActive(false);
        session.setCamera(nullptr);
        m_camera->deleteLater();
        m_camera = nullptr;
    }

    bool hasCamera() const override { return m_camera != nullptr; }

private:
    QPointer<QCamera> m_camera;
};

CameraBackendFactory &backendFactory()
{
    static CameraBackendFactory factory;
    return factory;
}

std::unique_ptr<CameraBackend> makeCameraBackend()
{
    if (const CameraBackendFactory &factory = backendFactory())
        return factory();
    return std::make_unique<QtCameraBackend>();
}

} // namespace

void setCameraBackendFactory(CameraBackendFactory factory)
{
    backendFactory() = std::move(factory);
}

std::unique_ptr<VideoInput> makeCameraVideoInput()
{
    return std::make_unique<CameraVideoInput>();
}

std::unique_ptr<VideoInput> makeNdiVideoInput()
{
    return std::make_unique<NdiVideoInput>();
}

CameraVideoInput::CameraVideoInput(QObject *parent)
    : QObject(parent), m_backend(makeCameraBackend())
{
    m_session.setVideoSink(&m_sink);
    connect(&m_sink, &QVideoSink::videoFrameChanged, this,
            [this](const QVideoFrame &frame) { onFrame(frame); });
}

CameraVideoInput::~CameraVideoInput()
{
    close();
    m_session.setVideoSink(nullptr);
}

QList<VideoInput::Source> CameraVideoInput::listSources()
{
    return m_backend->devices();
}

bool CameraVideoInput::open(const QString &id)
{
    close();
    // Only the camera asked for: one unplugged since it was listed must not be replaced by
    // another on the stream.
    bool known = false;
    for (const Source &source : m_backend->devices())
        known = known || source.first == id;
    if (!known)
        return false;
    return m_backend->activate(id, m_session, this);
}

void CameraVideoInput::close()
{
    m_backend->release(m_session);
}

bool CameraVideoInput::isOpen() const
{
    return m_backend->hasCamera() && m_backend->isActive();
}

void CameraVideoInput::setFrameCallback(FrameCallback callback)
{
    m_callback = std::move(callback);
}

void CameraVideoInput::onFrame(const QVideoFrame &frame)
{
    if (!m_callback || !frame.isValid())
        return;
    const QImage image = m_converter.convert(frame);
    if (!image.isNull())
        m_callback(image);
}

NdiVideoInput::NdiVideoInput() : m_runtime(std::make_unique<NdiRuntime>()) { }

NdiVideoInput::~NdiVideoInput()
{
    close();
}

QList<VideoInput::Source> NdiVideoInput::listSources()
{
    QList<Source> list;
    if (!m_runtime->isLoaded() && !m_runtime->load())
        return list;
    if (!m_runtime->hasReceiveFunctions())
        return list;
    void *finder = m_runtime->createFinder();
    const QStringList names = m_runtime->findSources(finder, 1000);
    m_runtime->destroyFinder(finder);
    for (const QString &name : names)
        list.append({name, name});
    return list;
}

bool NdiVideoInput::open(const QString &id)
{
    if (m_running.load())
        close();
    if (id.isEmpty())
        return false;
    if (!m_runtime->isLoaded() && !m_runtime->load())
        return false;
    if (!m_runtime->hasReceiveFunctions())
        return false;
    m_receiver = m_runtime->createReceiver(id);
    if (!m_receiver)
        return false;
    m_running.store(true);
    m_loopThread = new LoopThread([this] { receiveLoop(); });
    m_loopThread->setObjectName(QStringLiteral("qiv-ndi-recv"));
    m_loopThread->start(QThread::InheritPriority);
    return true;
}

void NdiVideoInput::close()
{
    if (m_running.exchange(false) && m_loopThread) {
        m_loopThread->wait();
        delete m_loopThread;
        m_loopThread = nullptr;
    }
    if (m_receiver) {
        m_runtime->destroyReceiver(m_receiver);
        m_receiver = nullptr;
    }
}

void NdiVideoInput::setFrameCallback(FrameCallback callback)
{
    QMutexLocker lock(&m_callbackMutex);
    m_callback = std::move(callback);
}

void NdiVideoInput::receiveLoop()
{
    while (m_running.load()) {
        ndiabi::VideoFrame frame{};
        const uchar *data = nullptr;
        int width = 0, height = 0, stride = 0;
        quint32 fourCc = 0;
        if (!m_runtime->captureVideo(m_receiver, 200, &frame, &data, &width, &height, &stride,
                                     &fourCc))
            continue;
        QImage image;
        if (data && width > 0 && height > 0)
            image = QImage(data, width, height, stride,
                           fourCc == ndiabi::fourCcBgrx ? QImage::Format_RGB32
                                                        : QImage::Format_ARGB32)
                            .copy();
        m_runtime->freeVideo(m_receiver, &frame);
        if (image.isNull())
            continue;
        FrameCallback callback;
        {
            QMutexLocker lock(&m_callbackMutex);
            callback = m_callback;
        }
        if (callback)
            callback(image);
    }
}

} // namespace qiv
