#include "model/looklayers.h"

#include "model/jsonvalue.h"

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
    for (std::size_t i = 0; i < layerNames.size(); ++i) {
        if (name == layerNames[i])
            return LayerKind(int(i));
    }
    return std::nullopt;
}

QString layerBlendModeName(LayerBlendMode mode)
{
    const int i = int(mode);
    return i >= 0 && i < 5 ? blendNames[std::size_t(i)] : blendNames[0];
}

QString layerTransitionName(LayerTransition transition)
{
    const int i = int(transition);
    return i >= 0 && i < 5 ? transitionNames[std::size_t(i)] : transitionNames[0];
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
        const QString name = json::text(v);
        for (std::size_t i = 1; i < blendNames.size(); ++i) {
            if (name == blendNames[i])
                return LayerBlendMode(int(i));
        }
        return LayerBlendMode::normal;
    });
}

void layerTransitionFromJson(const QJsonObject &object, const QString &member,
                             QHash<LayerKind, LayerTransition> &map)
{
    readLayers(object, member, map, [](const QJsonValue &v) {
        const QString name = json::text(v);
        if (name == "dissolve"_L1)
            return LayerTransition::crossfade;
        for (std::size_t i = 1; i < transitionNames.size(); ++i) {
            if (name == transitionNames[i])
                return LayerTransition(int(i));
        }
        return LayerTransition::cut;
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
