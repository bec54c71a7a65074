#include "remote/remoteaccessstore.h"
#include "remote/remoteapprovalbanner.h"
#include "remote/remotephonespanel.h"
#include "support/temphome.h"
#include "ui/qivswitch.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace qiv;

namespace {

QStringList questions(const QWidget &banner)
{
    QStringList texts;
    for (const QLabel *label : banner.findChildren<QLabel *>(QStringLiteral("RemoteApprovalQuestion")))
        texts << label->text();
    return texts;
}

QStringList rows(const QWidget &panel)
{
    QStringList texts;
    for (const QWidget *row : panel.findChildren<QWidget *>(QStringLiteral("RemotePhoneRow"))) {
        texts << row->findChild<QLabel *>()->text() + QStringLiteral(" [")
                         + row->findChild<QPushButton *>()->text() + QLatin1Char(']');
    }
    return texts;
}

QPushButton *rowButton(const QWidget &panel, const QString &label)
{
    for (const QWidget *row : panel.findChildren<QWidget *>(QStringLiteral("RemotePhoneRow")))
        if (row->findChild<QLabel *>()->text() == label)
            return row->findChild<QPushButton *>();
    return nullptr;
}

} // namespace

class TestRemoteViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TempHome> m_home;

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }
    void init() { m_home = std::make_unique<test::TempHome>(); }
    void cleanup() { m_home.reset(); }

    // Cards in asking order; answering one leaves the other; a turned-away phone asks in vain.
    void cardsAnswerAndOrder()
    {
        RemoteAccessStore store;
        QWidget host;
        host.resize(1000, 700);
        RemoteApprovalBanner banner(&store, &host);
        host.show();
        QVERIFY(banner.isHidden());
        store.request(QStringLiteral("192.168.1.20"), QStringLiteral("<b>Ann</b>"));
        store.request(QStringLiteral("192.168.1.21"), QString());
        QTRY_COMPARE(questions(banner),
                     (QStringList{QStringLiteral("Allow ‘<b>Ann</b> (192.168.1.20)’ to control QIV?"),
                                  QStringLiteral("Allow ‘192.168.1.21’ to control QIV?")}));
        QVERIFY(banner.isVisible());
        for (const QLabel *label :
             banner.findChildren<QLabel *>(QStringLiteral("RemoteApprovalQuestion")))
            QCOMPARE(label->textFormat(), Qt::PlainText);

        banner.findChildren<QToolButton *>(QStringLiteral("RemoteApprovalDeny")).first()->click();
        QCOMPARE(store.status(QStringLiteral("192.168.1.20")), RemoteAccessStore::Denied);
        QTRY_COMPARE(questions(banner).size(), 1);
        banner.findChild<QToolButton *>(QStringLiteral("RemoteApprovalAllow"))->click();
        QCOMPARE(store.status(QStringLiteral("192.168.1.21")), RemoteAccessStore::Approved);
        QTRY_VERIFY(questions(banner).isEmpty());
        QVERIFY(banner.isHidden());

        store.request(QStringLiteral("192.168.1.20"), QStringLiteral("Ann"));
        QVERIFY(questions(banner).isEmpty());
    }

    void autoApproveAddsNoCard()
    {
        RemoteAccessStore store;
        store.setAutoApprove(true);
        QWidget host;
        RemoteApprovalBanner banner(&store, &host);
        store.request(QStringLiteral("10.0.0.5"), QStringLiteral("Tablet"));
        QVERIFY(questions(banner).isEmpty());
        QVERIFY(banner.isHidden());
    }

    void cornerAfterResize()
    {
        RemoteAccessStore store;
        QWidget host;
        host.resize(900, 600);
        RemoteApprovalBanner banner(&store, &host);
        host.show();
        store.request(QStringLiteral("10.0.0.7"), QStringLiteral("Phone"));
        QVERIFY(banner.isVisible());
        host.resize(1400, 900);
        QTRY_COMPARE(banner.geometry().right() + 1, 1400 - RemoteApprovalBanner::rightMargin);
        QCOMPARE(banner.geometry().bottom() + 1, 900 - RemoteApprovalBanner::bottomMargin);
        QCOMPARE(banner.width(), 320);
    }

    // Deny shows the phone under "Turned away", where Allow approves it; Remove forgets it.
    void panelLists()
    {
        RemoteAccessStore store;
        RemotePhonesPanel panel(&store);
        QCOMPARE(rows(panel), QStringList());
        store.request(QStringLiteral("10.0.0.8"), QStringLiteral("Bob"));
        store.deny(QStringLiteral("10.0.0.8"));
        QTRY_COMPARE(rows(panel), QStringList{QStringLiteral("Bob (10.0.0.8) [Allow]")});
        rowButton(panel, QStringLiteral("Bob (10.0.0.8)"))->click();
        QCOMPARE(store.status(QStringLiteral("10.0.0.8")), RemoteAccessStore::Approved);
        QTRY_COMPARE(rows(panel), QStringList{QStringLiteral("Bob (10.0.0.8) [Remove]")});
        rowButton(panel, QStringLiteral("Bob (10.0.0.8)"))->click();
        QCOMPARE(store.status(QStringLiteral("10.0.0.8")), RemoteAccessStore::Unknown);
        QTRY_COMPARE(rows(panel), QStringList());
    }

    // A change made in one panel shows in the other without a second write.
    void switchesFollowWithoutWriting()
    {
        RemoteAccessStore store;
        RemotePhonesPanel first(&store);
        RemotePhonesPanel second(&store);
        QVERIFY(first.serverSwitch()->isChecked());
        QSignalSpy enabled(&store, &RemoteAccessStore::serverEnabledChanged);
        first.serverSwitch()->click();
        QCOMPARE(enabled.size(), 1);
        QVERIFY(!store.isServerEnabled());
        QVERIFY(!second.serverSwitch()->isChecked());
        QSignalSpy changed(&store, &RemoteAccessStore::changed);
        second.autoApproveSwitch()->click();
        QVERIFY(store.autoApprove());
        QVERIFY(first.autoApproveSwitch()->isChecked());
        QCOMPARE(changed.size(), 1);
    }
};

QTEST_MAIN(TestRemoteViews)
#include "tst_remoteviews.moc"
