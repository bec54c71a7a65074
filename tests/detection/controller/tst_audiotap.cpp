// The tap of captured audio: every block reaches it, on the capture thread, and a tap removed
// is never called after the setter returned.

#include "detection/controller/detectioncontroller.h"
#include "support/enginefixture.h"
#include "testtranscriber.h"

#include <QCoreApplication>
#include <QTest>

#include <atomic>

using namespace qiv;

class TestAudioTap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }

    void blocksReachTheTapUntilRemoved()
    {
        test::EngineFixture fixture;
        test::TestTranscriber *transcriber = nullptr;
        DetectionController controller(fixture.engine(), nullptr, [&] {
            auto made = std::make_unique<test::TestTranscriber>();
            transcriber = made.get();
            return made;
        });
        std::atomic<size_t> samples{0};
        std::atomic<bool> removed{false};
        std::atomic<int> late{0};
        controller.setAudioTap([&](const float *data, size_t count) {
            if (removed.load())
                ++late;
            if (count > 0 && data[0] == 0.5f)
                samples += count;
        });
        controller.start();
        transcriber->queueAudio(std::vector<float>(1600, 0.5f));
        transcriber->queueAudio(std::vector<float>(800, 0.5f));
        QTRY_COMPARE(samples.load(), size_t(2400));

        // Removed while blocks keep coming on the capture thread.
        transcriber->setContinuousAudio(0.25f);
        QTest::qWait(20);
        controller.setAudioTap({});
        removed.store(true);
        QTest::qWait(50);
        QCOMPARE(late.load(), 0);
        controller.stop();
    }
};

QTEST_GUILESS_MAIN(TestAudioTap)
#include "tst_audiotap.moc"
