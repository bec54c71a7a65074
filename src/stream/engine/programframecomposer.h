#pragma once

#include "model/slide.h"
#include "render/animatedobjects.h"

#include <QImage>
#include <QMutex>
#include <QRect>
#include <QSize>

namespace qiv {

// A consistent snapshot of the program's layers, taken under the controller's frame lock.
struct ProgramLayers
{
    QImage base;
    // The live media layer's latest picture (a video slide's, else the background media's),
    // under the base; null for none. With a camera the camera is drawn instead.
    QImage media;
    ScalingMode mediaFit = ScalingMode::fill;
    QImage camera;
    AnimatedObjects overlayObjects;
    int overlayGeneration = 0;
};

// Composes program frames from layer snapshots at a canvas size, repeating the previous frame
// when nothing changed. Safe on any thread.
class ProgramFrameComposer
{
public:
    struct Stats
    {
        int composed = 0;
        int repeated = 0;
        int cameraScaled = 0;
        int mediaFrames = 0;
        double composeMs = 0;
        double cameraScaleMs = 0;
    };

    QImage compose(const ProgramLayers &layers, bool withAlpha, qint64 timeMs, QSize size);
    // The counters since the last call, reset.
    Stats takeStats();

    // The smallest rectangle holding every visible pixel of a 32-bit alpha picture; the whole
    // rectangle of any other picture.
    static QRect drawnBounds(const QImage &image);

private:
    struct Slot
    {
        bool valid = false;
        qint64 baseKey = 0;
        qint64 cameraKey = 0;
        qint64 mediaKey = 0;
        int overlayGeneration = 0;
        qint64 overlayTimeMs = -1;
        QSize size;
        QImage frame;
    };

    QMutex m_mutex;
    Slot m_normal;
    Slot m_alpha;
    QImage m_scaledCamera;
    qint64 m_scaledCameraKey = 0;
    QSize m_scaledCameraSize;
    qint64 m_boundsKey = 0;
    QRect m_bounds;
    Stats m_stats;
};

} // namespace qiv
