/*
 * Measures two costs of editing a room: painting its floor plan, and taking one slider step
 * through the venue store to the audio engine. Both use the same generated room of 12 zones. The
 * slider benchmark first clicks a zone with synthetic mouse events, because the level belongs to
 * the selected zone. Each benchmark checks its conditions after the loop and reports an error
 * instead of a figure that measured something else.
 */
#include "audio/audioengine.h"
#include "setup/venues/stagelayouteditor.h"
#include "setup/venues/venuesdialog.h"
#include "setup/venues/venuestore.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The venue number goes into the zone ids, so that zones of different venues never share one.
qiv::RoomModel twelveZones(int venue)
{
    qiv::RoomModel room;
    for (int z = 0; z < 12; ++z) {
        qiv::Zone zone;
        zone.id = QStringLiteral("zone-%1-%2").arg(venue).arg(z);
        zone.name = QStringLiteral("Zone %1").arg(z + 1);
        // Four columns 5 apart and three rows 9 apart: zone 5 starts at (5, 9). With zones of 4 x
        // 6 none overlap, and the room spans 19 x 24.
        zone.origin = {double(z % 4) * 5, double(z / 4) * 9};
        zone.widthMeters = 4;
        zone.depthMeters = 6;
        // The last speaker sits 3.5 across and 4.9 down, still inside its zone.
        for (int s = 0; s < 8; ++s)
            zone.speakers.append({zone.origin.x + s * 0.5, zone.origin.z + s * 0.7});
        zone.output = qiv::AudioOutputTarget{QString(), {z % 4, 2}};
        room.zones.append(zone);
    }
    return room;
}

// The floor plan painted at 600 x 240 with 12 zones of 8 speakers, one frame of a drag.
void BM_PaintFloorplan(benchmark::State &state)
{
    qiv::StageLayoutEditor editor;
    qiv::VenueProfile profile;
    profile.id = QStringLiteral("venue");
    profile.roomModel = twelveZones(0);
    editor.setProfile(profile);
    editor.resize(600, 700);
    editor.show();
    // Lets pending layout work finish, since the image below takes its size from the canvas.
    QCoreApplication::processEvents();
    auto *canvas = editor.findChild<QWidget *>(QStringLiteral("VenueFloorplan"));
    QImage frame(canvas->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared before the first render.
    frame.fill(Qt::transparent);
    for (auto _ : state) {
        canvas->render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
    if (canvas->width() != 600)
        state.SkipWithError("the plan is not 600 px wide");
}
BENCHMARK(BM_PaintFloorplan)->Unit(benchmark::kMillisecond);

// One step of the Level slider in the venues dialog: the commit, a venues file of 40 venues
// saved, and the room model handed to the audio engine.
void BM_LevelStep(benchmark::State &state)
{
    QTemporaryDir dir;
    qiv::VenueStore store(dir.filePath(QStringLiteral("QIV/venues.json")));
    for (int v = 0; v < 40; ++v) {
        const QString id = store.createProfile(QStringLiteral("Venue %1").arg(v));
        qiv::VenueProfile profile = *store.profile(id);
        profile.roomModel = twelveZones(v);
        store.updateProfile(profile);
    }
    store.setActiveId(store.profiles().at(20).id);
    int handed = 0;
    // Connected after the store is filled, so the setup does not add to the count.
    QObject::connect(&store, &qiv::VenueStore::activeRoomModelChanged, [&] {
        qiv::AudioEngine::instance()->setRoomModel(store.activeRoomModel());
        ++handed;
    });
    qiv::VenuesDialog dialog(store, nullptr);
    dialog.show();
    QCoreApplication::processEvents();
    qiv::StageLayoutEditor *editor = dialog.roomEditor();
    auto *canvas = editor->findChild<QWidget *>(QStringLiteral("VenueFloorplan"));
    // Pixels per metre at which 20 x 30 metres fit the canvas. The point 1 across and 5 down is in
    // zone 0 and over two metres from its nearest speaker, so the click means the zone.
    const double s = std::min(canvas->width() / 20.0, canvas->height() / 30.0);
    const QPointF inZone(s * 1, s * 5);
    QMouseEvent press(QEvent::MouseButtonPress, inZone, canvas->mapToGlobal(inZone), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, inZone, canvas->mapToGlobal(inZone),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &release);
    auto *level = editor->findChild<QSlider *>(QStringLiteral("ZoneLevel"));
    for (auto _ : state) {
        // triggerAction works as a user's step does and also emits actionTriggered. At -24 the
        // slider jumps back to its maximum, so it does not come to rest at the lower end.
        level->triggerAction(level->value() > -24 ? QSlider::SliderSingleStepSub
                                                  : QSlider::SliderToMaximum);
    }
    // More hand-overs than steps are accepted, fewer are not.
    if (editor->selectedZoneId().isEmpty() || handed < int(state.iterations()) || store.saveFailing())
        state.SkipWithError("no zone selected, or a step was not saved and handed on");
}
BENCHMARK(BM_LevelStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
