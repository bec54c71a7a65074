// The scene groups on their own, on a real store: each edit stored and announced once, the
// recall undo stack's depth, and the numbered stream requests.

#include "engine/scenemodel.h"
#include "support/signallog.h"
#include "support/tempstore.h"

#include <QTest>

using namespace qiv;
using qiv::test::SignalLog;
using qiv::test::TempStore;

namespace {

// Edits scene groups through the model and checks that a change is stored and announced once,
// while a call that changes nothing stays silent. The model works on a list owned by its caller,
// which is why the fixture keeps both and declares the list first: members are built in that
// order, and the model is handed a reference to it. The undo stack and the stream requests are
// kept in the model and announced by their own rules.
struct Fixture : TempStore
{
    QList<SceneGroup> groups;
    SceneModel model{store, groups};
};

// A group starts with one blank action, so a layout action added or taken away shows in the count
// without leaving the group empty.
SceneGroup group(const QString &id, const QString &name)
{
    SceneGroup g;
    g.id = id;
    g.name = name;
    SceneAction blank;
    blank.kind = SceneActionKind::blank;
    g.actions.append(blank);
    return g;
}

// Returns every layout target and not just the first, so a second layout added beside the old one
// would be noticed.
QStringList stageLayoutTargets(const SceneGroup &g)
{
    QStringList targets;
    for (const SceneAction &action : g.actions) {
        if (action.kind == SceneActionKind::applyStageLayout)
            targets.append(action.targetID);
    }
    return targets;
}

} // namespace

class TestSceneModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void editsAreStoredAndAnnounced();
    void undoKeepsTheNewestTen();
    void streamRequestsAreNumbered();
};

void TestSceneModel::editsAreStoredAndAnnounced()
{
    Fixture f;
    SignalLog log(&f.model);
    f.model.add(group(QStringLiteral("g1"), QStringLiteral("Welcome")));
    f.model.add(group(QStringLiteral("g2"), QStringLiteral("Sermon")));
    // Trimmed to `Walk-in` before it is stored, so the next call with the plain name counts as no
    // change.
    f.model.rename(QStringLiteral("g1"), QStringLiteral("  Walk-in "));
    f.model.rename(QStringLiteral("g1"), QStringLiteral("Walk-in")); // unchanged
    f.model.rename(QStringLiteral("g1"), QStringLiteral("   ")); // empty
    f.model.rename(QStringLiteral("none"), QStringLiteral("Nothing"));
    f.model.setStageLayout(QStringLiteral("g2"), QStringLiteral("preacher"));
    f.model.setStageLayout(QStringLiteral("g2"), QStringLiteral("band"));
    StreamTrigger trigger;
    trigger.actions = {StreamAction::goLive};
    f.model.setStreamTrigger(QStringLiteral("g1"), trigger);
    // Two adds, one rename, two layouts and one trigger make six; the unchanged, blank and unknown
    // renames add none.
    QCOMPARE(log.names(), QStringList(6, QStringLiteral("sceneGroupsChanged")));
    // The model edits the list it was given.
    QCOMPARE(f.groups.size(), 2);
    QCOMPARE(f.groups.first().name, QStringLiteral("Walk-in"));

    QList<SceneGroup> stored;
    // Bound to a list of its own on the same store, so `load()` fills `stored` with what was
    // written and not with what `f.groups` holds.
    SceneModel reread(f.store, stored);
    reread.load();
    QCOMPARE(stored.size(), 2);
    QCOMPARE(reread.find(QStringLiteral("g1"))->name, QStringLiteral("Walk-in"));
    QVERIFY(reread.find(QStringLiteral("g1"))->streamTrigger);
    // The second layout took the place of `preacher`; a group has one layout at a time.
    QCOMPARE(stageLayoutTargets(*reread.find(QStringLiteral("g2"))), QStringList{"band"});
    QVERIFY(!reread.find(QStringLiteral("none")));

    // A trigger without actions goes; no layout id takes the layout action away.
    log.clear();
    f.model.setStreamTrigger(QStringLiteral("g1"), StreamTrigger());
    f.model.setStageLayout(QStringLiteral("g2"), QString());
    f.model.remove(QStringLiteral("none"));
    f.model.remove(QStringLiteral("g1"));
    // Three signals for four calls: removing a group that is not there is silent.
    QCOMPARE(log.names(), QStringList(3, QStringLiteral("sceneGroupsChanged")));
    reread.load();
    QCOMPARE(stored.size(), 1);
    QVERIFY(stageLayoutTargets(stored.first()).isEmpty());
    // Only the blank action is left, so clearing the layout did not touch the group's other
    // actions.
    QCOMPARE(stored.first().actions.size(), 1);
}

void TestSceneModel::undoKeepsTheNewestTen()
{
    Fixture f;
    SignalLog log(&f.model);
    // With nothing to undo, the result is empty and has to be tested before use.
    QVERIFY(!f.model.takeSnapshot());
    for (int i = 0; i < 12; ++i) {
        SceneSnapshot snapshot;
        snapshot.liveCueId = QStringLiteral("cue%1").arg(i);
        f.model.pushSnapshot(snapshot);
    }
    // Twelve are pushed and ten kept, so `cue0` and `cue1` are dropped and `cue2` becomes the
    // oldest. Taking works from the other end: `cue11` comes off first and nine remain.
    QCOMPARE(f.model.snapshots().size(), 10);
    QCOMPARE(f.model.snapshots().first().liveCueId, QStringLiteral("cue2"));
    QCOMPARE(f.model.takeSnapshot()->liveCueId, QStringLiteral("cue11"));
    QCOMPARE(f.model.snapshots().size(), 9);
    // The engine announces the change once the recall or its undo is on the screens.
    QVERIFY(log.names().isEmpty());
}

void TestSceneModel::streamRequestsAreNumbered()
{
    Fixture f;
    SignalLog log(&f.model);
    // A request without actions is dropped: it leaves nothing pending and sends no signal.
    f.model.requestStreamControl({}, true, StreamControlSource::Kind::macro,
                                 QStringLiteral("nothing"));
    QVERIFY(!f.model.pendingStreamControl());
    f.model.requestStreamControl({StreamAction::goLive}, true, StreamControlSource::Kind::macro,
                                 QStringLiteral("Welcome"));
    f.model.requestStreamControl({StreamAction::endStream, StreamAction::stopRecording}, false,
                                 StreamControlSource::Kind::macro, QStringLiteral("Ending"));
    QCOMPARE(log.names(), QStringList(2, QStringLiteral("streamControlRequested")));
    const StreamControlRequest &request = *f.model.pendingStreamControl();
    // Three calls but number 2, so the dropped one used up no number. Only the newest request is
    // held: `Ending` has replaced `Welcome`, and its actions keep their order.
    QCOMPARE(request.sequence, 2);
    QCOMPARE(request.label, QStringLiteral("Ending"));
    QVERIFY(!request.confirm);
    QVERIFY(request.source == StreamControlSource::Kind::macro);
    QCOMPARE(request.actions,
             (QList<StreamAction>{StreamAction::endStream, StreamAction::stopRecording}));
}

QTEST_GUILESS_MAIN(TestSceneModel)
#include "tst_scenemodel.moc"
