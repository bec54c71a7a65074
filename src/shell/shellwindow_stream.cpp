// The live stream's controller, the host of its requested actions, and what the window shows
// of it: status-bar messages, the stream button, the stream panel and the stream health pill.

#include "shell/shellwindow.h"

#include "model/clock.h"
#include "model/labelcase.h"
#include "platform/revealfile.h"
#include "recording/programrecorder.h"
#include "recording/recordingjournal.h"
#include "stream/engine/streamcontroller.h"
#include "stream/engine/streamstatus.h"
#include "stream/extras/streamextras.h"
#include "stream/panel/streamcontrolhost.h"
#include "stream/panel/streampaneldialog.h"
#include "ui/labels.h"
#include "ui/toasthost.h"

#include <QColor>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QStringList>
#include <QThreadPool>

#include <algorithm>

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
            [this](const QString &text) { showStreamMessage(text, 6000); });
    connect(m_stream, &StreamController::notice, this,
            [this](const QString &text) { showStreamMessage(text, 6000); });
    connect(m_stream, &StreamController::statusChanged, this,
            [this](StreamController::Status status) {
                if (status == StreamController::Status::Live)
                    showStreamMessage(tr("Streaming live"), 4000);
                else if (status == StreamController::Status::Idle)
                    showStreamMessage(tr("Stream stopped"), 4000);
            });
    connect(m_stream, &StreamController::reconnecting, this,
            [this](int attempt, int attempts, int seconds) {
                showStreamMessage(tr("Stream reconnecting — attempt %1 of %2, retrying in %3s")
                                          .arg(attempt)
                                          .arg(attempts)
                                          .arg(seconds),
                                  6000);
            });
}

void ShellWindow::showStreamMessage(const QString &text, int ms)
{
    // As the status bar's own timeout would: one timer, started again by each message, and
    // a message shown since by someone else stays.
    statusBar()->showMessage(text);
    m_streamMessage = text;
    Clock &clock = m_stream->clock();
    if (!m_streamMessageTimer) {
        m_streamMessageTimer = std::make_unique<ClockTimer>(clock);
        m_streamMessageTimer->setSingleShot(true);
        m_streamMessageTimer->callOnTimeout([this] {
            if (statusBar()->currentMessage() == m_streamMessage)
                statusBar()->clearMessage();
        });
    } else if (&m_streamMessageTimer->clock() != &clock) {
        m_streamMessageTimer->setClock(clock);
    }
    m_streamMessageTimer->start(ms);
}

void ShellWindow::openStreamPanel()
{
    // One panel, a window beside the main window: the slides stay in reach while it is open.
    if (m_streamPanel) {
        m_streamPanel->showNormal();
        m_streamPanel->raise();
        m_streamPanel->activateWindow();
        return;
    }
    auto *panel = new StreamPanelDialog(m_stream, this);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setWindowModality(Qt::NonModal);
    m_streamPanel = panel;
    panel->show();
}

void ShellWindow::updateStreamHealthPill()
{
    if (!m_streamHealthPill)
        return;
    const QList<StreamDestinationHealth> rows = m_stream->destinationHealth();
    const QString failure = m_stream->lastFailure();
    const StreamStatusSummary summary = summarizeStreamStatus(rows);
    // Off air, the pill shows only a failure not yet acknowledged: once it is clicked away, the
    // failed rows the controller keeps for the panel leave nothing on the pill.
    const bool offAir = m_stream->status() == StreamController::Status::Error
                        || m_stream->status() == StreamController::Status::Idle;
    const bool failed = offAir && !failure.isEmpty();
    if ((!summary.valid || offAir) && !failed) {
        m_streamHealthPill->hide();
        return;
    }
    // The rate keeps its units' case (Mb/s); the state words are capitals.
    QString text;
    int level = int(summary.tone);
    if (failed) {
        text = tr("FAILED");
        level = 2;
    } else if (summary.valid) {
        text = summary.kind == StreamStatusSummary::Kind::rate ? summary.text()
                                                               : upperCaseLabel(summary.text());
        if (!failure.isEmpty())
            level = std::max(level, 1);
    }
    const QColor colour = level == 0   ? QColor(0x22, 0xc5, 0x5e)
                          : level == 1 ? QColor(0xf5, 0x9e, 0x0b)
                                       : QColor(0xc8, 0x10, 0x2e);
    QColor ground = colour;
    ground.setAlphaF(0.14);
    m_streamHealthPill->setText(QStringLiteral("● %1  %2").arg(tr("STREAM"), text));
    setStyleSheetWhenChanged(
            m_streamHealthPill,
            QStringLiteral("color:%1;background:%2;border-radius:8px;padding:2px 7px;")
                    .arg(level == 0 ? QStringLiteral("rgba(255,255,255,0.8)") : colour.name(),
                         ground.name(QColor::HexArgb)));
    QStringList tip;
    if (!failure.isEmpty())
        tip << failure << tr("Click to see it in the stream panel.");
    const QString lines = destinationStatusLines(rows);
    if (!lines.isEmpty())
        tip.prepend(lines);
    m_streamHealthPill->setToolTip(tip.join(QLatin1Char('\n')));
    m_streamHealthPill->setCursor(Qt::PointingHandCursor);
    m_streamHealthPill->show();
}

void ShellWindow::finishInterruptedRecordings()
{
    // Read now, before any recording of this run writes a journal of its own.
    const QList<RecordingJournalFile> journals = readRecordingJournals();
    if (journals.isEmpty())
        return;
    const QPointer<ShellWindow> window(this);
    QThreadPool::globalInstance()->start([journals, window] {
        const QList<RecoveredRecording> recovered = recoverInterruptedRecordings(journals);
        QMetaObject::invokeMethod(qApp, [window, recovered] {
            if (!window || !window->m_toasts)
                return;
            for (const RecoveredRecording &recording : recovered) {
                const QString name = QFileInfo(recording.path).fileName();
                const qint64 seconds = qint64(recording.seconds);
                const QString length = QStringLiteral("%1:%2:%3")
                                               .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                                               .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
                                               .arg(seconds % 60, 2, 10, QLatin1Char('0'));
                const QString text =
                        recording.seconds > 0
                                ? tr("A recording was cut short when QIV last closed: %1 is "
                                     "saved up to %2.")
                                          .arg(name, length)
                                : tr("A recording was cut short when QIV last closed and "
                                     "nothing of %1 could be saved.")
                                          .arg(name);
                std::optional<ToastAction> action;
                if (recording.seconds > 0) {
                    const QString path = recording.path;
                    action = ToastAction{tr("Show"), [path] { revealInFileManager(path); }};
                }
                window->m_toasts->show(recording.seconds > 0 ? ToastHost::Kind::Warning
                                                             : ToastHost::Kind::Error,
                                       text, action, 30);
            }
        });
    });
}

void ShellWindow::updateProgramRecPill()
{
    if (!m_programRecPill)
        return;
    ProgramRecorder *recorder = m_stream ? m_stream->recorder() : nullptr;
    // A recording that stopped on its own stays on the pill, with why, until it is looked at.
    const QString stopped = recorder ? recorder->stopReason() : QString();
    if (!recorder || (recorder->state() == RecordingState::Idle && stopped.isEmpty())) {
        m_programRecPill->hide();
        return;
    }
    const qint64 seconds = recorder->elapsedMs() / 1000;
    const QString clock = QStringLiteral("%1:%2:%3")
                                  .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                                  .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
                                  .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    const bool finishing = recorder->state() == RecordingState::Finishing;
    if (!stopped.isEmpty() && recorder->state() != RecordingState::Recording) {
        m_programRecPill->setText(QStringLiteral("● %1").arg(tr("REC STOPPED")));
        m_programRecPill->setToolTip(
                stopped + QLatin1Char('\n') + tr("Click to see it in the stream panel."));
        setStyleSheetWhenChanged(
                m_programRecPill,
                QStringLiteral("color:%1;background:%2;border-radius:8px;padding:2px 7px;")
                        .arg(QStringLiteral("#c8102e"), QStringLiteral("#24c8102e")));
    } else {
        m_programRecPill->setText(finishing
                                          ? QStringLiteral("● %1").arg(tr("SAVING RECORDING"))
                                          : QStringLiteral("● %1  %2").arg(tr("REC PROGRAM"), clock));
        m_programRecPill->setToolTip(
                tr("Record Program is running. Click to open the stream panel."));
        setStyleSheetWhenChanged(
                m_programRecPill,
                QStringLiteral("color:%1;background:%2;border-radius:8px;padding:2px 7px;")
                        .arg(QStringLiteral("#e5484d"), QStringLiteral("#24e5484d")));
    }
    // As wide as its widest text, so the buttons beside it stay where they are when it changes.
    const QFontMetrics metrics(m_programRecPill->font());
    int widest = 0;
    for (const QString &text : {QStringLiteral("● %1").arg(tr("REC STOPPED")),
                                QStringLiteral("● %1").arg(tr("SAVING RECORDING")),
                                QStringLiteral("● %1  00:00:00").arg(tr("REC PROGRAM"))})
        widest = std::max(widest, metrics.horizontalAdvance(text));
    m_programRecPill->setMinimumWidth(widest + 2 * 7 + 2);
    m_programRecPill->setAlignment(Qt::AlignCenter);
    m_programRecPill->setCursor(Qt::PointingHandCursor);
    m_programRecPill->show();
}

} // namespace qiv
