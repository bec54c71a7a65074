/*
 * Checks the steps around program start: sorting arguments into files and links, routing items
 * handed over by another start, reading switches, migrating settings, registering the link scheme,
 * and keeping detection out of the first paint. initTestCase fills a folder with sample items that
 * the command line rows then name. One TempHome serves the whole class, so settings and files
 * written by one test are still there for the next. The window tests build a real ShellWindow and
 * look for its children, while the others call the free functions directly.
 */
#include "detection/controller/detectioncontroller.h"
#include "engine/revozoruvengine.h"
#include "import/authhub.h"
#include "importers/importwizarddialog.h"
#include "platform/urlscheme.h"
#include "shell/shellwindow.h"
#include "shell/startup.h"
#include "store/store.h"
#include "support/generatedlibrary.h"
#include "support/temphome.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace qiv;

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void commandLineFiles_data();
    void commandLineFiles();
    void commandLineLinks();
    void handedOverItemsAreRouted();
    void environmentSwitches_data();
    void environmentSwitches();
    void softwareRenderingSetting();
    void settingsMigration();
    void urlSchemeRegistration();
    void nothingOfDetectionBeforeTheWindowMaps();

private:
    test::TempHome m_home;
    // Absolute path of the sample items. QtTest runs initTestCase before it asks for data rows, so
    // the rows can build their expected paths from it.
    QString m_folder;
};

void TestStartup::initTestCase()
{
    // No update check or privacy sheet reaches out of a window test.
    QSettings().setValue(QStringLiteral("update/checkOnLaunch"), false);
    qputenv("QIV_NO_LAUNCH_SHEETS", "1");
    m_folder = m_home.path() + QStringLiteral("/items");
    // Home holds Libraries/Default and Plain folder stays empty; the row about folders depends on
    // that difference.
    QVERIFY(QDir().mkpath(m_folder + QStringLiteral("/Home/Libraries/Default")));
    QVERIFY(QDir().mkpath(m_folder + QStringLiteral("/Plain folder")));
    for (const char *name :
         {"Song.QIVSONG", "deck.pdf", "notes.doc", "clip.webm", "Home/Libraries/Default/a.qiv"}) {
        // The files stay empty, since arguments are accepted by name and existence without regard
        // to content. Song.QIVSONG is in capitals to show that the suffix is matched without
        // regard to case.
        QFile file(m_folder + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

void TestStartup::commandLineFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");
    const QString f = m_folder;
    // The first argument is dropped for its position alone: deck.pdf exists and would be accepted
    // in any later place.
    QTest::newRow("program path skipped") << QStringList{f + "/deck.pdf"} << QStringList{};
    QTest::newRow("relative resolved, order kept")
            << QStringList{"qiv", "deck.pdf", "Song.QIVSONG", "clip.webm"}
            << QStringList{f + "/deck.pdf", f + "/Song.QIVSONG", f + "/clip.webm"};
    // missing.pdf has a known suffix but no file, notes.doc exists but is not a type the program
    // takes, and the link belongs to commandLineLinks.
    QTest::newRow("options, missing and unknown dropped")
            << QStringList{"qiv",         "-deck.pdf", "--style=x",
                           "missing.pdf", "notes.doc", "qiv://pco-auth"}
            << QStringList{};
    QTest::newRow("home folder kept, plain folder dropped")
            << QStringList{"qiv", "Home", "Plain folder"} << QStringList{f + "/Home"};
    // The relative and the absolute spelling come to the same path, and both stay in the result.
    QTest::newRow("duplicates remain") << QStringList{"qiv", "deck.pdf", f + "/deck.pdf"}
                                       << QStringList{f + "/deck.pdf", f + "/deck.pdf"};
}

void TestStartup::commandLineFiles()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    // Relative arguments are resolved against the current folder, which belongs to the whole
    // process. It is put back before the comparison, because a failing QCOMPARE returns at once.
    const QString saved = QDir::currentPath();
    QDir::setCurrent(m_folder);
    // The qualifier is needed: inside the class the plain name means the test slot, which hides
    // the free function.
    const QStringList files = qiv::commandLineFiles(arguments);
    QDir::setCurrent(saved);
    QCOMPARE(files, expected);
}

void TestStartup::commandLineLinks()
{
    // The first link falls away as the program path. The scheme is matched without regard to case
    // but only at the start of the text, so the https entry is no link, and what is kept comes
    // back unchanged, capitals included.
    QCOMPARE(qiv::commandLineLinks(
                     {QStringLiteral("qiv://first"), QStringLiteral("QIV://pco-auth?code=1"),
                      QStringLiteral("song.qivsong"), QStringLiteral("https://qiv://x"),
                      QStringLiteral("qiv://other")}),
             (QStringList{QStringLiteral("QIV://pco-auth?code=1"), QStringLiteral("qiv://other")}));
}

void TestStartup::handedOverItemsAreRouted()
{
    QTemporaryDir dir;
    const QString deck = QDir(dir.path()).filePath(QStringLiteral("Sermon.pdf"));
    {
        QFile file(deck);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
    }
    ShellWindow window;
    // The hub is one shared object, so this spy goes on counting through both windows below.
    QSignalSpy signIn(pco::AuthHub::instance(), &pco::AuthHub::finished);
    openHandedOverItems(&window, {QStringLiteral("QIV://PCO-AUTH?state=x"),
                                  QStringLiteral("qiv://something-else"), deck});
    // One signal for three items: the host pco-auth is recognised in capitals too, and the unknown
    // link raises nothing. The link has no code parameter, and finished reports false.
    QCOMPARE(signIn.size(), 1);
    QCOMPARE(signIn.at(0).at(0).toBool(), false);
    // The test never calls show(); handing items over must bring the window up.
    QVERIFY(window.isVisible());
    // The file reached the import wizard.
    QCOMPARE(window.findChildren<ImportWizardDialog *>().size(), 1);

    // Links alone never reach the files.
    ShellWindow other;
    openHandedOverItems(&other, {QStringLiteral("qiv://pco-auth"), QStringLiteral("qiv://x")});
    QVERIFY(other.findChildren<ImportWizardDialog *>().isEmpty());
    QCOMPARE(signIn.size(), 2);
}

void TestStartup::environmentSwitches_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("on");
    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow("true") << QByteArray("true") << false;
    // Read as a number this would equal 1. The row holds the switch to the exact text "1".
    QTest::newRow("01") << QByteArray("01") << false;
    QTest::newRow("yes") << QByteArray("yes") << false;
    QTest::newRow("empty") << QByteArray("") << false;
}

void TestStartup::environmentSwitches()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, on);
    qputenv("QIV_NO_SPLASH", value);
    QCOMPARE(environmentSwitchOn("QIV_NO_SPLASH"), on);
    // Taken out again so that later tests start without it; the check below also covers a variable
    // that is not set.
    qunsetenv("QIV_NO_SPLASH");
    QVERIFY(!environmentSwitchOn("QIV_NO_SPLASH"));
}

void TestStartup::softwareRenderingSetting()
{
    // Names organisation and application outright, so the value lands in that pair's store
    // whatever names the application object carries. Each sync() writes the change out for a
    // reader that opens the store by itself.
    QSettings settings(QStringLiteral("Orrelby"), QStringLiteral("QIV Vavozarar"));
    settings.remove(QStringLiteral("render/software"));
    settings.sync();
    QVERIFY(!softwareRenderingRequested());
    settings.setValue(QStringLiteral("render/software"), true);
    settings.sync();
    QVERIFY(softwareRenderingRequested());
    // Stored as text, the way an INI file gives values back. A reader that took any non-empty text
    // as true would fail here.
    settings.setValue(QStringLiteral("render/software"), QStringLiteral("false"));
    settings.sync();
    QVERIFY(!softwareRenderingRequested());
}

void TestStartup::settingsMigration()
{
    QSettings settings;
    // Three old entries with two fates: pixabayKey moves to its new name under stock, the other
    // two are removed.
    settings.setValue(QStringLiteral("prefs/pixabayKey"), QStringLiteral("old-key"));
    settings.setValue(QStringLiteral("prefs/autoProgramBible"), true);
    settings.setValue(QStringLiteral("prefs/usageMetrics"), 1);
    migrateSettings();
    QCOMPARE(settings.value(QStringLiteral("stock/pixabayKey")).toString(),
             QStringLiteral("old-key"));
    QVERIFY(!settings.contains(QStringLiteral("prefs/pixabayKey")));
    QVERIFY(!settings.contains(QStringLiteral("prefs/autoProgramBible")));
    QVERIFY(!settings.contains(QStringLiteral("prefs/usageMetrics")));

    // Twice changes nothing; a key already in place is never replaced.
    migrateSettings();
    QCOMPARE(settings.value(QStringLiteral("stock/pixabayKey")).toString(),
             QStringLiteral("old-key"));
    // Both names now hold a value. The newer place keeps "old-key", and the entry "older-key"
    // under the old name is removed all the same.
    settings.setValue(QStringLiteral("prefs/pixabayKey"), QStringLiteral("older-key"));
    migrateSettings();
    QCOMPARE(settings.value(QStringLiteral("stock/pixabayKey")).toString(),
             QStringLiteral("old-key"));
    QVERIFY(!settings.contains(QStringLiteral("prefs/pixabayKey")));
}

void TestStartup::urlSchemeRegistration()
{
    // section(u'\n', 3, 3) picks the fourth line, counted from zero. The quotes keep a path with a
    // space as one argument, and %u, the place for the link, stays outside them.
    QCOMPARE(urlSchemeDesktopEntry(QStringLiteral("/opt/QIV 3/qiv-vavozarar")).section(u'\n', 3, 3),
             QStringLiteral("Exec=\"/opt/QIV 3/qiv-vavozarar\" %u"));
    // Two layers of escaping meet here. In a quoted argument $ and " need a backslash, and in a
    // desktop entry's value that backslash is itself doubled, so $ ends up behind two. A percent
    // sign is doubled because a single one begins a field code such as %u.
    QCOMPARE(urlSchemeDesktopEntry(QStringLiteral("/opt/a$b\"c%d")).section(u'\n', 3, 3),
             QStringLiteral("Exec=\"/opt/a\\\\$b\\\\\"c%%d\" %u"));

    // An existing mimeapps.list keeps its other lines.
    const QString config = m_home.path() + QStringLiteral("/config");
    QFile existing(config + QStringLiteral("/mimeapps.list"));
    QVERIFY(existing.open(QIODevice::WriteOnly | QIODevice::Text));
    // The scheme already has a handler, old.desktop, so the test can tell a replaced line from one
    // merely added. The comparison further down covers the whole file, and with it the order of
    // lines and the second group.
    existing.write("[Default "
                   "Applications]\ntext/html=firefox.desktop;\nx-scheme-handler/qiv=old.desktop;\n"
                   "[Added Associations]\nimage/png=viewer.desktop;\n");
    existing.close();

    QVERIFY(registerUrlScheme());
    QFile desktop(m_home.dataDir() + QStringLiteral("/applications/qiv-vavozarar.desktop"));
    QVERIFY(desktop.open(QIODevice::ReadOnly));
    const QString entry = QString::fromUtf8(desktop.readAll());
    QVERIFY(entry.contains(QLatin1String("MimeType=x-scheme-handler/qiv;\n")));
    QVERIFY(entry.contains(QLatin1String("Exec=\"") + QCoreApplication::applicationFilePath()
                           + QLatin1String("\" %u\n")));

    QFile mimeApps(config + QStringLiteral("/mimeapps.list"));
    QVERIFY(mimeApps.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(mimeApps.readAll()),
             QStringLiteral("[Default "
                            "Applications]\ntext/html=firefox.desktop;\nx-scheme-handler/"
                            "qiv=qiv-vavozarar.desktop;\n"
                            "[Added Associations]\nimage/png=viewer.desktop;\n"));

    // An installed program (its desktop entry in the prefix's share/applications) writes
    // neither: the installed entry answers the scheme.
    QTemporaryDir prefix;
    QVERIFY(QDir().mkpath(prefix.filePath(QStringLiteral("lib/qiv-vavozarar")))
            && QDir().mkpath(prefix.filePath(QStringLiteral("share/applications"))));
    // No file is created at this path. Only its folder is passed on, and the entry is looked for
    // under the prefix two levels up, in share/applications.
    const QString installedProgram = prefix.filePath(QStringLiteral("lib/qiv-vavozarar/qiv-vavozarar"));
    QCOMPARE(installedDesktopEntry(QFileInfo(installedProgram).path()), QString());
    QFile installedEntry(prefix.filePath(QStringLiteral("share/applications/org.orrelby.QIVVavozarar.desktop")));
    QVERIFY(installedEntry.open(QIODevice::WriteOnly));
    installedEntry.close();
    QCOMPARE(installedDesktopEntry(QFileInfo(installedProgram).path()), installedEntry.fileName());
    // Clears what the first registration wrote, so that a file found afterwards can only come from
    // the second. That call still returns true although it writes nothing.
    QVERIFY(desktop.remove() && mimeApps.remove());
    QVERIFY(registerUrlScheme(installedProgram));
    QVERIFY(!desktop.exists());
    QVERIFY(!mimeApps.exists());
}

// A start with a library and a long running order, watched as the start-up benchmark watches
// it: at the window's first paint, and for a while after, nothing of detection is built.
void TestStartup::nothingOfDetectionBeforeTheWindowMaps()
{
    std::make_unique<RevozoruvEngine>().reset(); // makes the database
    QVERIFY(test::storeGeneratedSongs(databasePath(), 300));
    {
        // Fills the running order with 200 of the 300 songs and is destroyed at the end of the
        // block. The window's own engine must then load the order from the store, which the count
        // of 200 cues below confirms.
        RevozoruvEngine engine;
        engine.runningOrder().beginBatch();
        for (int i = 0; i < 200; ++i)
            engine.addSongToPlan(engine.songLibrary().songs().at(i).id);
        engine.runningOrder().endBatch();
    }

    struct FirstPaint : QObject
    {
        QWidget *window = nullptr;
        DetectionController *detection = nullptr;
        // -1 until the first paint, then 0 if no indexes were held at that moment and 1 if they
        // were.
        int seen = -1; // whether indexes were held at the first paint
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // Installed on the application, the filter sees events for objects of many kinds, so
            // isWidgetType() has to come before the cast. The test on seen keeps the first paint's
            // answer from being overwritten by later ones.
            if (seen < 0 && event->type() == QEvent::Paint && watched->isWidgetType()
                && static_cast<QWidget *>(watched)->window() == window)
                seen = detection->indexesHeld() ? 1 : 0;
            return false;
        }
    } probe;
    ShellWindow window;
    probe.window = &window;
    probe.detection = window.findChild<DetectionController *>();
    QVERIFY(probe.detection);
    QCOMPARE(window.engine()->runningOrder().cues().size(), 200);
    // Installed after the window is built and before it is shown, so the first paint cannot slip
    // past. Probe is declared before the window and so outlives it.
    qApp->installEventFilter(&probe);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // An exposed window need not have painted yet, so the paint is waited for separately.
    QTRY_VERIFY(probe.seen >= 0);
    qApp->removeEventFilter(&probe);
    QCOMPARE(probe.seen, 0);
    // Half a second of running event loop gives postponed work time to start; the indexes must
    // still be absent after it.
    QTest::qWait(500);
    QVERIFY(!probe.detection->indexesHeld());
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
