/*
 * Connects the process-wide stream control centre to one window's engine and stream controller.
 * Requests come in from a cue going live or from the scene model and are handed to the centre;
 * what the centre decides returns through its executor hook and is carried out one event loop pass
 * later. In the other direction, controller and recorder signals are folded into a text key, and
 * the centre's listeners hear of a change only when that key differs from the last one. The
 * installed hooks are shared state, so a file-level pointer records which host owns them.
 */
#include "stream/panel/streamcontrolhost.h"

#include "engine/revozoruvengine.h"
#include "engine/scenemodel.h"
#include "recording/programrecorder.h"
#include "stream/engine/streamcontroller.h"
#include "stream/extras/streamextras.h"
#include "stream/panel/scenegolivequestion.h"
#include "stream/panel/streamcontrolbanner.h"

#include <QSettings>
#include <QTimer>
#include <QWidget>

namespace qiv {

namespace {

// The host whose hooks the centre holds; a later host replaces them, and only the one that
// installed them takes them back.
StreamControlHost *g_installed = nullptr;

} // namespace

// Counts Stopping as active, which the on-air test further down does not: a stream that is winding
// down is still active but no longer on air.
bool streamIsActive(const StreamController *controller)
{
    using Status = StreamController::Status;
    const Status status = controller ? controller->status() : Status::Idle;
    return status == Status::Starting || status == Status::Live || status == Status::Reconnecting
            || status == Status::Stopping;
}

// Read from the settings at each call, so a changed choice counts from the next stop. With no
// stored value the text is empty and the answer is false, which makes End stream flush the delay.
bool stopModeIsDrop()
{
    return QSettings().value(QStringLiteral("qiv.stream.delayStop")).toString()
           == QLatin1String("drop");
}

StreamControlHost::StreamControlHost(RevozoruvEngine *engine, StreamController *controller,
                                     QObject *parent)
    : QObject(parent)
    , m_centre(StreamControlCenter::instance())
    , m_engine(engine)
    , m_controller(controller)
{
    QWidget *window = qobject_cast<QWidget *>(parent);
    // The hooks live in the centre and can outlast this host, so they hold a guarded pointer and
    // check it before use.
    QPointer<StreamControlHost> self(this);
    // An action never runs inside the centre's own call: it waits for the next pass of the
    // event loop.
    m_centre->executor = [self](StreamAction action) {
        if (self)
            QTimer::singleShot(0, self.data(), [self, action] {
                if (self)
                    self->perform(action);
            });
    };
    m_centre->statusProvider = [self] {
        return self ? self->snapshot() : StreamControlCenter::Status();
    };
    g_installed = this;

    m_question = new SceneGoLiveQuestion(window, this);
    if (engine) {
        connect(&engine->scenes(), &SceneModel::streamControlRequested, this,
                &StreamControlHost::onStreamControlRequested);
        // The cue that is live already is noted as seen, so its trigger does not fire just because
        // the host was created.
        if (const Cue *cue = engine->live().liveCue())
            m_lastLiveCueId = cue->id;
        connect(&engine->live(), &LiveModel::liveChanged, this, &StreamControlHost::onLiveChanged);
    }
    if (controller) {
        connect(controller, &StreamController::statusChanged, this,
                &StreamControlHost::refreshStatusKey);
        connect(controller, &StreamController::healthChanged, this,
                &StreamControlHost::refreshStatusKey);
        if (ProgramRecorder *recorder = controller->recorder())
            connect(recorder, &ProgramRecorder::stateChanged, this,
                    &StreamControlHost::refreshStatusKey);
    }
    if (!m_centre->schedule().isEmpty())
        m_centre->ensureTicking();
    // The banner is given the window as parent, not this host, which is why the destructor deletes
    // it explicitly.
    m_banner = new StreamControlBanner(m_centre, window);
}

StreamControlHost::~StreamControlHost()
{
    // The window may have deleted the banner first; the QPointer is null then and the delete does
    // nothing.
    delete m_banner;
    if (g_installed == this) {
        m_centre->executor = {};
        m_centre->statusProvider = {};
        g_installed = nullptr;
    }
}

namespace {

bool onAir(const StreamController *controller)
{
    using Status = StreamController::Status;
    const Status status = controller ? controller->status() : Status::Idle;
    return status == Status::Starting || status == Status::Live || status == Status::Reconnecting;
}

} // namespace

bool StreamControlHost::isOnAir() const
{
    return onAir(m_controller);
}

bool StreamControlHost::isVerticalOnAir() const
{
    StreamExtras *extras = m_controller ? StreamExtras::of(m_controller) : nullptr;
    return extras && onAir(extras->verticalController());
}

StreamControlCenter::Status StreamControlHost::snapshot() const
{
    StreamControlCenter::Status status;
    if (!m_controller)
        return status;
    // A vertical stream on its own is on air too, so that End stream reaches it.
    status.onAir = isOnAir() || isVerticalOnAir();
    // Narrower than onAir: while the main stream is reconnecting, onAir is true and live is false.
    status.live = m_controller->status() == StreamController::Status::Live;
    const ProgramRecorder *recorder = m_controller->recorder();
    status.recording = recorder && recorder->state() == RecordingState::Recording;
    status.testMode = m_controller->isTestMode();
    status.delaySec = m_controller->delaySeconds();
    status.endingInSec = m_controller->endingInSeconds();
    for (const StreamDestinationHealth &row : m_controller->destinationHealth())
        status.destinations.append({row.name, row.state, row.onBackup});
    return status;
}

// Fires a cue's trigger once each time the live cue changes. A second signal for the same cue
// stops at the id check, but going from cue A to no cue and back to A fires A again, because the
// empty id is remembered in between.
void StreamControlHost::onLiveChanged()
{
    const Cue *cue = m_engine ? m_engine->live().liveCue() : nullptr;
    const QString id = cue ? cue->id : QString();
    if (id == m_lastLiveCueId)
        return;
    m_lastLiveCueId = id;
    if (cue && cue->streamTrigger && !cue->streamTrigger->actions.isEmpty())
        m_centre->request(cue->streamTrigger->actions,
                          StreamControlSource{StreamControlSource::Kind::cue, cue->title},
                          cue->streamTrigger->confirm);
}

void StreamControlHost::onStreamControlRequested()
{
    if (!m_engine || !m_engine->scenes().pendingStreamControl())
        return;
    // Taken as a copy, so the steps below don't depend on the pending request staying in place.
    // The flag on the next line is true for the macro kind; the other requests go on as the scene
    // kind with no label.
    const StreamControlRequest request = *m_engine->scenes().pendingStreamControl();
    const bool fromScene = request.source == StreamControlSource::Kind::macro;
    const StreamControlSource source
            = fromScene ? StreamControlSource{StreamControlSource::Kind::macro, request.label}
                        : StreamControlSource{StreamControlSource::Kind::scene, QString()};
    // Only the macro kind passes through the question, which returns the actions left to request.
    // If it leaves none, the centre is not called at all.
    const QList<StreamAction> remaining =
            fromScene ? m_question->filterGoLive(request.actions, request.label,
                                                 m_centre->alreadyHolds(StreamAction::goLive))
                      : request.actions;
    if (!remaining.isEmpty())
        m_centre->request(remaining, source, request.confirm);
}

// Runs from the event loop, so the state may have moved on since the centre decided. Each case
// therefore looks at the present state first, and an action that is already fulfilled does
// nothing.
void StreamControlHost::perform(StreamAction action)
{
    using Status = StreamController::Status;
    StreamController *controller = m_controller;
    if (!controller)
        return;
    switch (action) {
    case StreamAction::goLive: {
        // Looks at the main stream only: a vertical stream running by itself does not hold back Go
        // Live.
        if (isOnAir())
            break;
        // A stream that is still stopping would be cut short by a new one.
        if (controller->status() == Status::Stopping || controller->endingInSeconds()) {
            qWarning().noquote() << QStringLiteral("StreamControl: Go Live didn't start — %1")
                                            .arg(tr("the last stream is still ending."));
            break;
        }
        // An empty text means the start was accepted; any other text is the reason, which is
        // logged and also sent out through the controller's own failure signal.
        const QString error = startGoLive(controller);
        if (!error.isEmpty()) {
            qWarning().noquote() << QStringLiteral("StreamControl: Go Live didn't start — %1")
                                            .arg(error);
            Q_EMIT controller->failed(error);
        }
        break;
    }
    case StreamAction::endStream: {
        // Read once, so the main and the vertical stream are stopped with the same treatment of
        // the delay.
        const bool flushDelay = !stopModeIsDrop();
        if (isOnAir())
            controller->stop(flushDelay);
        StreamExtras::of(controller)->stopVertical(flushDelay);
        break;
    }
    case StreamAction::startRecording:
        if (ProgramRecorder *recorder = controller->recorder();
            recorder && recorder->state() != RecordingState::Recording)
            controller->startRecording();
        break;
    case StreamAction::stopRecording:
        if (ProgramRecorder *recorder = controller->recorder();
            recorder && recorder->state() == RecordingState::Recording)
            controller->stopRecording();
        break;
    }
    // Reached by every case, including those that changed nothing; the key comparison keeps such a
    // call silent.
    refreshStatusKey();
}

void StreamControlHost::refreshStatusKey()
{
    const StreamControlCenter::Status status = snapshot();
    QStringList destinations;
    for (const StreamControlCenter::DestinationState &d : status.destinations)
        destinations.append(d.name + QLatin1Char('=') + destinationStateWord(d.state)
                            + (d.onBackup ? QStringLiteral("+b") : QString()));
    // Main stream live, nothing recording, no test mode, no end time and no destinations gives
    // "1|1|0|0|-1|". The -1 keeps "no end time" apart from 0 seconds left. The destinations are
    // filled in last, so a percent sign and digit in a name can't be taken for a placeholder.
    const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6")
                                .arg(int(status.onAir))
                                .arg(int(status.live))
                                .arg(int(status.recording))
                                .arg(int(status.testMode))
                                .arg(status.endingInSec.value_or(-1))
                                .arg(destinations.join(QLatin1Char(',')));
    if (key == m_statusKey)
        return;
    // Stored before the signal goes out, so a listener that leads back here finds the key up to
    // date and does not set off a second round.
    m_statusKey = key;
    Q_EMIT m_centre->stateChanged();
}

} // namespace qiv
