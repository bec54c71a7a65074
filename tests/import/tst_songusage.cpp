/*
 * Exercises the song usage log against real files, covering both directions: uses recorded as JSON
 * lines and read back, and lists of uses turned into a CSV report. The file tests drive a log
 * through record() and then check the disk, either as raw lines or as parsed entries. The report
 * test touches no file and compares whole CSV texts from a data table. Temporary folders keep the
 * tests apart, though the last one also redirects the process environment, which the shared log
 * instance depends on.
 */
#include "import/songusagelog.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace qiv;

// Lets QtTest carry the list as a column type, from addColumn() in the data function to QFETCH in
// the test.
Q_DECLARE_METATYPE(QList<SongUse>)

namespace {

// Gives an empty list when the file cannot be opened, so a log that was never written shows up as
// a failed comparison. Skipping empty parts drops the piece after the final newline, so the size
// is the number of non-blank lines.
QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class TestSongUsage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Follows one file through repeated uses, a second log object, foreign lines and a cut-off
    // line. The steps build on each other: every expected count includes the lines left by the
    // steps before it.
    void oncePerSongAndDay()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + u"/nested/song-usage.jsonl"_qs;
        const QDate sunday(2024, 3, 17);
        {
            // The "nested" folder does not exist yet, so recording has to create it. Eleven calls
            // leave three lines: eight slides collapse into one, the two spellings of "How Great"
            // into another, and the numbered one stands alone.
            SongUsageLog log(path);
            for (int slide = 0; slide < 8; ++slide)
                SongUsageLog::record(log, u"Amazing Grace"_qs, u"John Newton"_qs, u"22025"_qs, sunday);
            SongUsageLog::record(log, u"How Great"_qs, QString(), QString(), sunday);
            // No CCLI number: the lower-cased title is the key.
            SongUsageLog::record(log, u"HOW GREAT"_qs, QString(), QString(), sunday);
            // The same title with a number is another song.
            SongUsageLog::record(log, u"How Great"_qs, QString(), u"123"_qs, sunday);
        }
        // Compared as raw text, which pins the format: keys in alphabetical order, and empty
        // authors or number left out instead of written as empty strings.
        QCOMPARE(fileLines(path),
                 (QStringList{
                         uR"({"authors":"John Newton","ccliNumber":"22025","date":"2024-03-17","title":"Amazing Grace"})"_qs,
                         uR"({"date":"2024-03-17","title":"How Great"})"_qs,
                         uR"({"ccliNumber":"123","date":"2024-03-17","title":"How Great"})"_qs}));

        // A restart the same day rebuilds the keys from the file; the next day logs again.
        SongUsageLog later(path);
        SongUsageLog::record(later, u"Amazing Grace"_qs, u"John Newton"_qs, u"22025"_qs, sunday);
        QCOMPARE(fileLines(path).size(), 3);
        SongUsageLog::record(later, u"Amazing Grace"_qs, u"John Newton"_qs, u"22025"_qs,
                             sunday.addDays(1));
        QCOMPARE(fileLines(path).size(), 4);

        QFile append(path);
        QVERIFY(append.open(QIODevice::Append));
        // Of these four lines only the last adds an entry: the first does not parse, the second is
        // valid JSON but an array, the third is blank. The last has a number as its date, which
        // reads as an empty date while the title is kept, so 4 + 1 = 5.
        append.write("not json\n[1,2]\n\n{\"date\":5,\"title\":\"Odd\"}\n");
        append.close();
        const QList<SongUse> uses = SongUsageLog::read(path);
        QCOMPARE(uses.size(), 5);
        QCOMPARE(uses.at(0).authors, u"John Newton"_qs);
        QCOMPARE(uses.at(3).date, u"2024-03-18"_qs);
        QVERIFY(uses.at(4).date.isEmpty());
        QCOMPARE(uses.at(4).title, u"Odd"_qs);
        QVERIFY(SongUsageLog::read(dir.path() + u"/missing.jsonl"_qs).isEmpty());

        // A line cut short by a kill is passed over; the next use still gets a line of its own.
        QVERIFY(append.open(QIODevice::Append));
        // There is no newline at the end, so a plain append would glue the next record to this
        // fragment and lose both. The count goes from 5 to 6 because the fragment itself yields
        // nothing.
        append.write("{\"date\":\"2024-03-19\",\"ti");
        append.close();
        SongUsageLog::record(later, u"Be Thou My Vision"_qs, QString(), QString(),
                             sunday.addDays(2));
        QCOMPARE(SongUsageLog::read(path).size(), 6);
        QCOMPARE(SongUsageLog::read(path).last().title, u"Be Thou My Vision"_qs);
    }

    void report_data()
    {
        // Column names must match the names fetched in report(), which QtTest runs once for each
        // row added here.
        QTest::addColumn<QList<SongUse>>("uses");
        QTest::addColumn<QString>("expected");

        // With no uses both headers still appear, separated by the blank line.
        QTest::newRow("empty") << QList<SongUse>{}
                               << u"Date,Title,Authors,CCLI Song Number\n\nTitle,CCLI Song Number,Times Used\n"_qs;
        // Days run newest first, and within 2024-03-17 the order is bless, abide later, Abide,
        // which is neither the input order nor its reverse. The summary joins "Bless" and "bless"
        // under number 1 for a count of 3, while "Abide" without a number gets 2.
        QTest::newRow("newest first, titles descending, summary by count")
                << QList<SongUse>{{u"2024-03-10"_qs, u"Bless"_qs, {}, u"1"_qs},
                                  {u"2024-03-10"_qs, u"Abide"_qs, {}, {}},
                                  {u"2024-03-17"_qs, u"bless"_qs, {}, u"1"_qs},
                                  {u"2024-03-17"_qs, u"Abide"_qs, {}, {}},
                                  {u"2024-03-17"_qs, u"abide later"_qs, {}, {}},
                                  {u"2024-03-24"_qs, u"Bless"_qs, {}, u"1"_qs}}
                << u"Date,Title,Authors,CCLI Song Number\n"
                   "2024-03-24,Bless,,1\n"
                   "2024-03-17,bless,,1\n"
                   "2024-03-17,abide later,,\n"
                   "2024-03-17,Abide,,\n"
                   "2024-03-10,Bless,,1\n"
                   "2024-03-10,Abide,,\n"
                   "\nTitle,CCLI Song Number,Times Used\n"
                   "Bless,1,3\nAbide,,2\nabide later,,1\n"_qs;
        // A leading = or @ gets an apostrophe in front; a comma or quote puts the field in quotes,
        // with inner quotes doubled. So @me becomes '@me without quotes, and the spaces around 7
        // survive.
        QTest::newRow("quoting and formula-looking fields")
                << QList<SongUse>{{u"2024-03-17"_qs, u"Holy, Holy"_qs, u"Say \"Amen\""_qs, {}},
                                  {u"2024-03-16"_qs, u"=HYPERLINK(\"x\")"_qs, u"@me"_qs, u" 7 "_qs}}
                << u"Date,Title,Authors,CCLI Song Number\n"
                   "2024-03-17,\"Holy, Holy\",\"Say \"\"Amen\"\"\",\n"
                   "2024-03-16,\"'=HYPERLINK(\"\"x\"\")\",'@me, 7 \n"
                   "\nTitle,CCLI Song Number,Times Used\n"
                   "\"Holy, Holy\",,1\n\"'=HYPERLINK(\"\"x\"\")\", 7 ,1\n"_qs;
        // A spreadsheet ends a row at a carriage return outside quotes: a field with one is
        // quoted, so that what follows it cannot start a formula cell of its own.
        QTest::newRow("carriage return in a field")
                << QList<SongUse>{{u"2024-03-17"_qs, u"Grace\r=cmd()"_qs, {}, {}}}
                << u"Date,Title,Authors,CCLI Song Number\n"
                   "2024-03-17,\"Grace\r=cmd()\",,\n"
                   "\nTitle,CCLI Song Number,Times Used\n"
                   "\"Grace\r=cmd()\",,1\n"_qs;
    }

    void report()
    {
        QFETCH(QList<SongUse>, uses);
        QFETCH(QString, expected);
        QCOMPARE(SongUsageLog::csvReport(uses), expected);
    }

    // A disk that fills mid-line leaves no half record, and the song is logged once there is
    // room again.
    void fullDiskLeavesNoHalfLine()
    {
        QTemporaryDir dir;
        const QString mount = dir.filePath(u"small"_qs);
        QVERIFY(QDir().mkpath(mount));
        // Mounting usually needs privileges. A missing mount program also gives a nonzero result,
        // so the test is skipped in that case too.
        if (QProcess::execute(u"mount"_qs, {u"-t"_qs, u"tmpfs"_qs, u"-o"_qs, u"size=64k"_qs,
                                            u"tmpfs"_qs, mount})
            != 0)
            QSKIP("a small tmpfs cannot be mounted here");
        // Declared after the temporary folder and before the files, so on any exit the files close
        // first, then the unmount runs, and only then is the folder removed.
        const auto unmount = qScopeGuard([&] { QProcess::execute(u"umount"_qs, {mount}); });
        const QString path = mount + u"/song-usage.jsonl"_qs;
        SongUsageLog log(path);
        const QDate sunday(2024, 3, 3);
        SongUsageLog::record(log, u"Amazing Grace"_qs, {}, {}, sunday);
        QFile filler(mount + u"/filler"_qs);
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(1024, 'f');
        // The flush matters: QFile buffers writes, so write() alone could report success after the
        // space has run out.
        while (filler.write(block) == block.size() && filler.flush()) { }
        filler.close();
        // A title longer than what is left.
        const QString longTitle = QString(6000, u'x');
        // tmpfs allocates whole pages, so the page holding the first record can still have room.
        // With 4096-byte pages, 6000 characters cannot fit there, and the write may fail partway
        // through.
        SongUsageLog::record(log, longTitle, {}, {}, sunday);
        QList<SongUse> uses = SongUsageLog::read(path);
        QCOMPARE(uses.size(), 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().endsWith('\n'));
        file.close();

        QVERIFY(QFile::remove(filler.fileName()));
        // Same log object, song and day as the failed attempt: had that attempt been remembered as
        // logged, this call would be dropped as a duplicate and the count would stay at 1.
        SongUsageLog::record(log, longTitle, {}, {}, sunday);
        uses = SongUsageLog::read(path);
        QCOMPARE(uses.size(), 2);
        QCOMPARE(uses.last().title, longTitle);
    }

    void unwritableFolderWritesNothing()
    {
        QTemporaryDir dir;
        // A regular file stands where the log's parent folder should be, so creating the folder
        // fails even for root, which permission bits would not stop.
        QFile blocker(dir.path() + u"/file"_qs);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SongUsageLog log(blocker.fileName() + u"/song-usage.jsonl"_qs);
        SongUsageLog::record(log, u"Song"_qs, {}, {}, QDate(2024, 1, 1));
        QVERIFY(SongUsageLog::read(log.path()).isEmpty());
    }

    // The program's log is in the data folder in use: once it is pointed elsewhere, a song is
    // logged there, and the folder that was is not made again.
    void programLogFollowsTheDataFolder()
    {
        const QByteArray before = qgetenv("XDG_DATA_HOME");
        const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", before); });
        QTemporaryDir first;
        QTemporaryDir second;
        qputenv("XDG_DATA_HOME", QFile::encodeName(first.path()));
        // Kept as a copy because the instance's path changes once the variable points to the
        // second folder.
        const QString firstPath = SongUsageLog::instance().path();
        QVERIFY(firstPath.startsWith(first.path()));
        SongUsageLog::record(SongUsageLog::instance(), u"Amazing Grace"_qs, {}, {},
                             QDate(2024, 1, 7));
        QCOMPARE(SongUsageLog::read(firstPath).size(), 1);
        QVERIFY(first.remove());
        qputenv("XDG_DATA_HOME", QFile::encodeName(second.path()));
        // The same song and day as before, so it is written only if the keys remembered for the
        // first folder do not carry over to the second.
        SongUsageLog::record(SongUsageLog::instance(), u"Amazing Grace"_qs, {}, {},
                             QDate(2024, 1, 7));
        QVERIFY(SongUsageLog::instance().path().startsWith(second.path()));
        QCOMPARE(SongUsageLog::read(SongUsageLog::instance().path()).size(), 1);
        QVERIFY(!QFileInfo::exists(first.path()));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSongUsage)
#include "tst_songusage.moc"
