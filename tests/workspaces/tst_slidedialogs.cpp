#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"
#include "support/englishplurals.h"
#include "ui/columncountpill.h"
#include "workspaces/presentationdialog.h"
#include "workspaces/slideeditdialog.h"
#include "workspaces/slidegriddialog.h"
#include "workspaces/speakernotesbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::textCue;

namespace {

void flush()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

LowerThird banner(const QString &title, const QString &subtitle)
{
    LowerThird lt;
    lt.id = newId();
    lt.title = title;
    lt.subtitle = subtitle;
    return lt;
}

// Row and column of each tile in the grid.
QList<QPair<int, int>> cells(const SlideGridDialog &dialog)
{
    QList<QPair<int, int>> out;
    for (QToolButton *tile : dialog.tiles()) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        dialog.grid()->getItemPosition(dialog.grid()->indexOf(tile), &row, &column, &rowSpan,
                                       &columnSpan);
        out.append({row, column});
    }
    return out;
}

QString cardNumbers(const PresentationDialog &dialog)
{
    QStringList numbers;
    for (const PresentationDialog::SlideCard &card : dialog.cards())
        numbers << card.number->text();
    return numbers.join(QLatin1Char(','));
}

} // namespace

class TestSlideDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qiv::test::useEnglishPlurals(); }
    void instructionCleaning_data();
    void instructionCleaning();
    void insertions_data();
    void insertions();
    void bannerPopup();
    void sceneMenu();

    void editDialogTextSlide();
    void editDialogPictureSlide();

    void gridColumns();
    void gridHeader_data();
    void gridHeader();
    void gridTakesLiveByPlayingOrder();

    void newPresentation();
    void editPresentation();
    void presentationDeletedMeanwhile();
};

void TestSlideDialogs::instructionCleaning_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("line");
    QTest::newRow("typed, commas and brackets")
            << "name" << "Sam, Jr. [guest]" << "Youth [Leader]" << "[LT: Sam Jr. guest, Youth Leader]";
    QTest::newRow("typed, no title") << "name" << " Ana " << "  " << "[LT: Ana]";
    QTest::newRow("typed, only brackets and commas") << "name" << "[ , ]" << "Title" << "";
    QTest::newRow("saved, comma in the title") << "saved" << "Smith, John" << "Elder"
                                               << "[LT: Smith, John]";
    QTest::newRow("saved, no subtitle") << "saved" << "Ana" << "" << "[LT: Ana]";
    QTest::newRow("saved, both") << "saved" << "[Pastor] Lee" << "Lead [Pastor]"
                                 << "[LT: Pastor Lee, Lead Pastor]";
    QTest::newRow("scene") << "scene" << "[Welcome]" << "" << "[SCENE: Welcome]";
}

void TestSlideDialogs::instructionCleaning()
{
    QFETCH(QString, kind);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, line);
    if (kind == QLatin1String("name"))
        QCOMPARE(nameBannerInstruction(first, second), line);
    else if (kind == QLatin1String("saved"))
        QCOMPARE(savedBannerInstruction(first, second), line);
    else
        QCOMPARE(sceneInstruction(first), line);
}

void TestSlideDialogs::insertions_data()
{
    QTest::addColumn<QString>("notes");
    QTest::addColumn<int>("cursor"); // -1: never placed
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("cursorAfter");
    QTest::newRow("empty") << "" << -1 << "[LT: off]\n" << 10;
    QTest::newRow("not placed: appended on its own line") << "Hello" << -1
                                                          << "Hello\n[LT: off]\n" << 16;
    QTest::newRow("not placed, ends with a line feed") << "Hello\n" << -1
                                                       << "Hello\n[LT: off]\n" << 16;
    QTest::newRow("placed mid-line: the line is split") << "Hello world" << 5
                                                        << "Hello\n[LT: off]\n world" << 16;
    QTest::newRow("placed at a line start") << "A\nB" << 2 << "A\n[LT: off]\nB" << 12;
    QTest::newRow("placed before a line feed") << "A\nB" << 1 << "A\n[LT: off]\nB" << 11;
    QTest::newRow("placed at the start") << "Text" << 0 << "[LT: off]\nText" << 10;
}

void TestSlideDialogs::insertions()
{
    QFETCH(QString, notes);
    QFETCH(int, cursor);
    QFETCH(QString, expected);
    QFETCH(int, cursorAfter);
    SpeakerNotesBox box({}, {});
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setNotes(notes);
    QVERIFY(!box.cursorPlaced());
    if (cursor >= 0) {
        box.activateWindow();
        box.editor()->setFocus();
        QTRY_VERIFY(box.editor()->hasFocus());
        QTextCursor c = box.editor()->textCursor();
        c.setPosition(cursor == 0 ? 1 : 0);
        box.editor()->setTextCursor(c);
        c.setPosition(cursor);
        box.editor()->setTextCursor(c);
        QVERIFY(box.cursorPlaced());
    }
    box.insertInstruction(QString()); // nothing
    QCOMPARE(box.notes(), notes);
    box.findChild<QPushButton *>(QStringLiteral("NotesRemoveBanner"))->click();
    QCOMPARE(box.notes(), expected);
    QCOMPARE(box.editor()->textCursor().position(), cursorAfter);
    QVERIFY(box.cursorPlaced());
    // The next one follows the first.
    box.insertInstruction(QStringLiteral("[SCENE: X]"));
    QVERIFY(box.notes().contains(QStringLiteral("[LT: off]\n[SCENE: X]\n")));
    // One undo per insertion.
    box.editor()->undo();
    QCOMPARE(box.notes(), expected);
    box.editor()->undo();
    QCOMPARE(box.notes(), notes);
}

void TestSlideDialogs::bannerPopup()
{
    SpeakerNotesBox box({banner(QStringLiteral("Smith, John"), QStringLiteral("Elder")),
                         banner(QStringLiteral("Ana"), QStringLiteral("  "))},
                        {});
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setNotes(QStringLiteral("Intro"));

    QWidget *popup = box.showBannerPopup();
    QCOMPARE(popup->objectName(), QStringLiteral("NotesBannerPopup"));
    QStringList saved;
    for (QPushButton *b : popup->findChildren<QPushButton *>(QStringLiteral("NotesSavedBanner")))
        saved << b->text();
    QCOMPARE(saved, (QStringList{"Smith, John — Elder", "Ana"}));
    auto *name = popup->findChild<QLineEdit *>(QStringLiteral("NotesBannerName"));
    auto *title = popup->findChild<QLineEdit *>(QStringLiteral("NotesBannerTitle"));
    auto *insert = popup->findChild<QPushButton *>(QStringLiteral("NotesBannerInsert"));
    QVERIFY(!insert->isEnabled());
    name->setText(QStringLiteral("  "));
    QVERIFY(!insert->isEnabled());
    name->setText(QStringLiteral("[,]"));
    QVERIFY(insert->isEnabled());
    QTest::keyClick(name, Qt::Key_Return); // nothing left of the name: stays open
    QCOMPARE(box.notes(), QStringLiteral("Intro"));
    QVERIFY(popup->isVisible());
    name->setText(QStringLiteral("Sam"));
    title->setText(QStringLiteral("Youth Pastor"));
    QPointer<QWidget> guard(popup);
    QTest::keyClick(title, Qt::Key_Return);
    QCOMPARE(box.notes(), QStringLiteral("Intro\n[LT: Sam, Youth Pastor]\n"));
    flush();
    QVERIFY(!guard);

    popup = box.showBannerPopup();
    guard = popup;
    popup->findChildren<QPushButton *>(QStringLiteral("NotesSavedBanner")).first()->click();
    QCOMPARE(box.notes(), QStringLiteral("Intro\n[LT: Sam, Youth Pastor]\n[LT: Smith, John]\n"));
    flush();
    QVERIFY(!guard);

    SpeakerNotesBox empty({}, {});
    QWidget *none = empty.showBannerPopup();
    QVERIFY(none->findChildren<QPushButton *>(QStringLiteral("NotesSavedBanner")).isEmpty());
    bool hint = false;
    for (QLabel *label : none->findChildren<QLabel *>())
        hint = hint || label->text() == QStringLiteral("No saved banners yet.");
    QVERIFY(hint);
    none->close();
}

void TestSlideDialogs::sceneMenu()
{
    SceneGroup welcome;
    welcome.name = QStringLiteral("[Welcome]");
    SceneGroup praise;
    praise.name = QStringLiteral("Praise & Worship");
    SpeakerNotesBox box({}, {welcome, praise});
    QMenu *menu = box.findChild<QPushButton *>(QStringLiteral("NotesSwitchScene"))->menu();
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("[Welcome]"));
    QCOMPARE(menu->actions().at(1)->text(), QStringLiteral("Praise && Worship"));
    menu->actions().at(0)->trigger();
    menu->actions().at(1)->trigger();
    QCOMPARE(box.notes(), QStringLiteral("[SCENE: Welcome]\n[SCENE: Praise & Worship]\n"));

    SpeakerNotesBox none({}, {});
    QMenu *emptyMenu = none.findChild<QPushButton *>(QStringLiteral("NotesSwitchScene"))->menu();
    QCOMPARE(emptyMenu->actions().size(), 1);
    QCOMPARE(emptyMenu->actions().first()->text(), QStringLiteral("No saved scenes yet."));
    QVERIFY(!emptyMenu->actions().first()->isEnabled());
}

void TestSlideDialogs::editDialogTextSlide()
{
    Slide slide = Slide::fromLines({QStringLiteral("A"), QString(), QStringLiteral("B"), QString()},
                                   QStringLiteral("Verse 1"));
    slide.notes = QStringLiteral("note");
    SlideEditDialog dialog(slide, nullptr, {}, {});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Slide"));
    QVERIFY(!dialog.isPicture());
    QCOMPARE(dialog.minimumSize(), QSize(520, 600));
    QCOMPARE(dialog.lines(), slide.lines);
    QCOMPARE(dialog.sectionLabel(), QStringLiteral("Verse 1"));
    QCOMPARE(dialog.notes(), std::optional<QString>(QStringLiteral("note")));
    dialog.labelField()->setText(QStringLiteral("  Chorus "));
    QCOMPARE(dialog.sectionLabel(), QStringLiteral("Chorus"));
    dialog.notesBox()->setNotes(QStringLiteral(" spaced "));
    QCOMPARE(dialog.notes(), std::optional<QString>(QStringLiteral(" spaced "))); // caller trims
    auto *save = dialog.findChild<QPushButton *>(QStringLiteral("Primary"));
    QVERIFY(save->isDefault());
    QCOMPARE(save->text(), QStringLiteral("Save"));
}

void TestSlideDialogs::editDialogPictureSlide()
{
    for (SlideKind kind : {SlideKind::scripture, SlideKind::video, SlideKind::image}) {
        Slide slide;
        slide.kind = kind;
        slide.verses = {QStringLiteral("In the beginning")};
        slide.notes = QStringLiteral("read slowly");
        SlideEditDialog dialog(slide, nullptr, {}, {});
        QVERIFY(dialog.isPicture());
        QVERIFY(!dialog.labelField() && !dialog.linesEditor());
        QCOMPARE(dialog.minimumSize(), QSize(520, 380));
        QVERIFY(dialog.lines().isEmpty());
        QVERIFY(dialog.sectionLabel().isEmpty());
        QCOMPARE(dialog.notes(), std::optional<QString>(QStringLiteral("read slowly")));
        bool note = false;
        for (QLabel *label : dialog.findChildren<QLabel *>())
            note = note || label->text().startsWith(QStringLiteral("This slide is a picture."));
        QVERIFY(note);
    }
}

void TestSlideDialogs::gridColumns()
{
    EngineFixture f;
    Cue cue = textCue(QStringLiteral("Seven"), 7);
    cue.slides[3].sectionLabel.clear();
    cue.slides[0].sectionLabel = QStringLiteral("Verse 1");
    f->runningOrder().append(cue);
    SlideGridDialog dialog(f.engine(), cue.id);
    QCOMPARE(dialog.columnPill()->value(), 3);
    QCOMPARE(cells(dialog), (QList<QPair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}}));
    QCOMPARE(dialog.grid()->rowStretch(3), 1);
    dialog.relayoutTiles(1);
    QCOMPARE(cells(dialog), (QList<QPair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}));
    QCOMPARE(dialog.grid()->rowStretch(7), 1);
    QCOMPARE(dialog.grid()->rowStretch(3), 0);
    QCOMPARE(dialog.grid()->columnStretch(1), 0);
    // Labels: the section label, else the tile's number.
    QStringList labels;
    for (QToolButton *tile : dialog.tiles())
        labels << tile->findChild<QLabel *>()->text();
    QCOMPARE(labels.at(0), QStringLiteral("Verse 1"));
    QCOMPARE(labels.at(3), QStringLiteral("Slide 4"));
}

void TestSlideDialogs::gridHeader_data()
{
    QTest::addColumn<int>("slides"); // -1: a cue id not in the running order
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("count");
    QTest::newRow("one slide") << 1 << "Welcome" << "1 slide";
    QTest::newRow("none") << 0 << "Welcome" << "0 slides";
    QTest::newRow("several") << 4 << "Welcome" << "4 slides";
    QTest::newRow("unknown cue") << -1 << "Slide Grid" << "0 slides";
}

void TestSlideDialogs::gridHeader()
{
    QFETCH(int, slides);
    QFETCH(QString, title);
    QFETCH(QString, count);
    EngineFixture f;
    Cue cue = textCue(QStringLiteral("Welcome"), std::max(slides, 0));
    f->runningOrder().append(cue);
    SlideGridDialog dialog(f.engine(), slides < 0 ? QStringLiteral("gone") : cue.id);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("SlideGridCount"))->text(), count);
    bool titled = false;
    for (QLabel *label : dialog.findChildren<QLabel *>())
        titled = titled || label->text() == title;
    QVERIFY(titled);
    QCOMPARE(int(dialog.tiles().size()), std::max(slides, 0));
}

// A tile takes its own slide live: at that slide's place in the playing order, which skips
// disabled slides and follows the active arrangement.
void TestSlideDialogs::gridTakesLiveByPlayingOrder()
{
    EngineFixture f;
    f->runningOrder().append(textCue(QStringLiteral("Before"), 1));
    Cue cue = textCue(QStringLiteral("Song"), 5, CueKind::song);
    cue.slides[1].disabled = true;
    f->runningOrder().append(cue);
    const QString before = f->runningOrder().cues().at(0).id;

    SlideGridDialog dialog(f.engine(), cue.id);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const auto liveLine = [&] { return f->live().liveSlide().lines.value(0); };

    QTest::mouseClick(dialog.tiles().at(3), Qt::LeftButton);
    QCOMPARE(f->live().cueIndex(), 1);
    QCOMPARE(liveLine(), QStringLiteral("Song 3"));
    QTest::mouseClick(dialog.tiles().at(1), Qt::LeftButton); // disabled: not played
    QCOMPARE(liveLine(), QStringLiteral("Song 3"));
    QVERIFY(dialog.isVisible()); // stays open for the next click

    // An arrangement that plays slide 4 first, then 0; slide 2 is left out.
    CueArrangement arrangement;
    arrangement.name = QStringLiteral("Short");
    arrangement.order = {4, 0};
    f->saveCueArrangement(cue.id, arrangement);
    f->setCueArrangement(cue.id, f->runningOrder().find(cue.id)->arrangements.first().id);
    f->moveCue(0, 1); // the cue moved while the dialog is open
    QTest::mouseClick(dialog.tiles().at(0), Qt::LeftButton);
    QCOMPARE(f->live().cueIndex(), 0);
    QCOMPARE(liveLine(), QStringLiteral("Song 0"));
    QTest::mouseClick(dialog.tiles().at(4), Qt::LeftButton);
    QCOMPARE(liveLine(), QStringLiteral("Song 4"));
    QTest::mouseClick(dialog.tiles().at(2), Qt::LeftButton);
    QCOMPARE(liveLine(), QStringLiteral("Song 4"));
    QCOMPARE(f->runningOrder().cues().at(1).id, before);

    dialog.findChild<QPushButton *>(QStringLiteral("Primary"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestSlideDialogs::newPresentation()
{
    EngineFixture f;
    LibraryEntry song;
    song.title = QStringLiteral("A song");
    const LibraryEntry storedSong = f->songLibrary().add(song);

    // A song's id is no presentation: the dialog starts a new one.
    PresentationDialog dialog(f.engine(), nullptr, storedSong.id);
    QVERIFY(!dialog.isEditMode());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("New Presentation"));
    QCOMPARE(dialog.titleField()->text(), QString());
    QVERIFY(dialog.addToPlanBox()->isChecked());
    QVERIFY(!dialog.addToPlanBox()->isHidden());
    QCOMPARE(dialog.saveButton()->text(), QStringLiteral("Add Presentation"));
    QCOMPARE(dialog.cards().size(), 1);
    QCOMPARE(cardNumbers(dialog), QStringLiteral("SLIDE 1"));
    QVERIFY(!dialog.cards().first().moveUp->isEnabled());
    QVERIFY(!dialog.cards().first().moveDown->isEnabled());
    QVERIFY(dialog.cards().first().slide.id.startsWith(QStringLiteral("pres-")));
    QCOMPARE(dialog.cards().first().slide.id.size(), 13);

    QVERIFY(!dialog.saveButton()->isEnabled());
    dialog.titleField()->setText(QStringLiteral("   "));
    QVERIFY(!dialog.saveButton()->isEnabled());
    dialog.titleField()->setText(QStringLiteral(" Sunday <b>News</b> "));
    QVERIFY(dialog.saveButton()->isEnabled());

    dialog.cards().at(0).words->setPlainText(QStringLiteral("A\n\nB\n\n\n   "));
    dialog.cards().at(0).notes->setNotes(QStringLiteral("  first  "));
    dialog.findChild<QPushButton *>(QStringLiteral("PresentationAddSlide"))->click();
    dialog.findChild<QPushButton *>(QStringLiteral("PresentationAddSlide"))->click();
    QCOMPARE(cardNumbers(dialog), QStringLiteral("SLIDE 1,SLIDE 2,SLIDE 3"));
    dialog.cards().at(1).words->setPlainText(QStringLiteral("Second"));
    dialog.cards().at(2).words->setPlainText(QStringLiteral("Third"));
    // The first card moved down; move up on the new first card is off.
    const QWidget *firstCard = dialog.cards().at(0).widget;
    dialog.cards().at(0).moveDown->click();
    QCOMPARE(dialog.cards().at(1).widget, firstCard);
    QCOMPARE(dialog.cards().at(1).number->text(), QStringLiteral("SLIDE 2"));
    QVERIFY(!dialog.cards().at(0).moveUp->isEnabled());
    dialog.cards().at(0).moveUp->click(); // disabled: nothing
    QCOMPARE(dialog.cards().at(1).widget, firstCard);
    dialog.cards().at(2).remove->click();
    flush();
    QCOMPARE(cardNumbers(dialog), QStringLiteral("SLIDE 1,SLIDE 2"));
    QVERIFY(!dialog.cards().at(1).moveDown->isEnabled());

    const int cuesBefore = int(f->runningOrder().cues().size());
    dialog.saveButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const LibraryEntry *saved = nullptr;
    for (const LibraryEntry &entry : f->songLibrary().songs()) {
        if (entry.kind == CueKind::presentation)
            saved = &entry;
    }
    QVERIFY(saved);
    QVERIFY(saved->id.startsWith(QStringLiteral("lib-pres-")));
    QCOMPARE(saved->title, QStringLiteral("Sunday <b>News</b>"));
    QCOMPARE(saved->slides.size(), 2);
    QCOMPARE(saved->slides.at(0).lines, QStringList{"Second"});
    QCOMPARE(saved->slides.at(1).lines, (QStringList{"A", "", "B"}));
    QCOMPARE(saved->slides.at(1).notes, QStringLiteral("first"));
    // Placed in the running order, as the box was ticked.
    QCOMPARE(int(f->runningOrder().cues().size()), cuesBefore + 1);
    QCOMPARE(f->runningOrder().cues().last().id, saved->id);
    QCOMPARE(f->runningOrder().cues().last().slides.size(), 2);
}

void TestSlideDialogs::editPresentation()
{
    EngineFixture f;
    LibraryEntry deck;
    deck.kind = CueKind::presentation;
    deck.title = QStringLiteral("Deck");
    deck.artist = QStringLiteral("Office");
    Slide page;
    page.kind = SlideKind::image;
    page.source = QStringLiteral("/tmp/page.png");
    deck.slides = {Slide::fromLines({QStringLiteral("Hello")}, QStringLiteral("Intro")), page};
    const LibraryEntry stored = f->songLibrary().add(deck);
    f->addSongToPlan(stored.id);
    const QString pageId = stored.slides.at(1).id;

    PresentationDialog dialog(f.engine(), nullptr, stored.id);
    QVERIFY(dialog.isEditMode());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Presentation"));
    QCOMPARE(dialog.saveButton()->text(), QStringLiteral("Save Changes"));
    QVERIFY(dialog.addToPlanBox()->isHidden());
    QCOMPARE(dialog.titleField()->text(), QStringLiteral("Deck"));
    QCOMPARE(dialog.cards().size(), 2);
    QVERIFY(dialog.cards().at(0).words);
    QVERIFY(!dialog.cards().at(1).words); // a picture keeps its picture
    dialog.cards().at(0).words->setPlainText(QStringLiteral("Hello again"));
    dialog.cards().at(1).notes->setNotes(QStringLiteral("[LT: off]"));
    dialog.cards().at(1).moveUp->click();
    dialog.titleField()->setText(QStringLiteral("Deck 2"));
    const int cuesBefore = int(f->runningOrder().cues().size());
    dialog.saveButton()->click();

    const LibraryEntry *saved = f->songLibrary().find(stored.id);
    QCOMPARE(saved->rev, stored.rev + 1);
    QCOMPARE(saved->title, QStringLiteral("Deck 2"));
    QCOMPARE(saved->artist, QStringLiteral("Office"));
    QCOMPARE(saved->slides.at(0).id, pageId);
    QCOMPARE(saved->slides.at(0).kind, SlideKind::image);
    QCOMPARE(saved->slides.at(0).source, page.source);
    QCOMPARE(saved->slides.at(0).notes, QStringLiteral("[LT: off]"));
    QCOMPARE(saved->slides.at(1).lines, QStringList{"Hello again"});
    QCOMPARE(saved->slides.at(1).sectionLabel, QStringLiteral("Intro"));
    // The placed cue follows; nothing new is placed.
    QCOMPARE(int(f->runningOrder().cues().size()), cuesBefore);
    const Cue *cue = f->runningOrder().find(stored.id);
    QCOMPARE(cue->title, QStringLiteral("Deck 2"));
    QCOMPARE(cue->slides.at(0).id, pageId);
    QCOMPARE(cue->slides.at(1).lines, QStringList{"Hello again"});

    // Removing every card stores a presentation without slides.
    PresentationDialog again(f.engine(), nullptr, stored.id);
    while (!again.cards().isEmpty())
        again.cards().first().remove->click();
    again.saveButton()->click();
    QVERIFY(f->songLibrary().find(stored.id)->slides.isEmpty());
}

void TestSlideDialogs::presentationDeletedMeanwhile()
{
    EngineFixture f;
    LibraryEntry deck;
    deck.kind = CueKind::presentation;
    deck.title = QStringLiteral("Deck");
    deck.slides = {Slide::fromLines({QStringLiteral("One")}, QString())};
    const LibraryEntry stored = f->songLibrary().add(deck);
    PresentationDialog dialog(f.engine(), nullptr, stored.id);
    QVERIFY(dialog.isEditMode());
    QVERIFY(f->songLibrary().remove(stored.id, stored.rev));
    dialog.saveButton()->click();
    QCOMPARE(f->songLibrary().songs().size(), 1);
    const LibraryEntry &saved = f->songLibrary().songs().first();
    QVERIFY(saved.id != stored.id);
    QVERIFY(saved.id.startsWith(QStringLiteral("lib-pres-")));
    QCOMPARE(saved.kind, CueKind::presentation);
    QCOMPARE(saved.slides.first().lines, QStringList{"One"});
    QVERIFY(f->runningOrder().cues().isEmpty()); // an edit places nothing
}

QTEST_MAIN(TestSlideDialogs)
#include "tst_slidedialogs.moc"
