#pragma once

#include "render/animatedobjects.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

class QTimer;

namespace qiv {

class NdiSender;
class OverlayCompositor;
class RevozoruvEngine;

// The overlay-only NDI source: the audience picture's lower thirds, theme objects, logo bug and
// translation band on a transparent 1920 x 1080 frame, without audio, for a vision mixer to key.
// One per process; GUI thread.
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

    QPointer<RevozoruvEngine> m_engine;
    NdiSender *m_sender = nullptr;
    OverlayCompositor *m_compositor = nullptr;
    QTimer *m_animationTimer = nullptr;
    QTimer *m_eventTimer = nullptr;
    AnimatedObjects m_objects;
};

} // namespace qiv
