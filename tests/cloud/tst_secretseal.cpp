/*
 * Checks that secrets are stored encrypted, bound to their setting's name and to a key file in the
 * user's data folder, and that whatever doesn't fit is refused with an empty string. The tests go
 * through seal() and open() directly, or through writeSecret() and readSecret(), which add the
 * settings store. Each test and data row starts in a new home, so the first seal() there creates a
 * new key file. Several tests then read or damage the files on disk behind the code's back.
 */
#include "cloud/secretseal.h"
#include "support/temphome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <memory>

#include <sys/stat.h>

using namespace qiv;

// Points the settings and the application data folder at a fresh temporary folder.
class TestSecretSeal : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> m_home;

    // Reads the raw file instead of asking QSettings, to see what really lies on disk; sync()
    // first writes out pending changes.
    QString settingsFileText() const
    {
        QSettings settings;
        settings.sync();
        QFile file(settings.fileName());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll());
    }

    // Permission bits only, or 0 on failure. lstat() doesn't follow a symbolic link, so a link
    // can't pass for its target.
    static mode_t modeOf(const QString &path)
    {
        struct stat st
        {
        };
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            return 0;
        return st.st_mode & 0777;
    }

private Q_SLOTS:
    void init()
    {
        // Drops the old home first; assignment alone would build the new one while the old still
        // exists. The names are set before it because the settings file and data folder depend on
        // them.
        m_home.reset();
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        m_home = std::make_unique<test::TempHome>();
    }

    void cleanupTestCase() { m_home.reset(); }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::newRow("hex key") << QStringLiteral("0123456789abcdef0123456789abcdef01234567");
        QTest::newRow("unicode") << QStringLiteral("pässwörd ✓ with spaces");
        QTest::newRow("quotes and line break") << QStringLiteral("key \"with\"\nline break");
    }

    void roundTrip()
    {
        QFETCH(QString, plain);
        const QString name = QStringLiteral("detection/deepgramApiKey");
        const QString sealed = SecretSeal::seal(name, plain);
        QVERIFY(SecretSeal::isSealed(sealed));
        QVERIFY(!sealed.contains(plain));
        QCOMPARE(SecretSeal::open(name, sealed), plain);
        // A fresh nonce every time.
        QVERIFY(SecretSeal::seal(name, plain) != sealed);
    }

    void keyFileIsPrivate()
    {
        QVERIFY(!SecretSeal::seal(QStringLiteral("a/b"), QStringLiteral("v")).isEmpty());
        const QString keyFile = SecretSeal::keyFilePath();
        QVERIFY(keyFile.startsWith(m_home->path()));
        QCOMPARE(QFileInfo(keyFile).size(), 32);
        // Only the owner may read or write the key, and only the owner may enter its folder.
        QCOMPARE(modeOf(keyFile), mode_t(0600));
        QCOMPARE(modeOf(QFileInfo(keyFile).path()), mode_t(0700));
    }

    void refusesWhatWasTampered_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("ciphertext byte flipped") << 0;
        QTest::newRow("other setting name") << 1;
        QTest::newRow("truncated") << 2;
        QTest::newRow("not base64") << 3;
        QTest::newRow("other user key") << 4;
    }

    // Seals a value, spoils one thing, and expects open() to refuse it.
    void refusesWhatWasTampered()
    {
        QFETCH(int, kind);
        const QString name = QStringLiteral("stream/destinations/0/key");
        QString sealed = SecretSeal::seal(name, QStringLiteral("live_123456_secret"));
        QVERIFY(SecretSeal::isSealed(sealed));
        QString openName = name;
        switch (kind) {
        case 0: {
            // Skips the 9 characters of "qivseal1:" to reach the base64 part. One bit is then
            // flipped, which leaves the length and prefix valid.
            QByteArray box = QByteArray::fromBase64(sealed.mid(9).toLatin1());
            box[box.size() - 20] = char(box[box.size() - 20] ^ 0x01);
            sealed = QStringLiteral("qivseal1:") + QString::fromLatin1(box.toBase64());
            break;
        }
        case 1:
            openName = QStringLiteral("prefs/anthropicKey");
            break;
        case 2:
            // Eight base64 characters hold up to six bytes, so the end of the sealed data is lost.
            sealed.chop(8);
            break;
        case 3:
            // Outside the base64 alphabet. A lenient decoder, such as fromBase64() by default,
            // would skip them and find the data intact.
            sealed.append(QStringLiteral("!*"));
            break;
        case 4:
            // With its file gone, the next seal() makes another key, which must not open the older
            // value.
            QVERIFY(QFile::remove(SecretSeal::keyFilePath()));
            QVERIFY(!SecretSeal::seal(name, QStringLiteral("other")).isEmpty()); // new key
            break;
        }
        QCOMPARE(SecretSeal::open(openName, sealed), QString());
    }

    // A value stored before sealing keeps working: open() hands it back and leaves the store
    // alone, while readSecret() also replaces it with its sealed form.
    void plainValueReadAsItIsAndSealedOnFirstRead()
    {
        const QString key = QStringLiteral("detection/deepgramApiKey");
        const QString plain = QStringLiteral("cafe1234cafe1234");
        {
            QSettings settings;
            settings.setValue(key, plain);
        }
        QCOMPARE(SecretSeal::open(key, plain), plain);
        QVERIFY(settingsFileText().contains(plain));

        QCOMPARE(SecretSeal::readSecret(key), plain);
        const QString text = settingsFileText();
        QVERIFY(!text.contains(plain));
        // Shows too that the file was read, since an empty text would pass the check before.
        QVERIFY(text.contains(QStringLiteral("qivseal1:")));
        QCOMPARE(SecretSeal::readSecret(key), plain);
    }

    void writeSecretStoresSealedAndEmptyRemoves()
    {
        const QString key = QStringLiteral("prefs/pixabayKey");
        QVERIFY(SecretSeal::writeSecret(key, QStringLiteral("pixabay-secret-1")));
        QVERIFY(!settingsFileText().contains(QStringLiteral("pixabay-secret-1")));
        QCOMPARE(SecretSeal::readSecret(key), QStringLiteral("pixabay-secret-1"));
        // An empty value deletes the setting instead of sealing nothing, and this counts as
        // success.
        QVERIFY(SecretSeal::writeSecret(key, QString()));
        QVERIFY(!QSettings().contains(key));
        QCOMPARE(SecretSeal::readSecret(key), QString());
    }

    void refusesAKeyOthersCanRead_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("group readable") << 0;
        QTest::newRow("symbolic link") << 1;
        QTest::newRow("wrong size") << 2;
    }

    // Seals with a good key first, then spoils only the key file, so the refusal can't come from
    // the sealed value.
    void refusesAKeyOthersCanRead()
    {
        QFETCH(int, kind);
        const QString name = QStringLiteral("stream/key");
        const QString sealed = SecretSeal::seal(name, QStringLiteral("abc"));
        QVERIFY(!sealed.isEmpty());
        const QString keyFile = SecretSeal::keyFilePath();
        const QByteArray keyPath = QFile::encodeName(keyFile);
        switch (kind) {
        case 0:
            QCOMPARE(::chmod(keyPath.constData(), 0640), 0);
            break;
        // The target keeps its content and mode, so it's the link itself that is refused.
        case 1: {
            const QString moved = m_home->path() + QStringLiteral("/elsewhere.key");
            QVERIFY(QFile::rename(keyFile, moved));
            QVERIFY(QFile::link(moved, keyFile));
            break;
        }
        case 2: {
            QFile file(keyFile);
            QVERIFY(file.open(QIODevice::Append));
            // Makes 33 bytes of 32; the file is closed at the end of this block, before open()
            // reads it.
            file.write("x");
            break;
        }
        }
        // Also requires the warning: the test fails if it doesn't come. Each call needs its own,
        // hence the second one below.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cloud: .*")));
        QCOMPARE(SecretSeal::open(name, sealed), QString());
        // Nothing is stored when the value cannot be sealed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cloud: .*")));
        QVERIFY(!SecretSeal::writeSecret(name, QStringLiteral("abc")));
        QVERIFY(!QSettings().contains(name));
    }
};

QTEST_GUILESS_MAIN(TestSecretSeal)
#include "tst_secretseal.moc"
