#pragma once

#include <QString>
#include <QStringList>

namespace qiv::test {

// The private PulseAudio server started by start-services.sh, driven with pactl.
class PulseAudioServer
{
public:
    // Whether a sound server answers; why tells what is missing when not.
    static bool isRunning(QString *why = nullptr);
    // Runs pactl with the arguments; returns its standard output, or a null string on failure.
    static QString pactl(const QStringList &arguments);
    // Loads a sink that plays into nothing (its monitor can be recorded); module index or -1.
    static int loadNullSink(const QString &name);
    // Loads a silent source; returns the module index or -1.
    static int loadNullSource(const QString &name, int channels = 2, int rate = 48000);
    // Loads a source that plays what is written into the FIFO at fifoPath (s16le).
    static int loadPipeSource(const QString &name, const QString &fifoPath, int channels = 2,
                              int rate = 48000);
    static bool unloadModule(int index);
    // Unloads the modules whose arguments name a source starting with prefix (left over from
    // an earlier run that was stopped).
    static void unloadSourcesNamed(const QString &prefix);
    static bool suspendSource(const QString &name, bool suspend);

    // Points this process's PulseAudio clients at a private server in dir (its runtime and
    // state folder); call it before Qt Multimedia first looks for a server.
    static void usePrivateServer(const QString &dir);
    // Whether the command line asks for no sound server ("--no-server"); the flag is taken
    // out of the arguments.
    static bool takeNoServerFlag(int &argc, char **argv);
    // Starts that private server with only its control socket and the given modules
    // ("module-null-sink sink_name=x"); true once it answers.
    static bool startPrivateServer(const QString &dir, const QStringList &modules = {});
};

} // namespace qiv::test
