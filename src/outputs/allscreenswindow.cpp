/*
 * Builds and lays out a grid of tiles, one per output the engine's screen model lists, each a
 * caption over a live monitor. rebuild() replaces the tiles when the screens change and relayout()
 * alone places them, so a resize moves tiles without making new ones. Which output is watched is
 * state kept outside the window: a click on a tile sets it, and tiles restyle their captions when
 * WatchNotifier reports a change.
 */
#include "outputs/allscreenswindow.h"

#include "engine/revozoruvengine.h"
#include "model/labelcase.h"
#include "outputs/outputkinds.h"

#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace qiv {

AllScreensTile::AllScreensTile(RevozoruvEngine *engine, const ScreenOutputGroup &entry,
                               const Output &output, QWidget *parent)
    : QWidget(parent), m_outputId(output.id)
{
    setCursor(Qt::PointingHandCursor);
    setToolTip(QCoreApplication::translate("qiv::OutputPanel",
                                           "Watch what any screen is sending out. Watching never "
                                           "changes what is live or streamed."));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    auto *screenName = new QLabel(upperCaseLabel(entry.screen.name));
    screenName->setTextFormat(Qt::PlainText);
    screenName->setStyleSheet(
            QStringLiteral("color:rgba(255,255,255,0.55);font-size:10px;letter-spacing:1.5px;"));
    row->addWidget(screenName);
    m_outputLabel = new QLabel(
            QStringLiteral("%1 · %2").arg(output.name, outputKindLabel(int(output.kind))));
    m_outputLabel->setTextFormat(Qt::PlainText);
    row->addWidget(m_outputLabel);
    row->addStretch();
    layout->addLayout(row);
    m_monitor = new WatchMonitor(engine, this);
    m_monitor->setOutputId(output.id);
    // A disabled output keeps its tile and stays clickable; only its monitor is dimmed.
    if (!output.enabled) {
        auto *fade = new QGraphicsOpacityEffect(m_monitor);
        fade->setOpacity(0.45);
        m_monitor->setGraphicsEffect(fade);
    }
    layout->addWidget(m_monitor, 1);
    updateHighlight();
    connect(WatchNotifier::instance(), &WatchNotifier::changed, this,
            &AllScreensTile::updateHighlight);
}

// Runs on every tile for each change, so the tile that was watched drops its orange while the new
// one takes it.
void AllScreensTile::updateHighlight()
{
    if (watchedOutputId() == m_outputId)
        m_outputLabel->setStyleSheet(
                QStringLiteral("color:%1;font-size:10px;font-weight:600;").arg("#ff6b00"));
    else
        m_outputLabel->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.85);font-size:10px;"));
}

void AllScreensTile::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setWatchedOutputId(m_outputId);
    event->accept();
}

AllScreensWindow *AllScreensWindow::open(RevozoruvEngine *engine, QWidget *parent)
{
    // Turns null by itself when the window is deleted, which closing it brings about, so a later
    // call makes a new one. While a window exists, the engine and parent passed in are not used.
    static QPointer<AllScreensWindow> window;
    if (!window) {
        window = new AllScreensWindow(engine, parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

AllScreensWindow::AllScreensWindow(RevozoruvEngine *engine, QWidget *parent)
    : QWidget(parent, Qt::Window), m_engine(engine)
{
    setWindowTitle(QCoreApplication::translate("qiv::AllScreensWindow", "All Screens"));
    setObjectName(QStringLiteral("AllScreens"));
    // Without this attribute a QWidget subclass does not paint the background its style sheet
    // sets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#AllScreens{background:%1;}").arg("#080808"));
    setMinimumSize(480, 300);
    resize(1100, 680);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    m_gridHost = new QWidget;
    m_gridHost->setStyleSheet(QStringLiteral("background:transparent;"));
    m_grid = new QGridLayout(m_gridHost);
    m_grid->setContentsMargins(12, 12, 12, 12);
    m_grid->setSpacing(12);
    scroll->setWidget(m_gridHost);
    layout->addWidget(scroll);
    rebuild();
    if (engine)
        connect(&engine->lookModel(), &LookModel::screensChanged, this, &AllScreensWindow::rebuild);
}

void AllScreensWindow::rebuild()
{
    for (AllScreensTile *tile : std::as_const(m_tiles)) {
        // deleteLater() keeps the tile alive until the event loop runs, so it is taken out of the
        // grid here to keep the item count right for relayout().
        m_grid->removeWidget(tile);
        tile->deleteLater();
    }
    m_tiles.clear();
    if (m_engine) {
        for (const ScreenOutputGroup &entry :
             outputGroupsByScreen(m_engine->lookModel().screenModel()))
            for (const Output &output : entry.outputs)
                m_tiles.append(new AllScreensTile(m_engine, entry, output, m_gridHost));
    }
    // relayout() never picks fewer than one column, so 0 defeats its early return.
    m_columns = 0;
    relayout();
}

void AllScreensWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void AllScreensWindow::relayout()
{
    const int n = int(m_tiles.size());
    // The tile count caps the columns and each needs 320 pixels: 5 tiles allow 3, which a width of
    // 1100 gives, while 700 gives 2 and anything under 640 gives 1.
    const int limit = n <= 1 ? 1 : n <= 4 ? 2 : n <= 9 ? 3 : 4;
    const int columns = std::max(1, std::min(width() / 320, limit));
    if (columns == m_columns && m_grid->count() == n)
        return;
    m_columns = columns;
    for (AllScreensTile *tile : std::as_const(m_tiles))
        m_grid->removeWidget(tile);
    for (int i = 0; i < n; ++i) {
        m_grid->addWidget(m_tiles.at(i), i / columns, i % columns);
        m_tiles.at(i)->show();
    }
    // Stretch stays on a column after its tiles move away, so all four possible columns are set;
    // otherwise a narrower layout would keep empty space.
    for (int c = 0; c < 4; ++c)
        m_grid->setColumnStretch(c, c < columns ? 1 : 0);
    // Rounds up: 5 tiles in 3 columns take 2 rows. The empty row after them gets all the stretch
    // and holds the tiles at the top. The grid's row count does not shrink, so rows left from a
    // taller layout are reset too.
    const int rows = n == 0 ? 0 : (n + columns - 1) / columns;
    const int lastRow = std::max(rows, m_grid->rowCount() - 1);
    for (int r = 0; r <= lastRow; ++r)
        m_grid->setRowStretch(r, r == rows ? 1 : 0);
}

} // namespace qiv
