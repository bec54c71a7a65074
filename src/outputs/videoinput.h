#pragma once

#include "outputs/cameraframeconverter.h"

#include <QImage>
#include <QList>
#include <QMediaCaptureSession>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVideoSink>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

namespace qiv {

class NdiRuntime;

// A live picture source for the stream: a camera or an NDI source on the network.
class VideoInput
{
public:
    using Source = QPair<QString, QString>; // id, name
    using FrameCallback = std::function<void(const QImage &)>;

    virtual ~VideoInput() = default;
    virtual QList<Source> listSources() = 0;
    // Closes whatever is open, then opens the source.
    virtual bool open(const QString &id) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual void setFrameCallback(FrameCallback callback) = 0;
};

std::unique_ptr<VideoInput> makeCameraVideoInput();
std::unique_ptr<VideoInput> makeNdiVideoInput();

// Where the camera input finds cameras: QMediaDevices and QCamera on a real machine; tests put
// scripted devices in its place that feed the session's video sink.
class CameraBackend
{
public:
    virtual ~CameraBackend() = default;
    virtual QList<VideoInput::Source> devices() const = 0;
    // Creates a camera for the device on the session and activates it; false when it did not
    // become active (the camera is kept until release()).
    virtual bool activate(const QString &deviceId, QMediaCaptureSession &session,
                          QObject *owner) = 0;
    virtual bool isActive() const = 0;
    // Deactivates and drops the camera, if any.
    virtual void release(QMediaCaptureSession &session) = 0;
    virtual bool hasCamera() const = 0;
};

using CameraBackendFactory = std::function<std::unique_ptr<CameraBackend>()>;
// The backend every new camera input gets; an empty factory restores the real one.
void setCameraBackendFactory(CameraBackendFactory factory);

// A camera or capture card seen by Qt Multimedia; frames arrive and the callback runs on the
// thread that made the input.
class CameraVideoInput : public QObject, public VideoInput
{
public:
    explicit CameraVideoInput(QObject *parent = nullptr);
    ~CameraVideoInput() override;

    QList<Source> listSources() override;
    bool open(const QString &id) override;
    void close() override;
    bool isOpen() const override;
    void setFrameCallback(FrameCallback callback) override;

    QVideoSink *videoSink() { return &m_sink; }

private:
    void onFrame(const QVideoFrame &frame);

    QMediaCaptureSession m_session;
    QVideoSink m_sink;
    std::unique_ptr<CameraBackend> m_backend;
    FrameCallback m_callback;
    CameraFrameConverter m_converter;
};

// An NDI source received on "qiv-ndi-recv"; the callback runs on that thread.
class NdiVideoInput : public VideoInput
{
public:
    NdiVideoInput();
    ~NdiVideoInput() override;

    QList<Source> listSources() override;
    bool open(const QString &id) override;
    void close() override;
    bool isOpen() const override { return m_running.load(); }
    void setFrameCallback(FrameCallback callback) override;

private:
    void receiveLoop();

    std::unique_ptr<NdiRuntime> m_runtime;
    void *m_receiver = nullptr;
    QThread *m_loopThread = nullptr;
    std::atomic<bool> m_running{false};
    QMutex m_callbackMutex;
    FrameCallback m_callback;
};

} // namespace qiv
