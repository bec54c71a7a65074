// Scene groups (capture, recall, undo, stream-control requests) and the assistant's plan
// insertions with their undo, on a real library database.

#include "engine/revozoruvengine.h"
#include "engine/scenemodel.h"
#include "support/enginefixture.h"
#include "support/signallog.h"

#include <QSignalSpy>
#include <QTest>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::SignalLog;
using qiv::test::textCue;

namespace {

// Closes the engine before putRunningOrder and opens it again afterwards, so the engine under test
// starts with the cues already in its running order instead of receiving them one by one. Callers
// hold the fixture by pointer: f->engine() is then the fixture's accessor, while with a plain
// EngineFixture the arrow goes straight to the engine.
std::unique_ptr<EngineFixture> withCues(const QList<Cue> &cues)
{
    auto fixture = std::make_unique<EngineFixture>();
    fixture->close();
    fixture->putRunningOrder(cues);
    fixture->reopen();
    return fixture;
}

// Keeps order and duplicates. A comparison with an expected list therefore checks the order of the
// actions too, and count() on the result shows a kind that was added twice.
QList<SceneActionKind> kinds(const SceneGroup &group)
{
    QList<SceneActionKind> result;
    for (const SceneAction &action : group.actions)
        result.append(action.kind);
    return result;
}

// Gives null for an unknown id. The result points at an element of the list and is no copy, so
// look the group up again after an edit, and copy it when it is needed beyond that.
const SceneGroup *groupById(const RevozoruvEngine &engine, const QString &id)
{
    for (const SceneGroup &group : engine.scenes().groups()) {
        if (group.id == id)
            return &group;
    }
    return nullptr;
}

// Starts from a complete built-in theme and changes only id and name, so two themes made here
// differ in nothing else. That is why the tests tell an own theme from a draft one by name.
Theme namedTheme(const QString &id, const QString &name)
{
    Theme theme = ThemeModel::builtinThemes().first();
    theme.id = id;
    theme.name = name;
    return theme;
}

// Leaves the id alone; a test that needs a known id sets it on the result. The section label is
// the same V1 that songCue uses, so an entry and a cue built from equal lines carry the same
// words.
LibraryEntry songEntry(const QString &title, const QStringList &lines)
{
    LibraryEntry entry;
    entry.title = title;
    SongSection section;
    section.label = QStringLiteral("V1");
    section.lines = lines;
    entry.sections = {section};
    return entry;
}

// Counterpart of songEntry: all lines go on one slide. Whether the two get equal or different
// lines decides if an inserted cue takes over the song's id or keeps its own.
Cue songCue(const QString &title, const QStringList &lines)
{
    Cue cue;
    cue.title = title;
    cue.kind = CueKind::song;
    cue.slides = {Slide::fromLines(lines, QStringLiteral("V1"))};
    return cue;
}

// Searches the list itself, because themeById hands back a theme and not a pointer, which makes it
// a poor test for absence.
bool hasTheme(const RevozoruvEngine &engine, const QString &id)
{
    return std::any_of(engine.themeModel().themes().cbegin(), engine.themeModel().themes().cend(),
                       [&](const Theme &t) { return t.id == id; });
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for its
// namesake. Each test builds its own fixture, so none depends on the order in which they run.
class TestScenes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void captureWithNothingLiveIsThemeAndClearBlank();
    void captureThenRecallRestoresAndUndoReturns();
    void tenRecallsUndoInReverseOrder();
    void recallOfAMissingCueStillPushesASnapshot();
    void stageLayoutActions();
    void editingGroups();
    void streamTrigger();

    void neitherCueNorThemeInsertsNothing();
    void insertPosition_data();
    void insertPosition();
    void songMatchingTheLibraryIsNotFiledAgain();
    void undoRemovesTheCreatedSongUnlessACueCarriesIt();
    void takenIdsNeverTouchTheOperatorsSongOrTheme();
    void themeOnlyUndo_data();
    void themeOnlyUndo();
    void twentyInsertsCanBeTakenBack();
};

// Without a live cue a capture has no position to record, but it still records the stage layout,
// the theme and the fact that the output is not blanked.
void TestScenes::captureWithNothingLiveIsThemeAndClearBlank()
{
    EngineFixture f;
    SceneModel &scenes = f->scenes();
    // One log collects signals from the engine and several models in the order they arrive.
    // Comparing it with a single name therefore also shows that a capture triggers no other
    // watched signal.
    SignalLog log(f.engine(), {&f->overlays(), &f->lowerThirdModel(), &scenes});
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    log.add(&f->themeModel(), {"themesChanged"});
    log.add(&f->lookModel(), {"looksChanged", "activeLookChanged", "stageLayoutsChanged", "screensChanged", "screensRestructured"});
    const QString id = f->captureSceneGroup(QStringLiteral(" Welcome "));
    QCOMPARE(log.names(), QStringList{QStringLiteral("sceneGroupsChanged")});
    QVERIFY(groupById(*f.engine(), id));
    // A copy is needed here: its actions are compared with the stored ones after the fixture has
    // been reopened.
    const SceneGroup group = *groupById(*f.engine(), id);
    // Capture keeps the name exactly as given, outer spaces included. Trimming happens only in
    // rename, as editingGroups shows.
    QCOMPARE(group.name, QStringLiteral(" Welcome "));
    // No jumpToCue appears because nothing was live. The unblanked state is written down as an
    // action of its own, so a later recall can take a blank off instead of leaving it as it is.
    QCOMPARE(kinds(group),
             (QList<SceneActionKind>{SceneActionKind::applyStageLayout, SceneActionKind::applyTheme,
                                     SceneActionKind::clearBlank}));
    QCOMPARE(group.actions.first().targetID, f->lookModel().activeStageLayoutId());
    QCOMPARE(group.actions.at(1).targetID, f->themeModel().activeTheme().id);
    QVERIFY(!group.streamTrigger);

    // Stored, and read back at start.
    QVERIFY(f.storedJson(QStringLiteral("sceneGroups")).contains(id));
    f.reopen();
    QCOMPARE(f->scenes().groups().size(), 1);
    QCOMPARE(f->scenes().groups().first().id, id);
    QCOMPARE(kinds(f->scenes().groups().first()), kinds(group));
}

// Recall has to bring back cue, slide, theme and blank together, and undo has to return to the
// state just before the recall, which differs from the captured state in all four.
void TestScenes::captureThenRecallRestoresAndUndoReturns()
{
    auto f = withCues({textCue(QStringLiteral("A"), 3), textCue(QStringLiteral("B"), 2)});
    RevozoruvEngine *e = f->engine();
    SceneModel &scenes = e->scenes();
    const QString firstTheme = e->themeModel().activeTheme().id;
    const QString otherTheme = e->themeModel().themes().at(1).id;
    QVERIFY(firstTheme != otherTheme);

    // Indices count from zero, so this is the last of A's three slides. A slide other than 0 shows
    // that the capture records the slide as well as the cue.
    e->live().goLive(0, 2);
    e->live().setBlank(true);
    const QString id = e->captureSceneGroup(QStringLiteral("Sermon"));
    // With a cue live the jump comes first and the blank last. The order matters: going live
    // leaves the output unblanked, as the step to cue B below shows, so a blank set before the
    // jump could be lost.
    QCOMPARE(kinds(*groupById(*e, id)),
             (QList<SceneActionKind>{SceneActionKind::jumpToCue, SceneActionKind::applyStageLayout,
                                     SceneActionKind::applyTheme, SceneActionKind::blank}));

    e->live().goLive(1, 1);
    e->setActiveTheme(otherTheme);
    // Precondition for the recall check: the blank must be off here, otherwise finding it on
    // afterwards would prove nothing.
    QVERIFY(!e->live().blank());

    SignalLog log(e, {&e->overlays(), &e->lowerThirdModel(), &scenes});
    log.add(&e->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    log.add(&e->themeModel(), {"themesChanged"});
    log.add(&e->lookModel(), {"looksChanged", "activeLookChanged", "stageLayoutsChanged", "screensChanged", "screensRestructured"});
    e->recallSceneGroup(id);
    QCOMPARE(e->live().cueIndex(), 0);
    QCOMPARE(e->live().slideIndex(), 2);
    QVERIFY(e->live().blank());
    QCOMPARE(e->themeModel().activeTheme().id, firstTheme);
    QCOMPARE(scenes.snapshots().size(), 1);
    // Only the last two signals are compared, since the theme and layout actions may add others
    // before them. Live state is announced before the undo state, so a listener to
    // sceneUndoChanged finds the recall already complete.
    QCOMPARE(log.names().mid(log.names().size() - 2),
             (QStringList{QStringLiteral("liveChanged"), QStringLiteral("sceneUndoChanged")}));
    // The group has no stream trigger, so recalling it must not leave a request waiting.
    QVERIFY(!scenes.pendingStreamControl());

    // The snapshot taken by the recall held cue 1, slide 1, the other theme and no blank. Undo
    // puts these back and uses the snapshot up, which leaves the list empty.
    e->undoSceneRecall();
    QCOMPARE(e->live().cueIndex(), 1);
    QCOMPARE(e->live().slideIndex(), 1);
    QVERIFY(!e->live().blank());
    QCOMPARE(e->themeModel().activeTheme().id, otherTheme);
    QVERIFY(scenes.snapshots().isEmpty());
    QCOMPARE(log.names().last(), QStringLiteral("sceneUndoChanged"));
}

// Undo keeps at most ten snapshots. Eleven recalls go one past that limit, to show that the oldest
// is the one dropped.
void TestScenes::tenRecallsUndoInReverseOrder()
{
    QList<Cue> cues;
    for (int i = 0; i < 11; ++i)
        cues.append(textCue(QStringLiteral("C%1").arg(i), 1));
    auto f = withCues(cues);
    RevozoruvEngine *e = f->engine();
    QStringList groups;
    // Group i is captured while cue i is live, so the live cue index alone tells which recall or
    // undo took effect last.
    for (int i = 0; i < 11; ++i) {
        e->live().goLive(i, 0);
        groups.append(e->captureSceneGroup(QStringLiteral("G%1").arg(i)));
    }
    // Makes the very first snapshot differ from the rest: it holds no live cue, so restoring it by
    // mistake would be visible.
    e->live().clearSlide();

    for (const QString &id : std::as_const(groups))
        e->recallSceneGroup(id);
    QCOMPARE(e->live().cueIndex(), 10);
    // Recalling G0 saves "nothing live", G1 saves cue 0, and so on up to G10, which saves cue 9.
    // That makes eleven snapshots; the first one falls out and those for cues 0 to 9 remain.
    QCOMPARE(e->scenes().snapshots().size(), 10);

    // The newest snapshot comes back first: the first undo returns from cue 10 to cue 9, the tenth
    // to cue 0.
    for (int expected = 9; expected >= 0; --expected) {
        e->undoSceneRecall();
        QCOMPARE(e->live().cueIndex(), expected);
    }
    // The eleventh snapshot (nothing live) was dropped: a further undo does nothing.
    SignalLog log(e, {&e->overlays(), &e->lowerThirdModel(), &e->scenes()});
    log.add(&e->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    log.add(&e->themeModel(), {"themesChanged"});
    log.add(&e->lookModel(), {"looksChanged", "activeLookChanged", "stageLayoutsChanged", "screensChanged", "screensRestructured"});
    e->undoSceneRecall();
    QCOMPARE(e->live().cueIndex(), 0);
    QVERIFY(log.names().isEmpty());
}

// A group can outlive the cue it jumps to. The jump is then passed over, but the recall still
// counts as one and can be undone.
void TestScenes::recallOfAMissingCueStillPushesASnapshot()
{
    auto f = withCues({textCue(QStringLiteral("A"), 2), textCue(QStringLiteral("B"), 2)});
    RevozoruvEngine *e = f->engine();
    e->live().goLive(1, 0);
    const QString id = e->captureSceneGroup(QStringLiteral("B scene"));
    e->live().goLive(0, 1);
    // Removes B after the capture, so the group's jumpToCue names a cue that is no longer in the
    // running order. A, which is live, stays at index 0.
    e->removeCue(e->runningOrder().cues().at(1).id);

    SignalLog log(e, {&e->overlays(), &e->lowerThirdModel(), &e->scenes()});
    log.add(&e->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    log.add(&e->themeModel(), {"themesChanged"});
    log.add(&e->lookModel(), {"looksChanged", "activeLookChanged", "stageLayoutsChanged", "screensChanged", "screensRestructured"});
    e->recallSceneGroup(id);
    // The live position is the one from before the recall: a jump without a target neither clears
    // the output nor moves to a neighbouring cue.
    QCOMPARE(e->live().cueIndex(), 0);
    QCOMPARE(e->live().slideIndex(), 1);
    QCOMPARE(e->scenes().snapshots().size(), 1);
    // liveChanged is announced even though cue and slide are the same as before, so listeners must
    // not take the signal as proof of a new position.
    QVERIFY(log.names().contains(QStringLiteral("liveChanged")));
    QCOMPARE(log.names().last(), QStringLiteral("sceneUndoChanged"));

    // Nothing to recall under an unknown id.
    log.clear();
    // Unlike a missing cue, a missing group stops the recall before a snapshot is taken; otherwise
    // the next undo would appear to do nothing.
    e->recallSceneGroup(QStringLiteral("nope"));
    QVERIFY(log.names().isEmpty());
    QCOMPARE(e->scenes().snapshots().size(), 1);
}

// Covers replacing and removing a group's layout action, then the recall and undo of the layout
// both in the model and in the stored setting.
void TestScenes::stageLayoutActions()
{
    EngineFixture f;
    SceneModel &scenes = f->scenes();
    const QString layoutBefore = f->lookModel().activeStageLayoutId();
    // The stored value is remembered apart from the model's, because the two need not be equal
    // before a layout has been chosen. Undo has to restore both.
    const QString storedBefore = f.storedJson(QStringLiteral("activeStageLayoutId"));
    const QString id = f->captureSceneGroup(QStringLiteral("Stage"));
    scenes.setStageLayout(id, QStringLiteral("wide"));
    // The second call replaces the first, and the new action goes to the end. The captured order
    // of layout, theme, clearBlank becomes theme, clearBlank, layout, with "band" as the layout's
    // target.
    scenes.setStageLayout(id, QStringLiteral("band"));
    const SceneGroup *group = groupById(*f.engine(), id);
    QCOMPARE(kinds(*group).count(SceneActionKind::applyStageLayout), 1);
    QCOMPARE(group->actions.last().targetID, QStringLiteral("band"));

    QSignalSpy layouts(&f.engine()->lookModel(), &LookModel::stageLayoutsChanged);
    f->recallSceneGroup(id);
    QCOMPARE(f->lookModel().activeStageLayoutId(), QStringLiteral("band"));
    QCOMPARE(f.storedJson(QStringLiteral("activeStageLayoutId")), QStringLiteral("band"));
    // A recall announces the layout change exactly once. The count of 2 after the undo below is
    // one more for the way back.
    QCOMPARE(layouts.count(), 1);

    f->undoSceneRecall();
    QCOMPARE(f->lookModel().activeStageLayoutId(), layoutBefore);
    QCOMPARE(f.storedJson(QStringLiteral("activeStageLayoutId")), storedBefore);
    QCOMPARE(layouts.count(), 2);

    // An empty layout id takes the action out of the group altogether, so a later recall leaves
    // the stage layout as it is.
    scenes.setStageLayout(id, QString());
    QCOMPARE(kinds(*groupById(*f.engine(), id)).count(SceneActionKind::applyStageLayout), 0);
}

void TestScenes::editingGroups()
{
    EngineFixture f;
    SceneModel &scenes = f->scenes();
    const QString a = f->captureSceneGroup(QStringLiteral("A"));
    const QString b = f->captureSceneGroup(QStringLiteral("B"));
    QSignalSpy changed(&scenes, &SceneModel::sceneGroupsChanged);

    // Rename trims outer spaces before it stores the name, so "  Worship  " becomes "Worship".
    scenes.rename(a, QStringLiteral("  Worship  "));
    QCOMPARE(groupById(*f.engine(), a)->name, QStringLiteral("Worship"));
    QCOMPARE(changed.count(), 1);
    // None of these calls may announce a change: the name is already the same, the trimmed name is
    // empty, and the last two ids belong to no group. The count therefore stays at 1.
    scenes.rename(a, QStringLiteral("Worship"));
    scenes.rename(a, QStringLiteral("   "));
    scenes.rename(QStringLiteral("nope"), QStringLiteral("X"));
    scenes.remove(QStringLiteral("nope"));
    QCOMPARE(changed.count(), 1);

    scenes.remove(b);
    QCOMPARE(changed.count(), 2);
    f.reopen();
    // The model is fetched again through the fixture, because the reference taken above came from
    // the engine as it was before reopening.
    QCOMPARE(f->scenes().groups().size(), 1);
    QCOMPARE(f->scenes().groups().first().name, QStringLiteral("Worship"));
}

// Recalling a group that has a trigger turns it into a stream-control request. The model only
// announces the request and keeps it as pending; this test has no receiver that carries it out.
void TestScenes::streamTrigger()
{
    EngineFixture f;
    SceneModel &scenes = f->scenes();
    const QString id = f->captureSceneGroup(QStringLiteral("Go"));
    QSignalSpy requested(&scenes, &SceneModel::streamControlRequested);

    StreamTrigger empty;
    // Confirm alone does not make a trigger. Without actions the group keeps none, so the recall
    // below requests nothing and leaves nothing pending.
    empty.confirm = true;
    scenes.setStreamTrigger(id, empty);
    QVERIFY(!groupById(*f.engine(), id)->streamTrigger);
    f->recallSceneGroup(id);
    QCOMPARE(requested.count(), 0);
    QVERIFY(!scenes.pendingStreamControl());

    StreamTrigger trigger;
    trigger.actions = {StreamAction::goLive, StreamAction::startRecording};
    trigger.confirm = true;
    scenes.setStreamTrigger(id, trigger);
    f->recallSceneGroup(id);
    QCOMPARE(requested.count(), 1);
    // Two recalls of one group give requests with equal content. The sequence number, higher by
    // one each time, is what lets a receiver tell a repeat from a request it has already seen.
    const int first = scenes.pendingStreamControl()->sequence;
    f->recallSceneGroup(id);
    QCOMPARE(requested.count(), 2);
    const StreamControlRequest request = *scenes.pendingStreamControl();
    QCOMPARE(request.sequence, first + 1);
    QCOMPARE(request.actions, trigger.actions);
    QVERIFY(request.confirm);
    // A request raised by a recall is marked as coming from a macro and carries the group's name
    // as its label.
    QCOMPARE(request.source, StreamControlSource::Kind::macro);
    QCOMPARE(request.label, QStringLiteral("Go"));

    // A direct request with an empty action list is dropped as well, so the rule does not depend
    // on setStreamTrigger having filtered it.
    scenes.requestStreamControl({}, false, StreamControlSource::Kind::macro, QStringLiteral("nothing"));
    QCOMPARE(requested.count(), 2);

    f.reopen();
    QVERIFY(f->scenes().groups().first().streamTrigger);
    QCOMPARE(f->scenes().groups().first().streamTrigger->actions, trigger.actions);
}

// A library entry only accompanies a cue and is not filed by itself. With neither cue nor theme
// the call returns no record, files no song and leaves nothing for undo, which then returns false.
void TestScenes::neitherCueNorThemeInsertsNothing()
{
    EngineFixture f;
    SignalLog log(f.engine(), {&f->overlays(), &f->lowerThirdModel(), &f->scenes()});
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    log.add(&f->themeModel(), {"themesChanged"});
    log.add(&f->lookModel(), {"looksChanged", "activeLookChanged", "stageLayoutsChanged", "screensChanged", "screensRestructured"});
    QVERIFY(!f->applyPlanInsert(std::nullopt, QString(), std::nullopt,
                                songEntry(QStringLiteral("X"), {QStringLiteral("x")})));
    QVERIFY(log.names().isEmpty());
    QVERIFY(f->songLibrary().songs().isEmpty());
    QVERIFY(f->planInserts().isEmpty());
    QVERIFY(!f->undoPlanInsert());
}

void TestScenes::insertPosition_data()
{
    // The running order starts as A, B, C. Position is the index where the new cue must land, one
    // past its anchor, and liveIndex is where B must be afterwards.
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("liveIndex");
    // B is live.
    QTest::newRow("after the live cue") << QStringLiteral("B") << 2 << 1;
    // The new cue takes index 1 and pushes the live cue B from 1 to 2, so the live index has to
    // move with it.
    QTest::newRow("before the live cue") << QStringLiteral("A") << 1 << 2;
    // Without a usable anchor the cue goes to the end, index 3. An anchor id that is no longer in
    // the order is treated the same way and is no error.
    QTest::newRow("no anchor") << QString() << 3 << 1;
    QTest::newRow("unknown anchor") << QStringLiteral("gone") << 3 << 1;
}

void TestScenes::insertPosition()
{
    QFETCH(QString, anchor);
    QFETCH(int, position);
    QFETCH(int, liveIndex);
    QList<Cue> cues;
    for (const QString &id : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
        Cue cue = textCue(id, 2);
        // Fixed ids, because an anchor is matched by cue id and not by title.
        cue.id = id;
        cues.append(cue);
    }
    auto f = withCues(cues);
    RevozoruvEngine *e = f->engine();
    e->live().goLive(1, 1);

    Cue draft = textCue(QStringLiteral("Draft"), 1);
    draft.id = QStringLiteral("B"); // taken: made unique
    SignalLog log(e, {&e->overlays(), &e->lowerThirdModel(), &e->scenes()});
    log.add(&e->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    log.add(&e->themeModel(), {"themesChanged"});
    log.add(&e->lookModel(), {"looksChanged", "activeLookChanged", "stageLayoutsChanged", "screensChanged", "screensRestructured"});
    const auto record = e->applyPlanInsert(draft, anchor, std::nullopt, std::nullopt);
    QVERIFY(record);
    // A cue alone touches neither library nor themes. Even in the row where the live index moves
    // from 1 to 2 no liveChanged is sent, since the same slide stays live.
    QCOMPARE(log.names(), QStringList{QStringLiteral("presentationChanged")});
    // The draft's id B is taken, so it gets a suffix. Callers must use the id from the record and
    // not the one they passed in.
    QVERIFY(record->cueId.startsWith(QStringLiteral("B-")));
    QCOMPARE(record->label, QStringLiteral("Draft"));
    QCOMPARE(e->runningOrder().cues().at(position).id, record->cueId);
    QCOMPARE(e->live().cueIndex(), liveIndex);
    // Live follows the cue and not the index: B stays live on slide 1 wherever the insertion
    // lands.
    QCOMPARE(e->live().liveCue()->id, QStringLiteral("B"));
    QCOMPARE(e->live().slideIndex(), 1);

    f->reopen();
    QCOMPARE(f->engine()->runningOrder().cues().at(position).id, record->cueId);
}

// When the library already has the song, the insertion links the cue to it instead of filing a
// second copy, and undo must then leave that song alone.
void TestScenes::songMatchingTheLibraryIsNotFiledAgain()
{
    EngineFixture f;
    const LibraryEntry stored = f->songLibrary().add(
            songEntry(QStringLiteral("Amazing Grace"),
                      {QStringLiteral("Amazing grace, how sweet"), QStringLiteral("the sound")}));
    // The same words with other case, extra spaces and an empty line. None of these may count as a
    // difference, or each insertion would add a near duplicate to the library.
    const Cue draft = songCue(QStringLiteral("Amazing Grace"),
                              {QStringLiteral("  AMAZING   grace, how sweet "), QString(),
                               QStringLiteral("The Sound")});
    // The title is compared just as loosely: "amazing  GRACE" matches "Amazing Grace".
    const LibraryEntry draftEntry
            = songEntry(QStringLiteral("amazing  GRACE"), draft.slides.first().lines);

    SignalLog log(f.engine(), {&f->overlays(), &f->lowerThirdModel(), &f->scenes()});
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    log.add(&f->themeModel(), {"themesChanged"});
    log.add(&f->lookModel(), {"looksChanged", "activeLookChanged", "stageLayoutsChanged", "screensChanged", "screensRestructured"});
    const auto record = f->applyPlanInsert(draft, QString(), std::nullopt, draftEntry);
    QVERIFY(record);
    // The record separates the song the cue belongs to from a song the insertion created. An empty
    // createdSongId is what tells undo that no song is to be removed.
    QCOMPARE(record->createdSongId, QString());
    QCOMPARE(record->songId, stored.id);
    // The cue takes the id of the library song. That shared id is the link through which saving
    // the song below updates the cue's slides.
    QCOMPARE(record->cueId, stored.id);
    QCOMPARE(f->songLibrary().songs().size(), 1);
    QVERIFY(!log.names().contains(QStringLiteral("libraryChanged")));

    // The cue now follows its song.
    LibraryEntry edited = *f->songLibrary().find(stored.id);
    edited.sections.first().lines = {QStringLiteral("Amazing grace, new words")};
    f->saveSong(edited);
    QCOMPARE(f->runningOrder().find(stored.id)->slides.first().lines.first(),
             QStringLiteral("Amazing grace, new words"));

    QVERIFY(f->undoPlanInsert());
    QVERIFY(f->runningOrder().cues().isEmpty());
    QVERIFY(f->songLibrary().find(stored.id)); // never created, never removed
}

// A song created by an insertion goes away with it, unless the running order has another cue that
// carries the song's id by then.
void TestScenes::undoRemovesTheCreatedSongUnlessACueCarriesIt()
{
    EngineFixture f;
    const QStringList words{QStringLiteral("Be thou my vision")};
    // The draft cue's words match its entry: the cue takes the new song's id.
    const auto record
            = f->applyPlanInsert(songCue(QStringLiteral("Vision"), words), QString(), std::nullopt,
                                 songEntry(QStringLiteral("Vision"), words));
    QVERIFY(record);
    QVERIFY(!record->createdSongId.isEmpty());
    QCOMPARE(record->cueId, record->createdSongId);
    QCOMPARE(f->songLibrary().songs().size(), 1);
    // Previewing the song first checks that undo also clears the preview, which would otherwise
    // name a song that no longer exists.
    f->songLibrary().setPreviewed(record->createdSongId);

    SignalLog log(f.engine(), {&f->overlays(), &f->lowerThirdModel(), &f->scenes()});
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    log.add(&f->themeModel(), {"themesChanged"});
    log.add(&f->lookModel(), {"looksChanged", "activeLookChanged", "stageLayoutsChanged", "screensChanged", "screensRestructured"});
    QVERIFY(f->undoPlanInsert());
    QVERIFY(f->runningOrder().cues().isEmpty());
    QVERIFY(f->songLibrary().songs().isEmpty());
    QCOMPARE(f->songLibrary().previewedId(), QString());
    QVERIFY(log.names().contains(QStringLiteral("libraryChanged")));
    f.reopen();
    QVERIFY(f->songLibrary().songs().isEmpty());

    // Words that differ keep the cue's own id; the operator then adds the song by hand.
    const auto second = f->applyPlanInsert(songCue(QStringLiteral("Vision"), {QStringLiteral("x")}),
                                           QString(), std::nullopt,
                                           songEntry(QStringLiteral("Vision"), words));
    // The cue shows "x" while the entry has other words, so they are not linked. The song is filed
    // all the same, under an id different from the cue's.
    QVERIFY(second && second->cueId != second->createdSongId);
    // The operator's cue carries the song's id, while the inserted draft has its own. Undo can
    // thus remove the draft and still find the song in use.
    f->addSongToPlan(second->createdSongId);
    QVERIFY(f->runningOrder().find(second->createdSongId));
    QVERIFY(f->undoPlanInsert());
    QVERIFY(!f->runningOrder().find(second->cueId));
    QVERIFY(f->songLibrary().find(second->createdSongId));
    // The cue that remains is the one the operator added.
    QCOMPARE(f->runningOrder().cues().size(), 1);
}

// A draft may arrive with ids that already belong to the operator's items. These must be given new
// ids, and neither the insertion nor its undo may overwrite or remove the originals.
void TestScenes::takenIdsNeverTouchTheOperatorsSongOrTheme()
{
    EngineFixture f;
    LibraryEntry own = songEntry(QStringLiteral("Own song"), {QStringLiteral("our words")});
    own.id = QStringLiteral("song-1");
    own = f->songLibrary().add(own);
    f->themeModel().upsert(namedTheme(QStringLiteral("theme-1"), QStringLiteral("Own theme")));
    // With the own theme active, overwriting it would also change what is shown, and the
    // themeChanged count below would reveal that.
    f->setActiveTheme(QStringLiteral("theme-1"));

    // A presentation draft that reuses both ids.
    Cue draft = textCue(QStringLiteral("Deck"), 2, CueKind::presentation);
    // Cue and entry both name theme-1 and mean the draft theme. Once that theme has a new id, both
    // references have to be changed to it, or they would silently pick up the operator's theme.
    draft.themeID = QStringLiteral("theme-1");
    LibraryEntry entry;
    entry.id = own.id;
    entry.title = QStringLiteral("Deck");
    entry.kind = CueKind::presentation;
    entry.slides = draft.slides;
    entry.themeID = QStringLiteral("theme-1");
    QSignalSpy themeChanged(f.engine(), &RevozoruvEngine::themeChanged);
    const auto record = f->applyPlanInsert(
            draft, QString(), namedTheme(QStringLiteral("theme-1"), QStringLiteral("Draft theme")),
            entry);
    QVERIFY(record);
    QVERIFY(!record->createdThemeId.isEmpty()
            && record->createdThemeId != QStringLiteral("theme-1"));
    QVERIFY(!record->createdSongId.isEmpty() && record->createdSongId != own.id);
    QCOMPARE(f->themeModel().themeById(QStringLiteral("theme-1")).name,
             QStringLiteral("Own theme"));
    QCOMPARE(f->themeModel().activeTheme().name, QStringLiteral("Own theme"));
    QCOMPARE(themeChanged.count(), 0);
    QCOMPARE(f->songLibrary().find(own.id)->title, QStringLiteral("Own song"));
    QCOMPARE(f->runningOrder().find(record->cueId)->themeID, record->createdThemeId);
    QCOMPARE(f->songLibrary().find(record->createdSongId)->themeID, record->createdThemeId);

    // Removes cue, song and theme in one step. The created theme is in use by the cue and song
    // that are being taken back, so those two must not count as users that keep it.
    QVERIFY(f->undoPlanInsert());
    QVERIFY(f->runningOrder().cues().isEmpty());
    QCOMPARE(f->songLibrary().songs().size(), 1);
    QCOMPARE(f->songLibrary().songs().first().title, QStringLiteral("Own song"));
    QVERIFY(!hasTheme(*f.engine(), record->createdThemeId));
    QCOMPARE(f->themeModel().themeById(QStringLiteral("theme-1")).name,
             QStringLiteral("Own theme"));
    QCOMPARE(f->themeModel().activeTheme().id, QStringLiteral("theme-1"));

    f.reopen();
    QCOMPARE(f->songLibrary().songs().size(), 1);
    QCOMPARE(f->themeModel().themeById(QStringLiteral("theme-1")).name,
             QStringLiteral("Own theme"));
    QVERIFY(!hasTheme(*f.engine(), record->createdThemeId));
}

void TestScenes::themeOnlyUndo_data()
{
    // The "use" column says what happens to the inserted theme before the undo, and "stays"
    // whether it must survive it. A single user is enough to keep it.
    QTest::addColumn<QString>("use");
    QTest::addColumn<bool>("stays");
    QTest::newRow("unused") << QString() << false;
    QTest::newRow("made active") << QStringLiteral("active") << true;
    QTest::newRow("used by a cue") << QStringLiteral("cue") << true;
    QTest::newRow("used by a song") << QStringLiteral("song") << true;
}

void TestScenes::themeOnlyUndo()
{
    QFETCH(QString, use);
    QFETCH(bool, stays);
    EngineFixture f;
    SignalLog log(f.engine(), {&f->overlays(), &f->lowerThirdModel(), &f->scenes()});
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    log.add(&f->themeModel(), {"themesChanged"});
    log.add(&f->lookModel(), {"looksChanged", "activeLookChanged", "stageLayoutsChanged", "screensChanged", "screensRestructured"});
    // With a theme but no cue the entry is ignored: only themesChanged is sent and no song is
    // filed. The label then comes from the theme's name, and the free id "warm" is kept as it is.
    const auto record = f->applyPlanInsert(
            std::nullopt, QString(), namedTheme(QStringLiteral("warm"), QStringLiteral("Warm")),
            songEntry(QStringLiteral("ignored"), {QStringLiteral("x")}));
    QVERIFY(record);
    QCOMPARE(log.names(), QStringList{QStringLiteral("themesChanged")});
    QCOMPARE(record->createdThemeId, QStringLiteral("warm"));
    QCOMPARE(record->label, QStringLiteral("Warm"));
    QCOMPARE(record->cueId, QString());
    QVERIFY(f->songLibrary().songs().isEmpty());

    if (use == QLatin1String("active")) {
        f->setActiveTheme(QStringLiteral("warm"));
    } else if (use == QLatin1String("cue")) {
        Cue cue = textCue(QStringLiteral("c"), 1);
        cue.themeID = QStringLiteral("warm");
        f->runningOrder().append(cue);
    } else if (use == QLatin1String("song")) {
        LibraryEntry entry = songEntry(QStringLiteral("s"), {QStringLiteral("s")});
        entry.themeID = QStringLiteral("warm");
        f->songLibrary().add(entry);
    }
    // Undo reports success in each row, even where the theme stays: the insertion is taken off the
    // record either way.
    QVERIFY(f->undoPlanInsert());
    QCOMPARE(hasTheme(*f.engine(), QStringLiteral("warm")), stays);
    // The same check after reopening, so that the stored themes agree with those in memory.
    QCOMPARE(hasTheme(*f.reopen(), QStringLiteral("warm")), stays);
}

// The record of insertions holds the last twenty. Older ones stay in the running order but can no
// longer be undone.
void TestScenes::twentyInsertsCanBeTakenBack()
{
    auto f = withCues({textCue(QStringLiteral("Keep"), 1)});
    RevozoruvEngine *e = f->engine();
    for (int i = 0; i < 21; ++i)
        QVERIFY(e->applyPlanInsert(textCue(QStringLiteral("D%1").arg(i), 1), QString(),
                                   std::nullopt, std::nullopt));
    // "Keep" and D0 to D20 make 22 cues. With 21 insertions and room for 20, the record has
    // dropped the one for D0.
    QCOMPARE(e->runningOrder().cues().size(), 22);
    QCOMPARE(e->planInserts().size(), 20);
    for (int i = 0; i < 20; ++i) {
        QVERIFY(e->undoPlanInsert());
        // The first undo removes D20 and leaves D19 last; the twentieth removes D1 and leaves D0
        // last, which is 19 - 19.
        QCOMPARE(e->runningOrder().cues().last().title, QStringLiteral("D%1").arg(19 - i));
    }
    // The first insertion was dropped from the record: it stays.
    SignalLog log(e, {&e->overlays(), &e->lowerThirdModel(), &e->scenes()});
    log.add(&e->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    log.add(&e->themeModel(), {"themesChanged"});
    log.add(&e->lookModel(), {"looksChanged", "activeLookChanged", "stageLayoutsChanged", "screensChanged", "screensRestructured"});
    QVERIFY(!e->undoPlanInsert());
    QVERIFY(log.names().isEmpty());
    QCOMPARE(e->runningOrder().cues().size(), 2);
    QCOMPARE(e->runningOrder().cues().first().title, QStringLiteral("Keep"));
    QCOMPARE(e->runningOrder().cues().last().title, QStringLiteral("D0"));
}

// Runs with a QCoreApplication, so no display is needed. The moc output has to be included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestScenes)
#include "tst_scenes.moc"
