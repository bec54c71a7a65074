/*
 * Checks how scene groups and their actions are read, dropped, defaulted and stored as text. The
 * action rows place one action between two valid ones and look at what the group writes back.
 * Other tests cover which groups are accepted, when a stream trigger exists, and what stored text
 * does when it is broken. The last test sends a group with nine kinds of action through the stored
 * text and back.
 */
#include "model/scenegroup.h"

#include "jsontest.h"

#include <QJsonArray>
#include <QTest>

using namespace qiv;

class TestSceneGroup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void actionDropRules_data();
    void actionDropRules();
    void groupRules();
    void streamTrigger();
    void storedText_data();
    void storedText();
    void roundTrip();
};

void TestSceneGroup::actionDropRules_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QByteArray>("expected"); // the action written back; empty: dropped

    // An action whose kind is unknown, missing or in another case is dropped, since no fallback
    // kind is used when reading.
    QTest::newRow("unknown kind") << QByteArray(R"({"kind":"fadeOut"})") << QByteArray();
    QTest::newRow("missing kind") << QByteArray(R"({"cueID":"c"})") << QByteArray();
    QTest::newRow("capital kind") << QByteArray(R"({"kind":"Blank"})") << QByteArray();
    // A jump is useless without its target, so a missing cueID drops the action even though
    // slideIndex is valid.
    QTest::newRow("jump without cue")
            << QByteArray(R"({"kind":"jumpToCue","slideIndex":2})") << QByteArray();
    // A slide index that is no whole number becomes 0, not 1, and the jump itself is kept.
    QTest::newRow("jump fractional slide")
            << QByteArray(R"({"kind":"jumpToCue","cueID":"c","slideIndex":1.5})")
            << QByteArray(R"({"kind":"jumpToCue","cueID":"c","slideIndex":0})");
    // Keys that belong to another kind, such as lookID on a jump, are not carried through to the
    // output.
    QTest::newRow("jump") << QByteArray(
            R"({"kind":"jumpToCue","cueID":"c","slideIndex":3,"lookID":"x"})")
                          << QByteArray(R"({"kind":"jumpToCue","cueID":"c","slideIndex":3})");
    QTest::newRow("look without id")
            << QByteArray(R"({"kind":"applyLook","cueID":"c"})") << QByteArray();
    // An empty id counts as a missing one and drops the action as well.
    QTest::newRow("theme without id")
            << QByteArray(R"({"kind":"applyTheme","themeID":""})") << QByteArray();
    QTest::newRow("theme") << QByteArray(R"({"kind":"applyTheme","themeID":"t"})")
                           << QByteArray(R"({"kind":"applyTheme","themeID":"t"})");
    // Text is no condition for a quick screen: without it the action is kept and writes an empty
    // string.
    QTest::newRow("empty quick screen kept") << QByteArray(R"({"kind":"quickScreen"})")
                                             << QByteArray(R"({"kind":"quickScreen","text":""})");
    QTest::newRow("unknown lane") << QByteArray(R"({"kind":"setLane","lane":"projector"})")
                                  << QByteArray();
    // A missing state means that all four flags are false, and the writer still spells them out.
    QTest::newRow("lane without state")
            << QByteArray(R"({"kind":"setLane","lane":"utility"})")
            << QByteArray(
                       R"({"kind":"setLane","lane":"utility","state":{"muted":false,"soloed":false,"bypassed":false,"preview":false}})");
    // Each flag is read by itself: soloed is false because 1 is no boolean, and bypassed is false
    // because it is missing, while the other two stay true.
    QTest::newRow("lane state")
            << QByteArray(
                       R"({"kind":"setLane","lane":"streamGraphic","state":{"muted":true,"soloed":1,"preview":true}})")
            << QByteArray(
                       R"({"kind":"setLane","lane":"streamGraphic","state":{"muted":true,"soloed":false,"bypassed":false,"preview":true}})");
    // Unlike looks and themes, a stage layout action is valid without an id. The output then has
    // no layoutID key, so the missing id survives another read.
    QTest::newRow("stage layout without id") << QByteArray(R"({"kind":"applyStageLayout"})")
                                             << QByteArray(R"({"kind":"applyStageLayout"})");
    QTest::newRow("stage layout") << QByteArray(R"({"kind":"applyStageLayout","layoutID":"s"})")
                                  << QByteArray(R"({"kind":"applyStageLayout","layoutID":"s"})");
    QTest::newRow("clear blank ignores keys") << QByteArray(R"({"kind":"clearBlank","text":"x"})")
                                              << QByteArray(R"({"kind":"clearBlank"})");
}

void TestSceneGroup::actionDropRules()
{
    QFETCH(QByteArray, action);
    QFETCH(QByteArray, expected);
    // The neighbours on both sides show that dropping the middle action neither ends the list
    // early nor changes the order of the rest.
    const auto group
            = sceneGroupFromJson(parseObject(R"({"id":"g","actions":[{"kind":"blank"},)" + action
                                             + R"(,{"kind":"clearQuickScreen"}]})"));
    QVERIFY(group);
    const QJsonArray actions = sceneGroupToJson(*group).value(QLatin1String("actions")).toArray();
    QCOMPARE(actions.first().toObject(), parseObject(R"({"kind":"blank"})"));
    QCOMPARE(actions.last().toObject(), parseObject(R"({"kind":"clearQuickScreen"})"));
    // Two actions are left when the middle one was dropped, and three when it was kept, with the
    // tested one at index 1.
    if (expected.isEmpty()) {
        QCOMPARE(actions.size(), 2);
    } else {
        QCOMPARE(actions.size(), 3);
        QCOMPARE_JSON(actions.at(1).toObject(), parseObject(expected));
    }
}

void TestSceneGroup::groupRules()
{
    // A group needs an id that is a non-empty string. Missing, empty and numeric ids all give no
    // group.
    QVERIFY(!sceneGroupFromJson(parseObject(R"({"name":"x"})")));
    QVERIFY(!sceneGroupFromJson(parseObject(R"({"id":"","name":"x"})")));
    QVERIFY(!sceneGroupFromJson(parseObject(R"({"id":4})")));
    // Five entries yield two groups: the number 5 and the entry without an id are skipped, and for
    // the repeated id "a" the first entry wins.
    const QList<SceneGroup> groups = sceneGroupsFromJson(parseObject(R"({"v":[
        {"id":"a","name":"first"},5,{"id":"b"},{"id":"a","name":"second"},{"name":"none"}]})")
                                                                 .value(QLatin1String("v"))
                                                                 .toArray());
    QCOMPARE(groups.size(), 2);
    QCOMPARE(groups.at(0).name, QStringLiteral("first"));
    QCOMPARE(groups.at(1).id, QStringLiteral("b"));

    SceneGroup odd;
    odd.id = QStringLiteral("o");
    SceneAction action;
    // A kind outside the enum can't be kept in JSON; after writing and reading it comes back as
    // blank.
    action.kind = SceneActionKind(42);
    odd.actions = {action};
    const auto back = sceneGroupFromJson(sceneGroupToJson(odd));
    QCOMPARE(back->actions.at(0).kind, SceneActionKind::blank);

    SceneGroup empties;
    empties.id = QStringLiteral("e");
    SceneAction jump;
    jump.kind = SceneActionKind::jumpToCue;
    // The writer does not apply the reader's drop rules. It writes the jump with an empty cueID,
    // and the action disappears on the next read.
    empties.actions = {jump};
    const QJsonObject written = sceneGroupToJson(empties);
    QCOMPARE(written.value(QLatin1String("actions"))[0][QLatin1String("cueID")].toString(),
             QString());
    QVERIFY(sceneGroupFromJson(written)->actions.isEmpty());
}

void TestSceneGroup::streamTrigger()
{
    auto group = sceneGroupFromJson(
            parseObject(R"({"id":"g","streamTrigger":{"actions":["launch"],"confirm":false}})"));
    // "launch" is no known stream action, so the trigger has no actions left and is dropped,
    // although confirm was given.
    QVERIFY(!group->streamTrigger);
    group = sceneGroupFromJson(parseObject(R"({"id":"g","streamTrigger":{"actions":["goLive"]}})"));
    QVERIFY(group->streamTrigger);
    // confirm is true when its key is missing, so a trigger asks for confirmation unless it is
    // told not to.
    QCOMPARE(group->streamTrigger->confirm, true);
    QCOMPARE(group->streamTrigger->actions, QList<StreamAction>{StreamAction::goLive});

    SceneGroup empty;
    empty.id = QStringLiteral("x");
    // The writer follows the same rule: a trigger without actions gets no key.
    empty.streamTrigger = StreamTrigger();
    QVERIFY(!sceneGroupToJson(empty).contains(QLatin1String("streamTrigger")));
}

void TestSceneGroup::storedText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("count");
    // Text that is cut off, empty or holds an object instead of an array gives an empty list, so
    // callers need no error path.
    QTest::newRow("not JSON") << QByteArray("[{\"id\":") << 0;
    QTest::newRow("object") << QByteArray(R"({"id":"a"})") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("array") << QByteArray(R"([{"id":"a"},{"id":"b"}])") << 2;
}

void TestSceneGroup::storedText()
{
    QFETCH(QByteArray, text);
    QFETCH(int, count);
    QCOMPARE(sceneGroupsFromStoredText(text).size(), count);
}

void TestSceneGroup::roundTrip()
{
    SceneGroup group;
    group.id = QStringLiteral("g-1");
    group.name = QStringLiteral("Walk-in");
    const auto make = [](SceneActionKind kind) {
        SceneAction a;
        a.kind = kind;
        return a;
    };
    SceneAction jump = make(SceneActionKind::jumpToCue);
    jump.cueID = QStringLiteral("cue");
    jump.slideIndex = 4;
    SceneAction look = make(SceneActionKind::applyLook);
    look.targetID = QStringLiteral("look");
    SceneAction theme = make(SceneActionKind::applyTheme);
    theme.targetID = QStringLiteral("theme");
    SceneAction quick = make(SceneActionKind::quickScreen);
    quick.text = QStringLiteral("Welcome");
    SceneAction lane = make(SceneActionKind::setLane);
    lane.lane = OutputRole::audioTranslation;
    lane.muted = lane.soloed = lane.bypassed = lane.preview = true;
    SceneAction stage = make(SceneActionKind::applyStageLayout);
    stage.targetID = QStringLiteral("stage");
    // The list has nine actions of nine different kinds, and the size check after reading relies
    // on that number. A kind added here has to raise it.
    group.actions = {jump,
                     look,
                     theme,
                     make(SceneActionKind::blank),
                     make(SceneActionKind::clearBlank),
                     quick,
                     make(SceneActionKind::clearQuickScreen),
                     lane,
                     stage};
    // confirm is false here because true is the reader's default; a lost key would otherwise go
    // unseen.
    group.streamTrigger
            = StreamTrigger{{StreamAction::goLive, StreamAction::startRecording}, false};
    const QByteArray stored = sceneGroupsToStoredText({group});
    // The stored form has to stay on a single line.
    QVERIFY(!stored.contains('\n'));
    const QList<SceneGroup> back = sceneGroupsFromStoredText(stored);
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.at(0).actions.size(), 9);
    // Comparing the text again covers every written member at once, including the flags and ids
    // that have no check of their own.
    QCOMPARE(sceneGroupsToStoredText(back), stored);
}

QTEST_GUILESS_MAIN(TestSceneGroup)
#include "tst_scenegroup.moc"
