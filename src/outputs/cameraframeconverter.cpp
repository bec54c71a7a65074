/*
 * Turns a camera frame into an opaque 32-bit RGB image on the CPU. convert() leaves turned,
 * mirrored, bottom-up and unlisted formats to Qt's toImage(); it maps the others and has
 * convertRows() fill the target, using integer YUV coefficients picked from the frame's colour
 * space and range. Targets come from a ring of three images, reused once nobody else shares their
 * pixels. The ring and its cursor have no lock, so calls on one converter must not overlap.
 */
#include "outputs/cameraframeconverter.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qiv {

namespace {

// Scales to 16 fractional bits: 1.402 becomes 91881.
int fixed(double value)
{
    // Rounded half away from zero.
    return int(value < 0 ? -std::floor(-value * 65536.0 + 0.5) : std::floor(value * 65536.0 + 0.5));
}

// The per-frame products of the conversion, one entry per byte value, so that a pixel costs
// three table reads and a few adds. Same integer arithmetic as computing them per pixel.
struct YuvTables
{
    int luma[256];
    int crToR[256];
    int cbToG[256];
    int crToG[256];
    int cbToB[256];

    explicit YuvTables(const YuvCoefficients &c)
    {
        for (int i = 0; i < 256; ++i) {
            // The 32768 is one half in this scale, so dropping 16 bits later rounds to nearest.
            // Only luma carries it, so each channel gets it once. In video range, 235 gives 219 *
            // 76309 + 32768, which shifts down to 255.
            luma[i] = (i - c.lumaOffset) * c.lumaScale + 32768;
            // Chroma is stored around 128, so a grey pixel adds nothing here.
            crToR[i] = (i - 128) * c.crToR;
            cbToG[i] = (i - 128) * c.cbToG;
            crToG[i] = (i - 128) * c.crToG;
            cbToB[i] = (i - 128) * c.cbToB;
        }
    }
};

// (sum >> 16) clamped to 0..255, as a table read over every sum a byte triple can give.
struct ClampTable
{
    // Moves negative sums into the table, which spans -512 to 1023. The coefficients built in
    // fromFormat() keep sums within about -290 to 550, so the lookup has no bounds check; larger
    // coefficients would need a bigger table.
    static constexpr int offset = 512;
    uchar values[1536];

    ClampTable()
    {
        for (int i = 0; i < 1536; ++i)
            values[i] = uchar(std::clamp(i - offset, 0, 255));
    }
    quint32 operator()(int sum) const { return values[(sum >> 16) + offset]; }
};

const ClampTable clampTable;

// One chroma pair's terms, shared by the two pixels it serves.
struct Chroma
{
    int r, g, b;
};

inline Chroma chroma(const YuvTables &t, int cb, int cr)
{
    return {t.crToR[cr], -t.cbToG[cb] - t.crToG[cr], t.cbToB[cb]};
}

inline quint32 pixel(const YuvTables &t, int y, Chroma c)
{
    const int l = t.luma[y];
    return 0xFF000000u | (clampTable(l + c.r) << 16) | (clampTable(l + c.g) << 8)
           | clampTable(l + c.b);
}

// Has to agree with the switch in convertRows(): a format listed only here would return an image
// whose rows were never written.
bool handledHere(QVideoFrameFormat::PixelFormat format)
{
    using F = QVideoFrameFormat;
    switch (format) {
    case F::Format_ARGB8888:
    case F::Format_XRGB8888:
    case F::Format_BGRA8888:
    case F::Format_BGRX8888:
    case F::Format_ABGR8888:
    case F::Format_XBGR8888:
    case F::Format_RGBA8888:
    case F::Format_RGBX8888:
    case F::Format_YUV420P:
    case F::Format_YV12:
    case F::Format_UYVY:
    case F::Format_YUYV:
    case F::Format_NV12:
    case F::Format_NV21:
        return true;
    default:
        return false;
    }
}

// Byte positions of R, G and B in a 4-byte source pixel.
void rgbRow(const uchar *src, quint32 *dst, int width, int r, int g, int b)
{
    for (int x = 0; x < width; ++x, src += 4)
        dst[x] = 0xFF000000u | (quint32(src[r]) << 16) | (quint32(src[g]) << 8) | src[b];
}

void convertRows(const QVideoFrame &f, QImage &out, const YuvCoefficients &c)
{
    const YuvTables t(c);
    using F = QVideoFrameFormat;
    const int w = out.width();
    const int h = out.height();
    const F::PixelFormat format = f.pixelFormat();
    for (int row = 0; row < h; ++row) {
        auto *dst = reinterpret_cast<quint32 *>(out.scanLine(row));
        switch (format) {
        case F::Format_BGRA8888:
        case F::Format_BGRX8888: {
            // On a little-endian machine these bytes already form the target's pixel words, so a
            // row is copied whole and only alpha is forced to 255.
            std::memcpy(dst, f.bits(0) + qsizetype(row) * f.bytesPerLine(0), size_t(w) * 4);
            for (int x = 0; x < w; ++x)
                dst[x] |= 0xFF000000u;
            break;
        }
        case F::Format_ARGB8888:
        case F::Format_XRGB8888:
            rgbRow(f.bits(0) + qsizetype(row) * f.bytesPerLine(0), dst, w, 1, 2, 3);
            break;
        case F::Format_ABGR8888:
        case F::Format_XBGR8888:
            rgbRow(f.bits(0) + qsizetype(row) * f.bytesPerLine(0), dst, w, 3, 2, 1);
            break;
        case F::Format_RGBA8888:
        case F::Format_RGBX8888:
            rgbRow(f.bits(0) + qsizetype(row) * f.bytesPerLine(0), dst, w, 0, 1, 2);
            break;
        case F::Format_YUV420P:
        case F::Format_YV12: {
            const bool yv12 = format == F::Format_YV12;
            const uchar *y = f.bits(0) + qsizetype(row) * f.bytesPerLine(0);
            // YV12 stores V before U. Chroma has half the rows and columns, so rows 0 and 1 both
            // read chroma row 0.
            const uchar *u = f.bits(yv12 ? 2 : 1) + qsizetype(row / 2) * f.bytesPerLine(yv12 ? 2 : 1);
            const uchar *v = f.bits(yv12 ? 1 : 2) + qsizetype(row / 2) * f.bytesPerLine(yv12 ? 1 : 2);
            for (int x = 0; x < w; x += 2) {
                const Chroma c = chroma(t, u[x / 2], v[x / 2]);
                dst[x] = pixel(t, y[x], c);
                // With an odd width the last pixel has no partner: for 5, x = 4 writes only
                // dst[4].
                if (x + 1 < w)
                    dst[x + 1] = pixel(t, y[x + 1], c);
            }
            break;
        }
        case F::Format_NV12:
        case F::Format_NV21: {
            const int uAt = format == F::Format_NV12 ? 0 : 1;
            const uchar *y = f.bits(0) + qsizetype(row) * f.bytesPerLine(0);
            const uchar *uv = f.bits(1) + qsizetype(row / 2) * f.bytesPerLine(1);
            for (int x = 0; x < w; x += 2) {
                const uchar *pair = uv + x;
                const Chroma c = chroma(t, pair[uAt], pair[1 - uAt]);
                dst[x] = pixel(t, y[x], c);
                if (x + 1 < w)
                    dst[x + 1] = pixel(t, y[x + 1], c);
            }
            break;
        }
        case F::Format_UYVY:
        case F::Format_YUYV: {
            // Offsets of U, Y0, V, Y1 in a 4-byte group.
            const bool uyvy = format == F::Format_UYVY;
            const int uAt = uyvy ? 0 : 1, y0At = uyvy ? 1 : 0, vAt = uyvy ? 2 : 3, y1At = uyvy ? 3 : 2;
            const uchar *src = f.bits(0) + qsizetype(row) * f.bytesPerLine(0);
            for (int x = 0; x < w; x += 2) {
                // Four bytes hold two pixels, so x = 6 starts at byte 12.
                const uchar *group = src + x * 2;
                const Chroma c = chroma(t, group[uAt], group[vAt]);
                dst[x] = pixel(t, group[y0At], c);
                if (x + 1 < w)
                    dst[x + 1] = pixel(t, group[y1At], c);
            }
            break;
        }
        default:
            break;
        }
    }
}

} // namespace

YuvCoefficients YuvCoefficients::fromFormat(const QVideoFrameFormat &format)
{
    const QVideoFrameFormat::ColorSpace space = format.colorSpace();
    // With no colour space given, height decides: 720 lines take the BT.709 weights, 576 the
    // BT.601 ones. BT.2020 shares the BT.709 weights, and other spaces take those of BT.601.
    const bool bt709 = space == QVideoFrameFormat::ColorSpace_BT709
                       || space == QVideoFrameFormat::ColorSpace_BT2020
                       || (space == QVideoFrameFormat::ColorSpace_Undefined
                           && format.frameHeight() > 576);
    const double kr = bt709 ? 0.2126 : 0.299;
    const double kb = bt709 ? 0.0722 : 0.114;
    const bool full = format.colorRange() == QVideoFrameFormat::ColorRange_Full;
    // Anything not marked full range is stretched from video range, with luma from 16 to 235 and
    // chroma 224 steps wide.
    const double lumaScale = full ? 1.0 : 255.0 / 219.0;
    const double chromaScale = full ? 1.0 : 255.0 / 224.0;
    YuvCoefficients c;
    c.lumaOffset = full ? 0 : 16;
    c.lumaScale = fixed(lumaScale);
    c.crToR = fixed(2 * (1 - kr) * chromaScale);
    // Green comes from solving the luma sum for it, hence the division by its own weight, 1 - kr -
    // kb.
    c.cbToG = fixed(2 * kb * (1 - kb) / (1 - kr - kb) * chromaScale);
    c.crToG = fixed(2 * kr * (1 - kr) / (1 - kr - kb) * chromaScale);
    c.cbToB = fixed(2 * (1 - kb) * chromaScale);
    return c;
}

QImage CameraFrameConverter::convert(const QVideoFrame &frame)
{
    if (!frame.isValid())
        return {};
    const QVideoFrameFormat format = frame.surfaceFormat();
    if (frame.rotationAngle() != QVideoFrame::Rotation0 || frame.mirrored() || format.isMirrored()
        || format.scanLineDirection() == QVideoFrameFormat::BottomToTop
        || !handledHere(frame.pixelFormat()))
        return frame.toImage();

    // map() needs a non-const frame; the copy shares the same buffer. Each return after a
    // successful map must unmap.
    QVideoFrame mapped = frame;
    if (!mapped.map(QVideoFrame::ReadOnly))
        return frame.toImage();
    const QSize size(mapped.width(), mapped.height());
    if (size.width() <= 0 || size.height() <= 0) {
        mapped.unmap();
        return {};
    }

    QImage *target = nullptr;
    for (int i = 0; i < 3 && !target; ++i) {
        const int at = (m_next + i) % 3;
        QImage &candidate = m_ring[size_t(at)];
        // isDetached() is true only when no other QImage shares the pixels, so an image a caller
        // still holds is skipped and not overwritten.
        if (candidate.size() == size && candidate.format() == QImage::Format_RGB32
            && candidate.isDetached()) {
            target = &candidate;
            m_next = (at + 1) % 3;
        }
    }
    if (!target) {
        // No slot fits, as after a size change or with all three held. Replacing one leaves a
        // holder's pixels intact, since its own reference keeps them.
        QImage &slot = m_ring[size_t(m_next)];
        slot = QImage(size, QImage::Format_RGB32);
        m_next = (m_next + 1) % 3;
        if (slot.isNull()) {
            mapped.unmap();
            return {};
        }
        target = &slot;
    }

    convertRows(mapped, *target, YuvCoefficients::fromFormat(format));
    mapped.unmap();
    // The result shares the slot's pixels, which keeps the slot out of use until the caller lets
    // go of it.
    return *target;
}

} // namespace qiv
