// The verse text index and the verbatim verse index: tokens, scores and tie-breaks on small
// hand-made texts, and whole-Bible answers over the King James Version.

#include "bible/bibleservice.h"
#include "bible/verbatimverseindex.h"
#include "bible/versetextindex.h"
#include "support/biblefolders.h"
#include "support/convertedbible.h"
#include "support/smallbible.h"

#include <QFile>
#include <QTest>

#include <cmath>
#include <memory>

using namespace qiv;
using namespace qiv::test;

namespace {

// An index over the given verses, laid out as the build lays out a translation.
VerseTextIndex textIndexOf(const QList<Verse> &verses)
{
    // Filled by hand rather than through build(), which needs a Bible service. The translation
    // name is left unset.
    VerseTextIndex index;
    for (const Verse &verse : verses) {
        QStringList tokens = verseTokens(verse.text);
        // A term must list a verse once. The list length tells in how many verses the term occurs,
        // so a repeat would lower its weight.
        tokens.removeDuplicates();
        // The position is the list size before the verse is appended, so this loop has to come
        // first. It also makes the positions ascend.
        for (const QString &token : tokens)
            index.terms[token].append(quint32(index.verses.size()));
        index.verses.append(verse);
    }
    return index;
}

Verse verse(const QString &book, int chapter, int number, const QString &text)
{
    return Verse{book, chapter, number, text};
}

// Words that never repeat, "w1 w2 w3" and so on, so that a count of n gives n - 2 different runs
// of three.
QString wordsUpTo(int count)
{
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words.append(QStringLiteral("w%1").arg(i));
    return words.join(QLatin1Char(' '));
}

QString reference(const VerseHit &hit)
{
    return QStringLiteral("%1 %2:%3").arg(hit.book).arg(hit.chapter).arg(hit.verse);
}

QString reference(const VerbatimMatch &match)
{
    return QStringLiteral("%1 %2:%3").arg(match.book).arg(match.chapter).arg(match.verse);
}

} // namespace

// The tests share one set of Bible files, written once at the start. Services and indexes are
// built inside the tests that need them, so switching translation in one does not affect another.
class TstVerseIndexes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { m_folders.reset(); }

    void tokens_data();
    void tokens();
    void stopWords();
    void scores_data();
    void scores();
    void textIndexOfASmallBible();
    void textIndexOfTheKingJames();

    void words_data();
    void words();
    void runIds();
    void builderSharesVerses();
    void bestVerseOrder();
    void preferredBooks_data();
    void preferredBooks();
    void commonRuns();
    void verbatimOverTheKingJames();

private:
    // Kept for the whole run, because several tests start a service on these files.
    std::unique_ptr<BibleFolders> m_folders;
};

// Prepares three translations: the full King James, the small Bible, and "gaps", which has John
// 3:16 and 3:18 but not 17.
void TstVerseIndexes::initTestCase()
{
    m_folders = std::make_unique<BibleFolders>();
    QString error;
    const QString kjv = fullKjvPath(&error);
    QVERIFY2(!kjv.isEmpty(), qPrintable(error));
    // A link avoids copying the full text.
    QVERIFY(QFile::link(kjv, m_folders->dataBibles() + "/kjv.json"));
    writeSmallBible(m_folders->dataBibles(), "small.json");
    QFile gaps(m_folders->dataBibles() + "/gaps.json");
    // The destructor closes the file at the end of this function, so its contents are written out
    // before a test reads them.
    QVERIFY(gaps.open(QIODevice::WriteOnly));
    gaps.write(R"({"verses": [
        {"book_name": "John", "chapter": 3, "verse": 16, "text": "For God so loved the world"},
        {"book_name": "John", "chapter": 3, "verse": 18, "text": "He that believeth on him"}]})");
}

// Tokens feed the scored search, so what says little is dropped: stop words, single letters and
// single digits.
void TstVerseIndexes::tokens_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("tokens");

    QTest::newRow("stop words, letters, digits") << "the and of a I 1 3 y le" << QStringList();
    QTest::newRow("three tokens") << "In the beginning God created"
                                  << QStringList{"beginning", "god", "created"};
    // The colon separates the numbers, and 3 is dropped as a single digit while 16 stays.
    QTest::newRow("numbers of two digits") << "John 3:16" << QStringList{"john", "16"};
    QTest::newRow("accents") << "Él dijo: ¡Señor!" << QStringList{"dijo", "senor"};
    // The apostrophe splits a word, and the single letters left behind, "t" and "s", are dropped.
    QTest::newRow("apostrophe") << "Don't fear, Zoë's" << QStringList{"don", "fear", "zoe"};
    // Neighbouring ideographs give overlapping pairs, so four of them give three tokens. One with
    // no ideograph beside it stands alone.
    QTest::newRow("ideograph pairs") << "神爱世人" << QStringList{"神爱", "爱世", "世人"};
    QTest::newRow("lone ideograph") << "love 我 you" << QStringList{"love", "我"};
    QTest::newRow("ideographs end a word") << "ab神cd" << QStringList{"ab", "神", "cd"};
    // The voiced mark is folded away like an accent, turning べ into へ, while the kana stay
    // together as one word.
    QTest::newRow("kana are letters") << "すべての人" << QStringList{"すへての", "人"};
    // This letter splits the word around it and gives no token itself.
    QTest::newRow("outside the basic plane") << "ab\U0001D49Ccd" << QStringList{"ab", "cd"};
    QTest::newRow("upper case") << "LORD JEHOVAH" << QStringList{"lord", "jehovah"};
}

void TstVerseIndexes::tokens()
{
    QFETCH(QString, text);
    QFETCH(QStringList, tokens);
    QCOMPARE(verseTokens(text), tokens);
}

void TstVerseIndexes::stopWords()
{
    const QSet<QString> &words = verseStopWords();
    // Pins the size of the list: a stop word added or removed changes both the tokens and the
    // scores.
    QCOMPARE(words.size(), 93);
    QVERIFY(words.contains("unto"));
    QVERIFY(words.contains("auch"));
    QVERIFY(!words.contains("lord"));
    // Comparing addresses shows that the same set is returned again, not a new one per call.
    QCOMPARE(&verseStopWords(), &words);
}

// A score is the weight of the heard terms a verse shares, divided by the weight of all the
// distinct heard terms. The weight of a term is the logarithm of the verse count over the number
// of verses that have it.
void TstVerseIndexes::scores_data()
{
    QTest::addColumn<QString>("heard");
    QTest::addColumn<int>("maxHits");
    QTest::addColumn<double>("minScore");
    QTest::addColumn<bool>("skipNumbers");
    QTest::addColumn<QStringList>("books");
    QTest::addColumn<QStringList>("references");
    QTest::addColumn<QList<double>>("scores");

    // Four verses; alpha is in three, beta in two, every other word in one.
    const double alpha = std::log(4.0 / 3.0);
    // In figures: alpha is about 0.288, beta 0.693 and a rare word 1.386, so the three together,
    // full, make about 2.367.
    const double beta = std::log(2.0);
    const double rare = std::log(4.0);
    const double full = alpha + beta + rare;
    const QStringList none;

    // Genesis 1:2 shares alpha and beta but not gamma, which gives 0.981 / 2.367, about 0.41.
    QTest::newRow("whole verse") << "alpha beta gamma" << 5 << 0.0 << false << none
                                 << QStringList{"Genesis 1:1", "Genesis 1:2"}
                                 << QList<double>{1.0, (alpha + beta) / full};
    // Genesis 1:2 shares alpha alone and is left out. The other two each share alpha and one rare
    // word, 1.674 / 3.060, about 0.55, and so tie.
    QTest::newRow("one shared term is never enough")
            << "alpha gamma epsilon" << 5 << 0.0 << false << none
            << QStringList{"Genesis 1:1", "Exodus 1:1"}
            << QList<double>{(alpha + rare) / (alpha + 2 * rare),
                             (alpha + rare) / (alpha + 2 * rare)};
    // "unheard" is in no verse, yet adds 1.386 to the divisor. Even a verse holding the other
    // three words drops to 2.367 / 3.753, about 0.63.
    QTest::newRow("unknown words weigh as the rarest")
            << "alpha beta gamma unheard" << 5 << 0.0 << false << none
            << QStringList{"Genesis 1:1", "Genesis 1:2"}
            << QList<double>{full / (full + rare), (alpha + beta) / (full + rare)};
    // Two of the heard terms are in the index. That is not enough for a search, although Genesis
    // 1:1 holds both.
    QTest::newRow("too few scoring terms") << "beta gamma unheard" << 5 << 0.0 << false << none
                                           << QStringList() << QList<double>();
    // Three words are heard but two are distinct, so this falls short in the same way.
    QTest::newRow("repeats count once")
            << "alpha alpha beta" << 5 << 0.0 << false << none << QStringList() << QList<double>();
    // Three distinct terms are enough, and the extra gammas change neither score.
    QTest::newRow("repeats reach the minimum")
            << "alpha beta gamma gamma gamma" << 5 << 0.0 << false << none
            << QStringList{"Genesis 1:1", "Genesis 1:2"}
            << QList<double>{1.0, (alpha + beta) / full};
    // "twelve" is in Exodus 1:2 but may not earn a verse anything. It still enlarges the divisor,
    // so the scores equal those with an unknown word.
    QTest::newRow("skipped numbers weigh but do not score")
            << "alpha beta gamma twelve" << 5 << 0.0 << true << none
            << QStringList{"Genesis 1:1", "Genesis 1:2"}
            << QList<double>{full / (full + rare), (alpha + beta) / (full + rare)};
    QTest::newRow("only skipped terms") << "twelve thirty forty" << 5 << 0.0 << true << none
                                        << QStringList() << QList<double>();
    // The minimum is exactly the second verse's score, which shows that the limit is inclusive.
    QTest::newRow("minimum score qualifies")
            << "alpha beta gamma" << 5 << (alpha + beta) / full << false << none
            << QStringList{"Genesis 1:1", "Genesis 1:2"}
            << QList<double>{1.0, (alpha + beta) / full};
    QTest::newRow("above the minimum") << "alpha beta gamma" << 5 << 0.5 << false << none
                                       << QStringList{"Genesis 1:1"} << QList<double>{1.0};
    QTest::newRow("at most one") << "alpha beta gamma" << 1 << 0.0 << false << none
                                 << QStringList{"Genesis 1:1"} << QList<double>{1.0};
    QTest::newRow("no hits wanted")
            << "alpha beta gamma" << 0 << 0.0 << false << none << QStringList() << QList<double>();
    // Genesis 1:1 would score higher, but the book set removes it. Exodus 1:1 has alpha and
    // epsilon, 1.674 / 3.753, about 0.45.
    QTest::newRow("books") << "alpha beta gamma epsilon" << 5 << 0.0 << false
                           << QStringList{"Exodus"} << QStringList{"Exodus 1:1"}
                           << QList<double>{(alpha + rare) / (full + rare)};
}

void TstVerseIndexes::scores()
{
    QFETCH(QString, heard);
    QFETCH(int, maxHits);
    QFETCH(double, minScore);
    QFETCH(bool, skipNumbers);
    QFETCH(QStringList, books);
    QFETCH(QStringList, references);
    QFETCH(QList<double>, scores);

    // Capitals, punctuation and "and" are here to be removed by the tokens; they must not alter
    // the weights. "forty" is deliberately absent from these verses.
    const VerseTextIndex index = textIndexOf({
            verse("Genesis", 1, 1, "Alpha beta gamma."),
            verse("Genesis", 1, 2, "Alpha, beta and delta."),
            verse("Exodus", 1, 1, "Alpha epsilon zeta"),
            verse("Exodus", 1, 2, "Omega twelve thirty"),
    });
    // Left empty when no numbers are skipped, which search() must accept as "skip nothing".
    std::function<bool(const QString &)> skip;
    if (skipNumbers) {
        skip = [](const QString &term) {
            return term == "twelve" || term == "thirty" || term == "forty";
        };
    }
    const QSet<QString> bookSet(books.begin(), books.end());
    const QList<VerseHit> hits = index.search(heard, maxHits, minScore, skip, bookSet);
    QStringList found;
    for (const VerseHit &hit : hits)
        found.append(reference(hit));
    // Equal scores may come in any order.
    QCOMPARE(QSet<QString>(found.begin(), found.end()),
             QSet<QString>(references.begin(), references.end()));
    // Sets hide repeats, so the length is compared too, to catch a verse returned twice.
    QCOMPARE(found.size(), references.size());
    for (qsizetype i = 0; i < hits.size(); ++i) {
        // Each hit is matched to its expected score by reference, since tied hits have no fixed
        // place.
        const qsizetype expected = references.indexOf(found.at(i));
        QVERIFY2(std::abs(hits.at(i).score - scores.at(expected)) < 1e-9, qPrintable(found.at(i)));
        if (i > 0)
            QVERIFY(hits.at(i - 1).score >= hits.at(i).score);
        // search() leaves these two fields empty.
        QVERIFY(hits.at(i).heardIn.isEmpty() && hits.at(i).shownIn.isEmpty());
    }
    // The hit must carry the text of the very verse it names, in its original spelling rather than
    // as tokens.
    for (const VerseHit &hit : hits) {
        for (const Verse &v : index.verses) {
            if (v.book == hit.book && v.chapter == hit.chapter && v.verse == hit.verse)
                QCOMPARE(hit.text, v.text);
        }
    }
}

// Follows one index through its states: unbuilt, built from the small Bible, then rebuilt from
// another translation on the same object.
void TstVerseIndexes::textIndexOfASmallBible()
{
    BibleService bible;
    // A translation whose chapter lacks verses: they are never indexed, nor is the text
    // that stands in for them in the operator's views.
    QVERIFY(bible.setTranslation("gaps"));
    // The count follows the highest verse number, 18, although two verses are present. Looping up
    // to it would therefore meet the placeholder for verse 17.
    QCOMPARE(bible.verseCount("John", 3), 18);
    QVERIFY(bible.verseText("John", 3, 17).contains("not available"));
    VerseTextIndex gaps;
    gaps.build(bible);
    QCOMPARE(gaps.verses.size(), 2);
    QCOMPARE(gaps.verses.at(0).verse, 16);
    QCOMPARE(gaps.verses.at(1).verse, 18);

    QVERIFY(bible.setTranslation("small"));

    VerseTextIndex index;
    // Searching before build() is allowed and finds nothing.
    QVERIFY(index.search("in the beginning god created", 5, 0, {}, {}).isEmpty());
    index.build(bible);
    QCOMPARE(index.translation, QStringLiteral("small"));
    QCOMPARE(index.verses.size(), smallBibleVerseCount());
    for (const Verse &v : std::as_const(index.verses)) {
        QVERIFY2(!v.text.contains("not available"), qPrintable(v.text));
        // Acts 8:37 is absent from the small Bible, so it must not get an entry of its own.
        QVERIFY(!(v.book == "Acts" && v.chapter == 8 && v.verse == 37));
    }
    QCOMPARE(index.verses.first().book, QStringLiteral("Genesis"));
    QCOMPARE(index.verses.last().book, QStringLiteral("Revelation"));
    // Every position list is ascending, without repeats, and inside the verse list.
    for (auto it = index.terms.cbegin(); it != index.terms.cend(); ++it) {
        // A term exists only because some verse has it, so an empty list would mean a broken
        // build.
        QVERIFY(!it->isEmpty());
        for (qsizetype i = 0; i < it->size(); ++i) {
            QVERIFY(it->at(i) < quint32(index.verses.size()));
            if (i > 0)
                QVERIFY(it->at(i - 1) < it->at(i));
        }
    }
    const QList<VerseHit> hits = index.search(
            "for god so loved the world that he gave his only begotten son", 5, 0.45, {}, {});
    QVERIFY(!hits.isEmpty());
    QCOMPARE(reference(hits.first()), QStringLiteral("John 3:16"));
    QCOMPARE(hits.first().text, smallBibleVerse("John", 3, 16));

    // A rebuild replaces everything.
    QVERIFY(bible.setTranslation("kjv"));
    // Had the small Bible's verses stayed, the count would exceed the 31102 of the King James.
    index.build(bible);
    QCOMPARE(index.translation, QStringLiteral("kjv"));
    QCOMPARE(index.verses.size(), 31102);
}

void TstVerseIndexes::textIndexOfTheKingJames()
{
    BibleService bible;
    // With three translations on disk, a new service starts on the King James, so this test does
    // not select one.
    QCOMPARE(bible.currentTranslation, QStringLiteral("kjv"));
    VerseTextIndex index;
    index.build(bible);
    QCOMPARE(index.verses.size(), 31102);

    // The heard line leaves out some words of the verse, yet must still reach a score above 0.9
    // against the full Bible.
    const QList<VerseHit> john
            = index.search("God so loved the world he gave his only begotten son", 5, 0.45, {}, {});
    QVERIFY(!john.isEmpty());
    QCOMPARE(reference(john.first()), QStringLiteral("John 3:16"));
    QVERIFY(john.first().score > 0.9);

    const QList<VerseHit> shepherd
            = index.search("the lord is my shepherd I shall not want", 5, 0.38, {}, {});
    QVERIFY(!shepherd.isEmpty());
    QCOMPARE(reference(shepherd.first()), QStringLiteral("Psalms 23:1"));

    // The book set keeps out the best verse of another book.
    const QList<VerseHit> inRomans = index.search(
            "God so loved the world he gave his only begotten son", 5, 0, {}, {"Romans"});
    // This holds for an empty result as well; what matters is that John 3:16 stays out although it
    // fits best.
    for (const VerseHit &hit : inRomans)
        QCOMPARE(hit.book, QStringLiteral("Romans"));
}

// Words for verbatim matching keep what the tokens drop, such as stop words, single letters and
// single digits, because a run depends on exact neighbours.
void TstVerseIndexes::words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("shepherd") << "The Lord is my shepherd"
                              << QStringList{"the", "lord", "is", "my", "shepherd"};
    QTest::newRow("apostrophe") << "don't" << QStringList{"don", "t"};
    QTest::newRow("accents") << "¡Señor, Él!" << QStringList{"senor", "el"};
    QTest::newRow("voiced kana") << "が" << QStringList{"か"};
    // Ideographs count singly here, not in pairs, so that three in a row can form a run.
    QTest::newRow("ideographs one by one")
            << "神爱世人 ok" << QStringList{"神", "爱", "世", "人", "ok"};
    QTest::newRow("numbers") << "John 3:16" << QStringList{"john", "3", "16"};
    // An ideograph beyond the basic plane takes two UTF-16 units but must come out as one whole
    // word.
    QTest::newRow("outside the basic plane")
            << "a\U00020000b" << QStringList{"a", "\U00020000", "b"};
}

void TstVerseIndexes::words()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(VerbatimVerseIndex::words(text), words);
}

// A run is three neighbouring words, so n words give n - 2 ids, and fewer than three give none.
void TstVerseIndexes::runIds()
{
    // The fixed values pin the way ids are computed; a change to it fails here even if it is
    // consistent with itself.
    QCOMPARE(VerbatimVerseIndex::runIds({"a", "b", "c"}), QList<quint64>{14546003614268733867ull});
    QCOMPARE(VerbatimVerseIndex::runIds({"señor", "dios", "神"}),
             QList<quint64>{7767750057049217381ull});
    QVERIFY(VerbatimVerseIndex::runIds({"a", "b"}).isEmpty());
    const QList<quint64> ids = VerbatimVerseIndex::runIds(
            VerbatimVerseIndex::words("the lord is my shepherd the lord is"));
    // Eight words give six runs, and the first and the last are both "the lord is".
    QCOMPARE(ids.size(), 6);
    QCOMPARE(ids.at(0), ids.at(5)); // repeats and order kept
    QVERIFY(ids.at(0) != ids.at(1));
}

// Two sources hold the same two verses in opposite order. The verse list is shared, while run
// counts and texts are kept per source.
void TstVerseIndexes::builderSharesVerses()
{
    VerbatimVerseIndexBuilder builder;
    builder.addVerses(
            "", {verse("John", 3, 16, "for god so loved the world"), verse("John", 3, 17, "")},
            true);
    builder.addVerses("web",
                      {verse("John", 3, 17, "for god did not send his son"),
                       verse("John", 3, 16, "for god so loved the world")},
                      false);
    const VerbatimVerseIndex index = builder.finish();
    QCOMPARE(index.verses.size(), 2);
    QCOMPARE(index.verses.at(0).book, QStringLiteral("John"));
    // The shared list carries the reference alone, because the wording differs between sources.
    QVERIFY(index.verses.at(0).text.isEmpty());
    QCOMPARE(index.sources, (QStringList{"", "web"}));
    // Counts follow the shared verse order, not the order of adding. Six words give 4 runs, the
    // empty text 0 and the seven words of the second source 5.
    QCOMPARE(index.runCounts.at(0), (QList<quint16>{4, 0}));
    QCOMPARE(index.runCounts.at(1), (QList<quint16>{4, 5}));
    QVERIFY(index.texts.at(0).has_value());
    QCOMPARE(index.texts.at(0)->at(0), QStringLiteral("for god so loved the world"));
    QVERIFY(!index.texts.at(1).has_value());
    // One entry per run, verse and source: 4 + 0 from the first source and 4 + 5 from the second.
    // The sources are not merged even where their text is equal.
    QCOMPARE(index.runs.size(), 13);
    // Sorting puts equal runs next to each other, which is what lets a run be described as one
    // range.
    QVERIFY(std::is_sorted(index.runs.begin(), index.runs.end()));
    for (const quint64 entry : index.runs) {
        // An entry packs three parts: the source in the low 8 bits, the verse position in the next
        // 20, and part of the run id above them.
        QVERIFY(((entry >> 8) & 0xFFFFF) < 2);
        QVERIFY((entry & 0xFF) < 2);
    }
    // One run, two entries: verse 0 in both sources.
    const quint64 id = VerbatimVerseIndex::runIds({"for", "god", "so"}).first();
    // The range is half open: first is the first entry and last is one past the end. An unknown
    // run gives two equal ends.
    const auto [first, last] = index.runRange(id);
    QCOMPARE(last - first, 2u);
    // The low 28 bits hold verse and source together. 0 is verse 0 in source 0, and 1 is the same
    // verse in source 1.
    QCOMPARE(index.runs.at(first) & 0xFFFFFFF, quint64(0));
    QCOMPARE(index.runs.at(first + 1) & 0xFFFFFFF, quint64(1));
    const auto absent = index.runRange(VerbatimVerseIndex::runIds({"x", "y", "z"}).first());
    QCOMPARE(absent.first, absent.second);

    // The text is the matching source's, when it kept texts.
    const auto fromFirst = index.bestVerse("god so loved the world", {});
    QVERIFY(fromFirst);
    QCOMPARE(fromFirst->source, QString());
    QCOMPARE(fromFirst->text, QStringLiteral("for god so loved the world"));
    // Five heard words give 3 runs, all found, so the heard share is 1. The verse has 4 runs, so
    // its own share is 3 / 4.
    QCOMPARE(fromFirst->matchedRuns, 3);
    QCOMPARE(fromFirst->heardShare, 1.0);
    QCOMPARE(fromFirst->verseShare, 0.75);
    const auto fromWeb = index.bestVerse("god did not send", {});
    QVERIFY(fromWeb);
    QCOMPARE(reference(*fromWeb), QStringLiteral("John 3:17"));
    QCOMPARE(fromWeb->source, QStringLiteral("web"));
    // This source was added without keeping texts, so the match names the verse but has no wording
    // to show.
    QVERIFY(fromWeb->text.isEmpty());

    // The builder goes on; a 257th source is ignored.
    for (int i = 2; i < 300; ++i)
        builder.addVerses(QString::number(i), {verse("Jude", 1, 1, "jude the servant of")}, false);
    const VerbatimVerseIndex full = builder.finish();
    QCOMPARE(full.sources.size(), 256);
    QCOMPARE(full.runCounts.size(), 256);
    QCOMPARE(full.texts.size(), 256);
    QCOMPARE(full.verses.size(), 3);
    // The text list of the first source grows with the shared verses, so a verse position stays a
    // valid index into it even for Jude 1:1, which it lacks.
    QCOMPARE(full.texts.at(0)->size(), 3);
    QCOMPARE(index.sources.size(), 2); // earlier results stay as they were
}

// Walks through the tie-breaks of bestVerse() one by one, with letters as words so that the runs
// are easy to count.
void TstVerseIndexes::bestVerseOrder()
{
    VerbatimVerseIndexBuilder builder;
    builder.addVerses("one",
                      {verse("Genesis", 1, 1, "a b c d e"), verse("Genesis", 1, 2, "a b c d"),
                       verse("Genesis", 1, 3, "p q r s"), verse("Genesis", 1, 4, "p q r s"),
                       verse("Genesis", 1, 5, "m n o p")},
                      false);
    builder.addVerses("two", {verse("Exodus", 1, 1, "m n o p"), verse("Genesis", 1, 5, "m n o p")},
                      false);
    const VerbatimVerseIndex index = builder.finish();

    QVERIFY(!VerbatimVerseIndex().bestVerse("a b c d", {}));
    QVERIFY(!index.bestVerse("a b c", {})); // one run is never a match
    // The heard runs are "a b c", "b c x" and "c x y", and the first alone is found.
    QVERIFY(!index.bestVerse("a b c x y", {})); // nor one matched run
    // Equal counts: the shorter verse wins.
    QCOMPARE(reference(*index.bestVerse("a b c d", {})), QStringLiteral("Genesis 1:2"));
    // Equal shares: the earlier verse.
    QCOMPARE(reference(*index.bestVerse("p q r s", {})), QStringLiteral("Genesis 1:3"));
    // The same verse in two sources: the lower source number.
    const auto both = index.bestVerse("m n o p", {});
    // Exodus 1:1 has the same words, but Genesis 1:5 was added before it and so comes earlier in
    // the shared list.
    QCOMPARE(reference(*both), QStringLiteral("Genesis 1:5"));
    QCOMPARE(both->source, QStringLiteral("one"));
    QCOMPARE(both->verseShare, 1.0);
    QCOMPARE(both->heardShare, 1.0);
    const auto half = index.bestVerse("m n o p x y", {});
    // Six words give 4 runs, and "m n o" and "n o p" are the 2 found.
    QCOMPARE(half->heardShare, 0.5);
}

// Preferred books may win over a better match elsewhere if they come close enough. Twelve heard
// words give 10 runs, of which the verses hold 10, 9 and 8, so the border lies between 9 and 8.
void TstVerseIndexes::preferredBooks_data()
{
    QTest::addColumn<QStringList>("books");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no books") << QStringList() << "Genesis 1:1";
    QTest::newRow("9 of 10 runs") << QStringList{"Exodus"} << "Exodus 1:1";
    QTest::newRow("8 of 10 runs") << QStringList{"Leviticus"} << "Genesis 1:1";
    // When the best match is in a preferred book already, another preferred book does not displace
    // it.
    QTest::newRow("best already inside") << QStringList{"Genesis", "Exodus"} << "Genesis 1:1";
    QTest::newRow("book without a match") << QStringList{"Numbers"} << "Genesis 1:1";
}

void TstVerseIndexes::preferredBooks()
{
    QFETCH(QStringList, books);
    QFETCH(QString, expected);
    VerbatimVerseIndexBuilder builder;
    // The verses are growing openings of the same text, so their match counts differ by exactly
    // one.
    builder.addVerses("",
                      {verse("Genesis", 1, 1, wordsUpTo(12)), verse("Exodus", 1, 1, wordsUpTo(11)),
                       verse("Leviticus", 1, 1, wordsUpTo(10))},
                      false);
    const VerbatimVerseIndex index = builder.finish();
    const auto match = index.bestVerse(wordsUpTo(12), QSet<QString>(books.begin(), books.end()));
    QVERIFY(match);
    QCOMPARE(reference(*match), expected);
}

// A run found in very many verses of one source says little about which verse was heard, so it is
// left out of the matching there. The limit applies to a source, not to the index as a whole.
void TstVerseIndexes::commonRuns()
{
    QList<Verse> crowded;
    for (int v = 1; v <= 65; ++v)
        crowded.append(verse("Genesis", 1, v, "x y z"));
    // Holds the same four words as Exodus 1:1 and stands earlier in the list, so it would win if
    // "x y z" still counted in this source.
    crowded.append(verse("Genesis", 2, 1, "x y z q"));
    QList<Verse> halfA;
    QList<Verse> halfB;
    for (int v = 1; v <= 50; ++v) {
        // The two halves share one run 50 times each. Together that is 100, more than the 66 of
        // the first source, but split over two sources.
        halfA.append(verse("Psalms", 1, v, "k l m"));
        halfB.append(verse("Psalms", 2, v, "k l m"));
    }
    VerbatimVerseIndexBuilder builder;
    builder.addVerses("a", crowded, false);
    builder.addVerses("b", {verse("Exodus", 1, 1, "x y z q")}, false);
    builder.addVerses("c", halfA, false);
    builder.addVerses("d", halfB, false);
    const VerbatimVerseIndex index = builder.finish();

    // "x y z" is held 66 times by source a: it counts there for nothing, but it does in b.
    const auto match = index.bestVerse("x y z q", {});
    QVERIFY(match);
    QCOMPARE(reference(*match), QStringLiteral("Exodus 1:1"));
    QCOMPARE(match->source, QStringLiteral("b"));
    // In source b both runs count. In source a just "y z q" is left, and one run is not a match.
    QCOMPARE(match->matchedRuns, 2);

    // One of the two heard runs, "x y z", is common, hence a half.
    QCOMPARE(index.commonRunShare("x y z q"), 0.5);
    QCOMPARE(index.commonRunShare("k l m"), 0.0); // 100 entries, at most 50 per source
    // Text too short for a run, like an empty index, gives 0 rather than a division by zero.
    QCOMPARE(index.commonRunShare("no"), 0.0);
    QCOMPARE(VerbatimVerseIndex().commonRunShare("x y z"), 0.0);
}

// Repeats the tie-breaks and the common run check on real text, where sharing of phrases between
// verses is not arranged by the test.
void TstVerseIndexes::verbatimOverTheKingJames()
{
    BibleService bible;
    const QList<Verse> verses = bible.allVerses("kjv");
    QCOMPARE(verses.size(), 31102);
    VerbatimVerseIndexBuilder builder;
    // Texts are kept for this source because the John 3:16 match is checked for its wording.
    builder.addVerses("", verses, true);
    const VerbatimVerseIndex index = builder.finish();
    QCOMPARE(index.verses.size(), 31102);

    // John 3:15 and 3:16 both end "that whosoever believeth in him should not perish".
    const auto shorter = index.bestVerse("that whosoever believeth in him should not perish", {});
    QVERIFY(shorter);
    QCOMPARE(reference(*shorter), QStringLiteral("John 3:15"));
    const auto john
            = index.bestVerse("god so loved the world that he gave his only begotten son", {});
    QVERIFY(john);
    QCOMPARE(reference(*john), QStringLiteral("John 3:16"));
    QCOMPARE(john->heardShare, 1.0);
    QVERIFY(john->text.startsWith("For God so loved the world"));

    // The Lord's prayer opens Matthew 6:9 and Luke 11:2; the shorter verse wins unless the
    // recent lines named Luke.
    const QString prayer = "our father which art in heaven hallowed be thy name";
    const auto matthew = index.bestVerse(prayer, {});
    QVERIFY(matthew);
    QCOMPARE(reference(*matthew), QStringLiteral("Matthew 6:9"));
    // Naming Luke does not require a better match: the matched runs are equal, and the preference
    // settles the choice.
    const auto luke = index.bestVerse(prayer, {"Luke"});
    QVERIFY(luke);
    QCOMPARE(reference(*luke), QStringLiteral("Luke 11:2"));
    QCOMPARE(luke->matchedRuns, matthew->matchedRuns);

    // "and it came to pass" is everywhere in the King James.
    QVERIFY(index.commonRunShare("and it came to pass") > 0.5);
    QCOMPARE(index.commonRunShare("whosoever believeth in him should not perish"), 0.0);
}

// The process is prepared before the application object is made and named after it; services are
// first created later, inside the tests.
int main(int argc, char *argv[])
{
    prepareBibleTestProcess();
    QCoreApplication app(argc, argv);
    nameBibleTestApplication();
    TstVerseIndexes test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_verseindexes.moc"
