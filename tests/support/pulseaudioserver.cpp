#include "support/pulseaudioserver.h"

#include <QFile>
#include <QProcess>
#include <QThread>
#include <QStandardPaths>

namespace qiv::test {

QString PulseAudioServer::pactl(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("pactl"), arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return {};
    QString out = QString::fromUtf8(process.readAllStandardOutput());
    if (out.isNull())
        out = QLatin1String("");
    return out;
}

bool PulseAudioServer::isRunning(QString *why)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()) {
        if (why)
            *why = QStringLiteral("pactl is not installed (package pulseaudio-utils)");
        return false;
    }
    if (pactl({QStringLiteral("info")}).isNull()) {
        if (why)
            *why = QStringLiteral("no PulseAudio server answers (PULSE_SERVER=%1); run the tests "
                                  "through ./setup.sh test, which starts one")
                           .arg(qEnvironmentVariable("PULSE_SERVER"));
        return false;
    }
    return true;
}

int PulseAudioServer::loadNullSink(const QString &name)
{
    const QString out = pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                               QStringLiteral("sink_name=") + name});
    bool ok = false;
    const int index = out.trimmed().toInt(&ok);
    return ok ? index : -1;
}

int PulseAudioServer::loadNullSource(const QString &name, int channels, int rate)
{
    const QString out = pactl({QStringLiteral("load-module"), QStringLiteral("module-null-source"),
                               QStringLiteral("source_name=") + name,
                               QStringLiteral("channels=%1").arg(channels),
                               QStringLiteral("rate=%1").arg(rate)});
    bool ok = false;
    const int index = out.trimmed().toInt(&ok);
    return ok ? index : -1;
}

int PulseAudioServer::loadPipeSource(const QString &name, const QString &fifoPath, int channels,
                                     int rate)
{
    const QString out
            = pactl({QStringLiteral("load-module"), QStringLiteral("module-pipe-source"),
                     QStringLiteral("source_name=") + name, QStringLiteral("file=") + fifoPath,
                     QStringLiteral("format=s16le"), QStringLiteral("channels=%1").arg(channels),
                     QStringLiteral("rate=%1").arg(rate)});
    bool ok = false;
    const int index = out.trimmed().toInt(&ok);
    return ok ? index : -1;
}

void PulseAudioServer::unloadSourcesNamed(const QString &prefix)
{
    const QStringList lines
            = pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("modules")})
                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() >= 3 && fields.at(2).contains(QStringLiteral("source_name=") + prefix))
            unloadModule(fields.at(0).toInt());
    }
}

bool PulseAudioServer::unloadModule(int index)
{
    return !pactl({QStringLiteral("unload-module"), QString::number(index)}).isNull();
}

bool PulseAudioServer::suspendSource(const QString &name, bool suspend)
{
    return !pactl({QStringLiteral("suspend-source"), name,
                   suspend ? QStringLiteral("1") : QStringLiteral("0")})
                    .isNull();
}

void PulseAudioServer::usePrivateServer(const QString &dir)
{
    const QByteArray path = QFile::encodeName(dir);
    qputenv("PULSE_RUNTIME_PATH", path);
    qputenv("PULSE_STATE_PATH", path + "/state");
    qputenv("PULSE_SERVER", "unix:" + path + "/native");
    qputenv("XDG_RUNTIME_DIR", path);
}

bool PulseAudioServer::takeNoServerFlag(int &argc, char **argv)
{
    bool found = false;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (qstrcmp(argv[i], "--no-server") == 0)
            found = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return found;
}

bool PulseAudioServer::startPrivateServer(const QString &dir, const QStringList &modules)
{
    QStringList arguments{QStringLiteral("--daemonize=yes"), QStringLiteral("--exit-idle-time=-1"),
                          QStringLiteral("--system=false"), QStringLiteral("-n"),
                          QStringLiteral("--log-target=file:") + dir + QStringLiteral("/log"),
                          QStringLiteral("--load=module-native-protocol-unix socket=") + dir
                                  + QStringLiteral("/native auth-anonymous=1")};
    for (const QString &module : modules)
        arguments << QStringLiteral("--load=") + module;
    if (QProcess::execute(QStringLiteral("pulseaudio"), arguments) != 0)
        return false;
    for (int i = 0; i < 50; ++i) {
        if (!pactl({QStringLiteral("info")}).isNull())
            return true;
        QThread::msleep(100);
    }
    return false;
}

} // namespace qiv::test
