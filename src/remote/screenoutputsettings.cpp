#include "remote/screenoutputsettings.h"

#include "engine/revozoruvengine.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <type_traits>

namespace qiv {

namespace {

QString outputSettingsKey(const QString &role)
{
    return QStringLiteral("screen/output/") + role;
}

// The engine's process-wide map of layers switched off per screen key, once the engine
// provides it; until then nothing is switched off.
template<typename Engine>
bool clearedLayerHolds(const QString &key, const QString &layerKey)
{
    if constexpr (requires { Engine::clearedLayersByScreen(); }) {
        const auto &map = Engine::clearedLayersByScreen();
        const auto it = map.constFind(key);
        return it != map.constEnd() && it->contains(layerKey);
    } else {
        Q_UNUSED(key);
        Q_UNUSED(layerKey);
        return false;
    }
}

// A lower third coming in at shownAtMs or going out at hiddenAtMs, as a state of the overlay
// timeline. Its drawing group is filled in by the lower-third renderer.
interim::AnimatedObjectState lowerThirdState(const QString &prefix, const LowerThird &lowerThird,
                                             qint64 atMs)
{
    interim::AnimatedObjectState state;
    state.id = QStringLiteral("%1-%2-%3").arg(prefix, lowerThird.id).arg(atMs);
    state.group.id = lowerThird.id;
    return state;
}

QList<interim::AnimatedObjectState> lowerThirdStates(const RevozoruvEngine *engine)
{
    QList<interim::AnimatedObjectState> states;
    if (const auto &outgoing = engine->outgoingLowerThird()) {
        const qint64 hiddenAt = engine->lowerThirdHiddenAtMs();
        auto state = lowerThirdState(QStringLiteral("out"), *outgoing, hiddenAt);
        state.startMs = hiddenAt - 3600000;
        state.exitStartMs = hiddenAt;
        states.append(state);
    }
    if (const LowerThird *incoming = engine->findLowerThird(engine->showingLowerThirdId())) {
        const qint64 shownAt = engine->lowerThirdShownAtMs();
        auto state = lowerThirdState(QStringLiteral("in"), *incoming, shownAt);
        state.startMs = shownAt;
        if (incoming->autoHideSeconds && *incoming->autoHideSeconds > 0)
            state.exitStartMs = shownAt + qint64(*incoming->autoHideSeconds * 1000);
        states.append(state);
    }
    return states;
}

} // namespace

Output loadScreenOutput(const QString &role)
{
    const QByteArray bytes = QSettings().value(outputSettingsKey(role)).toByteArray();
    if (bytes.isEmpty()) {
        Output output;
        output.id = role;
        output.name = role;
        return output;
    }
    return outputFromJson(QJsonDocument::fromJson(bytes).object());
}

void saveScreenOutput(const QString &role, const Output &output)
{
    QSettings().setValue(outputSettingsKey(role),
                         QJsonDocument(outputToJson(output)).toJson(QJsonDocument::Compact));
}

QString baseOutputId(const QString &outputId)
{
    const qsizetype at = outputId.indexOf(QLatin1String("-mirror-"));
    return at > 0 ? outputId.left(at) : outputId;
}

bool isLayerHiddenOn(const QString &outputId, const QString &layerKey)
{
    return clearedLayerHolds<RevozoruvEngine>(baseOutputId(outputId), layerKey);
}

bool screenRoleIncludes(const QString &outputId, const QString &layerKey)
{
    const Output output = loadScreenOutput(outputId);
    if (output.hiddenLayers && output.hiddenLayers->contains(layerKey))
        return true;
    return isLayerHiddenOn(outputId, layerKey);
}

QList<Screen> screensOfKind(const ScreenModel &model, int role)
{
    QList<Screen> list;
    for (const Screen &screen : model.screens) {
        if (int(screen.role) == role)
            list.append(screen);
    }
    return list;
}

QString audienceScreenId(const RevozoruvEngine *engine)
{
    if (!engine)
        return QString();
    const ScreenModel &model = engine->screenModel();
    const QString assigned = model.screenIdForOutput(QStringLiteral("audience"));
    if (!assigned.isEmpty())
        return assigned;
    const QList<Screen> audience = screensOfKind(model, int(ScreenRole::audience));
    return audience.isEmpty() ? QString() : audience.first().id;
}

ScreenAnimatedObjects screenObjects(const RevozoruvEngine *engine, const Theme &theme,
                                    bool withProps, bool withSlideContent)
{
    Q_UNUSED(theme);
    Q_UNUSED(withSlideContent);
    if (!engine || !withProps)
        return {};
    // Content lower-third states join once the renderer builds them from the engine's content.
    return ScreenAnimatedObjects(lowerThirdStates(engine));
}

ScreenAnimatedObjects screenObjectsById(const RevozoruvEngine *engine, const QString &screenId,
                                        bool withProps, bool withSlideContent)
{
    if (!engine)
        return {};
    if (!screenId.isEmpty())
        return screenObjects(engine, engine->themeForScreen(screenId), withProps, withSlideContent);
    if (!withProps)
        return {};
    return ScreenAnimatedObjects(lowerThirdStates(engine));
}

} // namespace qiv
