// The stream panel's model as tables: the pages and their steps, the status of mixes of
// destination states with the vertical stream, and the live line.

#include "stream/panel/streampanelmodel.h"

#include "stream/core/streamschedule.h"
#include "stream/engine/streamstatus.h"

#include <QTimeZone>
#include <QtTest>

using namespace qiv;
using Page = StreamPanelPage;

Q_DECLARE_METATYPE(qiv::StreamPanelPage)
Q_DECLARE_METATYPE(qiv::StatusTone)
Q_DECLARE_METATYPE(QList<qiv::StreamScheduleEntry>)

namespace {

// "L" live, "R" reconnecting, "C" connecting, "F" failed, "B" behind, "H" live but bad health.
QList<DestinationLiveState> states(const QString &letters)
{
    QList<StreamDestinationHealth> rows;
    for (QChar c : letters) {
        StreamDestinationHealth row;
        row.state = StreamDestinationState(c == 'L' || c == 'H' ? 1
                                           : c == 'R'           ? 3
                                           : c == 'C'           ? 0
                                           : c == 'B'           ? 2
                                                                : 4);
        if (c == 'H') {
            row.healthKnown = true;
            row.healthLevel = StreamHealthLevel::problem;
        }
        rows.append(row);
    }
    return StreamPanelModel::destinationStates(rows);
}

const QTimeZone kBerlin("Europe/Berlin");

QDateTime berlin(int month, int day, int hour, int minute)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), kBerlin);
}

StreamScheduleEntry entry(const QDateTime &at, QList<StreamAction> actions, bool weekly,
                          bool enabled = true)
{
    StreamScheduleEntry e = makeScheduleEntry(at, actions, weekly);
    e.enabled = enabled;
    return e;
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
        QTest::addColumn<int>("offAirFor");
        QTest::addColumn<QString>("line");
        QTest::newRow("42 minutes") << 42 * 60 + 7 << 1080 << 30 << 6000 << INT_MIN
                                    << "00:42:07 on air · 1080p30 · 6 Mb/s";
        QTest::newRow("over an hour") << 3725 << 720 << 30 << 2500 << INT_MIN
                                      << "01:02:05 on air · 720p30 · 2.5 Mb/s";
        QTest::newRow("started in the future") << -30 << 1080 << 60 << 4500 << INT_MIN
                                               << "00:00:00 on air · 1080p60 · 4.5 Mb/s";
        QTest::newRow("not started") << INT_MIN << 720 << 30 << 3000 << INT_MIN
                                     << "720p30 · 3 Mb/s";
        // While every connection is down the clock counts the outage, not the time on air.
        QTest::newRow("off air") << 3725 << 720 << 30 << 2500 << 37
                                 << "00:00:37 off air · 720p30 · 2.5 Mb/s";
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
        QFETCH(int, offAirFor);
        if (offAirFor != INT_MIN)
            input.offAirSince = input.now.addSecs(-offAirFor);
        QTEST(StreamPanelModel::liveLine(input), "line");
    }

    // In an English locale with a 24-hour short time and the Berlin time zone.
    void scheduleLine_data()
    {
        using A = StreamAction;
        QTest::addColumn<QList<StreamScheduleEntry>>("schedule");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("line");
        const QDateTime saturday = berlin(3, 7, 12, 0);
        QTest::newRow("weekly")
                << QList{entry(berlin(3, 1, 9, 45), {A::goLive, A::startRecording}, true)}
                << saturday << "Next: Go live + Start recording at 09:45 (Sunday, weekly)";
        QTest::newRow("recording only ignored")
                << QList{entry(berlin(3, 7, 13, 0), {A::startRecording}, false),
                         entry(berlin(3, 7, 15, 0), {A::goLive}, false)}
                << saturday << "Next: Go live at 15:00 (Saturday 7 Mar)";
        QTest::newRow("disabled ignored")
                << QList{entry(berlin(3, 8, 9, 0), {A::goLive}, true, false)} << saturday << "";
        QTest::newRow("one-off passed")
                << QList{entry(berlin(3, 7, 11, 0), {A::goLive}, false)} << saturday << "";
        QTest::newRow("one-off now") << QList{entry(saturday, {A::goLive}, false)} << saturday
                                     << "";
        QTest::newRow("weekly an hour ago")
                << QList{entry(berlin(3, 7, 11, 0), {A::goLive}, true),
                         entry(berlin(3, 13, 12, 0), {A::goLive}, false)}
                << saturday << "Next: Go live at 12:00 (Friday 13 Mar)";
        QTest::newRow("weekly now")
                << QList{entry(saturday, {A::goLive}, true)} << saturday
                << "Next: Go live at 12:00 (Saturday, weekly)";
        QTest::newRow("earliest wins")
                << QList{entry(berlin(3, 10, 19, 30), {A::goLive}, false),
                         entry(berlin(3, 1, 9, 45), {A::goLive, A::startRecording}, true)}
                << saturday << "Next: Go live + Start recording at 09:45 (Sunday, weekly)";
        QTest::newRow("first of a tie")
                << QList{entry(berlin(3, 8, 9, 45), {A::goLive}, false),
                         entry(berlin(3, 1, 9, 45), {A::goLive, A::startRecording}, true)}
                << saturday << "Next: Go live at 09:45 (Sunday 8 Mar)";
        // Summer time begins on 29 March: the weekly entry keeps its 09:45.
        QTest::newRow("across the clock change")
                << QList{entry(berlin(3, 22, 9, 45), {A::goLive}, true)} << berlin(3, 22, 10, 0)
                << "Next: Go live at 09:45 (Sunday, weekly)";
        QTest::newRow("in the time zone of now")
                << QList{entry(QDateTime(QDate(2026, 3, 7), QTime(14, 0), Qt::UTC), {A::goLive},
                               false)}
                << saturday << "Next: Go live at 15:00 (Saturday 7 Mar)";
        QTest::newRow("nothing") << QList<StreamScheduleEntry>() << saturday << "";
    }
    void scheduleLine()
    {
        QFETCH(QList<StreamScheduleEntry>, schedule);
        QFETCH(QDateTime, now);
        StatusInput input;
        input.schedule = schedule;
        input.now = now;
        input.locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
        QTEST(StreamPanelModel::scheduleLine(input), "line");
        QTEST(StreamPanelModel::status(input).detail, "line");
    }

    // The next occurrence across the clock change is a week of local days later.
    void clockChange()
    {
        const StreamScheduleEntry weekly = entry(berlin(3, 22, 9, 45), {StreamAction::goLive}, true);
        const std::optional<QDateTime> next = weekly.nextOccurrenceAfter(berlin(3, 22, 10, 0));
        QVERIFY(next);
        QCOMPARE(next->toTimeZone(kBerlin).time(), QTime(9, 45));
        QCOMPARE(berlin(3, 22, 9, 45).secsTo(*next), 7 * 86400 - 3600);
    }
};

QTEST_GUILESS_MAIN(TestStreamPanelModel)
#include "tst_streampanelmodel.moc"
