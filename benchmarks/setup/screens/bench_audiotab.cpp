// Building the screen setup's Audio tab with 6 output devices (null sinks on the test sound
// server), 4 translation languages and an active venue of 12 routed zones (goal under 50 ms).

#include "audio/audioengine.h"
#include "audio/audiorouter.h"
#include "engine/revozoruvengine.h"
#include "setup/screens/screensetupdialog.h"
#include "setup/venues/venuestore.h"
#include "support/pulseaudioserver.h"
#include "support/temphome.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <memory>

using namespace qiv;

namespace {

// Setup runs once, outside the timed loop. The router, the venue store and the audio engine are
// single shared instances, so what is set on them here outlives the local dialog and engine.
void BM_BuildAudioTab(benchmark::State &state)
{
    QString why;
    // This check comes before any module is loaded, so the early return has nothing to unload.
    if (!test::PulseAudioServer::isRunning(&why)) {
        state.SkipWithError(qPrintable(why));
        return;
    }
    test::TempHome home;
    QList<int> modules;
    QStringList sinks;
    for (int i = 0; i < 6; ++i) {
        // The process id keeps sink names apart when two runs share one sound server.
        const QString name = QStringLiteral("qiv_b_tab_%1_%2").arg(i).arg(QCoreApplication::applicationPid());
        // pactl prints the index of the module it loaded, which is kept for unloading at the end.
        // Odd sinks get 6 channels, even ones 2.
        modules << test::PulseAudioServer::pactl({QStringLiteral("load-module"),
                                                 QStringLiteral("module-null-sink"),
                                                 QStringLiteral("sink_name=") + name,
                                                 QStringLiteral("channels=%1").arg(i % 2 ? 6 : 2)})
                           .trimmed()
                           .toInt();
        sinks << name;
    }
    AudioRouter *router = AudioRouter::instance();
    QElapsedTimer wait;
    wait.start();
    // Sinks turn up asynchronously, so events are processed until the router knows the one loaded
    // last. After 5 seconds the run goes on without it.
    while (router->findOutputDevice(sinks.last().toUtf8()).isNull() && wait.elapsed() < 5000)
    {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    for (const QString lang : {QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("yo"),
                               QStringLiteral("pt")})
        router->setTranslationDevice(lang, sinks.at(1).toUtf8());
    router->setSpatialEnabled(true);
    router->setDeviceForRole(AudioRouter::binauralHeadphones, sinks.at(0).toUtf8());

    VenueStore &store = VenueStore::instance();
    const QString id = store.createProfile(QStringLiteral("Main hall"));
    // This is a copy, so the zones reach the store only through updateProfile below.
    VenueProfile profile = *store.profile(id);
    RoomModel room;
    for (int z = 0; z < 12; ++z) {
        Zone zone;
        zone.id = QStringLiteral("zone-%1").arg(z);
        zone.name = QStringLiteral("Zone %1").arg(z + 1);
        // Zone 7 gets sink 1 with {2, 2}, while zone 1 gets the same sink with {0, 2}, so no two
        // zones share a whole target.
        zone.output = AudioOutputTarget{sinks.at(z % 6), {(z / 6) * 2, 2}};
        room.zones.append(zone);
    }
    profile.roomModel = room;
    store.updateProfile(profile);
    store.setActiveId(id);
    AudioEngine::instance()->setRoomModel(store.activeRoomModel());

    RevozoruvEngine engine(home.path() + QStringLiteral("/qiv.db"), nullptr);
    ScreenSetupDialog dialog(nullptr, &engine);
    for (auto _ : state) {
        dialog.rebuildAudioTab();
        // No event loop runs here, so objects passed to deleteLater would pile up from one rebuild
        // to the next. Their deletion is part of the timed step.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The room is taken from the engine before the sinks its zones point to are unloaded.
    AudioEngine::instance()->setRoomModel(std::nullopt);
    for (int module : std::as_const(modules))
        test::PulseAudioServer::unloadModule(module);
}
BENCHMARK(BM_BuildAudioTab)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
