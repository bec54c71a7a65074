// File › Preferences… in the main window: the dialog opens over it, stores as it goes and
// is gone once closed.
#include "prefs/preferencesdialog.h"

#include "engine/revozoruvengine.h"

#include "remote/remotephonespanel.h"
#include "shell/shellwindow.h"
#include "support/temphome.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace qiv;

namespace {

// Runs `use` on the Preferences dialog once it is the modal window. The dialog's event loop may
// start only after other events were handled (the update check at start-up): a single
// zero-time shot can come too early, find no dialog and leave it open for good.
void whenPreferencesOpen(QObject *owner, std::function<void(PreferencesDialog *)> use)
{
    auto *poll = new QTimer(owner);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, use = std::move(use)] {
        auto *dialog = qobject_cast<PreferencesDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        use(dialog);
    });
    poll->start();
}

} // namespace

class TestPreferencesEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }

    void opensFromTheFileMenu()
    {
        test::TempHome home;
        home.keepServicesLocal();
        ShellWindow window;
        auto *entry = window.findChild<QAction *>(QStringLiteral("filePreferencesAction"));
        QVERIFY(entry);
        QVERIFY(entry->isEnabled());
        QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+,")));
        QVERIFY(!entry->property("waitsFor").isValid());

        QPointer<PreferencesDialog> seen;
        bool checked = false;
        whenPreferencesOpen(&window, [&](PreferencesDialog *dialog) {
            seen = dialog;
            // The Network page ends with the phone remote's panel.
            checked = seen->parentWidget() == &window && seen->pages()->count() == 10
                      && seen->navigation()->checkedId() == 0
                      && seen->findChild<RemotePhonesPanel *>();
            auto *host = seen->findChild<QLineEdit *>(QStringLiteral("AtemHost"));
            host->setFocus();
            QTest::keyClicks(host, QStringLiteral("10.1.2.3"));
            for (QPushButton *button : seen->findChildren<QPushButton *>()) {
                if (button->text() == QStringLiteral("Close"))
                    button->click();
            }
        });
        entry->trigger();
        QVERIFY(checked);
        QTRY_VERIFY(!seen); // deleted on close
        QCOMPARE(QSettings().value(QStringLiteral("prefs/atemHost")).toString(), QStringLiteral("10.1.2.3"));
    }

    // Once the dialog is closed, the slide keys drive the show again without a click.
    void keysAfterClosing()
    {
        test::TempHome home;
        home.keepServicesLocal();
        ShellWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *entry = window.findChild<QAction *>(QStringLiteral("filePreferencesAction"));
        QVERIFY(entry);
        whenPreferencesOpen(&window, [](PreferencesDialog *dialog) {
            // The operator looked through a page with a text field in it.
            dialog->showNetworkPage();
            if (auto *host = dialog->findChild<QLineEdit *>(QStringLiteral("AtemHost")))
                host->setFocus();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        entry->trigger();
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        RevozoruvEngine *engine = window.engine();
        const bool blank = engine->live().blank();
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QCOMPARE(target->window(), &window);
        QTest::keyClick(target, Qt::Key_B);
        QCOMPARE(engine->live().blank(), !blank);
    }
};

QTEST_MAIN(TestPreferencesEntry)
#include "tst_preferencesentry.moc"
