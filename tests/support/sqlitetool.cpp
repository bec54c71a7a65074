/*
 * Runs command-line tools as child processes and returns what they print as a string, with two
 * plain file helpers beside them. Both tool wrappers share one runner, which blocks until the
 * child ends or a minute is up. SQL reaches its tool on standard input, a Python script as an
 * argument. A failure gives a warning and clears ok, but the output is returned all the same.
 */
#include "support/sqlitetool.h"

#include <QFile>
#include <QProcess>
#include <QtDebug>

namespace qivtest {

namespace {

QString run(const QString &program, const QStringList &arguments, const QByteArray &input, bool *ok)
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    // A tool that reads its input to the end would otherwise wait until the timeout.
    process.closeWriteChannel();
    const bool finished = process.waitForFinished(60000);
    const QByteArray error = process.readAllStandardError();
    // Any text on standard error counts as failure, even with exit code 0.
    const bool success = finished && process.exitStatus() == QProcess::NormalExit
                         && process.exitCode() == 0 && error.isEmpty();
    if (!success)
        qWarning("%s failed: %s", qPrintable(program), error.constData());
    if (ok)
        *ok = success;
    QString out = QString::fromUtf8(process.readAllStandardOutput());
    if (out.endsWith(u'\n'))
        out.chop(1);
    return out;
}

} // namespace

QString sqlite(const QString &database, const QString &sql, bool *ok)
{
    return run(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), database}, sql.toUtf8(), ok);
}

QString python(const QString &script, const QStringList &arguments, bool *ok)
{
    return run(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), script} + arguments, {},
               ok);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace qivtest
