/*
 * Clicks and types into the preferences window through widgets found by object name, then reads
 * the effect back from QSettings, from process-wide services or from the widgets. A few tests call
 * the pages' helper functions directly with hand-made input. A TempHome is set up around each test
 * function and data row, and tests that expect a key to be absent at the start rely on it. Dialogs
 * get null collaborators except where a page needs a main window, a Bible service or an engine to
 * work on.
 */
#include "prefs/preferencepages.h"
#include "prefs/preferencesdialog.h"

#include "bible/biblecache.h"
#include "bible/bibleservice.h"
#include "engine/mediafiles.h"
#include "engine/revozoruvengine.h"
#include "importers/mediarelink.h"
#include "outputs/overlaybus.h"
#include "platform/keepawake.h"
#include "speech/livecaptions.h"
#include "support/temphome.h"
#include "support/widgetpart.h"
#include "support/englishplurals.h"
#include "telemetry/telemetry.h"
#include "ui/usagemode.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <memory>

using namespace qiv;
using namespace qiv::test;

// The preferences window: the frame's rules and the pages' settings.
class TestPreferencesDialog : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that init() can create one and cleanup() destroy it around each data row
    // as well as each test function. A plain member would last as long as the whole test object,
    // and stored settings could carry over.
    std::unique_ptr<TempHome> m_home;

    static QAbstractButton *showAdvanced(PreferencesDialog &dialog)
    {
        return part<QAbstractButton>(dialog, "PrefShowAdvanced");
    }

private Q_SLOTS:
    // Runs once, ahead of the first init(). The sentence compared in downloadedChapters() uses the
    // singular "1 chapter … is saved", so English plural forms have to be in place by then.
    void initTestCase() { test::useEnglishPlurals(); }
    void init() { m_home = std::make_unique<TempHome>(); }
    void cleanup() { m_home.reset(); }

    // Each row gives a page to open while the advanced group is on and the page expected once the
    // group is switched off. Pages 0 and 5 keep the selection; from 6 and 9 the dialog moves to
    // page 1.
    void advancedGroup_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("afterOff");
        QTest::newRow("Shared Library stays") << 0 << 0;
        QTest::newRow("Hotkeys stays") << 5 << 5;
        QTest::newRow("Detection falls back to General") << 6 << 1;
        QTest::newRow("Updates falls back to General") << 9 << 1;
    }
    void advancedGroup()
    {
        QFETCH(int, page);
        QFETCH(int, afterOff);
        PreferencesDialog dialog(nullptr, nullptr, nullptr, nullptr);
        QAbstractButton *toggle = showAdvanced(dialog);
        QVERIFY(!toggle->isChecked());
        // Building the dialog must not write the default: the key appears only after the toggle
        // has changed.
        QVERIFY(!QSettings().contains(QStringLiteral("prefs/showAdvanced")));
        QCOMPARE(dialog.pages()->count(), 10);
        QCOMPARE(dialog.pages()->currentIndex(), 0);
        toggle->setChecked(true);
        QCOMPARE(dialog.pages()->currentIndex(), 0); // switching on never changes the page
        QCOMPARE(QSettings().value(QStringLiteral("prefs/showAdvanced")).toBool(), true);
        // Button ids in the navigation group equal page indexes in the stack. For the Detection
        // row, button(6) brings up index 6, and switching the group off then moves the stack to
        // index 1.
        dialog.navigation()->button(page)->click();
        QCOMPARE(dialog.pages()->currentIndex(), page);
        toggle->setChecked(false);
        QCOMPARE(dialog.pages()->currentIndex(), afterOff);
        QCOMPARE(QSettings().value(QStringLiteral("prefs/showAdvanced")).toBool(), false);
    }

    void reopensOnFirstPageWithStoredGroup()
    {
        {
            // The scope destroys the first dialog before the second is built, so whatever the
            // second one shows has to come from storage. The group's state is remembered, while
            // the page left open, 7, is not.
            PreferencesDialog dialog(nullptr, nullptr, nullptr, nullptr);
            showAdvanced(dialog)->setChecked(true);
            dialog.navigation()->button(7)->click();
        }
        PreferencesDialog again(nullptr, nullptr, nullptr, nullptr);
        again.show();
        QCOMPARE(again.pages()->currentIndex(), 0);
        QVERIFY(showAdvanced(again)->isChecked());
        // isVisible() is true only if the widget's ancestors are shown too, which is why this
        // dialog needs show() while many others here do without it.
        QVERIFY(again.navigation()->button(7)->isVisible());
    }

    void boundControls()
    {
        // The key is given without its group: "flag" is stored as "prefs/flag". The last argument
        // is what the switch shows while nothing is stored, and showing it must not store it.
        std::unique_ptr<QAbstractButton> toggle(prefSwitch(QStringLiteral("On"), QStringLiteral("flag"), true));
        QVERIFY(toggle->isChecked());
        QVERIFY(!QSettings().contains(QStringLiteral("prefs/flag")));
        bool storedFirst = false;
        QObject::connect(toggle.get(), &QAbstractButton::toggled, [&] {
            storedFirst = QSettings().value(QStringLiteral("prefs/flag")).toBool() == false;
        });
        toggle->setChecked(false);
        QVERIFY(storedFirst);

        std::unique_ptr<QLineEdit> edit(prefLineEdit(QStringLiteral("e.g. 1"), QStringLiteral("text")));
        QCOMPARE(edit->text(), QString());
        QCOMPARE(edit->placeholderText(), QStringLiteral("e.g. 1"));
        // Text set by code must not reach the settings. In Qt, setText() emits textChanged but not
        // textEdited, so the distinction is between edits by the user and changes by the program.
        edit->setText(QStringLiteral("programmatic"));
        QVERIFY(!QSettings().contains(QStringLiteral("prefs/text")));
        edit->clear();
        // Key clicks count as user edits. The blanks at both ends are stored as typed, so any
        // trimming is left to whoever reads the value.
        QTest::keyClicks(edit.get(), QStringLiteral(" 12 "));
        QCOMPARE(QSettings().value(QStringLiteral("prefs/text")).toString(), QStringLiteral(" 12 "));
        edit->selectAll();
        QTest::keyClick(edit.get(), Qt::Key_Backspace);
        // Emptying the field by hand is an edit like any other and replaces the stored " 12 " with
        // an empty string.
        QCOMPARE(QSettings().value(QStringLiteral("prefs/text")), QVariant(QString()));
    }

    void generalPage()
    {
        PreferencesDialog dialog(nullptr, nullptr, nullptr, nullptr);
        auto *language = part<QComboBox>(dialog, "PrefLanguage");
        QCOMPARE(language->itemText(0), QStringLiteral("System default"));
        const int hausa = language->findData(QStringLiteral("ha"));
        // findData() returns -1 for an unknown code, and index 0 is the "System default" entry, so
        // only a value above 0 proves that the language has an entry of its own.
        QVERIFY(hausa > 0);
        QCOMPARE(language->itemText(hausa), QStringLiteral("Hausa (beta)"));
        const int spanish = language->findData(QStringLiteral("es"));
        QVERIFY(spanish > 0);
        QVERIFY(!language->itemText(spanish).contains(QStringLiteral("beta")));
        language->setCurrentIndex(spanish);
        QCOMPARE(QSettings().value(QStringLiteral("prefs/language")).toString(), QStringLiteral("es"));
        // The first entry carries no language code: choosing it overwrites "es" with an empty
        // value.
        language->setCurrentIndex(0);
        QCOMPARE(QSettings().value(QStringLiteral("prefs/language")).toString(), QString());

        // The Bible tab switch shows outside church mode, keeping its stored state.
        auto *mode = part<QComboBox>(dialog, "V3UsageMode");
        auto *showBible = part<QAbstractButton>(dialog, "V3ShowBible");
        // Both steps are needed for the visibility checks below: a switch on a hidden dialog, or
        // on a page that is not current, is not visible whatever the usage mode says.
        dialog.show();
        dialog.navigation()->button(1)->click();
        QVERIFY(!showBible->isVisible());
        QSignalSpy chosen(&UsageModeChoice::instance(), &UsageModeChoice::chosen);
        // Entries are looked up by their data, so the test does not depend on their position or on
        // their translated text.
        mode->setCurrentIndex(mode->findData(QStringLiteral("events")));
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().first().toString(), QStringLiteral("events"));
        QCOMPARE(currentUsageMode(), UsageMode::Events);
        QVERIFY(showBible->isVisible());
        showBible->click();
        QVERIFY(QSettings().value(showBibleSettingKey()).toBool());
        mode->setCurrentIndex(mode->findData(QStringLiteral("church")));
        QVERIFY(!showBible->isVisible());
        QVERIFY(QSettings().value(showBibleSettingKey()).toBool());

        // Captions reach their target at once.
        auto *captions = part<QComboBox>(dialog, "V3Captions");
        captions->setCurrentIndex(captions->findData(QStringLiteral("both")));
        QCOMPARE(LiveCaptions::instance()->target(), CaptionTarget::both);
        // LiveCaptions is one object for the whole process, so ending on "off" also keeps the
        // target from carrying over into later tests.
        captions->setCurrentIndex(0);
        QCOMPARE(LiveCaptions::instance()->target(), CaptionTarget::off);

        // Every keystroke of the CCLI number re-renders the outputs.
        QSignalSpy rerender(OverlayBus::instance(), &OverlayBus::changed);
        auto *ccli = part<QLineEdit>(dialog, "PrefCcli");
        // Two characters are two edits, so exactly two change signals are expected. A control that
        // waited for the end of editing would give none here.
        QTest::keyClicks(ccli, QStringLiteral("12"));
        QCOMPARE(rerender.count(), 2);
        QCOMPARE(QSettings().value(QStringLiteral("prefs/ccli")).toString(), QStringLiteral("12"));
    }

    void generalSwitchesActAtOnce()
    {
        PreferencesDialog dialog(nullptr, nullptr, nullptr, nullptr);
        auto *awake = part<QAbstractButton>(dialog, "PrefKeepAwake");
        awake->click();
        // The switch works by adding a named reason to the shared KeepAwake object. The second
        // click has to take that same name out again, or the reason would outlive the dialog.
        QVERIFY(KeepAwake::shared().reasons().contains(QStringLiteral("alwaysOn")));
        QVERIFY(QSettings().value(QStringLiteral("prefs/keepAwakeWhileOpen")).toBool());
        awake->click();
        QVERIFY(!KeepAwake::shared().reasons().contains(QStringLiteral("alwaysOn")));

        // Not asked yet: off; on and off again leaves it denied, not unasked.
        auto *consent = part<QAbstractButton>(dialog, "TelemetryConsentSwitch");
        QVERIFY(!consent->isChecked());
        consent->click();
        QCOMPARE(Telemetry::consent(), Telemetry::Granted);
        consent->click();
        QCOMPARE(Telemetry::consent(), Telemetry::Denied);
        auto *titles = part<QAbstractButton>(dialog, "TelemetryTitlesSwitch");
        titles->click();
        QVERIFY(Telemetry::includesTitles());
        titles->click();
        QVERIFY(!Telemetry::includesTitles());
        // Consent is reached through static functions and a shared instance, so the test puts back
        // the state it started from.
        Telemetry::instance().setConsent(Telemetry::NotAsked);
    }

    void relinkFromThePage()
    {
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath(QStringLiteral("search/deep")));
        // The name on disk differs in case from the stored "/gone/intro.mp4", and the file lies
        // one folder below the search path. A hit therefore shows that the search ignores case and
        // descends into subfolders. An empty file is enough.
        QFile found(dir.filePath(QStringLiteral("search/deep/Intro.MP4")));
        QVERIFY(found.open(QIODevice::WriteOnly));
        found.close();
        const QString db = dir.filePath(QStringLiteral("qiv.db"));
        QStringList ids;
        {
            // The scope ends this engine before another one opens the same database, so the final
            // checks can see only what was written to disk.
            RevozoruvEngine engine(db, nullptr);
            for (const char *url : {"/gone/intro.mp4", "/gone/other.mp4"}) {
                // Both records are built from one path and get their own url afterwards. The ids
                // are kept in insertion order, ids[0] for intro.mp4 and ids[1] for other.mp4,
                // because the urls may change.
                MediaAsset asset = mediaAssetFromFile(QStringLiteral("/gone/x.mp4"));
                asset.url = QLatin1String(url);
                engine.mediaModel().addRecord(asset);
                ids.append(asset.id);
            }
            addMediaSearchPath(dir.filePath(QStringLiteral("search")));
            // This folder is never created. It still has to be listed, and its absence must not
            // stop the search in the other one.
            addMediaSearchPath(dir.filePath(QStringLiteral("elsewhere")));
            PreferencesDialog dialog(nullptr, nullptr, nullptr, &engine);
            QCOMPARE(dialog.findChildren<QLabel *>(QStringLiteral("RelinkFolder")).size(), 2);
            auto *result = part<QLabel>(dialog, "RelinkResult");
            // isHidden() reads the label's own flag. The dialog is never shown in this test, so
            // isVisible() would be false before and after the relink alike.
            QVERIFY(result->isHidden());
            QSignalSpy changed(&engine.mediaModel(), &MediaLibraryModel::mediaChanged);
            part<QPushButton>(dialog, "RelinkMissingMedia")->click();
            QCOMPARE(result->text(), QStringLiteral("Relinked 1 of 2 missing file(s)."));
            QVERIFY(!result->isHidden());
            // Two records were missing and one was found: the one that stays missing must not add
            // a change signal.
            QCOMPARE(changed.count(), 1);
            QCOMPARE(engine.mediaModel().findAsset(ids[0])->url, found.fileName());

            // Removing a folder refills the list after the click.
            QToolButton *remove = nullptr;
            // The loop ends on the last tool button in the list, which has to be the one for
            // "elsewhere", since "search" is the path expected to remain.
            for (QToolButton *button : part<QWidget>(dialog, "RelinkFolders")->findChildren<QToolButton *>())
                remove = button;
            remove->click();
            QCOMPARE(mediaSearchPaths(), QStringList({QDir::cleanPath(dir.filePath(QStringLiteral("search")))}));
            // The stored paths change during the click and can be compared directly, but the
            // labels go only once the event loop runs again, so their number is polled.
            QTRY_COMPARE(part<QWidget>(dialog, "RelinkFolders")->findChildren<QLabel *>(QStringLiteral("RelinkFolder")).size(), 1);
        }
        // The relink was saved.
        RevozoruvEngine again(db, nullptr);
        QCOMPARE(again.mediaModel().findAsset(ids[0])->url, found.fileName());
        QCOMPARE(again.mediaModel().findAsset(ids[1])->url, QStringLiteral("/gone/other.mp4"));
    }

    void songUsageFile()
    {
        QTemporaryDir dir;
        QString error;
        const QString good = dir.filePath(QStringLiteral("usage.csv"));
        QVERIFY(writeSongUsageCsv(good, QStringLiteral("Date,Title\n"), &error));
        QFile file(good);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bytes are compared exactly: no byte order mark in front and no change to the line
        // ending.
        QCOMPARE(file.readAll(), QByteArray("Date,Title\n"));
        // A folder in the way: the failure is reported, not swallowed.
        QVERIFY(!writeSongUsageCsv(dir.path(), QStringLiteral("x"), &error));
        QVERIFY(!error.isEmpty());
        // A missing parent folder is not created on the way; the write fails instead.
        QVERIFY(!writeSongUsageCsv(dir.filePath(QStringLiteral("missing/usage.csv")), QStringLiteral("x"), &error));
    }

    // An empty host and an empty port each fall back to a default, while a port that cannot be
    // used becomes 0. The largest port is 65535, so 70000 must give 0 and not the 4464 that would
    // remain after wrapping to 16 bits.
    void atemTarget_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("sentHost");
        QTest::addColumn<int>("sentPort");
        QTest::newRow("empty fields") << "" << "" << "192.168.1.100" << 9910;
        QTest::newRow("typed") << "10.0.0.5" << "9911" << "10.0.0.5" << 9911;
        QTest::newRow("not a number") << "10.0.0.5" << "abc" << "10.0.0.5" << 0;
        QTest::newRow("too large") << "h" << "70000" << "h" << 0;
    }
    void atemTarget()
    {
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(QString, sentHost);
        QFETCH(int, sentPort);
        const AtemTarget target = atemTestTarget(host, port);
        QCOMPARE(target.host, sentHost);
        // QCOMPARE wants the same type on both sides, hence the conversion to the int of the data
        // column.
        QCOMPARE(int(target.port), sentPort);
    }

    void atemTest_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::addColumn<QString>("status");
        QTest::newRow("switcher answers") << true << QStringLiteral("✓ Connected");
        QTest::newRow("nobody answers") << false << QStringLiteral("✗ No response");
    }
    void atemTest()
    {
        QFETCH(bool, answers);
        QFETCH(QString, status);
        QUdpSocket peer;
        // Port 0 lets the system pick a free port, so the test cannot collide with another
        // program. The number chosen is typed into the dialog further down.
        QVERIFY(peer.bind(QHostAddress::LocalHost, 0));
        QObject::connect(&peer, &QUdpSocket::readyRead, &peer, [&peer, answers] {
            // Every waiting datagram has to be read, as readyRead is not emitted again while old
            // ones are pending. In the silent row they are read and dropped, so the port is open
            // but gives no answer.
            while (peer.hasPendingDatagrams()) {
                const QNetworkDatagram hello = peer.receiveDatagram();
                if (!answers)
                    continue;
                // The smallest answer the page accepts as a connection in this test: 20 bytes,
                // with the length repeated in the second byte and the session id 0x1234 split over
                // the third and fourth, high byte first.
                QByteArray reply(20, '\0');
                reply[0] = 0x10;
                reply[1] = 20;
                reply[2] = 0x12; // session id
                reply[3] = 0x34;
                // The reply goes to the address and port the greeting came from, since the
                // dialog's own socket has no port known in advance.
                peer.writeDatagram(reply, hello.senderAddress(), quint16(hello.senderPort()));
            }
        });
        PreferencesDialog dialog(nullptr, nullptr, nullptr, nullptr);
        auto *host = part<QLineEdit>(dialog, "AtemHost");
        auto *port = part<QLineEdit>(dialog, "AtemPort");
        host->setText(QStringLiteral("127.0.0.1"));
        port->setText(QString::number(peer.localPort()));
        auto *label = part<QLabel>(dialog, "AtemStatus");
        part<QPushButton>(dialog, "AtemTest")->click();
        // No event loop has run since the click, so neither an answer nor a timeout can have been
        // handled yet and the interim text must still be there.
        QCOMPARE(label->text(), QStringLiteral("Connecting…"));
        // Polling runs the event loop that serves both the peer and the dialog. The 4 seconds have
        // to cover the dialog's own wait in the row where nobody answers.
        QTRY_COMPARE_WITH_TIMEOUT(label->text(), status, 4000);
        // The test stores nothing.
        QVERIFY(!QSettings().contains(QStringLiteral("prefs/atemHost")));
    }

    void hotkeys()
    {
        QMainWindow window;
        QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
        QAction *open = file->addAction(QStringLiteral("&Open…"));
        // An action may have several key sequences, but only the first is listed: the row below
        // shows Ctrl+O and nothing of Ctrl+Shift+O.
        open->setShortcuts({QKeySequence(QStringLiteral("Ctrl+O")), QKeySequence(QStringLiteral("Ctrl+Shift+O"))});
        file->addSeparator();
        file->addAction(QStringLiteral("No key"));
        QMenu *exportMenu = file->addMenu(QStringLiteral("&Export"));
        exportMenu->addAction(QStringLiteral("PDF"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
        // This entry has a shortcut but sits in a submenu of a submenu. It must not be collected,
        // which leaves two rows for File: "Open…" and "Export › PDF".
        exportMenu->addMenu(QStringLiteral("Deeper"))->addAction(QStringLiteral("Hidden"))->setShortcut(
            QKeySequence(QStringLiteral("Ctrl+H")));
        window.menuBar()->addMenu(QStringLiteral("Empty"))->addAction(QStringLiteral("Plain"));
        QAction *check = window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("Check"));
        check->setObjectName(QStringLiteral("helpCheckForUpdatesAction"));

        const QList<HotkeySection> sections = collectHotkeys(&window);
        // Menus without any shortcut, here "Empty" and "Help", produce no section at all, not an
        // empty one.
        QCOMPARE(sections.size(), 1);
        // The "&" that marks the access key is removed from titles and entries, and an entry in a
        // submenu is prefixed with the submenu's title.
        QCOMPARE(sections[0].title, QStringLiteral("File"));
        QCOMPARE(sections[0].rows.size(), 2);
        QCOMPARE(sections[0].rows[0].first, QStringLiteral("Open…"));
        // Native text differs between platforms, so the expected string is computed rather than
        // written out.
        QCOMPARE(sections[0].rows[0].second, QKeySequence(QStringLiteral("Ctrl+O")).toString(QKeySequence::NativeText));
        QCOMPARE(sections[0].rows[1].first, QStringLiteral("Export › PDF"));

        // The Updates button reaches the main window's entry through the dialog.
        QSignalSpy triggered(check, &QAction::triggered);
        PreferencesDialog dialog(&window, nullptr, nullptr, nullptr);
        const auto buttons = dialog.findChildren<QPushButton *>(QStringLiteral("Primary"));
        QPushButton *updates = nullptr;
        // The object name "Primary" is not unique to this button, so the right one is picked by
        // its text.
        for (QPushButton *button : buttons) {
            if (button->text() == QStringLiteral("Check for Updates…"))
                updates = button;
        }
        QVERIFY(updates);
        updates->click();
        QCOMPARE(triggered.count(), 1);
        // The quiet check at start is on until the switch turns it off, which the main window
        // reads at its next start.
        auto *onLaunch = dialog.findChild<QAbstractButton *>(QStringLiteral("PrefCheckOnLaunch"));
        QVERIFY(onLaunch);
        QVERIFY(onLaunch->isChecked());
        onLaunch->click();
        QCOMPARE(QSettings().value(QStringLiteral("update/checkOnLaunch")), QVariant(false));
        const auto keys = dialog.findChildren<QLabel *>(QStringLiteral("HotkeyKey"));
        QCOMPARE(keys.size(), 2);

        // Without a main window there is no menu bar to read, so the page shows a note in place of
        // the key list.
        PreferencesDialog alone(nullptr, nullptr, nullptr, nullptr);
        QVERIFY(alone.findChildren<QLabel *>(QStringLiteral("HotkeyKey")).isEmpty());
        bool noted = false;
        for (QLabel *label : alone.findChildren<QLabel *>()) {
            if (label->text() == QStringLiteral("Shortcuts are listed beside their entries in the menu bar."))
                noted = true;
        }
        QVERIFY(noted);
    }

    void bibleChips()
    {
        BibleService bible;
        PreferencesDialog dialog(nullptr, nullptr, &bible, nullptr);
        QCOMPARE(part<QLabel>(dialog, "BibleActiveCode")->text(), bible.currentTranslation.toUpper());
        auto *kjv = part<QToolButton>(dialog, "BibleChip_kjv");
        QVERIFY(kjv->property("installed").toBool());
        QVERIFY(kjv->isChecked());
        auto *grid = part<QWidget>(dialog, "BibleTranslationGrid");
        int rows = 0;
        // Adds up each row as the layout would: the chips' preferred widths plus 6 for every gap.
        // Three chips of 100 make 312. A row may pass 560 only if it holds a single chip, because
        // that one cannot be wrapped any further.
        for (QHBoxLayout *row : grid->findChildren<QHBoxLayout *>()) {
            int width = 0;
            int chips = 0;
            for (int i = 0; i < row->count(); ++i) {
                if (QWidget *chip = row->itemAt(i)->widget()) {
                    width += chip->sizeHint().width() + (chips ? 6 : 0);
                    ++chips;
                }
            }
            ++rows;
            QVERIFY(chips == 1 || width <= 560);
        }
        // Without this check, a grid with no row layouts would pass the loop untested.
        QVERIFY(rows > 0);
        // The chip grid is rebuilt only after the click was handled.
        QString selected;
        dialog.setBibleHooks([&selected](const QString &id) { selected = id; return true; }, [] {});
        // Looked up again after the hooks are set instead of reusing the earlier pointer. QPointer
        // turns null when the button is deleted, which is what the next checks observe.
        QPointer<QToolButton> clicked = part<QToolButton>(dialog, "BibleChip_kjv");
        clicked->click();
        QCOMPARE(selected, QStringLiteral("kjv"));
        // Straight after the click the old chip must still exist, because deleting a button while
        // its own click is being handled would leave Qt working on a dead object. It goes once the
        // event loop runs, and a new chip takes over its name.
        QVERIFY(clicked);
        QTRY_VERIFY(!clicked);
        QVERIFY(dialog.findChild<QToolButton *>(QStringLiteral("BibleChip_kjv")));
        auto *line = part<QLabel>(dialog, "BibleCacheLine");
        QCOMPARE(line->text(), QStringLiteral("No chapters from online Bibles are saved on this computer."));
        QVERIFY(!part<QPushButton>(dialog, "deleteDownloadedChapters")->isEnabled());
    }

    void downloadedChapters_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("Delete") << "Delete" << true;
        QTest::newRow("Cancel") << "Cancel" << false;
    }
    void downloadedChapters()
    {
        QFETCH(QString, answer);
        QFETCH(bool, deleted);
        // The file is planted at the path the cache itself computes, and before the dialog is
        // built, since the count line is read without any refresh.
        const QString path = cachedChapterPath(QStringLiteral("esv"), QStringLiteral("John"), 3);
        QVERIFY(!path.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2048, 'x'));
        file.close();
        BibleService bible;
        PreferencesDialog dialog(nullptr, nullptr, &bible, nullptr);
        auto *line = part<QLabel>(dialog, "BibleCacheLine");
        QVERIFY(line->text().startsWith(QStringLiteral("1 chapter from online Bibles is saved on this computer (")));
        auto *remove = part<QPushButton>(dialog, "deleteDownloadedChapters");
        QVERIFY(remove->isEnabled());
        QString asked;
        // The click on the delete button does not return until the message box closes, so the
        // answer has to be queued first. The timer then fires inside the box's own event loop,
        // where the box is the active modal widget.
        QTimer::singleShot(0, [answer, &asked] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            asked = box->windowTitle();
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == answer)
                    button->click();
            }
        });
        remove->click();
        QCOMPARE(asked, QStringLiteral("Delete downloaded chapters?"));
        // For "Cancel", deleted is false, so the file must still exist and the button stay
        // enabled; for "Delete" both are reversed.
        QCOMPARE(QFile::exists(path), !deleted);
        QCOMPARE(remove->isEnabled(), !deleted);
        if (deleted)
            QCOMPARE(line->text(), QStringLiteral("No chapters from online Bibles are saved on this computer."));
    }

    void interfaceAddresses()
    {
        const auto v4 = [](const char *text) { return QHostAddress(QLatin1String(text)); };
        QList<InterfaceRecord> records;
        records.append({true, true, true, {v4("127.0.0.1")}});
        // Even in an accepted record, the IPv6 address and the loopback address are skipped, which
        // leaves only 192.168.1.20.
        records.append({true, true, false, {v4("fe80::1"), v4("192.168.1.20"), v4("127.0.0.1")}});
        records.append({true, false, false, {v4("10.0.0.9")}});
        records.append({false, true, false, {v4("10.0.0.8")}});
        records.append({true, true, false, {v4("192.168.1.20"), v4("172.16.0.2")}});
        QCOMPARE(localInterfaceAddresses(records),
                 QStringList({QStringLiteral("192.168.1.20"), QStringLiteral("172.16.0.2")}));
        // An empty list of records gives an empty result and does not fall back to the real
        // interfaces.
        QCOMPARE(localInterfaceAddresses({}), QStringList());
    }
};

QTEST_MAIN(TestPreferencesDialog)
#include "tst_preferencesdialog.moc"
