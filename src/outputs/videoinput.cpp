#include "outputs/videoinput.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace qiv {

namespace {

class CameraVideoInput final : public QObject, public VideoInput
{
public:
    CameraVideoInput()
    {
        m_session.setVideoSink(&m_sink);
        QObject::connect(&m_sink, &QVideoSink::videoFrameChanged, this,
                         [this](const QVideoFrame &frame) {
                             if (m_callback && frame.isValid())
                                 m_callback(frame.toImage());
                         });
    }
    ~CameraVideoInput() override { close(); }

    QList<QPair<QString, QString>> listSources() override
    {
        QList<QPair<QString, QString>> sources;
        for (const QCameraDevice &device : QMediaDevices::videoInputs())
            sources.append({QString::fromUtf8(device.id()), device.description()});
        return sources;
    }

    bool open(const QString &id) override
    {
        close();
        for (const QCameraDevice &device : QMediaDevices::videoInputs()) {
            if (QString::fromUtf8(device.id()) != id)
                continue;
            m_camera = new QCamera(device, this);
            m_session.setCamera(m_camera);
            m_camera->start();
            if (m_camera->isActive() || m_camera->error() == QCamera::NoError)
                return true;
            close();
            return false;
        }
        return false;
    }

    void close() override
    {
        if (!m_camera)
            return;
        m_camera->setActive(false);
        m_session.setCamera(nullptr);
        m_camera->deleteLater();
        m_camera = nullptr;
    }

    bool isOpen() const override { return m_camera && m_camera->isActive(); }

    void setFrameCallback(std::function<void(const QImage &)> callback) override
    {
        m_callback = std::move(callback);
    }

private:
    QMediaCaptureSession m_session;
    QVideoSink m_sink;
    QCamera *m_camera = nullptr;
    std::function<void(const QImage &)> m_callback;
};

} // namespace

std::unique_ptr<VideoInput> makeCameraVideoInput()
{
    return std::make_unique<CameraVideoInput>();
}

std::unique_ptr<VideoInput> makeNdiVideoInput()
{
    // The NDI runtime here offers no receive functions.
    return nullptr;
}

} // namespace qiv
