// The main window's side of stream actions on a real stream controller: the mode badge.

#include "stream/panel/streammodebadge.h"

#include "recording/extras/streamextras.h"
#include "stream/core/streamsettings.h"
#include "stream/engine/streamcontroller.h"
#include "support/enginefixture.h"

#include <QSettings>
#include <QtTest>

#include <memory>

using namespace qiv;
using Status = StreamController::Status;

class TestStreamControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<test::EngineFixture>();
        m_stream = std::make_unique<StreamController>(m_fixture->engine());
        QSettings settings;
        settings.setValue(QStringLiteral("stream/resolution"), QStringLiteral("720p"));
        settings.setValue(QStringLiteral("stream/bitrateKbps"), 1500);
        StreamVideoSettings video;
        video.quality = QStringLiteral("speed");
        saveStreamVideoSettings(video);
    }
    void cleanup()
    {
        m_stream->stop();
        m_stream.reset();
        m_fixture.reset();
    }

    void modeBadgeText_data()
    {
        QTest::addColumn<bool>("test");
        QTest::addColumn<int>("delay");
        QTest::addColumn<QString>("text");
        QTest::newRow("both") << true << 10 << "TEST · DELAY 10 s";
        QTest::newRow("test") << true << 0 << "TEST";
        QTest::newRow("delay") << false << 45 << "DELAY 45 s";
        QTest::newRow("neither") << false << 0 << "";
    }
    void modeBadgeText()
    {
        QFETCH(bool, test);
        QFETCH(int, delay);
        QTEST(qiv::modeBadgeText(test, delay), "text");
    }

    // On air the badge says what the stream runs with; off air it hides whatever the settings.
    void modeBadge()
    {
        QSettings settings;
        settings.setValue("qiv.stream.testMode", true);
        settings.setValue("qiv.stream.testLocalOnly", true);
        settings.setValue("qiv.stream.delaySeconds", 10);
        QWidget bar;
        auto *badge = new StreamModeBadge(m_stream.get(), &bar);
        QVERIFY(badge->isHidden());
        QCOMPARE(startGoLive(m_stream.get()), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_stream->status(), Status::Live, 20000);
        QVERIFY(!badge->isHidden());
        QCOMPARE(badge->text(), QString("TEST · DELAY 10 s"));
        QCOMPARE(badge->toolTip(),
                 QString("Test mode: a rehearsal. Only test destinations (or nowhere) receive "
                         "this stream.\nViewers see everything this many seconds after it "
                         "happens."));
        m_stream->stop();
        QTRY_COMPARE(m_stream->status(), Status::Idle);
        QVERIFY(badge->isHidden());
        QCOMPARE(badge->toolTip(), QString());
    }

private:
    std::unique_ptr<test::EngineFixture> m_fixture;
    std::unique_ptr<StreamController> m_stream;
};

QTEST_MAIN(TestStreamControl)
#include "tst_streamcontrol.moc"
