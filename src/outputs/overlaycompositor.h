#pragma once

#include "engine/countdown.h"
#include "model/clock.h"
#include "outputs/logooverlaysettings.h"
#include "outputs/translationoverlaysettings.h"
#include "render/animatedobjects.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

namespace qiv {

class RevozoruvEngine;

// Transparent widget that draws the overlay layers (animated objects, quick screen, logo,
// translation band, operator message, countdown) over the picture of a target widget, on a
// 16:9 area. Repaints follow the object timeline: a 16 ms tick only while something moves.
// GUI thread only.
class OverlayCompositor : public QWidget
{
    Q_OBJECT

public:
    explicit OverlayCompositor(QWidget *parent = nullptr);

    void attachTo(QWidget *target);
    void setObjects(const AnimatedObjects &objects);
    void previewLowerThird(const std::optional<ObjectGroup> &group, double hold);
    void setQuickScreenText(const QString &text);
    void setMessage(const QString &text);
    void setLogo(const LogoOverlaySettings &logo);
    void setTranslation(const TranslationOverlaySettings &translation);
    void setCountdown(const std::optional<Countdown> &countdown);
    // Reads "overlay/logo" and "overlay/translation"; owners connect it to OverlayBus::changed.
    void reloadSettings();

    // The objects drawn at t (the looping preview while one is held).
    AnimatedObjects objectsAt(qint64 t) const;
    // Read by tests and monitors.
    bool isAnimationTimerActive() const;
    QString message() const { return m_message; }
    QString quickScreenText() const { return m_quickScreenText; }
    std::optional<Countdown> countdown() const { return m_countdown; }
    bool isEventTimerActive() const;
    int eventTimerInterval() const;
    bool isCountdownTimerActive() const;
    // The clock of the object timeline (milliseconds on its wall) and of the repaint timers;
    // the system clock until set. Restarts what runs on the new clock.
    void setClock(Clock &clock);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fitToTarget();
    void scheduleNextEvent();
    // With nothing to draw the layer is masked down to its shown child widgets (none: masked
    // out), so that the paints of the picture beneath do not paint it too.
    bool drawsNothing() const;
    void followContent();
    void followChildren();
    // Repaints the widgets stacked below this layer where `uncovered` (in this layer's
    // coordinates) no longer hides them.
    void repaintBeneath(const QRegion &uncovered);

    AnimatedObjects m_objects;
    std::optional<ObjectGroup> m_previewGroup;
    double m_previewHold = 1.8;
    qint64 m_previewEpoch = 0;
    qint64 nowMs() const { return m_clock->wallNow().toMSecsSinceEpoch(); }

    Clock *m_clock = &Clock::system();
    ClockTimer m_animationTimer{Clock::system()};
    ClockTimer m_eventTimer{Clock::system()};
    LogoOverlaySettings m_logo;
    TranslationOverlaySettings m_translation;
    QString m_message;
    QString m_quickScreenText;
    std::optional<Countdown> m_countdown;
    ClockTimer m_countdownTimer{Clock::system()};
    QPointer<QWidget> m_target;
};

// The engine's countdown as the audience screens draw it: none while none runs or while it
// goes to the stage displays only.
std::optional<Countdown> audienceCountdown(const RevozoruvEngine *engine);

} // namespace qiv
