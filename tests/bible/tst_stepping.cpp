/*
 * Checks how a live scripture cue moves to another verse, and which steps are left to the engine
 * instead. A test builds a cue, wraps it with liveOn() as the state on screen, and hands it with
 * the Bible service to verseStep(), verseJump() or liveScriptureReference(). An empty result from
 * verseStep() means the engine takes the step, while a filled one carries the new cue and the end
 * of it to enter. The folders and the service are rebuilt for each test and each data row, with
 * the small Bible written before the service starts.
 */
#include "bible/bibleservice.h"
#include "bible/versestepping.h"
#include "support/biblefolders.h"
#include "support/smallbible.h"

#include <QTest>

#include <memory>

using namespace qiv;
using namespace qiv::test;

namespace {

// What the engine would show with a cue live on one of its slides.
LiveScriptureState liveOn(const Cue &cue, int slideIndex)
{
    // The slides are copied from the cue as it is now, so a test that alters a cue must do so
    // before this call. The index is not checked, which lets a test pass one beyond the last
    // slide.
    LiveScriptureState live;
    live.liveCue = cue;
    live.liveSlideIndex = slideIndex;
    live.liveSlides = cue.slides;
    return live;
}

// A live one-verse cue as the stepping itself makes it.
Cue verseCue(BibleService &bible, const QString &book, int chapter, int verse,
             const ScriptureSlideOptions &options = {})
{
    // The model slide hands its kind and translation name to the new cue; the verse text comes
    // from the service.
    Slide model;
    model.kind = SlideKind::scripture;
    model.translation = bible.translationName();
    const auto cue = singleVerseCue(book, chapter, verse, model, bible, options);
    // A verse that cannot be made gives a default cue, whose title then fails the caller's title
    // check instead of dereferencing an empty optional.
    return cue ? *cue : Cue();
}

// Builds a cue by hand, without the Bible. Title and slide reference are separate arguments so
// that a test can make them disagree, and a count of 0 gives a cue without slides.
Cue passageCue(const QString &title, const QString &slideReference, int slides = 1)
{
    Cue cue;
    cue.kind = CueKind::scripture;
    cue.title = title;
    for (int i = 0; i < slides; ++i) {
        Slide slide;
        slide.kind = SlideKind::scripture;
        slide.reference = slideReference;
        slide.verses = {QStringLiteral("text")};
        cue.slides.append(slide);
    }
    return cue;
}

} // namespace

class TstStepping : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void stepsAcrossChapters_data();
    void stepsAcrossChapters();
    void leavesOrdinaryStepsToTheEngine();
    void splitVerseStepsItsSlidesFirst();
    void singleVerseCueContents();
    void referenceFromTitleOrSlide();
    void jumps_data();
    void jumps();

private:
    // Declared before the service so that it is destroyed after it, as members go in reverse
    // order.
    std::unique_ptr<BibleFolders> m_folders;
    std::unique_ptr<BibleService> m_bible;
};

// Qt Test runs this before each test function and each data row, so no test sees another's
// service. The Bible must be on disk before the service is constructed, since the check expects
// "small" to be selected already.
void TstStepping::init()
{
    m_folders = std::make_unique<BibleFolders>();
    writeSmallBible(m_folders->dataBibles(), "small.json");
    m_bible = std::make_unique<BibleService>();
    QCOMPARE(m_bible->currentTranslation, QStringLiteral("small"));
}

// The service goes first, while the folders it was started on still exist.
void TstStepping::cleanup()
{
    m_bible.reset();
    m_folders.reset();
}

// Each row starts from a cue that could step and names the verse it should reach. Steps cross
// chapter borders inside a book but not book borders, so Malachi 4:6 has no next verse here.
void TstStepping::stepsAcrossChapters_data()
{
    QTest::addColumn<QString>("live"); // reference of the live cue
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("target"); // empty: the engine steps by itself
    QTest::newRow("next within the chapter") << "John 3:16" << 1 << "John 3:17";
    QTest::newRow("next past the chapter end") << "John 3:36" << 1 << "John 4:1";
    QTest::newRow("previous past the chapter start") << "John 4:1" << -1 << "John 3:36";
    QTest::newRow("previous at the book start") << "Genesis 1:1" << -1 << "";
    QTest::newRow("next at the book end") << "Malachi 4:6" << 1 << "";
    QTest::newRow("next at the last verse of the Bible") << "Revelation 22:21" << 1 << "";
    QTest::newRow("previous at a book start does not cross books") << "Matthew 1:1" << -1 << "";
    // The small Bible has no Acts 8:37, so the step from 36 must search on to 38 rather than stop
    // at the gap.
    QTest::newRow("a missing verse is stepped over") << "Acts 8:36" << 1 << "Acts 8:38";
    QTest::newRow("and back") << "Acts 8:38" << -1 << "Acts 8:36";
    // A gap may also span whole chapters: after Genesis 2:25 the next verse held is 50:1.
    QTest::newRow("chapters the translation lacks are passed")
            << "Genesis 2:25" << 1 << "Genesis 50:1";
    QTest::newRow("back over them") << "Genesis 50:1" << -1 << "Genesis 2:25";
    QTest::newRow("past a one-chapter book") << "Jude 1:25" << 1 << "";
}

void TstStepping::stepsAcrossChapters()
{
    QFETCH(QString, live);
    QFETCH(int, direction);
    QFETCH(QString, target);

    const auto ref = parseScriptureReference(live);
    QVERIFY(ref);
    const Cue cue = verseCue(*m_bible, ref->book, ref->chapter, ref->verses.first());
    // Proves that the starting verse exists. Without this, a missing verse would give an empty
    // cue, and the rows expecting no step would pass for the wrong reason.
    QCOMPARE(cue.title, live);

    const auto step = verseStep(direction, liveOn(cue, 0), *m_bible, {});
    QCOMPARE(step.has_value(), !target.isEmpty());
    // Rows with an empty target are finished here; going on would dereference an empty optional.
    if (!step)
        return;
    QCOMPARE(step->cue.title, target);
    QCOMPARE(step->cue.kind, CueKind::scripture);
    // Going back enters the new cue at its end, so a verse split over several slides is read
    // backwards in order.
    QCOMPARE(step->atLastSlide, direction < 0);
    const auto to = parseScriptureReference(target);
    // With default options a verse line is its number, two spaces and the text, so John 3:17
    // begins with "17  ".
    QCOMPARE(step->cue.slides.first().verses.first(),
             QStringLiteral("%1  %2")
                     .arg(to->verses.first())
                     .arg(smallBibleVerse(to->book, to->chapter, to->verses.first())));
}

// The cases derived from John 3:16 change one thing in a cue that would otherwise step to 3:17, so
// a refusal can be traced to that one change.
void TstStepping::leavesOrdinaryStepsToTheEngine()
{
    const Cue john = verseCue(*m_bible, "John", 3, 16);
    QVERIFY(!verseStep(0, liveOn(john, 0), *m_bible, {}));

    LiveScriptureState blank = liveOn(john, 0);
    blank.blank = true;
    QVERIFY(!verseStep(1, blank, *m_bible, {}));

    // A default state has no live cue to step from.
    QVERIFY(!verseStep(1, LiveScriptureState(), *m_bible, {}));

    Cue compare = john;
    // The slides are still those of John 3:16; the altered title alone is enough to refuse the
    // step.
    compare.title = QStringLiteral("John 3:16 (compare)");
    QVERIFY(!verseStep(1, liveOn(compare, 0), *m_bible, {}));

    Cue song = john;
    song.kind = CueKind::song;
    QVERIFY(!verseStep(1, liveOn(song, 0), *m_bible, {}));

    // A text slide inside a scripture cue steps normally.
    Cue mixed = john;
    mixed.slides.first().kind = SlideKind::text;
    QVERIFY(!verseStep(1, liveOn(mixed, 0), *m_bible, {}));

    // A passage of several slides steps its slides first.
    const Cue passage = passageCue("John 3:16-18", "John 3:16-18", 3);
    // Slide 1 of 0 to 2 has a neighbour on both sides, so neither direction leaves the cue.
    QVERIFY(!verseStep(1, liveOn(passage, 1), *m_bible, {}));
    QVERIFY(!verseStep(-1, liveOn(passage, 1), *m_bible, {}));
    // At the edges the range decides the verse: forward from the last slide counts from 18 and
    // gives 19, back from the first slide counts from 16 and gives 15.
    QCOMPARE(verseStep(1, liveOn(passage, 2), *m_bible, {})->cue.title,
             QStringLiteral("John 3:19"));
    QCOMPARE(verseStep(-1, liveOn(passage, 0), *m_bible, {})->cue.title,
             QStringLiteral("John 3:15"));

    // Unparseable references leave the step to the engine.
    QVERIFY(!verseStep(1, liveOn(passageCue("Notes", "Notes"), 0), *m_bible, {}));
}

void TstStepping::splitVerseStepsItsSlidesFirst()
{
    ScriptureSlideOptions options;
    options.splitLongVerses = true;
    options.splitLength = 40; // John 3:16 is 143 characters
    const Cue split = verseCue(*m_bible, "John", 3, 16, options);
    // Three slides of 40 characters hold at most 120 of the 143, so four is the fewest possible.
    QCOMPARE(split.slides.size(), 4);

    // Slides 0 and 2 still have a slide after them; from slide 3, the last, the step moves on to
    // the next verse.
    QVERIFY(!verseStep(1, liveOn(split, 0), *m_bible, options));
    QVERIFY(!verseStep(1, liveOn(split, 2), *m_bible, options));
    const auto next = verseStep(1, liveOn(split, 3), *m_bible, options);
    QVERIFY(next);
    QCOMPARE(next->cue.title, QStringLiteral("John 3:17"));
    // A forward step starts at slide 0 whatever the number of slides.
    QCOMPARE(next->slideIndex(int(next->cue.slides.size())), 0);

    // Stepping back from John 3:17 lands on the last slide of 3:16.
    const auto back = verseStep(-1, liveOn(next->cue, 0), *m_bible, options);
    QVERIFY(back);
    QCOMPARE(back->cue.title, QStringLiteral("John 3:16"));
    QCOMPARE(back->cue.slides.size(), 4);
    // The index is worked out from the count passed in, as count minus one: 4 gives 3 and 1 gives
    // 0.
    QCOMPARE(back->slideIndex(4), 3);
    QCOMPARE(back->slideIndex(1), 0);
    // The engine may reuse an equivalent cue with its own number of slides.
    QCOMPARE(back->slideIndex(2), 1);
}

// Shows what a new cue takes from the model slide, from the Bible and from the options.
void TstStepping::singleVerseCueContents()
{
    Slide model;
    model.kind = SlideKind::scripture;
    // This name differs from the loaded translation's, so finding it on the slide shows that it
    // was copied from the model.
    model.translation = QStringLiteral("Small Licensed");
    model.isLicensed = true;

    ScriptureSlideOptions options;
    options.showVerseNumbers = false;
    options.showReference = false;
    const auto cue = singleVerseCue("Psalms", 23, 1, model, *m_bible, options);
    QVERIFY(cue);
    QCOMPARE(cue->title, QStringLiteral("Psalms 23:1"));
    QCOMPARE(cue->id.size(), 36);
    QCOMPARE(cue->slides.size(), 1);
    const Slide &slide = cue->slides.first();
    QCOMPARE(slide.kind, SlideKind::scripture);
    QVERIFY(slide.reference.isEmpty());
    QCOMPARE(slide.translation, QStringLiteral("Small Licensed"));
    QVERIFY(slide.isLicensed);
    // With verse numbers off the line is the bare text, without the "1  " in front.
    QCOMPARE(slide.verses, QStringList{smallBibleVerse("Psalms", 23, 1)});

    options.showReference = true;
    options.showVerseNumbers = true;
    QCOMPARE(singleVerseCue("Psalms", 23, 6, model, *m_bible, options)->slides.first().reference,
             QStringLiteral("Psalms 23:6"));

    // Verse 0 lies before the chapter, 7 lies past the six verses of Psalm 23, and Acts 8:37 is
    // absent from this translation. The last case shows that book names must match in case.
    QVERIFY(!singleVerseCue("Psalms", 23, 0, model, *m_bible, options));
    QVERIFY(!singleVerseCue("Psalms", 23, 7, model, *m_bible, options));
    QVERIFY(!singleVerseCue("Acts", 8, 37, model, *m_bible, options));
    QVERIFY(!singleVerseCue("psalms", 23, 1, model, *m_bible, options));
}

// The slide and the reference are output arguments, reused from call to call, so the verse lists
// differ between successive checks to show that a new value was written.
void TstStepping::referenceFromTitleOrSlide()
{
    Slide slide;
    ParsedScriptureReference ref;
    // An empty slide reference reads the cue's title.
    QVERIFY(liveScriptureReference(liveOn(passageCue("John 3:16-18", ""), 0), slide, ref));
    QCOMPARE(ref.verses, QList<int>({16, 17, 18}));
    // A slide reference that does not parse falls back on the title.
    QVERIFY(liveScriptureReference(liveOn(passageCue("John 3:20", "John"), 0), slide, ref));
    QCOMPARE(ref.verses, QList<int>{20});
    // The slide's own reference wins over the title.
    QVERIFY(liveScriptureReference(liveOn(passageCue("John 3:16-18", "John 3:18"), 0), slide, ref));
    QCOMPARE(ref.verses, QList<int>{18});
    QVERIFY(!liveScriptureReference(liveOn(passageCue("Notes", ""), 0), slide, ref));

    // A live slide index out of range reads the first slide; no slides read as blank.
    QVERIFY(liveScriptureReference(liveOn(passageCue("John 3:1", "John 3:2"), 7), slide, ref));
    // Verse 2 comes from the slide and verse 1 from the title, so this result proves that index 7
    // fell back on a slide.
    QCOMPARE(ref.verses, QList<int>{2});
    Cue empty = passageCue("John 3:1", "", 0);
    QVERIFY(!liveScriptureReference(liveOn(empty, 0), slide, ref));
    // The slide is written even when the call returns false.
    QCOMPARE(slide.kind, SlideKind::blank);
}

// A jump moves by a whole row of verses and stays in the chapter. Handled with no target means the
// key was taken but nothing moves; not handled means that the jump does not apply.
void TstStepping::jumps_data()
{
    QTest::addColumn<QString>("live");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("rowSize");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<QString>("target");
    QTest::newRow("down three columns") << "John 3:16" << 1 << 3 << true << "John 3:19";
    QTest::newRow("up three columns") << "John 3:16" << -1 << 3 << true << "John 3:13";
    // 35 + 3 is 38, past John 3:36, and the jump does not run on into chapter 4 as a single step
    // would.
    QTest::newRow("down past the chapter end") << "John 3:35" << 1 << 3 << true << "";
    QTest::newRow("up past the chapter start") << "John 3:2" << -1 << 3 << true << "";
    QTest::newRow("row below 2 counts as 1") << "John 3:16" << 1 << 0 << true << "John 3:17";
    // Going down counts from the end of the range, 18 + 2 = 20; going up counts from its start, 16
    // - 2 = 14.
    QTest::newRow("range anchors at its end going down")
            << "John 3:16-18" << 1 << 2 << true << "John 3:20";
    QTest::newRow("range anchors at its start going up")
            << "John 3:16-18" << -1 << 2 << true << "John 3:14";
    // 35 + 2 lands on the absent 37, so the jump goes on in the same direction to 38.
    QTest::newRow("a missing verse is passed over") << "Acts 8:35" << 1 << 2 << true << "Acts 8:38";
    QTest::newRow("no direction") << "John 3:16" << 0 << 3 << false << "";
    QTest::newRow("not a reference") << "Notes" << 1 << 3 << false << "";
}

void TstStepping::jumps()
{
    QFETCH(QString, live);
    QFETCH(int, direction);
    QFETCH(int, rowSize);
    QFETCH(bool, handled);
    QFETCH(QString, target);
    // Title and slide get the same text, so the starting verse does not depend on which of them is
    // read.
    const VerseJump jump
            = verseJump(direction, rowSize, liveOn(passageCue(live, live), 0), *m_bible, {});
    QCOMPARE(jump.handled, handled);
    QCOMPARE(jump.step.has_value(), !target.isEmpty());
    if (jump.step) {
        QCOMPARE(jump.step->cue.title, target);
        // Unlike a backward step, an upward jump also enters its verse at the first slide.
        QVERIFY(!jump.step->atLastSlide);
    }
}

// Written out instead of using QTEST_MAIN so that one helper can run before the application object
// exists and the other after it.
int main(int argc, char *argv[])
{
    prepareBibleTestProcess();
    QCoreApplication app(argc, argv);
    nameBibleTestApplication();
    TstStepping test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stepping.moc"
