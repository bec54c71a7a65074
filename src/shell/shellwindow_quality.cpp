// The main window feeds detection's quality events from the controller and the engine.

#include "detection/controller/detectioncontroller.h"
#include "detection/controller/detectionquality.h"
#include "engine/revozoruvengine.h"
#include "shell/shellwindow.h"
#include "ui/usagemode.h"

#include <QFileInfo>
#include <QSettings>
#include <QTimer>

#include <cmath>

namespace qiv {

namespace {

QString qualityKindName(CueKind kind)
{
    switch (kind) {
    case CueKind::song: return QStringLiteral("song");
    case CueKind::scripture: return QStringLiteral("scripture");
    case CueKind::media: return QStringLiteral("media");
    case CueKind::announcement: return QStringLiteral("announcement");
    case CueKind::sermon: return QStringLiteral("sermon");
    case CueKind::presentation: return QStringLiteral("presentation");
    case CueKind::lowerThird: return QStringLiteral("lowerThird");
    case CueKind::prayer: return QStringLiteral("prayer");
    case CueKind::offering: return QStringLiteral("offering");
    case CueKind::timer: return QStringLiteral("timer");
    default: return QStringLiteral("generic");
    }
}

} // namespace

// On start, gathers engine, model, target and language from the settings as they stand at that
// moment, so a change made while listening shows up in the next start's record. A stop needs none
// of these and returns early.
void ShellWindow::recordListeningChange(bool listening)
{
    if (!listening) {
        DetectionQuality::instance().listeningStopped(QStringLiteral("operator"));
        return;
    }
    QSettings settings;
    const QString engine
            = settings.value(QStringLiteral("detection/backend"), QStringLiteral("whisperkit"))
                      .toString();
    // Deepgram keeps this fixed name. Any other engine is named by its model file without folder
    // or last extension: "/models/base.en.bin" gives "base.en", and an unset path gives "none".
    QString model = QStringLiteral("nova");
    if (engine != QLatin1String("deepgram")) {
        const QString path = settings.value(QStringLiteral("detection/modelPath")).toString();
        model = path.isEmpty() ? QStringLiteral("none") : QFileInfo(path).completeBaseName();
    }
    DetectionQuality::instance().listeningStarted(
            engine, model, effectiveDetectionTarget(m_detectionTarget),
            settings.value(QStringLiteral("detection/language")).toString());
}

void ShellWindow::wireDetectionQuality()
{
    DetectionQuality &quality = DetectionQuality::instance();
    // The sampler is held by a shared instance rather than by this window, so it captures a
    // guarded pointer: once the controller is destroyed the pointer reads null and the sampler
    // does nothing.
    quality.healthSampler = [detection = QPointer<DetectionController>(m_detection)] {
        if (!detection)
            return;
        const EngineHealth health = detection->takeEngineHealth();
        // A sample with no activity is dropped, so idle stretches do not enter the figures as
        // zeros.
        if (health.activity == 0)
            return;
        // Rounded to two decimals: 0.3478 becomes 34.78, then 35, then 0.35.
        DetectionQuality::instance().engineHealth(std::round(health.rtf * 100.0) / 100.0,
                                                  health.drops, health.emptyFinals,
                                                  health.reconnects);
    };
    connect(m_detection, &DetectionController::listeningChanged, this,
            &ShellWindow::recordListeningChange);
    connect(m_detection, &DetectionController::jumped, this,
            [this](int cueIndex, int, double confidence) {
                const QList<Cue> &cues = m_engine->runningOrder().cues();
                // The index is checked against the running order as it is now, since at() must not
                // be given a position outside the list.
                if (cueIndex < 0 || cueIndex >= cues.size())
                    return;
                const Cue &cue = cues.at(cueIndex);
                DetectionQuality::instance().matched(cueIndex, cue.title,
                                                     qualityKindName(cue.kind), confidence);
            });
    connect(m_live, &LiveModel::liveChangedAfterOutputs, this, [this] {
        const int live = m_live->cueIndex();
        if (live < 0)
            return;
        // After the other listeners of this change, detection's own jump among them.
        QTimer::singleShot(0, this, [this, live] {
            // The live index was captured when the signal came, but the order is read when the
            // timer fires and may have shrunk since. Index 4 with four cues left is still
            // reported, with an empty kind.
            const QList<Cue> &cues = m_engine->runningOrder().cues();
            DetectionQuality::instance().cueChanged(
                    live, live < cues.size() ? qualityKindName(cues.at(live).kind) : QString());
        });
    });
    // The transcript itself is not passed on, just the fact that a final one arrived.
    connect(m_detection, &DetectionController::transcriptFinal, this,
            [] { DetectionQuality::instance().transcriptHeard(); });
}

} // namespace qiv
