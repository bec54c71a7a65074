// Transcript and caption exports of a sermon session.

#include "recording/sermonexports.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace qiv;

namespace {

// The id and the last field are the same for every line built here, so tests tell lines apart by
// time and text.
SermonTranscriptLine line(double t, const QString &text)
{
    return {QStringLiteral("L"), t, text, 0};
}

SermonChapterMarker marker(double t, const QString &label)
{
    return {QStringLiteral("M"), t, label, QStringLiteral("cueChange")};
}

SermonSession session(QList<SermonTranscriptLine> lines, QList<SermonChapterMarker> markers)
{
    SermonSession s;
    s.id = QStringLiteral("rec-0000ABCD");
    s.title = QStringLiteral("Grace");
    // The start carries 400 ms on purpose: the expected header shows 09:15:00Z, so the export has
    // to drop the fraction.
    s.startedAt = QDateTime(QDate(2025, 3, 2), QTime(9, 15, 0, 400), Qt::UTC);
    s.transcript = std::move(lines);
    s.chapterMarkers = std::move(markers);
    return s;
}

// Must agree with the title and start time set in session(). The rule is 32 em dashes, followed by
// one blank line.
const QString head = QStringLiteral("Grace\nRecorded: 2025-03-02T09:15:00Z\n") + QString(32, QChar(0x2014))
                     + QStringLiteral("\n\n");

// A file that can't be opened reads as an empty string, so a comparison with non-empty text fails
// for it.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the rows for the slot of the same name, which runs once per row.
class TestSermonExports : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clockLabels_data();
    void clockLabels();
    void captionStamps_data();
    void captionStamps();
    void cueLengths_data();
    void cueLengths();
    void transcriptText_data();
    void transcriptText();
    void timeOrder();
    void files();
    void captions_data();
    void captions();
};

// Seconds are rounded before they are split into fields, so a carry reaches the minutes and hours:
// 59.5 becomes 60 and reads 1:00, 3599.5 becomes 3600 and reads 1:00:00. Minutes get a leading
// zero once hours are shown.
void TestSermonExports::clockLabels_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("label");
    QTest::newRow("zero") << 0.0 << "0:00";
    QTest::newRow("65.4") << 65.4 << "1:05";
    QTest::newRow("59.5 rounds up") << 59.5 << "1:00";
    QTest::newRow("3599.4") << 3599.4 << "59:59";
    QTest::newRow("3599.5 is an hour") << 3599.5 << "1:00:00";
    QTest::newRow("3725") << 3725.0 << "1:02:05";
}

void TestSermonExports::clockLabels()
{
    QFETCH(double, seconds);
    QFETCH(QString, label);
    QCOMPARE(clockLabel(seconds), label);
}

// Unlike the clock labels, stamps are cut to milliseconds, not rounded: 0.0009 s stays at 000.
// Negative times become zero, and hours take a third digit when needed.
void TestSermonExports::captionStamps_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("stamp");
    QTest::newRow("negative") << -3.0 << QChar(',') << "00:00:00,000";
    QTest::newRow("truncated") << 0.0009 << QChar(',') << "00:00:00,000";
    QTest::newRow("3725.5 SubRip") << 3725.5 << QChar(',') << "01:02:05,500";
    QTest::newRow("3725.5 WebVTT") << 3725.5 << QChar('.') << "01:02:05.500";
    QTest::newRow("100 hours") << 360000.0 << QChar(',') << "100:00:00,000";
    // 12.345 has no exact binary value, so the cut to milliseconds must not let a tiny error turn
    // 345 into 344.
    QTest::newRow("recorded milliseconds") << 12.345 << QChar(',') << "00:00:12,345";
}

void TestSermonExports::captionStamps()
{
    QFETCH(double, seconds);
    QFETCH(QChar, separator);
    QFETCH(QString, stamp);
    QCOMPARE(captionTimestamp(seconds, separator), stamp);
}

// The first cue starts at 10 s and ends where the next line starts, but lasts at least 1 s and at
// most 6 s. With a gap of 0.3 s it ends at 11 s, past the next cue's start at 10.3 s.
void TestSermonExports::cueLengths_data()
{
    QTest::addColumn<double>("gap");
    QTest::addColumn<QString>("end");
    QTest::newRow("next 2 s later") << 2.0 << "00:00:12,000";
    QTest::newRow("next 10 s later") << 10.0 << "00:00:16,000";
    QTest::newRow("next 0.3 s later") << 0.3 << "00:00:11,000";
}

void TestSermonExports::cueLengths()
{
    QFETCH(double, gap);
    QFETCH(QString, end);
    const QString srt = transcriptSrt(session({line(10, QStringLiteral("a")), line(10 + gap, QString())}, {}));
    const QStringList cues = srt.split(QStringLiteral("\n\n"));
    // A failed QCOMPARE leaves the function, so the at() calls below stay in range.
    QCOMPARE(cues.size(), 3);
    QCOMPARE(cues.at(0), QStringLiteral("1\n00:00:10,000 --> %1\na").arg(end));
    // The last cue lasts 4 s; an empty text still gets its cue.
    QCOMPARE(cues.at(1), QStringLiteral("2\n%1 --> %2")
                                 .arg(captionTimestamp(10 + gap, ','), captionTimestamp(10 + gap + 4, ',')));
    // The empty text leaves three newlines after the second cue's times. The split uses up the
    // first two and the third remains here.
    QCOMPARE(cues.at(2), QStringLiteral("\n"));
}

void TestSermonExports::transcriptText_data()
{
    QTest::addColumn<QList<SermonTranscriptLine>>("lines");
    QTest::addColumn<QList<SermonChapterMarker>>("markers");
    QTest::addColumn<QString>("body");
    // At equal times the marker wins: the heading for 1:05 stands above the line for 1:05.
    QTest::newRow("marker at a line's time comes first")
            << QList<SermonTranscriptLine>{line(5, "Hello"), line(65, "Second")}
            << QList<SermonChapterMarker>{marker(65, "Sermon")}
            << "[0:05] Hello\n\n## [1:05] Sermon\n\n[1:05] Second\n";
    QTest::newRow("marker before the first line")
            << QList<SermonTranscriptLine>{line(5, "Hello")}
            << QList<SermonChapterMarker>{marker(0, "Welcome")}
            << "\n## [0:00] Welcome\n\n[0:05] Hello\n";
    // Markers are given as 9 then 7 and come out by time. Neighbouring headings share one blank
    // line, and none follows the last heading.
    QTest::newRow("markers after the last line")
            << QList<SermonTranscriptLine>{line(5, "Hello")}
            << QList<SermonChapterMarker>{marker(9, "Prayer"), marker(7, "Song")}
            << "[0:05] Hello\n\n## [0:07] Song\n\n## [0:09] Prayer\n";
    QTest::newRow("markers only") << QList<SermonTranscriptLine>{}
                                  << QList<SermonChapterMarker>{marker(3, "A")} << "\n## [0:03] A\n";
}

void TestSermonExports::transcriptText()
{
    QFETCH(QList<SermonTranscriptLine>, lines);
    QFETCH(QList<SermonChapterMarker>, markers);
    QFETCH(QString, body);
    // The qualifier is needed: inside this class the plain name finds the test slot, not the
    // exported function.
    QCOMPARE(qiv::transcriptText(session(lines, markers)), head + body);
}

// Sorting has to be stable. The two lines at 2 s and the two at 9 s keep their given order, so c,
// a, d, b becomes a, b, c, d.
void TestSermonExports::timeOrder()
{
    const SermonSession s = session({line(9, "c"), line(2, "a"), line(9, "d"), line(2, "b")}, {});
    QStringList texts;
    for (const SermonTranscriptLine &l : sortedTranscript(s))
        texts.append(l.text);
    QCOMPARE(texts, (QStringList{"a", "b", "c", "d"}));
    QVERIFY(qiv::transcriptText(s).endsWith(QStringLiteral("[0:02] a\n[0:02] b\n[0:09] c\n[0:09] d\n")));
}

void TestSermonExports::files()
{
    QTemporaryDir dir;
    SermonSession s = session({line(1, QStringLiteral("Ἐν ἀρχῇ ἦν ὁ λόγος"))}, {marker(0, "Welcome")});
    s.audioPath = dir.filePath(s.id + QStringLiteral(".wav"));
    const QStringList written = exportTranscriptFiles(s);
    QCOMPARE(written, (QStringList{dir.filePath("rec-0000ABCD.txt"), dir.filePath("rec-0000ABCD.srt")}));
    QCOMPARE(readText(written.at(0)), qiv::transcriptText(s));
    QCOMPARE(readText(written.at(1)), transcriptSrt(s));
    // Looks at the raw bytes because QString::fromUtf8 skips a leading byte order mark, so
    // readText() would not reveal one.
    QFile raw(written.at(0));
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QVERIFY(!raw.readAll().startsWith("\xEF\xBB\xBF"));

    // Markers alone write nothing.
    SermonSession markersOnly = s;
    markersOnly.transcript.clear();
    // A new name is needed, since the first export already left a text file under the old one.
    markersOnly.id = QStringLiteral("rec-11111111");
    markersOnly.audioPath = dir.filePath(markersOnly.id + QStringLiteral(".wav"));
    QVERIFY(exportTranscriptFiles(markersOnly).isEmpty());
    QVERIFY(!QFile::exists(dir.filePath("rec-11111111.txt")));

    // A folder where the text file goes: only the SubRip file is written.
    QVERIFY(QDir().mkpath(dir.filePath("rec-22222222.txt")));
    // The id is still rec-0000ABCD here, so the expected name shows that the files are named after
    // the audio path, not the id.
    s.audioPath = dir.filePath("rec-22222222.wav");
    QCOMPARE(exportTranscriptFiles(s), QStringList{dir.filePath("rec-22222222.srt")});
}

void TestSermonExports::captions_data()
{
    QTest::addColumn<bool>("webVtt");
    QTest::addColumn<QList<SermonChapterMarker>>("markers");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty WebVTT") << true << QList<SermonChapterMarker>{} << "WEBVTT\n\n";
    QTest::newRow("empty SubRip") << false << QList<SermonChapterMarker>{} << "";
    // A marker's cue lasts 4 s from its unclamped time: for -1 the end is -1 + 4 = 3 s, while the
    // start is shown as 0. An empty label still gives a cue with empty brackets.
    const QList<SermonChapterMarker> two{marker(70.25, "Sermon"), marker(-1, "")};
    // Cues keep the order of the list and are numbered by position, so the marker at 70.25 s is
    // number 1.
    QTest::newRow("SubRip, not sorted")
            << false << two
            << "1\n00:01:10,250 --> 00:01:14,250\n[Sermon]\n\n2\n00:00:00,000 --> 00:00:03,000\n[]\n\n";
    QTest::newRow("WebVTT") << true << two
                            << "WEBVTT\n\n00:01:10.250 --> 00:01:14.250\n[Sermon]\n\n"
                               "00:00:00.000 --> 00:00:03.000\n[]\n\n";
}

void TestSermonExports::captions()
{
    QFETCH(bool, webVtt);
    QFETCH(QList<SermonChapterMarker>, markers);
    QFETCH(QString, text);
    QCOMPARE(chapterCaptions(markers, webVtt), text);
}

// Starts a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestSermonExports)
#include "tst_sermonexports.moc"
