/*
 * Checks the stream secret store kept in QSettings, and the removal of a stream key from message
 * text. The store cases write through the store and look at the raw entry beside it, or plant a
 * raw entry and read it through a new store, which starts with no cached values. That works
 * because the test and the store use the same settings, found through the names set in
 * initTestCase(). Each case has its own temporary home, so entries do not carry over.
 */
#include "cloud/secretseal.h"
#include "stream/core/streamsecrets.h"
#include "support/temphome.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTest>

#include <memory>

using namespace qiv;

class TestStreamSecrets : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> m_home;

    // Reads the raw entry past the store and its cache. A missing entry gives an empty string.
    static QString stored(const QString &name)
    {
        return QSettings().value(QStringLiteral("stream/secrets/") + name).toString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A QSettings built without arguments finds its storage through these two names, so they
        // must be set before the first case runs.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }

    void init() { m_home = std::make_unique<test::TempHome>(); }
    void cleanup() { m_home.reset(); }

    void setSealsAndUnchangedSetWritesNothing()
    {
        auto store = makeSettingsSecrets();
        QVERIFY(store->set(QStringLiteral("stream.key.a"), QStringLiteral("key-one-2345")));
        const QString sealed = stored(QStringLiteral("stream.key.a"));
        QVERIFY(SecretSeal::isSealed(sealed));
        // The text is sealed under the full settings path, not the bare key name, and opening it
        // takes the same path.
        QCOMPARE(SecretSeal::open(QStringLiteral("stream/secrets/stream.key.a"), sealed),
                 QStringLiteral("key-one-2345"));

        // Remove it behind the store's back: an unchanged set must not write it again.
        QSettings().remove(QStringLiteral("stream/secrets/stream.key.a"));
        QVERIFY(store->set(QStringLiteral("stream.key.a"), QStringLiteral("key-one-2345")));
        QVERIFY(!QSettings().contains(QStringLiteral("stream/secrets/stream.key.a")));
        // The entry is gone from the settings, so this answer can only come from the store's
        // cache.
        QCOMPARE(store->get(QStringLiteral("stream.key.a")), QStringLiteral("key-one-2345"));

        QVERIFY(store->set(QStringLiteral("stream.key.a"), QStringLiteral("key-two-2345")));
        QVERIFY(SecretSeal::isSealed(stored(QStringLiteral("stream.key.a"))));
        // Setting an empty value removes the entry instead of sealing an empty text.
        QVERIFY(store->set(QStringLiteral("stream.key.a"), QString()));
        QVERIFY(!QSettings().contains(QStringLiteral("stream/secrets/stream.key.a")));

        // A later get answers from the cache, without reading the settings.
        QSettings().setValue(QStringLiteral("stream/secrets/stream.key.a"),
                             SecretSeal::seal(QStringLiteral("stream/secrets/stream.key.a"),
                                              QStringLiteral("written-elsewhere")));
        // The empty value set above is remembered too, so this store misses the entry written from
        // outside, while a new store opens it.
        QVERIFY(store->get(QStringLiteral("stream.key.a")).isEmpty());
        QCOMPARE(makeSettingsSecrets()->get(QStringLiteral("stream.key.a")),
                 QStringLiteral("written-elsewhere"));
    }

    void neverSetReadsEmpty()
    {
        auto store = makeSettingsSecrets();
        QVERIFY(store->get(QStringLiteral("stream.key.none")).isEmpty());
        // Reading an unknown name must not leave an entry behind.
        QVERIFY(!QSettings().contains(QStringLiteral("stream/secrets/stream.key.none")));
    }

    void tamperedValueReadsEmptyAndStays()
    {
        QString sealed = SecretSeal::seal(QStringLiteral("stream/secrets/stream.key.t"),
                                          QStringLiteral("tamper-me-1234"));
        // Changes the third character from the end: an A becomes B and anything else becomes A, so
        // the text differs but keeps its length.
        sealed[sealed.size() - 3] = sealed.at(sealed.size() - 3) == QLatin1Char('A')
                                            ? QLatin1Char('B')
                                            : QLatin1Char('A');
        QSettings().setValue(QStringLiteral("stream/secrets/stream.key.t"), sealed);
        // Sealed under another name: it will not open either.
        QSettings().setValue(QStringLiteral("stream/secrets/stream.key.moved"),
                             SecretSeal::seal(QStringLiteral("stream/secrets/stream.key.x"),
                                              QStringLiteral("moved-key-1234")));
        auto store = makeSettingsSecrets();
        QVERIFY(store->get(QStringLiteral("stream.key.t")).isEmpty());
        // The failed read must neither erase the entry nor seal it again.
        QCOMPARE(stored(QStringLiteral("stream.key.t")), sealed);
        QVERIFY(store->get(QStringLiteral("stream.key.moved")).isEmpty());
    }

    void clearValueIsSealedOnFirstRead()
    {
        QSettings().setValue(QStringLiteral("stream/secrets/stream.key.c"),
                             QStringLiteral("clear-key-1234"));
        QCOMPARE(makeSettingsSecrets()->get(QStringLiteral("stream.key.c")),
                 QStringLiteral("clear-key-1234"));
        // The read returned the clear text and also replaced the entry with a sealed one.
        QVERIFY(SecretSeal::isSealed(stored(QStringLiteral("stream.key.c"))));
    }

    // Compares addresses, so both calls must return the same object.
    void processStoreIsOne() { QCOMPARE(&streamSecretStore(), &streamSecretStore()); }

    void redact_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        const QString dots = QStringLiteral("\u2022\u2022\u2022");
        // Three characters are too few to be hidden, so the message stays whole although it ends
        // in the key. Four, in the next row, are enough.
        QTest::newRow("three characters") << "abc"
                                          << "rtmp://x/live/abc"
                                          << "rtmp://x/live/abc";
        // The spaces around the key are dropped before the search; with them, the key at the end
        // of the address would not match.
        QTest::newRow("four characters, trimmed")
                << " abcd "
                << "abcd at rtmp://x/live/abcd" << dots + " at rtmp://x/live/" + dots;
        QTest::newRow("case matters for the clear form") << "abcd"
                                                         << "ABCD abcd"
                                                         << "ABCD " + dots;
        QTest::newRow("slash, upper hex") << "ab/cd ef"
                                          << "url srt://h:1?streamid=ab%2Fcd%20ef"
                                          << "url srt://h:1?streamid=" + dots;
        // The hex digits of the encoded form match in either case, unlike the letters of the clear
        // form, and one message can hold both forms.
        QTest::newRow("slash, lower hex") << "ab/cd ef"
                                          << "x=ab%2fcd%20ef and ab/cd ef"
                                          << "x=" + dots + " and " + dots;
        QTest::newRow("unreserved not encoded") << "a-b.c_d~e"
                                                << "a-b.c_d~e" << dots;
        // The accented letter is two bytes in UTF-8, so it is looked for as %C3%A9.
        QTest::newRow("UTF-8") << "clé-1234"
                               << "k=cl%C3%A9-1234"
                               << "k=" + dots;
    }

    void redact()
    {
        QFETCH(QString, key);
        QFETCH(QString, message);
        QTEST(redactStreamKey(key, message), "expected");
    }
};

QTEST_GUILESS_MAIN(TestStreamSecrets)
#include "tst_streamsecrets.moc"
