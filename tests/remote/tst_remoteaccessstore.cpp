// Which phones may control the show: identities, names, the order of the store's
// signals and what survives in the settings.

#include "remote/remoteaccessstore.h"
#include "support/temphome.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace qiv;

namespace {

// Runs "verb id [name]" commands on the store ("auto on", "enabled off" for the switches).
void run(RemoteAccessStore &store, const QString &command)
{
    // Split keeps empty parts, so "request " gives the words "request" and "", and the store is
    // called with an empty id. value() returns an empty string when a word is absent, so short
    // commands need no length check.
    const QStringList words = command.split(QLatin1Char(' '));
    const QString verb = words.value(0);
    const QString id = words.value(1);
    // Joining the rest with spaces keeps spaces inside names. "rename a    ", with four spaces
    // after the id, leaves four empty words, which join into a name of three spaces: not empty,
    // yet blank.
    const QString name = words.mid(2).join(QLatin1Char(' '));
    // An unknown verb ends in QFAIL, which records the failure but returns only from this helper;
    // the caller's loop still goes on to its next command.
    if (verb == QLatin1String("request"))
        store.request(id, name);
    else if (verb == QLatin1String("approve"))
        store.approve(id, name);
    else if (verb == QLatin1String("deny"))
        store.deny(id);
    else if (verb == QLatin1String("forget"))
        store.forget(id);
    else if (verb == QLatin1String("rename"))
        store.rename(name, id);
    else if (verb == QLatin1String("drop"))
        store.dropPending(id);
    else if (verb == QLatin1String("auto"))
        store.setAutoApprove(id == QLatin1String("on"));
    else if (verb == QLatin1String("enabled"))
        store.setServerEnabled(id == QLatin1String("on"));
    else
        QFAIL(qPrintable(QStringLiteral("unknown command ") + command));
}

} // namespace

// Qt Test calls the private slots in declaration order and feeds each test from the slot of the
// same name ending in _data. init and cleanup run around each data row as well as each plain test,
// so rows don't share a TempHome.
class TestRemoteAccessStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void identity_data();
    void identity();
    void hostNames_data();
    void hostNames();
    void signalOrder_data();
    void signalOrder();
    void refusals();
    void askingOrder();
    void churning();
    void persisted();
    void damagedApprovedList_data();
    void damagedApprovedList();
    void labels();

private:
    // Filled by init and emptied by cleanup, so it is null between tests.
    std::unique_ptr<test::TempHome> m_home;
};

void TestRemoteAccessStore::initTestCase()
{
    // A default-constructed QSettings finds its storage by these two names. They must be set
    // before the first store or QSettings() is made, as persisted and damagedApprovedList read and
    // write the settings directly.
    QCoreApplication::setOrganizationName(QStringLiteral("QIV Test"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_remoteaccessstore"));
}

void TestRemoteAccessStore::init()
{
    m_home = std::make_unique<test::TempHome>();
}

void TestRemoteAccessStore::cleanup()
{
    // The stores are locals of the test functions, so they are already destroyed when the home
    // goes away here.
    m_home.reset();
}

void TestRemoteAccessStore::identity_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("id");
    QTest::newRow("IPv4") << "192.168.1.20" << "192.168.1.20";
    // The mapped form and the plain IPv4 form must give one identity, or the same phone would
    // count as two depending on how its connection came in.
    QTest::newRow("IPv4-mapped IPv6") << "::ffff:192.168.1.20" << "192.168.1.20";
    // The zone after the percent sign names a local interface, not the phone, so it is not part of
    // the identity.
    QTest::newRow("IPv6 with zone") << "fe80::1%2" << "fe80::1";
    QTest::newRow("IPv6 upper case") << "2001:DB8::A" << "2001:db8::a";
}

void TestRemoteAccessStore::identity()
{
    QFETCH(QString, address);
    QFETCH(QString, id);
    QCOMPARE(remoteIdentity(QHostAddress(address)), id);
    // The same rows also go through the text path, wrapped in brackets as in a URL host:
    // "[fe80::1%2]" must end as "fe80::1", just like the QHostAddress route.
    QCOMPARE(normaliseRemoteAddress(QLatin1Char('[') + address + QLatin1Char(']')), id);
}

void TestRemoteAccessStore::hostNames_data()
{
    QTest::addColumn<QString>("hostName");
    QTest::addColumn<QString>("name");
    QTest::newRow("domain and dot cut") << "Phone-12.lan." << "Phone-12";
    // Spaces and dots in front have to go before the domain is cut. Cutting "..Pixel.home" at its
    // first dot would leave an empty name.
    QTest::newRow("leading dots and spaces") << "  ..Pixel.home " << "Pixel";
    QTest::newRow("the address itself") << "192.168.1.20" << "";
    QTest::newRow("digits and dots") << "10.0.0.5" << "";
    QTest::newRow("IPv6 text") << "::1" << "";
    QTest::newRow("empty") << "" << "";
    // U+202E, U+2066 and U+200F change the direction in which text is shown, so a name holding
    // them could read as another one. The ordinary space inside the name stays.
    QTest::newRow("direction overrides dropped")
            << QStringLiteral("Pa\u202Estor\u2066s\u200F phone.lan") << QStringLiteral("Pastors phone");
    // 80 letters plus ".lan" become 64 letters. The outer QString fixes the type, since the value
    // streamed into a row must match the column type exactly.
    QTest::newRow("cut to 64") << QString(QString(80, QLatin1Char('x')) + QStringLiteral(".lan"))
                               << QString(64, QLatin1Char('x'));
}

void TestRemoteAccessStore::hostNames()
{
    QFETCH(QString, hostName);
    QFETCH(QString, name);
    QCOMPARE(remoteNameFromHost(hostName, QStringLiteral("192.168.1.20")), name);
}

// Each row gives commands to run unobserved, commands to run while listening, the exact signals
// expected in order, and the status of phone "a" at the end.
void TestRemoteAccessStore::signalOrder_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("signalLog");
    QTest::addColumn<int>("status");

    const auto list = [](std::initializer_list<const char *> items) {
        QStringList out;
        for (const char *item : items)
            out << QString::fromUtf8(item);
        return out;
    };
    using S = RemoteAccessStore;
    QTest::newRow("unknown asks") << QStringList() << list({"request a"}) << list({"changed"})
                                  << int(S::Pending);
    // On approval deviceApproved comes before changed; the rows that deny or forget an approved
    // phone expect changed first, then deviceDenied. The logs are compared as ordered lists, so
    // swapping two emits in the store fails here.
    QTest::newRow("unknown with automatic approval")
            << list({"auto on"}) << list({"request a"}) << list({"approved a", "changed"})
            << int(S::Approved);
    // A repeated request from a denied phone changes nothing and emits nothing, so it cannot bring
    // itself back into the list of waiting phones.
    QTest::newRow("turned away stays away")
            << list({"deny a"}) << list({"request a"}) << QStringList() << int(S::Denied);
    QTest::newRow("approved asks again") << list({"approve a"}) << list({"request a"})
                                         << QStringList() << int(S::Approved);
    QTest::newRow("approve pending") << list({"request a"}) << list({"approve a"})
                                     << list({"approved a", "changed"}) << int(S::Approved);
    QTest::newRow("approve twice") << list({"approve a"}) << list({"approve a"}) << QStringList()
                                   << int(S::Approved);
    QTest::newRow("deny pending") << list({"request a"}) << list({"deny a"})
                                  << list({"changed", "denied a"}) << int(S::Denied);
    QTest::newRow("deny approved") << list({"approve a"}) << list({"deny a"})
                                   << list({"changed", "denied a"}) << int(S::Denied);
    // Not the mirror of approving twice, which is silent: a second deny still emits changed, but
    // no second deviceDenied.
    QTest::newRow("deny turned away") << list({"deny a"}) << list({"deny a"}) << list({"changed"})
                                      << int(S::Denied);
    QTest::newRow("approve turned away") << list({"deny a"}) << list({"approve a"})
                                         << list({"approved a", "changed"}) << int(S::Approved);
    // Forgetting an approved phone is announced through deviceDenied although its status ends as
    // Unknown, not Denied. A listener cannot take the signal to mean that the status is Denied.
    QTest::newRow("forget approved") << list({"approve a"}) << list({"forget a"})
                                     << list({"changed", "denied a"}) << int(S::Unknown);
    QTest::newRow("forgotten asks again") << list({"approve a", "forget a"}) << list({"request a"})
                                          << list({"changed"}) << int(S::Pending);
    QTest::newRow("forget unknown") << QStringList() << list({"forget a"}) << QStringList()
                                    << int(S::Unknown);
    QTest::newRow("rename with spaces only") << list({"request a"}) << list({"rename a    "})
                                             << QStringList() << int(S::Pending);
    QTest::newRow("rename to the same") << list({"request a Pixel"}) << list({"rename a Pixel"})
                                        << QStringList() << int(S::Pending);
    QTest::newRow("rename") << list({"request a"}) << list({"rename a Pixel"}) << list({"changed"})
                            << int(S::Pending);
    // The status check alone would not show a rename; the empty log does, as a rename that takes
    // effect emits changed.
    QTest::newRow("turned away cannot rename itself")
            << list({"request a Bob", "deny a"}) << list({"rename a Eve"}) << QStringList()
            << int(S::Denied);
    QTest::newRow("drop pending") << list({"request a"}) << list({"drop a"}) << list({"changed"})
                                  << int(S::Unknown);
    QTest::newRow("drop unknown") << QStringList() << list({"drop a"}) << QStringList()
                                  << int(S::Unknown);
    QTest::newRow("switch off") << QStringList() << list({"enabled off"})
                                << list({"enabled false", "changed"}) << int(S::Unknown);
    // A new store starts enabled, so "enabled on" is no change. The row above relies on the same
    // default to see a real switch.
    QTest::newRow("switch unchanged") << QStringList() << list({"enabled on"}) << QStringList()
                                      << int(S::Unknown);
    // The switch acts on later requests only. A phone already waiting stays Pending until someone
    // decides.
    QTest::newRow("automatic approval leaves pending")
            << list({"request a"}) << list({"auto on"}) << list({"changed"}) << int(S::Pending);
    // A connection that was reset before it was greeted has no address: nothing to ask about.
    QTest::newRow("empty id asks") << QStringList() << list({"request "}) << QStringList()
                                   << int(S::Unknown);
    // The empty id must be refused before automatic approval is looked at, or this row would log
    // an approval for no phone.
    QTest::newRow("empty id with automatic approval")
            << list({"auto on"}) << list({"request "}) << QStringList() << int(S::Unknown);
    QTest::newRow("empty id allowed") << QStringList() << list({"approve "}) << QStringList()
                                      << int(S::Unknown);
    QTest::newRow("empty id denied") << QStringList() << list({"deny "}) << QStringList()
                                     << int(S::Unknown);
}

void TestRemoteAccessStore::signalOrder()
{
    QFETCH(QStringList, setup);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, signalLog);
    QFETCH(int, status);

    RemoteAccessStore store;
    for (const QString &command : std::as_const(setup))
        run(store, command);
    QStringList log;
    // The listeners are connected after the setup commands, so only signals from the actions are
    // logged. Sender and receiver share a thread, so the calls are direct and the log is complete
    // once run returns, without an event loop.
    connect(&store, &RemoteAccessStore::serverEnabledChanged, this,
            [&log](bool on) { log << QStringLiteral("enabled %1").arg(on ? "true" : "false"); });
    connect(&store, &RemoteAccessStore::deviceApproved, this,
            [&log](const QString &id) { log << QStringLiteral("approved ") + id; });
    connect(&store, &RemoteAccessStore::deviceDenied, this,
            [&log](const QString &id) { log << QStringLiteral("denied ") + id; });
    connect(&store, &RemoteAccessStore::changed, this, [&log] { log << QStringLiteral("changed"); });
    for (const QString &command : std::as_const(actions))
        run(store, command);
    QCOMPARE(log, signalLog);
    QCOMPARE(int(store.status(QStringLiteral("a"))), status);
    // Checked after each row, so no command sequence may give the empty id a status.
    QCOMPARE(int(store.status(QString())), int(RemoteAccessStore::Unknown));
}

void TestRemoteAccessStore::refusals()
{
    RemoteAccessStore store;
    store.request(QStringLiteral("10.0.0.9"), QString());
    const QString refusal = store.refusalFor(QStringLiteral("getState"), QStringLiteral("10.0.0.9"));
    // The text is compared in full, including the curly apostrophe and the long dash, so a change
    // of wording in the store has to be made here too.
    QCOMPARE(refusal, QStringLiteral("This phone isn’t allowed yet — approve it on the computer."));
    QCOMPARE(store.refusalFor(QStringLiteral("next"), QStringLiteral("10.0.0.9")), refusal);
    // A waiting phone may still send identify and hello, while both getState and next are refused
    // above. An empty string means no refusal.
    QCOMPARE(store.refusalFor(QStringLiteral("identify"), QStringLiteral("10.0.0.9")), QString());
    QCOMPARE(store.refusalFor(QStringLiteral("hello"), QStringLiteral("10.0.0.9")), QString());
    // A phone that never asked gets the same text as one that is waiting.
    QCOMPARE(store.refusalFor(QStringLiteral("getState"), QStringLiteral("never.seen")), refusal);
    store.approve(QStringLiteral("10.0.0.9"), QString());
    QCOMPARE(store.refusalFor(QStringLiteral("next"), QStringLiteral("10.0.0.9")), QString());
    // Once the phone is approved, an unknown message type is not refused here either: refusalFor
    // does not vouch that the type exists.
    QCOMPARE(store.refusalFor(QStringLiteral("made-up"), QStringLiteral("10.0.0.9")), QString());
    QVERIFY(isReadOnlyRemoteType(QStringLiteral("getScreens")));
    // Type names are matched with their case, so "getstate" is not "getState".
    QVERIFY(!isReadOnlyRemoteType(QStringLiteral("getstate")));
    QCOMPARE(remoteNotApprovedCode(), QStringLiteral("remote.notApproved"));
}

// A phone that goes and asks again keeps the place of its first ask.
void TestRemoteAccessStore::askingOrder()
{
    RemoteAccessStore store;
    const auto ids = [&store] {
        QStringList out;
        for (const RemoteDevice &device : store.pending())
            out << device.id;
        return out;
    };
    for (const char *id : {"a", "b", "c"})
        store.request(QLatin1String(id), QString());
    store.dropPending(QStringLiteral("a"));
    store.request(QStringLiteral("a"), QString());
    // A simple append on each request would give b, c, a here.
    QCOMPARE(ids(), (QStringList{"a", "b", "c"}));
    store.dropPending(QStringLiteral("b"));
    store.request(QStringLiteral("d"), QString());
    // The newcomer d asked while b was away, yet b returns ahead of it because its first ask was
    // earlier.
    store.request(QStringLiteral("b"), QString());
    QCOMPARE(ids(), (QStringList{"a", "b", "c", "d"}));
    // Approved, removed, asking again: still its first place.
    store.approve(QStringLiteral("a"), QString());
    // The phone must be forgotten before it asks again: a request from an approved phone is
    // ignored and would not put it back among the waiting.
    store.forget(QStringLiteral("a"));
    store.request(QStringLiteral("a"), QString());
    QCOMPARE(ids(), (QStringList{"a", "b", "c", "d"}));
}

// A third try within two seconds marks a phone as one that keeps coming back; a waiting
// phone's card is told of it once.
void TestRemoteAccessStore::churning()
{
    RemoteAccessStore store;
    store.request(QStringLiteral("a"), QString());
    // The spy starts after the request, so the changed signal of that request is not counted
    // below.
    QSignalSpy changed(&store, &RemoteAccessStore::changed);
    store.noteAttempt(QStringLiteral("a"));
    store.noteAttempt(QStringLiteral("a"));
    QVERIFY(!store.isChurning(QStringLiteral("a")));
    QCOMPARE(changed.size(), 0);
    store.noteAttempt(QStringLiteral("a"));
    QVERIFY(store.isChurning(QStringLiteral("a")));
    store.noteAttempt(QStringLiteral("a"));
    // The third attempt emitted changed and the fourth did not: the signal marks the step into
    // churning, not each further try.
    QCOMPARE(changed.size(), 1);
    // One that does not wait is not told of.
    for (int i = 0; i < 3; ++i)
        store.noteAttempt(QStringLiteral("b"));
    QVERIFY(store.isChurning(QStringLiteral("b")));
    QCOMPARE(changed.size(), 1);
    QVERIFY(!store.isChurning(QStringLiteral("never.seen")));
    store.noteAttempt(QString());
    QVERIFY(!store.isChurning(QString()));
}

void TestRemoteAccessStore::persisted()
{
    {
        // The inner block destroys this store before the second one is built, so what is read back
        // can come only from the settings. It holds two approved phones, one waiting and one
        // denied.
        RemoteAccessStore store;
        store.request(QStringLiteral("10.0.0.2"), QStringLiteral("Pixel"));
        // Approving with an empty name keeps the name given in the request, which is why "Pixel"
        // is expected in the stored text.
        QVERIFY(store.approve(QStringLiteral("10.0.0.2"), QString()));
        store.approve(QStringLiteral("10.0.0.3"), QString());
        store.request(QStringLiteral("10.0.0.4"), QString());
        store.deny(QStringLiteral("10.0.0.5"));
        store.setAutoApprove(true);
        store.setServerEnabled(false);
    }
    const QByteArray stored = QSettings().value(QStringLiteral("remote/approvedDevices")).toByteArray();
    // QJsonObject writes its keys in alphabetical order, hence approvedAt, id, name. The Z before
    // the closing quote shows that the time is stored in UTC.
    QVERIFY2(stored.startsWith("[{\"approvedAt\":\"") && stored.contains("Z\",\"id\":\"10.0.0.2\",\"name\":\"Pixel\"}"),
             stored.constData());
    QVERIFY(!stored.contains("\"name\":\"\""));

    RemoteAccessStore reloaded;
    const QList<RemoteDevice> approved = reloaded.approved();
    // Four phones went in and two come back: waiting and denied phones last only as long as the
    // store object.
    QCOMPARE(approved.size(), 2);
    QCOMPARE(approved[0].id, QStringLiteral("10.0.0.2"));
    QCOMPARE(approved[0].name, QStringLiteral("Pixel"));
    QVERIFY(approved[0].approvedAt.isValid());
    QVERIFY(qAbs(approved[0].approvedAt.secsTo(QDateTime::currentDateTimeUtc())) < 60);
    QCOMPARE(approved[1].name, QString());
    QVERIFY(reloaded.pending().isEmpty());
    QVERIFY(reloaded.denied().isEmpty());
    QVERIFY(reloaded.autoApprove());
    // Off is the opposite of what a new store starts with, so this proves the switch was saved and
    // read.
    QVERIFY(!reloaded.isServerEnabled());
}

void TestRemoteAccessStore::damagedApprovedList_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("not JSON") << QByteArray("[{\"id\":") << QStringList();
    // Valid JSON, but the top level must be an array, so even a well-formed device is not taken
    // from it.
    QTest::newRow("an object") << QByteArray(R"({"id":"10.0.0.2"})") << QStringList();
    QTest::newRow("second lacks id")
            << QByteArray(R"([{"id":"10.0.0.2","approvedAt":"2026-03-01T09:15:00Z"},{"name":"x"}])")
            << QStringList{QStringLiteral("10.0.0.2")};
    // Of five elements only the last has a non-empty string as id. Its unreadable date does not
    // cost the phone its approval.
    QTest::newRow("odd elements skipped")
            << QByteArray(R"([5,"10.0.0.7",{"id":""},{"id":7},{"id":"10.0.0.8","approvedAt":"junk"}])")
            << QStringList{QStringLiteral("10.0.0.8")};
}

void TestRemoteAccessStore::damagedApprovedList()
{
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, ids);
    // Written before the store is constructed, so that the damaged value is what the store finds.
    QSettings().setValue(QStringLiteral("remote/approvedDevices"), stored);
    RemoteAccessStore store;
    QStringList loaded;
    for (const RemoteDevice &device : store.approved())
        loaded << device.id;
    QCOMPARE(loaded, ids);
    // The next save replaces the damaged value.
    store.approve(QStringLiteral("10.0.0.9"), QString());
    const QJsonDocument saved =
            QJsonDocument::fromJson(QSettings().value(QStringLiteral("remote/approvedDevices")).toByteArray());
    QVERIFY(saved.isArray());
    QCOMPARE(saved.array().size(), ids.size() + 1);
}

void TestRemoteAccessStore::labels()
{
    // The braces fill id, name and approvedAt in that order. The date is left invalid, as the
    // label does not depend on it.
    QCOMPARE(remoteDeviceLabel({QStringLiteral("10.0.0.2"), QString(), {}}),
             QStringLiteral("10.0.0.2"));
    QCOMPARE(remoteDeviceLabel({QStringLiteral("10.0.0.2"), QStringLiteral("Pixel"), {}}),
             QStringLiteral("Pixel (10.0.0.2)"));
}

// Runs with a QCoreApplication only, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRemoteAccessStore)
#include "tst_remoteaccessstore.moc"
