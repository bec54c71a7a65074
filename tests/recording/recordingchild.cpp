// Record Program in a process of its own, for a test to kill: a changing picture at 30 frames a
// second, a tone, two chapters. Prints "recording <path>" once the file is open and
// "elapsed <ms>" every half second, then runs until killed.

#include "recording/programrecorder.h"

#include <QCoreApplication>
#include <QImage>
#include <QSettings>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <vector>

using namespace qiv;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("qiv-recording-test"));
    if (argc < 2)
        return 2;
    QSettings().setValue(QStringLiteral("recording/folder"), QString::fromLocal8Bit(argv[1]));

    int n = 0;
    ProgramRecorder recorder([&n](bool) {
        QImage picture(640, 360, QImage::Format_ARGB32_Premultiplied);
        picture.fill(QColor::fromHsv((n * 7) % 360, 200, 200));
        for (int y = 100; y < 260; ++y) {
            auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
            for (int x = (n * 4) % 600; x < (n * 4) % 600 + 40; ++x)
                line[x] = 0xffffffff;
        }
        ++n;
        return picture;
    });
    RecordingEncoderConfig config;
    config.width = 640;
    config.height = 360;
    config.videoBitrate = 1000000;
    config.keyframeInterval = 60;
    if (!recorder.start(QStringLiteral("Cut short"), config))
        return 1;
    std::printf("recording %s\n", qUtf8Printable(recorder.path()));
    std::fflush(stdout);

    QTimer::singleShot(300, &recorder, [&recorder] { recorder.addChapter(QStringLiteral("Welcome")); });
    QTimer::singleShot(2500, &recorder, [&recorder] { recorder.addChapter(QStringLiteral("Sermon")); });

    QTimer audio;
    qint64 sample = 0;
    std::vector<qint16> block(480 * 2);
    QObject::connect(&audio, &QTimer::timeout, &recorder, [&] {
        for (int i = 0; i < 480; ++i)
            block[size_t(2 * i)] = block[size_t(2 * i + 1)]
                    = qint16(8000 * std::sin(2 * M_PI * 1000.0 * double(sample++) / 48000.0));
        recorder.pushProgramAudio(block.data(), 480);
    });
    audio.start(10);

    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, &recorder, [&recorder] {
        std::printf("elapsed %lld\n", static_cast<long long>(recorder.elapsedMs()));
        std::fflush(stdout);
    });
    clock.start(500);
    return app.exec();
}
