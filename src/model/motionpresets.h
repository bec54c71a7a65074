#pragma once

// The named entrances and exits of theme objects, the track builders they are
// made of, and the content change of objects that define none.

#include "model/objectmotion.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace qiv {

enum class MotionEdge : int { top = 0, bottom = 1, left = 2, right = 3 };

// (name, display name) in menu order.
const QList<QPair<QString, QString>> &entrancePresetNames();
const QList<QPair<QString, QString>> &exitPresetNames();

// `easing` absent: the preset's default (easeOut for "fade", backOut for
// "pop", expoOut otherwise). Unknown names give no motion.
std::optional<KeyframeMotion> entrancePreset(const QString &name, double duration, double delay,
                                             const std::optional<Easing> &easing = std::nullopt);
std::optional<KeyframeMotion> exitPreset(const QString &name, double duration, double delay,
                                         const Easing &easing);

QList<MotionTrack> fadeInTracks(double duration, double delay, const Easing &easing);
QList<MotionTrack> fadeOutTracks(double duration, double delay, const Easing &easing);
// property: value -> rest value.
MotionTrack enterFromTrack(MotionProperty property, double value, double duration, double delay,
                           const Easing &easing);
// property: rest value -> value.
MotionTrack exitToTrack(MotionProperty property, double value, double duration, double delay,
                        const Easing &easing);
QList<MotionTrack> emergeTracks(MotionEdge edge, double duration, double delay,
                                const Easing &easing);
QList<MotionTrack> sinkTracks(MotionEdge edge, double duration, double delay, const Easing &easing);

ContentChangeMotion defaultContentChange();

} // namespace qiv
