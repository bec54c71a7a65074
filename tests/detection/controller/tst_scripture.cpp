/*
 * Drives a DetectionController with scripted speech and checks what spoken Bible references and
 * verses read aloud do to the running order, the live cue and slide, and the offers. Words come in
 * through a TestTranscriber or go straight to takeScripture(), and results are read back from the
 * engine, the controller's signals and the logs. init() builds a new fixture and controller for
 * each data row, with the Bible files in place before the controller exists. The shared fake clock
 * sets the pauses between lines, which decide how long an earlier book, chapter or verse still
 * counts. cleanup() takes the controller down before the objects it points to.
 */
#include "bible/bibleservice.h"
#include "bible/onlinetranslation.h"
#include "bible/translationfile.h"
#include "bible/versetextindex.h"
#include "detection/controller/detectioncontroller.h"
#include "detection/controller/detectionlog.h"
#include "detection/controller/scripturecuelookup.h"
#include "detectionlogtexts.h"
#include "songcues.h"
#include "support/convertedbible.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "testtranscriber.h"
#include "timedlines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using namespace qiv;
using qiv::test::logTexts;

namespace {

// Serves both as the expected text of a detected verse and as a line read aloud in
// readingFollowed(). The comparisons are exact, so it has to agree with the linked Bible file down
// to its commas.
const QString kJohn316 = QStringLiteral(
        "For God so loved the world, that he gave his only begotten Son, that whosoever "
        "believeth in him should not perish, but have everlasting life.");

// Reads the log afresh at each call, so a second call also sees what was written since the first.
// If the file can't be opened the result is an empty string, which makes a contains() check fail
// instead of stopping the test.
QString diagnostics()
{
    QFile file(detectionDiagnosticsLogPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Without a verse the reference stands for a whole chapter, and without an end verse for a single
// verse. Tests that pass a range give both ends, as in 3, 16, 18 for John 3:16-18.
BibleReference ref(const QString &book, int chapter, std::optional<int> verse = std::nullopt,
                   std::optional<int> endVerse = std::nullopt)
{
    return BibleReference{book, chapter, verse, endVerse};
}

// Builds a cue with one slide and leaves its id unset; a test that needs the id takes it from what
// append() returns. The kind is set on both the cue and its slide.
Cue scriptureCue(const QString &title, const QString &reference, const QString &translation)
{
    Cue cue;
    cue.title = title;
    cue.kind = CueKind::scripture;
    Slide slide;
    slide.kind = SlideKind::scripture;
    slide.reference = reference;
    slide.translation = translation;
    // The verse text is the same whatever reference is passed, so the cue for Romans 8:28 carries
    // these words of John too. Tests that use this cue compare its title, index or id, not its
    // wording.
    slide.verses = {QStringLiteral("16. For God so loved the world")};
    cue.slides = {slide};
    return cue;
}

} // namespace

class TestScripture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt derives the places of QSettings and QStandardPaths from these two names, so they are set
    // before init() uses either. If the Bible file can't be had, the failure here keeps all test
    // functions from running, and the error text says why.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        QString error;
        m_kjv = test::fullKjvPath(&error);
        QVERIFY2(!m_kjv.isEmpty(), qPrintable(error));
    }

    // Runs before each data row, not just once for a test function, so no row sees the cues,
    // context or offers of the one before. The files and the diagnostics setting are in place
    // before the controller is built.
    void init()
    {
        m_fixture = std::make_unique<test::EngineFixture>();
        const QString bibles = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                               + QStringLiteral("/Bibles");
        QVERIFY(QDir().mkpath(bibles));
        // QFile::link() doesn't overwrite: it returns false when the name is already taken. The
        // check therefore also proves that the fixture gave this row a Bibles folder without files
        // from an earlier one.
        QVERIFY(QFile::link(m_kjv, bibles + QStringLiteral("/kjv.json")));
        // Both names lead to the same file, so a verse looked up in "web" has the King James
        // words. licensedTextWait() relies on this when it compares the text offered in WEB with
        // kJohn316.
        QVERIFY(QFile::link(m_kjv, bibles + QStringLiteral("/web.json")));
        // Needed by the tests that look for lines in the log through diagnostics().
        QSettings().setValue(QStringLiteral("detection/diagnostics"), true);
        // The factory makes the controller work with a TestTranscriber, and this is what makes the
        // static_cast of transcriber() valid in the tests and helpers. Returning another type here
        // would break those casts without a compile error.
        m_controller = std::make_unique<DetectionController>(m_fixture->engine(), nullptr, [] {
            return std::make_unique<test::TestTranscriber>();
        });
        // The clock is a member that lives on from row to row, so time moved forward by an earlier
        // row has to be wound back. It is set before the controller gets the clock, so the
        // controller starts at 10:00 in all rows.
        m_clock.setWallNow(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
        m_controller->setClock(m_clock);
    }

    // The order matters. The controller holds the engine that belongs to the fixture, and in the
    // licensed tests a callback that returns m_shell, so it goes first while both still exist.
    void cleanup()
    {
        m_controller.reset();
        m_shell.reset();
        m_fixture.reset();
    }

    // One reference must never be found as part of another.
    void cueLookupComparesValues_data()
    {
        QTest::addColumn<BibleReference>("reference");
        QTest::addColumn<QString>("slideReference");
        QTest::addColumn<bool>("shows");
        const auto john316 = ref(QStringLiteral("John"), 3, 16);
        // "John 3:16" is contained in "1 John 3:16", so a plain text search would wrongly find it
        // here.
        QTest::newRow("1 John is another book") << john316 << "1 John 3:16" << false;
        // "Psalms 2" is the beginning of "Psalms 23"; the chapters have to be compared as the
        // numbers 2 and 23.
        QTest::newRow("Psalm 23 is not Psalm 2")
                << ref(QStringLiteral("Psalms"), 2, 1) << "Psalms 23:1" << false;
        QTest::newRow("same verse") << john316 << "John 3:16" << true;
        QTest::newRow("case ignored") << john316 << "JOHN 3:16" << true;
        // A single verse matches a range that begins with it: 16 is the first verse of 16-18. The
        // reference asked for has no end verse, so the end of the slide's range isn't held against
        // it.
        QTest::newRow("range starting at the verse") << john316 << "John 3:16-18" << true;
        // Here too the text of one is the beginning of the other, "3:1" in "3:16", while the
        // verses 1 and 16 differ.
        QTest::newRow("verse 1 is not verse 16")
                << ref(QStringLiteral("John"), 3, 1) << "John 3:16" << false;
        QTest::newRow("verse 1 starts 1-4")
                << ref(QStringLiteral("John"), 3, 1) << "John 3:1-4" << true;
        // Once the reference has an end verse of its own, both ends count: 16-18 and 16-17 begin
        // alike but end at 18 and 17, so the cue doesn't show what was asked for.
        QTest::newRow("range must end alike")
                << ref(QStringLiteral("John"), 3, 16, 18) << "John 3:16-17" << false;
        QTest::newRow("same range")
                << ref(QStringLiteral("John"), 3, 16, 18) << "John 3:16-18" << true;
        // A reference without a verse asks for the chapter, so a slide with verse 16 of chapter 3
        // is enough.
        QTest::newRow("chapter matches a verse of it")
                << ref(QStringLiteral("John"), 3) << "John 3:16" << true;
        // The text "3:16" also ends "13:16"; chapter 3 against chapter 13 decides.
        QTest::newRow("other chapter") << john316 << "John 13:16" << false;
    }

    void cueLookupComparesValues()
    {
        QFETCH(BibleReference, reference);
        QFETCH(QString, slideReference);
        QFETCH(bool, shows);
        // The cue gets no translation, so the outcome depends on the reference alone.
        // cueLookupTranslations() covers the choice between translations.
        QCOMPARE(scripturelookup::cueShowsReference(
                         reference, scriptureCue(QStringLiteral("c"), slideReference, QString())),
                 shows);
    }

    // Three cues show the same verse, and the index returned tells which rule picked one: cue 0
    // has slides in two translations, cue 1 gives its translation by full name, cue 2 names none.
    void cueLookupTranslations()
    {
        const QList<Cue> cues{
                scriptureCue(QStringLiteral("both"), "John 3:16", "KJV"),
                scriptureCue(QStringLiteral("named"), "John 3:16", "King James Version"),
                scriptureCue(QStringLiteral("none"), "John 3:16", QString())};
        // The list holds a copy, so adding an ESV slide to it leaves the cue in cues as it was.
        // The changed cue then takes the place of the first one in the plan.
        QList<Cue> comparison{cues.at(0)};
        Slide esv = comparison[0].slides.at(0);
        esv.translation = QStringLiteral("ESV");
        comparison[0].slides.append(esv);
        const QList<Cue> plan{comparison.at(0), cues.at(1), cues.at(2)};
        const auto john = ref(QStringLiteral("John"), 3, 16);
        // The pair is a translation's id and its name. Cue 0 is passed over although its first
        // slide is in KJV, because its second is in ESV; cue 1 matches by the name, hence 1.
        QCOMPARE(scripturelookup::findScriptureCue(john, plan, {"kjv", "King James Version"}), 1);
        // With no translation to match, the cue that names none is found, at index 2.
        QCOMPARE(scripturelookup::findScriptureCue(john, plan, {QString(), QString()}), 2);
        // This lookup takes no translation, so the comparison cue, the first with the verse, is
        // good enough: index 0.
        QCOMPARE(scripturelookup::findCueBySlideText(john, plan), 0);
    }

    // A planned cue is taken, offered or held by the follow mode; a look-alike cue is passed by.
    void plannedCueByFollowMode_data()
    {
        QTest::addColumn<follow::Mode>("mode");
        QTest::newRow("follow") << follow::follow;
        QTest::newRow("suggest") << follow::suggest;
        QTest::newRow("hold") << follow::hold;
    }

    void plannedCueByFollowMode()
    {
        QFETCH(follow::Mode, mode);
        RevozoruvEngine *engine = m_fixture->engine();
        // The order of the three cues matters: Welcome is 0, the look-alike 1 John 3:16 is 1 and
        // the right one is 2. A lookup that accepted the look-alike would stop at 1, and the index
        // checks below would show it.
        engine->runningOrder().append(test::textCue(QStringLiteral("Welcome"), 1));
        engine->runningOrder().append(
                scriptureCue(QStringLiteral("First John"), "1 John 3:16", "KJV"));
        // The id is kept to prove later that the cue taken is this very one and not a new cue for
        // the same verse.
        const QString planned = engine->runningOrder().append(
                scriptureCue(QStringLiteral("Gospel"), "John 3:16", "KJV"));
        engine->live().goLive(0, 0);
        m_controller->setFollowMode(mode);
        // A QSignalSpy records only what is emitted after it is made, so all three are set up
        // before the line is heard.
        QSignalSpy jumped(m_controller.get(), &DetectionController::jumped);
        QSignalSpy moved(m_controller.get(), &DetectionController::autoMoved);
        QSignalSpy shown(m_controller.get(), &DetectionController::bibleDetected);

        hear({QStringLiteral("turn with me to John three sixteen")});
        // hear() only queues the line. QTRY_COMPARE runs the event loop until the verse is
        // reported, and the checks after it don't wait, so the cue change has to be done by then.
        QTRY_COMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0).at(0).toString(), QStringLiteral("John 3:16"));
        QCOMPARE(shown.at(0).at(1).toString(), kJohn316);

        // In follow mode the planned cue goes live at once, and the index 2 has to agree in three
        // places: the live state, the jumped signal and the log line.
        if (mode == follow::follow) {
            QCOMPARE(engine->live().cueIndex(), 2);
            QCOMPARE(jumped.count(), 1);
            QCOMPARE(jumped.at(0).at(0).toInt(), 2);
            QCOMPARE(moved.at(0).at(0).toString(), QStringLiteral("On screen: Gospel"));
            QVERIFY(diagnostics().contains(QStringLiteral("John 3:16 -> matched cue 2, LIVE")));
            return;
        }
        // From here on the mode is suggest or hold. Both leave Welcome live and emit no jump, but
        // the log still records that cue 2 was found and which mode held it back.
        QCOMPARE(engine->live().cueIndex(), 0);
        QCOMPARE(jumped.count(), 0);
        QVERIFY(diagnostics().contains(QStringLiteral("matched cue 2, held by ")
                                       + followModeName(mode)));
        // Hold doesn't even make an offer, so there must be no current suggestion. The return also
        // keeps this row from the lines below, which read that suggestion.
        if (mode == follow::hold) {
            QVERIFY(!m_controller->currentSuggestion());
            return;
        }
        QCOMPARE(m_controller->currentSuggestion()->text, QStringLiteral("John 3:16"));
        QCOMPARE(m_controller->currentSuggestion()->detail, QStringLiteral("Scripture"));
        // Taking the offer puts the planned cue itself live, shown by its id, and the running
        // order stays at three cues: nothing is built for a verse that already has a cue.
        m_controller->takeCurrentSuggestion();
        QCOMPARE(engine->live().liveCue()->id, planned);
        QCOMPARE(engine->runningOrder().cues().size(), 3);
    }

    // With Scripture to Program a verse without a cue gets one; without it, it is only shown.
    void unplannedReference_data()
    {
        QTest::addColumn<bool>("autoProgram");
        QTest::addColumn<follow::Mode>("mode");
        QTest::newRow("built and taken") << true << follow::follow;
        QTest::newRow("built and offered") << true << follow::suggest;
        QTest::newRow("option off") << false << follow::follow;
    }

    void unplannedReference()
    {
        QFETCH(bool, autoProgram);
        QFETCH(follow::Mode, mode);
        // Written after init() has built the controller, so the option must take effect without a
        // new controller. The lines are not heard until after this.
        QSettings().setValue(QStringLiteral("detection/autoProgramBibleRegex"), autoProgram);
        RevozoruvEngine *engine = m_fixture->engine();
        engine->runningOrder().append(test::textCue(QStringLiteral("Welcome"), 1));
        // Another translation's cue is taken only while the option is off.
        engine->runningOrder().append(
                scriptureCue(QStringLiteral("ESV reading"), "Romans 8:28", "ESV"));
        engine->live().goLive(0, 0);
        m_controller->setFollowMode(mode);
        QSignalSpy shown(m_controller.get(), &DetectionController::bibleDetected);

        hear({QStringLiteral("Romans chapter eight verse twenty eight")});
        QTRY_COMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0).at(0).toString(), QStringLiteral("Romans 8:28"));

        // With the option off the ESV cue at index 1 goes live although it is in another
        // translation, and the running order stays at two cues.
        if (!autoProgram) {
            QCOMPARE(engine->runningOrder().cues().size(), 2);
            QCOMPARE(engine->live().cueIndex(), 1);
            return;
        }
        // In suggest mode nothing is added to the running order while the offer stands: two cues
        // before it is taken, three after. From there both rows end in the same state and share
        // the checks below.
        if (mode == follow::suggest) {
            QCOMPARE(engine->runningOrder().cues().size(), 2);
            QCOMPARE(engine->live().cueIndex(), 0);
            m_controller->takeCurrentSuggestion();
        }
        QCOMPARE(engine->runningOrder().cues().size(), 3);
        QCOMPARE(engine->live().cueIndex(), 2);
        // A reference into the engine's cue list, so it must not be used after the running order
        // changes again. Nothing below changes it.
        const Cue &built = engine->runningOrder().cues().at(2);
        QVERIFY(built.id.startsWith(QStringLiteral("bible-")));
        // "bible-" is 6 characters, which leaves 8 for the rest of the id.
        QCOMPARE(built.id.size(), 14);
        QCOMPARE(built.title, QStringLiteral("Romans 8:28"));
        QCOMPARE(built.kind, CueKind::scripture);
        QCOMPARE(built.slides.size(), 1);
        QCOMPARE(built.slides.at(0).translation, QStringLiteral("KJV"));
        QCOMPARE(built.slides.at(0).reference, QStringLiteral("Romans 8:28"));
        QVERIFY(built.slides.at(0).verses.value(0).startsWith(
                QStringLiteral("28. And we know that all things work together for good")));
    }

    // A book and chapter on one line and the verse on the next make one reference.
    void referenceOverTwoLines()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        engine->runningOrder().append(test::textCue(QStringLiteral("Welcome"), 1));
        engine->runningOrder().append(scriptureCue(QStringLiteral("Gospel"), "John 3:16", "KJV"));
        engine->live().goLive(0, 0);
        QSignalSpy heard(m_controller.get(), &DetectionController::scriptureHeard);

        // A chapter alone is reported, with its flag false, but doesn't move Program. This holds
        // although the cue for John 3:16 would match chapter 3 in cueLookupComparesValues(), so
        // the chapter must be held back before any cue is taken.
        hear({QStringLiteral("please open your bibles to John chapter three")});
        QTRY_COMPARE(heard.count(), 1);
        QCOMPARE(heard.at(0).at(0).toString(), QStringLiteral("John 3"));
        QCOMPARE(heard.at(0).at(1).toBool(), false);
        QCOMPARE(engine->live().cueIndex(), 0);

        // This line holds no book and no chapter. John 3 comes from the line before, and the two
        // together give John 3:16, which takes the planned cue 1 and is reported with the flag
        // true.
        hear({QStringLiteral("and look at verse sixteen")});
        QTRY_COMPARE(heard.count(), 2);
        QCOMPARE(heard.at(1).at(0).toString(), QStringLiteral("John 3:16"));
        QCOMPARE(heard.at(1).at(1).toBool(), true);
        QCOMPARE(engine->live().cueIndex(), 1);
        // The controller keeps the full reference and the chapter after the move, so a further
        // "verse ..." can still be completed from John 3.
        QCOMPARE(m_controller->lastVerseReference().verse, 16);
        QCOMPARE(m_controller->scriptureContext().chapter, 3);
    }

    // A reference whose book was not heard never reaches Program by itself: a named chapter
    // is kept, a book without that chapter gives nothing, a verse completed from the earlier
    // reference is offered, and only while that book is recent. Each line is "seconds|text",
    // the seconds since the line before; "live" is the live cue's title after the last line.
    void referenceFromContext_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("live");
        QTest::addColumn<QString>("offered");
        const QString welcome = QStringLiteral("Welcome");
        // Ruth has four chapters, so "ruth chapter eleven verse one" names nothing. The verse must
        // not fall back on the chapter of Exodus named three seconds before either: no cue goes up
        // and no offer is made.
        QTest::newRow("book without that chapter")
                << QStringList{"0|turn with me to exodus chapter twenty",
                               "3|and ruth chapter eleven verse one"}
                << welcome << QString();
        // The same words with a book that has an eleventh chapter go straight to Program. The rows
        // marked "heard" differ from the row before them in the book alone, which shows that the
        // missing or impossible book is what held the verse back.
        QTest::newRow("book without that chapter, heard")
                << QStringList{"0|turn with me to exodus chapter twenty",
                               "3|and hebrews chapter eleven verse one"}
                << "Hebrews 11:1" << QString();
        // Chapter 4 was said, so the verse isn't moved to the earlier chapter as Luke 15:13. As
        // its book wasn't heard, Luke 4:13 isn't offered either, and Luke 15:11 stays live.
        QTest::newRow("named chapter kept")
                << QStringList{"0|luke chapter fifteen beginning at verse eleven",
                               "3|and chapter four verse thirteen"}
                << "Luke 15:11" << QString();
        QTest::newRow("named chapter kept, book heard")
                << QStringList{"0|luke chapter fifteen beginning at verse eleven",
                               "3|and philippians chapter four verse thirteen"}
                << "Philippians 4:13" << QString();
        // 2 Timothy has four chapters, so chapter 29 can't belong to it. The line gives nothing,
        // and isn't cut down to verse 11 of chapter 3.
        QTest::newRow("named chapter beyond the book")
                << QStringList{"0|second timothy chapter three",
                               "3|in chapter twenty nine verse eleven"}
                << welcome << QString();
        QTest::newRow("named chapter beyond the book, heard")
                << QStringList{"0|second timothy chapter three",
                               "3|in jeremiah chapter twenty nine verse eleven"}
                << "Jeremiah 29:11" << QString();
        // The number right before "verse" counts as a chapter even without the word "chapter".
        // "fourteen verse six" is thus not Ephesians 2:6, which a reader of "verse six" alone
        // would get from the context.
        QTest::newRow("chapter number before the verse")
                << QStringList{"0|ephesians chapter two", "3|for fourteen verse six"} << welcome
                << QString();
        QTest::newRow("chapter number before the verse, heard")
                << QStringList{"0|ephesians chapter two", "3|john fourteen verse six"}
                << "John 14:6" << QString();
        // Eight seconds after the chapter the verse is completed to John 3:16, but with the book
        // taken from the context it is offered and doesn't go live.
        QTest::newRow("verse completed from context")
                << QStringList{"0|john chapter three", "8|verse sixteen"} << welcome
                << "John 3:16";
        // The same two lines two seconds apart: the book still counts as heard together with the
        // verse, so John 3:16 goes straight to Program and no offer is left.
        QTest::newRow("verse with its book in the window")
                << QStringList{"0|john chapter three", "2|verse sixteen"} << "John 3:16"
                << QString();
        // This row and the next fix the limit for completing a verse from its context: at 30
        // seconds there is still an offer, at 31 there is none.
        QTest::newRow("verse 30 s after its book")
                << QStringList{"0|john chapter three", "30|verse sixteen"} << welcome
                << "John 3:16";
        QTest::newRow("verse 31 s after its book")
                << QStringList{"0|john chapter three", "31|verse sixteen"} << welcome
                << QString();
        QTest::newRow("verse long after its book")
                << QStringList{"0|john chapter three", "45|verse sixteen"} << welcome
                << QString();
        // As heard in the whole service: "Isaiah forty, verse thirty one" with its book lost,
        // then "First Corinthians thirteen, verse four" with its book lost.
        QTest::newRow("verse after another chapter named without its book")
                << QStringList{"0|romans eight twenty eight reminds us",
                               "12|a forty verse thirty one",
                               "10|verse four tells us that love is patient and kind"}
                << "Romans 8:28" << QString();
        // Chapter 8 is the chapter of Romans 8:28, so naming it again without the book keeps the
        // context, and "verse four" is offered as Romans 8:4. In the row before, "forty" broke the
        // link to Romans 8 and the same verse gave nothing. The last offer counts here, not the
        // one the middle line may bring.
        QTest::newRow("verse after the same chapter named without its book")
                << QStringList{"0|romans eight twenty eight reminds us",
                               "12|eight verse thirty one", "10|verse four tells us"}
                << "Romans 8:28" << "Romans 8:4";
        // A range is completed like a single verse: Isaiah 40 comes from eight seconds before, so
        // 40:1-3 is offered while 40:1 stays live.
        QTest::newRow("range completed from context")
                << QStringList{"0|isaiah chapter forty verse one", "8|verses one to three"}
                << "Isaiah 40:1" << "Isaiah 40:1-3";
        // Its verse still on screen: the range is read against the passage shown.
        QTest::newRow("range long after its book")
                << QStringList{"0|isaiah chapter forty verse one", "45|verses one to three"}
                << "Isaiah 40:1-3" << QString();
        // Isaiah does have a chapter 12, yet 12:1-3 isn't offered: a chapter named without its
        // book isn't joined to the earlier book, for a range as for a single verse.
        QTest::newRow("range in a named chapter")
                << QStringList{"0|isaiah chapter forty verse one",
                               "8|chapter twelve verses one to three"}
                << "Isaiah 40:1" << QString();
        QTest::newRow("range in a named chapter, heard")
                << QStringList{"0|isaiah chapter forty verse one",
                               "8|hebrews chapter twelve verses one to three"}
                << "Hebrews 12:1-3" << QString();
    }

    void referenceFromContext()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, live);
        QFETCH(QString, offered);
        RevozoruvEngine *engine = welcomeLiveSendingVerses();
        QSignalSpy suggested(m_controller.get(), &DetectionController::suggested);
        hearTimed(lines);
        QCOMPARE(engine->runningOrder().cues().at(engine->live().cueIndex()).title, live);
        // The latest offer is compared, so a row may bring several on the way. The test for an
        // empty spy comes first because last() must not be called on an empty list.
        QCOMPARE(suggested.isEmpty() ? QString() : suggested.last().at(0).toString(), offered);
        m_controller->stop();
    }

    // An announced reading goes up, and the verses read aloud after it move Program through
    // the passage's slides as the reader goes.
    void readingFollowed()
    {
        RevozoruvEngine *engine = welcomeLiveSendingVerses();
        // "verse is" stands where "verses" would be, and the range 16 to 18 has to be understood
        // all the same.
        hearTimed({QStringLiteral("0|our reading is from john chapter three verse is sixteen to "
                                  "eighteen")});
        QCOMPARE(engine->runningOrder().cues().size(), 2);
        // Refers into the engine's cue list and is used only before further lines are heard, since
        // these could change the list.
        const Cue &reading = engine->runningOrder().cues().at(1);
        QCOMPARE(reading.title, QStringLiteral("John 3:16-18"));
        // One slide for each verse: 16 is slide 0, 17 is slide 1 and 18 is slide 2.
        QCOMPARE(reading.slides.size(), 3);
        QCOMPARE(engine->live().cueIndex(), 1);
        QCOMPARE(engine->live().slideIndex(), 0);

        const QStringList read{
                "4|" + kJohn316,
                "4|For God sent not his Son into the world to condemn the world; but that the "
                "world through him might be saved.",
                "4|He that believeth on him is not condemned: but he that believeth not is "
                "condemned already, because he hath not believed in the name of the only "
                "begotten Son of God."};
        // A verse read to its end puts up the next one, which the reader goes on with.
        const QList<int> shown{1, 2, 2};
        // Slide 0 is up at the start. Verse 16 read whole brings up slide 1, verse 17 brings up
        // slide 2, and after verse 18 there is no further slide, so 2 stays. The lines go in one
        // by one so that each step is checked before the next line.
        for (int i = 0; i < read.size(); ++i) {
            hearTimed({read.at(i)});
            QCOMPARE(engine->live().cueIndex(), 1);
            QCOMPARE(engine->live().slideIndex(), shown.at(i));
        }
        // Following a reading moves between the slides of its cue; the verses read aloud must not
        // add cues of their own.
        QCOMPARE(engine->runningOrder().cues().size(), 2);
        m_controller->stop();
    }

    // The verse before, heard whole in the lines before a new one, does not step the reading
    // back.
    void readingNotSteppedBackByTheVerseBefore()
    {
        RevozoruvEngine *engine = welcomeLiveSendingVerses();
        hearTimed({QStringLiteral("0|our reading is from psalm twenty three verses one to four")});
        QCOMPARE(engine->runningOrder().cues().at(engine->live().cueIndex()).title,
                 QStringLiteral("Psalms 23:1-4"));
        // The first line begins verse 2, which is slide 1. The second ends the same verse with
        // "waters" misheard as "my tears", and reaching the end of the verse moves on to verse 3,
        // slide 2.
        hearTimed({QStringLiteral("4|he maketh me to lie down in green pastures"),
                   QStringLiteral("2|he leadeth me beside the still my tears")});
        QCOMPARE(engine->live().slideIndex(), 2);
        // "he leadeth me" stands in verse 2 as well as in verse 3. With all of verse 2 still in
        // the lines just heard, this could be taken for verse 2 again and go back to slide 1; it
        // has to stay at 2.
        hearTimed({QStringLiteral("2|he leadeth me and have righteousness")});
        QCOMPARE(engine->live().slideIndex(), 2);
        m_controller->stop();
    }

    void verseEndMisheard_data()
    {
        QTest::addColumn<QString>("heard");
        QTest::addColumn<int>("shown");
        // Holds verse 16 up to its last word, "life", which the first two rows replace by
        // something misheard.
        const QString read = QStringLiteral("for god so loved the world that he gave his only "
                                            "begotten son that whosoever believeth in him should "
                                            "not perish but have everlasting ");
        QTest::newRow("last word misheard") << read + "light" << 1;
        QTest::newRow("last word heard as two") << read + "my tears" << 1;
        // Cut off before "but have", the line ends at "should not perish". Too much of the verse
        // is missing for it to count as read to its end, so slide 0 stays.
        QTest::newRow("stopped short of the end") << read.left(read.indexOf("but have")) << 0;
    }

    // A verse of the live passage read to its end steps on to the next one when the recogniser
    // got its last word wrong.
    void verseEndMisheard()
    {
        QFETCH(QString, heard);
        QFETCH(int, shown);
        RevozoruvEngine *engine = welcomeLiveSendingVerses();
        hearTimed({QStringLiteral("0|our reading is from john chapter three verses sixteen to "
                                  "eighteen")});
        QCOMPARE(engine->runningOrder().cues().at(engine->live().cueIndex()).title,
                 QStringLiteral("John 3:16-18"));
        // The four seconds are the pause after the announcement, in the "seconds|text" form that
        // hearTimed() takes.
        hearTimed({"4|" + heard});
        QCOMPARE(engine->live().slideIndex(), shown);
        m_controller->stop();
    }

    // Long after the announcement, the first words of each verse of the passage on Program step
    // to it, and the end of the verse shown steps on to the next.
    void readingStepsOnFirstWords()
    {
        RevozoruvEngine *engine = welcomeLiveSendingVerses();
        hearTimed({QStringLiteral("0|our reading is from john chapter three verses sixteen to "
                                  "eighteen")});
        QCOMPARE(engine->live().cueIndex(), 1);
        QCOMPARE(engine->live().slideIndex(), 0);
        // The end of verse 17 heard while 17 is shown moves on to 18; heard again once 18 is
        // being read, it moves nothing back.
        const QList<std::pair<QString, int>> read{
                {"15|for god sent not his son into the world to condemn the world", 1},
                {"3|but that the world through him might be saved", 2},
                {"4|he that believeth on him is not condemned", 2},
                {"3|but that the world through him might be saved", 2}};
        // The reading is checked as cue 1 throughout, behind Welcome at 0. The slides go 0, 1, 2,
        // 2, 2: the first words of verse 17 bring up slide 1, its last words slide 2, and the two
        // lines after that change nothing.
        readAloud(read);
        // A failed QCOMPARE inside readAloud() returns from the helper, not from this function, so
        // the test has to look for the failure itself and stop.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(engine->runningOrder().cues().size(), 2);
        m_controller->stop();
    }

    // Straight after a hymn, with the hymn still locked: once the room is heard speaking, the
    // announced reading goes up and the verses read aloud step it; the song lock stays.
    void readingAfterALockedSong()
    {
        QSettings().setValue(QStringLiteral("detection/autoProgramBibleRegex"), true);
        RevozoruvEngine *engine = m_fixture->engine();
        engine->runningOrder().append(test::amazingGrace());
        engine->live().goLive(0, 0);
        m_controller->start();
        // Makes the song at cue 0 the locked one, which the next line confirms. The rest of the
        // test depends on starting from that lock.
        m_controller->takeSong(0, 0.9, {}, QStringLiteral("amazing grace"));
        QCOMPARE(m_controller->lockedSongCue(), 0);
        auto *transcriber = static_cast<test::TestTranscriber *>(m_controller->transcriber());
        // queueRoom() only queues the change, so the test waits until the controller reports
        // speech. Announced before that, the reading would be heard while the controller still
        // takes the room to be singing or doesn't know.
        transcriber->queueRoom(true);
        QTRY_COMPARE(m_controller->heardScene(), AudioScene::churchSpeech);

        hearTimed({QStringLiteral("0|our reading is from john chapter three verses sixteen to "
                                  "eighteen")});
        QCOMPARE(engine->runningOrder().cues().size(), 2);
        QCOMPARE(engine->runningOrder().cues().at(1).title, QStringLiteral("John 3:16-18"));
        // The song is cue 0 and the reading built behind it is cue 1, the index that readAloud()
        // expects.
        QCOMPARE(engine->live().cueIndex(), 1);
        QCOMPARE(engine->live().slideIndex(), 0);
        const QList<std::pair<QString, int>> read{
                {"15|for god sent not his son into the world to condemn the world", 1},
                {"3|but that the world through him might be saved", 2},
                {"4|he that believeth on him is not condemned", 2}};
        readAloud(read);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(engine->runningOrder().cues().size(), 2);
        // Program has moved to the reading and through its slides, yet the lock still names the
        // song's cue 0. Going live with a passage must not clear it.
        QCOMPARE(m_controller->lockedSongCue(), 0);
        m_controller->stop();
    }

    // A verse read aloud goes up by itself; the reader goes on, and the next verse goes up
    // with the rest of the chapter, which is then followed to a verse further on.
    void readingOnFromAVerseReadAloud()
    {
        RevozoruvEngine *engine = welcomeLiveSendingVerses();
        // Looks up the live cue at each call, since hearing a line can add a cue and move the live
        // index.
        const auto liveTitle
                = [engine] { return engine->runningOrder().cues().at(engine->live().cueIndex()).title; };
        // Verse 1 is recognised by its words alone, with no book or chapter said, and goes up as a
        // cue for that single verse.
        hearTimed({QStringLiteral("0|the lord is my shepherd i shall not want")});
        QCOMPARE(liveTitle(), QStringLiteral("Psalms 23:1"));
        // The start of verse 2 follows on from the live verse 1. Psalm 23 has six verses, so the
        // new cue holds 2-6, and its slide 0 is verse 2.
        hearTimed({QStringLiteral("4|he maketh me to lie down in green pastures")});
        QCOMPARE(liveTitle(), QStringLiteral("Psalms 23:2-6"));
        QCOMPARE(engine->live().slideIndex(), 0);
        // These are words of verse 4, two verses past the start of the cue, so slide 2. Verse 3 is
        // skipped without being read, and no new cue is needed because 4 lies within 2-6.
        hearTimed({QStringLiteral("4|yea though i walk through the valley of the shadow of "
                                  "death")});
        QCOMPARE(liveTitle(), QStringLiteral("Psalms 23:2-6"));
        QCOMPARE(engine->live().slideIndex(), 2);
        m_controller->stop();
    }

    void verseReadInPieces_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("live");
        // The two halves of verse 1 come one second apart and are joined. The announcement lost
        // the name of the book, so the cue holds the single verse; in
        // readingOfAChapterNamedAlone() the same verse after a recognised chapter brings up all of
        // 1-6.
        QTest::newRow("after a misheard announcement")
                << QStringList{"0|our aim is why is that twenty three", "1|verses one to fly",
                               "2|the lord is my shepherd", "1|i shall not want"}
                << "Psalms 23:1";
        // Each piece alone holds too little of the verse to take it.
        QTest::newRow("in three pieces")
                << QStringList{"0|and haste the when faith shall sight", "1|he restoreth my soul",
                               "2|he leadeth me in the paths",
                               "2|of righteousness for his name's sake"}
                << "Psalms 23:3";
        // The same two halves of verse 1, but with other words said between them. The pieces have
        // to follow one another directly, so nothing goes up.
        QTest::newRow("a sentence of the sermon between")
                << QStringList{"0|the lord is my shepherd", "2|and that is the heart of it",
                               "2|i shall not want"}
                << "Welcome";
    }

    // A verse read aloud that the recogniser gives in two or three lines is taken whole.
    void verseReadInPieces()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, live);
        RevozoruvEngine *engine = welcomeLiveSendingVerses();
        hearTimed(lines);
        QCOMPARE(engine->runningOrder().cues().at(engine->live().cueIndex()).title, live);
        m_controller->stop();
    }

    void readingOfAChapterNamedAlone_data()
    {
        // "lines" are ended lines with their pauses. "running" holds words of a line still being
        // said, heard after them, and is empty when a row has none.
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("live");
        QTest::addColumn<int>("slide");
        // As heard in the whole service: the verses of the announcement lost.
        QTest::newRow("verse read to its end")
                << QStringList{"0|our reading this why is psalm twenty three",
                               "1|verses ninety four", "1|the lord is my shepherd",
                               "1|i shall not mine"}
                << QString() << "Psalms 23:1-6" << 1;
        // Under load, its book heard as "cell" after another book's name.
        QTest::newRow("psalm heard as cell")
                << QStringList{"0|acts are his cell twenty three", "1|verses one to fly",
                               "1|the lord is my shepherd", "1|i shall not mine"}
                << QString() << "Psalms 23:1-6" << 1;
        // The line stops before the last word, "want", so the verse is begun but not ended and
        // slide 0 stays up. In the two rows before, "i shall not mine" reaches the end with its
        // last word misheard, and that moves on to slide 1.
        QTest::newRow("verse begun") << QStringList{"0|our reading is from psalm twenty three",
                                                    "2|the lord is my shepherd i shall not"}
                                     << QString() << "Psalms 23:1-6" << 0;
        // The recogniser's line not yet ended.
        QTest::newRow("verse begun in the running line")
                << QStringList{"0|our reading this why is psalm twenty three"}
                << "the lord is my shepherd" << "Psalms 23:1-6" << 0;
        // A reading mostly begins at the first verse: its first four words are enough.
        QTest::newRow("the first verse begun in the running line")
                << QStringList{"0|our reading this why is psalm twenty three"}
                << "the lord is my set" << "Psalms 23:1-6" << 0;
        // Four words are enough for the first verse of the chapter only. These four begin verse 2,
        // so the running line must hold more before anything goes up.
        QTest::newRow("too little of it in the running line")
                << QStringList{"0|our reading this why is psalm twenty three"}
                << "he maketh me to" << "Welcome" << 0;
        // The first four words of the verse have to begin the running line. Here "so" comes before
        // them, as it may in any sentence of a sermon.
        QTest::newRow("the first verse's words within the line")
                << QStringList{"0|our reading this why is psalm twenty three"}
                << "so the lord is my" << "Welcome" << 0;
        // These are the first words of Numbers 1:1, but the same wording begins many other verses,
        // so they don't prove that the reading has started.
        QTest::newRow("the first verse's words common wording")
                << QStringList{"0|our reading is from numbers chapter one"}
                << "and the lord spake" << "Welcome" << 0;
        // The chapter was named forty seconds before, too long ago for a few words of a running
        // line to be read against it.
        QTest::newRow("the running line long after")
                << QStringList{"0|our reading is from psalm twenty three", "40|and so"}
                << "the lord is my shepherd" << "Welcome" << 0;
        // "verses one to four" heard with one number: no verse goes up by itself.
        QTest::newRow("a range heard with its end lost")
                << QStringList{"0|our reading this why is psalm twenty three", "1|verses five"}
                << QString() << "Welcome" << 0;
        // "verses one to four" heard without its "to": the range, as far as the chapter goes.
        QTest::newRow("a range heard with its to lost")
                << QStringList{"0|our reading this why is psalm twenty three", "1|verses one four"}
                << QString() << "Psalms 23:1-4" << 0;
        // Heard as 5 to 9, the range would run past verse 6, the last of Psalm 23. The numbers
        // were misheard, and the range isn't cut to 5-6 but dropped.
        QTest::newRow("a range heard with its to lost past the chapter")
                << QStringList{"0|our reading this why is psalm twenty three", "1|verses five nine"}
                << QString() << "Welcome" << 0;
        // After forty seconds the chapter no longer counts, but the verse is whole enough to be
        // known by its words. It goes up alone, without the rest of the chapter.
        QTest::newRow("the chapter named long before")
                << QStringList{"0|our reading is from psalm twenty three",
                               "40|the lord is my shepherd i shall not want"}
                << QString() << "Psalms 23:1" << 0;
        // The words belong to Psalm 23 while Psalm 22 was named. The verse heard wins over the
        // chapter announced, and as the two don't agree it goes up alone.
        QTest::newRow("a verse of another chapter")
                << QStringList{"0|our reading is from psalm twenty two",
                               "2|the lord is my shepherd i shall not want"}
                << QString() << "Psalms 23:1" << 0;
    }

    // A chapter named alone, then read from word for word: the verse goes up with the rest of
    // the chapter, so the reading steps on from slide to slide.
    void readingOfAChapterNamedAlone()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, running);
        QFETCH(QString, live);
        QFETCH(int, slide);
        RevozoruvEngine *engine = welcomeLiveSendingVerses();
        hearTimed(lines);
        // Comes after the ended lines, since the running words are judged against the chapter
        // these lines named.
        if (!running.isEmpty())
            runningLine(running);
        QCOMPARE(engine->runningOrder().cues().at(engine->live().cueIndex()).title, live);
        QCOMPARE(engine->live().slideIndex(), slide);
        // Applies to the rows whose cue holds 1-6 and that came to it by ended lines. The whole of
        // verse 2 is read, and its end moves on to verse 3, slide 2, whether slide 0 or 1 was up
        // before.
        if (live.endsWith(QLatin1String("-6")) && running.isEmpty()) {
            hearTimed({QStringLiteral("2|he maketh me to lie down in green pastures he leadeth "
                                      "me beside the still waters")});
            QCOMPARE(engine->live().slideIndex(), 2);
            // The running line holds the end of verse 3 and the first words of verse 4, which is
            // slide 3.
            runningLine(QStringLiteral("for his name's sake yea though i walk through"));
            QCOMPARE(engine->live().slideIndex(), 3);
        }
        m_controller->stop();
    }

    // A chapter named in the sermon, its verse lost: the words said after it that one verse
    // of it alone holds offer that verse; nothing goes up by itself.
    void verseSaidAfterItsChapter_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("offered");
        // As heard over the piano: "verse twelve" heard as "for spoil".
        const QStringList named{"0|psalm one hundred and three", "1|for spoil"};
        // "far" and "transgressions" are both in verse 12, and they come in two different lines,
        // so the words have to be gathered over the lines after the chapter.
        QTest::newRow("its words in two lines")
                << named
                           + QStringList{"2|says that thus far less than these",
                                         "3|our transgressions for cause"}
                << "Psalms 103:12";
        // "far" and "so" alone are too common to point to verse 12, so the chapter remains the
        // last thing heard.
        QTest::newRow("common words of it alone")
                << named
                           + QStringList{"2|says that thus far less than these",
                                         "3|so on out a dream"}
                << "Psalms 103";
        // The same words as in the first row, but the first of them come twelve seconds after "for
        // spoil" and not two, which is too late to belong to the chapter.
        QTest::newRow("said long after")
                << named
                           + QStringList{"12|says that thus far less than these",
                                         "3|our transgressions for cause"}
                << "Psalms 103";
        // "heal" and "diseases" are verse 3's, "iniquities" verses 3's and 10's.
        QTest::newRow("words of two verses")
                << named + QStringList{"2|who healeth all thy diseases", "2|our transgressions"}
                << "Psalms 103:3";
        // The verse was named with its chapter, so there is nothing to work out, and its words
        // heard afterwards leave 103:12 as it is.
        QTest::newRow("its verse heard")
                << QStringList{"0|psalm one hundred and three verse twelve",
                               "2|our transgressions far from us"}
                << "Psalms 103:12";
    }

    void verseSaidAfterItsChapter()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, offered);
        // Unlike in the tests that use welcomeLiveSendingVerses(), the option is off, so the setup
        // is written out here.
        QSettings().setValue(QStringLiteral("detection/autoProgramBibleRegex"), false);
        RevozoruvEngine *engine = m_fixture->engine();
        engine->runningOrder().append(test::textCue(QStringLiteral("Welcome"), 1));
        engine->live().goLive(0, 0);
        QSignalSpy heard(m_controller.get(), &DetectionController::scriptureHeard);
        hearTimed(lines);
        QCOMPARE(engine->runningOrder().cues().at(engine->live().cueIndex()).title,
                 QStringLiteral("Welcome"));
        // The last reference reported by scriptureHeard is compared. A row that expects "Psalms
        // 103" therefore says that after the chapter itself no verse was reported.
        QCOMPARE(heard.isEmpty() ? QString() : heard.last().at(0).toString(), offered);
        m_controller->stop();
    }

    // "verse nine" after another book was named, its chapter lost, is not a verse of the
    // chapter on screen.
    void verseAfterAnotherBookNamed_data()
    {
        QTest::addColumn<QStringList>("between");
        QTest::addColumn<QString>("shown"); // put up or offered
        // As heard in a hall, twelve seconds on.
        const QStringList heard{"2|you and as fear", "2|seventeen the line",
                                "4|verse that said that i have not given us a spirit", "0|here",
                                "2|let me"};
        // "joshua chapter line" names a book but no usable chapter. That is enough to end the use
        // of Galatians 5, so "verse nine" thirteen seconds after it is neither put up nor offered.
        QTest::newRow("another book, its chapter lost")
                << heard + QStringList{"2|joshua chapter line"} << "nothing";
        // The pauses are the same and so are the lines, except that no other book is named.
        // Galatians 5 still counts, and "verse nine" becomes 5:9.
        QTest::newRow("no book") << heard + QStringList{"2|the fruit of the spirit"}
                                 << "Galatians 5:9";
    }

    void verseAfterAnotherBookNamed()
    {
        QFETCH(QStringList, between);
        QFETCH(QString, shown);
        RevozoruvEngine *engine = welcomeLiveSendingVerses();
        hearTimed({QStringLiteral("0|in galatians five eighteen")});
        QCOMPARE(engine->runningOrder().cues().at(engine->live().cueIndex()).title,
                 QStringLiteral("Galatians 5:18"));
        // Made after Galatians 5:18 went live, so that an offer from the first line can't be taken
        // for one from the lines that follow.
        QSignalSpy suggested(m_controller.get(), &DetectionController::suggested);
        hearTimed(between + QStringList{QStringLiteral("1|and verse nine")});
        const QString live = engine->runningOrder().cues().at(engine->live().cueIndex()).title;
        // A new live cue counts first, then the latest offer, and "nothing" stands for neither.
        // The row thus doesn't say whether the verse went up or was offered.
        QCOMPARE(live != QLatin1String("Galatians 5:18") ? live
                 : suggested.isEmpty()                   ? QStringLiteral("nothing")
                                                         : suggested.last().at(0).toString(),
                 shown);
        m_controller->stop();
    }

    // The running words of the line's own utterance named a whole reference that its ended line
    // lost: the reference is heard from them. "from" is where the running words' utterance
    // began; the ended line is heard from 20.4 s to 23.6 s.
    void referenceOnlyTheRunningWordsHeld_data()
    {
        QTest::addColumn<QStringList>("running");
        QTest::addColumn<double>("from");
        QTest::addColumn<QString>("ended");
        QTest::addColumn<QString>("live");
        const QString lost = QStringLiteral("jesus said i'm not a five minute blessed are the "
                                            "peacemakers");
        // The running words began at 20.0 s, just before the ended line's 20.4 s, so both are the
        // same utterance. The ended line has "a five minute" where the reference was, and Matthew
        // 5:9 is taken from the running words.
        QTest::newRow("lost in the ended line")
                << QStringList{"jesus said in matthew five nine blessed are the"} << 20.0 << lost
                << "Matthew 5:9";
        // Here "nine" is the last word heard so far, with nothing after it to show that the number
        // was complete, so the reference isn't taken.
        QTest::newRow("its verse the running words' last")
                << QStringList{"jesus said in matthew five nine"} << 20.0 << lost << "Welcome";
        // The running words began at 24.0 s, after the ended line was over at 23.6 s. They belong
        // to a later utterance and can't fill a gap in this one.
        QTest::newRow("of a later utterance")
                << QStringList{"jesus said in matthew five nine blessed are the"} << 24.0 << lost
                << "Welcome";
        // The ended line names Matthew 5:8 itself, so it wins over the 5:9 of the running words.
        QTest::newRow("the ended line names its own")
                << QStringList{"jesus said in matthew five nine blessed are the"} << 20.0
                << "jesus said in matthew five eight blessed are the peacemakers" << "Matthew 5:8";
        // As heard in the service: the running words changed the verse to a word, and the
        // ended line lost book and verse.
        const QStringList changed{"jesus said in matthew five nine lest at peace",
                                  "jesus said in matthew five nine lest at peace maker"};
        const QString endedChanged
                = QStringLiteral("jesus sent him that if i mine lasted peacemakers");
        // Two versions of the running words had "matthew five nine"; the third has "mine" for the
        // verse but keeps book and chapter. A verse changed into a word that is no number doesn't
        // take back the earlier one.
        QTest::newRow("its verse then changed to a word")
                << changed + QStringList{"jesus said in matthew five mine lasted peacemakers"}
                << 20.0 << endedChanged << "Matthew 5:9";
        // The last version says "mark" where the earlier ones said "matthew". The book itself was
        // changed, so the earlier reference no longer holds.
        QTest::newRow("its book then changed")
                << changed + QStringList{"jesus said in mark five mine lasted peacemakers"} << 20.0
                << endedChanged << "Welcome";
        // "math" isn't a book, so the last version has no book to bear out the earlier Matthew
        // 5:9, and nothing goes up.
        QTest::newRow("its book then lost")
                << changed + QStringList{"jesus said in math five mine lasted peacemakers"} << 20.0
                << endedChanged << "Welcome";
    }

    void referenceOnlyTheRunningWordsHeld()
    {
        QFETCH(QStringList, running);
        QFETCH(double, from);
        QFETCH(QString, ended);
        QFETCH(QString, live);
        RevozoruvEngine *engine = welcomeLiveSendingVerses();
        m_controller->start();
        auto *transcriber = static_cast<test::TestTranscriber *>(m_controller->transcriber());
        QSignalSpy partials(m_controller.get(), &DetectionController::transcriptPartial);
        QSignalSpy finals(m_controller.get(), &DetectionController::transcriptFinal);
        // Only the start is filled in, since running words belong to a line that hasn't ended yet.
        LineTiming runningTiming;
        runningTiming.start = from;
        for (const QString &words : running) {
            // Counts from the number of partials before this one and waits for one more. Each
            // version of the running words has therefore arrived before the next is queued, as the
            // rows depend on their order.
            const qsizetype before = partials.count();
            transcriber->queuePartial(words, runningTiming);
            QTRY_COMPARE(partials.count(), before + 1);
        }
        LineTiming endedTiming;
        endedTiming.start = 20.4;
        endedTiming.end = 23.6;
        transcriber->queueLine(ended, endedTiming);
        // The ended line is the only one queued, so one final transcript means that it has been
        // handled and the live cue can be checked.
        QTRY_COMPARE(finals.count(), 1);
        QCOMPARE(engine->runningOrder().cues().at(engine->live().cueIndex()).title, live);
        m_controller->stop();
    }

    void readingFollowedOnTheRunningLine_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("running");
        QTest::addColumn<int>("slide");
        const QString announced = QStringLiteral("0|our reading is from john chapter three "
                                                 "verses sixteen to eighteen");
        // The words hold part of verse 16 and then the first words of verse 17, so the passage
        // steps on to slide 1 before the line has ended.
        QTest::newRow("the next verse begun") << QStringList{announced}
                                              << "so loved the world for god sent not his" << 1;
        // These words belong to verse 16, already on screen, although "for god" also begins verse
        // 17.
        QTest::newRow("still the verse on screen")
                << QStringList{announced} << "for god so loved the world that he" << 0;
        // "for god sent" is a run of three words from verse 17, too short to step on.
        QTest::newRow("one run of the next verse")
                << QStringList{announced} << "everlasting life for god sent" << 0;
        // The ended lines take the passage to slide 2, verse 18, the last one. The running words
        // are from verse 19, which the cue doesn't hold, so slide 2 stays and no cue is added.
        QTest::newRow("past the passage's last verse")
                << QStringList{announced, "15|for god sent not his son into the world",
                               "3|he that believeth on him is not condemned but he that believeth "
                               "not is condemned already"}
                << "and this is the condemnation that light is come" << 2;
    }

    // A recogniser that gives its lines seconds late: the words it has heard so far of the
    // verse after the one on screen step the passage on, never past its end; the ended line,
    // which holds the end of the verse before too, does not take it back.
    void readingFollowedOnTheRunningLine()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, running);
        QFETCH(int, slide);
        RevozoruvEngine *engine = welcomeLiveSendingVerses();
        hearTimed(lines);
        QCOMPARE(engine->runningOrder().cues().at(engine->live().cueIndex()).title,
                 QStringLiteral("John 3:16-18"));
        runningLine(running);
        QCOMPARE(engine->live().slideIndex(), slide);
        QCOMPARE(engine->runningOrder().cues().size(), 2);
        // The row that stepped on also hears the line ended. It holds the end of verse 16 and the
        // start of verse 17, and must not bring slide 0 back.
        if (slide == 1) {
            hearTimed({QStringLiteral("1|that he gave his only begotten son that whosoever "
                                      "believeth in him should not perish but have everlasting "
                                      "life for god sent not his son")});
            QCOMPARE(engine->live().slideIndex(), 1);
        }
        m_controller->stop();
    }

    void readingStepsAtTheEndOfAVerse_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("running");
        QTest::addColumn<int>("slide");
        const QString announced
                = QStringLiteral("0|our reading is from psalm twenty three verses one to four");
        // The running words hold verse 1 up to its last word, so verse 2, slide 1, comes up at
        // once without waiting for the line to end.
        QTest::newRow("the running line at the verse's end")
                << QStringList{announced} << "the lord is my shepherd i shall not want" << 1;
        // Several words are wrong, "nice chapter" for "my shepherd" and "mine" for "want", but the
        // line still runs from the beginning of verse 1 to its end.
        QTest::newRow("its last word misheard")
                << QStringList{announced} << "the lord is nice chapter i shall not mine" << 1;
        // The first half of the verse was an ended line, the last two words are in the running
        // one. They count as the end because the rest of the verse came just before.
        QTest::newRow("the end in a line of its own")
                << QStringList{announced, "3|the lord is my shepherd"} << "not want" << 1;
        // The same two words with nothing of the verse before them don't count as its end, so
        // slide 0 stays.
        QTest::newRow("the end alone") << QStringList{announced} << "not want" << 0;
        // As heard in the whole service: the verse's end in a line too short to be matched.
        QTest::newRow("the ended line of a verse in pieces")
                << QStringList{announced,
                               "4|he maketh me to lie down in green pastures he leadeth me "
                               "beside the still waters",
                               "2|he leadeth me in paths of righteousness", "1|or his name's sake"}
                << QString() << 3;
        // Nine seconds after the first half, "not want" is no longer taken for the end of the
        // verse, and the speaker may well be saying something else.
        QTest::newRow("its end words long after the verse")
                << QStringList{announced, "3|the lord is my shepherd", "9|and i do not want"}
                << QString() << 0;
    }

    // The end of the verse on screen steps on to the next verse, before the reader is
    // into it; the ended line of that verse does not take it back.
    void readingStepsAtTheEndOfAVerse()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, running);
        QFETCH(int, slide);
        RevozoruvEngine *engine = welcomeLiveSendingVerses();
        hearTimed(lines);
        QCOMPARE(engine->runningOrder().cues().at(engine->live().cueIndex()).title,
                 QStringLiteral("Psalms 23:1-4"));
        if (!running.isEmpty())
            runningLine(running);
        QCOMPARE(engine->live().slideIndex(), slide);
        // Applies to the rows where the running line stepped on. The ended line, now without
        // "want", looks like verse 1 not yet read to its end, and must not bring back slide 0.
        if (!running.isEmpty() && slide == 1) {
            // Its last words lost from the ended line.
            hearTimed({QStringLiteral("1|the lord is my shepherd i shall not")});
            QCOMPARE(engine->live().slideIndex(), 1);
        }
        QCOMPARE(engine->runningOrder().cues().size(), 2);
        m_controller->stop();
    }

    // A range heard after its first verse completes the cue built for that verse.
    void rangeCompletesBuiltCue()
    {
        QSettings().setValue(QStringLiteral("detection/autoProgramBibleRegex"), true);
        // With this setting the reference stands on the last slide of a cue only, which the checks
        // on slides 0 and 2 rely on. It is written before the cue is built.
        QSettings().setValue(QStringLiteral("bible/referenceMode"), QStringLiteral("last"));
        RevozoruvEngine *engine = m_fixture->engine();
        engine->runningOrder().append(test::textCue(QStringLiteral("Welcome"), 1));
        // Built from a single verse with no earlier reference, so the third argument is empty.
        // This cue is the one that the range below has to extend.
        QVERIFY(m_controller->takeScripture(QStringLiteral("John 3:16"),
                                            ref(QStringLiteral("John"), 3, 16), std::nullopt,
                                            true));
        QCOMPARE(engine->runningOrder().cues().size(), 2);
        // Copied, not referred to, because the cue itself is about to be changed.
        const QString builtId = engine->runningOrder().cues().at(1).id;
        QCOMPARE(engine->live().cueIndex(), 1);

        // Now the third argument gives the earlier reference, John 3:16, which begins at the same
        // verse as the range and whose cue is live. The cue is filled up in place: still two cues,
        // the same id, a new title and three slides.
        QVERIFY(m_controller->takeScripture(QStringLiteral("John 3:16 to 18"),
                                            ref(QStringLiteral("John"), 3, 16, 18),
                                            ref(QStringLiteral("John"), 3, 16), true));
        QCOMPARE(engine->runningOrder().cues().size(), 2);
        QCOMPARE(engine->live().cueIndex(), 1);
        const Cue &cue = engine->runningOrder().cues().at(1);
        QCOMPARE(cue.id, builtId);
        QCOMPARE(cue.title, QStringLiteral("John 3:16-18"));
        QCOMPARE(cue.slides.size(), 3);
        QVERIFY(cue.slides.at(0).verses.value(0).startsWith(QStringLiteral("16. ")));
        QVERIFY(cue.slides.at(2).verses.value(0).startsWith(QStringLiteral("18. ")));
        // The single slide showed the last verse before; now that slide 2 is the last, the
        // reference has to be gone from slide 0.
        QCOMPARE(cue.slides.at(0).reference, QString());
        QCOMPARE(cue.slides.at(2).reference, QStringLiteral("John 3:16-18"));
        QVERIFY(logTexts().contains(QStringLiteral("scripture: John 3:16-18 completes John 3:16")));

        // Once another cue went live, the range gets a cue of its own.
        engine->live().goLive(0, 0);
        // John 3:16-17 begins at the same verse too, but Welcome is live again. The cue for 16-18
        // is no longer on Program, so it is left alone and a third cue is built and put live at
        // index 2.
        QVERIFY(m_controller->takeScripture(QStringLiteral("John 3:16 to 17"),
                                            ref(QStringLiteral("John"), 3, 16, 17),
                                            ref(QStringLiteral("John"), 3, 16, 18), true));
        QCOMPARE(engine->runningOrder().cues().size(), 3);
        QCOMPARE(engine->live().cueIndex(), 2);
    }

    // A verse the translation lacks is ignored; a passing mention is shown but not fired.
    void ignoredAndPassing()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        engine->runningOrder().append(test::textCue(QStringLiteral("Welcome"), 1));
        engine->runningOrder().append(scriptureCue(QStringLiteral("Gospel"), "John 3:16", "KJV"));
        engine->live().goLive(0, 0);
        QSignalSpy shown(m_controller.get(), &DetectionController::bibleDetected);
        QSignalSpy heard(m_controller.get(), &DetectionController::scriptureHeard);

        // John 3 has 36 verses. For verse 40 takeScripture() returns false and neither signal is
        // emitted, so nothing reaches the screen or the offers.
        QVERIFY(!m_controller->takeScripture(QStringLiteral("John 3:40"),
                                             ref(QStringLiteral("John"), 3, 40), std::nullopt,
                                             true));
        // John has 21 chapters. A chapter given without a verse is looked up by its first verse,
        // which is why the log line below says John 30:1.
        QVERIFY(!m_controller->takeScripture(QStringLiteral("John 30"),
                                             ref(QStringLiteral("John"), 30), std::nullopt, true));
        QCOMPARE(shown.count(), 0);
        QCOMPARE(heard.count(), 0);
        const QString diag = diagnostics();
        QVERIFY(diag.contains(
                QStringLiteral("John 3:40 -> no such verse in the loaded translation, ignored")));
        QVERIFY(diag.contains(
                QStringLiteral("John 30:1 -> no such verse in the loaded translation, ignored")));

        // The planned cue at index 1 would match, and the mention still leaves Welcome live: the
        // wording of the sentence marks it as passing, and it is reported with the flag false.
        hear({QStringLiteral("my favourite verse is John 3:16")});
        QTRY_COMPARE(heard.count(), 1);
        QCOMPARE(heard.at(0).at(1).toBool(), false);
        QCOMPARE(engine->live().cueIndex(), 0);
        // Though not put up, the verse is remembered, so it can serve as context for what is said
        // next.
        QCOMPARE(m_controller->lastVerseReference().verse, 16);
    }

    void focusSongHearsNothing()
    {
        // With the focus on songs hearScripture() turns the line down before anything else is done
        // with it: the line isn't even kept among the recent lines for mishearings.
        m_controller->setFocus(DetectionController::Focus::song);
        QVERIFY(!m_controller->hearScripture(QStringLiteral("John 3:16")));
        QVERIFY(m_controller->mishearings()->recentLines().isEmpty());
    }

    void namesNewReferenceCases_data()
    {
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("named");
        QTest::newRow("next verse") << "John 3:16"
                                    << "John 3:17" << true;
        // Both begin at John 3:16. Extending a verse to a range isn't a new reference, the same
        // idea as in rangeCompletesBuiltCue().
        QTest::newRow("range of the same verse") << "John 3:16"
                                                 << "John 3:16-18" << false;
        // With nothing named before, a reference of any kind is new, even a chapter without a
        // verse.
        QTest::newRow("nothing before") << ""
                                        << "Romans 8" << true;
        // The line names no reference at all, so it can't name a new one.
        QTest::newRow("nothing now") << "Romans 8"
                                     << "and so it is" << false;
    }

    void namesNewReferenceCases()
    {
        QFETCH(QString, previous);
        QFETCH(QString, line);
        QFETCH(bool, named);
        QCOMPARE(namesNewReference(previous, line), named);
    }

    // A licensed tab translation: detection matches in a free one and waits for the
    // licensed words, which a fake gateway delivers late, never, or without the verse.
    void licensedTextWait_data()
    {
        QTest::addColumn<int>("answerAfterMs"); // of the controller's clock; -1: no answer
        QTest::addColumn<bool>("withVerse");
        QTest::addColumn<QString>("outcome"); // "shown", "dropped", "offered", "nothing"
        // The limit for a late answer lies somewhere between the 1000 ms of this row and the 9000
        // ms of the next, measured on the controller's clock.
        QTest::newRow("answers in time") << 1000 << true << "shown";
        QTest::newRow("answers too late") << 9000 << true << "dropped";
        QTest::newRow("answers without the verse") << 1000 << false << "offered";
        QTest::newRow("never answers") << -1 << true << "nothing";
    }

    void licensedTextWait()
    {
        QFETCH(int, answerAfterMs);
        QFETCH(bool, withVerse);
        QFETCH(QString, outcome);
        useLicensedTab();
        int fetches = 0;
        // Takes the place of the real fetch and fills the library itself, so the test decides when
        // the chapter arrives and what is in it.
        m_controller->setChapterFetcher(
                [&, answerAfterMs, withVerse](BibleService *library, const QString &translation,
                                              const QString &book, int chapter, QObject *context,
                                              std::function<void()> done) {
                    ++fetches;
                    if (answerAfterMs < 0)
                        return;
                    // The answer comes after 20 ms of real time, while the fake clock jumps by the
                    // row's answerAfterMs. The row with 9000 ms is thus late for the controller
                    // without the test waiting nine seconds. With the context object given, the
                    // timer doesn't fire once that object is gone.
                    QTimer::singleShot(20, context, [=, this] {
                        m_clock.setWallNow(m_clock.wallNow().addMSecs(answerAfterMs));
                        // The verse count is filled in even when the verse isn't. The chapter then
                        // counts as loaded with 36 verses but lacks verse 16, which is the case
                        // the "offered" row needs.
                        library->verseCounts[translation].insert(chapterKey(book, chapter), 36);
                        if (withVerse)
                            library->verseTexts[translation].insert(verseKey(book, chapter, 16),
                                                                    QStringLiteral("Licensed 16"));
                        // Called last, because the controller looks for the verse in the library
                        // once it is told that the chapter is there.
                        done();
                    });
                });
        QSignalSpy shown(m_controller.get(), &DetectionController::bibleDetected);
        QSignalSpy heard(m_controller.get(), &DetectionController::scriptureHeard);
        QSignalSpy offers(m_controller.get(), &DetectionController::verseSuggestions);

        // Returns true although nothing is on screen yet: the reference was accepted and its text
        // is being waited for. The fetch has begun by the time the call returns, and bibleDetected
        // hasn't been emitted.
        QVERIFY(m_controller->takeScripture(QStringLiteral("John 3:16"),
                                            ref(QStringLiteral("John"), 3, 16), std::nullopt,
                                            true));
        QCOMPARE(fetches, 1);
        QCOMPARE(shown.count(), 0);
        QStringList log = logTexts();
        QVERIFY(log.contains(
                QStringLiteral("bible: esv is licensed; detection matches against web")));
        QVERIFY(log.contains(QStringLiteral("bible: John 3:16 found in WEB; fetching ESV John 3")));
        // Longer than the 20 ms of the timer, so an answer has been handled by now. A fixed wait
        // is used because two of the outcomes bring no signal to wait for.
        QTest::qWait(100);

        const bool dropped = logTexts().contains(
                QStringLiteral("bible: John 3:16 in ESV came too late or was overtaken, dropped"));
        QCOMPARE(dropped, outcome == QLatin1String("dropped"));
        if (outcome == QLatin1String("shown")) {
            QCOMPARE(shown.count(), 1);
            // The words from the fetch are shown, not those of the free translation in which the
            // verse was matched.
            QCOMPARE(shown.at(0).at(1).toString(), QStringLiteral("Licensed 16"));
            QCOMPARE(heard.count(), 1);
            QCOMPARE(heard.at(0).at(1).toBool(), true);
            return;
        }
        QCOMPARE(shown.count(), 0);
        // The chapter came without the verse, so the free translation's text is offered in its
        // place, with flag false and marked with both translations. bibleDetected isn't emitted,
        // since the verse asked for can't be shown.
        if (outcome == QLatin1String("offered")) {
            QCOMPARE(heard.count(), 1);
            QCOMPARE(heard.at(0).at(1).toBool(), false);
            QCOMPARE(offers.count(), 1);
            const auto hits = offers.at(0).at(0).value<QList<VerseHit>>();
            QCOMPARE(hits.size(), 1);
            QCOMPARE(hits.at(0).text, kJohn316);
            QCOMPARE(hits.at(0).shownIn, QStringLiteral("WEB"));
            QCOMPARE(hits.at(0).unavailableIn, QStringLiteral("ESV"));
            QVERIFY(diagnostics().contains(QStringLiteral("ESV couldn't load: offered in WEB")));
            return;
        }
        // Left are the rows where the answer was late or never came: no verse is shown, reported
        // or offered.
        QCOMPARE(heard.count(), 0);
        QCOMPARE(offers.count(), 0);
    }

    // A newer wait overtakes an older one whose answer is still out.
    void newerWaitOvertakes()
    {
        useLicensedTab();
        QList<std::function<void()>> answers;
        m_controller->setChapterFetcher([&](BibleService *library, const QString &translation,
                                            const QString &book, int chapter, QObject *,
                                            std::function<void()> done) {
            answers.append([=] {
                // Gives both chapters 50 verses, enough to hold verse 16 of the one and verse 28
                // of the other.
                library->verseCounts[translation].insert(chapterKey(book, chapter), 50);
                for (int v = 1; v <= 50; ++v)
                    library->verseTexts[translation].insert(verseKey(book, chapter, v),
                                                            QStringLiteral("Licensed"));
                done();
            });
        });
        QSignalSpy shown(m_controller.get(), &DetectionController::bibleDetected);
        QVERIFY(m_controller->takeScripture(QStringLiteral("John 3:16"),
                                            ref(QStringLiteral("John"), 3, 16), std::nullopt,
                                            true));
        QVERIFY(m_controller->takeScripture(QStringLiteral("Romans 8:28"),
                                            ref(QStringLiteral("Romans"), 8, 28), std::nullopt,
                                            true));
        // Both fetches were asked for, and both answers are held in the list until the test calls
        // them.
        QCOMPARE(answers.size(), 2);
        // The clock hasn't moved, so this answer isn't late. It is dropped because the wait for
        // Romans 8:28 began after it, and dropping it must not end that newer wait.
        answers.at(0)();
        QVERIFY(logTexts().contains(
                QStringLiteral("bible: John 3:16 in ESV came too late or was overtaken, dropped")));
        QCOMPARE(shown.count(), 0);
        answers.at(1)();
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0).at(0).toString(), QStringLiteral("Romans 8:28"));
    }

    // The recogniser's domain model holds the detection's translation: a change rebuilds it.
    void biasFollowsTheTranslation()
    {
        m_controller->start();
        auto *transcriber = static_cast<test::TestTranscriber *>(m_controller->transcriber());
        QVERIFY(!transcriber->biasKeys().isEmpty());
        // The keys begin with the id of the translation and a slash. Which of the two files is
        // used at the start isn't fixed here, so the test reads it from the key and switches to
        // the other.
        const bool fromKjv = transcriber->biasKeys().last().startsWith(QLatin1String("kjv/"));
        const QString other = fromKjv ? QStringLiteral("web") : QStringLiteral("kjv");
        // Written in capitals while the keys are in small letters, so the setting has to be
        // matched to the id regardless of case.
        QSettings().setValue(QStringLiteral("bible/place/translation"), other.toUpper());
        // The change of the setting has to be noticed at the latest when this reference is taken,
        // as the new key is checked right after it without waiting.
        QVERIFY(m_controller->takeScripture(QStringLiteral("John 3:16"),
                                            ref(QStringLiteral("John"), 3, 16), std::nullopt,
                                            true));
        QVERIFY2(transcriber->biasKeys().last().startsWith(other + QLatin1Char('/')),
                 qPrintable(transcriber->biasKeys().join(QLatin1Char(' '))));
    }

    // A song is live: speech in the room brings the mixed model back, singing the song's grammar.
    void biasFollowsWhatTheRoomDoes()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        engine->runningOrder().append(test::amazingGrace());
        engine->live().goLive(engine->runningOrder().cues().size() - 1, 0);
        m_controller->start();
        auto *transcriber = static_cast<test::TestTranscriber *>(m_controller->transcriber());
        QVERIFY(!transcriber->biasSongs().isEmpty());
        // A list of what was sent to the recogniser, the last entry being the one in force. With
        // the song live at the start, that is the song's grammar.
        QVERIFY(transcriber->biasSongs().last());

        // Each change of the room is waited for before the next is queued, so the list is read
        // after the change and not during it.
        transcriber->queueRoom(true);
        QTRY_COMPARE(m_controller->heardScene(), AudioScene::churchSpeech);
        QVERIFY(!transcriber->biasSongs().last());
        transcriber->queueRoom(false);
        QTRY_COMPARE(m_controller->heardScene(), AudioScene::worshipMusic);
        QVERIFY(transcriber->biasSongs().last());
        m_controller->stop();
    }

private:
    void hear(const QStringList &lines)
    {
        // Starts on the first call only, so a test can call this again and go on in the same
        // session with its context kept.
        if (!m_controller->isListening())
            m_controller->start();
        // Lines are only queued here. Callers wait for a signal with QTRY_COMPARE before they
        // check anything, and the fake clock doesn't move, unlike with hearTimed().
        auto *transcriber = static_cast<test::TestTranscriber *>(m_controller->transcriber());
        for (const QString &line : lines)
            transcriber->queueLine(line);
    }

    // Each line is heard in turn, with the reading (cue 1) on Program at the slide given.
    void readAloud(const QList<std::pair<QString, int>> &read)
    {
        RevozoruvEngine *engine = m_fixture->engine();
        // A failed check ends this helper but not the test that called it, so callers look at
        // QTest::currentTestFailed() afterwards.
        for (const auto &[line, slide] : read) {
            hearTimed({line});
            QCOMPARE(engine->live().cueIndex(), 1);
            QCOMPARE(engine->live().slideIndex(), slide);
        }
    }

    // Each line "seconds|text" is heard that many seconds after the one before it.
    // A welcome slide live, with heard verses sent straight to Program.
    RevozoruvEngine *welcomeLiveSendingVerses()
    {
        // Tests that hear lines after this can count on Welcome being cue 0 and live, so the first
        // cue built for a verse gets index 1. The engine returned still belongs to the fixture.
        QSettings().setValue(QStringLiteral("detection/autoProgramBibleRegex"), true);
        RevozoruvEngine *engine = m_fixture->engine();
        engine->runningOrder().append(test::textCue(QStringLiteral("Welcome"), 1));
        engine->live().goLive(0, 0);
        return engine;
    }

    // The words the recogniser has heard so far of the line being said.
    void runningLine(const QString &words)
    {
        // Emits the signal itself instead of queueing words, and callers check the slide right
        // after without waiting. They all hear at least one timed line first, so the controller is
        // already at work by then.
        Q_EMIT m_controller->transcriber()->partial(words);
    }

    // Moves m_clock by the seconds in each line. Callers check the result with a plain QCOMPARE,
    // so the lines have to be handled by the time this returns.
    void hearTimed(const QStringList &lines) { test::hearTimed(*m_controller, m_clock, lines); }

    // Makes ESV the chosen translation but known only as an online one, with no text of its own.
    // Detection then has to match in a file it has and fetch the ESV words, which is the path the
    // two waiting tests follow.
    void useLicensedTab()
    {
        m_shell = std::make_unique<BibleService>();
        OnlineTranslation esv;
        esv.id = QStringLiteral("esv");
        esv.name = QStringLiteral("English Standard Version");
        esv.language = QStringLiteral("en");
        m_shell->setOnlineTranslations({esv});
        // The callback reads m_shell when it is called, so the service has to exist for as long as
        // the controller may ask for it; cleanup() keeps to that order.
        m_controller->setBibleSource([this] { return m_shell.get(); });
        QSettings().setValue(QStringLiteral("bible/place/translation"), QStringLiteral("ESV"));
    }

    // Set once in initTestCase() and linked to anew by init(), so the file is looked up or made a
    // single time for the whole run.
    QString m_kjv;
    // Owns the engine; the controller and the tests only hold plain pointers to it.
    std::unique_ptr<test::EngineFixture> m_fixture;
    test::FakeClock m_clock; // outlives the controller
    std::unique_ptr<DetectionController> m_controller;
    // Set only by useLicensedTab() and null in the other tests. Members are destroyed in reverse
    // order, which would take this one before the controller, so cleanup() resets both itself.
    std::unique_ptr<BibleService> m_shell;
};

// Runs the tests under a QCoreApplication, which gives the event loop for timers and queued lines
// without needing a display. The .moc file is included below because the class with Q_OBJECT is
// defined in a .cpp file.
QTEST_GUILESS_MAIN(TestScripture)
#include "tst_scripture.moc"
