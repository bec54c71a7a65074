/*
 * Turns listening periods, matches and cue changes into telemetry events, with at most one match
 * pending a verdict at a time. matched() opens that pending state and starts an 8 s timer;
 * acceptPending() closes it as accepted, while corrected() closes it as corrected or, given an
 * empty kind, with no verdict. Counters and silence add up from listeningStarted() to
 * listeningStopped(), which reports them and marks the period as ended. Times come from the
 * replaceable clock, so that waits and time stamps agree.
 */
#include "detection/controller/detectionquality.h"

#include "telemetry/telemetry.h"

#include <cmath>

namespace qiv {

DetectionQuality::DetectionQuality(QObject *parent)
    : QObject(parent)
{
    m_acceptTimer.setSingleShot(true);
    m_acceptTimer.setInterval(8000);
    m_acceptTimer.callOnTimeout([this] { acceptPending(); });
    m_healthTimer.setInterval(300000);
    m_healthTimer.callOnTimeout([this] {
        if (healthSampler)
            healthSampler();
    });
}

void DetectionQuality::setClock(Clock &clock)
{
    m_clock = &clock;
    for (ClockTimer *timer : {&m_acceptTimer, &m_healthTimer}) {
        // Read before the clock is swapped, so that only a timer that was running is started
        // again; an idle accept timer must stay idle.
        const bool running = timer->isActive();
        timer->setClock(clock);
        if (running)
            timer->start();
    }
}

DetectionQuality &DetectionQuality::instance()
{
    static DetectionQuality quality;
    return quality;
}

QDateTime DetectionQuality::now() const
{
    return m_clock->wallNow();
}

double DetectionQuality::roundedConfidence(double value)
{
    // Adding half a unit away from zero and then truncating does the rounding: 0.876 gives 87.6 +
    // 0.5 = 88.1, cut to 88, so 0.88. The negative branch mirrors this.
    const double scaled = value * 100.0 + (value < 0 ? -0.5 : 0.5);
    return std::trunc(scaled) / 100.0;
}

void DetectionQuality::send(const QString &name, const QVariantMap &props)
{
    Telemetry::instance().track(name, props);
}

void DetectionQuality::listeningStarted(const QString &engine, const QString &model,
                                        const QString &mode, const QString &language)
{
    m_engine = engine;
    m_model = model;
    m_listeningSince = now();
    // An invalid mark makes addSilence() measure the first gap from the start of listening.
    m_silenceMark = QDateTime();
    m_matches = 0;
    m_corrections = 0;
    m_silentSeconds = 0;
    if (healthSampler)
        m_healthTimer.start(300000);
    send(QStringLiteral("detect_start"),
         {{QStringLiteral("engine"), engine},
          {QStringLiteral("model"), model},
          {QStringLiteral("mode"), mode},
          {QStringLiteral("lang"), language.isEmpty() ? QStringLiteral("auto") : language}});
}

void DetectionQuality::listeningStopped(const QString &reason)
{
    // A stop without a start, or a second stop, sends nothing.
    if (!m_listeningSince.isValid())
        return;
    m_healthTimer.stop();
    // One last sample, taken while the period still counts as listening and ahead of the stop
    // event.
    if (healthSampler)
        healthSampler();
    // A match still pending at the stop gets neither an accept nor a correction event, as its 8 s
    // were not completed.
    corrected(QString());
    addSilence();
    const QDateTime t = now();
    send(QStringLiteral("detect_stop"),
         {{QStringLiteral("engine"), m_engine},
          {QStringLiteral("reason"), reason},
          {QStringLiteral("listen_s"), m_listeningSince.secsTo(t)},
          {QStringLiteral("matches"), m_matches},
          {QStringLiteral("corrections"), m_corrections},
          {QStringLiteral("silent_s"), m_silentSeconds}});
    // Cleared only after addSilence() and the event have used it; isListening() is false from here
    // on.
    m_listeningSince = QDateTime();
    Telemetry::instance().flush();
}

void DetectionQuality::matched(int cueIndex, const QString &title, const QString &cueKind,
                               double confidence)
{
    // Must run before the mark moves to this match, or the gap just ended would measure as zero.
    addSilence();
    const QDateTime t = now();
    m_silenceMark = t;
    ++m_matches;
    // A new match within the 8 s counts as a correction of the previous one. It is called before
    // the m_lastMatch fields are overwritten, so the event carries the earlier match's confidence
    // and age.
    corrected(QStringLiteral("redetect"));
    QVariantMap props{{QStringLiteral("engine"), m_engine},
                      {QStringLiteral("model"), m_model},
                      {QStringLiteral("conf"), roundedConfidence(confidence)},
                      {QStringLiteral("cue_kind"), cueKind},
                      {QStringLiteral("cue_hash"), Telemetry::hashText(title)}};
    if (m_transcriptAt.isValid()) {
        const qint64 latency = m_transcriptAt.msecsTo(t);
        // A latency that is negative or a minute or longer is left out of the event rather than
        // clamped.
        if (latency >= 0 && latency <= 59999)
            props.insert(QStringLiteral("latency_ms"), latency);
    }
    // The title in clear goes out only when Telemetry allows it; the hash above is sent either
    // way.
    if (Telemetry::includesTitles())
        props.insert(QStringLiteral("title"), title);
    send(QStringLiteral("detect_match"), props);
    m_matchPending = true;
    m_lastMatchedCue = cueIndex;
    m_lastMatchConfidence = confidence;
    m_lastMatchAt = t;
    // Lets cueChanged() recognise the cue move that follows from this match.
    m_detectionCue = cueIndex;
    m_detectionMoveAt = t;
    m_acceptTimer.start(8000);
}

void DetectionQuality::acceptPending()
{
    // Makes a call without a pending match harmless, so each match is accepted at most once.
    if (!m_matchPending)
        return;
    m_matchPending = false;
    send(QStringLiteral("detect_accept"),
         {{QStringLiteral("engine"), m_engine},
          {QStringLiteral("model"), m_model},
          {QStringLiteral("conf"), roundedConfidence(m_lastMatchConfidence)}});
}

void DetectionQuality::corrected(const QString &kind)
{
    if (!m_matchPending)
        return;
    m_matchPending = false;
    m_acceptTimer.stop();
    // An empty kind only withdraws the pending match: the timer is stopped, but nothing is counted
    // or sent.
    if (kind.isEmpty())
        return;
    ++m_corrections;
    send(QStringLiteral("detect_correct"),
         {{QStringLiteral("engine"), m_engine},
          {QStringLiteral("model"), m_model},
          {QStringLiteral("conf"), roundedConfidence(m_lastMatchConfidence)},
          {QStringLiteral("since_ms"), m_lastMatchAt.msecsTo(now())},
          {QStringLiteral("kind"), kind}});
}

void DetectionQuality::cueChanged(int cueIndex, const QString &cueKind)
{
    // Detection gets the credit only for a move to the matched cue less than 1500 ms after
    // matched(). A move to that cue after 1499 ms is detection's, after 1500 ms the operator's,
    // and a move to another cue is the operator's at once.
    const bool byDetection = cueIndex == m_detectionCue && m_detectionMoveAt.isValid()
                             && m_detectionMoveAt.msecsTo(now()) < 1500;
    const QString source = byDetection ? QStringLiteral("detection") : QStringLiteral("operator");
    send(QStringLiteral("cue_change"),
         {{QStringLiteral("source"), source}, {QStringLiteral("cue_kind"), cueKind}});
    // An operator move to the matched cue itself does not contradict the match, so it stays
    // pending.
    if (!byDetection && m_matchPending && cueIndex != m_lastMatchedCue)
        corrected(QStringLiteral("manual"));
}

void DetectionQuality::transcriptHeard()
{
    m_transcriptAt = now();
}

void DetectionQuality::engineHealth(double rtf, int drops, int emptyRounds, int reconnects)
{
    send(QStringLiteral("engine_health"),
         {{QStringLiteral("engine"), m_engine},
          {QStringLiteral("model"), m_model},
          {QStringLiteral("rtf"), rtf},
          {QStringLiteral("drops"), drops},
          {QStringLiteral("empty_rounds"), emptyRounds},
          {QStringLiteral("reconnects"), reconnects}});
}

void DetectionQuality::addSilence()
{
    const QDateTime from = m_silenceMark.isValid() ? m_silenceMark : m_listeningSince;
    if (!from.isValid())
        return;
    const qint64 seconds = from.secsTo(now());
    // Gaps of 30 s or less are ignored, longer ones count in full. Matches at 20 s and 65 s and a
    // stop at 80 s give gaps of 20, 45 and 15 s, so 45 s of silence.
    if (seconds > 30)
        m_silentSeconds += seconds;
}

} // namespace qiv
