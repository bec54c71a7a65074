/*
 * Connects the toolbar pill to a SermonRecorder and feeds the recorder from the rest of the
 * program. Detection supplies finished transcript lines and, through an audio tap, the samples for
 * the WAV writer; the engine's live cue supplies title and chapter markers. toggle drives the
 * session, and refresh redraws the pill from the recorder's state on each tick and change. The tap
 * has to be removed before the recorder stops, since it shares ownership of the writer.
 */
#include "recording/ui/sermonrecordingcontroller.h"

#include "detection/controller/detectioncontroller.h"
#include "engine/revozoruvengine.h"
#include "recording/sermonrecorder.h"
#include "recording/ui/pastrecordingsdialog.h"
#include "recording/wavfilewriter.h"
#include "ui/icons.h"

#include <QColor>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <QWidget>

#include <functional>
#include <memory>

namespace qiv {

namespace {

// One key for the menu, the tooltip and toggle, so that all three read the same setting; it counts
// as off until it has been set.
const QString transcriptOnlyKey = QStringLiteral("record/transcriptOnly");

bool transcriptOnly()
{
    return QSettings().value(transcriptOnlyKey, false).toBool();
}

// Left click and right click on the pill.
class RecPillMouse : public QObject
{
public:
    using QObject::QObject;

    std::function<void()> onClick;
    std::function<void(QPoint)> onContextMenu;

protected:
    // Acts on the release of a button, not the press. Returning true consumes the event, so the
    // pill itself doesn't see it; other buttons and unset handlers fall through to normal
    // handling.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton && onClick) {
                onClick();
                return true;
            }
            if (mouse->button() == Qt::RightButton && onContextMenu) {
                onContextMenu(mouse->globalPosition().toPoint());
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Each of the pointers passed in may be null, and the matching part is then left out. They are
// kept as QPointer because these objects can be destroyed before the controller.
SermonRecordingController::SermonRecordingController(RevozoruvEngine *engine,
                                                     DetectionController *detection, QWidget *pill,
                                                     QLabel *icon, QLabel *text, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_detection(detection)
    , m_pill(pill)
    , m_icon(icon)
    , m_text(text)
    , m_recorder(new SermonRecorder(this))
{
    connect(m_recorder, &SermonRecorder::tick, this, &SermonRecordingController::refresh);
    connect(m_recorder, &SermonRecorder::recordingChanged, this, &SermonRecordingController::refresh);
    // The recorder is the context object, so the connection ends with it and no line reaches a
    // recorder that is gone.
    if (detection)
        connect(detection, &DetectionController::transcriptFinal, m_recorder,
                [this](const QString &line) { m_recorder->addTranscriptLine(line, 0.0); });
    if (engine)
        connect(&engine->live(), &LiveModel::liveChanged, this,
                &SermonRecordingController::noteLiveCue);
    if (pill) {
        auto *mouse = new RecPillMouse(pill);
        mouse->onClick = [this] { toggle(); };
        mouse->onContextMenu = [this](QPoint at) { showMenu(at); };
        pill->installEventFilter(mouse);
        pill->setCursor(Qt::PointingHandCursor);
    }
    // Gives the pill its idle look at once, before the recorder has sent any signal.
    refresh();
}

SermonRecordingController::~SermonRecordingController()
{
    // The tap holds the writer; take it away before the recorder (a child) saves and closes.
    if (m_detection)
        m_detection->setAudioTap({});
}

// Returns false only when a recording couldn't be started. Stopping returns true even if saving
// failed; that error is reported through message.
bool SermonRecordingController::toggle()
{
    if (m_recorder->isRecording()) {
        // Comes before stop so that detection no longer sends samples to the writer while the file
        // is being finished.
        if (m_detection)
            m_detection->setAudioTap({});
        QString error;
        m_recorder->stop(&error);
        if (error.isEmpty())
            Q_EMIT message(tr("Recording saved — see Past Recordings."));
        else
            Q_EMIT message(tr("Couldn't save the recording: %1").arg(error));
        return true;
    }

    QSettings settings;
    const QString language = settings.value(QStringLiteral("detection/language")).toString();
    const bool onlyTranscript = settings.value(transcriptOnlyKey, false).toBool();
    QString title;
    // The title is taken from the live cue, then from the presentation's name, and is "Sermon" if
    // both are empty or there is no engine.
    if (m_engine) {
        if (const Cue *live = m_engine->live().liveCue(); live && !live->title.isEmpty())
            title = live->title;
        else
            title = m_engine->runningOrder().presentation().name;
    }
    if (title.isEmpty())
        title = tr("Sermon");

    QString error;
    if (!m_recorder->start(title, language, !onlyTranscript, &error)) {
        Q_EMIT message(tr("Couldn't start recording: %1").arg(error));
        return false;
    }
    if (m_detection) {
        // The tap is installed only when the recorder supplies a writer. The lambda holds a shared
        // pointer, which keeps the writer alive until the tap is replaced, even if the recorder
        // lets go of it.
        if (std::shared_ptr<WavFileWriter> writer = m_recorder->wavWriter())
            m_detection->setAudioTap(
                    [writer](const float *samples, size_t count) { writer->write(samples, count); });
    }
    // Forgetting the last cue lets the one already live become the first chapter of this session,
    // even if it was also the last one marked in the previous session.
    m_lastMarkedCueId.clear();
    noteLiveCue();
    // The transcript and the audio both come from detection, so it is started unless it is running
    // or about to run. Stopping a recording doesn't stop it again.
    if (m_detection && !m_detection->isListening() && !m_detection->isStartPending())
        m_detection->start();
    return true;
}

void SermonRecordingController::noteLiveCue()
{
    if (!m_recorder->isRecording() || !m_engine)
        return;
    const Cue *live = m_engine->live().liveCue();
    // liveChanged can arrive without a new cue, so a cue with the same id gets no second marker.
    // Going from A to nothing and back to A adds one marker, while A, B, A adds three.
    if (!live || live->id == m_lastMarkedCueId)
        return;
    m_lastMarkedCueId = live->id;
    m_recorder->addChapterMarker(live->title, QStringLiteral("cueChange"));
}

QString SermonRecordingController::elapsedLabel(double seconds)
{
    // Minutes are not split into hours: 3725 seconds gives "62:05", and 65.8 gives "01:05".
    const qint64 s = static_cast<qint64>(seconds);
    return QStringLiteral("%1:%2")
            .arg(s / 60, 2, 10, QLatin1Char('0'))
            .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// Safe to call at any time, as it only derives the display from current state; each widget is
// tested separately because any of them may be gone.
void SermonRecordingController::refresh()
{
    const bool recording = m_recorder->isRecording();
    const QColor colour = recording ? QColor(34, 197, 94) : QColor(255, 255, 255, 115);
    if (m_icon)
        m_icon->setPixmap(iconPixmap(recording ? QStringLiteral("stop.fill")
                                               : QStringLiteral("record.circle"),
                                     colour, 11));
    if (m_text) {
        m_text->setText(recording ? elapsedLabel(m_recorder->elapsedSeconds()) : tr("REC"));
        m_text->setStyleSheet(QStringLiteral("color:%1;").arg(colour.name(QColor::HexArgb)));
    }
    if (m_pill) {
        // While idle the tooltip follows the setting for the next session; while recording it
        // follows the running session's own hasAudio.
        if (!recording)
            m_pill->setToolTip(transcriptOnly()
                                       ? tr("Start transcript-only recording. Right-click for options.")
                                       : tr("Start sermon recording. Right-click for options."));
        else
            m_pill->setToolTip(m_recorder->session().hasAudio
                                       ? tr("Recording sermon — click to stop.")
                                       : tr("Recording transcript — click to stop."));
    }
}

void SermonRecordingController::showMenu(const QPoint &globalPosition)
{
    QMenu menu(m_pill);
    QAction *only = menu.addAction(tr("Transcript only (no audio)"));
    only->setObjectName(QStringLiteral("TranscriptOnlyAction"));
    only->setCheckable(true);
    only->setChecked(transcriptOnly());
    // The choice is read when a session starts, so it is locked while one is running.
    only->setEnabled(!m_recorder->isRecording());
    connect(only, &QAction::toggled, this, [this](bool on) {
        QSettings().setValue(transcriptOnlyKey, on);
        refresh();
    });
    menu.addSeparator();
    QAction *past = menu.addAction(tr("Past Recordings…"));
    past->setObjectName(QStringLiteral("PastRecordingsAction"));
    connect(past, &QAction::triggered, this, [this] {
        // The empty folder selects the default one. The dialog is modal to the pill's window, or
        // has no parent if the pill is gone, and deletes itself on closing.
        auto *dialog = new PastRecordingsDialog(m_pill ? m_pill->window() : nullptr, QString());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setModal(true);
        dialog->exec();
    });
    // Blocks until the menu closes, which is why the menu can live on the stack.
    menu.exec(globalPosition);
}

} // namespace qiv
