/*
 * Drives the arrangement editor dialog through its widgets and compares what it stores in the
 * engine's running order with the slide orders that were clicked together. A fresh engine and a
 * three-slide song are set up before each test, and the tests share them through the fixture
 * member and the cue id. A typical test clicks palette buttons to build an order, names it, saves,
 * then looks the cue up again by id. The helpers find widgets by object name or text, and settle()
 * has to run before counting widgets that a click replaced. Two tests send real X input and are
 * skipped without a virtual display and xdotool.
 */
#include "editors/arrangementeditordialog.h"
#include "support/enginefixture.h"
#include "support/widgetpart.h"
#include "support/xvfbdisplay.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QDragEnterEvent>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace qiv;
using namespace qiv::test;

namespace {

// Points at the display object on main()'s stack, so it is valid while the tests run. The two
// xdotool tests check it before sending input.
test::XvfbDisplay *xvfb = nullptr;

// The slide positions matter to the tests: 0 is Verse 1, 1 is Chorus, 2 is Verse 2, and saved
// orders are lists of these indexes. No id is set here; the tests use the one that append()
// returns.
Cue songCue()
{
    Cue cue;
    cue.title = u"Great Is Thy Faithfulness"_qs;
    cue.kind = CueKind::song;
    cue.slides = {Slide::fromLines({u"Great is thy faithfulness"_qs}, u"Verse 1"_qs),
                  Slide::fromLines({u"Morning by morning"_qs}, u"Chorus"_qs),
                  Slide::fromLines({u"Summer and winter"_qs}, u"Verse 2"_qs)};
    cue.slides[1].labelColor = u"#4099FF"_qs;
    return cue;
}

// Tests index this list by slide position, so at(1) is the Chorus button. findChildren() also
// returns buttons that are waiting for deletion, so call settle() first if the palette has been
// rebuilt.
QList<QToolButton *> palette(QDialog &dialog)
{
    return dialog.findChildren<QToolButton *>(QStringLiteral("arrangementPaletteButton"));
}

// The rows of the order strip that are still in place, in order.
QList<QWidget *> orderRows(QDialog &dialog)
{
    QList<QWidget *> rows;
    // The rows are read from the layout rather than with findChildren(), because a row taken out
    // of the layout stays a child of its parent until its deferred deletion runs. The layout also
    // gives them in visual order.
    QLayout *strip = part<QWidget>(dialog, "Ord")->layout();
    for (int i = 0; i < strip->count(); ++i) {
        // widget() is null for spacers and nested layouts, and other widgets may share the strip,
        // hence both checks below.
        QWidget *row = strip->itemAt(i)->widget();
        if (row && row->objectName() == QLatin1String("arrangementOrderRow"))
            rows.append(row);
    }
    return rows;
}

// Collects the chips of saved arrangements, leaving out those explicitly hidden. isHidden() is
// used instead of isVisible() because most tests do not show the dialog, and isVisible() would
// then be false for all its children.
QList<QWidget *> chips(QDialog &dialog)
{
    QList<QWidget *> found;
    for (QWidget *chip : dialog.findChildren<QWidget *>(QStringLiteral("arrangementChip"))) {
        if (!chip->isHidden())
            found.append(chip);
    }
    return found;
}

// Finds a button by its exact caption and returns null if none matches. The tests use that to tell
// the editor's state: "Save Arrangement" for a new order, "Update" while a saved one is loaded.
QPushButton *button(QDialog &dialog, const QString &text)
{
    for (QPushButton *b : dialog.findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Brings the widget tree up to date after a click. Deferred deletions are flushed by name because
// processEvents() does not deliver those posted outside a running event loop, and these tests run
// without exec(). The second flush takes widgets released by the events handled in between.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Each slot is a test of its own; init() and cleanup() run around each one and around each data
// row of moveOrderEntry.
class TstArrangements : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void moveOrderEntry_data();
    void moveOrderEntry();
    void slideSummaries();
    void repeatsAreSaved();
    void sameNameAndCountReplaces();
    void loadAndUpdate();
    void deleteClearsEditorAndActiveArrangement();
    void missingSlidesShown();
    void saveRule();
    void dragReordersStrip();
    void foreignDropIgnored();
    void anotherSongChosen();
    void escapeClosesTheSongListFirst();

private:
    std::unique_ptr<EngineFixture> m_engine;
    // Set in init() to the id the running order gave the song. Cues are looked up by it after each
    // change instead of keeping a pointer across edits.
    QString m_cueId;
};

void TstArrangements::init()
{
    m_engine = std::make_unique<EngineFixture>();
    // Settings outlive the engine, so they are cleared to keep one test's preferences out of the
    // next.
    QSettings().clear();
    m_cueId = (*m_engine)->runningOrder().append(songCue());
}

void TstArrangements::cleanup()
{
    m_engine.reset();
}

// The target is a gap between entries counted before the move, from 0 (front) to 4 (end), not a
// final index. Moving 0 to 2 takes 10 out and puts it in the gap before 12, which gives 11, 10,
// 12, 13. Entry 1 already lies between gaps 1 and 2, so both of those targets change nothing.
void TstArrangements::moveOrderEntry_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QList<int>>("result");
    const QList<int> same{10, 11, 12, 13};
    QTest::newRow("onto itself") << 1 << 1 << false << same;
    QTest::newRow("just below itself") << 1 << 2 << false << same;
    QTest::newRow("first to end") << 0 << 4 << true << QList<int>{11, 12, 13, 10};
    QTest::newRow("last to front") << 3 << 0 << true << QList<int>{13, 10, 11, 12};
    QTest::newRow("down one") << 0 << 2 << true << QList<int>{11, 10, 12, 13};
    QTest::newRow("up one") << 2 << 1 << true << QList<int>{10, 12, 11, 13};
    // An out-of-range target is clamped: 99 becomes gap 4 and -5 becomes gap 0. An out-of-range
    // source is refused instead, as there is no entry to move.
    QTest::newRow("to clamped past end") << 1 << 99 << true << QList<int>{10, 12, 13, 11};
    QTest::newRow("to clamped before start") << 2 << -5 << true << QList<int>{12, 10, 11, 13};
    QTest::newRow("from negative") << -1 << 2 << false << same;
    QTest::newRow("from past end") << 4 << 0 << false << same;
}

void TstArrangements::moveOrderEntry()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, moved);
    QFETCH(QList<int>, result);
    QList<int> list{10, 11, 12, 13};
    QCOMPARE(qiv::moveOrderEntry(list, from, to), moved);
    // Compared for the refused moves as well, so a false return must also leave the list
    // untouched.
    QCOMPARE(list, result);
}

// The summary depends on the slide kind: scripture gives its reference or a generic word, video
// and blank give fixed texts, and text gives its first non-blank line, trimmed. For the lines "  "
// and "  second  " that is "second".
void TstArrangements::slideSummaries()
{
    Slide scripture;
    scripture.kind = SlideKind::scripture;
    QCOMPARE(slideSummary(scripture), u"Scripture"_qs);
    scripture.reference = u"John 3:16"_qs;
    QCOMPARE(slideSummary(scripture), u"John 3:16"_qs);
    Slide video;
    video.kind = SlideKind::video;
    QCOMPARE(slideSummary(video), u"\u25b6 Video"_qs);
    Slide blank;
    blank.kind = SlideKind::blank;
    QCOMPARE(slideSummary(blank), u"\u2014"_qs);
    QCOMPARE(slideSummary(Slide::fromLines({u"  "_qs, u"  second  "_qs}, {})), u"second"_qs);
    QCOMPARE(slideSummary(Slide::fromLines({u" "_qs}, {})), u"(empty)"_qs);

    // The dot is round: its centre has the label colour and its corner is fully transparent. An
    // unreadable colour still yields a dot, drawn translucent with alpha 90.
    const QImage dot = labelDot(u"#FF0000"_qs, 8).toImage();
    QCOMPARE(dot.size(), QSize(8, 8));
    QCOMPARE(dot.pixelColor(4, 4), QColor(255, 0, 0));
    QCOMPARE(dot.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(labelDot(u"not a colour"_qs, 8).toImage().pixelColor(4, 4).alpha(), 90);
}

void TstArrangements::repeatsAreSaved()
{
    ArrangementEditorDialog dialog(m_engine->engine(), m_cueId, nullptr);
    QCOMPARE(palette(dialog).size(), 3);
    QVERIFY(part<QWidget>(dialog, "arrangementSavedPanel")->isHidden());
    // One click on slide 0 and three on slide 1 build the order 0, 1, 1, 1. Repeats count as
    // entries of their own, so the caption shows 4 although two different slides are used.
    palette(dialog).at(0)->click();
    for (int i = 0; i < 3; ++i)
        palette(dialog).at(1)->click();
    settle();
    QCOMPARE(part<QLabel>(dialog, "arrangementOrderCaption")->text(), u"ORDER  (4)"_qs);
    QCOMPARE(orderRows(dialog).size(), 4);
    // The spaces around the name check trimming; the stored name and the hash in the id both come
    // from the trimmed text.
    part<QLineEdit>(dialog, "arrangementName")->setText(u"  Triple chorus "_qs);
    button(dialog, u"Save Arrangement"_qs)->click();
    const Cue *cue = (*m_engine)->runningOrder().find(m_cueId);
    QCOMPARE(cue->arrangements.size(), 1);
    QCOMPARE(cue->arrangements.first().name, u"Triple chorus"_qs);
    QCOMPARE(cue->arrangements.first().order, QList<qint32>({0, 1, 1, 1}));
    // The id is made from the name's hash, reduced to at most six digits, and the number of
    // entries, here 4. Seed 0 keeps the hash repeatable. Equal name and count therefore give an
    // equal id, which is what makes a second save replace the first.
    QCOMPARE(cue->arrangements.first().id,
             QStringLiteral("arr-%1-4").arg(qHash(u"Triple chorus"_qs, 0) % 1000000));
    // The editor is empty again and the saved one shows as a chip.
    QVERIFY(part<QLineEdit>(dialog, "arrangementName")->text().isEmpty());
    settle();
    QVERIFY(orderRows(dialog).isEmpty());
    QCOMPARE(chips(dialog).size(), 1);
    QVERIFY(!part<QWidget>(dialog, "arrangementSavedPanel")->isHidden());
}

// Saves {0, 1} and then {2, 0} under one name. Both have two entries, so the second takes the
// place of the first. The last save has a single entry and is added beside it.
void TstArrangements::sameNameAndCountReplaces()
{
    ArrangementEditorDialog dialog(m_engine->engine(), m_cueId, nullptr);
    auto *name = part<QLineEdit>(dialog, "arrangementName");
    palette(dialog).at(0)->click();
    palette(dialog).at(1)->click();
    name->setText(u"Short"_qs);
    button(dialog, u"Save Arrangement"_qs)->click();
    // The editor was emptied by the save, so these clicks start a new order and do not extend {0,
    // 1}.
    palette(dialog).at(2)->click();
    palette(dialog).at(0)->click();
    // The name has to be typed again, because saving clears it and a blank name keeps the button
    // disabled.
    name->setText(u"Short"_qs);
    button(dialog, u"Save Arrangement"_qs)->click();
    const Cue *cue = (*m_engine)->runningOrder().find(m_cueId);
    QCOMPARE(cue->arrangements.size(), 1);
    QCOMPARE(cue->arrangements.first().order, QList<qint32>({2, 0}));
    // A different count is a different arrangement.
    palette(dialog).at(2)->click();
    name->setText(u"Short"_qs);
    button(dialog, u"Save Arrangement"_qs)->click();
    QCOMPARE((*m_engine)->runningOrder().find(m_cueId)->arrangements.size(), 2);
}

void TstArrangements::loadAndUpdate()
{
    CueArrangement saved;
    // This id does not follow the pattern the dialog generates, so finding it again after the
    // update shows that the loaded id was kept and not worked out anew from the new name and
    // count.
    saved.id = u"arr-fixed"_qs;
    saved.name = u"Long"_qs;
    saved.order = {0, 1, 2, 1};
    (*m_engine)->saveCueArrangement(m_cueId, saved);
    ArrangementEditorDialog dialog(m_engine->engine(), m_cueId, nullptr);
    // The arrangement was stored before the dialog was built, so its chip must be there without
    // any action in the editor.
    settle();
    QCOMPARE(chips(dialog).size(), 1);
    chips(dialog).first()->findChild<QToolButton *>(QStringLiteral("arrangementChipName"))->click();
    settle();
    QCOMPARE(part<QLineEdit>(dialog, "arrangementName")->text(), u"Long"_qs);
    QCOMPARE(orderRows(dialog).size(), 4);
    QVERIFY(button(dialog, u"Update"_qs));
    // Remove the second entry and rename.
    orderRows(dialog).at(1)->findChild<QToolButton *>(QStringLiteral("arrangementRemoveEntry"))->click();
    settle();
    part<QLineEdit>(dialog, "arrangementName")->setText(u"Long, one chorus"_qs);
    button(dialog, u"Update"_qs)->click();
    const Cue *cue = (*m_engine)->runningOrder().find(m_cueId);
    QCOMPARE(cue->arrangements.size(), 1);
    QCOMPARE(cue->arrangements.first().id, u"arr-fixed"_qs);
    QCOMPARE(cue->arrangements.first().name, u"Long, one chorus"_qs);
    // Taking index 1 out of 0, 1, 2, 1 leaves 0, 2, 1. The other use of the chorus stays, so
    // removal goes by position and not by slide.
    QCOMPARE(cue->arrangements.first().order, QList<qint32>({0, 2, 1}));
    // After an update the editor goes back to its empty state for a new arrangement, with the
    // caption and the name reset.
    QVERIFY(button(dialog, u"Save Arrangement"_qs));
    QVERIFY(part<QLineEdit>(dialog, "arrangementName")->text().isEmpty());
}

// The arrangement is stored, active and loaded in the editor when it is deleted, so all three
// places must let go of it. A leftover active id would point at an arrangement that no longer
// exists.
void TstArrangements::deleteClearsEditorAndActiveArrangement()
{
    CueArrangement saved;
    saved.id = u"arr-a"_qs;
    saved.name = u"A"_qs;
    saved.order = {2, 0};
    (*m_engine)->saveCueArrangement(m_cueId, saved);
    (*m_engine)->setCueArrangement(m_cueId, saved.id);
    QCOMPARE((*m_engine)->runningOrder().find(m_cueId)->activeArrangementId, u"arr-a"_qs);
    ArrangementEditorDialog dialog(m_engine->engine(), m_cueId, nullptr);
    QWidget *chip = chips(dialog).first();
    chip->findChild<QToolButton *>(QStringLiteral("arrangementChipName"))->click();
    settle();
    // The chip is looked up again because loading may have rebuilt the chip row, and settle()
    // would then have deleted the earlier widget.
    chip = chips(dialog).first();
    chip->findChild<QToolButton *>(QStringLiteral("arrangementChipDelete"))->click();
    settle();
    const Cue *cue = (*m_engine)->runningOrder().find(m_cueId);
    QVERIFY(cue->arrangements.isEmpty());
    QVERIFY(cue->activeArrangementId.isEmpty());
    QVERIFY(part<QLineEdit>(dialog, "arrangementName")->text().isEmpty());
    QVERIFY(orderRows(dialog).isEmpty());
    QVERIFY(button(dialog, u"Save Arrangement"_qs));
    // With the last arrangement gone the panel of saved ones hides, as it does for a song that has
    // none.
    QVERIFY(part<QWidget>(dialog, "arrangementSavedPanel")->isHidden());
}

void TstArrangements::missingSlidesShown()
{
    CueArrangement saved;
    saved.id = u"arr-old"_qs;
    saved.name = u"Old"_qs;
    // The song has slides 0 to 2, so 5 refers to nothing, as happens when slides are removed after
    // an arrangement was saved.
    saved.order = {0, 5};
    (*m_engine)->saveCueArrangement(m_cueId, saved);
    ArrangementEditorDialog dialog(m_engine->engine(), m_cueId, nullptr);
    chips(dialog).first()->findChild<QToolButton *>(QStringLiteral("arrangementChipName"))->click();
    settle();
    QCOMPARE(orderRows(dialog).size(), 2);
    QVERIFY(!orderRows(dialog).at(0)->findChild<QLabel *>(QStringLiteral("arrangementMissing")));
    QLabel *missing = orderRows(dialog).at(1)->findChild<QLabel *>(QStringLiteral("arrangementMissing"));
    QVERIFY(missing);
    QCOMPARE(missing->text(), u"(missing)"_qs);
    // Saved as it stands.
    button(dialog, u"Update"_qs)->click();
    QCOMPARE((*m_engine)->runningOrder().find(m_cueId)->arrangements.first().order,
             QList<qint32>({0, 5}));
}

// Saving needs both a non-blank name and at least one entry. The steps try a name alone, then
// both, then a name of spaces with the entry still present.
void TstArrangements::saveRule()
{
    ArrangementEditorDialog dialog(m_engine->engine(), m_cueId, nullptr);
    QPushButton *save = button(dialog, u"Save Arrangement"_qs);
    auto *name = part<QLineEdit>(dialog, "arrangementName");
    QVERIFY(!save->isEnabled());
    name->setText(u"Name"_qs);
    QVERIFY(!save->isEnabled());
    palette(dialog).at(0)->click();
    QVERIFY(save->isEnabled());
    name->setText(u"   "_qs);
    QVERIFY(!save->isEnabled());
    // click() does nothing on a disabled button, so the cue must still have no arrangements.
    save->click();
    QVERIFY((*m_engine)->runningOrder().find(m_cueId)->arrangements.isEmpty());

    // A cue that left the running order: nothing to show, nothing saved.
    ArrangementEditorDialog gone(m_engine->engine(), u"no-such-cue"_qs, nullptr);
    QVERIFY(palette(gone).isEmpty());
    QVERIFY(part<QLabel>(gone, "arrangementCueTitle")->text().isEmpty());
}

void TstArrangements::dragReordersStrip()
{
    // The drag has to come from the X server, because a real drag and drop runs through the
    // platform's own event handling.
    if (!xvfb || !xvfb->isRunning() || QStandardPaths::findExecutable(u"xdotool"_qs).isEmpty())
        QSKIP("needs Xvfb and xdotool");
    ArrangementEditorDialog dialog(m_engine->engine(), m_cueId, nullptr);
    for (int i = 0; i < 3; ++i)
        palette(dialog).at(i)->click();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    settle();
    QTRY_COMPARE(orderRows(dialog).size(), 3);
    QList<QWidget *> rows = orderRows(dialog);
    // The drag goes from the middle of the first row to 3 pixels above the bottom of the last.
    // Releasing in the lower half of a row means the gap after it, so entry 0 ends up last.
    const QPoint start = rows.at(0)->mapToGlobal(QPoint(60, rows.at(0)->height() / 2));
    const QPoint end = rows.at(2)->mapToGlobal(QPoint(60, rows.at(2)->height() - 3));
    QStringList script{u"mousemove"_qs, QString::number(start.x()), QString::number(start.y()),
                       u"sleep"_qs, u"0.2"_qs, u"mousedown"_qs, u"1"_qs};
    // The pointer moves in eight steps with short pauses so that the press is recognised as a drag
    // and the rows receive move events. Over 80 pixels each step would be 10, and step 8 lands
    // exactly on the end point.
    for (int step = 1; step <= 8; ++step) {
        const QPoint p = start + (end - start) * step / 8;
        script << u"sleep"_qs << u"0.05"_qs << u"mousemove"_qs << QString::number(p.x())
               << QString::number(p.y());
    }
    script << u"sleep"_qs << u"0.2"_qs << u"mouseup"_qs << u"1"_qs;
    QProcess xdotool;
    // The spy is connected before the process starts so the signal cannot be missed. Its wait()
    // runs an event loop, which the dialog needs to handle the input while xdotool is sending it;
    // a blocking wait would stall the drag.
    QSignalSpy finished(&xdotool, &QProcess::finished);
    xdotool.start(u"xdotool"_qs, script);
    QVERIFY(finished.wait(10000));
    // The drop rebuilt the strip after its handler returned: entry 0 is now last.
    QTRY_COMPARE(orderRows(dialog).size(), 3);
    settle();
    // The rows are fetched again because the earlier pointers belong to the strip as it was before
    // the drop.
    rows = orderRows(dialog);
    QStringList names;
    for (QWidget *row : rows) {
        for (QLabel *label : row->findChildren<QLabel *>()) {
            // A row holds other labels too, so the slide labels are picked out by their text,
            // which is shown in capitals.
            if (label->text().startsWith(u"VERSE"_qs) || label->text() == u"CHORUS"_qs)
                names.append(label->text());
        }
    }
    QCOMPARE(names, QStringList({u"CHORUS"_qs, u"VERSE 2"_qs, u"VERSE 1"_qs}));
}

void TstArrangements::foreignDropIgnored()
{
    ArrangementEditorDialog dialog(m_engine->engine(), m_cueId, nullptr);
    for (int i = 0; i < 3; ++i)
        palette(dialog).at(i)->click();
    settle();
    // Kept to compare at the end: the same widget in the same place shows that the strip was not
    // even rebuilt.
    QWidget *last = orderRows(dialog).at(2);
    // Text dragged in from another program that happens to look like a row.
    QMimeData data;
    data.setText(u"ord:0"_qs);
    // A point in the lower half, where an accepted drop of entry 0 would move it to the end and
    // change the strip.
    const QPointF lowerHalf(10, last->height() - 2);
    QDragEnterEvent enter(lowerHalf.toPoint(), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(last, &enter);
    QVERIFY(!enter.isAccepted());
    // The drop is sent although the enter event was refused, so the drop handler has to reject the
    // data by itself.
    QDropEvent drop(lowerHalf, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(last, &drop);
    settle();
    QCOMPARE(part<QLabel>(dialog, "arrangementOrderCaption")->text(), u"ORDER  (3)"_qs);
    const QList<QWidget *> rows = orderRows(dialog);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(2), last);
}

// The header lists the running order's songs; choosing another edits that song's slides.
void TstArrangements::anotherSongChosen()
{
    Cue other;
    other.title = u"Holy, Holy, Holy"_qs;
    other.kind = CueKind::song;
    other.slides = {Slide::fromLines({u"Holy, holy, holy"_qs}, u"Verse 1"_qs),
                    Slide::fromLines({u"Early in the morning"_qs}, u"Verse 2"_qs)};
    const QString otherId = (*m_engine)->runningOrder().append(other);
    (*m_engine)->runningOrder().append(textCue(u"Notices"_qs, 2));
    ArrangementEditorDialog dialog(m_engine->engine(), m_cueId, nullptr);
    auto *picker = part<QComboBox>(dialog, "arrangementCuePicker");
    QCOMPARE(picker->count(), 2); // songs only
    QCOMPARE(picker->currentData().toString(), m_cueId);
    // An unsaved entry and name are left in the editor so that the switch has something to
    // discard; neither may reach either song.
    palette(dialog).at(1)->click();
    part<QLineEdit>(dialog, "arrangementName")->setText(u"Half done"_qs);

    // activated() is emitted directly because it stands for a choice by the user; changing the
    // index from code does not emit it.
    Q_EMIT picker->activated(1);
    settle();
    QCOMPARE(part<QLabel>(dialog, "arrangementCueTitle")->text(), u"HOLY, HOLY, HOLY"_qs);
    QCOMPARE(palette(dialog).size(), 2);
    QVERIFY(orderRows(dialog).isEmpty());
    QVERIFY(part<QLineEdit>(dialog, "arrangementName")->text().isEmpty());
    palette(dialog).at(1)->click();
    palette(dialog).at(0)->click();
    part<QLineEdit>(dialog, "arrangementName")->setText(u"Reversed"_qs);
    button(dialog, u"Save Arrangement"_qs)->click();
    QCOMPARE((*m_engine)->runningOrder().find(otherId)->arrangements.size(), 1);
    QCOMPARE((*m_engine)->runningOrder().find(otherId)->arrangements.first().order,
             QList<qint32>({1, 0}));
    // The first song stays without arrangements, so the save went to the chosen song and not to
    // the one the dialog was opened with.
    QVERIFY((*m_engine)->runningOrder().find(m_cueId)->arrangements.isEmpty());
}

// Escape with the song list open closes only the list; the order being built stays. The next
// Escape closes the dialog, accepted as Close does.
void TstArrangements::escapeClosesTheSongListFirst()
{
    if (!xvfb || !xvfb->isRunning() || QStandardPaths::findExecutable(u"xdotool"_qs).isEmpty())
        QSKIP("needs Xvfb and xdotool");
    Cue other;
    other.title = u"Holy, Holy, Holy"_qs;
    other.kind = CueKind::song;
    other.slides = {Slide::fromLines({u"Holy, holy, holy"_qs}, u"Verse 1"_qs)};
    (*m_engine)->runningOrder().append(other);
    ArrangementEditorDialog dialog(m_engine->engine(), m_cueId, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The X server sends keys to the focused window, so the dialog must be active before Escape is
    // pressed.
    dialog.activateWindow();
    QTRY_VERIFY(dialog.isActiveWindow());
    palette(dialog).at(0)->click();
    palette(dialog).at(1)->click();
    settle();
    QCOMPARE(orderRows(dialog).size(), 2);
    // The key as the X server gives it, not as a widget is handed one.
    const auto pressEscape = [] {
        QProcess xdotool;
        QSignalSpy finished(&xdotool, &QProcess::finished);
        xdotool.start(u"xdotool"_qs, {u"key"_qs, u"Escape"_qs});
        return finished.wait(10000);
    };

    auto *picker = part<QComboBox>(dialog, "arrangementCuePicker");
    picker->showPopup();
    QTRY_VERIFY(picker->view()->isVisible());
    QVERIFY(pressEscape());
    QTRY_VERIFY(!picker->view()->isVisible());
    // Leaves time for an Escape that also reached the dialog to close it; without the wait the
    // next check could pass too early.
    QTest::qWait(100);
    QVERIFY(dialog.isVisible());
    QCOMPARE(orderRows(dialog).size(), 2);
    QCOMPARE(picker->currentData().toString(), m_cueId);

    QVERIFY(pressEscape());
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// The display is set up before QApplication, which picks its platform plugin when constructed.
// Without a virtual display the offscreen platform is used and the xdotool tests skip. The display
// is declared first and so destroyed last, after the application that uses it. The return value is
// the number of failed tests.
int main(int argc, char **argv)
{
    test::XvfbDisplay display(1920, 1080);
    xvfb = &display;
    if (display.isRunning())
        display.useForQt();
    else
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TstArrangements test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_arrangements.moc"
