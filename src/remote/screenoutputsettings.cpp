/*
 * Stores each output's settings as JSON in QSettings and works out which animated objects a screen
 * shows right now. For a screen id, the theme is looked up, content lower thirds are built from
 * the engine's current, previous and outgoing content, and the ordinary lower thirds are added so
 * that they give way to the content. Whether a layer is hidden is decided from two sources, the
 * stored settings and the engine's cleared layers. Nothing is kept between calls, so each answer
 * reflects the engine and settings at that moment.
 */
#include "remote/screenoutputsettings.h"

#include "engine/revozoruvengine.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

namespace qiv {

namespace {

QString outputSettingsKey(const QString &role)
{
    return QStringLiteral("screen/output/") + role;
}

// Carries the engine's fields over to the renderer's type, where scripture is called verse. No
// content stays no content, and contentLowerThirdStates() then builds no state for it.
std::optional<ContentFields> contentFields(
        const std::optional<enginefallback::SlideContentFields> &fields)
{
    if (!fields)
        return std::nullopt;
    ContentFields out;
    out.kind = fields->kind;
    out.lyrics = fields->lyrics;
    out.verse = fields->scripture;
    out.reference = fields->reference;
    out.translation = fields->translation;
    out.verses = fields->verses;
    return out;
}

AnimatedObjects lowerThirdStates(const RevozoruvEngine *engine, const QList<ThemeLayout> &layouts)
{
    std::optional<LowerThird> outgoing = engine->outgoingLowerThird();
    return lowerThirdObjectStates(engine->findLowerThird(engine->showingLowerThirdId()),
                                  engine->lowerThirdShownAtMs(), outgoing,
                                  engine->lowerThirdHiddenAtMs(), layouts);
}

} // namespace

Output loadScreenOutput(const QString &role)
{
    const QByteArray bytes = QSettings().value(outputSettingsKey(role)).toByteArray();
    // A role that was never saved gets a default output with the role as id and name. Stored bytes
    // that are not valid JSON are read as an empty object.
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

// A mirror shares the settings of what it mirrors: "audience-mirror-2" gives "audience". An id
// that starts with the marker is returned whole, since cutting it would leave nothing.
QString baseOutputId(const QString &outputId)
{
    const qsizetype at = outputId.indexOf(QLatin1String("-mirror-"));
    return at > 0 ? outputId.left(at) : outputId;
}

bool isLayerHiddenOn(const QString &outputId, const QString &layerKey)
{
    const auto &cleared = RevozoruvEngine::clearedLayersByScreen();
    const auto it = cleared.constFind(baseOutputId(outputId));
    return it != cleared.constEnd() && it->contains(layerKey);
}

// True means the layer is hidden, either by the stored settings or by being cleared. The settings
// are looked up under the full id, the cleared layers under the base id.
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

// A screen assigned to the "audience" output wins over the first screen with the audience role.
// Callers take an empty result to mean that there is no such screen.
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

AnimatedObjects combineAnimatedObjects(const AnimatedObjects &lowerThirds,
                                       const AnimatedObjects &content)
{
    if (content.isEmpty())
        return lowerThirds;
    // Content comes first because painting follows list order, which puts the lower thirds on top
    // where they meet.
    AnimatedObjects combined = content;
    combined.append(carryLowerGroups(lowerThirds, content));
    return combined;
}

AnimatedObjects screenObjects(const RevozoruvEngine *engine, const Theme &theme, bool withProps,
                              bool withSlideContent)
{
    if (!engine)
        return {};
    AnimatedObjects content;
    if (withSlideContent && theme.contentLowerThirds && theme.contentLowerThirds->enabled) {
        content = contentLowerThirdStates(
                contentFields(engine->currentContent()), engine->contentShownAtMs(),
                contentFields(engine->previousContent()), engine->contentChangedAtMs(),
                contentFields(engine->outgoingContent()), engine->contentHiddenAtMs(), theme);
    }
    AnimatedObjects lowerThirds;
    if (withProps)
        lowerThirds = lowerThirdStates(engine, theme.slides);
    return combineAnimatedObjects(lowerThirds, content);
}

AnimatedObjects screenObjectsById(const RevozoruvEngine *engine, const QString &screenId,
                                  bool withProps, bool withSlideContent)
{
    if (!engine)
        return {};
    if (!screenId.isEmpty())
        return screenObjects(engine, engine->themeForScreen(screenId), withProps, withSlideContent);
    // Without a screen there is no content lower third, whatever withSlideContent says; only lower
    // thirds remain, laid out by the active theme.
    if (!withProps)
        return {};
    return lowerThirdStates(engine, engine->activeTheme().slides);
}

} // namespace qiv
