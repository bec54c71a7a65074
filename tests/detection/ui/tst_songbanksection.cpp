// The Song Bank section of the detection settings dialog: recordings made with sox and ffmpeg
// added through the file dialog, the warning for one that cannot be fingerprinted, the bank
// file read back, removal, and a listening controller taking each change.

#include "detection/controller/detectioncontroller.h"
#include "detection/songid/songbank.h"
#include "detection/songid/songrecognizer.h"
#include "detection/ui/detectionsettingsdialog.h"
#include "resources/builtinfonts.h"
#include "settingsfixture.h"
#include "songaudiofixture.h"
#include "support/englishplurals.h"
#include "support/enginefixture.h"
#include "support/temphome.h"

#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace qiv;

namespace {

// Answers the next modal file dialog with these files of `folder`, or cancels it when none.
class NextFileChoice
{
public:
    // Create this before the click that opens the dialog, since that click does not return until
    // the dialog closes. The timer fires inside the dialog's own event loop and tries again every
    // 10 ms until a QFileDialog is the active modal widget. It answers one dialog and then stays
    // idle. The callback uses `this`, so the object must live until the click returns; destroying
    // it destroys the timer and ends the connection.
    NextFileChoice(const QString &folder, const QStringList &names)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this, folder, names] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                m_timer.start(10);
                return;
            }
            caption = dialog->windowTitle();
            if (names.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->setDirectory(folder);
            // The file name field takes several names as one string, each in quotes, as in
            // "Morning Song.wav" "Evening Hymn.mp3". Without the quotes, the space inside a name
            // could not be told from the one between names.
            QStringList quoted;
            for (const QString &name : names)
                quoted << QLatin1Char('"') + name + QLatin1Char('"');
            dialog->selectFile(quoted.join(QLatin1Char(' ')));
            // accept() is virtual, so QFileDialog's own version still runs and reads the names
            // just set.
            static_cast<QDialog *>(dialog)->accept(); // QFileDialog keeps its accept protected
        });
        m_timer.start(0);
    }

    // Title of the dialog that was answered. It stays empty if none appeared, so comparing it also
    // proves that the dialog opened.
    QString caption;

private:
    QTimer m_timer;
};

QStringList listed(QDialog &dialog)
{
    QStringList rows;
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("songBankRecordings"));
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

QString status(QDialog &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("songBankStatus"))->text();
}

QPushButton *button(QDialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QString::fromLatin1(name));
}

// Loads a separate SongBank from disk, so it reports what was saved and not what the dialog holds
// in memory.
int bankFileEntries()
{
    SongBank bank;
    bank.load();
    return int(bank.entries.size());
}

} // namespace

class TestSongBankSection : public QObject
{
    Q_OBJECT

    QTemporaryDir m_audio;

private Q_SLOTS:
    // Makes the recordings once in m_audio, which lasts for the whole run, while init() gives
    // every test a new home and so an empty bank. The last argument of melody() is the length that
    // the list shows later: 12 becomes 0:12 and 9 becomes 0:09.
    void initTestCase()
    {
        qiv::test::useEnglishPlurals();
        registerBuiltInFonts();
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        QVERIFY(songaudio::melody(m_audio.filePath("Morning Song.wav"), 11, 44100, 12));
        QVERIFY(songaudio::melody(m_audio.filePath("evening.wav"), 23, 48000, 9));
        QVERIFY(songaudio::convert(m_audio.filePath("evening.wav"), m_audio.filePath("Evening Hymn.mp3")));
        // A five-second 440 Hz tone at 0.00001 of full volume: a valid audio file, but one that is
        // expected to fail fingerprinting.
        QVERIFY(songaudio::run("sox", {"-n", "-r", "44100", "-c", "2", m_audio.filePath("quiet.wav"),
                                       "synth", "5", "sine", "440", "vol", "0.00001"}));
    }
    void init() { m_home = std::make_unique<test::TempHome>(); }
    void cleanup() { m_home.reset(); }

    void emptyBankAndCancel()
    {
        DetectionSettingsDialog dialog(nullptr, nullptr);
        QVERIFY(listed(dialog).isEmpty());
        QVERIFY(status(dialog).startsWith(QStringLiteral("No recordings yet.")));
        NextFileChoice cancel(m_audio.path(), {});
        button(dialog, "addRecordings")->click();
        QCOMPARE(cancel.caption, QStringLiteral("Recordings to fingerprint"));
        // Cancelling must not write even an empty bank. Compare the end of
        // addAndRemoveWhileListening(), where removing the last recording leaves a file with zero
        // entries.
        QVERIFY(!QFileInfo::exists(songBankFilePath()));
    }

    // Follows one bank through its changes, from three files chosen and two added down to none,
    // checking the list, the status text, the file and the running recognizer. The locals are
    // destroyed in reverse order, so the dialog goes before the controller it points to.
    void addAndRemoveWhileListening()
    {
        test::EngineFixture fixture;
        test::TestDetection detection(fixture.engine());
        detection.controller.start();
        QTRY_VERIFY(detection.controller.songRecognizer());

        auto dialog = std::make_unique<DetectionSettingsDialog>(&detection.controller, nullptr);
        NextFileChoice choice(m_audio.path(), {"Morning Song.wav", "Evening Hymn.mp3", "quiet.wav"});
        // Like the file choice, this has to be waiting before the click, because the warning is
        // modal and appears while click() is still running.
        test::NextQuestion warning(QStringLiteral("OK"));
        button(*dialog, "addRecordings")->click();
        warning.stop();

        // One warning, one line for the file that could not be fingerprinted.
        const QStringList failures = warning.asked.split(QLatin1Char('\n'));
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures.first().startsWith(QStringLiteral("quiet.wav — ")), qPrintable(warning.asked));
        // Titles are the file names without their extension, in the order chosen. The failure of
        // quiet.wav does not hold back the other two.
        QCOMPARE(listed(*dialog), (QStringList{"Morning Song   ·   0:12", "Evening Hymn   ·   0:09"}));
        QCOMPARE(status(*dialog), QStringLiteral("2 recordings fingerprinted."));
        QCOMPARE(bankFileEntries(), 2);
        // The listening controller read the new bank and listens for it.
        SongRecognizer *recognizer = detection.controller.songRecognizer();
        // The controller takes up the new bank asynchronously, hence the QTRY macros. The pointer
        // is used through all later changes, so the controller has to keep the same recognizer
        // when the bank changes.
        QTRY_COMPARE(recognizer->bankSize(), 2);
        QTRY_VERIFY(recognizer->isRunning());

        // A new dialog reads the same file.
        dialog = std::make_unique<DetectionSettingsDialog>(&detection.controller, nullptr);
        QCOMPARE(listed(*dialog).size(), 2);

        // Nothing selected: Remove does nothing.
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("songBankRecordings"));
        // Row -1 clears the current item of a QListWidget.
        list->setCurrentRow(-1);
        button(*dialog, "removeRecording")->click();
        QCOMPARE(listed(*dialog).size(), 2);

        list->setCurrentRow(0);
        button(*dialog, "removeRecording")->click();
        QCOMPARE(listed(*dialog), QStringList{"Evening Hymn   ·   0:09"});
        QCOMPARE(status(*dialog), QStringLiteral("1 recording fingerprinted."));
        QTRY_COMPARE(recognizer->bankSize(), 1);

        list->setCurrentRow(0);
        button(*dialog, "removeRecording")->click();
        QVERIFY(listed(*dialog).isEmpty());
        QVERIFY(status(*dialog).startsWith(QStringLiteral("No recordings yet.")));
        QVERIFY(QFileInfo::exists(songBankFilePath()));
        QCOMPARE(bankFileEntries(), 0);
        QTRY_COMPARE(recognizer->bankSize(), 0);
        // An empty bank leaves nothing to listen for, so the recognizer stops although the
        // controller is still started.
        QVERIFY(!recognizer->isRunning());
        detection.controller.stop();
    }

    // Decoding turns a local event loop: a click that comes meanwhile must not change the bank.
    void noSecondChangeWhileAdding()
    {
        DetectionSettingsDialog dialog(nullptr, nullptr);
        {
            NextFileChoice first(m_audio.path(), {"Evening Hymn.mp3"});
            button(dialog, "addRecordings")->click();
        }
        // The first recording is there so that a row can be selected; without one, the
        // removeRecording() call below would have nothing to remove and would prove nothing.
        QCOMPARE(listed(dialog).size(), 1);
        dialog.findChild<QListWidget *>(QStringLiteral("songBankRecordings"))->setCurrentRow(0);

        bool sawDisabled = false;
        QTimer meanwhile;
        // Polls every millisecond while any event loop turns, including that of the open file
        // dialog. Both buttons being disabled marks the time of adding. The slots are called
        // directly then, because a click on a disabled button would never reach them.
        QObject::connect(&meanwhile, &QTimer::timeout, [&] {
            if (button(dialog, "addRecordings")->isEnabled()
                || button(dialog, "removeRecording")->isEnabled())
                return; // not adding yet, or done
            sawDisabled = true;
            dialog.removeRecording();
            dialog.addRecordings();
        });
        meanwhile.start(1);
        NextFileChoice second(m_audio.path(), {"Morning Song.wav"});
        button(dialog, "addRecordings")->click();
        meanwhile.stop();
        // Without this check the test would also pass if the timer had never fired during the
        // adding. Two recordings at the end mean that neither extra call had an effect.
        QVERIFY(sawDisabled);
        QVERIFY(button(dialog, "addRecordings")->isEnabled());
        QCOMPARE(listed(dialog).size(), 2);
        QCOMPARE(bankFileEntries(), 2);
    }

    // Lengths are cut to whole seconds, not rounded: 59.99 gives 0:59 and not 1:00, and 245.9
    // gives 245 = 4 * 60 + 5, so 4:05. Minutes do not turn into hours: 4530 = 75 * 60 + 30 is
    // shown as 75:30.
    void durationsAreListed_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("just under a minute") << 59.99 << "Hymn   ·   0:59";
        QTest::newRow("ten minutes") << 600.0 << "Hymn   ·   10:00";
        QTest::newRow("truncated") << 245.9 << "Hymn   ·   4:05";
        QTest::newRow("over an hour") << 4530.0 << "Hymn   ·   75:30";
    }
    void durationsAreListed()
    {
        QFETCH(double, seconds);
        QFETCH(QString, shown);
        SongBank bank;
        bank.entries.append({QStringLiteral("a"), QStringLiteral("Hymn"), QString(),
                             QStringLiteral("/music/hymn.wav"), seconds, 0});
        // Saved before the dialog is built, since the dialog reads the bank from the file. The row
        // comes from the stored title and length; the test creates no recording at that path.
        QVERIFY(bank.save());
        DetectionSettingsDialog dialog(nullptr, nullptr);
        QCOMPARE(listed(dialog), QStringList{shown});
    }

private:
    std::unique_ptr<test::TempHome> m_home;
};

QTEST_MAIN(TestSongBankSection)
#include "tst_songbanksection.moc"
