/*
 * Checks how heard words are turned into a decision about which song is being sung. A scorer is
 * built with settings and a word table, indexes plan and library songs in rebuild, collects lines
 * in hear, and ranks the songs in placeInSong, which also keeps the streak of wins between calls.
 * Several tests first run a probe scorer to measure a real score and then set thresholds just
 * above or below it, so they do not depend on the absolute size of a score. Times are passed in as
 * offsets from a fixed start, so nothing waits for the clock.
 */
#include "detection/lyrics/lyricscorer.h"

#include <QTest>

#include <cmath>

using namespace qiv;

namespace {

// All lines go on a single slide, and the title repeats the id. An empty list of lines still gives
// the cue a slide that a test can alter.
Cue songCue(const QString &id, const QStringList &lines, CueKind kind = CueKind::song)
{
    Cue cue;
    cue.id = id;
    cue.title = id;
    cue.kind = kind;
    cue.slides.append(Slide::fromLines(lines, QString()));
    return cue;
}

// A song keeps its text in a section and has no slides, while other kinds get the same lines as a
// slide too, so that a presentation is not left out merely for lack of slides.
LibraryEntry librarySong(const QString &id, const QStringList &lines, CueKind kind = CueKind::song)
{
    LibraryEntry entry;
    entry.id = id;
    entry.title = id;
    entry.kind = kind;
    SongSection section;
    section.lines = lines;
    entry.sections.append(section);
    if (kind != CueKind::song)
        entry.slides.append(Slide::fromLines(lines, QString()));
    return entry;
}

// A fixed UTC start keeps the millisecond limits of the history window exact and independent of
// the machine's time zone.
const QDateTime t0 = QDateTime(QDate(2026, 5, 3), QTime(10, 0), Qt::UTC);

// A large reference collection that lists none of the test words: every word weighs
// about ln(1000 / (n + 1)) - 1.5.
const WordFrequencyTable noTable = [] {
    WordFrequencyTable table;
    table.songs = 1000;
    return table;
}();

const QStringList hymnA = {"amazing grace how sweet the sound", "that saved a wretch like me"};
const QStringList hymnB
        = {"great is thy faithfulness o god my father", "morning by morning new mercies i see"};
const QStringList hymnC
        = {"holy holy holy lord god almighty", "early in the morning our song shall rise to thee"};

} // namespace

class TestLyricScorer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Checks which songs enter the index and how they are numbered. A plan song has its position
    // in the plan; a library song at position p has -(p + 2), so "faith" at 2 becomes -4 and
    // "grace-copy" at 4 becomes -6. The value -1 stays free to mean no song.
    void rebuildCollectsCandidates()
    {
        Cue notices = songCue(QStringLiteral("notices"), {"welcome"}, CueKind::announcement);
        Cue scriptureOnly = songCue(QStringLiteral("psalm"), {});
        // The slide does have text, but scripture is not lyrics, so the cue must stay out of the
        // index even though its kind is song.
        scriptureOnly.slides.first().kind = SlideKind::scripture;
        scriptureOnly.slides.first().lines = QStringList{"the lord is my shepherd"};
        Cue disabled = songCue(QStringLiteral("off"), {"never sung"});
        disabled.slides.first().disabled = true;
        const QList<Cue> plan
                = {songCue(QStringLiteral("grace"), hymnA), notices, scriptureOnly, disabled};
        const QList<LibraryEntry> library
                = {librarySong(QStringLiteral("grace"), hymnA), // the plan's song: left out
                   librarySong(QStringLiteral("notices"), hymnB), // a plan cue of another kind
                   librarySong(QStringLiteral("faith"), hymnB), // position 2: cue index -4
                   librarySong(QStringLiteral("deck"), hymnC, CueKind::presentation),
                   librarySong(QStringLiteral("grace-copy"), hymnA)};
        LyricScorer scorer(LyricScorerSettings(), &noTable);
        scorer.rebuild(plan, library);
        QList<int> cues;
        for (const LyricSong &song : scorer.indexedSongs())
            cues.append(song.cueIndex);
        // Library entries that share an id with a plan cue are left out, even where that cue is an
        // announcement. Skipped entries still use up their position, hence the gap between -4 and
        // -6.
        QCOMPARE(cues, (QList<int>{0, -4, -6}));
        QCOMPARE(scorer.songKeyOf(-4), QStringLiteral("faith"));
        QCOMPARE(scorer.cueIndicesOf(QStringLiteral("grace")), QList<int>{0});

        // songPairs and songWords take the position in indexedSongs, not the cue index.
        const QSet<QString> gracePairs = scorer.songPairs(0);
        QVERIFY(gracePairs.contains(QStringLiteral("amazing grace")));
        QVERIFY(gracePairs.contains(QStringLiteral("how sweet")));
        // Word pairs stop at the end of a line: "sound" closes the first line and "that" opens the
        // second.
        QVERIFY(!gracePairs.contains(QStringLiteral("sound that")));
        QCOMPARE(scorer.songWords(0).size(), 12);
        QCOMPARE(scorer.indexedSongs().first().wordCount, 12);
        // Counts the indexed songs that contain the word: the plan's "grace" and the library's
        // "grace-copy".
        QCOMPARE(scorer.songCount(QStringLiteral("grace")), 2);
    }

    // A rebuild reuses a library song's words only while its text is unchanged.
    void rebuildSeesEditedLibrarySongs()
    {
        QList<LibraryEntry> library = {librarySong(QStringLiteral("a"), hymnA),
                                       librarySong(QStringLiteral("b"), hymnB)};
        LyricScorer scorer(LyricScorerSettings(), &noTable);
        scorer.rebuild(QList<Cue>{}, library);
        QVERIFY(scorer.songWords(1).contains(QStringLiteral("faithfulness")));
        // The id stays the same and just the text changes, so reuse decided by id alone would
        // leave the old words in place.
        library[1].sections[0].lines = QStringList{QStringLiteral("be thou my vision")};
        scorer.rebuild(QList<Cue>{}, library);
        QCOMPARE(scorer.songWords(1), (QSet<QString>{"be", "thou", "my", "vision"}));
        QCOMPARE(scorer.songPairs(1), (QSet<QString>{"be thou", "thou my", "my vision"}));
        QCOMPARE(scorer.songWords(0).size(), 12);
        // The edited index scores as one built afresh.
        LyricScorer fresh(LyricScorerSettings(), &noTable);
        fresh.rebuild(QList<Cue>{}, library);
        // The phrases cover a song whose old words are gone, a last word one letter short of
        // "vision", and a mix of both songs. The scores must match exactly, so stale counts in the
        // rebuilt index would show up.
        for (const QString &heard :
             {QStringLiteral("great is thy faithfulness"), QStringLiteral("be thou my visio"),
              QStringLiteral("amazing grace be thou")}) {
            scorer.reset();
            fresh.reset();
            scorer.hear(heard, t0);
            fresh.hear(heard, t0);
            const SongPlacement a = scorer.placeInSong(-1, t0, 0, -1);
            const SongPlacement b = fresh.placeInSong(-1, t0, 0, -1);
            QCOMPARE(a.topCueIndex, b.topCueIndex);
            QCOMPARE(a.topScore, b.topScore);
            QCOMPARE(a.runnerUpScore, b.runnerUpScore);
        }
        // The old words of the edited song must be taken out of the counts as well, since a word's
        // weight falls with the number of songs that have it.
        QCOMPARE(scorer.songCount(QStringLiteral("faithfulness")), 0);
        QCOMPARE(scorer.songCount(QStringLiteral("my")), 1);
        library.removeFirst();
        scorer.rebuild(QList<Cue>{}, library);
        QCOMPARE(scorer.indexedSongs().size(), 1);
        // With the first entry removed, the song moves from library position 1 to 0 and its cue
        // index from -3 to -2.
        QCOMPARE(scorer.indexedSongs().at(0).cueIndex, -2);

        // A song added to the plan moves the library songs down the index; their words
        // still lead to them.
        scorer.rebuild(QList<Cue>{songCue(QStringLiteral("c"), hymnC)}, library);
        QCOMPARE(scorer.indexedSongs().size(), 2);
        scorer.hear(QStringLiteral("be thou my vision"), t0);
        QCOMPARE(scorer.placeInSong(-1, t0, 0, -1).topCueIndex, -2);
        // Both lines are heard at t0, so without the reset the earlier one would still be in the
        // window and count for the other song.
        scorer.reset();
        scorer.hear(QStringLiteral("holy holy holy lord god almighty"), t0);
        QCOMPARE(scorer.placeInSong(-1, t0, 0, -1).topCueIndex, 0);
    }

    // The factors are those of BM25 with k1 = 1.2 and b = 0.75: 2.2 / (1 + 1.2 * (0.25 + 0.75 *
    // words / average)). Half the average gives 2.2 / (1 + 1.2 * 0.625) = 2.2 / 1.75, which lifts
    // a short song; double gives 2.2 / 3.1, which lowers a long one.
    void lengthFactor_data()
    {
        QTest::addColumn<int>("words");
        QTest::addColumn<double>("factor");
        QTest::newRow("average") << 250 << 1.0;
        QTest::newRow("half") << 125 << 2.2 / 1.75;
        QTest::newRow("double") << 500 << 2.2 / 3.1;
    }

    void lengthFactor()
    {
        QFETCH(int, words);
        QFETCH(double, factor);
        WordFrequencyTable table;
        table.averageWords = 250;
        QStringList line;
        for (int i = 0; i < words; ++i) {
            QString w;
            // Counts a, b, ... z, aa, ab and so on: 25 gives "z", and 26 gives "a" and then 26 /
            // 26 - 1 = 0, another "a". The words are all different, so repeats cannot affect the
            // count.
            for (int n = i; n >= 0; n = n / 26 - 1)
                w.prepend(QChar(u'a' + n % 26));
            line.append(QStringLiteral("w") + w);
        }
        LyricScorer scorer(LyricScorerSettings(), &table);
        scorer.rebuild(QList<Cue>{songCue(QStringLiteral("long"), {line.join(QLatin1Char(' '))})},
                       {});
        QCOMPARE(scorer.indexedSongs().first().wordCount, words);
        QVERIFY(qAbs(scorer.indexedSongs().first().lengthFactor - factor) < 1e-9);
    }

    void wordWeights()
    {
        const WordFrequencyTable none;
        LyricScorer empty(LyricScorerSettings(), &none);
        // With no songs in the table or the index there is nothing to compare with, and the weight
        // is 0 rather than the logarithm of zero.
        QCOMPARE(empty.wordWeight(QStringLiteral("grace")), 0.0);

        WordFrequencyTable table;
        table.songs = 100;
        table.df.insert(QStringLiteral("grace"), 20);
        LyricScorer scorer(LyricScorerSettings(), &table);
        scorer.rebuild(QList<Cue>{songCue(QStringLiteral("a"), hymnA),
                                  songCue(QStringLiteral("b"), hymnB)},
                       {});
        // A filler such as "yeah" weighs nothing, although by its counts alone it would be as rare
        // as "zebra".
        QCOMPARE(scorer.wordWeight(QStringLiteral("yeah")), 0.0);
        // The two indexed songs are added to the table's 100, and the one that has "grace" to its
        // 20, plus 1: ln(102 / 22) - 1.5, about 0.03. "wretch" is in one indexed song and not in
        // the table, which gives 102 / 2; "zebra" is in neither, which gives 102 / 1.
        QVERIFY(qAbs(scorer.wordWeight(QStringLiteral("grace")) - (std::log(102.0 / 22.0) - 1.5))
                < 1e-12);
        QVERIFY(qAbs(scorer.wordWeight(QStringLiteral("wretch")) - (std::log(102.0 / 2.0) - 1.5))
                < 1e-12);
        QVERIFY(qAbs(scorer.wordWeight(QStringLiteral("zebra")) - (std::log(102.0) - 1.5)) < 1e-12);
    }

    // Scorers made without a table point to the same built-in one, so another scorer does not load
    // it again.
    void builtinTableIsShared()
    {
        LyricScorer a;
        LyricScorer b;
        QCOMPARE(a.wordTable(), b.wordTable());
        QCOMPARE(a.wordTable()->songs, 593);
    }

    void historyWindow()
    {
        LyricScorer scorer(LyricScorerSettings(), &noTable);
        scorer.hear(QStringLiteral("amazing grace"), t0);
        // A bracketed note is not sung text. It is neither stored nor allowed to age the history:
        // at 60 seconds it would otherwise have pushed out the line heard at t0.
        scorer.hear(QStringLiteral("[instrumental]"), t0.addSecs(60));
        QCOMPARE(scorer.history().size(), 1);
        // The window is 16 seconds and includes its edge: a line exactly 16000 ms old stays, and
        // one millisecond later it is dropped.
        scorer.hear(QStringLiteral("oh oh"), t0.addMSecs(16000));
        QCOMPARE(scorer.history().size(), 2);
        scorer.hear(QStringLiteral("how sweet"), t0.addMSecs(16001));
        QCOMPARE(scorer.history().size(), 2);
        QCOMPARE(scorer.history().first().words, (QStringList{"oh", "oh"}));
    }

    // A new song needs two wins in a row, or one strong win.
    void confirmStreak()
    {
        const QList<LibraryEntry> library
                = {librarySong(QStringLiteral("a"), hymnA), librarySong(QStringLiteral("b"), hymnB),
                   librarySong(QStringLiteral("c"), hymnC)};
        const QString heard = QStringLiteral("great is thy faithfulness morning by morning");
        LyricScorer probe(LyricScorerSettings(), &noTable);
        probe.rebuild(QList<Cue>{}, library);
        probe.hear(heard, t0);
        const SongPlacement measured = probe.placeInSong(-1, t0, 0, -1);
        const double h = measured.topScore;
        // Library position 1 has cue index -3.
        QCOMPARE(measured.topCueIndex, -3);
        QVERIFY(h > 0);

        LyricScorerSettings settings;
        // The floor lies just under the measured score and the strong limit just above it, so each
        // call is a win but not a strong one, and the streak has to do the work.
        settings.minScore = h - 0.01;
        settings.strongScore = h + 0.01;
        LyricScorer scorer(settings, &noTable);
        scorer.rebuild(QList<Cue>{}, library);
        scorer.hear(heard, t0);
        SongPlacement first = scorer.placeInSong(-1, t0, 0, -1);
        QCOMPARE(first.verdict, SongPlacement::none);
        QCOMPARE(scorer.streakCount(), 1);
        // The streak counts calls, not time or new lines: the same history at the same moment wins
        // a second time.
        SongPlacement second = scorer.placeInSong(-1, t0, 0, -1);
        QCOMPARE(second.verdict, SongPlacement::confirm);
        QCOMPARE(second.cueIndex, -3);
        // Confirming ends the streak, so the next song starts from nothing.
        QCOMPARE(scorer.streakSong(), -1);

        // Now the score is above the strong limit, and a ratio of 1.0 asks for no lead over the
        // runner-up, so one call is enough.
        settings.strongScore = h - 0.01;
        settings.strongRatio = 1.0;
        LyricScorer strong(settings, &noTable);
        strong.rebuild(QList<Cue>{}, library);
        strong.hear(heard, t0);
        QCOMPARE(strong.placeInSong(-1, t0, 0, -1).verdict, SongPlacement::confirm);

        // Lines older than the window no longer count.
        LyricScorer late(settings, &noTable);
        // The settings still allow a confirm on the first call, so a verdict of none can only come
        // from the line having left the window, not from a short streak.
        late.rebuild(QList<Cue>{}, library);
        late.hear(heard, t0);
        QCOMPARE(late.placeInSong(-1, t0.addMSecs(16001), 0, -1).verdict, SongPlacement::none);
    }

    void holdCurrentSong_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<SongPlacement::Verdict>("verdict");
        QTest::newRow("at the floor") << 0.0 << SongPlacement::hold;
        QTest::newRow("just under") << 0.01 << SongPlacement::none;
    }

    // The first argument of placeInSong names the song now locked. It is held while its score
    // reaches the floor, and a score equal to the floor is enough; the probe and the scorer see
    // the same input, so the two scores are identical.
    void holdCurrentSong()
    {
        QFETCH(double, offset);
        QFETCH(SongPlacement::Verdict, verdict);
        const QList<Cue> plan
                = {songCue(QStringLiteral("a"), hymnA), songCue(QStringLiteral("b"), hymnB)};
        const QString heard = QStringLiteral("amazing grace how sweet the sound");
        LyricScorer probe(LyricScorerSettings(), &noTable);
        probe.rebuild(plan, {});
        probe.hear(heard, t0);
        const double h = probe.placeInSong(0, t0, 0, -1).topScore;
        LyricScorerSettings settings;
        settings.minScore = h + offset;
        LyricScorer scorer(settings, &noTable);
        scorer.rebuild(plan, {});
        scorer.hear(heard, t0);
        const SongPlacement p = scorer.placeInSong(0, t0, 0, -1);
        QCOMPARE(p.verdict, verdict);
        QCOMPARE(p.cueIndex, verdict == SongPlacement::hold ? 0 : -1);
    }

    // The plan's song is preferred to its library copy, and another song of the library
    // must lead by the locked song's ratio for three wins in a row.
    void libraryCopyConfirmsPlanCue()
    {
        QStringList extended = hymnB;
        extended.append(QStringLiteral("summer and winter and springtime and harvest"));
        const QList<Cue> plan
                = {songCue(QStringLiteral("a"), hymnA), songCue(QStringLiteral("b"), hymnB)};
        const QList<LibraryEntry> library = {librarySong(QStringLiteral("b-copy"), extended)};
        LyricScorerSettings settings;
        // A boost of 1.0 removes the preference for plan songs, so the library copy can come out
        // on top and the step from the copy to the plan cue is really tested.
        settings.planBoost = 1.0;
        settings.minScore = 0.1;
        settings.strongScore = 0.1;
        settings.strongRatio = 1.0;
        LyricScorer scorer(settings, &noTable);
        scorer.rebuild(plan, library);
        QCOMPARE(scorer.indexedSongs().size(), 3);
        scorer.hear(QStringLiteral(
                            "summer and winter springtime and harvest great is thy faithfulness"),
                    t0);
        const SongPlacement p = scorer.placeInSong(-1, t0, 0, -1);
        // The extra line exists only in the copy, so the copy (-2) ranks first. The verdict still
        // names plan cue 1, because that is the cue the operator can show for this song.
        QCOMPARE(p.topCueIndex, -2);
        QCOMPARE(p.verdict, SongPlacement::confirm);
        QCOMPARE(p.cueIndex, 1);
        // The plan copy is the same song and no runner-up; no other song scored.
        QCOMPARE(p.top.size(), 2);
        QCOMPARE(p.runnerUpScore, 0.0);
    }

    // Leaving a locked song takes three wins in a row, where two are enough with no song locked.
    // None of the heard words occur in the locked song, so it cannot be held meanwhile.
    void leaveLockedSongNeedsThreeWins()
    {
        const QList<Cue> plan
                = {songCue(QStringLiteral("a"), hymnA), songCue(QStringLiteral("b"), hymnB)};
        LyricScorerSettings settings;
        settings.minScore = 0.1;
        LyricScorer scorer(settings, &noTable);
        scorer.rebuild(plan, {});
        scorer.hear(QStringLiteral("great is thy faithfulness morning by morning new mercies"), t0);
        QList<SongPlacement::Verdict> verdicts;
        for (int i = 0; i < 3; ++i)
            verdicts.append(scorer.placeInSong(0, t0, 0, -1).verdict);
        QCOMPARE(verdicts, (QList<SongPlacement::Verdict>{SongPlacement::none, SongPlacement::none,
                                                          SongPlacement::confirm}));
    }

    void expectedSongFloor()
    {
        const QList<Cue> plan
                = {songCue(QStringLiteral("a"), hymnA), songCue(QStringLiteral("b"), hymnB)};
        const QString heard = QStringLiteral("great is thy faithfulness");
        LyricScorer probe(LyricScorerSettings(), &noTable);
        probe.rebuild(plan, {});
        probe.hear(heard, t0);
        const double h = probe.placeInSong(-1, t0, 0, 1).topScore;

        // The general floor is out of reach and the strong limit as well, so a win can come just
        // from the lower floor of the expected song, and it then needs the usual two calls.
        LyricScorerSettings settings;
        settings.minScore = h + 1;
        settings.strongScore = 1000;
        for (bool expected : {true, false}) {
            LyricScorer scorer(settings, &noTable);
            scorer.expectedMinScore = h;
            scorer.rebuild(plan, {});
            scorer.hear(heard, t0);
            const int expectedCue = expected ? 1 : -1;
            scorer.placeInSong(-1, t0, 0, expectedCue);
            // Without an expected cue the same score is no win at all, so no streak begins.
            QCOMPARE(scorer.streakCount(), expected ? 1 : 0);
            QCOMPARE(scorer.placeInSong(-1, t0, 0, expectedCue).verdict,
                     expected ? SongPlacement::confirm : SongPlacement::none);
        }
    }

    // A heard word one edit away from an indexed word earns part of the credit, which covers small
    // errors in the recognised text.
    void nearMisses()
    {
        const QList<LibraryEntry> library
                = {librarySong(QStringLiteral("e"), {"everlasting god"}),
                   librarySong(QStringLiteral("f"), {"strength will rise"})};
        LyricScorer scorer(LyricScorerSettings(), &noTable);
        scorer.rebuild(QList<Cue>{}, library);
        scorer.hear(QStringLiteral("everlastin"), t0);
        SongPlacement p = scorer.placeInSong(-1, t0, 0, -1);
        QCOMPARE(p.topCueIndex, -2);
        // The credit is 0.6 of the weight of the word as heard, not of the word it resembles. No
        // song contains "everlastin", so its weight is that of an unknown word.
        const double expected = scorer.indexedSongs().first().lengthFactor * 0.6
                                * scorer.wordWeight(QStringLiteral("everlastin"));
        QVERIFY(qAbs(p.topScore - expected) < 1e-12);

        // Four letters get no near-miss credit: the ranking is the first song at 0.
        scorer.reset();
        // "rose" is one edit from "rise", but among short words such neighbours are too often
        // different words.
        scorer.hear(QStringLiteral("rose"), t0);
        p = scorer.placeInSong(-1, t0, 0, -1);
        // A ranking is filled in even when nothing matched, so topCueIndex alone does not show
        // that a song was recognised; the score and the verdict must be read too.
        QCOMPARE(p.topCueIndex, -2);
        QCOMPARE(p.topScore, 0.0);
        QCOMPARE(p.lead, 0.0);
        QCOMPARE(p.verdict, SongPlacement::none);
    }

    // Lessons adjust scores by rules keyed by song id. A positive rule can lift a song that shares
    // no heard word, and a negative one takes credit away. Lines already in the history are scored
    // again under the new rules.
    void lessonRules()
    {
        const QList<LibraryEntry> library = {librarySong(QStringLiteral("a"), hymnA),
                                             librarySong(QStringLiteral("b"), hymnB)};
        LyricScorer scorer(LyricScorerSettings(), &noTable);
        scorer.rebuild(QList<Cue>{}, library);
        scorer.hear(QStringLiteral("zulu yankee"), t0);
        QCOMPARE(scorer.placeInSong(-1, t0, 0, -1).topScore, 0.0);

        LessonTables tables;
        LessonRule positive;
        positive.words = {QStringLiteral("zulu"), QStringLiteral("yankee")};
        positive.weight = 3.0;
        tables.positiveRules.insert(QStringLiteral("b"), {positive});
        scorer.applyLessons(tables);
        // Rules arrive under song ids but are stored by index position, here 1 for "b". That is
        // why a rebuild has to place them again.
        QCOMPARE(scorer.positiveBySong().keys(), QList<int>{1});
        // The two unknown words weigh ln(1002) - 1.5, about 5.4 each and 10.8 together, so the cap
        // of 4 decides. The boost is added as it stands, without the length factor.
        const double boost = std::min(4.0, 2 * scorer.wordWeight(QStringLiteral("zulu")));
        SongPlacement p = scorer.placeInSong(-1, t0, 0, -1);
        QCOMPARE(p.topCueIndex, -3);
        QVERIFY(qAbs(p.topScore - boost) < 1e-12);

        // A rebuild keeps the rules on songs still indexed.
        scorer.rebuild(QList<Cue>{}, library);
        QCOMPARE(scorer.positiveBySong().keys(), QList<int>{1});

        // A negative rule takes back what a song earned from the words it shares with it,
        // up to its cap.
        scorer.applyLessons(LessonTables());
        scorer.reset();
        scorer.hear(QStringLiteral("amazing grace"), t0);
        const double before = scorer.placeInSong(-1, t0, 0, -1).topScore;
        LessonRule negative;
        negative.words = {QStringLiteral("amazing"), QStringLiteral("grace")};
        negative.weight = 1.0;
        LessonTables refused;
        refused.negativeRules.insert(QStringLiteral("a"), {negative});
        scorer.applyLessons(refused);
        QVERIFY(scorer.positiveBySong().isEmpty());
        p = scorer.placeInSong(-1, t0, 0, -1);
        QCOMPARE(p.topCueIndex, -2);
        const double lengthFactor = scorer.indexedSongs().first().lengthFactor;
        // Each word is in one song: ln(1002 / 2) - 1.5 is about 4.72, and together they make 9.43,
        // just under the cap of 10. The deduction is scaled by the length factor like the credit
        // it takes back.
        const double shared = scorer.wordWeight(QStringLiteral("amazing"))
                              + scorer.wordWeight(QStringLiteral("grace"));
        QVERIFY(qAbs(p.topScore - (before - shared * lengthFactor)) < 1e-9);

        // With the pair in the rule as well, the cap of 10 holds.
        negative.pairs = {QStringLiteral("amazing grace")};
        refused.negativeRules.insert(QStringLiteral("a"), {negative});
        scorer.applyLessons(refused);
        // Proves that the cap is at work: with the pair the deduction would be about 14.1. The cap
        // applies before the length factor.
        QVERIFY(1.5 * shared > 10.0);
        p = scorer.placeInSong(-1, t0, 0, -1);
        QVERIFY(qAbs(p.topScore - (before - 10.0 * lengthFactor)) < 1e-9);
    }

    // A changed, added or missing letter counts as one edit, and equal words, even two empty ones,
    // count as near. Two swapped letters are two changes and therefore too far.
    void oneEdit_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("near");
        QTest::newRow("changed") << "grace"
                                 << "grave" << true;
        QTest::newRow("added at the end") << "grace"
                                          << "graces" << true;
        QTest::newRow("deleted at the start") << "grace"
                                              << "race" << true;
        QTest::newRow("same") << "grace"
                              << "grace" << true;
        QTest::newRow("empty") << ""
                               << "" << true;
        QTest::newRow("swapped") << "grace"
                                 << "garce" << false;
        QTest::newRow("far") << "grace"
                             << "gracious" << false;
    }

    void oneEdit()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, near);
        QCOMPARE(oneEditApart(a, b), near);
        // The order of the words must not matter: one direction tests an added letter and the
        // other a deleted one.
        QCOMPARE(oneEditApart(b, a), near);
    }

    // The ratio is 1.6 * c / (1 - c), so 0.5 gives 1.6 and 0.7 about 3.73. At 0.1 the formula
    // would give 0.18, and the lower limit of 1.3 applies. At 1.0 it would divide by zero; the
    // expected 14.4 is its value at 0.9.
    void voteRatio_data()
    {
        QTest::addColumn<double>("confidence");
        QTest::addColumn<double>("ratio");
        QTest::newRow("0.1") << 0.1 << 1.3;
        QTest::newRow("0.5") << 0.5 << 1.6;
        QTest::newRow("0.55") << 0.55 << 0.55 * 1.6 / 0.45;
        QTest::newRow("0.7") << 0.7 << 0.7 * 1.6 / 0.3;
        QTest::newRow("1.0") << 1.0 << 14.4;
    }

    void voteRatio()
    {
        QFETCH(double, confidence);
        QFETCH(double, ratio);
        QVERIFY(qAbs(confidenceToVoteRatio(confidence) - ratio) < 1e-9);
    }
};

QTEST_GUILESS_MAIN(TestLyricScorer)
#include "tst_lyricscorer.moc"
