/*
 * Runs LibraryList on an engine holding three songs and one presentation, and checks search,
 * filters, selection, removal, deck drops, mouse input and painting. Tests act through the search
 * field, the list's own methods or mouse events sent to the view's viewport, then read the result
 * from the list model, the engine's library or the labels. Lyric searches end asynchronously, so
 * rows are compared only after settleSearch or after the event loop has delivered the answer.
 * Calls that open a modal box or dialog block, so the code that answers it is queued beforehand.
 */
#include "workspaces/librarylist.h"

#include "assistant/songsections.h"
#include "editors/createsongdialog.h"
#include "support/deckfixtures.h"
#include "support/enginefixture.h"
#include "support/englishplurals.h"
#include "support/generatedlibrary.h"
#include "ui/deletekeyrouter.h"
#include "workspaces/librarylistmodel.h"
#include "workspaces/librarylistview.h"
#include "workspaces/libraryrowdelegate.h"
#include "workspaces/presentationdialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <memory>

using namespace qiv;
using namespace qiv::test;

namespace {

// Leaves the kind at its default, which the Songs filter counts as a song. The id and revision are
// not set here either; tests read ids back from the list or the library.
LibraryEntry song(const QString &title, const QString &artist, const QString &lyrics)
{
    LibraryEntry entry;
    entry.title = title;
    entry.artist = artist;
    entry.sections = lyricsToSections(lyrics, nullptr);
    return entry;
}

// Reads the model and not the painted view, so it works on a list that was never shown. The order
// is the row order.
QStringList rowTitles(LibraryList &list)
{
    QStringList titles;
    for (const LibraryRow &row : list.listModel()->rows())
        titles.append(row.title);
    return titles;
}

// Rows without a hit are skipped, so the result can be shorter than rowTitles and its indexes do
// not match the row numbers. The curly quotes are added here, which is why the expected values
// carry them.
QStringList hitLines(LibraryList &list)
{
    QStringList hits;
    for (const LibraryRow &row : list.listModel()->rows()) {
        if (!row.hit.isEmpty())
            hits.append(QStringLiteral("“%1”").arg(row.hit));
    }
    return hits;
}

// Returns -1 for an id that is filtered out or unknown, so a caller that needs a real row must
// pass a visible id.
int rowOf(LibraryList &list, const QString &id)
{
    const QList<LibraryRow> &rows = list.listModel()->rows();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).id == id)
            return i;
    }
    return -1;
}

// The middle of a row's box, left of its "+" button, in the view's viewport.
QPoint rowPoint(LibraryList &list, int row)
{
    // The item rectangle includes the margins around the box, and these depend on whether the row
    // is first or last, so boxRect needs both the row and the row count. The row must be scrolled
    // into view for the point to lie inside the viewport.
    const QRect item = list.listView()->visualRect(list.listModel()->index(row));
    return LibraryRowDelegate::boxRect(item, row, list.listModel()->rowCount()).center()
           - QPoint(30, 0);
}

// Counts the rows it paints.
class CountingDelegate : public LibraryRowDelegate
{
public:
    using LibraryRowDelegate::LibraryRowDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        ++painted;
        LibraryRowDelegate::paint(painter, option, index);
    }
    // Mutable because paint is const. Tests set it back to 0 before each step they measure.
    mutable int painted = 0;
};

// Answers the next modal box with the button that has the given text, and
// remembers the box's text.
void answerNextBox(const QString &button, QString *text)
{
    // Call this before the action that opens the box. That action blocks in the box's own event
    // loop, and the zero timer fires inside it. The string behind text must live until then.
    QTimer::singleShot(0, [button, text] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // With no message box open nothing is clicked and the string keeps its old value.
        if (!box)
            return;
        if (text)
            *text = box->text();
        for (QAbstractButton *b : box->buttons()) {
            // Button texts can hold a mnemonic mark, so "&Yes" is compared as "Yes".
            if (b->text().remove(u'&') == button)
                b->click();
        }
    });
}

} // namespace

// Qt Test calls init and cleanup around each test function and around each data row of one, so
// every case starts with its own engine, an empty search field and no selection. Tests that need
// real geometry show the list themselves; the others leave it hidden.
class TstLibraryList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qiv::test::useEnglishPlurals(); }
    void init();
    void cleanup();

    void foldForSearch_data();
    void foldForSearch();
    void search_data();
    void search();
    void searchFollowsEdits();
    void laterKeySupersedesSearch();
    void filtersAndCount();
    void clicksSelectAndPreview();
    void removalAsksWithTheRightText();
    void deleteKeyRemovesTheSelection();
    void dropImportsOnlyDecks();
    void mouseOnRows();
    void rowLook_data();
    void rowLook();
    void thousandsOfEntries();

private:
    void sendPostedDeletes()
    {
        // Objects released with deleteLater are destroyed only when their DeferredDelete event is
        // delivered. A null receiver delivers it for all objects at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Declared before the list so that it is destroyed after it: the list is built on a raw
    // pointer to this fixture's engine.
    std::unique_ptr<EngineFixture> m_engine;
    std::unique_ptr<LibraryList> m_list;
};

void TstLibraryList::init()
{
    // The order of the four additions is the row order the tests rely on: 0 Café Song, 1 Morning
    // Hymn, 2 Grace Alone, 3 Announcements.
    m_engine = std::make_unique<EngineFixture>();
    RevozoruvEngine *engine = m_engine->engine();
    engine->songLibrary().add(
            song(QStringLiteral("Café Song"), QString(), QStringLiteral("We sing at the table")));
    // The accented word stands in the first of two lyric lines, so a search for "cafe" also shows
    // that a hit gives only the matching line. Café Song has the word in its title alone and must
    // not be found by it.
    engine->songLibrary().add(song(QStringLiteral("Morning Hymn"), QStringLiteral("Anna Grace"),
                                   QStringLiteral("Meet me at the CAFÉ\nin the morning")));
    engine->songLibrary().add(song(QStringLiteral("Grace Alone"), QString(),
                                   QStringLiteral("Grace alone, amazing grace")));
    LibraryEntry deck;
    deck.title = QStringLiteral("Announcements");
    deck.kind = CueKind::presentation;
    engine->songLibrary().add(deck);
    m_list = std::make_unique<LibraryList>(engine);
}

void TstLibraryList::cleanup()
{
    // The list goes first, while the engine it points to still exists.
    m_list.reset();
    m_engine.reset();
}

void TstLibraryList::foldForSearch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("plain") << "Amazing Grace, 2x!" << "amazing grace, 2x!";
    QTest::newRow("precomposed accent") << "CAFÉ Noël" << "cafe noel";
    // Here the accent is a separate character, "e" followed by U+0301, and folding has to drop it
    // just as it does for the single character "é".
    QTest::newRow("combining accent") << QStringLiteral("cafe\u0301") << "cafe";
    // U+20DD is an enclosing mark, a Unicode category apart from nonspacing accents, so folding
    // must not remove every kind of mark.
    QTest::newRow("enclosing mark stays") << QStringLiteral("a\u20DD") << QStringLiteral("a\u20DD");
}

void TstLibraryList::foldForSearch()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(qiv::foldForSearch(text), folded);
}

void TstLibraryList::search_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("hits");
    // A query of spaces counts as no query: the whole list in its order, without hit lines.
    QTest::newRow("blank query") << "   "
                                 << QStringList{"Café Song", "Morning Hymn", "Grace Alone",
                                                "Announcements"}
                                 << QStringList{};
    // Lyrics are folded, titles are only lower-cased.
    QTest::newRow("folded lyric") << "cafe" << QStringList{"Morning Hymn"}
                                  << QStringList{"“Meet me at the CAFÉ”"};
    QTest::newRow("title and lyrics both match: no hit line")
            << "grace alone" << QStringList{"Grace Alone"} << QStringList{};
    // Morning Hymn is found through its artist "Anna Grace", Grace Alone through its title. Its
    // lyrics hold the word too, but a hit line is shown only when the lyrics are the sole match.
    QTest::newRow("found by artist, lyrics match too")
            << "grace" << QStringList{"Morning Hymn", "Grace Alone"} << QStringList{};
    QTest::newRow("lyric only") << "table" << QStringList{"Café Song"}
                                << QStringList{"“We sing at the table”"};
    // Plain ASCII lyrics are matched as they stand, ignoring case, as their folding would.
    QTest::newRow("plain lyric, other case") << "AMAZING" << QStringList{"Grace Alone"}
                                             << QStringList{"“Grace alone, amazing grace”"};
    // The query is folded as well: "TÁBLE" becomes "table" and matches the unaccented lyric.
    QTest::newRow("accented query, plain lyric") << "TÁBLE" << QStringList{"Café Song"}
                                                 << QStringList{"“We sing at the table”"};
    QTest::newRow("nothing") << "zzz" << QStringList{} << QStringList{};
}

void TstLibraryList::search()
{
    QFETCH(QString, query);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, hits);
    m_list->searchField()->setText(query);
    // Setting the text may only start a search. The rows are certain to belong to this query once
    // settleSearch has returned.
    m_list->settleSearch();
    QCOMPARE(rowTitles(*m_list), titles);
    QCOMPARE(hitLines(*m_list), hits);
    QCOMPARE(m_list->visibleLibraryIds().size(), titles.size());
    auto *empty = m_list->listWidget()->findChild<QLabel *>(QStringLiteral("LibraryEmpty"));
    QVERIFY(empty);
    // The list is never shown in this test, so isVisible would be false for both widgets. isHidden
    // reads the explicit flag, and exactly one of the label and the view must be hidden.
    QCOMPARE(!empty->isHidden(), titles.isEmpty());
    QCOMPARE(m_list->listView()->isHidden(), titles.isEmpty());
    if (!empty->isHidden())
        QCOMPARE(empty->text(), QStringLiteral("No matches."));
}

// Lyrics are folded once per revision: an edited song is found by its new words.
void TstLibraryList::searchFollowsEdits()
{
    RevozoruvEngine *engine = m_engine->engine();
    m_list->searchField()->setText(QStringLiteral("river"));
    m_list->settleSearch();
    QVERIFY(m_list->visibleLibraryIds().isEmpty());
    // The view has no rows at this point, so the entry is taken from the library itself. Nothing
    // was clicked, so the selection is empty and index 2, Grace Alone, is used.
    const LibraryEntry *grace = engine->songLibrary().find(
            m_list->librarySelection().isEmpty() ? engine->songLibrary().songs().at(2).id
                                                 : QString());
    QVERIFY(grace);
    LibraryEntry patch;
    // Only the sections are filled in. The title must survive the patch, which the row title
    // checked below confirms.
    patch.sections = lyricsToSections(QStringLiteral("Peace like a river"), nullptr);
    LibraryEntry stored;
    // The entry's current revision goes along with the patch. The pointer from find is not used
    // again after this call.
    QVERIFY(engine->patchSong(grace->id, grace->rev, patch, stored));
    // The query is not typed again: the edit alone must make "river" match.
    m_list->settleSearch();
    QCOMPARE(rowTitles(*m_list), QStringList{"Grace Alone"});
    QCOMPARE(hitLines(*m_list), QStringList{"“Peace like a river”"});
}

// A lyric search runs off the GUI thread: the rows shown stay until it is done, and a
// search that a later key superseded never reaches the list, however late it comes.
void TstLibraryList::laterKeySupersedesSearch()
{
    m_list->searchField()->setText(QStringLiteral("cafe"));
    QVERIFY(m_list->searchPending());
    QCOMPARE(rowTitles(*m_list).size(), 4); // still the whole list
    QCOMPARE(m_list->countLabel()->text(), QStringLiteral("4"));
    m_list->searchField()->setText(QStringLiteral("table"));
    m_list->settleSearch();
    QVERIFY(!m_list->searchPending());
    QCOMPARE(rowTitles(*m_list), QStringList{"Café Song"});
    // The queued word of the first search is dropped.
    QCoreApplication::processEvents();
    // A second round gives a late answer another chance to arrive before the rows are compared
    // again.
    QCoreApplication::processEvents();
    QCOMPARE(rowTitles(*m_list), QStringList{"Café Song"});

    // A search in flight is superseded by clearing the field, which answers at once.
    m_list->searchField()->setText(QStringLiteral("grace"));
    m_list->searchField()->clear();
    QVERIFY(!m_list->searchPending());
    QCOMPARE(rowTitles(*m_list).size(), 4);
    // Neither settling nor running the event loop may bring back the abandoned "grace" result,
    // which would leave two rows instead of four.
    m_list->settleSearch();
    QCoreApplication::processEvents();
    QCOMPARE(rowTitles(*m_list).size(), 4);

    // The same search again, after a click, keeps what it found without searching anew.
    m_list->searchField()->setText(QStringLiteral("grace"));
    // WaitForMoreEvents sleeps until something arrives instead of spinning. Unlike settleSearch,
    // this lets the answer take its normal way to the list.
    while (m_list->searchPending()) // the worker's answer comes through the event loop
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCOMPARE(rowTitles(*m_list), (QStringList{"Morning Hymn", "Grace Alone"}));
    // The visible ids follow the rows found, so index 1 is now Grace Alone and not Morning Hymn.
    m_list->onRowClicked(m_list->visibleLibraryIds().at(1), Qt::NoModifier);
    QVERIFY(!m_list->searchPending());
    QCOMPARE(m_list->librarySelection().ids().size(), 1);
}

void TstLibraryList::filtersAndCount()
{
    QCOMPARE(m_list->countLabel()->text(), QStringLiteral("4"));
    m_list->findChild<QPushButton *>(QStringLiteral("LibraryFilterSongs"))->click();
    // Flushes whatever the filter click released with deleteLater before the list is looked at
    // again.
    sendPostedDeletes();
    QCOMPARE(m_list->countLabel()->text(), QStringLiteral("3"));
    m_list->searchField()->setText(QStringLiteral("hymn"));
    m_list->settleSearch();
    QCOMPARE(rowTitles(*m_list), QStringList{"Morning Hymn"});
    QCOMPARE(m_list->countLabel()->text(), QStringLiteral("3")); // ignores the query
    // The query has to go before the filter changes, since "hymn" would leave no presentation to
    // show.
    m_list->searchField()->clear();
    m_list->findChild<QPushButton *>(QStringLiteral("LibraryFilterPresentations"))->click();
    sendPostedDeletes();
    QCOMPARE(rowTitles(*m_list), QStringList{"Announcements"});

    // An empty library.
    m_list.reset();
    // The old list is already gone, so replacing the engine leaves nothing pointing at it. A new
    // fixture starts without entries.
    m_engine = std::make_unique<EngineFixture>();
    m_list = std::make_unique<LibraryList>(m_engine->engine());
    QCOMPARE(m_list->countLabel()->text(), QStringLiteral("0"));
    // An empty library has its own text, distinct from the "No matches." of a search that finds
    // nothing.
    QCOMPARE(m_list->listWidget()->findChild<QLabel *>(QStringLiteral("LibraryEmpty"))->text(),
             QStringLiteral("Nothing in the library yet."));

    // Collapsing hides everything but the header.
    m_list->toggleLibraryCollapsed();
    QVERIFY(m_list->libraryBody()->isHidden());
}

void TstLibraryList::clicksSelectAndPreview()
{
    RevozoruvEngine *engine = m_engine->engine();
    const QStringList ids = m_list->visibleLibraryIds();
    m_list->onRowClicked(ids.at(1), Qt::ControlModifier);
    QVERIFY(engine->songLibrary().previewedId().isEmpty()); // Ctrl changes only the selection
    // A plain click replaces the selection and becomes the anchor for the Shift click that
    // follows.
    m_list->onRowClicked(ids.at(3), Qt::NoModifier);
    QCOMPARE(engine->songLibrary().previewedId(), ids.at(3)); // a presentation previews too
    // The range runs backwards from the anchor at row 3 to row 0, so all four ids are selected.
    // The preview stays on row 3, as the last check of this test shows.
    m_list->onRowClicked(ids.at(0), Qt::ShiftModifier);
    QCOMPARE(m_list->librarySelection().stringsInSet(ids), ids);
    QCOMPARE(DeleteKeyRouter::shared().currentScope, 1);

    // The row's add button puts the entry in the plan once, and leaves the selection.
    m_list->resize(320, 600);
    m_list->show();
    // The button's rectangle is usable only after the window has been shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    const QSet<QString> selected = m_list->librarySelection().ids();
    const QRect add = m_list->listView()->addButtonRect(rowOf(*m_list, ids.at(0)));
    QVERIFY(add.isValid());
    QTest::mouseClick(m_list->listView()->viewport(), Qt::LeftButton, {}, add.center());
    // The second click on the same button must not add a second cue.
    QTest::mouseClick(m_list->listView()->viewport(), Qt::LeftButton, {}, add.center());
    QCOMPARE(engine->runningOrder().cues().size(), 1);
    QCOMPARE(engine->runningOrder().cues().first().id, ids.at(0));
    QCOMPARE(m_list->librarySelection().ids(), selected);
    QCOMPARE(engine->songLibrary().previewedId(), ids.at(3));
}

void TstLibraryList::removalAsksWithTheRightText()
{
    RevozoruvEngine *engine = m_engine->engine();
    const QStringList ids = m_list->visibleLibraryIds();
    // Three selected; the menu of an unselected row removes only that row.
    for (int i = 0; i < 3; ++i)
        m_list->onRowClicked(ids.at(i), Qt::ControlModifier);
    {
        // Built without a parent, so the unique_ptr is the menu's only owner.
        std::unique_ptr<QMenu> menu(m_list->buildRowMenu(ids.at(3), nullptr));
        QAction *remove = menu->actions().last();
        QCOMPARE(remove->text(), QStringLiteral("Remove from Library"));
    }
    // Row 1 belongs to the selection, so its menu acts on all three selected songs and the text
    // gives their number.
    std::unique_ptr<QMenu> menu(m_list->buildRowMenu(ids.at(1), nullptr));
    QAction *remove = menu->actions().last();
    QCOMPARE(remove->text(), QStringLiteral("Remove 3 songs from Library"));
    QString asked;
    // Queued before the trigger, because trigger returns only after the box has been answered.
    answerNextBox(QStringLiteral("No"), &asked);
    remove->trigger();
    QCOMPARE(asked, QStringLiteral("Remove 3 songs from the library? Cues already in the plan "
                                   "keep their words."));
    QCOMPARE(engine->songLibrary().songs().size(), 4);
    answerNextBox(QStringLiteral("Yes"), &asked);
    // The same action asks again after a "No". This time 4 - 3 = 1 entry is left.
    remove->trigger();
    QCOMPARE(engine->songLibrary().songs().size(), 1);
    QCOMPARE(engine->songLibrary().songs().first().title, QStringLiteral("Announcements"));
    // Removed ids must leave the selection too, or later actions would still count them.
    QVERIFY(m_list->librarySelection().isEmpty());

    // Nothing is selected now, so the menu covers just this one entry and the question names it by
    // its title.
    std::unique_ptr<QMenu> deckMenu(
            m_list->buildRowMenu(engine->songLibrary().songs().first().id, nullptr));
    answerNextBox(QStringLiteral("Yes"), &asked);
    deckMenu->actions().last()->trigger();
    QCOMPARE(asked, QStringLiteral("Remove \"Announcements\" from the library? Cues already in "
                                   "the plan keep their words."));
    QVERIFY(engine->songLibrary().songs().isEmpty());
}

void TstLibraryList::deleteKeyRemovesTheSelection()
{
    RevozoruvEngine *engine = m_engine->engine();
    // Nothing selected: no question at all.
    m_list->deleteSelectedLibraryItems();
    // No answer was queued, so a question box would have held up the call above. Reaching this
    // line shows that none appeared.
    QCOMPARE(engine->songLibrary().songs().size(), 4);

    const QStringList ids = m_list->visibleLibraryIds();
    m_list->onRowClicked(ids.at(2), Qt::NoModifier);
    QString asked;
    answerNextBox(QStringLiteral("Delete"), &asked);
    // Goes through the shared router instead of calling the list, so it also checks that a row
    // click made this list the target of the Delete key. This question has its own wording and a
    // "Delete" button in place of "Yes".
    QVERIFY(DeleteKeyRouter::shared().trigger());
    QCOMPARE(asked, QStringLiteral("Delete “Grace Alone” from the Library?"));
    QCOMPARE(engine->songLibrary().songs().size(), 3);
    QVERIFY(!engine->songLibrary().find(ids.at(2)));
}

void TstLibraryList::dropImportsOnlyDecks()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Welcome.pdf"));
    // The PDF has to be a real two-page file because it is imported further down.
    QVERIFY(decks::makePdf(pdf, {QSizeF(720, 405), QSizeF(720, 405)}));
    const QString video = dir.filePath(QStringLiteral("clip.mp4"));
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement. The file is only ever judged by its name.
    QFile(video).open(QIODevice::WriteOnly);

    QMimeData onlyVideo;
    onlyVideo.setUrls({QUrl::fromLocalFile(video)});
    QVERIFY(deckPathsFromMime(&onlyVideo).isEmpty());
    QMimeData text;
    // A path given as plain text is not a file drop; only the URLs of the mime data count.
    text.setText(pdf);
    QVERIFY(deckPathsFromMime(&text).isEmpty());

    QMimeData both;
    both.setUrls({QUrl::fromLocalFile(video), QUrl::fromLocalFile(pdf)});
    // In a mixed drop the video is left out and the deck is still taken.
    QCOMPARE(deckPathsFromMime(&both), QStringList{pdf});

    RevozoruvEngine *engine = m_engine->engine();
    // The spy is connected before the drop so that it cannot miss the signal.
    QSignalSpy filed(engine, &RevozoruvEngine::deckFiledInLibrary);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &both, Qt::LeftButton, Qt::NoModifier);
    // Straight to the body's filter: a synthetic drop has no drag target to reach.
    auto *filter = m_list->libraryBody()->findChild<LibraryDeckDrop *>();
    QVERIFY(filter);
    // True means the filter consumed the event. The refused drop below returns false, which lets
    // the event pass on.
    QVERIFY(filter->eventFilter(m_list->libraryBody(), &drop));
    QVERIFY(drop.isAccepted());
    QDropEvent refused(QPointF(5, 5), Qt::CopyAction, &onlyVideo, Qt::LeftButton, Qt::NoModifier);
    QVERIFY(!filter->eventFilter(m_list->libraryBody(), &refused));
    QCOMPARE(engine->songLibrary().songs().size(), 4); // the import runs after the drop returned
    // Runs the event loop until the deferred import has filed the deck, or fails when the time is
    // up.
    QTRY_COMPARE(engine->songLibrary().songs().size(), 5);
    QCOMPARE(engine->songLibrary().songs().last().kind, CueKind::presentation);
    QCOMPARE(filed.size(), 1);
}

// Clicks, double clicks and the context menu reach the rows through the view.
void TstLibraryList::mouseOnRows()
{
    RevozoruvEngine *engine = m_engine->engine();
    m_list->resize(320, 600);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    // An item view receives its mouse events on the viewport, and rowPoint gives coordinates of
    // that widget.
    QWidget *viewport = m_list->listView()->viewport();
    const QStringList ids = m_list->visibleLibraryIds();

    QTest::mouseClick(viewport, Qt::LeftButton, {}, rowPoint(*m_list, 1));
    QCOMPARE(engine->songLibrary().previewedId(), ids.at(1));
    QCOMPARE(m_list->librarySelection().ids(), QSet<QString>{ids.at(1)});
    QVERIFY(m_list->listModel()->data(m_list->listModel()->index(1),
                                      LibraryListModel::SelectedRole)
                    .toBool());
    // Ctrl adds row 2 to the selection, while the preview must stay on row 1.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, rowPoint(*m_list, 2));
    QCOMPARE(engine->songLibrary().previewedId(), ids.at(1));
    QCOMPARE(m_list->librarySelection().ids(), (QSet<QString>{ids.at(1), ids.at(2)}));
    // A press on one row and a release on another is no click.
    QTest::mousePress(viewport, Qt::LeftButton, {}, rowPoint(*m_list, 0));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, rowPoint(*m_list, 3));
    QCOMPARE(m_list->librarySelection().ids().size(), 2);

    // A double click opens the song's editor after it returned.
    QString opened;
    // The outer timer is queued before the double click and can fire before the dialog is open.
    // The inner one runs a round later, finds the dialog as the active modal widget and rejects it
    // so that the test can go on.
    QTimer::singleShot(0, [&opened] {
        QTimer::singleShot(0, [&opened] {
            if (auto *dialog = qobject_cast<CreateSongDialog *>(QApplication::activeModalWidget())) {
                opened = QStringLiteral("song editor");
                dialog->reject();
            }
        });
    });
    QTest::mouseClick(viewport, Qt::LeftButton, {}, rowPoint(*m_list, 0));
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, rowPoint(*m_list, 0));
    QTRY_COMPARE(opened, QStringLiteral("song editor"));
    QCOMPARE(engine->songLibrary().previewedId(), ids.at(0)); // its first click previewed it

    // The context menu is the row's own.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, rowPoint(*m_list, 3),
                                viewport->mapToGlobal(rowPoint(*m_list, 3)));
    // sendEvent delivers at once and returns with the menu still open, so the menu can be looked
    // up as a child of the view.
    QCoreApplication::sendEvent(viewport, &menuEvent);
    auto *menu = m_list->listView()->findChild<QMenu *>();
    QVERIFY(menu);
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("Add to Cue Plan")); // a deck
    QVERIFY(menu->actions().at(1)->isEnabled());
    QCOMPARE(menu->actions().at(1)->text(), QStringLiteral("Edit Presentation…"));
    menu->close();

    // A double click on a presentation opens it in the presentation editor.
    QString title;
    QTimer::singleShot(0, [&title] {
        QTimer::singleShot(0, [&title] {
            if (auto *dialog = qobject_cast<PresentationDialog *>(QApplication::activeModalWidget())) {
                // The title is read before the dialog is rejected. Comparing it with the library's
                // title shows that the right entry was opened, not just some presentation.
                title = dialog->titleField()->text();
                dialog->reject();
            }
        });
    });
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, rowPoint(*m_list, 3));
    QTRY_COMPARE(title, engine->songLibrary().find(ids.at(3))->title);
}

void TstLibraryList::rowLook_data()
{
    QTest::addColumn<bool>("artist");
    QTest::addColumn<bool>("hit");
    QTest::addColumn<int>("height");
    QTest::newRow("title") << false << false << 28;
    QTest::newRow("artist") << true << false << 38;
    QTest::newRow("hit line") << false << true << 42;
    QTest::newRow("artist and hit line") << true << true << 52;
}

// Rows are as tall as their lines need, with 8 px around the list and 2 px between rows.
void TstLibraryList::rowLook()
{
    QFETCH(bool, artist);
    QFETCH(bool, hit);
    QFETCH(int, height);
    QCOMPARE(LibraryRowDelegate::boxHeight(artist, hit), height);
    // A single row is first and last at once and carries both outer margins: 8 + 8 = 16.
    QCOMPARE(LibraryRowDelegate::itemHeight(artist, hit, 0, 1), height + 16);
    // The middle row of three touches neither end, so it adds only the 2 px gap.
    QCOMPARE(LibraryRowDelegate::itemHeight(artist, hit, 1, 3), height + 2);
    // The first of three rows has 8 px above its box and the 2 px gap below, hence the item height
    // of height + 10. The width is 300 - 2 * 8 = 284.
    const QRect first = LibraryRowDelegate::boxRect(QRect(0, 0, 300, height + 10), 0, 3);
    QCOMPARE(first, QRect(8, 8, 284, height));
    QVERIFY(first.contains(LibraryRowDelegate::addButtonRect(first)));
}

// A church's whole library: every entry is a row of the model, but only the rows on screen
// are painted, and no widget is made per row.
void TstLibraryList::thousandsOfEntries()
{
    m_list->resize(320, 600);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    // The baseline is taken at the same window size as the large list, so a difference could come
    // only from the number of entries.
    const qsizetype widgetsForFour = m_list->findChildren<QWidget *>().size();

    m_list.reset();
    m_engine = std::make_unique<EngineFixture>();
    // The songs are written straight to the database file, so the engine is closed first and reads
    // them when it is reopened.
    m_engine->close();
    QVERIFY(storeGeneratedSongs(m_engine->databasePath(), 3000));
    m_list = std::make_unique<LibraryList>(m_engine->reopen());
    // setItemDelegate does not take ownership, so the view is made the parent and deletes the
    // delegate.
    auto *counting = new CountingDelegate(m_list->listView());
    m_list->listView()->setItemDelegate(counting);
    m_list->resize(320, 600);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    QCOMPARE(m_list->countLabel()->text(), QStringLiteral("3000"));
    QCOMPARE(m_list->listModel()->rowCount(), 3000);
    QCOMPARE(m_list->findChildren<QWidget *>().size(), widgetsForFour);
    QVERIFY(m_list->listView()->height() <= 280);
    // 28 px is the shortest row, so this division gives the largest number of rows that can fit; 2
    // more allow for rows cut off at the top and bottom. A viewport of 280 px gives 280 / 28 + 2 =
    // 12.
    const int onScreen = m_list->listView()->viewport()->height() / 28 + 2;

    counting->painted = 0;
    m_list->findChild<QPushButton *>(QStringLiteral("LibraryFilterSongs"))->click();
    // repaint paints before it returns, unlike update, so the counter can be read on the next
    // line.
    m_list->listView()->viewport()->repaint();
    QVERIFY2(counting->painted <= onScreen, qPrintable(QString::number(counting->painted)));

    // A search and its clearing: the rows found, then all of them again.
    counting->painted = 0;
    // The checks below need a query that finds some of the songs but not all of them.
    m_list->searchField()->setText(QStringLiteral("Writer 5"));
    m_list->settleSearch();
    m_list->listView()->viewport()->repaint();
    QVERIFY(counting->painted <= onScreen);
    const QStringList found = rowTitles(*m_list);
    QVERIFY(!found.isEmpty());
    QVERIFY(found.size() < 3000);
    m_list->searchField()->clear();
    m_list->listView()->viewport()->repaint();
    // Clearing needs no settleSearch: the full list is back at once, still without extra widgets.
    QCOMPARE(m_list->listModel()->rowCount(), 3000);
    QCOMPARE(m_list->findChildren<QWidget *>().size(), widgetsForFour);

    // The last row is reached by scrolling.
    m_list->listView()->scrollToBottom();
    counting->painted = 0;
    m_list->listView()->viewport()->repaint();
    // The lower bound makes sure that something was painted at all, as a count of 0 would satisfy
    // the limit as well.
    QVERIFY(counting->painted > 0 && counting->painted <= onScreen);
    // Going up 12 px passes the 8 px margin under the last box, and 20 px to the right passes the
    // left margin. Rows count from 0, so the last of 3000 is 2999.
    QCOMPARE(m_list->listView()->indexAt(m_list->listView()->viewport()->rect().bottomLeft()
                                         + QPoint(20, -12))
                     .row(),
             2999);
}

QTEST_MAIN(TstLibraryList)
#include "tst_librarylist.moc"
