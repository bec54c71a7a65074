/*
 * Measures VenueStore::updateProfile on the active one of 40 venues, without any widgets. The
 * store is filled before the signal counters are connected, so they count only the timed updates.
 * After the loop the counters and the save state decide whether the figure stands.
 */
#include "setup/venues/venuestore.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// 40 venues, each with a room of 12 zones of 8 speakers.
void fillStore(qiv::VenueStore &store)
{
    for (int v = 0; v < 40; ++v) {
        const QString id = store.createProfile(QStringLiteral("Venue %1").arg(v));
        qiv::VenueProfile profile = *store.profile(id);
        qiv::RoomModel room;
        for (int z = 0; z < 12; ++z) {
            qiv::Zone zone;
            zone.id = QStringLiteral("zone-%1-%2").arg(v).arg(z);
            zone.name = QStringLiteral("Zone %1").arg(z + 1);
            // These zones overlap, which does not matter here because nothing is painted.
            zone.origin = {double(z), double(z)};
            zone.widthMeters = 4;
            zone.depthMeters = 4;
            for (int s = 0; s < 8; ++s)
                zone.speakers.append({z + s * 0.5, z + s * 0.25});
            zone.output = qiv::AudioOutputTarget{QStringLiteral("sink-%1").arg(z), {z % 4, 2}};
            room.zones.append(zone);
        }
        profile.roomModel = room;
        profile.outputDisplayMap = {{QStringLiteral("audience"), QStringLiteral("HDMI-1")}};
        store.updateProfile(profile);
    }
    // Picks a venue from the middle of the list; the benchmark needs an active one, as it
    // dereferences activeProfile.
    store.setActiveId(store.profiles().at(20).id);
}

// What the room editor does at every slider step: the active venue's zone level, saved.
void BM_UpdateProfileOfFortyVenues(benchmark::State &state)
{
    QTemporaryDir dir;
    qiv::VenueStore store(dir.filePath(QStringLiteral("QIV/venues.json")));
    fillStore(store);
    int changedCount = 0;
    int roomChangedCount = 0;
    QObject::connect(&store, &qiv::VenueStore::changed, [&] { ++changedCount; });
    QObject::connect(&store, &qiv::VenueStore::activeRoomModelChanged,
                     [&] { ++roomChangedCount; });
    // One copy is changed and handed over whole on each pass. Its room model is set because
    // fillStore gave every venue a room.
    qiv::VenueProfile active = *store.activeProfile();
    double trim = 0;
    for (auto _ : state) {
        // Goes from 0 to -30 in steps of 0.5 and starts again, so each update differs from the one
        // before.
        trim = trim > -30 ? trim - 0.5 : 0;
        active.roomModel->zones[5].trimDB = trim;
        store.updateProfile(active);
    }
    // Every update touches the active venue's room, so both signals are expected equally often.
    if (changedCount != roomChangedCount || store.saveFailing())
        state.SkipWithError("a signal was missing or the file was not written");
}
BENCHMARK(BM_UpdateProfileOfFortyVenues)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
