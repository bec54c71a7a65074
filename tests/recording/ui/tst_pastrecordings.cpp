// The past-recordings list over a folder of session files, with a fake file manager on a
// private session bus (the test runs under dbus-run-session).

#include "recording/ui/pastrecordingsdialog.h"

#include "recording/sermonexports.h"
#include "recording/sermonrecorder.h"
#include "support/fakeservices.h"
#include "support/englishplurals.h"
#include "ui/elidelabel.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace qiv;

using qiv::test::FakeResponse;
using qiv::test::RecordedRequest;
using NotesFailure = SermonNotesGenerator::Failure;
// QtTest data columns hold values in QVariant, so the enum must be known to the meta-type system
// before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(qiv::SermonNotesGenerator::Failure)

// org.freedesktop.FileManager1 as a desktop offers it: records what it was asked to show.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    // Grows with every call and is not cleared, so comparing the whole list also catches a file
    // shown twice.
    QStringList shown;

public Q_SLOTS:
    // The slot's name and its two parameter types form the D-Bus method signature. Changing either
    // means callers no longer find the method.
    void ShowItems(const QStringList &uris, const QString &startupId)
    {
        Q_UNUSED(startupId);
        shown += uris;
    }
};

class TestPastRecordings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first test. rows() compares counted texts in both forms, "1 chapter"
    // and "2 chapters".
    void initTestCase() { test::useEnglishPlurals(); }
    void init();
    void emptyFolder();
    void rows();
    void captions_data();
    void captions();
    void transcriptIsRevealed();
    void notes_data();
    void notes();
    void notesGuards();
    void closedDuringNotes();
    void notesThroughTheGenerator();

private:
    void save(const QString &id, const QString &title, const QDateTime &start, std::optional<qint64> seconds,
              int markers, int lines, bool hasAudio = true);
    QList<QWidget *> rowWidgets(PastRecordingsDialog &dialog) const;
    QPushButton *button(QWidget *row, const char *name) const;

    // Replaced by init() before each test function and each data row, so no recordings or requests
    // carry over.
    std::unique_ptr<qiv::test::FakeServices> m_services;
    std::unique_ptr<QTemporaryDir> m_dir;
    // The last path given to a test's own reveal callback; empty means nothing has been revealed
    // since init().
    QString m_revealed;
};

void TestPastRecordings::init()
{
    // A home of its own whose AI services are a local fake; no key and not signed in.
    m_services = std::make_unique<qiv::test::FakeServices>(QStringLiteral("/gw"));
    QVERIFY(m_services->isListening());
    m_dir = std::make_unique<QTemporaryDir>();
    m_revealed.clear();
}

// Stores a session the way the recorder does, for the dialog to find. Without seconds the session
// gets no end time. The audio path is set even when hasAudio is false, and this helper creates no
// audio file itself.
void TestPastRecordings::save(const QString &id, const QString &title, const QDateTime &start,
                              std::optional<qint64> seconds, int markers, int lines, bool hasAudio)
{
    SermonSession s;
    s.id = id;
    s.title = title;
    s.startedAt = start;
    if (seconds)
        s.endedAt = start.addSecs(*seconds);
    s.audioPath = m_dir->filePath(id + QStringLiteral(".wav"));
    s.hasAudio = hasAudio;
    for (int i = 0; i < markers; ++i)
        s.chapterMarkers.append({QString::number(i), i * 10.0, QStringLiteral("Cue %1").arg(i),
                                 QStringLiteral("cueChange")});
    for (int i = 0; i < lines; ++i)
        s.transcript.append({QString::number(i), i * 3.0, QStringLiteral("line %1 of the sermon").arg(i), 0});
    SermonRecorder recorder;
    QVERIFY(recorder.saveSession(s));
}

QList<QWidget *> TestPastRecordings::rowWidgets(PastRecordingsDialog &dialog) const
{
    // Rows replaced by a rebuild are hidden until they are deleted.
    QList<QWidget *> rows = dialog.findChildren<QWidget *>(QStringLiteral("PastRecordingRow"));
    // isHidden() is used rather than isVisible() because the tests never show the dialog, and a
    // child of an unshown window is not visible even when nobody has hidden it.
    rows.removeIf([](QWidget *w) { return w->isHidden(); });
    return rows;
}

// Looks up by object name, since the caption can change, as from "AI Notes" to "Writing…". It
// returns null for an unknown name, and callers use the result unchecked.
QPushButton *TestPastRecordings::button(QWidget *row, const char *name) const
{
    return row->findChild<QPushButton *>(QString::fromLatin1(name));
}

void TestPastRecordings::emptyFolder()
{
    PastRecordingsDialog dialog(nullptr, m_dir->path());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Past Recordings"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("PastRecordingsCount"))->text(), QStringLiteral("0"));
    QWidget *empty = dialog.findChild<QWidget *>(QStringLiteral("PastRecordingsEmpty"));
    QVERIFY(empty);
    QStringList texts;
    // The texts are compared as an ordered list, so the heading label has to be created before the
    // hint.
    for (QLabel *label : empty->findChildren<QLabel *>())
        texts.append(label->text());
    QCOMPARE(texts, (QStringList{"No recordings yet.", "Hit the REC button in the toolbar to start one."}));
    QVERIFY(dialog.findChildren<QWidget *>(QStringLiteral("PastRecordingRow")).isEmpty());
    QVERIFY(dialog.width() >= 640 && dialog.height() >= 440);
}

void TestPastRecordings::rows()
{
    const QDateTime day(QDate(2025, 3, 2), QTime(9, 0), Qt::UTC);
    save(QStringLiteral("rec-AAAAAAAA"), QStringLiteral("Short"), day, 125, 0, 0);
    // 3725 seconds is 3600 + 2 * 60 + 5, shown as "1:02:05"; the 125 seconds of the first
    // recording have no hour part and show as "2:05". The tags in the title are there to check
    // that it is not rendered as rich text.
    save(QStringLiteral("rec-BBBBBBBB"), QStringLiteral("<b>Long</b>"), day.addDays(1), 3725, 2, 3);
    save(QStringLiteral("rec-CCCCCCCC"), QStringLiteral("Running"), day.addDays(2), std::nullopt, 1, 1, false);
    // A JSON file in the same folder that is not a recorded session. It must not be listed, so the
    // count below stays at 3.
    QFile other(m_dir->filePath(QStringLiteral("Service.json")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write(R"({"title":"Service","file":"Service.mp4"})");
    other.close();

    PastRecordingsDialog dialog(nullptr, m_dir->path());
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("PastRecordingsCount"))->text(), QStringLiteral("3"));
    const QList<QWidget *> rows = rowWidgets(dialog);
    QCOMPARE(rows.size(), 3);

    // Splits the detail line at its separator. The callers drop the first part with mid(1) and
    // compare only duration and counts.
    auto detail = [](QWidget *row) {
        return row->findChild<ElideLabel *>(QStringLiteral("PastRecordingDetail"))->fullText().split(QStringLiteral("  •  "));
    };
    auto title = [](QWidget *row) { return row->findChild<ElideLabel *>(QStringLiteral("PastRecordingTitle")); };

    // Newest first; no end time, no duration.
    QCOMPARE(title(rows[0])->fullText(), QStringLiteral("Running"));
    // With no end time the duration is left out altogether, and the chapter count moves up to
    // follow the unchecked first part.
    QCOMPARE(detail(rows[0]).mid(1), (QStringList{"1 chapter", "1 transcript line"}));
    QVERIFY(!button(rows[0], "RevealAudioButton")->isEnabled());
    QCOMPARE(button(rows[0], "RevealAudioButton")->toolTip(), QStringLiteral("Transcript-only — no audio file."));

    QCOMPARE(title(rows[1])->fullText(), QStringLiteral("<b>Long</b>"));
    QCOMPARE(title(rows[1])->textFormat(), Qt::PlainText);
    QCOMPARE(detail(rows[1]).mid(1), (QStringList{"1:02:05", "2 chapters", "3 transcript lines"}));
    QVERIFY(button(rows[1], "CaptionsButton")->isEnabled());
    QCOMPARE(button(rows[1], "CaptionsButton")->toolTip(), QStringLiteral("Export chapter markers as SRT / VTT."));
    QVERIFY(button(rows[1], "TranscriptButton")->isEnabled());
    QVERIFY(button(rows[1], "AINotesButton")->isEnabled());
    QCOMPARE(button(rows[1], "AINotesButton")->text(), QStringLiteral("AI Notes"));

    // The two counts treat zero differently: "0 chapters" is still written, while the transcript
    // part disappears.
    QCOMPARE(detail(rows[2]).mid(1), (QStringList{"2:05", "0 chapters"}));
    QVERIFY(!button(rows[2], "CaptionsButton")->isEnabled());
    QCOMPARE(button(rows[2], "CaptionsButton")->toolTip(),
             QStringLiteral("No chapter markers — captions would be empty."));
    QVERIFY(!button(rows[2], "TranscriptButton")->isEnabled());
    QVERIFY(!button(rows[2], "AINotesButton")->isEnabled());
    QCOMPARE(button(rows[2], "AINotesButton")->toolTip(),
             QStringLiteral("No transcript — run detection while recording to capture it."));
    QVERIFY(button(rows[2], "RevealAudioButton")->isEnabled());

    // The hook is set after the rows were built, so the button must look it up at the click and
    // not keep an earlier copy.
    dialog.reveal = [this](const QString &path) { m_revealed = path; };
    button(rows[2], "RevealAudioButton")->click();
    // Newest first puts the recording saved first in the last row, so this also shows that each
    // button belongs to its own session.
    QCOMPARE(m_revealed, m_dir->filePath(QStringLiteral("rec-AAAAAAAA.wav")));
}

// The file suffix picks the format without regard to case. Anything other than VTT, including no
// suffix at all, gives SubRip.
void TestPastRecordings::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("webVtt");
    QTest::newRow("upper-case VTT") << "Sunday.VTT" << true;
    QTest::newRow("SubRip") << "Sunday.srt" << false;
    QTest::newRow("no suffix") << "Sunday" << false;
}

void TestPastRecordings::captions()
{
    QFETCH(QString, name);
    QFETCH(bool, webVtt);
    save(QStringLiteral("rec-AAAAAAAA"), QStringLiteral("Sunday"), QDateTime::currentDateTimeUtc(), 60, 2, 0);
    PastRecordingsDialog dialog(nullptr, m_dir->path());
    const QString path = m_dir->filePath(name);
    QVERIFY(dialog.writeCaptions(0, path));
    QCOMPARE(dialog.statusText(), QStringLiteral("Captions saved"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The expected text comes from the exporter itself, so this checks the choice of format and
    // the writing, not the caption syntax.
    QCOMPARE(QString::fromUtf8(file.readAll()), chapterCaptions(dialog.sessions().at(0).chapterMarkers, webVtt));

    // Only one session was saved, so index 1 is out of range and must be refused.
    QVERIFY(!dialog.writeCaptions(1, path));
    const QString blocked = m_dir->filePath(QStringLiteral("taken.srt"));
    QVERIFY(QDir().mkpath(blocked));
    QVERIFY(!dialog.writeCaptions(0, blocked));
    // The message names the file alone, without its folder.
    QCOMPARE(dialog.statusText(), QStringLiteral("Couldn't write taken.srt."));
}

void TestPastRecordings::transcriptIsRevealed()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        QSKIP("no session bus: run under dbus-run-session");
    FakeFileManager fileManager;
    // The object is registered before the service name, so a caller that sees the name can already
    // reach the object. Registering the name fails if another process owns it, which is why the
    // test needs a bus of its own.
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &fileManager,
                               QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));
    // A failing QVERIFY or QCOMPARE returns from the function at once, and the guard still cleans
    // up the bus. It is declared after fileManager and so runs before that object is destroyed.
    auto unregister = qScopeGuard([&] {
        bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
    });

    save(QStringLiteral("rec-AAAAAAAA"), QStringLiteral("Words"), QDateTime::currentDateTimeUtc(), 60, 1, 2);
    PastRecordingsDialog dialog(nullptr, m_dir->path());
    // The reveal hook is not replaced here, so the dialog's own code has to reach the fake file
    // manager over D-Bus.
    const QStringList written = dialog.exportTranscript(0);
    QCOMPARE(written, (QStringList{m_dir->filePath("rec-AAAAAAAA.txt"), m_dir->filePath("rec-AAAAAAAA.srt")}));
    QCOMPARE(dialog.statusText(), QStringLiteral("Transcript saved"));
    // The call arrives through the event loop, hence the retrying comparison. Two files were
    // written but only the .txt is shown, as an encoded file URI.
    QTRY_COMPARE(fileManager.shown, QStringList{QUrl::fromLocalFile(written.at(0)).toString(QUrl::FullyEncoded)});

    QVERIFY(dialog.exportTranscript(3).isEmpty());
    // Both files blocked by folders: a failure, nothing revealed.
    QVERIFY(QFile::remove(written.at(0)) && QFile::remove(written.at(1)));
    QVERIFY(QDir().mkpath(written.at(0)) && QDir().mkpath(written.at(1)));
    QVERIFY(dialog.exportTranscript(0).isEmpty());
    QCOMPARE(dialog.statusText(), QStringLiteral("Couldn't write the transcript files."));
}

// Each row pairs one generator outcome with the status text the user sees. Only the row without a
// failure brings notes.
void TestPastRecordings::notes_data()
{
    QTest::addColumn<NotesFailure>("failure");
    QTest::addColumn<bool>("withNotes");
    QTest::addColumn<QString>("status");
    QTest::newRow("notes") << NotesFailure::None << true << "Sermon notes saved";
    QTest::newRow("too short") << NotesFailure::TooShort << false
                               << "The recording is too short to make notes from.";
    QTest::newRow("signed out") << NotesFailure::SignedOut << false
                                << "Sign out and sign in again to refresh your QIV account.";
    QTest::newRow("no network") << NotesFailure::NoNetwork << false
                                << "Couldn't make sermon notes. Check your internet connection and try again.";
    QTest::newRow("refused")
            << NotesFailure::Refused << false
            << "Something in this recording looked like an instruction to the AI, so the QIV service refused "
               "it. If it was ordinary speech, please tell QIV support.";
    QTest::newRow("server error") << NotesFailure::ServerError << false
                                  << "The QIV service couldn't make notes right now. Try again in a moment.";
}

void TestPastRecordings::notes()
{
    QFETCH(NotesFailure, failure);
    QFETCH(bool, withNotes);
    QFETCH(QString, status);
    save(QStringLiteral("rec-AAAAAAAA"), QStringLiteral("Hope"), QDateTime::currentDateTimeUtc(), 60, 0, 2);
    const QString notesPath = m_dir->filePath(QStringLiteral("rec-AAAAAAAA-sermon-notes.txt"));
    QFile earlier(notesPath);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    // These bytes serve both outcomes: success must replace them completely, and a failure must
    // leave them exactly as they are.
    earlier.write("an earlier, longer set of notes that is replaced");
    earlier.close();

    PastRecordingsDialog dialog(nullptr, m_dir->path());
    dialog.reveal = [this](const QString &path) { m_revealed = path; };
    // Holds the dialog's callback so that the test can look at the waiting state first and deliver
    // the answer when it chooses.
    PastRecordingsDialog::NotesCallback pending;
    QString transcript;
    dialog.canGenerateNotes = [] { return true; };
    dialog.generateNotesText = [&](const QString &text, const QString &title, PastRecordingsDialog::NotesCallback done) {
        // Joins both arguments into one string, so a single comparison covers the transcript,
        // whose lines are joined by a space, and the title.
        transcript = text + QLatin1Char('|') + title;
        pending = std::move(done);
    };
    QSignalSpy finished(&dialog, &PastRecordingsDialog::notesFinished);
    dialog.generateNotes(0);
    QCOMPARE(transcript, QStringLiteral("line 0 of the sermon line 1 of the sermon|Hope"));
    // The row is looked up after generateNotes(), since a rebuild may have replaced the widgets
    // that were there before.
    QPushButton *writing = button(rowWidgets(dialog).at(0), "AINotesButton");
    QCOMPARE(writing->text(), QStringLiteral("Writing…"));
    QVERIFY(!writing->isEnabled());

    SermonNotesGenerator::Result result;
    result.failure = failure;
    if (withNotes)
        result.notes = QStringLiteral("1. Hope holds.");
    // Answers the request. The dialog saves or reports within this call, so the checks below need
    // no event loop.
    pending(result);
    QCOMPARE(dialog.statusText(), status);
    // The signal must come exactly once for success and failure alike; its argument tells which it
    // was.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), withNotes);
    QFile file(notesPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    if (withNotes) {
        QCOMPARE(written, QStringLiteral("SERMON NOTES — Hope\nGenerated by QIV from the recorded transcript.\n\n"
                                         "1. Hope holds."));
        QCOMPARE(m_revealed, notesPath);
    } else {
        QCOMPARE(written, QStringLiteral("an earlier, longer set of notes that is replaced"));
        QVERIFY(m_revealed.isEmpty());
    }
}

void TestPastRecordings::notesGuards()
{
    // Quiet is the newer recording and gets index 0, with a marker but no transcript. Spoken is a
    // day older and gets index 1, with one line.
    save(QStringLiteral("rec-AAAAAAAA"), QStringLiteral("Quiet"), QDateTime::currentDateTimeUtc(), 60, 1, 0);
    save(QStringLiteral("rec-BBBBBBBB"), QStringLiteral("Spoken"), QDateTime::currentDateTimeUtc().addDays(-1), 60, 0, 1);
    PastRecordingsDialog dialog(nullptr, m_dir->path());
    dialog.reveal = [this](const QString &path) { m_revealed = path; };

    // Neither signed in nor an own key: the sign-in text.
    dialog.generateNotes(1);
    QCOMPARE(dialog.statusText(), QStringLiteral("Sign in to your QIV account to make AI sermon notes."));
    // Still not signed in, yet the message is about the transcript: that check comes before the
    // sign-in check.
    dialog.generateNotes(0);
    QCOMPARE(dialog.statusText(),
             QStringLiteral("Recording has no captured transcript. Run detection while recording to capture it."));

    int requests = 0;
    PastRecordingsDialog::NotesCallback pending;
    // Captured by reference below, so changing it later changes the dialog's next answer without
    // setting the hook again.
    bool allowed = false;
    dialog.canGenerateNotes = [&] { return allowed; };
    dialog.generateNotesText = [&](const QString &, const QString &, PastRecordingsDialog::NotesCallback done) {
        ++requests;
        pending = std::move(done);
    };
    dialog.generateNotes(1);
    // A refusal by canGenerateNotes must stop the dialog before it asks for any text.
    QCOMPARE(requests, 0);
    allowed = true;
    dialog.generateNotes(1);
    dialog.generateNotes(1); // one request at a time
    QCOMPARE(requests, 1);
    // Starting a request clears the message left by the refused attempts.
    QVERIFY(dialog.statusText().isEmpty());

    // The notes file cannot be written: a folder stands where it goes.
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("rec-BBBBBBBB-sermon-notes.txt"))));
    QSignalSpy finished(&dialog, &PastRecordingsDialog::notesFinished);
    SermonNotesGenerator::Result result;
    // The failure field keeps its default, so the dialog treats this as a success and goes on to
    // save, where it meets the folder.
    result.notes = QStringLiteral("notes");
    pending(result);
    // Only the start is compared; the reason after the colon is left open.
    QVERIFY2(dialog.statusText().startsWith(QStringLiteral("Couldn't save sermon notes: ")), qPrintable(dialog.statusText()));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY(m_revealed.isEmpty());
    // The failed save must also end the busy state. If it did not, this call would be ignored and
    // the count would stay at 1.
    dialog.generateNotes(1); // free again
    QCOMPARE(requests, 2);
}

void TestPastRecordings::closedDuringNotes()
{
    save(QStringLiteral("rec-AAAAAAAA"), QStringLiteral("Gone"), QDateTime::currentDateTimeUtc(), 60, 0, 1);
    // Declared outside the block so that the callback outlives the dialog that supplied it.
    PastRecordingsDialog::NotesCallback pending;
    {
        auto *dialog = new PastRecordingsDialog(nullptr, m_dir->path());
        dialog->canGenerateNotes = [] { return true; };
        dialog->generateNotesText = [&](const QString &, const QString &, PastRecordingsDialog::NotesCallback done) {
            pending = std::move(done);
        };
        dialog->generateNotes(0);
        // The dialog goes away while its request is still unanswered.
        delete dialog;
    }
    SermonNotesGenerator::Result result;
    result.notes = QStringLiteral("late notes");
    // The late answer must neither touch the deleted dialog nor write a file, even though it
    // carries usable notes.
    pending(result);
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("rec-AAAAAAAA-sermon-notes.txt"))));
}

void TestPastRecordings::notesThroughTheGenerator()
{
    // The dialog's own generator, with the user's key, against the fake Messages API.
    QSettings().setValue(QStringLiteral("prefs/anthropicKey"), QStringLiteral("sk-test"));
    // Gives every request the same reply, a content array holding one text block, from which the
    // generator has to extract the notes.
    m_services->fake().setFallback([](const RecordedRequest &) {
        const QJsonObject text{{"type", "text"}, {"text", "1. A living hope."}};
        return FakeResponse::json(QJsonDocument(QJsonObject{{"content", QJsonArray{text}}}).toJson());
    });
    save(QStringLiteral("rec-AAAAAAAA"), QStringLiteral("Hope"), QDateTime::currentDateTimeUtc(), 60, 0, 6);
    PastRecordingsDialog dialog(nullptr, m_dir->path());
    dialog.reveal = [this](const QString &path) { m_revealed = path; };
    QSignalSpy finished(&dialog, &PastRecordingsDialog::notesFinished);
    // canGenerateNotes and generateNotesText are left at their defaults. The stored key is what
    // gets past the check that stops notesGuards() with the sign-in text.
    dialog.generateNotes(0);
    // wait() only notices a signal emitted after it starts, so the answer has to arrive through
    // the event loop, here within five seconds.
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    // One successful answer must cost exactly one request.
    QCOMPARE(m_services->fake().requestCount(), 1);
    // Finding the last line shows that the transcript was sent through to its end.
    QVERIFY(m_services->fake().lastRequest().body.contains("line 5 of the sermon"));
    const QString path = m_dir->filePath(QStringLiteral("rec-AAAAAAAA-sermon-notes.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Only the end is compared, with the blank line that separates the heading from the notes;
    // notes() checks the full heading.
    QVERIFY(file.readAll().endsWith("\n\n1. A living hope."));
    QCOMPARE(m_revealed, path);
}

// The dialog is a widget, so the test needs the QApplication this macro creates; a GUI-less main
// would not do.
QTEST_MAIN(TestPastRecordings)
#include "tst_pastrecordings.moc"
