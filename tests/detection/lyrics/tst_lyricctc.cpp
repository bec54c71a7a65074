/*
 * Checks CTC lyric matching from text to score: words become label ids, songs become one flat run
 * of states, and a matrix of log probabilities per frame is aligned against those states. Helpers
 * supply two vocabularies, a lower-case one whose ids can be worked out by hand and one read from
 * JSON, and a small song library. The first tests compare exact ids, states and groups; the
 * scoring tests synthesise a matrix for known words and expect the song and slide they came from
 * to win. An index keeps the ids of the labels it was built with, so the matrix must use the same
 * numbering.
 */
#include "detection/lyrics/lyricctc.h"
#include "lyricemission.h"

#include <QTest>

using namespace qiv;

namespace {

// Blank "_" 0, delimiter "|" 1, "'" 2, a..z 3..28.
LyricModelLabels lowerLabels(bool withApostrophe = true)
{
    QHash<QString, int> ids{{"_", 0}, {"|", 1}};
    // Without the apostrophe, id 2 stays unused instead of the letters moving down, so idsOf gives
    // the right ids for both vocabularies.
    if (withApostrophe)
        ids.insert("'", 2);
    for (int c = 0; c < 26; ++c)
        ids.insert(QString(QChar('a' + c)), 3 + c);
    return makeLyricModelLabels(ids, 0, "|");
}

// Spells expected ids without going through normaliseForCtc, so the two can be compared: "la|"
// gives 14, 3, 1. The input may hold a to z, "|" and "'"; a capital or a space would produce a
// negative id.
QList<int> idsOf(const QString &letters)
{
    QList<int> ids;
    for (const QChar c : letters)
        ids.append(c == '|' ? 1 : c == '\'' ? 2 : 3 + (c.unicode() - 'a'));
    return ids;
}

LyricSoundCandidate candidate(const QString &key, const QList<QStringList> &slides)
{
    return {key, slides};
}

// These labels are numbered differently from lowerLabels (the delimiter is 4, not 1), so idsOf
// must not be used for expected values here.
LyricModelLabels modelLabels()
{
    return testing::labelsFromJson(QFINDTESTDATA("data/labels.json"));
}

// Four songs with six slides each; "grace2" shares all but its fourth slide with "grace".
QList<LyricSoundCandidate> library(bool withNearDuplicate)
{
    const QList<QStringList> grace{
            {"Amazing grace how sweet the sound", "That saved a wretch like me"},
            {"I once was lost but now am found", "Was blind but now I see"},
            {"Twas grace that taught my heart to fear", "And grace my fears relieved"},
            {"How precious did that grace appear", "The hour I first believed"},
            {"Through many dangers toils and snares", "I have already come"},
            {"Tis grace hath brought me safe thus far", "And grace will lead me home"}};
    QList<QStringList> grace2 = grace;
    grace2[3] = {"When we've been there ten thousand years", "Bright shining as the sun"};
    QList<LyricSoundCandidate> list{
            candidate("holy", {{"Holy holy holy Lord God almighty"},
                               {"Early in the morning our song shall rise to thee"},
                               {"Holy holy holy merciful and mighty"},
                               {"God in three persons blessed trinity"}}),
            candidate("river", {{"Shall we gather at the river"},
                                {"Where bright angel feet have trod"},
                                {"With its crystal tide forever"},
                                {"Flowing by the throne of God"}})};
    // The near duplicate goes in before "grace" so that it is the earlier member of their group;
    // chunkScoring expects the group of "grace" to be this song's position.
    if (withNearDuplicate)
        list.append(candidate("libsong-grace2", grace2));
    list.append(candidate("grace", grace));
    list.append(candidate("fount", {{"Come thou fount of every blessing"},
                                    {"Tune my heart to sing thy grace"},
                                    {"Streams of mercy never ceasing"},
                                    {"Call for songs of loudest praise"}}));
    return list;
}

} // namespace

class TestLyricCtc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void labelsOfTheModelFile()
    {
        const LyricModelLabels labels = modelLabels();
        QCOMPARE(labels.size, 32);
        QVERIFY(labels.upperCase);
        QCOMPARE(labels.blank, 0);
        QCOMPARE(labels.wordDelimiter, 4);
        // Lower-case letters in the text are matched to the upper-case vocabulary: H 11, E 5, '
        // 27, S 12.
        QCOMPARE(normaliseForCtc(labels, "He's"), (QList<int>{11, 5, 27, 12}));
        // When the delimiter is not among the labels its id becomes 0, which here is the blank as
        // well.
        const LyricModelLabels noDelimiter = makeLyricModelLabels({{"a", 1}, {"<pad>", 0}}, 0, "|");
        QCOMPARE(noDelimiter.wordDelimiter, 0);
        QVERIFY(!noDelimiter.upperCase);
        // An empty map still has size 1, which leaves room for the blank's id 0.
        QCOMPARE(makeLyricModelLabels({}, 0, "|").size, 1);
    }

    void textToIds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<bool>("apostrophe");
        // A run of spaces gives one delimiter, and punctuation beside a space adds no second one.
        QTest::newRow("spaces and punctuation") << "Come  home, all YE!" << "come|home|all|ye" << true;
        QTest::newRow("accent dropped") << QString::fromUtf8("caf\u00e9 au lait") << "cafe|au|lait" << true;
        QTest::newRow("curly apostrophe") << QString::fromUtf8("we\u2019ve") << "we've" << true;
        QTest::newRow("grave accent") << "we`ve" << "we've" << true;
        // With no label for it the apostrophe is dropped and its neighbours join, rather than
        // splitting the word in two.
        QTest::newRow("no apostrophe in the vocabulary") << QString::fromUtf8("we\u2019ve") << "weve" << false;
        QTest::newRow("em dash joins") << QString::fromUtf8("love\u2014joy") << "lovejoy" << true;
        QTest::newRow("brackets and quotes") << "(\"sing\") [now]" << "sing|now" << true;
        // Text without letters gives an empty list, not a lone delimiter. Slides such as "..." in
        // statesOfTheIndex therefore add no states.
        QTest::newRow("only punctuation") << " ,.; !? " << "" << true;
    }
    void textToIds()
    {
        QFETCH(QString, text);
        QFETCH(QString, letters);
        QFETCH(bool, apostrophe);
        QCOMPARE(normaliseForCtc(lowerLabels(apostrophe), text), idsOf(letters));
    }

    // Pins the state layout that the alignment walks: n labels take 2n + 1 states, with a blank
    // before, between and after them. The slide "..." has no states but still counts in
    // slideCounts, so the slide after it keeps number 2.
    void statesOfTheIndex()
    {
        const LyricModelLabels labels = lowerLabels();
        const LyricCTCIndex index = buildCtcIndex(
                {candidate("a", {{"la la"}, {"..."}, {"la"}}), candidate("b", {{"all"}, {"al"}}),
                 candidate("empty", {{"!"}})},
                labels);
        QCOMPARE(index.keys, (QStringList{"a", "b", "empty"}));
        QCOMPARE(index.slideCounts, (QList<int>{3, 2, 1}));
        // l a | l a | l a: eight pairs, seventeen states; the joining delimiter is slide 2's.
        QCOMPARE(index.ranges.at(0), qMakePair(0, 17));
        QList<int> pairLabels;
        QList<int> pairSlides;
        // Labels sit on the odd offsets and blanks on the even ones, counted from the start of the
        // candidate's range.
        for (int s = 1; s < 17; s += 2) {
            pairLabels.append(index.labels[size_t(s)]);
            pairSlides.append(index.slideOfState[size_t(s)]);
        }
        QCOMPARE(pairLabels, idsOf("la|la|la"));
        QCOMPARE(pairSlides, (QList<int>{0, 0, 0, 0, 0, 2, 2, 2}));
        // The closing blank belongs to the last slide with letters.
        QCOMPARE(index.slideOfState[16], 2);
        for (int s = 0; s < 17; s += 2) {
            QCOMPARE(index.labels[size_t(s)], 0);
            QCOMPARE(index.letterWeight[size_t(s)], 0.0f);
            QVERIFY(!index.canSkip[size_t(s)]);
        }
        // Nothing precedes the first state of a candidate, so advancing into it would carry a path
        // over from the previous song.
        QVERIFY(!index.canAdvance[0]);
        QVERIFY(index.canAdvance[1]);
        QVERIFY(!index.canSkip[1]); // first label state of a candidate
        QVERIFY(index.canSkip[3]);

        // "all" then "al": a l l | a l.
        const auto [first, end] = index.ranges.at(1);
        QCOMPARE(end - first, 2 * 6 + 1);
        QVERIFY(!index.canAdvance[size_t(first)]);
        QVERIFY(index.canSkip[size_t(first + 3)]);  // l after a
        // Two equal letters in a row need the blank between them, or CTC would merge them into
        // one. The blank may be skipped just where the neighbouring labels differ, as from "a" to
        // "l" at offset 3.
        QVERIFY(!index.canSkip[size_t(first + 5)]); // the second l
        QVERIFY(index.canSkip[size_t(first + 11)]); // l of "al"
        // A candidate without letters keeps its place in the list with an empty range, so
        // positions in keys, ranges and slideCounts still agree.
        QCOMPARE(index.ranges.at(2), qMakePair(end, end));
        // The letter "l", id 14, is the highest label used. A matrix needs more columns than this
        // number to be scored.
        QCOMPARE(index.largestLabel, idsOf("l").first());
        // Even an empty build takes a higher generation; a scored chunk carries the number of the
        // index it was scored against.
        QVERIFY(buildCtcIndex({}, labels).generation > index.generation);
    }

    // Each entry of groups is the position of the earliest candidate in the group, so a song with
    // no earlier relative has its own position. All four words of e occur in d, yet that is 4 of
    // 10 and not enough; f shares 8 of 10 and joins d's group 3.
    void nearDuplicateGroups()
    {
        const QStringList many{"one two three four five six seven eight nine ten"};
        const LyricCTCIndex index = buildCtcIndex(
                {candidate("a", {{"holy holy lord god almighty"}}),
                 candidate("b", {{"ocean deep wide"}}),
                 candidate("c", {{"Holy, holy Lord God!"}, {"almighty"}}),
                 candidate("d", {many}), candidate("e", {{"one two three four"}}),
                 candidate("f", {{"one two three four five six"}, {"seven eight"}}),
                 candidate("g", {{}})},
                lowerLabels());
        // c has a's words; e is less than half of d; f is close to d; g has no words.
        QCOMPARE(index.groups, (QList<int>{0, 1, 0, 3, 4, 3, 6}));
    }

    // One frame can be checked by hand. The frame's highest value, -1 for "a", is subtracted
    // first: the blank becomes -2 + 1 = -1, "a" 0 and "b" -5 + 1 = -4. A label state then adds the
    // letter bonus of 3, and a blank adds nothing.
    void alignmentOfOneFrame()
    {
        const LyricModelLabels labels = lowerLabels();
        const LyricCTCIndex index = buildCtcIndex({candidate("a", {{"ab"}})}, labels);
        std::vector<float> logp(29, -5.0f);
        logp[size_t(idsOf("a").first())] = -1.0f;
        logp[0] = -2.0f;
        const CtcAlignment a = ctcAlign(logp, 1, 29, index, 0, index.stateCount(), 3.0f, 1, false);
        // S + e: blank 0 + (-1), a 3 + 0, blank -1, b 3 - 4, blank -1.
        const std::vector<float> expected{-1.0f, 3.0f, -1.0f, -1.0f, -1.0f};
        QCOMPARE(a.best, expected);
        // The tail covers the last frame, which is the whole matrix here, so it equals the best
        // scores.
        QCOMPARE(a.tail, expected);
        // An empty state range gives no scores at all, while a tail of 0 frames leaves out the
        // tail alone.
        QVERIFY(ctcAlign(logp, 1, 29, index, 0, 0, 3.0f, 0, false).best.empty());
        QVERIFY(ctcAlign(logp, 1, 29, index, 0, 5, 3.0f, 0, false).tail.empty());
    }

    void chunkScoring_data()
    {
        QTest::addColumn<bool>("nearDuplicate");
        QTest::addColumn<double>("drop");
        QTest::addColumn<double>("swap");
        QTest::addColumn<double>("noisy");
        QTest::newRow("clean") << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("near-duplicate song") << true << 0.0 << 0.0 << 0.0;
        QTest::newRow("dropped, swapped and noisy letters") << true << 0.08 << 0.08 << 0.05;
    }
    void chunkScoring()
    {
        QFETCH(bool, nearDuplicate);
        const LyricModelLabels labels = modelLabels();
        const QList<LyricSoundCandidate> songs = library(nearDuplicate);
        const LyricCTCIndex index = buildCtcIndex(songs, labels);
        // Positions in the index follow the order of the songs passed in, so this number is also
        // valid for songs.
        const int grace = int(index.keys.indexOf("grace"));
        if (nearDuplicate)
            QCOMPARE(index.groups.at(grace), int(index.keys.indexOf("libsong-grace2")));

        // The end of slide 2 and all of slide 3 of "grace", 250 frames of a five-second chunk.
        const QStringList &s2 = songs.at(grace).slides.at(2);
        const QStringList &s3 = songs.at(grace).slides.at(3);
        // The space between the two slides becomes a word delimiter, as it does between slides in
        // the index; without it "relieved" and "How" would run together.
        const QList<int> ids = normaliseForCtc(labels, s2.join(' ') + " " + s3.join(' '));
        testing::EmissionNoise noise;
        QFETCH(double, drop);
        QFETCH(double, swap);
        QFETCH(double, noisy);
        noise.dropShare = drop;
        noise.swapShare = swap;
        noise.noisyShare = noisy;
        const std::vector<float> logp = testing::emissionFor(ids, labels, 250, labels.size, 3, noise);

        LyricSoundScoring scoring;
        scoring.topK = 1;
        const LyricScoreChunk chunk = scoreChunkLines(scoring, logp, 250, labels.size, index, {"river"});
        QCOMPARE(chunk.generation, index.generation);
        QCOMPARE(chunk.keys, index.keys);
        // Slide 2 fits both "grace" and its near duplicate equally well. The words of slide 3 have
        // to put "grace" ahead, even though the other song comes first and would keep the lead on
        // a tie.
        int leader = 0;
        for (int c = 1; c < chunk.best.size(); ++c)
            if (chunk.best.at(c) > chunk.best.at(leader))
                leader = c;
        QCOMPARE(chunk.keys.at(leader), QStringLiteral("grace"));
        QVERIFY(chunk.best.at(leader) > 100);

        // The leader by rank, then the focus song.
        QCOMPARE(chunk.slideTail.size(), 2);
        QCOMPARE(chunk.slideTail.value("river").size(), 4);
        const QList<double> tail = chunk.slideTail.value("grace");
        QCOMPARE(tail.size(), 6);
        // The tail scores judge the end of the chunk, so slide 3 must win although the chunk
        // begins in slide 2.
        const int top = int(std::max_element(tail.begin(), tail.end()) - tail.begin());
        QCOMPARE(top, 3);
        QVERIFY(tail.at(3) >= 45);
    }

    void chunkScoringEdges()
    {
        const LyricModelLabels labels = lowerLabels();
        const LyricCTCIndex index = buildCtcIndex(
                {candidate("a", {{"holy lord"}}), candidate("none", {{"..."}, {"!"}}),
                 candidate("b", {{"river"}})},
                labels);
        const std::vector<float> logp
                = testing::emissionFor(normaliseForCtc(labels, "holy lord"), labels, 40, 29);
        LyricSoundScoring scoring;
        // Fewer candidates than the top twelve: all of them; the one without letters keeps -1e9.
        LyricScoreChunk chunk = scoreChunkLines(scoring, logp, 40, 29, index, {"none", "missing"});
        QCOMPARE(chunk.slideTail.size(), 3);
        QCOMPARE(chunk.best.at(1), -1e9);
        // The song still gets one entry for each of its two slides, so a reader can index by slide
        // number without a special case.
        QCOMPARE(chunk.slideTail.value("none"), (QList<double>{-1e9, -1e9}));
        QVERIFY(chunk.best.at(0) > chunk.best.at(2));

        // A focus song already among the top ones is scored once; one that is missing adds nothing.
        scoring.topK = 1;
        chunk = scoreChunkLines(scoring, logp, 40, 29, index, {"a", "missing"});
        QCOMPARE(chunk.slideTail.keys(), QStringList{"a"});

        // A matrix one value short is not scored.
        std::vector<float> shorter = logp;
        // The matrix must hold frames times labels values: 40 * 29 = 1160, and this one has 1159.
        shorter.pop_back();
        chunk = scoreChunkLines(scoring, shorter, 40, 29, index, {"a"});
        QCOMPARE(chunk.best, (QList<double>{-1e9, -1e9, -1e9}));
        QVERIFY(chunk.slideTail.isEmpty());

        // Labels reaching past the letters of the model are never read: the chunk is not scored.
        std::vector<float> fewLetters(size_t(40) * 10, -1.0f);
        // The size is right for 40 frames of 10 labels, but "y" in "holy" has id 27, so reading it
        // would leave the row.
        chunk = scoreChunkLines(scoring, fewLetters, 40, 10, index, {"a"});
        QCOMPARE(chunk.best, (QList<double>{-1e9, -1e9, -1e9}));
        QVERIFY(chunk.slideTail.isEmpty());
    }
};

// Runs the slots without a GUI application. The moc output has to be included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestLyricCtc)
#include "tst_lyricctc.moc"
