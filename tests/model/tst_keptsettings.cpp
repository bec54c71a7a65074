#include "model/keptsettings.h"

#include "support/temphome.h"

#include <QSettings>
#include <QTest>
#include <QThread>

using namespace qiv;

class TestKeptSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_keptsettings"));
    }

    // What any QSettings of the process writes or removes is read at once, on every thread.
    void readsWhatOthersWrite()
    {
        test::TempHome home;
        QCOMPARE(keptSettings().value("program/watchOutputID").toString(), QString());
        QSettings().setValue("program/watchOutputID", "stage");
        QCOMPARE(keptSettings().value("program/watchOutputID").toString(), QString("stage"));
        {
            QSettings settings;
            settings.setValue("program/watchOutputID", "audience");
            settings.sync();
        }
        QCOMPARE(keptSettings().value("program/watchOutputID").toString(), QString("audience"));

        QString onWorker;
        QThread *worker = QThread::create(
                [&] { onWorker = keptSettings().value("program/watchOutputID").toString(); });
        worker->start();
        QVERIFY(worker->wait(5000));
        delete worker;
        QCOMPARE(onWorker, QString("audience"));

        QSettings().remove("program/watchOutputID");
        QVERIFY(!keptSettings().contains("program/watchOutputID"));
    }

    // A moved settings path is followed, and so is a new application name.
    void followsAMovedPath()
    {
        test::TempHome first;
        QSettings().setValue("prefs/ccli", "111");
        QCOMPARE(keptSettings().value("prefs/ccli").toString(), QString("111"));
        test::TempHome second;
        QVERIFY(!keptSettings().contains("prefs/ccli"));
        QSettings().setValue("prefs/ccli", "222");
        QCOMPARE(keptSettings().value("prefs/ccli").toString(), QString("222"));

        QCoreApplication::setApplicationName(QStringLiteral("tst_keptsettings_other"));
        QVERIFY(!keptSettings().contains("prefs/ccli"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_keptsettings"));
        QCOMPARE(keptSettings().value("prefs/ccli").toString(), QString("222"));
    }
};

QTEST_GUILESS_MAIN(TestKeptSettings)
#include "tst_keptsettings.moc"
