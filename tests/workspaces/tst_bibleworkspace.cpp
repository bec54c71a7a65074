/*
 * Runs the Bible workspace widget against two generated translations and checks the place it
 * remembers, its menus, the slides it builds, its verse grid, the heard-reference banner and the
 * suggestion cards. Before each test a new engine and folder set are made, two translation files
 * are written and the settings are emptied; the test then stores the settings it needs and only
 * afterwards creates the workspace, which reads them as it starts. What a test does to the
 * workspace is checked through its accessors, the saved settings, and the engine's running order
 * and live model, which the workspace, the cue plan and the stage view share. Expected texts and
 * counts come from the small rules for generated verses at the top, so a change to those rules
 * changes the expectations too.
 */
#include "workspaces/bibleworkspace.h"

#include "render/widgets/slidecanvaswidget.h"
#include "workspaces/cueplanworkspace.h"
#include "workspaces/stageworkspace.h"

#include "bible/canonicalbooks.h"
#include "support/biblefolders.h"
#include "support/enginefixture.h"
#include "workspaces/versetile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

using namespace qiv;
using namespace qiv::test;

namespace {

// Over 300 characters long and rich in commas and stops, so it has to be cut at each of the
// lengths tested: 110, 160 and 240.
const QString kLongVerse = QStringLiteral(
        "And it came to pass, when the long verse was read aloud in the assembly, that the "
        "people stood from morning until midday; and they listened to every word, for the "
        "words were many and the reading was slow, and the reader paused at each comma, and "
        "again at each full stop. Then the elders said: let the reading go on until evening.");

// Sets the size of each generated chapter. Tests rely on these numbers: 36 verses in John 3, none
// in Romans 8, and 10 in ordinary chapters such as John 4, Romans 7 or Mark 1.
int versesIn(const QString &book, int chapter)
{
    if (book == QLatin1String("John") && chapter == 3)
        return 36;
    if (book == QLatin1String("Psalms") && chapter == 119)
        return 176;
    if (book == QLatin1String("Romans") && chapter == 8)
        return 0; // the chapter this translation lacks
    return 10;
}

// Gives the text stored for one verse. An empty string stands for a missing verse instead of
// leaving the entry out, because verses are found by position: without the blank at John 3:20,
// verse 21 would be read as verse 20.
QString verseText(const QString &code, const QString &book, int chapter, int verse)
{
    if (book == QLatin1String("John") && chapter == 3 && verse == 5)
        return kLongVerse;
    if (book == QLatin1String("John") && chapter == 3 && verse == 20)
        return QString(); // a verse this translation lacks
    // The text names its own translation and place, for example "ALT John 3:1 text.", so a slide
    // showing the wrong verse or translation fails the comparison.
    return QStringLiteral("%1 %2 %3:%4 text.").arg(code, book).arg(chapter).arg(verse);
}

// All 66 books by position, every chapter present except Romans 8.
void writeTranslation(const QString &folder, const QString &id, const QString &code)
{
    // The file is an array of books, each an object whose "chapters" is an array of verse arrays.
    // Neither book names nor numbers are stored, so the order of canonicalBooks() is what
    // identifies a book. Romans 8 becomes an empty array, which keeps the later chapters in their
    // places.
    QJsonArray books;
    for (const CanonicalBook &book : canonicalBooks()) {
        QJsonArray chapters;
        for (int c = 1; c <= book.chapters; ++c) {
            QStringList verses;
            for (int v = 1; v <= versesIn(book.name, c); ++v)
                verses.append(verseText(code, book.name, c, v));
            chapters.append(QJsonArray::fromStringList(verses));
        }
        books.append(QJsonObject{{"chapters", chapters}});
    }
    // The id appears only as the file name; the code appears only inside the verse texts. The file
    // is closed when the function returns, so a rescan right after the call sees it complete.
    QFile file(QDir(folder).filePath(id + QStringLiteral(".json")));
    // A failed QVERIFY records the failure and returns from this helper alone; the caller carries
    // on with its next statement.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(books).toJson(QJsonDocument::Compact));
}

// Reduces slides to their references, so that one list comparison checks the number of slides,
// their order and where a reference was left empty.
QStringList references(const QList<Slide> &slides)
{
    QStringList out;
    for (const Slide &slide : slides)
        out.append(slide.reference);
    return out;
}

} // namespace

// Qt Test runs the private slots as test functions, and one with a matching _data slot runs once
// for each row of it. Because the Q_OBJECT class lives in a .cpp file, its generated moc source
// has to be included after the class definition.
class TstBibleWorkspace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // These two run around each test function, and around each data row as well, so nothing a row
    // stores reaches the next one.
    void init();
    void cleanup();

    void restoresAndClampsThePlace_data();
    void restoresAndClampsThePlace();
    void settersKeepTheirBounds();
    void switchingTranslationKeepsTheRange();
    void translationsInstalledLaterAreOffered();
    void buildsScriptureSlides_data();
    void buildsScriptureSlides();
    void missingVersesNeverGoLive();
    void addingAPassageTwiceAddsOneCue();
    void nextNamesWhatRightPutsUp();
    void gridShowsLiveAndPickedVerses();
    void hiddenGridIsMadeInSlices();
    void heardReferencesFillBannerAndRecent();
    void suggestionCardsShowAndTakeLive();
    void topStripFitsItsWidth_data();
    void topStripFitsItsWidth();

private:
    // Replaces m_workspace and returns a pointer the fixture still owns. The pointer is valid
    // until the next call or until cleanup(), so tests calling it again must take the new value.
    BibleWorkspace *makeWorkspace();

    // The workspace is built on this engine, so the engine has to outlive it. Declaring it first
    // gives that order on destruction too, as members are destroyed in reverse.
    std::unique_ptr<EngineFixture> m_engine;
    std::unique_ptr<BibleFolders> m_folders;
    std::unique_ptr<BibleWorkspace> m_workspace;
};

void TstBibleWorkspace::init()
{
    m_engine = std::make_unique<EngineFixture>();
    m_folders = std::make_unique<BibleFolders>();
    writeTranslation(m_folders->dataBibles(), QStringLiteral("gen"), QStringLiteral("GEN"));
    writeTranslation(m_folders->dataBibles(), QStringLiteral("alt"), QStringLiteral("ALT"));
    // Clearing comes first, as it would also erase the gateway origin set next. With the place
    // keys gone, a workspace starts at its defaults: John 3:16 in "alt".
    QSettings().clear();
    // A loopback origin keeps requests made through this setting on the local machine.
    QSettings().setValue(QStringLiteral("app/gatewayOrigin"), QStringLiteral("http://127.0.0.1:9"));
}

void TstBibleWorkspace::cleanup()
{
    // Widgets go before the engine they were given; resetting the engine first would leave the
    // workspace with a dangling pointer while it is destroyed.
    m_workspace.reset();
    m_folders.reset();
    m_engine.reset();
}

BibleWorkspace *TstBibleWorkspace::makeWorkspace()
{
    // The new workspace is constructed before the assignment destroys the old one, so for a moment
    // both exist on the same engine. Settings saved by the old one are already there for the new
    // one to restore.
    m_workspace = std::make_unique<BibleWorkspace>(m_engine->engine());
    // The size is set but the widget is not shown. Tests that need a visible workspace call show()
    // themselves; the others have to ask isHidden() or isVisibleTo(), since isVisible() is false
    // for a child of an unshown window.
    m_workspace->resize(1200, 800);
    return m_workspace.get();
}

void TstBibleWorkspace::restoresAndClampsThePlace_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QString>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("translation"); // saved back afterwards
    QTest::addColumn<QString>("picker");

    QTest::newRow("first start") << QVariantMap{} << "John" << 3 << 16 << 16 << "alt"
                                 << "Verse 16";
    // Psalms has 150 chapters, so 200 becomes 150, while verse 5 fits the ten verses of that
    // chapter and is kept.
    QTest::newRow("chapter beyond the book")
            << QVariantMap{{"book", "Psalms"}, {"chapter", 200}, {"verse", 5}} << "Psalms" << 150
            << 5 << 5 << "alt"
            << "Verse 5";
    // Both ends are clamped separately to the 36 verses of John 3: 40 to 45 becomes 36 to 36,
    // which the picker shows as a single verse.
    QTest::newRow("verses beyond the chapter")
            << QVariantMap{{"book", "John"}, {"chapter", 3}, {"verse", 40}, {"verseEnd", 45}}
            << "John" << 3 << 36 << 36 << "alt"
            << "Verse 36";
    QTest::newRow("end before verse")
            << QVariantMap{{"book", "John"}, {"chapter", 3}, {"verse", 5}, {"verseEnd", 2}}
            << "John" << 3 << 5 << 5 << "alt"
            << "Verse 5";
    QTest::newRow("range") << QVariantMap{{"book", "John"},
                                          {"chapter", 3},
                                          {"verse", 16},
                                          {"verseEnd", 18}}
                           << "John" << 3 << 16 << 18 << "alt"
                           << "Verses 16–18";
    // The stored id is matched without regard to case and saved back in the file's own spelling,
    // "gen".
    QTest::newRow("translation in upper case")
            << QVariantMap{{"translation", "GEN"}, {"book", "Mark"}, {"chapter", 2}} << "Mark" << 2
            << 1 << 1 << "gen"
            << "Verse 1";
    // The id "zzz" is not installed, yet it is saved back unchanged instead of being replaced by
    // the translation in use, so the choice survives a time when its file is absent.
    QTest::newRow("unknown translation stays remembered")
            << QVariantMap{{"translation", "zzz"}, {"book", "Mark"}, {"chapter", 2}} << "Mark" << 2
            << 1 << 1 << "zzz"
            << "Verse 1";
    // Book names are matched exactly, so "john" is unknown and the whole place falls back to John
    // 3:16. The chapter tells the cases apart: had the book been accepted, chapter 9 would have
    // been valid and kept.
    QTest::newRow("unknown book keeps the remembered translation")
            << QVariantMap{{"translation", "gen"}, {"book", "john"}, {"chapter", 9}} << "John" << 3
            << 16 << 16 << "gen"
            << "Verse 16";
}

void TstBibleWorkspace::restoresAndClampsThePlace()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QString, book);
    QFETCH(int, chapter);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, translation);
    QFETCH(QString, picker);
    {
        // The place is stored before the workspace is made, because it is restored during
        // construction; values written later would not be picked up by this check.
        QSettings settings;
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            settings.setValue(QStringLiteral("bible/place/") + it.key(), it.value());
    }
    BibleWorkspace *w = makeWorkspace();
    QCOMPARE(w->book(), book);
    QCOMPARE(w->chapter(), chapter);
    QCOMPARE(w->firstVerse(), first);
    QCOMPARE(w->lastVerse(), last);
    QCOMPARE(w->versePicker()->text(), picker);

    // No setter has been called, so this shows that construction alone writes the corrected place
    // back. Otherwise an out-of-range chapter would stay in the settings.
    QSettings settings;
    QCOMPARE(settings.value("bible/place/book").toString(), book);
    QCOMPARE(settings.value("bible/place/chapter").toInt(), chapter);
    QCOMPARE(settings.value("bible/place/verse").toInt(), first);
    QCOMPARE(settings.value("bible/place/verseEnd").toInt(), last);
    QCOMPARE(settings.value("bible/place/translation").toString(), translation);
}

void TstBibleWorkspace::settersKeepTheirBounds()
{
    BibleWorkspace *w = makeWorkspace();
    // Ends given in the wrong order are swapped, not rejected: 9 and 4 select verses 4 to 9.
    w->setVerseRange(9, 4);
    QCOMPARE(w->firstVerse(), 4);
    QCOMPARE(w->lastVerse(), 9);
    QCOMPARE(w->versePicker()->text(), QStringLiteral("Verses 4–9"));
    QCOMPARE(w->gridHeader()->text(), QStringLiteral("JOHN 3   —   VERSES 4–9"));
    // The chapter is held to a lower bound of 1, but setVerse() applies no upper bound: 500 is
    // kept although John 1 has ten verses here. Code that uses the selection must therefore cope
    // with verses the chapter does not have.
    w->setChapter(0);
    QCOMPARE(w->chapter(), 1);
    w->setVerse(500);
    QCOMPARE(w->firstVerse(), 500);

    // The book menu: Old Testament first, New Testament before Matthew; the
    // verse menu of a chapter the translation lacks holds only a separator.
    const QList<QAction *> books = w->bookMenu()->actions();
    QVERIFY(books.first()->isSeparator());
    QCOMPARE(books.first()->text(), QStringLiteral("Old Testament"));
    QCOMPARE(books.at(1)->text(), QStringLiteral("Genesis"));
    // 66 books and one separator for each Testament.
    QCOMPARE(books.size(), 66 + 2);
    w->setBook(QStringLiteral("Romans"));
    w->setChapter(8);
    QCOMPARE(w->verseMenu()->actions().size(), 1);
    QVERIFY(w->verseMenu()->actions().first()->isSeparator());
    QCOMPARE(w->gridHeader()->text(), QStringLiteral("ROMANS 8   —   0 VERSES"));
    QVERIFY(w->tiles().isEmpty());
    w->setChapter(7);
    QCOMPARE(w->verseMenu()->actions().first()->text(), QStringLiteral("All verses"));
    // Ten verses and two more entries, the first of them "All verses".
    QCOMPARE(w->verseMenu()->actions().size(), 2 + 10);
}

void TstBibleWorkspace::switchingTranslationKeepsTheRange()
{
    BibleWorkspace *w = makeWorkspace();
    w->setVerseRange(16, 18);
    // The workspace started in "alt", so this is a real change of translation; the selected range
    // must come through it and the new id must be saved.
    w->switchTranslation(QStringLiteral("gen"));
    QCOMPARE(w->bible().currentTranslation, QStringLiteral("gen"));
    QCOMPARE(w->firstVerse(), 16);
    QCOMPARE(w->lastVerse(), 18);
    QCOMPARE(QSettings().value("bible/place/translation").toString(), QStringLiteral("gen"));
    // An unknown translation changes nothing.
    w->switchTranslation(QStringLiteral("nope"));
    QCOMPARE(w->bible().currentTranslation, QStringLiteral("gen"));
}

void TstBibleWorkspace::translationsInstalledLaterAreOffered()
{
    BibleWorkspace *w = makeWorkspace();
    // Looks for an exact label in the lists inside the translation menu, so the check covers what
    // a user is offered and not just what the model holds. The lists are looked up on each call,
    // as a rescan may rebuild them.
    const auto offered = [w](const QString &text) {
        for (QListWidget *list : w->translationMenu()->findChildren<QListWidget *>()) {
            if (!list->findItems(text, Qt::MatchExactly).isEmpty())
                return true;
        }
        return false;
    };
    QVERIFY(offered(QStringLiteral("GEN")));
    QVERIFY(!offered(QStringLiteral("LATE")));
    // As an extras download copies a translation into the Bibles folder.
    writeTranslation(m_folders->dataBibles(), QStringLiteral("late"), QStringLiteral("LATE"));
    w->rescanTranslations();
    QVERIFY(offered(QStringLiteral("LATE")));
    w->switchTranslation(QStringLiteral("late"));
    QCOMPARE(w->bible().currentTranslation, QStringLiteral("late"));
    w->rescanTranslations(); // nothing new: nothing changes
    QCOMPARE(w->bible().currentTranslation, QStringLiteral("late"));
}

void TstBibleWorkspace::buildsScriptureSlides_data()
{
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<QList<int>>("verses");
    QTest::addColumn<bool>("onePassage");
    QTest::addColumn<QStringList>("references");
    QTest::addColumn<QString>("firstText");
    // Guards the paging rows below. A page may run a fifth over its limit, 240 + 48 = 288
    // characters, so a verse of more than 300 cannot fit on one page.
    QVERIFY(kLongVerse.size() > 300); // "5  " and the text

    const QString v1 = QStringLiteral("1  ALT John 3:1 text.");
    QTest::newRow("defaults") << QVariantMap{} << QList<int>{1, 2, 3} << false
                              << QStringList{"John 3:1", "John 3:2", "John 3:3"} << v1;
    // In this mode the slides before the last carry an empty reference and the last one names the
    // whole passage, so three slides are still expected.
    QTest::newRow("reference on the last slide")
            << QVariantMap{{"referenceMode", "last"}} << QList<int>{1, 2, 3} << false
            << QStringList{"", "", "John 3:1-3"} << v1;
    // With no break between verses the three verses share one slide, but each stays its own entry
    // in the slide's verse list, which is why the first entry is still verse 1 alone.
    QTest::newRow("one passage") << QVariantMap{{"breakOnVerse", false}} << QList<int>{1, 2, 3}
                                 << false << QStringList{"John 3:1-3"} << v1;
    // Passing true for onePassage joins the verses although breaking on verses is the default. The
    // reference lists them in ascending order, 14, 16, 18, while the texts keep the order given,
    // so the first text is verse 16.
    QTest::newRow("picked verses are one passage")
            << QVariantMap{} << QList<int>{16, 18, 14} << true << QStringList{"John 3:14,16,18"}
            << QStringLiteral("16  ALT John 3:16 text.");
    // Switching references off wins over the reference mode: even the last slide has none.
    QTest::newRow("no reference at all")
            << QVariantMap{{"showReference", false}, {"referenceMode", "last"}} << QList<int>{1, 2}
            << false << QStringList{"", ""} << v1;
    QTest::newRow("no numbers") << QVariantMap{{"showVerseNumbers", false}} << QList<int>{1}
                                << false << QStringList{"John 3:1"}
                                << QStringLiteral("ALT John 3:1 text.");
    QTest::newRow("verses beyond the chapter are dropped")
            << QVariantMap{} << QList<int>{36, 37, 40} << false << QStringList{"John 3:36"}
            << QStringLiteral("36  ALT John 3:36 text.");
    // A long verse cut at 110: pieces of about 110, each with the verse's reference.
    QTest::newRow("short pieces") << QVariantMap{{"splitLongVerses", true}, {"splitLength", 110}}
                                  << QList<int>{5} << false << QStringList(5, "John 3:5")
                                  << QString();
    // Unsplit, a verse over 240 characters is paged at 240, keeping its reference.
    QTest::newRow("long verse paged") << QVariantMap{} << QList<int>{5} << false
                                      << QStringList{"John 3:5", "John 3:5"} << QString();
    // A length of 200 is not one of the offered values and is treated as 160, which cuts the long
    // verse into three pieces.
    QTest::newRow("unknown length reads as medium")
            << QVariantMap{{"splitLongVerses", true}, {"splitLength", 200}} << QList<int>{5}
            << false << QStringList(3, "John 3:5") << QString();
}

void TstBibleWorkspace::buildsScriptureSlides()
{
    QFETCH(QVariantMap, settings);
    QFETCH(QList<int>, verses);
    QFETCH(bool, onePassage);
    QFETCH(QStringList, references);
    QFETCH(QString, firstText);
    {
        QSettings stored;
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            stored.setValue(QStringLiteral("bible/") + it.key(), it.value());
    }
    BibleWorkspace *w = makeWorkspace();
    const QList<Slide> slides = w->buildScriptureSlides(verses, onePassage);
    // The leading :: reaches the helper function, which the local variable of the same name hides
    // here.
    QCOMPARE(::references(slides), references);
    for (const Slide &slide : slides) {
        QCOMPARE(slide.kind, SlideKind::scripture);
        QCOMPARE(slide.translation, QStringLiteral("ALT"));
        QVERIFY(!slide.isLicensed);
        // The limit is 240 when splitting is off. When it is on, 110 is taken as it is and any
        // other value counts as 160, the same as when no length is stored.
        const int length = settings.value("splitLongVerses").toBool()
                                   ? settings.value("splitLength", 160).toInt() == 110 ? 110 : 160
                                   : 240;
        // A piece may exceed its limit by a fifth, which leaves room to end at a natural break and
        // for the verse number: 110 allows 132 characters, 160 allows 192 and 240 allows 288.
        for (const QString &text : slide.verses)
            QVERIFY2(text.size() <= length + length / 5, qPrintable(text));
    }
    if (!firstText.isEmpty())
        QCOMPARE(slides.first().verses.first(), firstText);
}

void TstBibleWorkspace::missingVersesNeverGoLive()
{
    BibleWorkspace *w = makeWorkspace();
    // John 3:20 is empty in this translation: dropped from the slides, kept in the title.
    const QList<Slide> slides = w->buildScriptureSlides({19, 20, 21}, false);
    QCOMPARE(::references(slides), (QStringList{"John 3:19", "John 3:21"}));
    for (const Slide &slide : slides)
        QVERIFY(!slide.verses.join(u' ').contains(QLatin1String("not available")));
    // Asking for the missing verse alone leaves nothing to show, so no cue is made even though it
    // was to go live.
    w->takeVerses({20}, true, false);
    QVERIFY(m_engine->engine()->runningOrder().cues().isEmpty());

    // The same rule holds for a chapter without verses, reached through the selection instead of
    // an explicit list.
    w->setBook(QStringLiteral("Romans"));
    w->setChapter(8);
    w->setVerse(1);
    w->takeSelection(true);
    QVERIFY(m_engine->engine()->runningOrder().cues().isEmpty());
    QVERIFY(!m_engine->engine()->live().liveCue());
}

void TstBibleWorkspace::addingAPassageTwiceAddsOneCue()
{
    BibleWorkspace *w = makeWorkspace();
    RevozoruvEngine *engine = m_engine->engine();
    // An unrelated cue takes index 0, so the reading lands at index 1 and the index check at the
    // end can tell the two apart.
    engine->runningOrder().append(textCue(QStringLiteral("Welcome"), 2));
    w->setVerseRange(16, 18);
    // Passing false only adds the cue to the running order. The second call finds the passage
    // already there and adds nothing.
    w->takeSelection(false);
    w->takeSelection(false);
    QCOMPARE(engine->runningOrder().cues().size(), 2);
    QCOMPARE(engine->runningOrder().cues().last().title, QStringLiteral("John 3:16-18"));
    QVERIFY(!engine->live().liveCue());
    // Taking the same passage live reuses the existing cue: still two cues, with the one at index
    // 1 live.
    w->takeSelection(true);
    QCOMPARE(engine->runningOrder().cues().size(), 2);
    QCOMPARE(engine->live().cueIndex(), 1);
}

// At a reading's last slide Right steps on to the next verse: NEXT UP and the Stage
// workspace's NEXT say so, not the cue after the reading.
void TstBibleWorkspace::nextNamesWhatRightPutsUp()
{
    makeWorkspace();
    RevozoruvEngine *engine = m_engine->engine();
    CuePlanWorkspace plan(engine);
    StageWorkspace stage(engine);
    // The range ends at the last verse of John 3, so stepping on has to cross into the next
    // chapter, to John 4:1.
    m_workspace->setVerseRange(35, 36);
    m_workspace->takeSelection(true);
    QCOMPARE(engine->live().liveCue()->title, QStringLiteral("John 3:35-36"));
    engine->runningOrder().append(textCue(QStringLiteral("Holy, Holy, Holy"), 2, CueKind::song));
    const int last = int(LiveModel::slidesForCue(*engine->live().liveCue()).size()) - 1;
    // At least two slides are needed, or last - 1 below would be negative and there would be no
    // position inside the reading to test.
    QVERIFY(last >= 1);

    // Inside the reading its own next slide.
    engine->live().goLive(engine->live().cueIndex(), last - 1);
    QCOMPARE(plan.nextUpHeading()->text(), QStringLiteral("NEXT UP"));
    QVERIFY(stage.nextCueLabel()->text().isEmpty());
    QVERIFY(!stage.nextText()->text().isEmpty());

    // Each round goes to the live cue's last slide, checks what is announced, then steps. The step
    // makes the announced verse live in a cue of its own, so the second round starts from John 4:1
    // and expects John 4:2.
    for (const QString &verse : {QStringLiteral("John 4:1"), QStringLiteral("John 4:2")}) {
        engine->live().goLive(engine->live().cueIndex(),
                              int(LiveModel::slidesForCue(*engine->live().liveCue()).size()) - 1);
        QCOMPARE(plan.nextUpHeading()->text(), verse.toUpper());
        QCOMPARE(plan.nextCanvas()->slide().reference, verse);
        QCOMPARE(stage.nextCueLabel()->text(), verse.toUpper());
        const qsizetype cues = engine->runningOrder().cues().size();
        engine->live().nextOrStepVerse();
        QCOMPARE(engine->live().liveCue()->title, verse);
        QCOMPARE(engine->runningOrder().cues().size(), cues + 1);
    }

    // Blanked, Right goes on in the running order, and next says so.
    engine->live().setBlank(true);
    QCOMPARE(plan.nextUpHeading()->text(), QStringLiteral("HOLY, HOLY, HOLY"));
    QCOMPARE(stage.nextCueLabel()->text(), QStringLiteral("HOLY, HOLY, HOLY"));
    engine->live().nextOrStepVerse();
    QCOMPARE(engine->live().liveCue()->title, QStringLiteral("Holy, Holy, Holy"));
}

// Out of sight the chapter's tiles are made on later turns of the event loop; showing the
// workspace, or asking for its tiles, makes the rest at once.
void TstBibleWorkspace::hiddenGridIsMadeInSlices()
{
    // Counts the tile widgets directly. Calling tiles() would finish the grid and so hide the very
    // thing being measured.
    const auto made = [](BibleWorkspace *w) { return w->findChildren<VerseTile *>().size(); };
    BibleWorkspace *w = makeWorkspace();
    QCOMPARE(made(w), 0);
    qsizetype last = 0;
    // The limit of 1000 turns ends the loop if tiles stop appearing. The count may stand still on
    // a turn but must not fall, as that would mean tiles were thrown away and made again.
    for (int turn = 0; turn < 1000 && last < 36; ++turn) {
        QCoreApplication::processEvents();
        QVERIFY(made(w) >= last);
        last = made(w);
    }
    QCOMPARE(last, 36);
    QCOMPARE(w->tiles().size(), 36);
    QCOMPARE(w->tiles().at(15)->state(), 1);

    // A new chapter while the tiles are being made: only its own tiles, from its first verse.
    w = makeWorkspace();
    w->setChapter(4);
    w->setVerse(2);
    const int verses = w->bible().verseCount(QStringLiteral("John"), 4);
    // John 4 must differ in size from John 3, or leftover tiles of the old chapter could not be
    // told from the right ones by counting.
    QVERIFY(verses > 2 && verses != 36);
    QTRY_COMPARE(made(w), verses);
    // Delivers pending deleteLater() calls, so that a tile merely waiting for deletion cannot be
    // part of the count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(made(w), verses);
    QCOMPARE(w->tiles().at(1)->state(), 1);
    // The label holds rich text, so the expected verse is escaped the same way, and only the start
    // is compared.
    const QString firstVerse = w->bible().verseText(QStringLiteral("John"), 4, 1).toHtmlEscaped();
    const QList<QLabel *> labels = w->tiles().at(0)->findChildren<QLabel *>();
    QVERIFY(std::any_of(labels.cbegin(), labels.cend(), [&](const QLabel *label) {
        return label->text().startsWith(firstVerse);
    }));

    // This workspace restores John 4 from the settings the previous one saved, which is why the
    // expected count is still that chapter's. It has no tiles until show() makes them all.
    w = makeWorkspace();
    QCOMPARE(made(w), 0);
    w->show();
    QCOMPARE(made(w), verses);
    w = makeWorkspace();
    QCOMPARE(w->tiles().size(), verses);
    QCOMPARE(made(w), verses);

    // Shown, it brings the verse it is on into view.
    w = makeWorkspace();
    w->setChapter(3);
    w->setVerse(34);
    // All the tiles exist and queued work has had time to run before show() is called, so it is
    // the showing that must scroll verse 34, at index 33, into view.
    QTRY_COMPARE(made(w), 36);
    QTest::qWait(50);
    w->show();
    QTRY_VERIFY(!w->tiles().at(33)->visibleRegion().isEmpty());
}

void TstBibleWorkspace::gridShowsLiveAndPickedVerses()
{
    BibleWorkspace *w = makeWorkspace();
    QCOMPARE(w->tiles().size(), 36);
    // Tiles are indexed from 0, so index 15 is verse 16. The states used here are 0 for plain, 1
    // for selected and 2 for live.
    QCOMPARE(w->tiles().at(15)->state(), 1); // John 3:16 selected at first start

    // One passage slide: its reference names the three verses.
    w->takeVerses({16, 17, 18}, true, true);
    // Moves the selection off the live passage, so live and selected tiles can be checked side by
    // side: 16 and 18 live, 20 selected, 21 plain.
    w->setVerse(20);
    QCOMPARE(w->tiles().at(15)->state(), 2);
    QCOMPARE(w->tiles().at(17)->state(), 2);
    QCOMPARE(w->tiles().at(19)->state(), 1);
    QCOMPARE(w->tiles().at(20)->state(), 0);
    QVERIFY(!w->tiles().at(15)->liveBadge->isHidden());

    // While the output is blanked the passage does not count as live, so its tiles go back to
    // plain.
    m_engine->engine()->live().setBlank(true);
    w->refreshTileStates();
    QCOMPARE(w->tiles().at(15)->state(), 0);
    m_engine->engine()->live().setBlank(false);
    w->setChapter(4);
    for (VerseTile *tile : w->tiles())
        QVERIFY(tile->state() != 2);
    w->setChapter(3);

    // Ctrl picks the range and the verse; Shift picks a run from the first verse.
    w->setVerseRange(3, 5);
    // The first Ctrl click takes over the current range: 3 to 5 plus 7 gives {3, 4, 5, 7}, and 7
    // becomes the first verse. The Shift click on 2 then runs from that 7 back to 2, and the first
    // verse stays 7 as the anchor.
    w->onVerseClicked(7, Qt::ControlModifier);
    QCOMPARE(w->pickedVerses(), (QSet<int>{3, 4, 5, 7}));
    QCOMPARE(w->firstVerse(), 7);
    QVERIFY(!w->pickBar()->isHidden());
    w->onVerseClicked(2, Qt::ShiftModifier);
    QCOMPARE(w->pickedVerses(), (QSet<int>{2, 3, 4, 5, 6, 7}));
    QCOMPARE(w->firstVerse(), 7);
    const int before = int(m_engine->engine()->runningOrder().cues().size());
    // The picks become one cue in verse order, so its text starts with verse 2 although the anchor
    // is 7. Committing also empties the picks and hides their bar.
    w->commitPicks(false);
    QCOMPARE(int(m_engine->engine()->runningOrder().cues().size()), before + 1);
    QCOMPARE(m_engine->engine()->runningOrder().cues().last().title, QStringLiteral("John 3:2-7"));
    QVERIFY(m_engine->engine()->runningOrder().cues().last().slides.first().verses.first().startsWith("2  "));
    QVERIFY(w->pickedVerses().isEmpty());
    QVERIFY(w->pickBar()->isHidden());

    // The column count is kept and clamped.
    w->setColumns(9);
    QCOMPARE(w->columns(), 6);
    QCOMPARE(QSettings().value("bible/columns").toInt(), 6);
}

void TstBibleWorkspace::heardReferencesFillBannerAndRecent()
{
    BibleWorkspace *w = makeWorkspace();
    w->showHeardReference(QStringLiteral("John"), 3, 16, 0, QString());
    // The same reference heard again with an end verse, and with the earlier reference as the last
    // argument, widens the existing entry to 16-18 instead of adding a second. A single entry is
    // not enough to show the recent row.
    w->showHeardReference(QStringLiteral("John"), 3, 16, 18, QStringLiteral("John 3:16"));
    QCOMPARE(w->recent().size(), 1);
    QCOMPARE(formatHeardReference(w->recent().first()), QStringLiteral("John 3:16-18"));
    QVERIFY(w->recentRow()->isHidden());
    w->showHeardReference(QStringLiteral("Romans"), 8, 28, 0, QString());
    QCOMPARE(w->heardLabel()->text(), QStringLiteral("Detected: Romans 8:28"));
    QVERIFY(!w->recentRow()->isHidden());
    QVERIFY(w->heardTimer()->isActive());
    QCOMPARE(w->heardTimer()->interval(), 25000);

    // The same reference again moves to the front; a range that does not go
    // forward is a single verse; never more than six entries.
    w->showHeardReference(QStringLiteral("John"), 3, 16, 18, QString());
    QCOMPARE(w->recent().size(), 2);
    w->showHeardReference(QStringLiteral("Mark"), 1, 5, 5, QString());
    QCOMPARE(w->heardLabel()->text(), QStringLiteral("Detected: Mark 1:5"));
    // Three entries are already held, so seven more distinct ones would make ten without the
    // limit.
    for (int c = 1; c <= 7; ++c)
        w->showHeardReference(QStringLiteral("Luke"), c, 1, 0, QString());
    QCOMPARE(w->recent().size(), 6);

    // A spoken line through the real tracker; the place and the screens stay.
    w->onTranscript(QStringLiteral("please turn with me to Romans chapter eight verse one"));
    QCOMPARE(w->heardLabel()->text(), QStringLiteral("Detected: Romans 8:1"));
    QCOMPARE(w->book(), QStringLiteral("John"));
    QVERIFY(!m_engine->engine()->live().liveCue());

    // Show takes the heard passage live and hides the banner.
    w->showHeardReference(QStringLiteral("John"), 3, 1, 2, QString());
    // The button is found by its object name. click() works although the window is not shown.
    auto *show = w->heardBanner()->findChild<QPushButton *>(QStringLiteral("Primary"));
    QVERIFY(show);
    show->click();
    QVERIFY(w->heardBanner()->isHidden());
    QVERIFY(m_engine->engine()->live().liveCue());
    QCOMPARE(m_engine->engine()->live().liveCue()->title, QStringLiteral("John 3:1-2"));
}

void TstBibleWorkspace::suggestionCardsShowAndTakeLive()
{
    BibleWorkspace *w = makeWorkspace();
    QList<VerseHit> hits;
    // The scores test rounding to whole percent: 0.875 is shown as 88% and 0.004 as 0%. The verse
    // texts contain markup on purpose, and the labels must be plain text so that it is displayed
    // literally and not interpreted.
    for (const auto &[verse, score] : {std::pair{7, 0.875}, {8, 0.004}, {9, 0.5}}) {
        VerseHit hit;
        hit.book = QStringLiteral("Mark");
        hit.chapter = 1;
        hit.verse = verse;
        hit.text = QStringLiteral("<b>text</b> %1").arg(verse);
        hit.score = score;
        hits.append(hit);
    }
    // Only the first hit names another translation, which adds the "HEARD IN GEN" label to its
    // card.
    hits[0].heardIn = QStringLiteral("GEN");
    w->showVerseSuggestions(hits);
    QVERIFY(!w->suggestionsPanel()->isHidden());
    QCOMPARE(w->suggestionsTitle()->text(), QStringLiteral("SUGGESTED VERSES (3)"));
    QStringList texts;
    for (QLabel *label : w->suggestionsList()->widget()->findChildren<QLabel *>()) {
        QCOMPARE(label->textFormat(), Qt::PlainText);
        texts.append(label->text());
    }
    QVERIFY(texts.contains(QStringLiteral("88%")));
    QVERIFY(texts.contains(QStringLiteral("0%")));
    QVERIFY(texts.contains(QStringLiteral("HEARD IN GEN")));

    QList<QPushButton *> shows = w->suggestionsList()->widget()->findChildren<QPushButton *>();
    QCOMPARE(shows.size(), 3);
    // Taking a card live hides that card, but the title goes on giving the size of the list, 3.
    // The button pointers are used again below, so the click must not destroy the cards at once.
    shows.first()->click();
    QCOMPARE(m_engine->engine()->live().liveCue()->title, QStringLiteral("Mark 1:7"));
    int visible = 0;
    for (QPushButton *button : shows)
        visible += button->isVisibleTo(w->suggestionsList()->widget()) ? 1 : 0;
    QCOMPARE(visible, 2);
    QCOMPARE(w->suggestionsTitle()->text(), QStringLiteral("SUGGESTED VERSES (3)"));

    // Collapsed, a new list keeps the list hidden and updates the count.
    w->toggleSuggestionsExpanded();
    w->showVerseSuggestions(hits.mid(0, 2));
    QVERIFY(w->suggestionsList()->isHidden());
    QCOMPARE(w->suggestionsTitle()->text(), QStringLiteral("SUGGESTED VERSES (2)"));
    w->showVerseSuggestions({});
    QVERIFY(w->suggestionsPanel()->isHidden());
}

int main(int argc, char *argv[])
{
    // Runs before QApplication is constructed, while process-wide preparation can still affect it.
    // Naming the application comes before the tests, because a default-constructed QSettings finds
    // its storage by the organisation and application names.
    prepareBibleTestProcess();
    QApplication app(argc, argv);
    nameBibleTestApplication();
    TstBibleWorkspace test;
    return QTest::qExec(&test, argc, argv);
}

void TstBibleWorkspace::topStripFitsItsWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("oneLine");
    QTest::newRow("wide window") << 1400 << true;
    // The centre of a main window at its default size on a full-HD screen.
    QTest::newRow("default window") << 775 << false;
}

void TstBibleWorkspace::topStripFitsItsWidth()
{
    QFETCH(int, width);
    QFETCH(bool, oneLine);
    {
        QSettings settings;
        settings.setValue(QStringLiteral("bible/place/translation"), QStringLiteral("gen"));
    }
    BibleWorkspace *w = makeWorkspace();
    w->resize(width, 800);
    w->show();
    // Positions and sizes are settled only once the window is shown and its layout requests are
    // handled, so the geometry is read after both.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QApplication::processEvents();

    // Every picker and label of the strip's rows: whole, inside the workspace, none on another.
    QWidget *strip = w->translationPicker();
    // Climbs from the translation picker to the direct child of the workspace that contains it,
    // which is the strip. The picker must be a descendant of the workspace, or the loop would run
    // past the top parent.
    while (strip->parentWidget() != w)
        strip = strip->parentWidget();
    QList<QWidget *> parts;
    for (QWidget *child : strip->findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(child->parentWidget()))
            continue; // a line edit's own clear button
        if (child->isVisibleTo(w)
            && (qobject_cast<QToolButton *>(child) || qobject_cast<QLabel *>(child)
                || qobject_cast<QLineEdit *>(child)))
            parts.append(child);
    }
    // Keeps the checks below from passing because almost nothing was collected.
    QVERIFY(parts.size() >= 10);
    QList<QRect> rects;
    for (QWidget *part : std::as_const(parts)) {
        const QRect r(part->mapTo(w, QPoint(0, 0)), part->size());
        // QRect::right() is the last column inside the rectangle, so in a width of 775 a part may
        // reach 774 and still fit.
        QVERIFY2(r.left() >= 0 && r.right() < width, qPrintable(part->metaObject()->className()));
        QVERIFY(part->width() >= part->minimumSizeHint().width());
        // Each part is compared with those already placed, which covers each pair once.
        for (const QRect &other : std::as_const(rects))
            QVERIFY(!r.intersects(other));
        rects.append(r);
    }
    // The translation's whole name is shown.
    QToolButton *translation = w->translationPicker();
    QVERIFY(translation->width() >= translation->sizeHint().width());
    // One line of pickers when they fit, two when they do not.
    const int pickerRows = [&] {
        QList<int> tops;
        for (QToolButton *b : strip->findChildren<QToolButton *>())
            if (b->isVisibleTo(w) && b->menu() && !tops.contains(b->mapTo(w, QPoint()).y()))
                tops.append(b->mapTo(w, QPoint()).y());
        return int(tops.size());
    }();
    QCOMPARE(pickerRows, oneLine ? 2 : 3);
}

#include "tst_bibleworkspace.moc"
