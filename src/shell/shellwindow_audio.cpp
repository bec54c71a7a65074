/*
 * Connects the main window to the audio side: failures and device fallbacks become status bar
 * messages or toasts, and a change of live cue starts that cue's sound. LiveModel::liveChanged
 * runs checkLiveCueAudio, which compares cue ids and hands a new cue's trigger to playCueAudio.
 * That method picks between AudioPlayout and AudioEngine, so playback failures of both are
 * reported in the same words.
 */
#include "shell/shellwindow.h"
#include "model/mediasource.h"

#include "audio/audioengine.h"
#include "audio/audioplayout.h"
#include "audio/audiorouter.h"
#include "audio/mediadecoder.h"
#include "audio/playeraudioroute.h"
#include "engine/revozoruvengine.h"
#include "ui/toasthost.h"

#include <QStatusBar>

namespace qiv {

// Run this once: a second call would connect the lambdas again, and each notice would be handled
// twice.
void ShellWindow::buildAudioWiring()
{
    AudioEngine *audio = AudioEngine::instance();
    connect(m_live, &LiveModel::liveChanged, this, &ShellWindow::checkLiveCueAudio);
    connect(audio, &AudioEngine::busFailed, this, [this](const QString &name, const QString &detail) {
        statusBar()->showMessage(tr("Audio — %1: %2").arg(name, detail), 6000);
    });
    const auto playbackFailed = [this](const QString &name) {
        statusBar()->showMessage(
                tr("Couldn’t play “%1” — the audio file is missing or can’t be read.").arg(name),
                8000);
    };
    connect(audio, &AudioEngine::playbackFailed, this, playbackFailed);
    connect(AudioPlayout::instance(), &AudioPlayout::playbackFailed, this, playbackFailed);
    connect(AudioRouter::instance(), &AudioRouter::fohFallbackChanged, this, [this](bool fellBack) {
        if (fellBack)
            statusBar()->showMessage(tr("The front-of-house audio device isn’t connected — sound "
                                        "is playing on this PC’s default output."),
                                     10000);
    });
    // m_toasts is tested when the signal arrives, so the toast host may be created after this
    // call.
    connect(PlayerAudioRoute::instance(), &PlayerAudioRoute::soundUnavailable, this, [this] {
        if (m_toasts)
            m_toasts->show(ToastHost::Kind::Warning,
                           tr("No sound output device — videos and audio play without sound. "
                              "Sound comes back by itself when a device is connected."));
    });
    // The active venue's routing and room model; this also builds the routing plan.
    buildVenueWiring();
}

void ShellWindow::checkLiveCueAudio()
{
    const Cue *live = m_live->liveCue();
    const QString cueId = live ? live->id : QString();
    if (cueId == m_lastLiveCueId)
        return;
    // Stored as empty when nothing is live. Moving between slides of one cue therefore doesn't
    // restart its sound, but taking the same cue again after nothing was live does.
    m_lastLiveCueId = cueId;
    if (live && live->audioTrigger)
        playCueAudio(*live->audioTrigger);
}

void ShellWindow::playCueAudio(const AudioTrigger &trigger)
{
    if (trigger.mediaAssetID.isEmpty() && trigger.translationChannels.isEmpty())
        return;
    if (trigger.translationChannels.isEmpty()) {
        if (const MediaAsset *asset = m_engine->mediaModel().findAsset(trigger.mediaAssetID)) {
            AudioPlayout::instance()->play(*asset);
            return;
        }
    }
    // Reached with translation channels, or when the asset isn't found. The playout stops first so
    // that its sound doesn't run under the engine's cue; an unknown asset id resolves to an empty
    // QUrl.
    AudioPlayout::instance()->stop();
    AudioEngine::instance()->playCue(trigger, [this](const QString &assetId) {
        const MediaAsset *asset = m_engine->mediaModel().findAsset(assetId);
        return asset ? QUrl::fromLocalFile(localPathFromSource(asset->url)) : QUrl();
    });
}

} // namespace qiv
