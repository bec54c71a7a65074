/*
 * Makes small media files by running ffmpeg or sox, and builds a rotated JPEG in memory with Qt
 * and a hand-made EXIF segment. The ffmpeg makers share one runner and report success by its exit
 * code, so a test should ask available() first and check the returned value before using the file.
 */
#include "support/mediafixtures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>

namespace qiv::test::media {

namespace {

bool runFfmpeg(const QStringList &arguments)
{
    QProcess process;
    // "-y" lets ffmpeg overwrite an existing file instead of asking, which a test could not
    // answer.
    process.start(QStringLiteral("ffmpeg"),
                  QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
                              QStringLiteral("error"), QStringLiteral("-y")}
                          + arguments);
    // A program that cannot start, crashes, exits with an error or takes over two minutes gives
    // false.
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

} // namespace

bool available(QString *why)
{
    // Looks for ffmpeg alone; a missing sox shows only as makeSineWav() returning false.
    if (!QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        return true;
    if (why)
        *why = QStringLiteral(
                "ffmpeg is not installed (Debian package ffmpeg; ./setup.sh installs it)");
    return false;
}

bool makeClip(const QString &path, double seconds, QSize size, int fps, bool withAudio)
{
    const QString length = QString::number(seconds);
    QStringList arguments{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                          QStringLiteral("testsrc2=size=%1x%2:rate=%3:duration=%4")
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(fps)
                                  .arg(length)};
    // ffmpeg applies options to the next file named, so this second input has to come before the
    // output options below. The sine source is mono; "-ac 2" makes it stereo.
    if (withAudio)
        arguments << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
                  << QStringLiteral("sine=frequency=1000:sample_rate=44100:duration=%1").arg(length)
                  << QStringLiteral("-ac") << QStringLiteral("2") << QStringLiteral("-c:a")
                  << QStringLiteral("aac");
    arguments << QStringLiteral("-c:v") << QStringLiteral("libx264") << QStringLiteral("-preset")
              << QStringLiteral("ultrafast") << QStringLiteral("-pix_fmt")
              << QStringLiteral("yuv420p") << QStringLiteral("-shortest") << path;
    return runFfmpeg(arguments);
}

bool makeTone(const QString &path, double seconds)
{
    return runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(seconds),
                      QStringLiteral("-c:a"), QStringLiteral("aac"), path});
}

bool makeSineWav(const QString &path, double seconds, double amplitude)
{
    QProcess sox;
    // "-n" stands for no input file; the sound comes from the synth effect named after the output
    // path.
    sox.start(QStringLiteral("sox"),
              {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("48000"),
               QStringLiteral("-c"), QStringLiteral("2"), QStringLiteral("-b"),
               QStringLiteral("16"), path, QStringLiteral("synth"), QString::number(seconds),
               QStringLiteral("sine"), QStringLiteral("440"), QStringLiteral("vol"),
               QString::number(amplitude)});
    return sox.waitForFinished(20000) && sox.exitStatus() == QProcess::NormalExit
           && sox.exitCode() == 0;
}

int pictures(const QSignalSpy &spy)
{
    int n = 0;
    // The signal's first argument must hold a QImage; another type converts to a null image and is
    // not counted.
    for (const QList<QVariant> &args : spy)
        n += !args.at(0).value<QImage>().isNull();
    return n;
}

bool truncateFile(const QString &source, const QString &path, double fraction)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A fraction of 0.25 keeps 250 of 1000 bytes, and 1 or more copies the whole file. Writing
    // nothing is no error, so fraction 0 gives an empty file and true.
    return out.write(bytes.left(qsizetype(bytes.size() * fraction))) >= 0;
}

bool makeRotatedJpeg(const QString &path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height, Qt::red);
    // The right half takes the odd column: width 5 gives 2 red and 3 blue.
    painter.fillRect(width / 2, 0, width - width / 2, height, Qt::blue);
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", 95))
        return false;
    // APP1 "Exif" segment: a little-endian TIFF header with one IFD entry, Orientation = 6.
    const char tiff[] = {'I',  'I',  0x2a, 0, 8, 0, 0, 0, // header, IFD at offset 8
                         1,    0, // one entry
                         0x12, 0x01, 3,    0, 1, 0, 0, 0, 6, 0, 0, 0, // Orientation, SHORT, 1, 6
                         0,    0,    0,    0}; // no next IFD
    QByteArray app1
            = QByteArrayLiteral("Exif") + QByteArray(2, '\0') + QByteArray(tiff, sizeof tiff);
    // A JPEG segment's length counts its own two bytes but not the marker. Here 6 identifier bytes
    // and 26 of TIFF make 32, so the length is 34. It is stored high byte first, hence the low
    // byte is prepended before the high one, and the marker last.
    const int length = int(app1.size()) + 2;
    app1.prepend(char(length & 0xff));
    app1.prepend(char(length >> 8));
    app1.prepend(QByteArray("\xff\xe1", 2));
    jpeg.insert(2, app1); // right after the start-of-image marker
    QFile out(path);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(jpeg) == jpeg.size();
}

} // namespace qiv::test::media
