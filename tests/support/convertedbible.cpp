#include "support/convertedbible.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>

namespace qiv::test {

namespace {

// The build tree holding the running program, found by its CMakeCache.txt.
QString buildRoot()
{
    if (!QCoreApplication::instance())
        return QString();
    QDir dir(QCoreApplication::applicationDirPath());
    do {
        if (dir.exists(QStringLiteral("CMakeCache.txt")))
            return dir.absolutePath();
    } while (dir.cdUp());
    return QString();
}

QString cacheFolder()
{
    const QString configured = qEnvironmentVariable("QIV_TEST_BIBLE_CACHE");
    if (!configured.isEmpty())
        return configured;
    const QString root = buildRoot();
    return (root.isEmpty() ? QDir::tempPath() + QStringLiteral("/qiv") : root)
           + QStringLiteral("/test-bibles");
}

QString fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return QString();
}

} // namespace

QString convertedBiblePath(const QString &id, QString *error)
{
    const QString source = qEnvironmentVariable("QIV_TEST_SOURCE_DIR");
    if (source.isEmpty())
        return fail(error, QStringLiteral("QIV_TEST_SOURCE_DIR is not set; the converter "
                                          "tools/sword-to-translation.py can't be found"));
    const QString script = source + QStringLiteral("/tools/sword-to-translation.py");
    if (!QFileInfo::exists(script))
        return fail(error, QStringLiteral("converter missing: %1").arg(script));

    const QString folder = cacheFolder();
    if (!QDir().mkpath(folder))
        return fail(error, QStringLiteral("can't make the Bible cache folder %1").arg(folder));
    const QString path = folder + QLatin1Char('/') + id + QStringLiteral(".json");

    // Test programs run in parallel: one converts, the others wait for it.
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(5 * 60 * 1000);
    if (!lock.tryLock(5 * 60 * 1000))
        return fail(error, QStringLiteral("timed out waiting for the lock on %1").arg(path));

    const QFileInfo cached(path);
    if (cached.exists() && cached.size() > 0
        && cached.lastModified() >= QFileInfo(script).lastModified())
        return path;

    QProcess converter;
    converter.setProcessChannelMode(QProcess::MergedChannels);
    converter.start(QStringLiteral("python3"), {script, id, path});
    if (!converter.waitForFinished(4 * 60 * 1000)) {
        converter.kill();
        converter.waitForFinished();
        return fail(error, QStringLiteral("converting %1 did not finish: %2")
                                   .arg(id, converter.errorString()));
    }
    const QString output = QString::fromUtf8(converter.readAll()).trimmed();
    if (converter.exitStatus() != QProcess::NormalExit || converter.exitCode() != 0
        || !QFileInfo::exists(path))
        return fail(error, QStringLiteral("converting %1 failed (are the sword-text packages and "
                                          "libsword-utils installed? see "
                                          "tools/debian-packages.txt): %2")
                                   .arg(id, output));
    return path;
}

QString fullKjvPath(QString *error)
{
    return convertedBiblePath(QStringLiteral("kjv"), error);
}

} // namespace qiv::test
