// Looks: their JSON, the candidates and the resolution per screen (layers, theme,
// stage layout), the active look with its working copy, and the library operations.

#include "engine/look.h"
#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"
#include "support/signallog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::SignalLog;
using qiv::test::textCue;

namespace {

// Text that does not parse gives an empty object instead of an error, so a slip in a JSON literal
// below shows up as a comparison against {}. Comparing the parsed objects leaves key order and
// spacing out of the result.
QJsonObject parse(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// Fields not passed in keep their defaults. An empty theme means the assignment names none, so the
// look's global theme applies to that screen.
LookScreenAssignment assignment(const QSet<LayerKind> &layers, const QString &theme = {})
{
    LookScreenAssignment a;
    a.visibleLayers = layers;
    a.themeID = theme;
    return a;
}

// The name is the id in upper case, so a look with id "A" is also named "A". The map's keys are
// screen ids.
Look look(const QString &id, const QMap<QString, LookScreenAssignment> &assignments,
          const QString &globalTheme = {})
{
    Look l;
    l.id = id;
    l.name = id.toUpper();
    l.screenAssignments = assignments;
    l.globalThemeID = globalTheme;
    return l;
}

QString compact(const QJsonArray &array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// Looks A and B and two cues, stored before the engine opens; B is the active look.
void seedLooks(EngineFixture &f)
{
    // The values go into the store while no engine is open, and reopen() then starts one that
    // reads them. Tests fetch f.engine() only after this call, because the engine from before is
    // gone.
    f.close();
    const Look a = look("A",
                        {{"audience-main", assignment({LayerKind::slide}, "bold-red")},
                         {"stage-main", assignment({LayerKind::props})}},
                        "minimal-white");
    // B leaves stage-main unassigned on purpose. That screen then shows what happens when the
    // active look has a global theme but no layers for a screen.
    const Look b = look("B", {{"audience-main", assignment({LayerKind::media, LayerKind::slide})}},
                        "bold-red");
    f.putStoredJson("looks", compact({lookToJson(a), lookToJson(b)}));
    f.putStoredJson("activeLookId", "B");
    Cue withLook = textCue("with look", 2, CueKind::custom);
    withLook.lookID = "A";
    Cue plain = textCue("plain", 2, CueKind::custom);
    plain.themeID = "bold-red";
    f.putRunningOrder({withLook, plain});
    f.reopen();
}

} // namespace

// The first four tests call only the free functions on looks built in memory. The later ones go
// through the engine, each with an EngineFixture of its own, so no test depends on what another
// one stored or activated. Two setters are told apart here: setActiveLook() keeps quiet when
// nothing would change, while setActiveLookId() takes a fresh copy and announces it on each call.
class TestLooks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // per row.
    void assignmentReading_data();
    void assignmentReading();
    void lookRoundTrip();
    void candidates();
    void resolutionPerScreen();
    void layersAndThemesFollowTheLiveCueThenTheActiveLook();
    void layersShownAnywayOnlyOnAudienceScreens();
    void withoutLooksScreensKeepTheirOwn();
    void workingCopyAndSetActiveLook();
    void upsertAndRemove();
    void setActiveLookIdCopiesAgainEveryTime();
    void clearActiveLook();
    void splitOutputToOwnScreen();
    void splitRefusals_data();
    void splitRefusals();
};

void TestLooks::assignmentReading_data()
{
    // "json" is what gets read and "written" is what must come out after reading and writing back.
    // The names and types have to match the QFETCH lines in the test, which is checked only at run
    // time.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("written");

    // A missing list is read as an empty set, not as the base layers, and is written out
    // explicitly as [].
    QTest::newRow("absent layers hide every layer")
            << QByteArray("{}") << QByteArray(R"({"visibleLayers":[]})");
    // Layer names are case-sensitive: "mask" stays and "Mask" is dropped. An empty themeID counts
    // as absent and is not written back.
    QTest::newRow("unknown layers skipped")
            << QByteArray(R"({"visibleLayers":["mask","Mask"],"themeID":"","stageLayoutID":"s"})")
            << QByteArray(R"({"visibleLayers":["mask"],"stageLayoutID":"s"})");
    // An unknown layer and an unknown value are treated differently. The key "nope" disappears
    // together with its value, while the known layer "slide" stays and its unknown "wipe" becomes
    // "cut".
    QTest::newRow("dissolve is crossfade")
            << QByteArray(
                       R"({"visibleLayers":[],"layerTransition":{"media":"dissolve","nope":"fade",)"
                       R"("slide":"wipe"}})")
            << QByteArray(
                       R"({"visibleLayers":[],"layerTransition":{"media":"crossfade","slide":"cut"}})");
    // The same rule holds for opacity and blend: a known layer with an unusable value keeps its
    // entry and takes the neutral value. Here "x" becomes 1 and "lighten" becomes "normal".
    QTest::newRow("opacity and blend")
            << QByteArray(R"({"visibleLayers":[],"layerOpacity":{"slide":0.5,"media":"x"},)"
                          R"("layerBlend":{"props":"screen","mask":"lighten"},"themeID":"t"})")
            << QByteArray(
                       R"({"visibleLayers":[],"themeID":"t","layerOpacity":{"slide":0.5,"media":1},)"
                       R"("layerBlend":{"props":"screen","mask":"normal"}})");
}

void TestLooks::assignmentReading()
{
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, written);
    QCOMPARE(lookScreenAssignmentToJson(lookScreenAssignmentFromJson(parse(json))), parse(written));
}

void TestLooks::lookRoundTrip()
{
    // An empty global theme is left out when written, whereas the name and the assignments are
    // always there, even when empty.
    const Look empty = lookFromJson(parse(R"({"id":"x","globalThemeID":""})"));
    QCOMPARE(lookToJson(empty), parse(R"({"id":"x","name":"","screenAssignments":{}})"));
    // The value 7 is no object, yet screen "a" stays assigned, with no visible layers. Assigned
    // with nothing visible is not the same as unassigned, where the screen would fall back to
    // other sources.
    const Look read = lookFromJson(
            parse(R"({"id":"l","name":"Worship","globalThemeID":"g","screenAssignments":{)"
                  R"("b":{"visibleLayers":["slide"]},"a":7}})"));
    // QMap keeps its keys sorted, hence "a" before "b" although the text has them the other way
    // round.
    QCOMPARE(read.screenAssignments.keys(), (QStringList{"a", "b"}));
    QVERIFY(read.screenAssignments.value("a").visibleLayers.isEmpty());
    // The first write already settles the odd input, so reading and writing once more must change
    // nothing.
    QCOMPARE(lookToJson(lookFromJson(lookToJson(read))), lookToJson(read));
    QCOMPARE(lookToJson(read).value("globalThemeID").toString(), QStringLiteral("g"));
}

void TestLooks::candidates()
{
    // Two looks share the id "A". The third differs by its global theme only, so picking it by
    // mistake would show as "Asecond" in the lists below.
    const QList<Look> looks = {look("A", {}), look("B", {}), look("A", {}, "second")};
    auto idsOf = [](const QList<Look> &list) {
        QStringList ids;
        for (const Look &l : list)
            ids.append(l.id + l.globalThemeID);
        return ids;
    };
    // The live cue's look id comes first, the active look's second. When both name the same look
    // it is listed once, and of the two entries with id "A" the first one counts.
    QCOMPARE(idsOf(lookCandidates(looks, "A", "A")), QStringList{"A"});
    QCOMPARE(idsOf(lookCandidates(looks, "", "")), QStringList());
    QCOMPARE(idsOf(lookCandidates(looks, "B", "A")), (QStringList{"B", "A"}));
    // An id that matches no look is skipped and does not block the other one.
    QCOMPARE(idsOf(lookCandidates(looks, "missing", "B")), QStringList{"B"});
    QCOMPARE(idsOf(lookCandidates(looks, "", "A")), QStringList{"A"});
}

void TestLooks::resolutionPerScreen()
{
    // Both looks assign s1, only B assigns s2, and neither assigns s3, which covers the three
    // outcomes.
    const QList<Look> looks = {look("A", {{"s1", assignment({LayerKind::slide})}}),
                               look("B", {{"s1", assignment({LayerKind::media})},
                                          {"s2", assignment({LayerKind::props})}})};
    // A stands first and assigns s1, so its layers are used alone; B's media layer is not merged
    // in.
    const auto s1 = resolveLookForScreen(looks, "A", "B", "s1");
    QVERIFY(s1);
    QCOMPARE(s1->id, QStringLiteral("A"));
    QCOMPARE(s1->assignment.visibleLayers, QSet<LayerKind>{LayerKind::slide});
    // A has nothing for s2, so B answers. The result carries B's id, its name and all of its
    // assignments, not just the one for this screen.
    const auto s2 = resolveLookForScreen(looks, "A", "B", "s2");
    QCOMPARE(s2->id, QStringLiteral("B"));
    QCOMPARE(s2->name, QStringLiteral("B"));
    QCOMPARE(s2->screenAssignments.size(), 2);
    QVERIFY(!resolveLookForScreen(looks, "A", "B", "s3"));
    LookScreenAssignment stage = assignment({LayerKind::slide});
    stage.stageLayoutID = QStringLiteral("band");
    const QList<Look> withStage = {look("C", {{"stage-main", stage}})};
    QCOMPARE(resolveLookForScreen(withStage, "", "C", "stage-main")->assignment.stageLayoutID,
             QStringLiteral("band"));
    // Being in the library is not enough: A assigns s1, but without a live or active id no look
    // applies.
    QVERIFY(!resolveLookForScreen(looks, "", "", "s1"));
}

void TestLooks::layersAndThemesFollowTheLiveCueThenTheActiveLook()
{
    // The live cue's look counts first, the active look next (the running order in the
    // library does not keep a cue's own look, so the order is shown on the free functions).
    const QList<Look> looks
            = {look("A",
                    {{"audience-main", assignment({LayerKind::slide}, "bold-red")},
                     {"stage-main", assignment({LayerKind::props})}},
                    "minimal-white"),
               look("B", {{"audience-main", assignment({LayerKind::media})}, {"side", {}}})};
    QCOMPARE(resolveLookForScreen(looks, "A", "B", "stage-main")->id, QStringLiteral("A"));
    // B lists "side" with a default assignment. That is enough for B to be chosen, even though it
    // makes no layer visible.
    QCOMPARE(resolveLookForScreen(looks, "A", "B", "side")->id, QStringLiteral("B"));
    // With the two ids swapped B wins on the same screen, so the order of the ids decides and not
    // the order in the list.
    QCOMPARE(resolveLookForScreen(looks, "B", "A", "audience-main")->assignment.visibleLayers,
             QSet<LayerKind>{LayerKind::media});

    EngineFixture f;
    seedLooks(f);
    RevozoruvEngine *e = f.engine();
    QCOMPARE(e->lookModel().activeLookId(), QStringLiteral("B"));
    QVERIFY(e->lookModel().activeLook());
    // No cue brings a look of its own at this point, so the results that follow rest on the active
    // look.
    QVERIFY(e->liveCueLookId().isEmpty());

    // B applies where it assigns, and its global theme everywhere.
    QCOMPARE(e->visibleLayersForScreen("audience-main"),
             (QSet<LayerKind>{LayerKind::media, LayerKind::slide}));
    // Layers and theme are resolved separately. B assigns nothing to stage-main, so the layers
    // fall back to the base set, while B's global theme still reaches the screen.
    QCOMPARE(e->visibleLayersForScreen("stage-main"), baseLayerSet());
    QCOMPARE(e->themeIdForScreen("stage-main"), QStringLiteral("bold-red"));
    QCOMPARE(e->themeForScreen("stage-main").id, QStringLiteral("bold-red"));
    e->live().setLive(1, 0);
    QCOMPARE(e->themeIdForScreen("audience-main"), QStringLiteral("bold-red"));

    // A look's assignment theme beats its global theme.
    e->setActiveLook("A");
    QCOMPARE(e->visibleLayersForScreen("audience-main"), QSet<LayerKind>{LayerKind::slide});
    QCOMPARE(e->visibleLayersForScreen("stage-main"), QSet<LayerKind>{LayerKind::props});
    QCOMPARE(e->themeIdForScreen("audience-main"), QStringLiteral("bold-red"));
    QCOMPARE(e->themeIdForScreen("stage-main"), QStringLiteral("minimal-white"));
    // A screen id that no look and no screen knows still gets the active look's global theme.
    QCOMPARE(e->themeIdForScreen("nowhere"), QStringLiteral("minimal-white"));
    QCOMPARE(e->lookModel().findLook("A")->screenAssignments.value("stage-main").stageLayoutID,
             QString());

    // An empty id switches the look off. Layers then come from the screen again and the theme from
    // the theme model's active theme.
    e->setActiveLook(QString());
    QCOMPARE(e->visibleLayersForScreen("audience-main"), baseLayerSet());
    QCOMPARE(e->themeIdForScreen("stage-main"), e->themeModel().activeTheme().id);
}

void TestLooks::layersShownAnywayOnlyOnAudienceScreens()
{
    EngineFixture f;
    seedLooks(f);
    RevozoruvEngine *e = f.engine();
    e->setActiveLook("A");
    // The sets are keyed by look id, and this changes the model's own map through a reference. The
    // layer is added to what the look shows, {slide} plus {messages}, when the visible layers are
    // asked for.
    e->lookModel().layersShownAnyway()["A"].insert(LayerKind::messages);
    QCOMPARE(e->visibleLayersForScreen("audience-main"),
             (QSet<LayerKind>{LayerKind::slide, LayerKind::messages}));
    // The same look applies to the stage screen, but its layers stay exactly as assigned.
    QCOMPARE(e->visibleLayersForScreen("stage-main"), QSet<LayerKind>{LayerKind::props});
    // The messages layer was recorded under A, so it has no effect while B is the active look.
    e->setActiveLook("B"); // B applies now
    QCOMPARE(e->visibleLayersForScreen("audience-main"),
             (QSet<LayerKind>{LayerKind::media, LayerKind::slide}));
    Look a = *e->lookModel().findLook("A");
    e->lookModel().upsertLook(a); // saving a look forgets what was shown anyway for it
    QVERIFY(!e->lookModel().layersShownAnyway().contains("A"));
}

void TestLooks::withoutLooksScreensKeepTheirOwn()
{
    EngineFixture f;
    RevozoruvEngine *e = f.engine();
    QVERIFY(e->lookModel().looks().isEmpty());
    // With no look in play the screen's own set is used, and a direct change to it is seen by the
    // next query.
    e->lookModel().screenModel().screens.first().visibleLayers.insert(LayerKind::mask);
    QVERIFY(e->visibleLayersForScreen("audience-main").contains(LayerKind::mask));
    // An unknown screen has no set of its own and gets the base layers.
    QCOMPARE(e->visibleLayersForScreen("unknown"), baseLayerSet());
    QCOMPARE(e->themeIdForScreen("audience-main"), QStringLiteral("default-dark"));
    QCOMPARE(e->themeForScreen("audience-main").id, QStringLiteral("default-dark"));

    // This look assigns no screen at all, so only its global theme can have an effect.
    Look only;
    only.id = "g";
    only.globalThemeID = "no-such-theme";
    e->lookModel().upsertLook(only);
    e->setActiveLook("g");
    // themeIdForScreen() hands on the id as the look gives it, without checking that such a theme
    // exists. themeForScreen() has to return a real theme and falls back to the active one.
    QCOMPARE(e->themeIdForScreen("audience-main"), QStringLiteral("no-such-theme"));
    QCOMPARE(e->themeForScreen("audience-main").id, e->themeModel().activeTheme().id);
}

void TestLooks::workingCopyAndSetActiveLook()
{
    EngineFixture f;
    seedLooks(f);
    RevozoruvEngine *e = f.engine();
    SignalLog &log = *new SignalLog(e); // owned by the engine
    // The log already listens to the engine, and add() puts the look model's named signals into
    // the same list. That is why themeChanged, which is not named here, turns up in the expected
    // names, and why their order can be compared.
    log.add(&e->lookModel(), {"looksChanged", "activeLookChanged", "stageLayoutsChanged", "screensChanged", "screensRestructured"});

    // The library entry changes; the screens keep the working copy.
    Look b = *e->lookModel().findLook("B");
    b.screenAssignments["audience-main"].visibleLayers = {LayerKind::announcements};
    e->lookModel().upsertLook(b);
    QCOMPARE(log.names(), QStringList{"looksChanged"});
    QCOMPARE(e->visibleLayersForScreen("audience-main"),
             (QSet<LayerKind>{LayerKind::media, LayerKind::slide}));
    // currentLooks() is the library with the working copy in place of the active entry: B at index
    // 1 still has media and slide, although the stored B now has announcements.
    QCOMPARE(e->currentLooks().at(1).screenAssignments.value("audience-main").visibleLayers,
             (QSet<LayerKind>{LayerKind::media, LayerKind::slide}));

    log.clear();
    // The id stays "B", but the library entry differs from the working copy, so this counts as a
    // change and takes the new version. The repeat a few lines down finds both equal and emits
    // nothing.
    e->setActiveLook("B");
    QCOMPARE(log.names(), (QStringList{"activeLookChanged", "themeChanged"}));
    QCOMPARE(e->visibleLayersForScreen("audience-main"), QSet<LayerKind>{LayerKind::announcements});
    log.clear();
    e->setActiveLook("B");
    QVERIFY(log.names().isEmpty());

    e->setActiveLook("A");
    QCOMPARE(log.names(), (QStringList{"activeLookChanged", "themeChanged"}));
    QCOMPARE(f.storedJson("activeLookId"), QStringLiteral("A"));

    // A dangling id keeps the id and drops the working copy.
    e->setActiveLook("gone");
    QVERIFY(!e->lookModel().activeLook());
    e = f.reopen();
    QCOMPARE(e->lookModel().activeLookId(), QStringLiteral("gone"));
    QVERIFY(!e->lookModel().activeLook());
    // The edited B was stored by upsertLook() itself, with no separate save, so it survives the
    // restart.
    QCOMPARE(e->lookModel().findLook("B")->screenAssignments.value("audience-main").visibleLayers,
             QSet<LayerKind>{LayerKind::announcements});
}

void TestLooks::upsertAndRemove()
{
    EngineFixture f;
    seedLooks(f);
    RevozoruvEngine *e = f.engine();
    // Recorded for B, so the checks below can see that removing a look also drops the layers shown
    // anyway for it.
    e->lookModel().layersShownAnyway()["B"].insert(LayerKind::mask);
    SignalLog &log = *new SignalLog(e); // owned by the engine
    log.add(&e->lookModel(), {"looksChanged", "activeLookChanged", "stageLayoutsChanged", "screensChanged", "screensRestructured"});
    // Removing a look that is not active leaves the active id alone, so activeLookChanged must be
    // missing from the list.
    e->removeLook("A");
    QCOMPARE(log.names(), (QStringList{"looksChanged", "themeChanged"}));
    QCOMPARE(e->lookModel().activeLookId(), QStringLiteral("B")); // not the active one
    // Removing the active look also clears the active id, the working copy and the stored id.
    // Otherwise the next start would open with an id that no look has.
    e->removeLook("B");
    QVERIFY(e->lookModel().activeLookId().isEmpty());
    QVERIFY(!e->lookModel().activeLook());
    QVERIFY(e->lookModel().layersShownAnyway().isEmpty());
    QCOMPARE(f.storedJson("activeLookId"), QString());
    // An emptied library is stored as an empty array.
    QCOMPARE(f.storedJson("looks"), QStringLiteral("[]"));
    e = f.reopen();
    QVERIFY(e->lookModel().looks().isEmpty());
    QVERIFY(e->lookModel().activeLookId().isEmpty());
}

void TestLooks::setActiveLookIdCopiesAgainEveryTime()
{
    EngineFixture f;
    seedLooks(f);
    RevozoruvEngine *e = f.engine();
    SignalLog &log = *new SignalLog(e); // owned by the engine
    log.add(&e->lookModel(), {"looksChanged", "activeLookChanged", "stageLayoutsChanged", "screensChanged", "screensRestructured"});

    // A saved version of the live look waits for the next activation.
    Look b = *e->lookModel().findLook("B");
    b.screenAssignments["audience-main"].visibleLayers = {LayerKind::props};
    e->lookModel().upsertLook(b);
    QCOMPARE(e->visibleLayersForScreen("audience-main"),
             (QSet<LayerKind>{LayerKind::media, LayerKind::slide}));

    // The layer is recorded for A although B is about to be activated. The empty map below shows
    // that activation forgets these layers for every look, not just for the one activated.
    e->lookModel().layersShownAnyway()["A"].insert(LayerKind::messages);
    log.clear();
    e->setActiveLookId("B"); // already the active id
    QCOMPARE(log.names(), (QStringList{"activeLookChanged", "themeChanged"}));
    QCOMPARE(e->visibleLayersForScreen("audience-main"), QSet<LayerKind>{LayerKind::props});
    QVERIFY(e->lookModel().layersShownAnyway().isEmpty());
    // Nothing has changed since the last call, yet both signals come again. setActiveLook() would
    // stay silent here.
    log.clear();
    e->setActiveLookId("B");
    QCOMPARE(log.names(), (QStringList{"activeLookChanged", "themeChanged"}));

    e->setActiveLookId("A");
    QCOMPARE(f.storedJson("activeLookId"), QStringLiteral("A")); // the id itself, not JSON
    QCOMPARE(e->lookModel().activeLook()->id, QStringLiteral("A"));
    // An id without a look is accepted and stored, but there is nothing to copy, so no working
    // copy is left.
    e->setActiveLookId("nowhere");
    QCOMPARE(e->lookModel().activeLookId(), QStringLiteral("nowhere"));
    QVERIFY(!e->lookModel().activeLook());
    e = f.reopen();
    QCOMPARE(e->lookModel().activeLookId(), QStringLiteral("nowhere"));
}

void TestLooks::clearActiveLook()
{
    EngineFixture f;
    seedLooks(f);
    RevozoruvEngine *e = f.engine();
    e->lookModel().layersShownAnyway()["B"].insert(LayerKind::mask);
    SignalLog &log = *new SignalLog(e); // owned by the engine
    log.add(&e->lookModel(), {"looksChanged", "activeLookChanged", "stageLayoutsChanged", "screensChanged", "screensRestructured"});
    e->takeLookOff();
    QCOMPARE(log.names(), (QStringList{"activeLookChanged", "themeChanged"}));
    QVERIFY(e->lookModel().activeLookId().isEmpty());
    QVERIFY(!e->lookModel().activeLook());
    QVERIFY(e->lookModel().layersShownAnyway().isEmpty());
    QCOMPARE(f.storedJson("activeLookId"), QString());
    QCOMPARE(e->lookModel().looks().size(), 2); // the library keeps the look
    log.clear();
    // With no look active a second call has nothing to take off and emits nothing.
    e->takeLookOff();
    QVERIFY(log.names().isEmpty());
    e = f.reopen();
    QVERIFY(e->lookModel().activeLookId().isEmpty());
}

void TestLooks::splitOutputToOwnScreen()
{
    EngineFixture f;
    RevozoruvEngine *e = f.engine();
    // This is a reference into the running engine's model. After reopen() it must not be used any
    // more, which is why the restart check below fetches the model again.
    ScreenModel &model = e->lookModel().screenModel();
    // Both new outputs join audience-main next to the one it already has, so it starts with three
    // outputs and keeps two after the split.
    const QString foyer = model.addOutput(ScreenRole::audience, "Foyer TV");
    const QString side = model.addOutput(ScreenRole::audience, "Side");
    model.screens.first().visibleLayers = {LayerKind::slide, LayerKind::videoInput};
    // Assigning to the screen's field changes memory only; saveScreens() brings it into the store.
    e->lookModel().saveScreens();
    LookScreenAssignment warm = assignment({LayerKind::media}, "bold-red");
    warm.layerOpacity.insert(LayerKind::media, 0.4);
    e->lookModel().upsertLook(look("A", {{"audience-main", warm}, {"stage-main", assignment({})}}));
    // B assigns only stage-main, so the split must leave it without an entry for the new screen.
    e->lookModel().upsertLook(look("B", {{"stage-main", assignment({LayerKind::props})}}));
    e->setActiveLookId("A");
    // The screens still show A as it was made live; the library copy then changes.
    Look a = *e->lookModel().findLook("A");
    // From here on the library says minimal-white and the working copy bold-red. The two themes
    // tell later which version each assignment was copied from.
    a.screenAssignments["audience-main"].themeID = "minimal-white";
    e->lookModel().upsertLook(a);

    SignalLog &log = *new SignalLog(e); // owned by the engine
    log.add(&e->lookModel(), {"looksChanged", "activeLookChanged", "stageLayoutsChanged", "screensChanged", "screensRestructured"});
    // The output moves to a screen of its own. The new id is the old screen's id plus the first
    // free number, here 2.
    const QString id = e->lookModel().splitOutputToOwnScreen(foyer);
    QCOMPARE(id, QStringLiteral("audience-main-2"));
    // screensRestructured comes last, after the screens and the looks have both been announced, so
    // its listeners find the two in step.
    QCOMPARE(log.names(), (QStringList{"screensChanged", "looksChanged", "screensRestructured"}));

    QCOMPARE(model.screens.size(), 3);
    const Screen &made = model.screens.last();
    QCOMPARE(made.id, id);
    QCOMPARE(made.role, ScreenRole::audience);
    // These are the layers of the screen itself, copied from the old one. What is actually shown
    // on the new screen is decided by look A and is only media, as checked further down.
    QCOMPARE(made.visibleLayers, (QSet<LayerKind>{LayerKind::slide, LayerKind::videoInput}));
    QCOMPARE(made.outputAssignments.size(), 1);
    QCOMPARE(made.outputAssignments.first().outputID, foyer);
    QVERIFY(!made.multiviewSourceScreenIDs);
    // Named after the output, which the name rule of two audience screens then numbers.
    QCOMPARE(made.name, QStringLiteral("Audience Screen 2"));
    const Screen &kept = model.screens.first();
    QCOMPARE(kept.name, QStringLiteral("Audience Screen 1"));
    QCOMPARE(kept.outputAssignments.size(), 2);
    QCOMPARE(kept.outputAssignments.at(1).outputID, side);

    // Every look that assigns the old screen assigns the new one alike; the active copy too.
    QCOMPARE(lookScreenAssignmentToJson(e->lookModel().findLook("A")->screenAssignments.value(id)),
             lookScreenAssignmentToJson(
                     e->lookModel().findLook("A")->screenAssignments.value("audience-main")));
    QCOMPARE(e->lookModel().findLook("A")->screenAssignments.value(id).themeID,
             QStringLiteral("minimal-white"));
    QVERIFY(!e->lookModel().findLook("B")->screenAssignments.contains(id));
    QCOMPARE(e->lookModel().activeLook()->screenAssignments.value(id).themeID,
             QStringLiteral("bold-red"));
    QCOMPARE(e->visibleLayersForScreen(id), QSet<LayerKind>{LayerKind::media});
    QCOMPARE(e->themeIdForScreen(id), QStringLiteral("bold-red"));

    // Stored: after a restart the screens and the looks read back the same.
    e = f.reopen();
    const ScreenModel &read = e->lookModel().screenModel();
    QCOMPARE(read.screens.size(), 3);
    QCOMPARE(read.screens.last().id, id);
    QCOMPARE(read.screenIdForOutput(foyer), id);
    // The opacity shows that the whole assignment was copied and stored, not just its layers and
    // theme.
    QCOMPARE(e->lookModel().findLook("A")->screenAssignments.value(id).layerOpacity.value(
                     LayerKind::media),
             0.4);

    // A second split of the same role takes the next free number.
    const QString other = e->lookModel().splitOutputToOwnScreen(side);
    QCOMPARE(other, QStringLiteral("audience-main-3"));
}

void TestLooks::splitRefusals_data()
{
    QTest::addColumn<QString>("outputId");
    QTest::addColumn<bool>("dropFromList");
    // Splitting here would leave the old screen with no output at all.
    QTest::newRow("the screen's only output") << QStringLiteral("stage-1") << false;
    QTest::newRow("no screen carries it") << QStringLiteral("nowhere-1") << false;
    // "audience-2" is the id that Foyer TV gets in the test. The flag removes it from the output
    // list while the screen still carries it, so the two disagree.
    QTest::newRow("not in the output list") << QStringLiteral("audience-2") << true;
}

void TestLooks::splitRefusals()
{
    QFETCH(QString, outputId);
    QFETCH(bool, dropFromList);
    EngineFixture f;
    RevozoruvEngine *e = f.engine();
    ScreenModel &model = e->lookModel().screenModel();
    model.addOutput(ScreenRole::audience, "Foyer TV");
    if (dropFromList)
        model.outputs.removeIf([](const Output &o) { return o.id == "audience-2"; });
    e->lookModel().upsertLook(look("A", {{"audience-main", assignment({LayerKind::slide})}}));
    // Taken after the setup has done its own writes, so any difference later can only come from
    // the split.
    const QString screensBefore = f.storedJson("screens");
    const QString looksBefore = f.storedJson("looks");
    const int countBefore = int(model.screens.size());
    SignalLog &log = *new SignalLog(e); // owned by the engine
    log.add(&e->lookModel(), {"looksChanged", "activeLookChanged", "stageLayoutsChanged", "screensChanged", "screensRestructured"});
    // A refusal is an empty id and nothing else: no signal, no changed screen and no write to the
    // store.
    QVERIFY(e->lookModel().splitOutputToOwnScreen(outputId).isEmpty());
    QVERIFY(log.names().isEmpty());
    QCOMPARE(int(model.screens.size()), countBefore);
    QCOMPARE(model.screens.first().outputAssignments.size(), 2);
    QCOMPARE(f.storedJson("screens"), screensBefore);
    QCOMPARE(f.storedJson("looks"), looksBefore);
}

// The tests need an event loop but no GUI, so a QCoreApplication is enough and no display is
// required.
QTEST_GUILESS_MAIN(TestLooks)
#include "tst_looks.moc"
