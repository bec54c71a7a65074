// New Service, the three exports and the usage-data and update entries of
// the main window, on the window's own library database.

#include "engine/revozoruvengine.h"
#include "prefs/updatesheet.h"
#include "shell/shellwindow.h"
#include "store/documentsfolder.h"
#include "store/qivdocuments.h"
#include "store/zipextractor.h"
#include "support/enginefixture.h"
#include "support/fakehttpserver.h"
#include "support/temphome.h"
#include "support/englishplurals.h"
#include "telemetry/telemetry.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace qiv;

namespace {

// Finds an action by object name, not by its menu text; the result is null when the name is
// unknown.
QAction *action(ShellWindow &window, const char *name)
{
    return window.findChild<QAction *>(QLatin1String(name));
}

// A file that cannot be opened reads as empty, so callers get no separate error.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keeps what a message box showed after the box is gone. The strings stay empty if no box opened,
// so comparing the title also proves that one did.
struct BoxSeen
{
    QString title;
    QString text;
    QString informative;
    QStringList buttons;
};

// Answers the next message box with the button whose text is answer (or
// Escape when answer is empty) and reports what it showed.
void answerNextBox(BoxSeen *seen, const QString &answer)
{
    // The timer fires inside the box's own event loop, so this is called before the action that
    // opens the box. The struct is filled by the time that action returns, and it has to live
    // until then.
    QTimer::singleShot(0, [seen, answer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->informative = box->informativeText();
        // Button texts can carry a shortcut mark, as in "&Yes"; without it they compare as plain
        // labels.
        for (QAbstractButton *button : box->buttons())
            seen->buttons << button->text().remove(QLatin1Char('&'));
        // Escape goes through the box's own key handling, which tests closing it without picking a
        // button.
        if (answer.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton *button : box->buttons()) {
            if (button->text().remove(QLatin1Char('&')) == answer)
                button->click();
        }
    });
}

// The exports are searched for the first words of this verse, so the text here and those searches
// must stay in step. The licence flag sits on the slide, not on the cue.
Cue licensedCue()
{
    Cue cue;
    cue.title = QStringLiteral("John 3:16");
    cue.kind = CueKind::scripture;
    Slide slide;
    slide.kind = SlideKind::scripture;
    slide.translation = QStringLiteral("NIV");
    slide.verses = {QStringLiteral("For God so loved the world")};
    slide.isLicensed = true;
    cue.slides = {slide};
    return cue;
}

} // namespace

class TestService : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> m_home;
    std::unique_ptr<QTemporaryDir> m_out;

    // Titles count from zero, so fill(window, 2) adds "Cue 0" and "Cue 1".
    static void fill(ShellWindow &window, int n)
    {
        for (int i = 0; i < n; ++i)
            window.engine()->runningOrder().append(
                    test::textCue(QStringLiteral("Cue %1").arg(i), 2));
    }

private Q_SLOTS:
    void initTestCase()
    {
    // The expected texts contain counted words such as "1 cue" and "3 cues", which need the
    // English plural forms.
    test::useEnglishPlurals();
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        // The update test offers 3.4.0 and expects it to be newer, so this version has to stay
        // below that.
        QCoreApplication::setApplicationVersion(QStringLiteral("3.0.0"));
    }
    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        // On Unix Qt takes the home folder from HOME, so paths derived from it land in the
        // temporary home. encodeName() gives the path in the encoding used for file names.
        qputenv("HOME", QFile::encodeName(m_home->path()));
        QSettings().setValue(QStringLiteral("update/checkOnLaunch"), false);
        // The status-bar checks read the window's own messages, not the phone remote's.
        QSettings().setValue(QStringLiteral("remote/enabled"), false);
        qputenv("QIV_NO_LAUNCH_SHEETS", "1");
        m_out = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        // Consent belongs to a shared instance that outlives each window, so a test that grants it
        // would affect the next one. It is reset while the temporary home still exists.
        Telemetry::instance().setConsent(Telemetry::NotAsked);
        m_out.reset();
        m_home.reset();
    }

    // The rows cover the singular and plural question and two ways of declining, by Cancel and by
    // Escape, which must have the same effect.
    void newService_data()
    {
        QTest::addColumn<int>("cues");
        QTest::addColumn<QString>("answer"); // empty: Escape
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cleared");
        const QString one = QStringLiteral(
                "Clear the running order and start a new service?\n\n1 cue will be removed. "
                "Songs in your library are not affected.");
        const QString three = QStringLiteral(
                "Clear the running order and start a new service?\n\n3 cues will be removed. "
                "Songs in your library are not affected.");
        QTest::newRow("one cue, Yes") << 1 << "Yes" << one << true;
        QTest::newRow("three cues, Yes") << 3 << "Yes" << three << true;
        QTest::newRow("three cues, Cancel") << 3 << "Cancel" << three << false;
        QTest::newRow("three cues, Escape") << 3 << QString() << three << false;
    }
    void newService()
    {
        QFETCH(int, cues);
        QFETCH(QString, answer);
        QFETCH(QString, text);
        QFETCH(bool, cleared);
        ShellWindow window;
        fill(window, cues);
        // A title other than the default makes it visible whether the title was reset or kept.
        window.engine()->runningOrder().setServiceTitle(QStringLiteral("Sunday 9am"));
        BoxSeen seen;
        // This comes before trigger(), which does not return until the box has been closed.
        answerNextBox(&seen, answer);
        QVERIFY(action(window, "fileNewServiceAction")->isEnabled());
        action(window, "fileNewServiceAction")->trigger();
        QCOMPARE(seen.title, QStringLiteral("New Service"));
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.buttons.size(), 2);
        // With three cues, "Yes" leaves none and the title "Untitled Service"; Cancel or Escape
        // leaves all three and "Sunday 9am", with nothing in the status bar.
        QCOMPARE(window.engine()->runningOrder().cues().size(), cleared ? 0 : cues);
        QCOMPARE(window.engine()->runningOrder().serviceTitle(),
                 cleared ? QStringLiteral("Untitled Service") : QStringLiteral("Sunday 9am"));
        QCOMPARE(window.statusBar()->currentMessage(),
                 cleared ? QStringLiteral("New service started.") : QString());
        if (cleared) {
            // The emptied order is what the store keeps.
            const QList<Cue> kept = window.engine()->runningOrder().cues();
            QVERIFY(kept.isEmpty());
        }
    }

    // With no cues there is nothing to lose, so a new service starts without a question, but the
    // title is still reset and the message still shown.
    void newServiceOnEmptyOrder()
    {
        ShellWindow window;
        QSignalSpy changed(&window.engine()->runningOrder(),
                           &RunningOrderModel::presentationChanged);
        bool asked = false;
        QTimer::singleShot(0, [&asked] { asked = QApplication::activeModalWidget() != nullptr; });
        window.startNewService();
        QVERIFY(!asked);
        QCOMPARE(changed.count(), 0); // already "Untitled Service"
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("New service started."));

        window.engine()->runningOrder().setServiceTitle(QStringLiteral("Vespers"));
        // Setting the title to "Vespers" is a change too, so the spy is emptied first. The single
        // signal counted afterwards comes from the reset to the default title.
        changed.clear();
        window.startNewService();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(window.engine()->runningOrder().serviceTitle(),
                 QStringLiteral("Untitled Service"));
    }

    void presentationFile()
    {
        ShellWindow window;
        fill(window, 2);
        window.engine()->runningOrder().append(licensedCue());
        // The slash and colon could not both be trusted in a file name on every platform; they
        // must come through unchanged in the JSON title, while the file name follows the chosen
        // path.
        window.engine()->runningOrder().setServiceTitle(QStringLiteral("Evening: Part 1/2"));
        window.engine()->runningOrder().setOperatorNotes(
                QStringLiteral("Lights down after the sermon"));
        // Chosen without a suffix, so the export adds ".json". The status message gives only the
        // file name, not the whole path.
        const QString path = m_out->filePath(QStringLiteral("evening"));
        QVERIFY(window.exportPresentationTo(path));
        QCOMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("Exported 3 cues to evening.json"));

        const QByteArray bytes = readAll(path + QStringLiteral(".json"));
        QVERIFY(bytes.contains("\n    \"cues\"")); // indented by four spaces
        QVERIFY(!bytes.contains("sermonNotes"));
        QVERIFY(!bytes.contains("\"format\""));
        // Key order is checked on the raw bytes because QJsonObject hands its keys back sorted,
        // whatever the file looks like. Cues have a "title" of their own, so lastIndexOf() is used
        // to reach the one at the top level.
        QVERIFY(bytes.indexOf("\"cues\"") < bytes.indexOf("\"exportedBy\""));
        QVERIFY(bytes.indexOf("\"exportedBy\"") < bytes.indexOf("\"operatorNotes\""));
        QVERIFY(bytes.indexOf("\"operatorNotes\"") < bytes.lastIndexOf("\"title\""));
        const QJsonObject object = QJsonDocument::fromJson(bytes).object();
        // Comparing the full key list also fails on an extra key, not just on a missing one.
        QCOMPARE(object.keys(), (QStringList{"cues", "exportedBy", "operatorNotes", "title"}));
        QCOMPARE(object.value("title").toString(), QStringLiteral("Evening: Part 1/2"));
        QCOMPARE(object.value("exportedBy").toString(), QStringLiteral("QIV Vavozarar"));
        const QJsonArray cues = object.value("cues").toArray();
        QCOMPARE(cues.size(), 3);
        QCOMPARE(cues.at(0).toObject().value("title").toString(), QStringLiteral("Cue 0"));
        // Licensed verses leave the program only as a placeholder.
        QVERIFY(!bytes.contains("For God so loved"));
        QVERIFY(bytes.contains("licensed translation; text not exported"));
        // The placeholder goes into the file only. The cue in the running order, third after the
        // two from fill(), must keep its verse.
        QVERIFY(window.engine()->runningOrder().cues().at(2).slides.first().verses.first().startsWith(u"For God"));
    }

    // An existing ".json" is recognised in any letter case and kept as typed. Any other ending
    // counts as part of the name, so "d.txt" becomes "d.txt.json" and is not replaced.
    void presentationSuffix_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("ends in .json") << "a.json" << "a.json";
        QTest::newRow("any case") << "b.JsOn" << "b.JsOn";
        QTest::newRow("no suffix") << "c" << "c.json";
        QTest::newRow("another suffix") << "d.txt" << "d.txt.json";
    }
    void presentationSuffix()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        ShellWindow window;
        QVERIFY(window.exportPresentationTo(m_out->filePath(chosen)));
        QVERIFY(QFile::exists(m_out->filePath(written)));
        const QJsonObject object = QJsonDocument::fromJson(readAll(m_out->filePath(written))).object();
        QCOMPARE(object.value("cues").toArray().size(), 0); // an empty order still exports
        QCOMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("Exported 0 cues to %1").arg(written));
    }

    void presentationWriteFails()
    {
        ShellWindow window;
        const QString blocked = m_out->filePath(QStringLiteral("blocked.json"));
        QVERIFY(QDir().mkpath(blocked)); // a folder stands where the file should go
        QVERIFY(!window.exportPresentationTo(blocked));
        QCOMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("Export failed: could not write %1").arg(blocked));
        // Missing parent folders are not created; the export fails instead. Both failures return
        // false and name the full path, unlike the success message.
        const QString missing = m_out->filePath(QStringLiteral("no/such/folder/x.json"));
        QVERIFY(!window.exportPresentationTo(missing));
        QCOMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("Export failed: could not write %1").arg(missing));
    }

    void servicePackage()
    {
        ShellWindow window;
        // Unlike the JSON export, which writes a file with no cues, the package export refuses an
        // empty order and must leave no file behind.
        QVERIFY(!window.exportServiceTo(m_out->filePath(QStringLiteral("x"))));
        QCOMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("The running order is empty — add songs before exporting it."));
        QVERIFY(!QFile::exists(m_out->filePath(QStringLiteral("x.qivPlaylist"))));

        fill(window, 2);
        window.engine()->runningOrder().append(licensedCue());
        window.engine()->runningOrder().setServiceTitle(QStringLiteral("Morning"));
        QStringList ids;
        // The same order is exported twice so that the ids of the two packages can be compared at
        // the end.
        for (int round = 0; round < 2; ++round) {
            // The dot in the name must not be taken for a suffix to replace: "Easter 0.final" has
            // to become "Easter 0.final.qivPlaylist".
            const QString chosen = m_out->filePath(QStringLiteral("Easter %1.final").arg(round));
            QVERIFY(window.exportServiceTo(chosen));
            const QString path = chosen + QStringLiteral(".qivPlaylist");
            QCOMPARE(window.statusBar()->currentMessage(),
                     QStringLiteral("Exported the service to Easter %1.final.qivPlaylist").arg(round));

            // Each round unpacks into its own folder, so files from the first package cannot turn
            // up in the checks on the second.
            const QString unpacked = m_out->filePath(QStringLiteral("unpacked%1").arg(round));
            QString error;
            QVERIFY2(extractZip(path, unpacked, &error), qPrintable(error));
            const auto playlist = readPlaylistDocument(
                    readAll(unpacked + QStringLiteral("/data.json")), QStringLiteral("data.json"));
            // Checked before the result is dereferenced, since it is empty when the document
            // cannot be read.
            QVERIFY(playlist);
            // The name comes from the chosen file, not from the presentation.
            QCOMPARE(playlist->name, QStringLiteral("Easter %1.final").arg(round));
            QCOMPARE(playlist->description, QStringLiteral("Exported from QIV Vavozarar"));
            QVERIFY(playlist->id.startsWith(u"st-"));
            // The prefix "st-" and eight more characters make 11.
            QCOMPARE(playlist->id.size(), 11);
            QCOMPARE(playlist->items.size(), 3);
            ids << playlist->id;
            // All song files are joined into one array, so the licensed verse is looked for in
            // each of them and not only in the file where it is expected.
            QDir songs(unpacked + QStringLiteral("/Songs"));
            QByteArray all;
            for (const QString &name : songs.entryList(QDir::Files))
                all += readAll(songs.filePath(name));
            QVERIFY(!all.contains("For God so loved"));
        }
        // The id is made anew for each export, even when the running order has not changed.
        QVERIFY(ids.at(0) != ids.at(1));

        // A package that cannot be written is a warning box with the reason.
        const QString blocked = m_out->filePath(QStringLiteral("blocked.qivPlaylist"));
        // The chosen name already has the suffix and has to be used as it is. With a second suffix
        // added, the path would miss this folder and the export would not be blocked.
        QVERIFY(QDir().mkpath(blocked));
        BoxSeen seen;
        answerNextBox(&seen, QStringLiteral("OK"));
        QVERIFY(!window.exportServiceTo(blocked));
        QCOMPARE(seen.title, QStringLiteral("Export Service"));
        QVERIFY2(seen.text.startsWith(u"Couldn't export the service: "), qPrintable(seen.text));
        QVERIFY(seen.text.contains(u"blocked.qivPlaylist"));
    }

    void backupBox()
    {
        ShellWindow window;
        fill(window, 1);
        BoxSeen seen;
        answerNextBox(&seen, QStringLiteral("OK"));
        action(window, "exportBackupAction")->trigger();
        QCOMPARE(seen.title, QStringLiteral("Library backed up"));
        QCOMPARE(seen.text, QStringLiteral("Library backed up"));
        // Only the beginning is compared; the rest of the sentence is left open and printed if the
        // check fails.
        QVERIFY2(seen.informative.startsWith(u"Backed up"), qPrintable(seen.informative));
        // The order counts as well as the labels, since the whole list is compared.
        QCOMPARE(seen.buttons, (QStringList{"OK", "Show in File Manager"}));
        QVERIFY(QFile::exists(documentsRootPath() + QStringLiteral("/Playlists")));
    }

    // Follows the two entries through granting, denying and granting again. Sharing titles depends
    // on sharing usage data, so the second entry is enabled only while the first is on.
    void usageDataEntries()
    {
        ShellWindow window;
        QAction *share = action(window, "detectionShareUsageAction");
        QAction *titles = action(window, "detectionShareTitlesAction");
        QVERIFY(share->isEnabled() && share->isCheckable() && !share->isChecked());
        QVERIFY(!titles->isEnabled());

        // The first trigger turns sharing on. This enables the titles entry but does not tick it,
        // so titles need a choice of their own.
        share->trigger();
        QCOMPARE(Telemetry::consent(), Telemetry::Granted);
        QVERIFY(titles->isEnabled());
        QVERIFY(!titles->isChecked());
        titles->trigger();
        QCOMPARE(QSettings().value("telemetry/titles").toBool(), true);

        // Turning sharing off withdraws the titles choice as well: the entry is disabled and
        // unticked, and the stored setting becomes false.
        share->trigger();
        QCOMPARE(Telemetry::consent(), Telemetry::Denied);
        QVERIFY(!titles->isEnabled());
        QVERIFY(!titles->isChecked());
        QCOMPARE(QSettings().value("telemetry/titles").toBool(), false);

        // Granting consent again does not bring the earlier titles choice back.
        share->trigger();
        QVERIFY(titles->isEnabled());
        QVERIFY(!titles->isChecked());
    }

    void checkForUpdates()
    {
        test::FakeHttpServer fake;
        QVERIFY(fake.listen());
        fake.route("GET", "/derorivod-ozo/appcast.xml",
                   test::FakeResponse::text(
                           "<rss xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/"
                           "sparkle\"><channel><item><title>Next</title><sparkle:version>3.4.0"
                           "</sparkle:version></item></channel></rss>"));
        // The feed address is stored before the window is made, so its updater can find the local
        // server from the start.
        QSettings().setValue(QStringLiteral("update/appcastUrl"),
                             fake.url(QStringLiteral("/derorivod-ozo/appcast.xml")).toString());
        ShellWindow window;
        QVERIFY(window.updater());
        QAction *check = action(window, "helpCheckForUpdatesAction");
        QVERIFY(check->isEnabled());
        QVERIFY(check->property("waitsFor").toString().isEmpty());
        check->trigger();
        // Runs the event loop until the request has arrived, since the check does not finish
        // inside trigger().
        QVERIFY(fake.waitForRequests(1));
        UpdateSheet *sheet = nullptr;
        // The sheet appears and gets its outcome some time after the request, so both are polled.
        // The assignment inside the condition keeps the pointer for the next check, and its null
        // test comes before outcome() is called.
        QTRY_VERIFY((sheet = window.findChild<UpdateSheet *>())
                    && sheet->outcome().kind == UpdateOutcome::Newer);
        QCOMPARE(sheet->findChild<QLabel *>(QStringLiteral("updateHeadline"))->text(),
                 QStringLiteral("QIV Vavozarar 3.4.0 is available"));
        // Launch checks are off here: only the one request was made.
        QCOMPARE(fake.requestCount(), 1);
    }
};

// QTEST_MAIN creates the application object that the widgets need. The .moc file is included
// because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestService)
#include "tst_service.moc"
