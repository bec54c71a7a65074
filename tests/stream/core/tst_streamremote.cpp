/*
 * Checks how the remote's JSON messages are read and how the stream state is written back as JSON.
 * Each reading test takes its rows from the function of the same name ending in _data, parses the
 * row's message and hands the values to the reader under test. stateObject() goes the other way:
 * it fills a StreamControlCenter on a fake clock and compares the whole object sent. QTest runs
 * init() and cleanup() around every row, so rows share no home directory.
 */
#include "stream/core/streamcontrolcenter.h"
#include "stream/core/streamremote.h"
#include "support/fakeclock.h"
#include "support/temphome.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <memory>

using namespace qiv;

namespace {

// Text that doesn't parse gives an empty object and no error, so a typo in a row's JSON behaves
// like a message with no keys.
QJsonObject parse(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

class TestStreamRemote : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> m_home;

private Q_SLOTS:
    void initTestCase()
    {
        // QSettings built without arguments finds its storage by these two names, so they must be
        // set before the first test runs.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }
    void init() { m_home = std::make_unique<test::TempHome>(); }
    void cleanup() { m_home.reset(); }

    void actions_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<QString>("actions");
        QTest::newRow("action") << QByteArray(R"({"action":"goLive"})") << true << "[goLive]";
        // The array comes first and the single action is appended: three words plus endStream give
        // four actions, with the second goLive kept.
        QTest::newRow("actions, then action, duplicates kept")
                << QByteArray(R"({"actions":["startRecording","goLive","goLive"],"action":"endStream"})")
                << true << "[startRecording, goLive, goLive, endStream]";
        // Words are case-sensitive. The valid goLive is not returned either, so a request is never
        // carried out in part.
        QTest::newRow("one unknown word spoils all")
                << QByteArray(R"({"actions":["goLive","golive"]})") << false << "";
        QTest::newRow("a non-string element")
                << QByteArray(R"({"actions":["goLive",2]})") << false << "";
        QTest::newRow("actions not an array, action a number")
                << QByteArray(R"({"actions":"goLive","action":1})") << false << "";
        QTest::newRow("nothing") << QByteArray(R"({})") << false << "";
        // An empty list counts as no request at all, not as a request with zero actions.
        QTest::newRow("empty array") << QByteArray(R"({"actions":[]})") << false << "";
    }

    void actions()
    {
        QFETCH(QByteArray, message);
        const QJsonObject object = parse(message);
        // The single action is the first argument although it ends up last in the result. A key
        // that is absent arrives as an undefined QJsonValue.
        const auto actions = remoteActionsFromJson(object.value(QLatin1String("action")),
                                                   object.value(QLatin1String("actions")));
        QTEST(actions.has_value(), "reads");
        // Rows that must not read have no list to compare; their empty text is only a filler.
        if (actions)
            QTEST(StreamControlCenter::actionsText(*actions), "actions");
    }

    void countdown_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("seconds"); // 0: none
        QTest::newRow("10") << QByteArray(R"({"countdownSec":10})") << 10;
        // Too large a value is lowered, not refused: 120 becomes 60.
        QTest::newRow("capped at 60") << QByteArray(R"({"countdownSec":120})") << 60;
        QTest::newRow("0") << QByteArray(R"({"countdownSec":0})") << 0;
        QTest::newRow("negative") << QByteArray(R"({"countdownSec":-5})") << 0;
        // A fraction means no countdown; 2.5 is not rounded to 2 or 3.
        QTest::newRow("fraction") << QByteArray(R"({"countdownSec":2.5})") << 0;
        QTest::newRow("string") << QByteArray(R"({"countdownSec":"10"})") << 0;
        QTest::newRow("missing") << QByteArray(R"({})") << 0;
    }

    void countdown()
    {
        QFETCH(QByteArray, message);
        QFETCH(int, seconds);
        const auto read = remoteCountdownFromJson(parse(message).value(QLatin1String("countdownSec")));
        // A row's 0 stands for nullopt. The explicit optional gives both branches of the
        // conditional a common type.
        QCOMPARE(read, seconds ? std::optional<int>(seconds) : std::nullopt);
    }

    void holding_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<bool>("clear");
        // The enum's number: 0 is startingSoon, 1 beRightBack, 2 ended. Reordering the enum would
        // break these rows.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("endsIn"); // seconds; -1: none
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("onRoom");

        QTest::newRow("be right back, trimmed, ten minutes")
                << QByteArray(R"({"kind":"beRightBack","countdownSec":600,"text":"  Back soon \n"})")
                << true << false << 1 << 600 << "Back soon" << false;
        // 100000 s is more than a day, so the end lies 86400 s ahead.
        QTest::newRow("countdown capped at a day")
                << QByteArray(R"({"kind":"startingSoon","countdownSec":100000,"onRoom":true})")
                << true << false << 0 << 86400 << "" << true;
        // Only kind decides whether the message reads. Wrongly typed extras fall back one by one
        // to no end time, no text and onRoom false.
        QTest::newRow("bad countdown and onRoom ignored")
                << QByteArray(R"({"kind":"ended","countdownSec":1.5,"onRoom":"yes","text":7})")
                << true << false << 2 << -1 << "" << false;
        // A message that clears the screen still reads. Its text is dropped, and kind stays at 0.
        QTest::newRow("off") << QByteArray(R"({"kind":"off","text":"x"})") << true << true << 0
                             << -1 << "" << false;
        QTest::newRow("none") << QByteArray(R"({"kind":"none"})") << true << true << 0 << -1
                              << "" << false;
        QTest::newRow("capital letter") << QByteArray(R"({"kind":"StartingSoon"})") << false
                                        << false << 0 << -1 << "" << false;
        QTest::newRow("a number") << QByteArray(R"({"kind":1})") << false << false << 0 << -1
                                  << "" << false;
        QTest::newRow("missing") << QByteArray(R"({"text":"hi"})") << false << false << 0 << -1
                                 << "" << false;
    }

    void holding()
    {
        QFETCH(QByteArray, message);
        QFETCH(bool, reads);
        QFETCH(int, endsIn);
        // The reader gets the current time as an argument, so the end can be compared exactly:
        // 13:50 plus 600 s is 14:00.
        const QDateTime now(QDate(2026, 12, 20), QTime(13, 50));
        const auto request = holdingRequestFromJson(parse(message), now);
        QCOMPARE(request.has_value(), reads);
        // For a refused message the remaining columns are fillers and must not be compared.
        if (!request)
            return;
        QTEST(request->clear, "clear");
        QTEST(int(request->kind), "kind");
        QCOMPARE(request->endsAt, endsIn < 0 ? std::nullopt : std::optional(now.addSecs(endsIn)));
        QTEST(request->text, "text");
        QTEST(request->onRoom, "onRoom");
    }

    // Compares the complete object twice, first for an idle center and then with every part
    // filled. Both sides are QJsonObjects, so the order of keys doesn't matter, but an extra or
    // missing key fails.
    void stateObject()
    {
        const QDateTime now = QDateTime::fromString(QStringLiteral("2026-12-20T13:50:00.250Z"),
                                                    Qt::ISODateWithMs)
                                      .toLocalTime();
        test::FakeClock clock(now);
        StreamControlCenter center(clock);
        // Even with nothing going on all keys are present: absent values are null and empty lists
        // are [].
        QJsonObject empty = streamStateJson(center, std::nullopt);
        QCOMPARE(empty, parse(R"j({"type":"streamState","onAir":false,"live":false,)j"
                              R"j("recording":false,"testMode":false,"delaySec":0,)j"
                              R"j("endingInSec":null,"destinations":[],"holding":null,)j"
                              R"j("pending":[],"scheduled":[]})j"));

        StreamControlCenter::Status status;
        status.onAir = true;
        status.live = true;
        status.testMode = true;
        status.delaySec = 30;
        status.endingInSec = 12;
        status.destinations
                = {{QStringLiteral("YouTube"), StreamDestinationState::live, false},
                   {QStringLiteral("Church site"), StreamDestinationState::reconnecting, true}};
        // The lambda refers to status and doesn't copy it, so the center sees its current values
        // whenever it asks.
        center.statusProvider = [&] { return status; };
        // The status is already live, so goLive is dropped and only startRecording stays pending.
        // Its 9.5 s are sent as the whole number 10.
        center.request({StreamAction::startRecording, StreamAction::goLive},
                       {StreamControlSource::Kind::phoneRemote, QStringLiteral("Anna")}, false,
                       9.5);
        // With true as the third argument the request gets no countdown, hence secondsLeft null.
        // The empty detail gives the label "A scene" without brackets.
        center.request({StreamAction::endStream}, {StreamControlSource::Kind::scene, QString()},
                       true);
        StreamScheduleEntry weekly = makeScheduleEntry(
                QDateTime::fromString(QStringLiteral("2026-12-27T09:30:00Z"), Qt::ISODate),
                {StreamAction::goLive}, true);
        weekly.id = QStringLiteral("W");
        // Same time and actions as the weekly entry, but disabled, which keeps it out of the
        // scheduled list that is sent.
        StreamScheduleEntry off = weekly;
        off.id = QStringLiteral("OFF");
        off.enabled = false;
        center.addScheduleEntry(off);
        center.addScheduleEntry(weekly);

        HoldingScreen holding;
        holding.kind = HoldingScreen::beRightBack;
        // The message has no place in the expected object: a remote learns the kind, the end and
        // onRoom, not the text.
        holding.message = QStringLiteral("not sent");
        // The 400 ms are cut off in the output, and the local time is written in UTC with a Z.
        holding.endsAt = QDateTime::fromString(QStringLiteral("2026-12-20T14:00:00.400Z"),
                                               Qt::ISODateWithMs)
                                 .toLocalTime();
        // The raw strings need the delimiter j because "(Anna)" is followed by a quote, which
        // would end a plain raw string.
        QCOMPARE(streamStateJson(center, holding),
                 parse(R"j({"type":"streamState","onAir":true,"live":true,"recording":false,)j"
                       R"j("testMode":true,"delaySec":30,"endingInSec":12,)j"
                       R"j("destinations":[{"name":"YouTube","state":"live","onBackup":false},)j"
                       R"j({"name":"Church site","state":"reconnecting","onBackup":true}],)j"
                       R"j("holding":{"kind":"beRightBack","endsAt":"2026-12-20T14:00:00Z",)j"
                       R"j("onRoom":false},)j"
                       R"j("pending":[{"actions":["startRecording"],)j"
                       R"j("source":"The phone remote (Anna)","secondsLeft":10},)j"
                       R"j({"actions":["endStream"],"source":"A scene","secondsLeft":null}],)j"
                       R"j("scheduled":[{"id":"W","at":"2026-12-27T09:30:00Z",)j"
                       R"j("actions":["goLive"],"weekly":true}]})j"));
    }
};

QTEST_GUILESS_MAIN(TestStreamRemote)
#include "tst_streamremote.moc"
