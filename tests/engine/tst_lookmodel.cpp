// The looks, stage layouts and screens on their own, on a real store: each edit stored and
// announced as the engine relies on, the working copy of the active look against the live
// cue's look, and a second model reading back what the first one wrote.

#include "engine/lookmodel.h"
#include "support/signallog.h"
#include "support/tempstore.h"

#include <QTest>

using namespace qiv;
using qiv::test::SignalLog;
using qiv::test::TempStore;

namespace {

struct Fixture : TempStore
{
    Fixture() { model.load(); }

    LookModel model{store};
};

Look look(const QString &id, const QString &screenId, const QSet<LayerKind> &layers)
{
    Look l;
    l.id = id;
    l.name = id.toUpper();
    l.screenAssignments[screenId].visibleLayers = layers;
    return l;
}

QStringList ids(const QList<StageLayout> &layouts)
{
    QStringList list;
    for (const StageLayout &layout : layouts)
        list.append(layout.id);
    return list;
}

} // namespace

class TestLookModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void looksAreStoredAndAnnounced();
    void giveWayToTheme_data();
    void giveWayToTheme();
    void workingCopyAndTheLiveCuesLook();
    void stageLayoutsAreStoredAndAnnounced();
    void splitOutputAnnouncesOnceItIsStored();
};

void TestLookModel::looksAreStoredAndAnnounced()
{
    Fixture f;
    SignalLog log(&f.model);
    f.model.upsertLook(look("A", "audience-main", {LayerKind::slide}));
    f.model.upsertLook(look("B", "audience-main", {LayerKind::media}));
    QCOMPARE(log.names(), QStringList(2, QStringLiteral("looksChanged")));

    log.clear();
    QVERIFY(f.model.setActiveLook("B"));
    QVERIFY(!f.model.setActiveLook("B")); // the same id and an equal copy
    QCOMPARE(log.names(), QStringList{"activeLookChanged"});
    QCOMPARE(f.store.getJson("activeLookId"), QStringLiteral("B"));

    // A saved version waits for the next activation, which then announces.
    f.model.upsertLook(look("B", "audience-main", {LayerKind::props}));
    QCOMPARE(f.model.activeLook()->screenAssignments.value("audience-main").visibleLayers,
             QSet<LayerKind>{LayerKind::media});
    log.clear();
    QVERIFY(f.model.setActiveLook("B"));
    QCOMPARE(log.names(), QStringList{"activeLookChanged"});
    QCOMPARE(f.model.activeLook()->screenAssignments.value("audience-main").visibleLayers,
             QSet<LayerKind>{LayerKind::props});

    // setActiveLookId announces every time and drops the layer overrides.
    f.model.layersShownAnyway()["A"].insert(LayerKind::messages);
    log.clear();
    f.model.setActiveLookId("B");
    QCOMPARE(log.names(), QStringList{"activeLookChanged"});
    QVERIFY(f.model.layersShownAnyway().isEmpty());

    {
        LookModel reread(f.store);
        reread.load();
        QCOMPARE(reread.looks().size(), 2);
        QCOMPARE(reread.activeLookId(), QStringLiteral("B"));
        QCOMPARE(reread.findLook("B")->screenAssignments.value("audience-main").visibleLayers,
                 QSet<LayerKind>{LayerKind::props});
        QVERIFY(!reread.findLook("C"));
    }

    // Removing the active look takes it off; the model announces only the library's change.
    log.clear();
    f.model.removeLook("B");
    QCOMPARE(log.names(), QStringList{"looksChanged"});
    QVERIFY(f.model.activeLookId().isEmpty());
    QVERIFY(!f.model.activeLook());
    QVERIFY(!f.model.takeLookOff());
    QCOMPARE(log.names(), QStringList{"looksChanged"});
    LookModel reread(f.store);
    reread.load();
    QCOMPARE(reread.looks().size(), 1);
    QVERIFY(reread.activeLookId().isEmpty());

    // A dangling active id keeps the id without a copy; taking it off announces.
    f.model.setActiveLookId("gone");
    QVERIFY(!f.model.activeLook());
    log.clear();
    QVERIFY(f.model.takeLookOff());
    QCOMPARE(log.names(), QStringList{"activeLookChanged"});
    QCOMPARE(f.store.getJson("activeLookId"), QString());
}

void TestLookModel::giveWayToTheme_data()
{
    QTest::addColumn<QString>("activeId");
    QTest::addColumn<bool>("announced");
    QTest::newRow("a look is active") << QStringLiteral("A") << true;
    QTest::newRow("a dangling id") << QStringLiteral("gone") << true;
    QTest::newRow("no look") << QString() << false;
}

void TestLookModel::giveWayToTheme()
{
    QFETCH(QString, activeId);
    QFETCH(bool, announced);
    Fixture f;
    f.model.upsertLook(look("A", "audience-main", {LayerKind::slide}));
    f.model.setActiveLookId(activeId);
    f.model.layersShownAnyway()["A"].insert(LayerKind::mask);
    SignalLog log(&f.model);
    f.model.giveWayToTheme();
    QCOMPARE(log.names(), announced ? QStringList{"activeLookChanged"} : QStringList());
    QVERIFY(f.model.activeLookId().isEmpty());
    QVERIFY(!f.model.activeLook());
    QVERIFY(f.model.layersShownAnyway().isEmpty());
    QCOMPARE(f.store.getJson("activeLookId"), QString());
    QCOMPARE(f.model.looks().size(), 1); // the library keeps the look
}

void TestLookModel::workingCopyAndTheLiveCuesLook()
{
    Fixture f;
    f.model.upsertLook(look("A", "audience-main", {LayerKind::slide}));
    Look b = look("B", "audience-main", {LayerKind::media});
    b.screenAssignments["stage-main"].visibleLayers = {LayerKind::props};
    f.model.upsertLook(b);
    f.model.setActiveLookId("B");
    b.screenAssignments["audience-main"].visibleLayers = {LayerKind::announcements};
    f.model.upsertLook(b);

    // The screens show the working copy of B, but where the live cue's own look is B.
    QCOMPARE(f.model.currentLooks(QString())
                     .at(1)
                     .screenAssignments.value("audience-main")
                     .visibleLayers,
             QSet<LayerKind>{LayerKind::media});
    QCOMPARE(f.model.currentLooks("B").at(1).screenAssignments.value("audience-main").visibleLayers,
             QSet<LayerKind>{LayerKind::announcements});
    QCOMPARE(f.model.visibleLayersForScreen("audience-main", QString()),
             QSet<LayerKind>{LayerKind::media});

    // The live cue's look counts first where it assigns the screen, the active look next.
    QCOMPARE(f.model.resolveForScreen("audience-main", "A")->id, QStringLiteral("A"));
    QCOMPARE(f.model.visibleLayersForScreen("audience-main", "A"),
             QSet<LayerKind>{LayerKind::slide});
    QCOMPARE(f.model.visibleLayersForScreen("stage-main", "A"), QSet<LayerKind>{LayerKind::props});

    // Layers shown anyway reach the audience screens only.
    f.model.layersShownAnyway()["B"].insert(LayerKind::messages);
    QCOMPARE(f.model.visibleLayersForScreen("audience-main", QString()),
             (QSet<LayerKind>{LayerKind::media, LayerKind::messages}));
    QCOMPARE(f.model.visibleLayersForScreen("stage-main", QString()),
             QSet<LayerKind>{LayerKind::props});

    // Without a look that assigns it, a screen keeps its own layers.
    f.model.takeLookOff();
    f.model.screenModel().screens.first().visibleLayers.insert(LayerKind::mask);
    QVERIFY(f.model.visibleLayersForScreen("audience-main", QString()).contains(LayerKind::mask));
    QCOMPARE(f.model.visibleLayersForScreen("unknown", QString()), baseLayerSet());
}

void TestLookModel::stageLayoutsAreStoredAndAnnounced()
{
    Fixture f;
    QCOMPARE(ids(f.model.stageLayouts()), QStringList{"default"});
    QCOMPARE(f.model.activeStageLayoutId(), QStringLiteral("default"));
    SignalLog log(&f.model);
    f.model.removeStageLayout("default"); // the last layout stays
    QVERIFY(log.names().isEmpty());

    StageLayout band;
    band.id = QStringLiteral("band");
    band.name = QStringLiteral("Band");
    f.model.upsertStageLayout(band);
    f.model.setActiveStageLayout("band");
    f.model.removeStageLayout("none");
    QCOMPARE(log.names(), QStringList(2, QStringLiteral("stageLayoutsChanged")));
    QCOMPARE(f.store.getJson("activeStageLayoutId"), QStringLiteral("band"));

    // A removed active layout hands over to the first one.
    log.clear();
    f.model.removeStageLayout("band");
    QCOMPARE(log.names(), QStringList{"stageLayoutsChanged"});
    QCOMPARE(f.model.activeStageLayoutId(), QStringLiteral("default"));
    f.model.upsertStageLayout(band);

    LookModel reread(f.store);
    reread.load();
    QCOMPARE(ids(reread.stageLayouts()), (QStringList{"default", "band"}));
    QCOMPARE(reread.activeStageLayoutId(), QStringLiteral("default"));
}

void TestLookModel::splitOutputAnnouncesOnceItIsStored()
{
    Fixture f;
    const QString foyer = f.model.screenModel().addOutput(ScreenRole::audience, "Foyer TV");
    f.model.saveScreens();
    f.model.upsertLook(look("A", "audience-main", {LayerKind::media}));
    f.model.setActiveLookId("A");

    SignalLog log(&f.model);
    QVERIFY(f.model.splitOutputToOwnScreen("stage").isEmpty()); // the screen's only output
    QVERIFY(log.names().isEmpty());

    // Whoever hears the signals reads the new screen back from the store.
    QStringList stored;
    connect(&f.model, &LookModel::screensRestructured, this, [&] {
        LookModel reread(f.store);
        reread.load();
        stored.append(reread.screenModel().screenIdForOutput(foyer));
        stored.append(reread.findLook("A")->screenAssignments.keys());
    });
    const QString id = f.model.splitOutputToOwnScreen(foyer);
    QCOMPARE(id, QStringLiteral("audience-main-2"));
    QCOMPARE(log.names(), (QStringList{"screensChanged", "looksChanged", "screensRestructured"}));
    QCOMPARE(stored, (QStringList{id, "audience-main", id}));
    QCOMPARE(f.model.activeLook()->screenAssignments.value(id).visibleLayers,
             QSet<LayerKind>{LayerKind::media});
}

QTEST_GUILESS_MAIN(TestLookModel)
#include "tst_lookmodel.moc"
