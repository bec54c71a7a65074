// The Network page in a network namespace of its own: loopback plus the veth pair
// 192.168.77.1 <-> 192.168.77.2 and nothing else.
#include "prefs/preferencepages.h"
#include "prefs/preferencesdialog.h"

#include "support/temphome.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using namespace qiv;

class TestNetworkPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addresses()
    {
        test::TempHome home;
        QStringList found = localInterfaceAddresses();
        // The order in which the system reports interfaces is not part of the expectation, so the
        // list is sorted before the exact comparison. Loopback's own address must be missing from
        // it.
        found.sort();
        QCOMPARE(found, QStringList({QStringLiteral("192.168.77.1"), QStringLiteral("192.168.77.2")}));

        PreferencesDialog dialog(nullptr, nullptr, nullptr, nullptr);
        const auto labels = dialog.findChildren<QLabel *>(QStringLiteral("NetworkAddress"));
        QCOMPARE(labels.size(), 2);
        const auto copies = dialog.findChildren<QToolButton *>(QStringLiteral("NetworkCopy"));
        QCOMPARE(copies.size(), 2);
        // Buttons and labels are matched by position: the first copy button has to belong to the
        // first address label for the clipboard check to hold.
        copies.first()->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), labels.first()->text());
    }
};

QTEST_MAIN(TestNetworkPage)
#include "tst_networkpage.moc"
