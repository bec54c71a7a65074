// The script follower on the caller's clock: advances, jumps heard twice, repeats, resumes,
// the quiet states, cue markers and the teleprompter position.

#include "detection/lyrics/scriptfollower.h"

#include <QTest>

using namespace qiv;
using namespace qiv::follow;

namespace {

// Three-letter words are similar only when equal, so every word of the script is distinct.
QString word(int i)
{
    QString w;
    for (int k = 0; k < 3; ++k) {
        w.prepend(QChar(QLatin1Char('a').unicode() + i % 26));
        i /= 26;
    }
    return w;
}

QString words(int from, int to) // [from, to]
{
    QStringList list;
    for (int i = from; i <= to; ++i)
        list.append(word(i));
    return list.join(QLatin1Char(' '));
}

// Paragraphs of ten words each.
Script plainScript(int paragraphs)
{
    QStringList text;
    for (int p = 0; p < paragraphs; ++p)
        text.append(words(p * 10, p * 10 + 9));
    return buildScript(text.join(QStringLiteral("\n\n")));
}

ScriptFollower::Update say(ScriptFollower &follower, const QString &text, double now)
{
    return follower.hear(text, true, now - 2.0, now);
}

} // namespace

class TestScriptFollower : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nearAdvanceAndStay();
    void jumpHeardTwice();
    void repeatedLineNotAddedTwice();
    void resumeAfterGoingBack();
    void quietStates_data();
    void quietStates();
    void markers_data();
    void markers();
    void repositionPassesMarkers();
    void displayPosition_data();
    void displayPosition();
    void displayHoldsWhileFollowerHolds();
};

void TestScriptFollower::nearAdvanceAndStay()
{
    const Script script = plainScript(20);
    ScriptFollower follower(script);
    ScriptFollower::Update update = say(follower, words(0, 4), 10);
    QVERIFY(update.moved);
    QCOMPARE(update.position, 4);
    QCOMPARE(update.state, FollowState::Following);
    QCOMPARE(update.confidence, 1.0);

    update = say(follower, words(5, 9), 12);
    QVERIFY(update.moved);
    QCOMPARE(update.position, 9);

    // The speaker says the last words again: a stay, no move.
    update = say(follower, words(6, 8), 14);
    QVERIFY(!update.moved);
    QCOMPARE(update.position, 9);

    // Two words alone are too few for a move.
    ScriptFollower fresh(script);
    QVERIFY(!say(fresh, words(0, 1), 10).moved);
    QCOMPARE(fresh.position(), -1);
}

void TestScriptFollower::jumpHeardTwice()
{
    const Script script = plainScript(20);
    ScriptFollower follower(script);
    QCOMPARE(say(follower, words(0, 4), 10).position, 4);

    // 61 words ahead: only a pending jump.
    ScriptFollower::Update update = say(follower, words(61, 65), 12);
    QVERIFY(!update.moved);
    QCOMPARE(update.position, 4);

    // Another place altogether replaces the pending jump.
    update = say(follower, words(150, 154), 14);
    QVERIFY(!update.moved);

    // Heard at the projected point of the pending jump: moves there.
    update = say(follower, words(155, 159), 16);
    QVERIFY(update.moved);
    QCOMPARE(update.position, 159);
}

void TestScriptFollower::repeatedLineNotAddedTwice()
{
    const Script script = plainScript(5);
    ScriptFollower follower(script);
    say(follower, words(0, 5), 10);
    QCOMPARE(follower.history().size(), 6);
    say(follower, words(0, 5), 12);
    QCOMPARE(follower.history().size(), 6);
    // A line that continues the last one only adds its new words.
    say(follower, words(4, 8), 14);
    QCOMPARE(follower.history().size(), 9);
    QCOMPARE(follower.history().last().word, word(8));
    QCOMPARE(follower.history().last().time, 14.0);
}

void TestScriptFollower::resumeAfterGoingBack()
{
    const Script script = plainScript(20);
    ScriptFollower follower(script);
    follower.reposition(89, 0);
    QCOMPARE(say(follower, words(90, 99), 2).position, 99);

    // The speaker goes back to an earlier passage; heard twice, the follower goes there.
    QVERIFY(!say(follower, words(20, 24), 5).moved);
    QCOMPARE(say(follower, words(25, 29), 7).position, 29);

    // Back where they left off, 71 words ahead of the position: a resume, at once.
    const ScriptFollower::Update update = say(follower, words(100, 104), 9);
    QVERIFY(update.moved);
    QCOMPARE(update.position, 104);

    // Without the resume anchor the same line is only a pending jump.
    ScriptFollower fresh(script);
    fresh.reposition(29, 0);
    QVERIFY(!say(fresh, words(100, 104), 2).moved);
}

void TestScriptFollower::quietStates_data()
{
    QTest::addColumn<double>("quiet");
    QTest::addColumn<int>("state");
    QTest::newRow("5.9 s") << 5.9 << int(FollowState::Following);
    QTest::newRow("6.5 s") << 6.5 << int(FollowState::OffScript);
    QTest::newRow("20.5 s") << 20.5 << int(FollowState::Searching);
}

void TestScriptFollower::quietStates()
{
    QFETCH(double, quiet);
    QFETCH(int, state);
    const Script script = plainScript(5);
    ScriptFollower follower(script);
    say(follower, words(0, 4), 10);
    ScriptFollower::Update update = say(follower, QStringLiteral("unrelated chatter goes here"), 10 + quiet);
    QCOMPARE(int(update.state), state);
    QVERIFY(!update.moved);
    // Off script stays off script, and turns to searching later.
    update = say(follower, QStringLiteral("still talking"), 31);
    QCOMPARE(update.state, FollowState::Searching);
    update = say(follower, words(5, 9), 33);
    QCOMPARE(update.state, FollowState::Following);
    QVERIFY(update.moved);
}

void TestScriptFollower::markers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("fired"); // after each line, names joined by +

    // Words of line 0 are aaa.. (0..7), line 1 aai.. (8..17).
    const QString first = words(0, 2) + QStringLiteral(" [SCENE: Intro] ") + words(3, 7);
    const QString second = words(8, 17);
    QTest::newRow("end of line fires at the next line")
            << words(0, 7) + QStringLiteral(" [LT: Jane]\n\n") + second
            << QStringList{words(0, 7), words(8, 10)} << QStringList{"", "LT"};
    QTest::newRow("inside a line, by the rest of the line")
            << first + QStringLiteral("\n\n") + second
            << QStringList{words(0, 2), word(3), word(4)} << QStringList{"", "", "SCENE"};
    QTest::newRow("inside a line, passed over when the line is left")
            << first + QStringLiteral("\n\n") + second
            << QStringList{words(0, 2), words(8, 12), words(13, 15)} << QStringList{"", "", ""};
    // The jump starts at word 25: LT (8) is passed over, ATEM (23) lies within 3 words.
    QTest::newRow("passed over by a jump")
            << words(0, 7) + QStringLiteral(" [LT: Jane]\n\n") + second + QStringLiteral("\n\n")
               + words(18, 22) + QStringLiteral(" [ATEM: cam 2] ") + words(23, 40)
            << QStringList{words(0, 2), words(25, 29)} << QStringList{"", "ATEM"};
}

void TestScriptFollower::markers()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, fired);
    const Script script = buildScript(text);
    ScriptFollower follower(script);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ScriptFollower::Update update = say(follower, lines.at(i), 10 + 2 * double(i));
        QVERIFY2(update.moved, qPrintable(lines.at(i)));
        QStringList names;
        for (const CueMarker &m : update.fired)
            names.append(m.name);
        QCOMPARE(names.join(QLatin1Char('+')), fired.at(i));
    }
}

void TestScriptFollower::repositionPassesMarkers()
{
    const Script script = buildScript(words(0, 4) + QStringLiteral(" [LT: A] ") + words(5, 9)
                                      + QStringLiteral(" [LT: B]\n\n") + words(10, 19));
    ScriptFollower follower(script);
    follower.reposition(7, 0);
    QCOMPARE(follower.position(), 7);
    // A passed over, B still due at the end of line 0.
    const ScriptFollower::Update update = say(follower, words(8, 12), 2);
    QCOMPARE(update.fired.size(), 1);
    QCOMPARE(update.fired.first().value, QStringLiteral("B"));
    follower.reposition(-20, 3);
    QCOMPARE(follower.position(), -1);
    follower.reposition(500, 3);
    QCOMPARE(follower.position(), 19);
}

void TestScriptFollower::displayPosition_data()
{
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("later");
    QTest::addColumn<double>("ahead");
    QTest::newRow("one second") << 2.4 << 1.0 << 2.4;
    QTest::newRow("capped at 3 s") << 2.4 << 5.0 << 7.2;
    QTest::newRow("capped at 10 words") << 4.0 << 5.0 << 10.0;
}

void TestScriptFollower::displayPosition()
{
    QFETCH(double, speed);
    QFETCH(double, later);
    QFETCH(double, ahead);
    const Script script = plainScript(5);
    ScriptFollower::Config config;
    config.initialSpeed = speed;
    ScriptFollower follower(script, config);
    say(follower, words(0, 4), 10);
    QCOMPARE(follower.displayPosition(10 + later), 4 + ahead);

    // Never past the last word.
    say(follower, words(40, 46), 12);
    say(follower, words(47, 49), 13);
    QCOMPARE(follower.position(), 49);
    QCOMPARE(follower.displayPosition(15), 49.0);
}

void TestScriptFollower::displayHoldsWhileFollowerHolds()
{
    const Script script = plainScript(5);
    ScriptFollower follower(script);
    say(follower, words(0, 4), 10);
    QCOMPARE(follower.displayPosition(13), 4 + 7.2);
    // Nothing matched for a while: no more running ahead, but no step back either.
    say(follower, QStringLiteral("unrelated chatter"), 13);
    QCOMPARE(follower.displayPosition(13.5), 4 + 7.2);
    // The next move puts the display on the real position and runs ahead from there.
    say(follower, words(5, 7), 14);
    QCOMPARE(follower.position(), 7);
    QCOMPARE(follower.displayPosition(14), 7.0);
}

QTEST_GUILESS_MAIN(TestScriptFollower)
#include "tst_scriptfollower.moc"
