#pragma once

#include "model/clock.h"
#include "render/animatedobjects.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

namespace qiv {

class NdiSender;
class OverlayCompositor;
class RevozoruvEngine;

// The overlay-only NDI source: the audience picture's lower thirds, theme objects, logo bug and
// translation band on a transparent 1920 x 1080 frame, without audio, for a vision mixer to key.
// Timed on the bound engine's clock. One per process; GUI thread.
class OverlayNdiOutput : public QObject
{
    Q_OBJECT

public:
    static OverlayNdiOutput *instance();

    // Only the first call has an effect.
    void bind(RevozoruvEngine *engine);
    void setEnabled(bool on);
    static bool enabledSetting();
    static QString overlaySourceName();

    // Null before bind.
    NdiSender *sender() const { return m_sender; }
    bool isAnimationTimerActive() const;
    bool isEventTimerActive() const;
    // Renders and hands the frame to the sender; nothing unless bound and live.
    void renderAndSend();
    // The frame renderAndSend sends: only the overlays, on transparent pixels.
    QImage renderFrame();

private:
    OverlayNdiOutput() = default;
    // The compositor and the timers follow the engine's clock, which may have been set since.
    void followEngineClock();

    QPointer<RevozoruvEngine> m_engine;
    NdiSender *m_sender = nullptr;
    OverlayCompositor *m_compositor = nullptr;
    ClockTimer m_animationTimer{Clock::system()};
    ClockTimer m_eventTimer{Clock::system()};
    AnimatedObjects m_objects;
};

} // namespace qiv
