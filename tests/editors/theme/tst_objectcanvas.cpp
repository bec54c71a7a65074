/*
 * Drives an ObjectCanvasWidget with synthetic mouse events and checks the geometry, selection and
 * signals that come out. Events go straight to the widget, which is not shown, so a test sizes it,
 * loads objects with setObjects, and reads back the object list, the selected index or a rendered
 * image. Object rectangles are fractions of a 16:9 canvas while mouse positions are widget pixels,
 * so tests convert with toWidgetRect or multiply by the canvas size. Tests build their own widgets
 * and share no state.
 */
#include "editors/theme/canvasobject.h"
#include "editors/theme/objectcanvaswidget.h"
#include "model/themestorejson.h"

#include <QApplication>
#include <QImage>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

using namespace qiv;

namespace {

// The id is built from x and z, so a box at x 0.1 with z 3 becomes "o0.13". Boxes that agree in
// both get the same id.
CanvasObject box(const QRectF &rect, int z = 0, int kind = 1)
{
    CanvasObject object;
    object.id = QStringLiteral("o%1%2").arg(rect.x()).arg(z);
    object.kind = kind;
    object.rect = rect;
    object.zIndex = z;
    return object;
}

void send(QWidget &widget, QEvent::Type type, const QPointF &at, Qt::MouseButtons buttons)
{
    // Qt reports no causing button for a move; the buttons held during it travel in `buttons`.
    // sendEvent delivers at once, so the widget has reacted before send returns.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// Press at `from`, move by `delta` pixels in two steps, release.
void drag(QWidget &widget, const QPointF &from, const QPointF &delta)
{
    send(widget, QEvent::MouseButtonPress, from, Qt::LeftButton);
    // A null delta sends no move at all, so drag(widget, at, QPointF()) is a plain click.
    if (!delta.isNull()) {
        send(widget, QEvent::MouseMove, from + delta / 2, Qt::LeftButton);
        send(widget, QEvent::MouseMove, from + delta, Qt::LeftButton);
    }
    send(widget, QEvent::MouseButtonRelease, from + delta, Qt::NoButton);
}

bool near(const QRectF &a, const QRectF &b)
{
    const auto eq = [](double x, double y) { return std::abs(x - y) < 1e-9; };
    return eq(a.x(), b.x()) && eq(a.y(), b.y()) && eq(a.width(), b.width())
           && eq(a.height(), b.height());
}

QString json(const ThemeObject &object)
{
    return QString::fromUtf8(QJsonDocument(themeObjectToJson(object)).toJson());
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row.
class TstObjectCanvas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void letterboxing_data();
    void letterboxing();
    void handleOrder();
    void dragLimits_data();
    void dragLimits();
    void smallObjectTakesHandlesInOrder();
    void lockedObjects();
    void hitOrderIsListOrderNotPaintOrder();
    void hiddenObjectShowsOnlyWhenSelected();
    void signalsOfEachOperation();
    void selectionRules();
    void zIndexBounds_data();
    void zIndexBounds();
    void conversions();
    void lowerThirdPreview();
};

void TstObjectCanvas::letterboxing_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRectF>("canvas");
    QTest::newRow("exact") << QSize(1600, 900) << QRectF(0, 0, 1600, 900);
    // A height of 900 px allows a width of 1600 px at 16:9, so the remaining 400 px are split into
    // 200 px on each side.
    QTest::newRow("wide") << QSize(2000, 900) << QRectF(200, 0, 1600, 900);
    QTest::newRow("tall") << QSize(1600, 1200) << QRectF(0, 150, 1600, 900);
}

void TstObjectCanvas::letterboxing()
{
    QFETCH(QSize, size);
    QFETCH(QRectF, canvas);
    ObjectCanvasWidget widget;
    widget.resize(size);
    QCOMPARE(widget.canvasRect(), canvas);
    QCOMPARE(widget.toWidgetRect(QRectF(0.5, 0.5, 0.25, 0.1)),
             QRectF(canvas.x() + canvas.width() / 2, canvas.y() + canvas.height() / 2,
                    canvas.width() / 4, canvas.height() / 10));

    // Hits and drags use the letterboxed canvas.
    widget.setObjects({box(QRectF(0.1, 0.1, 0.4, 0.15))});
    // The press point lies inside the box, which spans 0.1 to 0.5 across and 0.1 to 0.25 down. The
    // drag takes its corner from (0.1, 0.1) to (0.2, 0.3).
    drag(widget, widget.toWidgetRect(QRectF(0.3, 0.15, 0, 0)).topLeft(),
         QPointF(canvas.width() * 0.1, canvas.height() * 0.2));
    QCOMPARE(widget.selectedIndex(), 0);
    QVERIFY(near(widget.objects().at(0).rect, QRectF(0.2, 0.3, 0.4, 0.15)));
}

// Fixes the index of each handle: clockwise from the top-left corner, so corners are even and edge
// middles are odd. Drag modes 0 to 7 in dragLimits use the same numbers.
void TstObjectCanvas::handleOrder()
{
    const QRectF r(100, 50, 200, 100);
    const QList<QRectF> handles = ObjectCanvasWidget::handleRects(r);
    const QList<QPointF> centres{{100, 50}, {200, 50}, {300, 50}, {300, 100},
                                 {300, 150}, {200, 150}, {100, 150}, {100, 100}};
    QCOMPARE(handles.size(), 8);
    const QList<QRectF> hits = ObjectCanvasWidget::handleHitRects(r);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(handles.at(i).center(), centres.at(i));
        QCOMPARE(handles.at(i).size(), QSizeF(9, 9));
        QCOMPARE(hits.at(i).center(), centres.at(i));
        // The area that takes a press is larger than the drawn square, reaching 9.5 px from the
        // centre instead of 4.5 px.
        QCOMPARE(hits.at(i).size(), QSizeF(19, 19));
    }
}

void TstObjectCanvas::dragLimits_data()
{
    // Object (0.1, 0.1, 0.4, 0.15); drag mode -1 moves, 0..7 are the handles.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPointF>("delta"); // fractions of the canvas
    QTest::addColumn<QRectF>("expected");
    QTest::newRow("move") << -1 << QPointF(0.2, 0.1) << QRectF(0.3, 0.2, 0.4, 0.15);
    // A move stops while a strip of 0.06 still overlaps the canvas: to the right x ends at 1 -
    // 0.06 = 0.94, to the left at 0.06 - 0.4 = -0.34, and upwards y ends at 0.06 - 0.15 = -0.09.
    QTest::newRow("move far right") << -1 << QPointF(2, 0) << QRectF(0.94, 0.1, 0.4, 0.15);
    QTest::newRow("move far left") << -1 << QPointF(-2, 0) << QRectF(-0.34, 0.1, 0.4, 0.15);
    QTest::newRow("move far down") << -1 << QPointF(0, 2) << QRectF(0.1, 0.94, 0.4, 0.15);
    QTest::newRow("move far up") << -1 << QPointF(0, -2) << QRectF(0.1, -0.09, 0.4, 0.15);
    QTest::newRow("top-left") << 0 << QPointF(-0.05, -0.05) << QRectF(0.05, 0.05, 0.45, 0.2);
    // An edge handle ignores movement along its own edge, so the 0.3 across has no effect and only
    // the top moves.
    QTest::newRow("top") << 1 << QPointF(0.3, 0.05) << QRectF(0.1, 0.15, 0.4, 0.1);
    QTest::newRow("top-right") << 2 << QPointF(0.1, -0.05) << QRectF(0.1, 0.05, 0.5, 0.2);
    QTest::newRow("right") << 3 << QPointF(0.1, 0.3) << QRectF(0.1, 0.1, 0.5, 0.15);
    QTest::newRow("bottom-right") << 4 << QPointF(0.1, 0.1) << QRectF(0.1, 0.1, 0.5, 0.25);
    QTest::newRow("bottom") << 5 << QPointF(0.2, 0.1) << QRectF(0.1, 0.1, 0.4, 0.25);
    QTest::newRow("bottom-left") << 6 << QPointF(0.05, 0.05) << QRectF(0.15, 0.1, 0.35, 0.2);
    QTest::newRow("left") << 7 << QPointF(-0.1, 0) << QRectF(0, 0.1, 0.5, 0.15);
    // Width and height stop at 0.02. The left edge would land at 1.1 but is held 0.02 short of the
    // right edge at 0.5, which gives x 0.48.
    QTest::newRow("left past right") << 7 << QPointF(1, 0) << QRectF(0.48, 0.1, 0.02, 0.15);
    QTest::newRow("top past bottom") << 1 << QPointF(0, 1) << QRectF(0.1, 0.23, 0.4, 0.02);
    // Pulling the right edge past the left one pushes the left edge along: right goes to 0.5 - 1 =
    // -0.5 and left follows to -0.52. The 0.06 limit for moves does not apply to resizing.
    QTest::newRow("right past left") << 3 << QPointF(-1, 0) << QRectF(-0.52, 0.1, 0.02, 0.15);
    QTest::newRow("bottom past top") << 5 << QPointF(0, -0.5) << QRectF(0.1, -0.27, 0.4, 0.02);
}

void TstObjectCanvas::dragLimits()
{
    QFETCH(int, mode);
    QFETCH(QPointF, delta);
    QFETCH(QRectF, expected);
    ObjectCanvasWidget widget;
    widget.resize(1600, 900);
    widget.setObjects({box(QRectF(0.1, 0.1, 0.4, 0.15))});
    widget.setSelectedIndex(0);
    const QRectF frame = widget.toWidgetRect(widget.objects().at(0).rect);
    const QPointF from = mode < 0 ? frame.center()
                                  : ObjectCanvasWidget::handleRects(frame).at(mode).center();
    QSignalSpy committed(&widget, &ObjectCanvasWidget::committed);
    // The widget has an exact 16:9 size, so the canvas fills it and a fraction times 1600 or 900
    // is the pixel distance.
    drag(widget, from, QPointF(delta.x() * 1600, delta.y() * 900));
    QVERIFY2(near(widget.objects().at(0).rect, expected),
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                                .arg(widget.objects().at(0).rect.x())
                                .arg(widget.objects().at(0).rect.y())
                                .arg(widget.objects().at(0).rect.width())
                                .arg(widget.objects().at(0).rect.height())));
    QCOMPARE(committed.count(), 1);
}

void TstObjectCanvas::smallObjectTakesHandlesInOrder()
{
    ObjectCanvasWidget widget;
    widget.resize(1600, 900);
    widget.setObjects({box(QRectF(0.5, 0.5, 0.004, 0.004))});
    widget.setSelectedIndex(0);
    // The top edge's handle overlaps the corner's; the corner (0) wins.
    const QRectF frame = widget.toWidgetRect(widget.objects().at(0).rect);
    // The object is only 6.4 by 3.6 px, so several 19 px hit areas cover this spot. The press is 2
    // px from the corner handle and 1.2 px from the top one, so list order decides, not distance.
    // Had the top handle won, the left edge would have stayed at 0.5.
    drag(widget, frame.topLeft() + QPointF(2, 0), QPointF(-160, -90));
    const QRectF r = widget.objects().at(0).rect;
    QVERIFY(std::abs(r.left() - 0.4) < 1e-9);
    QVERIFY(std::abs(r.top() - 0.4) < 1e-9);
}

void TstObjectCanvas::lockedObjects()
{
    ObjectCanvasWidget widget;
    widget.resize(1600, 900);
    CanvasObject locked = box(QRectF(0.1, 0.1, 0.2, 0.2));
    locked.locked = true;
    widget.setObjects({locked, box(QRectF(0.6, 0.6, 0.2, 0.2))});

    // An unselected locked object is selected by a click, but never dragged.
    QSignalSpy committed(&widget, &ObjectCanvasWidget::committed);
    drag(widget, widget.toWidgetRect(QRectF(0.2, 0.2, 0, 0)).topLeft(), QPointF(300, 100));
    QCOMPARE(widget.selectedIndex(), 0);
    QVERIFY(near(widget.objects().at(0).rect, QRectF(0.1, 0.1, 0.2, 0.2)));
    QCOMPARE(committed.count(), 0);

    // While it is selected, clicks on the canvas change nothing and pass on.
    const QPointF other = widget.toWidgetRect(QRectF(0.7, 0.7, 0, 0)).topLeft();
    // Built by hand because send() keeps its event to itself, and the accepted flag is needed
    // afterwards. A mouse event starts out accepted, so a false flag means it was ignored.
    QMouseEvent press(QEvent::MouseButtonPress, other, widget.mapToGlobal(other), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QVERIFY(!press.isAccepted());
    QCOMPARE(widget.selectedIndex(), 0);

    // An unlocked selection lets the next click select another object and drag it at once.
    widget.objectAt(0)->locked = false;
    // The pointer from objectAt reaches the widget's own object, so the lock is gone without a
    // reload. 160 px is 0.1 of the canvas, from 0.6 to 0.7.
    drag(widget, other, QPointF(160, 0));
    QCOMPARE(widget.selectedIndex(), 1);
    QVERIFY(near(widget.objects().at(1).rect, QRectF(0.7, 0.6, 0.2, 0.2)));
}

void TstObjectCanvas::hitOrderIsListOrderNotPaintOrder()
{
    ObjectCanvasWidget widget;
    widget.resize(1600, 900);
    CanvasObject top = box(QRectF(0.2, 0.2, 0.4, 0.4), 5);
    top.id = QStringLiteral("top");
    CanvasObject later = box(QRectF(0.3, 0.3, 0.4, 0.4), -1);
    later.id = QStringLiteral("later");
    widget.setObjects({top, later});
    // The point (0.35, 0.35) is inside both boxes. The first has the higher z, yet the click picks
    // the second because it comes later in the list.
    drag(widget, widget.toWidgetRect(QRectF(0.35, 0.35, 0, 0)).topLeft(), QPointF());
    QCOMPARE(widget.selectedIndex(), 1);
    drag(widget, widget.toWidgetRect(QRectF(0.9, 0.9, 0, 0)).topLeft(), QPointF());
    QCOMPARE(widget.selectedIndex(), -1);
}

void TstObjectCanvas::hiddenObjectShowsOnlyWhenSelected()
{
    ObjectCanvasWidget widget;
    widget.resize(640, 360);
    widget.backgroundColor = Qt::black;
    CanvasObject shape = box(QRectF(0.25, 0.25, 0.5, 0.5));
    shape.color = Qt::white;
    shape.visible = false;
    widget.setObjects({shape});
    const auto centre = [&] {
        QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
        widget.render(&image);
        return QColor(image.pixel(320, 180));
    };
    QCOMPARE(centre().red(), 0);
    widget.setSelectedIndex(0);
    // White over black gives 255 / 4, about 64, and the tolerance of 2 leaves room for rounding.
    QVERIFY(std::abs(centre().red() - 64) <= 2); // a quarter of its opacity
}

void TstObjectCanvas::signalsOfEachOperation()
{
    ObjectCanvasWidget widget;
    widget.resize(1600, 900);
    QStringList log;
    connect(&widget, &ObjectCanvasWidget::selectionChanged, this,
            [&](int i) { log << QStringLiteral("selection %1").arg(i); });
    connect(&widget, &ObjectCanvasWidget::objectsChanged, this, [&] { log << "objects"; });
    connect(&widget, &ObjectCanvasWidget::committed, this, [&] { log << "committed"; });

    widget.setObjects({box(QRectF(0.1, 0.1, 0.2, 0.2))});
    // setObjects reports the selection even though nothing was selected before, and it does not
    // commit, so loading objects is not taken for an edit.
    QCOMPARE(log, (QStringList{"objects", "selection -1"}));
    log.clear();
    widget.addObject(1);
    // The commit comes last, so a listener that takes a snapshot on it already sees the new object
    // and its selection.
    QCOMPARE(log, (QStringList{"objects", "selection 1", "committed"}));
    QCOMPARE(widget.objects().at(1).rect, QRectF(0.3, 0.3, 0.4, 0.4));
    QCOMPARE(widget.objects().at(1).label, QStringLiteral("Shape"));
    QVERIFY(!widget.objects().at(1).id.isEmpty());
    log.clear();

    // A press and release without movement commits nothing.
    const QPointF inside = widget.toWidgetRect(QRectF(0.5, 0.5, 0, 0)).topLeft();
    drag(widget, inside, QPointF());
    QCOMPARE(log, QStringList());
    // Each drag step reports the change; the release commits once.
    drag(widget, inside, QPointF(100, 0));
    QCOMPARE(log, (QStringList{"objects", "objects", "committed"}));
    log.clear();
    widget.setSelectedIndex(1);
    QCOMPARE(log, QStringList());
    widget.deleteSelected();
    QCOMPARE(log, (QStringList{"objects", "selection -1", "committed"}));
    log.clear();
    // With nothing selected, or with an empty id list, deletion stays silent, so no empty commits
    // arise.
    widget.deleteSelected();
    widget.removeObjects({});
    QCOMPARE(log, QStringList());
}

void TstObjectCanvas::selectionRules()
{
    ObjectCanvasWidget widget;
    CanvasObject a = box(QRectF(0.1, 0.1, 0.1, 0.1));
    a.id = QStringLiteral("a");
    CanvasObject b = a;
    b.id = QStringLiteral("b");
    CanvasObject c = a;
    c.id = QStringLiteral("c");
    widget.setObjects({a, b, c});
    widget.setSelectedIndex(2);
    // The selected object survives and is found again by id.
    widget.removeObjects({QStringLiteral("a")});
    // c moves from index 2 to 1 when a goes, and the selection follows it.
    QCOMPARE(widget.selectedIndex(), 1);
    QCOMPARE(widget.selectedObject()->id, QStringLiteral("c"));
    widget.removeObjects({QStringLiteral("c")});
    QCOMPARE(widget.selectedIndex(), -1);

    widget.setObjects({a, b, c});
    widget.setSelectedIndex(2);
    QSignalSpy selection(&widget, &ObjectCanvasWidget::selectionChanged);
    widget.setObjects({a});
    QCOMPARE(widget.selectedIndex(), -1);
    QCOMPARE(selection.count(), 1);
    QCOMPARE(selection.at(0).at(0).toInt(), -1);
    widget.setSelectedIndex(5);
    widget.setSelectedIndex(-2);
    QCOMPARE(widget.selectedIndex(), -1);
    // A bad index gives a null pointer or an empty rectangle, so callers have to check.
    QVERIFY(!widget.objectAt(3));
    QVERIFY(widget.objectFrame(3).isEmpty());
}

void TstObjectCanvas::zIndexBounds_data()
{
    QTest::addColumn<QList<int>>("zs");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("added");
    // Both bounds include 0, so the maximum is at least 0 and the minimum at most 0: {-3, -1}
    // gives 0 and -3. A new object gets the maximum plus 1, except on an empty canvas, where it
    // gets 0.
    QTest::newRow("empty") << QList<int>{} << 0 << 0 << 0;
    QTest::newRow("positive") << QList<int>{3, 1, 7} << 7 << 0 << 8;
    QTest::newRow("negative") << QList<int>{-3, -1} << 0 << -3 << 1;
    QTest::newRow("mixed") << QList<int>{-2, 4} << 4 << -2 << 5;
}

void TstObjectCanvas::zIndexBounds()
{
    QFETCH(QList<int>, zs);
    QFETCH(int, max);
    QFETCH(int, min);
    QFETCH(int, added);
    ObjectCanvasWidget widget;
    QList<CanvasObject> objects;
    for (int z : std::as_const(zs))
        objects.append(box(QRectF(0.1, 0.1, 0.1, 0.1), z));
    widget.setObjects(objects);
    QCOMPARE(widget.maxZIndex(), max);
    QCOMPARE(widget.minZIndex(), min);
    widget.addObject(0);
    QCOMPARE(widget.objects().last().zIndex, added);
}

void TstObjectCanvas::conversions()
{
    ThemeObject shape;
    shape.kind = ThemeObjectKind::shape;
    shape.color = Qt::white;
    shape.fillColor = QColor(10, 20, 30, 200);
    shape.shadowDx = 3;
    shape.shadowDy = -4;
    ThemeObject clearShape = shape;
    // A fill with alpha 0 counts as no fill, so the canvas shows the shape in its own colour. A
    // text object uses its colour even when a fill is set.
    clearShape.fillColor = QColor(0, 0, 0, 0);
    ThemeObject text;
    text.color = QColor(1, 2, 3);
    text.fillColor = QColor(9, 9, 9, 9);
    const QList<CanvasObject> canvas = toCanvasObjects({shape, clearShape, text});
    QCOMPARE(canvas.at(0).color, QColor(10, 20, 30, 200));
    QCOMPARE(canvas.at(0).shadowOffset, QPointF(3, -4));
    QCOMPARE(canvas.at(1).color, QColor(Qt::white));
    QCOMPARE(canvas.at(2).color, QColor(1, 2, 3));
    // Back: the shape's colour is its fill; a text object's fill is the default.
    QCOMPARE(json(toThemeObject(canvas.at(0))), json([&] {
                 ThemeObject expected = shape;
                 // The canvas object carries one colour for the shape, so fill and colour come
                 // back equal and the original white is replaced by (10, 20, 30, 200).
                 expected.color = shape.fillColor;
                 return expected;
             }()));
    QCOMPARE(toThemeObject(canvas.at(2)).fillColor, ThemeObject().fillColor);
    CanvasObject odd;
    // An unknown kind falls back to text, and an empty id stays empty; the conversion does not
    // make up a new one.
    odd.kind = 7;
    QCOMPARE(toThemeObject(odd).kind, ThemeObjectKind::text);
    odd.id.clear();
    QVERIFY(toThemeObject(odd).id.isEmpty());
}

void TstObjectCanvas::lowerThirdPreview()
{
    ObjectCanvasWidget widget;
    widget.resize(1600, 900);
    widget.setPreviewPlaying(true);
    QVERIFY(!widget.previewPlaying()); // only in lower-third mode
    CanvasObject title;
    title.id = QStringLiteral("title");
    title.text = QStringLiteral("{{title}}");
    title.rect = QRectF(0.1, 0.8, 0.5, 0.08);
    CanvasObject panel = box(QRectF(0, 0, 0.1, 0.1));
    panel.id = QStringLiteral("panel");
    ObjectFit fit;
    // The panel names the title by id as the object to fit around, so its own rectangle no longer
    // decides where it is placed.
    fit.targets = {QStringLiteral("title")};
    panel.fit = fit;
    widget.setObjects({title, panel});
    widget.setLowerThirdMode(true);
    widget.setLowerThirdContent(QString(), std::nullopt);
    // A guided shape is hit where it is placed, around its text.
    const QRectF placed = widget.objectFrame(1);
    QVERIFY(placed != panel.rect);
    QVERIFY(placed.width() > 0.02);
    widget.setPreviewPlaying(true);
    QVERIFY(widget.previewPlaying());
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    widget.render(&image);
    widget.setLowerThirdMode(false);
    QVERIFY(!widget.previewPlaying());
}

// Supplies main with the QApplication that widgets need. The .moc include has to follow because a
// class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TstObjectCanvas)
#include "tst_objectcanvas.moc"
