#pragma once

// Per-layer settings of a look's screen assignment: opacity, blend mode and
// transition of each output layer, keyed by the layer.

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace qiv {

enum class LayerKind : int {
    background = 0,
    slide = 1,
    media = 2,
    props = 3,
    messages = 4,
    announcements = 5,
    mask = 6,
    videoInput = 7,
};

enum class LayerBlendMode : int { normal = 0, multiply = 1, screen = 2, overlay = 3, add = 4 };
enum class LayerTransition : int { cut = 0, fade = 1, crossfade = 2, slideUp = 3, slideDown = 4 };

inline size_t qHash(LayerKind kind, size_t seed = 0) noexcept
{
    return ::qHash(int(kind), seed);
}

QString layerKindName(LayerKind kind);
std::optional<LayerKind> layerKindFromName(const QString &name);
// "normal" and "cut" for values outside the enumerations.
QString layerBlendModeName(LayerBlendMode mode);
QString layerTransitionName(LayerTransition transition);

// Each adds one entry per recognised layer member of `object[member]`.
void layerOpacityFromJson(const QJsonObject &object, const QString &member,
                          QHash<LayerKind, double> &map);
void layerBlendFromJson(const QJsonObject &object, const QString &member,
                        QHash<LayerKind, LayerBlendMode> &map);
void layerTransitionFromJson(const QJsonObject &object, const QString &member,
                             QHash<LayerKind, LayerTransition> &map);

// One member per entry, named by the layer; for the engine's look writer.
QJsonObject layerOpacityToJson(const QHash<LayerKind, double> &map);
QJsonObject layerBlendToJson(const QHash<LayerKind, LayerBlendMode> &map);
QJsonObject layerTransitionToJson(const QHash<LayerKind, LayerTransition> &map);

} // namespace qiv
