/*
 * Opens the reflow dialog on cues in an engine fixture and checks what its block edits write back
 * to the running order. A typical test appends a cue, opens the dialog on that cue's id or on an
 * empty id to get the live cue, and edits the widgets that blocks() finds. It then calls
 * waitForSave() and looks the cue up again by id. The edit has to come first, because
 * waitForSave() requires the save timer to be running already. The engine is rebuilt around every
 * test, so no cue carries over.
 */
#include "editors/refloweditordialog.h"
#include "support/enginefixture.h"
#include "support/widgetpart.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace qiv;
using namespace qiv::test;

namespace {

// Borrowed pointers to the widgets of one block. The dialog owns them, so a list taken before a
// section is added or deleted no longer describes the column afterwards.
struct Block
{
    QLineEdit *label;
    QPlainTextEdit *text;
    QToolButton *remove;
};

// The blocks in the column, in order; a deleted block has already left it.
QList<Block> blocks(QDialog &dialog)
{
    QList<Block> found;
    QLayout *column = part<QWidget>(dialog, "reflowColumn")->layout();
    for (int i = 0; i < column->count(); ++i) {
        // Layout items that are spacers or nested layouts have no widget and are skipped, so
        // indexes into the result count blocks and not layout items.
        QWidget *block = column->itemAt(i)->widget();
        if (!block)
            continue;
        // The line edit and the text edit are found by type alone, so this takes the first of each
        // inside the block. The button is looked up by name.
        found.append({block->findChild<QLineEdit *>(), block->findChild<QPlainTextEdit *>(),
                      block->findChild<QToolButton *>(QStringLiteral("reflowDeleteBlock"))});
    }
    return found;
}

// Finds the timer by type alone. This works as long as the save timer is the first QTimer found
// below the dialog.
QTimer *saveTimer(QDialog &dialog)
{
    return dialog.findChild<QTimer *>();
}

// Waits for the debounced save to run.
void waitForSave(QDialog &dialog)
{
    // The spy is connected before the event loop runs, so the timeout cannot be missed. The 2000
    // ms limit leaves ample room over the 400 ms interval that debouncedSave() checks.
    QSignalSpy fired(saveTimer(dialog), &QTimer::timeout);
    QVERIFY(saveTimer(dialog)->isActive());
    QVERIFY(fired.wait(2000));
}

// Builds three slides that each carry something besides words and a label: notes and a label
// colour, a layout and a custom field, and the disabled flag. editKeepsEverythingButWords() relies
// on these to show that a save does not rebuild slides from their text alone.
Cue songCue()
{
    Cue cue;
    cue.title = QStringLiteral("Amazing Grace");
    cue.kind = CueKind::song;
    Slide a = Slide::fromLines({u"Amazing grace"_qs, u"how sweet the sound"_qs}, u"Verse 1"_qs);
    a.notes = u"Softly"_qs;
    a.labelColor = u"#FF9F40"_qs;
    Slide b = Slide::fromLines({u"That saved a wretch"_qs}, u"Chorus"_qs);
    b.layout = u"two-column"_qs;
    b.fields.insert(u"speaker"_qs, u"Ann"_qs);
    Slide c = Slide::fromLines({u"I once was lost"_qs}, u"Verse 2"_qs);
    c.disabled = true;
    cue.slides = {a, b, c};
    return cue;
}

} // namespace

class TstReflow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each test function, and around each data row of
    // the tests that have rows.
    void init();
    void cleanup();

    void blocksFollowTheSlides();
    void blockToSlide_data();
    void blockToSlide();
    void debouncedSave();
    void editKeepsEverythingButWords();
    void videoCueStaysVideo();
    void deletingEveryBlockLeavesTitle();
    void noCueSavesNothing_data();
    void noCueSavesNothing();
    void removedCueSavesNothing();
    void pendingChangeSavedOnClose();
    void liveCueFollowsWithoutMoving();

private:
    // Set only while a test runs. (*m_engine)-> goes through the fixture's own arrow operator,
    // while m_engine->engine() gives the pointer that the dialog takes.
    std::unique_ptr<EngineFixture> m_engine;
};

void TstReflow::init()
{
    m_engine = std::make_unique<EngineFixture>();
    QSettings().clear();
}

// The dialogs are locals of the test functions, so they are already destroyed when the engine they
// were given goes away here.
void TstReflow::cleanup()
{
    m_engine.reset();
}

void TstReflow::blocksFollowTheSlides()
{
    const QString id = (*m_engine)->runningOrder().append(songCue());
    ReflowEditorDialog dialog(m_engine->engine(), nullptr, id);
    const QList<Block> found = blocks(dialog);
    QCOMPARE(found.size(), 3);
    QCOMPARE(found.at(0).label->text(), u"Verse 1"_qs);
    QCOMPARE(found.at(0).text->toPlainText(), u"Amazing grace\nhow sweet the sound"_qs);
    QCOMPARE(found.at(2).label->text(), u"Verse 2"_qs);
    QCOMPARE(part<QLabel>(dialog, "reflowTitle")->text(), u"\u00b7 Amazing Grace"_qs);
    // With automatic format detection a QLabel would render a title that contains markup. Plain
    // text shows it literally.
    QCOMPARE(part<QLabel>(dialog, "reflowTitle")->textFormat(), Qt::PlainText);

    // Typing a character and taking it back saves the same words in the same order.
    const QList<Slide> before = (*m_engine)->runningOrder().find(id)->slides;
    // setText() emits textChanged but not textEdited. The two calls leave the label as it was, yet
    // the save still has to run.
    found.at(1).label->setText(u"ChorusX"_qs);
    found.at(1).label->setText(u"Chorus"_qs);
    waitForSave(dialog);
    const QList<Slide> after = (*m_engine)->runningOrder().find(id)->slides;
    QCOMPARE(after.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // The ids must survive as well as the words, so a save updates the existing slides instead
        // of replacing them with new ones.
        QCOMPARE(after.at(i).id, before.at(i).id);
        QCOMPARE(after.at(i).lines, before.at(i).lines);
        QCOMPARE(after.at(i).sectionLabel, before.at(i).sectionLabel);
    }
}

void TstReflow::blockToSlide_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // An empty block still gives one line, the empty string, and not an empty list.
    QTest::newRow("empty") << QString() << QString() << QStringList({QString()});
    // Splitting at each newline turns "first\n\nthird\n" into four lines: the gap in the middle is
    // one empty line and the final newline adds another.
    QTest::newRow("blank lines kept")
            << u"Bridge"_qs << u"first\n\nthird\n"_qs
            << QStringList({u"first"_qs, QString(), u"third"_qs, QString()});
    QTest::newRow("nothing trimmed") << u" Tag "_qs << u"  spaced  "_qs
                                     << QStringList({u"  spaced  "_qs});
}

void TstReflow::blockToSlide()
{
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    // textCue() with a count of 1 gives a single slide whose line is "Notice 0". The last check
    // uses it to show that the slide already there is untouched.
    const QString id = (*m_engine)->runningOrder().append(textCue(u"Notice"_qs, 1));
    ReflowEditorDialog dialog(m_engine->engine(), nullptr, id);
    part<QPushButton>(dialog, "reflowAddSection")->click();
    // The list is read after the click, because the new block joins the end of the column.
    const Block added = blocks(dialog).last();
    added.label->setText(label);
    added.text->setPlainText(text);
    waitForSave(dialog);
    const Cue *cue = (*m_engine)->runningOrder().find(id);
    QCOMPARE(cue->slides.size(), 2);
    const Slide &slide = cue->slides.last();
    QCOMPARE(slide.kind, SlideKind::text);
    QCOMPARE(slide.sectionLabel, label);
    QCOMPARE(slide.lines, lines);
    QVERIFY(slide.notes.isEmpty());
    QCOMPARE(cue->slides.first().lines, QStringList({u"Notice 0"_qs}));
}

void TstReflow::debouncedSave()
{
    const QString id = (*m_engine)->runningOrder().append(songCue());
    ReflowEditorDialog dialog(m_engine->engine(), nullptr, id);
    // Connected after the cue is appended and the dialog is open, so only signals caused by the
    // edits are counted.
    QSignalSpy changed(&m_engine->engine()->runningOrder(),
                       &RunningOrderModel::presentationChanged);
    QCOMPARE(saveTimer(dialog)->interval(), 400);
    QPlainTextEdit *text = blocks(dialog).at(1).text;
    // No event loop runs between these edits, so the timer cannot fire here. A zero count shows
    // that no edit saves directly, and the four edits together must end in one signal.
    for (const char *typed : {"T", "Th", "Tha", "That"}) {
        text->setPlainText(QString::fromLatin1(typed));
        QCOMPARE(changed.count(), 0);
    }
    waitForSave(dialog);
    QCOMPARE(changed.count(), 1);
    QCOMPARE((*m_engine)->runningOrder().find(id)->slides.at(1).lines, QStringList({u"That"_qs}));
    // The timer has to stay stopped after firing, or the dialog would save again without a new
    // edit.
    QVERIFY(!saveTimer(dialog)->isActive());
}

void TstReflow::editKeepsEverythingButWords()
{
    const QString id = (*m_engine)->runningOrder().append(songCue());
    // A copy of the list, which keeps the old values when the save changes the cue.
    const QList<Slide> before = (*m_engine)->runningOrder().find(id)->slides;
    ReflowEditorDialog dialog(m_engine->engine(), nullptr, id);
    const QList<Block> found = blocks(dialog);
    // One edit of each sort: the first slide gets new text, the second a new label, and the third
    // is left alone.
    found.at(0).text->setPlainText(u"Amazing grace!\nhow sweet"_qs);
    found.at(1).label->setText(u"Refrain"_qs);
    waitForSave(dialog);
    const QList<Slide> after = (*m_engine)->runningOrder().find(id)->slides;
    QCOMPARE(after.size(), 3);
    QCOMPARE(after.at(0).id, before.at(0).id);
    QCOMPARE(after.at(0).lines, QStringList({u"Amazing grace!"_qs, u"how sweet"_qs}));
    QCOMPARE(after.at(0).notes, u"Softly"_qs);
    QCOMPARE(after.at(0).labelColor, u"#FF9F40"_qs);
    QCOMPARE(after.at(1).sectionLabel, u"Refrain"_qs);
    QCOMPARE(after.at(1).layout, u"two-column"_qs);
    QCOMPARE(after.at(1).fields.value(u"speaker"_qs), u"Ann"_qs);
    QVERIFY(after.at(2).disabled);
    QCOMPARE(after.at(2).id, before.at(2).id);
}

// A cue that is not made of text keeps its kind, and its video slide keeps source and notes, when
// a text section is added behind it.
void TstReflow::videoCueStaysVideo()
{
    Cue cue;
    cue.title = u"Welcome video"_qs;
    cue.kind = CueKind::media;
    Slide video;
    video.kind = SlideKind::video;
    video.source = u"/media/welcome.mp4"_qs;
    video.notes = u"Cue the band after"_qs;
    cue.slides = {video};
    const QString id = (*m_engine)->runningOrder().append(cue);
    (*m_engine)->live().goLive(0, 0);
    // An empty id makes the dialog take the live cue, which goLive(0, 0) has just set.
    ReflowEditorDialog dialog(m_engine->engine(), nullptr, QString());
    QCOMPARE(blocks(dialog).size(), 1);
    part<QPushButton>(dialog, "reflowAddSection")->click();
    blocks(dialog).last().text->setPlainText(u"After the video"_qs);
    waitForSave(dialog);
    const Cue *saved = (*m_engine)->runningOrder().find(id);
    QCOMPARE(saved->kind, CueKind::media);
    QCOMPARE(saved->slides.size(), 2);
    QCOMPARE(saved->slides.at(0).kind, SlideKind::video);
    QCOMPARE(saved->slides.at(0).source, u"/media/welcome.mp4"_qs);
    QCOMPARE(saved->slides.at(0).notes, u"Cue the band after"_qs);
    QCOMPARE(saved->slides.at(1).kind, SlideKind::text);
}

void TstReflow::deletingEveryBlockLeavesTitle()
{
    const QString id = (*m_engine)->runningOrder().append(songCue());
    ReflowEditorDialog dialog(m_engine->engine(), nullptr, id);
    // The loop walks a list collected before the first click, so blocks leaving the column do not
    // disturb it.
    for (const Block &block : blocks(dialog))
        block.remove->click();
    QVERIFY(blocks(dialog).isEmpty());
    waitForSave(dialog);
    const Cue *cue = (*m_engine)->runningOrder().find(id);
    // A cue is not saved without slides. With no blocks left it gets one unlabelled slide that
    // shows the cue title.
    QCOMPARE(cue->slides.size(), 1);
    QCOMPARE(cue->slides.first().lines, QStringList({u"Amazing Grace"_qs}));
    QVERIFY(cue->slides.first().sectionLabel.isEmpty());
}

void TstReflow::noCueSavesNothing_data()
{
    QTest::addColumn<QString>("cueId");
    // Nothing has gone live in this test, so an empty id finds no cue either.
    QTest::newRow("no live cue") << QString();
    QTest::newRow("unknown id") << u"no-such-cue"_qs;
}

void TstReflow::noCueSavesNothing()
{
    QFETCH(QString, cueId);
    (*m_engine)->runningOrder().append(songCue());
    ReflowEditorDialog dialog(m_engine->engine(), nullptr, cueId);
    QCOMPARE(part<QLabel>(dialog, "reflowTitle")->text(), u"\u00b7 (no live cue)"_qs);
    QVERIFY(blocks(dialog).isEmpty());
    QSignalSpy changed(&m_engine->engine()->runningOrder(),
                       &RunningOrderModel::presentationChanged);
    // The column still accepts sections without a cue and the timer still fires. Only the write to
    // the running order is left out.
    part<QPushButton>(dialog, "reflowAddSection")->click();
    blocks(dialog).first().text->setPlainText(u"typed"_qs);
    waitForSave(dialog);
    QCOMPARE(changed.count(), 0);
}

void TstReflow::removedCueSavesNothing()
{
    const QString id = (*m_engine)->runningOrder().append(songCue());
    // The dialog is opened while the cue exists, so it keeps its blocks after the cue has been
    // removed.
    ReflowEditorDialog dialog(m_engine->engine(), nullptr, id);
    (*m_engine)->removeCue(id);
    // Connected after the removal, so a signal from the removal itself is not counted.
    QSignalSpy changed(&m_engine->engine()->runningOrder(),
                       &RunningOrderModel::presentationChanged);
    blocks(dialog).first().text->setPlainText(u"late"_qs);
    waitForSave(dialog);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!(*m_engine)->runningOrder().find(id));
}

void TstReflow::pendingChangeSavedOnClose()
{
    const QString id = (*m_engine)->runningOrder().append(songCue());
    {
        ReflowEditorDialog dialog(m_engine->engine(), nullptr, id);
        dialog.show();
        blocks(dialog).at(2).text->setPlainText(u"I once was found"_qs);
        QVERIFY(saveTimer(dialog)->isActive());
        // Closing must not wait for the debounce. accept() saves the pending text at once and
        // stops the timer, and the result is read after the dialog has been destroyed.
        dialog.accept();
        QVERIFY(!saveTimer(dialog)->isActive());
    }
    QCOMPARE((*m_engine)->runningOrder().find(id)->slides.at(2).lines,
             QStringList({u"I once was found"_qs}));
}

void TstReflow::liveCueFollowsWithoutMoving()
{
    (*m_engine)->runningOrder().append(textCue(u"Welcome"_qs, 1));
    // This cue lands at index 1 behind "Welcome", so goLive(1, 1) shows its chorus. Nonzero
    // indexes would reveal a save that resets the live position.
    const QString id = (*m_engine)->runningOrder().append(songCue());
    (*m_engine)->live().goLive(1, 1);
    QCOMPARE((*m_engine)->live().slideIndex(), 1);
    ReflowEditorDialog dialog(m_engine->engine(), nullptr, QString());
    QCOMPARE(blocks(dialog).size(), 3);
    QSignalSpy live(&m_engine->engine()->live(), &LiveModel::liveChanged);
    blocks(dialog).at(1).text->setPlainText(u"That saved a soul like me"_qs);
    waitForSave(dialog);
    // Only a minimum is checked, because the number of signals per save is not part of the rule.
    QVERIFY(live.count() >= 1);
    QCOMPARE((*m_engine)->live().cueIndex(), 1);
    QCOMPARE((*m_engine)->live().slideIndex(), 1);
    QCOMPARE((*m_engine)->live().liveSlide().lines, QStringList({u"That saved a soul like me"_qs}));
    QCOMPARE((*m_engine)->live().liveCue()->id, id);
}

// The .moc include below is needed because the Q_OBJECT class is declared in a source file and not
// in a header.
QTEST_MAIN(TstReflow)
#include "tst_reflow.moc"
