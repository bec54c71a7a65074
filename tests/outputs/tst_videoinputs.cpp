// Video inputs: the camera input over scripted devices that feed real frames into its sink,
// and the NDI input over the fake runtime (scripted sources, padded BGRX and BGRA frames,
// captures that wait out their time-out).

#include "outputs/ndiabi.h"
#include "outputs/ndiruntime.h"
#include "outputs/videoinput.h"
#include "support/fakendiruntime.h"

#include <QGuiApplication>
#include <QMutex>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVideoFrame>

#include <cstring>

using namespace qiv;

namespace {

const QString fakePath = QStringLiteral(QIV_FAKE_NDI);

// What the scripted cameras did, shared with the test.
struct CameraScript
{
    QList<VideoInput::Source> devices{{"usb-1", "Front Camera"}, {"usb-2", "Capture Card"}};
    bool becomesActive = true;
    QString activated;
    QVideoFrameFormat::PixelFormat format = QVideoFrameFormat::Format_YUYV;
    QSize size{321, 180};
};

// A camera that, once active, puts a grey frame into the session's sink every 33 ms.
class ScriptedCameras : public CameraBackend
{
public:
    explicit ScriptedCameras(CameraScript *script) : m_script(script) { }

    QList<VideoInput::Source> devices() const override { return m_script->devices; }

    bool activate(const QString &deviceId, QMediaCaptureSession &session, QObject *owner) override
    {
        m_script->activated = deviceId;
        m_hasCamera = true;
        if (!m_script->becomesActive)
            return false;
        m_active = true;
        m_timer = new QTimer(owner);
        QVideoSink *sink = session.videoSink();
        const CameraScript *script = m_script;
        QObject::connect(m_timer, &QTimer::timeout, m_timer, [sink, script] {
            QVideoFrame frame(QVideoFrameFormat(script->size, script->format));
            frame.map(QVideoFrame::WriteOnly);
            // Y 126, U 128, V 128 in every layout: mid grey.
            for (int p = 0; p < frame.planeCount(); ++p)
                std::memset(frame.bits(p), p == 0 && script->format != QVideoFrameFormat::Format_YUYV
                                                   ? 126
                                                   : 128,
                            size_t(frame.mappedBytes(p)));
            if (script->format == QVideoFrameFormat::Format_YUYV)
                for (qsizetype i = 0; i < frame.mappedBytes(0); i += 2)
                    frame.bits(0)[i] = 126;
            frame.unmap();
            sink->setVideoFrame(frame);
        });
        m_timer->start(33);
        return true;
    }

    bool isActive() const override { return m_active; }
    bool hasCamera() const override { return m_hasCamera; }

    void release(QMediaCaptureSession &) override
    {
        delete m_timer;
        m_timer = nullptr;
        m_active = false;
        m_hasCamera = false;
    }

private:
    CameraScript *m_script;
    QTimer *m_timer = nullptr;
    bool m_active = false;
    bool m_hasCamera = false;
};

struct Received
{
    QMutex mutex;
    QList<QImage> images;
    QStringList threads;

    void add(const QImage &image)
    {
        QMutexLocker lock(&mutex);
        images.append(image);
        threads.append(QThread::currentThread()->objectName());
    }
    int count()
    {
        QMutexLocker lock(&mutex);
        return int(images.size());
    }
};

} // namespace

class TestVideoInputs : public QObject
{
    Q_OBJECT

    CameraScript m_script;
    test::FakeNdiRuntime m_fake;

private Q_SLOTS:
    void initTestCase()
    {
        QThread::currentThread()->setObjectName("gui");
        setCameraBackendFactory([this] { return std::make_unique<ScriptedCameras>(&m_script); });
        QVERIFY2(m_fake.load(fakePath), qPrintable(m_fake.errorString()));
    }

    void init()
    {
        m_script = CameraScript{};
        m_fake.reset();
        qputenv("QIV_NDI_DLL", QFile::encodeName(fakePath));
    }

    void cameraListsAndDelivers()
    {
        std::unique_ptr<VideoInput> input = makeCameraVideoInput();
        QCOMPARE(input->listSources(), m_script.devices);
        Received received;
        input->setFrameCallback([&received](const QImage &image) { received.add(image); });
        QVERIFY(input->open("usb-2"));
        QCOMPARE(m_script.activated, QString("usb-2"));
        QVERIFY(input->isOpen());
        QTRY_VERIFY(received.count() >= 3);
        const QImage first = received.images.first();
        QCOMPARE(first.size(), QSize(321, 180));
        QCOMPARE(first.format(), QImage::Format_RGB32);
        // Y 126 at video range with neutral chroma is grey 128.
        QCOMPARE(qRed(first.pixel(320, 100)), 128);
        QCOMPARE(received.threads.first(), QString("gui"));

        input->close();
        QVERIFY(!input->isOpen());
        const int after = received.count();
        QTest::qWait(120);
        QCOMPARE(received.count(), after);
    }

    void cameraRefusals_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("noDevices");
        QTest::addColumn<bool>("becomesActive");
        QTest::newRow("unplugged since listing") << "usb-9" << false << true;
        QTest::newRow("no camera at all") << "usb-1" << true << true;
        QTest::newRow("never becomes active") << "usb-1" << false << false;
    }

    void cameraRefusals()
    {
        QFETCH(QString, id);
        QFETCH(bool, noDevices);
        QFETCH(bool, becomesActive);
        if (noDevices)
            m_script.devices.clear();
        m_script.becomesActive = becomesActive;
        CameraVideoInput input;
        QVERIFY(!input.open(id));
        QVERIFY(!input.isOpen());
        // An id no camera has opens nothing, not the first camera in its place.
        if (id == "usb-9")
            QVERIFY(m_script.activated.isEmpty());
    }

    void ndiListsSources()
    {
        m_fake.setSources({"Pulpit Cam", "", "Slides PC"});
        std::unique_ptr<VideoInput> input = makeNdiVideoInput();
        QCOMPARE(input->listSources(),
                 QList<VideoInput::Source>({{"Pulpit Cam", "Pulpit Cam"}, {"Slides PC", "Slides PC"}}));
        qputenv("QIV_NDI_DLL", "/nonexistent/libndi.so.6");
        for (const char *name : {"NDI_RUNTIME_DIR_V6", "NDI_SDK_DIR"})
            qunsetenv(name);
        NdiVideoInput without;
        if (!ndiRuntimePath().isEmpty())
            QSKIP("an NDI runtime is installed on this machine");
        QVERIFY(without.listSources().isEmpty());
        QVERIFY(!without.open("Pulpit Cam"));
    }

    void ndiDeliversFrames_data()
    {
        QTest::addColumn<uint>("fourCc");
        QTest::addColumn<int>("format");
        QTest::newRow("BGRX") << uint(ndiabi::fourCcBgrx) << int(QImage::Format_RGB32);
        QTest::newRow("BGRA") << uint(ndiabi::fourCcBgra) << int(QImage::Format_ARGB32);
    }

    void ndiDeliversFrames()
    {
        QFETCH(uint, fourCc);
        QFETCH(int, format);
        // 33 pixels in rows padded to 160 bytes; B G R A = 10 20 30 128.
        m_fake.setVideo(fourCc, 33, 9, 160, 0x801E140Au);
        NdiVideoInput input;
        Received received;
        input.setFrameCallback([&received](const QImage &image) { received.add(image); });
        QVERIFY(!input.open(QString()));
        QVERIFY(input.open("Pulpit Cam"));
        QVERIFY(input.isOpen());
        QCOMPARE(m_fake.receiveCounts().source, QString("Pulpit Cam"));
        QTRY_VERIFY(received.count() >= 2);
        input.close();
        QVERIFY(!input.isOpen());
        const QImage image = received.images.first();
        QCOMPARE(image.size(), QSize(33, 9));
        QCOMPARE(int(image.format()), format);
        QCOMPARE(image.pixel(32, 8) & 0x00FFFFFFu, 0x001E140Au & 0x00FFFFFFu);
        QCOMPARE(image.pixel(32, 8), image.pixel(0, 0));
        QCOMPARE(received.threads.first(), QString("qiv-ndi-recv"));
        // Every frame handed out went back to the runtime.
        const test::FakeNdiRuntime::ReceiveCounts counts = m_fake.receiveCounts();
        QCOMPARE(counts.framesFreed, counts.framesOut);
    }

    void ndiWaitsForAMissingSource()
    {
        // No frames: every capture waits out its 200 ms and the loop goes on; close still ends.
        NdiVideoInput input;
        Received received;
        input.setFrameCallback([&received](const QImage &image) { received.add(image); });
        QVERIFY(input.open("Gone"));
        QTRY_VERIFY_WITH_TIMEOUT(m_fake.receiveCounts().captures >= 2, 3000);
        QCOMPARE(received.count(), 0);
        // The source comes back.
        m_fake.setVideo(ndiabi::fourCcBgrx, 4, 4, 16, 0xFF000000u);
        QTRY_VERIFY(received.count() >= 1);
        // Replacing the callback while frames arrive never waits for a running one.
        Received second;
        input.setFrameCallback([&second](const QImage &image) { second.add(image); });
        QTRY_VERIFY(second.count() >= 1);
        input.close();
    }
};

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    TestVideoInputs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_videoinputs.moc"
