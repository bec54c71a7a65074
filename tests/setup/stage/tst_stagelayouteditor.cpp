// The stage layout canvas under the mouse, the editor on a real engine and library
// database, its inspector, the editor window and the presets.

#include "engine/revozoruvengine.h"
#include "setup/stage/stagedisplaylayouteditor.h"
#include "setup/stage/stagelayoutcanvas.h"
#include "setup/stage/stagelayoutpresets.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace qiv;

// Drives the stage layout canvas, the layout editor and its window with synthetic input, then
// checks the widget state and what reached the engine. The canvas tests need no engine: they build
// a fixed-size canvas, send it press, move and release events, and count its signals. The editor
// tests each create a fresh engine fixture, act through the list, menus, buttons and inspector
// fields, and read the result back from the look model, in places also from the stored JSON.
// Widgets replaced by the editor die through deferred deletion, so tests that look up inspector
// fields flush those deletions first. Time-based saving runs on a fake clock.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

// Builds the smallest object the canvas tests need. Fields not set here keep the defaults of
// StageObject.
StageObject shape(const QString &id, QRectF frame)
{
    StageObject o;
    o.id = id;
    o.type = StageObjectType::shape;
    o.frame = frame;
    return o;
}

void send(QWidget *widget, QEvent::Type type, QPointF pos, Qt::KeyboardModifiers modifiers = {})
{
    // As in real Qt events, the button state of a release no longer holds the button that was let
    // go, while a press or a drag move reports it as down.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                                                        : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), Qt::LeftButton, buttons, modifiers);
    // sendEvent delivers synchronously, so the canvas has finished handling the event when this
    // returns and the tests can check state without running an event loop.
    QApplication::sendEvent(widget, &event);
}

// A 960 x 540 canvas: one widget pixel is two layout units.
struct CanvasFixture
{
    // Public, so tests reach the widget directly. It is never shown; sent events and geometry
    // queries work on the hidden widget.
    StageLayoutCanvas canvas;
    CanvasFixture(const StageLayout &layout)
    {
        // The scale follows from this size: with the 1920-wide layouts used here, 1920 / 960 = 2
        // units per pixel, so a press at widget 125,125 lands on layout 250,250. The press and
        // move positions in the tests depend on it.
        canvas.resize(960, 540);
        canvas.setStageLayout(layout);
    }
};

// Four 200 x 200 shapes in one row with gaps of 100 units, at indexes 0 to 3. In widget pixels a
// spans x 50 to 150, b 200 to 300, c 350 to 450 and d 500 to 600, all at y 50 to 150.
StageLayout threeShapes()
{
    StageLayout layout;
    layout.objects = {shape(u"a"_qs, {100, 100, 200, 200}), shape(u"b"_qs, {400, 100, 200, 200}),
                      shape(u"c"_qs, {700, 100, 200, 200}), shape(u"d"_qs, {1000, 100, 200, 200})};
    return layout;
}

// Matches the exact visible text, so it depends on the wording of the menu. The first match wins,
// and nullptr means there is no such entry.
QAction *actionNamed(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Runs the layout list's context menu on a row and triggers the entry.
bool contextMenu(StageDisplayLayoutEditor &editor, int row, const QString &entry)
{
    QListWidget *list = editor.layoutList();
    // Stays false when no popup opened, or when the entry is absent or disabled, so a caller can
    // also assert that an action is not on offer.
    bool found = false;
    // Queued before the request is emitted, because the menu blocks in its own event loop while it
    // is open. The lambda then runs inside that loop and finds the menu as the active popup.
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // The enabled check matters because trigger() on a disabled action does nothing, which
        // would otherwise be reported as a success.
        if (QAction *action = actionNamed(menu, entry); action && action->isEnabled()) {
            found = true;
            action->trigger();
        }
        // Closing the menu ends its event loop, also when no entry matched. Without it the emit
        // below would not return.
        menu->close();
    });
    // The signal carries a position in the list's viewport coordinates, the same ones
    // visualItemRect uses, so the centre of the rectangle picks out the row.
    Q_EMIT list->customContextMenuRequested(list->visualItemRect(list->item(row)).center());
    return found;
}

// Returns a pointer into the model's own list, or nullptr for an unknown id. Use it at once:
// adding, removing or replacing layouts can invalidate it.
const StageLayout *layoutById(RevozoruvEngine *engine, const QString &id)
{
    for (const StageLayout &layout : engine->lookModel().stageLayouts())
        if (layout.id == id)
            return &layout;
    return nullptr;
}

// Deletes now what deleteLater() has queued. Without a running event loop the old inspector
// widgets would stay children of the editor, and findChildren would return them next to their
// replacements.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Qt Test runs the private slots in order of declaration and calls a slot once per row of its
// _data function. Each test makes the canvas or engine it needs, so none relies on state left by
// an earlier one.
class TestStageLayoutEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void drags_data();
    void drags();
    void selection();
    void addAndRemove();
    void presets();
    void editorOpensActiveLayout();
    void newLayouts();
    void duplicateAndDelete();
    void makeLive();
    void rename();
    void autosave();
    void inspectorBounds_data();
    void inspectorBounds();
    void inspectorFrameAndDelete();
    void oneWindowWithGeometry();
};

// Each row is one left-button drag on a single, already selected shape. Press and move are in
// widget pixels, start and expected in layout units, and changed says whether the release should
// announce an edit.
void TestStageLayoutEditor::drags_data()
{
    QTest::addColumn<QRectF>("start");
    QTest::addColumn<double>("canvasWidth");
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<QPointF>("move");
    QTest::addColumn<QRectF>("expected");
    QTest::addColumn<bool>("changed");

    // The press point 300,200 is the middle of the shape, so it moves it, while 400,250 and
    // 200,150 are corners and resize it. Moving by 50,30 pixels adds 100,60 units: 400,300 becomes
    // 500,360.
    const QRectF start(400, 300, 400, 200); // widget 200,150 .. 400,250
    QTest::newRow("move") << start << 1920.0 << QPointF(300, 200) << QPointF(350, 230)
                          << QRectF(500, 360, 400, 200) << true;
    // One pixel is two units, so the frame does follow to 402, but the release treats so small a
    // shift as a click and stays silent.
    QTest::newRow("move of 2 units is no change")
            << start << 1920.0 << QPointF(300, 200) << QPointF(301, 200)
            << QRectF(402, 300, 400, 200) << false;
    // The pointer asks for 400 + 1300 = 1700 and 300 + 660 = 960. The shape must stay inside the
    // canvas, so x stops at 1920 - 400 = 1520 and y at 1080 - 200 = 880.
    QTest::newRow("move clamped right and bottom")
            << start << 1920.0 << QPointF(300, 200) << QPointF(950, 530)
            << QRectF(1520, 880, 400, 200) << true;
    QTest::newRow("move clamped left and top") << start << 1920.0 << QPointF(300, 200)
                                               << QPointF(0, 0) << QRectF(0, 0, 400, 200) << true;
    // With no width there is no usable horizontal scale or room, so x has to come out as 0 and not
    // as an invalid number. The height is untouched, so y stays 300.
    QTest::newRow("zero canvas width snaps x to 0")
            << start << 0.0 << QPointF(300, 200) << QPointF(310, 200) << QRectF(0, 300, 400, 200)
            << true;
    QTest::newRow("bottom-right handle") << start << 1920.0 << QPointF(400, 250)
                                         << QPointF(450, 280) << QRectF(400, 300, 500, 260) << true;
    QTest::newRow("top-left handle") << start << 1920.0 << QPointF(200, 150) << QPointF(150, 100)
                                     << QRectF(300, 200, 500, 300) << true;
    // The corner opposite the handle is the fixed one. Here the top left stays at 400,300 and the
    // size stops at the minimum instead of turning negative.
    QTest::newRow("bottom-right past top-left keeps 40 x 30")
            << start << 1920.0 << QPointF(400, 250) << QPointF(100, 50)
            << QRectF(400, 300, 40, 30) << true;
    // Now the bottom right at 800,500 is fixed, so the minimum size puts the origin at 800 - 40 =
    // 760 and 500 - 30 = 470.
    QTest::newRow("top-left past bottom-right keeps 40 x 30")
            << start << 1920.0 << QPointF(200, 150) << QPointF(600, 400)
            << QRectF(760, 470, 40, 30) << true;
    // Unlike a move, a resize may leave the canvas: 800 x 450 pixels add 1600 x 900 units, giving
    // 2000 x 1100 from an origin of 400,300.
    QTest::newRow("resize is not bounded by the canvas")
            << start << 1920.0 << QPointF(400, 250) << QPointF(1200, 700)
            << QRectF(400, 300, 2000, 1100) << true;
}

void TestStageLayoutEditor::drags()
{
    QFETCH(QRectF, start);
    QFETCH(double, canvasWidth);
    QFETCH(QPointF, press);
    QFETCH(QPointF, move);
    QFETCH(QRectF, expected);
    QFETCH(bool, changed);

    StageLayout layout;
    layout.canvasWidth = canvasWidth;
    layout.objects = {shape(u"s"_qs, start)};
    CanvasFixture f(layout);
    // Selected before the spies exist, so this call is not counted. Handles belong to the selected
    // object, so the resize rows need it too.
    f.canvas.setSelectedIndex(0);
    QSignalSpy selections(&f.canvas, &StageLayoutCanvas::selectionChanged);
    QSignalSpy changes(&f.canvas, &StageLayoutCanvas::changed);
    // Asked before the press, while the frame is still at its start position; after the drag the
    // handles sit elsewhere.
    const bool onHandle = f.canvas.handleAt(press) >= 0;
    send(&f.canvas, QEvent::MouseButtonPress, press);
    send(&f.canvas, QEvent::MouseMove, move);
    // During the drag the canvas only updates its own frame. The changed signal waits for the
    // release, so one drag gives at most one edit.
    QCOMPARE(changes.count(), 0);
    send(&f.canvas, QEvent::MouseButtonRelease, move);
    QCOMPARE(f.canvas.stageLayout().objects.at(0).frame, expected);
    QCOMPARE(changes.count(), changed ? 1 : 0);
    // A press on a handle says nothing about the selection.
    QCOMPARE(selections.count(), onHandle ? 0 : 1);
}

void TestStageLayoutEditor::selection()
{
    CanvasFixture f(threeShapes());
    QSignalSpy selections(&f.canvas, &StageLayoutCanvas::selectionChanged);
    // Objects hit from the top: b over a where they overlap.
    StageLayout overlapping = threeShapes();
    // b now covers 200 to 400 on both axes and a covers 100 to 300. The probe at widget 125,125 is
    // layout 250,250, inside both, and the later object in the list wins.
    overlapping.objects[1].frame = QRectF(200, 200, 200, 200);
    f.canvas.setStageLayout(overlapping);
    QCOMPARE(f.canvas.objectAt(QPointF(125, 125)), 1);
    f.canvas.setStageLayout(threeShapes());

    // Widget 100,100 is layout 200,200, inside a (index 0); widget 400,100 is layout 800,200,
    // inside c (index 2). Ctrl adds each to the set, and the last one clicked becomes current.
    send(&f.canvas, QEvent::MouseButtonPress, {100, 100}, Qt::ControlModifier);
    send(&f.canvas, QEvent::MouseButtonRelease, {100, 100});
    send(&f.canvas, QEvent::MouseButtonPress, {400, 100}, Qt::ControlModifier);
    send(&f.canvas, QEvent::MouseButtonRelease, {400, 100});
    QCOMPARE(f.canvas.multiSelection(), (QSet<int>{0, 2}));
    QCOMPARE(f.canvas.selectedIndex(), 2);
    // Toggled out, it still becomes current.
    send(&f.canvas, QEvent::MouseButtonPress, {100, 100}, Qt::ControlModifier);
    QCOMPARE(f.canvas.multiSelection(), (QSet<int>{2}));
    QCOMPARE(f.canvas.selectedIndex(), 0);
    // Ctrl-click on empty space clears everything.
    send(&f.canvas, QEvent::MouseButtonPress, {900, 500}, Qt::ControlModifier);
    QCOMPARE(f.canvas.multiSelection(), QSet<int>());
    QCOMPARE(f.canvas.selectedIndex(), -1);
    QCOMPARE(selections.last().at(0).toInt(), -1);

    // A selection made in one layout does not reach into the next one.
    send(&f.canvas, QEvent::MouseButtonPress, {400, 100}, Qt::ControlModifier);
    f.canvas.setStageLayout(threeShapes());
    QCOMPARE(f.canvas.multiSelection(), QSet<int>());
    f.canvas.removeSelected();
    // All four objects remain, so neither index 2 from the old set nor a leftover current index
    // was applied to the new layout.
    QCOMPARE(f.canvas.stageLayout().objects.size(), 4);
}

void TestStageLayoutEditor::addAndRemove()
{
    CanvasFixture f(StageLayout{});
    QSignalSpy selections(&f.canvas, &StageLayoutCanvas::selectionChanged);
    QSignalSpy changes(&f.canvas, &StageLayoutCanvas::changed);
    // Two separate spies can't show which signal came first, so both connections append to one
    // list: 1 for the selection, 2 for the change.
    QList<int> order;
    connect(&f.canvas, &StageLayoutCanvas::selectionChanged, this, [&] { order.append(1); });
    connect(&f.canvas, &StageLayoutCanvas::changed, this, [&] { order.append(2); });
    f.canvas.addObject(shape(u"x"_qs, {0, 0, 100, 100}));
    QCOMPARE(f.canvas.selectedIndex(), 0);
    // The selection is announced before the change, so a listener to changed already finds the new
    // object current.
    QCOMPARE(order, (QList<int>{1, 2}));

    // The multi-selection goes highest index first; the current object stays unless it is in it.
    f.canvas.setStageLayout(threeShapes());
    send(&f.canvas, QEvent::MouseButtonPress, {200, 100}, Qt::ControlModifier); // b
    send(&f.canvas, QEvent::MouseButtonPress, {500, 100}, Qt::ControlModifier); // d
    // Makes a current while b and d stay in the multi-selection, which setSelectedIndex leaves
    // alone. The removal must then take the set and not the current object.
    f.canvas.setSelectedIndex(0);
    changes.clear();
    f.canvas.removeSelected();
    QStringList ids;
    for (const StageObject &o : f.canvas.stageLayout().objects)
        ids.append(o.id);
    // Indexes 1 and 3 are gone. Removing 1 first would have moved d down to 2 and left 3 pointing
    // past the end, hence the descending order.
    QCOMPARE(ids, (QStringList{u"a"_qs, u"c"_qs}));
    QCOMPARE(f.canvas.selectedIndex(), -1);
    // Two objects were removed, yet listeners get one signal for the whole removal.
    QCOMPARE(changes.count(), 1);
    // Nothing current, nothing selected: nothing happens.
    f.canvas.removeSelected();
    QCOMPARE(changes.count(), 1);
    // An index past the end is harmless to set: selectedObject() gives null and the removal finds
    // nothing to take.
    f.canvas.setSelectedIndex(7);
    QVERIFY(!f.canvas.selectedObject());
    f.canvas.removeSelected();
    QCOMPARE(f.canvas.stageLayout().objects.size(), 2);
}

void TestStageLayoutEditor::presets()
{
    const QList<StageLayout> four = builtInStageLayoutPresets();
    QCOMPARE(four.size(), 4);
    QStringList ids;
    for (const StageLayout &l : four)
        ids.append(l.id);
    QCOMPARE(ids, (QStringList{u"classic-now-next"_qs, u"default"_qs, u"speaker-view"_qs,
                               u"scripture-reader"_qs}));
    // Compared as JSON, so every serialized field of the preset has to match the default layout,
    // not only its id.
    QCOMPARE(four.at(1).toJson(), defaultStageLayout().toJson());
    QCOMPARE(four.at(0).objects.size(), 7);
    QCOMPARE(four.at(0).objects.at(3).id, u"current"_qs);
    QCOMPARE(four.at(0).objects.at(3).frame, QRectF(80, 180, 1760, 380));
    QCOMPARE(four.at(0).objects.at(1).fontColor, QColor(0xEF, 0x44, 0x44));
    QCOMPARE(four.at(3).objects.size(), 8);
    QCOMPARE(*four.at(3).objects.at(3).source, StageObjectSource::scripture_verse);
    const StageLayout prompter = voiceTeleprompterStageLayout();
    QCOMPARE(prompter.name, u"Voice Teleprompter"_qs);
    QCOMPARE(prompter.objects.size(), 3);
    QVERIFY(prompter.objects.at(2).teleprompter);
    // Holds for every preset and the prompter: no object carries a stored text fit, and object ids
    // are unique within their layout. A repeated id would make the set smaller than the list.
    for (const StageLayout &l : four + QList<StageLayout>{prompter}) {
        QSet<QString> objectIds;
        for (const StageObject &o : l.objects) {
            QVERIFY(!o.scaling);
            objectIds.insert(o.id);
        }
        QCOMPARE(objectIds.size(), l.objects.size());
    }
}

void TestStageLayoutEditor::editorOpensActiveLayout()
{
    test::EngineFixture fixture;
    StageLayout second = builtInStageLayoutPresets().at(2);
    fixture->lookModel().upsertStageLayout(second);
    fixture->lookModel().setActiveStageLayout(second.id);
    {
        // The active layout is looked up on construction, so this editor lives in its own scope
        // and a second one is built after the active id changes.
        StageDisplayLayoutEditor editor(fixture.engine());
        QCOMPARE(editor.currentLayoutId(), second.id);
        QCOMPARE(editor.canvas()->stageLayout().objects.size(), 2);
    }
    // An active id that matches no layout must not leave the editor empty; it falls back to the
    // first layout in the model.
    fixture->lookModel().setActiveStageLayout(u"gone"_qs);
    StageDisplayLayoutEditor editor(fixture.engine());
    QCOMPARE(editor.currentLayoutId(), fixture->lookModel().stageLayouts().constFirst().id);
}

void TestStageLayoutEditor::newLayouts()
{
    test::EngineFixture fixture;
    StageDisplayLayoutEditor editor(fixture.engine());
    auto *button = editor.findChild<QToolButton *>(u"StageNewLayout"_qs);
    QVERIFY(button && button->menu());
    const int before = fixture->lookModel().stageLayouts().size();
    QAction *speaker = actionNamed(button->menu(), u"Speaker View"_qs);
    QVERIFY(speaker);
    // Two in the same millisecond still get two layouts.
    speaker->trigger();
    speaker->trigger();
    QCOMPARE(fixture->lookModel().stageLayouts().size(), before + 2);
    // A reference into the model's list, so it is read only before the next trigger below adds
    // another layout.
    const StageLayout &added = fixture->lookModel().stageLayouts().constLast();
    QVERIFY(added.id.startsWith(u"layout-"_qs));
    // The list had `before` entries, so index `before` is the first of the two new layouts and
    // constLast() the second.
    QVERIFY(added.id != fixture->lookModel().stageLayouts().at(before).id);
    QCOMPARE(added.name, u"Speaker View"_qs);
    QCOMPARE(editor.currentLayoutId(), added.id);
    QListWidget *list = editor.layoutList();
    // A row reads as a four-space prefix, the name, three spaces and the object count. The prefix
    // gives way to a marker on the live layout, and the layout being edited is bold.
    QCOMPARE(list->item(list->count() - 1)->text(), u"    Speaker View   2"_qs);
    QCOMPARE(list->item(list->count() - 1)->font().weight(), QFont::Bold);

    actionNamed(button->menu(), u"Blank Layout"_qs)->trigger();
    QCOMPARE(fixture->lookModel().stageLayouts().constLast().name, u"New Layout"_qs);
    QVERIFY(fixture->lookModel().stageLayouts().constLast().objects.isEmpty());

    // Objects added together get their own ids.
    auto *addText = [&] {
        for (QPushButton *b : editor.findChildren<QPushButton *>())
            if (b->text() == u"+ Text"_qs)
                return b;
        // The cast gives both return statements the type QPushButton *; a bare nullptr would make
        // the lambda's return type ambiguous.
        return static_cast<QPushButton *>(nullptr);
    }();
    addText->click();
    addText->click();
    const QList<StageObject> objects = editor.canvas()->stageLayout().objects;
    QCOMPARE(objects.size(), 2);
    QVERIFY(objects.at(0).id != objects.at(1).id);
    // No clock was advanced and no event loop ran, so adding an object stores the layout right
    // away and does not wait for the autosave.
    QCOMPARE(layoutById(fixture.engine(), editor.currentLayoutId())->objects.size(), 2);
}

void TestStageLayoutEditor::duplicateAndDelete()
{
    test::EngineFixture fixture;
    StageDisplayLayoutEditor editor(fixture.engine());
    editor.show();
    const QString first = editor.currentLayoutId();
    const int objects = fixture->lookModel().stageLayouts().constFirst().objects.size();
    QVERIFY(contextMenu(editor, 0, u"Duplicate"_qs));
    QCOMPARE(fixture->lookModel().stageLayouts().size(), 2);
    // Copied by value, because the deletion below takes this layout out of the model while the
    // test is still running.
    const StageLayout copy = fixture->lookModel().stageLayouts().at(1);
    QCOMPARE(copy.name, fixture->lookModel().stageLayouts().at(0).name + u" Copy"_qs);
    QCOMPARE(copy.objects.size(), objects);
    QCOMPARE(editor.currentLayoutId(), copy.id);

    // Deleting the edited layout loads the active one.
    QVERIFY(contextMenu(editor, 1, u"Delete"_qs));
    QCOMPARE(fixture->lookModel().stageLayouts().size(), 1);
    // The first layout was the active one when the editor opened, and duplicating does not change
    // which layout is live, so the editor returns to it.
    QCOMPARE(editor.currentLayoutId(), first);
    // The last one stays.
    QVERIFY(!contextMenu(editor, 0, u"Delete"_qs));
    QCOMPARE(fixture->lookModel().stageLayouts().size(), 1);
}

void TestStageLayoutEditor::makeLive()
{
    test::EngineFixture fixture;
    StageDisplayLayoutEditor editor(fixture.engine());
    auto *button = editor.findChild<QPushButton *>(u"StageMakeLive"_qs);
    actionNamed(editor.findChild<QToolButton *>(u"StageNewLayout"_qs)->menu(),
                u"Scripture Reader"_qs)
            ->trigger();
    // Creating a layout opens it for editing but does not put it live, so the button is still on
    // offer.
    QCOMPARE(button->text(), u"Make Live"_qs);
    QVERIFY(button->isEnabled());
    button->click();
    QCOMPARE(fixture->lookModel().activeStageLayoutId(), editor.currentLayoutId());
    // The choice has to be in the library database as well as in memory, or it would be lost with
    // the engine.
    QCOMPARE(fixture.storedJson(u"activeStageLayoutId"_qs), editor.currentLayoutId());
    QCOMPARE(button->text(), u"Live"_qs);
    QVERIFY(!button->isEnabled());
    QListWidget *list = editor.layoutList();
    QVERIFY(list->item(list->count() - 1)->text().startsWith(u"▶ "_qs));
    QCOMPARE(list->item(list->count() - 1)->toolTip(), u"Live"_qs);
    QVERIFY(list->item(0)->text().startsWith(u"    "_qs));
}

void TestStageLayoutEditor::rename()
{
    test::EngineFixture fixture;
    StageDisplayLayoutEditor editor(fixture.engine());
    editor.show();
    const QString id = editor.currentLayoutId();
    const QString name = fixture->lookModel().stageLayouts().constFirst().name;
    // Loading a layout into the canvas clears the selection, so a selected object shows later
    // whether the rename reloaded the canvas.
    editor.canvas()->setSelectedIndex(1);
    QListWidget *list = editor.layoutList();
    QVERIFY(contextMenu(editor, 0, u"Rename"_qs));
    // While it is being renamed the row holds the bare name. With the prefix and the count still
    // in it, they would be taken into the new name.
    QCOMPARE(list->item(0)->text(), name);
    // Spaces only: the row comes back, nothing is renamed.
    list->item(0)->setText(u"   "_qs);
    QCOMPARE(fixture->lookModel().stageLayouts().constFirst().name, name);
    QVERIFY(list->item(0)->text().endsWith(
            u"   "_qs
            + QString::number(fixture->lookModel().stageLayouts().constFirst().objects.size())));
    QVERIFY(contextMenu(editor, 0, u"Rename"_qs));
    list->item(0)->setText(u"  Front stage "_qs);
    // The spaces around the typed name are trimmed: "  Front stage " is stored as "Front stage".
    QCOMPARE(fixture->lookModel().stageLayouts().constFirst().name, u"Front stage"_qs);
    QCOMPARE(editor.canvas()->stageLayout().name, u"Front stage"_qs);
    QCOMPARE(editor.canvas()->selectedIndex(), 1);
    QCOMPARE(fixture->lookModel().stageLayouts().constFirst().id, id);
    // Polled, because the decorated row text may only come back once the event loop runs.
    QTRY_VERIFY(list->item(0)->text().contains(u"Front stage   "_qs));
}

void TestStageLayoutEditor::autosave()
{
    // Declared before the fixture so that it is destroyed after it; the engine uses this clock as
    // long as it lives.
    test::FakeClock clock;
    test::EngineFixture fixture;
    fixture->setClock(clock);
    // On the heap because the editor deletes itself on close; an object on the stack would be
    // destroyed twice.
    auto *editor = new StageDisplayLayoutEditor(fixture.engine());
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->show();
    QSignalSpy writes(&fixture.engine()->lookModel(), &LookModel::stageLayoutsChanged);
    const QString id = editor->currentLayoutId();
    // An unchanged layout is never written.
    clock.advance(1200);
    QCOMPARE(writes.count(), 0);
    // A live edit (no changed signal) reaches the engine through the timer.
    editor->canvas()->setSelectedIndex(0);
    // Writes straight through the object pointer, so the canvas emits nothing. Only a timer that
    // compares the layout with the stored one can notice it.
    editor->canvas()->selectedObject()->frame.moveLeft(333);
    // The edit falls at 1200 ms. At 1599 nothing is stored yet, and the tick at 1600 writes it.
    clock.advance(399);
    QCOMPARE(writes.count(), 0);
    clock.advance(1);
    QCOMPARE(writes.count(), 1);
    QCOMPARE(layoutById(fixture.engine(), id)->objects.at(0).frame.left(), 333.0);
    // The window's close button keeps an edit made just before it.
    editor->canvas()->selectedObject()->frame.moveLeft(444);
    const QPointer<StageDisplayLayoutEditor> closed(editor);
    QVERIFY(editor->close());
    // The clock has not moved since the edit, so it was the close that stored it and not the
    // timer.
    QCOMPARE(layoutById(fixture.engine(), id)->objects.at(0).frame.left(), 444.0);
    QVERIFY(fixture.storedJson(u"stageLayouts"_qs).contains(u"444"_qs));
    // Gone before its clock.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
}

void TestStageLayoutEditor::inspectorBounds_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<int>("box"); // 0 MIN, 1 MAX
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    // MIN must not exceed MAX. The fields start at 18 and 400; entering 500 as MIN pulls MAX up to
    // 500, and in the next row 10 as MAX pulls MIN down to 10. The value just entered wins.
    QTest::newRow("min above max raises max") << true << 0 << 500 << 500.0 << 500.0;
    QTest::newRow("max below min lowers min") << true << 1 << 10 << 10.0 << 10.0;
    QTest::newRow("min within") << true << 0 << 30 << 30.0 << 400.0;
    QTest::newRow("max within") << true << 1 << 300 << 18.0 << 300.0;
}

void TestStageLayoutEditor::inspectorBounds()
{
    QFETCH(int, box);
    QFETCH(int, value);
    QFETCH(double, min);
    QFETCH(double, max);
    test::EngineFixture fixture;
    StageDisplayLayoutEditor editor(fixture.engine());
    StageObject live;
    // The object is added without a stored fit, so the fields checked below show the inspector's
    // defaults for linked text.
    live.id = u"live"_qs;
    live.type = StageObjectType::linkedText;
    live.source = StageObjectSource::current_slide;
    live.frame = QRectF(0, 0, 800, 200);
    editor.canvas()->addObject(live);
    flushDeletes();
    auto *modes = editor.findChildren<QComboBox *>().constLast();
    QCOMPARE(modes->currentText(), u"Text down"_qs);
    QList<QSpinBox *> bounds;
    for (QSpinBox *spin : editor.findChildren<QSpinBox *>())
        if (!spin->keyboardTracking())
            bounds.append(spin);
    QCOMPARE(bounds.size(), 2);
    QCOMPARE(bounds.at(0)->value(), 18);
    QCOMPARE(bounds.at(1)->value(), 400);
    QCOMPARE(bounds.at(0)->minimum(), 1);
    bounds.at(box)->setValue(value);
    const StageObject stored = layoutById(fixture.engine(), editor.currentLayoutId())->objects.constLast();
    // Editing one bound stores a complete fit: the mode that was only shown as a default is now
    // saved along with both bounds.
    QVERIFY(stored.scaling);
    QCOMPARE(stored.scaling->mode, TextScalingMode::down);
    QCOMPARE(stored.scaling->minFontSize, min);
    QCOMPARE(stored.scaling->maxFontSize, max);

    // "None" stores the fit and takes the MIN/MAX row away.
    flushDeletes();
    // Looked up again, since the edit may have rebuilt the inspector and the flush deleted the
    // combo box found earlier.
    modes = editor.findChildren<QComboBox *>().constLast();
    modes->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so the
    // test emits it by hand.
    Q_EMIT modes->activated(0);
    flushDeletes();
    // The fit stays present with mode none. An absent fit would show "Text down" again for linked
    // text.
    QCOMPARE(editor.canvas()->selectedObject()->scaling->mode, TextScalingMode::none);
    for (QSpinBox *spin : editor.findChildren<QSpinBox *>())
        QVERIFY(spin->keyboardTracking());
}

void TestStageLayoutEditor::inspectorFrameAndDelete()
{
    test::EngineFixture fixture;
    StageDisplayLayoutEditor editor(fixture.engine());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.activateWindow();
    // Key presses depend on focus and the active window, so the test waits until the window system
    // has made the editor active.
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    StageObject text;
    text.id = u"t"_qs;
    text.text = u"Hi"_qs;
    text.frame = QRectF(100, 100, 500, 120);
    text.opacity = 0.555;
    editor.canvas()->addObject(text);
    flushDeletes();
    const QList<QSpinBox *> spins = editor.findChildren<QSpinBox *>();
    // SIZE, OPACITY, X, Y, W, H (a plain text has no MIN/MAX).
    QCOMPARE(spins.size(), 6);
    // 0.555 is shown as 55, so the percentage is cut off and not rounded to 56.
    QCOMPARE(spins.at(1)->value(), 55);
    spins.at(1)->setValue(30);
    QCOMPARE(editor.canvas()->selectedObject()->opacity, 0.3);
    spins.at(2)->setValue(700);
    // Each field changes one part of the frame and keeps the rest: X moves the left edge without
    // changing the width, and W below changes the width without moving the left edge.
    QCOMPARE(editor.canvas()->selectedObject()->frame, QRectF(700, 100, 500, 120));
    spins.at(4)->setValue(300);
    QCOMPARE(editor.canvas()->selectedObject()->frame, QRectF(700, 100, 300, 120));

    // Delete removes the slot, again after a rebuild.
    const int count = editor.canvas()->stageLayout().objects.size();
    editor.canvas()->setSelectedIndex(count - 1);
    editor.canvas()->setSelectedIndex(count - 1);
    flushDeletes();
    // Widgets added to a shown window appear from the event loop.
    QCoreApplication::processEvents();
    // Sent to the editor window and not to the canvas, so the key has to work for the window as a
    // whole.
    QTest::keyClick(&editor, Qt::Key_Delete);
    QCOMPARE(editor.canvas()->stageLayout().objects.size(), count - 1);
    QCOMPARE(editor.canvas()->selectedIndex(), -1);
    QCOMPARE(layoutById(fixture.engine(), editor.currentLayoutId())->objects.size(), count - 1);
}

void TestStageLayoutEditor::oneWindowWithGeometry()
{
    test::EngineFixture fixture;
    QDialog *first = openStageLayoutEditor(fixture.engine(), nullptr);
    QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
    // While a window is open, a further request returns the same dialog, so two editors can't work
    // on the same layouts side by side.
    QCOMPARE(openStageLayoutEditor(fixture.engine(), nullptr), first);
    first->resize(1300, 800);
    // The raw pointer dangles once the dialog has deleted itself; the guarded one turns null,
    // which is what the wait below checks.
    QPointer<QDialog> guard(first);
    first->close();
    QTRY_VERIFY(!guard);
    QDialog *second = openStageLayoutEditor(fixture.engine(), nullptr);
    QVERIFY(second);
    // This is a new dialog, so the size must have been saved when the first one closed and
    // restored here.
    QCOMPARE(second->size(), QSize(1300, 800));
    second->close();
}

// Generates main() with a QApplication, which widgets require. The moc include after it is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestStageLayoutEditor)
#include "tst_stagelayouteditor.moc"
