#include "stream/engine/streamvideojobs.h"

#include "stream/engine/streamcontroller.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>

namespace qiv {

void encoderProbeJob(QPointer<QObject> requester, int request, const StreamVideoSettings &video,
                     EncoderProbeResult handler)
{
    QThreadPool::globalInstance()->start([requester, request, video, handler] {
        const QByteArray name = StreamController::testEncoder(video);
        QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [requester, request, video, handler, name] {
                    if (requester && handler)
                        handler(requester.data(), request, video, name);
                },
                Qt::QueuedConnection);
    });
}

void capacityCheckJob(QPointer<QObject> requester, int height, int fps,
                      const StreamVideoSettings &video, CapacityCheckResult handler)
{
    QThreadPool::globalInstance()->start([requester, height, fps, video, handler] {
        const std::optional<double> rate = StreamController::measureCapacity(height, fps, video, 120);
        QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [requester, height, fps, video, handler, rate] {
                    if (requester && handler)
                        handler(requester.data(), height, fps, video, rate);
                },
                Qt::QueuedConnection);
    });
}

} // namespace qiv
