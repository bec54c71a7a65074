// The main window's surtitle script import and its log of the songs taken live.

#include "engine/revozoruvengine.h"
#include "import/songusagelog.h"
#include "shell/localday.h"
#include "shell/shellwindow.h"
#include "support/songfiles.h"
#include "support/temphome.h"

#include <QDateTime>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QTimeZone>
#include <QStatusBar>
#include <QTest>

using namespace qiv;

// All tests share the one temporary home made in initTestCase(), so files, settings and the song
// log carry over from one to the next. The log test expects exactly one entry, which holds as long
// as no other test here takes a song live.
class TestShellImports : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A default QSettings finds its storage by these names, so they are set before the first
        // one is used.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        m_home = std::make_unique<test::TempHome>();
        m_home->keepServicesLocal();
        QSettings().setValue(QStringLiteral("update/checkOnLaunch"), false);
        qputenv("QIV_NO_LAUNCH_SHEETS", "1");
    }

    void surtitleScript()
    {
        ShellWindow window;
        RevozoruvEngine *engine = window.engine();
        const QString path = m_home->path() + QStringLiteral("/Act One.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The literal is split after \xBF because a hex escape takes in every hex digit that
        // follows, and the C of "Character" is one. The bytes before it are a UTF-8 byte order
        // mark, which must not become part of the first column's name.
        file.write("\xEF\xBB\xBF" "Character,Line,Translation\r\nMaria,Hola,Hello\r\nJuan,Adios,Goodbye\r\n");
        file.close();

        // Counts are compared with this starting value, so the test does not assume an empty
        // running order.
        const qsizetype before = engine->runningOrder().cues().size();
        window.importSurtitleScriptFile(path);
        QCOMPARE(engine->runningOrder().cues().size(), before + 1);
        const Cue &cue = engine->runningOrder().cues().last();
        QCOMPARE(cue.title, QStringLiteral("Act One"));
        QCOMPARE(cue.kind, CueKind::presentation);
        // The file has three lines, but the header row makes no slide.
        QCOMPARE(cue.slides.size(), 2);
        // The notes hold the speaker in capitals and the original line, so the row
        // "Juan,Adios,Goodbye" gives "JUAN: Adios".
        QCOMPARE(cue.slides.at(1).notes, QStringLiteral("JUAN: Adios"));
        QCOMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("Imported 2 surtitles. Turn on Output → Follow Slides by Voice to "
                                "follow the actors."));

        const QString empty = m_home->path() + QStringLiteral("/empty.txt");
        QFile blank(empty);
        QVERIFY(blank.open(QIODevice::WriteOnly));
        // Blank lines and lines of spaces are not surtitles, so this file can be read but yields
        // none.
        blank.write("\n\n  \n");
        blank.close();
        window.importSurtitleScriptFile(empty);
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("No surtitles found in that file."));
        window.importSurtitleScriptFile(m_home->path() + QStringLiteral("/missing.csv"));
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Couldn't read that file."));
        // Neither the blank nor the missing file may leave a cue behind; only the first import
        // added one.
        QCOMPARE(engine->runningOrder().cues().size(), before + 1);
    }

    void surtitleScriptInOtherEncodings()
    {
        // A script saved by a spreadsheet as "Unicode text", or as Windows-1252, keeps
        // its accents; the summary says when it had to be read as Windows-1252.
        ShellWindow window;
        RevozoruvEngine *engine = window.engine();
        const QString original = test::songfiles::text(QStringLiteral("Pageant Scene Two.csv"));
        // Stops here if the sample text could not be loaded, before its absence shows up as a
        // confusing import failure.
        QVERIFY(!original.isEmpty());
        for (const auto how : {test::songfiles::Saved::Utf16LeBom, test::songfiles::Saved::Windows1252}) {
            const QString path = m_home->path() + QStringLiteral("/Scene Two.csv");
            QFile file(path);
            // Both rounds write to the same path, so the earlier encoding's bytes have to be
            // cleared out.
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(test::songfiles::saved(original, how));
            file.close();
            window.importSurtitleScriptFile(path);
            // Each round adds a cue of its own, and the last one belongs to the import just made.
            const Cue &cue = engine->runningOrder().cues().last();
            QCOMPARE(cue.slides.size(), 3);
            QCOMPARE(cue.slides.at(1).notes, QStringLiteral("JOSEPH: Même l'étable fera l'affaire"));
            // The dash tells Windows-1252 from Latin-1: its byte 0x96 is a dash in the former and
            // a control character in the latter.
            QCOMPARE(cue.slides.at(2).lines, QStringList{QStringLiteral("Christmas – let joy reign")});
            QCOMPARE(window.statusBar()->currentMessage(),
                     how == test::songfiles::Saved::Windows1252
                             ? QStringLiteral("Imported 3 surtitles (read as Windows-1252). Turn on "
                                              "Output → Follow Slides by Voice to follow the actors.")
                             : QStringLiteral("Imported 3 surtitles. Turn on Output → Follow Slides "
                                              "by Voice to follow the actors."));
        }
    }

    void songsTakenLiveAreLoggedOncePerDay()
    {
        ShellWindow window;
        RevozoruvEngine *engine = window.engine();
        LibraryEntry song;
        song.title = QStringLiteral("Amazing Grace");
        song.artist = QStringLiteral("John Newton");
        song.ccli = QStringLiteral("22025");
        // Three sections give the song several slides, so the two next() calls below move on
        // within the same song and must not log it again.
        for (const char *text : {"Amazing grace", "Was blind", "Through many"}) {
            SongSection section;
            section.label = QStringLiteral("Verse");
            section.lines = {QString::fromLatin1(text)};
            song.sections.append(section);
        }
        // Nothing here assigns an id, so the entry must have one from its construction. It is
        // needed afterwards to take the song live.
        const QString id = song.id;
        engine->songLibrary().add(song);
        engine->addSongToPlanAndGoLive(id, 0);
        engine->live().next();
        engine->live().next();
        // A cue that is no song is not logged.
        Cue other;
        other.title = QStringLiteral("Welcome");
        other.slides.append(Slide::fromLines({QStringLiteral("Welcome")}, QString()));
        engine->runningOrder().append(other);
        engine->live().goLive(int(engine->runningOrder().cues().size()) - 1);

        // Reads the log back from its file, so the use must have been written out by now and not
        // just be held in memory.
        const QList<SongUse> uses = SongUsageLog::read(SongUsageLog::instance().path());
        QCOMPARE(uses.size(), 1);
        QCOMPARE(uses.at(0).title, QStringLiteral("Amazing Grace"));
        QCOMPARE(uses.at(0).authors, QStringLiteral("John Newton"));
        QCOMPARE(uses.at(0).ccliNumber, QStringLiteral("22025"));
        QCOMPARE(uses.at(0).date, QDate::currentDate().toString(Qt::ISODate));
    }

    void songDayTurnsAtLocalMidnight_data()
    {
        // Moments asked in order of one day keeper, each "zone@local date time" (the zone is in
        // effect from that moment on); every answer must be the local date a fresh lookup gives.
        // A change of zone is looked up within the hour, so the zones change only after one.
        QTest::addColumn<QStringList>("moments");
        // The day changes exactly at 00:00:00; one millisecond earlier still belongs to the 30th.
        QTest::newRow("past midnight") << QStringList{
                "Europe/Berlin@2026-12-30T23:00:00", "Europe/Berlin@2026-12-30T23:59:59.999",
                "Europe/Berlin@2026-12-31T00:00:00", "Europe/Berlin@2026-12-31T00:00:01"};
        // The second moment is 20 minutes before the first, so a kept date must also be given up
        // when time runs backwards.
        QTest::newRow("clock set back") << QStringList{
                "Europe/Berlin@2026-12-31T00:10:00", "Europe/Berlin@2026-12-30T23:50:00",
                "Europe/Berlin@2026-12-31T00:10:00"};
        // Clocks in Beirut go from 00:00 straight to 01:00 that night, so the 29th has no midnight
        // to wait for.
        QTest::newRow("summer time starting at midnight") << QStringList{
                "Asia/Beirut@2026-03-28T23:30:00", "Asia/Beirut@2026-03-29T01:30:00"};
        // Here the clocks jump from 02:00 to 03:00, so the new day is only 23 hours long.
        QTest::newRow("summer time starting after midnight") << QStringList{
                "Europe/Berlin@2026-03-28T23:59:00", "Europe/Berlin@2026-03-29T03:30:00"};
        // In UTC the moments are 11:00, 13:00 and 14:30 on the 30th. The first answer is the 30th,
        // while Auckland, 13 hours ahead, is already in the 31st, although the day in Berlin has
        // not ended.
        QTest::newRow("zone changed within the day") << QStringList{
                "Europe/Berlin@2026-12-30T12:00:00", "Pacific/Auckland@2026-12-31T02:00:00",
                "Pacific/Auckland@2026-12-31T03:30:00"};
    }

    void songDayTurnsAtLocalMidnight()
    {
        QFETCH(QStringList, moments);
        // An unset variable reads as empty too, so the guard below removes TZ in that case instead
        // of setting it to nothing.
        const QByteArray zoneBefore = qgetenv("TZ");
        // A failing QCOMPARE returns from the function at once, so the zone is restored by a guard
        // and later tests keep their local time.
        const auto restore = qScopeGuard([&] {
            if (zoneBefore.isEmpty())
                qunsetenv("TZ");
            else
                qputenv("TZ", zoneBefore);
        });
        // One object serves all the moments of a row, because what it keeps from one question to
        // the next is what is being tested.
        LocalDay day;
        for (const QString &moment : std::as_const(moments)) {
            const QString zone = moment.section(QLatin1Char('@'), 0, 0);
            const QDateTime local = QDateTime::fromString(moment.section(QLatin1Char('@'), 1),
                                                          Qt::ISODateWithMs);
            // Builds the instant in the named zone, so it does not depend on the TZ in effect,
            // which is still that of the previous moment.
            const qint64 at = QDateTime(local.date(), local.time(), QTimeZone(zone.toUtf8()))
                                      .toMSecsSinceEpoch();
            qputenv("TZ", zone.toUtf8());
            // The expected date is worked out afresh from the same instant under the TZ just set,
            // so both sides use the same zone.
            QCOMPARE(day.at(at), QDateTime::fromMSecsSinceEpoch(at).date());
        }
    }

private:
    std::unique_ptr<test::TempHome> m_home;
};

QTEST_MAIN(TestShellImports)
#include "tst_imports.moc"
