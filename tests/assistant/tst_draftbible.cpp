/*
 * Tests how Bible slides get their verses: a stored chapter is cut to the range asked for,
 * references are gathered from a draft, and fillDraftVerses puts the text in. The filling test
 * runs against SmallBible, which answers from memory and counts its lookups. Filling can turn one
 * slide into several, so these tests also watch where notes go, which notices appear in which
 * order, and how the total is capped.
 */
#include "assistant/draftbible.h"

#include <QTest>

using namespace qiv;
using namespace qiv::askqiv;

// Needed for BibleReference to serve as a data column in passages_data.
Q_DECLARE_METATYPE(qiv::BibleReference)

namespace {

// Numbers the verses v1, v2 and so on, so a verse's text shows its position: chapterOf(8) equals
// the first eight verses of chapterOf(36).
QStringList chapterOf(int verses)
{
    QStringList texts;
    for (int v = 1; v <= verses; ++v)
        texts.append(QStringLiteral("v%1").arg(v));
    return texts;
}

// A Bible holding John 3 (36 verses) and Psalms 117 (2 blank verses).
class SmallBible : public ScriptureLookup
{
public:
    int asked = 0;
    // Calls done before returning, since there is nothing to load.
    void prepare(const QList<BibleReference> &, std::function<void()> done) override { done(); }
    std::optional<Passage> passage(const BibleReference &reference) override
    {
        // Counted before the lookup, so a reference that isn't found adds one too. fill relies on
        // that for its total of three.
        ++asked;
        if (reference.book == QLatin1String("John") && reference.chapter == 3)
            return passageFromChapter(reference, chapterOf(36), QStringLiteral("KJV"), false);
        if (reference.book == QLatin1String("Psalms") && reference.chapter == 117)
            return passageFromChapter(reference, {QStringLiteral(" "), QString()}, QStringLiteral("KJV"), false);
        return std::nullopt;
    }
};

Draft::Slide bibleSlide(const QString &reference)
{
    Draft::Slide slide;
    slide.layout = Layout::Bible;
    slide.reference = reference;
    return slide;
}

} // namespace

class TstDraftBible : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void passages_data();
    void passages();
    void references();
    void fill();
    void fillCapsSplitSlides();
};

void TstDraftBible::passages_data()
{
    // The braces in each reference give book, chapter, first verse and last verse; an empty pair
    // leaves that part unset.
    QTest::addColumn<BibleReference>("reference");
    QTest::addColumn<QString>("text"); // empty: no passage
    QTest::addColumn<int>("count");
    const QString john = QStringLiteral("John");
    QTest::newRow("whole chapter") << BibleReference{john, 3, {}, {}} << "John 3:1-36" << 36;
    QTest::newRow("one verse") << BibleReference{john, 3, 16, {}} << "John 3:16" << 1;
    // A range running past the chapter is cut to what exists: 35 to 99 of 36 verses becomes 35-36.
    // A start outside the chapter, or an end before the start, gives nothing instead.
    QTest::newRow("past the end") << BibleReference{john, 3, 35, 99} << "John 3:35-36" << 2;
    QTest::newRow("verse outside") << BibleReference{john, 3, 40, {}} << "" << 0;
    QTest::newRow("verse zero") << BibleReference{john, 3, 0, {}} << "" << 0;
    QTest::newRow("backwards") << BibleReference{john, 3, 5, 3} << "" << 0;
}

void TstDraftBible::passages()
{
    QFETCH(BibleReference, reference);
    QFETCH(QString, text);
    QFETCH(int, count);
    const auto passage = passageFromChapter(reference, chapterOf(36), QStringLiteral("KJV"), true);
    QCOMPARE(passage ? passage->reference : QString(), text);
    if (passage) {
        QCOMPARE(passage->verses.size(), count);
        // With no verse given the passage starts at 1, so "John 3" must begin with v1 and "John
        // 3:35-99" with v35.
        QCOMPARE(passage->verses.first(), QStringLiteral("v%1").arg(reference.verse.value_or(1)));
        QVERIFY(passage->licensed);
    }
    QVERIFY(!passageFromChapter(reference, {}, QStringLiteral("KJV"), false));
    // Verses that are blank throughout count as no passage, the same as an empty chapter.
    QVERIFY(!passageFromChapter(BibleReference{QStringLiteral("John"), 3, 1, 2}, {QStringLiteral(" "), QString()}, "KJV", false));
}

void TstDraftBible::references()
{
    Draft draft;
    // The repeated reference may be found once or twice, as the loop below checks values and not
    // the count. "hello" must yield nothing.
    draft.slides = {bibleSlide(QStringLiteral("John 3:16 and John 3:16")), bibleSlide(QStringLiteral("hello"))};
    Draft::Slide quote;
    quote.layout = Layout::Quote;
    // A real reference on a slide that isn't a Bible slide. If the search took it in, the loop
    // would meet Romans 8:28 and fail.
    quote.reference = QStringLiteral("Romans 8:28");
    draft.slides.append(quote);
    Draft::Slide noReference;
    noReference.layout = Layout::Bible;
    draft.slides.append(noReference);
    const QList<BibleReference> found = draftBibleReferences(draft);
    QVERIFY(!found.isEmpty());
    for (const BibleReference &reference : found)
        QCOMPARE(referenceText(reference), QStringLiteral("John 3:16"));
}

void TstDraftBible::fill()
{
    Draft draft;
    Draft::Slide chapter = bibleSlide(QStringLiteral("John 3"));
    chapter.notes = QStringLiteral("read it all");
    // Old verses, translation and licence flag are set so the test can show that filling replaces
    // them all.
    chapter.verses = QStringList{QStringLiteral("stale")};
    chapter.translation = QStringLiteral("NIV");
    chapter.licensed = true;
    Draft::Slide two = bibleSlide(QStringLiteral("John 3:16; Psalms 117:1"));
    two.notes = QStringLiteral("two passages");
    Draft::Slide title;
    title.title = QStringLiteral("Kept");
    draft.slides = {chapter, two, bibleSlide(QStringLiteral("no reference here")), title};
    DraftNotice earlier;
    earlier.kind = DraftNotice::Shortened;
    earlier.count = 1;
    draft.notices = {earlier};

    SmallBible bible;
    const Draft filled = fillDraftVerses(draft, bible);
    // Four slides become five, because the one with two references splits.
    QCOMPARE(filled.slides.size(), 5);
    // All 36 verses are asked for and eight are kept. The slide's reference is rewritten to match
    // what it shows, while the PassageCut notice names the full John 3:1-36.
    QCOMPARE(filled.slides[0].reference, QStringLiteral("John 3:1-8"));
    QCOMPARE(filled.slides[0].verses, chapterOf(8));
    QCOMPARE(filled.slides[0].translation, QStringLiteral("KJV"));
    QVERIFY(!filled.slides[0].licensed);
    QCOMPARE(filled.slides[0].notes, QStringLiteral("read it all"));
    // One slide per passage in the parser's order; only the first keeps the notes.
    QCOMPARE(filled.slides[1].notes, QStringLiteral("two passages"));
    QVERIFY(!filled.slides[2].notes);
    // The order of the two passages is left open. John sits at 1 or 2, and 3 - johnAt gives the
    // other slide: 3 - 1 = 2, 3 - 2 = 1.
    const int johnAt = filled.slides[1].reference == QLatin1String("John 3:16") ? 1 : 2;
    QCOMPARE(filled.slides[johnAt].verses, QStringList{"v16"});
    QCOMPARE(filled.slides[3 - johnAt].reference, QStringLiteral("Psalms 117:1"));
    // A passage that can't be found keeps its slide and reference, without verses, and adds a
    // notice.
    QVERIFY(filled.slides[3 - johnAt].verses.isEmpty());
    QCOMPARE(filled.slides[3].reference, QStringLiteral("no reference here"));
    QCOMPARE(filled.slides[4], title);

    QList<int> kinds;
    QStringList texts;
    for (const DraftNotice &notice : filled.notices) {
        kinds.append(notice.kind);
        texts.append(notice.text);
    }
    // Notices from filling come ahead of those the draft already had, so the earlier Shortened
    // ends up last.
    QCOMPARE(kinds, (QList<int>{DraftNotice::PassageCut, DraftNotice::VerseNotFound, DraftNotice::VerseNotFound,
                                DraftNotice::Shortened}));
    QCOMPARE(texts, (QStringList{"John 3:1-36", "Psalms 117:1", "no reference here", ""}));
    // John 3, John 3:16 and Psalms 117:1 are looked up. Text without a reference never reaches the
    // Bible.
    QCOMPARE(bible.asked, 3);
}

void TstDraftBible::fillCapsSplitSlides()
{
    Draft draft;
    // Each slide names two verses: i = 0 gives 1 and 19, i = 17 gives 18 and 36, then it wraps.
    // All lie within the 36 verses, so no not-found notice can appear.
    for (int i = 0; i < 40; ++i)
        draft.slides.append(bibleSlide(QStringLiteral("John 3:%1; John 3:%2").arg(i % 18 + 1).arg(i % 18 + 19)));
    SmallBible bible;
    Draft filled = fillDraftVerses(draft, bible);
    // Splitting would give 80 slides; 40 are kept and one notice says so.
    QCOMPARE(filled.slides.size(), 40);
    QCOMPARE(filled.notices.size(), 1);
    QCOMPARE(filled.notices[0].kind, int(DraftNotice::SlidesCapped));
    QCOMPARE(filled.notices[0].count, 40);

    // The check's own cap notice is not said twice.
    DraftNotice capped;
    capped.kind = DraftNotice::SlidesCapped;
    capped.count = 40;
    draft.notices = {capped};
    filled = fillDraftVerses(draft, bible);
    QCOMPARE(filled.notices, QList<DraftNotice>{capped});
}

QTEST_GUILESS_MAIN(TstDraftBible)
#include "tst_draftbible.moc"
