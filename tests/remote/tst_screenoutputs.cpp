// Stored output records, mirror ids, the audience screen and the lower-third states a screen
// shows.

#include "engine/revozoruvengine.h"
#include "remote/screenoutputsettings.h"
#include "support/enginefixture.h"

#include <QSettings>
#include <QTest>

using namespace qiv;

namespace {

// Uses the id as the name too and gives each output id a default-constructed OutputGroup, so a
// test varies just the id, the role and the assigned outputs.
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

// Tests that touch stored records or an engine create a TempHome or an EngineFixture first. The
// map of cleared layers comes from a static accessor and not from a local object, so the test that
// fills it also empties it.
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
};

// Loading an id that has no record yet gives a usable default: the id doubles as the name, and the
// output is enabled in borderless fullscreen.
void TestScreenOutputs::loadsDefaultAndRoundTrips()
{
    test::TempHome home;
    Output stage = loadScreenOutput(QStringLiteral("stage"));
    QCOMPARE(stage.id, QStringLiteral("stage"));
    QCOMPARE(stage.name, QStringLiteral("stage"));
    QVERIFY(stage.enabled);
    QCOMPARE(stage.fullscreenMode, FullscreenMode::borderlessFullscreen);

    // These three values differ from what was loaded or left unset, so a save that dropped one
    // would show up below.
    stage.fullscreenMode = FullscreenMode::windowed;
    stage.hiddenLayers = QStringList{QStringLiteral("media")};
    stage.colorAdjustments = ColorAdjustments{0.1, 1.2, 0.9};
    saveScreenOutput(QStringLiteral("stage"), stage);
    const Output back = loadScreenOutput(QStringLiteral("stage"));
    QCOMPARE(back.id, QStringLiteral("stage"));
    QCOMPARE(back.fullscreenMode, FullscreenMode::windowed);
    QCOMPARE(back.hiddenLayers, stage.hiddenLayers);
    // QVERIFY leaves the function on failure, so the next line never dereferences an empty
    // optional. The 1.2 is the second value of the initializer and must come back as the
    // saturation.
    QVERIFY(back.colorAdjustments);
    QCOMPARE(back.colorAdjustments->saturation, 1.2);
}

void TestScreenOutputs::invalidRecordReadsAsEmptyObject()
{
    test::TempHome home;
    // Writes the raw setting directly, because saveScreenOutput could not produce broken JSON. A
    // record that is present but unreadable differs from an absent one: the id stays empty and
    // does not fall back to the requested "audience".
    QSettings().setValue(QStringLiteral("screen/output/audience"), QByteArray("{not json"));
    const Output out = loadScreenOutput(QStringLiteral("audience"));
    QVERIFY(out.id.isEmpty());
    QVERIFY(out.enabled);
}

void TestScreenOutputs::baseIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("base");
    QTest::newRow("plain") << "audience"
                           << "audience";
    QTest::newRow("mirror") << "audience-mirror-2"
                            << "audience";
    // With the marker at position 0, cutting there would leave an empty base, so the id is kept
    // whole.
    QTest::newRow("marker first") << "-mirror-3"
                                  << "-mirror-3";
    // The cut is made at the first marker. Cutting at the last one would give "stage-mirror-1",
    // which is still a mirror id.
    QTest::newRow("two markers") << "stage-mirror-1-mirror-2"
                                 << "stage";
}

void TestScreenOutputs::baseIds()
{
    QFETCH(QString, id);
    QFETCH(QString, base);
    QCOMPARE(baseOutputId(id), base);
}

// A true result from screenRoleIncludes means the layer is hidden on that output: "bible" is in
// the stored list and gives true, "slide" is not and gives false.
void TestScreenOutputs::hiddenLayersFromRecord()
{
    test::TempHome home;
    Output audience = loadScreenOutput(QStringLiteral("audience"));
    audience.hiddenLayers = QStringList{QStringLiteral("bible")};
    saveScreenOutput(QStringLiteral("audience"), audience);
    QVERIFY(screenRoleIncludes(QStringLiteral("audience"), QStringLiteral("bible")));
    QVERIFY(!screenRoleIncludes(QStringLiteral("audience"), QStringLiteral("slide")));
    // A mirror reads its own record for stored hidden layers.
    QVERIFY(!screenRoleIncludes(QStringLiteral("audience-mirror-1"), QStringLiteral("bible")));
    // isLayerHiddenOn looks at switched-off layers and ignores the stored list, so the same layer
    // reads as not hidden here.
    QVERIFY(!isLayerHiddenOn(QStringLiteral("audience"), QStringLiteral("bible")));
}

void TestScreenOutputs::switchedOffLayers()
{
    test::TempHome home;
    // Must be a reference: the functions under test read the engine's own map, and edits to a copy
    // would not reach them.
    auto &cleared = RevozoruvEngine::clearedLayersByScreen();
    cleared.clear();
    cleared[QStringLiteral("audience")].insert(QStringLiteral("media"));
    // This id is its own base, as baseIds shows, so its entry sits under the full id.
    cleared[QStringLiteral("-mirror-3")].insert(QStringLiteral("slide"));
    QVERIFY(isLayerHiddenOn(QStringLiteral("audience"), QStringLiteral("media")));
    // The lookup goes through the base id: "audience-mirror-2" becomes "audience" and finds that
    // entry. Layer names are compared with case, so "Media" finds nothing.
    QVERIFY(isLayerHiddenOn(QStringLiteral("audience-mirror-2"), QStringLiteral("media")));
    QVERIFY(!isLayerHiddenOn(QStringLiteral("audience"), QStringLiteral("Media")));
    QVERIFY(!isLayerHiddenOn(QStringLiteral("stage"), QStringLiteral("media")));
    QVERIFY(isLayerHiddenOn(QStringLiteral("-mirror-3"), QStringLiteral("slide")));
    // Stored or switched off: either hides the layer.
    QVERIFY(screenRoleIncludes(QStringLiteral("audience-mirror-2"), QStringLiteral("media")));
    // With the map empty the same query turns false, which proves that the hit above came from the
    // map and not from a stored record.
    cleared.clear();
    QVERIFY(!screenRoleIncludes(QStringLiteral("audience-mirror-2"), QStringLiteral("media")));
}

void TestScreenOutputs::audienceScreenPrefersAssignment()
{
    test::EngineFixture fixture;
    ScreenModel &model = fixture->screenModel();
    // The list is replaced inside the engine's own model, so audienceScreenId sees each change at
    // once.
    model.screens
            = {screen(QStringLiteral("aud"), ScreenRole::audience, {QStringLiteral("o1")}),
               screen(QStringLiteral("stg"), ScreenRole::stage, {QStringLiteral("audience")})};
    // Being assigned the output "audience" outranks the role: the stage screen wins although
    // another screen has the audience role.
    QCOMPARE(audienceScreenId(fixture.engine()), QStringLiteral("stg"));
    model.screens.removeLast();
    QCOMPARE(audienceScreenId(fixture.engine()), QStringLiteral("aud"));
    model.screens = {screen(QStringLiteral("stg"), ScreenRole::stage, {})};
    // With neither the assignment nor the role present, the result is an empty id.
    QCOMPARE(audienceScreenId(fixture.engine()), QString());
    QCOMPARE(screensOfKind(model, int(ScreenRole::stage)).size(), 1);
}

void TestScreenOutputs::screenObjectsFollowLowerThirds()
{
    test::EngineFixture fixture;
    QVERIFY(screenObjectsById(fixture.engine(), QString(), true, true).isEmpty());
    LowerThird banner;
    banner.id = QStringLiteral("lt1");
    banner.title = QStringLiteral("Pastor");
    banner.autoHideSeconds = 5;
    fixture->saveLowerThird(banner);
    fixture->showLowerThird(QStringLiteral("lt1"));
    // Taken from the engine, since the show time is part of the state's id and the base of its end
    // time.
    const qint64 shownAt = fixture->lowerThirdShownAtMs();

    const auto objects = screenObjectsById(fixture.engine(), QString(), true, true);
    QCOMPARE(objects.size(), 1);
    const auto &state = objects.first();
    QCOMPARE(state.id, QStringLiteral("in-lt1-%1").arg(shownAt));
    QCOMPARE(state.startMs, shownAt);
    // Auto-hide is in seconds and the end in milliseconds: 5 s gives shownAt + 5000.
    QCOMPARE(state.endMs, std::optional<qint64>(shownAt + 5000));
    QVERIFY(!state.group.objects.isEmpty());
    // The first flag alone decides here: with it false, a banner that is showing yields no state.
    QVERIFY(screenObjectsById(fixture.engine(), QString(), false, true).isEmpty());

    // Hiding does not empty the list. The entrance state is replaced by an exit state that ends at
    // the hide time, so the exit can still be drawn.
    fixture->hideLowerThird();
    const auto after = screenObjectsById(fixture.engine(), QString(), true, true);
    QCOMPARE(after.size(), 1);
    QVERIFY(after.first().id.startsWith(QLatin1String("out-lt1-")));
    QCOMPARE(after.first().endMs, std::optional<qint64>(fixture->lowerThirdHiddenAtMs()));
}

QTEST_MAIN(TestScreenOutputs)
#include "tst_screenoutputs.moc"
