#pragma once

#include "model/clock.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace qiv {

// How well detection serves a service, as usage events: listening periods, each cue
// detection took and whether the operator let it stand or corrected it, every change of the
// live cue with who made it, and the speech engine's health. The main window feeds it from the
// controller's signals and the engine's live changes; sending and consent are Telemetry's.
// GUI thread only.
class DetectionQuality : public QObject
{
    Q_OBJECT

public:
    explicit DetectionQuality(QObject *parent = nullptr);

    static DetectionQuality &instance();

    void listeningStarted(const QString &engine, const QString &model, const QString &mode,
                          const QString &language);
    void listeningStopped(const QString &reason);
    void matched(int cueIndex, const QString &title, const QString &cueKind, double confidence);
    void cueChanged(int cueIndex, const QString &cueKind);
    void transcriptHeard();
    void engineHealth(double rtf, int drops, int emptyRounds, int reconnects);

    // Samples the engine health and calls engineHealth; set by the main window.
    std::function<void()> healthSampler;

    // Confidence as the events carry it: rounded half away from zero to two decimals.
    static double roundedConfidence(double value);

    // The clock of the events' times, the 8 s accept and the health samples (by default the
    // system's); a running timer starts again on it. It outlives this.
    void setClock(Clock &clock);
    bool isListening() const { return m_listeningSince.isValid(); }
    bool matchPending() const { return m_matchPending; }
    const ClockTimer &acceptTimer() const { return m_acceptTimer; }
    const ClockTimer &healthTimer() const { return m_healthTimer; }
    void acceptPending();

private:
    QDateTime now() const;
    void corrected(const QString &kind);
    void addSilence();
    void send(const QString &name, const QVariantMap &props);

    Clock *m_clock = &Clock::system();
    ClockTimer m_acceptTimer{Clock::system()};
    ClockTimer m_healthTimer{Clock::system()};
    bool m_matchPending = false;
    int m_lastMatchedCue = -1;
    double m_lastMatchConfidence = 0;
    QDateTime m_lastMatchAt;
    QString m_engine = QStringLiteral("unknown");
    QString m_model;
    QDateTime m_listeningSince;
    QDateTime m_silenceMark;
    QDateTime m_transcriptAt;
    QDateTime m_detectionMoveAt;
    int m_detectionCue = -1;
    int m_matches = 0;
    int m_corrections = 0;
    qint64 m_silentSeconds = 0;
};

} // namespace qiv
