/*
 * Checks how mis-heard sacred names are put right from the lyrics at hand. Phrases are collected
 * from the service's songs and the library, rules are built from them and a table of mis-hearings,
 * and the rules then rewrite a heard line. A name is rewritten where one of its neighbours in the
 * lyrics stands beside it in the heard line. Nothing is shared between tests: each builds its
 * rules anew, and the last one joins them to the screening functions in the order the steps depend
 * on.
 */
#include "detection/learning/heardlinescreening.h"
#include "detection/learning/lyricwordfolding.h"
#include "detection/learning/soundslikerules.h"

#include "model/cue.h"
#include "model/libraryentry.h"

#include <QTest>

using namespace qiv;

namespace {

// Each inner list becomes one enabled lyric slide; collectIndexedPhrases() changes some of them
// afterwards to have them left out.
Cue songCue(const QString &id, const QList<QStringList> &slideLines)
{
    Cue cue;
    cue.id = id;
    cue.kind = CueKind::song;
    for (const QStringList &lines : slideLines)
        cue.slides.append(Slide::fromLines(lines, QStringLiteral("Verse")));
    return cue;
}

// No section id is set here. The arrangement in collectIndexedPhrases() tells sections apart by
// the ids that new sections come with.
LibraryEntry librarySong(const QString &id, const QList<QStringList> &sectionLines)
{
    LibraryEntry entry;
    entry.id = id;
    entry.kind = CueKind::song;
    for (const QStringList &lines : sectionLines) {
        SongSection section;
        section.label = QStringLiteral("Verse");
        section.lines = lines;
        entry.sections.append(section);
    }
    return entry;
}

// Uses the built-in table; longerRulesWin() calls the builder itself because it needs an extended
// one.
SoundsLikeRules rulesFor(const QStringList &lines)
{
    return buildSoundsLikeRules(lines, sacredNameMishearings());
}

} // namespace

class TestSoundsLike : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void foldWord_data();
    void foldWord();
    void splitLyricWords_data();
    void splitLyricWords();
    void builtInTables();
    void contextAndWrittenForm();
    void apply_data();
    void apply();
    void writtenFormPrefersCapitals();
    void stopWordNeighboursMakeNoRule();
    void noSongNoRewrite();
    void longerRulesWin();
    void rulesSorted();
    void collectIndexedPhrases();
    void songRemovedLeavesNoRule();
    void heardLinePipeline();
};

// Folding makes heard and sung words comparable: apostrophes become the plain one, accents go and
// letters are lower-cased.
void TestSoundsLike::foldWord_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("folded");
    QTest::newRow("typographic apostrophe")
            << QStringLiteral("Who\u2019s") << QStringLiteral("who's");
    QTest::newRow("accent") << QStringLiteral("\u00C9mmanuel") << QStringLiteral("emmanuel");
    // The accent is a separate character after the "e" here, unlike the row above, where letter
    // and accent are one character. Both forms have to fold alike.
    QTest::newRow("combining mark") << QStringLiteral("Jire\u0301h") << QStringLiteral("jireh");
    QTest::newRow("plain") << QStringLiteral("HOSANNA") << QStringLiteral("hosanna");
}

void TestSoundsLike::foldWord()
{
    QFETCH(QString, word);
    QFETCH(QString, folded);
    QCOMPARE(qiv::foldWord(word), folded);
}

void TestSoundsLike::splitLyricWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("hyphen separates")
            << QStringLiteral("Jehovah-Jireh, my provider")
            << QStringList{QStringLiteral("Jehovah"), QStringLiteral("Jireh"), QStringLiteral("my"),
                           QStringLiteral("provider")};
    // Digits are not part of a word, so "2day" gives "day". Case and the typographic apostrophe
    // survive, since splitting does not fold.
    QTest::newRow("inner apostrophes kept, edge ones dropped")
            << QStringLiteral("'Tis who\u2019s singin' 2day")
            << QStringList{QStringLiteral("Tis"), QStringLiteral("who\u2019s"),
                           QStringLiteral("singin"), QStringLiteral("day")};
    // Text without letters gives no word at all, not empty ones.
    QTest::newRow("apostrophes alone") << QStringLiteral("' '' \u2019") << QStringList{};
}

void TestSoundsLike::splitLyricWords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(qiv::splitLyricWords(text), words);
}

// The totals pin the built-in lists: adding or dropping an entry has to be matched here.
void TestSoundsLike::builtInTables()
{
    const SoundsLikeTable &table = sacredNameMishearings();
    QCOMPARE(table.size(), 13);
    qsizetype variants = 0;
    for (const QStringList &list : table)
        variants += list.size();
    QCOMPARE(variants, 64);
    // Checks the order of a list too, with a variant that has two words and an apostrophe.
    QCOMPARE(table.value(QStringLiteral("hosanna")).last(), QStringLiteral("who's anna"));
    QCOMPARE(stopWords().size(), 28);
    QVERIFY(isStopWord(QStringLiteral("for")));
    // The lookup takes case as it comes, so a word has to be folded before it is asked about.
    QVERIFY(!isStopWord(QStringLiteral("For")));
}

void TestSoundsLike::contextAndWrittenForm()
{
    const SoundsLikeRules rules = rulesFor({QStringLiteral("Jehovah Jireh, my provider")});
    // Jireh stands between "Jehovah" and "my", but "my" is a stop word, so one context word is
    // left.
    QCOMPARE(rules.contextWords.value(QStringLiteral("jireh")),
             QSet<QString>{QStringLiteral("jehovah")});
    QCOMPARE(rules.writtenForms.value(QStringLiteral("jireh")), QStringLiteral("Jireh"));
    // With that one context word, each listed mis-hearing of the name yields one rule.
    QCOMPARE(rules.rules.size(), sacredNameMishearings().value(QStringLiteral("jireh")).size());
}

// Each row builds rules from its own lyrics and applies them to one heard line; rows where both
// texts are equal prove that no rule fired.
void TestSoundsLike::apply_data()
{
    QTest::addColumn<QStringList>("lyrics");
    QTest::addColumn<QString>("heard");
    QTest::addColumn<QString>("rewritten");

    const QStringList jireh{QStringLiteral("Jehovah Jireh, my provider")};
    // The name takes the spelling of the lyrics, while the neighbour keeps the case it was heard
    // in.
    QTest::newRow("neighbour before")
            << jireh << QStringLiteral("jehovah jira") << QStringLiteral("jehovah Jireh");
    // Punctuation between two words does not stop them from being neighbours, and it is put back
    // unchanged.
    QTest::newRow("punctuation kept")
            << jireh << QStringLiteral("Jehovah, jira!") << QStringLiteral("Jehovah, Jireh!");
    // The word beside "jira" is "is", which the lyrics never have next to the name. That
    // "provider" comes later in the line does not help.
    QTest::newRow("neighbour is no context word") << jireh << QStringLiteral("jira is my provider")
                                                  << QStringLiteral("jira is my provider");
    // The digit is outside the word, so "jira" matches and the 2 stays behind the new name.
    QTest::newRow("digits belong to no word")
            << jireh << QStringLiteral("jehovah jira2") << QStringLiteral("jehovah Jireh2");
    // Unlike splitLyricWords(), matching keeps an edge apostrophe, so "jira'" is a different word
    // from "jira" and no rule fits.
    QTest::newRow("edge apostrophe stays in the heard word")
            << jireh << QStringLiteral("jehovah jira'") << QStringLiteral("jehovah jira'");
    QTest::newRow("neighbour after")
            << QStringList{QStringLiteral("Jireh provides")}
            << QStringLiteral("jira provides today") << QStringLiteral("Jireh provides today");

    const QStringList hosanna{QStringLiteral("Hosanna, hosanna")};
    // The name is its own neighbour in these lyrics, but both heard words are wrong, so neither
    // can vouch for the other.
    QTest::newRow("mis-heard neighbour does not count")
            << hosanna << QStringLiteral("hosana hosana") << QStringLiteral("hosana hosana");
    // One correct "hosanna" is enough to put the next word right; it is not rewritten itself and
    // stays in lower case.
    QTest::newRow("heard neighbour counts")
            << hosanna << QStringLiteral("hosanna hosana") << QStringLiteral("hosanna Hosanna");
    // The heard words are folded before matching, so the curly apostrophe meets the plain one in
    // the table. Two heard words become one.
    QTest::newRow("two-word variant with apostrophe")
            << QStringList{QStringLiteral("Hosanna hosanna")}
            << QStringLiteral("hosanna Who\u2019s anna") << QStringLiteral("hosanna Hosanna");

    // "is you" is vouched for by the word after it, "jira" by the word before it. The double space
    // shows that text outside the match is copied as it was.
    QTest::newRow("several rewrites in one line")
            << QStringList{QStringLiteral("Yeshua Messiah, Jehovah Jireh")}
            << QStringLiteral("is you messiah and jehovah  jira")
            << QStringLiteral("Yeshua messiah and jehovah  Jireh");
}

void TestSoundsLike::apply()
{
    QFETCH(QStringList, lyrics);
    QFETCH(QString, heard);
    QFETCH(QString, rewritten);
    QCOMPARE(rulesFor(lyrics).apply(heard), rewritten);
}

void TestSoundsLike::writtenFormPrefersCapitals()
{
    // The all-capitals form comes first yet loses to the one with a single capital, so a lyric
    // sheet in capitals does not set the spelling.
    QCOMPARE(rulesFor({QStringLiteral("YESHUA my king"), QStringLiteral("Yeshua reigns")})
                     .writtenForms.value(QStringLiteral("yeshua")),
             QStringLiteral("Yeshua"));
    // With lower case alone in the lyrics, that form is used; no capital is made up.
    QCOMPARE(rulesFor({QStringLiteral("yeshua reigns"), QStringLiteral("and yeshua")})
                     .writtenForms.value(QStringLiteral("yeshua")),
             QStringLiteral("yeshua"));
}

void TestSoundsLike::stopWordNeighboursMakeNoRule()
{
    const SoundsLikeRules rules = rulesFor({QStringLiteral("Hosanna in the highest")});
    // The name is known and has an entry, but its one neighbour, "in", is a stop word, so the
    // entry is empty. "highest" is too far away to count. Without this, common words would trigger
    // rewrites nearly everywhere.
    QVERIFY(rules.contextWords.contains(QStringLiteral("hosanna")));
    QVERIFY(rules.contextWords.value(QStringLiteral("hosanna")).isEmpty());
    QVERIFY(rules.rules.isEmpty());
    QCOMPARE(rules.apply(QStringLiteral("who's anna in the highest")),
             QStringLiteral("who's anna in the highest"));
}

void TestSoundsLike::noSongNoRewrite()
{
    const SoundsLikeRules rules = rulesFor({QStringLiteral("Amazing grace how sweet the sound")});
    QVERIFY(rules.rules.isEmpty());
    // "is you" is a listed mis-hearing of yeshua, as a row of apply_data() shows, but no lyric
    // here has that name, so the words stay.
    QCOMPARE(rules.apply(QStringLiteral("amazing is you grace")),
             QStringLiteral("amazing is you grace"));
    // Rules that were never built leave the text alone.
    QCOMPARE(SoundsLikeRules().apply(QStringLiteral("jehovah jira")),
             QStringLiteral("jehovah jira"));
}

void TestSoundsLike::longerRulesWin()
{
    // A copy, so the added variant does not reach the built-in table that other tests count.
    SoundsLikeTable table = sacredNameMishearings();
    table[QStringLiteral("elohim")].append(QStringLiteral("elo"));
    const SoundsLikeRules rules = buildSoundsLikeRules({QStringLiteral("We praise Elohim")}, table);
    // "elo" is now a variant as well as "elo him". Were the shorter one tried first, the result
    // would be "praise Elohim him".
    QCOMPARE(rules.apply(QStringLiteral("praise elo him")), QStringLiteral("praise Elohim"));
    QCOMPARE(rules.apply(QStringLiteral("praise elo")), QStringLiteral("praise Elohim"));
}

void TestSoundsLike::rulesSorted()
{
    const SoundsLikeRules rules
            = rulesFor({QStringLiteral("Lord Adonai"), QStringLiteral("El Shaddai reigns")});
    // Without a rule the loop below would pass with nothing checked, and first() needs an element.
    QVERIFY(!rules.rules.isEmpty());
    for (qsizetype i = 1; i < rules.rules.size(); ++i) {
        const SoundsLikeRule &a = rules.rules.at(i - 1);
        const SoundsLikeRule &b = rules.rules.at(i);
        // More words come first, which is what lets longer variants win; among equals the letters
        // joined without spaces decide, so the order does not hang on how the table is walked.
        QVERIFY(a.words.size() > b.words.size()
                || (a.words.size() == b.words.size()
                    && a.words.join(QString()) <= b.words.join(QString())));
    }
    // A three-word variant of adonai leads the list, ahead of the shorter ones.
    QCOMPARE(rules.rules.first().words,
             (QStringList{QStringLiteral("add"), QStringLiteral("on"), QStringLiteral("i")}));
}

void TestSoundsLike::collectIndexedPhrases()
{
    Cue inService = songCue(QStringLiteral("song-a"),
                            {{QStringLiteral("a1"), QStringLiteral("a2")}, {QStringLiteral("a3")}});
    // A disabled slide is not shown, so its line "a3" has to be missing from the result.
    inService.slides[1].disabled = true;
    // A slide inside a song cue still has to be of the lyric kind to count.
    Slide scriptureSlide;
    scriptureSlide.kind = SlideKind::scripture;
    scriptureSlide.lines = {QStringLiteral("not a lyric")};
    inService.slides.append(scriptureSlide);

    Cue notASong = songCue(QStringLiteral("talk"), {{QStringLiteral("announcement")}});
    notASong.kind = CueKind::announcement;

    // The same id as the cue in the service: the song is not collected twice, and the service's
    // copy is the one used.
    LibraryEntry alreadyInService = librarySong(QStringLiteral("song-a"), {{QStringLiteral("a1")}});
    LibraryEntry other = librarySong(QStringLiteral("song-b"),
                                     {{QStringLiteral("b1")}, {QStringLiteral("b2")}});
    // The arrangement sets both order and repeats: b2, b1, b2, although the sections are stored as
    // b1, b2.
    other.arrangement = {other.sections[1].id, other.sections[0].id, other.sections[1].id};
    LibraryEntry presentation;
    presentation.kind = CueKind::presentation;
    presentation.slides = {Slide::fromLines({QStringLiteral("deck")}, QString())};
    // This is a song, but its id belongs to a cue in the service. It is left out even though that
    // cue is no song, so "t1" must not appear.
    LibraryEntry namedLikeTheTalk = librarySong(QStringLiteral("talk"), {{QStringLiteral("t1")}});

    // The service's phrases come first, then the library's.
    QCOMPARE(qiv::collectIndexedPhrases({inService, notASong},
                                        {alreadyInService, other, presentation, namedLikeTheTalk}),
             (QStringList{QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("b2"),
                          QStringLiteral("b1"), QStringLiteral("b2")}));
}

void TestSoundsLike::songRemovedLeavesNoRule()
{
    const Cue elohim = songCue(QStringLiteral("elohim"), {{QStringLiteral("We praise Elohim")}});
    const LibraryEntry grace
            = librarySong(QStringLiteral("grace"), {{QStringLiteral("Amazing grace")}});

    // The name comes from the cue and nowhere else; the library song stays the same in both halves
    // of the test.
    const SoundsLikeRules before = buildSoundsLikeRules(
            qiv::collectIndexedPhrases({elohim}, {grace}), sacredNameMishearings());
    QCOMPARE(before.apply(QStringLiteral("praise elo him")), QStringLiteral("praise Elohim"));

    // Building again from the remaining phrases is what drops the rule; no earlier rules are
    // passed in.
    const SoundsLikeRules after = buildSoundsLikeRules(qiv::collectIndexedPhrases({}, {grace}),
                                                       sacredNameMishearings());
    QVERIFY(after.rules.isEmpty());
    QCOMPARE(after.apply(QStringLiteral("praise elo him")), QStringLiteral("praise elo him"));
}

// A final heard line goes through screening, cleaning, the rules and the
// near-repeat check before it reaches lyric matching.
void TestSoundsLike::heardLinePipeline()
{
    const QList<Cue> service{
            songCue(QStringLiteral("jireh"), {{QStringLiteral("Jehovah Jireh, my provider"),
                                               QStringLiteral("His grace is enough for me")}})};
    const SoundsLikeRules rules = buildSoundsLikeRules(qiv::collectIndexedPhrases(service, {}),
                                                       sacredNameMishearings());

    // The first and fourth lines are noise. The second loses its signs and "(x2)" and has its name
    // put right. The third becomes the same words in another case, so it is a repeat. The fifth
    // has no word in common with the last accepted line and is new.
    const QStringList heard{QStringLiteral("[Music]"),
                            QStringLiteral("\u266A Jehovah jira (x2) my provider \u266A"),
                            QStringLiteral("jehovah jira my provider"),
                            QStringLiteral("thanks for watching"),
                            QStringLiteral("his grace is enough for me")};
    QStringList accepted;
    QString previous;
    for (const QString &line : heard) {
        // Screening sees the raw line, before cleaning takes the brackets and music signs away.
        if (isNoiseLine(line, 4.0, false))
            continue;
        // Rewriting comes before the repeat check, so two hearings of a line are compared with the
        // name already put right. Cleaning comes first, so that no stage direction stands between
        // the name and its neighbour.
        const QString rewritten = rules.apply(cleanHeardLine(line));
        if (rewritten.isEmpty())
            continue;
        if (!previous.isEmpty() && isNearRepeat(previous, rewritten, 0.75))
            continue;
        // Updated for accepted lines alone, so a run of repeats is measured against the line that
        // was let through, not against the last one dropped.
        previous = rewritten;
        accepted.append(rewritten);
    }
    QCOMPARE(accepted, (QStringList{QStringLiteral("Jehovah Jireh my provider"),
                                    QStringLiteral("his grace is enough for me")}));
}

QTEST_GUILESS_MAIN(TestSoundsLike)
#include "tst_soundslike.moc"
