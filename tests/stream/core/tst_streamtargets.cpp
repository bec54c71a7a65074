/*
 * Checks the way from the destinations a user has entered to the targets a stream is sent to. The
 * cases follow that path in stages: one destination becomes one target, a second ingest may become
 * a target of its own, test mode picks which destinations take part, and the last step returns the
 * finished lists or a reason for refusing. Everything is built in memory from destination(), which
 * leaves all but the id, name, address and key at their defaults. The cases share no state and can
 * run in any order.
 */
#include "stream/core/golivetargets.h"
#include "stream/core/streamtargets.h"

#include <QTest>

using namespace qiv;

// Allows a destination entry, and a list of them, to be a test column.
Q_DECLARE_METATYPE(qiv::StreamDestinationEntry)

namespace {

// The id also serves as the name, so expected lists can use either. Entries are enabled by
// default, which the selection cases rely on.
StreamDestinationEntry destination(const QString &id, const QString &url, const QString &key = {})
{
    StreamDestinationEntry d;
    d.id = id;
    d.name = id;
    d.url = url;
    d.key = key;
    return d;
}

// Keeps the order of the targets, so comparing the names checks their order too.
QStringList names(const QList<StreamTarget> &targets)
{
    QStringList result;
    for (const StreamTarget &target : targets)
        result.append(target.name);
    return result;
}

} // namespace

// Destinations into targets, test-mode selection and the Go Live checks.
class TestStreamTargets : public QObject
{
    Q_OBJECT

private slots:
    void targetOfOneDestination_data()
    {
        QTest::addColumn<StreamDestinationEntry>("entry");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("backupUrl");
        QTest::addColumn<QString>("streamId");
        QTest::addColumn<QString>("passphrase");
        QTest::addColumn<int>("latencyMs");
        QTest::addColumn<QString>("bearerToken");

        // Address and key are trimmed, and the key is then added as the last part of the path. The
        // failover address gets the same key. The 500 is the latency an entry has by default.
        StreamDestinationEntry rtmp = destination("a", " rtmp://127.0.0.1/live ", " k1 ");
        rtmp.backupURL = "rtmp://127.0.0.1/backup";
        QTest::newRow("rtmp failover") << rtmp << "rtmp://127.0.0.1/live/k1"
                                       << "rtmp://127.0.0.1/backup/k1" << "" << "" << 500 << "";

        StreamDestinationEntry srtBackup = destination("s", "srt://127.0.0.1:9000");
        // The backup address is ignored for an SRT destination, and mode=caller is added to the
        // main one.
        srtBackup.backupURL = "rtmp://127.0.0.1/backup";
        QTest::newRow("srt never has a backup") << srtBackup << "srt://127.0.0.1:9000?mode=caller"
                                                << "" << "" << "" << 500 << "";

        // The stream id, passphrase and latency move from the query into fields of their own:
        // live%2Fq is decoded to live/q, and Passphrase is found despite its capital. The listener
        // mode is replaced by caller, while pkt_size stays in the address.
        StreamDestinationEntry srtQuery = destination(
                "q", "srt://127.0.0.1:9000?streamid=live%2Fq&Passphrase=from-query-1&latency=250"
                     "&mode=listener&pkt_size=1316");
        // The query's 250 must win over this value.
        srtQuery.latencyMs = 900;
        QTest::newRow("srt query taken apart")
                << srtQuery << "srt://127.0.0.1:9000?pkt_size=1316&mode=caller" << "" << "live/q"
                << "from-query-1" << 250 << "";

        // Precedence differs by field: the entry's own key and passphrase beat the query, but for
        // the latency the query still beats the entry.
        StreamDestinationEntry srtOwn = srtQuery;
        srtOwn.key = " own-id ";
        srtOwn.passphrase = "own-passphrase";
        QTest::newRow("srt own fields win but the query's latency")
                << srtOwn << "srt://127.0.0.1:9000?pkt_size=1316&mode=caller" << "" << "own-id"
                << "own-passphrase" << 250 << "";

        // A latency that is not a number leaves the entry's own 700 in force, and the parameter is
        // still taken out of the address.
        StreamDestinationEntry srtBadLatency = destination("b", "srt://127.0.0.1:9000?latency=abc");
        srtBadLatency.latencyMs = 700;
        QTest::newRow("srt latency not a number") << srtBadLatency
                                                  << "srt://127.0.0.1:9000?mode=caller" << ""
                                                  << "" << "" << 700 << "";

        StreamDestinationEntry low = destination("l", "srt://127.0.0.1:9000");
        // Latency is held between 20 and 8000, so 5 is raised to 20.
        low.latencyMs = 5;
        QTest::newRow("srt latency low") << low << "srt://127.0.0.1:9000?mode=caller" << "" << ""
                                         << "" << 20 << "";
        // The limit applies to a latency from the query as well: 99999 becomes 8000.
        StreamDestinationEntry high = destination("h", "srt://127.0.0.1:9000?latency=99999");
        QTest::newRow("srt latency high") << high << "srt://127.0.0.1:9000?mode=caller" << ""
                                          << "" << "" << 8000 << "";

        // For an https address the key is sent as a bearer token, trimmed, and is not added to the
        // path. The backup address is dropped.
        StreamDestinationEntry whip = destination("w", " https://127.0.0.1/whip ", " token ");
        whip.backupURL = "https://127.0.0.1/other";
        QTest::newRow("whip token") << whip << "https://127.0.0.1/whip" << "" << "" << "" << 500
                                    << "token";
    }

    void targetOfOneDestination()
    {
        QFETCH(StreamDestinationEntry, entry);
        QFETCH(QString, url);
        QFETCH(QString, backupUrl);
        QFETCH(QString, streamId);
        QFETCH(QString, passphrase);
        QFETCH(int, latencyMs);
        QFETCH(QString, bearerToken);
        const StreamTarget target = entry.toTarget();
        QCOMPARE(target.name, entry.displayName());
        QCOMPARE(target.url, url);
        QCOMPARE(target.backupUrl, backupUrl);
        QCOMPARE(target.streamId, streamId);
        QCOMPARE(target.passphrase, passphrase);
        QCOMPARE(target.latencyMs, latencyMs);
        QCOMPARE(target.bearerToken, bearerToken);
        // Only the copies made for a second ingest carry this mark, not a target made straight
        // from a destination.
        QVERIFY(!target.isBackupIngest);
    }

    void bothModeBackupStreamsBeside()
    {
        // Has no backup, so it must come through as a single target.
        StreamDestinationEntry first = destination("one", "rtmp://127.0.0.1/a", "k1");
        StreamDestinationEntry second = destination("two", "rtmp://127.0.0.1/b", "k2");
        second.name = "Church";
        second.backupURL = " rtmp://127.0.0.1/c ";
        second.backupMode = StreamBackupMode::both;
        second.output.height = 720;
        second.output.codec = "hevc";

        // A destination in both mode becomes two entries, the original and a copy whose id ends in
        // #backup.
        const QList<StreamDestinationEntry> expanded = withBothModeBackups({first, second});
        QCOMPARE(expanded.size(), 3);
        QCOMPARE(expanded[2].id, QString("two#backup"));
        // The backup address has moved into the copy's main address. Left in place, it would make
        // the same ingest a failover as well as a stream of its own.
        QVERIFY(expanded[1].backupURL.isEmpty() && expanded[2].backupURL.isEmpty());
        QVERIFY(isBackupTargetId(expanded[2].id));
        // The ending is matched by case.
        QVERIFY(!isBackupTargetId("two#Backup"));

        const QList<StreamTarget> targets = targetsWithBackups({first, second});
        QCOMPARE(names(targets), QStringList({"one", "Church", "Church (backup)"}));
        // The copy streams to the trimmed backup address with the key of the original.
        QCOMPARE(targets[2].url, QString("rtmp://127.0.0.1/c/k2"));
        // The copy also keeps the output override, so both ingests get the same height and codec.
        QCOMPARE(targets[2].outputHeight, 720);
        QCOMPARE(targets[2].outputCodec, QByteArray("hevc"));
        QVERIFY(targets[2].isBackupIngest);
        QVERIFY(!targets[1].isBackupIngest);
        for (const StreamTarget &target : targets)
            QVERIFY(target.backupUrl.isEmpty());
    }

    void knownBackupIngestAndKeys()
    {
        // The host is recognised whatever its case. The result swaps the a host for the b host and
        // adds backup=1.
        QCOMPARE(knownBackupIngest("rtmp://A.RTMP.youtube.com/live2"),
                 std::optional<QString>("rtmp://b.rtmp.youtube.com/live2?backup=1"));
        // The encrypted address keeps its scheme, its own host form and its port.
        QCOMPARE(knownBackupIngest("rtmps://a.rtmps.youtube.com:443/live2"),
                 std::optional<QString>("rtmps://b.rtmps.youtube.com:443/live2?backup=1"));
        QVERIFY(!knownBackupIngest("rtmp://live.twitch.tv/app").has_value());
        QCOMPARE(backupModeKey(StreamBackupMode::both), QString("both"));
        QCOMPARE(backupModeKey(StreamBackupMode::failover), QString("failover"));
    }

    void selection_data()
    {
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<bool>("localOnly");
        QTest::addColumn<bool>("withUsableTest");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<bool>("useLocalTest");
        QTest::newRow("live never reaches a test one") << false << false << true
                                                      << QStringList{"public"} << false;
        QTest::newRow("rehearsal with a test one") << true << false << true
                                                  << QStringList{"test"} << false;
        // The test destination has no key here and cannot be used. The rehearsal then falls back
        // to the local test and does not touch the public one.
        QTest::newRow("rehearsal without a usable test one")
                << true << false << false << QStringList{} << true;
        // Local only wins even though a usable test destination exists.
        QTest::newRow("local only") << true << true << true << QStringList{} << true;
    }

    void selection()
    {
        QFETCH(bool, testMode);
        QFETCH(bool, localOnly);
        QFETCH(bool, withUsableTest);
        QFETCH(QStringList, selected);
        QFETCH(bool, useLocalTest);

        StreamDestinationEntry pub = destination("public", "rtmp://127.0.0.1/a", "k");
        // Without a key the entry stays in the list but cannot be streamed to.
        StreamDestinationEntry test = destination("test", "rtmp://127.0.0.1/t",
                                                  withUsableTest ? "k" : "");
        test.isTest = true;
        // Has an address and a key, so only its switch keeps it out.
        StreamDestinationEntry off = destination("off", "rtmp://127.0.0.1/o", "k");
        off.enabled = false;
        const QList<StreamDestinationEntry> list{pub, test, off};

        const GoLiveSelection selection = selectGoLiveDestinations(list, testMode, localOnly);
        QStringList ids;
        for (const StreamDestinationEntry &d : selection.destinations)
            ids.append(d.id);
        QCOMPARE(ids, selected);
        QCOMPARE(selection.useLocalTest, useLocalTest);

        const QList<StreamDestinationEntry> moded = applyTestMode(list, testMode, localOnly);
        for (const StreamDestinationEntry &d : moded) {
            // A destination stays on only if it was on before and its kind fits the mode; local
            // only turns all of them off. The key plays no part: the test entry without one is
            // still enabled here, and it is the selection above that passes it over.
            const bool expected = d.id != "off" && d.isTest == testMode && !(testMode && localOnly);
            QCOMPARE(d.enabled, expected);
        }
    }

    void goLiveChecks_data()
    {
        QTest::addColumn<QList<StreamDestinationEntry>>("list");
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<bool>("localOnly");
        QTest::addColumn<QStringList>("main");
        QTest::addColumn<QStringList>("vertical");
        QTest::addColumn<bool>("verticalOnly");
        QTest::addColumn<QString>("reason");

        const QString none = "Turn on a destination with a server URL and stream key.";
        // The name of the failing destination goes in front of this text, so the user can tell
        // which address to correct.
        const QString hostPort = ": An SRT address needs a host and a port, for example "
                                 "srt://203.0.113.10:9000.";
        const StreamDestinationEntry main = destination("Main", "rtmp://127.0.0.1/live", "k");
        // An RTMP destination without a key does not count as ready, and it is passed over without
        // an error of its own.
        StreamDestinationEntry noKey = destination("NoKey", "rtmp://127.0.0.1/live");
        StreamDestinationEntry off = main;
        off.enabled = false;
        StreamDestinationEntry vertical = destination("Tall", "rtmp://127.0.0.1/tall", "k");
        vertical.vertical = true;
        // The address has a host but no port, which is reported as an error, unlike a missing key.
        StreamDestinationEntry badVertical = destination("TallSrt", "srt://127.0.0.1");
        badVertical.vertical = true;
        const StreamDestinationEntry badMain = destination("MainSrt", "srt://127.0.0.1");
        StreamDestinationEntry testMain = destination("Rehearsal", "rtmp://127.0.0.1/t", "k");
        testMain.isTest = true;
        StreamDestinationEntry testNoKey = destination("RehearsalNoKey", "rtmp://127.0.0.1/t");
        testNoKey.isTest = true;
        StreamDestinationEntry both = destination("Both", "rtmp://127.0.0.1/b", "k");
        both.backupURL = "rtmp://127.0.0.1/bb";
        both.backupMode = StreamBackupMode::both;
        const QString local = "Local test (nothing leaves this PC)";

        using L = QList<StreamDestinationEntry>;
        // With one entry switched off and the other lacking a key, nothing is left, and the
        // general reason is given.
        QTest::newRow("nothing enabled") << L{off, noKey} << false << false << QStringList{}
                                         << QStringList{} << false << none;
        QTest::newRow("main and vertical") << L{main, vertical} << false << false
                                           << QStringList{"Main"} << QStringList{"Tall"} << false
                                           << "";
        // The main entry without a key does not count, so the vertical picture is the only one
        // streamed.
        QTest::newRow("vertical only") << L{vertical, noKey} << false << false << QStringList{}
                                       << QStringList{"Tall"} << true << "";
        // The bad main entry stands first in the list, yet the reason names TallSrt: vertical
        // destinations are checked before the main ones.
        QTest::newRow("vertical srt problem first")
                << L{badMain, main, badVertical} << false << false << QStringList{}
                << QStringList{} << false << QString("TallSrt" + hostPort);
        // One bad address refuses the whole start, so the valid vertical target is not returned
        // either.
        QTest::newRow("main srt problem stops the vertical too")
                << L{badMain, vertical} << false << false << QStringList{} << QStringList{}
                << false << QString("MainSrt" + hostPort);
        // The local test replaces everything, the usable test destination and the vertical one
        // included.
        QTest::newRow("local only") << L{main, testMain, vertical} << true << true
                                    << QStringList{local} << QStringList{} << false << "";
        // The only test entry lacks a key, so the local test takes over. The vertical destination
        // is not a test one and is left out of a rehearsal.
        QTest::newRow("rehearsal without test destination")
                << L{main, testNoKey, vertical} << true << false << QStringList{local}
                << QStringList{} << false << "";
        QTest::newRow("rehearsal with test destination")
                << L{main, testMain} << true << false << QStringList{"Rehearsal"}
                << QStringList{} << false << "";
        // The second ingest counts as a main target and comes straight after its original.
        QTest::newRow("both-mode backup") << L{main, both} << false << false
                                          << QStringList{"Main", "Both", "Both (backup)"}
                                          << QStringList{} << false << "";
    }

    void goLiveChecks()
    {
        QFETCH(QList<StreamDestinationEntry>, list);
        QFETCH(bool, testMode);
        QFETCH(bool, localOnly);
        QFETCH(QStringList, main);
        QFETCH(QStringList, vertical);
        QFETCH(bool, verticalOnly);
        QFETCH(QString, reason);

        // Filled in by the call below when it refuses; the rows that succeed expect it to stay
        // empty.
        QString why;
        const GoLiveTargets built = buildGoLiveTargets(list, testMode, localOnly, why);
        QCOMPARE(names(built.targets), main);
        QCOMPARE(names(built.verticalTargets), vertical);
        QCOMPARE(built.verticalOnly, verticalOnly);
        QCOMPARE(why, reason);
        // The local test writes to NUL, the Windows null device, so its output is discarded. The
        // names were compared first, and a mismatch would have ended the function, so the first
        // target exists here.
        if (main == QStringList{QString("Local test (nothing leaves this PC)")})
            QCOMPARE(built.targets[0].url, QString("NUL"));
    }
};

QTEST_GUILESS_MAIN(TestStreamTargets)
#include "tst_streamtargets.moc"
