/*
 * Checks how stream destinations are stored: the list goes to the settings as JSON without
 * secrets, while keys and SRT passphrases are sealed one by one under stream/secrets and found
 * again by destination id. A storage case saves or plants settings, loads them and compares;
 * restart() in between swaps the store for one with nothing cached, so that the values must come
 * from the file. Several cases also search the raw settings file for the clear secret. The later
 * tables check single entries: SRT problems, backup addresses, the address with its key, display
 * names and the upload rate.
 */
#include "cloud/secretseal.h"
#include "stream/core/streamdestinations.h"
#include "stream/core/streamsecrets.h"
#include "support/temphome.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <memory>

using namespace qiv;

namespace {

// Both are searched for in the raw settings file, so each has to be a text that occurs nowhere
// else in it.
const QString kKey = QStringLiteral("live-abcd-efgh-1234-5678");
const QString kSrtPass = QStringLiteral("correct horse battery");

// Fields not given keep the defaults of StreamDestinationEntry, so an entry made here is enabled
// until a case switches it off.
StreamDestinationEntry destination(const QString &id, const QString &url, const QString &key = {})
{
    StreamDestinationEntry d;
    d.id = id;
    d.url = url;
    d.key = key;
    return d;
}

} // namespace

// Destinations and their sealed secrets, against a real settings file in a fresh home and a
// store with a fresh cache for every case.
class TestStreamDestinations : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> m_home;
    std::unique_ptr<StreamSecretStore> m_store;

    // The settings as they lie on disk. sync() writes out what QSettings still holds in memory;
    // without it the text could be older than the last save. A file that cannot be opened reads as
    // empty.
    static QString settingsFileText()
    {
        QSettings settings;
        settings.sync();
        QFile file(settings.fileName());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll());
    }

    // The list is kept as JSON text in one setting. A missing or unparsable value comes out as an
    // empty array, the same as a stored empty list.
    static QJsonArray storedList()
    {
        return QJsonDocument::fromJson(
                       QSettings().value(QStringLiteral("stream/destinations")).toByteArray())
                .array();
    }

    // A later run of the program: nothing cached.
    void restart() { m_store = makeSettingsSecrets(); }

private Q_SLOTS:
    void initTestCase()
    {
        // A default QSettings picks its file by these two names; without them the cases and the
        // code they call would have no file to share.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }

    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        m_store = makeSettingsSecrets();
    }

    void cleanup()
    {
        m_store.reset();
        m_home.reset();
    }

    void jsonWritesOnlyWhatIsSet()
    {
        StreamDestinationEntry rtmp
                = destination(QStringLiteral("a"), QStringLiteral(" rtmp://x.example/live "), kKey);
        // An RTMP entry drops both this and the latency: the JSON has neither, and the latency
        // reads back as the default 500, not 800.
        rtmp.passphrase = kSrtPass;
        rtmp.latencyMs = 800;
        StreamDestinationEntry srt
                = destination(QStringLiteral("b"), QStringLiteral("srt://10.0.0.2:9000"), kKey);
        srt.enabled = false;
        // This and the fields below differ from their defaults, so each gets its own key in the
        // JSON. The latency is not touched here and is still written, as the entry is SRT.
        srt.output = {1080, 3000, QStringLiteral("hevc")};
        srt.backupURL = QStringLiteral("  srt://10.0.0.3:9000 ");
        srt.backupMode = StreamBackupMode::both;
        srt.isTest = true;
        srt.vertical = true;
        const QJsonArray array = streamDestinationsToJson({rtmp, srt});
        const QJsonObject a = array.at(0).toObject();
        // QJsonObject sorts its keys, so the expected lists are alphabetical. Neither list has the
        // stream key.
        QCOMPARE(a.keys(), (QStringList{"enabled", "id", "name", "url"}));
        // The main address is written with its spaces; only the backup address is trimmed.
        QCOMPARE(a.value("url").toString(), QStringLiteral(" rtmp://x.example/live "));
        const QJsonObject b = array.at(1).toObject();
        QCOMPARE(b.keys(), (QStringList{"backupMode", "backupURL", "enabled", "id", "isTest",
                                        "latencyMs", "name", "output", "url", "vertical"}));
        QCOMPARE(b.value("backupURL").toString(), QStringLiteral("srt://10.0.0.3:9000"));
        QCOMPARE(b.value("backupMode").toString(), QStringLiteral("both"));

        const QList<StreamDestinationEntry> back = parseStreamDestinations(array);
        QCOMPARE(back.size(), 2);
        QVERIFY(back.at(0).key.isEmpty());
        QCOMPARE(back.at(0).latencyMs, 500);
        // Writing loses just two things, the key and the spaces around the backup address, so
        // everything else must come back equal.
        srt.key.clear();
        srt.backupURL = srt.backupURL.trimmed();
        QCOMPARE(back.at(1), srt);

        // An element that is no object is not skipped; it turns into an entry of defaults.
        const auto defaults = parseStreamDestinations(QJsonArray{42});
        QCOMPARE(defaults.size(), 1);
        QCOMPARE(defaults.first(), StreamDestinationEntry());
    }

    void saveSealsSecretsAndLoadFillsThem()
    {
        StreamDestinationEntry srt
                = destination(QStringLiteral("srt-1"), QStringLiteral("srt://10.0.0.2:9000"), kKey);
        srt.passphrase = kSrtPass;
        // The key with two spaces at its end comes back trimmed, as the load below shows.
        QVERIFY(saveStreamDestinations(
                {destination(QStringLiteral("yt"),
                             QStringLiteral("rtmp://a.rtmp.youtube.com/live2"),
                             kKey + QStringLiteral("  ")),
                 srt},
                *m_store));
        const QString file = settingsFileText();
        QVERIFY(!file.contains(kKey));
        QVERIFY(!file.contains(kSrtPass));
        // One word as well, because a passphrase with its spaces escaped would not match the whole
        // text.
        QVERIFY(!file.contains(QStringLiteral("horse")));
        // The address of the yt entry is also kept on its own; everyDestinationDeleted() relies on
        // such a copy.
        QCOMPARE(QSettings().value(QStringLiteral("stream/rtmpUrl")).toString(),
                 QStringLiteral("rtmp://a.rtmp.youtube.com/live2"));
        // One id for each destination, however many secrets it has, here in sorted order and not
        // in that of the list.
        QCOMPARE(QSettings().value(QStringLiteral("stream/secretIds")).toStringList(),
                 (QStringList{"srt-1", "yt"}));

        // Leaves the sealed values in the file as the only source, since the new store has cached
        // nothing.
        restart();
        const QList<StreamDestinationEntry> loaded = loadStreamDestinations(*m_store);
        QCOMPARE(loaded.size(), 2);
        QCOMPARE(loaded.at(0).key, kKey);
        QVERIFY(loaded.at(0).passphrase.isEmpty());
        QCOMPARE(loaded.at(1).key, kKey);
        QCOMPARE(loaded.at(1).passphrase, kSrtPass);
    }

    void plainKeysAreTakenOverAndSealed()
    {
        // A list with keys in clear text, written past saveStreamDestinations(), which would have
        // sealed them.
        const QJsonArray stored{
                QJsonObject{{"id", "old"}, {"url", "rtmp://x.example/live"}, {"key", kKey}},
                QJsonObject{{"id", "both"},
                            {"url", "rtmp://y.example/live"},
                            {"key", QStringLiteral("plain-but-stale")}}};
        // "both" also has a sealed key: that one wins.
        QVERIFY(SecretSeal::writeSecret(QStringLiteral("stream/secrets/stream.key.both"),
                                        QStringLiteral("sealed-and-current")));
        QSettings().setValue(
                QStringLiteral("stream/destinations"),
                QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact)));

        // Loading alone does the takeover: it seals the key of "old" and writes the list back
        // without clear keys, with no save in between.
        const QList<StreamDestinationEntry> loaded = loadStreamDestinations(*m_store);
        QCOMPARE(loaded.at(0).key, kKey);
        QCOMPARE(loaded.at(1).key, QStringLiteral("sealed-and-current"));
        const QString file = settingsFileText();
        QVERIFY(!file.contains(kKey));
        // The clear key that lost to the sealed one is removed as well and not left behind in the
        // list.
        QVERIFY(!file.contains(QStringLiteral("plain-but-stale")));
        QVERIFY(!storedList().at(0).toObject().contains("key"));
        QVERIFY(SecretSeal::isSealed(
                QSettings().value(QStringLiteral("stream/secrets/stream.key.old")).toString()));

        restart();
        QCOMPARE(loadStreamDestinations(*m_store).at(0).key, kKey);
    }

    void everyDestinationDeleted()
    {
        QVERIFY(saveStreamDestinations(
                {destination(QStringLiteral("a"), QStringLiteral("rtmp://live.twitch.tv/app"),
                             kKey)},
                *m_store));
        // No preset refers to the destination, so its sealed key goes with it; compare
        // presetKeepsKeyUntilPruned().
        QVERIFY(saveStreamDestinations({}, *m_store));
        QCOMPARE(storedList(), QJsonArray());
        QVERIFY(!QSettings().contains(QStringLiteral("stream/secrets/stream.key.a")));

        // The old clear key is taken over and sealed where it lies.
        QSettings().setValue(QStringLiteral("stream/rtmpKey"), kKey);
        // The list is empty but a lone clear key exists, so one entry is built around it. Its
        // address is the copy the first save left in stream/rtmpUrl, which saving an empty list
        // did not clear, and its name follows from the host.
        const QList<StreamDestinationEntry> loaded = loadStreamDestinations(*m_store);
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(loaded.first().url, QStringLiteral("rtmp://live.twitch.tv/app"));
        QCOMPARE(loaded.first().name, QStringLiteral("Twitch"));
        QCOMPARE(loaded.first().key, kKey);
        QVERIFY(!loaded.first().id.isEmpty());
        QVERIFY(!loaded.first().id.contains(QLatin1Char('{')));
        QVERIFY(!settingsFileText().contains(kKey));
    }

    void nothingStoredGivesYouTube()
    {
        const QList<StreamDestinationEntry> loaded = loadStreamDestinations(*m_store);
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(loaded.first().displayName(), QStringLiteral("YouTube"));
        QVERIFY(loaded.first().key.isEmpty());
        // The default entry is only returned; loading does not store it as a list.
        QVERIFY(!QSettings().contains(QStringLiteral("stream/destinations")));
    }

    void srtTurnedRtmpLosesPassphrase()
    {
        StreamDestinationEntry d
                = destination(QStringLiteral("d"), QStringLiteral("srt://10.0.0.2:9000"), kKey);
        d.passphrase = kSrtPass;
        QVERIFY(saveStreamDestinations({d}, *m_store));
        QVERIFY(QSettings().contains(QStringLiteral("stream/secrets/stream.passphrase.d")));
        // Only the address changes; d.passphrase is still filled. The save has to go by the scheme
        // and remove the sealed passphrase that the earlier save left.
        d.url = QStringLiteral("rtmp://x.example/live");
        QVERIFY(saveStreamDestinations({d}, *m_store));
        QVERIFY(!QSettings().contains(QStringLiteral("stream/secrets/stream.passphrase.d")));
        restart();
        QVERIFY(loadStreamDestinations(*m_store).first().passphrase.isEmpty());
    }

    void srtSecretsInTheAddressMoveOut_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("passphrase");
        QTest::addColumn<QString>("storedUrl");
        QTest::addColumn<QString>("wantKey");
        QTest::addColumn<QString>("wantPassphrase");
        // Query values are percent-decoded on the way out: abc%2Fdef becomes abc/def and
        // secret%20words1 gets its space. The latency is no secret and stays.
        QTest::newRow("both into empty fields")
                << "srt://10.0.0.2:9000?streamid=abc%2Fdef&latency=200&passphrase=secret%20words1"
                << ""
                << ""
                << "srt://10.0.0.2:9000?latency=200"
                << "abc/def"
                << "secret words1";
        // Filled fields win over the address, but the parameters are still cut from it, together
        // with the question mark once the query is empty.
        QTest::newRow("fields already set")
                << "srt://10.0.0.2:9000?passphrase=another-pass&streamid=other"
                << "mine"
                << "my passphrase"
                << "srt://10.0.0.2:9000"
                << "mine"
                << "my passphrase";
        QTest::newRow("nothing secret") << "srt://10.0.0.2:9000?latency=200&mode=caller"
                                        << ""
                                        << ""
                                        << "srt://10.0.0.2:9000?latency=200&mode=caller"
                                        << ""
                                        << "";
        // The streamid is split off for SRT alone; in an RTMP address it is just a part of the
        // query.
        QTest::newRow("RTMP untouched") << "rtmp://x.example/live?streamid=abc"
                                        << "k"
                                        << ""
                                        << "rtmp://x.example/live?streamid=abc"
                                        << "k"
                                        << "";
    }

    void srtSecretsInTheAddressMoveOut()
    {
        QFETCH(QString, url);
        QFETCH(QString, key);
        QFETCH(QString, passphrase);
        StreamDestinationEntry d = destination(QStringLiteral("s"), url, key);
        d.passphrase = passphrase;
        QVERIFY(saveStreamDestinations({d}, *m_store));
        QTEST(storedList().at(0).toObject().value("url").toString(), "storedUrl");
        restart();
        const StreamDestinationEntry loaded = loadStreamDestinations(*m_store).first();
        QTEST(loaded.key, "wantKey");
        QTEST(loaded.passphrase, "wantPassphrase");
        // These are parts of the secrets in the first two rows. Of the first only the last word is
        // searched, as its space could be escaped in the file.
        if (d.isSrt()) {
            QVERIFY(!settingsFileText().contains(QStringLiteral("another-pass")));
            QVERIFY(!settingsFileText().contains(QStringLiteral("words1")));
        }
    }

    void presetKeepsKeyUntilPruned()
    {
        const StreamDestinationEntry kept = destination(
                QStringLiteral("kept"), QStringLiteral("rtmp://x.example/live"), kKey);
        const StreamDestinationEntry gone
                = destination(QStringLiteral("gone"), QStringLiteral("rtmp://y.example/live"),
                              QStringLiteral("gone-key-1234"));
        QVERIFY(saveStreamDestinations({kept, gone}, *m_store));
        // A preset stores its destinations without their keys, so the key sealed under the same id
        // is the only one it can get back.
        const QJsonArray presets{QJsonObject{{"id", "p1"},
                                             {"name", "Sunday"},
                                             {"destinations", streamDestinationsToJson({gone})}}};
        QSettings().setValue(
                QStringLiteral("stream/presets"),
                QString::fromUtf8(QJsonDocument(presets).toJson(QJsonDocument::Compact)));

        // Saving without the second entry would delete its key, were it not for the preset that
        // still names its id.
        QVERIFY(saveStreamDestinations({kept}, *m_store));
        restart();
        // The entry passed in already holds this key, yet the call puts in what the store has:
        // after the pruning below the same entry comes back with none.
        QCOMPARE(fillDestinationSecrets(gone, *m_store).key, QStringLiteral("gone-key-1234"));

        // With the last reference gone, pruning removes both the sealed key and its id, and does
        // not touch those of the destination still in the list.
        QSettings().setValue(QStringLiteral("stream/presets"), QStringLiteral("[]"));
        pruneStreamSecrets(*m_store);
        QVERIFY(!QSettings().contains(QStringLiteral("stream/secrets/stream.key.gone")));
        QCOMPARE(QSettings().value(QStringLiteral("stream/secretIds")).toStringList(),
                 QStringList{"kept"});
        restart();
        QVERIFY(fillDestinationSecrets(gone, *m_store).key.isEmpty());
        QCOMPARE(fillDestinationSecrets(kept, *m_store).key, kKey);
    }

    void unsealableKeyIsReported()
    {
        // Seals a first key while sealing still works, so there is an old value that the failing
        // save has to remove.
        QVERIFY(saveStreamDestinations(
                {destination(QStringLiteral("a"), QStringLiteral("rtmp://x.example/live"),
                             QStringLiteral("first-key"))},
                *m_store));
        // A damaged key file: nothing can be sealed any more.
        QFile keyFile(SecretSeal::keyFilePath());
        QVERIFY(keyFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        keyFile.write("short");
        keyFile.close();
        // Both messages have to be announced before the save that logs them, and the test fails if
        // one does not come. Custom is the display name for an address of no known service.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^cloud: "));
        QTest::ignoreMessage(QtWarningMsg,
                             "stream: the key of Custom could not be sealed and will not "
                             "survive a restart");
        const StreamDestinationEntry changed
                = destination(QStringLiteral("a"), QStringLiteral("rtmp://x.example/live"), kKey);
        const bool saved = saveStreamDestinations({changed}, *m_store);
        QVERIFY(!saved);
        // The old sealed key is gone too, not waiting to come back after a restart.
        QVERIFY(!QSettings().contains(QStringLiteral("stream/secrets/stream.key.a")));
        QVERIFY(!settingsFileText().contains(kKey));
        // The value lives on in the store of this run, which is why no restart() comes before this
        // line.
        QCOMPARE(fillDestinationSecrets(changed, *m_store).key, kKey);
    }

    void srtProblem_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("passphrase");
        QTest::addColumn<QString>("problem");
        const QString hostPort = QStringLiteral(
                "An SRT address needs a host and a port, for example srt://203.0.113.10:9000.");
        const QString length = QStringLiteral("An SRT passphrase is 10 to 79 characters.");
        QTest::newRow("no port") << "srt://10.0.0.2"
                                 << "" << hostPort;
        QTest::newRow("no host") << "srt://:9000"
                                 << "" << hostPort;
        // The limits are inclusive: 9 and 80 characters are refused, 10 and 79 pass.
        QTest::newRow("9 characters") << "srt://10.0.0.2:9000" << QString(9, 'x') << length;
        QTest::newRow("80 characters") << "srt://10.0.0.2:9000" << QString(80, 'x') << length;
        QTest::newRow("10 characters") << " srt://10.0.0.2:9000 " << QString(10, 'x') << "";
        QTest::newRow("79 characters") << "srt://ingest.example:9000" << QString(79, 'x') << "";
        QTest::newRow("none") << "srt://10.0.0.2:9000"
                              << ""
                              << "";
        // Neither the missing port nor the passphrase of 5 characters matters outside SRT.
        QTest::newRow("not SRT") << "rtmp://x"
                                 << "short"
                                 << "";
    }

    void srtProblem()
    {
        QFETCH(QString, url);
        QFETCH(QString, passphrase);
        StreamDestinationEntry d = destination(QStringLiteral("s"), url);
        d.passphrase = passphrase;
        QTEST(d.srtProblem(), "problem");
    }

    // Only an address with a scheme and a server is kept in a backup field; a key is not.
    void backupUrlCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<BackupUrlCheck>("check");
        QTest::newRow("empty") << "" << BackupUrlCheck::empty;
        QTest::newRow("spaces") << "   " << BackupUrlCheck::empty;
        QTest::newRow("youtube backup") << "rtmp://b.rtmp.youtube.com/live2?backup=1"
                                        << BackupUrlCheck::address;
        QTest::newRow("rtmps with port") << "rtmps://live.example.org:443/app"
                                         << BackupUrlCheck::address;
        QTest::newRow("upper-case scheme") << "RTMP://b.example.org/live" << BackupUrlCheck::address;
        // Still the beginning of a scheme, so it may become an address; a lone x cannot and is
        // refused at the first letter.
        QTest::newRow("typing the scheme") << "rtm" << BackupUrlCheck::unfinished;
        QTest::newRow("scheme, no server") << "rtmps://" << BackupUrlCheck::unfinished;
        QTest::newRow("no server, a path") << "rtmp:///live2" << BackupUrlCheck::unfinished;
        QTest::newRow("youtube key") << "abcd-efgh-ijkl-mnop-qrst" << BackupUrlCheck::refused;
        QTest::newRow("twitch key") << "live_123456789_AbCdEfGhIjKlMnOp"
                                    << BackupUrlCheck::refused;
        QTest::newRow("one letter of a key") << "x" << BackupUrlCheck::refused;
        QTest::newRow("server without scheme") << "b.rtmp.youtube.com/live2"
                                               << BackupUrlCheck::refused;
        // What stands before the colon has the form of a scheme but is not an accepted one, so the
        // text is refused and not taken for an unfinished address.
        QTest::newRow("key with a colon") << "key:secret" << BackupUrlCheck::refused;
    }
    void backupUrlCheck()
    {
        QFETCH(QString, text);
        QTEST(checkBackupUrl(text), "check");
    }

    void urlWithKey_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // Address and key are both trimmed before a slash joins them.
        QTest::newRow("adds slash") << " rtmp://x.example/live "
                                    << " k1 "
                                    << "rtmp://x.example/live/k1";
        QTest::newRow("ends with slash") << "rtmp://x.example/live/"
                                         << "k1"
                                         << "rtmp://x.example/live/k1";
        // A key of spaces counts as none, and then no slash is added either.
        QTest::newRow("empty key") << "rtmp://x.example/live"
                                   << "  "
                                   << "rtmp://x.example/live";
        // SRT and WHIP addresses come back as they are; the key does not become part of them.
        QTest::newRow("SRT") << "srt://10.0.0.2:9000"
                             << "k1"
                             << "srt://10.0.0.2:9000";
        QTest::newRow("WHIP") << "https://whip.example/in"
                              << "k1"
                              << "https://whip.example/in";
    }

    void urlWithKey()
    {
        QFETCH(QString, url);
        QFETCH(QString, key);
        QTEST(destination(QString(), url, key).urlWithKey(), "expected");
    }

    void serviceNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("shown");
        // A name of its own wins over the service and is trimmed; one of spaces counts as none, as
        // in the Twitch row.
        QTest::newRow("named") << "  Church channel "
                               << "rtmp://a.rtmp.youtube.com/live2"
                               << "Church channel";
        QTest::newRow("YouTube") << ""
                                 << "rtmp://a.rtmp.YOUTUBE.com/live2"
                                 << "YouTube";
        QTest::newRow("Facebook cdn") << ""
                                      << "rtmps://live-api-s.fbcdn.net/rtmp"
                                      << "Facebook";
        QTest::newRow("Twitch") << " "
                                << "rtmp://live.twitch.tv/app"
                                << "Twitch";
        QTest::newRow("Vimeo") << ""
                               << "rtmps://rtmp-global.cloud.vimeo.com/live"
                               << "Vimeo";
        QTest::newRow("Restream") << ""
                                  << "rtmp://live.restream.io/live"
                                  << "Restream";
        QTest::newRow("BoxCast") << ""
                                 << "rtmp://ingest.boxcast.com/live"
                                 << "BoxCast";
        QTest::newRow("Instagram") << ""
                                   << "rtmps://edgetee-upload.instagram.com/rtmp"
                                   << "Instagram";
        QTest::newRow("X") << ""
                           << "rtmp://va.pscp.tv:80/x"
                           << "X";
        QTest::newRow("SRT") << ""
                             << "srt://10.0.0.2:9000"
                             << "SRT";
        // The service in the host is preferred to the scheme; SRT is the answer only when no
        // service matches.
        QTest::newRow("YouTube over SRT") << ""
                                          << "srt://youtube.example:9000"
                                          << "YouTube";
        QTest::newRow("custom") << ""
                                << "rtmp://ingest.example.org/live"
                                << "Custom";
    }

    void serviceNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, url);
        StreamDestinationEntry d = destination(QString(), url);
        d.name = name;
        QTEST(d.displayName(), "shown");
    }

    void uploadNeed()
    {
        StreamSettings settings = makeStreamSettings(1080, 60, 4500, {});
        StreamDestinationEntry own = destination("a", "rtmp://x/live", "k");
        own.output.bitrateKbps = 3000;
        StreamDestinationEntry vertical = destination("b", "rtmp://y/live", "k");
        vertical.vertical = true;
        // Does not enter the sum below: a vertical destination counts with 8000, not with its own
        // 2000.
        vertical.output.bitrateKbps = 2000;
        StreamDestinationEntry off = destination("c", "rtmp://z/live", "k");
        off.enabled = false;
        const QList<StreamDestinationEntry> list{own,
                                                 vertical,
                                                 off,
                                                 destination("d", "rtmp://no-key/live", " "),
                                                 destination("e", "  ", "k"),
                                                 destination("f", "srt://10.0.0.2:9000"),
                                                 destination("g", "https://whip.example/in")};
        // The first entry gives 3128, the vertical one 8128, and the SRT and WHIP entries, which
        // count without a key, 4628 each: 20512 together. The switched-off entry, the one with a
        // blank key and the one with a blank address add nothing.
        QCOMPARE(uploadNeedKbps(list, settings), (3000 + 128) + (8000 + 128) + 2 * (4500 + 128));
        QCOMPARE(requiredUploadKbps(2, 4500), 9256);
    }
};

QTEST_GUILESS_MAIN(TestStreamDestinations)
#include "tst_streamdestinations.moc"
