/*
 * Starts the real program as child processes and judges it by its exit code and its log output.
 * The first process is kept in m_first and must be listening before a second is started, or the
 * second would find nobody to hand its files to. The second is expected to exit by itself with
 * code 0, while the first goes on running until cleanup() kills it. The last test starts a single
 * process and expects it to open its file itself.
 */
#include "shell/singleinstance.h"
#include "support/temphome.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

using namespace qiv;

// Two real starts of the program: the second hands its files to the first.
class TestHandOver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void secondStartHandsOverFilesAndExits();
    void secondStartWithoutFilesBringsFirstForward();
    void startWithoutRunningCopyComesUpItself();

private:
    QProcessEnvironment environment() const;
    QProcess *startProgram(const QStringList &arguments, const QString &workingDir = {});
    void waitUntilListening();

    test::TempHome *m_home = nullptr;
    QProcess *m_first = nullptr;
};

void TestHandOver::init()
{
    m_home = new test::TempHome;
}

void TestHandOver::cleanup()
{
    // The first program does not end by itself, so it is killed, and is waited for before its
    // QProcess is deleted. It goes before the temporary home it works in.
    if (m_first) {
        m_first->kill();
        m_first->waitForFinished(5000);
        delete m_first;
        m_first = nullptr;
    }
    delete m_home;
    m_home = nullptr;
}

QProcessEnvironment TestHandOver::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Lets the program run its windows without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QIV_NO_SPLASH"), QStringLiteral("1"));
    return env;
}

QProcess *TestHandOver::startProgram(const QStringList &arguments, const QString &workingDir)
{
    auto *process = new QProcess;
    process->setProcessEnvironment(environment());
    // Puts standard error into standard output, so that one readAll() gives the whole log.
    process->setProcessChannelMode(QProcess::MergedChannels);
    if (!workingDir.isEmpty())
        process->setWorkingDirectory(workingDir);
    // start() returns before the program is up, so callers have to wait for what they need. They
    // also own the returned process.
    process->start(QStringLiteral(QIV_PROGRAM), arguments);
    return process;
}

void TestHandOver::waitUntilListening()
{
    // The server name is used here as a file path, and the file's appearance is the sign that the
    // first program accepts connections.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(SingleInstance::serverName()), 60000);
}

void TestHandOver::secondStartHandsOverFilesAndExits()
{
    const QString folder = m_home->path() + QStringLiteral("/Sunday");
    QVERIFY(QDir().mkpath(folder));
    for (const char *name : {"Amazing Grace.qivsong", "sermon.pdf", "notes.doc", "Psalm 23.txt"}) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    m_first = startProgram({});
    waitUntilListening();

    // Relative paths, a file of no known kind, an option and a link.
    std::unique_ptr<QProcess> second(
            startProgram({QStringLiteral("Amazing Grace.qivsong"), QStringLiteral("--verbose"),
                          QStringLiteral("notes.doc"), QStringLiteral("qiv://other"),
                          QStringLiteral("sermon.pdf"), QStringLiteral("Psalm 23.txt")},
                         folder));
    QVERIFY(second->waitForFinished(60000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);

    // The files come in the order of the arguments, with relative names resolved against the
    // second program's folder. Being one string, the three lines must also follow each other
    // directly in the log.
    const QString expected = QStringLiteral("shell: file to open: %1/Amazing Grace.qivsong\n"
                                            "shell: file to open: %1/sermon.pdf\n"
                                            "shell: file to open: %1/Psalm 23.txt\n")
                                     .arg(folder);
    QString log;
    // readAll() returns only what is new, and the macro evaluates its condition again and again,
    // so the pieces are gathered in log. A line that arrives in two parts is still found.
    QTRY_VERIFY_WITH_TIMEOUT((log += QString::fromUtf8(m_first->readAll())).contains(expected),
                             30000);
    QVERIFY2(!log.contains(QLatin1String("notes.doc")), qPrintable(log));
    QVERIFY(m_first->state() == QProcess::Running);
}

void TestHandOver::secondStartWithoutFilesBringsFirstForward()
{
    m_first = startProgram({});
    waitUntilListening();

    std::unique_ptr<QProcess> second(startProgram({}));
    QVERIFY(second->waitForFinished(60000));
    QCOMPARE(second->exitCode(), 0);
    QString log;
    QTRY_VERIFY_WITH_TIMEOUT((log += QString::fromUtf8(m_first->readAll()))
                                     .contains(QLatin1String("window brought to front")),
                             30000);
}

void TestHandOver::startWithoutRunningCopyComesUpItself()
{
    const QString file = m_home->path() + QStringLiteral("/hymn.qivsong");
    // The temporary QFile creates an empty file and closes it at the end of the statement.
    QFile(file).open(QIODevice::WriteOnly);
    m_first = startProgram({file});
    QString log;
    QTRY_VERIFY_WITH_TIMEOUT((log += QString::fromUtf8(m_first->readAll()))
                                     .contains(QStringLiteral("shell: file to open: ") + file),
                             60000);
    // Opening its own file is not enough: the program must also start listening for later starts.
    waitUntilListening();
}

// The test process needs no GUI application of its own, as windows exist only in the child
// processes.
QTEST_GUILESS_MAIN(TestHandOver)
#include "tst_handover.moc"
