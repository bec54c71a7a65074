/*
 * Builds EditWorkspace on a test engine, drives it through row clicks, tile clicks, menus and the
 * slide dialog, then checks both what the widgets show and what the engine stores. A test that
 * needs widgets creates its own EngineFixture first and the workspace on f.engine() afterwards, so
 * the workspace is destroyed before the engine it uses. Changes run from a click or menu action
 * into the running order, sometimes on into the song library, and back into rebuilt rows and
 * tiles. Call flush() after a step that may replace widgets, and fetch rows and tiles again. The
 * first few tests need no engine and check lookup functions for layout names, colours and icons.
 */
#include "engine/revozoruvengine.h"
#include "model/presentationtemplates.h"
#include "model/slidelayouts.h"
#include "support/enginefixture.h"
#include "support/englishplurals.h"
#include "workspaces/editworkspace.h"
#include "workspaces/slideeditdialog.h"
#include "workspaces/slidetables.h"
#include "workspaces/speakernotesbox.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::textCue;

namespace {

// Lets pending work finish after a click or a model change, so that the next rows() or tiles()
// call sees the rebuilt widgets.
void flush()
{
    QCoreApplication::processEvents();
    // processEvents() does not deliver deferred deletes, so they are sent here by name. Without
    // this, widgets given to deleteLater() would remain as children and findChild could still
    // return them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Reads the cue rows in layout order, which is the order on screen, so rows(w).at(i) belongs to
// cue i of the running order. Layout items that are not a QToolButton are passed over, and a
// missing layout gives an empty list. A rebuild can replace a row, so don't use an old pointer
// after flush() except to compare addresses.
QList<QToolButton *> rows(const EditWorkspace &workspace)
{
    QList<QToolButton *> found;
    QLayout *list = workspace.cueListHost()->layout();
    for (int i = 0; list && i < list->count(); ++i) {
        if (auto *row = qobject_cast<QToolButton *>(list->itemAt(i)->widget()))
            found.append(row);
    }
    return found;
}

// Finds the tiles by object name at any depth below the detail page, so nesting them in further
// containers does not matter. No page, or a page without tiles such as the empty state, gives an
// empty list.
QList<QToolButton *> tiles(const EditWorkspace &workspace)
{
    QWidget *page = workspace.detailPage();
    return page ? page->findChildren<QToolButton *>(QStringLiteral("SlideTile")) : QList<QToolButton *>();
}

// Returns null when the label is absent. Many checks rest on that: a chip or badge counts as shown
// when its label exists, whatever its text.
QLabel *childLabel(QWidget *parent, const char *name)
{
    return parent->findChild<QLabel *>(QString::fromLatin1(name));
}

// The action at a path of menu texts: "Label Color/Red".
QAction *actionAt(QMenu *menu, const QString &path)
{
    // Each part must equal an action's text exactly. For "Label Color/Red" the first pass finds
    // "Label Color" and steps into its submenu, and the second finds "Red" and returns it. Since
    // "/" separates the parts, a menu text that itself contains "/" cannot be reached this way.
    const QStringList parts = path.split(QLatin1Char('/'));
    for (int i = 0; menu && i < parts.size(); ++i) {
        QAction *match = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text() == parts.at(i)) {
                match = action;
                break;
            }
        }
        // Covers both a failed search, where match is null, and the last part of the path, where
        // match is the result.
        if (!match || i + 1 == parts.size())
            return match;
        // An entry without a submenu sets menu to null here, which ends the loop and gives null
        // for the whole path.
        menu = match->menu();
    }
    return nullptr;
}

// Flattens one menu level to strings, with "-" for a separator, so that a single comparison checks
// entries, order and grouping. Submenus appear only by their title.
QStringList texts(QMenu *menu)
{
    QStringList out;
    for (QAction *action : menu->actions())
        out << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return out;
}

// Runs f on the next modal dialog of type T, from inside its event loop.
template<class T>
void onModal(std::function<void(T *)> f)
{
    // Call this before the step that opens the dialog. That step blocks in the dialog's own event
    // loop, and the zero timer can fire only once that loop runs. The function is captured by
    // value, so it outlives the caller's temporary. If the active modal widget is not a T, f is
    // not called.
    QTimer::singleShot(0, [f] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget()))
            f(dialog);
    });
}

// Builds a theme whose id and name are the same string. A name starting with "layout-" stands for
// a seeded layout: "layout-lyrics" keeps that as its id and takes its display name from "lyrics",
// the text after the seven characters of the prefix. Any other name is kept as written, so "Hero
// Banner" gets the id "own-Hero Banner".
Theme themeWith(const QString &id, bool contentLowerThirds, const QStringList &layoutNames)
{
    Theme theme;
    theme.id = id;
    theme.name = id;
    for (const QString &name : layoutNames) {
        ThemeLayout layout;
        layout.id = name.startsWith(QLatin1String("layout-")) ? name : QStringLiteral("own-") + name;
        layout.name = name.startsWith(QLatin1String("layout-")) ? displayNameFromSlug(name.mid(7))
                                                                 : name;
        theme.slides.append(layout);
    }
    // The setting is optional: left unset, the theme has no content lower thirds at all, which
    // differs from having them with enabled set to false.
    if (contentLowerThirds)
        theme.contentLowerThirds = ContentLowerThirdSettings{};
    return theme;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot named x_data supplies
// the rows for the slot x. The class has no data members, so no test hands state to the next one.
class TestEditWorkspace : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots. The row texts are compared literally, "1 slide" against "3
    // slides", so the English plural forms must be in place before a workspace is built.
    void initTestCase() { test::useEnglishPlurals(); }
    void layoutNames_data();
    void layoutNames();
    void sectionColours_data();
    void sectionColours();
    void kindIcons_data();
    void kindIcons();
    void colourDots_data();
    void colourDots();

    void firstSelection();
    void rowsAndLiveMarks();
    void rowColourDot_data();
    void rowColourDot();
    void liveStepRefillsOnlyChangedRows();
    void selectionKeptById();
    // The trailing underscore matters: a member called tiles would hide the free function tiles()
    // inside every member function of this class, and calls such as tiles(workspace) would no
    // longer compile.
    void tiles_();
    void tooLongOnlyWithContentLowerThirds();
    void addNewCue();
    void editTextSlideReachesLibrary();
    void editPictureNotesReachesLibrary();
    void editAfterSplitKeepsSong();

    void slideMenuEntries();
    void slideMenuActions();
    void labelColours();
    void layoutChoices_data();
    void layoutChoices();
    void transitionChecks_data();
    void transitionChecks();
    void backgroundMedia_data();
    void backgroundMedia();
    void backgroundUndoStopsAfterAnotherChange();
};

// Pairs a stored layout value with the name shown for it. Case, surrounding spaces and the choice
// of hyphen, underscore or space do not matter when the value is one of the built-in ids.
void TestEditWorkspace::layoutNames_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("id") << "image-left" << "Image Left";
    QTest::newRow("display name") << "Image Left" << "Image Left";
    QTest::newRow("underscore") << "image_left" << "Image Left";
    QTest::newRow("upper case, spaces around") << "  IMAGE LEFT " << "Image Left";
    QTest::newRow("lyrics") << "Lyrics" << "Lyrics";
    QTest::newRow("compare layout") << "Compare 2" << "Compare 2";
    // A value that matches no built-in id comes back exactly as stored, including its leading
    // space and the double space inside.
    QTest::newRow("theme's own, untouched") << " Hero  Banner" << " Hero  Banner";
}

void TestEditWorkspace::layoutNames()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QCOMPARE(slideLayoutDisplayName(id), name);
    // The order counts as well as the content, because the Layout menu lists the built-in layouts
    // in this same order, as layoutChoices checks.
    QCOMPARE(slideLayoutIds(),
             (QStringList{"title", "points", "quote", "bible", "image-left", "image-full",
                          "announcement", "lyrics", "section", "statement", "welcome", "giving",
                          "stats"}));
    QCOMPARE(lyricsTemplateKind(), QStringLiteral("lyrics"));
    QCOMPARE(bibleTemplateKind(), QStringLiteral("bible"));
}

// The label is searched for words without regard to case, and where several could match, the order
// of the search decides.
void TestEditWorkspace::sectionColours_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QColor>("colour");
    const QColor blue(102, 153, 255), green(102, 217, 128), amber(255, 179, 77),
            violet(191, 140, 255), olive(217, 217, 102), red(200, 16, 46);
    QTest::newRow("numbered verse") << "Verse 2" << blue;
    // This label holds both words. Blue shows that verse is looked for before chorus, although
    // chorus comes first in the text.
    QTest::newRow("verse before chorus") << "Chorus / Verse" << blue;
    // Takes the green of a chorus, the same value that tiles_ expects for the label "Chorus".
    QTest::newRow("pre-chorus") << "Pre-Chorus" << green;
    QTest::newRow("bridge") << "BRIDGE" << amber;
    QTest::newRow("instrumental") << "Instrumental" << violet;
    QTest::newRow("interlude") << "interlude" << violet;
    // The match is on part of a word, so "Introduction" counts as an intro.
    QTest::newRow("intro inside a word") << "Introduction" << olive;
    QTest::newRow("outro") << "Outro" << olive;
    QTest::newRow("other") << "Tag" << red;
    // An empty label gets the same red as an unknown one. labelColours relies on this fallback
    // after it clears a slide's own colour.
    QTest::newRow("empty") << "" << red;
}

void TestEditWorkspace::sectionColours()
{
    QFETCH(QString, label);
    QFETCH(QColor, colour);
    QCOMPARE(slideSectionColor(label), colour);
}

// Kinds are given as plain integers so that a number outside the enumeration can be tested too.
void TestEditWorkspace::kindIcons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("icon");
    QTest::newRow("song") << 0 << "music.note";
    QTest::newRow("sermon") << 4 << "text.bubble";
    QTest::newRow("custom") << 5 << "rectangle.dashed";
    QTest::newRow("presentation") << 6 << "rectangle.on.rectangle";
    QTest::newRow("timer") << 10 << "timer";
    // An unknown kind falls back to the icon that custom uses, so the lookup has an answer even
    // for a number it does not know.
    QTest::newRow("out of range") << 42 << "rectangle.dashed";
}

void TestEditWorkspace::kindIcons()
{
    QFETCH(int, kind);
    QFETCH(QString, icon);
    QCOMPARE(cueKindIconName(CueKind(kind)), icon);
}

// Gives a colour text and the pixel expected in the middle of the dot. Text that is not a valid
// hex colour is drawn as white with alpha 90, the dim dot.
void TestEditWorkspace::colourDots_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("centre");
    QTest::newRow("six digits, spaces") << " #FF3B30 " << QColor(255, 59, 48);
    // Alpha comes last here: 00, 7A, FF and 80 give red 0, green 122, blue 255 and alpha 128.
    // QColor's own parser takes the first pair as alpha and would read the same text as a fully
    // transparent colour with red 122.
    QTest::newRow("eight digits are RRGGBBAA") << "#007AFF80" << QColor(0, 122, 255, 128);
    // Only hex digits count. QColor would accept the name "red", so this row guards against
    // handing the text straight to it.
    QTest::newRow("a colour name") << "red" << QColor(255, 255, 255, 90);
    QTest::newRow("five digits") << "#12345" << QColor(255, 255, 255, 90);
    QTest::newRow("seven digits") << "#1234567" << QColor(255, 255, 255, 90);
}

void TestEditWorkspace::colourDots()
{
    QFETCH(QString, text);
    QFETCH(QColor, centre);
    const QImage dot = colorDotPixmap(parseHexColor(text), 12).toImage();
    QCOMPARE(dot.size(), QSize(12, 12));
    const QColor middle = dot.pixelColor(6, 6);
    QCOMPARE(middle.red(), centre.red());
    QCOMPARE(middle.green(), centre.green());
    QCOMPARE(middle.blue(), centre.blue());
    // The alpha may be one step off, which leaves room for rounding when the dot is painted and
    // converted to an image.
    QVERIFY(qAbs(middle.alpha() - centre.alpha()) <= 1);
    // A fully transparent corner shows that the dot is round and does not fill its 12 by 12
    // square.
    QCOMPARE(dot.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(labelColors().size(), 7);
    QCOMPARE(labelColors().first().value, QStringLiteral("#FF3B30"));
    QCOMPARE(labelColors().last().name, QStringLiteral("Purple"));
}

// A new workspace selects the live cue if there is one, otherwise the first cue, and shows the
// empty state when the running order holds none. The choice is made during construction, which is
// why three workspaces are built here.
void TestEditWorkspace::firstSelection()
{
    EngineFixture f;
    {
        // The inner scope destroys this workspace before any cue is appended, so it never sees the
        // later changes.
        EditWorkspace empty(f.engine());
        QCOMPARE(empty.countLabel()->text(), QStringLiteral("0"));
        QVERIFY(rows(empty).isEmpty());
        QVERIFY(empty.detailPage()->findChild<QWidget *>(QStringLiteral("EditEmptyState")));
    }
    f->runningOrder().append(textCue(QStringLiteral("Welcome"), 2));
    f->runningOrder().append(textCue(QStringLiteral("Offering"), 1));
    EditWorkspace first(f.engine());
    QCOMPARE(first.selectedCueId(), f->runningOrder().cues().at(0).id);
    // The arguments are the cue index and the slide index, both counted from zero, so this puts
    // the second cue live on its first slide.
    f->live().goLive(1, 0);
    EditWorkspace live(f.engine());
    QCOMPARE(live.selectedCueId(), f->runningOrder().cues().at(1).id);
}

void TestEditWorkspace::rowsAndLiveMarks()
{
    EngineFixture f;
    f->runningOrder().append(textCue(QStringLiteral("Welcome"), 1));
    // The markup in the title is deliberate test data: it must appear on the row as typed
    // characters.
    f->runningOrder().append(textCue(QStringLiteral("Amazing <b>Grace</b>"), 3, CueKind::song));
    f->live().goLive(1, 0);
    EditWorkspace workspace(f.engine());
    flush();
    QCOMPARE(workspace.countLabel()->text(), QStringLiteral("2"));
    const QList<QToolButton *> list = rows(workspace);
    QCOMPARE(list.size(), 2);
    // Live and selected: red ground, bar, LIVE chip.
    QToolButton *live = list.at(1);
    QVERIFY(live->styleSheet().contains(QStringLiteral("rgba(200,16,46,0.20)")));
    QVERIFY(live->findChild<QFrame *>(QStringLiteral("CueRowBar")));
    QVERIFY(childLabel(live, "CueRowLive"));
    // A QLabel left on its default format guesses from the content and would show "Grace" in bold
    // with the tags gone. The plain format is checked as well as the text, because text() returns
    // the same string either way.
    QCOMPARE(childLabel(live, "CueRowTitle")->textFormat(), Qt::PlainText);
    QCOMPARE(childLabel(live, "CueRowTitle")->text(), QStringLiteral("Amazing <b>Grace</b>"));
    QCOMPARE(childLabel(live, "CueRowDetail")->text(), QStringLiteral("song · 3 slides"));
    QToolButton *other = list.at(0);
    QVERIFY(other->styleSheet().contains(QStringLiteral("transparent")));
    QVERIFY(!other->findChild<QFrame *>(QStringLiteral("CueRowBar")));
    QVERIFY(!childLabel(other, "CueRowLive"));
    QCOMPARE(childLabel(other, "CueRowDetail")->text(), QStringLiteral("custom · 1 slide"));

    // A click selects the row; nothing goes live from here.
    QTest::mouseClick(other, Qt::LeftButton);
    // Selecting can replace the row buttons, so the checks below fetch them again and do not use
    // list, live or other.
    flush();
    QCOMPARE(workspace.selectedCueId(), f->runningOrder().cues().at(0).id);
    // The live cue is still the second one: selecting in this workspace and going live are
    // separate states, so a row may have the bar, the LIVE chip, both or neither.
    QCOMPARE(f->live().cueIndex(), 1);
    QVERIFY(rows(workspace).at(0)->findChild<QFrame *>(QStringLiteral("CueRowBar")));
    QVERIFY(childLabel(rows(workspace).at(1), "CueRowLive"));
}

// The dot depends on whether the cue has a colour text at all, not on whether that text can be
// read as a colour.
void TestEditWorkspace::rowColourDot_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("dot");
    QTest::newRow("none") << "" << false;
    QTest::newRow("a value") << "#34C759" << true;
    QTest::newRow("a name still shows the dim dot") << "green" << true;
}

void TestEditWorkspace::rowColourDot()
{
    QFETCH(QString, colour);
    QFETCH(bool, dot);
    EngineFixture f;
    Cue cue = textCue(QStringLiteral("Cue"), 1);
    cue.labelColor = colour;
    f->runningOrder().append(cue);
    EditWorkspace workspace(f.engine());
    QCOMPARE(childLabel(rows(workspace).at(0), "CueRowColor") != nullptr, dot);
}

// Compares widget addresses to show which rows were rebuilt. A row whose marks did not change must
// remain the same button, and a change of the live cue must leave the detail page alone.
void TestEditWorkspace::liveStepRefillsOnlyChangedRows()
{
    EngineFixture f;
    for (int i = 0; i < 4; ++i)
        f->runningOrder().append(textCue(QStringLiteral("Cue %1").arg(i), 3));
    f->live().goLive(0, 0);
    EditWorkspace workspace(f.engine());
    flush();
    // After the live mark moves, the entries for rows 0 and 2 may point to deleted buttons. From
    // then on this list is only compared by address, never dereferenced.
    const QList<QToolButton *> before = rows(workspace);
    QWidget *page = workspace.detailPage();

    // Each cue has three slides, so one step from slide 0 stays inside the cue.
    f->live().next(); // within cue 0: no mark moves
    flush();
    QCOMPARE(rows(workspace), before);

    f->live().goLive(2, 0); // the mark moves from row 0 to row 2
    flush();
    const QList<QToolButton *> after = rows(workspace);
    QCOMPARE(after.size(), 4);
    // Row 0 lost the mark and row 2 gained it, so these two are new buttons. Rows 1 and 3 have
    // nothing to redraw and stay as they were.
    QVERIFY(after.at(0) != before.at(0));
    QVERIFY(after.at(2) != before.at(2));
    QCOMPARE(after.at(1), before.at(1));
    QCOMPARE(after.at(3), before.at(3));
    QVERIFY(!childLabel(after.at(0), "CueRowLive"));
    QVERIFY(childLabel(after.at(2), "CueRowLive"));
    // The selection's bar stays on row 0, and the tiles were not rebuilt.
    QVERIFY(after.at(0)->findChild<QFrame *>(QStringLiteral("CueRowBar")));
    QCOMPARE(workspace.detailPage(), page);

    f->clear(); // nothing live
    flush();
    for (QToolButton *row : rows(workspace))
        QVERIFY(!childLabel(row, "CueRowLive"));
}

// The selection is held by cue id, not by position, so it follows a cue that moves and is not
// handed to whichever cue takes over the old place.
void TestEditWorkspace::selectionKeptById()
{
    EngineFixture f;
    f->runningOrder().append(textCue(QStringLiteral("A"), 1));
    f->runningOrder().append(textCue(QStringLiteral("B"), 2));
    f->runningOrder().append(textCue(QStringLiteral("C"), 1));
    EditWorkspace workspace(f.engine());
    QTest::mouseClick(rows(workspace).at(1), Qt::LeftButton);
    flush();
    // Taken as a copy, since the cue's index changes with the move and the cue itself is removed
    // later.
    const QString b = f->runningOrder().cues().at(1).id;
    // Moves B from index 1 to index 2, turning A, B, C into A, C, B. The bar is then expected on
    // the last row.
    f->moveCue(1, 2);
    flush();
    QCOMPARE(workspace.selectedCueId(), b);
    QVERIFY(rows(workspace).at(2)->findChild<QFrame *>(QStringLiteral("CueRowBar")));
    QCOMPARE(tiles(workspace).size(), 2);
    // Removed elsewhere: the empty state, the others unselected.
    f->removeCue(b);
    flush();
    QCOMPARE(rows(workspace).size(), 2);
    // When the selected cue disappears no neighbour is chosen in its place. Selecting one silently
    // would put another cue's slides under the user's next click.
    for (QToolButton *row : rows(workspace))
        QVERIFY(!row->findChild<QFrame *>(QStringLiteral("CueRowBar")));
    QVERIFY(workspace.detailPage()->findChild<QWidget *>(QStringLiteral("EditEmptyState")));
}

// One cue holds four kinds of slide, so that label, body text, badge, skip mark and accent can be
// checked side by side. The tile order follows the slide order.
void TestEditWorkspace::tiles_()
{
    EngineFixture f;
    Cue cue = textCue(QStringLiteral("Mixed"), 0);
    Slide text = Slide::fromLines({QStringLiteral("Line <i>one</i>"), QStringLiteral("two")},
                                  QStringLiteral("Chorus"));
    // Stored with an underscore on purpose: the badge must still read "IMAGE LEFT", which shows
    // that it goes through the display name and is then put in upper case.
    text.layout = QStringLiteral("image_left");
    Slide skipped = Slide::fromLines({QStringLiteral("Skip me")}, QString());
    skipped.disabled = true;
    Slide scripture;
    scripture.kind = SlideKind::scripture;
    scripture.reference = QStringLiteral("John 3:16");
    scripture.verses = {QStringLiteral("For God so loved"), QStringLiteral("the world")};
    Slide picture;
    picture.kind = SlideKind::image;
    picture.source = QStringLiteral("/tmp/p.png");
    picture.labelColor = QStringLiteral("#FF9500");
    cue.slides = {text, skipped, scripture, picture};
    f->runningOrder().append(cue);
    EditWorkspace workspace(f.engine());
    const QList<QToolButton *> list = tiles(workspace);
    QCOMPARE(list.size(), 4);

    // The two lines are joined with a space into one body text, and the tags stay visible because
    // the label is plain text.
    QCOMPARE(childLabel(list.at(0), "SlideTileBody")->text(), QStringLiteral("Line <i>one</i> two"));
    QCOMPARE(childLabel(list.at(0), "SlideTileBody")->textFormat(), Qt::PlainText);
    QCOMPARE(childLabel(list.at(0), "SlideTileLabel")->text(), QStringLiteral("CHORUS"));
    QCOMPARE(childLabel(list.at(0), "SlideLayoutBadge")->text(), QStringLiteral("IMAGE LEFT"));
    // The style sheet holds the colour as alpha, red, green, blue in hex, so the chorus green is
    // searched for as "#ff66d980".
    QVERIFY(list.at(0)->styleSheet().contains(QColor(102, 217, 128).name(QColor::HexArgb)));
    QVERIFY(!childLabel(list.at(0), "SlideSkip"));

    QVERIFY(childLabel(list.at(1), "SlideSkip"));
    QVERIFY(childLabel(list.at(1), "SlideTileBody")->styleSheet().contains(QStringLiteral("0.4")));
    // This slide has an empty section label, and an empty label gets no widget at all, not a blank
    // one.
    QVERIFY(!childLabel(list.at(1), "SlideTileLabel"));

    // A scripture slide has no section label here. Its reference takes that place, and its verses
    // take the place of the lines.
    QCOMPARE(childLabel(list.at(2), "SlideTileLabel")->text(), QStringLiteral("JOHN 3:16"));
    QCOMPARE(childLabel(list.at(2), "SlideTileBody")->text(),
             QStringLiteral("For God so loved the world"));
    // The label colour overrides the section colour in the accent only.
    QCOMPARE(childLabel(list.at(3), "SlideTileBody")->text(), QStringLiteral("Image"));
    QVERIFY(list.at(3)->styleSheet().contains(QColor(0xFF, 0x95, 0x00).name(QColor::HexArgb)));
    QVERIFY(!childLabel(list.at(3), "SlideLayoutBadge"));
}

// The mark needs three things together: a theme with content lower thirds switched on, a cue of a
// kind that feeds them, and a slide that is not disabled but whose text does not fit.
void TestEditWorkspace::tooLongOnlyWithContentLowerThirds()
{
    EngineFixture f;
    QStringList longLines;
    for (int i = 0; i < 14; ++i)
        longLines << QStringLiteral("A very long line of lyrics that will never fit in a bar %1").arg(i);
    Cue song = textCue(QStringLiteral("Song"), 0, CueKind::song);
    Slide tooLong = Slide::fromLines(longLines, QStringLiteral("Verse 1"));
    Slide shortSlide = Slide::fromLines({QStringLiteral("Short")}, QStringLiteral("Chorus"));
    Slide disabled = tooLong;
    // Copying a Slide copies its id too, so the disabled copy is given a new one to keep ids apart
    // within the cue.
    disabled.id = newId();
    disabled.disabled = true;
    song.slides = {tooLong, shortSlide, disabled};
    f->runningOrder().append(song);
    Cue custom = textCue(QStringLiteral("Words"), 0);
    custom.slides = {tooLong};
    f->runningOrder().append(custom);

    // Gives one value per tile, true where the mark exists, so a single comparison covers all
    // slides and their order.
    const auto chips = [&](EditWorkspace &workspace) {
        QList<bool> out;
        for (QToolButton *tile : tiles(workspace))
            out << (childLabel(tile, "SlideTooLong") != nullptr);
        return out;
    };
    EditWorkspace workspace(f.engine());
    QCOMPARE(chips(workspace), (QList<bool>{false, false, false})); // lower thirds off

    // Works on a copy of the active theme. It keeps the same id, so upsert replaces the active
    // theme instead of adding a second one.
    Theme theme = f->themeModel().activeTheme();
    theme.contentLowerThirds = ContentLowerThirdSettings{};
    f->themeModel().upsert(theme);
    Q_EMIT f->runningOrder().presentationChanged(); // a theme change shows at the next rebuild
    // Only the first slide is marked: the second is short, and the third has the same long text
    // but is disabled. No flush() is needed between the signal and this check.
    QCOMPARE(chips(workspace), (QList<bool>{true, false, false}));
    QVERIFY(childLabel(tiles(workspace).at(0), "SlideTooLong")->toolTip().contains(
            QStringLiteral("Split in Two")));
    // A custom cue's slide is no content for a lower third.
    QTest::mouseClick(rows(workspace).at(1), Qt::LeftButton);
    flush();
    QCOMPARE(chips(workspace), QList<bool>{false});

    // The settings object stays in place and only its switch is turned off, which must hide the
    // mark just as an unset value does.
    theme.contentLowerThirds->enabled = false;
    f->themeModel().upsert(theme);
    // Selecting another cue rebuilds the tiles, so the changed theme shows without sending
    // presentationChanged by hand.
    QTest::mouseClick(rows(workspace).at(0), Qt::LeftButton);
    flush();
    QCOMPARE(chips(workspace), (QList<bool>{false, false, false}));
}

// The new cue has to arrive in three places: the running order, the workspace as the selected cue,
// and the stored JSON.
void TestEditWorkspace::addNewCue()
{
    EngineFixture f;
    f->runningOrder().append(textCue(QStringLiteral("A"), 2));
    EditWorkspace workspace(f.engine());
    workspace.findChild<QToolButton *>(QStringLiteral("AddCueRow"))->click();
    flush();
    QCOMPARE(f->runningOrder().cues().size(), 2);
    // Refers into the running order's own list, so it is valid only while no cue is added or
    // removed. Nothing below does either.
    const Cue &added = f->runningOrder().cues().last();
    QCOMPARE(added.title, QStringLiteral("New Cue"));
    QCOMPARE(added.kind, CueKind::custom);
    QCOMPARE(added.slides.size(), 1);
    // The slide starts with one empty line, not with an empty list of lines.
    QCOMPARE(added.slides.first().lines, QStringList{QString()});
    QCOMPARE(workspace.selectedCueId(), added.id);
    QCOMPARE(workspace.countLabel()->text(), QStringLiteral("2"));
    QCOMPARE(tiles(workspace).size(), 1);
    QCOMPARE(childLabel(tiles(workspace).first(), "SlideTileBody")->text(), QString());
    // A tile without words keeps the room of its body.
    workspace.resize(1200, 800);
    // Sizes mean little before the window has been shown and laid out, so the height is read only
    // after it is exposed.
    workspace.show();
    QVERIFY(QTest::qWaitForWindowExposed(&workspace));
    QVERIFY(tiles(workspace).first()->height() >= 70 + 24);
    // Stored, not only shown.
    QVERIFY(f.storedJson(QStringLiteral("runningOrder")).contains(added.id));
}

// Follows one edit from the dialog into the cue, the library entry and the tile, and then checks
// that a cancelled dialog changes none of the lines.
void TestEditWorkspace::editTextSlideReachesLibrary()
{
    EngineFixture f;
    LibraryEntry deck;
    deck.kind = CueKind::presentation;
    deck.title = QStringLiteral("Announcements");
    deck.slides = {Slide::fromLines({QStringLiteral("Old")}, QStringLiteral("Intro")),
                   Slide::fromLines({QStringLiteral("Second")}, QString())};
    // The entry returned by add() carries the id. The cue made from it by addSongToPlan() is found
    // under that same id, which is what ties the cue to its library entry.
    const LibraryEntry added = f->songLibrary().add(deck);
    f->addSongToPlan(added.id);
    f->runningOrder().append(textCue(QStringLiteral("Other"), 1));
    f->live().goLive(1, 0);
    EditWorkspace workspace(f.engine());
    // The other cue is live and was therefore selected at the start. The deck has to be selected
    // before its tiles exist.
    QTest::mouseClick(rows(workspace).at(0), Qt::LeftButton);
    flush();

    // Queued before the click below, since that click does not return until the dialog is closed.
    onModal<SlideEditDialog>([](SlideEditDialog *dialog) {
        QVERIFY(!dialog->isPicture());
        QCOMPARE(dialog->labelField()->text(), QStringLiteral("Intro"));
        // The spaces around the label, and those around the notes further down, are there to show
        // that both are trimmed when stored.
        dialog->labelField()->setText(QStringLiteral("  Welcome "));
        dialog->linesEditor()->setPlainText(QStringLiteral("New\n\nWords\n"));
        dialog->notesBox()->setNotes(QStringLiteral(" greet everyone "));
        dialog->accept();
    });
    QTest::mouseClick(tiles(workspace).at(0), Qt::LeftButton);
    flush();

    const Slide &slide = f->runningOrder().find(added.id)->slides.at(0);
    // Empty lines are kept, the last one included: "New\n\nWords\n" splits into four entries.
    // Dropping them would lose the spacing the user typed.
    QCOMPARE(slide.lines, (QStringList{"New", "", "Words", ""}));
    QCOMPARE(slide.sectionLabel, QStringLiteral("Welcome"));
    QCOMPARE(slide.notes, QStringLiteral("greet everyone"));
    const LibraryEntry *entry = f->songLibrary().find(added.id);
    QCOMPARE(entry->slides.at(0).lines, slide.lines);
    QCOMPARE(entry->slides.at(0).notes, QStringLiteral("greet everyone"));
    // One accepted dialog raises the revision by exactly one, so label, lines and notes are stored
    // as a single change.
    QCOMPARE(entry->rev, added.rev + 1);
    QCOMPARE(f->live().cueIndex(), 1); // what is live stays
    // Joining "New", "", "Words" and "" with spaces gives two spaces in the middle and one at the
    // end.
    QCOMPARE(childLabel(tiles(workspace).at(0), "SlideTileBody")->text(), QStringLiteral("New  Words "));

    // Cancel stores nothing.
    onModal<SlideEditDialog>([](SlideEditDialog *dialog) {
        dialog->linesEditor()->setPlainText(QStringLiteral("Thrown away"));
        dialog->reject();
    });
    QTest::mouseClick(tiles(workspace).at(0), Qt::LeftButton);
    flush();
    QCOMPARE(f->runningOrder().find(added.id)->slides.at(0).lines,
             (QStringList{"New", "", "Words", ""}));
}

// A picture slide has no text to edit, so only its label and notes can change. Its kind and source
// must survive the edit in both the cue and the library.
void TestEditWorkspace::editPictureNotesReachesLibrary()
{
    EngineFixture f;
    LibraryEntry deck;
    deck.kind = CueKind::presentation;
    deck.title = QStringLiteral("Deck");
    Slide page;
    page.kind = SlideKind::image;
    page.source = QStringLiteral("/tmp/page1.png");
    deck.slides = {page};
    const LibraryEntry added = f->songLibrary().add(deck);
    f->addSongToPlan(added.id);
    EditWorkspace workspace(f.engine());
    onModal<SlideEditDialog>([](SlideEditDialog *dialog) {
        QVERIFY(dialog->isPicture());
        // The lines editor does not exist for a picture, so callers must test for null or ask
        // isPicture() first.
        QVERIFY(!dialog->linesEditor());
        dialog->notesBox()->insertInstruction(QStringLiteral("[LT: off]"));
        dialog->accept();
    });
    // Calls the edit directly, without a click on a tile. The call returns only after the dialog
    // is closed, as it does for a click.
    workspace.editSlide(added.id, 0);
    flush();
    QCOMPARE(f->runningOrder().find(added.id)->slides.at(0).notes, QStringLiteral("[LT: off]"));
    QCOMPARE(f->runningOrder().find(added.id)->slides.at(0).kind, SlideKind::image);
    QCOMPARE(f->songLibrary().find(added.id)->slides.at(0).notes, QStringLiteral("[LT: off]"));
    QCOMPARE(f->songLibrary().find(added.id)->slides.at(0).source, page.source);
}

// After a split the song cue no longer matches its library entry: the edit stays in the cue.
void TestEditWorkspace::editAfterSplitKeepsSong()
{
    EngineFixture f;
    LibraryEntry song;
    song.title = QStringLiteral("Hymn");
    SongSection verse;
    verse.label = QStringLiteral("Verse 1");
    verse.lines = {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")};
    SongSection chorus;
    chorus.label = QStringLiteral("Chorus");
    chorus.lines = {QStringLiteral("Sing")};
    song.sections = {verse, chorus};
    const LibraryEntry added = f->songLibrary().add(song);
    f->addSongToPlan(added.id);
    EditWorkspace workspace(f.engine());

    // The menu is a child of the workspace, but the test deletes it as soon as it is done, so old
    // menus do not pile up until the workspace goes.
    QMenu *menu = workspace.buildSlideMenu(added.id, 0, false, &workspace);
    actionAt(menu, QStringLiteral("Split in Two"))->trigger();
    delete menu;
    // The song gives one slide per section. Splitting the three-line verse turns those two slides
    // into three.
    QCOMPARE(f->runningOrder().find(added.id)->slides.size(), 3);
    QCOMPARE(tiles(workspace).size(), 3);

    onModal<SlideEditDialog>([](SlideEditDialog *dialog) {
        dialog->linesEditor()->setPlainText(QStringLiteral("Changed"));
        dialog->accept();
    });
    workspace.editSlide(added.id, 2); // the chorus, one place later than in the song
    flush();
    QCOMPARE(f->runningOrder().find(added.id)->slides.at(2).lines, QStringList{"Changed"});
    const LibraryEntry *stored = f->songLibrary().find(added.id);
    // The unchanged revision shows that the library was not written at all. Slide 2 of the cue has
    // no counterpart in a song with only two sections, so matching by index would go wrong.
    QCOMPARE(stored->rev, added.rev);
    QCOMPARE(stored->sections.at(1).lines, QStringList{"Sing"});
    QCOMPARE(stored->sections.at(0).lines, verse.lines);
}

// Pins the exact menu for a text slide and for a picture. Only the text slide offers "Split in
// Two" and "Layout", since both act on words.
void TestEditWorkspace::slideMenuEntries()
{
    EngineFixture f;
    Cue song = textCue(QStringLiteral("Song"), 0, CueKind::song);
    Slide words = Slide::fromLines({QStringLiteral("Amazing grace")}, QStringLiteral("Verse"));
    Slide picture;
    picture.kind = SlideKind::image;
    picture.source = QStringLiteral("/tmp/a.png");
    song.slides = {words, picture};
    f->runningOrder().append(song);
    EditWorkspace workspace(f.engine());

    QMenu *menu = workspace.buildSlideMenu(song.id, 0, false, &workspace);
    QCOMPARE(texts(menu), (QStringList{"Edit Slide…", "Split in Two", "Disable (skip live)",
                                        "Label Color", "Layout", "-", "Apply Theme (this cue)",
                                        "Transition (this cue)", "-", "Background Media…",
                                        "Scaling"}));
    QCOMPARE(texts(actionAt(menu, QStringLiteral("Scaling"))->menu()),
             (QStringList{"Fill", "Fit", "Stretch"}));
    // The expected names are read from the model, so the test holds for whatever themes the engine
    // starts with, and their order must match too.
    QStringList themeNames;
    for (const Theme &theme : f->themeModel().themes())
        themeNames << theme.name;
    QCOMPARE(texts(actionAt(menu, QStringLiteral("Apply Theme (this cue)"))->menu()), themeNames);
    delete menu;

    // The third argument tells the menu that the slide has a background, and "Clear Background" is
    // then listed at the end.
    menu = workspace.buildSlideMenu(song.id, 1, true, &workspace);
    QCOMPARE(texts(menu), (QStringList{"Edit Slide…", "Disable (skip live)", "Label Color", "-",
                                        "Apply Theme (this cue)", "Transition (this cue)", "-",
                                        "Background Media…", "Scaling", "Clear Background"}));
    delete menu;

    // The cue has slides 0 and 1, so 2 is just past the end. A bad index gives null instead of a
    // menu, and so does the id of a removed cue below; callers must check before showing it.
    QVERIFY(!workspace.buildSlideMenu(song.id, 2, false, &workspace));
    f->removeCue(song.id);
    QVERIFY(!workspace.buildSlideMenu(song.id, 0, false, &workspace));
}

// Triggers the entries one after another on the same cue, so each step starts from what the steps
// before it left behind. The order matters.
void TestEditWorkspace::slideMenuActions()
{
    EngineFixture f;
    Cue cue = textCue(QStringLiteral("Cue"), 2);
    cue.slides[1].kind = SlideKind::image;
    cue.slides[1].source = QStringLiteral("/tmp/b.png");
    f->runningOrder().append(cue);
    f->runningOrder().append(textCue(QStringLiteral("Live"), 1));
    f->live().goLive(1, 0);
    EditWorkspace workspace(f.engine());
    QTest::mouseClick(rows(workspace).at(0), Qt::LeftButton);
    flush();
    // Builds a new menu for every action, because the entries depend on the slide's present state:
    // after "Disable (skip live)" the same entry reads "Enable (show live)". Slide 1 is the
    // picture, so only it is passed as having a background.
    const auto run = [&](int slide, const QString &path) {
        QMenu *menu = workspace.buildSlideMenu(cue.id, slide, slide == 1, &workspace);
        QAction *action = actionAt(menu, path);
        QVERIFY2(action, qPrintable(path));
        action->trigger();
        delete menu;
        flush();
    };
    // Looks the slide up afresh on each call and returns a copy, so a result stays valid after the
    // next edit.
    const auto stored = [&](int slide) { return f->runningOrder().find(cue.id)->slides.at(slide); };

    onModal<SlideEditDialog>([](SlideEditDialog *dialog) {
        dialog->labelField()->setText(QStringLiteral("Tag"));
        dialog->accept();
    });
    run(0, QStringLiteral("Edit Slide…"));
    QCOMPARE(stored(0).sectionLabel, QStringLiteral("Tag"));

    run(0, QStringLiteral("Disable (skip live)"));
    QVERIFY(stored(0).disabled);
    QVERIFY(childLabel(tiles(workspace).at(0), "SlideSkip"));
    run(0, QStringLiteral("Enable (show live)"));
    QVERIFY(!stored(0).disabled);

    run(1, QStringLiteral("Scaling/Fit"));
    QCOMPARE(stored(1).fit, ScalingMode::fit);

    const QString themeName = f->themeModel().themes().last().name;
    run(0, QStringLiteral("Apply Theme (this cue)/") + themeName);
    QCOMPARE(f->runningOrder().find(cue.id)->themeID, f->themeModel().themes().last().id);

    run(0, QStringLiteral("Layout/Quote"));
    QCOMPARE(stored(0).layout, QStringLiteral("quote"));
    // "Automatic" is stored as an empty layout, not as the word itself.
    run(0, QStringLiteral("Layout/Automatic"));
    QCOMPARE(stored(0).layout, QString());

    run(1, QStringLiteral("Clear Background"));
    // Clearing a picture turns it back into a text slide, and the words it had carried all along
    // show again.
    QCOMPARE(stored(1).kind, SlideKind::text);
    QCOMPARE(stored(1).source, QString());
    QCOMPARE(stored(1).lines, QStringList{"Cue 1"});

    run(0, QStringLiteral("Transition (this cue)/Crossfade — Slow"));
    QVERIFY(f->runningOrder().find(cue.id)->transition);
    // The stored value is the duration in milliseconds; the word "Slow" exists only in the menu.
    QCOMPARE(f->runningOrder().find(cue.id)->transition->durationMs, 700);

    // Editing never touches what is live.
    QCOMPARE(f->live().cueIndex(), 1);
    QCOMPARE(f->live().slideIndex(), 0);
}

// A cue and its slides have separate label colours. Each menu must tick, change and clear only its
// own.
void TestEditWorkspace::labelColours()
{
    EngineFixture f;
    Cue cue = textCue(QStringLiteral("Cue"), 1);
    // Written in lower case although the colour table has "#FF3B30". "Red" must still be ticked,
    // so the comparison has to ignore case.
    cue.labelColor = QStringLiteral("#ff3b30");
    cue.slides[0].labelColor = QStringLiteral("#007AFF");
    f->runningOrder().append(cue);
    EditWorkspace workspace(f.engine());

    QMenu *menu = workspace.buildCueMenu(cue.id, &workspace);
    QCOMPARE(texts(menu), (QStringList{"Edit Cue…", "Label Color"}));
    QMenu *colours = actionAt(menu, QStringLiteral("Label Color"))->menu();
    QCOMPARE(texts(colours), (QStringList{"Red", "Orange", "Yellow", "Green", "Teal", "Blue",
                                          "Purple", "-", "Clear"}));
    QVERIFY(actionAt(colours, QStringLiteral("Red"))->isChecked());
    QVERIFY(!actionAt(colours, QStringLiteral("Blue"))->isChecked());
    actionAt(colours, QStringLiteral("Teal"))->trigger();
    delete menu;
    QCOMPARE(f->runningOrder().find(cue.id)->labelColor, QStringLiteral("#30B0C7"));

    menu = workspace.buildSlideMenu(cue.id, 0, false, &workspace);
    // The cue was just set to teal, yet the slide's menu still ticks blue, its own colour.
    QVERIFY(actionAt(menu, QStringLiteral("Label Color/Blue"))->isChecked());
    actionAt(menu, QStringLiteral("Label Color/Clear"))->trigger();
    delete menu;
    flush();
    QCOMPARE(f->runningOrder().find(cue.id)->slides.at(0).labelColor, QString());
    // The tile's accent falls back to the section colour.
    QVERIFY(tiles(workspace).at(0)->styleSheet().contains(QColor(200, 16, 46).name(QColor::HexArgb)));

    menu = workspace.buildCueMenu(cue.id, &workspace);
    actionAt(menu, QStringLiteral("Label Color/Clear"))->trigger();
    delete menu;
    flush();
    QCOMPARE(f->runningOrder().find(cue.id)->labelColor, QString());
    QVERIFY(!childLabel(rows(workspace).at(0), "CueRowColor"));
}

// Each row gives the theme's layouts, the slide's present layout, the entries expected in the
// menu, the one to choose and the value stored for it. The full built-in list is offered only
// while the theme has nothing but seeded layouts and its content lower thirds are off; otherwise
// the theme's own list is used.
void TestEditWorkspace::layoutChoices_data()
{
    QTest::addColumn<bool>("contentLowerThirds");
    QTest::addColumn<QStringList>("layouts");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("offered"); // after "Automatic" and the separator
    QTest::addColumn<QString>("choose");
    QTest::addColumn<QString>("stored");
    const QStringList seeded{"layout-lyrics", "layout-bible"};
    const QStringList builtIn{"Title",     "Points",    "Quote",   "Bible",  "Image Left",
                              "Image Full", "Announcement", "Lyrics", "Section", "Statement",
                              "Welcome",   "Giving",    "Stats"};
    QTest::newRow("seeded layouts only") << false << seeded << "" << builtIn << "Image Left"
                                         << "image-left";
    // The same two layouts as in the row above, but with content lower thirds on only these two
    // are offered.
    QTest::newRow("content lower thirds on") << true << seeded << "" << QStringList{"Lyrics", "Bible"}
                                             << "Bible" << "bible";
    // One layout that is not seeded is enough to switch to the theme's list. A built-in choice is
    // stored as its id, such as "image-left", while a theme's own layout is stored under its name.
    QTest::newRow("a theme's own layout")
            << false << (QStringList{"layout-lyrics", "Hero Banner", "layout-bible"}) << ""
            << QStringList{"Lyrics", "Hero Banner", "Bible"} << "Hero Banner" << "Hero Banner";
    // A layout the theme lacks is added below a separator, so the user can see what the slide asks
    // for although it cannot be picked.
    QStringList missing = builtIn;
    missing << "-" << "Hero Banner (not in this theme)";
    QTest::newRow("a layout the theme lacks") << false << seeded << "Hero Banner" << missing
                                              << "Stats" << "stats";
    // "IMAGE_LEFT" and "image-left" come down to the same slug, so "Image Left" is ticked and no
    // extra entry for a missing layout appears.
    QTest::newRow("the current one is checked by slug")
            << false << seeded << "IMAGE_LEFT" << builtIn << "Lyrics" << "lyrics";
}

void TestEditWorkspace::layoutChoices()
{
    QFETCH(bool, contentLowerThirds);
    QFETCH(QStringList, layouts);
    QFETCH(QString, current);
    QFETCH(QStringList, offered);
    QFETCH(QString, choose);
    QFETCH(QString, stored);
    EngineFixture f;
    Theme theme = themeWith(QStringLiteral("edit-theme"), contentLowerThirds, layouts);
    // A compare layout and a lower third are never offered.
    ThemeLayout compare;
    compare.id = QStringLiteral("layout-compare-2");
    compare.name = QStringLiteral("Compare 2");
    ThemeObject verse;
    verse.text = QStringLiteral("{{verse:2}}");
    compare.objects = {verse};
    ThemeLayout banner;
    banner.id = QStringLiteral("lt");
    banner.name = QStringLiteral("Name Banner");
    banner.role = QStringLiteral("lowerThird");
    theme.slides << compare << banner;
    f->themeModel().upsert(theme);
    Cue cue = textCue(QStringLiteral("Cue"), 1);
    // The theme is set on the cue, so the menu must look at the cue's theme and not at the active
    // one.
    cue.themeID = theme.id;
    cue.slides[0].layout = current;
    f->runningOrder().append(cue);
    EditWorkspace workspace(f.engine());

    QMenu *menu = workspace.buildSlideMenu(cue.id, 0, false, &workspace);
    QMenu *layout = actionAt(menu, QStringLiteral("Layout"))->menu();
    QCOMPARE(layout->objectName(), QStringLiteral("SlideLayoutMenu"));
    QStringList shown = texts(layout);
    // The first two entries are the same in every case. They are split off here, and the rest is
    // compared with the row's list.
    QCOMPARE(shown.mid(0, 2), (QStringList{"Automatic", "-"}));
    QCOMPARE(shown.mid(2), offered);
    QCOMPARE(actionAt(layout, QStringLiteral("Automatic"))->isChecked(), current.isEmpty());
    QStringList checked;
    for (QAction *action : layout->actions()) {
        if (action->isChecked())
            checked << action->text();
    }
    // The missing layout comes last, ticked but disabled, and nothing else may be ticked beside
    // it.
    if (current == QLatin1String("Hero Banner")) {
        QAction *lacking = layout->actions().last();
        QVERIFY(lacking->isChecked() && !lacking->isEnabled());
        QCOMPARE(checked, QStringList{lacking->text()});
    } else if (current.isEmpty()) {
        QCOMPARE(checked, QStringList{"Automatic"});
    } else {
        QCOMPARE(checked, QStringList{slideLayoutDisplayName(current)});
    }
    actionAt(layout, choose)->trigger();
    delete menu;
    QCOMPARE(f->runningOrder().find(cue.id)->slides.at(0).layout, stored);
}

// An entry is ticked only when both style and duration match. 200 ms with style 1 is "Crossfade —
// Fast", while 500 ms with the same style matches no entry and leaves the menu without a tick.
void TestEditWorkspace::transitionChecks_data()
{
    QTest::addColumn<int>("style"); // -1: none
    QTest::addColumn<int>("duration");
    QTest::addColumn<QString>("checked");
    QTest::newRow("none") << -1 << 0 << "Default (crossfade)";
    QTest::newRow("cut") << 0 << 0 << "Cut (instant)";
    QTest::newRow("fast") << 1 << 200 << "Crossfade — Fast";
    QTest::newRow("normal") << 1 << 350 << "Crossfade — Normal";
    QTest::newRow("matches none") << 1 << 500 << "";
    // The cut entry expects a duration of 0, so style 0 with 350 ms does not count as that cut.
    QTest::newRow("a cut with a duration") << 0 << 350 << "";
}

void TestEditWorkspace::transitionChecks()
{
    QFETCH(int, style);
    QFETCH(int, duration);
    QFETCH(QString, checked);
    EngineFixture f;
    Cue cue = textCue(QStringLiteral("Cue"), 1);
    // A style of -1 leaves the optional transition unset, which is the state that "Default
    // (crossfade)" stands for.
    if (style >= 0)
        cue.transition = CueTransition{style, duration};
    f->runningOrder().append(cue);
    EditWorkspace workspace(f.engine());
    QMenu *menu = workspace.buildSlideMenu(cue.id, 0, false, &workspace);
    QMenu *transitions = actionAt(menu, QStringLiteral("Transition (this cue)"))->menu();
    QCOMPARE(texts(transitions).size(), 5);
    QStringList marked;
    for (QAction *action : transitions->actions()) {
        if (action->isChecked())
            marked << action->text();
    }
    QCOMPARE(marked, checked.isEmpty() ? QStringList() : QStringList{checked});
    // Whatever was set before, the default removes the transition from the cue altogether; it does
    // not store a crossfade with a standard duration.
    actionAt(transitions, QStringLiteral("Default (crossfade)"))->trigger();
    delete menu;
    QVERIFY(!f->runningOrder().find(cue.id)->transition);
}

// Whether the slide has words decides what happens to its kind: with words it stays a text slide,
// without them the file's suffix makes it a picture or a video. An empty path stands for a
// cancelled choice.
void TestEditWorkspace::backgroundMedia_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    const QStringList words{QStringLiteral("Cue 0")};
    QTest::newRow("cancelled") << words << "" << int(SlideKind::text);
    // A slide with words keeps them; the media goes behind.
    QTest::newRow("picture behind words") << words << "/media/cross.png" << int(SlideKind::text);
    QTest::newRow("video behind words, upper-case suffix")
            << words << "/media/Loop.MOV" << int(SlideKind::text);
    // A slide without words becomes a picture or a video slide.
    QTest::newRow("picture, no words") << QStringList{QStringLiteral(" ")} << "/media/cross.png"
                                       << int(SlideKind::image);
    // No lines at all count as wordless, just like the single blank line in the row above.
    QTest::newRow("webm, no words") << QStringList() << "/media/waves.webm" << int(SlideKind::video);
}

void TestEditWorkspace::backgroundMedia()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, path);
    QFETCH(int, kind);
    EngineFixture f;
    Cue cue = textCue(QStringLiteral("Cue"), 1);
    cue.slides[0].lines = lines;
    f->runningOrder().append(cue);
    EditWorkspace workspace(f.engine());
    QSignalSpy offered(&workspace, &EditWorkspace::backgroundChanged);
    // Replaces the file choice with a function that returns the row's path at once, so no dialog
    // opens during the test.
    workspace.setMediaChooser([path](QWidget *) { return path; });
    QMenu *menu = workspace.buildSlideMenu(cue.id, 0, false, &workspace);
    actionAt(menu, QStringLiteral("Background Media…"))->trigger();
    delete menu;
    flush();
    const Slide slide = f->runningOrder().find(cue.id)->slides.at(0);
    QCOMPARE(int(slide.kind), kind);
    QCOMPARE(slide.source, path);
    QCOMPARE(slide.lines, lines);
    // Cancelling must leave no trace: no signal is sent and nothing can be undone. The rest of the
    // test needs a change to take back, so it ends here.
    if (path.isEmpty()) {
        QVERIFY(offered.isEmpty());
        QVERIFY(!workspace.canUndoBackground());
        return;
    }
    QCOMPARE(offered.size(), 1);

    // A later edit of the slide is kept when the change is taken back.
    workspace.applySlideEdit(cue.id, 0, [](Slide &s) { s.labelColor = QStringLiteral("#FF3B30"); });
    // A change to another field does not use up the undo, because the slide still shows the chosen
    // background.
    QVERIFY(workspace.canUndoBackground());
    workspace.undoBackground();
    flush();
    const Slide undone = f->runningOrder().find(cue.id)->slides.at(0);
    // For a slide without words this also reverses the kind, from picture or video back to text.
    QCOMPARE(int(undone.kind), int(SlideKind::text));
    QVERIFY(undone.source.isEmpty());
    QCOMPARE(undone.lines, lines);
    // Undo puts back only the kind and the source. Restoring a whole saved slide would have lost
    // the colour set in between.
    QCOMPARE(undone.labelColor, QStringLiteral("#FF3B30"));
    // There is one step of undo, and it is used up now.
    QVERIFY(!workspace.canUndoBackground());
}

// A background change is taken back only while the slide still shows it.
void TestEditWorkspace::backgroundUndoStopsAfterAnotherChange()
{
    EngineFixture f;
    Cue cue = textCue(QStringLiteral("Cue"), 1);
    f->runningOrder().append(cue);
    EditWorkspace workspace(f.engine());
    workspace.setMediaChooser([](QWidget *) { return QStringLiteral("/media/cross.png"); });
    // Goes straight to the function without building a menu. The undo is available at once, with
    // no flush() in between.
    workspace.chooseBackgroundMedia(cue.id, 0);
    QVERIFY(workspace.canUndoBackground());
    QMenu *menu = workspace.buildSlideMenu(cue.id, 0, true, &workspace);
    actionAt(menu, QStringLiteral("Clear Background"))->trigger();
    delete menu;
    flush();
    // Clearing changes the background itself, so the remembered change no longer describes what
    // the slide shows and the offer is withdrawn.
    QVERIFY(!workspace.canUndoBackground());
    // Called although nothing can be undone: the call must be harmless and leave the slide
    // cleared.
    workspace.undoBackground();
    QVERIFY(f->runningOrder().find(cue.id)->slides.at(0).source.isEmpty());
}

// Supplies main() with a QApplication, which the widgets need. The moc file has to be included at
// the end because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestEditWorkspace)
#include "tst_editworkspace.moc"
