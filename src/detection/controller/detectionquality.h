#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

class QTimer;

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
    using Clock = std::function<QDateTime()>;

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

    // Tests: the clock (UTC) and the timers.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    bool isListening() const { return m_listeningSince.isValid(); }
    bool matchPending() const { return m_matchPending; }
    QTimer *acceptTimer() const { return m_acceptTimer; }
    QTimer *healthTimer() const { return m_healthTimer; }
    void acceptPending();

private:
    QDateTime now() const;
    void corrected(const QString &kind);
    void addSilence();
    void send(const QString &name, const QVariantMap &props);

    QTimer *m_acceptTimer = nullptr;
    QTimer *m_healthTimer = nullptr;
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
    Clock m_clock;
};

} // namespace qiv
