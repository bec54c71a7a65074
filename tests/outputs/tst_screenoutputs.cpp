// Stored output records, mirror ids, the audience screen and the lower-third states a screen
// shows.

#include "engine/revozoruvengine.h"
#include "outputs/screenoutputsettings.h"
#include "render/animatedobjects.h"
#include "support/enginefixture.h"
#include "support/temphome.h"

#include <QSettings>
#include <QTest>

using namespace qiv;

namespace {

// Builds a screen whose name equals its id. Output ids become assignments in the order given, each
// with a default-constructed group, and an empty list leaves the screen without assignments.
Screen screen(const QString &id, ScreenRole role, const QStringList &outputIds)
{
    Screen s;
    s.id = id;
    s.name = id;
    s.role = role;
    for (const QString &outputId : outputIds)
        s.outputAssignments.append({outputId, OutputGroup()});
    return s;
}

} // namespace

// Qt Test runs these slots in declaration order, and a slot ending in _data supplies the rows for
// the slot named without the suffix. Tests that touch settings or the engine build their own
// TempHome or EngineFixture first. baseIds and resolvedSlices need neither, because they pass
// everything in as arguments.
class TestScreenOutputs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsDefaultAndRoundTrips();
    void invalidRecordReadsAsEmptyObject();
    void baseIds_data();
    void baseIds();
    void hiddenLayersFromRecord();
    void switchedOffLayers();
    void audienceScreenPrefersAssignment();
    void screenObjectsFollowLowerThirds();
    void screenObjectsCombineContent();
    void wallSlices_data();
    void wallSlices();
    void roleSwitches();
    void resolvedSlices_data();
    void resolvedSlices();
    void mirrorDisplays();
};

// Checks the defaults for an output that has no record, then a save and a reload under the same
// id.
void TestScreenOutputs::loadsDefaultAndRoundTrips()
{
    test::TempHome home;
    // With nothing stored for "stage", the id doubles as the name and the output is on in
    // borderless fullscreen. This only holds while no earlier record exists, so the load comes
    // before the save.
    Output stage = loadScreenOutput(QStringLiteral("stage"));
    QCOMPARE(stage.id, QStringLiteral("stage"));
    QCOMPARE(stage.name, QStringLiteral("stage"));
    QVERIFY(stage.enabled);
    QCOMPARE(stage.fullscreenMode, FullscreenMode::borderlessFullscreen);

    // Windowed differs from the default just checked, so the second load can pass only if the
    // record was really written and read.
    stage.fullscreenMode = FullscreenMode::windowed;
    stage.hiddenLayers = QStringList{QStringLiteral("media")};
    // The three numbers differ, so a mix-up of the fields would show: saturation is the second and
    // must come back as 1.2, not 0.1 or 0.9.
    stage.colorAdjustments = ColorAdjustments{0.1, 1.2, 0.9};
    saveScreenOutput(QStringLiteral("stage"), stage);
    const Output back = loadScreenOutput(QStringLiteral("stage"));
    QCOMPARE(back.id, QStringLiteral("stage"));
    QCOMPARE(back.fullscreenMode, FullscreenMode::windowed);
    QCOMPARE(back.hiddenLayers, stage.hiddenLayers);
    // The adjustments are optional. This check returns from the test when they are absent, before
    // the next line dereferences them.
    QVERIFY(back.colorAdjustments);
    QCOMPARE(back.colorAdjustments->saturation, 1.2);
}

// An unreadable record is not treated like a missing one. A missing record gets the requested id
// filled in, while this one gives an output with an empty id that is still enabled.
void TestScreenOutputs::invalidRecordReadsAsEmptyObject()
{
    test::TempHome home;
    // Writes the raw value under "screen/output/" plus the id, because saveScreenOutput would not
    // produce broken JSON.
    QSettings().setValue(QStringLiteral("screen/output/audience"), QByteArray("{not json"));
    const Output out = loadScreenOutput(QStringLiteral("audience"));
    QVERIFY(out.id.isEmpty());
    QVERIFY(out.enabled);
}

// The base is the text before the first "-mirror-" marker, so "stage-mirror-1-mirror-2" gives
// "stage" and not "stage-mirror-1". A marker at the very start is not cut, since that would leave
// an empty id.
void TestScreenOutputs::baseIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("base");
    QTest::newRow("plain") << "audience"
                           << "audience";
    QTest::newRow("mirror") << "audience-mirror-2"
                            << "audience";
    QTest::newRow("marker first") << "-mirror-3"
                                  << "-mirror-3";
    QTest::newRow("two markers") << "stage-mirror-1-mirror-2"
                                 << "stage";
}

void TestScreenOutputs::baseIds()
{
    QFETCH(QString, id);
    QFETCH(QString, base);
    QCOMPARE(baseOutputId(id), base);
}

// Separates two sources of hidden layers: the stored record, which screenRoleIncludes consults,
// and the layers switched off at run time, which isLayerHiddenOn consults.
void TestScreenOutputs::hiddenLayersFromRecord()
{
    test::TempHome home;
    Output audience = loadScreenOutput(QStringLiteral("audience"));
    audience.hiddenLayers = QStringList{QStringLiteral("bible")};
    saveScreenOutput(QStringLiteral("audience"), audience);
    // True means the layer is hidden: "bible" is in the stored list, "slide" is not.
    QVERIFY(screenRoleIncludes(QStringLiteral("audience"), QStringLiteral("bible")));
    QVERIFY(!screenRoleIncludes(QStringLiteral("audience"), QStringLiteral("slide")));
    // A mirror reads its own record for stored hidden layers.
    QVERIFY(!screenRoleIncludes(QStringLiteral("audience-mirror-1"), QStringLiteral("bible")));
    // The stored list has no effect here, since isLayerHiddenOn looks only at the switched-off
    // layers.
    QVERIFY(!isLayerHiddenOn(QStringLiteral("audience"), QStringLiteral("bible")));
}

// Switched-off layers are kept per base output id, so one entry for "audience" also covers its
// mirrors. Stored hidden layers differ in this, as each mirror has its own record.
void TestScreenOutputs::switchedOffLayers()
{
    test::TempHome home;
    // This is a reference to state shared with the functions under test, not a copy. It outlives
    // the test, so it is emptied before use and again below.
    auto &cleared = clearedLayersByScreen();
    cleared.clear();
    cleared[QStringLiteral("audience")].insert(QStringLiteral("media"));
    cleared[QStringLiteral("-mirror-3")].insert(QStringLiteral("slide"));
    QVERIFY(isLayerHiddenOn(QStringLiteral("audience"), QStringLiteral("media")));
    QVERIFY(isLayerHiddenOn(QStringLiteral("audience-mirror-2"), QStringLiteral("media")));
    // Layer names are matched case-sensitively.
    QVERIFY(!isLayerHiddenOn(QStringLiteral("audience"), QStringLiteral("Media")));
    QVERIFY(!isLayerHiddenOn(QStringLiteral("stage"), QStringLiteral("media")));
    // An id that begins with the marker is its own base, so the entry is found under the full
    // "-mirror-3".
    QVERIFY(isLayerHiddenOn(QStringLiteral("-mirror-3"), QStringLiteral("slide")));
    // Stored or switched off: either hides the layer.
    QVERIFY(screenRoleIncludes(QStringLiteral("audience-mirror-2"), QStringLiteral("media")));
    // With the shared set emptied, only the mirror's stored record is left, and it hides nothing.
    // That shows the true result above came from the switched-off entry for "audience".
    cleared.clear();
    QVERIFY(!screenRoleIncludes(QStringLiteral("audience-mirror-2"), QStringLiteral("media")));
}

// Walks down the order of choice: first the screen that has the output "audience" assigned,
// whatever its role, then a screen with the audience role, then an empty id.
void TestScreenOutputs::audienceScreenPrefersAssignment()
{
    test::EngineFixture fixture;
    ScreenModel &model = fixture->lookModel().screenModel();
    model.screens
            = {screen(QStringLiteral("aud"), ScreenRole::audience, {QStringLiteral("o1")}),
               screen(QStringLiteral("stg"), ScreenRole::stage, {QStringLiteral("audience")})};
    // "stg" wins although it is a stage screen and comes second, because "audience" is among its
    // assignments. "aud" has the role but only the output "o1".
    QCOMPARE(audienceScreenId(fixture.engine()), QStringLiteral("stg"));
    // Removes the only assignment of "audience", so the choice falls back to the role.
    model.screens.removeLast();
    QCOMPARE(audienceScreenId(fixture.engine()), QStringLiteral("aud"));
    model.screens = {screen(QStringLiteral("stg"), ScreenRole::stage, {})};
    QCOMPARE(audienceScreenId(fixture.engine()), QString());
    QCOMPARE(screensOfKind(model, int(ScreenRole::stage)).size(), 1);
}

// Follows one lower third through show and hide, and checks the id and the times of the state a
// screen gets at each stage.
void TestScreenOutputs::screenObjectsFollowLowerThirds()
{
    test::EngineFixture fixture;
    // Nothing has been shown yet, so there is no state even with both flags on.
    QVERIFY(screenObjectsById(fixture.engine(), QString(), true, true).isEmpty());
    LowerThird banner;
    banner.id = QStringLiteral("lt1");
    banner.title = QStringLiteral("Pastor");
    banner.autoHideSeconds = 5;
    fixture->saveLowerThird(banner);
    LowerThirdModel &lowerThirds = fixture->lowerThirdModel();
    lowerThirds.show(QStringLiteral("lt1"));
    // The start time is read back from the model, and the expected values are built from it, so
    // the test does not depend on the current time.
    const qint64 shownAt = lowerThirds.shownAtMs();

    const auto objects = screenObjectsById(fixture.engine(), QString(), true, true);
    QCOMPARE(objects.size(), 1);
    const auto &state = objects.first();
    // The id joins the phase, the lower third's id and the start time: shown at 1000, it is
    // "in-lt1-1000". A later showing therefore gets a different id.
    QCOMPARE(state.id, QStringLiteral("in-lt1-%1").arg(shownAt));
    QCOMPARE(state.startMs, shownAt);
    // The end is known as soon as the lower third is shown: 5 auto-hide seconds give a start of
    // 1000 an end of 6000.
    QCOMPARE(state.endMs, std::optional<qint64>(shownAt + 5000));
    QVERIFY(!state.group.objects.isEmpty());
    // The first flag governs lower thirds. Turned off, it empties the list even while one is
    // showing.
    QVERIFY(screenObjectsById(fixture.engine(), QString(), false, true).isEmpty());

    // Hiding does not empty the list. The "in" state is replaced by one "out" state, whose end is
    // the time of hiding and not the auto-hide time computed above.
    lowerThirds.hide();
    const auto after = screenObjectsById(fixture.engine(), QString(), true, true);
    QCOMPARE(after.size(), 1);
    QVERIFY(after.first().id.startsWith(QLatin1String("out-lt1-")));
    QCOMPARE(after.first().endMs, std::optional<qint64>(lowerThirds.hiddenAtMs()));
}

namespace {

// Reduces states to their ids in list order, so comparing two results checks which states are
// present and in what order, but not what they draw.
QStringList idsOf(const AnimatedObjects &objects)
{
    QStringList ids;
    for (const AnimatedObjectState &state : objects)
        ids << state.id;
    return ids;
}

} // namespace

// Computes the lower-third states and the content states separately, then checks that
// screenObjects returns their combination, or the lower thirds alone when content is turned off.
void TestScreenOutputs::screenObjectsCombineContent()
{
    test::EngineFixture fixture;
    // The theme is a local copy and is handed to screenObjects directly, so changing its settings
    // below needs no engine call.
    Theme theme = ThemeModel::builtinThemes().first();
    theme.contentLowerThirds = ContentLowerThirdSettings{};
    // The order matters: the cue must be in the running order before index 0 can go live, and the
    // sync comes after that to give the model the current content checked next.
    fixture->runningOrder().append(test::textCue(QStringLiteral("Hymn"), 2, CueKind::song));
    fixture->live().goLive(0, 0);
    fixture->syncContentLowerThird();
    QVERIFY(fixture->lowerThirdModel().currentContent().has_value());
    LowerThird banner;
    banner.id = QStringLiteral("lt1");
    banner.title = QStringLiteral("Pastor");
    fixture->saveLowerThird(banner);
    fixture->lowerThirdModel().show(banner.id);

    const RevozoruvEngine *engine = fixture.engine();
    // These calls take the same model values that screenObjects has to gather for itself, so a
    // swapped time or a missing argument there would show up as a different id.
    const AnimatedObjects lowerThirds = lowerThirdObjectStates(
            engine->lowerThirdModel().find(engine->lowerThirdModel().showingId()), engine->lowerThirdModel().shownAtMs(),
            engine->lowerThirdModel().outgoing(), engine->lowerThirdModel().hiddenAtMs(), theme.slides);
    const AnimatedObjects content = contentLowerThirdStates(
            engine->lowerThirdModel().currentContent(), engine->lowerThirdModel().contentShownAtMs(), engine->lowerThirdModel().previousContent(),
            engine->lowerThirdModel().contentChangedAtMs(), engine->lowerThirdModel().outgoingContent(), engine->lowerThirdModel().contentHiddenAtMs(),
            theme);
    // Both lists must have entries. If one were empty, the combined list would equal the other and
    // the comparisons below would prove little.
    QVERIFY(!lowerThirds.isEmpty());
    QVERIFY(!content.isEmpty());

    const QStringList combined = idsOf(combineAnimatedObjects(lowerThirds, content));
    QCOMPARE(idsOf(screenObjects(engine, theme, true, true)), combined);
    // Combining neither drops nor merges states: the sizes add up.
    QVERIFY(combined.size() == lowerThirds.size() + content.size());
    // Without the slide layer, or with content lower thirds off: the lower thirds alone.
    QCOMPARE(idsOf(screenObjects(engine, theme, true, false)), idsOf(lowerThirds));
    // Content can be off in two ways, by the switch or by having no settings at all. The switch
    // has to be tested first, because reset() leaves nothing to dereference.
    theme.contentLowerThirds->enabled = false;
    QCOMPARE(idsOf(screenObjects(engine, theme, true, true)), idsOf(lowerThirds));
    theme.contentLowerThirds.reset();
    QCOMPARE(idsOf(screenObjects(engine, theme, true, true)), idsOf(lowerThirds));
}

// A valid slice has three or six numbers, with a whole index below the count, a count of at least
// 2 and an axis of 0 or 1. With three numbers, pan and blend are 0. The blend is held between 0
// and 0.3, so 0.5 becomes 0.3 and -1 becomes 0, while a negative pan is kept.
void TestScreenOutputs::wallSlices_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QList<double>>("expected"); // index, count, axis, panX, panY, blend

    using L = QList<double>;
    QTest::newRow("three numbers") << QVariant(QVariantList{1, 2, 0}) << true << L{1, 2, 0, 0, 0, 0};
    QTest::newRow("six numbers, blend clamped")
            << QVariant(QVariantList{0, 3, 1, 0, 0.05, 0.5}) << true << L{0, 3, 1, 0, 0.05, 0.3};
    QTest::newRow("negative blend is none")
            << QVariant(QVariantList{0, 2, 0, -0.2, 0.1, -1}) << true << L{0, 2, 0, -0.2, 0.1, 0};
    // INI settings give numbers back as text.
    QTest::newRow("text from an INI file")
            << QVariant(QStringList{"2", "4", "1", "0.25", "-0.1", "0.15"}) << true
            << L{2, 4, 1, 0.25, -0.1, 0.15};
    QTest::newRow("index equals count") << QVariant(QVariantList{2, 2, 0}) << false << L{};
    QTest::newRow("count 1") << QVariant(QVariantList{0, 1, 0}) << false << L{};
    QTest::newRow("fractional index") << QVariant(QVariantList{0.5, 2, 0}) << false << L{};
    QTest::newRow("axis 2") << QVariant(QVariantList{0, 2, 2}) << false << L{};
    QTest::newRow("four entries") << QVariant(QVariantList{0, 2, 0, 0}) << false << L{};
    QTest::newRow("not a number") << QVariant(QStringList{"a", "2", "0"}) << false << L{};
    // An invalid QVariant marks the row in which nothing is written, so the reader meets a missing
    // key.
    QTest::newRow("absent") << QVariant() << false << L{};
}

void TestScreenOutputs::wallSlices()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, valid);
    QFETCH(QList<double>, expected);
    test::TempHome home;
    QSettings settings;
    if (stored.isValid())
        settings.setValue(QStringLiteral("screen/hallSlice"), stored);
    // The key is "screen/", the name and "Slice", so "hall" reads the "screen/hallSlice" written
    // above.
    const std::optional<SplitSlice> slice = readWallSlice(settings, QStringLiteral("hall"));
    QCOMPARE(slice.has_value(), valid);
    // Rejected rows carry an empty expected list, so the test must stop before indexing it.
    if (!valid)
        return;
    QCOMPARE(slice->index, int(expected[0]));
    QCOMPARE(slice->count, int(expected[1]));
    QCOMPARE(slice->axis, int(expected[2]));
    QCOMPARE(slice->panX, expected[3]);
    QCOMPARE(slice->panY, expected[4]);
    QCOMPARE(slice->edgeBlend, expected[5]);
}

// Covers which outputs belong to a role, and how switching them reaches both the model and the
// stored records.
void TestScreenOutputs::roleSwitches()
{
    test::EngineFixture fixture;
    ScreenModel &model = fixture->lookModel().screenModel();
    // "foyer" is assigned on both screens but must be listed once. The expected list is "hall",
    // "foyer", then the role's own "audience", which no screen assigns.
    model.screens = {screen(QStringLiteral("a"), ScreenRole::audience,
                            {QStringLiteral("hall"), QStringLiteral("foyer")}),
                     screen(QStringLiteral("b"), ScreenRole::audience, {QStringLiteral("foyer")})};
    Output hall;
    hall.id = QStringLiteral("hall");
    Output foyer = hall;
    foyer.id = QStringLiteral("foyer");
    foyer.enabled = false;
    model.outputs = {hall, foyer};
    QCOMPARE(outputIdsForRole(model, 0),
             (QStringList{QStringLiteral("hall"), QStringLiteral("foyer"), QStringLiteral("audience")}));
    QVERIFY(isOutputDisabled(model, QStringLiteral("foyer")));
    // "audience" has no entry in the model and no stored record yet, so it counts as enabled.
    QVERIFY(!isOutputDisabled(model, QStringLiteral("audience")));

    // Connected after the setup, so the counter sees only what the calls below announce.
    int announced = 0;
    connect(&fixture.engine()->lookModel(), &LookModel::screensChanged, this,
            [&announced] { ++announced; });
    // One call covers three outputs, one of them already off, and still announces once.
    setRoleOutputsEnabled(fixture.engine(), 0, false);
    QCOMPARE(announced, 1);
    QVERIFY(isOutputDisabled(model, QStringLiteral("hall")));
    // "audience" is not in the model's output list, so its switch is checked in the stored record.
    QVERIFY(!loadScreenOutput(QStringLiteral("audience")).enabled);
    // Nothing differs: no save, no announcement.
    setOutputsEnabled(fixture.engine(), {QStringLiteral("hall")}, false);
    QCOMPARE(announced, 1);
}

// Grouped and edge-blend assignments give panels when no valid slice is stored.
void TestScreenOutputs::resolvedSlices_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("storedSlice");
    QTest::addColumn<int>("index"); // -1: no slice
    QTest::addColumn<int>("count");

    // The group would make "right" panel 1 of 2, so a count of 4 can only come from the stored
    // slice.
    QTest::newRow("stored wins") << "right" << true << 1 << 4;
    QTest::newRow("second of a group") << "right" << false << 1 << 2;
    QTest::newRow("first of a group") << "left" << false << 0 << 2;
    // The kind counts as well as the group name. "w" is used by both kinds: counted together, "b3"
    // would be 4 of 5, but among the edge-blend outputs it is 2 of 3.
    QTest::newRow("blend group of three") << "b3" << false << 2 << 3;
    QTest::newRow("single assignment") << "solo" << false << -1 << 0;
    // A group with one member has nothing to split, so it gives no slice.
    QTest::newRow("lone group member") << "alone" << false << -1 << 0;
    QTest::newRow("assigned nowhere") << "nowhere" << false << -1 << 0;
}

void TestScreenOutputs::resolvedSlices()
{
    QFETCH(QString, id);
    QFETCH(bool, storedSlice);
    QFETCH(int, index);
    const auto assign = [](const QString &output, OutputGroupKind kind, const QString &group) {
        return OutputAssignment{output, OutputGroup{kind, group, 0}};
    };
    ScreenModel model;
    Screen hall = screen(QStringLiteral("hall"), ScreenRole::audience, {});
    // Members are interleaved on purpose. The index is the position within the group: "right" is
    // fourth in this list but second in its group, so its index is 1.
    hall.outputAssignments = {assign("solo", OutputGroupKind::single, ""),
                              assign("left", OutputGroupKind::grouped, "w"),
                              assign("b1", OutputGroupKind::edgeBlend, "w"),
                              assign("right", OutputGroupKind::grouped, "w"),
                              assign("alone", OutputGroupKind::grouped, "x"),
                              assign("b2", OutputGroupKind::edgeBlend, "w"),
                              assign("b3", OutputGroupKind::edgeBlend, "w")};
    // A later screen does not count: the first screen naming the output decides.
    Screen later = screen(QStringLiteral("later"), ScreenRole::audience, {});
    // Here "right" would be first of two and "solo" second of two. The expected 1 of 2 and no
    // slice hold only if this screen is ignored.
    later.outputAssignments = {assign("right", OutputGroupKind::grouped, "w"),
                               assign("solo", OutputGroupKind::grouped, "w")};
    model.screens = {hall, later};
    std::optional<SplitSlice> stored;
    if (storedSlice)
        stored = SplitSlice{1, 4, 0, 0, 0, 0};
    const std::optional<SplitSlice> slice = resolveWallSlice(model, id, stored);
    // An expected index of -1 stands for no slice, so presence is checked before the fields are
    // read.
    QCOMPARE(slice.has_value(), index >= 0);
    if (!slice)
        return;
    QCOMPARE(slice->index, index);
    // QTEST reads the expected value straight from the "count" column, which is why that column is
    // not fetched above.
    QTEST(slice->count, "count");
    QCOMPARE(slice->axis, 0);
}

// The stored mirrors A, B, A, C, B come back as B, C: the role's main display "A" is left out,
// repeats are dropped and the first-seen order is kept.
void TestScreenOutputs::mirrorDisplays()
{
    test::TempHome home;
    QSettings settings;
    QVERIFY(mirrorDisplaysForRole(settings, QStringLiteral("audience")).isEmpty());
    settings.setValue(QStringLiteral("screen/audienceDisplay"), QStringLiteral("A"));
    settings.setValue(QStringLiteral("screen/audienceMirrors"), QStringList{"A", "B", "A", "C", "B"});
    QCOMPARE(mirrorDisplaysForRole(settings, QStringLiteral("audience")), (QStringList{"B", "C"}));
}

// Supplies main() with an application object. The .moc include after it is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestScreenOutputs)
#include "tst_screenoutputs.moc"
