// Sermon sessions: the JSON file, listing a folder, and the recorder that fills and saves them.

#include "recording/sermonrecorder.h"
#include "recording/wavfilewriter.h"

#include "support/fakeclock.h"
#include "support/temphome.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

#include <vector>

using namespace qiv;
using namespace qiv::test;

namespace {

// QVERIFY returns from this helper only: if the file can't be opened the test is marked as failed,
// but its caller runs on. The file is closed on return, so the bytes are there for the next
// reader.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A missing or unparsable file gives an empty object. A check that a key is absent would then pass
// too, so pair it with a check on a key that must be there.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Holds just the keys a listed session needs here. Both values go in with one arg() call, so a
// percent sign in the id is not taken for a placeholder.
QByteArray sessionJson(const QString &id, const QString &startedAt)
{
    return QStringLiteral("{\"id\":\"%1\",\"title\":\"T %1\",\"startedAt\":\"%2\","
                          "\"fileURL\":\"file:///r/%1.wav\"}")
            .arg(id, startedAt)
            .toUtf8();
}

} // namespace

// Qt Test calls init() before and cleanup() after each test, so no test sees another's recorder or
// files. Time moves through advance() alone, which makes timestamps exact and lets tests run
// without waiting.
class TestSermonRecorder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void roundTrip();
    void reading_data();
    void reading();
    void listing();

    void startTwice();
    void markerWindow();
    void linesAreTrimmed();
    void noSamplesRemovesTheWav();
    void withoutAudio();
    void sessionSurvivesACrash();
    void destroyingSaves();
    void missingFolderFailsTheStart();
    void failedSessionFileIsReported();
    void tickAndElapsed();

private:
    // Members are destroyed in reverse order, so the recorder goes before the clock and the home.
    // It needs both, because destroying it can still save a session.
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<SermonRecorder> m_recorder;
    // Timers of the recorder that fall due have fired when this returns: tests look at signals and
    // files right after it, without running an event loop.
    void advance(qint64 ms) { m_clock->advance(ms); }
    QString jsonPath(const SermonSession &s) const
    {
        return SermonRecorder::defaultFolder() + QLatin1Char('/') + s.id + QStringLiteral(".json");
    }
};

void TestSermonRecorder::init()
{
    m_home = std::make_unique<TempHome>();
    // The 250 ms show where times are cut to whole seconds: the session in memory keeps them, the
    // JSON file does not.
    m_clock = std::make_unique<FakeClock>(
            QDateTime(QDate(2025, 3, 2), QTime(9, 15, 0, 250), Qt::UTC));
    m_recorder = std::make_unique<SermonRecorder>();
    m_recorder->setClock(*m_clock);
}

void TestSermonRecorder::cleanup()
{
    // The recorder goes first, since a test may leave it recording and its destructor then writes
    // the session file. The clock stays until the next init() replaces it, when no recorder uses
    // it any more.
    m_recorder.reset();
    m_home.reset();
}

// Follows one session from start to stop, then compares the returned copy, the JSON on disk and
// the session listed from the folder.
void TestSermonRecorder::roundTrip()
{
    QVERIFY(m_recorder->start(QStringLiteral("Grace"), QStringLiteral("en"), true));
    const std::vector<float> block(1600, 0.1f);
    // Without samples stop() would delete the WAV file and clear hasAudio, as
    // noSamplesRemovesTheWav() shows.
    m_recorder->wavWriter()->write(block.data(), block.size());
    advance(1500);
    m_recorder->addChapterMarker(QStringLiteral(" Welcome "), QStringLiteral("cueChange"));
    advance(2250);
    m_recorder->addTranscriptLine(QStringLiteral("Grace and peace"), 0.0);
    advance(1000);
    const std::optional<SermonSession> saved = m_recorder->stop();
    QVERIFY(saved);
    // The three steps add up to 1500 + 2250 + 1000 = 4750 ms. The marker falls after the first
    // step, at 1.5 s, and the line after the second, at 3.75 s.
    QCOMPARE(saved->duration(), std::optional<double>(4.75));
    QCOMPARE(saved->chapterMarkers.constFirst().timestamp, 1.5);
    // Marker labels keep their outer spaces, while transcript lines are trimmed.
    QCOMPARE(saved->chapterMarkers.constFirst().label, QStringLiteral(" Welcome "));
    QCOMPARE(saved->transcript.constFirst().timestamp, 3.75);
    QCOMPARE(saved->transcript.constFirst().id.size(), 36);
    QVERIFY(QRegularExpression(QStringLiteral("^rec-[0-9A-F]{8}$")).match(saved->id).hasMatch());

    const QJsonObject json = readJson(jsonPath(*saved));
    QCOMPARE(json.value(QStringLiteral("startedAt")).toString(), QStringLiteral("2025-03-02T09:15:00Z"));
    // The absolute path brings its own leading slash, so the URL starts with three.
    QCOMPARE(json.value(QStringLiteral("fileURL")).toString(),
             QStringLiteral("file://") + saved->audioPath);
    const QList<SermonSession> listed = SermonRecorder::listSessions(SermonRecorder::defaultFolder());
    QCOMPARE(listed.size(), 1);
    // Just the two times may differ after reading back. The start loses its 250 ms; the end,
    // 09:15:00.250 plus 4.75 s, falls exactly on 09:15:05. The times read back are therefore 5 s
    // apart, not 4.75 s.
    SermonSession expected = *saved;
    expected.startedAt = QDateTime(QDate(2025, 3, 2), QTime(9, 15, 0), Qt::UTC);
    expected.endedAt = QDateTime(QDate(2025, 3, 2), QTime(9, 15, 5), Qt::UTC);
    QCOMPARE(listed.constFirst(), expected);
}

// The check column picks the block in reading() that looks at the result. It is empty for rows
// that must be rejected.
void TestSermonRecorder::reading_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("check");
    // Has no braces, so a row can add further keys before closing the object.
    const QByteArray base = R"("id":"rec-1","title":"T","fileURL":"file:///r/rec-1.wav")";
    // Fractions of a second are accepted when reading, although saving leaves them out.
    QTest::newRow("milliseconds") << QByteArray("{" + base + R"(,"startedAt":"2025-03-02T09:15:00.250Z"})")
                                  << true << "ms";
    QTest::newRow("not a time") << QByteArray("{" + base + R"(,"startedAt":"yesterday"})") << false << "";
    QTest::newRow("plain path")
            << QByteArray(R"({"id":"a","title":"T","fileURL":"/srv/rec/a.wav","startedAt":"2025-03-02T09:15:00Z"})")
            << true << "path";
    // The marker has no id or kind, and its timestamp is a string. It must be kept with default
    // values, not dropped, and must not make the session invalid.
    QTest::newRow("missing keys")
            << QByteArray("{" + base + R"(,"startedAt":"2025-03-02T09:15:00Z","chapterMarkers":[{"label":"A","timestamp":"x"}]})")
            << true << "defaults";
    QTest::newRow("no title") << QByteArray(R"({"id":"a","fileURL":"x","startedAt":"2025-03-02T09:15:00Z"})")
                              << false << "";
    QTest::newRow("title not a string")
            << QByteArray(R"({"id":"a","title":3,"fileURL":"x","startedAt":"2025-03-02T09:15:00Z"})")
            << false << "";
}

void TestSermonRecorder::reading()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, valid);
    QFETCH(QString, check);
    const std::optional<SermonSession> s = SermonSession::fromJson(QJsonDocument::fromJson(json).object());
    // Rejected rows are done after this comparison; the return below keeps them from reading an
    // empty optional.
    QCOMPARE(s.has_value(), valid);
    if (!s)
        return;
    if (check == QLatin1String("ms"))
        QCOMPARE(s->startedAt, QDateTime(QDate(2025, 3, 2), QTime(9, 15, 0, 250), Qt::UTC));
    if (check == QLatin1String("path"))
        QCOMPARE(s->audioPath, QStringLiteral("/srv/rec/a.wav"));
    if (check == QLatin1String("defaults")) {
        // A file without the hasAudio key counts as having audio. Without an end there is no
        // duration either, rather than a duration of zero.
        QVERIFY(s->hasAudio);
        QVERIFY(!s->endedAt);
        QVERIFY(!s->duration());
        QCOMPARE(s->languageCode, QString());
        QCOMPARE(s->chapterMarkers.size(), 1);
        QCOMPARE(s->chapterMarkers.constFirst().kind, QStringLiteral("cueChange"));
        QCOMPARE(s->chapterMarkers.constFirst().timestamp, 0.0);
        QCOMPARE(s->chapterMarkers.constFirst().id, QString());
        QVERIFY(s->transcript.isEmpty());
    }
}

void TestSermonRecorder::listing()
{
    QTemporaryDir dir;
    QVERIFY(SermonRecorder::listSessions(dir.path()).isEmpty());
    // Files that are no sessions may lie in the same folder: valid JSON without the session keys,
    // broken JSON and a folder with a matching name are skipped without failing the listing.
    writeFile(dir.filePath(QStringLiteral("side.json")), R"({"title":"Service","file":"a.mp4"})");
    writeFile(dir.filePath(QStringLiteral("broken.json")), "{not json");
    writeFile(dir.filePath(QStringLiteral("rec-old.json")), sessionJson("rec-old", "2025-01-01T10:00:00Z"));
    writeFile(dir.filePath(QStringLiteral("rec-new.json")), sessionJson("rec-new", "2025-02-01T10:00:00Z"));
    writeFile(dir.filePath(QStringLiteral("rec-same.json")), sessionJson("rec-same", "2025-01-01T10:00:00Z"));
    // Valid content under the wrong suffix. It has the latest start, so it would come first if the
    // listing took it in.
    writeFile(dir.filePath(QStringLiteral("rec-x.txt")), sessionJson("rec-x", "2026-01-01T10:00:00Z"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("folder.json"))));

    QStringList order;
    // The order of an unsorted folder depends on the file system, so the expected order is read
    // from the folder itself. Then rec-new, the latest start, moves to the front, and the two with
    // equal times stay as found.
    for (const QFileInfo &entry : QDir(dir.path()).entryInfoList({QStringLiteral("rec-*.json")},
                                                                 QDir::Files, QDir::NoSort))
        order.append(entry.completeBaseName());
    order.removeOne(QStringLiteral("rec-new"));
    order.prepend(QStringLiteral("rec-new")); // equal start times keep the listing order

    QStringList ids;
    for (const SermonSession &s : SermonRecorder::listSessions(dir.path()))
        ids.append(s.id);
    QCOMPARE(ids, order);
}

void TestSermonRecorder::startTwice()
{
    QSignalSpy changed(m_recorder.get(), &SermonRecorder::recordingChanged);
    // Stopping an idle recorder returns nothing and sends no signal.
    QVERIFY(!m_recorder->stop());
    QCOMPARE(changed.size(), 0);
    QVERIFY(m_recorder->start(QStringLiteral("One"), {}, false));
    // A copy, because the second start replaces the recorder's session.
    const SermonSession first = m_recorder->session();
    advance(1000);
    QVERIFY(m_recorder->start(QStringLiteral("Two"), {}, false));
    QVERIFY(m_recorder->session().id != first.id);
    // Starting while recording first stops and saves the running session. The signal comes three
    // times: true for One, false when it is stopped, true for Two.
    QCOMPARE(changed.size(), 3);
    QCOMPARE(changed.at(1).at(0).toBool(), false);
    QCOMPARE(changed.at(2).at(0).toBool(), true);
    const QJsonObject json = readJson(jsonPath(first));
    QCOMPARE(json.value(QStringLiteral("title")).toString(), QStringLiteral("One"));
    QVERIFY(json.contains(QStringLiteral("endedAt")));
}

// A marker is dropped when one of the same kind came less than 0.5 s before. B follows A by 0.3 s
// and goes; C comes at the same moment but is of another kind and stays. D follows C by exactly
// 0.5 s, which is already outside the window.
void TestSermonRecorder::markerWindow()
{
    QVERIFY(m_recorder->start(QStringLiteral("M"), {}, false));
    const QString cue = QStringLiteral("cueChange");
    m_recorder->addChapterMarker(QStringLiteral("A"), cue);
    advance(300);
    m_recorder->addChapterMarker(QStringLiteral("B"), cue); // 0.3 s after A: dropped
    m_recorder->addChapterMarker(QStringLiteral("C"), QStringLiteral("other"));
    advance(500);
    m_recorder->addChapterMarker(QStringLiteral("D"), QStringLiteral("other")); // 0.5 s: kept
    m_recorder->stop();
    m_recorder->addChapterMarker(QStringLiteral("E"), cue); // idle: dropped
    QStringList labels;
    // The session can still be read after stop(), until another start succeeds.
    for (const SermonChapterMarker &m : m_recorder->session().chapterMarkers)
        labels.append(m.label);
    QCOMPARE(labels, (QStringList{"A", "C", "D"}));
}

// Lines sent while idle and lines of white space alone are dropped without an error, so one of the
// three is left.
void TestSermonRecorder::linesAreTrimmed()
{
    m_recorder->addTranscriptLine(QStringLiteral("idle"), 0);
    QVERIFY(m_recorder->start(QStringLiteral("L"), {}, false));
    m_recorder->addTranscriptLine(QStringLiteral("   \t "), 0);
    m_recorder->addTranscriptLine(QStringLiteral("  In the beginning \n"), 0.75);
    m_recorder->stop();
    const QList<SermonTranscriptLine> lines = m_recorder->session().transcript;
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.constFirst().text, QStringLiteral("In the beginning"));
    QCOMPARE(lines.constFirst().confidence, 0.75);
}

void TestSermonRecorder::noSamplesRemovesTheWav()
{
    QVERIFY(m_recorder->start(QStringLiteral("Quiet"), {}, true));
    const QString wav = m_recorder->session().audioPath;
    QVERIFY(QFile::exists(wav));
    // Starts non-empty so the test can tell that a successful stop() clears the caller's text.
    QString error = QStringLiteral("unset");
    const std::optional<SermonSession> s = m_recorder->stop(&error);
    QVERIFY(error.isEmpty());
    // The WAV file exists from the start, before any sample arrives, so a recording that stayed
    // empty has to remove it again.
    QVERIFY(!QFile::exists(wav));
    QVERIFY(!s->hasAudio);
    const QJsonObject json = readJson(jsonPath(*s));
    // The default of true makes a missing key fail: hasAudio must be written out, since a reader
    // takes its absence for true.
    QCOMPARE(json.value(QStringLiteral("hasAudio")).toBool(true), false);
    // The path stays in the session although the file is gone; hasAudio is what tells whether
    // there is sound.
    QCOMPARE(json.value(QStringLiteral("fileURL")).toString(), QUrl::fromLocalFile(wav).toString());
}

void TestSermonRecorder::withoutAudio()
{
    QVERIFY(m_recorder->start(QStringLiteral("Words"), {}, false));
    QVERIFY(!m_recorder->wavWriter());
    // The audio path is set even when no audio is recorded, and no file is made there.
    const QString wav = m_recorder->session().audioPath;
    const std::optional<SermonSession> s = m_recorder->stop();
    QVERIFY(!QFile::exists(wav));
    QVERIFY(!s->hasAudio);
    QCOMPARE(QFileInfo(jsonPath(*s)).absolutePath(), SermonRecorder::defaultFolder());
    QVERIFY(QFile::exists(jsonPath(*s)));
}

void TestSermonRecorder::sessionSurvivesACrash()
{
    QVERIFY(m_recorder->start(QStringLiteral("Crash"), QStringLiteral("en"), false));
    const QString path = jsonPath(m_recorder->session());
    // Written at the start, without an end.
    QJsonObject json = readJson(path);
    // Shows that the file exists and was parsed, which gives the missing endedAt below its
    // meaning.
    QCOMPARE(json.value(QStringLiteral("id")).toString(), m_recorder->session().id);
    QVERIFY(!json.contains(QStringLiteral("endedAt")));
    m_recorder->addTranscriptLine(QStringLiteral("first line"), 0);
    m_recorder->addChapterMarker(QStringLiteral("Sermon"), QStringLiteral("cueChange"));
    // Within a second the lines reach the file, still without an end.
    QCOMPARE(readJson(path).value(QStringLiteral("transcript")).toArray().size(), 0);
    // Changes are not written at once but by a save that comes within 1 s. A crash can therefore
    // lose about the last second of lines and markers.
    advance(1000);
    json = readJson(path);
    QCOMPARE(json.value(QStringLiteral("transcript")).toArray().size(), 1);
    QCOMPARE(json.value(QStringLiteral("chapterMarkers")).toArray().size(), 1);
    QVERIFY(!json.contains(QStringLiteral("endedAt")));
    // A session without an end is listed too, so one cut off by a crash can still be found.
    QVERIFY(SermonRecorder::listSessions(SermonRecorder::defaultFolder()).size() == 1);
}

void TestSermonRecorder::destroyingSaves()
{
    QVERIFY(m_recorder->start(QStringLiteral("Closing"), {}, false));
    // Taken now, because the session is gone once the recorder is destroyed.
    const QString path = jsonPath(m_recorder->session());
    advance(2000);
    m_recorder.reset();
    // The destructor ends the session at the clock's time: 09:15:00.250 plus 2 s, cut to whole
    // seconds.
    QCOMPARE(readJson(path).value(QStringLiteral("endedAt")).toString(),
             QStringLiteral("2025-03-02T09:15:02Z"));
}

void TestSermonRecorder::missingFolderFailsTheStart()
{
    // Leaves a finished session behind, so the test can check that a failed start does not
    // overwrite it.
    QVERIFY(m_recorder->start(QStringLiteral("Kept"), {}, false));
    m_recorder->stop();
    const SermonSession kept = m_recorder->session();
    // A file standing where the recordings folder goes.
    const QString folder = SermonRecorder::defaultFolder();
    QVERIFY(QDir(folder).removeRecursively());
    writeFile(folder, "not a folder");
    // Created after the first session, so it counts signals of the failing start alone.
    QSignalSpy changed(m_recorder.get(), &SermonRecorder::recordingChanged);
    QString error;
    QVERIFY(!m_recorder->start(QStringLiteral("Lost"), {}, true, &error));
    QCOMPARE(error, QStringLiteral("Couldn't create the recordings folder."));
    QVERIFY(!m_recorder->isRecording());
    QCOMPARE(changed.size(), 0);
    QCOMPARE(m_recorder->session(), kept);
}

void TestSermonRecorder::failedSessionFileIsReported()
{
    QVERIFY(m_recorder->start(QStringLiteral("Blocked"), {}, false));
    const QString path = jsonPath(m_recorder->session());
    // The file was already written at the start and must go before a folder can take its name.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path)); // a folder where the file goes
    QString error;
    const std::optional<SermonSession> s = m_recorder->stop(&error);
    // A failed save does not keep the recorder running or withhold the session: the caller gets
    // both the session and an error that names the file.
    QVERIFY(s);
    QVERIFY(!m_recorder->isRecording());
    QVERIFY2(error.contains(s->id + QStringLiteral(".json")), qPrintable(error));
}

void TestSermonRecorder::tickAndElapsed()
{
    QCOMPARE(m_recorder->elapsedSeconds(), 0.0);
    QSignalSpy ticks(m_recorder.get(), &SermonRecorder::tick);
    QVERIFY(m_recorder->start(QStringLiteral("T"), {}, false));
    // The tick comes once a full second has passed: none at 999 ms, one at 1000 ms.
    advance(999);
    QCOMPARE(ticks.size(), 0);
    advance(1);
    QCOMPARE(ticks.size(), 1);
    QVERIFY(ticks.constFirst().at(0).toDouble() >= 0.9);
    const double e = m_recorder->elapsedSeconds();
    // Elapsed time has whole milliseconds: rounding it to three decimals again must change
    // nothing.
    QCOMPARE(std::round(e * 1000) / 1000, e);
    m_recorder->stop();
    QCOMPARE(m_recorder->elapsedSeconds(), 0.0);
}

// Q_OBJECT is used in a source file here, so the moc output has to be included at the end, after
// the class.
QTEST_GUILESS_MAIN(TestSermonRecorder)
#include "tst_sermonrecorder.moc"
