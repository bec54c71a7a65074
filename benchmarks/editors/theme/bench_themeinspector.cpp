// The theme editor's inspector: selecting another object rebuilds the whole
// inspector (widgets, wheel guard over the window, laid out and painted), for
// a text object of a lower-third design and for an image and a shape; and one
// rebuild of the 20-row object list.

#include "editors/theme/objectcanvaswidget.h"
#include "editors/theme/themeeditordialog.h"
#include "engine/revozoruvengine.h"

#include <QApplication>
#include <QLayout>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qiv;

namespace {

// Kinds run 0, 1, 2 and start again, so the first three objects have one of each, which rebuild()
// relies on. Levels repeat after seven: objects 0, 7 and 14 share level 0, so the list has ties to
// order.
QList<CanvasObject> design()
{
    QList<CanvasObject> objects;
    for (int i = 0; i < 20; ++i) {
        CanvasObject object;
        object.id = QStringLiteral("object-%1").arg(i);
        object.kind = i % 3 == 0 ? 0 : i % 3 == 1 ? 1 : 2;
        object.text = QStringLiteral("{{title}}");
        object.label = QStringLiteral("Object %1").arg(i);
        object.zIndex = i % 7;
        object.rect = QRectF(0.02 * i, 0.7, 0.3, 0.1);
        objects.append(object);
    }
    return objects;
}

// The kind doubles as the index of the object to select, which works because design() puts kinds
// 0, 1 and 2 at those positions. Any change to that order changes what the three inspector
// benchmarks measure.
void rebuild(benchmark::State &state, int kind)
{
    QTemporaryDir dir;
    RevozoruvEngine engine(dir.filePath(QStringLiteral("qiv.db")), nullptr);
    ThemeEditorDialog window(&engine, nullptr);
    window.resize(1800, 1000);
    window.show();
    // The extra lower-third design is appended to a copy, so the theme has to be loaded back
    // before its last index can be selected. The objects are set after that selection, so that
    // they go onto the canvas of the new design.
    Theme theme = window.workingTheme();
    ThemeLayout lowerThird;
    lowerThird.id = QStringLiteral("lt");
    lowerThird.name = QStringLiteral("Name banner");
    lowerThird.role = QStringLiteral("lowerThird");
    theme.slides.append(lowerThird);
    window.loadTheme(theme);
    window.selectDesign(theme.slides.size() - 1);
    window.canvas()->setObjects(design());
    window.canvas()->setSelectedIndex(kind); // objects 0, 1, 2 are text, shape, image
    QCoreApplication::processEvents();
    // The widget that carries the inspector's layout; it is the one painted in the loop.
    QWidget *inspector = window.inspectorLayout()->parentWidget();
    for (auto _ : state) {
        window.rebuildInspector();
        // The order follows what an event loop would do for the user: the replaced widgets go
        // first, then the new ones are laid out, and then the result is painted. Each call sends
        // one type of event, to all receivers. Without the layout step the repaint could use
        // outdated positions.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        inspector->repaint();
    }
}

void BM_InspectorText(benchmark::State &state)
{
    rebuild(state, 0);
}
BENCHMARK(BM_InspectorText)->Unit(benchmark::kMillisecond);

void BM_InspectorShape(benchmark::State &state)
{
    rebuild(state, 1);
}
BENCHMARK(BM_InspectorShape)->Unit(benchmark::kMillisecond);

void BM_InspectorImage(benchmark::State &state)
{
    rebuild(state, 2);
}
BENCHMARK(BM_InspectorImage)->Unit(benchmark::kMillisecond);

// Measures the rebuilding of the rows and the deletion of what they replace. Unlike rebuild(), the
// loop neither requests a layout nor paints.
void BM_ObjectList20(benchmark::State &state)
{
    QTemporaryDir dir;
    RevozoruvEngine engine(dir.filePath(QStringLiteral("qiv.db")), nullptr);
    ThemeEditorDialog window(&engine, nullptr);
    window.show();
    window.canvas()->setObjects(design());
    QCoreApplication::processEvents();
    for (auto _ : state) {
        window.rebuildObjectList();
        // Rows released with deleteLater() would otherwise collect from pass to pass, since no
        // event loop runs in between.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_ObjectList20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Comes before QApplication, which reads the variable when it picks its platform plugin.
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
