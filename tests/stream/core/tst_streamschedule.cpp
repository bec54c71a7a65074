/*
 * Checks the stream schedule from its stored JSON to the requests it causes. The first tests cover
 * reading, writing and date arithmetic; the later ones build a StreamControlCenter on a fake
 * clock, give it entries through QSettings or addScheduleEntry() and call tick() by hand. Results
 * show in pending(), schedule(), the stored bytes, the log lines and the executed actions. The
 * time in m_now carries over from one test to the next, so a test that depends on it sets it
 * before makeCenter().
 */
#include "infolog.h"
#include "stream/core/streamcontrolcenter.h"
#include "stream/core/streamschedule.h"
#include "support/fakeclock.h"
#include "support/temphome.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLocale>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <time.h>

using namespace qiv;

namespace {

// A reference to the log's own list, not a copy: clearing it empties what has been gathered so
// far.
QStringList &g_log = test::InfoLog::lines();

// Without a time spec QDateTime means local time, so these values depend on the zone that main()
// sets.
QDateTime local(int y, int m, int d, int h, int min, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s));
}

// Returns the raw bytes, so tests can check the exact text and whether anything was written. A
// missing key gives an empty array, while a saved empty schedule gives "[]".
QByteArray stored()
{
    return QSettings().value(QLatin1String(kStreamScheduleKey)).toByteArray();
}

// Call it before makeCenter() to have the center start with these entries, as after a restart.
void store(const QList<StreamScheduleEntry> &entries)
{
    QSettings settings;
    saveSchedule(entries, settings);
}

} // namespace

// The local time zone is Europe/Berlin (set in main), so weeks cross daylight-saving changes.
class TestStreamSchedule : public QObject
{
    Q_OBJECT

private:
    // Lives for the whole run, unlike m_home, which is renewed for every test and row.
    std::unique_ptr<test::InfoLog> m_log;
    std::unique_ptr<test::TempHome> m_home;
    test::FakeClock m_clock;
    // Changing this alone moves no clock. makeCenter() passes it to m_clock; a test that lets time
    // pass afterwards must call setWallNow() itself.
    QDateTime m_now;
    // Filled by the executor from makeCenter() in the order the actions are carried out.
    QList<StreamAction> m_executed;

    // Builds a center that loads the stored schedule and records actions in m_executed instead of
    // performing them. It sets no statusProvider; a test that needs a certain stream status adds
    // its own.
    std::unique_ptr<StreamControlCenter> makeCenter()
    {
        // Until a test has set m_now it is invalid, and the fake clock then keeps the time it has.
        if (m_now.isValid())
            m_clock.setWallNow(m_now);
        auto center = std::make_unique<StreamControlCenter>(m_clock);
        center->executor = [this](StreamAction action) { m_executed.append(action); };
        return center;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        // The expected texts hold English names such as "Sun" and "Dec 20", so they must not
        // depend on the machine's language.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        m_log = std::make_unique<test::InfoLog>();
    }
    void cleanupTestCase() { m_log.reset(); }

    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        // The test object is the same for all tests, so actions and log lines of the previous one
        // would otherwise be counted again.
        m_executed.clear();
        g_log.clear();
    }
    void cleanup() { m_home.reset(); }

    void readEntries_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<qint64>("utcMs");
        QTest::addColumn<QString>("actions");
        QTest::addColumn<bool>("weekly");
        QTest::addColumn<bool>("enabled");

        // Times are stored as seconds since 2001-01-01 00:00 UTC, which is 978307200000 ms in Unix
        // time. The row also shows the defaults: not weekly, and enabled.
        QTest::newRow("the 2001 time base")
                << QByteArray(R"({"at":0,"actions":["goLive"]})") << true
                << qint64(978307200000) << "[goLive]" << false << true;
        // 1.0625 s is 1062.5 ms, rounded up to 1063, so the result ends in 201063.
        QTest::newRow("fraction, rounded to whole ms")
                << QByteArray(R"({"id":"A","at":1.0625,"actions":["endStream"],)"
                              R"("repeatsWeekly":true,"enabled":false})")
                << true << qint64(978307201063) << "[endStream]" << true << false;
        // Negative seconds are valid: -86400 is one day before the base.
        QTest::newRow("before the base")
                << QByteArray(R"({"id":"B","at":-86400,"actions":["startRecording"]})") << true
                << qint64(978220800000) << "[startRecording]" << false << true;
        // Unlike a remote message, a stored entry survives unknown words and keeps the known ones
        // in order. Flags that aren't booleans take their defaults, so "no" leaves the entry
        // enabled.
        QTest::newRow("unknown words and non-strings skipped")
                << QByteArray(R"({"at":5,"actions":["goLive","GoLive",3,"fly","endStream"],)"
                              R"("repeatsWeekly":"yes","enabled":"no"})")
                << true << qint64(978307205000) << "[goLive, endStream]" << false << true;
        QTest::newRow("at as a string") << QByteArray(R"({"at":"5","actions":["goLive"]})")
                                        << false << qint64(0) << "" << false << false;
        // An entry whose words are all unknown would have nothing to do, so it is dropped.
        QTest::newRow("no known action")
                << QByteArray(R"({"at":5,"actions":["golive","stop"]})") << false << qint64(0)
                << "" << false << false;
        QTest::newRow("no actions") << QByteArray(R"({"at":5})") << false << qint64(0) << ""
                                    << false << false;
    }

    void readEntries()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, kept);
        const auto entry = scheduleEntryFromJson(QJsonDocument::fromJson(json).object());
        QCOMPARE(entry.has_value(), kept);
        if (!kept)
            return;
        QTEST(entry->at.toMSecsSinceEpoch(), "utcMs");
        // The stored number is absolute, but the entry must hold local time, since weekly repeats
        // follow the wall clock.
        QCOMPARE(entry->at.timeSpec(), Qt::LocalTime);
        QTEST(StreamControlCenter::actionsText(entry->actions), "actions");
        QTEST(entry->repeatsWeekly, "weekly");
        QTEST(entry->enabled, "enabled");
        // A given id, one letter in these rows, is kept. Otherwise a new one is made: a UUID
        // without braces, 36 characters in capitals.
        if (json.contains("\"id\""))
            QVERIFY(entry->id.size() == 1);
        else
            QVERIFY(entry->id.size() == 36 && entry->id == entry->id.toUpper());
    }

    // Fixes the stored text byte by byte, then loads it again to show that nothing is lost.
    // QJsonObject sorts its keys, which gives the alphabetical order; 1500 ms after the base is
    // written as 1.5.
    void writtenForm()
    {
        StreamScheduleEntry entry;
        entry.id = QStringLiteral("E1");
        entry.at = QDateTime::fromMSecsSinceEpoch(978307201500, Qt::UTC).toLocalTime();
        entry.actions = {StreamAction::goLive, StreamAction::startRecording};
        entry.repeatsWeekly = true;
        store({entry});
        QCOMPARE(stored(), QByteArray(R"([{"actions":["goLive","startRecording"],"at":1.5,)"
                                      R"("enabled":true,"id":"E1","repeatsWeekly":true}])"));
        QSettings settings;
        QCOMPARE(loadSchedule(settings), QList<StreamScheduleEntry>{entry});
    }

    void loadingSortsAndSkips_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("missing") << QByteArray() << QStringList();
        QTest::newRow("not JSON") << QByteArray("[{") << QStringList();
        QTest::newRow("not an array") << QByteArray(R"({"at":1,"actions":["goLive"]})")
                                      << QStringList();
        // The number 7 and the entry with a null time are skipped without losing the rest, and 100
        // sorts before 900.
        QTest::newRow("sorted, bad elements dropped")
                << QByteArray(R"([{"id":"late","at":900,"actions":["endStream"]},7,)"
                              R"({"id":"bad","at":null,"actions":["goLive"]},)"
                              R"({"id":"early","at":100,"actions":["goLive"]}])")
                << QStringList{QStringLiteral("early"), QStringLiteral("late")};
    }

    void loadingSortsAndSkips()
    {
        QFETCH(QByteArray, text);
        // Writes the text directly, since saveSchedule() could not produce these broken forms.
        QSettings().setValue(QLatin1String(kStreamScheduleKey), text);
        QSettings settings;
        QStringList ids;
        for (const StreamScheduleEntry &entry : loadSchedule(settings))
            ids.append(entry.id);
        QTEST(ids, "ids");
        // A center that starts on the same stored text must end up with as many entries as
        // loadSchedule() returns.
        QCOMPARE(makeCenter()->schedule().size(), ids.size());
    }

    void nextTimeOfDay_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("next");
        // The result is strictly later than now, so a time that is just being reached counts for
        // the next day.
        QTest::newRow("exactly then: tomorrow")
                << local(2026, 12, 20, 10, 30) << local(2026, 12, 21, 10, 30);
        QTest::newRow("a second before: today")
                << local(2026, 12, 20, 10, 29, 59) << local(2026, 12, 20, 10, 30);
        QTest::newRow("a moment after: tomorrow")
                << QDateTime(QDate(2026, 12, 20), QTime(10, 30, 0, 1)) << local(2026, 12, 21, 10, 30);
    }

    void nextTimeOfDay()
    {
        QFETCH(QDateTime, now);
        // The test has the same name as the function, so without qiv:: the call would find the
        // member.
        QTEST(qiv::nextTimeOfDay(10, 30, now), "next");
    }

    void whenText()
    {
        StreamScheduleEntry entry = makeScheduleEntry(local(2026, 12, 20, 10, 30),
                                                      {StreamAction::goLive}, true);
        // A weekly entry is named by its weekday, a one-off by its date; 20 December 2026 is a
        // Sunday.
        QCOMPARE(entry.whenText(), QStringLiteral("Sun 10:30"));
        entry.repeatsWeekly = false;
        QCOMPARE(entry.whenText(), QStringLiteral("Dec 20 10:30"));
        QVERIFY(entry.enabled);
        QCOMPARE(entry.id, entry.id.toUpper());
    }

    void nextOccurrenceKeepsTheWallClock()
    {
        // 2026-03-29 is the change to summer time in Berlin.
        StreamScheduleEntry entry = makeScheduleEntry(local(2026, 3, 22, 10, 30),
                                                      {StreamAction::goLive}, true);
        // Asking at the entry's own time gives the following week, not the same moment again. This
        // lets a weekly entry move on once it has been handled.
        const auto next = entry.nextOccurrenceAfter(local(2026, 3, 22, 10, 30));
        QCOMPARE(*next, local(2026, 3, 29, 10, 30));
        // This week is an hour short: 604800 - 3600 = 601200 s. Adding seven times 86400 s would
        // land on 11:30.
        QCOMPARE(entry.at.secsTo(*next), 7 * 86400 - 3600);
        // From a Wednesday the next occurrence is the coming Sunday, so the weekday of the first
        // date is kept.
        QCOMPARE(*entry.nextOccurrenceAfter(local(2026, 4, 1, 8, 0)), local(2026, 4, 5, 10, 30));
        // Asked before the first date, it returns that date and not an earlier Sunday.
        QCOMPARE(*entry.nextOccurrenceAfter(local(2026, 3, 1, 8, 0)), local(2026, 3, 22, 10, 30));
        entry.repeatsWeekly = false;
        // A one-off has no next occurrence, even when its time is still ahead as it is here.
        QCOMPARE(entry.nextOccurrenceAfter(local(2026, 3, 1, 8, 0)), std::nullopt);
    }

    // At 10:59 the entry is 29 minutes late, just inside the 30 minutes after which it would be
    // skipped.
    void oneOffJustOverdueAtStartUp()
    {
        m_now = local(2026, 12, 20, 10, 59);
        store({makeScheduleEntry(local(2026, 12, 20, 10, 30), {StreamAction::goLive}, false)});
        auto center = makeCenter();
        QSignalSpy changed(center.get(), &StreamControlCenter::stateChanged);
        center->tick();
        QCOMPARE(center->pending().size(), 1);
        const StreamControlCenter::Request &request = center->pending().first();
        QCOMPARE(request.source, (StreamControlSource{StreamControlSource::Kind::schedule,
                                                      QStringLiteral("Dec 20 10:30")}));
        // The countdown of 10 s starts at the tick, not at the entry's time, so a late entry can
        // still be cancelled.
        QCOMPARE(*request.fireAt, m_now.addSecs(10));
        QCOMPARE(StreamControlCenter::sourceLabel(request.source),
                 QStringLiteral("The schedule (Dec 20 10:30)"));
        // The one-off is removed and saved as soon as its request exists, before it fires. A
        // restart during the countdown would not ask again.
        QVERIFY(center->schedule().isEmpty());
        QCOMPARE(stored(), QByteArray("[]"));
        QCOMPARE(changed.size(), 2); // the request, then the changed schedule
        QCOMPARE(g_log, QStringList{QStringLiteral("StreamControl: The schedule (Dec 20 10:30) asks "
                                                   "for [goLive] — in 10 s unless cancelled")});

        m_now = m_now.addSecs(10);
        // The clock now stands exactly at fireAt, which is enough for the request to fire.
        m_clock.setWallNow(m_now);
        center->tick();
        QCOMPARE(m_executed, QList<StreamAction>{StreamAction::goLive});
        // With no request pending and no entry left, there is nothing more to wait for.
        QVERIFY(!center->isTicking());
    }

    // Two hours late is beyond the limit: the entry makes no request, only a log line, and moves
    // to the next Sunday.
    void weeklyMissedMovesOn()
    {
        m_now = local(2026, 12, 20, 12, 30);
        StreamScheduleEntry entry = makeScheduleEntry(local(2026, 12, 20, 10, 30),
                                                      {StreamAction::goLive, StreamAction::startRecording},
                                                      true);
        store({entry});
        auto center = makeCenter();
        center->ensureTicking(); // as the host does at start-up
        center->tick();
        QCOMPARE(g_log, QStringList{QStringLiteral(
                                "StreamControl: scheduled [goLive, startRecording] at Sun 10:30 "
                                "was missed by more than 30 min — skipped")});
        QVERIFY(center->pending().isEmpty());
        QCOMPARE(center->schedule().size(), 1);
        QCOMPARE(center->schedule().first().at, local(2026, 12, 27, 10, 30));
        // The new date must also be in the settings, or the next start would find the missed one
        // again.
        QSettings settings;
        QCOMPARE(loadSchedule(settings).first().at, local(2026, 12, 27, 10, 30));
        QVERIFY(center->isTicking()); // an enabled entry keeps the tick going
    }

    // An entry is due at its exact time, and its next date keeps 10:30 although summer time begins
    // in between.
    void weeklyDueNowAcrossTheClockChange()
    {
        m_now = local(2026, 3, 22, 10, 30);
        auto center = makeCenter();
        center->addScheduleEntry(makeScheduleEntry(m_now, {StreamAction::goLive}, true));
        QVERIFY(center->isTicking());
        center->tick();
        QCOMPARE(center->pending().size(), 1);
        QCOMPARE(center->schedule().first().at, local(2026, 3, 29, 10, 30));
        // The request keeps its own text for the source, which stays valid after the entry has
        // moved to another date.
        QCOMPARE(center->pending().first().source.detail, QStringLiteral("Sun 10:30"));
        QCOMPARE(center->secondsLeft(center->pending().first()), 10);
    }

    // An entry whose action is already fulfilled makes no request but counts as handled: the
    // weekly one moves on and the one-off is removed. Otherwise each tick would ask again.
    void dueActionsThatHoldStillMoveOn()
    {
        m_now = local(2026, 12, 20, 10, 31);
        auto center = makeCenter();
        StreamControlCenter::Status live;
        // Being on air is enough for goLive to count as done.
        live.onAir = true;
        center->statusProvider = [&] { return live; };
        center->addScheduleEntry(makeScheduleEntry(local(2026, 12, 20, 10, 30),
                                                   {StreamAction::goLive}, true));
        center->addScheduleEntry(makeScheduleEntry(local(2026, 12, 20, 10, 15),
                                                   {StreamAction::goLive}, false));
        // Only the two lines from the tick are to be counted, not anything logged while adding.
        g_log.clear();
        center->tick();
        QCOMPARE(g_log.size(), 2);
        for (const QString &line : std::as_const(g_log))
            QVERIFY2(line.endsWith(QStringLiteral("asked for [goLive] — already so")), qPrintable(line));
        QVERIFY(center->pending().isEmpty());
        QCOMPARE(center->schedule().size(), 1);
        QCOMPARE(center->schedule().first().at, local(2026, 12, 27, 10, 30));
    }

    // A disabled entry is left alone when its time comes: no request, no new date and no write to
    // the settings. With nothing else to do, the tick stops itself.
    void disabledEntriesWait()
    {
        m_now = local(2026, 12, 20, 11, 0);
        auto center = makeCenter();
        StreamScheduleEntry entry = makeScheduleEntry(local(2026, 12, 20, 10, 45),
                                                      {StreamAction::goLive}, true);
        entry.enabled = false;
        center->addScheduleEntry(entry);
        QVERIFY(center->isTicking()); // adding starts it, also for a disabled entry
        const QByteArray before = stored();
        center->tick();
        QVERIFY(center->pending().isEmpty());
        QCOMPARE(center->schedule().first(), entry);
        QCOMPARE(stored(), before);
        QVERIFY(!center->isTicking());

        // Enabled again 15 minutes after its time: it still runs.
        entry.enabled = true;
        // The entry still has its date of 10:45, because the tick didn't move it while it was
        // disabled. The update must also start the tick again, or nobody would look at it.
        center->updateScheduleEntry(entry);
        QVERIFY(center->isTicking());
        center->tick();
        QCOMPARE(center->pending().size(), 1);
        QCOMPARE(center->schedule().first().at, local(2026, 12, 27, 10, 45));
    }

    void updateAndRemoveRules()
    {
        m_now = local(2026, 12, 20, 8, 0);
        auto center = makeCenter();
        StreamScheduleEntry later = makeScheduleEntry(local(2026, 12, 20, 10, 30),
                                                      {StreamAction::goLive}, true);
        StreamScheduleEntry earlier = makeScheduleEntry(local(2026, 12, 20, 9, 0),
                                                        {StreamAction::startRecording}, false);
        center->addScheduleEntry(later);
        center->addScheduleEntry(earlier);
        QCOMPARE(center->schedule().first(), earlier); // kept sorted

        QSignalSpy changed(center.get(), &StreamControlCenter::stateChanged);
        const QByteArray before = stored();
        // An unknown id must not add an entry. Its time of 7:00 would put it first in the list if
        // it did.
        StreamScheduleEntry stranger = later;
        stranger.id = QStringLiteral("NOBODY");
        stranger.at = local(2026, 12, 20, 7, 0);
        center->updateScheduleEntry(stranger);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(stored(), before);

        // Moving the entry from 10:30 to 8:30 puts it before the 9:00 one, so an update has to
        // sort again.
        later.at = local(2026, 12, 20, 8, 30);
        later.actions = {StreamAction::endStream};
        center->updateScheduleEntry(later);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(center->schedule().first(), later);

        // Emptying the settings shows whether the next call writes. Removing an unknown id changes
        // no entry, yet it still signals and saves the whole list.
        QSettings().remove(QLatin1String(kStreamScheduleKey));
        center->removeScheduleEntry(QStringLiteral("NOBODY"));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(center->schedule().size(), 2);
        QSettings settings;
        QCOMPARE(loadSchedule(settings), center->schedule()); // saved anyway

        center->removeScheduleEntry(later.id);
        QCOMPARE(center->schedule(), QList<StreamScheduleEntry>{earlier});
        QCOMPARE(loadSchedule(settings), center->schedule());
    }
};

// The zone is set before the application object and the tests exist, because both Qt and the C
// library take local time from TZ. tzset() makes the library read the new value.
int main(int argc, char **argv)
{
    qputenv("TZ", "Europe/Berlin");
    tzset();
    QCoreApplication app(argc, argv);
    TestStreamSchedule test;
    // The result is 0 only if all tests passed, so it serves as the exit code.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_streamschedule.moc"
