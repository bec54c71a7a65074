// Follow by voice on the real engine: slides that move as their notes are read, cues that do
// not qualify, the operator's own moves, and the cue markers.

#include "detection/lyrics/followsession.h"
#include "engine/revozoruvengine.h"
#include "engine/scenemodel.h"
#include "support/enginefixture.h"

#include <QSettings>
#include <QTest>

using namespace qiv;
using namespace qiv::follow;

namespace {

// One string per slide of announcement(). The first holds ten spoken words and ends in a cue
// marker, so tests can read it in two halves of five and then check when the marker fires.
// Changing the wording breaks the lines passed to hear().
const QStringList kNotes{
        QStringLiteral("Good morning everyone and welcome to our church family today"
                       " [LT: Jane Doe, Worship Leader]"),
        QStringLiteral("Please take a moment to greet the people sitting around you"),
        QStringLiteral("Our offering supports the youth mission trip next summer")};

Cue announcement()
{
    // The 3 must not exceed the size of kNotes, because the loop below takes one note per slide
    // with at(), which asserts on an index out of range.
    Cue cue = test::textCue(QStringLiteral("Welcome"), 3, CueKind::announcement);
    for (qsizetype i = 0; i < cue.slides.size(); ++i)
        cue.slides[i].notes = kNotes.at(i);
    return cue;
}

// Leaves lineIndex at its default. Tests where the line matters, such as switcherMarker(), set it
// afterwards.
CueMarker marker(const QString &name, const QString &value)
{
    CueMarker m;
    m.name = name;
    m.value = value;
    return m;
}

} // namespace

class TestFollowSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so every row
    // starts with a new engine.
    void init();
    void readingNotesMovesSlides();
    void cuesThatDoNotQualify_data();
    void cuesThatDoNotQualify();
    void operatorMoveRepositions();
    void teleprompterView();
    void anchorText();
    void lowerThirdMarkers();
    void sceneMarker();
    void directives_data();
    void directives();
    void switcherMarker();

private:
    // Feeds one piece of recognised speech to the session, three seconds after the piece before,
    // so time moves forward without waiting. The result tells whether the session took the line:
    // false leaves it to the other detection.
    bool hear(const QString &text)
    {
        m_clock = m_clock.addSecs(3);
        return session().hear(text, m_fixture->engine(), 4.0, m_clock);
    }

    std::unique_ptr<test::EngineFixture> m_fixture;
    // Simulated time of the last line heard. Pass this, not the real time, to calls that compare
    // against when speech arrived.
    QDateTime m_clock;
};

void TestFollowSession::init()
{
    // Destroys the old engine before the new one is built. The assignment alone would build the
    // new fixture first, and two engines would exist for a moment.
    m_fixture.reset();
    m_fixture = std::make_unique<test::EngineFixture>();
    // session() is shared by all tests, so its state outlives the fixture. Switching off drops the
    // follower left by the previous test, and switching on starts without one.
    session().setEnabled(false);
    session().setEnabled(true);
    // The callback set in switcherMarker() holds a reference to a local list, so it must not stay
    // in the shared session when another test runs.
    session().setSwitcherCut({});
    m_clock = QDateTime::currentDateTimeUtc();
}

void TestFollowSession::readingNotesMovesSlides()
{
    RevozoruvEngine *engine = m_fixture->engine();
    LowerThirdModel &lowerThirds = engine->lowerThirdModel();
    // Takes position 0 so that the followed cue sits at 1. The later check of cueIndex() then
    // shows that the slide moved within the right cue.
    engine->runningOrder().append(test::textCue(QStringLiteral("Song"), 2, CueKind::song));
    engine->runningOrder().append(announcement());
    engine->live().goLive(1, 0);

    QVERIFY(hear(QStringLiteral("Good morning everyone and welcome")));
    QCOMPARE(engine->live().slideIndex(), 0);
    QCOMPARE(session().lastState(), std::optional(FollowState::Following));
    // These five words complete the ten of the first note. Reaching the end of the notes is what
    // moves the live slide from 0 to 1, while the first five words left it at 0.
    QVERIFY(hear(QStringLiteral("to our church family today")));
    QCOMPARE(engine->live().cueIndex(), 1);
    QCOMPARE(engine->live().slideIndex(), 1);
    // The name banner at the end of slide 1 comes up as slide 2 is read.
    QVERIFY(lowerThirds.showingId().isEmpty());
    QVERIFY(hear(QStringLiteral("Please take a moment to greet")));
    QCOMPARE(engine->live().slideIndex(), 1);
    const LowerThird *shown = lowerThirds.find(lowerThirds.showingId());
    // find() returns a pointer, and QVERIFY leaves the test on null before the title is read.
    QVERIFY(shown);
    QCOMPARE(shown->title, QStringLiteral("Jane Doe"));
    QCOMPARE(shown->subtitle, QStringLiteral("Worship Leader"));

    // Off: the line goes to the other detection and the follower is dropped.
    session().setEnabled(false);
    QVERIFY(!followByVoiceEnabled());
    QVERIFY(!session().lastState());
    // These words continue the second note exactly where reading stopped, so a follower still
    // running would have taken them.
    QVERIFY(!hear(QStringLiteral("the people sitting around you")));
    QCOMPARE(engine->live().slideIndex(), 1);
}

void TestFollowSession::cuesThatDoNotQualify_data()
{
    // The notes column puts text on the first slide only. The rows expect a song or scripture to
    // be refused even with notes, a single slide to need notes, and two slides to be enough
    // without them.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("slides");
    QTest::addColumn<bool>("notes");
    QTest::addColumn<bool>("followed");
    QTest::newRow("song") << int(CueKind::song) << 2 << true << false;
    QTest::newRow("scripture") << int(CueKind::scripture) << 2 << true << false;
    QTest::newRow("one slide, blank notes") << int(CueKind::sermon) << 1 << false << false;
    QTest::newRow("one slide with notes") << int(CueKind::sermon) << 1 << true << true;
    QTest::newRow("two slides, no notes") << int(CueKind::sermon) << 2 << false << true;
}

void TestFollowSession::cuesThatDoNotQualify()
{
    QFETCH(int, kind);
    QFETCH(int, slides);
    QFETCH(bool, notes);
    QFETCH(bool, followed);
    RevozoruvEngine *engine = m_fixture->engine();
    engine->runningOrder().append(announcement());
    Cue cue = test::textCue(QStringLiteral("Other"), slides, CueKind(kind));
    if (notes)
        cue.slides[0].notes = kNotes.at(0);
    engine->runningOrder().append(cue);

    // A cue that qualifies is followed first, so that a state exists. The last check then proves
    // that going to an unsuitable cue clears it, not merely that none was ever set.
    engine->live().goLive(0, 0);
    QVERIFY(hear(QStringLiteral("Good morning everyone and welcome")));
    QVERIFY(session().lastState());
    engine->live().goLive(1, 0);
    // hear() has to run before lastState() is read: the session notices the change of cue while
    // handling the line.
    QCOMPARE(hear(QStringLiteral("Good morning everyone and welcome")), followed);
    QCOMPARE(bool(session().lastState()), followed);
}

void TestFollowSession::operatorMoveRepositions()
{
    RevozoruvEngine *engine = m_fixture->engine();
    engine->runningOrder().append(announcement());
    engine->live().goLive(0, 0);
    QVERIFY(hear(QStringLiteral("Good morning everyone and welcome")));
    QVERIFY(hear(QStringLiteral("to our church family today")));
    QCOMPARE(engine->live().slideIndex(), 1);

    // The operator goes to slide 3, then back to slide 1: the follower expects the first
    // word of the slide put live, so reading slide 1 again moves on to slide 2.
    engine->live().goLive(0, 2);
    // Five of the nine words of the last note, so the slide stays at index 2. The line is still
    // taken, which shows that the follower moved along with the operator.
    QVERIFY(hear(QStringLiteral("Our offering supports the youth")));
    QCOMPARE(engine->live().slideIndex(), 2);
    engine->live().goLive(0, 0);
    QVERIFY(hear(QStringLiteral("Good morning everyone and welcome to our church family today")));
    QCOMPARE(engine->live().slideIndex(), 1);
}

void TestFollowSession::teleprompterView()
{
    RevozoruvEngine *engine = m_fixture->engine();
    engine->runningOrder().append(announcement());
    engine->runningOrder().append(test::textCue(QStringLiteral("Song"), 1, CueKind::song));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // With no cue live there is nothing to show, so the view is empty.
    QVERIFY(!session().teleprompterView(engine, now));

    // Nothing followed yet: the start of the live slide, not live.
    engine->live().goLive(0, 1);
    std::optional<TeleprompterView> view = session().teleprompterView(engine, now);
    QVERIFY(view && view->script);
    QVERIFY(!view->live);
    QCOMPARE(view->script->lines.size(), 3);
    // The position is the last word read. One before the first word of the line therefore means
    // that nothing on the live slide has been read yet.
    QCOMPARE(view->position, double(view->script->lines.at(1).firstWord - 1));

    QVERIFY(hear(QStringLiteral("Please take a moment to greet")));
    // Uses the clock of hear(), since the view is live in relation to when speech was last heard.
    view = session().teleprompterView(engine, m_clock);
    QVERIFY(view && view->live);
    // Six words were read, so the position is the sixth word of the line: firstWord + 5.
    QCOMPARE(view->position, double(view->script->lines.at(1).firstWord + 5));

    engine->live().goLive(1, 0);
    QVERIFY(!session().teleprompterView(engine, now));
}

void TestFollowSession::anchorText()
{
    QList<Slide> slides;
    Slide notes = Slide::fromLines({QStringLiteral("Shown line")}, QString());
    notes.notes = QStringLiteral("  Spoken\nnotes  ");
    slides.append(notes);
    slides.append(Slide::fromLines({QStringLiteral("First"), QStringLiteral("second")}, QString()));
    Slide verses;
    verses.kind = SlideKind::scripture;
    verses.verses = {QStringLiteral("In the beginning"), QStringLiteral("God created")};
    slides.append(verses);
    Slide media;
    media.kind = SlideKind::image;
    slides.append(media);
    // Notes win over the shown text, and their line breaks and outer spaces collapse to single
    // spaces. Without notes the lines or verses are joined. A slide with no text gets a
    // placeholder numbered from 1, and a blank line separates slides.
    QCOMPARE(slideAnchorText(slides),
             QStringLiteral("Spoken notes\n\nFirst second\n\nIn the beginning God created\n\n"
                            "[slide 4]"));
    const Script script = buildScript(slideAnchorText(slides));
    // The placeholder still makes a line, though one without words, so line i of the script keeps
    // matching slide i.
    QCOMPARE(script.lines.size(), 4);
    QCOMPARE(script.lines.at(3).wordCount, 0);
}

void TestFollowSession::lowerThirdMarkers()
{
    RevozoruvEngine *engine = m_fixture->engine();
    LowerThirdModel &lowerThirds = engine->lowerThirdModel();
    LowerThird elodie;
    elodie.id = QStringLiteral("lt-elodie");
    elodie.title = QStringLiteral("Élodie Martin");
    engine->saveLowerThird(elodie);
    const qsizetype stored = lowerThirds.lowerThirds().size();

    // Matches the stored "Élodie Martin" although both the accent and the case differ.
    session().fireCueMarker(marker(QStringLiteral("LT"), QStringLiteral("elodie MARTIN")), engine);
    QCOMPARE(lowerThirds.showingId(), QStringLiteral("lt-elodie"));
    for (const char *off : {"OFF", "Clear", "hide"}) {
        session().fireCueMarker(marker(QStringLiteral("LT"), QString::fromLatin1(off)), engine);
        QVERIFY2(lowerThirds.showingId().isEmpty(), off);
        // Brings the banner back so that the next word in the list has something to hide.
        lowerThirds.show(QStringLiteral("lt-elodie"));
    }

    // The name before the comma finds the stored one, ignoring case.
    lowerThirds.hide();
    session().fireCueMarker(marker(QStringLiteral("LT"), QStringLiteral("élodie martin, Host")),
                            engine);
    QCOMPARE(lowerThirds.showingId(), QStringLiteral("lt-elodie"));
    // An unchanged count shows that the stored entry was reused and no second one was made for the
    // "Host" subtitle.
    QCOMPARE(lowerThirds.lowerThirds().size(), stored);

    // An unknown name is made, stored and shown; its text stays plain.
    session().fireCueMarker(
            marker(QStringLiteral("LT"), QStringLiteral("<b>Sam</b> Lee ,  Youth <i>Pastor</i>")),
            engine);
    QCOMPARE(lowerThirds.lowerThirds().size(), stored + 1);
    const LowerThird *made = lowerThirds.find(lowerThirds.showingId());
    QVERIFY(made);
    QCOMPARE(made->title, QStringLiteral("<b>Sam</b> Lee"));
    QCOMPARE(made->subtitle, QStringLiteral("Youth <i>Pastor</i>"));
    // QUuid::toString() adds braces by default; ids made here must come without them.
    QVERIFY(!made->id.contains(QLatin1Char('{')));

    // An empty name does nothing.
    session().fireCueMarker(marker(QStringLiteral("LT"), QStringLiteral(" , subtitle")), engine);
    QCOMPARE(lowerThirds.lowerThirds().size(), stored + 1);
}

void TestFollowSession::sceneMarker()
{
    RevozoruvEngine *engine = m_fixture->engine();
    SceneModel &scenes = engine->scenes();
    engine->captureSceneGroup(QStringLiteral("Offering"));
    // The number of snapshots serves as the sign that a scene was fired: capturing the group
    // leaves it at 0, an unknown name too, and a match raises it to 1.
    QCOMPARE(scenes.snapshots().size(), 0);
    session().fireCueMarker(marker(QStringLiteral("SCENE"), QStringLiteral("missing")), engine);
    QCOMPARE(scenes.snapshots().size(), 0);
    session().fireCueMarker(marker(QStringLiteral("SCENE"), QStringLiteral("OFFERING")), engine);
    QCOMPARE(scenes.snapshots().size(), 1);
    // The value names a real scene, but the marker is not SCENE, so the count must not rise.
    session().fireCueMarker(marker(QStringLiteral("NOTE"), QStringLiteral("Offering")), engine);
    QCOMPARE(scenes.snapshots().size(), 1);
}

void TestFollowSession::directives_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("input"); // -1: none
    QTest::addColumn<int>("macro");
    QTest::newRow("cam 2") << QStringLiteral("cam 2") << 2 << -1;
    QTest::newRow("bare number") << QStringLiteral(" 3 ") << 3 << -1;
    QTest::newRow("tabs and case") << QStringLiteral("Camera\t\t4") << 4 << -1;
    // Macros count from 0 and inputs from 1, so "macro 0" is valid while "cam 0" is refused. A
    // macro row expects input 0, which keeps it apart from the -1 of a refused value.
    QTest::newRow("macro 0") << QStringLiteral("macro 0") << 0 << 0;
    QTest::newRow("cam 0") << QStringLiteral("cam 0") << -1 << -1;
    QTest::newRow("unknown keyword") << QStringLiteral("wide 2") << -1 << -1;
    QTest::newRow("no number") << QStringLiteral("cam two") << -1 << -1;
    QTest::newRow("negative") << QStringLiteral("input -2") << -1 << -1;
    QTest::newRow("empty") << QString() << -1 << -1;
}

void TestFollowSession::directives()
{
    QFETCH(QString, value);
    QFETCH(int, input);
    QFETCH(int, macro);
    const std::optional<AtemDirective> directive = parseDirective(value);
    QCOMPARE(bool(directive), input >= 0);
    if (directive) {
        QCOMPARE(directive->input, input);
        QCOMPARE(directive->macro, macro);
    }
}

void TestFollowSession::switcherMarker()
{
    RevozoruvEngine *engine = m_fixture->engine();
    Cue cue = test::textCue(QStringLiteral("Sermon"), 2, CueKind::sermon);
    cue.slides[0].notes = QStringLiteral("Let us look at the screen [ATEM: cam 2] together now");
    cue.slides[1].notes = QStringLiteral("[ATEM: macro 1]");
    engine->runningOrder().append(cue);
    engine->live().goLive(0, 0);

    // No director yet: nothing happens.
    QVERIFY(hear(QStringLiteral("Let us look at the screen together")));

    QList<QPair<int, QString>> cuts;
    session().setSwitcherCut([&cuts](const AtemDirective &d, const QString &label) {
        cuts.append({d.input, label});
    });
    CueMarker atem = marker(QStringLiteral("ATEM"), QStringLiteral("cam 2"));
    // The line index picks the script line whose text, with the marker taken out, becomes the
    // label of the cut.
    atem.lineIndex = 0;
    session().fireCueMarker(atem, engine);
    atem.lineIndex = 1; // a line without display text
    session().fireCueMarker(atem, engine);
    // This value does not parse as a directive, so the callback is not called and the count below
    // stays at 2.
    atem.lineIndex = 7;
    atem.value = QStringLiteral("wide 2");
    session().fireCueMarker(atem, engine);
    QCOMPARE(cuts.size(), 2);
    QCOMPARE(cuts.at(0).first, 2);
    QCOMPARE(cuts.at(0).second, QStringLiteral("Let us look at the screen together now"));
    QCOMPARE(cuts.at(1).second, QStringLiteral("A cue marker"));
}

QTEST_MAIN(TestFollowSession)
#include "tst_followsession.moc"
