// The Ask QIV window over a panel model on the real draft service and the
// Messages API fake: its pages and footer per state, Escape during a job, the
// example chips, the queued rebuild, the text boxes and a dropped file.

#include "askqivharness.h"
#include "support/englishplurals.h"

#include "askqiv/askqivdialog.h"
#include "askqiv/askqivparts.h"
#include "ui/qivswitch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

using namespace qiv;
using namespace qiv::askqiv;
using qiv::test::AssistantHarness;
using qiv::test::deckJson;
using qiv::test::FakeResponse;

namespace {

// The footer's buttons by key, left to right, with "!" for a disabled one.
QStringList footer(const AskQIVDialog &dialog)
{
    QStringList keys;
    for (int i = 0; i < dialog.buttonsBox->layout()->count(); ++i) {
        // Layout items without a widget, such as stretches, and widgets that are not push buttons
        // give null here and are left out of the list.
        auto *button = qobject_cast<QPushButton *>(dialog.buttonsBox->layout()->itemAt(i)->widget());
        if (button)
            keys << button->property("askqivButton").toString() + (button->isEnabled() ? "" : "!");
    }
    return keys;
}

// Returns null when the footer has no button with that key. The tests use the result directly, so
// they ask for a key that the current page shows, and they ask again after a rebuild instead of
// keeping the pointer.
QPushButton *footerButton(const AskQIVDialog &dialog, const QString &key)
{
    for (int i = 0; i < dialog.buttonsBox->layout()->count(); ++i) {
        auto *button = qobject_cast<QPushButton *>(dialog.buttonsBox->layout()->itemAt(i)->widget());
        if (button && button->property("askqivButton").toString() == key)
            return button;
    }
    return nullptr;
}

// Lets the dialog's queued rebuild run. A change in the model is not drawn inside the signal, so a
// check made straight after it would still see the old page. The second pass handles events posted
// during the first.
void settle()
{
    QTest::qWait(0);
    QCoreApplication::processEvents();
}

// Counts the children added to the object it watches. A footer rebuild creates new buttons, so the
// count tells how many rebuilds took place.
class ChildCounter : public QObject
{
public:
    int added = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded)
            ++added;
        // False lets the event go on to the watched widget, so counting does not alter what is
        // counted.
        return false;
    }
};

} // namespace

class TstAskQIVDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::useEnglishPlurals(); }
    void formFooterPerMode();
    void workingPageAndEscape();
    void draftPageAndItsFooter();
    void lookOnlyDraft();
    void lookRadiosFollowTheKind();
    void blockedNotice();
    void chipRows_data();
    void chipRows();
    void oneRebuildForManyChanges();
    void typedTextKeepsItsCaret();
    void droppedFileIsRead();
    void thumbnailsSelectAndBadge();
    void returnInTheFieldsDoesNotInsert_data();
    void returnInTheFieldsDoesNotInsert();
};

void TstAskQIVDialog::formFooterPerMode()
{
    AssistantHarness h;
    // Declared after the harness in each test, so it is destroyed first, while the model it points
    // to still exists.
    AskQIVDialog dialog(h.model.get());
    QCOMPARE(dialog.pages->currentIndex(), 0);
    QCOMPARE(footer(dialog), (QStringList{"close", "make!"}));
    QTest::keyClicks(dialog.promptBox, QStringLiteral("Slides for Sunday"));
    // Typing updates the footer at once, without waiting for a rebuild.
    QCOMPARE(footer(dialog), (QStringList{"close", "make"}));
    QCOMPARE(h.model->prompt, QStringLiteral("Slides for Sunday"));
    dialog.kindButtons.at(1)->click();
    settle();
    QCOMPARE(h.model->mode, Mode::Song);
    // Song mode adds the lyrics button, disabled until there is pasted text. Make stays enabled
    // because the prompt typed in slides mode is kept across the switch.
    QCOMPARE(footer(dialog), (QStringList{"close", "lyricsNoAI!", "make"}));
    QTest::keyClicks(dialog.pasteBox, QStringLiteral("Wake up"));
    QCOMPARE(footer(dialog), (QStringList{"close", "lyricsNoAI", "make"}));
    // No reply was queued in the harness: this path builds the draft from the pasted words, so
    // letting the event loop run is enough to reach the draft page.
    footerButton(dialog, QStringLiteral("lyricsNoAI"))->click();
    settle();
    QCOMPARE(dialog.pages->currentIndex(), 2);
    // The dialog is never shown in this test, so isVisible() would be false for both switches.
    // isVisibleTo() asks whether the switch would show if the dialog did.
    QVERIFY(dialog.saveSongSwitch->isVisibleTo(&dialog));
    QVERIFY(!dialog.saveSlidesSwitch->isVisibleTo(&dialog));
}

void TstAskQIVDialog::workingPageAndEscape()
{
    AssistantHarness h;
    FakeResponse slow = qiv::test::draftReply(deckJson(2));
    // Long enough to look at the working page and cancel before the reply, and shorter than the
    // 600 ms wait further down, by which time the reply would have arrived.
    slow.delayMs = 400;
    h.reply(slow);
    AskQIVDialog dialog(h.model.get());
    dialog.show();
    h.model->prompt = QStringLiteral("Slides for Sunday");
    // Assigning the model's field sends no signal, so the footer has to be refreshed by hand;
    // otherwise Make would still be disabled and the click would do nothing.
    dialog.refresh();
    footerButton(dialog, QStringLiteral("make"))->click();
    settle();
    QCOMPARE(dialog.pages->currentIndex(), 1);
    QCOMPARE(dialog.workingPrompt->text(), QStringLiteral("Slides for Sunday"));
    QCOMPARE(footer(dialog), QStringList{"cancel"});
    // Escape during a job stops the job; the window stays.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    settle();
    QVERIFY(!h.model->busy);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.pages->currentIndex(), 0);
    QTest::qWait(600); // the late reply changes nothing
    QVERIFY(!h.model->draft);
    // With no job running, the same key now closes the window.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
}

void TstAskQIVDialog::draftPageAndItsFooter()
{
    AssistantHarness h;
    // The reply carries a look of its own besides the three slides, which is what puts keepTheme
    // into the footer. The look label still reads "Current theme", as the new look was not chosen.
    h.replyDraft(deckJson(3, QStringLiteral("Harvest"), {}, qiv::test::pictureThemeJson()));
    AskQIVDialog dialog(h.model.get());
    h.model->prompt = QStringLiteral("Slides");
    h.model->make();
    QVERIFY(h.waitIdle());
    settle();
    QCOMPARE(dialog.pages->currentIndex(), 2);
    QCOMPARE(footer(dialog), (QStringList{"discard", "close", "keepTheme", "insert"}));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("AskQIVDraftTitle"))->text(), QStringLiteral("Harvest"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("AskQIVSlideCount"))->text(), QStringLiteral("3 slides"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("AskQIVLookLabel"))->text(), QStringLiteral("Current theme"));
    QCOMPARE(dialog.findChildren<QWidget *>(QStringLiteral("AskQIVThumb")).size(), 3);
    QVERIFY(dialog.slideTools->isVisibleTo(&dialog));
    QCOMPARE(dialog.layoutBox->count(), 11);
    QCOMPARE(dialog.layoutBox->currentText(), QStringLiteral("Title"));
    // The change button waits for words in the revision field, just as Make waits for a prompt.
    QVERIFY(!dialog.changeButton->isEnabled());
    QTest::keyClicks(dialog.revisionField, QStringLiteral("bolder"));
    QVERIFY(dialog.changeButton->isEnabled());

    // Set by hand to hold the dialog in the middle of an insert without running one. refresh()
    // redraws at once, so no settle() is needed before the checks. Discard and Close stay enabled
    // meanwhile.
    h.model->inserting = true;
    dialog.refresh();
    QCOMPARE(footer(dialog), (QStringList{"discard", "close", "keepTheme!", "insert!"}));
    QCOMPARE(footerButton(dialog, QStringLiteral("insert"))->text(), QStringLiteral("Inserting…"));
    h.model->inserting = false;

    // A change shows its working row on the draft page; Cancel alone in the footer.
    FakeResponse silent;
    // A reply that never comes keeps the change in progress until Cancel, so the checks do not
    // race against a timer.
    silent.silent = true;
    h.reply(silent);
    h.model->change();
    settle();
    QCOMPARE(dialog.pages->currentIndex(), 2);
    QCOMPARE(footer(dialog), QStringList{"cancel"});
    QVERIFY(!dialog.layoutBox->isEnabled());
    // The working row is recognised by its text among the labels of the draft page; one match is
    // enough.
    bool working = false;
    for (QLabel *label : dialog.draftContent->findChildren<QLabel *>())
        working = working || label->text() == QStringLiteral("QIV is changing the draft…");
    QVERIFY(working);
    footerButton(dialog, QStringLiteral("cancel"))->click();
    settle();
    // That this button is there again after Cancel shows that stopping a change keeps the earlier
    // draft. Discarding it then leads back to the form.
    footerButton(dialog, QStringLiteral("discard"))->click();
    settle();
    QCOMPARE(dialog.pages->currentIndex(), 0);
}

void TstAskQIVDialog::lookOnlyDraft()
{
    AssistantHarness h;
    // The slides array is empty and the theme object is pasted in at %1, so the draft has a look
    // to keep and nothing to insert. Hence keepTheme is enabled and insert is not.
    h.replyDraft(QStringLiteral(R"({"kind":"theme","title":"Autumn","art":"photo","slides":[],"theme":%1})")
                         .arg(qiv::test::pictureThemeJson())
                         .toUtf8());
    AskQIVDialog dialog(h.model.get());
    h.model->mode = Mode::Theme;
    h.model->prompt = QStringLiteral("A warm look");
    h.model->make();
    QVERIFY(h.waitIdle());
    settle();
    QVERIFY(h.model->draft);
    QCOMPARE(footer(dialog), (QStringList{"discard", "close", "keepTheme", "insert!"}));
    bool lookOnly = false;
    for (QLabel *label : dialog.draftContent->findChildren<QLabel *>())
        lookOnly = lookOnly || label->text().startsWith(QLatin1String("This draft is a look only"));
    QVERIFY(lookOnly);
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("AskQIVLookLabel"))->text().startsWith(QLatin1String("New look: ")));
    // No slide: the background picker stands alone, and says why there are no pictures yet.
    QVERIFY(dialog.draftContent->findChild<QWidget *>(QStringLiteral("AskQIVPicturePicker")));
}

void TstAskQIVDialog::lookRadiosFollowTheKind()
{
    AssistantHarness h;
    AskQIVDialog dialog(h.model.get());
    // Fixes the starting choice at the current theme, so that the later checks can tell a
    // remembered choice from one overwritten by the kind switch.
    dialog.currentLook->click();
    dialog.kindButtons.at(2)->click();
    settle();
    QVERIFY(dialog.newLook->isChecked());
    QVERIFY(!dialog.newLook->isEnabled() && !dialog.currentLook->isEnabled());
    // For a theme the radios show "new look" and are locked, but the stored choice stays 0. That
    // is how the switch back to slides can restore the current look; writing the forced value into
    // the model would lose it.
    QCOMPARE(h.model->themeChoice, 0);
    dialog.kindButtons.at(0)->click();
    settle();
    QVERIFY(dialog.currentLook->isChecked() && dialog.currentLook->isEnabled());
    dialog.newLook->click();
    QCOMPARE(h.model->themeChoice, 1);
}

void TstAskQIVDialog::blockedNotice()
{
    AssistantHarness h(true, false);
    AskQIVDialog dialog(h.model.get());
    // The notice is read from the model instead of being spelled out, so the test checks where it
    // appears and what is added to it, not its wording.
    const QString notice = h.model->blockingNotice();
    QCOMPARE(dialog.unavailableText->text(), notice);
    QVERIFY(dialog.findChild<QWidget *>(QStringLiteral("AskQIVUnavailableRow"))->isVisibleTo(&dialog));
    dialog.kindButtons.at(1)->click();
    settle();
    // Song mode adds this sentence because turning pasted lyrics into slides needs no assistant.
    // Once that has produced a draft, the sentence goes and the bare notice remains.
    QCOMPARE(dialog.unavailableText->text(), notice + QStringLiteral(" Lyrics to slides (no AI) still works."));
    h.model->pastedText = QStringLiteral("Wake up");
    h.model->lyricsToSlides();
    settle();
    QCOMPARE(dialog.unavailableText->text(), notice);
}

void TstAskQIVDialog::chipRows_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QList<QList<int>>>("rows");
    // Chips are placed in order while the row stays within 872, with 8 between neighbours. 300 + 8
    // + 300 is 608, and a third chip would make 916, so it starts a new row.
    QTest::newRow("three of 300") << QList<int>{300, 300, 300} << QList<QList<int>>{{0, 1}, {2}};
    // 432 + 8 + 432 is exactly 872, which still fits. Even a chip of 10 no longer does.
    QTest::newRow("exactly 872") << QList<int>{432, 432, 10} << QList<QList<int>>{{0, 1}, {2}};
    QTest::newRow("small ones") << QList<int>{100, 100, 100} << QList<QList<int>>{{0, 1, 2}};
    // No chips give no rows, not a single empty row.
    QTest::newRow("none") << QList<int>{} << QList<QList<int>>{};
}

void TstAskQIVDialog::chipRows()
{
    QFETCH(QList<int>, widths);
    QFETCH(QList<QList<int>>, rows);
    QCOMPARE(AskQIVDialog::chipRows(widths), rows);
}

void TstAskQIVDialog::oneRebuildForManyChanges()
{
    AssistantHarness h;
    AskQIVDialog dialog(h.model.get());
    // Runs whatever rebuild the constructor left queued before the filter is installed, so that it
    // is not counted.
    settle();
    ChildCounter counter;
    dialog.buttonsBox->installEventFilter(&counter);
    for (int i = 0; i < 10; ++i)
        Q_EMIT h.model->changed();
    QCOMPARE(counter.added, 0); // nothing happens inside the emissions
    settle();
    // Ten separate rebuilds would have added twenty buttons. The signals are merged into one
    // queued rebuild, which adds the two of the empty form.
    QCOMPARE(counter.added, 2); // one rebuild: Close and Make slides
}

void TstAskQIVDialog::typedTextKeepsItsCaret()
{
    AssistantHarness h;
    AskQIVDialog dialog(h.model.get());
    dialog.show();
    QTest::keyClicks(dialog.promptBox, QStringLiteral("Harvest slides"));
    QTextCursor cursor = dialog.promptBox->textCursor();
    // A caret in the middle of the text shows up a needless rewrite: setPlainText() would send it
    // back to position 0. The box must therefore be written only when its text differs from the
    // model's.
    cursor.setPosition(4);
    dialog.promptBox->setTextCursor(cursor);
    Q_EMIT h.model->changed();
    settle();
    QCOMPARE(dialog.promptBox->textCursor().position(), 4);
    // A text the model changed is written back into the box.
    dialog.findChild<QToolButton *>(QStringLiteral("AskQIVExample"))->click();
    settle();
    QCOMPARE(dialog.promptBox->toPlainText(), AskQIVPanelModel::examples().first().prompt);
    QCOMPARE(h.model->prompt, AskQIVPanelModel::examples().first().prompt);
}

void TstAskQIVDialog::droppedFileIsRead()
{
    AssistantHarness h;
    AskQIVDialog dialog(h.model.get());
    dialog.show();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Notes.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Dropped words");
    // Closing flushes the words to disk before the drop makes the dialog read the file by its
    // path.
    file.close();

    // A QPlainTextEdit is a scroll area, so its drag and drop events arrive at the viewport and
    // not at the box itself.
    QWidget *viewport = dialog.pasteBox->viewport();
    QMimeData remote;
    remote.setUrls({QUrl(QStringLiteral("https://example.org/a.txt"))});
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &remote, Qt::LeftButton, Qt::NoModifier);
    // The filter is called directly because its return value is what is tested: false means that a
    // remote address is not taken over and the event goes on to the text box.
    QVERIFY(!dialog.findChild<askqivui::FileDropFilter *>()->eventFilter(viewport, &refused));

    QMimeData local;
    local.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &local, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &local, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    settle();
    QCOMPARE(h.model->pastedText, QStringLiteral("Dropped words"));
    QCOMPARE(dialog.pasteBox->toPlainText(), QStringLiteral("Dropped words"));
    QVERIFY(dialog.inputNote->isVisibleTo(&dialog));
    QCOMPARE(dialog.inputNote->text(), QStringLiteral("Added the words of Notes.txt."));
}

void TstAskQIVDialog::thumbnailsSelectAndBadge()
{
    AssistantHarness h;
    Draft draft;
    draft.title = QStringLiteral("Readings");
    Draft::Slide bible;
    bible.layout = Layout::Bible;
    bible.reference = QStringLiteral("John 3:16-21");
    // Six long verses make one bible slide spread over several preview pieces, which the badge and
    // the tile count below depend on.
    for (int i = 0; i < 6; ++i)
        bible.verses << QStringLiteral("A verse long enough that six of them never fit one slide, %1.").arg(i);
    Draft::Slide title;
    title.title = QStringLiteral("Close");
    title.notes = QStringLiteral("Pray");
    draft.slides = {bible, title};
    // The draft and the selection are in place before the dialog exists, so its constructor
    // already builds the draft page and no settle() is needed.
    h.model->draft = draft;
    h.model->hasSelection = true;
    h.model->selectedIndex = 0;
    AskQIVDialog dialog(h.model.get());
    const int pieces = int(h.model->previewPieces().first().size());
    // With a single piece there would be no badge to check, so the test insists on a split first.
    // Three pieces, for example, give "+2 more slides".
    QVERIFY(pieces >= 2);
    const auto badge = dialog.draftContent->findChild<QLabel *>(QStringLiteral("AskQIVMoreSlides"));
    QVERIFY(badge);
    QCOMPARE(badge->text(), pieces == 2 ? QStringLiteral("+1 more slide") : QStringLiteral("+%1 more slides").arg(pieces - 1));
    QVERIFY(dialog.draftContent->findChild<QLabel *>(QStringLiteral("AskQIVPieces")));
    QVERIFY(!dialog.layoutBox->isVisibleTo(&dialog)); // a bible slide keeps its layout
    // The second slide does have notes, "Pray", so this text also shows that the panel reads the
    // selected slide.
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("AskQIVNotes"))->text(),
             QStringLiteral("No speaker notes on this slide."));

    // A press on the last tile selects it.
    const QList<askqivui::ClickFrame *> thumbs
            = dialog.draftContent->findChildren<askqivui::ClickFrame *>(QStringLiteral("AskQIVThumb"));
    // Each piece of the bible slide has its own tile, and the title slide adds one. With three
    // pieces there are four tiles, and the last has index 3, the number of pieces.
    QCOMPARE(thumbs.size(), pieces + 1);
    thumbs.last()->onClick();
    settle();
    QCOMPARE(h.model->selectedIndex, pieces);
}

void TstAskQIVDialog::returnInTheFieldsDoesNotInsert_data()
{
    QTest::addColumn<bool>("redo");
    QTest::newRow("change it") << false;
    QTest::newRow("redo it") << true;
}

void TstAskQIVDialog::returnInTheFieldsDoesNotInsert()
{
    QFETCH(bool, redo);
    AssistantHarness h;
    h.replyDraft(deckJson(2));
    AskQIVDialog dialog(h.model.get());
    dialog.show();
    // Return goes to the focused field, and keyboard focus needs a window that is really on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    h.model->prompt = QStringLiteral("Slides");
    h.model->make();
    QVERIFY(h.waitIdle());
    settle();
    QSignalSpy inserts(&dialog, &AskQIVDialog::insertRequested);
    QLineEdit *field = redo ? dialog.redoField : dialog.revisionField;
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("shorter"));
    FakeResponse silent;
    silent.silent = true;
    // Queued before Return is pressed. As no answer comes, the model is still busy when the checks
    // below look at it.
    h.reply(silent);
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(h.model->busy); // the field's own action started
    // A redo and a change both make the model busy; redoing holds a value just for the redo, which
    // tells the two fields' actions apart.
    QCOMPARE(h.model->redoing.has_value(), redo);
    QCOMPARE(inserts.size(), 0); // and the default button was not pressed
    // Ends the job that would otherwise wait for the silent reply while the dialog and the harness
    // are taken down.
    h.model->cancel();
}

QTEST_MAIN(TstAskQIVDialog)
#include "tst_askqivdialog.moc"
