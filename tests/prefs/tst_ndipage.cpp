// The NDI page with and without the runtime (built twice: with QIV_FAKE_NDI, the fake
// runtime library is found).
#include "prefs/preferencesdialog.h"

#include "support/temphome.h"
#include "support/widgetpart.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace qiv;
using qiv::test::part;

class TestNdiPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
#ifdef QIV_FAKE_NDI
        qputenv("QIV_NDI_DLL", QIV_FAKE_NDI);
#else
        qputenv("QIV_NDI_DLL", "/nonexistent/libndi.so");
#endif
    }

    void page()
    {
        test::TempHome home;
        PreferencesDialog dialog(nullptr, nullptr, nullptr, nullptr);
        auto *link = part<QLabel>(dialog, "NdiWebsiteLink");
        QVERIFY(link->toolTip().startsWith(QStringLiteral("https://")));
        QVERIFY(link->text().contains(QStringLiteral("href=\"https://")));
        QVERIFY(link->openExternalLinks());
        const bool ready = dialog.findChild<QLabel *>(QStringLiteral("NdiReady")) != nullptr;
        const bool missing = dialog.findChild<QLabel *>(QStringLiteral("NdiMissing")) != nullptr;
        auto *install = dialog.findChild<QPushButton *>(QStringLiteral("NdiInstall"));
#ifdef QIV_FAKE_NDI
        QVERIFY(ready);
        QVERIFY(!missing);
        QVERIFY(!install);
#else
        QVERIFY(!ready);
        QVERIFY(missing);
        QVERIFY(install);
        // The note names the runtime of this platform.
        bool named = false;
        for (QLabel *label : dialog.findChildren<QLabel *>()) {
            if (label->text().contains(QStringLiteral("for Linux")))
                named = true;
        }
        QVERIFY(named);
#endif
    }
};

QTEST_MAIN(TestNdiPage)
#include "tst_ndipage.moc"
