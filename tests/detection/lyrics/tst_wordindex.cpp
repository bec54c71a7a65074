/*
 * Checks the word index that finds the slide matching a piece of heard text. Cues and learned
 * lines are built into entries, which are then asked in two ways: by the words of the whole slide,
 * or line by line with more weight on the latest words. Further helpers work on the matches
 * afterwards, choosing the one nearest the live slide, finding its section label and classing the
 * jump. Scripture takes part in whole-slide results only, and several tests check that it stays
 * out of the rest.
 */
#include "detection/lyrics/lyrictext.h"
#include "detection/lyrics/wordindex.h"

#include <QTest>

using namespace qiv;

namespace {

// The label list may be shorter than the slide list, as value() gives an empty label past its end.
Cue cueOf(CueKind kind, const QList<QStringList> &slides, const QStringList &labels = {})
{
    Cue cue;
    cue.kind = kind;
    for (int i = 0; i < slides.size(); ++i)
        cue.slides.append(Slide::fromLines(slides.at(i), labels.value(i)));
    return cue;
}

// Here the text goes into verses instead of lines, and the kind is what keeps the slide out of the
// line-based results.
Slide scriptureSlide(const QString &verse)
{
    Slide slide;
    slide.kind = SlideKind::scripture;
    slide.verses = {verse};
    return slide;
}

} // namespace

class TestWordIndex : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyTextFindsNothing()
    {
        WordIndex index;
        index.build({cueOf(CueKind::song, {{"Amazing grace"}})}, {});
        // The second text has characters but no words, so it must behave like the empty one; with
        // no words to divide by, there is no score to compute.
        for (const QString &text : {QString(), QStringLiteral(" ,.! ")}) {
            QVERIFY(!index.best(text).isMatch());
            QVERIFY(!index.bestCandidate(text).isMatch());
            QVERIFY(index.nearBest(text, 0.1).isEmpty());
            QVERIFY(index.lineScores(text).isEmpty());
        }
    }

    void buildIndexesKindsAndLearnedLines()
    {
        // The second slide has no lines and must not produce an entry.
        Cue song = cueOf(CueKind::song, {{"first line", "second line"}, {}});
        Cue media = cueOf(CueKind::media, {{"not indexed"}});
        Cue bible = cueOf(CueKind::scripture, {});
        bible.slides.append(scriptureSlide(QStringLiteral("For God so loved the world")));
        // Only the first of these can be used: the second names slide 5 of a song with two slides,
        // and the third belongs to a media cue, which is not indexed.
        const QList<LearnedLine> learned = {{song.id, 0, QStringLiteral("furst lion")},
                                            {song.id, 5, QStringLiteral("out of range")},
                                            {media.id, 0, QStringLiteral("media lesson")}};
        WordIndex index;
        index.build({song, media, bible}, learned);
        const QList<WordIndexEntry> &entries = index.entries();
        // One entry each for the first song slide, its learned line and the scripture slide.
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries.at(0).lineWords.size(), 2);
        QVERIFY(entries.at(0).isSong);
        QVERIFY(entries.at(1).learned);
        QCOMPARE(entries.at(1).words, (QStringList{"furst", "lion"}));
        // The index is the position in the list passed to build, so the media cue still counts
        // although it has no entry. Callers use it to look up the cue.
        QCOMPARE(entries.at(2).cueIndex, 2);
        // Without line words an entry cannot take part in line scores, which is how scripture is
        // kept out of them.
        QVERIFY(entries.at(2).lineWords.isEmpty());
    }

    void wholeSlideTakesPart()
    {
        WordIndex index;
        index.build({cueOf(CueKind::custom,
                           {{"one two three four five six seven eight"}, {"welcome"}})},
                    {});
        // Two shared words are not enough for a long slide; one is for a one-word slide.
        QVERIFY(!index.best(QStringLiteral("one two nine")).isMatch());
        const SlideMatch m = index.best(QStringLiteral("welcome everyone"));
        QCOMPARE(m.slideIndex, 1);
        // One word is shared, out of two heard and one on the slide: 2 * 1 / (2 + 1) = 2/3.
        QCOMPARE(m.score, 2.0 / 3.0);
    }

    void learnedLineOutranksItsSlide()
    {
        Cue song = cueOf(CueKind::song, {{"holy holy holy"}});
        WordIndex index;
        // The learned line becomes a second entry for slide 0, beside the slide's own text.
        index.build({song}, {{song.id, 0, QStringLiteral("holy")}});
        const QList<SlideMatch> near = index.nearBest(QStringLiteral("holy"), 0.2);
        // Near matches are not merged by slide, so the same slide can appear twice. Both score
        // 1.0, since a word repeated three times on the slide counts once.
        QCOMPARE(near.size(), 2);
        QCOMPARE(near.at(0).score, 1.0);
        QCOMPARE(near.at(1).score, 1.0);
        QCOMPARE(index.best(QStringLiteral("holy")).score, 1.0);
        // Learned lines never take part in line scores.
        QCOMPARE(index.lineScores(QStringLiteral("holy")).size(), 1);
    }

    void lineScoreWeighsLatestWords()
    {
        const QStringList heard = matchTokens(QStringLiteral("we walk together in the sun"));
        // The words are passed twice: the list keeps their order, which the weighting needs, and
        // the set makes lookups quick.
        const QSet<QString> set(heard.cbegin(), heard.cend());
        const double score = scoreLines(
                heard, set, {matchTokens(QStringLiteral("we walk together in the sun"))});
        // a = 5.25, coverage 0.875, share 1.
        QVERIFY(qAbs(score - 2 * 0.875 / 1.875) < 1e-9);
        // The score is 2 * coverage * share / (coverage + share). With one word heard and the same
        // word as the whole line, both are 1 and so is the score.
        QCOMPARE(scoreLines({"grace"}, {"grace"}, {{"grace"}}), 1.0);
        // One heard word is only an eighth of this line, too little to count. -1 marks no usable
        // line and differs from a low score.
        QCOMPARE(scoreLines({"grace"}, {"grace"}, {{"a", "b", "c", "d", "e", "f", "g", "grace"}}),
                 -1.0);
    }

    void scriptureOnlyInWholeSlideResults()
    {
        Cue bible = cueOf(CueKind::scripture, {});
        bible.slides.append(scriptureSlide(QStringLiteral("The Lord is my shepherd")));
        WordIndex index;
        index.build({bible}, {});
        // The same words find the verse here but must give nothing in the two line-based calls
        // below.
        QVERIFY(index.best(QStringLiteral("the lord is my shepherd")).isMatch());
        QVERIFY(index.lineScores(QStringLiteral("the lord is my shepherd")).isEmpty());
        QVERIFY(!index.bestCandidate(QStringLiteral("the lord is my shepherd")).isMatch());
    }

    void excludeSongsAndFilter()
    {
        WordIndex index;
        index.build({cueOf(CueKind::song, {{"welcome home"}}),
                     cueOf(CueKind::custom, {{"welcome home"}})},
                    {});
        // Both cues hold the same text and score equally, so the first one wins.
        QCOMPARE(index.best(QStringLiteral("welcome home")).cueIndex, 0);
        // The filter -1 means all cues; the last argument then leaves out the song, so the custom
        // cue is found. In the next call the filter itself names cue 1.
        QCOMPARE(index.best(QStringLiteral("welcome home"), -1, true).cueIndex, 1);
        QCOMPARE(index.bestCandidate(QStringLiteral("welcome home"), 1).cueIndex, 1);
    }

    void preferNearest_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("picked");
        QTest::newRow("after beats before at same distance") << 2 << 6 << 6;
        QTest::newRow("nearer after") << 5 << 7 << 5;
        // The live slide is 4, so both are one away; a slide after it wins over one before it,
        // since songs mostly move forward.
        QTest::newRow("after beats nearer before") << 3 << 5 << 5;
        QTest::newRow("after beats before whatever the distance") << 1 << 9 << 9;
    }

    void preferNearest()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, picked);
        // The third match belongs to another cue. It has the best score and sits at the live
        // position, yet it must not be picked.
        const QList<SlideMatch> matches = {{0, a, 0.8}, {0, b, 0.7}, {1, 4, 0.9}};
        QCOMPARE(preferNearestInCue(matches.first(), matches, 0, 4).slideIndex, picked);
        // The same pair in the other order and with the scores exchanged: position alone decides,
        // not score or order.
        const QList<SlideMatch> swapped = {{0, b, 0.7}, {0, a, 0.8}};
        QCOMPARE(preferNearestInCue(swapped.first(), swapped, 0, 4).slideIndex, picked);
    }

    void preferNearestSameSlide()
    {
        const QList<SlideMatch> matches = {{0, 6, 0.7}, {0, 6, 0.9}};
        // Two entries for one slide are equally near, so here the score decides.
        QCOMPARE(preferNearestInCue(matches.first(), matches, 0, 4).score, 0.9);
        // Slide 2 scores higher but lies before the live slide 4, so it loses to slide 6.
        const QList<SlideMatch> equal = {{0, 6, 0.7}, {0, 6, 0.7}, {0, 2, 0.95}};
        QCOMPARE(preferNearestInCue(equal.first(), equal, 0, 4).slideIndex, 6);
        // Another cue or no live slide: the best match as it is.
        QCOMPARE(preferNearestInCue({1, 3, 0.5}, matches, 0, 4).cueIndex, 1);
        // Without a live slide there is nothing to be near to.
        QCOMPARE(preferNearestInCue(matches.at(1), matches, 0, -1).score, 0.9);
    }

    void labelsAndSharedWords()
    {
        Cue cue = cueOf(CueKind::song, {{"a"}, {"b"}, {"c"}, {"the grace of god is here"}},
                        {QString(), QStringLiteral(" Chorus "), QString(), QString()});
        // Placed between the chorus and the last song slide, with a label of its own, to show that
        // a search backwards for the label passes over scripture. The last song slide moves to
        // position 4.
        cue.slides.insert(3, scriptureSlide(QStringLiteral("x")));
        cue.slides[3].sectionLabel = QStringLiteral("Verse 9");
        QCOMPARE(sectionLabelAt(cue, 0), QString());
        QCOMPARE(sectionLabelAt(cue, 2), QStringLiteral("Chorus"));
        QCOMPARE(sectionLabelAt(cue, 4), QStringLiteral("Chorus"));
        // A position past the end gives an empty label instead of reading outside the list.
        QCOMPARE(sectionLabelAt(cue, 9), QString());
        // Four words occur in both texts, but "of" and "is" are too common to count, which leaves
        // "grace" and "god".
        QCOMPARE(sharedWordCount(QStringLiteral("grace of God is near"), cue.slides.at(4)), 2);
        QCOMPARE(sharedWordCount(QStringLiteral("x"), cue.slides.at(3)), 0);
    }

    void jumpKinds_data()
    {
        QTest::addColumn<int>("live");
        QTest::addColumn<int>("candidate");
        QTest::addColumn<double>("score");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("shared");
        QTest::addColumn<LyricJump>("kind");
        using enum LyricJump;
        // For the live slide and the one after it position alone decides; the low score, missing
        // label and zero shared words do not matter.
        QTest::newRow("same") << 3 << 3 << 0.2 << QString() << 0 << live;
        QTest::newRow("next") << 3 << 4 << 0.2 << QString() << 0 << next;
        QTest::newRow("verse jump") << 3 << 5 << 0.9 << QStringLiteral("Verse 2") << 5 << other;
        // A jump to a chorus needs a strong score and three shared words together. The two rows
        // below each miss one of these and fall back to other, as does a verse whatever its score.
        QTest::newRow("chorus, strong")
                << 5 << 2 << 0.9 << QStringLiteral("Chorus") << 3 << repeatingSection;
        QTest::newRow("chorus, two shared")
                << 5 << 2 << 0.9 << QStringLiteral("Chorus") << 2 << other;
        QTest::newRow("chorus, weak") << 5 << 2 << 0.74 << QStringLiteral("Chorus") << 3 << other;
    }

    void jumpKinds()
    {
        // The enum names are not brought into scope here, as the variable live would clash with
        // the value of the same name.
        QFETCH(int, live);
        QFETCH(int, candidate);
        QFETCH(double, score);
        QFETCH(QString, label);
        QFETCH(int, shared);
        QFETCH(LyricJump, kind);
        QCOMPARE(lyricJumpKind(live, candidate, score, label, shared), kind);
    }

    void slidesOfCueUsePositions()
    {
        QList<Slide> slides
                = {Slide::fromLines({"mighty to save"}, QString()), scriptureSlide("save"),
                   Slide::fromLines({"he is mighty"}, QString())};
        // Scores a plain slide list without building an index; the cue index 7 is only copied into
        // the matches.
        const QList<SlideMatch> found
                = scoreSlidesOfCue(QStringLiteral("mighty to save"), slides, 7);
        QCOMPARE(found.size(), 2);
        QCOMPARE(found.at(0).cueIndex, 7);
        QCOMPARE(found.at(0).slideIndex, 0);
        // The scripture slide at 1 also contains "save" and is skipped, but positions are not
        // closed up, so the last slide keeps index 2.
        QCOMPARE(found.at(1).slideIndex, 2);
    }
};

QTEST_GUILESS_MAIN(TestWordIndex)
#include "tst_wordindex.moc"
