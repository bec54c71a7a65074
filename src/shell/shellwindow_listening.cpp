// Listening in the main window: the speech back end's choice and fallbacks, the listening,
// matcher and operator-microphone pills and the detection microphone banner.

#include "shell/shellwindow.h"

#include "audio/livelevelmeter.h"
#include "detection/controller/detectioncontroller.h"
#include "detection/lyrics/lyricscorer.h"
#include "detection/ui/audioinputchoice.h"
#include "detection/ui/detectioninputdevices.h"
#include "shell/detectionmicbanner.h"
#include "shell/listenpills.h"
#include "shell/operatorvoicecontroller.h"
#include "shell/statuspill.h"
#include "workspaces/outputpanel.h"
#include "speech/operatormicsession.h"
#include "speech/speechmodels.h"
#include "speech/transcriber.h"
#include "ui/icons.h"
#include "ui/labels.h"
#include "ui/toasthost.h"

#include <QLabel>
#include <QLoggingCategory>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>

#include <optional>

namespace qiv {

namespace {

Q_LOGGING_CATEGORY(lcListening, "qiv.shell.listening")

} // namespace

// Marks the default as settled on the first run. Both paths return false, and the stored back end
// isn't touched here.
bool ShellWindow::chooseDetectionBackend(QSettings &settings)
{
    // A new installation listens on this computer. Room audio goes to a cloud service only
    // once the operator chooses that back end in the detection settings, never by default.
    const QString doneKey = QStringLiteral("detection/cloudSpeechDefault30");
    if (settings.value(doneKey, false).toBool())
        return false;
    settings.setValue(doneKey, true);
    return false;
}

// Moves this session from the cloud to the on-device back end and leaves the stored choice as it
// was. It does nothing unless the stored back end is "deepgram", so a late signal can't override
// an on-device choice.
void ShellWindow::onCloudUnreachable()
{
    QSettings settings;
    if (settings.value(QStringLiteral("detection/backend")).toString() != QLatin1String("deepgram"))
        return;
    qCInfo(lcListening) << "detection: cloud unreachable -- carrying on on-device";
    // setBackend comes before the setting is written back. In the other order, anything setBackend
    // stores would replace "deepgram", and the next start would stay on this computer.
    m_detection->setBackend(QStringLiteral("whisperkit"));
    // The next start tries the cloud first again.
    QSettings().setValue(QStringLiteral("detection/backend"), QStringLiteral("deepgram"));
    if (m_toasts)
        m_toasts->show(ToastHost::Kind::Warning,
                       tr("Cloud detection can’t be reached. QIV is detecting on this computer "
                          "and tries the cloud again next time it opens."));
}

// Switches to a faster speech model when the present one falls behind. A model the operator chose
// and a low-resource language are left alone, and no setting is written until a different model
// has been found.
void ShellWindow::onModelTooSlow()
{
    QSettings settings;
    if (settings.value(QStringLiteral("detection/modelOperatorChose"), false).toBool())
        return;
    const QString language = settings.value(QStringLiteral("detection/language")).toString();
    if (isLowResourceLanguage(language))
        return;
    // The flag is first set on a local copy, to ask which model would be picked if turbo were
    // ruled out. No path, or a path that is still turbo, means there is nothing to switch to.
    ModelChoice choice = buildModelChoice(language);
    choice.turboTooSlow = true;
    const QString path = modelChoiceForLanguage(choice);
    if (path.isEmpty() || path.contains(QLatin1String("large-v3-turbo")))
        return;
    settings.setValue(QStringLiteral("detection/turboTooSlow"), true);
    settings.setValue(QStringLiteral("detection/modelPath"), path);
    // Settings are written out before the reload, so that a back end reading them at that point
    // finds the new path. The time noted below makes updateListenPill treat the switch as recent.
    settings.sync();
    m_lastModelSwitch = QDateTime::currentDateTimeUtc();
    m_detection->reloadBackend();
    statusBar()->showMessage(
            tr("This PC fell behind with Large v3 Turbo, so QIV switched to the faster model."),
            12000);
}

// Needs m_detection to exist and should run once, as a second call would double the connections
// and create another timer. Nearly everything ends in updateListenPill, which reads the whole
// state again instead of relying on what the signal carried.
void ShellWindow::connectListening()
{
    connect(m_detection, &DetectionController::cloudUnreachable, this,
            &ShellWindow::onCloudUnreachable);
    connect(m_detection, &DetectionController::modelTooSlow, this, &ShellWindow::onModelTooSlow);

    // The age of the last words and the input level change without a signal of their own, so the
    // pill is refreshed once a second, but only while listening.
    m_statusTimer = new QTimer(this);
    m_statusTimer->setInterval(1000);
    connect(m_statusTimer, &QTimer::timeout, this, &ShellWindow::updateListenPill);
    connect(m_detection, &DetectionController::listeningChanged, this, [this](bool on) {
        if (on)
            m_statusTimer->start();
        else
            m_statusTimer->stop();
        // Called after a stop as well: the timer is off by then, and the pill would otherwise keep
        // its last listening look.
        updateListenPill();
    });
    connect(m_detection, &DetectionController::demoModeChanged, this,
            &ShellWindow::updateListenPill);
    connect(m_detection, &DetectionController::modelPreparing, this,
            &ShellWindow::updateListenPill);
    connect(m_detection, &DetectionController::micLostChanged, this, [this](bool lost) {
        updateListenPill();
        // The loss can also be cleared because listening ended, and then nothing is back, so the
        // message needs both conditions.
        if (!lost && m_detection->isListening())
            statusBar()->showMessage(tr("Detection microphone back — listening again"), 8000);
    });
    connect(m_detection, &DetectionController::chosenInputBack, this, [this] {
        if (m_toasts)
            m_toasts->show(ToastHost::Kind::Success,
                           tr("Detection microphone back — listening again"));
        updateListenPill();
    });
    connect(m_detection, &DetectionController::confidenceChanged, this,
            [this](double confidence) {
                const DetectionStatus status = m_detection->statusSnapshot();
                updateMatcherPill(m_detection->isListening() && !status.micProblem
                                          && !status.fallbackSilent,
                                  confidence);
            });
    // Gives the pill its right look before the first signal arrives.
    updateListenPill();
}

// Redraws everything that tells the listening state: pill, level meter, input warning, matcher
// pill, microphone banner, transcript pane and start button. All start from one status snapshot,
// so they don't contradict each other. It can be called at any time and returns early without a
// pill or detection; once the pill exists, its inner labels are used without a test.
void ShellWindow::updateListenPill()
{
    if (!m_listenPill || !m_detection)
        return;
    const DetectionStatus status = m_detection->statusSnapshot();
    const ListenState state = status.state();
    const bool micLost = state == ListenState::micLost;
    // Recent means under 120 seconds: 119 seconds after a switch it still counts, at 120 it no
    // longer does. The time is invalid until a switch has happened.
    const bool recentSwitch = m_lastModelSwitch.isValid()
                              && m_lastModelSwitch.secsTo(QDateTime::currentDateTimeUtc()) < 120;
    // The chosen input by the name the system gives it, also when it was chosen in Preferences
    // (which keeps only its id); the device list is read only when the name is shown.
    const bool nameShown = state == ListenState::silentInput || status.micProblem
                           || status.onFallbackInput;
    const QString inputName = nameShown ? DetectionInputDevices::chosenInputName() : QString();
    // A lost fallback input is not the chosen one.
    const QString lostName = status.onFallbackInput ? QString() : inputName;
    ListenPillLook look = listenPillLook(state, status.active, recentSwitch,
                                         micLost ? lostName : inputName);

    m_listenText->setText(look.text);
    setStyleSheetWhenChanged(m_listenText, pillTextStyle(look.colour));
    m_listenIcon->setPixmap(iconPixmap(look.iconName, look.colour, 11));
    // The meter and the icon share one place, and exactly one of them is set visible. A lost
    // microphone has no level to show, so it gets the icon.
    const bool meter = status.active && !micLost;
    m_levelMeter->setVisible(meter);
    m_listenIcon->setVisible(!meter);

    // The input check, only while listening.
    bool warn = false;
    if (status.active && m_detection->isListening()) {
        const VoiceBandSummary band = m_detection->bandWindow().summary();
        // The voice band share is passed on only when there is one. nullopt keeps "not measured"
        // apart from a measured share of 0.
        const InputHealth health = m_detection->levelWindow().health(
                band.hasShare ? std::optional(band.share) : std::nullopt);
        // Relies on the order of the enum: verdicts after good are problems, and one placed before
        // good gives no warning.
        if (health.verdict > InputHealth::good) {
            warn = true;
            const QString text = QString(inputCheckHeadlineText(health.verdict)
                                         + QLatin1Char(' ') + inputCheckAdviceText(health.verdict))
                                         .trimmed();
            // The pill names the input; the device list of the settings page is not here.
            m_inputWarning->setToolTip(state == ListenState::silentInput ? look.toolTip : text);
            // Only the plain listening state gives up its own tooltip; the other states have
            // something more pressing to say there.
            if (state == ListenState::listening)
                look.toolTip = text + QLatin1Char(' ') + tr("Click to stop.");
        }
    }
    // Set outside the block, so that a warning disappears when listening stops.
    m_inputWarning->setVisible(warn);

    QString age;
    // Without a start time, or with the microphone lost, the age stays empty and its label is
    // hidden below.
    if (status.active && status.startedAt.isValid() && !micLost)
        age = detectionStatusText(status.lastWordsAt, status.now);
    m_listenAge->setText(age);
    setStyleSheetWhenChanged(m_listenAge, QStringLiteral("color:%1;background:transparent;")
                                                  .arg(fadedColour(look.colour, 0.75)));
    m_listenAge->setVisible(!age.isEmpty());

    // The #ListenPill selector matches the widget's object name and keeps the border off the
    // labels inside. Renaming the widget would lose this style.
    setStyleSheetWhenChanged(
            m_listenPill,
            QStringLiteral("#ListenPill{background:%1;border:1px solid #2A2A2A;border-radius:9px;}")
                    .arg(state == ListenState::idle ? QStringLiteral("#ff1a1a1a")
                                                    : fadedColour(look.colour, 0.15)));
    // The pill names the engine that listens.
    QString toolTip = look.toolTip;
    // There may be no transcriber, or one without a name; the tooltip then has no engine line.
    if (Transcriber *transcriber = m_detection->transcriber()) {
        const QString engine = transcriber->engineName();
        if (!engine.isEmpty())
            toolTip += QLatin1Char('\n') + tr("Engine: %1").arg(engine);
    }
    m_listenPill->setToolTip(toolTip);
    m_listenPill->setAccessibleName(look.text);

    // Passes 0 because there is no new score here. The matcher pill then stays only while the
    // listening period holds a valid match; a bare score from confidenceChanged is cleared by this
    // call.
    updateMatcherPill(status.active && !micLost, 0);

    if (m_micBanner)
        m_micBanner->setMessage(DetectionMicBanner::messageFor(
                status.micProblem, status.active, status.onFallbackInput, status.fallbackSilent,
                inputName));
    // The banner, the START button and the transcript pane tell the same story.
    if (auto *panel = m_outputPanel ? m_outputPanel->findChild<OutputPanel *>() : nullptr) {
        // Both setters run on every refresh, with false as well as true, so a cleared problem also
        // leaves the transcript pane. The lost name is empty on a fallback input, while the silent
        // text uses the chosen input's name.
        panel->setTranscriptMicLost(status.micProblem, lostInputText(lostName));
        panel->setTranscriptSilentInput(state == ListenState::silentInput,
                                        silentInputText(inputName));
    }
    // A start still pending counts as on, so the button agrees with the pill, where a click would
    // cancel that start.
    if (m_startButton)
        syncStartButton(m_detection->isListening() || m_detection->isStartPending());
}

// One click toggles listening, with two special cases: a pending start is cancelled, and listening
// with a lost or silent input is restarted instead of stopped.
void ShellWindow::onListenPillClicked()
{
    if (!m_detection)
        return;
    if (m_detection->isListening()) {
        const DetectionStatus status = m_detection->statusSnapshot();
        if (status.micProblem || status.fallbackSilent) {
            // Detection still counts as listening although its input is gone, so it is stopped
            // before it is started again.
            m_detection->stop(QStringLiteral("operator: retry lost mic"));
            m_detection->start();
        } else {
            m_detection->stop(QStringLiteral("operator: status pill"));
        }
    } else if (m_detection->isStartPending()) {
        m_detection->stop(QStringLiteral("operator: status pill"));
    } else {
        m_detection->start();
    }
}

// Shows how sure the matcher is, or hides the pill. The confidence passed in is only a fallback: a
// valid match in the listening period replaces it.
void ShellWindow::updateMatcherPill(bool enabled, double confidence)
{
    if (!m_matcherPill || !m_detection)
        return;
    const ListeningPeriod &period = m_detection->listeningPeriod();
    bool song = true;
    double minimum = m_detection->liveMinMatchConfidence();
    double ratio = confidenceToVoteRatio(minimum);
    // All four values come from the same match. Mixing its score with the threshold now set could
    // give a level that the match never had.
    if (period.matchValid) {
        confidence = period.matchScore;
        song = period.matchIsLead;
        ratio = period.matchRatio;
        minimum = period.matchThreshold;
    }
    // Tested after the replacement above: a call with 0 and no valid match hides the pill, while a
    // call with 0 and a match score of 0.8 shows it.
    if (!enabled || confidence < 0.05) {
        m_matcherPill->hide();
        return;
    }
    m_matcherPill->show();
    const MatchCertainty level = matchConfidenceLevel(confidence, song, ratio, minimum);
    const MatcherPillLook look = matcherPillLook(level, song, confidence, ratio, minimum);
    m_matcherText->setText(look.word);
    setStyleSheetWhenChanged(m_matcherText, pillTextStyle(look.colour));
    m_matcherIcon->setPixmap(iconPixmap(look.iconName, look.colour, 11));
    setStyleSheetWhenChanged(m_matcherPill, look.background);
    m_matcherPill->setToolTip(look.toolTip);
    m_matcherPill->setAccessibleName(tr("Detection confidence"));
    // The last % has no digit after it and stays as text, so a percent of 80 ends the description
    // in "80%".
    m_matcherPill->setAccessibleDescription(
            QStringLiteral("%1, %2%").arg(look.word).arg(look.percent));
}

// Redraws the operator microphone pill from the session's present state. Loading counts as active
// and is also passed by itself, so the look can tell the two apart.
void ShellWindow::updateOperatorMicPill()
{
    if (!m_opMicPill || !m_voice)
        return;
    const OperatorMicSession *mic = m_voice->mic();
    const std::optional<OperatorMicSession::Failure> failure = mic->lastFailure();
    const bool active = mic->isRunning() || mic->isLoading();
    // -1 stands for no failure; a real one is passed as its enum number, so no Failure value may
    // be -1.
    const OperatorMicPillLook look
            = operatorMicPillLook(active, mic->isLoading(), failure ? int(*failure) : -1);
    m_opMicIcon->setPixmap(iconPixmap(QStringLiteral("mic.circle"), look.colour, 11));
    m_opMicText->setText(look.text);
    setStyleSheetWhenChanged(m_opMicText, pillTextStyle(look.colour));
    setStyleSheetWhenChanged(m_opMicPill, look.pillStyle);
    m_opMicPill->setToolTip(look.toolTip);
}

void ShellWindow::onOperatorMicPillClicked()
{
    if (!m_voice)
        return;
    OperatorMicSession *mic = m_voice->mic();
    // A click while loading stops the session too, so the operator needn't wait for loading to
    // end. The pill isn't redrawn here; that is left to updateOperatorMicPill.
    if (mic->isRunning() || mic->isLoading())
        mic->stop();
    else
        mic->start();
}

} // namespace qiv
