#pragma once

#include <QImage>

#include <array>

class QVideoFrame;
class QVideoFrameFormat;

namespace qiv {

// YUV to RGB factors of one frame, in 16.16 fixed point.
struct YuvCoefficients
{
    int lumaOffset = 16;
    int lumaScale = 0;
    int crToR = 0;
    int cbToG = 0;
    int crToG = 0;
    int cbToB = 0;

    static YuvCoefficients fromFormat(const QVideoFrameFormat &format);
};

// Turns camera frames into RGB32 images. The common RGB and YUV layouts are converted here into
// a ring of three reused buffers; a buffer is written again only once nobody holds it, so an
// image handed out is never overwritten. Everything else goes through QVideoFrame::toImage().
class CameraFrameConverter
{
public:
    QImage convert(const QVideoFrame &frame);

private:
    std::array<QImage, 3> m_ring;
    int m_next = 0;
};

} // namespace qiv
