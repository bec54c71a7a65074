// The phone remote in the main window: its start at launch, Workspace › Start / Stop
// Remote Server, the status bar and the on/off setting. Runs in a network namespace.

#include "remote/remoteaccessstore.h"
#include "remote/remoteserver.h"
#include "shell/menuentries.h"
#include "shell/shellwindow.h"
#include "support/enginefixture.h"
#include "support/temphome.h"
#include "workspaces/cueplanmodel.h"
#include "workspaces/cueplansidebar.h"
#include "workspaces/cueplanview.h"
#include "workspaces/stageworkspace.h"
#include "engine/revozoruvengine.h"
#include "support/englishplurals.h"

#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTcpServer>
#include <QTest>
#include <QWebSocket>

#include <memory>

using namespace qiv;

namespace {

// Finds the action by its exact menu text, so a reworded entry gives nullptr here. The tests
// trigger the returned action, which takes the same path as a click in the menu.
QAction *remoteEntry(ShellWindow &window)
{
    for (const MenuEntry &e : menuEntries(window.menuBar())) {
        if (e.text == QStringLiteral("Start / Stop Remote Server"))
            return e.action;
    }
    return nullptr;
}

} // namespace

class TestShellRemote : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void startsAtLaunchAndToggles();
    void busyPort();
    void followsTheSetting();
    void notStartedWhenSwitchedOffOrInTestMode();
    void aPhoneLooksVersesUp();
    void theOrderThePlanShowsIsFollowed_data();
    void theOrderThePlanShowsIsFollowed();
    void aPhoneShortensTheLiveSong_data();
    void aPhoneShortensTheLiveSong();
    void aPhonesLongSongNextInThePlan();

private:
    // Created in initTestCase() after the skip check, so it stays null when the tests are skipped.
    // One home serves the whole class, which is why a setting written by one test is still there
    // in the next.
    std::unique_ptr<test::TempHome> m_home;
};

void TestShellRemote::initTestCase()
{
    test::useEnglishPlurals();
    // The tests bind the fixed port 7001, which anything else on the machine could hold. A skip in
    // initTestCase() skips all test functions of the class, not just this one.
    if (qgetenv("QIV_IN_NETNS") != "1")
        QSKIP("starts the phone remote: runs only in a network namespace of its own");
    // A default-constructed QSettings takes its location from these two names, so they are set
    // before the first one is used below.
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    m_home = std::make_unique<test::TempHome>();
    m_home->keepServicesLocal();
    QSettings().setValue(QStringLiteral("update/checkOnLaunch"), false);
    // The environment belongs to the process, so this holds for every window the tests build
    // later. It has to be set before the first ShellWindow.
    qputenv("QIV_NO_LAUNCH_SHEETS", "1");
}

void TestShellRemote::startsAtLaunchAndToggles()
{
    ShellWindow window;
    // Looked up before the event loop has turned: the entry must exist and be enabled straight
    // after construction, whether or not the server has started yet.
    QAction *entry = remoteEntry(window);
    QVERIFY(entry);
    QVERIFY(entry->isEnabled());
    QVERIFY(entry->property("waitsFor").toString().isEmpty());
    QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));

    // On by default: started from the first turns of the event loop.
    QTRY_VERIFY(window.remoteServer() && window.remoteServer()->isRunning());
    // Kept to compare after the stop and restart below, which must reuse this object rather than
    // make a new one.
    RemoteServer *remote = window.remoteServer();
    QCOMPARE(remote->port(), quint16(7001));
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Remote: ") + remote->baseUrl());

    // A phone that asks is counted as waiting too.
    QWebSocket phone;
    phone.open(QUrl(QStringLiteral("ws://127.0.0.1:7001/")));
    QTRY_COMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("Remote: %1  ·  1 device  ·  1 waiting for approval")
                         .arg(remote->baseUrl()));

    // The checks after the trigger don't wait, so stopping, the status text and the stored setting
    // must all be done when trigger() returns. The phone's socket learns of the close through the
    // event loop, hence the QTRY for its state.
    entry->trigger();
    QVERIFY(!remote->isRunning());
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Remote stopped"));
    QVERIFY(!remoteServerEnabled());
    // Reads the raw key as well as remoteServerEnabled(), which pins down where and how the switch
    // is stored.
    QCOMPARE(QSettings().value(QStringLiteral("remote/enabled")).toString(), QStringLiteral("false"));
    QTRY_COMPARE(phone.state(), QAbstractSocket::UnconnectedState);

    entry->trigger();
    QVERIFY(remote->isRunning());
    QCOMPARE(window.remoteServer(), remote);
    QVERIFY(remoteServerEnabled());
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Remote: ") + remote->baseUrl());
}

void TestShellRemote::busyPort()
{
    // With the setting off, the window makes no start of its own at launch. The bind attempt that
    // fails below is then surely the one from the menu entry.
    setRemoteServerEnabled(false);
    ShellWindow window;
    QTcpServer holder;
    // Listening on any address takes the port on all interfaces, so the window's own bind must
    // fail whichever address it uses.
    QVERIFY(holder.listen(QHostAddress::Any, 7001));
    remoteEntry(window)->trigger();
    // A failed start still leaves a server object behind, one that isn't running. The setting
    // reads off afterwards, and once the port is free the second trigger has to start the server,
    // not stop it.
    QVERIFY(window.remoteServer());
    QVERIFY(!window.remoteServer()->isRunning());
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Remote: failed to bind :7001"));
    QVERIFY(!remoteServerEnabled());
    holder.close();
    remoteEntry(window)->trigger();
    QVERIFY(window.remoteServer()->isRunning());
}

void TestShellRemote::followsTheSetting()
{
    setRemoteServerEnabled(false);
    ShellWindow window;
    // A start at launch comes from the event loop, so right after construction there would be no
    // server in any case. The wait gives a wrong start time to happen before the check.
    QTest::qWait(20);
    QVERIFY(!window.remoteServer());
    setRemoteServerEnabled(true);
    // No wait here: the setter must reach the open window before it returns. The first switch to
    // on creates the server object, and the switch to off stops it but keeps it, as the last check
    // dereferences it.
    QVERIFY(window.remoteServer() && window.remoteServer()->isRunning());
    setRemoteServerEnabled(false);
    QVERIFY(!window.remoteServer()->isRunning());
}

void TestShellRemote::notStartedWhenSwitchedOffOrInTestMode()
{
    // The setting is on, so test mode alone has to hold the start back.
    setRemoteServerEnabled(true);
    QStandardPaths::setTestModeEnabled(true);
    {
        ShellWindow window;
        QTest::qWait(20);
        QVERIFY(!window.remoteServer());
    }
    // Test mode applies to the whole process. The window is destroyed at the end of the block
    // above, before the mode is switched off, so it spends its whole life in test mode and the
    // next tests run without it.
    QStandardPaths::setTestModeEnabled(false);
}

// The window's Bible library is read once the first phone comes in; an approved phone then
// finds verses in it.
void TestShellRemote::aPhoneLooksVersesUp()
{
    setRemoteServerEnabled(true);
    // Approved before the phone connects, so it is let in without waiting for anyone. The address
    // is the loopback one the phone's connection comes from.
    RemoteAccessStore::instance()->approve(QStringLiteral("127.0.0.1"), QString());
    ShellWindow window;
    QTRY_VERIFY(window.remoteServer() && window.remoteServer()->isRunning());
    QWebSocket phone;
    QList<QJsonObject> messages;
    // Connected before open(), so the first message can't be missed. Text that isn't a JSON object
    // would be appended as an empty object and match no type.
    connect(&phone, &QWebSocket::textMessageReceived, &phone, [&messages](const QString &text) {
        messages.append(QJsonDocument::fromJson(text.toUtf8()).object());
    });
    phone.open(QUrl(QStringLiteral("ws://127.0.0.1:7001/")));
    // The search goes out only after the cue list has come, which shows that the connection is up
    // and the phone was let in. A message sent on a socket that isn't open yet would be lost.
    QTRY_VERIFY(std::any_of(messages.cbegin(), messages.cend(), [](const QJsonObject &m) {
        return m.value(QStringLiteral("type")).toString() == QLatin1String("cues");
    }));
    const QJsonObject search{{QStringLiteral("type"), QStringLiteral("search")},
                             {QStringLiteral("scope"), QStringLiteral("bible")},
                             {QStringLiteral("query"), QStringLiteral("John 3:16")}};
    // One attempt: sends the search and looks at the newest message that came back within 5
    // seconds. A message of another kind has no "results", which reads as an empty array and
    // counts as not found. QTRY_VERIFY then calls this again with a fresh search, so a library
    // that is still being read doesn't fail the test.
    const auto found = [&] {
        messages.clear();
        phone.sendTextMessage(
                QString::fromUtf8(QJsonDocument(search).toJson(QJsonDocument::Compact)));
        if (!QTest::qWaitFor([&] { return !messages.isEmpty(); }, 5000))
            return false;
        const QJsonArray results = messages.last().value(QStringLiteral("results")).toArray();
        return !results.isEmpty()
               && results.first().toObject().value(QStringLiteral("title")).toString()
                          == QLatin1String("John 3:16");
    };
    QTRY_VERIFY(found());
    RemoteAccessStore::instance()->forget(QStringLiteral("127.0.0.1"));
}

void TestShellRemote::theOrderThePlanShowsIsFollowed_data()
{
    // The plan lists the first four cues, "Notices" is unassigned. "dragged" is dropped on the
    // row of "onto" in its section.
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("onto");
    QTest::addColumn<QStringList>("order");
    // In all rows the dragged cue lands directly before the cue it is dropped on. Here Picture
    // moves from third place to second, within the plan.
    QTest::newRow("a row of the plan")
            << "Picture" << "Holy, Holy, Holy"
            << QStringList{"Amazing Grace", "Picture", "Holy, Holy, Holy", "Doxology", "Notices"};
    // Amazing Grace goes from first place to fourth, behind the three cues left in the plan and
    // ahead of Notices.
    QTest::newRow("the unassigned row")
            << "Amazing Grace" << "Notices"
            << QStringList{"Holy, Holy, Holy", "Picture", "Doxology", "Amazing Grace", "Notices"};
    // The opposite direction: Notices, last and outside the plan, moves to fourth place and pushes
    // Doxology to the end.
    QTest::newRow("an unassigned cue onto the plan")
            << "Notices" << "Doxology"
            << QStringList{"Amazing Grace", "Holy, Holy, Holy", "Picture", "Notices", "Doxology"};
}

// After a drop in the cue plan, the rows' numbers, Next, NEXT UP and the phone's cue list all
// go by the order the cue plan shows, also after a restart.
void TestShellRemote::theOrderThePlanShowsIsFollowed()
{
    QFETCH(QString, dragged);
    QFETCH(QString, onto);
    QFETCH(QStringList, order);
    setRemoteServerEnabled(true);
    RemoteAccessStore::instance()->approve(QStringLiteral("127.0.0.1"), QString());
    // append() hands back each cue's id, while the data rows know cues by title. This maps one to
    // the other.
    QHash<QString, QString> ids;
    QString planId;
    {
        ShellWindow window;
        RevozoruvEngine *engine = window.engine();
        // Empties the running order first, so the five cues below are the only ones and sit at
        // indexes 0 to 4.
        engine->removeCuesWhere([](const Cue &) { return true; });
        // Two slides per cue: slide index 1 is the last one, and two steps of Next cross exactly
        // one cue. The stepping loop further down depends on this.
        for (const QString &title : {QStringLiteral("Amazing Grace"), QStringLiteral("Holy, Holy, Holy"),
                                     QStringLiteral("Picture"), QStringLiteral("Doxology"),
                                     QStringLiteral("Notices")})
            ids.insert(title, engine->runningOrder().append(test::textCue(title, 2)));
        // Notices is left out of the list, so it becomes the unassigned cue.
        planId = engine->runningOrder().saveServiceTemplateFromCues(
                QStringLiteral("Sunday"),
                {ids["Amazing Grace"], ids["Holy, Holy, Holy"], ids["Picture"], ids["Doxology"]});
        QTRY_VERIFY(window.remoteServer() && window.remoteServer()->isRunning());
        QWebSocket phone;
        QList<QJsonObject> lists;
        connect(&phone, &QWebSocket::textMessageReceived, &phone, [&lists](const QString &text) {
            const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
            if (message.value(QStringLiteral("type")).toString() == QLatin1String("cues"))
                lists.append(message);
        });
        phone.open(QUrl(QStringLiteral("ws://127.0.0.1:7001/")));
        QTRY_VERIFY(!lists.isEmpty());

        auto *sidebar = window.findChild<CuePlanSidebar *>();
        QVERIFY(sidebar);
        // A row below 0 means the plan doesn't hold the target cue, and the null id then stands
        // for the unassigned section. For "Notices" as target this gives QString(), for "Doxology"
        // the plan's id.
        const QString section = sidebar->cueModel()->rowOf(ids[onto], planId) >= 0 ? planId : QString();
        const std::optional<CueDrop> drop = sidebar->cueView()->dropOnRow(
                ids[dragged], sidebar->cueModel()->rowOf(ids[onto], section));
        QVERIFY(drop);
        // Dropped just before the move, so that the wait further down is met by a list sent after
        // it and not by the one the phone got on connecting.
        lists.clear();
        // Emits the view's signal with the values dropOnRow() worked out. This runs what is
        // connected to a real drop without simulating the mouse.
        Q_EMIT sidebar->cueView()->cueDropped(ids[dragged], drop->planId, drop->beforeCueId);

        // The rows: each plan's cues in running order, numbered one after another.
        QStringList shown;
        QList<int> numbers;
        const CuePlanModel *model = sidebar->cueModel();
        // The model also has rows that aren't cues, and these are passed over. state.index counts
        // from 0, the number compared here from 1.
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->item(row).kind != CuePlanItem::Kind::cue)
                continue;
            shown << model->item(row).state.title;
            numbers << model->item(row).state.index + 1;
        }
        QCOMPARE(shown, order);
        // The parentheses around the list keep the preprocessor from taking its commas as
        // separators of macro arguments.
        QCOMPARE(numbers, (QList<int>{1, 2, 3, 4, 5}));

        // The phone's list.
        QTRY_VERIFY(!lists.isEmpty());
        QStringList listed;
        for (const QJsonValue &cue : lists.last().value(QStringLiteral("cues")).toArray())
            listed << cue.toObject().value(QStringLiteral("title")).toString();
        QCOMPARE(listed, order);

        // Next and NEXT UP from the last slide of each cue.
        window.triggerMenuAction(QStringLiteral("Cue Plan"));
        auto *nextUp = window.findChild<QLabel *>(QStringLiteral("NextUpHeading"));
        QVERIFY(nextUp);
        // Starts on the second and last slide of the first cue, where the heading has to name the
        // cue that follows.
        engine->live().goLive(0, 1);
        QStringList followed{engine->live().liveCue()->title};
        for (int i = 1; i < order.size(); ++i) {
            QCOMPARE(nextUp->text(), order.at(i).toUpper());
            // The first step enters cue i on its first slide, the second reaches its last. For i =
            // 1 that is (0, 1) to (1, 0) to (1, 1), after which the heading must name order.at(2).
            engine->live().next();
            engine->live().next();
            followed << engine->live().liveCue()->title;
        }
        QCOMPARE(followed, order);
    }
    // The first window, its engine and the phone are gone with the block above, so this window can
    // only have the order from what was stored.
    ShellWindow reopened;
    QStringList titles;
    for (const Cue &cue : reopened.engine()->runningOrder().cues())
        titles << cue.title;
    QCOMPARE(titles, order);
    RemoteAccessStore::instance()->forget(QStringLiteral("127.0.0.1"));
}

void TestShellRemote::aPhoneShortensTheLiveSong_data()
{
    QTest::addColumn<int>("sections");
    // A slide index from 0, so slide 10 is 9. In each row the live slide is one of those removed
    // (live >= kept), which makes the song's new last slide the expected one.
    QTest::addColumn<int>("live");
    QTest::addColumn<int>("kept");
    QTest::newRow("12 to 2 on slide 10") << 12 << 9 << 2;
    QTest::newRow("12 to 2 on slide 3") << 12 << 2 << 2;
    QTest::newRow("6 to 4 on slide 5") << 6 << 4 << 4;
    QTest::newRow("the last slide removed while live") << 12 << 11 << 11;
}

// The song live on the audience screens, the Stage workspace in view, a phone takes sections
// off it: the program goes on, its live slide one of the song's (its last when the live one
// went), and the phone is told so.
void TestShellRemote::aPhoneShortensTheLiveSong()
{
    QFETCH(int, sections);
    QFETCH(int, live);
    QFETCH(int, kept);
    setRemoteServerEnabled(true);
    RemoteAccessStore::instance()->approve(QStringLiteral("127.0.0.1"), QString());
    ShellWindow window;
    window.show();
    // The Stage workspace is later checked with isVisible(), which is true only for a widget in a
    // shown window.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RevozoruvEngine *engine = window.engine();
    LibraryEntry song;
    song.title = QStringLiteral("Shortened %1").arg(QTest::currentDataTag());
    QJsonArray shorter;
    for (int i = 0; i < sections; ++i) {
        SongSection section;
        section.label = QStringLiteral("Verse %1").arg(i + 1);
        section.lines = {QStringLiteral("Line %1").arg(i + 1)};
        song.sections.append(section);
        // The phone's version is the first "kept" sections with their own ids, so the update
        // removes sections from the end and changes none of the others.
        if (i < kept)
            shorter.append(QJsonObject{{QStringLiteral("id"), section.id},
                                       {QStringLiteral("label"), section.label},
                                       {QStringLiteral("lines"), QJsonArray{section.lines.first()}}});
    }
    // The entry that add() returns replaces the local one, because the update below sends its id
    // and rev.
    song = engine->songLibrary().add(song);
    engine->addSongToPlanAndGoLive(song.id, live);
    QCOMPARE(engine->live().slideIndex(), live);
    QTRY_VERIFY(window.remoteServer() && window.remoteServer()->isRunning());

    QWebSocket phone;
    QList<QJsonObject> messages;
    connect(&phone, &QWebSocket::textMessageReceived, &phone, [&messages](const QString &text) {
        messages.append(QJsonDocument::fromJson(text.toUtf8()).object());
    });
    // Searches from the newest message backwards, as several of one type may have come. An empty
    // object means none has, which the waits below test with isEmpty().
    const auto last = [&messages](const char *type) {
        for (qsizetype i = messages.size() - 1; i >= 0; --i) {
            if (messages[i].value(QStringLiteral("type")).toString() == QLatin1String(type))
                return messages[i];
        }
        return QJsonObject();
    };
    phone.open(QUrl(QStringLiteral("ws://127.0.0.1:7001/")));
    QTRY_VERIFY(!last("cues").isEmpty());
    // baseRev names the revision the phone's edit starts from. The song object carries sections
    // alone, no title.
    const QJsonObject update{{QStringLiteral("type"), QStringLiteral("updateSong")},
                             {QStringLiteral("id"), song.id},
                             {QStringLiteral("baseRev"), song.rev},
                             {QStringLiteral("song"), QJsonObject{{QStringLiteral("sections"), shorter}}}};
    // Cleared before sending, so the "state" read below was sent after the update was made.
    messages.clear();
    phone.sendTextMessage(QString::fromUtf8(QJsonDocument(update).toJson(QJsonDocument::Compact)));
    QTRY_VERIFY(!last("songSaved").isEmpty());
    QTRY_VERIFY(!last("state").isEmpty());
    // For 12 to 2 on slide 10 this is qMin(9, 1) = 1: the slide labelled "Verse 2", and "2 / 2" on
    // the stage counter. For 6 to 4 on slide 5 it is qMin(4, 3) = 3.
    const int expected = qMin(live, kept - 1);
    QCOMPARE(engine->live().slideIndex(), expected);
    QCOMPARE(engine->live().displayedSlide().sectionLabel,
             QStringLiteral("Verse %1").arg(expected + 1));
    QCOMPARE(last("state").value(QStringLiteral("slideIndex")).toInt(), expected);
    QCOMPARE(last("state").value(QStringLiteral("slideCount")).toInt(), kept);
    auto *stage = window.findChild<StageWorkspace *>();
    QVERIFY(stage && stage->isVisible());
    QCOMPARE(stage->counterLabel()->text(), QStringLiteral("%1 / %2").arg(expected + 1).arg(kept));
    // It goes on stepping from there.
    engine->live().previous();
    // One step back from the expected slide, for example from 1 to 0. The qMax keeps the
    // expectation at the first slide.
    QCOMPARE(engine->live().slideIndex(), qMax(0, expected - 1));
    engine->clear();
    RemoteAccessStore::instance()->forget(QStringLiteral("127.0.0.1"));
}

// A phone makes a song of 14,000 sections, which goes into the plan after the live cue: on the
// live cue's last slide the Stage workspace draws ahead only the cards its first step into the
// song shows, not the song.
void TestShellRemote::aPhonesLongSongNextInThePlan()
{
    setRemoteServerEnabled(true);
    RemoteAccessStore::instance()->approve(QStringLiteral("127.0.0.1"), QString());
    ShellWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RevozoruvEngine *engine = window.engine();
    engine->removeCuesWhere([](const Cue &) { return true; });
    // Three slides, so goLive(0, 2) further down is the last one. After the removal above this cue
    // has index 0 and the song will get index 1.
    engine->runningOrder().append(test::textCue(QStringLiteral("Welcome"), 3));
    QTRY_VERIFY(window.remoteServer() && window.remoteServer()->isRunning());
    QWebSocket phone;
    QList<QJsonObject> messages;
    connect(&phone, &QWebSocket::textMessageReceived, &phone, [&messages](const QString &text) {
        messages.append(QJsonDocument::fromJson(text.toUtf8()).object());
    });
    phone.open(QUrl(QStringLiteral("ws://127.0.0.1:7001/")));
    QTRY_VERIFY(!messages.isEmpty());
    // As short as sections come, for all of them to fit in one message.
    QJsonArray sections;
    for (int i = 0; i < 14000; ++i)
        sections.append(QJsonObject{{QStringLiteral("lines"), QJsonArray{QString::number(i % 10)}}});
    const QJsonObject create{{QStringLiteral("type"), QStringLiteral("createSong")},
                             {QStringLiteral("song"), QJsonObject{{QStringLiteral("title"), QStringLiteral("Endless")},
                                                                  {QStringLiteral("sections"), sections}}}};
    messages.clear();
    phone.sendTextMessage(QString::fromUtf8(QJsonDocument(create).toJson(QJsonDocument::Compact)));
    QString id;
    // The predicate also copies the new song's id out when it meets the reply of type "song", and
    // passes over other messages. Creating 14,000 sections may take longer than the 5 seconds
    // QTRY_VERIFY allows, hence the 20.
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(messages.cbegin(), messages.cend(), [&id](const QJsonObject &m) {
        if (m.value(QStringLiteral("type")).toString() != QLatin1String("song"))
            return false;
        id = m.value(QStringLiteral("song")).toObject().value(QStringLiteral("id")).toString();
        return true;
    }), 20000);
    engine->addSongToPlan(id);
    engine->runningOrder().append(test::textCue(QStringLiteral("Notices"), 2));
    // Only now does a cue go live, with the song already next in the order. This is the moment
    // that sets off the drawing ahead.
    engine->live().goLive(0, 2);

    // One slide per section, which confirms that the whole song arrived and that the count below
    // covers 14,000 candidates.
    const QList<Slide> song = LiveModel::slidesForCue(engine->runningOrder().cues().at(1));
    QCOMPARE(song.size(), 14000);
    const Theme theme = engine->themeModel().activeTheme();
    QTRY_VERIFY(stageStripPictureKept(song.at(0), 0, true, theme));
    // The wait above ends as soon as the first card is drawn. This pause lets any further drawing
    // happen, so the count below isn't taken too early.
    QTest::qWait(300);
    int drawn = 0;
    for (int i = 0; i < song.size(); ++i)
        drawn += stageStripPictureKept(song.at(i), i, false, theme) ? 1 : 0;
    // A bound rather than an exact number: a few cards around the first step are fine, while
    // drawing the song would give thousands. On failure the message shows the count.
    QVERIFY2(drawn <= 30, qPrintable(QString::number(drawn)));
    // And on into it, and back.
    engine->live().next();
    QCOMPARE(engine->live().cueIndex(), 1);
    engine->live().previous();
    QCOMPARE(engine->live().cueIndex(), 0);
    engine->clear();
    RemoteAccessStore::instance()->forget(QStringLiteral("127.0.0.1"));
}

// Builds a QApplication, which the widgets need. The moc file is included because the Q_OBJECT
// class is declared in a .cpp.
QTEST_MAIN(TestShellRemote)
#include "tst_remote.moc"
