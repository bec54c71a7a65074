#include "model/looklayers.h"

#include "model/jsonvalue.h"
#include "model/nametable.h"

#include <array>

namespace qiv {

namespace {

using namespace Qt::StringLiterals;

constexpr std::array<QLatin1String, 8> layerNames{
        "background"_L1, "slide"_L1,         "media"_L1, "props"_L1,
        "messages"_L1,   "announcements"_L1, "mask"_L1,  "videoInput"_L1};
constexpr std::array<QLatin1String, 5> blendNames{"normal"_L1, "multiply"_L1, "screen"_L1,
                                                  "overlay"_L1, "add"_L1};
constexpr std::array<QLatin1String, 5> transitionNames{"cut"_L1, "fade"_L1, "crossfade"_L1,
                                                       "slideUp"_L1, "slideDown"_L1};

template<typename Value, typename Read>
void readLayers(const QJsonObject &object, const QString &member, QHash<LayerKind, Value> &map,
                Read read)
{
    const QJsonObject layers = json::object(object.value(member));
    for (auto it = layers.begin(); it != layers.end(); ++it) {
        if (const auto layer = layerKindFromName(it.key()))
            map.insert(*layer, read(it.value()));
    }
}

} // namespace

QString layerKindName(LayerKind kind)
{
    const int i = int(kind);
    return i >= 0 && i < 8 ? layerNames[std::size_t(i)] : QLatin1String();
}

std::optional<LayerKind> layerKindFromName(const QString &name)
{
    return names::find<LayerKind>(layerNames, name);
}

QString layerBlendModeName(LayerBlendMode mode)
{
    return names::nameOf(blendNames, mode);
}

QString layerTransitionName(LayerTransition transition)
{
    return names::nameOf(transitionNames, transition);
}

void layerOpacityFromJson(const QJsonObject &object, const QString &member,
                          QHash<LayerKind, double> &map)
{
    readLayers(object, member, map, [](const QJsonValue &v) { return json::number(v, 1); });
}

void layerBlendFromJson(const QJsonObject &object, const QString &member,
                        QHash<LayerKind, LayerBlendMode> &map)
{
    readLayers(object, member, map, [](const QJsonValue &v) {
        return names::valueOf(blendNames, json::text(v), LayerBlendMode::normal);
    });
}

void layerTransitionFromJson(const QJsonObject &object, const QString &member,
                             QHash<LayerKind, LayerTransition> &map)
{
    readLayers(object, member, map, [](const QJsonValue &v) {
        const QString name = json::text(v);
        if (name == "dissolve"_L1)
            return LayerTransition::crossfade;
        return names::valueOf(transitionNames, name, LayerTransition::cut);
    });
}

QJsonObject layerOpacityToJson(const QHash<LayerKind, double> &map)
{
    QJsonObject out;
    for (auto it = map.begin(); it != map.end(); ++it)
        out.insert(layerKindName(it.key()), it.value());
    return out;
}

QJsonObject layerBlendToJson(const QHash<LayerKind, LayerBlendMode> &map)
{
    QJsonObject out;
    for (auto it = map.begin(); it != map.end(); ++it)
        out.insert(layerKindName(it.key()), layerBlendModeName(it.value()));
    return out;
}

QJsonObject layerTransitionToJson(const QHash<LayerKind, LayerTransition> &map)
{
    QJsonObject out;
    for (auto it = map.begin(); it != map.end(); ++it)
        out.insert(layerKindName(it.key()), layerTransitionName(it.value()));
    return out;
}

} // namespace qiv
