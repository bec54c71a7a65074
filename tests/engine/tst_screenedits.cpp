// Removing, renaming and putting back outputs of a screen model, and the exact undo of a
// removal.

#include "engine/screenmodel.h"

#include <QTest>

using namespace qiv;

namespace {

// Gives each listed output an assignment with the same kind, an empty group and a blend of 0, in
// list order. Fields not set here keep the defaults of Screen, so a test that needs other values
// must set them afterwards.
Screen screen(const QString &id, const QString &name, ScreenRole role, const QStringList &outputs,
              OutputGroupKind kind = OutputGroupKind::single)
{
    Screen s;
    s.id = id;
    s.name = name;
    s.role = role;
    for (const QString &output : outputs)
        s.outputAssignments.append({output, OutputGroup{kind, QString(), 0}});
    return s;
}

// Sets just the id and the name; kind, enabled and the optional fields stay at the defaults of
// Output.
Output output(const QString &id, const QString &name)
{
    Output o;
    o.id = id;
    o.name = name;
    return o;
}

// Three audience screens (the third shares "hall"), one stage screen.
ScreenModel show()
{
    ScreenModel model;
    // The order is part of the fixture: removal() reaches "aud2" as screens[1] and exactUndo()
    // reaches "aud" as screens[0]. The names are the numbered form for a role with several
    // screens, so pruning one makes a later screen change its name.
    model.screens = {screen("aud", "Audience Screen 1", ScreenRole::audience, {"hall", "foyer"}),
                     screen("aud2", "Audience Screen 2", ScreenRole::audience, {"balcony"},
                            OutputGroupKind::mirror),
                     screen("aud3", "Audience Screen 3", ScreenRole::audience, {"cry", "hall"}),
                     screen("stg", "Stage Main", ScreenRole::stage, {"stage"})};
    // "balcony" must stay third, since lookups() expects index 2 for it.
    model.outputs = {output("hall", "Hall"), output("foyer", "Foyer"),
                     output("balcony", "Balcony"), output("cry", "Cry Room"),
                     output("stage", "Stage")};
    return model;
}

// Everything the model stores, in order, so two models compare as text.
QStringList describe(const ScreenModel &model)
{
    // Kinds, roles and the enabled flag are printed as numbers. Screens come first, then outputs,
    // both in stored order, so an item that returns at another place makes the lists differ.
    QStringList lines;
    for (const Screen &s : model.screens) {
        QStringList assignments;
        for (const OutputAssignment &a : s.outputAssignments)
            assignments << QStringLiteral("%1:%2:%3").arg(a.outputID).arg(int(a.mode.kind)).arg(a.mode.group);
        // The two-argument arg() fills %1 and %2 in one pass; the following calls then take the
        // lowest marker left, %3 and %4.
        lines << QStringLiteral("screen %1 '%2' %3 [%4]")
                         .arg(s.id, s.name)
                         .arg(int(s.role))
                         .arg(assignments.join(QLatin1Char(',')));
    }
    for (const Output &o : model.outputs)
        lines << QStringLiteral("output %1 '%2' %3 %4").arg(o.id, o.name).arg(int(o.kind)).arg(o.enabled);
    return lines;
}

// An unknown screen gives an empty list, just as a screen without outputs does. A test that must
// tell the two apart has to call findScreen() as well.
QStringList assignmentsOf(const ScreenModel &model, const QString &screenId)
{
    QStringList ids;
    if (const Screen *s = model.findScreen(screenId)) {
        for (const OutputAssignment &a : s->outputAssignments)
            ids << a.outputID;
    }
    return ids;
}

} // namespace

// Each slot builds its own model, so the tests do not depend on their order. Qt Test runs a slot
// once for each row of the slot with the same name plus "_data". The undo tests take a describe()
// snapshot, edit, and compare with it again.
class TestScreenEdits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rename_data();
    void rename();
    void removal();
    void restoreAsWritten();
    void exactUndo_data();
    void exactUndo();
    void addScreenNamesAndIds();
    void cleanFeedScreens_data();
    void cleanFeedScreens();
    void lookups();
};

void TestScreenEdits::rename_data()
{
    // The number before the colon is cast to ScreenRole, where 1 is the stage role. The number of
    // screens per role matters, because it decides whether a screen takes the name of its output.
    QTest::addColumn<QStringList>("screens"); // "role:output" per screen
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("outputName");
    QTest::addColumn<QStringList>("screenNames");

    // The output's own name does not count as taken, so "Alpha" gets no number, yet the lone
    // screen S0 still takes it over.
    QTest::newRow("own name kept") << QStringList{"0:a", "1:b"} << "a" << "Alpha" << "Alpha"
                                   << QStringList{"Alpha", "S1"};
    // Names are compared without regard to case: "BETA" meets "Beta" and becomes "BETA 2", and the
    // screen takes that final name, not the one asked for.
    QTest::newRow("other name in other case") << QStringList{"0:a", "1:b"} << "a" << "BETA"
                                              << "BETA 2" << QStringList{"BETA 2", "S1"};
    // The spaces around the name are cut before it is stored, for the output and its screen alike.
    QTest::newRow("lone stage screen follows") << QStringList{"0:a", "1:b"} << "b" << "  Wedge  "
                                               << "Wedge" << QStringList{"S0", "Wedge"};
    // With two screens in the role, neither follows the output, not even S1, which shows it.
    QTest::newRow("two stage screens: output only")
            << QStringList{"0:a", "1:b", "1:c"} << "b" << "Wedge" << "Wedge"
            << QStringList{"S0", "S1", "S2"};
    // A name of spaces is refused as a whole: the screen stays S0 and does not take the output's
    // present name either.
    QTest::newRow("blank keeps the name") << QStringList{"0:a"} << "a" << "   " << "Alpha"
                                          << QStringList{"S0"};
    QTest::newRow("unknown id changes nothing") << QStringList{"0:a"} << "zz" << "New" << "Alpha"
                                                << QStringList{"S0"};
}

void TestScreenEdits::rename()
{
    QFETCH(QStringList, screens);
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, outputName);
    QFETCH(QStringList, screenNames);

    ScreenModel model;
    // All three outputs exist in each row, also those on no screen, so "Beta" can be in the way
    // even of a rename that does not concern it.
    model.outputs = {output("a", "Alpha"), output("b", "Beta"), output("c", "Gamma")};
    for (int i = 0; i < screens.size(); ++i) {
        // "1:b" splits into role 1 and output "b"; the row's index gives the id and the name, so
        // the second entry becomes s1, "S1".
        const QStringList parts = screens.at(i).split(QLatin1Char(':'));
        model.screens << screen(QStringLiteral("s%1").arg(i), QStringLiteral("S%1").arg(i),
                                ScreenRole(parts.at(0).toInt()), {parts.at(1)});
    }
    model.renameOutput(id, name);
    // When another output is renamed, this one must still be "Alpha".
    QCOMPARE(model.findOutput(QStringLiteral("a"))->name,
             id == QLatin1String("a") ? outputName : QStringLiteral("Alpha"));
    // An unknown id has no output to look at, so in that row the check above and the screen names
    // do the work.
    if (id != QLatin1String("a") && model.findOutput(id))
        QCOMPARE(model.findOutput(id)->name, outputName);
    QStringList names;
    for (const Screen &s : model.screens)
        names << s.name;
    QCOMPARE(names, screenNames);
}

// The removals build on one another, so their order matters: "aud3" is down to "cry" just because
// "hall" went first.
void TestScreenEdits::removal()
{
    ScreenModel model = show();
    model.removeOutput(QStringLiteral("hall")); // shared by two screens
    QVERIFY(!model.findOutput(QStringLiteral("hall")));
    QCOMPARE(assignmentsOf(model, QStringLiteral("aud")), QStringList{QStringLiteral("foyer")});
    QCOMPARE(assignmentsOf(model, QStringLiteral("aud3")), QStringList{QStringLiteral("cry")});

    model.removeOutput(QStringLiteral("cry")); // the last of a later screen: the screen goes
    QVERIFY(!model.findScreen(QStringLiteral("aud3")));
    model.removeOutput(QStringLiteral("foyer")); // the last of the first screen: it stays
    // The screen is looked up before its list, since assignmentsOf() would also be empty for a
    // screen that is gone.
    QVERIFY(model.findScreen(QStringLiteral("aud")));
    QVERIFY(assignmentsOf(model, QStringLiteral("aud")).isEmpty());

    // An id no output has still drops dangling assignments and prunes.
    model.screens[1].outputAssignments.append({QStringLiteral("ghost"), OutputGroup()});
    // The "ghost" assignment keeps "aud2" alive here: its list goes from balcony, ghost to ghost
    // alone, which is not empty.
    model.removeOutput(QStringLiteral("balcony"));
    QVERIFY(model.findScreen(QStringLiteral("aud2")));
    // No output is called "ghost", so found is false, but its assignment is dropped all the same,
    // and that empties "aud2", which is then pruned.
    const RemovedOutput ghost = model.removeOutput(QStringLiteral("ghost"));
    QVERIFY(!ghost.found);
    QVERIFY(!model.findScreen(QStringLiteral("aud2")));
    // What is left is "aud", kept without outputs, and "stg", which was never touched.
    QCOMPARE(model.screens.size(), 2);
}

// Four calls on one model, one for each way to choose the screen, plus a refusal. Unlike the exact
// undo, this form gets no record of a removal, just an output, a screen id, a group and a role.
void TestScreenEdits::restoreAsWritten()
{
    ScreenModel model = show();
    const OutputGroup grouped{OutputGroupKind::grouped, QStringLiteral("audience"), 0};

    // Into its screen, at the end.
    model.restoreOutput(output("new", "New"), QStringLiteral("aud2"), grouped,
                        ScreenRole::audience);
    QCOMPARE(assignmentsOf(model, QStringLiteral("aud2")).last(), QStringLiteral("new"));
    QCOMPARE(model.outputs.last().id, QStringLiteral("new"));
    // The group passed in is used, although the other assignment on this screen is a mirror.
    QCOMPARE(model.findScreen(QStringLiteral("aud2"))->outputAssignments.last().mode.kind,
             OutputGroupKind::grouped);

    // The id is taken: nothing changes.
    const QStringList before = describe(model);
    // The call names another screen, "aud", so a version that checked the assignments of that
    // screen alone would let the id in twice.
    model.restoreOutput(output("new", "Other"), QStringLiteral("aud"), OutputGroup(),
                        ScreenRole::audience);
    QCOMPARE(describe(model), before);

    // The screen is gone: the role's first screen.
    model.restoreOutput(output("n2", "N2"), QStringLiteral("gone"), OutputGroup(),
                        ScreenRole::audience);
    QCOMPARE(assignmentsOf(model, QStringLiteral("aud")).last(), QStringLiteral("n2"));

    // The role has no screen at all: a new one with the former id.
    model.restoreOutput(output("conf", "Conf"), QStringLiteral("conf-main"), OutputGroup(),
                        ScreenRole::confidence);
    // The id comes from the call, while the name is made from the role: the first screen of a role
    // is called "Main", without a number.
    const Screen *created = model.findScreen(QStringLiteral("conf-main"));
    QVERIFY(created);
    QCOMPARE(created->role, ScreenRole::confidence);
    QCOMPARE(created->name, QStringLiteral("Confidence Main"));
    QCOMPARE(assignmentsOf(model, QStringLiteral("conf-main")), QStringList{QStringLiteral("conf")});
}

// The rows differ in where the output sits and in what its removal changes besides: several
// assignments, a whole screen, or the name of a later screen.
void TestScreenEdits::exactUndo_data()
{
    QTest::addColumn<QString>("id");
    // With the extra assignment added in exactUndo(), "hall" stands at places 0 and 2 of "aud" and
    // at place 1 of "aud3"; all three must come back.
    QTest::newRow("shared by two screens, twice on one") << "hall";
    // "balcony" is all that "aud2" shows, so the undo has to put the screen back between its
    // neighbours and give "aud3" its number 3 again.
    QTest::newRow("pruned screen, later screen renamed") << "balcony";
    // "cry" has to return in front of "hall", so adding it at the end would fail.
    QTest::newRow("first of a screen that stays") << "cry";
    QTest::newRow("second of the first screen") << "foyer";
    QTest::newRow("only output of its role") << "stage";
}

void TestScreenEdits::exactUndo()
{
    QFETCH(QString, id);
    ScreenModel model = show();
    // A second assignment of one output on one screen keeps its own place too.
    model.screens[0].outputAssignments.append({QStringLiteral("hall"), OutputGroup()});
    // Taken after the extra assignment, so that this assignment is part of what the undo must
    // rebuild.
    const QStringList before = describe(model);
    const RemovedOutput removed = model.removeOutput(id);
    QVERIFY(removed.found);
    // Without this check, a removal that did nothing would pass the final comparison.
    QVERIFY(describe(model) != before);
    // With "aud2" gone, two audience screens are left and the third moves up to number 2.
    if (id == QLatin1String("balcony"))
        QCOMPARE(model.findScreen(QStringLiteral("aud3"))->name, QStringLiteral("Audience Screen 2"));
    QVERIFY(model.restoreRemovedOutput(removed));
    QCOMPARE(describe(model), before);
}

void TestScreenEdits::cleanFeedScreens_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("added");
    QTest::newRow("display") << int(OutputKind::hdmi) << false;
    QTest::newRow("ndi") << int(OutputKind::ndi) << true;
    QTest::newRow("sdi") << int(OutputKind::sdi) << true;
    QTest::newRow("spout") << int(OutputKind::spout) << true;
    QTest::newRow("not connected") << int(OutputKind::placeholder) << false;
}

void TestScreenEdits::cleanFeedScreens()
{
    QFETCH(int, kind);
    QFETCH(bool, added);
    ScreenModel model = show();
    const QStringList before = describe(model);
    const QString id
            = model.addCleanFeedScreen(OutputKind(kind), QStringLiteral(" QIV Clean Feed "));
    // A refused kind returns an empty id and must leave no half-made screen or output behind.
    if (!added) {
        QVERIFY(id.isEmpty());
        QCOMPARE(describe(model), before);
        return;
    }
    const Screen *screen = model.findScreen(id);
    QVERIFY(screen);
    QCOMPARE(screen->name, QStringLiteral("QIV Clean Feed"));
    QCOMPARE(screen->role, ScreenRole::audience);
    // This set is set by hand to slides and props; it is not widened to the base set that screens
    // read from JSON get.
    QCOMPARE(screen->visibleLayers, QSet<LayerKind>({LayerKind::slide, LayerKind::props}));
    // The new screen refers to its output by id alone, so the lookup also proves that the output
    // was added to the model.
    const Output *out = model.findOutput(screen->outputAssignments.first().outputID);
    QVERIFY(out);
    QCOMPARE(int(out->kind), kind);
    QCOMPARE(out->alphaMode, std::optional<AlphaMode>(AlphaMode::straight));
    QVERIFY(out->cleanFeed);
    QCOMPARE(out->name, QStringLiteral("QIV Clean Feed"));
    QVERIFY(model.isCleanFeedScreen(*screen));

    // One other output beside the clean feed, or a missing one, makes it an ordinary screen.
    Screen mixed = *screen;
    mixed.outputAssignments.append({QStringLiteral("hall"), OutputGroup()});
    QVERIFY(!model.isCleanFeedScreen(mixed));
    Screen dangling = *screen;
    dangling.outputAssignments.append({QStringLiteral("gone"), OutputGroup()});
    QVERIFY(!model.isCleanFeedScreen(dangling));
    QVERIFY(!model.isCleanFeedScreen(model.screens.first()));
}

void TestScreenEdits::addScreenNamesAndIds()
{
    ScreenModel model = show();
    // The number counts the screen about to be added: one stage screen exists, so the next is 2. A
    // role without a screen gets "Main".
    QCOMPARE(model.defaultScreenName(ScreenRole::stage), QStringLiteral("Stage Screen 2"));
    QCOMPARE(model.defaultScreenName(ScreenRole::confidence), QStringLiteral("Confidence Main"));
    // An empty name asks for the default one. The id is built from the role and is free here,
    // because the existing stage screen is called "stg".
    const QString id = model.addScreen(ScreenRole::stage, QString());
    QCOMPARE(id, QStringLiteral("stage-main"));
    const Screen *added = model.findScreen(id);
    QVERIFY(added);
    // A new screen is not left empty: it gets a placeholder output, with an id and a name built
    // from the role.
    QCOMPARE(added->outputAssignments.size(), 1);
    const Output *out = model.findOutput(added->outputAssignments.first().outputID);
    QVERIFY(out);
    QCOMPARE(out->id, QStringLiteral("stage-1"));
    QCOMPARE(out->kind, OutputKind::placeholder);
    QCOMPARE(out->name, QStringLiteral("Stage Output"));
    // Two stage screens now: both named by number.
    QCOMPARE(model.findScreen(QStringLiteral("stg"))->name, QStringLiteral("Stage Screen 1"));
    QCOMPARE(added->name, QStringLiteral("Stage Screen 2"));

    // A taken id after a removal does not come back as a second copy on undo.
    ScreenModel again = show();
    const RemovedOutput removed = again.removeOutput(QStringLiteral("foyer"));
    again.outputs.append(output("foyer", "Someone else"));
    const QStringList taken = describe(again);
    // The restore must refuse as a whole. It may not hang the assignment back on "aud" either,
    // since that would then show the other output that now has this id.
    QVERIFY(!again.restoreRemovedOutput(removed));
    QCOMPARE(describe(again), taken);
}

void TestScreenEdits::lookups()
{
    ScreenModel model = show();
    QCOMPARE(model.outputIndex(QStringLiteral("balcony")), std::optional<int>(2));
    // An unknown id gives an empty optional, which stays distinct from index 0, a valid place.
    QVERIFY(!model.outputIndex(QStringLiteral("none")));
    model.setOutputKind(QStringLiteral("balcony"), OutputKind::ndi);
    QCOMPARE(model.findOutput(QStringLiteral("balcony"))->kind, OutputKind::ndi);
    // Two screens list "hall": the earlier one answers.
    QCOMPARE(model.screenIdForOutput(QStringLiteral("hall")), QStringLiteral("aud"));
    // The role comes back as a plain number in an optional, so a missing output is not mistaken
    // for role 0.
    QCOMPARE(screenRoleForOutput(model.screens, QStringLiteral("stage")), std::optional<int>(1));
    QVERIFY(!screenRoleForOutput({}, QStringLiteral("hall")));
    QCOMPARE(model.outputsForScreen(QStringLiteral("aud3")).size(), 2);
}

// Makes a main() with a core application, so the tests need no display. The moc file is included
// below it because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestScreenEdits)
#include "tst_screenedits.moc"
