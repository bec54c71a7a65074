// The room model editor and its floor plan, driven as an operator would (buttons, sliders,
// typing, mouse presses, drags and tooltips), and inside the venues dialog on a real store.

#include "setup/venues/stagelayouteditor.h"
#include "setup/venues/venuesdialog.h"
#include "setup/venues/venuestore.h"
#include "support/englishplurals.h"
#include "support/temphome.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QToolTip>
#include <QtTest>

#include <cmath>
#include <memory>

// Each test builds a StageLayoutEditor around a VenueProfile, acts on it through synthetic Qt
// input, then compares the profile it holds, the signals it sent and the text it shows. A shared
// fixture owns the editor and a pointer to its floor plan, both set afresh by a helper that has to
// run before mouse input is sent to that pointer. Floor plan positions are plain pixel points, so
// they rest on the scale that helper sets up. The last test leaves the fixture aside and follows
// one drag through the dialog, the store and the file on disk.
Q_DECLARE_METATYPE(qiv::RoomPoint)

using namespace qiv;

namespace {

// Widgets are found by object name, so those names are a contract between the editor and these
// tests. findChild searches the whole tree below the editor and returns null for an unknown name
// or a wrong type, and callers use the result at once: renaming a widget means changing the string
// here too.
template<typename T>
T *part(const QWidget &editor, const char *name)
{
    return editor.findChild<T *>(QString::fromLatin1(name));
}

// A venue with the default 20 m × 30 m room and the given zones.
VenueProfile venueWith(const QList<Zone> &zones, const QString &id = QStringLiteral("venue-1"))
{
    // The room's size and listener position are left at the defaults of RoomModel, on which the
    // expected metres in the tests are based. The default id matters as well: two profiles built
    // without an id count as the same venue, which the selection test relies on.
    VenueProfile profile;
    profile.id = id;
    profile.name = QStringLiteral("Main hall");
    RoomModel room;
    room.zones = zones;
    profile.roomModel = room;
    return profile;
}

// The origin is the corner with the smallest x and z, not the centre: a zone at (8, 13) with the
// default 4 m sides reaches to (12, 17) and has its centre at (10, 15), the middle of the default
// room.
Zone zoneAt(const QString &id, const QString &name, double x, double z, double w = 4, double d = 4)
{
    Zone zone;
    zone.id = id;
    zone.name = name;
    zone.origin = {x, z};
    zone.widthMeters = w;
    zone.depthMeters = d;
    return zone;
}

// Needs a profile that has a room model and an index below its number of zones; neither is checked
// here.
const Zone &zoneOf(const VenueProfile &profile, int index)
{
    return profile.roomModel->zones.at(index);
}

} // namespace

// QTest calls the private slots one by one, and for a slot with a matching _data function once for
// each row, with cleanup() after each run. So no test sees the editor of another.
class TestStageLayoutEditor : public QObject
{
    Q_OBJECT

    std::unique_ptr<StageLayoutEditor> m_editor;
    // Owned by m_editor and found again by each editor() call. After cleanup() it no longer points
    // to a live widget until the next call.
    QWidget *m_canvas = nullptr;

    // An editor 400 px wide, so the default room is drawn at 8 px a metre.
    StageLayoutEditor &editor(const std::optional<VenueProfile> &profile = std::nullopt)
    {
        // Replaces an editor left from an earlier call. The profile goes in before the window is
        // shown, and the events are processed before the floor plan is used, so that the layout
        // has given it its final size; the pixel positions in the tests are wrong at another size.
        m_editor = std::make_unique<StageLayoutEditor>();
        m_editor->resize(400, 700);
        if (profile)
            m_editor->setProfile(*profile);
        m_editor->show();
        QCoreApplication::processEvents();
        m_canvas = part<QWidget>(*m_editor, "VenueFloorplan");
        return *m_editor;
    }
    // Sends two moves, one to the midpoint and one to the end, before the release. A test that
    // expects a single update for the drag thus also shows that the moves on the way send none of
    // their own.
    void drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(m_canvas, button, {}, from);
        QTest::mouseMove(m_canvas, (from + to) / 2);
        QTest::mouseMove(m_canvas, to);
        QTest::mouseRelease(m_canvas, button, {}, to);
    }
    // Sends the help event straight to the floor plan instead of waiting for the hover delay. An
    // empty string stands for no visible tooltip, so a test can compare both cases in the same
    // way.
    QString toolTipAt(QPoint at)
    {
        QHelpEvent help(QEvent::ToolTip, at, m_canvas->mapToGlobal(at));
        QApplication::sendEvent(m_canvas, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

private Q_SLOTS:
    // The room summary contains a counted noun, "0 zones" or "1 zone", which the tests compare
    // literally, so the plural forms have to be in place before the first editor is made.
    void initTestCase() { qiv::test::useEnglishPlurals(); }
    void cleanup()
    {
        // The tooltip belongs to the application and not to the editor, so destroying the editor
        // is not relied on to take the text away before the next test asks for one.
        QToolTip::hideText();
        m_editor.reset();
    }

    void withoutRoomModel()
    {
        StageLayoutEditor &e = editor();
        QCOMPARE(part<QLabel>(e, "RoomSummary")->text(), QStringLiteral("No room model — click Initialize to start."));
        QVERIFY(part<QPushButton>(e, "RoomInitialize")->isVisible());
        for (const char *name : {"RoomAddZone", "RoomAddSpeaker", "RoomRemoveZone", "ZonePanel"})
            QVERIFY2(!part<QWidget>(e, name)->isVisible(), name);
        QSignalSpy updated(&e, &StageLayoutEditor::updated);
        // At this point the default room would have its listener, the middle (10, 15) m at 8 px a
        // metre. Without a room the press has to do nothing, and the tooltip has to stay away too.
        QTest::mouseClick(m_canvas, Qt::LeftButton, {}, QPoint(80, 120));
        QCOMPARE(updated.size(), 0);
        QCOMPARE(toolTipAt(QPoint(80, 120)), QString());
    }

    void initializeAndAddZones()
    {
        StageLayoutEditor &e = editor();
        QList<QByteArray> order;
        // Both handlers write to one list because two separate signal spies would give the counts
        // but not the order between the signals.
        connect(&e, &StageLayoutEditor::updated, this, [&] { order << "updated"; });
        connect(&e, &StageLayoutEditor::zoneSelected, this, [&] { order << "zoneSelected"; });
        QSignalSpy updated(&e, &StageLayoutEditor::updated);
        part<QPushButton>(e, "RoomInitialize")->click();
        QCOMPARE(updated.size(), 1);
        const auto room = updated.last().at(0).value<VenueProfile>().roomModel;
        QVERIFY(room);
        QCOMPARE(room->widthMeters, 20.0);
        QCOMPARE(room->depthMeters, 30.0);
        QVERIFY(room->zones.isEmpty());
        QCOMPARE(room->listenerPosition, RoomPoint({10, 15}));
        QCOMPARE(part<QLabel>(e, "RoomSummary")->text(), QStringLiteral("20m × 30m  ·  0 zones"));
        QVERIFY(!part<QPushButton>(e, "RoomInitialize")->isVisible());
        QVERIFY(part<QPushButton>(e, "RoomAddZone")->isVisible());
        QVERIFY(!part<QPushButton>(e, "RoomAddSpeaker")->isEnabled());

        order.clear();
        part<QPushButton>(e, "RoomAddZone")->click();
        // The profile with the new zone has to be out before its selection is announced, so that a
        // receiver of zoneSelected can already find the zone in the profile it was given.
        QCOMPARE(order, (QList<QByteArray>{"updated", "zoneSelected"}));
        const Zone &first = zoneOf(e.profile(), 0);
        QCOMPARE(first.name, QStringLiteral("Zone 1"));
        // The prefix "zone-" has 5 characters, which leaves 8 for the part that tells zones apart.
        QVERIFY(first.id.startsWith(QLatin1String("zone-")) && first.id.size() == 13);
        // The zone is placed around the middle of the room: (10, 15) less half of its 4 m sides
        // gives (8, 13).
        QCOMPARE(first.origin, RoomPoint({8, 13}));
        QCOMPARE(first.widthMeters, 4.0);
        QVERIFY(!first.output && !first.manualDelayMs && first.tone.isFlat());
        QCOMPARE(e.selectedZoneId(), first.id);
        QVERIFY(part<QWidget>(e, "ZonePanel")->isVisible());
        QCOMPARE(part<QLabel>(e, "RoomSummary")->text(), QStringLiteral("20m × 30m  ·  1 zone"));

        // A speaker at the zone's centre: no automatic delay.
        part<QPushButton>(e, "RoomAddSpeaker")->click();
        QCOMPARE(zoneOf(e.profile(), 0).speakers, (QList<RoomPoint>{{10, 15}}));
        QCOMPARE(part<QLabel>(e, "ZoneDelayValue")->text(), QStringLiteral("auto 0 ms"));

        // Removing clears the selection; the next name counts the zones left.
        part<QPushButton>(e, "RoomAddZone")->click();
        part<QPushButton>(e, "RoomRemoveZone")->click();
        QVERIFY(e.selectedZoneId().isEmpty());
        QVERIFY(!part<QWidget>(e, "ZonePanel")->isVisible());
        // One zone is left after the removal, so the new one is again number 2. The number comes
        // from the count and not from a running counter; the id is what identifies a zone.
        part<QPushButton>(e, "RoomAddZone")->click();
        QCOMPARE(zoneOf(e.profile(), 1).name, QStringLiteral("Zone 2"));
    }

    void narrowRoomPutsZoneAtTheWall()
    {
        VenueProfile profile = venueWith({});
        // Centring a 4 m zone in a 3 m room would give x = 1.5 - 2 = -0.5. The origin is held at 0
        // instead, and the zone is wider than the room.
        profile.roomModel->widthMeters = 3;
        StageLayoutEditor &e = editor(profile);
        part<QPushButton>(e, "RoomAddZone")->click();
        QCOMPARE(zoneOf(e.profile(), 0).origin.x, 0.0);
    }

    void levelDelayAndTone()
    {
        Zone foyer = zoneAt(QStringLiteral("zone-f"), QStringLiteral("Foyer"), 8, 13);
        // 4.2532 m from the centre (10, 15): 12.4 ms at 343 m/s.
        foyer.speakers = {{10 + 4.2532, 15}};
        StageLayoutEditor &e = editor(venueWith({foyer}));
        QSignalSpy updated(&e, &StageLayoutEditor::updated);
        // (72, 106) px is (9, 13.25) m, inside the foyer but about 16 px from the listener at (80,
        // 120). A point closer to the listener would take hold of that and leave the zone
        // unselected.
        QTest::mouseClick(m_canvas, Qt::LeftButton, {}, QPoint(72, 106));
        QCOMPARE(e.selectedZoneId(), QStringLiteral("zone-f"));
        QCOMPARE(updated.size(), 0);

        auto *level = part<QSlider>(e, "ZoneLevel");
        level->setFocus();
        // Each key press is one step of 1 dB and one update, so six of them take the trim from 0
        // to -6 dB.
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(level, Qt::Key_Left);
        QCOMPARE(updated.size(), 6);
        QCOMPARE(zoneOf(e.profile(), 0).trimDB, -6.0);
        QCOMPARE(part<QLabel>(e, "ZoneLevelValue")->text(), QStringLiteral("-6 dB"));

        QCOMPARE(part<QLabel>(e, "ZoneDelayValue")->text(), QStringLiteral("auto 12 ms"));
        QVERIFY(!part<QSlider>(e, "ZoneDelay")->isVisible());
        part<QCheckBox>(e, "ZoneManualDelay")->click();
        // Switching to manual starts from the automatic delay, so the sound doesn't jump. The
        // profile keeps the exact 12.4 ms although the slider can only stand at 12: moving the
        // slider to match must not write its rounded value back.
        QVERIFY(std::abs(*zoneOf(e.profile(), 0).manualDelayMs - 12.4) < 0.01);
        QCOMPARE(part<QSlider>(e, "ZoneDelay")->value(), 12);
        QVERIFY(part<QSlider>(e, "ZoneDelay")->isVisible());
        QCOMPARE(part<QLabel>(e, "ZoneDelayValue")->text(), QStringLiteral("12 ms"));
        part<QSlider>(e, "ZoneDelay")->setValue(40);
        QCOMPARE(*zoneOf(e.profile(), 0).manualDelayMs, 40.0);
        part<QCheckBox>(e, "ZoneManualDelay")->click();
        // Going back to automatic empties the manual value, so the 40 ms are gone and the label
        // shows the computed delay again.
        QVERIFY(!zoneOf(e.profile(), 0).manualDelayMs);
        QCOMPARE(part<QLabel>(e, "ZoneDelayValue")->text(), QStringLiteral("auto 12 ms"));

        auto *flat = part<QPushButton>(e, "zoneToneFlat");
        QVERIFY(!flat->isEnabled());
        // The low cut counts towards flatness too: 80 Hz alone enables the flat button, and going
        // back to 0 disables it again with no other control touched.
        part<QPushButton>(e, "zoneToneLowCut80")->click();
        QCOMPARE(zoneOf(e.profile(), 0).tone.lowCutHz, 80);
        QVERIFY(flat->isEnabled());
        part<QPushButton>(e, "zoneToneLowCut0")->click();
        QCOMPARE(zoneOf(e.profile(), 0).tone.lowCutHz, 0);
        QVERIFY(!flat->isEnabled());
        part<QSlider>(e, "zoneToneBass")->setValue(5);
        part<QSlider>(e, "zoneToneTreble")->setValue(-3);
        part<QSlider>(e, "zoneToneFrequency")->setValue(100);
        // Position 100 gives 250 × 16^0.1 = 329.9 Hz, stored as 330. Rounding happens before the
        // value reaches the profile, so the label and the stored frequency agree.
        QCOMPARE(zoneOf(e.profile(), 0).tone.midHz, 330.0);
        QCOMPARE(part<QLabel>(e, "zoneToneFrequencyValue")->text(), QStringLiteral("330 Hz"));
        part<QSlider>(e, "zoneToneFrequency")->setValue(500);
        QCOMPARE(part<QLabel>(e, "zoneToneFrequencyValue")->text(), QStringLiteral("1.0 kHz"));
        flat->click();
        QCOMPARE(zoneOf(e.profile(), 0).tone, (ZoneTone{0, 0, 0, 1000, 0}));
        QVERIFY(!flat->isEnabled());
        // The reset has to move the controls as well as the profile, or the sliders would go on
        // showing the old tone.
        QCOMPARE(part<QSlider>(e, "zoneToneBass")->value(), 0);
    }

    void frequencyMapping_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("hz");
        // The rows follow 250 × 16^(position / 1000), rounded: a quarter of the slider is one
        // octave, so 250 gives 500 Hz and 750 gives 2000 Hz. Beyond 1000 the result stays at 4000
        // Hz.
        QTest::newRow("bottom") << 0 << 250.0;
        QTest::newRow("100") << 100 << 330.0;
        QTest::newRow("250") << 250 << 500.0;
        QTest::newRow("middle") << 500 << 1000.0;
        QTest::newRow("750, by 100 Hz") << 750 << 2000.0;
        QTest::newRow("top") << 1000 << 4000.0;
        QTest::newRow("past the top") << 1200 << 4000.0;
    }
    void frequencyMapping()
    {
        QFETCH(int, position);
        QFETCH(double, hz);
        QCOMPARE(StageLayoutEditor::frequencyForPosition(position), hz);
        // The way back has to hit the same position in spite of the rounding: 330 Hz works out at
        // 100.13 and gives 100. For position 1200 the frequency was capped, so the way back ends
        // at 1000.
        QCOMPARE(StageLayoutEditor::positionForFrequency(hz), std::min(position, 1000));
    }

    void nameFieldRenamesAsTyped()
    {
        StageLayoutEditor &e = editor(venueWith({zoneAt(QStringLiteral("zone-f"), QStringLiteral("Foyer"), 8, 13)}));
        QTest::mouseClick(m_canvas, Qt::LeftButton, {}, QPoint(72, 106));
        auto *name = part<QLineEdit>(e, "ZoneName");
        QSignalSpy updated(&e, &StageLayoutEditor::updated);
        name->setFocus();
        // Typing in the middle shows whether an update rewrites the field. If the text were set
        // again after "a", the cursor would go to the end and "b" would land there, giving
        // "Faoyerb" instead of "Faboyer".
        name->setCursorPosition(1);
        QTest::keyClicks(name, QStringLiteral("ab"));
        QCOMPARE(updated.size(), 2);
        QCOMPARE(zoneOf(e.profile(), 0).name, QStringLiteral("Faboyer"));
        QCOMPARE(name->cursorPosition(), 3);
    }

    void setProfileKeepsOrDropsTheSelection()
    {
        const Zone a = zoneAt(QStringLiteral("zone-a"), QStringLiteral("A"), 0, 0);
        const Zone b = zoneAt(QStringLiteral("zone-b"), QStringLiteral("B"), 8, 13);
        StageLayoutEditor &e = editor(venueWith({a, b}));
        QTest::mouseClick(m_canvas, Qt::LeftButton, {}, QPoint(72, 106));
        QCOMPARE(e.selectedZoneId(), QStringLiteral("zone-b"));
        e.setProfile(venueWith({a, b}));
        QCOMPARE(e.selectedZoneId(), QStringLiteral("zone-b"));
        // The venue is the same but zone-b is gone from it, so the selection has nothing left to
        // refer to and is cleared.
        e.setProfile(venueWith({a}));
        QVERIFY(e.selectedZoneId().isEmpty());
        QTest::mouseClick(m_canvas, Qt::LeftButton, {}, QPoint(8, 8));
        QCOMPARE(e.selectedZoneId(), QStringLiteral("zone-a"));
        // Zone-a exists here too, yet under another venue id. A matching zone id is not enough to
        // keep the selection; the venue has to be the same.
        e.setProfile(venueWith({a}, QStringLiteral("venue-2")));
        QVERIFY(e.selectedZoneId().isEmpty());
        QVERIFY(!part<QWidget>(e, "ZonePanel")->isVisible());
    }

    void presses_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("selected"); // the zone selected after the click
        QTest::addColumn<QString>("toolTip");
        // Foyer from (8,13) to (12,17) m with speakers at (8.5,13.5) and (11.5,16.5); Balcony
        // over it from (10,15); the listener at (10,15) = (80,120) px; 8 px a metre.
        QTest::newRow("listener 12 px away") << QPoint(92, 120) << "" << "Listener position — drag to relocate";
        // The listener's grab radius is 12 px inclusive. One pixel further, (93, 120) is (11.625,
        // 15) m, which lies in both zones and on the upper edge of Balcony; the edge counts as
        // inside.
        QTest::newRow("13 px away is the zone on top") << QPoint(93, 120) << "zone-b" << "";
        QTest::newRow("a speaker inside a zone") << QPoint(68, 108) << "" << "Speaker 1 in Foyer";
        // (11.5, 16.5) m is also covered by Balcony, so speakers are tested before zones, whatever
        // the order of the zones.
        QTest::newRow("the second speaker") << QPoint(92, 132) << "" << "Speaker 2 in Foyer";
        QTest::newRow("overlap: the later zone") << QPoint(84, 134) << "zone-b" << "";
        QTest::newRow("only the first zone") << QPoint(90, 106) << "zone-f" << "";
        QTest::newRow("empty floor") << QPoint(20, 20) << "" << "";
    }
    void presses()
    {
        QFETCH(QPoint, at);
        QFETCH(QString, selected);
        QFETCH(QString, toolTip);
        Zone foyer = zoneAt(QStringLiteral("zone-f"), QStringLiteral("Foyer"), 8, 13);
        foyer.speakers = {{8.5, 13.5}, {11.5, 16.5}};
        StageLayoutEditor &e = editor(venueWith({foyer, zoneAt(QStringLiteral("zone-b"), QStringLiteral("Balcony"), 10, 15)}));
        // Guards the pixel positions in the rows: at another width a failure below would say
        // nothing about hit testing.
        QCOMPARE(m_canvas->width(), 400);
        QSignalSpy updated(&e, &StageLayoutEditor::updated);
        QSignalSpy zoneSelected(&e, &StageLayoutEditor::zoneSelected);
        // Asked before the click, so the tooltip depends on the position alone and not on a
        // selection.
        QCOMPARE(toolTipAt(at), toolTip);
        QTest::mouseClick(m_canvas, Qt::LeftButton, {}, at);
        QCOMPARE(e.selectedZoneId(), selected);
        QCOMPARE(zoneSelected.size(), selected.isEmpty() ? 0 : 1);
        QCOMPARE(updated.size(), 0);
        // The right button starts nothing.
        QTest::mouseClick(m_canvas, Qt::RightButton, {}, QPoint(90, 106));
        QCOMPARE(e.selectedZoneId(), selected);
    }

    void drags_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("updates");
        QTest::addColumn<RoomPoint>("zoneOrigin");
        QTest::addColumn<RoomPoint>("speaker");
        QTest::addColumn<RoomPoint>("listener");
        const RoomPoint origin{8, 13};
        const RoomPoint speaker{8.5, 13.5};
        const RoomPoint listener{10, 15};
        // 240 px are 30 m, which would put the origin at x = 38. It stops at 16, the room's 20 m
        // less the zone's 4 m, so the whole zone stays inside. The speaker keeps its place:
        // speakers are stored in room coordinates and don't travel with their zone.
        QTest::newRow("zone right past the wall") << QPoint(92, 108) << QPoint(92 + 240, 108) << 1
                                                  << RoomPoint{16, 13} << speaker << listener;
        // The axes are limited separately: x would be 8 - 11.5 = -3.5 and becomes 0, while z still
        // follows the 8 px upwards from 13 to 12.
        QTest::newRow("zone left past the wall") << QPoint(92, 108) << QPoint(0, 100) << 1
                                                 << RoomPoint{0, 12} << speaker << listener;
        QTest::newRow("zone by 2 m") << QPoint(92, 108) << QPoint(108, 124) << 1
                                     << RoomPoint{10, 15} << speaker << listener;
        QTest::newRow("0.9 px is a click") << QPoint(92, 108) << QPoint(92, 108) << 0 << origin
                                           << speaker << listener;
        // 400 px would be z = 50 m, held at the room's depth of 30. The limit is the room and not
        // the zone, so a speaker may end up outside the zone it belongs to.
        QTest::newRow("speaker past the rear") << QPoint(68, 108) << QPoint(68, 400) << 1 << origin
                                               << RoomPoint{8.5, 30} << listener;
        QTest::newRow("listener past the left wall") << QPoint(80, 120) << QPoint(-50, 128) << 1
                                                     << origin << speaker << RoomPoint{0, 16};
    }
    void drags()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, updates);
        QFETCH(RoomPoint, zoneOrigin);
        QFETCH(RoomPoint, speaker);
        QFETCH(RoomPoint, listener);
        Zone foyer = zoneAt(QStringLiteral("zone-f"), QStringLiteral("Foyer"), 8, 13);
        foyer.speakers = {{8.5, 13.5}};
        StageLayoutEditor &e = editor(venueWith({foyer}));
        QSignalSpy updated(&e, &StageLayoutEditor::updated);
        // QTest's mouse functions take whole pixels, so the fraction needs an event built by hand.
        // Such a small shift must not count as a drag, or each slightly unsteady click would save
        // the venue. The comparison goes through QByteArray because two plain char pointers would
        // be compared by address.
        if (QTest::currentDataTag() == QByteArray("0.9 px is a click")) {
            QTest::mousePress(m_canvas, Qt::LeftButton, {}, from);
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(from) + QPointF(0.9, 0.9),
                                m_canvas->mapToGlobal(QPointF(from) + QPointF(0.9, 0.9)),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(m_canvas, &release);
        } else {
            drag(from, to);
        }
        QCOMPARE(updated.size(), updates);
        const RoomModel &room = *e.profile().roomModel;
        QCOMPARE(room.zones.first().origin, zoneOrigin);
        QCOMPARE(room.zones.first().speakers.first(), speaker);
        QCOMPARE(room.listenerPosition, listener);
    }

    // In the venues dialog: one drag is one update and one save of the venue file.
    void insideTheVenuesDialog()
    {
        test::TempHome home;
        VenueStore store(VenueStore::defaultPath());
        const QString id = store.createProfile(QStringLiteral("Main hall"));
        VenueProfile profile = *store.profile(id);
        // Only the room model is taken from the helper; the id stays the one the store gave out,
        // which updateProfile() needs to find the venue.
        profile.roomModel = venueWith({zoneAt(QStringLiteral("zone-f"), QStringLiteral("Foyer"), 8, 13)}).roomModel;
        store.updateProfile(profile);
        store.setActiveId(id);
        VenuesDialog dialog(store, nullptr);
        dialog.show();
        QCoreApplication::processEvents();
        StageLayoutEditor *editor = dialog.roomEditor();
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(editor->profile().id, id);
        auto *canvas = editor->findChild<QWidget *>(QStringLiteral("VenueFloorplan"));
        // The dialog decides the size of the floor plan here, so the scale is computed instead of
        // assumed: the room has to fit both ways, and the tighter direction sets the pixels per
        // metre.
        const double s = std::min(canvas->width() / 20.0, canvas->height() / 30.0);

        QSignalSpy changed(&store, &VenueStore::changed);
        QSignalSpy roomChanged(&store, &VenueStore::activeRoomModelChanged);
        QSignalSpy updated(editor, &StageLayoutEditor::updated);
        const QPoint from(qRound(8.5 * s), qRound(16.5 * s));
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(canvas, from + QPoint(i * 4, 0));
        // Ten moves have been sent and the button is still down. The store must not have changed
        // yet, or a drag would write the file over and over.
        QCOMPARE(changed.size(), 0);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, from + QPoint(40, 0));
        QCOMPARE(updated.size(), 1);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(roomChanged.size(), 1);
        QVERIFY(store.profile(id)->roomModel->zones.first().origin.x > 8);

        // The file holds it: a new store reads it back.
        VenueStore reread(VenueStore::defaultPath());
        QCOMPARE(reread.profile(id)->roomModel, editor->profile().roomModel);

        // Selecting a zone scrolls the detail page to the zone panel.
        auto *scroll = dialog.findChild<QScrollArea *>();
        // Starting from the top makes sure that the scrolling comes from the new selection. The
        // check is retried because the page may only reach its new height and position once the
        // event loop has run.
        scroll->verticalScrollBar()->setValue(0);
        editor->findChild<QPushButton *>(QStringLiteral("RoomAddZone"))->click();
        QTRY_VERIFY(scroll->verticalScrollBar()->value() == scroll->verticalScrollBar()->maximum());
        QCOMPARE(store.profile(id)->roomModel->zones.size(), 2);
    }
};

QTEST_MAIN(TestStageLayoutEditor)
#include "tst_stagelayouteditor.moc"
