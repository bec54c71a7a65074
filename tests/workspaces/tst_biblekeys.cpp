// Moving the Bible workspace by typed references, the keyword search and the
// arrow keys, on the full King James text the build converts.

#include "workspaces/bibleworkspace.h"

#include "bible/canonicalbooks.h"
#include "engine/revozoruvengine.h"
#include "support/biblefolders.h"
#include "support/enginefixture.h"
#include "support/englishplurals.h"
#include "workspaces/versetile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QLabel>
#include <QLayout>
#include <QWindow>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace qiv;
using namespace qiv::test;

namespace {

// A second translation with John only, and John 4 left out: its verse count is unknown.
void writeSmallTranslation(const QString &folder)
{
    // A flat list in which each verse names its book and chapter. Chapter 5 is there so that a
    // step back from it leads into the missing chapter 4.
    QJsonArray verses;
    for (int c = 1; c <= 5; ++c) {
        if (c == 4)
            continue;
        for (int v = 1; v <= 8; ++v)
            verses.append(QJsonObject{{"book_name", "John"},
                                      {"chapter", c},
                                      {"verse", v},
                                      {"text", QStringLiteral("Small John %1:%2.").arg(c).arg(v)}});
    }
    QFile file(QDir(folder).filePath(QStringLiteral("small.json")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(QJsonObject{{"verses", verses}}).toJson(QJsonDocument::Compact));
}

// Opens the verse menu of a verse and chooses the entry with that text.
void chooseFromVerseMenu(BibleWorkspace *workspace, int verse, const QString &entry)
{
    // showVerseMenu() returns only after the menu has closed, so the choice is queued before the
    // call and runs while the menu is open.
    QTimer::singleShot(0, workspace, [entry] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction *action : menu->actions()) {
            if (action->text() == entry)
                action->trigger();
        }
        // trigger() does not close the menu by itself, and without this the caller would wait for
        // ever. If no entry has the text, the menu closes with nothing chosen, and the caller's
        // own checks must notice it.
        menu->close();
    });
    workspace->showVerseMenu(verse, workspace->mapToGlobal(QPoint(50, 50)));
}

} // namespace

// Lets Qt::Key be the type of a column in arrowKeys_data().
Q_DECLARE_METATYPE(Qt::Key)

class TstBibleKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void typedReferences_data();
    void typedReferences();
    void arrowKeys_data();
    void arrowKeys();
    void unknownVerseCountKeepsCounting();
    void gridStepHookNeedsTheShownWorkspace();
    void searchMenuLines_data();
    void searchMenuLines();
    void searchMenuListsAndPicks();
    void picksWaitForTheDoubleClick();
    void tileHeightsFollowTheWidth();
    void verseMenuKeepsThePassageAndOffersStudy();
    void wholeChaptersAndRunsGoIntoThePlan();

private:
    BibleWorkspace *workspace() { return m_workspace.get(); }
    void go(const QString &book, int chapter, int first, int last);

    // The workspace is declared last and so destroyed first, ahead of the engine it was given and
    // the folders it read from.
    std::unique_ptr<EngineFixture> m_engine;
    std::unique_ptr<BibleFolders> m_folders;
    std::unique_ptr<BibleWorkspace> m_workspace;
};

void TstBibleKeys::initTestCase()
{
    qiv::test::useEnglishPlurals();
    // Checked once here, so that a missing file is reported with its reason and not as a failed
    // copy before each test.
    QVERIFY2(QFileInfo::exists(QStringLiteral(QIV_KJV_FILE)), "the build converted no KJV");
}

// Runs before every test and every data row, so each starts with fresh folders, settings and
// workspace.
void TstBibleKeys::init()
{
    m_engine = std::make_unique<EngineFixture>();
    m_folders = std::make_unique<BibleFolders>();
    // Both translations must be in the folder before the workspace is built, which is when the
    // stored choice "kjv" has to be found.
    QVERIFY(QFile::copy(QStringLiteral(QIV_KJV_FILE), m_folders->dataBibles() + "/kjv.json"));
    writeSmallTranslation(m_folders->dataBibles());
    QSettings().clear();
    // Set after clear(), which would wipe it. The gateway origin is this machine, so a request to
    // it does not go out to the network.
    QSettings().setValue(QStringLiteral("app/gatewayOrigin"), QStringLiteral("http://127.0.0.1:9"));
    QSettings().setValue(QStringLiteral("bible/place/translation"), QStringLiteral("kjv"));
    m_workspace = std::make_unique<BibleWorkspace>(m_engine->engine());
    m_workspace->resize(1200, 800);
    // The columns decide how far the up and down arrows go: with four, one row is four verses.
    m_workspace->setColumns(4);
    QCOMPARE(m_workspace->bible().currentTranslation, QStringLiteral("kjv"));
}

void TstBibleKeys::cleanup()
{
    // The workspace goes first because it works on the engine. A test may have reset it already,
    // and a second reset does nothing.
    m_workspace.reset();
    m_folders.reset();
    m_engine.reset();
}

// From the widest to the narrowest, so that the verses are set last, within the chapter meant. The
// range is not cut to the chapter: some arrow key rows start at John 3:40, although the chapter
// ends at 36.
void TstBibleKeys::go(const QString &book, int chapter, int first, int last)
{
    workspace()->setBook(book);
    workspace()->setChapter(chapter);
    workspace()->setVerseRange(first, last);
}

void TstBibleKeys::typedReferences_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    // From John 3:16.
    QTest::newRow("book, chapter and range") << "Romans 8:28-30" << "Romans" << 8 << 28 << 30;
    // A chapter alone selects the whole chapter.
    QTest::newRow("book and chapter") << "Romans 8" << "Romans" << 8 << 1 << 39;
    // The leading number belongs to the book and is not read as a chapter of the current one.
    QTest::newRow("abbreviated numbered book") << "1 John 4:8" << "1 John" << 4 << 8 << 8;
    // A lone number is a chapter of the current book, selected whole: John 5 has 47 verses.
    QTest::newRow("chapter") << "5" << "John" << 5 << 1 << 47;
    QTest::newRow("chapter padded") << "  12 " << "John" << 12 << 1 << 50;
    QTest::newRow("chapter:verse") << "5:3" << "John" << 5 << 3 << 3;
    QTest::newRow("chapter verse") << "5 3" << "John" << 5 << 3 << 3;
    QTest::newRow("chapter:range hyphen") << "5:3-7" << "John" << 5 << 3 << 7;
    QTest::newRow("chapter:range en dash") << "5:3–7" << "John" << 5 << 3 << 7;
    // Two numbers with a hyphen and no chapter are verses of the current chapter, unlike a lone
    // number or "5 3".
    QTest::newRow("verse range") << "3-7" << "John" << 3 << 3 << 7;
    QTest::newRow("verse word") << "verse 12" << "John" << 3 << 12 << 12;
    // The letters make the end of the range unreadable, so only its start counts: 5:3 and not
    // 5:3-7.
    QTest::newRow("trailing letters end no range") << "5:3-7abc" << "John" << 5 << 3 << 3;
    // Text that is no reference leaves the workspace at John 3:16, where typedReferences() put it.
    QTest::newRow("four digits") << "1234" << "John" << 3 << 16 << 16;
    QTest::newRow("no reference") << "hello" << "John" << 3 << 16 << 16;
    // The usual short forms of the books.
    QTest::newRow("Jn 3 16") << "Jn 3 16" << "John" << 3 << 16 << 16;
    QTest::newRow("Jn. 3:16-18") << "Jn. 3:16-18" << "John" << 3 << 16 << 18;
    // A short form with a chapter alone selects all of that chapter, as the full name does; Psalm
    // 23 has 6 verses.
    QTest::newRow("Ps 23") << "Ps 23" << "Psalms" << 23 << 1 << 6;
    QTest::newRow("1 Sam 3") << "1 Sam 3" << "1 Samuel" << 3 << 1 << 21;
    QTest::newRow("Rom 8:28") << "Rom 8:28" << "Romans" << 8 << 28 << 28;
    QTest::newRow("1 Cor 13") << "1 Cor 13" << "1 Corinthians" << 13 << 1 << 13;
    QTest::newRow("Job 38, a chapter alone") << "Job 38" << "Job" << 38 << 1 << 41;
    // Starts like the name of a book, but no chapter follows.
    QTest::newRow("Song of joy is no book") << "Song of joy" << "John" << 3 << 16 << 16;
}

void TstBibleKeys::typedReferences()
{
    QFETCH(QString, typed);
    // The fixed start gives short entries such as "5" or "3-7" a book and chapter to refer to.
    go(QStringLiteral("John"), 3, 16, 16);
    workspace()->referenceBox()->setText(typed);
    QTest::keyClick(workspace()->referenceBox(), Qt::Key_Return);
    // QTEST compares with the column of that name in the current row.
    QTEST(workspace()->book(), "book");
    QTEST(workspace()->chapter(), "chapter");
    QTEST(workspace()->firstVerse(), "first");
    QTEST(workspace()->lastVerse(), "last");
    QCOMPARE(workspace()->referenceBox()->text(), typed); // the box keeps its text
}

void TstBibleKeys::arrowKeys_data()
{
    QTest::addColumn<QString>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<int>("toChapter");
    QTest::addColumn<int>("toFirst");
    QTest::addColumn<int>("toLast");

    // John 3 has 36 verses, John 2 has 25; four columns.
    QTest::newRow("right") << "John" << 3 << 16 << 16 << Qt::Key_Right << false << 3 << 17 << 17;
    // Right steps on from the first verse of a range: 16-18 goes to 17, and the range becomes a
    // single verse.
    QTest::newRow("right from a range") << "John" << 3 << 16 << 18 << Qt::Key_Right << false << 3
                                        << 17 << 17;
    // Past the last verse comes verse 1 of the next chapter.
    QTest::newRow("right at chapter end") << "John" << 3 << 36 << 36 << Qt::Key_Right << false
                                          << 4 << 1 << 1;
    // There is nothing after the last verse of the last book, so the selection stays.
    QTest::newRow("right at the Bible's end") << "Revelation" << 22 << 21 << 21 << Qt::Key_Right
                                              << false << 22 << 21 << 21;
    QTest::newRow("left") << "John" << 3 << 16 << 16 << Qt::Key_Left << false << 3 << 15 << 15;
    // Before verse 1 comes the last verse of the chapter before, which needs that chapter's verse
    // count: 25 for John 2.
    QTest::newRow("left at verse 1") << "John" << 3 << 1 << 1 << Qt::Key_Left << false << 2 << 25
                                     << 25;
    // Stepping left does not cross into the book before.
    QTest::newRow("left at the book's start") << "John" << 1 << 1 << 1 << Qt::Key_Left << false
                                              << 1 << 1 << 1;
    QTest::newRow("down a row") << "John" << 3 << 16 << 16 << Qt::Key_Down << false << 3 << 20
                                << 20;
    // Down counts from the last verse of a range, unlike right: 18 + 4 = 22.
    QTest::newRow("down from a range") << "John" << 3 << 16 << 18 << Qt::Key_Down << false << 3
                                       << 22 << 22;
    // 34 + 4 = 38 is past verse 36. A row step neither stops at the last verse nor enters the next
    // chapter; the selection stays.
    QTest::newRow("down past the end") << "John" << 3 << 34 << 34 << Qt::Key_Down << false << 3
                                       << 34 << 34;
    QTest::newRow("up a row") << "John" << 3 << 16 << 16 << Qt::Key_Up << false << 3 << 12 << 12;
    // The same at the top: 2 - 4 is below 1, so nothing moves.
    QTest::newRow("up past the start") << "John" << 3 << 2 << 2 << Qt::Key_Up << false << 3 << 2
                                       << 2;
    // From a verse the chapter does not have, the first step lands inside it: down on its first
    // verse, up on its last.
    QTest::newRow("down outside the chapter") << "John" << 3 << 40 << 40 << Qt::Key_Down << false
                                              << 3 << 1 << 1;
    QTest::newRow("up outside the chapter") << "John" << 3 << 40 << 40 << Qt::Key_Up << false
                                            << 3 << 36 << 36;
    // With Alt the step is a whole chapter, always to its verse 1, whatever was selected.
    QTest::newRow("alt+down") << "John" << 3 << 16 << 18 << Qt::Key_Down << true << 4 << 1 << 1;
    QTest::newRow("alt+up") << "John" << 3 << 16 << 16 << Qt::Key_Up << true << 2 << 1 << 1;
    // John has 21 chapters. At either end of the book the step does nothing, and verse 5 stays
    // selected instead of jumping to 1.
    QTest::newRow("alt+down in the last chapter") << "John" << 21 << 5 << 5 << Qt::Key_Down
                                                  << true << 21 << 5 << 5;
    QTest::newRow("alt+up in chapter 1") << "John" << 1 << 5 << 5 << Qt::Key_Up << true << 1 << 5
                                         << 5;
}

void TstBibleKeys::arrowKeys()
{
    QFETCH(QString, book);
    QFETCH(int, chapter);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(Qt::Key, key);
    QFETCH(bool, alt);
    go(book, chapter, first, last);
    // Sent to the workspace itself, not to one of its text boxes, where left and right would move
    // the cursor.
    QTest::keyClick(workspace(), key, alt ? Qt::AltModifier : Qt::NoModifier);
    QCOMPARE(workspace()->book(), book);
    QTEST(workspace()->chapter(), "toChapter");
    QTEST(workspace()->firstVerse(), "toFirst");
    QTEST(workspace()->lastVerse(), "toLast");
}

void TstBibleKeys::unknownVerseCountKeepsCounting()
{
    QVERIFY(workspace()->useTranslation(QStringLiteral("small")));
    go(QStringLiteral("John"), 4, 1, 1);
    // A count of 0 means unknown, not an empty chapter, so stepping right must go on without an
    // upper end: 1, 2, 3.
    QCOMPARE(workspace()->bible().verseCount("John", 4), 0);
    QTest::keyClick(workspace(), Qt::Key_Right);
    QTest::keyClick(workspace(), Qt::Key_Right);
    QCOMPARE(workspace()->firstVerse(), 3);
    QTest::keyClick(workspace(), Qt::Key_Down); // no rows without verses
    QCOMPARE(workspace()->firstVerse(), 3);
    // From John 5:1 back into the chapter without a count: its verse 1.
    go(QStringLiteral("John"), 5, 1, 1);
    // Normally this lands on the last verse of the chapter before. With no count there is no last
    // verse to find, and verse 1 is taken instead.
    QTest::keyClick(workspace(), Qt::Key_Left);
    QCOMPARE(workspace()->chapter(), 4);
    QCOMPARE(workspace()->firstVerse(), 1);
}

// The hook takes the direction and whether Alt is held, and returns whether the workspace used the
// key. Building the workspace sets it on the engine.
void TstBibleKeys::gridStepHookNeedsTheShownWorkspace()
{
    RevozoruvEngine *engine = m_engine->engine();
    go(QStringLiteral("John"), 3, 16, 16);
    QVERIFY(engine->live().rowStepHook());
    QVERIFY(!engine->live().rowStepHook()(-1, true)); // hidden: not consumed
    QCOMPARE(workspace()->chapter(), 3);
    workspace()->show();
    QVERIFY(QTest::qWaitForWindowExposed(workspace()));
    // Up with Alt: the chapter before, at its verse 1.
    QVERIFY(engine->live().rowStepHook()(-1, true));
    QCOMPARE(workspace()->chapter(), 2);
    QVERIFY(engine->live().rowStepHook()(1, false));
    // One row down from verse 1 with four columns: 1 + 4 = 5.
    QCOMPARE(workspace()->firstVerse(), 5);
    // Gone: the hook is cleared, nothing dangles.
    m_workspace.reset();
    // Either outcome will do: no hook, or one that reports the key as unused. The first half must
    // come first, since calling an empty hook would throw.
    QVERIFY(!engine->live().rowStepHook() || !engine->live().rowStepHook()(1, false));
}

void TstBibleKeys::searchMenuLines_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("ellipsis");
    QTest::newRow("60 characters") << 60 << true;
    // 52 characters are the most that are shown. 53 lose one and gain the ellipsis, while exactly
    // 52 stay whole.
    QTest::newRow("53 characters") << 53 << true;
    QTest::newRow("52 characters") << 52 << false;
    QTest::newRow("short") << 10 << false;
}

void TstBibleKeys::searchMenuLines()
{
    QFETCH(int, length);
    QFETCH(bool, ellipsis);
    BibleSearchHit hit{QStringLiteral("John"), 3, 16, QStringLiteral("John 3:16"),
                       QString(length, QLatin1Char('a'))};
    const QString line = searchResultLine(hit);
    // The expected line is put together here by hand, so that a change to the separator or the
    // limit in searchResultLine() is noticed.
    const QString expected = QStringLiteral("John 3:16  —  ") + QString(std::min(length, 52), 'a')
                             + (ellipsis ? QStringLiteral("…") : QString());
    QCOMPARE(line, expected);
}

void TstBibleKeys::searchMenuListsAndPicks()
{
    go(QStringLiteral("John"), 3, 16, 16);
    workspace()->show();
    QVERIFY(QTest::qWaitForWindowExposed(workspace()));
    QStringList seen;
    // Call this before the key press that opens the menu: keyClick() returns only when the menu
    // has closed, and the queued reader works inside it. One call serves one menu.
    auto readMenu = [&](const QString &pick) {
        QTimer::singleShot(0, this, [&seen, pick] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction *chosen = nullptr;
            for (QAction *action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                // Disabled entries, such as the line with the count, are marked with [x], so that
                // a test sees that they cannot be chosen.
                seen << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" [x]"));
                if (!pick.isEmpty() && action->text().startsWith(pick))
                    chosen = action;
            }
            // Chosen only after the loop, when seen already holds the whole list.
            if (chosen)
                chosen->trigger();
            menu->close();
        });
    };

    workspace()->searchBox()->setText(QStringLiteral("zzqqx"));
    // An empty pick only reads the menu and closes it.
    readMenu({});
    QTest::keyClick(workspace()->searchBox(), Qt::Key_Return);
    QCOMPARE(seen, QStringList{QStringLiteral("No matches [x]")});

    // "only begotten" is in six verses of the KJV.
    seen.clear();
    // Spaces around the words and capitals must not matter to the search, yet the box keeps them
    // as typed.
    workspace()->searchBox()->setText(QStringLiteral("  ONLY BEGOTTEN "));
    readMenu(QStringLiteral("1 John 4:9"));
    QTest::keyClick(workspace()->searchBox(), Qt::Key_Return);
    QCOMPARE(seen.value(0), QStringLiteral("6 results [x]"));
    // The text of the verse breaks off after 52 characters, even within a word or after an opening
    // bracket.
    QCOMPARE(seen.value(1), QStringLiteral("John 1:14  —  And the Word was made flesh, and dwelt "
                                           "among us, (an…"));
    QVERIFY(seen.contains(QStringLiteral("John 3:16  —  For God so loved the world, that he gave "
                                         "his only be…")));
    QCOMPARE(workspace()->book(), QStringLiteral("1 John"));
    QCOMPARE(workspace()->chapter(), 4);
    QCOMPARE(workspace()->firstVerse(), 9);
    QCOMPARE(workspace()->searchBox()->text(), QStringLiteral("  ONLY BEGOTTEN "));

    // A reference typed here goes to that passage, without a menu.
    seen.clear();
    workspace()->searchBox()->setText(QStringLiteral("Rom 8:28-30"));
    // No reader is queued here, because no menu may open.
    QTest::keyClick(workspace()->searchBox(), Qt::Key_Return);
    QVERIFY(seen.isEmpty());
    QCOMPARE(workspace()->book(), QStringLiteral("Romans"));
    QCOMPARE(workspace()->chapter(), 8);
    QCOMPARE(workspace()->firstVerse(), 28);
    QCOMPARE(workspace()->lastVerse(), 30);

    // A word in nearly every verse stops at 200.
    seen.clear();
    workspace()->searchBox()->setText(QStringLiteral("the"));
    readMenu({});
    QTest::keyClick(workspace()->searchBox(), Qt::Key_Return);
    QCOMPARE(seen.value(0), QStringLiteral("200 results [x]"));
    // The 200 results and the line with their count.
    QCOMPARE(seen.size(), 201);
    QVERIFY(seen.value(1).startsWith(QStringLiteral("Genesis 1:1  —  ")));
}

void TstBibleKeys::picksWaitForTheDoubleClick()
{
    RevozoruvEngine *engine = m_engine->engine();
    go(QStringLiteral("John"), 3, 16, 16);
    workspace()->show();
    QVERIFY(QTest::qWaitForWindowExposed(workspace()));
    // The tiles stand in verse order from verse 1, so verse 18 is at index 17.
    auto tile = [&](int verse) -> QWidget * { return workspace()->tiles().at(verse - 1); };
    // Ctrl-click and Shift-click pick; a plain click on a pick waits for the double click.
    QTest::mouseClick(tile(18), Qt::LeftButton, Qt::ShiftModifier);
    // Shift picks everything from the selected verse 16 to the clicked 18.
    QCOMPARE(workspace()->pickedVerses(), (QSet<int>{16, 17, 18}));
    QCOMPARE(workspace()->firstVerse(), 16);
    QTest::mouseClick(tile(17), Qt::LeftButton);
    // Still three: the click could be the first half of a double click, which would need the
    // picks.
    QCOMPARE(workspace()->pickedVerses().size(), 3);
    // No second click came, so after the wait the click counts as a plain one: the picks go and
    // verse 17 is selected. Nothing went live.
    QTRY_VERIFY(workspace()->pickedVerses().isEmpty());
    QCOMPARE(workspace()->firstVerse(), 17);
    QCOMPARE(engine->live().cueIndex(), -1);

    QTest::mouseClick(tile(20), Qt::LeftButton, Qt::ControlModifier);
    // Ctrl adds a single verse to the selected one and leaves the gap between them.
    QCOMPARE(workspace()->pickedVerses(), (QSet<int>{17, 20}));
    QTest::mouseClick(tile(17), Qt::LeftButton);
    // The second click comes before the wait is over, so the picks are still there and go live
    // together as one cue.
    QTest::mouseDClick(tile(17), Qt::LeftButton);
    QVERIFY(workspace()->pickedVerses().isEmpty());
    QVERIFY(engine->live().cueIndex() >= 0);
    // The title names 17 and 20 only, not the run between them.
    QCOMPARE(engine->runningOrder().cues().at(engine->live().cueIndex()).title,
             workspace()->passageReference({17, 20}));
}

void TstBibleKeys::tileHeightsFollowTheWidth()
{
    go(QStringLiteral("Esther"), 8, 9, 9); // Esther 8:9, the longest verse
    workspace()->show();
    QVERIFY(QTest::qWaitForWindowExposed(workspace()));
    // Lets pending layout work finish and then collects the different heights; a single entry
    // means that all tiles are equally high.
    auto heights = [&] {
        QCoreApplication::processEvents();
        QSet<int> seen;
        for (VerseTile *tile : workspace()->tiles())
            seen.insert(tile->height());
        return seen;
    };
    QList<int> byWidth;
    for (int width : {1600, 1000, 700}) {
        workspace()->resize(width, 800);
        // The grid may need more than one round of events after the resize, and each attempt runs
        // one.
        QTRY_COMPARE(heights().size(), 1); // one height for the whole grid
        byWidth << *heights().cbegin();
    }
    // The narrower the tile, the more lines the longest verse wraps into, so the common height has
    // to grow each time.
    QVERIFY2(byWidth.at(0) < byWidth.at(1) && byWidth.at(1) < byWidth.at(2),
             qPrintable(QStringLiteral("%1 %2 %3").arg(byWidth.at(0)).arg(byWidth.at(1)).arg(byWidth.at(2))));
    // Without reference and numbers the tiles lose their second line.
    QSettings().setValue(QStringLiteral("bible/showReference"), false);
    QSettings().setValue(QStringLiteral("bible/showVerseNumbers"), false);
    workspace()->refreshView();
    // Called directly, so that the new height is there at once.
    workspace()->applyTileHeights();
    QCOMPARE(heights().size(), 1);
    // The width is still 700, the last of the three, so the loss comes from the missing line
    // alone.
    QVERIFY(*heights().cbegin() < byWidth.at(2));
    // What is left is the height of the text and a fixed 26 around it.
    QCOMPARE(*heights().cbegin(), workspace()->tileTextHeight() + 26);
}

void TstBibleKeys::verseMenuKeepsThePassageAndOffersStudy()
{
    go(QStringLiteral("John"), 3, 16, 18);
    workspace()->show();
    QVERIFY(QTest::qWaitForWindowExposed(workspace()));
    QStringList entries;
    // Queued before showVerseMenu(), which does not return until this has closed the menu.
    QTimer::singleShot(0, this, [&entries] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction *action : menu->actions())
            entries << (action->isSeparator() ? QStringLiteral("—") : action->text())
                               + (action->isEnabled() ? QString() : QStringLiteral(" [x]"));
        // A second loop, so that the entries are written down before one of them acts.
        for (QAction *action : menu->actions()) {
            if (action->text() == QStringLiteral("Take Passage Live"))
                action->trigger();
        }
        menu->close();
    });
    // A verse inside the selected passage keeps the passage: its entries take all of it.
    workspace()->showVerseMenu(17, workspace()->mapToGlobal(QPoint(50, 50)));
    // The passage entries mean all of 16-18, while the study entry names only verse 17, the one
    // the menu was opened on.
    QCOMPARE(entries, (QStringList{"Take Passage Live", "Add Passage to Plan", "—",
                                   "Preview (select)", "—", "Study John 3:17…"}));
    QCOMPARE(workspace()->firstVerse(), 16);
    QCOMPARE(workspace()->lastVerse(), 18);
    RevozoruvEngine *engine = m_engine->engine();
    QVERIFY(engine->live().cueIndex() >= 0);
    QCOMPARE(engine->runningOrder().cues().at(engine->live().cueIndex()).title,
             workspace()->passageReference({16, 17, 18}));

    // A verse outside it becomes the selection.
    entries.clear();
    // Counted only now, since the cue taken live above is already in the running order.
    const qsizetype cues = engine->runningOrder().cues().size();
    chooseFromVerseMenu(workspace(), 20, QStringLiteral("Add Passage to Plan"));
    QCOMPARE(workspace()->firstVerse(), 20);
    QCOMPARE(workspace()->lastVerse(), 20);
    QCOMPARE(engine->runningOrder().cues().size(), cues + 1);
    QCOMPARE(engine->runningOrder().cues().last().title, workspace()->passageReference({20}));
}

void TstBibleKeys::wholeChaptersAndRunsGoIntoThePlan()
{
    RevozoruvEngine *engine = m_engine->engine();
    go(QStringLiteral("John"), 3, 16, 16);
    workspace()->show();
    QVERIFY(QTest::qWaitForWindowExposed(workspace()));
    // The verse must lie inside the selection or the picks. On one outside, the menu would first
    // select that verse and add it alone.
    const auto addPassageFromTheMenu = [this](int verse) {
        chooseFromVerseMenu(workspace(), verse, QStringLiteral("Add Passage to Plan"));
    };
    // A cue may spread its verses over several slides, so they are gathered from all of them.
    const auto versesOf = [](const Cue &cue) {
        QStringList verses;
        for (const Slide &slide : cue.slides)
            verses += slide.verses;
        return verses;
    };

    // A chapter typed in the search box: the whole chapter, and the whole chapter goes in.
    workspace()->referenceBox()->setText(QStringLiteral("John 3"));
    // "John 3" stays typed but never entered. After the search box has moved the workspace, this
    // old text would name the wrong passage, which is why the box must end up empty.
    workspace()->searchBox()->setFocus();
    workspace()->searchBox()->setText(QStringLiteral("Ps 23"));
    QTest::keyClick(workspace()->searchBox(), Qt::Key_Return);
    QCOMPARE(workspace()->book(), QStringLiteral("Psalms"));
    QCOMPARE(workspace()->firstVerse(), 1);
    QCOMPARE(workspace()->lastVerse(), 6);
    // The reference box and the verse picker say where the workspace went.
    QVERIFY(workspace()->referenceBox()->text().isEmpty());
    // With the box empty, its placeholder shows the passage, so the two checks belong together.
    QCOMPARE(workspace()->referenceBox()->placeholderText(),
             workspace()->passageReference({1, 2, 3, 4, 5, 6}));
    QCOMPARE(workspace()->versePicker()->text(), QStringLiteral("Verses 1–6"));
    // Verse 3 is inside the selected 1-6, so the whole psalm goes in.
    addPassageFromTheMenu(3);
    QCOMPARE(engine->runningOrder().cues().last().title, workspace()->passageReference({1, 2, 3, 4, 5, 6}));
    QStringList verses = versesOf(engine->runningOrder().cues().last());
    QCOMPARE(verses.size(), 6);
    // Each verse starts with its number and two spaces; the last one being 6 shows that the end of
    // the chapter was not lost.
    QVERIFY(verses.last().startsWith(QStringLiteral("6  ")));

    // Shift-click extends the selected verse into a run, and the menu over the run adds it.
    // The clicks land on the verse text, as the pointer does.
    const auto clickVerseText = [this](int verse, Qt::KeyboardModifiers modifiers) {
        // Item 0 of the tile's layout is the verse text. The click goes to the native window, so
        // Qt itself finds the widget under the pointer; sent to the tile directly, it would pass
        // even if the text swallowed clicks.
        QWidget *text = workspace()->tiles().at(verse - 1)->layout()->itemAt(0)->widget();
        QWindow *window = workspace()->window()->windowHandle();
        QTest::mouseClick(window, Qt::LeftButton, modifiers,
                          text->mapTo(workspace()->window(), text->rect().center()));
    };
    clickVerseText(2, Qt::NoModifier);
    QTRY_COMPARE(workspace()->firstVerse(), 2);
    clickVerseText(4, Qt::ShiftModifier);
    QCOMPARE(workspace()->pickedVerses(), (QSet<int>{2, 3, 4}));
    QCOMPARE(workspace()->versePicker()->text(), QStringLiteral("Verses 2–4"));
    QCOMPARE(workspace()->referenceBox()->placeholderText(),
             workspace()->passageReference({2, 3, 4}));
    // A second Shift-click extends the run and keeps its start at 2.
    workspace()->onVerseClicked(5, Qt::ShiftModifier);
    QCOMPARE(workspace()->pickedVerses(), (QSet<int>{2, 3, 4, 5}));
    addPassageFromTheMenu(3);
    QCOMPARE(engine->runningOrder().cues().last().title, workspace()->passageReference({2, 3, 4, 5}));
    QCOMPARE(versesOf(engine->runningOrder().cues().last()).size(), 4);
    // Adding the picks uses them up, so that they do not slip into the next cue.
    QVERIFY(workspace()->pickedVerses().isEmpty());
    // A run never drops a verse of the selected passage.
    workspace()->setVerseRange(3, 5);
    workspace()->onVerseClicked(1, Qt::ShiftModifier);
    QCOMPARE(workspace()->pickedVerses(), (QSet<int>{1, 2, 3, 4, 5}));

    // A typed verse far down its chapter is scrolled into view.
    workspace()->referenceBox()->setText(QStringLiteral("Rom 8 28"));
    QTest::keyClick(workspace()->referenceBox(), Qt::Key_Return);
    QCOMPARE(workspace()->firstVerse(), 28);
    // Index 27 is verse 28. The scrolling may follow only after the new tiles are laid out, hence
    // the wait.
    QTRY_VERIFY(!workspace()->tiles().at(27)->visibleRegion().isEmpty());
    // Verse 1 must be out of view. Otherwise a window tall enough for the whole chapter would pass
    // without any scrolling.
    QVERIFY(workspace()->tiles().at(0)->visibleRegion().isEmpty());
}

int main(int argc, char *argv[])
{
    // QTEST_MAIN would create the application first, while this preparation has to come before it
    // and the naming after it. The test object is declared after the application and so is
    // destroyed before it, as its widgets require.
    prepareBibleTestProcess();
    QApplication app(argc, argv);
    nameBibleTestApplication();
    TstBibleKeys test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_biblekeys.moc"
