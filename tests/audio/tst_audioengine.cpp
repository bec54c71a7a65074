// The audio engine on the test sound server: cues with translation feeds on their devices,
// outputs unplugged and replugged during a cue, failing sinks, the front-of-house fallback,
// the reports the operator sees, long cues, test signals and the players' sound.

#include "audio/audioengine.h"
#include "audio/audiorouter.h"
#include "audio/busreaders.h"
#include "model/cue.h"
#include "support/pulseaudioserver.h"
#include "support/eventspin.h"
#include "support/sinkrecorder.h"
#include "support/temphome.h"

#include <QAudioSink>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

using namespace qiv;
using qiv::test::PulseAudioServer;
using qiv::test::SinkRecorder;
using qiv::test::spin;
using qiv::test::waitFor;

namespace {

// Succeeds only on a normal exit with code 0. A program that cannot be started or runs past 30 s
// makes waitForFinished() return false, so a missing tool fails the caller's check instead of
// blocking it.
bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

// A sine file from sox: rate, channels, bits (8 unsigned, 16, or 32 float), seconds.
bool makeSine(const QString &path, int rate, int channels, const QString &encoding, int bits,
              double seconds, int hz = 440)
{
    // The order of the arguments matters to sox: -n stands for the input, the format options
    // before the path describe the output file, and the effects follow it. The volume of 0.5 puts
    // peaks near half of full scale, above the 0.3 that the cue test waits for.
    return run(QStringLiteral("sox"),
               {QStringLiteral("-n"), QStringLiteral("-r"), QString::number(rate),
                QStringLiteral("-c"), QString::number(channels), QStringLiteral("-e"), encoding,
                QStringLiteral("-b"), QString::number(bits), path, QStringLiteral("synth"),
                QString::number(seconds), QStringLiteral("sine"), QString::number(hz),
                QStringLiteral("vol"), QStringLiteral("0.5")});
}

// The position in g_log gives the order of messages and ms their spacing; the resync test uses
// both.
struct LogLine
{
    qint64 ms;
    QString text;
};
// Emptied by resetRouting(), and again inside tests that count lines from a certain moment on.
QList<LogLine> g_log;
// Has to be started before recordMessage() is installed, since the handler reads it for each line
// it keeps.
QElapsedTimer g_clock;
QtMessageHandler g_previous = nullptr;

// Keeps the messages that begin with "audio:" and hands every message on, so the normal test
// output stays complete. The null check matters because the handler is already active before
// qInstallMessageHandler() has returned the previous one.
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.startsWith(QLatin1String("audio:")))
        g_log.append({g_clock.elapsed(), text});
    if (g_previous)
        g_previous(type, context, text);
}

// Matches a fragment anywhere in the text, so callers can count lines without knowing the device
// name or other changing parts.
QStringList logged(const QString &part)
{
    QStringList lines;
    for (const LogLine &line : std::as_const(g_log))
        if (line.text.contains(part))
            lines << line.text;
    return lines;
}

// Turns a byte position into seconds: bytesForDuration() takes microseconds, so the divisor is the
// bytes in one second. With 48000 Hz stereo 16-bit sound that is 192000, and position 288000 gives
// 1.5. A null bus gives -1, so a bus that has closed fails a comparison instead of being
// dereferenced.
double seconds(const AudioBus *bus)
{
    return bus ? double(bus->reader->delayedPosition())
                    / double(bus->feed->format.bytesForDuration(1000000))
               : -1;
}

// On a timeout QVERIFY2 leaves the calling function with a plain return, so this fits only
// functions returning void. The condition is evaluated again on each poll and its source text
// becomes the failure message.
#define WAIT_VERIFY(condition, ms) QVERIFY2(waitFor([&] { return bool(condition); }, ms), #condition)

// Ends the program when the sound server's lock stays held: a test that would hang fails.
class HangWatch
{
public:
    // The predicate makes the wait return at once if the watch was finished before the thread
    // reached it. The text is kept as a bare pointer and must outlive the object, which string
    // literals do. A thread stuck in a lock cannot be unwound from outside, so the timeout ends
    // the whole process through qFatal().
    HangWatch(const char *what, int ms)
        : m_thread([this, what, ms] {
            std::unique_lock lock(m_mutex);
            if (!m_done.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_finished; }))
                qFatal("hung: %s", what);
        })
    {
    }
    // Sets the flag under the mutex so the waiting thread cannot miss it between its check and its
    // sleep. As a destructor it also runs when a failed check returns early from a test, which
    // then ends normally and not by the timeout.
    ~HangWatch()
    {
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    // Must stay the last member: members are initialised in declaration order, and the thread uses
    // the mutex, the condition and the flag as soon as it starts.
    std::thread m_thread;
};

// Endless silence that, on its first read after arm(), has its sink's stream killed and waits
// for the kill to reach this client: the sink's next write then finds the stream dead.
class KillingSource : public QIODevice
{
public:
    // Both kill and sink have to be set before armed becomes true, because the next read uses
    // them. The sink is not owned. A source that is never armed needs no kill function and only
    // delivers silence.
    std::function<void()> kill;
    QAudioSink *sink = nullptr;
    bool armed = false;
    bool killed = false;

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (armed && !killed) {
            // Set before the call so that a further read does not kill a second time.
            killed = true;
            kill();
            QElapsedTimer wait;
            wait.start();
            // A negative bytesFree() is taken as the sign that the kill has arrived here.
            // Returning sooner could let the write reach a stream that still looks alive; the 20 s
            // limit keeps a lost kill from blocking the read for ever.
            while (sink->bytesFree() >= 0 && wait.elapsed() < 20000)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Handing back the full amount gives the sink data to write, and that write is the one
        // under test.
        std::memset(data, 0, size_t(maxSize));
        return maxSize;
    }
    qint64 writeData(const char *, qint64) override { return -1; }
};

} // namespace

// Runs the shared AudioEngine and AudioRouter against null sinks loaded into the test sound
// server, and judges them by bus positions, logged lines, signals and the levels recorded from the
// sinks. plug() and unplug() change the device list, and killInputsOn() breaks streams while their
// devices stay. Engine and router outlive each test, so init() puts routing, room and log back
// before every case. Buses open and recover through events, so the tests spin or poll after a
// change before they look.
class TestAudioEngine : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TempHome> m_home;
    QTemporaryDir m_media;
    // Filled by plug() and emptied by unplug(); whatever a test that failed midway leaves here is
    // unloaded in cleanupTestCase().
    QMap<QString, int> m_sinks; // name -> module
    QString m_tag;
    // Stays -1 when the server already had the module, so that cleanup removes only one loaded by
    // this run.
    int m_cliModule = -1;

    AudioEngine *engine() { return AudioEngine::instance(); }
    AudioRouter *router() { return AudioRouter::instance(); }
    QString file(const QString &name) { return m_media.filePath(name); }

    // The tag is the process id, which keeps two runs on one server from using the same sink
    // names. It is set in initTestCase(), before the first sink is plugged.
    QString sinkName(const QString &what) { return QStringLiteral("qiv_t_engine_%1_%2").arg(what, m_tag); }

    // A null sink Qt lists; returns its name.
    QString plug(const QString &what, int channels = 2)
    {
        const QString name = sinkName(what);
        bool ok = false;
        // pactl prints the index of the new module, which unplug() needs later. If loading fails
        // the output is no number, and the empty name tells the caller.
        const int module = PulseAudioServer::pactl({QStringLiteral("load-module"),
                                                    QStringLiteral("module-null-sink"),
                                                    QStringLiteral("sink_name=") + name,
                                                    QStringLiteral("channels=%1").arg(channels)})
                                   .trimmed()
                                   .toInt(&ok);
        if (!ok)
            return QString();
        m_sinks.insert(name, module);
        QElapsedTimer wait;
        wait.start();
        // Qt hears of a new sink some time after the server has it. Spinning lets that notice
        // arrive; after 5 s the name is returned even if the sink is not listed.
        while (router()->findOutputDevice(name.toUtf8()).isNull() && wait.elapsed() < 5000)
            spin(20);
        return name;
    }
    void unplug(const QString &name)
    {
        // take() drops the entry as well, so cleanupTestCase() does not unload the same module
        // again.
        PulseAudioServer::unloadModule(m_sinks.take(name));
        QElapsedTimer wait;
        wait.start();
        while (!router()->findOutputDevice(name.toUtf8()).isNull() && wait.elapsed() < 5000)
            spin(20);
    }
    // The sink inputs playing on a sink.
    QStringList sinkInputsOn(const QString &sink)
    {
        // The short listing of sink inputs names their sink by index, not by name, so the index is
        // looked up first. For an unknown sink it stays empty and matches no input.
        QString index;
        for (const QString &line : PulseAudioServer::pactl({QStringLiteral("list"), QStringLiteral("sinks"),
                                                            QStringLiteral("short")})
                                           .split(QLatin1Char('\n'))) {
            const QStringList f = line.split(QLatin1Char('\t'));
            if (f.size() > 1 && f.at(1) == sink)
                index = f.at(0);
        }
        QStringList inputs;
        for (const QString &line : PulseAudioServer::pactl({QStringLiteral("list"), QStringLiteral("sink-inputs"),
                                                            QStringLiteral("short")})
                                           .split(QLatin1Char('\n'))) {
            const QStringList f = line.split(QLatin1Char('\t'));
            if (f.size() > 1 && f.at(1) == index)
                inputs << f.at(0);
        }
        return inputs;
    }
    // Kills the streams playing on the sinks at once, in one command to the server; false when
    // a sink has none.
    bool killInputsOn(const QStringList &sinks)
    {
        // All inputs are collected before anything is sent: a sink without a stream then returns
        // false with nothing killed, and the kills go out together in one pacmd run.
        QByteArray commands;
        for (const QString &sink : sinks) {
            const QStringList inputs = sinkInputsOn(sink);
            if (inputs.isEmpty())
                return false;
            for (const QString &input : inputs)
                commands += "kill-sink-input " + input.toUtf8() + '\n';
        }
        // pactl has no kill command; pacmd talks to the server's command-line module.
        QProcess pacmd;
        pacmd.start(QStringLiteral("pacmd"), QStringList());
        if (!pacmd.waitForStarted(30000))
            return false;
        pacmd.write(commands);
        // End of input is what lets pacmd finish; with the channel left open the wait below would
        // run into its limit.
        pacmd.closeWriteChannel();
        return pacmd.waitForFinished(30000) && pacmd.exitCode() == 0;
    }
    bool killInputsOn(const QString &sink) { return killInputsOn(QStringList{sink}); }
    // Returns quietly when the time is up, so a caller that depends on a bus still has to check
    // it.
    void waitForBuses(const QStringList &names, int ms = 5000)
    {
        QElapsedTimer wait;
        wait.start();
        const auto allOpen = [&] {
            for (const QString &name : names)
                if (!engine()->findBus(name))
                    return false;
            return true;
        };
        while (!allOpen() && wait.elapsed() < ms)
            spin(20);
    }
    AudioEngine::AssetResolver resolver()
    {
        // Gives the tests two kinds of missing media. An id starting with "unknown" resolves to no
        // URL at all, while one such as "gone.wav" resolves to a URL whose file does not exist and
        // fails only when it is opened.
        return [this](const QString &id) {
            return id.startsWith(QLatin1String("unknown")) ? QUrl() : QUrl::fromLocalFile(file(id));
        };
    }
    void resetRouting()
    {
        // With playback stopped first, the routing changes below do not open or move buses of an
        // earlier cue.
        engine()->stop();
        router()->setSpatialEnabled(false);
        // keys() returns a list of its own, so removing routes inside the loop does not disturb
        // the iteration.
        for (const QString &lang : router()->translationRoutes().keys())
            router()->removeTranslation(lang);
        router()->setDeviceForRole(AudioRouter::stageMonitor, QByteArray());
        router()->setDeviceForRole(AudioRouter::binauralHeadphones, QByteArray());
        router()->setChannels(AudioRouter::frontOfHouse, std::nullopt);
        router()->setDeviceForRole(AudioRouter::frontOfHouse, sinkName(QStringLiteral("foh")).toUtf8());
        engine()->setRoomModel(std::nullopt);
        // Comes last so that lines logged by the reset itself are not counted by the next test.
        g_log.clear();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        QVERIFY2(PulseAudioServer::isRunning(&why), qPrintable(why));
        m_home = std::make_unique<test::TempHome>();
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        m_tag = QString::number(QCoreApplication::applicationPid());
        g_clock.start();
        g_previous = qInstallMessageHandler(recordMessage);

        // The three cue files differ in rate, channel count and sample type, so cues that combine
        // them need a separate format per feed. They last 8 s, longer than the stretch of playback
        // the tests look at.
        QVERIFY(makeSine(file(QStringLiteral("main.wav")), 48000, 2, QStringLiteral("signed-integer"), 16, 8));
        QVERIFY(makeSine(file(QStringLiteral("es.wav")), 22050, 1, QStringLiteral("floating-point"), 32, 8, 660));
        QVERIFY(makeSine(file(QStringLiteral("fr.wav")), 44100, 1, QStringLiteral("unsigned-integer"), 8, 8, 880));
        QVERIFY(makeSine(file(QStringLiteral("six.wav")), 48000, 6, QStringLiteral("signed-integer"), 16, 4));
        QVERIFY(makeSine(file(QStringLiteral("short.wav")), 44100, 2, QStringLiteral("signed-integer"), 16, 0.2));
        // 75 s is well beyond the roughly 30 s the engine decodes ahead, so decoding is still
        // unfinished when the look-ahead is measured.
        QVERIFY(makeSine(file(QStringLiteral("long.wav")), 48000, 2, QStringLiteral("signed-integer"), 16, 75));
        // A header followed by bytes the decoder cannot read.
        QFile broken(file(QStringLiteral("broken.wav")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // The explicit length of 16 is needed because the literal contains zero bytes; without it
        // the array would end after the fifth byte.
        broken.write(QByteArray("RIFF\x10\0\0\0WAVEjunk", 16) + QByteArray(4000, '\x7f'));
        broken.close();

        // One command-line module per server: an earlier run that was stopped may have left it.
        if (!PulseAudioServer::pactl({QStringLiteral("list"), QStringLiteral("modules"), QStringLiteral("short")})
                     .contains(QLatin1String("module-cli-protocol-unix"))) {
            // A server restarted in the same folder leaves the old socket behind.
            QFile::remove(qEnvironmentVariable("PULSE_RUNTIME_PATH") + QStringLiteral("/cli"));
            bool ok = false;
            // killInputsOn() depends on this module, since pacmd reaches the server through its
            // socket.
            m_cliModule = PulseAudioServer::pactl({QStringLiteral("load-module"),
                                                   QStringLiteral("module-cli-protocol-unix")})
                                  .trimmed()
                                  .toInt(&ok);
            QVERIFY(ok);
        }
        QVERIFY(!plug(QStringLiteral("foh")).isEmpty());
        engine(); // connected to the router before the routing below changes
        resetRouting();
    }

    void cleanupTestCase()
    {
        // Playback and zones go first, so their buses are closed before the sinks under them are
        // unloaded.
        engine()->stop();
        engine()->setRoomModel(std::nullopt);
        for (int module : std::as_const(m_sinks))
            PulseAudioServer::unloadModule(module);
        if (m_cliModule >= 0)
            PulseAudioServer::unloadModule(m_cliModule);
        qInstallMessageHandler(g_previous);
    }

    // Qt Test calls this before each test function and before each data row, so the rows of
    // reports() start clean too.
    void init() { resetRouting(); }

    void zoneLevelsMutesAndParameters()
    {
        RoomModel room;
        Zone a;
        a.id = QStringLiteral("zone-a");
        a.name = QStringLiteral("Overflow");
        a.trimDB = -6;
        a.origin = {8, 0};
        a.widthMeters = 4;
        a.depthMeters = 4;
        a.speakers = {{10, 2}, {12, 2}};
        a.tone.bassDb = 3;
        Zone b;
        b.id = QStringLiteral("zone-b-long-id");
        room.zones = {a, b};
        QSignalSpy changed(engine(), &AudioEngine::zonesChanged);
        engine()->setRoomModel(room);
        QCOMPARE(changed.size(), 1);
        // An empty feed name stands for the main sound, which goes to the roles and to each zone
        // in model order. A language goes to its own device and to a headphone bus.
        QCOMPARE(engine()->busesForFeed(QString()),
                 (QStringList{"foh", "monitor", "bin", "zone:zone-a", "zone:zone-b-long-id"}));
        QCOMPARE(engine()->busesForFeed(QStringLiteral("es")), (QStringList{"tr:es", "bin:tr:es"}));
        // The trim is the starting level: -6 dB is 10^(-6/20), about 0.501.
        QVERIFY(std::abs(engine()->zoneGain(a.id) - 0.501f) < 0.001f);
        QVERIFY(std::abs(engine()->zoneDelayMs(a.id) - 2 / 343.0 * 1000) < 1e-9);
        // 5.831 ms at 48000 Hz is 279.88 frames, so the expected 280 shows rounding to the nearest
        // frame and not truncation.
        QCOMPARE(AudioEngine::delayFrames(engine()->zoneDelayMs(a.id), 48000), 280);
        QVERIFY(!engine()->zoneTone(a.id)[1].bypassed);
        QCOMPARE(engine()->busLabel(QStringLiteral("zone:zone-a")), QStringLiteral("Overflow"));
        // A zone that is not in the room has no name to show, and the label is the first six
        // characters of its id: "zone-gone" gives "zone-g".
        QCOMPARE(engine()->busLabel(QStringLiteral("zone:zone-gone")), QStringLiteral("zone-g"));
        QCOMPARE(engine()->busLabel(QStringLiteral("tr:es")), QStringLiteral("translation: ES"));

        engine()->setZoneLevel(a.id, 0);
        engine()->setZoneMuted(b.id, true);
        engine()->setZoneLevel(QStringLiteral("nowhere"), 3);
        // One signal for the room, one for the level and one for the mute; the call for an unknown
        // zone adds none.
        QCOMPARE(changed.size(), 3);
        QCOMPARE(engine()->zoneGain(a.id), 1.0f);
        QCOMPARE(engine()->zoneGain(b.id), 0.0f);
        // Reloading the same venue keeps the live settings; a new trim resets that zone.
        engine()->setRoomModel(room);
        // The live 0 dB outlasts the reload because the file's trim is still -6. The trim changed
        // to -3 below does replace it, and leaves the other zone's mute alone.
        QCOMPARE(engine()->zoneLevelDb(a.id), 0.0);
        QVERIFY(engine()->isZoneMuted(b.id));
        room.zones[0].trimDB = -3;
        engine()->setRoomModel(room);
        QCOMPARE(engine()->zoneLevelDb(a.id), -3.0);
        QVERIFY(engine()->isZoneMuted(b.id));
        room.zones.removeLast();
        engine()->setRoomModel(room);
        // A zone that leaves the room takes its live settings with it.
        QVERIFY(!engine()->isZoneMuted(b.id));
        QCOMPARE(engine()->zones().size(), 1);
        engine()->setRoomModel(std::nullopt);
        QVERIFY(engine()->zones().isEmpty());
        QCOMPARE(engine()->zoneLevelDb(a.id), 0.0);
    }

    void cueWithTwoTranslationsOnTheirDevices()
    {
        const QString es = plug(QStringLiteral("es"));
        const QString fr = plug(QStringLiteral("fr"));
        router()->setTranslationDevice(QStringLiteral("es"), es.toUtf8());
        router()->setTranslationDevice(QStringLiteral("fr"), fr.toUtf8());
        QSignalSpy failed(engine(), &AudioEngine::busFailed);
        // Recording begins before the cue so that the peaks cover it from its first sound.
        SinkRecorder esRec(es, 2), frRec(fr, 2), fohRec(sinkName(QStringLiteral("foh")), 2);
        QVERIFY(esRec.started() && frRec.started() && fohRec.started());

        AudioTrigger trigger;
        trigger.mediaAssetID = QStringLiteral("main.wav");
        trigger.translationChannels = {{QStringLiteral("es"), QStringLiteral("es.wav")},
                                       {QStringLiteral("fr"), QStringLiteral("fr.wav")}};
        engine()->playCue(trigger, resolver());
        QVERIFY(engine()->isCuePlaying());
        waitForBuses({QStringLiteral("foh"), QStringLiteral("tr:es"), QStringLiteral("tr:fr")});
        QStringList open = engine()->openBusNames();
        open.sort();
        QCOMPARE(open, (QStringList{QStringLiteral("foh"), QStringLiteral("tr:es"), QStringLiteral("tr:fr")}));
        WAIT_VERIFY(esRec.peak(0) > 0.3f && frRec.peak(1) > 0.3f && fohRec.peak(0) > 0.3f, 5000);
        // Sound has only just arrived at this point. One more second moves the positions far
        // enough that feeds running at different speeds or restarted would show a gap.
        spin(1000);
        // The three files run on one timeline.
        const double main = seconds(engine()->findBus(QStringLiteral("foh")));
        // Without this lower bound, feeds that all stood still near 0 would pass the comparisons
        // below.
        QVERIFY(main > 0.8);
        QVERIFY2(std::abs(seconds(engine()->findBus(QStringLiteral("tr:es"))) - main) < 0.3, qPrintable(QString::number(main)));
        QVERIFY(std::abs(seconds(engine()->findBus(QStringLiteral("tr:fr"))) - main) < 0.3);
        // first() needs a non-empty list, so the text is taken from the spy only if it recorded
        // something.
        QVERIFY2(failed.isEmpty(), qPrintable(failed.isEmpty() ? QString() : failed.first().at(1).toString()));

        engine()->stop();
        QVERIFY(engine()->openBusNames().isEmpty());
        QCOMPARE(engine()->feedCount(), 0);
        unplug(es);
        unplug(fr);
    }

    void zoneUnpluggedAndReplugged()
    {
        const QString zoneSink = plug(QStringLiteral("zone"), 2);
        RoomModel room;
        Zone zone;
        zone.id = QStringLiteral("zone-balcony");
        zone.name = QStringLiteral("Balcony");
        zone.output = AudioOutputTarget{zoneSink, AudioChannelRange{0, 2}};
        // 20 ms is small beside the 0.25 s allowed below, so the zone's own delay cannot upset the
        // comparison.
        zone.manualDelayMs = 20;
        room.zones.append(zone);
        engine()->setRoomModel(room);
        QVERIFY(engine()->routingPlan().zones.contains(zone.id));
        QSignalSpy failed(engine(), &AudioEngine::busFailed);

        engine()->playFile(QUrl::fromLocalFile(file(QStringLiteral("main.wav"))));
        const QString bus = QStringLiteral("zone:") + zone.id;
        waitForBuses({QStringLiteral("foh"), bus});
        QVERIFY(engine()->findBus(bus));
        spin(800);

        // The module is unloaded directly, without unplug()'s wait for the device list; the next
        // line waits for the bus itself to close.
        PulseAudioServer::unloadModule(m_sinks.take(zoneSink));
        WAIT_VERIFY(!engine()->findBus(bus), 5000);
        QVERIFY(engine()->findBus(QStringLiteral("foh")));
        spin(600);
        // The sink returns under the same name, so the zone's stored output device matches it
        // again.
        QVERIFY(!plug(QStringLiteral("zone"), 2).isEmpty());
        WAIT_VERIFY(engine()->findBus(bus), 5000);
        // Back in step with front of house (its delay aside), not from the start.
        const double foh = seconds(engine()->findBus(QStringLiteral("foh")));
        QVERIFY2(foh > 0.5, qPrintable(QString::number(foh)));
        // Front of house is beyond 0.5 s here, so a bus that began again from 0 would trail by
        // more than the 0.25 s allowed.
        QVERIFY2(std::abs(seconds(engine()->findBus(bus)) - foh) < 0.25,
                 qPrintable(QStringLiteral("%1 %2").arg(seconds(engine()->findBus(bus))).arg(foh)));
        // Zone buses never report a missing device.
        QVERIFY(failed.isEmpty());
        engine()->stop();
    }

    void frontOfHouseUnpluggedFallsBackToTheDefault()
    {
        // Uses a second sink so that the shared front-of-house sink stays loaded for the other
        // tests.
        const QString foh = plug(QStringLiteral("foh2"));
        router()->setDeviceForRole(AudioRouter::frontOfHouse, foh.toUtf8());
        QSignalSpy failed(engine(), &AudioEngine::busFailed);
        engine()->playFile(QUrl::fromLocalFile(file(QStringLiteral("main.wav"))));
        waitForBuses({QStringLiteral("foh")});
        QCOMPARE(engine()->findBus(QStringLiteral("foh"))->deviceId, foh.toUtf8());
        spin(1500);
        const double before = seconds(engine()->findBus(QStringLiteral("foh")));

        unplug(foh);
        // Asked for only after the unplug, because the system default can change when a sink
        // disappears.
        const QByteArray fallback = QMediaDevices::defaultAudioOutput().id();
        WAIT_VERIFY(engine()->findBus(QStringLiteral("foh"))
                                         && engine()->findBus(QStringLiteral("foh"))->deviceId == fallback,
                                 5000);
        QVERIFY(!logged(QStringLiteral("audio: FOH device missing, cue audio on the system default output")).isEmpty());
        const AudioBus *bus = engine()->findBus(QStringLiteral("foh"));
        // Moving to the fallback does not count as a retry after a failure.
        QCOMPARE(bus->attempts, 0);
        // Where the listeners left off: not from the start, not ahead of the old bus by more
        // than the time it took.
        const double after = seconds(bus);
        // With 1.4 s before the unplug, positions between 0.9 and 2.9 pass. A restart from the
        // beginning would usually fall below, a jump ahead above.
        QVERIFY2(after > before - 0.5 && after < before + 1.5,
                 qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
        QVERIFY(failed.isEmpty());
        engine()->stop();
    }

    void failuresWithinOneResyncAreReopenedTogether()
    {
        const QString monitor = plug(QStringLiteral("monitor"));
        const QString es = plug(QStringLiteral("es3"));
        // The router's settling after the plugs reopens failed buses at once: let it pass first.
        QSignalSpy settled(router(), &AudioRouter::devicesChanged);
        WAIT_VERIFY(!settled.isEmpty(), 20000);
        router()->setDeviceForRole(AudioRouter::stageMonitor, monitor.toUtf8());
        router()->setTranslationDevice(QStringLiteral("es"), es.toUtf8());
        AudioTrigger trigger;
        trigger.mediaAssetID = QStringLiteral("long.wav");
        trigger.translationChannels = {{QStringLiteral("es"), QStringLiteral("es.wav")}};
        engine()->playCue(trigger, resolver());
        waitForBuses({QStringLiteral("foh"), QStringLiteral("monitor"), QStringLiteral("tr:es")});
        // A bus in the engine does not yet mean a stream on the server, and killInputsOn() refuses
        // to act if one of the sinks has none.
        for (const QString &sink : {sinkName(QStringLiteral("foh")), monitor, es})
            QVERIFY2(waitFor([&] { return !sinkInputsOn(sink).isEmpty(); }, 20000),
                     qPrintable(QStringLiteral("no stream on %1; sink inputs:\n%2")
                                        .arg(sink, PulseAudioServer::pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")}))));
        // From here on the log holds only what the kills cause, which the exact counts below rely
        // on.
        g_log.clear();
        QVERIFY(killInputsOn({sinkName(QStringLiteral("foh")), monitor, es}));
        WAIT_VERIFY((logged(QStringLiteral("reopening on")).size()) == (3), 20000);
        QCOMPARE(logged(QStringLiteral("output stopped with error")).size(), 3);
        QStringList lines = logged(QStringLiteral("output failed -- reopening on"));
        QCOMPARE(lines.size(), 3);
        // One resynchronisation, 150 ms after the first failure, reopens all three: every
        // failure is seen before the first reopen.
        QList<int> reopens;
        QList<int> failures;
        for (int i = 0; i < g_log.size(); ++i) {
            if (g_log.at(i).text.contains(QLatin1String("reopening on")))
                reopens << i;
            if (g_log.at(i).text.contains(QLatin1String("output stopped with error")))
                failures << i;
        }
        QVERIFY(failures.last() < reopens.first());
        // 140 leaves 10 ms of slack for timer and clock rounding. The spacing is measured from the
        // first failure, the one that starts the wait.
        QVERIFY(g_log.at(reopens.first()).ms - g_log.at(failures.first()).ms >= 140);
        for (const QString &name : {QStringLiteral("foh"), QStringLiteral("monitor"), QStringLiteral("tr:es")}) {
            QVERIFY(engine()->findBus(name));
            // Each bus counts its own retries, so three failures at once use up one attempt per
            // bus and not three of a shared allowance.
            QCOMPARE(engine()->findBus(name)->attempts, 1);
        }
        engine()->stop();
        unplug(monitor);
        unplug(es);
    }

    void headphoneBusGivenUpAfterThreeReopens()
    {
        const QString hp = plug(QStringLiteral("hp"));
        router()->setDeviceForRole(AudioRouter::binauralHeadphones, hp.toUtf8());
        router()->setSpatialEnabled(true);
        QCOMPARE(engine()->routingPlan().headphoneDeviceId, hp);
        QVERIFY(engine()->hasHeadphoneBus());
        QVERIFY(engine()->isPlayerSoundWanted());
        QSignalSpy failed(engine(), &AudioEngine::busFailed);
        // Each round waits for a stream, kills it, waits for the matching log line and then for
        // the new stream. The log is not cleared in between, so the number of lines equals the
        // round.
        for (int round = 1; round <= 3; ++round) {
            WAIT_VERIFY(!sinkInputsOn(hp).isEmpty(), 5000);
            QVERIFY(killInputsOn(hp));
            WAIT_VERIFY(logged(QStringLiteral("headphones (players / Test voice) stopped")).size() == round, 5000);
            WAIT_VERIFY(!sinkInputsOn(hp).isEmpty(), 5000);
        }
        QVERIFY(failed.isEmpty());
        // The three reopens are used up, so this fourth kill makes the engine report the failure
        // and drop the bus.
        QVERIFY(killInputsOn(hp));
        WAIT_VERIFY((failed.size()) == (1), 5000);
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("Headphones"));
        QCOMPARE(failed.first().at(1).toString(), QStringLiteral("the device keeps failing"));
        QVERIFY(!engine()->hasHeadphoneBus());
        // A device-list change gives it a new series.
        const QString other = plug(QStringLiteral("other"));
        // Any change of the list is enough: the sink plugged here has nothing to do with the
        // headphones.
        WAIT_VERIFY(engine()->hasHeadphoneBus(), 5000);
        unplug(other);
        unplug(hp);
        WAIT_VERIFY(!engine()->hasHeadphoneBus(), 5000);
    }

    // A stream killed between the sink's free-space check and its write: the sound server
    // stays usable, so the next sink opens instead of waiting for ever.
    void streamKilledDuringAWriteLeavesTheServerUsable()
    {
        const QString name = plug(QStringLiteral("killed"));
        const QAudioDevice device = router()->findOutputDevice(name.toUtf8());
        QVERIFY(!device.isNull());
        QAudioFormat format;
        format.setSampleFormat(QAudioFormat::Float);
        format.setSampleRate(48000);
        format.setChannelCount(2);
        // Declared outside the loop, so the 60 s cover all five rounds together.
        HangWatch watch("a sink opened after a write to a killed stream", 60000);
        for (int round = 0; round < 5; ++round) {
            KillingSource source;
            source.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
            // Declared after the source, so it is destroyed first and does not outlive the device
            // it reads from.
            QAudioSink sink(device, format);
            source.sink = &sink;
            // Called from inside readData(), which places the kill after the sink has asked for
            // data and before it writes them.
            source.kill = [&] { killInputsOn(name); };
            sink.start(&source);
            // Arming any earlier could make the kill run before the server has a stream, and it
            // would then find nothing to kill.
            WAIT_VERIFY(sinkInputsOn(name).size() == 1, 10000);
            source.armed = true;
            WAIT_VERIFY(source.killed, 10000);
            spin(50);
            QVERIFY(sink.bytesFree() < 0);
            sink.stop();

            // Never armed, so it serves as plain silence for checking that another sink can still
            // open and play.
            KillingSource next;
            next.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
            QAudioSink again(device, format);
            next.sink = &again;
            again.start(&next);
            QCOMPARE(again.error(), QAudio::NoError);
            // Exactly one input means that the new stream is running and the killed one is gone.
            WAIT_VERIFY(sinkInputsOn(name).size() == 1, 10000);
            again.stop();
            // Waits for an empty sink so that the next round's count of one can only be its own
            // stream.
            WAIT_VERIFY(sinkInputsOn(name).isEmpty(), 10000);
        }
        unplug(name);
    }

    // A headphone device that keeps failing is given up after three reopens and reopened
    // whenever the device list changes, however many times that happens.
    void headphonesFailingAndComingBackManyTimes()
    {
        const QString hp = plug(QStringLiteral("hpmany"));
        router()->setDeviceForRole(AudioRouter::binauralHeadphones, hp.toUtf8());
        router()->setSpatialEnabled(true);
        QVERIFY(engine()->hasHeadphoneBus());
        QSignalSpy failed(engine(), &AudioEngine::busFailed);
        // 200 s have to cover all six series, each with four kills and a reopening by the device
        // list.
        HangWatch watch("the headphone bus reopened after repeated failures", 200000);
        for (int series = 1; series <= 6; ++series) {
            g_log.clear();
            // Rounds 1 to 3 are each followed by a reopen and round 4 by none. The log is cleared
            // per series, so its line count matches the round again.
            for (int round = 1; round <= 4; ++round) {
                QVERIFY2(waitFor([&] { return engine()->hasHeadphoneBus() && !sinkInputsOn(hp).isEmpty(); },
                                 10000),
                         qPrintable(QStringLiteral("series %1 round %2: %3; sink inputs:\n%4")
                                            .arg(series)
                                            .arg(round)
                                            .arg(engine()->hasHeadphoneBus() ? QStringLiteral("bus open")
                                                                             : QStringLiteral("no bus"),
                                                 PulseAudioServer::pactl({QStringLiteral("list"),
                                                                          QStringLiteral("sink-inputs")}))));
                QVERIFY(killInputsOn(hp));
                WAIT_VERIFY(logged(QStringLiteral("headphones (players / Test voice) stopped")).size() == round,
                            10000);
            }
            // The spy is kept across the series, so the total equals the series number only if
            // each one reports exactly once.
            WAIT_VERIFY(failed.size() == series, 10000);
            QCOMPARE(failed.last().at(1).toString(), QStringLiteral("the device keeps failing"));
            QVERIFY(!engine()->hasHeadphoneBus());
            // The device list changes: a new series.
            const QString other = plug(QStringLiteral("hpmany_other"));
            WAIT_VERIFY(engine()->hasHeadphoneBus(), 10000);
            unplug(other);
        }
        router()->setSpatialEnabled(false);
        // Checked without spinning: switching spatial sound off must close the bus within the call
        // itself.
        QVERIFY(!engine()->hasHeadphoneBus());
        unplug(hp);
    }

    void missingMonitorReportedOncePerCue()
    {
        // A device-list change starts the reports anew: let the router settle after the plugs
        // and unplugs of the cases before (its single-shot debounce), however late it runs.
        const auto settled = [this] {
            // Looks for a running single-shot timer among the router's children, and a router
            // without one counts as settled. A debounce kept in something other than a child
            // QTimer would go unnoticed here.
            const QList<QTimer *> timers = router()->findChildren<QTimer *>();
            return std::none_of(timers.begin(), timers.end(),
                                [](QTimer *t) { return t->isSingleShot() && t->isActive(); });
        };
        WAIT_VERIFY(settled(), 20000);
        router()->setDeviceForRole(AudioRouter::stageMonitor, QByteArrayLiteral("qiv_t_engine_gone"));
        QSignalSpy failed(engine(), &AudioEngine::busFailed);
        engine()->playFile(QUrl::fromLocalFile(file(QStringLiteral("main.wav"))));
        waitForBuses({QStringLiteral("foh")});
        WAIT_VERIFY((failed.size()) == (1), 3000);
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("Stage monitor"));
        QCOMPARE(failed.first().at(1).toString(), QStringLiteral("device not connected"));
        // Makes the engine go over its routing again during the same cue; the monitor is still
        // missing but must not be reported twice.
        engine()->onRoutingChanged();
        spin(200);
        QCOMPARE(failed.size(), 1);
        // The next cue reports it again.
        engine()->playFile(QUrl::fromLocalFile(file(QStringLiteral("short.wav"))));
        WAIT_VERIFY((failed.size()) == (2), 3000);
        engine()->stop();
    }

    void reports_data()
    {
        QTest::addColumn<QString>("main");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QStringList>("busFailed");
        QTest::addColumn<QString>("playbackFailed");
        QTest::addColumn<QStringList>("buses");
        // The rows show where each fault ends up: an id that resolves to nothing arrives through
        // busFailed, a file that cannot be opened or decoded through playbackFailed. In the first
        // three rows the feed that is intact still gets its bus.
        QTest::newRow("unknown main asset") << "unknown" << "es.wav"
                << QStringList{"cue audio: media asset not found"} << QString()
                << QStringList{"tr:es"};
        QTest::newRow("missing main file") << "gone.wav" << "es.wav" << QStringList() << "gone.wav"
                << QStringList{"tr:es"};
        QTest::newRow("unknown translation asset") << "short.wav" << "unknown"
                << QStringList{"translation: ES: media asset not found"} << QString()
                << QStringList{"foh"};
        // A main file that cannot be decoded raises both signals and leaves no bus open, not even
        // the one for the intact translation.
        QTest::newRow("undecodable main file") << "broken.wav" << "es.wav"
                << QStringList{"decoder"} << "broken.wav" << QStringList();
        QTest::newRow("six channels") << "six.wav" << QString() << QStringList() << QString()
                << QStringList{"foh"};
    }
    void reports()
    {
        QFETCH(QString, main);
        QFETCH(QString, translation);
        QFETCH(QStringList, busFailed);
        QFETCH(QString, playbackFailed);
        QFETCH(QStringList, buses);
        const QString es = plug(QStringLiteral("es4"));
        router()->setTranslationDevice(QStringLiteral("es"), es.toUtf8());
        QSignalSpy failed(engine(), &AudioEngine::busFailed);
        QSignalSpy playback(engine(), &AudioEngine::playbackFailed);
        AudioTrigger trigger;
        trigger.mediaAssetID = main;
        if (!translation.isEmpty())
            trigger.translationChannels = {{QStringLiteral("es"), translation}};
        engine()->playCue(trigger, resolver());
        // A fixed wait and not a poll, because the rows also state which reports and buses must
        // not appear. The front-of-house bus is still expected after 1.5 s for short.wav, which
        // lasts only 0.2 s.
        spin(1500);
        QStringList got;
        // For the decoder only the source of the report is kept, so the expected rows do not
        // depend on the wording of its message.
        for (const QList<QVariant> &args : std::as_const(failed))
            got << (args.at(0).toString() == QLatin1String("decoder")
                            ? QStringLiteral("decoder")
                            : args.at(0).toString() + QStringLiteral(": ") + args.at(1).toString());
        QCOMPARE(got, busFailed);
        QCOMPARE(playback.isEmpty() ? QString() : playback.first().at(0).toString(), playbackFailed);
        QCOMPARE(engine()->openBusNames(), buses);
        engine()->stop();
        unplug(es);
    }

    void translationWithoutDeviceStillInTheHeadphones()
    {
        const QString hp = plug(QStringLiteral("hp2"));
        router()->setDeviceForRole(AudioRouter::binauralHeadphones, hp.toUtf8());
        router()->setSpatialEnabled(true);
        router()->setAzimuth(QStringLiteral("es"), 45);
        QSignalSpy failed(engine(), &AudioEngine::busFailed);
        AudioTrigger trigger;
        trigger.mediaAssetID = QStringLiteral("main.wav");
        trigger.translationChannels = {{QStringLiteral("es"), QStringLiteral("es.wav")}};
        engine()->playCue(trigger, resolver());
        waitForBuses({QStringLiteral("foh"), QStringLiteral("bin"), QStringLiteral("bin:tr:es")});
        QVERIFY(engine()->findBus(QStringLiteral("bin:tr:es")));
        // The missing device is reported once although the same feed does play in the headphones.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("translation: ES"));
        QCOMPARE(failed.first().at(1).toString(), QStringLiteral("no output device assigned"));
        // The checks below go on using this pointer, so changes of azimuth have to reach the
        // running reader without reopening the bus.
        auto *reader = qobject_cast<BinauralReader *>(engine()->findBus(QStringLiteral("bin:tr:es"))->reader);
        QVERIFY(reader);
        QCOMPARE(reader->azimuth(), 45.0);
        // The setup dialog's preview moves it at once, held to +-90; a router change restores it.
        engine()->setLanguageAzimuth(QStringLiteral(" ES "), 120);
        // " ES " finds the feed "es", so the language is trimmed and lower-cased, and 120 degrees
        // is held to 90.
        QCOMPARE(reader->azimuth(), 90.0);
        QCOMPARE(engine()->azimuthForLanguage(QStringLiteral("es")), 90.0);
        router()->setAzimuth(QStringLiteral("fr"), 10);
        // The change was made to the route for "fr", yet it also discards the preview for "es" and
        // brings back the router's 45.
        QCOMPARE(engine()->azimuthForLanguage(QStringLiteral("es")), 45.0);
        SinkRecorder rec(hp, 2);
        QVERIFY(rec.started());
        WAIT_VERIFY(rec.peak(0) > 0.05f && rec.peak(1) > 0.05f, 5000);
        engine()->stop();
        unplug(hp);
    }

    void longCueDecodesAheadOfItsReaders()
    {
        engine()->playFile(QUrl::fromLocalFile(file(QStringLiteral("long.wav"))));
        waitForBuses({QStringLiteral("foh")});
        const AudioBus *bus = engine()->findBus(QStringLiteral("foh"));
        QVERIFY(bus);
        const QAudioFormat format = bus->feed->format;
        // Holds a share of the buffer, so it stays valid for the checks below whatever becomes of
        // the bus.
        const std::shared_ptr<PcmBuffer> buffer = bus->feed->buffer;
        spin(2500);
        // The bytes decoded but not yet read by this bus.
        const qint64 ahead = buffer->total() - bus->reader->position();
        QVERIFY2(ahead <= format.bytesForDuration(31000000),
                 qPrintable(QString::number(double(ahead) / format.bytesForDuration(1000000))));
        // Together with the upper limit this brackets the look-ahead between 25 and 31 s. In a
        // 48000 Hz stereo 16-bit format that would be 4.8 to 5.952 million bytes.
        QVERIFY(ahead >= format.bytesForDuration(25000000));
        QVERIFY(!buffer->finished());
        engine()->stop();
    }

    void testToneOnTheChosenChannel()
    {
        // The frame layout of wider devices is checked without a server; here the tone must
        // reach one chosen channel of a real device and no other.
        const QString monitor = plug(QStringLiteral("tone"));
        router()->setDeviceForRole(AudioRouter::stageMonitor, monitor.toUtf8());
        // First channel 1, count 1: only the second of the sink's two channels, counted from 0.
        router()->setChannels(AudioRouter::stageMonitor, AudioChannelRange{1, 1});
        QCOMPARE(engine()->routingPlan().roles.value(QStringLiteral("monitor")).range, (AudioChannelRange{1, 1}));
        QVERIFY(engine()->canTestBus(QStringLiteral("monitor")));
        QVERIFY(!engine()->canTestBus(QStringLiteral("tr:xx")));
        QVERIFY(!engine()->playTestToneOnBus(QStringLiteral("zone:none")));
        SinkRecorder rec(monitor, 2);
        QVERIFY(rec.started());
        QVERIFY(engine()->playTestToneOnBus(QStringLiteral("monitor")));
        // A second press restarts it.
        QVERIFY(engine()->playTestToneOnBus(QStringLiteral("monitor")));
        WAIT_VERIFY(rec.peak(1) > 0.2f, 5000);
        spin(300);
        // A restarted tone replaces the first one. If both were playing, their sum could rise past
        // this limit.
        QVERIFY(rec.peak(1) < 0.3f);
        // Exactly 0, not merely quiet: the unselected channel must get no part of the tone.
        QCOMPARE(rec.peak(0), 0.0f);
        // resetRouting() clears the channel choice of front of house but not of the monitor, so
        // without this line the range would carry over into later tests.
        router()->setChannels(AudioRouter::stageMonitor, std::nullopt);
        unplug(monitor);
    }

    void testVoiceAndPlayerSoundInTheHeadphones()
    {
        const QString hp = plug(QStringLiteral("hp3"));
        router()->setDeviceForRole(AudioRouter::binauralHeadphones, hp.toUtf8());
        // Without spatial sound there is no headphone bus, so the test voice is refused even
        // though a device is set.
        QVERIFY(!engine()->startTestVoice(QStringLiteral("es")));
        router()->setSpatialEnabled(true);
        QVERIFY(!engine()->startTestVoice(QStringLiteral("  ")));
        QSignalSpy voice(engine(), &AudioEngine::testVoiceChanged);
        SinkRecorder rec(hp, 2);
        QVERIFY(rec.started());
        QVERIFY(engine()->startTestVoice(QStringLiteral("  ES ")));
        QCOMPARE(engine()->testVoiceLanguage(), QStringLiteral("es"));
        WAIT_VERIFY(rec.peak(0) > 0.02f, 5000);
        engine()->stopTestVoice();
        QVERIFY(engine()->testVoiceLanguage().isEmpty());
        // One signal for the start and one for the stop; the spy was created after the two refused
        // starts.
        QCOMPARE(voice.size(), 2);

        // Player sound pushed from another thread plays in the headphones.
        SinkRecorder players(hp, 2);
        QVERIFY(players.started());
        std::thread source([this] {
            // Room for 960 stereo frames, 20 ms at 48000 Hz, which matches the pause after each
            // push. The 50 blocks thus make about one second at real-time speed.
            std::vector<float> block(960 * 2);
            for (int n = 0; n < 50; ++n) {
                // The sample number runs on across blocks as n * 960 + i, so the sine has no jump
                // where one block meets the next.
                for (int i = 0; i < 960; ++i)
                    block[size_t(2 * i)] = block[size_t(2 * i + 1)]
                            = 0.4f * float(std::sin((n * 960 + i) * 2 * 3.14159265 * 500 / 48000));
                engine()->pushPlayerSound("video", block.data(), 960, 1.0f);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        WAIT_VERIFY(players.peak(0) > 0.05f && players.peak(1) > 0.05f, 5000);
        source.join();
        router()->setSpatialEnabled(false);
        QVERIFY(!engine()->hasHeadphoneBus());
        unplug(hp);
    }
};

QTEST_GUILESS_MAIN(TestAudioEngine)
#include "tst_audioengine.moc"
