/*
 * Shows the state of the show's outputs as a row of small chips in a strip supplied by the caller.
 * Changes in looks, live cue, audio outputs, connected screens and network or Spout publishing all
 * lead to one update method. It collects the current state into a single input value, has the
 * chips computed from that, and rebuilds the widgets only if the result differs from what is
 * shown. The strip must already have a layout when it is handed over.
 */
#include "shell/shellwindow.h"

#include "audio/outputbus.h"
#include "engine/revozoruvengine.h"
#include "model/keptsettings.h"
#include "outputs/screenndioutputs.h"
#include "outputs/spoutsender.h"
#include "shell/screenstatusstrip.h"
#include "ui/labels.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QSettings>

namespace qiv {

namespace {

QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

} // namespace

void ShellWindow::wireScreenStatusStrip(QWidget *strip)
{
    m_screenStrip = strip;
    connect(m_looks, &LookModel::screensChanged, this,
            &ShellWindow::updateScreenStatusStrip);
    connect(m_live, &LiveModel::liveChangedAfterOutputs, this,
            &ShellWindow::updateScreenStatusStrip);
    connect(OutputBus::instance(), &OutputBus::changed, this,
            &ShellWindow::updateScreenStatusStrip);
    connect(qApp, &QGuiApplication::screenAdded, this, &ShellWindow::updateScreenStatusStrip);
    connect(qApp, &QGuiApplication::screenRemoved, this, &ShellWindow::updateScreenStatusStrip);
    // The publishers are optional, and one that does not exist by now is not followed later, so
    // they have to be created before this call.
    if (m_ndiPublisher)
        connect(m_ndiPublisher, &ScreenOutputPublisher::liveCountChanged, this,
                &ShellWindow::updateScreenStatusStrip);
    if (m_spoutPublisher)
        connect(m_spoutPublisher, &ScreenOutputPublisher::liveCountChanged, this,
                &ShellWindow::updateScreenStatusStrip);
    updateScreenStatusStrip();
}

void ShellWindow::updateScreenStatusStrip()
{
    // Both are needed below: the strip to draw in, the engine for its overlays.
    if (!m_screenStrip || !m_engine)
        return;
    StripInputs inputs;
    inputs.model = m_looks->screenModel();
    inputs.blank.blank = m_live->blank();
    inputs.blank.blankTarget = int(m_live->clearTarget());
    inputs.blank.quickScreenUp = m_engine->overlays().quickScreenActive();
    inputs.blank.quickScreenTarget = int(m_engine->overlays().quickScreenMode());
    // Guarded pointers: if a publisher is destroyed before the question is asked, its pointer
    // reads null and the output counts as not sending. The same answer goes to any kind other than
    // NDI and Spout.
    inputs.feedSending = [ndi = QPointer<ScreenNdiOutputs>(m_ndiPublisher),
                          spout = QPointer<ScreenSpoutOutputs>(m_spoutPublisher)](
                                 int kind, const QString &id) {
        const ScreenOutputPublisher *publisher = nullptr;
        if (kind == int(OutputKind::ndi))
            publisher = ndi;
        else if (kind == int(OutputKind::spout))
            publisher = spout;
        return publisher && publisher->isOutputLive(id);
    };
    inputs.displaySetting = [](const QString &id) {
        // The output's id becomes part of the key: "left" reads "screen/leftDisplay". An unset key
        // gives an empty string.
        return keptSettings().value(QStringLiteral("screen/%1Display").arg(id)).toString();
    };
    for (const QScreen *screen : QGuiApplication::screens())
        inputs.connectedDisplays << screen->name();

    const QList<OutputStripChip> chips = screenStripChips(inputs);
    // Set before the comparison below, so that visibility follows the list of outputs even when
    // the chips come out unchanged.
    m_screenStrip->setVisible(!inputs.model.outputs.isEmpty());
    // Many signals end here without changing a chip. Leaving early keeps the widgets, and with
    // them an open tooltip, in place.
    if (m_shownStripChips == chips)
        return;
    m_shownStripChips = chips;
    QLayout *layout = m_screenStrip->layout();
    while (QLayoutItem *item = layout->takeAt(0)) {
        // The widget is reached through its item, so it goes first. A null widget is harmless to
        // delete.
        delete item->widget();
        delete item;
    }

    QStringList lines;
    for (const OutputStripChip &chip : chips) {
        auto *box = new QWidget(m_screenStrip);
        box->setObjectName(QStringLiteral("OutHealthChip"));
        box->setProperty("outputId", chip.outputId);
        auto *row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(3);
        auto *dot = new QLabel(QStringLiteral("●"), box);
        dot->setObjectName(QStringLiteral("OutHealthDot"));
        dot->setStyleSheet(QStringLiteral("color:%1;font-size:7px;background:transparent;")
                                   .arg(chip.dot.name(QColor::HexArgb)));
        row->addWidget(dot);
        // A live output's tag is drawn at alpha 217 of 255, about 85%, and the rest at 115, about
        // 45%.
        const bool live = chip.state == OutputStripState::live;
        row->addWidget(monoLabel(chip.tag, 8, 1, white(live ? 217 : 115), box));
        box->setToolTip(chip.chipToolTip);
        layout->addWidget(box);
        lines << chip.line;
    }
    // The strip's own tooltip lists the outputs one per line, in chip order.
    m_screenStrip->setToolTip(lines.join(QLatin1Char('\n')));
}

} // namespace qiv
