/*
 * Tests the library-safety and hot-plug banners by checking the state, text and buttons they show.
 * Library tests mostly act on a real Store in a temporary home or report straight to StoreHealth;
 * the banner reads that shared object when it is built and then follows later reports through the
 * event loop. Checks that expect a change after a report therefore wait with QTRY_COMPARE or
 * QTRY_VERIFY. StoreHealth outlives the single test, so its state has to be reset between tests.
 */
#include "shell/hotplugbanner.h"
#include "shell/librarysafetybanner.h"
#include "store/store.h"
#include "store/storehealth.h"
#include "support/sqlitetool.h"
#include "support/temphome.h"
#include "ui/toasthost.h"

#include <QDir>
#include <QFile>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <thread>

using namespace qiv;
using State = LibrarySafetyBanner::State;

namespace {

// The match is exact and the first hit wins. Callers click the result at once, so the label must
// be one the banner really has; otherwise they get null.
QToolButton *button(const QWidget *banner, const QString &text)
{
    for (QToolButton *b : banner->findChildren<QToolButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Uses isHidden because these banners are never shown on screen, and isVisible is false for a
// child of an unshown parent. A button without text is listed by its tooltip, which is how
// "Dismiss" gets into the expected lists. Names follow child order, so the comparisons also fix
// the order of the buttons.
QStringList visibleButtons(const QWidget *banner)
{
    QStringList names;
    for (QToolButton *b : banner->findChildren<QToolButton *>())
        if (!b->isHidden())
            names << (b->text().isEmpty() ? b->toolTip() : b->text());
    return names;
}

} // namespace

class TestBanners : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> m_home;
    QString m_db;

    // Returns a store that is not open yet. Calls within one test share the same path, so a second
    // store meets whatever the first one left on disk.
    std::unique_ptr<Store> makeStore()
    {
        return std::make_unique<Store>(m_db, BackupPolicy(m_db, 10, 14, 524288000));
    }

    // Replaces the whole file with 8192 bytes of 'x', so it no longer starts with the SQLite
    // header. WriteOnly also creates a missing file, which lets a test start from damage without
    // making a store first.
    void damageDatabase()
    {
        QFile file(m_db);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(8192, 'x'));
    }

private slots:
    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        m_db = m_home->dataDir() + QStringLiteral("/qiv.db");
        // Undoes what an earlier test reported. A banner takes over existing trouble when it is
        // built, so a leftover failure would break the tests that expect Hidden at the start.
        StoreHealth::instance().report(StoreHealth::Kind::SavingResumed, QString());
        StoreHealth::instance().clearLastError();
    }

    // Runs after the test function has returned, when its local stores and banners are already
    // destroyed, so the folder goes last.
    void cleanup() { m_home.reset(); }

    // The store opened on a damaged file before the banner existed.
    void damagedFileAtStartThenRestore()
    {
        {
            // The inner scope destroys this store before the file is overwritten. The backup made
            // here is what RESTORE BACKUP finds later; without it the click would end as in
            // restoreWithoutBackupSaysSo.
            auto store = makeStore();
            QVERIFY(store->open());
            store->putJson(QStringLiteral("activeThemeId"), QStringLiteral("\"a\""));
            QVERIFY(!store->backupNow().isEmpty());
        }
        damageDatabase();
        auto store = makeStore();
        QVERIFY(!store->open());

        LibrarySafetyBanner banner;
        QCOMPARE(banner.state(), State::SetAside);
        QVERIFY(banner.detail().contains(QStringLiteral("damaged")));
        QVERIFY(!banner.setAsidePath().isEmpty());
        QVERIFY(QFile::exists(banner.setAsidePath()));
        // One sentence: what happened and where the file went.
        QVERIFY(banner.detail().contains(QDir::toNativeSeparators(banner.setAsidePath())));
        QVERIFY(!banner.detail().contains(u'\n'));
        // Only a full stop followed by a space counts as a second sentence, so dots inside the
        // file name do no harm.
        QCOMPARE(banner.detail().count(QLatin1String(". ")), 0);
        QCOMPARE(visibleButtons(&banner),
                 (QStringList{"RESTORE BACKUP", "SHOW FILE", "SHOW BACKUPS", "START FRESH"}));
        // Queued events reach the banner; a write success does not clear a set-aside library.
        StoreHealth::instance().report(StoreHealth::Kind::WriteRecovered, QString());
        // The state is expected to stay the same, so QTRY_COMPARE would pass at once, before the
        // queued event arrived. Processing events first makes the check mean something.
        QCoreApplication::processEvents();
        QCOMPARE(banner.state(), State::SetAside);

        button(&banner, QStringLiteral("RESTORE BACKUP"))->click();
        QTRY_COMPARE(banner.state(), State::Restored);
        QCOMPARE(visibleButtons(&banner), QStringList{"SHOW BACKUPS"});
        // Writes are skipped now, but the banner keeps asking for a restart.
        store->putJson(QStringLiteral("x"), QStringLiteral("1"));
        QCoreApplication::processEvents();
        QCOMPARE(banner.state(), State::Restored);
    }

    void restoreWithoutBackupSaysSo()
    {
        damageDatabase();
        auto store = makeStore();
        QVERIFY(!store->open());
        LibrarySafetyBanner banner;
        QCOMPARE(banner.state(), State::SetAside);
        // The home is new and no backup was made, so the click changes the text but leaves the
        // state at SetAside.
        button(&banner, QStringLiteral("RESTORE BACKUP"))->click();
        QCoreApplication::processEvents();
        QCOMPARE(banner.state(), State::SetAside);
        QVERIFY(banner.detail().startsWith(QStringLiteral("No readable backup")));

        // Starting fresh opens the existing store object again: the test never calls open itself,
        // yet isOpen is true afterwards.
        button(&banner, QStringLiteral("START FRESH"))->click();
        QCoreApplication::processEvents();
        QCOMPARE(banner.state(), State::Hidden);
        QVERIFY(store->isOpen());
    }

    void unreadableValueSetsAside()
    {
        auto store = makeStore();
        QVERIFY(store->open());
        store->putJson(QStringLiteral("activeThemeId"), QStringLiteral("{broken"));
        LibrarySafetyBanner banner;
        QCOMPARE(banner.state(), State::Hidden);
        // The result is ignored because the read itself matters: putJson took the malformed text
        // without complaint, and the banner stayed Hidden until this point.
        store->getJson(QStringLiteral("activeThemeId"));
        QTRY_COMPARE(banner.state(), State::SetAside);
        QVERIFY(banner.detail().contains(QStringLiteral("could not be read")));
    }

    // A write the store skipped shows until writes happen again.
    void skippedWriteShowsNotSaving()
    {
        auto store = makeStore();
        QVERIFY(store->open());
        LibrarySafetyBanner banner;
        store->close();
        store->putJson(QStringLiteral("x"), QStringLiteral("1"));
        QTRY_COMPARE(banner.state(), State::NotSaving);
        QVERIFY(banner.detail().contains(QStringLiteral("not open")));
        QCOMPARE(visibleButtons(&banner), (QStringList{"SHOW BACKUPS", "Dismiss"}));
        // Reopening is enough to hide the banner; no new write is needed.
        QVERIFY(store->open());
        QTRY_COMPARE(banner.state(), State::Hidden);
    }

    // A pause reported before the banner existed is shown when it is created.
    void pausedBeforeBannerIsShown()
    {
        auto store = makeStore();
        QVERIFY(store->open());
        store->close();
        store->putJson(QStringLiteral("x"), QStringLiteral("1"));
        LibrarySafetyBanner banner;
        // Compared without waiting, since the constructor has to pick up the state by itself.
        QCOMPARE(banner.state(), State::NotSaving);
    }

    // A journal kept aside is news: shown with its file until dismissed, and unsaved changes
    // take its place; the count of waiting changes is part of the not-saving text.
    void journalKeptAsideAndWaitingChanges()
    {
        auto store = makeStore();
        QVERIFY(store->open());
        LibrarySafetyBanner banner;
        StoreHealth &health = StoreHealth::instance();
        // The path shown by the banner comes from this call; the report below only carries the
        // text.
        health.setKeptJournal(m_db + QStringLiteral("-wal.kept"), QStringLiteral("kept"));
        health.report(StoreHealth::Kind::JournalKeptAside, QStringLiteral("kept"));
        QTRY_COMPARE(banner.state(), State::JournalKeptAside);
        QCOMPARE(banner.setAsidePath(), m_db + QStringLiteral("-wal.kept"));
        QCOMPARE(visibleButtons(&banner), (QStringList{"SHOW FILE", "Dismiss"}));

        // The count is reported before the failure because the text check below does not wait:
        // once the state is NotSaving, "2 change" must already be there.
        health.report(StoreHealth::Kind::Unsaved, QStringLiteral("2"));
        health.report(StoreHealth::Kind::WriteFailed, QStringLiteral("disk full"));
        QTRY_COMPARE(banner.state(), State::NotSaving);
        QVERIFY2(banner.detail().startsWith(QStringLiteral("disk full — 2 change")),
                 qPrintable(banner.detail()));
        // A new count alone updates the text, with no second failure report.
        health.report(StoreHealth::Kind::Unsaved, QStringLiteral("3"));
        QTRY_VERIFY(banner.detail().contains(QStringLiteral("3 change")));
        health.report(StoreHealth::Kind::Unsaved, QStringLiteral("0"));
        health.report(StoreHealth::Kind::WriteRecovered, QString());
        // The banner goes to Hidden and not back to JournalKeptAside, so the journal notice does
        // not return once unsaved changes have replaced it.
        QTRY_COMPARE(banner.state(), State::Hidden);
        // init does not reset the kept journal, so it is cleared here for the tests that follow.
        health.setKeptJournal(QString(), QString());
    }

    void workerThreadFailureAndDismiss()
    {
        auto store = makeStore();
        QVERIFY(store->open());
        LibrarySafetyBanner banner;
        std::thread worker([] {
            StoreHealth::instance().report(StoreHealth::Kind::WriteFailed,
                                           QStringLiteral("disk I/O error"));
        });
        // After the join the report has been made, but the banner lives on the main thread and
        // changes only when the wait below runs the event loop.
        worker.join();
        QTRY_COMPARE(banner.state(), State::NotSaving);
        QCOMPARE(banner.detail(), QStringLiteral("disk I/O error"));

        // A successful write clears it.
        store->putJson(QStringLiteral("x"), QStringLiteral("1"));
        QTRY_COMPARE(banner.state(), State::Hidden);

        // Dismissing forgets the error, so the same text is announced again.
        StoreHealth::instance().report(StoreHealth::Kind::WriteFailed, QStringLiteral("full"));
        QTRY_COMPARE(banner.state(), State::NotSaving);
        // Found by object name because this button shows no text. Dismissing acts at once, so the
        // next check does not wait.
        banner.findChild<QToolButton *>(QStringLiteral("LibrarySafetyClose"))->click();
        QCOMPARE(banner.state(), State::Hidden);
        StoreHealth::instance().report(StoreHealth::Kind::WriteFailed, QStringLiteral("full"));
        QTRY_COMPARE(banner.state(), State::NotSaving);
    }

    // A failed hourly backup is reported once, and again after a success.
    void hourlyBackupFailure()
    {
        auto store = makeStore();
        QVERIFY(store->open());
        QWidget window;
        ToastHost toasts(&window);
        LibrarySafetyBanner banner;
        banner.setToastHost(&toasts);
        const QString folder = StoreHealth::instance().backupsFolder();
        // Puts a plain file where the backup folder was, so no backup can be written inside it.
        const auto breakFolder = [&] {
            QVERIFY(QDir(folder).removeRecursively());
            QVERIFY(qivtest::writeFile(folder, "not a folder"));
        };
        // Counts only toasts with this wording, so other messages do not affect the result.
        const auto failures = [&] {
            int count = 0;
            for (const QString &m : toasts.messages())
                count += m.contains(QStringLiteral("backup could not be written"));
            return count;
        };
        breakFolder();
        banner.runBackup();
        banner.runBackup();
        QCOMPARE(failures(), 1);
        // Only the blocking file is removed. The next run has to create the folder again, and
        // exactly one .db file shows that it did.
        QVERIFY(QFile::remove(folder));
        banner.runBackup();
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.db")}, QDir::Files).size(), 1);
        breakFolder();
        // The success in between re-arms the warning: two failed runs gave one toast, and this
        // third failure makes two.
        banner.runBackup();
        QCOMPARE(failures(), 2);
    }

    void eventAfterBannerGoneIsDropped()
    {
        {
            LibrarySafetyBanner banner;
            StoreHealth::instance().report(StoreHealth::Kind::WriteFailed, QStringLiteral("e"));
        }
        // The report may still be queued when its banner is destroyed. The test has no value to
        // compare; it passes if delivering events then does not crash.
        QCoreApplication::processEvents();
        StoreHealth::instance().report(StoreHealth::Kind::WriteFailed, QStringLiteral("f"));
    }

    void screenshots()
    {
        damageDatabase();
        auto store = makeStore();
        QVERIFY(!store->open());
        QWidget host;
        host.resize(1100, 60);
        // Allocated on the heap because the host becomes its parent and deletes it.
        auto *banner = new LibrarySafetyBanner;
        banner->setParent(&host);
        banner->setGeometry(0, 0, 1100, 60);
        // Calls setState directly, so each look can be drawn without staging the store events
        // behind it.
        banner->setState(State::SetAside, store->policy().databasePath);
        banner->grab().save(QStringLiteral("/tmp/banner-setaside.png"));
        banner->setState(State::NotSaving, QStringLiteral("disk I/O error"));
        banner->grab().save(QStringLiteral("/tmp/banner-notsaving.png"));
        banner->setState(State::Restored, QString());
        banner->grab().save(QStringLiteral("/tmp/banner-restored.png"));
        HotPlugBanner hot;
        hot.resize(1100, 50);
        hot.displayLost(QStringLiteral("HDMI-1"));
        hot.displayLost(QStringLiteral("DP-2"));
        // The banner is never shown, so its layout is applied here explicitly before the picture
        // is taken.
        hot.layout()->activate();
        hot.grab().save(QStringLiteral("/tmp/banner-hotplug.png"));
    }

    void hotPlugTexts_data()
    {
        QTest::addColumn<QStringList>("lost");
        QTest::addColumn<QString>("detail");
        QTest::newRow("one") << QStringList{"HDMI-1"}
                             << QString::fromUtf8("HDMI-1 disconnected — Ctrl+Shift+, to reassign");
        // The text names the first display and counts the others: three names give "(+2 more)".
        QTest::newRow("three")
                << QStringList{"HDMI-1", "DP-2", "DP-3"}
                << QString::fromUtf8("HDMI-1 (+2 more) disconnected — Ctrl+Shift+, to reassign");
        // A repeated name counts once, so two reports of DP-2 give no "(+1 more)".
        QTest::newRow("same twice")
                << QStringList{"DP-2", "DP-2"}
                << QString::fromUtf8("DP-2 disconnected — Ctrl+Shift+, to reassign");
        // An empty name is shown as "Display", and two empty names also count as one.
        QTest::newRow("unnamed") << QStringList{
                "", ""} << QString::fromUtf8("Display disconnected — Ctrl+Shift+, to reassign");
    }

    void hotPlugTexts()
    {
        QFETCH(QStringList, lost);
        QFETCH(QString, detail);
        QWidget host;
        auto *banner = new HotPlugBanner(&host);
        // Showing the host would reveal a child that was not hidden explicitly, so the next check
        // proves that a new banner hides itself.
        host.show();
        QVERIFY(banner->isHidden());
        for (const QString &name : lost)
            banner->displayLost(name);
        QCOMPARE(banner->detail(), detail);
        QVERIFY(!banner->isHidden());

        QSignalSpy reassign(banner, &HotPlugBanner::reassignRequested);
        banner->findChild<QToolButton *>(QStringLiteral("HotPlugReassign"))->click();
        QCOMPARE(reassign.count(), 1);
        // Asking to reassign leaves the banner up; only closing or clearing hides it here.
        QVERIFY(!banner->isHidden());

        banner->findChild<QToolButton *>(QStringLiteral("HotPlugClose"))->click();
        QVERIFY(banner->isHidden());
        banner->displayLost(QStringLiteral("X"));
        // Closing also forgot the earlier displays, so the list holds just "X" and not the names
        // from the data row.
        QCOMPARE(banner->lostDisplays(), QStringList{"X"});
        banner->clear();
        QVERIFY(banner->isHidden());
    }
};

// Creates the QApplication that the widgets need. The moc output is included below because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestBanners)
#include "tst_banners.moc"
