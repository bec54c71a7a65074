/*
 * Checks the text that the detection log, lesson log and diagnostics writers leave on disk, by
 * calling them and reading the files back. Before each test function and each data row, init()
 * puts a new temporary home in place and sets the log cap to 0, so the exact line counts and
 * whole-text comparisons see just that case's writes. The diagnostics cases also depend on a
 * setting that they switch on themselves before writing.
 */
#include "detection/controller/detectioncontroller.h"
#include "detection/controller/detectionlog.h"
#include "support/temphome.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <thread>
#include <vector>

using namespace qiv;

namespace {

// A file that can't be opened gives a null string, which reads like an empty log, so a test that
// cares about the difference checks existence separately.
QString readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Drops the first line, which holds the time and the heard text. Without a newline indexOf gives
// -1, so mid(0) returns the whole text.
QString diagBody(const QString &path)
{
    const QString text = readAll(path);
    return text.mid(text.indexOf(QLatin1Char('\n')) + 1);
}

} // namespace

class TestLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // QSettings() with no arguments finds its store by these two names, so they are set before
        // a test touches a setting.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }

    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        // Undoes the cap that cutBackAtCap sets. concurrentLinesStayWhole needs its 1200 lines
        // kept.
        setDetectionLogCap(0);
    }

    void lineForms()
    {
        QFile::remove(detectionLogPath());
        // Opening for writing creates the file but not its directory.
        QDir().mkpath(QFileInfo(detectionLogPath()).path());
        {
            QFile old(detectionLogPath());
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("earlier line\n");
        }
        writeDetectionLog(QStringLiteral("started"));
        writeDetectionLog(QStringLiteral("two\nlines"));
        writeLessonLog(QStringLiteral("lessons: kept"));
        const QStringList lines = readAll(detectionLogPath()).split(QLatin1Char('\n'));
        // Three calls after the old line give six parts: the message with a newline takes two, and
        // the last part is the empty text after the final newline.
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines.at(0), QStringLiteral("earlier line"));
        QVERIFY2(QRegularExpression(
                         QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}  started$)"))
                         .match(lines.at(1))
                         .hasMatch(),
                 qPrintable(lines.at(1)));
        QVERIFY(lines.at(2).endsWith(QLatin1String("  two")));
        QCOMPARE(lines.at(3), QStringLiteral("lines"));
        // Lesson lines carry whole seconds and one space, where detection lines have milliseconds
        // and two spaces.
        QVERIFY2(QRegularExpression(
                         QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d lessons: kept$)"))
                         .match(lines.at(4))
                         .hasMatch(),
                 qPrintable(lines.at(4)));
        QCOMPARE(lines.at(5), QString());
    }

    void diagnosticsOnlyWhenOn()
    {
        const QString path = detectionDiagnosticsLogPath();
        DetectionController::writeMatchDiagnostics(QStringLiteral("amazing grace"), LyricMatch(),
                                                   0.5, false);
        QVERIFY(!QFile::exists(path));
        // No restart lies between the two calls, so the writer must notice the change of setting
        // by itself.
        QSettings().setValue(QStringLiteral("detection/diagnostics"), true);
        DetectionController::writeMatchDiagnostics(QStringLiteral("amazing grace"), LyricMatch(),
                                                   0.5, false);
        QVERIFY(QFile::exists(path));
        QVERIFY(readAll(path).contains(QLatin1String("  heard: amazing grace\n")));
    }

    void records_data()
    {
        // Picks the switch case in records(); the body is what must follow the heading line.
        QTest::addColumn<int>("writer");
        QTest::addColumn<QString>("body");
        QTest::newRow("no match") << 0 << QStringLiteral("    match: none\n");
        QTest::newRow("jumped") << 1
                                << QStringLiteral("    match: cue 2 slide 3  confidence 0.813 "
                                                  "(threshold 0.500) -> JUMPED\n");
        QTest::newRow("acoustic") << 2
                                  << QStringLiteral("    acoustic: landmarks 40  best 12  runnerUp "
                                                    "3  concentration 1.50  -> no match\n");
        QTest::newRow("reference") << 3 << QStringLiteral("    reference: John 3:16 -> shown %1\n");
    }

    void records()
    {
        QFETCH(int, writer);
        QFETCH(QString, body);
        QSettings().setValue(QStringLiteral("detection/diagnostics"), true);
        switch (writer) {
        case 0:
            // A negative cue alone means no match, even with a slide, a high confidence and the
            // jumped flag given.
            DetectionController::writeMatchDiagnostics(QStringLiteral("x"), {-1, 4, 0.99}, 0.5,
                                                       true);
            break;
        case 1:
            DetectionController::writeMatchDiagnostics(QStringLiteral("x"), {2, 3, 0.8126}, 0.5,
                                                       true);
            break;
        case 2:
            DetectionController::writeAcousticDiagnostics({40, 12, 3, 1.5, QString()});
            QVERIFY(readAll(detectionDiagnosticsLogPath())
                            .contains(QLatin1String("  heard: (acoustic window)\n")));
            break;
        case 3:
            // The %1 in the outcome must come out as written, not be filled in as a placeholder.
            DetectionController::writeReferenceDiagnostics(
                    QStringLiteral("x"), QStringLiteral("John 3:16"), QStringLiteral("shown %1"));
            break;
        }
        QCOMPARE(diagBody(detectionDiagnosticsLogPath()), body);
    }

    // Lines from several threads stay whole: each line is exactly one caller's text.
    void concurrentLinesStayWhole()
    {
        constexpr int threads = 4;
        constexpr int perThread = 300;
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([t] {
                // t is captured by value because the loop goes on changing it while the threads
                // run.
                for (int i = 0; i < perThread; ++i)
                    writeDetectionLog(QStringLiteral("thread %1 line %2 ").arg(t).arg(i)
                                      + QString(40, QLatin1Char('x')));
            });
        for (std::thread &worker : workers)
            worker.join();
        const QStringList lines
                = readAll(detectionLogPath()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The count shows lost or split lines; the pattern below shows mixed ones.
        QCOMPARE(lines.size(), threads * perThread);
        const QRegularExpression form(QStringLiteral(
                R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}  thread \d line \d+ x{40}$)"));
        for (const QString &line : lines)
            QVERIFY2(form.match(line).hasMatch(), qPrintable(line));
    }

    // At the cap the file is cut back to its newest whole lines.
    void cutBackAtCap()
    {
        setDetectionLogCap(4096);
        // Lines take 32 to 34 bytes, about 16,900 in total, so the cap is passed more than once.
        for (int i = 0; i < 500; ++i)
            writeDetectionLog(QStringLiteral("line %1").arg(i));
        const QString text = readAll(detectionLogPath());
        QVERIFY(text.size() <= 4096);
        QVERIFY(text.size() > 1024);
        const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(lines.last().endsWith(QLatin1String("  line 499")));
        const QRegularExpression form(
                QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}  line (\d+)$)"));
        int previous = -1;
        for (const QString &line : lines) {
            const QRegularExpressionMatch match = form.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            QCOMPARE(match.captured(1).toInt(),
                     previous < 0 ? match.captured(1).toInt() : previous + 1);
            previous = match.captured(1).toInt();
        }
    }

private:
    std::unique_ptr<test::TempHome> m_home;
};

QTEST_GUILESS_MAIN(TestLog)
#include "tst_log.moc"
