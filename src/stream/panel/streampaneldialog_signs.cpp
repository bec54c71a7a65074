/*
 * Keeps the panel's page signs and holding screen buttons in step with the stream, the recorder,
 * the sound and the stored settings. Changes in the controller or the overlays, and clicks that
 * toggle a holding screen, all lead to one full refresh. That refresh gathers its input anew each
 * time and hands it to pageSignTexts(), so no sign state is carried over between calls.
 */
#include "stream/panel/streampaneldialog.h"

#include "audio/programaudiomix.h"
#include "engine/revozoruvengine.h"
#include "recording/programrecorder.h"
#include "speech/livecaptions.h"
#include "speech/streamcaptionstyle.h"
#include "stream/core/streamsecrets.h"
#include "stream/core/streamsettings.h"
#include "stream/engine/streamcontroller.h"
#include "stream/extras/streamextras.h"
#include "stream/panel/streamholdingsection.h"
#include "stream/panel/streampagesigns.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>

namespace qiv {

namespace {

// Every status except Idle and Error counts as on air. A null controller is off air, so callers
// may pass one unchecked.
bool controllerOnAir(const StreamController *controller)
{
    return controller && controller->status() != StreamController::Status::Idle
           && controller->status() != StreamController::Status::Error;
}

} // namespace

// Without a controller nothing is connected and no first refresh is made here. The engine may be
// missing too, in which case only the controller's signals are followed.
void StreamPanelDialog::connectPageSigns()
{
    if (!m_controller)
        return;
    connect(m_controller, &StreamController::healthChanged, this,
            &StreamPanelDialog::refreshPageSigns);
    connect(m_controller, &StreamController::statusChanged, this,
            &StreamPanelDialog::refreshPageSigns);
    if (RevozoruvEngine *engine = m_controller->engine())
        connect(&engine->overlays(), &OverlayModel::holdingScreenChanged, this,
                &StreamPanelDialog::refreshPageSigns);
    refreshPageSigns();
}

void StreamPanelDialog::refreshPageSigns()
{
    // Stops until there is one label for each page, so a refresh that comes early, while the panel
    // is still being built, does nothing.
    if (m_pageSigns.size() != StreamPanelModel::allPages().size())
        return;
    PageSignInput input;
    StreamController *vertical = nullptr;
    if (m_controller) {
        if (StreamExtras *extras = StreamExtras::of(m_controller))
            vertical = extras->verticalController();
        if (controllerOnAir(m_controller))
            input.statuses += m_controller->destinationHealth();
        if (ProgramRecorder *recorder = m_controller->recorder())
            input.recording = recorder->state() == RecordingState::Recording;
    }
    if (controllerOnAir(vertical)) {
        input.statuses += vertical->destinationHealth();
        input.verticalOnAir = true;
    }
    // The stored destinations are loaded only when neither controller gave a live status.
    if (input.statuses.isEmpty())
        input.destinations = loadStreamDestinations(streamSecretStore());
    if (ProgramAudioMix *mix = ProgramAudioMix::instance()) {
        input.muted = mix->settings().muted;
        if (!input.muted)
            input.loudness = mix->takeLoudnessReading().displayLoudness();
    }
    const StreamSettings settings = loadStreamSettings();
    input.height = settings.height;
    input.fps = settings.fps;
    input.captionTarget = LiveCaptions::instance()->target();
    input.captionStyle = streamCaptionStyle();
    const QSettings stored;
    input.testMode = stored.value(QStringLiteral("qiv.stream.testMode")).toBool();
    input.delaySeconds = stored.value(QStringLiteral("qiv.stream.delaySeconds")).toInt();

    // The texts are matched to the labels by index, so pageSignTexts() must return at least one
    // per label, in page order.
    const QStringList signs = pageSignTexts(input);
    for (int i = 0; i < m_pageSigns.size(); ++i)
        m_pageSigns.at(i)->setText(signs.at(i));

    RevozoruvEngine *engine = m_controller ? m_controller->engine() : nullptr;
    const std::optional<HoldingScreen> up =
            engine ? engine->overlays().holdingScreen() : std::optional<HoldingScreen>();
    for (int i = 0; i < m_holdingButtons.size(); ++i) {
        // Button i stands for kind i, so the buttons must be in the order of
        // HoldingScreens::kinds. With no screen up, all are unchecked.
        const bool checked = up && up->kind == HoldingScreens::kinds.at(i);
        m_holdingButtons.at(i)->setChecked(checked);
        m_holdingButtons.at(i)->setToolTip(holdingButtonTooltip(checked));
    }
}

// The refresh runs even without m_holding, so a button that flipped itself on the click is set
// back to the real state.
void StreamPanelDialog::toggleHoldingScreen(HoldingScreen::Kind kind)
{
    if (m_holding)
        m_holding->toggleScreen(kind);
    refreshPageSigns();
}

} // namespace qiv
