#include "telemetry/telemetry.h"
#include "prefs/telemetryconsentdialog.h"
#include "prefs/updatesheet.h"
#include "support/temphome.h"
#include "support/widgetpart.h"
#include "ui/qivswitch.h"
#include "ui/toasthost.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <memory>

using namespace qiv;
using namespace qiv::test;

// The consent dialog's choices and the update sheet's states.
class TestTelemetryDialogs : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempHome> m_home;

    static QVariant stored(const char *key) { return QSettings().value(QLatin1String(key)); }

private Q_SLOTS:
    void init() { m_home = std::make_unique<TempHome>(); }
    void cleanup()
    {
        Telemetry::instance().setConsent(Telemetry::NotAsked);
        m_home.reset();
    }

    void choices_data()
    {
        QTest::addColumn<QString>("action"); // "share", "decline", "enter"
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<QString>("consent");
        QTest::addColumn<bool>("titles");
        QTest::newRow("share, titles off") << "share" << false << "granted" << false;
        QTest::newRow("share, titles on") << "share" << true << "granted" << true;
        QTest::newRow("no thanks, titles on") << "decline" << true << "denied" << false;
        QTest::newRow("Enter is share") << "enter" << true << "granted" << true;
    }
    void choices()
    {
        QFETCH(QString, action);
        QFETCH(bool, switchOn);
        QFETCH(QString, consent);
        QFETCH(bool, titles);
        TelemetryConsentDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Help improve detection"));
        QCOMPARE(dialog.size(), QSize(520, 430));
        if (action == u"share") {
            // Every wrapped line gets the height its text needs.
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            for (QLabel *label : dialog.findChildren<QLabel *>())
                if (label->wordWrap())
                    QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                             qPrintable(label->text()));
        }
        auto *toggle = part<QivSwitch>(dialog, "telemetryTitlesSwitch");
        QVERIFY(!toggle->isChecked());
        toggle->setChecked(switchOn);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (action == u"share")
            part<QPushButton>(dialog, "telemetryShareButton")->click();
        else if (action == u"decline")
            part<QPushButton>(dialog, "telemetryDeclineButton")->click();
        else
            QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(stored("telemetry/consent").toString(), consent);
        QCOMPARE(stored("telemetry/titles").toBool(), titles);
        QCOMPARE(Telemetry::instance().timerRunning(), consent == u"granted");
    }

    void closingStoresNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("window closed") << false;
    }
    void closingStoresNothing()
    {
        QFETCH(bool, escape);
        TelemetryConsentDialog dialog;
        part<QivSwitch>(dialog, "telemetryTitlesSwitch")->setChecked(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!stored("telemetry/consent").isValid());
        QVERIFY(!stored("telemetry/titles").isValid());
        QCOMPARE(Telemetry::consent(), Telemetry::NotAsked);
        Telemetry::instance().track(QStringLiteral("app_launch"));
        QVERIFY(Telemetry::instance().pendingEvents().isEmpty());
    }

    void updateSheetStates()
    {
        QWidget window;
        UpdateOutcome newer{UpdateOutcome::Newer, {}, {}};
        newer.item.version = QStringLiteral("3.1.0");
        newer.item.download = QUrl(QStringLiteral("https://example.org/get"));
        UpdateSheet *sheet = UpdateSheet::showFor(&window, {UpdateOutcome::Checking, {}, {}});
        const auto headline = [sheet] { return part<QLabel>(sheet, "updateHeadline")->text(); };
        auto *download = part<QPushButton>(sheet, "updateDownloadButton");
        QCOMPARE(headline(), QStringLiteral("Checking for updates…"));
        QVERIFY(download->isHidden());

        // The window keeps one sheet; later outcomes replace the state.
        QCOMPARE(UpdateSheet::showFor(&window, newer), sheet);
        QCOMPARE(headline(), QStringLiteral("QIV Vavozarar 3.1.0 is available"));
        QVERIFY(!download->isHidden());

        newer.item.download.clear();
        sheet->setOutcome(newer);
        QVERIFY(download->isHidden());

        sheet->setOutcome({UpdateOutcome::UpToDate, {}, {}});
        QCOMPARE(headline(), QStringLiteral("QIV Vavozarar is up to date"));
        sheet->setOutcome({UpdateOutcome::Failed, {}, QStringLiteral("the update server answered HTTP 500")});
        QCOMPARE(headline(),
                 QStringLiteral("Couldn't check for updates: the update server answered HTTP 500"));
        QVERIFY(download->isHidden());
    }

    void quietNewerVersionIsAToast()
    {
        QWidget window;
        window.resize(800, 600);
        auto *toasts = new ToastHost(&window);
        const FeedUpdater::Reporter report = updateReporter(&window, toasts);
        UpdateOutcome newer{UpdateOutcome::Newer, {}, {}};
        newer.item.version = QStringLiteral("3.2.0");
        report(newer, false);
        QCOMPARE(toasts->messages(), QStringList{QStringLiteral("QIV Vavozarar 3.2.0 is available.")});
        QVERIFY(!window.findChild<UpdateSheet *>());
        report({UpdateOutcome::Failed, {}, QStringLiteral("x")}, false);
        QCOMPARE(toasts->messages().size(), 1);
        report({UpdateOutcome::UpToDate, {}, {}}, true);
        QVERIFY(window.findChild<UpdateSheet *>());
    }
};

QTEST_MAIN(TestTelemetryDialogs)
#include "tst_telemetrydialogs.moc"
