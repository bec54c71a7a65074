// The theme editor's canvas under the mouse: one drag step (move or resize) of
// a 20-object design in a 1600x900 canvas, through the whole window, to the
// painted canvas; and one 16 ms repaint of a lower-third design previewing.

#include "editors/theme/objectcanvaswidget.h"
#include "editors/theme/themeeditordialog.h"
#include "engine/revozoruvengine.h"
#include "model/constants.h"
#include "model/lowerthirdthemes.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qiv;

namespace {

// The order matters to dragStep(): entries 0 to 9 are texts, 10 to 15 shapes and 16 to 19 images,
// so index 3 is a text. The images hold only a path into dir, which therefore has to outlive the
// canvas that shows them.
QList<CanvasObject> busyDesign(const QTemporaryDir &dir)
{
    QList<CanvasObject> objects;
    for (int i = 0; i < 10; ++i) {
        CanvasObject text;
        text.id = QStringLiteral("text-%1").arg(i);
        text.text = i % 2 ? QStringLiteral("{{lyrics}}") : QStringLiteral("{{verse}}\n{{reference}}");
        // Rects are fractions of the canvas. Text 3 starts at 0.11, 0.29, and the last text ends
        // at 0.83 across and 0.89 down, so none leaves the canvas. Neighbours overlap, since the
        // step of 0.08 is less than the height of 0.12.
        text.rect = QRectF(0.05 + 0.02 * i, 0.05 + 0.08 * i, 0.6, 0.12);
        text.fontSize = 40 + 4 * i;
        text.zIndex = i;
        objects.append(text);
    }
    for (int i = 0; i < 6; ++i) {
        CanvasObject shape;
        shape.id = QStringLiteral("shape-%1").arg(i);
        shape.kind = 1;
        shape.rect = QRectF(0.1 * i, 0.7, 0.15, 0.2);
        shape.color = QColor(200, 16, 46, 120);
        shape.shapePath = i % 2 ? QStringLiteral("ellipse") : QStringLiteral("rounded");
        // All shapes share a level below the texts, which use 0 to 9; the images take 20, above
        // both.
        shape.zIndex = -1;
        objects.append(shape);
    }
    for (int i = 0; i < 4; ++i) {
        const QString path = dir.filePath(QStringLiteral("picture-%1.png").arg(i));
        // Larger than the 1600x900 canvas, while each is shown in a quarter of its width, so
        // drawing one means scaling it down a long way.
        QImage picture(2400, 1600, QImage::Format_RGB32);
        picture.fill(QColor(40 * i, 90, 160));
        picture.save(path);
        CanvasObject image;
        image.id = QStringLiteral("image-%1").arg(i);
        image.kind = 2;
        image.imagePath = path;
        image.rect = QRectF(0.7, 0.05 + 0.22 * i, 0.25, 0.2);
        image.zIndex = 20;
        objects.append(image);
    }
    return objects;
}

// Follows Qt's rules for mouse events: button() names the button that changed, so a move has none,
// while buttons() tells what is held after the event, so a release has none. With the left button
// missing from a move, a widget would not see a drag. The event is handled before the call
// returns.
void mouse(QWidget *widget, QEvent::Type type, const QPointF &at)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// One press, then a move and a repaint for each pass, then one release: the entire loop is a
// single drag. The two public benchmarks differ only in where the press lands, on a handle or in
// the middle of the object.
void dragStep(benchmark::State &state, bool resize)
{
    QTemporaryDir dir;
    RevozoruvEngine engine(dir.filePath(QStringLiteral("qiv.db")), nullptr);
    ThemeEditorDialog window(&engine, nullptr);
    window.resize(2000, 1100);
    window.show();
    ObjectCanvasWidget *canvas = window.canvas();
    canvas->setFixedSize(1600, 900);
    canvas->setObjects(busyDesign(dir));
    canvas->setSelectedIndex(3);
    // Finishes the layout and the first paint before the start point is worked out and the clock
    // starts.
    QCoreApplication::processEvents();
    canvas->repaint();
    // Converts the fractions of object 3 into widget coordinates, which the mouse events need.
    const QRectF frame = canvas->toWidgetRect(canvas->objects().at(3).rect);
    const QPointF start = resize ? ObjectCanvasWidget::handleRects(frame).at(4).center()
                                 : frame.center();
    mouse(canvas, QEvent::MouseButtonPress, start);
    int step = 0;
    for (auto _ : state) {
        // The pointer stays near the start however long the run: x goes through 0 to 59 and y
        // through 0 to 19.5 in half pixels. Step 45 gives an offset of 45, 2.5, and the pattern
        // repeats after 120 steps.
        const QPointF at = start + QPointF(step % 60, (step % 40) / 2.0);
        ++step;
        mouse(canvas, QEvent::MouseMove, at);
        canvas->repaint();
    }
    mouse(canvas, QEvent::MouseButtonRelease, start);
    // However many moves were made, the history must hold exactly two entries. A move that
    // recorded an entry of its own would raise the count and fail the run.
    if (window.history().size() != 2)
        state.SkipWithError("the drag was not recorded as one step");
}

void BM_DragMoveStep(benchmark::State &state)
{
    dragStep(state, false);
}
BENCHMARK(BM_DragMoveStep)->Unit(benchmark::kMillisecond);

void BM_DragResizeStep(benchmark::State &state)
{
    dragStep(state, true);
}
BENCHMARK(BM_DragResizeStep)->Unit(benchmark::kMillisecond);

// Takes the lyrics design out of a built-in theme, sets the canvas up for it and starts the
// preview. The loop then measures repaints alone, with no events processed between them.
void BM_LowerThirdPreviewFrame(benchmark::State &state)
{
    ObjectCanvasWidget canvas;
    canvas.resize(1600, 900);
    canvas.show();
    const Theme theme = builtinLowerThirdTheme(QStringLiteral("bench"), QStringLiteral("Bench"),
                                               true);
    // Points into theme.slides, so it is valid only while theme lives unchanged. The first design
    // with lyrics content is taken, and null means there was none.
    const ThemeLayout *design = nullptr;
    for (const ThemeLayout &layout : theme.slides) {
        if (layout.lowerThirdContent == lyricsContentKind) {
            design = &layout;
            break;
        }
    }
    if (!design) {
        state.SkipWithError("no lyrics design");
        return;
    }
    canvas.setObjects(toCanvasObjects(design->objects));
    canvas.setLowerThirdMode(true);
    canvas.setLowerThirdContent(design->lowerThirdContent, theme.contentLowerThirds);
    canvas.setPreviewPlaying(true);
    // Clears the work queued by showing the canvas and by the setters, so that it does not fall
    // into the first measured frame.
    QCoreApplication::processEvents();
    for (auto _ : state)
        canvas.repaint();
}
BENCHMARK(BM_LowerThirdPreviewFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar bench"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
