// The venues dialog's flows on a real store, with the opener's hooks filled in by the test.

#include "setup/venues/venuesdialog.h"
#include "setup/venues/venuestore.h"
#include "support/signallog.h"
#include "support/temphome.h"
#include "support/englishplurals.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace qiv;

namespace {

// The dialog rebuilds its rows and deletes the old widgets later: those go first.
template<typename T>
T *part(const QWidget &dialog, const char *name)
{
    // A null receiver flushes the pending deletions of all objects, not just this dialog's. A
    // pointer from an earlier call may therefore be dead after this one if the dialog rebuilt that
    // widget, so look it up again. The result is null when no such widget exists, which several
    // tests rely on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return dialog.findChild<T *>(QString::fromLatin1(name));
}

// Closes the next message box with its button of the given text.
void answerNextBox(const QString &button, QString *seenText = nullptr)
{
    // Must be called before the click that opens the box. That click blocks in the box's own event
    // loop, and the zero timer fires inside it. The lambda copies the pointer, so the string
    // behind seenText has to live until then.
    QTimer::singleShot(0, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Without an open box nothing is recorded, so a caller that checks seenText sees its
        // string still empty.
        if (!box)
            return;
        if (seenText)
            *seenText = box->text();
        // The text must match exactly. If no button fits, the box stays open and the test hangs in
        // it.
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == button)
                b->click();
        }
    });
}

QStringList listNames(const QWidget &dialog)
{
    QStringList names;
    auto *list = part<QListWidget>(dialog, "VenueList");
    // Names come from each item's accessible text. The placeholder row of an empty store would be
    // counted here as well.
    for (int i = 0; i < list->count(); ++i)
        names.append(list->item(i)->data(Qt::AccessibleTextRole).toString());
    return names;
}

} // namespace

class TestVenuesDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
    test::useEnglishPlurals();
        // Both names are part of the store's default path, so they are set before init() asks for
        // it.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }
    void init()
    {
        // The temporary home comes first, so that defaultPath() resolves inside it and not in the
        // real user's folder.
        m_home = std::make_unique<test::TempHome>();
        m_store = std::make_unique<VenueStore>(VenueStore::defaultPath());
    }
    void cleanup()
    {
        // The store goes before the home that holds its file.
        m_store.reset();
        m_home.reset();
    }

    void emptyStore()
    {
        VenuesDialog dialog(*m_store, nullptr);
        QCOMPARE(part<QLabel>(dialog, "VenueCount")->text(), QStringLiteral("0 profiles"));
        auto *list = part<QListWidget>(dialog, "VenueList");
        // The single row is a placeholder, not a venue; having no item flags keeps it from being
        // selected.
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->flags(), Qt::NoItemFlags);
        // Page 0 is what the dialog shows with no venue selected; deleteAsksFirst() expects it
        // again after the last one is removed.
        QCOMPARE(dialog.findChild<QStackedWidget *>()->currentIndex(), 0);
        // The dialog is never shown here, so isVisible() would be false in any case. isHidden()
        // tells whether the button itself was hidden.
        QVERIFY(part<QPushButton>(dialog, "Primary")->isHidden());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Venues"));
    }

    void createCapturesTheSetup()
    {
        VenuesDialog dialog(*m_store, nullptr);
        int captures = 0;
        dialog.captureSnapshot = [&] {
            ++captures;
            VenueSnapshot snapshot;
            snapshot.outputDisplayMap = {{QStringLiteral("audience"), QStringLiteral("DISPLAY2")}};
            snapshot.disabledOutputIDs = {QStringLiteral("stage")};
            return snapshot;
        };
        auto *field = part<QLineEdit>(dialog, "VenueNewName");
        auto *add = part<QToolButton>(dialog, "VenueAdd");
        field->setText(QStringLiteral("   "));
        QVERIFY(!add->isEnabled());
        // Return bypasses the disabled button, so the blank name has to be refused on this path
        // too. The capture hook must not even be called.
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(captures, 0);
        QVERIFY(m_store->profiles().isEmpty());

        // The surrounding spaces are trimmed: the list further down shows plain "Main Hall".
        field->setText(QStringLiteral("  Main Hall "));
        QVERIFY(add->isEnabled());
        add->click();
        // Return creates and nothing more: the default button does not switch as well.
        int switched = 0;
        dialog.applyProfile = [&](const VenueProfile &) { ++switched; };
        // QDialog passes Return on only to a default button that is visible, so without showing
        // the dialog the check on switched would prove nothing.
        dialog.show();
        // Creating accepts a name that is already taken and tells the two venues apart by id,
        // whereas renaming to a taken name is refused.
        field->setText(QStringLiteral("Main Hall"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(captures, 2);
        QCOMPARE(switched, 0);
        QVERIFY(dialog.isVisible());
        QCOMPARE(listNames(dialog), (QStringList{"Main Hall", "Main Hall"}));
        QVERIFY(m_store->profiles().at(0).id != m_store->profiles().at(1).id);
        QVERIFY(m_store->activeId().isEmpty()); // creating does not activate
        const VenueProfile &made = m_store->profiles().at(1);
        // The new venue becomes the selected one, though not the active one.
        QCOMPARE(dialog.selectedId(), made.id);
        QCOMPARE(made.outputDisplayMap.value(QStringLiteral("audience")), QStringLiteral("DISPLAY2"));
        QVERIFY(field->text().isEmpty());
        QCOMPARE(part<QLabel>(dialog, "VenueCount")->text(), QStringLiteral("2 profiles"));
        QCOMPARE(part<QLabel>(dialog, "VenueName")->text(), QStringLiteral("Main Hall"));
        QVERIFY(!part<QPushButton>(dialog, "Primary")->isHidden());
        // This button is absent for a venue that is not active, not merely hidden, hence the null
        // check in place of isHidden().
        QVERIFY(!part<QPushButton>(dialog, "VenueStopUsing"));
    }

    void renameFlows()
    {
        m_store->createProfile(QStringLiteral("Main Hall"));
        const QString chapel = m_store->createProfile(QStringLiteral("Chapel"));
        VenuesDialog dialog(*m_store, nullptr);
        part<QListWidget>(dialog, "VenueList")->setCurrentRow(1);
        QCOMPARE(dialog.selectedId(), chapel);

        // Attached after the two venues are created, so the log starts empty and holds only what
        // renaming causes.
        test::SignalLog log(m_store.get());
        part<QToolButton>(dialog, "VenueRename")->click();
        auto *field = part<QLineEdit>(dialog, "VenueRenameField");
        QVERIFY(field);
        // Its own name: leaves rename mode without writing.
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(!part<QLineEdit>(dialog, "VenueRenameField"));
        QVERIFY(log.names().isEmpty());

        // Another venue's name is refused and rename mode stays.
        part<QToolButton>(dialog, "VenueRename")->click();
        // Leaving rename mode deleted the first field, so the old pointer must not be used again.
        field = part<QLineEdit>(dialog, "VenueRenameField");
        field->setText(QStringLiteral("Main Hall"));
        QString warning;
        // Queued before the click, because the click returns only once the warning is closed.
        answerNextBox(QStringLiteral("OK"), &warning);
        part<QPushButton>(dialog, "VenueRenameSave")->click();
        // Also proves that the box appeared, since the string would otherwise be empty.
        QCOMPARE(warning, QStringLiteral("There is already a venue called “Main Hall”."));
        QVERIFY(part<QLineEdit>(dialog, "VenueRenameField"));
        QCOMPARE(m_store->profile(chapel)->name, QStringLiteral("Chapel"));

        // An empty name keeps rename mode too; lower case differs and is taken.
        part<QLineEdit>(dialog, "VenueRenameField")->setText(QStringLiteral("  "));
        // No answer is queued this time, so a message box for an empty name would block the test
        // here.
        part<QPushButton>(dialog, "VenueRenameSave")->click();
        QVERIFY(part<QLineEdit>(dialog, "VenueRenameField"));
        part<QLineEdit>(dialog, "VenueRenameField")->setText(QStringLiteral("main hall"));
        part<QPushButton>(dialog, "VenueRenameSave")->click();
        // The comparison with other venues' names is case-sensitive, so "main hall" can stand
        // beside "Main Hall".
        QCOMPARE(m_store->profile(chapel)->name, QStringLiteral("main hall"));
        QCOMPARE(listNames(dialog), (QStringList{"Main Hall", "main hall"}));
    }

    void deleteAsksFirst()
    {
        const QString hall = m_store->createProfile(QStringLiteral("Main Hall"));
        VenueProfile withRoom = *m_store->profile(hall);
        withRoom.roomModel = RoomModel();
        m_store->updateProfile(withRoom);
        VenuesDialog dialog(*m_store, nullptr);
        QStringList asked;
        bool answer = false;
        // The hook takes the place of the dialog's own question. It holds answer by reference, so
        // changing the variable below turns the second click into a yes.
        dialog.confirmRemoval = [&](const VenueProfile &p) {
            asked.append(p.name);
            return answer;
        };
        // No row is chosen first: the dialog opens with the only venue already selected.
        part<QToolButton>(dialog, "VenueDelete")->click();
        QCOMPARE(asked, QStringList{"Main Hall"});
        QVERIFY(m_store->profile(hall));
        answer = true;
        part<QToolButton>(dialog, "VenueDelete")->click();
        QVERIFY(m_store->profiles().isEmpty());
        // Removing the last venue has to bring back the same state as opening on an empty store.
        QVERIFY(dialog.selectedId().isEmpty());
        QCOMPARE(dialog.findChild<QStackedWidget *>()->currentIndex(), 0);
        QVERIFY(part<QPushButton>(dialog, "Primary")->isHidden());
    }

    void defaultDeleteQuestion()
    {
        m_store->createProfile(QStringLiteral("Main Hall"));
        VenuesDialog dialog(*m_store, nullptr);
        QString text;
        // confirmRemoval is left unset, so the dialog asks with its own message box, which Cancel
        // closes without removing anything.
        answerNextBox(QStringLiteral("Cancel"), &text);
        part<QToolButton>(dialog, "VenueDelete")->click();
        QVERIFY(text.contains(QLatin1String("room model")));
        QCOMPARE(m_store->profiles().size(), 1);
    }

    void switchAndStopUsing()
    {
        m_store->createProfile(QStringLiteral("Main Hall"));
        const QString chapel = m_store->createProfile(QStringLiteral("Chapel"));
        VenuesDialog dialog(*m_store, nullptr);
        QList<VenueProfile> applied;
        dialog.applyProfile = [&](const VenueProfile &p) { applied.append(p); };
        // Set before row 1 is selected, so the details drawn for Chapel can take the answer into
        // account.
        dialog.profileMatchesScreens = [](const VenueProfile &) { return false; };
        part<QListWidget>(dialog, "VenueList")->setCurrentRow(1);
        // findChildren() is called directly below, so the flush that part() normally does is done
        // by hand; otherwise notes of the previous selection could be found too.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto notes = dialog.findChildren<QLabel *>(QStringLiteral("VenueNote"));
        // Several labels may share this object name, so one match among them is enough.
        QVERIFY(std::any_of(notes.begin(), notes.end(), [](QLabel *l) {
            return l->text().startsWith(QLatin1String("Made on a Mac"));
        }));
        dialog.show();
        part<QPushButton>(dialog, "Primary")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(m_store->activeId(), chapel);
        QVERIFY(m_store->profile(chapel)->lastUsedAt);
        QCOMPARE(applied.size(), 1);
        QCOMPARE(applied.first().id, chapel);
        // The list holds a copy made during the hook call, so the profile must have been marked as
        // used before it was handed to applyProfile.
        QVERIFY(applied.first().lastUsedAt);

        // A new opening selects the active venue and shows it as active.
        VenuesDialog again(*m_store, nullptr);
        // Chapel is in row 1, so this cannot come from simply selecting the first row.
        QCOMPARE(again.selectedId(), chapel);
        QVERIFY(part<QLabel>(again, "VenueActiveBadge"));
        QVERIFY(part<QPushButton>(again, "VenueStopUsing"));
        part<QPushButton>(again, "VenueStopUsing")->click();
        QVERIFY(m_store->activeId().isEmpty());
        QVERIFY(!part<QLabel>(again, "VenueActiveBadge"));
        QVERIFY(!part<QPushButton>(again, "VenueStopUsing"));
        // Stopping use only clears the active id; both venues stay in the store.
        QCOMPARE(m_store->profiles().size(), 2);
    }

    void languageMenu()
    {
        const QString hall = m_store->createProfile(QStringLiteral("Main Hall"));
        VenuesDialog dialog(*m_store, nullptr);
        // Looks up the button afresh on every call, as a choice can rebuild it, and returns right
        // after trigger() so the old menu is not touched again.
        const auto choose = [&](const QString &text) {
            auto *button = part<QToolButton>(dialog, "VenueLanguage");
            for (QAction *action : button->menu()->actions()) {
                if (action->text() == text) {
                    action->trigger();
                    return;
                }
            }
            // Leaves only the lambda: the test is marked as failed, but the calling slot runs on.
            QFAIL(qPrintable(text));
        };
        QCOMPARE(part<QToolButton>(dialog, "VenueLanguage")->text(),
                 QStringLiteral("Use global setting"));
        // actions() lists separators too, so 33 is the number of menu entries rather than of
        // languages.
        QCOMPARE(part<QToolButton>(dialog, "VenueLanguage")->menu()->actions().size(), 33);
        choose(QStringLiteral("Auto (multilingual)"));
        QCOMPARE(m_store->profile(hall)->transcriptionLanguage, QStringLiteral("auto"));
        QCOMPARE(part<QToolButton>(dialog, "VenueLanguage")->text(),
                 QStringLiteral("Auto (multilingual)"));
        choose(QStringLiteral("Español"));
        QCOMPARE(m_store->profile(hall)->transcriptionLanguage, QStringLiteral("es"));
        QCOMPARE(part<QToolButton>(dialog, "VenueLanguage")->text(), QStringLiteral("Español"));
        choose(QStringLiteral("Use global setting"));
        // The global setting is stored as an empty string, which is distinct from "auto".
        QVERIFY(m_store->profile(hall)->transcriptionLanguage.isEmpty());
    }

    void relativeTime_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        // The rows sit on both sides of each limit and show rounding down: 3599 s is 59 full
        // minutes, 86399 s is 23 full hours. A time ahead of now, as from a clock that was set
        // back, reads as "just now".
        QTest::newRow("future") << -30 << "just now";
        QTest::newRow("59 s") << 59 << "just now";
        QTest::newRow("60 s") << 60 << "1 min ago";
        QTest::newRow("3599 s") << 3599 << "59 min ago";
        QTest::newRow("3600 s") << 3600 << "1 hr ago";
        QTest::newRow("86399 s") << 86399 << "23 hr ago";
    }
    void relativeTime()
    {
        QFETCH(int, seconds);
        // A fixed time is passed in, so the result does not depend on the clock.
        const QDateTime now(QDate(2024, 5, 10), QTime(12, 0), Qt::UTC);
        QTEST(VenuesDialog::relativeTimeText(now.addSecs(-seconds), now), "text");
        // Exactly 86400 s is the first value shown as a date. The expected text uses local time
        // and the current locale, as the day and its format depend on the machine.
        const QDateTime dayBefore = now.addSecs(-86400);
        QCOMPARE(VenuesDialog::relativeTimeText(dayBefore, now),
                 QLocale().toString(dayBefore.toLocalTime().date(), QLocale::ShortFormat));
    }

private:
    // Declared before the store, so that the store is also destroyed first if cleanup() did not
    // run.
    std::unique_ptr<test::TempHome> m_home;
    std::unique_ptr<VenueStore> m_store;
};

// The dialog is made of widgets, which need the QApplication this macro creates.
QTEST_MAIN(TestVenuesDialog)

#include "tst_venuesdialog.moc"
