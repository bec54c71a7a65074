/*
 * Steps the live output from verse to verse through an engine and checks what becomes live and
 * what enters the running order. A test calls putLive to place a verse between two text cues, then
 * steps or jumps; a verse not yet in the running order is placed right after the live cue, and one
 * already there is used again. Where the passage ends, the engine's own stepping takes over. The
 * engine reaches the Bible through a hook set in init, so the hook must be cleared before the
 * Bible is destroyed. The last tests cover findOrAppend, which adds a cue only when no cue with
 * the same reference and translation is there.
 */
#include "bible/bibleservice.h"
#include "bible/liveversestepping.h"
#include "bible/scripturecue.h"
#include "support/biblefolders.h"
#include "support/enginefixture.h"
#include "support/smallbible.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace qiv;
using namespace qiv::test;

namespace {

// Builds the cue by hand and not from a Bible, so that title and translation can be varied freely.
// The title doubles as the slide's reference.
Cue scriptureCue(const QString &title, const QString &translation, const QStringList &verses)
{
    Cue cue;
    cue.kind = CueKind::scripture;
    cue.title = title;
    Slide slide;
    slide.kind = SlideKind::scripture;
    slide.reference = title;
    slide.translation = translation;
    slide.verses = verses;
    cue.slides.append(slide);
    return cue;
}

// Comparing the whole list of titles checks the place of a new cue and the absence of duplicates
// in one go.
QStringList cueTitles(const RevozoruvEngine &engine)
{
    QStringList titles;
    for (const Cue &cue : engine.runningOrder().cues())
        titles.append(cue.title);
    return titles;
}

} // namespace

class TstLiveStepping : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void stepsThroughTheEngine_data();
    void stepsThroughTheEngine();
    void stepsThereAndBackReusingCues();
    void steppingBackLandsOnTheLastSlide();
    void leavesOtherCuesToTheEngine();
    void jumpsInsideTheChapter();
    void findOrAppendCueAppendsOnceThenFinds();
    void findOrAppendCueMatchesTheWholeReference_data();
    void findOrAppendCueMatchesTheWholeReference();

private:
    // Before, the verse at reference (live on its first slide), After.
    void putLive(const QString &reference);

    std::unique_ptr<EngineFixture> m_engine;
    std::unique_ptr<BibleFolders> m_folders;
    std::unique_ptr<BibleService> m_bible;
};

// The order matters: small.json has to be in the folder before the BibleService is made, since
// that is when it picks the current translation. The hook comes last because it needs both the
// engine and the Bible.
void TstLiveStepping::init()
{
    m_engine = std::make_unique<EngineFixture>();
    m_folders = std::make_unique<BibleFolders>();
    writeSmallBible(m_folders->dataBibles(), "small.json");
    m_bible = std::make_unique<BibleService>();
    QCOMPARE(m_bible->currentTranslation, QStringLiteral("small"));
    installLiveVerseStepping(*m_engine->engine(), *m_bible);
}

// The hook is removed while the engine and the Bible both still exist. Otherwise the engine, which
// is destroyed last, would be left with a hook into a Bible that is gone.
void TstLiveStepping::cleanup()
{
    if (m_engine->engine())
        (*m_engine)->live().setVerseStepHook({});
    m_bible.reset();
    m_folders.reset();
    m_engine.reset();
}

// Expects an empty running order, since it makes index 1 live: Before is 0, the verse 1, After 2.
// Call it once per test, after any settings for splitting verses. Of a range only the first verse
// is used. The reference must be spelled as the cue's title will be, or the last check fails.
void TstLiveStepping::putLive(const QString &reference)
{
    RevozoruvEngine &engine = *m_engine->engine();
    const auto ref = parseScriptureReference(reference);
    QVERIFY(ref);
    Slide model;
    model.kind = SlideKind::scripture;
    // Gives the slide its translation name, which a verse reached by stepping must carry too.
    model.translation = m_bible->translationName();
    const auto cue = singleVerseCue(ref->book, ref->chapter, ref->verses.first(), model, *m_bible,
                                    scriptureSlideOptionsFromSettings());
    QVERIFY(cue);
    engine.runningOrder().append(textCue(QStringLiteral("Before"), 2));
    engine.runningOrder().append(*cue);
    engine.runningOrder().append(textCue(QStringLiteral("After"), 2));
    engine.live().goLive(1, 0);
    QCOMPARE(engine.live().liveCue()->title, reference);
}

void TstLiveStepping::stepsThroughTheEngine_data()
{
    QTest::addColumn<QString>("live");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("target"); // the live cue afterwards
    QTest::addColumn<int>("targetIndex");

    QTest::newRow("next past the chapter end") << "John 3:36" << 1 << "John 4:1" << 2;
    // Going back also places the new verse at index 2, after the passage it came from and not
    // before it, although it comes earlier in the Bible.
    QTest::newRow("previous past the chapter start") << "John 4:1" << -1 << "John 3:36" << 2;
    QTest::newRow("a missing verse is skipped") << "Acts 8:36" << 1 << "Acts 8:38" << 2;
    QTest::newRow("skipped going back") << "Acts 8:38" << -1 << "Acts 8:36" << 2;
    // At a book's edge the passage ends and the running order goes on.
    QTest::newRow("next at a book's end") << "Malachi 4:6" << 1 << "After" << 2;
    // Nothing is placed in this case, so the engine moves to the text cue at index 0.
    QTest::newRow("previous at a book's start") << "Matthew 1:1" << -1 << "Before" << 0;
    QTest::newRow("next at the last verse of the Bible") << "Revelation 22:21" << 1 << "After" << 2;
}

void TstLiveStepping::stepsThroughTheEngine()
{
    QFETCH(QString, live);
    QFETCH(int, direction);
    QFETCH(QString, target);
    QFETCH(int, targetIndex);

    putLive(live);
    RevozoruvEngine &engine = *m_engine->engine();
    const qsizetype before = engine.runningOrder().cues().size();
    // What the engine says comes next, before the step: looking ahead places nothing.
    const std::optional<NextStep> ahead = engine.live().nextStep();
    QCOMPARE(engine.runningOrder().cues().size(), before);
    // Created after putLive, so the signals of the first goLive are not counted.
    QSignalSpy liveChanged(&engine.live(), &LiveModel::liveChanged);
    if (direction > 0)
        engine.live().nextOrStepVerse();
    else
        engine.live().previousOrStepVerse();

    QVERIFY(engine.live().liveCue());
    QCOMPARE(engine.live().liveCue()->title, target);
    QCOMPARE(engine.live().cueIndex(), targetIndex);
    // nextStep looks forward only, so its answer is compared only when the step goes forward.
    if (direction > 0) {
        // It named what the step put up.
        QVERIFY(ahead && ahead->slide);
        // False, since in each of these rows the step leaves the live cue.
        QVERIFY(!ahead->sameCue);
        QCOMPARE(ahead->cue.title, target);
        QCOMPARE(ahead->slideIndex, engine.live().slideIndex());
        QCOMPARE(ahead->slide->verses, engine.live().liveSlide().verses);
        QCOMPARE(ahead->slide->reference, engine.live().liveSlide().reference);
    }
    QVERIFY(!liveChanged.isEmpty());
    const bool stepped = target != QLatin1String("Before") && target != QLatin1String("After");
    // The order grows from 3 cues to 4 when a verse is placed, and stays at 3 when the step ends
    // on Before or After.
    QCOMPARE(engine.runningOrder().cues().size(), before + (stepped ? 1 : 0));
    if (!stepped)
        return;
    // The new verse sits right after the passage it came from, with its own text.
    const auto ref = parseScriptureReference(target);
    QVERIFY(ref);
    const QString text = smallBibleVerse(ref->book, ref->chapter, ref->verses.first());
    // Needed because every string contains the empty string: without it the check on the live
    // slide could pass for nothing.
    QVERIFY(!text.isEmpty());
    QCOMPARE(engine.live().liveSlide().kind, SlideKind::scripture);
    QVERIFY2(engine.live().liveSlide().verses.join(' ').contains(text),
             qPrintable(engine.live().liveSlide().verses.join(' ')));
    QCOMPARE(engine.live().liveSlide().translation, m_bible->translationName());
    // The skipped verse must not turn up as an empty cue either.
    QVERIFY(!cueTitles(engine).contains(QStringLiteral("Acts 8:37")));
}

// One step forward places John 4:1 at index 2. Going back and forward again must move between
// indexes 1 and 2 only, with the list of four titles unchanged.
void TstLiveStepping::stepsThereAndBackReusingCues()
{
    putLive(QStringLiteral("John 3:36"));
    RevozoruvEngine &engine = *m_engine->engine();
    const QStringList expected = {"Before", "John 3:36", "John 4:1", "After"};

    engine.live().nextOrStepVerse();
    QCOMPARE(cueTitles(engine), expected);
    QCOMPARE(engine.live().cueIndex(), 2);

    engine.live().previousOrStepVerse();
    QCOMPARE(cueTitles(engine), expected);
    QCOMPARE(engine.live().cueIndex(), 1);
    // Next is the verse already placed, not a new one.
    QCOMPARE(engine.live().nextStep()->cue.id, engine.runningOrder().cues().at(2).id);

    engine.live().nextOrStepVerse();
    QCOMPARE(cueTitles(engine), expected);
    QCOMPARE(engine.live().cueIndex(), 2);
    QCOMPARE(engine.live().slideIndex(), 0);

    // The running order with the placed verse is stored.
    m_engine->engine()->live().setVerseStepHook({});
    // The order read back must have John 4:1 in the same place, between John 3:36 and After.
    QCOMPARE(cueTitles(*m_engine->reopen()), expected);
}

void TstLiveStepping::steppingBackLandsOnTheLastSlide()
{
    // John 3:16 is longer than 110 characters, so it takes two slides.
    QSettings().setValue(QStringLiteral("bible/splitLongVerses"), true);
    // Set before putLive, which reads the options itself. The hook was installed in init, before
    // this change, and still yields two slides below, so it does not rely on options read when it
    // was installed.
    QSettings().setValue(QStringLiteral("bible/splitLength"), 110);
    putLive(QStringLiteral("John 3:17"));
    RevozoruvEngine &engine = *m_engine->engine();

    engine.live().previousOrStepVerse();
    QCOMPARE(engine.live().liveCue()->title, QStringLiteral("John 3:16"));
    QCOMPARE(LiveModel::slidesForCue(*engine.live().liveCue()).size(), 2);
    // Going back enters the verse at its end, slide 1 of 0 and 1, so that stepping back further
    // goes through the verse in reverse.
    QCOMPARE(engine.live().slideIndex(), 1);

    engine.live().previousOrStepVerse(); // the engine's own step inside the verse
    QCOMPARE(engine.live().liveCue()->title, QStringLiteral("John 3:16"));
    QCOMPARE(engine.live().slideIndex(), 0);

    // Inside the verse the next slide is the verse's own.
    QVERIFY(engine.live().nextStep()->sameCue);
    QCOMPARE(engine.live().nextStep()->slideIndex, 1);
    engine.live().nextOrStepVerse();
    QCOMPARE(engine.live().slideIndex(), 1);
    QCOMPARE(engine.live().nextStep()->cue.title, QStringLiteral("John 3:17"));
    engine.live().nextOrStepVerse(); // back to the cue it came from
    QCOMPARE(engine.live().liveCue()->title, QStringLiteral("John 3:17"));
    // The order is now Before, John 3:17, John 3:16, After. Next goes from index 2 back to index
    // 1, because a verse already placed is used wherever it stands next to the live cue.
    QCOMPARE(engine.live().cueIndex(), 1);
    QCOMPARE(engine.runningOrder().cues().size(), 4);
}

void TstLiveStepping::leavesOtherCuesToTheEngine()
{
    putLive(QStringLiteral("John 3:16"));
    RevozoruvEngine &engine = *m_engine->engine();

    // A blanked output: the engine steps, nothing is placed.
    engine.live().setBlank(true);
    // John 3:17 follows in the same chapter, yet with the output blanked the next step is the text
    // cue.
    QCOMPARE(engine.live().nextStep()->cue.title, QStringLiteral("After"));
    engine.live().nextOrStepVerse();
    QCOMPARE(engine.live().liveCue()->title, QStringLiteral("After"));
    QCOMPARE(engine.runningOrder().cues().size(), 3);

    // A text cue steps its slides.
    engine.live().setBlank(false);
    // Blanking is off again, so what follows depends on the kind of cue alone. Before has two
    // slides, which leaves room for a step inside it.
    engine.live().goLive(0, 0);
    engine.live().nextOrStepVerse();
    QCOMPARE(engine.live().cueIndex(), 0);
    QCOMPARE(engine.live().slideIndex(), 1);
    QCOMPARE(engine.runningOrder().cues().size(), 3);
}

void TstLiveStepping::jumpsInsideTheChapter()
{
    putLive(QStringLiteral("John 3:16"));
    RevozoruvEngine &engine = *m_engine->engine();
    // Default options, so the jump does not depend on stored settings.
    const ScriptureSlideOptions options;

    // Direction 1 and distance 3: verse 16 leads to 19, which is placed right after the live cue.
    QVERIFY(jumpLiveVerses(1, 3, engine, *m_bible, options));
    QCOMPARE(engine.live().liveCue()->title, QStringLiteral("John 3:19"));
    QCOMPARE(engine.live().cueIndex(), 2);

    // Past the chapter's end the key is taken and nothing moves.
    engine.live().goLive(1, 0);
    // Turns the live cue into John 3:35 in place by changing the title and the slide references;
    // the verse text stays that of John 3:16. The jump therefore has to take its starting point
    // from the reference.
    engine.replaceCue([&] {
        Cue cue = *engine.live().liveCue();
        cue.title = QStringLiteral("John 3:35");
        for (Slide &slide : cue.slides)
            slide.reference = cue.title;
        return cue;
    }());
    const qsizetype count = engine.runningOrder().cues().size();
    // 35 + 3 is 38, and the chapter ends at 36. Unlike a single step, a jump does not cross into
    // chapter 4, but it still returns true so that the key counts as handled.
    QVERIFY(jumpLiveVerses(1, 3, engine, *m_bible, options));
    QCOMPARE(engine.live().liveCue()->title, QStringLiteral("John 3:35"));
    QCOMPARE(engine.runningOrder().cues().size(), count);

    // A text cue is not a passage.
    engine.live().goLive(0, 0);
    // False tells the caller that the key was not used and may be handled in another way.
    QVERIFY(!jumpLiveVerses(1, 3, engine, *m_bible, options));
}

void TstLiveStepping::findOrAppendCueAppendsOnceThenFinds()
{
    RevozoruvEngine &engine = *m_engine->engine();
    engine.runningOrder().append(textCue(QStringLiteral("Welcome"), 1));
    QSignalSpy changed(&engine.runningOrder(), &RunningOrderModel::presentationChanged);

    BibleReference reference;
    reference.book = QStringLiteral("John");
    reference.chapter = 3;
    reference.verse = 16;
    const int first
            = engine.runningOrder().findOrAppend(scriptureCueForReference(reference, *m_bible));
    // The result is the cue's index: Welcome is 0, so the appended cue gets 1.
    QCOMPARE(first, 1);
    QCOMPARE(engine.runningOrder().cues().size(), 2);
    QCOMPARE(changed.size(), 1);

    // A second cue for the same reference has its own ids, and is found.
    const Cue again = scriptureCueForReference(reference, *m_bible);
    QVERIFY(again.id != engine.runningOrder().cues().at(1).id);
    QCOMPARE(engine.runningOrder().findOrAppend(again), 1);
    QCOMPARE(engine.runningOrder().cues().size(), 2);
    // Finding a cue changes nothing, so the count of signals stays at the one from the append.
    QCOMPARE(changed.size(), 1);

    engine.live().setVerseStepHook({});
    RevozoruvEngine *reopened = m_engine->reopen();
    QCOMPARE(cueTitles(*reopened), QStringList({"Welcome", "John 3:16"}));
    // Cues read back from storage must match as well, so the comparison cannot depend on anything
    // that lives only in memory.
    QCOMPARE(reopened->runningOrder().findOrAppend(again), 1);
    QCOMPARE(reopened->runningOrder().cues().size(), 2);
}

// The rows come close to John 3:16 from several sides: a longer book name, a shorter verse number
// and a range. A match on part of the title would wrongly accept them. Letter case in the
// translation does not count.
void TstLiveStepping::findOrAppendCueMatchesTheWholeReference_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("found");

    QTest::newRow("the same reference") << "John 3:16"
                                        << "KJV" << true;
    QTest::newRow("translation in another case") << "John 3:16"
                                                 << "kjv" << true;
    QTest::newRow("another book ending in the same name") << "1 John 3:16"
                                                          << "KJV" << false;
    QTest::newRow("a reference that begins the same") << "John 3:1"
                                                      << "KJV" << false;
    QTest::newRow("a longer reference") << "John 3:16-17"
                                        << "KJV" << false;
    QTest::newRow("another translation") << "John 3:16"
                                         << "WEB" << false;
}

void TstLiveStepping::findOrAppendCueMatchesTheWholeReference()
{
    QFETCH(QString, title);
    QFETCH(QString, translation);
    QFETCH(bool, found);

    RevozoruvEngine &engine = *m_engine->engine();
    // Stored and searched cues share the same verse text, so only the title and the translation
    // can tell them apart.
    const QStringList verses = {QStringLiteral("16  For God so loved the world")};
    engine.runningOrder().append(textCue(QStringLiteral("Welcome"), 1));
    engine.runningOrder().append(
            scriptureCue(QStringLiteral("John 3:16"), QStringLiteral("KJV"), verses));
    engine.runningOrder().append(textCue(QStringLiteral("Sermon"), 1));

    const int index = engine.runningOrder().findOrAppend(scriptureCue(title, translation, verses));
    // A match is at index 1, between Welcome and Sermon; a new cue goes to the end, at index 3.
    QCOMPARE(index, found ? 1 : 3);
    QCOMPARE(engine.runningOrder().cues().size(), found ? 3 : 4);
    QCOMPARE(engine.runningOrder().cues().at(index).title, found ? QStringLiteral("John 3:16") : title);
    // The second call must find what the first returned, also when the first had to append it, so
    // the size stays the same.
    QCOMPARE(engine.runningOrder().findOrAppend(scriptureCue(title, translation, verses)), index);
    QCOMPARE(engine.runningOrder().cues().size(), found ? 3 : 4);
}

int main(int argc, char *argv[])
{
    prepareBibleTestProcess();
    QCoreApplication app(argc, argv);
    nameBibleTestApplication();
    TstLiveStepping test;
    // qExec returns the number of failed tests, so the exit code is 0 only when all of them pass.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_livestepping.moc"
