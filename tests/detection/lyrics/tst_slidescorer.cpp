/*
 * Checks how song slides are scored against heard words, from small text helpers up to the scorer
 * that decides whether to move on. Labels are parsed into section types and numbers, slides into a
 * song structure, and that structure together with common song forms gives the likely next slides.
 * The scorer keeps a belief over the slides between calls, so its tests are sequences: a first
 * call sets the belief around the live slide, and later calls add matches, time or an operator's
 * move. Times are plain seconds passed in by the test, so nothing waits for a clock.
 */
#include "detection/lyrics/slidescorer.h"

#include <QTest>

using namespace qiv;

namespace {

// The slide gets 1 + extraLines lines; the extra ones matter for their count, which drives the
// expected duration. Without a label the slide belongs to the section of the labelled slide before
// it.
Slide textSlide(const QString &text, const QString &label = {}, int extraLines = 0)
{
    QStringList lines{text};
    for (int i = 0; i < extraLines; ++i)
        lines.append(QStringLiteral("line %1").arg(i));
    return Slide::fromLines(lines, label);
}

// Five slides with distinct words.
QList<Slide> fiveSlides()
{
    return {textSlide("amazing grace how sweet the sound", "Verse 1"),
            textSlide("that saved a wretch like me"),
            textSlide("i once was lost but now am found", "Chorus"),
            textSlide("was blind but now i see your glory shine"),
            textSlide("through many dangers toils and snares", "Verse 2")};
}

// The id is what the scorer files its learned moves and dwell times under, so two calls with the
// same id continue one song and another id starts a new one.
Cue songCue(const QString &id)
{
    Cue cue;
    cue.id = id;
    cue.kind = CueKind::song;
    return cue;
}

} // namespace

class TestSlideScorer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void labels_data()
    {
        QTest::addColumn<QString>("label");
        // Holds the integer value of the section type, so the rows also pin the order of the enum:
        // verse is 0, chorus 1, and so on. Reordering the enum breaks them.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("valid");
        QTest::newRow("Verse 2") << "Verse 2" << 0 << 2 << true;
        QTest::newRow("V2") << "V2" << 0 << 2 << true;
        QTest::newRow("Chorus") << "Chorus" << 1 << 1 << true;
        QTest::newRow("PC") << "PC" << 2 << 1 << true;
        QTest::newRow("Pre-Chorus 2") << "Pre-Chorus 2" << 2 << 2 << true;
        QTest::newRow("Ending") << "Ending" << 5 << 1 << true;
        QTest::newRow("Tag") << "Tag" << 7 << 1 << true;
        QTest::newRow("Interlude") << "Interlude" << 6 << 1 << true;
        QTest::newRow("Instrumental 2") << "Instrumental 2" << 6 << 2 << true;
        QTest::newRow("Intro") << "Intro" << 4 << 1 << true;
        // Section numbers start at 1, so a written 0 is raised to 1, the same value a label
        // without a number gets.
        QTest::newRow("Verse 0") << "Verse 0" << 0 << 1 << true;
        // The bracket keeps the name from being recognised, so the label falls into type 7. It is
        // still valid, unlike a blank label; only surrounding spaces are trimmed, as the Bridge
        // row shows.
        QTest::newRow("[Chorus]") << "[Chorus]" << 7 << 1 << true;
        QTest::newRow("Bridge") << "  Bridge  " << 3 << 1 << true;
        QTest::newRow("empty") << "  " << 7 << 1 << false;
    }
    void labels()
    {
        QFETCH(QString, label);
        const SectionKind kind = sectionKind(label);
        QFETCH(bool, valid);
        QCOMPARE(kind.valid, valid);
        // A blank label has no type or number to compare, so the check ends with the valid flag.
        if (!kind.valid)
            return;
        QFETCH(int, type);
        QFETCH(int, number);
        QCOMPARE(int(kind.type), type);
        QCOMPARE(kind.number, number);
    }

    void sectionNumbers_data()
    {
        QTest::addColumn<QString>("rest");
        QTest::addColumn<int>("number");
        QTest::newRow("blank 3 colon") << " 3:" << 3;
        QTest::newRow("2b") << "2b" << 2;
        QTest::newRow("two") << "two" << 1;
        QTest::newRow("empty") << "" << 1;
        // Characters before the first digits are skipped and reading stops at the first character
        // after them, so "-x12." gives 12. Number words are not read: "two" has no digit and gives
        // 1.
        QTest::newRow("prefix skipped") << "-x12." << 12;
        QTest::newRow("zero") << "0" << 1;
    }
    void sectionNumbers()
    {
        QFETCH(QString, rest);
        QTEST(sectionNumber(rest), "number");
    }

    // The successors of a form step are a list ordered by falling weight, so the checks by index
    // also fix the order. Equal weights stand in the order of the section type.
    void formSuccessorsAreExactFractions()
    {
        using T = SectionType;
        const auto s = [](T t, int n) { return SectionStep{int(t), n}; };
        const FormSuccessors &f = formSuccessors();
        const QList<QPair<SectionStep, double>> c1 = f.value(s(T::chorus, 1));
        // The numerators 7, 5, 2, 1, 1 and 1 add up to 17, so each weight is a count over the
        // total and the six together make 1. The three steps at 1/17 are tied and follow types 0,
        // 1 and 5.
        const QList<QPair<SectionStep, double>> expected{
                {s(T::verse, 2), 7.0 / 17}, {s(T::bridge, 1), 5.0 / 17},
                {s(T::verse, 3), 2.0 / 17}, {s(T::verse, 4), 1.0 / 17},
                {s(T::chorus, 1), 1.0 / 17}, {s(T::outro, 1), 1.0 / 17}};
        QCOMPARE(c1.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(c1.at(i).first, expected.at(i).first);
            QCOMPARE(c1.at(i).second, expected.at(i).second);
        }
        const auto v1 = f.value(s(T::verse, 1));
        QCOMPARE(v1.size(), 3);
        QCOMPARE(v1.at(0).first, s(T::chorus, 1));
        // Three quarters go to the chorus and one eighth to the pre-chorus, which leaves one
        // eighth for verse 2; tied with the pre-chorus, verse 2 comes first because its type is
        // lower.
        QCOMPARE(v1.at(0).second, 0.75);
        QCOMPARE(v1.at(1).first, s(T::verse, 2));
        QCOMPARE(v1.at(2).first, s(T::preChorus, 1));
        QCOMPARE(v1.at(2).second, 0.125);
        QCOMPARE(f.value(s(T::verse, 3)).at(0).second, 2.0 / 3);
        // A pair is compared with plain equality, without the tolerance QCOMPARE gives to single
        // doubles, so the weight has to be the very same double as 1.0 / 6.
        QCOMPARE(f.value(s(T::bridge, 1)).at(1), qMakePair(s(T::bridge, 1), 1.0 / 6));
        QCOMPARE(f.value(s(T::intro, 1)), (QList<QPair<SectionStep, double>>{{s(T::verse, 1), 1.0}}));
        // A step without successors has no key at all rather than an empty list. Reading with
        // value() hides the difference, since it returns an empty list for a missing key.
        QVERIFY(!f.contains(s(T::outro, 1)));
        QVERIFY(!f.contains(s(T::verse, 5)));
    }

    void structureOfASlideList()
    {
        // The list mixes the cases that matter for structure: a label with spaces around it,
        // slides that inherit a label, an image without text, and a second chorus directly after
        // the first.
        QList<Slide> slides{textSlide("Amazing grace!", " Verse 1 "), textSlide("that saved"),
                            textSlide("Oh, I once was lost", "Chorus"), Slide{},
                            textSlide("...", "Chorus")};
        slides[3].kind = SlideKind::image;
        const SongStructure s = slideLabels(slides);
        QCOMPARE(s.count, 5);
        QCOMPARE(s.labels, (QStringList{"Verse 1", "Verse 1", "Chorus", "Chorus", "Chorus"}));
        // A slide's own label opens a new section even if the name is the same as before, so slide
        // 4 starts at 4 and not at 2. Slides 1 and 3 have no label and point back to 0 and 2.
        QCOMPARE(s.sectionStart, (QList<int>{0, 0, 2, 2, 4}));
        // A section ends where the next slide opens another one, or at the end of the song: slides
        // 1, 3 and 4.
        QCOMPARE(s.sectionEnds, (QList<bool>{false, true, false, true, true}));
        QCOMPARE(s.repeatStarts, (QList<int>{2, 4}));
        QCOMPARE(s.texts.at(0), QStringLiteral("amazing grace"));
        // A slide without usable words gets its own position as text. Otherwise the image at 3 and
        // the punctuation at 4 would have equal empty texts and look like copies of each other.
        QCOMPARE(s.texts.at(3), QStringLiteral("#3"));
        QCOMPARE(s.texts.at(4), QStringLiteral("#4"));
        QCOMPARE(s.sectionStartsOf(SectionType::chorus, 1), (QList<int>{2, 4}));
        QCOMPARE(s.sectionStartsOf(SectionType::verse, 1), (QList<int>{0}));
    }

    void learnedTimingsToDurations()
    {
        LearnedTimings timings;
        timings.starts = {0, 10, 30, 31};
        // Slide 0 is shown twice, from 0 to 10 s and from 30 to 31 s.
        timings.slides = {0, 1, 0, 2};
        const QMap<int, double> d = slideDurationsFromTimings(timings);
        // Each start lasts until the next one and repeated showings are averaged: slide 0 gets (10
        // + 1) / 2 = 5.5. Slide 2 is the last start, has no end and so gets no duration.
        QCOMPARE(d, (QMap<int, double>{{0, 5.5}, {1, 20.0}}));
        timings.slides = {};
        // Without slide numbers the position of each start serves as the slide, so the 1 s from 30
        // to 31 now belongs to slide 2 and slide 3 is left out.
        QCOMPARE(slideDurationsFromTimings(timings), (QMap<int, double>{{0, 10}, {1, 20}, {2, 1}}));
    }

    void fillerTokens()
    {
        // A hyphenated token is dropped only if all its parts are fillers: "yeah-yeah" goes,
        // "oh-holy" stays whole. Tabs and double spaces come out as single spaces.
        QCOMPARE(stripFillerTokens("oh  yeah-yeah amazing\tgrace oh-holy la"),
                 QStringLiteral("amazing grace oh-holy"));
        QCOMPARE(stripFillerTokens("oh oh"), QString());
    }

    void normalising()
    {
        QCOMPARE(normaliseBelief({1, 3}), (QList<double>{0.25, 0.75}));
        // A sum of zero or infinity cannot be divided by, so the belief falls back to equal shares
        // instead of turning into NaN.
        QCOMPARE(normaliseBelief({0, 0}), (QList<double>{0.5, 0.5}));
        QCOMPARE(normaliseBelief({std::numeric_limits<double>::infinity(), 1}),
                 (QList<double>{0.5, 0.5}));
    }

    void startsOnTheLiveSlide()
    {
        SlideScorer scorer;
        const QList<Slide> slides = fiveSlides();
        const SlidePlacement p = scorer.score(songCue("s"), slides, 2, {}, {}, {}, 1000, 0.5);
        // The first call for a song only sets up the belief; with no match to weigh, it names no
        // slide and returns -1.
        QCOMPARE(p.verdict, SlidePlacement::none);
        QCOMPARE(p.slide, -1);
        // The live slide starts with 0.6 and the other four share the remaining 0.4.
        QCOMPARE(scorer.belief, (QList<double>{0.1, 0.1, 0.6, 0.1, 0.1}));
        QCOMPARE(scorer.currentSlide.value(), 2);

        // Bad input changes nothing.
        QCOMPARE(scorer.score(songCue("s"), slides, 5, {{3, 1.0}}, {}, {}, 1010, 0.5).verdict,
                 SlidePlacement::none);
        QCOMPARE(scorer.score(songCue("s"), {}, 0, {}, {}, {}, 1010, 0.5).verdict,
                 SlidePlacement::none);
        // Neither the live index 5, one past the end, nor the empty slide list may touch the
        // state. The time stays at 1000 too, so the next good call still sees the full time that
        // has passed.
        QCOMPARE(scorer.belief.at(2), 0.6);
        QCOMPARE(scorer.lastUpdate.value(), 1000.0);
    }

    void oneSlideNeverMoves()
    {
        SlideScorer scorer;
        const QList<Slide> one{textSlide("amazing grace")};
        QCOMPARE(scorer.score(songCue("s"), one, 0, {{0, 1.0}}, "amazing grace", {}, 10, 0.5)
                         .verdict,
                 SlidePlacement::none);
        // Even a perfect match has nowhere to move to, but the call still counts as an update and
        // moves the time on to 20.
        QCOMPARE(scorer.score(songCue("s"), one, 0, {{0, 1.0}}, "amazing grace", {}, 20, 0.5)
                         .verdict,
                 SlidePlacement::none);
        QCOMPARE(scorer.lastUpdate.value(), 20.0);
        QCOMPARE(scorer.currentSlide.value(), 0);
    }

    void floors_data()
    {
        QTest::addColumn<QMap<int, double>>("match"); // NOLINT
        QTest::addColumn<QString>("heard");
        QTest::addColumn<double>("minMatch");
        QTest::addColumn<SlidePlacement::Verdict>("verdict");
        QTest::addColumn<int>("slide");
        // The rows come in pairs that differ in one condition. Going to the next slide needs less
        // proof than a jump: 0.55 is enough for slide 1, while 0.7 is too little for slide 3.
        QTest::newRow("next slide moves") << QMap<int, double>{{1, 0.55}} << "saved a wretch" << 0.5
                                          << SlidePlacement::move << 1;
        // The match of 0.45 is above the caller's minimum of 0.3 and still only holds, so the next
        // slide has a floor of its own beside minMatch.
        QTest::newRow("next slide weak match holds")
                << QMap<int, double>{{1, 0.45}} << "saved" << 0.3 << SlidePlacement::hold << 1;
        QTest::newRow("next slide under minimum holds")
                << QMap<int, double>{{1, 0.55}} << "saved" << 0.6 << SlidePlacement::hold << 1;
        // Slides 1 and 2 match almost equally well and split the belief, so neither gathers enough
        // for a hold, let alone a move.
        QTest::newRow("next slide without the mass")
                << QMap<int, double>{{1, 0.55}, {2, 0.5}} << "saved" << 0.3 << SlidePlacement::none
                << -1;
        QTest::newRow("jump with words moves")
                << QMap<int, double>{{3, 0.8}} << "blind see glory shine" << 0.5
                << SlidePlacement::move << 3;
        QTest::newRow("jump under its match floor")
                << QMap<int, double>{{3, 0.7}} << "blind see glory shine" << 0.5
                << SlidePlacement::hold << 3;
        // The same match of 0.8 that moves in the row above with four heard words is held back
        // here with two.
        QTest::newRow("jump without three words")
                << QMap<int, double>{{3, 0.8}} << "blind see" << 0.5 << SlidePlacement::hold << 3;
    }
    void floors()
    {
        using Match = QMap<int, double>;
        // QFETCH is a macro, and the comma inside QMap<int, double> would split its argument,
        // hence the alias.
        QFETCH(Match, match);
        QFETCH(QString, heard);
        QFETCH(double, minMatch);
        SlideScorer scorer;
        const QList<Slide> slides = fiveSlides();
        scorer.score(songCue("s"), slides, 0, {}, {}, {}, 1000, minMatch);
        // Same time as the first call, so no belief flows between slides and the verdict rests on
        // the match and the heard words alone.
        const SlidePlacement p = scorer.score(songCue("s"), slides, 0, match, heard, {}, 1000, minMatch);
        QTEST(p.verdict, "verdict");
        QTEST(p.slide, "slide");
        // A hold names its slide, match and belief just as a move does; only the verdict tells
        // them apart.
        if (p.verdict != SlidePlacement::none) {
            QCOMPARE(p.match, match.value(p.slide));
            QVERIFY(p.belief > 0.6);
        }
        // A hold leaves the current slide where it was.
        QCOMPARE(scorer.currentSlide.value(), p.verdict == SlidePlacement::move ? p.slide : 0);
    }

    void repeatedChorusIsOnePlace()
    {
        const QList<Slide> slides{textSlide("amazing grace how sweet", "Verse 1"),
                                  textSlide("i once was lost but now am found", "Chorus"),
                                  textSlide("through many dangers toils", "Verse 2"),
                                  textSlide("i once was lost but now am found", "Chorus")};
        SlideScorer scorer;
        scorer.score(songCue("s"), slides, 1, {}, {}, {}, 0, 0.5);
        // The belief lands on the other copy of the live chorus: no move.
        QCOMPARE(scorer.score(songCue("s"), slides, 1, {{3, 1.0}}, "once was lost", {}, 0, 0.5)
                         .verdict,
                 SlidePlacement::none);

        SlideScorer fromVerse;
        fromVerse.score(songCue("s"), slides, 0, {}, {}, {}, 0, 0.5);
        // Both chorus copies match fully. The verdict names slide 1, the copy that directly
        // follows the live verse.
        const SlidePlacement p = fromVerse.score(songCue("s"), slides, 0, {{1, 1.0}, {3, 1.0}},
                                                 "i once was lost", {}, 0, 0.5);
        QCOMPARE(p.verdict, SlidePlacement::move);
        QCOMPARE(p.slide, 1);
        QVERIFY(p.belief > 0.99); // both copies count
        QVERIFY(!p.repeatJump);   // the next slide is no jump

        // From verse 2 the chorus copy behind is a jump to a repeating section.
        SlideScorer back;
        back.score(songCue("s"), slides, 2, {}, {}, {}, 0, 0.5);
        // Slide 3 holds the same words and would be next, but the match was given for slide 1
        // only, so the target is slide 1 and the move counts as a jump.
        const SlidePlacement j = back.score(songCue("s"), slides, 2, {{1, 1.0}}, "i once was lost",
                                            {}, 0, 0.5);
        QCOMPARE(j.verdict, SlidePlacement::move);
        QCOMPARE(j.slide, 1);
        QVERIFY(j.repeatJump);
    }

    void beliefFlowsWithTime()
    {
        const QList<Slide> slides = fiveSlides();
        SlideScorer scorer;
        scorer.score(songCue("s"), slides, 0, {}, {}, {}, 0, 0.5);
        // One-line slides expect 6 s; after 30 s most of the belief has left slide 0.
        scorer.score(songCue("s"), slides, 0, {}, {}, {}, 30, 0.5);
        // Slide 0 began with 0.6. Thirty seconds are five times its expected 6 s, and what leaves
        // it reaches the near slides first, so slide 1 ends above slide 4.
        QVERIFY(scorer.belief.at(0) < 0.2);
        QVERIFY(scorer.belief.at(1) > scorer.belief.at(4));
        double sum = 0;
        for (const double b : scorer.belief)
            sum += b;
        // Flow only shifts belief between slides, and the total has to stay 1.
        QCOMPARE(sum, 1.0);
        // A step longer than 30 s flows like 30 s.
        SlideScorer longer;
        longer.score(songCue("s"), slides, 0, {}, {}, {}, 0, 0.5);
        longer.score(songCue("s"), slides, 0, {}, {}, {}, 500, 0.5);
        for (int i = 0; i < slides.size(); ++i)
            QCOMPARE(longer.belief.at(i), scorer.belief.at(i));
    }

    void durationsAndDwell()
    {
        const QList<Slide> slides{textSlide("a", {}, 3), textSlide("b"), textSlide("c", {}, 19),
                                  textSlide("d")};
        SlideScorer scorer;
        // The line counts are 4, 1, 20 and 1. The results fit 4 s a line, kept between 6 and 60 s:
        // 4 lines give 16, one line is raised to 6 and 20 lines are cut to 60.
        QCOMPARE(scorer.expectedDurations("s", slides, {}), (QList<double>{16, 6, 60, 6}));
        // A given duration replaces the estimate, but 0 is not taken as a duration, so slide 3
        // stays at 6.
        QCOMPARE(scorer.expectedDurations("s", slides, {{1, 20.0}, {3, 0.0}}),
                 (QList<double>{16, 20, 60, 6}));

        // The operator moves on after 30 s: one dwell of 30 s on the four-line slide.
        scorer.score(songCue("s"), slides, 0, {}, {}, {}, 100, 0.5);
        scorer.score(songCue("s"), slides, 1, {}, {}, {}, 130, 0.5);
        // The dwell is averaged with the estimate instead of replacing it: (16 + 30) / 2 = 23.
        QCOMPARE(scorer.expectedDurations("s", slides, {}).at(0), 23.0);
        // A live slide changed by the operator is stronger news than a first call, so the belief
        // restarts with 0.9 on it instead of 0.6.
        QCOMPARE(scorer.belief.at(1), 0.9);
        QCOMPARE(scorer.learnedMoves->value("s").value(0).value(1), 1.0);
        // The learned move joins the successors of slide 0.
        const auto succ = scorer.successors("s", *scorer.structure);
        QCOMPARE(succ.at(0).first().first, 1);

        // A take 70 s after the slide began teaches 70 s when its time was set.
        scorer.pendingTake = 200.0;
        scorer.score(songCue("s"), slides, 2, {}, {}, {}, 205, 0.5);
        // The pair is the number of dwells and their seconds. Slide 1 began at 130 and the take
        // was at 200, so 70 s are learned and not the 75 s up to this call.
        QCOMPARE(scorer.dwellTimes->value("s").value(1), qMakePair(1, 70.0));
        // The take time is used up by the move; left in place, it would be applied to the next one
        // as well.
        QVERIFY(!scorer.pendingTake);
        QCOMPARE(scorer.slideStart.value(), 200.0);
        // A gap of 600 s teaches only the move.
        scorer.score(songCue("s"), slides, 3, {}, {}, {}, 805, 0.5);
        QVERIFY(!scorer.dwellTimes->value("s").contains(2));
        QCOMPARE(scorer.learnedMoves->value("s").value(2).value(3), 1.0);

        // A new song keeps what was learned; clearCaches drops it.
        scorer.score(songCue("t"), slides, 0, {}, {}, {}, 900, 0.5);
        // Changing the song replaces the belief but not the learned maps, so coming back to "s"
        // can use them again.
        QVERIFY(scorer.learnedMoves->contains("s"));
        scorer.clearCaches();
        QVERIFY(scorer.learnedMoves->isEmpty());
        QVERIFY(scorer.dwellTimes->isEmpty());
        QVERIFY(!scorer.songKey);
    }

    void successorsOfASectionEnd()
    {
        // V1 V1 C C V2 B : the chorus's last slide repeats it, jumps and follows the forms.
        const QList<Slide> slides{textSlide("a1", "Verse 1"), textSlide("a2"),
                                  textSlide("c1", "Chorus"), textSlide("c2"),
                                  textSlide("b1", "Verse 2"), textSlide("d1", "Bridge")};
        // The key "k" has no learned moves, so the weights come from the slide order, the section
        // labels and the song forms alone.
        SlideScorer scorer;
        const auto s = scorer.successors("k", slideLabels(slides));
        QCOMPARE(s.size(), 6);
        // Slide 3 (chorus end): next 1.0, repeat 0.25 to 2, jump 0.35 to 5 (bridge), form C1 -> V2
        // (7/17) to 4 and B1 (5/17) to 5 and C1 (1/17) to 2.
        QMap<int, double> w{{4, 1.0 + 0.25 * 7 / 17}, {5, 0.1 + 0.35 + 0.25 * 5 / 17},
                            {2, 0.25 + 0.25 * 1 / 17}};
        double total = 0;
        for (const double v : w)
            total += v;
        // The forms also lead from C1 to V3, V4 and an outro. This song has none of them, so their
        // 4/17 is dropped before the weights are scaled to 1. The total is about 1.891, which
        // gives slide 4 about 0.583, slide 5 0.277 and slide 2 0.140.
        QCOMPARE(s.at(3).size(), 3);
        for (const auto &[target, p] : s.at(3))
            QVERIFY2(qFuzzyCompare(p, w.value(target) / total), qPrintable(QString::number(target)));
        // The last slide, a bridge: jump back to the chorus (halved), form B1 -> C1.
        QCOMPARE(s.at(5).size(), 1);
        // The forms also let a bridge follow a bridge, but the only one here is slide 5 itself,
        // and a slide is not listed as its own successor. With one target left, any weight scales
        // to 1.
        QCOMPARE(s.at(5).first().first, 2);
        QCOMPARE(s.at(5).first().second, 1.0);
    }
};

// The class sits in a .cpp file, so the generated moc code has to be included after it, or its
// meta-object would be missing at link time.
QTEST_GUILESS_MAIN(TestSlideScorer)
#include "tst_slidescorer.moc"
