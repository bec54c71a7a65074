// Camera frames to images: the fourteen layouts converted by hand against ffmpeg's own RGB of
// the same bytes, both matrices and ranges, the buffer ring, and frames left to Qt.

#include "outputs/cameraframeconverter.h"
#include "support/mediafixtures.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <cstring>

using namespace qiv;

// QTest::addColumn and QFETCH store their values by meta type, so the three enums are declared to
// Qt here. The macro specialises a template and has to stand at global scope, outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(QVideoFrameFormat::PixelFormat)
Q_DECLARE_METATYPE(QVideoFrameFormat::ColorSpace)
Q_DECLARE_METATYPE(QVideoFrameFormat::ColorRange)

namespace {

// Runs ffmpeg to its end and gives back what it wrote to standard output. A failed start gives an
// empty array. The exit code is not passed on, so callers judge by the bytes: againstFfmpeg wants
// a raw picture that is not empty, and ffmpegRgb wants an exact size.
QByteArray runFfmpeg(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess ffmpeg;
    // Messages go to standard error, which QProcess keeps apart by default, so standard output
    // holds nothing but pixel data.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{"-hide_banner", "-v", "error", "-y"} + arguments);
    if (!ffmpeg.waitForStarted())
        return {};
    if (!input.isEmpty())
        ffmpeg.write(input);
    // ffmpeg reads "-" until end of file. Closing the channel sends that end once the queued bytes
    // are written; without it ffmpeg would wait for more input until the 60 second limit.
    ffmpeg.closeWriteChannel();
    ffmpeg.waitForFinished(60000);
    return ffmpeg.readAllStandardOutput();
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// One testsrc2 picture in ffmpeg's raw layout of pixFmt. Always of even width: ffmpeg's scaler
// does not place chroma 2:1 at odd widths, so an odd-width frame is cut from an even one.
QByteArray rawPicture(const QString &pixFmt, QSize size)
{
    // The source is fixed to rgb24 inside the filter graph, so each layout is ffmpeg's own
    // conversion of the same RGB picture.
    const QString source = QStringLiteral("testsrc2=size=%1x%2,format=rgb24")
                                   .arg(size.width())
                                   .arg(size.height());
    return runFfmpeg({"-f", "lavfi", "-i", source, "-frames:v", "1", "-pix_fmt", pixFmt, "-f",
                      "rawvideo", "-"});
}

// Rounds the width up to even: 321 + 1 = 322 stays 322, while 320 + 1 = 321 loses its lowest bit
// and is 320 again. The height is left alone, and makeFrame relies on raw picture and frame being
// equally high.
QSize evenSize(QSize size)
{
    return QSize((size.width() + 1) & ~1, size.height());
}

// ffmpeg's BGRA of raw bytes read with the given matrix and range.
QImage ffmpegRgb(const QByteArray &raw, const QString &pixFmt, QSize size, const QString &matrix,
                 const QString &range)
{
    // The size stays the same, so the scaler only converts colour. The neighbor flag makes it take
    // the chroma sample at its place instead of blending adjacent ones, which would give other
    // colours at edges than a converter that does no blending.
    const QByteArray bgra = runFfmpeg(
            {"-f", "rawvideo", "-pix_fmt", pixFmt, "-s", sizeText(size), "-i", "-", "-vf",
             QStringLiteral("scale=in_color_matrix=%1:in_range=%2:flags=neighbor+accurate_rnd+full_chroma_int")
                     .arg(matrix, range),
             "-pix_fmt", "bgra", "-f", "rawvideo", "-"},
            raw);
    // The output has no row padding, so a complete picture is exactly width x height x 4 bytes,
    // 231840 for 322 x 180. Any other size means the run failed, and the null image returned here
    // makes the caller's check fail.
    if (bgra.size() != qsizetype(size.width()) * size.height() * 4)
        return {};
    QImage image(size, QImage::Format_RGB32);
    // The bytes B, G, R, A in memory are one Format_RGB32 pixel on a little-endian machine, so
    // rows are copied without reordering channels. Going through scanLine leaves the image free to
    // have its own stride.
    for (int y = 0; y < size.height(); ++y)
        std::memcpy(image.scanLine(y), bgra.constData() + qsizetype(y) * size.width() * 4,
                    size_t(size.width()) * 4);
    return image;
}

// One plane in a tightly packed buffer. There is no padding, so rowBytes is the length of a row
// and also the step to the next one.
struct Plane
{
    qsizetype offset;
    int rowBytes;
    int rows;
};

// Where ffmpeg's raw layout keeps each plane.
QList<Plane> ffmpegPlanes(const QString &pixFmt, QSize size)
{
    const int w = size.width(), h = size.height();
    // Chroma sizes round up so that an odd edge still has a sample. For 322 x 180 this gives 161 x
    // 90: in yuv420p, U starts at 322 x 180 = 57960 and V at 57960 + 14490 = 72450.
    const int cw = (w + 1) / 2, ch = (h + 1) / 2;
    if (pixFmt == "yuv420p")
        return {{0, w, h}, {qsizetype(w) * h, cw, ch}, {qsizetype(w) * h + qsizetype(cw) * ch, cw, ch}};
    if (pixFmt == "nv12" || pixFmt == "nv21")
        return {{0, w, h}, {qsizetype(w) * h, cw * 2, ch}};
    // Packed 4:2:2 keeps two pixels in four bytes, so a row of 322 pixels takes 161 x 4 = 644
    // bytes.
    if (pixFmt == "uyvy422" || pixFmt == "yuyv422")
        return {{0, cw * 4, h}};
    // Any name not handled above is taken as four bytes per pixel, so a new layout of another
    // shape needs its own branch before this line.
    return {{0, w * 4, h}};
}

// A frame of frameSize holding the top left of a raw picture of rawSize.
QVideoFrame makeFrame(QVideoFrameFormat::PixelFormat format, const QByteArray &raw,
                      const QString &pixFmt, QSize rawSize, QSize frameSize, bool swapChroma)
{
    // The frame chooses its own strides, so the planes are copied row by row below. If mapping
    // fails, the invalid frame returned is caught by the isValid check in againstFfmpeg.
    QVideoFrame frame(QVideoFrameFormat(frameSize, format));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    QList<Plane> planes = ffmpegPlanes(pixFmt, rawSize);
    // YV12 stores V before U, while ffmpeg's yuv420p has U first. Exchanging the two source
    // entries puts V into plane 1 without touching the bytes.
    if (swapChroma && planes.size() == 3)
        std::swap(planes[1], planes[2]);
    for (int p = 0; p < planes.size() && p < frame.planeCount(); ++p) {
        // The smaller length keeps the copy inside both buffers. With raw rows of 322 pixels and a
        // frame of 321, the surplus right column is cut off or lands in the frame's row padding.
        const int bytes = std::min(planes[p].rowBytes, frame.bytesPerLine(p));
        for (int row = 0; row < planes[p].rows; ++row)
            std::memcpy(frame.bits(p) + qsizetype(row) * frame.bytesPerLine(p),
                        raw.constData() + planes[p].offset + qsizetype(row) * planes[p].rowBytes,
                        size_t(bytes));
    }
    frame.unmap();
    return frame;
}

// Gives the worst difference of a single channel over all pixels: (10, 20, 30) against (12, 20,
// 25) counts as 5. A pixel of a that is not opaque gives 256, more than any channel can differ, so
// no tolerance lets it pass. Both images must have 32-bit pixels, and b must be at least as large
// as a.
int largestDifference(const QImage &a, const QImage &b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int d = std::max({std::abs(qRed(pa[x]) - qRed(pb[x])),
                              std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                              std::abs(qBlue(pa[x]) - qBlue(pb[x]))});
            worst = std::max(worst, d);
            if (qAlpha(pa[x]) != 255)
                return 256;
        }
    }
    return worst;
}

// A frame of one YUV triple everywhere.
QVideoFrame flatNv12(QSize size, int y, int u, int v, QVideoFrameFormat::ColorRange range)
{
    QVideoFrameFormat format(size, QVideoFrameFormat::Format_NV12);
    // The callers pass 128 for u and v, which means no colour difference, so the result is a grey
    // that depends on luma and range but not on the matrix.
    format.setColorSpace(QVideoFrameFormat::ColorSpace_BT601);
    format.setColorRange(range);
    QVideoFrame frame(format);
    frame.map(QVideoFrame::WriteOnly);
    for (int row = 0; row < size.height(); ++row)
        std::memset(frame.bits(0) + qsizetype(row) * frame.bytesPerLine(0), y, size_t(size.width()));
    // One chroma row serves two luma rows, rounded up. The inner loop runs over the whole stride,
    // padding included, and its x + 1 test keeps the pair inside the row if the stride is odd.
    for (int row = 0; row < (size.height() + 1) / 2; ++row) {
        uchar *uv = frame.bits(1) + qsizetype(row) * frame.bytesPerLine(1);
        for (int x = 0; x + 1 < frame.bytesPerLine(1); x += 2) {
            uv[x] = uchar(u);
            uv[x + 1] = uchar(v);
        }
    }
    frame.unmap();
    return frame;
}

} // namespace

// Holds CameraFrameConverter against outside references: ffmpeg for pixel content,
// QVideoFrame::toImage for frames it leaves to Qt, and worked constants for the arithmetic. Buffer
// reuse is observed through the addresses of the returned images.
class TestCameraConversion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest runs no further test function after initTestCase fails, so missing media tools are
    // reported once, with the reason, instead of failing every row.
    void initTestCase()
    {
        QString why;
        if (!test::media::available(&why))
            QFAIL(qPrintable(why));
    }

    // Matrix and range appear twice, as Qt enums for the frame and as strings for ffmpeg, and the
    // two must agree in each row. In the "undefined" rows the string states which matrix the
    // converter is expected to choose.
    void againstFfmpeg_data()
    {
        QTest::addColumn<QVideoFrameFormat::PixelFormat>("format");
        QTest::addColumn<QString>("pixFmt");
        QTest::addColumn<bool>("swapChroma");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QVideoFrameFormat::ColorSpace>("space");
        QTest::addColumn<QVideoFrameFormat::ColorRange>("range");
        QTest::addColumn<QString>("matrix");
        QTest::addColumn<QString>("ffRange");

        using F = QVideoFrameFormat;
        // With 321 columns the last chroma pair has only one luma sample, so every layout in the
        // table also exercises the odd edge.
        const QSize odd(321, 180);
        const auto bt601 = F::ColorSpace_BT601;
        const auto video = F::ColorRange_Video;
        // Both naming schemes give the channels in memory order, and ffmpeg writes 0 for the byte
        // that the X formats ignore. YV12 borrows yuv420p and has its chroma planes exchanged in
        // makeFrame.
        const struct
        {
            const char *name;
            F::PixelFormat format;
            const char *pixFmt;
            bool swap;
        } layouts[] = {
                {"ARGB8888", F::Format_ARGB8888, "argb", false},
                {"XRGB8888", F::Format_XRGB8888, "0rgb", false},
                {"BGRA8888", F::Format_BGRA8888, "bgra", false},
                {"BGRX8888", F::Format_BGRX8888, "bgr0", false},
                {"ABGR8888", F::Format_ABGR8888, "abgr", false},
                {"XBGR8888", F::Format_XBGR8888, "0bgr", false},
                {"RGBA8888", F::Format_RGBA8888, "rgba", false},
                {"RGBX8888", F::Format_RGBX8888, "rgb0", false},
                {"YUV420P", F::Format_YUV420P, "yuv420p", false},
                {"YV12", F::Format_YV12, "yuv420p", true},
                {"UYVY", F::Format_UYVY, "uyvy422", false},
                {"YUYV", F::Format_YUYV, "yuyv422", false},
                {"NV12", F::Format_NV12, "nv12", false},
                {"NV21", F::Format_NV21, "nv21", false},
        };
        for (const auto &layout : layouts)
            QTest::newRow(layout.name) << layout.format << QString(layout.pixFmt) << layout.swap
                                       << odd << bt601 << video << "bt601" << "tv";
        // Both matrices and both ranges, and the matrix chosen by height when none is named.
        QTest::newRow("NV12 709 full") << F::Format_NV12 << "nv12" << false << QSize(320, 180)
                                       << F::ColorSpace_BT709 << F::ColorRange_Full << "bt709"
                                       << "pc";
        QTest::newRow("YUYV 601 full") << F::Format_YUYV << "yuyv422" << false << QSize(320, 180)
                                       << bt601 << F::ColorRange_Full << "bt601" << "pc";
        QTest::newRow("YUV420P 709 video") << F::Format_YUV420P << "yuv420p" << false
                                           << QSize(320, 180) << F::ColorSpace_BT709 << video
                                           << "bt709" << "tv";
        // These two rows bracket the switch: 720 lines must read as BT.709 and 576 as BT.601, so
        // the limit lies above 576 and no higher than 720.
        QTest::newRow("undefined at 720") << F::Format_NV12 << "nv12" << false << QSize(1280, 720)
                                          << F::ColorSpace_Undefined << video << "bt709" << "tv";
        QTest::newRow("undefined at 576") << F::Format_NV12 << "nv12" << false << QSize(720, 576)
                                          << F::ColorSpace_Undefined << video << "bt601" << "tv";
    }

    void againstFfmpeg()
    {
        QFETCH(QVideoFrameFormat::PixelFormat, format);
        QFETCH(QString, pixFmt);
        QFETCH(bool, swapChroma);
        QFETCH(QSize, size);
        QFETCH(QVideoFrameFormat::ColorSpace, space);
        QFETCH(QVideoFrameFormat::ColorRange, range);
        QFETCH(QString, matrix);
        QFETCH(QString, ffRange);

        // Raw picture and reference share the even width. The reference is cropped after ffmpeg's
        // conversion and the frame while copying, so both sides start from the same bytes.
        const QByteArray raw = rawPicture(pixFmt, evenSize(size));
        QVERIFY(!raw.isEmpty());
        const QImage expected = ffmpegRgb(raw, pixFmt, evenSize(size), matrix, ffRange)
                                        .copy(QRect(QPoint(0, 0), size));
        QVERIFY(!expected.isNull());

        QVideoFrame frame = makeFrame(format, raw, pixFmt, evenSize(size), size, swapChroma);
        QVERIFY(frame.isValid());
        QVideoFrameFormat surface = frame.surfaceFormat();
        surface.setColorSpace(space);
        surface.setColorRange(range);
        // Rebuild with the colour description: a frame's format is fixed when it is made.
        QVideoFrame described(surface);
        QVERIFY(described.map(QVideoFrame::WriteOnly));
        QVERIFY(frame.map(QVideoFrame::ReadOnly));
        // Both frames have the same size and pixel format, so their planes are laid out alike and
        // can be copied whole, padding included.
        for (int p = 0; p < frame.planeCount(); ++p)
            std::memcpy(described.bits(p), frame.bits(p), size_t(frame.mappedBytes(p)));
        frame.unmap();
        described.unmap();

        CameraFrameConverter converter;
        const QImage image = converter.convert(described);
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(image.size(), size);
        // Two levels leave room for the different rounding of two independent conversions. A wrong
        // matrix, range or channel order gives far larger differences on this picture.
        QVERIFY2(largestDifference(image, expected) <= 2,
                 qPrintable(QStringLiteral("largest difference %1")
                                    .arg(largestDifference(image, expected))));
        // The last column of an odd width uses the chroma pair at its place with its own luma.
        QVERIFY(largestDifference(image.copy(size.width() - 1, 0, 1, size.height()),
                                  expected.copy(size.width() - 1, 0, 1, size.height()))
                <= 2);
    }

    void fixedPoints_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<QVideoFrameFormat::ColorRange>("range");
        QTest::addColumn<uint>("expected");
        // With neutral chroma, video luma becomes (y - 16) x 255 / 219: 16 gives 0 and 235 gives
        // 255. The expected values include the opaque alpha byte.
        QTest::newRow("video black") << 16 << QVideoFrameFormat::ColorRange_Video << 0xFF000000u;
        QTest::newRow("video white") << 235 << QVideoFrameFormat::ColorRange_Video << 0xFFFFFFFFu;
        // Here (0 - 16) x 255 / 219 is about -18.6, which would wrap to a bright value if it were
        // cut to a byte without clamping.
        QTest::newRow("below black clamps") << 0 << QVideoFrameFormat::ColorRange_Video
                                            << 0xFF000000u;
        QTest::newRow("full white") << 255 << QVideoFrameFormat::ColorRange_Full << 0xFFFFFFFFu;
        QTest::newRow("full black") << 0 << QVideoFrameFormat::ColorRange_Full << 0xFF000000u;
    }

    void fixedPoints()
    {
        QFETCH(int, y);
        QFETCH(QVideoFrameFormat::ColorRange, range);
        QFETCH(uint, expected);
        CameraFrameConverter converter;
        const QImage image = converter.convert(flatNv12(QSize(8, 4), y, 128, 128, range));
        QCOMPARE(uint(image.pixel(3, 2)), expected);
    }

    void coefficientsInFixedPoint()
    {
        // The colour range is left unset, and video levels are expected for it. The constants
        // carry 16 fractional bits: 255 / 219 x 65536 = 76309, and for blue 1.772 x 255 / 224 x
        // 65536 = 132201.
        QVideoFrameFormat format(QSize(640, 480), QVideoFrameFormat::Format_NV12);
        format.setColorSpace(QVideoFrameFormat::ColorSpace_BT601);
        const YuvCoefficients c = YuvCoefficients::fromFormat(format);
        QCOMPARE(c.lumaOffset, 16);
        QCOMPARE(c.lumaScale, 76309); // 255 / 219
        QCOMPARE(c.crToR, 104597); // 1.402 x 255 / 224
        QCOMPARE(c.cbToB, 132201);
    }

    void ringKeepsHeldImages()
    {
        CameraFrameConverter converter;
        const QSize size(16, 8);
        QList<QImage> held;
        // Luma 16, 56, 96 and 136 give greys of about 0, 47, 93 and 140, far enough apart for an
        // overwritten buffer to show as a wrong value.
        for (int i = 0; i < 4; ++i)
            held.append(converter.convert(flatNv12(size, 16 + 40 * i, 128, 128,
                                                   QVideoFrameFormat::ColorRange_Video)));
        // Four held images: the fourth replaced a ring buffer, and none was written over.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(qRed(held[i].pixel(0, 0)),
                     qRed(converter.convert(flatNv12(size, 16 + 40 * i, 128, 128,
                                                     QVideoFrameFormat::ColorRange_Video))
                                  .pixel(0, 0)));
        // The oldest image is checked once more after four further conversions, made while all the
        // held images were still alive.
        const QRgb first = held[0].pixel(0, 0);
        QCOMPARE(first, 0xFF000000u);

        // Let go of everything: in steady state the same buffers come back.
        held.clear();
        QImage a = converter.convert(flatNv12(size, 100, 128, 128, QVideoFrameFormat::ColorRange_Video));
        const uchar *bitsA = a.constBits();
        // Dropping the image releases the last outside hold on its buffer. The saved pointer is
        // only compared from here on, never read through.
        a = QImage();
        QImage b = converter.convert(flatNv12(size, 120, 128, 128, QVideoFrameFormat::ColorRange_Video));
        QImage c = converter.convert(flatNv12(size, 140, 128, 128, QVideoFrameFormat::ColorRange_Video));
        QImage d = converter.convert(flatNv12(size, 160, 128, 128, QVideoFrameFormat::ColorRange_Video));
        QVERIFY(b.constBits() != c.constBits() && c.constBits() != d.constBits());
        // Three images are alive at once, so a ring of three buffers has to hand out the address
        // that a used to one of them.
        QVERIFY(bitsA == b.constBits() || bitsA == c.constBits() || bitsA == d.constBits());
    }

    void leftToQt_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("rotated") << 0;
        QTest::newRow("mirrored") << 1;
        QTest::newRow("other format") << 2;
    }

    void leftToQt()
    {
        QFETCH(int, kind);
        const QSize size(8, 4);
        // Y8 is not among the layouts in the ffmpeg table, so it stands for any format that the
        // converter passes on to Qt.
        QVideoFrame frame = kind == 2
                                    ? QVideoFrame(QVideoFrameFormat(size, QVideoFrameFormat::Format_Y8))
                                    : flatNv12(size, 235, 128, 128, QVideoFrameFormat::ColorRange_Video);
        if (kind == 2) {
            frame.map(QVideoFrame::WriteOnly);
            std::memset(frame.bits(0), 200, size_t(frame.mappedBytes(0)));
            frame.unmap();
        }
        if (kind == 0)
            frame.setRotationAngle(QVideoFrame::Rotation90);
        if (kind == 1)
            frame.setMirrored(true);
        CameraFrameConverter converter;
        const QImage image = converter.convert(frame);
        const QImage qt = frame.toImage();
        QCOMPARE(image.size(), qt.size());
        QCOMPARE(image.pixel(0, 0), qt.pixel(0, 0));
        // A quarter turn makes 8 x 4 into 4 x 8. Without this line, two results that both ignored
        // the rotation would still agree.
        if (kind == 0)
            QCOMPARE(image.size(), QSize(4, 8));
    }

    void invalidFrames()
    {
        CameraFrameConverter converter;
        // A default-constructed frame is invalid, and the converter answers with a null image that
        // callers can test for.
        QVERIFY(converter.convert(QVideoFrame()).isNull());
    }
};

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    TestCameraConversion test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cameraconversion.moc"
