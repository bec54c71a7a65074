#pragma once

#include "engine/countdown.h"
#include "engine/holdingscreen.h"
#include "engine/lane.h"
#include "engine/routes.h"
#include "model/clock.h"
#include "model/cue.h"

#include <QHash>
#include <QSet>
#include <QObject>
#include <QString>

#include <optional>

namespace qiv {

// What shows over the slides and the switches of the outputs: the quick screen, the holding
// screen, the presenter countdown and the lane table. In memory only; owned by the engine,
// which adds what the live state makes of a change. GUI thread.
class OverlayModel : public QObject
{
    Q_OBJECT

public:
    explicit OverlayModel(QObject *parent = nullptr);

    // The countdown's deadline is set on the system clock until setClock.
    void setClock(Clock &clock) { m_clock = &clock; }

    bool quickScreenActive() const { return m_quickScreenActive; }
    QString quickScreenMessage() const { return m_quickScreenMessage; }
    MessageRoute quickScreenMode() const { return m_quickScreenMode; }
    // Puts the trimmed message up where mode says; false, and nothing changed, for an empty one.
    bool showQuickScreen(const QString &message, MessageRoute mode);
    // False, and nothing changed, when the quick screen is not up.
    bool dismissQuickScreen();
    // Where the quick screen that is up shows from now on.
    void setQuickScreenMode(MessageRoute mode);
    // The quick screen as a scene snapshot kept it: up with the trimmed message (when not empty)
    // or taken down. False when nothing was touched.
    bool restoreQuickScreen(bool active, const QString &message, MessageRoute mode);

    const std::optional<HoldingScreen> &holdingScreen() const { return m_holdingScreen; }
    // Nothing when an equal holding screen is already up.
    void setHoldingScreen(const HoldingScreen &screen);
    void clearHoldingScreen();

    const Countdown &countdown() const { return m_countdown; }
    // Nothing for seconds <= 0; the deadline is in local time on the clock's wall.
    void startCountdown(int seconds, MessageRoute mode, const QString &label);
    // Announces also when nothing was running.
    void stopCountdown();

    const QHash<Lane, LaneState> &lanes() const { return m_lanes; }
    // The lane's entry of the table, or all switches off.
    LaneState laneState(Lane l) const { return m_lanes.value(l); }
    // Replaces the whole table; announces only a change.
    void setLanes(const QHash<Lane, LaneState> &lanes);
    // Whether the lane carries output with liveCue live (none: nothing is live) and the
    // audience blanked or not: the cue's lanes (0 and 1 without any), mute, bypass and solo.
    bool isLaneLive(Lane l, const Cue *liveCue, bool blank) const;

public Q_SLOTS:
    // Reachable by name, as queued callers and the panels' buttons use them.
    void toggleLaneMute(qiv::Lane l);
    void toggleLaneSolo(qiv::Lane l);

Q_SIGNALS:
    void quickScreenChanged();
    void holdingScreenChanged();
    void countdownChanged();
    void lanesChanged();

private:
    void setLaneState(Lane l, const LaneState &state);

    Clock *m_clock = &Clock::system();
    bool m_quickScreenActive = false;
    QString m_quickScreenMessage;
    MessageRoute m_quickScreenMode = MessageRoute::stage;
    std::optional<HoldingScreen> m_holdingScreen;
    Countdown m_countdown;
    QHash<Lane, LaneState> m_lanes;
};

// Process-wide: screen key ("audience", "stage" or a screen id) to the layer names cleared on
// it ("slide", "media", "props", "lowerthird", "messages"). Editors announce their change with
// OutputBus::changed(screen key).
QHash<QString, QSet<QString>> &clearedLayersByScreen();

} // namespace qiv
