// The live stream's controller, the host of its requested actions, and what the window shows
// of it: status-bar messages, the stream button, the stream panel and the stream health pill.

#include "shell/shellwindow.h"

#include "stream/engine/streamcontroller.h"
#include "stream/engine/streamstatus.h"
#include "stream/extras/streamextras.h"
#include "stream/panel/streamcontrolhost.h"
#include "stream/panel/streampaneldialog.h"
#include "ui/labels.h"

#include <QColor>
#include <QLabel>
#include <QStatusBar>

namespace qiv {

void ShellWindow::buildStreamWiring()
{
    m_stream = new StreamController(m_engine, this);
    // Joins the ISO and vertical recordings to Record Program.
    StreamExtras::of(m_stream);
    // Cue, scene, schedule and phone requests reach the stream through it; it lives as long
    // as the window.
    new StreamControlHost(m_engine, m_stream, this);
    connect(m_stream, &StreamController::failed, this,
            [this](const QString &text) { statusBar()->showMessage(text, 6000); });
    connect(m_stream, &StreamController::statusChanged, this,
            [this](StreamController::Status status) {
                if (status == StreamController::Status::Live)
                    statusBar()->showMessage(tr("Streaming live"), 4000);
                else if (status == StreamController::Status::Idle)
                    statusBar()->showMessage(tr("Stream stopped"), 4000);
            });
    connect(m_stream, &StreamController::reconnecting, this,
            [this](int attempt, int attempts, int seconds) {
                statusBar()->showMessage(tr("Stream reconnecting — attempt %1 of %2, retrying in "
                                            "%3s")
                                                 .arg(attempt)
                                                 .arg(attempts)
                                                 .arg(seconds),
                                         6000);
            });
}

void ShellWindow::openStreamPanel()
{
    auto *panel = new StreamPanelDialog(m_stream, this);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->exec();
}

void ShellWindow::updateStreamHealthPill()
{
    if (!m_streamHealthPill)
        return;
    const QList<StreamDestinationHealth> rows = m_stream->destinationHealth();
    const StreamStatusSummary summary = summarizeStreamStatus(rows);
    if (!summary.valid) {
        m_streamHealthPill->hide();
        return;
    }
    const int level = int(summary.tone);
    const QColor colour = level == 0   ? QColor(0x22, 0xc5, 0x5e)
                          : level == 1 ? QColor(0xf5, 0x9e, 0x0b)
                                       : QColor(0xc8, 0x10, 0x2e);
    QColor ground = colour;
    ground.setAlphaF(0.14);
    m_streamHealthPill->setText(QStringLiteral("● %1  %2").arg(tr("STREAM"), summary.text().toUpper()));
    setStyleSheetWhenChanged(
            m_streamHealthPill,
            QStringLiteral("color:%1;background:%2;border-radius:8px;padding:2px 7px;")
                    .arg(level == 0 ? QStringLiteral("rgba(255,255,255,0.8)") : colour.name(),
                         ground.name(QColor::HexArgb)));
    m_streamHealthPill->setToolTip(destinationStatusLines(rows));
    m_streamHealthPill->show();
}

} // namespace qiv
