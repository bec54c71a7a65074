// Loading screens, outputs, looks and stage layouts from the library, and bringing
// older settings and stores into the current form, once.

#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTest>

using namespace qiv;
using qiv::test::EngineFixture;

namespace {

// The same compact form as the stored values, so a test can compare them as plain text.
QString compact(const QJsonArray &array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// Keeps the order of the model, so comparing the list checks order and duplicates as well as the
// ids.
QStringList layoutIds(const RevozoruvEngine &e)
{
    QStringList ids;
    for (const StageLayout &l : e.lookModel().stageLayouts())
        ids.append(l.id);
    return ids;
}

// One "id|name|kind" row for each output lets a single comparison cover order, renaming and change
// of kind.
QStringList outputRows(const ScreenModel &model)
{
    QStringList rows;
    for (const Output &o : model.outputs)
        rows.append(o.id + u'|' + o.name + u'|' + outputKindKey(o.kind));
    return rows;
}

// The last field joins the assigned output ids with commas and is empty when a screen has none, as
// in "a1|Audience Screen 1|".
QStringList screenRows(const ScreenModel &model)
{
    QStringList rows;
    for (const Screen &s : model.screens) {
        QStringList outputs;
        for (const OutputAssignment &a : s.outputAssignments)
            outputs.append(a.outputID);
        rows.append(s.id + u'|' + s.name + u'|' + outputs.join(u','));
    }
    return rows;
}

// Starts from a StageLayout with its own defaults and changes the id and name, so the text has the
// shape toJson() writes.
QString layoutJson(const QString &id, const QString &name)
{
    StageLayout l;
    l.id = id;
    l.name = name;
    return QString::fromUtf8(QJsonDocument(l.toJson()).toJson(QJsonDocument::Compact));
}

} // namespace

// Most tests close the engine, put older values in the store or settings, and reopen so that
// loading has to convert them. Reopening a second time shows whether the conversion is repeated.
// Pointers from before a reopen are replaced by the one it returns.
class TestMigration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void newLibrary();
    void singleStageLayoutFromSettings_data();
    void singleStageLayoutFromSettings();
    void savedStageLayoutsMergeOnce();
    void savedStageLayoutsStayWhileTheLibraryOnlyReads();
    void outputsWithoutScreensTakeUniqueRoleIds();
    void outputsThatStoodForDisplaysOnce();
    void feedsNamedAfterScreensOnce();
    void screenNamesNormalisedAndSaved();
    void unreadableValuesGiveNothing();
};

// A default-constructed QSettings finds its place from these two names, so they are set before any
// test touches the settings.
void TestMigration::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
}

void TestMigration::newLibrary()
{
    EngineFixture f;
    RevozoruvEngine *e = f.engine();
    QCOMPARE(layoutIds(*e), QStringList{"default"});
    QCOMPARE(e->lookModel().activeStageLayoutId(), QStringLiteral("default"));
    // A new library gets one output and one screen for each role, already linked to each other,
    // and both outputs are real displays.
    QCOMPARE(outputRows(e->lookModel().screenModel()),
             (QStringList{"audience|Audience Output|hdmi", "stage|Stage Output|hdmi"}));
    QCOMPARE(screenRows(e->lookModel().screenModel()),
             (QStringList{"audience-main|Audience Main|audience", "stage-main|Stage Main|stage"}));
    QCOMPARE(e->lookModel().screenModel().screens.at(1).role, ScreenRole::stage);
    QVERIFY(e->lookModel().looks().isEmpty());
    QVERIFY(!e->lookModel().activeLook());
    // The markers of the one-time steps are set from the start, so a new library is not treated as
    // an old one at its next opening.
    QCOMPARE(f.storedJson("historicOutputsAreDisplays"), QStringLiteral("1"));
    QCOMPARE(f.storedJson("feedNamesFromOutputs"), QStringLiteral("1"));
    QCOMPARE(f.storedJson("activeStageLayoutId"), QStringLiteral("default"));
    QCOMPARE(f.storedJson("stageLayouts"), compact({defaultStageLayout().toJson()}));

    // The stored model reads back as it was, and nothing is migrated again.
    const QString screens = f.storedJson("screens");
    // Taken before reopening, so the text comparisons below notice any rewrite that changes the
    // stored model, even where the rows would look the same.
    const QString outputs = f.storedJson("outputs");
    e = f.reopen();
    QCOMPARE(outputRows(e->lookModel().screenModel()),
             (QStringList{"audience|Audience Output|hdmi", "stage|Stage Output|hdmi"}));
    QCOMPARE(f.storedJson("screens"), screens);
    QCOMPARE(f.storedJson("outputs"), outputs);
}

// The setting is a QVariant because both text and raw bytes have to be accepted; the two rows
// differ in how the layout was saved.
void TestMigration::singleStageLayoutFromSettings_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");

    QTest::newRow("text") << QVariant(layoutJson("old", "Old, single")) << QStringLiteral("old")
                          << QStringLiteral("Old, single");
    QTest::newRow("bytes") << QVariant(layoutJson("b", "Bytes").toUtf8()) << QStringLiteral("b")
                           << QStringLiteral("Bytes");
    // Text that does not parse must still leave one usable layout, so the built-in default takes
    // its place.
    QTest::newRow("unreadable gives the defaults")
            << QVariant(QStringLiteral("{broken")) << QStringLiteral("default")
            << QStringLiteral("Default");
}

void TestMigration::singleStageLayoutFromSettings()
{
    QFETCH(QVariant, setting);
    QFETCH(QString, id);
    QFETCH(QString, name);
    EngineFixture f;
    // Closed first, so the values are changed while this engine is not running and the next start
    // is what reads them.
    f.close();
    f.putStoredJson("stageLayouts", QString());
    f.putStoredJson("activeStageLayoutId", QString());
    QSettings().setValue("stage/layoutJSON", setting);
    RevozoruvEngine *e = f.reopen();
    QCOMPARE(layoutIds(*e), QStringList{id});
    QCOMPARE(e->lookModel().stageLayouts().first().name, name);
    // The layout taken over also becomes the active one, in the model and in the store.
    QCOMPARE(e->lookModel().activeStageLayoutId(), id);
    QCOMPARE(f.storedJson("activeStageLayoutId"), id);
    QVERIFY(QSettings().contains("stage/layoutJSON")); // it stays
    // The setting is still there on this second start, yet the layout must not appear twice.
    e = f.reopen();
    QCOMPARE(layoutIds(*e), QStringList{id});
    // Settings are kept apart from the library, so the row removes its key to keep it from
    // reaching the next one.
    QSettings().remove("stage/layoutJSON");
}

void TestMigration::savedStageLayoutsMergeOnce()
{
    EngineFixture f;
    f.close();
    // The first layout with an id wins: "Second a" loses to "First a", and "Other" loses to the
    // library's own "default". The bare 7 checks that an element which is no object does not stop
    // the rest from loading.
    const QString saved = QStringLiteral("[%1,%2,%3,%4,7]")
                                  .arg(layoutJson("a", "First a"), layoutJson("a", "Second a"),
                                       layoutJson("", "No id"), layoutJson("default", "Other"));
    QSettings().setValue("stage/savedLayouts", saved);
    RevozoruvEngine *e = f.reopen();
    // The element 7 reads as the defaults, whose id "default" is taken.
    QCOMPARE(layoutIds(*e), (QStringList{"default", "a"}));
    QCOMPARE(e->lookModel().stageLayouts().at(0).name, QStringLiteral("Default"));
    QCOMPARE(e->lookModel().stageLayouts().at(1).name, QStringLiteral("First a"));
    // Removing the key is what makes the merge happen once; the next start finds nothing to merge.
    QVERIFY(!QSettings().contains("stage/savedLayouts"));
    e = f.reopen();
    QCOMPARE(layoutIds(*e), (QStringList{"default", "a"}));
    // Merging adds layouts but leaves the choice of the active one alone.
    QCOMPARE(e->lookModel().activeStageLayoutId(), QStringLiteral("default"));
}

void TestMigration::savedStageLayoutsStayWhileTheLibraryOnlyReads()
{
    EngineFixture f;
    const QString saved = QStringLiteral("[%1]").arg(layoutJson("band", "Band"));
    // Written while the fixture's engine is already running and holds the lock, so the second
    // engine is the first to start with this setting present.
    QSettings().setValue("stage/savedLayouts", saved);
    {
        // A second engine on the same library cannot take its lock and only reads.
        RevozoruvEngine reader(f.databasePath(), nullptr);
        QVERIFY(reader.store().isOpen());
        QVERIFY(!reader.store().holdsLock());
        // The reader merges in memory, so the layout can be used even though it cannot be saved.
        QCOMPARE(layoutIds(reader), (QStringList{"default", "band"}));
    }
    // Had the reader removed the key, "Band" would be lost, since nothing had stored it. The key
    // has to wait for an engine that can write.
    QCOMPARE(QSettings().value("stage/savedLayouts").toString(), saved);
    RevozoruvEngine *e = f.reopen();
    QCOMPARE(layoutIds(*e), (QStringList{"default", "band"}));
    QVERIFY(!QSettings().contains("stage/savedLayouts"));
}

void TestMigration::outputsWithoutScreensTakeUniqueRoleIds()
{
    EngineFixture f;
    f.close();
    f.putStoredJson("screens", "[]");
    // In order, audience-1 becomes audience, audience-x becomes audience-2 and stage-a becomes
    // stage. The outputs made for the new screens then take the next free ids, audience-3 and
    // stage-2. The third entry has no kind and reads as hdmi.
    f.putStoredJson("outputs", R"([{"id":"audience-1","name":"Front","kind":"ndi"},)"
                               R"({"id":"audience-x","name":"Side","kind":"placeholder"},)"
                               R"({"id":"stage-a","name":"Band"}])");
    f.putStoredJson("historicOutputsAreDisplays", "");
    RevozoruvEngine *e = f.reopen();
    // Every id stays unique; the first of a role takes the bare role id.
    QCOMPARE(outputRows(e->lookModel().screenModel()),
             (QStringList{"audience|Front|ndi", "audience-2|Side|placeholder", "stage|Band|hdmi",
                          "audience-3|Audience Output|placeholder",
                          "stage-2|Stage Output|placeholder"}));
    // The new screens carry the new outputs under their new ids.
    QCOMPARE(screenRows(e->lookModel().screenModel()),
             (QStringList{"audience-main|Audience Main|audience-3",
                          "stage-main|Stage Main|stage-2"}));
    e = f.reopen();
    // Three stored outputs plus two added ones; a second start adds no more.
    QCOMPARE(outputRows(e->lookModel().screenModel()).size(), 5);
    QCOMPARE(screenRows(e->lookModel().screenModel()).first(),
             QStringLiteral("audience-main|Audience Main|audience-3"));
}

void TestMigration::outputsThatStoodForDisplaysOnce()
{
    EngineFixture f;
    f.close();
    const QString outputs = R"([{"id":"audience","name":"A","kind":"placeholder"},)"
                            R"({"id":"stage-1","name":"S","kind":"placeholder"}])";
    f.putStoredJson("outputs", outputs);
    // A marker of 0 means the step has not been done yet, so this start does it and sets the
    // marker to 1.
    f.putStoredJson("historicOutputsAreDisplays", "0");
    RevozoruvEngine *e = f.reopen();
    // The placeholder with the bare role id becomes a display, while stage-1 stays a placeholder.
    QCOMPARE(outputRows(e->lookModel().screenModel()),
             (QStringList{"audience|A|hdmi", "stage-1|S|placeholder"}));
    QCOMPARE(f.storedJson("historicOutputsAreDisplays"), QStringLiteral("1"));
    f.close();
    // The same old outputs again, now with the marker at 1: both remain placeholders, so one set
    // up later is not turned into a display.
    f.putStoredJson("outputs", outputs);
    e = f.reopen();
    QCOMPARE(outputRows(e->lookModel().screenModel()),
             (QStringList{"audience|A|placeholder", "stage-1|S|placeholder"}));
}

void TestMigration::feedsNamedAfterScreensOnce()
{
    EngineFixture f;
    f.close();
    // Foyer has one output and Hall has two, which covers both ways of naming a feed.
    f.putStoredJson("screens",
                    R"([{"id":"foyer","name":"Foyer","role":"audience","outputAssignments":[)"
                    R"({"outputID":"n1"}]},{"id":"hall","name":"Hall","role":"stage",)"
                    R"("outputAssignments":[{"outputID":"a"},{"outputID":"b"}]}])");
    const QString outputs
            = R"([{"id":"n1","name":"NDI 1","kind":"ndi"},)"
              R"({"id":"a","name":"A","kind":"spout"},{"id":"b","name":"B","kind":"spout"}])";
    f.putStoredJson("outputs", outputs);
    f.putStoredJson("feedNamesFromOutputs", "");
    RevozoruvEngine *e = f.reopen();
    // A screen's single feed takes the screen name alone. Two feeds on one screen would end up
    // with the same name, so each keeps its old name after the screen's: "Hall", a dash, then "A"
    // or "B".
    QCOMPARE(outputRows(e->lookModel().screenModel()),
             (QStringList{"n1|Foyer|ndi", QStringLiteral("a|Hall \u2014 A|spout"),
                          QStringLiteral("b|Hall \u2014 B|spout")}));
    QVERIFY(f.storedJson("outputs").contains("Foyer"));
    QCOMPARE(f.storedJson("feedNamesFromOutputs"), QStringLiteral("1"));
    f.close();
    // With the marker already set, the old name "NDI 1" is left as it is, so a feed renamed later
    // keeps its name.
    f.putStoredJson("outputs", outputs);
    e = f.reopen();
    QCOMPARE(e->lookModel().screenModel().outputs.first().name, QStringLiteral("NDI 1"));
}

void TestMigration::screenNamesNormalisedAndSaved()
{
    EngineFixture f;
    f.close();
    // Neither stored name is kept: the screens are numbered in their order within the role. No
    // outputs are assigned, so the last field of both rows is empty.
    f.putStoredJson("screens", R"([{"id":"a1","name":"Audience Main","role":"audience"},)"
                               R"({"id":"a2","name":"Projector","role":"audience"}])");
    f.putStoredJson("outputs", R"([{"id":"audience","name":"Projector"}])");
    RevozoruvEngine *e = f.reopen();
    QCOMPARE(screenRows(e->lookModel().screenModel()),
             (QStringList{"a1|Audience Screen 1|", "a2|Audience Screen 2|"}));
    // Looks in the store and not in the model, to show that the new names were written back.
    QVERIFY(f.storedJson("screens").contains("Audience Screen 2"));
}

void TestMigration::unreadableValuesGiveNothing()
{
    EngineFixture f;
    f.close();
    // Two kinds of bad value: this one does not parse at all, while the layouts below are valid
    // JSON of the wrong type, an object in place of an array. Neither may stop the engine from
    // loading.
    f.putStoredJson("looks", "{not json");
    f.putStoredJson("activeLookId", "gone");
    f.putStoredJson("stageLayouts", R"({"id":"object, not array"})");
    RevozoruvEngine *e = f.reopen();
    QVERIFY(e->lookModel().looks().isEmpty());
    // The stored id is kept even though no look has it, so callers must expect activeLook() to be
    // null while the id is not empty.
    QCOMPARE(e->lookModel().activeLookId(), QStringLiteral("gone"));
    QVERIFY(!e->lookModel().activeLook());
    QCOMPARE(layoutIds(*e), QStringList{"default"});
    QCOMPARE(e->lookModel().activeStageLayoutId(), QStringLiteral("default"));
}

// No GUI is needed, since the tests look at the models, the store and the settings.
QTEST_GUILESS_MAIN(TestMigration)
#include "tst_migration.moc"
