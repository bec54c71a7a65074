// The running order and its plans: adding, removing, moving and duplicating cues with the
// live position kept on the same cue, identity keys, arrangements, splitting slides,
// slide edits reaching the library only where they still match, notes and templates.

#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"
#include "support/signallog.h"

#include <QRegularExpression>
#include <QTest>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::SignalLog;
using qiv::test::textCue;

namespace {

// Gives the running order as a list of titles, so a move or a removal can be checked with one
// comparison.
QStringList titles(const RevozoruvEngine &engine)
{
    QStringList result;
    for (const Cue &cue : engine.runningOrder().cues())
        result.append(cue.title);
    return result;
}

// Appends cues titled c0 .. c<n-1> with two slides each and returns their ids.
QStringList appendCues(RevozoruvEngine *engine, int n)
{
    QStringList ids;
    // The ids come from append(), which may renew them, and not from textCue(). Index i in the
    // list stays the id of the cue titled c<i>, wherever that cue is moved later.
    for (int i = 0; i < n; ++i)
        ids.append(engine->runningOrder().append(textCue(QStringLiteral("c%1").arg(i), 2)));
    return ids;
}

// The line of a section is its label plus " line", so a test can tell from the text which section
// it came from. The entry has to go through songLibrary().add(), and the tests go on with what
// that returns.
LibraryEntry threeSectionSong()
{
    LibraryEntry song;
    song.title = QStringLiteral("Hymn");
    for (const QString &label :
         {QStringLiteral("Verse 1"), QStringLiteral("Chorus"), QStringLiteral("Verse 2")}) {
        SongSection section;
        section.label = label;
        section.lines = {label + QStringLiteral(" line")};
        song.sections.append(section);
    }
    return song;
}

} // namespace

// Most tests here follow one path: build a running order, make a slide live, attach a log, edit,
// then compare signals, order and live position, and finally reopen() to see what was stored. The
// live position is an index, so an edit above the live cue has to shift it while the cue itself
// stays the same. References and pointers taken from the engine must not be used after reopen(),
// which replaces that engine.
class TestPlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void appendMakesIdsUnique();
    void planBatchSavesAndSignalsOnceAtTheOutermostEnd();
    void removeKeepsTheLiveCue_data();
    void removeKeepsTheLiveCue();
    void removeCuesWhereCleansTemplates();
    void moveAndDuplicateKeepTheLiveCue();
    void moveCueInPlan_data();
    void moveCueInPlan();
    void moveCueInPlanFilesIntoTemplate_data();
    void moveCueInPlanFilesIntoTemplate();
    void moveCueInPlanWithNothingToFile();
    void scriptureCuesAreFoundByPassage();
    void insertScriptureCueGoesAfterTheLiveCue();
    void splitSlide_data();
    void splitSlide();
    void arrangementsKeepTheLiveSlideValid();
    void arrangementChangeKeepsTheLiveSlide_data();
    void arrangementChangeKeepsTheLiveSlide();
    void cueFieldEdits();
    void slideTextReachesItsSongSection();
    void slideEditsStayInTheCueWhenSlidesNoLongerMatch_data();
    void slideEditsStayInTheCueWhenSlidesNoLongerMatch();
    void presentationSlidesAreWrittenThrough();
    void notesAndUsageModePersist();
    void templates();
    void applyTemplatePutsItsCuesFirst_data();
    void applyTemplatePutsItsCuesFirst();
};

// An unused id is kept, a taken one gets a hyphen and six upper-case hex digits, and an empty one
// becomes a 36 character identifier. Callers therefore have to use the id append() returns and not
// the one they passed in.
void TestPlan::appendMakesIdsUnique()
{
    EngineFixture f;
    Cue first = textCue(QStringLiteral("one"), 1);
    first.id = QStringLiteral("x");
    Cue second = textCue(QStringLiteral("two"), 1);
    second.id = QStringLiteral("x");
    Cue third = textCue(QStringLiteral("three"), 1);
    third.id.clear();
    SignalLog log(f.engine());
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    QCOMPARE(f->runningOrder().append(first), QStringLiteral("x"));
    const QString renewed = f->runningOrder().append(second);
    QVERIFY(QRegularExpression(QStringLiteral("^x-[0-9A-F]{6}$")).match(renewed).hasMatch());
    const QString fresh = f->runningOrder().append(third);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f-]{36}$")).match(fresh).hasMatch());
    QCOMPARE(log.names(), QStringList(3, QStringLiteral("presentationChanged")));

    // The renewed ids are stored, so references to them still hold after a restart.
    RevozoruvEngine *e = f.reopen();
    QCOMPARE(titles(*e), (QStringList{"one", "two", "three"}));
    QCOMPARE(e->runningOrder().cues().at(1).id, renewed);
    QCOMPARE(e->runningOrder().cues().at(2).id, fresh);
}

// Batches nest. Changes are collected until the outermost endBatch(), which stores and announces
// them once, however many edits were made.
void TestPlan::planBatchSavesAndSignalsOnceAtTheOutermostEnd()
{
    EngineFixture f;
    LibraryEntry song;
    song.title = QStringLiteral("Hymn");
    SongSection verse;
    verse.label = QStringLiteral("Verse 1");
    verse.lines = {QStringLiteral("Line")};
    song.sections = {verse};
    const QString songId = f->songLibrary().add(song).id;

    SignalLog log(f.engine());
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    f->runningOrder().endBatch(); // nothing open: nothing happens
    f->runningOrder().beginBatch();
    f->runningOrder().beginBatch();
    f->runningOrder().append(textCue(QStringLiteral("one"), 1));
    f->addSongToPlan(songId);
    // Adds from the library by position. Entry 0 is the same song, and it is not added a second
    // time, so the count stays at 2.
    f->addSongToService(0);
    QCOMPARE(f->runningOrder().cues().size(), 2); // the song is in the running order once
    QVERIFY(f->runningOrder().changePending());
    // The inner end neither signals nor stores: the stored running order does not contain the song
    // yet.
    f->runningOrder().endBatch();
    QVERIFY(log.names().isEmpty());
    QVERIFY(!f.storedJson(QStringLiteral("runningOrder")).contains(QStringLiteral("Hymn")));
    f->runningOrder().endBatch();
    QCOMPARE(log.names(), QStringList{QStringLiteral("presentationChanged")});
    QVERIFY(!f->runningOrder().changePending());
    QCOMPARE(f->runningOrder().batchDepth(), 0);

    // A batch in which nothing changed ends without a signal.
    f->runningOrder().beginBatch();
    f->runningOrder().endBatch();
    QCOMPARE(log.names().size(), 1);
    f.reopen();
    QCOMPARE(titles(*f.engine()), (QStringList{"one", "Hymn"}));
}

void TestPlan::removeKeepsTheLiveCue_data()
{
    QTest::addColumn<int>("live");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("liveAfter");
    QTest::addColumn<QStringList>("signals");
    const QStringList plain{QStringLiteral("presentationChanged")};
    // Removing the live cue leaves nothing live, and liveChanged follows presentationChanged.
    QTest::newRow("the live cue") << 2 << 2 << -1
                                  << QStringList{"presentationChanged", "liveChanged"};
    // Removing cue 0 moves the live cue from index 2 to 1. The cue on the outputs is the same one,
    // so no liveChanged is sent.
    QTest::newRow("above the live cue") << 2 << 0 << 1 << plain;
    QTest::newRow("below the live cue") << 2 << 3 << 2 << plain;
    QTest::newRow("nothing live") << -1 << 1 << -1 << plain;
}

// Slide 1 is made live and not slide 0, so a kept slide position (1) can be told from one that was
// reset (0).
void TestPlan::removeKeepsTheLiveCue()
{
    QFETCH(int, live);
    QFETCH(int, removed);
    EngineFixture f;
    const QStringList ids = appendCues(f.engine(), 4);
    if (live >= 0)
        f->live().goLive(live, 1);
    SignalLog log(f.engine());
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    f->removeCue(ids.at(removed));
    QTEST(f->live().cueIndex(), "liveAfter");
    QTEST(log.names(), "signals");
    if (live >= 0 && live != removed) {
        QCOMPARE(f->live().liveCue()->id, ids.at(live));
        QCOMPARE(f->live().slideIndex(), 1);
    } else {
        QCOMPARE(f->live().slideIndex(), 0);
    }
    log.clear();
    // An unknown id removes nothing and stays silent, so the reopened order has 3 of the 4 cues.
    f->removeCue(QStringLiteral("unknown"));
    QVERIFY(log.names().isEmpty());
    QCOMPARE(f.reopen()->runningOrder().cues().size(), 3);
}

// The plan lists c4, c1 and c3. Removing c1 and later c3 has to take their ids out of it too, or
// the plan would name cues that no longer exist; just c4 is left at the end.
void TestPlan::removeCuesWhereCleansTemplates()
{
    EngineFixture f;
    const QStringList ids = appendCues(f.engine(), 5);
    const QString plan = f->runningOrder().saveServiceTemplateFromCues(
            QStringLiteral("Sunday"), {ids.at(4), ids.at(1), ids.at(3)});
    f->live().goLive(3, 0);
    SignalLog log(f.engine());
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    // Going from index 3 to 2 keeps c3 live, because c1 stood above it.
    f->removeCuesWhere([](const Cue &cue) { return cue.title == QLatin1String("c1"); });
    QCOMPARE(f->live().cueIndex(), 2);
    QCOMPARE(f->live().liveCue()->id, ids.at(3));
    QCOMPARE(log.names(), QStringList{"presentationChanged"});
    // A predicate that matches nothing sends no signal.
    f->removeCuesWhere([](const Cue &) { return false; });
    QCOMPARE(log.names().size(), 1);
    // This one removes the live cue, so liveChanged comes last.
    f->removeCuesWhere([](const Cue &cue) { return cue.title == QLatin1String("c3"); });
    QCOMPARE(f->live().cueIndex(), -1);
    QCOMPARE(log.names().last(), QStringLiteral("liveChanged"));

    RevozoruvEngine *e = f.reopen();
    QCOMPARE(titles(*e), (QStringList{"c0", "c2", "c4"}));
    QCOMPARE(e->runningOrder().presentation().serviceTemplates.first().id, plan);
    QCOMPARE(e->runningOrder().presentation().serviceTemplates.first().cueIDs, QStringList{ids.at(4)});
}

void TestPlan::moveAndDuplicateKeepTheLiveCue()
{
    EngineFixture f;
    const QStringList ids = appendCues(f.engine(), 4);
    f->live().goLive(1, 1);
    // Moves the live cue itself: the order becomes c0, c2, c3, c1 and the live index goes from 1
    // to 3 with it.
    f->moveCue(1, 3);
    QCOMPARE(f->live().cueIndex(), 3);
    QCOMPARE(f->live().liveCue()->id, ids.at(1));
    SignalLog log(f.engine());
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    // A move to the same place and one past the end are both ignored.
    f->moveCue(0, 0);
    f->moveCue(0, 9);
    QVERIFY(log.names().isEmpty());

    f->duplicateCue(ids.at(1)); // the live cue: the original stays live
    QCOMPARE(f->live().cueIndex(), 3);
    // The copy lands right behind the original, which stays live at 3. The reference is read
    // before the next duplicateCue(), which changes the list it points into.
    const Cue &copy = f->runningOrder().cues().at(4);
    QCOMPARE(copy.title, QStringLiteral("c1 (copy)"));
    QVERIFY(copy.id != ids.at(1));
    // The cue gets a new id but its slides keep theirs, so a slide id alone can match slides in
    // two cues.
    QCOMPARE(copy.slides.first().id, f->runningOrder().cues().at(3).slides.first().id);
    // The copy of c0 goes in at index 1, above the live cue, and pushes it from 3 to 4.
    f->duplicateCue(ids.at(0)); // above the live cue
    QCOMPARE(f->live().cueIndex(), 4);
    QCOMPARE(f->live().liveCue()->id, ids.at(1));
    QCOMPARE(titles(*f.reopen()), (QStringList{"c0", "c0 (copy)", "c2", "c3", "c1", "c1 (copy)"}));
}

void TestPlan::moveCueInPlan_data()
{
    QTest::addColumn<int>("cue");
    QTest::addColumn<int>("anchor"); // -1: none, -2: unknown id
    QTest::addColumn<QStringList>("order");
    // The target is the place in front of the anchor, whichever direction the cue comes from: c0
    // before c3 lands at index 2, since its own removal moved c3 up to 3.
    QTest::newRow("before an anchor further down")
            << 0 << 3 << QStringList{"c1", "c2", "c0", "c3", "c4"};
    QTest::newRow("before an anchor further up")
            << 4 << 1 << QStringList{"c0", "c4", "c1", "c2", "c3"};
    // Without an anchor, or with an id that is not in the order, the cue goes to the end.
    QTest::newRow("no anchor: last") << 1 << -1 << QStringList{"c0", "c2", "c3", "c4", "c1"};
    QTest::newRow("unknown anchor: last") << 1 << -2 << QStringList{"c0", "c2", "c3", "c4", "c1"};
    // A cue dropped on itself stays where it is, and it also stays in its plan.
    QTest::newRow("anchor is the cue") << 2 << 2 << QStringList{"c0", "c1", "c2", "c3", "c4"};
}

// An empty plan id means a move in the running order itself.
void TestPlan::moveCueInPlan()
{
    QFETCH(int, cue);
    QFETCH(int, anchor);
    EngineFixture f;
    const QStringList ids = appendCues(f.engine(), 5);
    // The plan lists exactly the cue that is moved, so an empty list afterwards shows that it has
    // left.
    const QString plan
            = f->runningOrder().saveServiceTemplateFromCues(QStringLiteral("P"), {ids.at(cue)});
    // c2 is live in each row: other cues move around it, and the last row uses c2 itself. The live
    // cue is compared by id because its index may change.
    f->live().goLive(2, 0);
    const QString anchorId
            = anchor >= 0 ? ids.at(anchor) : (anchor == -2 ? QStringLiteral("gone") : QString());
    f->moveCueInPlan(ids.at(cue), QString(), anchorId);
    QTEST(titles(*f.engine()), "order");
    QCOMPARE(f->live().liveCue()->id, ids.at(2));
    if (cue != anchor) // a cue moved in the running order leaves every plan
        QVERIFY(f->runningOrder().presentation().serviceTemplates.first().cueIDs.isEmpty());
    QTEST(titles(*f.reopen()), "order");
    Q_UNUSED(plan);
}

void TestPlan::moveCueInPlanFilesIntoTemplate_data()
{
    // Running order c0 .. c4; plan A lists c0 c1, plan B c2 c3, plan E nothing; c2 is live.
    QTest::addColumn<int>("cue");
    QTest::addColumn<QString>("plan");
    QTest::addColumn<int>("anchor"); // -1: none, -2: an id the plan does not list
    QTest::addColumn<QStringList>("listed"); // the target plan afterwards
    QTest::addColumn<QStringList>("order");
    // c0 leaves plan A for B, where it stands between c2 and c3, and it takes the same place in
    // the running order.
    QTest::newRow("before a cue of another plan")
            << 0 << "B" << 3 << QStringList{"c2", "c0", "c3"}
            << QStringList{"c1", "c2", "c0", "c3", "c4"};
    QTest::newRow("up within its plan")
            << 3 << "B" << 2 << QStringList{"c3", "c2"} << QStringList{"c0", "c1", "c3", "c2", "c4"};
    QTest::newRow("an unassigned cue up into a plan")
            << 4 << "A" << 0 << QStringList{"c4", "c0", "c1"}
            << QStringList{"c4", "c0", "c1", "c2", "c3"};
    // The cue follows c3, the last one the plan lists, and not c4 at the end of the running order.
    QTest::newRow("no anchor: after the plan's last cue")
            << 0 << "B" << -1 << QStringList{"c2", "c3", "c0"}
            << QStringList{"c1", "c2", "c3", "c0", "c4"};
    // The anchor is c2, which exists but belongs to plan B. It is not used, and c4 goes behind c1,
    // the last cue of plan A.
    QTest::newRow("an anchor the plan does not list: after its last cue")
            << 4 << "A" << -2 << QStringList{"c0", "c1", "c4"}
            << QStringList{"c0", "c1", "c4", "c2", "c3"};
    // A plan without cues gives no position to move to, so the cue is filed and the order is left
    // alone.
    QTest::newRow("an empty plan: the running order stays")
            << 1 << "E" << -1 << QStringList{"c1"} << QStringList{"c0", "c1", "c2", "c3", "c4"};
}

// A drop inside a plan files the cue there and moves it in the running order to the same
// place, so the plan shows the order the show follows.
void TestPlan::moveCueInPlanFilesIntoTemplate()
{
    QFETCH(int, cue);
    QFETCH(QString, plan);
    QFETCH(int, anchor);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, order);
    EngineFixture f;
    const QStringList ids = appendCues(f.engine(), 5);
    // Maps the letters in the rows to the ids the plans were given.
    QHash<QString, QString> planIds;
    planIds.insert("A", f->runningOrder().saveServiceTemplateFromCues(QStringLiteral("A"),
                                                                      {ids.at(0), ids.at(1)}));
    planIds.insert("B", f->runningOrder().saveServiceTemplateFromCues(QStringLiteral("B"),
                                                                      {ids.at(2), ids.at(3)}));
    planIds.insert("E", f->runningOrder().saveServiceTemplateFromCues(QStringLiteral("E"), {}));
    // c2 goes live on its second slide, so the checks also catch a move that keeps the cue and
    // loses the slide.
    f->live().goLive(2, 1);
    SignalLog log(f.engine());
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    const QString anchorId
            = anchor >= 0 ? ids.at(anchor) : (anchor == -2 ? ids.at(2) : QString());
    // The row without an anchor in a filled plan goes through assignCueToServiceTemplate(), which
    // has to file and move the cue by the same rule.
    if (anchor == -1 && plan != QLatin1String("E"))
        f->assignCueToServiceTemplate(ids.at(cue), planIds.value(plan));
    else
        f->moveCueInPlan(ids.at(cue), planIds.value(plan), anchorId);
    // Filing and moving together announce one change, so a panel does not redraw between the two.
    QCOMPARE(log.names(), QStringList{QStringLiteral("presentationChanged")});
    QCOMPARE(titles(*f.engine()), order);
    QCOMPARE(f->live().liveCue()->id, ids.at(2));
    QCOMPARE(f->live().slideIndex(), 1);
    // Takes the engine as an argument because it runs on the old one and again on the reopened
    // one. An id is turned back into a title through its index in ids, which was recorded before
    // any cue moved.
    const auto listedTitles = [&](const RevozoruvEngine &engine) {
        QStringList result;
        for (const ServiceTemplate &t : engine.runningOrder().presentation().serviceTemplates) {
            if (t.id == planIds.value(plan)) {
                for (const QString &id : t.cueIDs)
                    result << QStringLiteral("c%1").arg(ids.indexOf(id));
            }
        }
        return result;
    };
    QCOMPARE(listedTitles(*f.engine()), listed);
    // Both survive a restart, the plans in their own form.
    RevozoruvEngine *reopened = f.reopen();
    QCOMPARE(titles(*reopened), order);
    QCOMPARE(listedTitles(*reopened), listed);
    QCOMPARE(reopened->runningOrder().presentation().serviceTemplates.size(), 3);
}

// With an unknown cue or an unknown plan the order stays the same, even when the anchor is valid.
// presentationChanged is still sent for both calls, so a listener must not read it as proof that
// the order changed.
void TestPlan::moveCueInPlanWithNothingToFile()
{
    EngineFixture f;
    const QStringList ids = appendCues(f.engine(), 2);
    SignalLog log(f.engine());
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    f->moveCueInPlan(QStringLiteral("no cue"), QStringLiteral("no plan"), QString());
    f->moveCueInPlan(ids.at(0), QStringLiteral("no plan"), ids.at(1));
    QCOMPARE(titles(*f.engine()), (QStringList{"c0", "c1"}));
    QCOMPARE(log.names(), QStringList(2, QStringLiteral("presentationChanged")));
}

// Presenting a passage that is already in the running order makes the existing cue live and adds
// no second one.
void TestPlan::scriptureCuesAreFoundByPassage()
{
    EngineFixture f;
    f->runningOrder().append(textCue(QStringLiteral("Welcome"), 1));
    const QStringList verses{QStringLiteral("In the beginning…"), QStringLiteral("And the earth…")};
    f->presentScripture(QStringLiteral("Genesis 1:1-2"), QStringLiteral("KJV"), verses);
    QCOMPARE(f->runningOrder().cues().size(), 2);
    QCOMPARE(f->live().cueIndex(), 1);
    QCOMPARE(f->live().liveSlide().kind, SlideKind::scripture);
    // Moves the live position away first, so the return to index 1 shows that the existing cue was
    // made live again.
    f->live().goLive(0);
    f->presentScripture(QStringLiteral("Genesis 1:1-2"), QStringLiteral("kjv"), verses);
    QCOMPARE(f->runningOrder().cues().size(), 2); // translation compared without case
    QCOMPARE(f->live().cueIndex(), 1);
    // Another translation of the same passage counts as a different cue and is appended.
    f->presentScripture(QStringLiteral("Genesis 1:1-2"), QStringLiteral("ESV"), verses);
    QCOMPARE(f->runningOrder().cues().size(), 3);
    QCOMPARE(f->live().cueIndex(), 2);

    Cue media;
    media.kind = CueKind::media;
    Slide clip;
    clip.kind = SlideKind::video;
    clip.source = QStringLiteral("/m/clip.mp4");
    media.slides.append(clip);
    f->runningOrder().append(media);
    // Media cues are matched by what their slides play: a different id still finds the cue at
    // index 3, behind the welcome and the two scripture cues, while one more clip no longer
    // matches.
    Cue sameSource = media;
    sameSource.id = QStringLiteral("other");
    QCOMPARE(f->runningOrder().findEquivalent(sameSource), 3);
    sameSource.slides.append(clip);
    QCOMPARE(f->runningOrder().findEquivalent(sameSource), -1);
    // The title is no criterion for a text cue, even though one with this title stands at index 0.
    QCOMPARE(f->runningOrder().findEquivalent(textCue(QStringLiteral("Welcome"), 1)), -1);
}

void TestPlan::insertScriptureCueGoesAfterTheLiveCue()
{
    EngineFixture f;
    const QStringList ids = appendCues(f.engine(), 3);
    Cue cue;
    // Takes the id of c2 on purpose, to show that an insertion renews it as append() does.
    cue.id = ids.at(2); // taken: renewed
    cue.title = QStringLiteral("John 3:16");
    Slide slide;
    slide.kind = SlideKind::scripture;
    slide.verses = {QStringLiteral("For God so loved")};
    cue.slides.append(slide);
    f->live().goLive(0, 0);
    // Cue 0 is live, so the new cue goes to index 1. Its kind is set to scripture on the way in;
    // the test never set it.
    const int index = f->insertScriptureCue(cue);
    QCOMPARE(index, 1);
    QCOMPARE(f->runningOrder().cues().at(1).kind, CueKind::scripture);
    QVERIFY(f->runningOrder().cues().at(1).id.startsWith(ids.at(2) + QLatin1Char('-')));
    QCOMPARE(f->insertScriptureCue(cue), 1); // an equivalent cue is reused
    // With nothing live there is no cue to follow. The order holds four cues by now, so the next
    // one is added at the end, at index 4.
    f->live().clearSlide();
    QCOMPARE(f->insertScriptureCue(textCue(QStringLiteral("Psalm 23"), 1)), 4);
}

void TestPlan::splitSlide_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    const int text = int(SlideKind::text);
    // Blank lines are dropped before counting, and the first half gets the odd line: A, B and C
    // become two and one, five lines become three and two.
    QTest::newRow("lines with a blank one")
            << text << QStringList{"A", "", "B", "C"} << QStringList{"A", "B"} << QStringList{"C"};
    QTest::newRow("five lines") << text << QStringList{"1", "2", "3", "4", "5"}
                                << QStringList{"1", "2", "3"} << QStringList{"4", "5"};
    // The text has 33 characters, so the middle is at 16. The space at 17 is closer to it than the
    // one at 13, and the split comes after "how".
    QTest::newRow("one line, split at the middle space")
            << text << QStringList{"Amazing grace how sweet the sound"}
            << QStringList{"Amazing grace how"} << QStringList{"sweet the sound"};
    // The end of a sentence is preferred to the middle: a space at 15 would be the most central
    // one, but the split is made at 12, behind the full stop.
    QTest::newRow("one line after a sentence")
            << text << QStringList{"He is risen. He is risen indeed"} << QStringList{"He is risen."}
            << QStringList{"He is risen indeed"};
    QTest::newRow("scripture verses") << int(SlideKind::scripture) << QStringList{"v1", "v2"}
                                      << QStringList{"v1"} << QStringList{"v2"};
    // An empty first marks the rows in which the slide cannot be split: one word, blanks alone, or
    // an image, whose lines do not count.
    QTest::newRow("one word") << text << QStringList{"Hallelujah"} << QStringList()
                              << QStringList();
    QTest::newRow("only blanks") << text << QStringList{" ", ""} << QStringList() << QStringList();
    QTest::newRow("image") << int(SlideKind::image) << QStringList{"a", "b"} << QStringList()
                           << QStringList();
}

void TestPlan::splitSlide()
{
    QFETCH(int, kind);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    EngineFixture f;
    Cue cue = textCue(QStringLiteral("s"), 2);
    // Points into the local cue, so the slide can be filled in place before append(). It is read
    // again further down for its kind.
    Slide &slide = cue.slides[1];
    slide.kind = SlideKind(kind);
    (slide.kind == SlideKind::scripture ? slide.verses : slide.lines) = entries;
    slide.notes = QStringLiteral("keep");
    const QString id = f->runningOrder().append(cue);
    // The slide to be split is live, so the test also covers what a split does to the outputs.
    f->live().goLive(0, 1);
    const QString slideId = f->runningOrder().cues().first().slides.at(1).id;
    SignalLog log(f.engine(), {&f->lowerThirdModel()});
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    f->splitSlide(id, slideId);
    const QList<Slide> &slides = f->runningOrder().cues().first().slides;
    // A slide that cannot be split is left as it was, without a signal.
    if (first.isEmpty()) {
        QCOMPARE(slides.size(), 2);
        QVERIFY(log.names().isEmpty());
        return;
    }
    // Never liveChanged; a split live verse changes the content lower third.
    QStringList expected{"presentationChanged"};
    if (slide.kind == SlideKind::scripture)
        expected.prepend(QStringLiteral("lowerThirdStateChanged"));
    QCOMPARE(log.names(), expected);
    QCOMPARE(slides.size(), 3);
    const bool verses = slides.at(1).kind == SlideKind::scripture;
    QCOMPARE(verses ? slides.at(1).verses : slides.at(1).lines, first);
    QCOMPARE(verses ? slides.at(2).verses : slides.at(2).lines, second);
    // The first half keeps the id, so references to the slide and the live position still fit. The
    // second half gets an id of its own and a copy of the notes.
    QCOMPARE(slides.at(1).id, slideId);
    QVERIFY(slides.at(2).id != slideId);
    QCOMPARE(slides.at(2).notes, QStringLiteral("keep"));
    QCOMPARE(f.reopen()->runningOrder().cues().first().slides.size(), 3);
}

// slideIndex() counts positions in the active order and not slides of the cue. Orders {0, 5} and
// {3} are shorter than the live position, which has to be brought back into range each time.
void TestPlan::arrangementsKeepTheLiveSlideValid()
{
    EngineFixture f;
    const QString id = f->runningOrder().append(textCue(QStringLiteral("a"), 6));
    CueArrangement shortOrder;
    shortOrder.id = QStringLiteral("short");
    shortOrder.name = QStringLiteral("Short");
    shortOrder.order = {0, 5};
    f->saveCueArrangement(id, shortOrder);
    f->live().goLive(0, 4);
    SignalLog log(f.engine());
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    // Slide 4 is live and the order {0, 5} does not play it. Position 4 is limited to the last
    // one, 1, which shows slide 5.
    f->setCueArrangement(id, QStringLiteral("short"));
    QCOMPARE(log.names(), (QStringList{"presentationChanged", "liveChanged"}));
    QCOMPARE(f->live().slideIndex(), 1);
    QCOMPARE(f->live().liveSlide().lines.first(), QStringLiteral("a 5"));

    shortOrder.order = {3};
    log.clear();
    // The id is the same, so the stored arrangement is replaced and the count stays at 1. It is
    // the active one, so the edit takes effect on the live slide at once.
    f->saveCueArrangement(id, shortOrder);
    QCOMPARE(log.names(), (QStringList{"presentationChanged", "liveChanged"}));
    QCOMPARE(f->live().slideIndex(), 0);
    QCOMPARE(f->runningOrder().cues().first().arrangements.size(), 1);

    log.clear();
    f->deleteCueArrangement(id, QStringLiteral("nope"));
    QVERIFY(log.names().isEmpty());
    // Deleting the active arrangement also clears activeArrangementId. Here liveChanged comes
    // before presentationChanged, the reverse of the calls above.
    f->deleteCueArrangement(id, QStringLiteral("short"));
    QCOMPARE(log.names(), (QStringList{"liveChanged", "presentationChanged"}));
    QVERIFY(f->runningOrder().cues().first().activeArrangementId.isEmpty());
    QVERIFY(f.reopen()->runningOrder().cues().first().arrangements.isEmpty());
}

void TestPlan::arrangementChangeKeepsTheLiveSlide_data()
{
    // Slides 0 to 3: "s 0" (verse 1), "s 1" (chorus), "s 2" (verse 2), "s 3" (bridge). An
    // empty order is the default one.
    QTest::addColumn<QList<qint32>>("from");
    QTest::addColumn<int>("livePosition");
    QTest::addColumn<QList<qint32>>("to");
    QTest::addColumn<bool>("bySaving");
    QTest::addColumn<int>("expectedPosition");
    QTest::addColumn<QString>("expectedLine");
    // Verse 2 is slide 2, which the new order plays at position 3. Keeping position 2 would have
    // jumped to the chorus.
    QTest::newRow("verse 2 into an order that starts with the chorus")
            << QList<qint32>{} << 2 << QList<qint32>{1, 0, 1, 2, 1} << false << 3 << "s 2";
    QTest::newRow("verse 2 into an order without the bridge")
            << QList<qint32>{} << 2 << QList<qint32>{0, 1, 2, 1} << false << 2 << "s 2";
    // Position 3 is the second time slide 1 is played. The new order plays it at 0 and 2, so the
    // second time is position 2.
    QTest::newRow("the second chorus into another order with a second chorus")
            << QList<qint32>{0, 1, 2, 1} << 3 << QList<qint32>{1, 0, 1, 2} << false << 2 << "s 1";
    // The default order plays the chorus once, so the second time falls back to that one, at
    // position 1.
    QTest::newRow("the second chorus back to the default order")
            << QList<qint32>{0, 1, 2, 1} << 3 << QList<qint32>{} << false << 1 << "s 1";
    // Slide 2 was playing for the first time, and in the edited order that is position 0, not the
    // later repeat at 2.
    QTest::newRow("the active order edited and saved")
            << QList<qint32>{0, 1, 2, 1} << 2 << QList<qint32>{2, 1, 2, 1, 3} << true << 0 << "s 2";
    // Slide 3 is not in the new order. Position 3 is past its end, so the last position, 2, is
    // taken and the line changes.
    QTest::newRow("a slide the new order does not play keeps the position")
            << QList<qint32>{} << 3 << QList<qint32>{0, 1, 2} << false << 2 << "s 2";
}

void TestPlan::arrangementChangeKeepsTheLiveSlide()
{
    QFETCH(QList<qint32>, from);
    QFETCH(int, livePosition);
    QFETCH(QList<qint32>, to);
    QFETCH(bool, bySaving);
    QFETCH(int, expectedPosition);
    QFETCH(QString, expectedLine);
    EngineFixture f;
    const QString id = f->runningOrder().append(textCue(QStringLiteral("s"), 4, CueKind::song));
    CueArrangement first;
    first.id = QStringLiteral("first");
    first.name = QStringLiteral("First");
    first.order = from;
    CueArrangement second;
    second.id = QStringLiteral("second");
    second.name = QStringLiteral("Second");
    second.order = to;
    f->saveCueArrangement(id, first);
    f->saveCueArrangement(id, second);
    // An empty from stays on the default order; first is then saved but never made active.
    if (!from.isEmpty())
        f->setCueArrangement(id, first.id);
    f->live().goLive(0, livePosition);
    // An arrangement can change under the live slide in two ways: by editing the active one or by
    // choosing another. An empty id chooses the default order. Both have to find the slide again
    // by the same rule.
    if (bySaving) {
        first.order = to;
        f->saveCueArrangement(id, first);
    } else {
        f->setCueArrangement(id, to.isEmpty() ? QString() : second.id);
    }
    QCOMPARE(f->live().slideIndex(), expectedPosition);
    QCOMPARE(f->live().liveSlide().lines.value(0), expectedLine);
}

void TestPlan::cueFieldEdits()
{
    EngineFixture f;
    const QString id = f->runningOrder().append(textCue(QStringLiteral("a"), 2));
    f->live().goLive(0, 0);
    SignalLog log(f.engine());
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    // The operator note is stored as typed, spaces included, while the layout name below is
    // trimmed.
    f->runningOrder().setCueOperatorNote(id, QStringLiteral("  cue the band "));
    CueTransition fade;
    fade.style = CueTransition::crossfade;
    fade.durationMs = 800;
    f->runningOrder().setCueTransition(id, fade);
    f->runningOrder().setCueTransition(id, fade); // equal: nothing
    f->setSlideLayout(id, 1, QStringLiteral(" Lyrics "));
    f->setSlideLayout(id, 1, QStringLiteral("Lyrics")); // unchanged after trimming
    f->setSlideLayout(id, 5, QStringLiteral("Lyrics")); // out of range
    const QString slideId = f->runningOrder().cues().first().slides.first().id;
    f->runningOrder().setSlidePlaylistTrigger(slideId, QStringLiteral("pl-1"));
    f->runningOrder().setSlidePlaylistTrigger(slideId, QStringLiteral("pl-1"));
    // Five signals for eight calls: note, transition and layout send presentationChanged, the
    // layout adds liveChanged, and the trigger sends one more. The repeated values and the slide
    // index 5 in a cue of two slides send nothing.
    QCOMPARE(log.names(),
             (QStringList{"presentationChanged", "presentationChanged", "presentationChanged",
                          "liveChanged", "presentationChanged"}));
    RevozoruvEngine *e = f.reopen();
    const Cue &cue = e->runningOrder().cues().first();
    QCOMPARE(cue.operatorNote, QStringLiteral("  cue the band "));
    QVERIFY(cue.transition.has_value());
    QCOMPARE(cue.transition->durationMs, 800);
    QCOMPARE(cue.slides.at(1).layout, QStringLiteral("Lyrics"));
    QCOMPARE(cue.slides.at(0).playlistTrigger, QStringLiteral("pl-1"));
}

// The cue that addSongToPlan() makes has the id of its song, so song.id serves both for the cue
// and for the library entry. An edit of slide 1 changes the cue and section 1 of the stored song.
void TestPlan::slideTextReachesItsSongSection()
{
    EngineFixture f;
    const LibraryEntry song = f->songLibrary().add(threeSectionSong());
    f->addSongToPlan(song.id);
    f->live().goLive(0, 1);
    SignalLog log(f.engine(), {&f->lowerThirdModel()});
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    // The empty label clears the one on the slide, and the notes are trimmed.
    f->setSlideText(song.id, 1, {QStringLiteral("New chorus")}, QString(),
                    QStringLiteral(" sing twice "));
    QCOMPARE(log.names(), (QStringList{"libraryChanged", "lowerThirdStateChanged",
                                       "presentationChanged", "liveChanged"}));
    const Slide &slide = f->runningOrder().cues().first().slides.at(1);
    QCOMPARE(slide.lines, QStringList{"New chorus"});
    QCOMPARE(slide.sectionLabel, QString()); // the cue's label follows the edit
    QCOMPARE(slide.notes, QStringLiteral("sing twice"));
    // A notes edit goes the same way and replaces "sing twice" in the stored song.
    f->setSlideNotes(song.id, 1, QStringLiteral("softly"));

    RevozoruvEngine *e = f.reopen();
    const LibraryEntry *stored = e->songLibrary().find(song.id);
    // Two edits that reached the library took the revision from 1 to 3.
    QCOMPARE(stored->rev, 3);
    QCOMPARE(stored->sections.at(1).lines, QStringList{"New chorus"});
    QCOMPARE(stored->sections.at(1).label, QStringLiteral("Chorus")); // an empty label keeps it
    QCOMPARE(stored->sections.at(1).notes, QStringLiteral("softly"));
    QCOMPARE(stored->sections.at(0).lines, QStringList{"Verse 1 line"});
}

// Three ways in which slide 1 of the cue stops being section 1 of the song. Writing the edit
// through by position would then overwrite the wrong section.
void TestPlan::slideEditsStayInTheCueWhenSlidesNoLongerMatch_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("after a split") << "split";
    QTest::newRow("song arrangement changed") << "arrangement";
    QTest::newRow("slides reordered in the cue") << "reorder";
}

void TestPlan::slideEditsStayInTheCueWhenSlidesNoLongerMatch()
{
    QFETCH(QString, change);
    EngineFixture f;
    LibraryEntry song = threeSectionSong();
    // Two lines in the first section make its slide splittable. After the split, slide 1 is "two",
    // the rest of Verse 1, and not the chorus.
    song.sections[0].lines = {QStringLiteral("one"), QStringLiteral("two")};
    song = f->songLibrary().add(song);
    f->addSongToPlan(song.id);
    Cue cue = *f->runningOrder().find(song.id);
    if (change == QLatin1String("split")) {
        f->splitSlide(song.id, cue.slides.first().id);
    } else if (change == QLatin1String("arrangement")) {
        // The stored song now plays Verse 2 first; the cue still shows the old order.
        f.engine()->store().saveSong([&] {
            LibraryEntry changed = song;
            changed.arrangement
                    = {song.sections.at(2).id, song.sections.at(0).id, song.sections.at(1).id};
            return changed;
        }());
        // The song was changed directly in the store, so the engine has to be opened again to load
        // it.
        f.reopen();
    } else {
        // The order becomes Chorus, Verse 2, Verse 1, so slide 1 now stands for section 2.
        cue.slides.move(0, 2);
        f->replaceCue(cue);
    }
    // A copy and not a pointer, as it is compared after reopen() has replaced the library it came
    // from.
    const LibraryEntry before = *f->songLibrary().find(song.id);
    SignalLog log(f.engine());
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    f->setSlideText(song.id, 1, {QStringLiteral("edited")}, QStringLiteral("Bridge"));
    f->setSlideNotes(song.id, 1, QStringLiteral("note"));
    // The edit itself is not refused: the cue shows the new text, and just the way to the library
    // is closed.
    QCOMPARE(f->runningOrder().find(song.id)->slides.at(1).lines, QStringList{"edited"});
    QVERIFY(!log.names().contains(QStringLiteral("libraryChanged")));
    const LibraryEntry *after = f.reopen()->songLibrary().find(song.id);
    // An unchanged revision shows that the song was not saved again, even with equal content.
    QCOMPARE(after->rev, before.rev);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(after->sections.at(i).lines, before.sections.at(i).lines);
        QCOMPARE(after->sections.at(i).notes, before.sections.at(i).notes);
    }
    QCOMPARE(f->runningOrder().find(song.id)->slides.at(1).lines, QStringList{"edited"});
}

// A presentation in the library has slides and no sections, so an edit goes to the slide at the
// same position. Setting text on a picture turns that slide into a text slide, in the library too.
void TestPlan::presentationSlidesAreWrittenThrough()
{
    EngineFixture f;
    LibraryEntry deck;
    deck.kind = CueKind::presentation;
    deck.title = QStringLiteral("Announcements");
    Slide picture;
    picture.kind = SlideKind::image;
    picture.source = QStringLiteral("/decks/p1.png");
    deck.slides = {picture, Slide::fromLines({QStringLiteral("Old")}, QStringLiteral("L"))};
    deck = f->songLibrary().add(deck);
    f->addSongToPlan(deck.id);
    f->setSlideText(deck.id, 0, {QStringLiteral("Now text")}, QString());
    f->setSlideNotes(deck.id, 1, QStringLiteral("  read slowly "));
    const LibraryEntry *stored = f.reopen()->songLibrary().find(deck.id);
    // One text edit and one notes edit, on two different slides, each raised the revision by one.
    QCOMPARE(stored->rev, 3);
    QCOMPARE(stored->slides.at(0).kind, SlideKind::text);
    QCOMPARE(stored->slides.at(0).lines, QStringList{"Now text"});
    QCOMPARE(stored->slides.at(1).notes, QStringLiteral("read slowly"));
}

void TestPlan::notesAndUsageModePersist()
{
    EngineFixture f;
    SignalLog log(f.engine());
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    f->runningOrder().setSermonNotes(QStringLiteral(" Three points \n"));
    // Setting the same notes again is silent, so two notesChanged come from three calls. The usage
    // mode sends none of the logged signals.
    f->runningOrder().setSermonNotes(QStringLiteral(" Three points \n"));
    f->runningOrder().setOperatorNotes(QStringLiteral("Mic 2 \"spare\""));
    f->runningOrder().setUsageMode(QStringLiteral("church"));
    f->runningOrder().setUsageMode(QStringLiteral("church"));
    QCOMPARE(log.names(), (QStringList{"notesChanged", "notesChanged"}));
    // The two values are stored in different forms: the usage mode as plain text, the notes inside
    // a JSON array, where the line break is escaped. A reader has to treat them differently.
    QCOMPARE(f.storedJson(QStringLiteral("usageMode")), QStringLiteral("church"));
    QCOMPARE(f.storedJson(QStringLiteral("sermonNotes")),
             QStringLiteral("[\" Three points \\n\"]"));
    RevozoruvEngine *e = f.reopen();
    QCOMPARE(e->runningOrder().presentation().sermonNotes, QStringLiteral(" Three points \n"));
    QCOMPARE(e->runningOrder().presentation().operatorNotes, QStringLiteral("Mic 2 \"spare\""));
    QCOMPARE(e->runningOrder().presentation().usageMode, QStringLiteral("church"));
}

void TestPlan::templates()
{
    EngineFixture f;
    const QStringList ids = appendCues(f.engine(), 3);
    SignalLog log(f.engine());
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    // A blank name becomes "Service Plan". Saving under that name next returns the same id and
    // replaces the cue list, so c1 takes the place of c0.
    const QString plan
            = f->runningOrder().saveServiceTemplateFromCues(QStringLiteral("  "), {ids.at(0)});
    QCOMPARE(f->runningOrder().saveServiceTemplateFromCues(QStringLiteral("Service Plan"),
                                                           {ids.at(1)}),
             plan);
    // Saving the whole running order adds a plan of its own even though the default name is taken,
    // so two plans now share it and have to be told apart by id.
    f->runningOrder().saveRunningOrderAsServiceTemplate(QString());
    QCOMPARE(f->runningOrder().presentation().serviceTemplates.size(), 2);
    QCOMPARE(f->runningOrder().presentation().serviceTemplates.at(1).name, QStringLiteral("Service Plan"));
    QCOMPARE(f->runningOrder().presentation().serviceTemplates.at(1).cueIDs, ids);
    const QString second = f->runningOrder().presentation().serviceTemplates.at(1).id;

    // A cue assigned to a plan leaves the others: c2 goes into the first plan and then out of it
    // again into the second, which leaves the first with c1.
    f->assignCueToServiceTemplate(ids.at(2), plan);
    f->assignCueToServiceTemplate(ids.at(2), second);
    QCOMPARE(f->runningOrder().presentation().serviceTemplates.at(0).cueIDs, QStringList{ids.at(1)});
    QCOMPARE(f->runningOrder().presentation().serviceTemplates.at(1).cueIDs.last(), ids.at(2));
    // An empty plan id takes the cue out of its plan; it stays in the running order.
    f->assignCueToServiceTemplate(ids.at(2), QString());
    QVERIFY(!f->runningOrder().presentation().serviceTemplates.at(1).cueIDs.contains(ids.at(2)));

    f->runningOrder().renameServiceTemplate(plan, QStringLiteral(" Evening "));
    f->runningOrder().renameServiceTemplate(QStringLiteral("unknown"), QStringLiteral("x"));
    ServiceTemplate imported;
    imported.name = QStringLiteral("Imported");
    imported.cueIDs = {QStringLiteral("elsewhere")};
    f->runningOrder().saveServiceTemplate(imported);
    f->runningOrder().deleteServiceTemplate(second);
    f->runningOrder().deleteServiceTemplate(QStringLiteral("unknown"));
    // Nine signals: three saves, three assignments, one rename, one import and one deletion. The
    // two calls with an unknown id add none.
    QCOMPARE(log.names(), QStringList(9, QStringLiteral("presentationChanged")));

    RevozoruvEngine *e = f.reopen();
    QCOMPARE(e->runningOrder().cues().size(), 3); // deleting a plan keeps its cues
    QCOMPARE(e->runningOrder().presentation().serviceTemplates.size(), 2);
    QCOMPARE(e->runningOrder().presentation().serviceTemplates.at(0).name, QStringLiteral("Evening"));
    QCOMPARE(e->runningOrder().presentation().serviceTemplates.at(1).id, imported.id);
}

void TestPlan::applyTemplatePutsItsCuesFirst_data()
{
    QTest::addColumn<QList<int>>("plan"); // cue positions; -1 names a missing cue
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("liveAfter");
    // The cues of the plan come first in its own order, the rest follow in theirs. The live c2
    // ends up at index 3.
    QTest::newRow("two cues first")
            << QList<int>{3, 1} << QStringList{"c3", "c1", "c0", "c2", "c4"} << 3;
    // A missing id is passed over and a repeated one counts once, so c4 and c2 lead and c2 is live
    // at 1.
    QTest::newRow("missing and repeated ids skipped")
            << QList<int>{-1, 4, 4, 2} << QStringList{"c4", "c2", "c0", "c1", "c3"} << 1;
    QTest::newRow("only missing ids")
            << QList<int>{-1} << QStringList{"c0", "c1", "c2", "c3", "c4"} << 2;
}

void TestPlan::applyTemplatePutsItsCuesFirst()
{
    QFETCH(QList<int>, plan);
    EngineFixture f;
    const QStringList ids = appendCues(f.engine(), 5);
    QStringList cueIds;
    for (int position : plan)
        cueIds.append(position < 0 ? QStringLiteral("missing") : ids.at(position));
    const QString id = f->runningOrder().saveServiceTemplateFromCues(QStringLiteral("P"), cueIds);
    // Slide 1 of c2 is live; applying a plan may change the index of the cue, but neither the cue
    // nor its slide.
    f->live().goLive(2, 1);
    SignalLog log(f.engine());
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    // An unknown plan changes nothing and is silent.
    f->applyServiceTemplate(QStringLiteral("unknown"));
    QVERIFY(log.names().isEmpty());
    f->applyServiceTemplate(id);
    // One signal in each row, even where the plan names missing cues alone and the order stays as
    // it was. liveChanged is not sent, since the same slide remains on the outputs.
    QCOMPARE(log.names(), QStringList{"presentationChanged"});
    QTEST(titles(*f.engine()), "order");
    QTEST(f->live().cueIndex(), "liveAfter");
    QCOMPARE(f->live().liveCue()->id, ids.at(2));
    QCOMPARE(f->live().slideIndex(), 1);
    QTEST(titles(*f.reopen()), "order");
}

QTEST_GUILESS_MAIN(TestPlan)
#include "tst_plan.moc"
