// The stream panel's model as tables: the pages and their steps, the status of mixes of
// destination states with the vertical stream, and the live line.

#include "stream/panel/streampanelmodel.h"

#include "stream/engine/streamstatus.h"

#include <QtTest>

using namespace qiv;
using Page = StreamPanelPage;

Q_DECLARE_METATYPE(qiv::StreamPanelPage)
Q_DECLARE_METATYPE(qiv::StatusTone)

namespace {

// "L" live, "R" reconnecting, "C" connecting, "F" failed, "B" behind, "H" live but bad health.
QList<DestinationLiveState> states(const QString &letters)
{
    QList<StreamDestinationHealth> rows;
    for (QChar c : letters) {
        StreamDestinationHealth row;
        row.state = c == 'L' || c == 'H' ? 1 : c == 'R' ? 3 : c == 'C' ? 0 : c == 'B' ? 2 : 4;
        if (c == 'H') {
            row.healthKnown = true;
            row.healthLevel = 2;
        }
        rows.append(row);
    }
    return StreamPanelModel::destinationStates(rows);
}

} // namespace

class TestStreamPanelModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pages()
    {
        const QList<Page> all = StreamPanelModel::allPages();
        QCOMPARE(all.size(), 7);
        QStringList ids;
        for (int i = 0; i < all.size(); ++i) {
            QCOMPARE(int(all.at(i)), i);
            QCOMPARE(StreamPanelModel::shortcutNumber(all.at(i)), i + 1);
            ids.append(StreamPanelModel::pageId(all.at(i)));
            QVERIFY(!StreamPanelModel::pageTitle(all.at(i)).isEmpty());
        }
        QCOMPARE(ids, QStringList({"destinations", "sound", "video", "recording", "captions",
                                   "extras", "control"}));
        QCOMPARE(StreamPanelModel::pageTitle(Page::captions), QString("Captions & chapters"));
        QCOMPARE(StreamPanelModel::pageTitle(Page::control), QString("Schedule & control"));
        QCOMPARE(StreamPanelModel::pageId(Page(9)), QString());
        QCOMPARE(StreamPanelModel::pageTitle(Page(-1)), QString());
        QCOMPARE(StreamPanelModel::shortcutNumber(Page(7)), 0);
    }

    void pageFromId_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<Page>("page");
        QTest::newRow("captions") << "captions" << Page::captions;
        QTest::newRow("control") << "control" << Page::control;
        QTest::newRow("capital") << "Captions" << Page::destinations;
        QTest::newRow("empty") << "" << Page::destinations;
        QTest::newRow("other") << "lighting" << Page::destinations;
    }
    void pageFromId()
    {
        QFETCH(QString, id);
        QTEST(StreamPanelModel::pageFromId(id), "page");
    }

    void stepPage_data()
    {
        QTest::addColumn<Page>("from");
        QTest::addColumn<int>("delta");
        QTest::addColumn<Page>("to");
        QTest::newRow("up from the first") << Page::destinations << -1 << Page::destinations;
        QTest::newRow("down from the last") << Page::control << 1 << Page::control;
        QTest::newRow("two down") << Page::sound << 2 << Page::recording;
        QTest::newRow("far up") << Page::extras << -20 << Page::destinations;
        QTest::newRow("one up") << Page::video << -1 << Page::sound;
    }
    void stepPage()
    {
        QFETCH(Page, from);
        QFETCH(int, delta);
        QTEST(StreamPanelModel::stepPage(from, delta), "to");
    }

    void status_data()
    {
        QTest::addColumn<QString>("main");
        QTest::addColumn<QString>("vertical");
        QTest::addColumn<bool>("mainOnAir");
        QTest::addColumn<bool>("verticalOnAir");
        QTest::addColumn<bool>("liveWithoutStatuses");
        QTest::addColumn<QString>("text");
        QTest::addColumn<StatusTone>("tone");
        QTest::newRow("off air") << "LL" << "" << false << false << false << "OFF AIR"
                                 << StatusTone::offAir;
        QTest::newRow("starting") << "" << "" << true << false << false << "CONNECTING…"
                                  << StatusTone::attention;
        QTest::newRow("local test") << "" << "" << true << false << true << "● LIVE"
                                    << StatusTone::live;
        QTest::newRow("both live") << "LL" << "" << true << false << false << "● LIVE · 2 OF 2"
                                   << StatusTone::live;
        QTest::newRow("one reconnecting") << "LR" << "" << true << false << false
                                          << "1 OF 2 LIVE" << StatusTone::attention;
        QTest::newRow("reconnecting and failed") << "RF" << "" << true << false << false
                                                 << "RECONNECTING" << StatusTone::problem;
        QTest::newRow("failed and behind") << "FB" << "" << true << false << false
                                           << "NOT SENDING" << StatusTone::problem;
        QTest::newRow("both connecting") << "CC" << "" << true << false << false << "CONNECTING…"
                                         << StatusTone::attention;
        QTest::newRow("connecting and failed") << "CF" << "" << true << false << false
                                               << "NOT SENDING" << StatusTone::problem;
        QTest::newRow("live with bad health") << "LH" << "" << true << false << false
                                              << "1 OF 2 LIVE" << StatusTone::attention;
        QTest::newRow("vertical connecting") << "L" << "C" << true << true << false
                                             << "1 OF 2 LIVE" << StatusTone::attention;
        QTest::newRow("only the vertical") << "" << "L" << false << true << false
                                           << "● LIVE · 1 OF 1" << StatusTone::live;
    }
    void status()
    {
        QFETCH(QString, main);
        QFETCH(QString, vertical);
        StatusInput input;
        input.mainStates = states(main);
        input.verticalStates = states(vertical);
        QFETCH(bool, mainOnAir);
        QFETCH(bool, verticalOnAir);
        QFETCH(bool, liveWithoutStatuses);
        input.mainOnAir = mainOnAir;
        input.verticalOnAir = verticalOnAir;
        input.liveWithoutStatuses = liveWithoutStatuses;
        input.endingInSeconds = 4;
        input.now = QDateTime(QDate(2026, 3, 1), QTime(9, 0));
        const StreamPanelModel::Status status = StreamPanelModel::status(input);
        QTEST(status.text, "text");
        QTEST(status.tone, "tone");
        QCOMPARE(status.onAir, mainOnAir || verticalOnAir);
        QCOMPARE(status.endingInSeconds, status.onAir ? std::optional<int>(4) : std::nullopt);
        QCOMPARE(input.destinationStates().size(), main.size() + vertical.size());
    }

    // Delay and test mode show before Go Live too; the delay is held to what is offered.
    void delayAndTest_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<bool>("onAir");
        QTest::addColumn<QString>("text");
        QTest::newRow("off air") << 12 << false << "DELAY 12 s";
        QTest::newRow("on air") << 10 << true << "DELAY 10 s";
        QTest::newRow("too long") << 90 << false << "DELAY 60 s";
        QTest::newRow("negative") << -5 << false << "";
        QTest::newRow("none") << 0 << true << "";
    }
    void delayAndTest()
    {
        QFETCH(int, delay);
        QFETCH(bool, onAir);
        StatusInput input;
        input.delaySeconds = delay;
        input.testMode = true;
        input.mainOnAir = onAir;
        input.now = QDateTime(QDate(2026, 3, 1), QTime(9, 0));
        const StreamPanelModel::Status status = StreamPanelModel::status(input);
        QTEST(status.delayText, "text");
        QVERIFY(status.testMode);
        if (!onAir) {
            QCOMPARE(status.detail, StreamPanelModel::scheduleLine(input));
            QVERIFY(!status.endingInSeconds);
        } else {
            QCOMPARE(status.detail, StreamPanelModel::liveLine(input));
        }
    }

    void liveLine_data()
    {
        QTest::addColumn<int>("secondsAgo");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("kbps");
        QTest::addColumn<QString>("line");
        QTest::newRow("42 minutes") << 42 * 60 + 7 << 1080 << 30 << 6000
                                    << "00:42:07 on air · 1080p30 · 6 Mb/s";
        QTest::newRow("over an hour") << 3725 << 720 << 30 << 2500
                                      << "01:02:05 on air · 720p30 · 2.5 Mb/s";
        QTest::newRow("started in the future") << -30 << 1080 << 60 << 4500
                                               << "00:00:00 on air · 1080p60 · 4.5 Mb/s";
        QTest::newRow("not started") << INT_MIN << 720 << 30 << 3000 << "720p30 · 3 Mb/s";
    }
    void liveLine()
    {
        QFETCH(int, secondsAgo);
        StatusInput input;
        input.now = QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);
        if (secondsAgo != INT_MIN)
            input.startedAt = input.now.addSecs(-secondsAgo);
        QFETCH(int, height);
        QFETCH(int, fps);
        QFETCH(int, kbps);
        input.height = height;
        input.fps = fps;
        input.bitrateKbps = kbps;
        QTEST(StreamPanelModel::liveLine(input), "line");
    }
};

QTEST_GUILESS_MAIN(TestStreamPanelModel)
#include "tst_streampanelmodel.moc"
