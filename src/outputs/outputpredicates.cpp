#include "outputs/outputpredicates.h"

#include "engine/revozoruvengine.h"
#include "remote/screenoutputsettings.h"

#if __has_include("outputs/stagelayoutpainter.h")
#include "outputs/stagelayoutpainter.h"
#define QIV_HAS_LOOK_QUERIES 1
#endif

#include <optional>

namespace qiv {

namespace {

#ifndef QIV_HAS_LOOK_QUERIES
// The look queries of the stage layout painter, until it lands: the first look (the live cue's,
// then the active one) whose assignment for the screen names a theme, or a stage layout.
std::optional<Theme> lookThemeForScreen(const RevozoruvEngine *engine, const QString &screenId)
{
    for (const Look &look :
         lookCandidates(engine->currentLooks(), engine->liveCueLookId(), engine->activeLookId())) {
        const auto it = look.screenAssignments.constFind(screenId);
        if (it == look.screenAssignments.constEnd() || it->themeID.isEmpty())
            continue;
        for (const Theme &theme : engine->themes()) {
            if (theme.id == it->themeID)
                return theme;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

QString lookStageLayoutIdForScreen(const RevozoruvEngine *engine, const QString &screenId)
{
    for (const Look &look :
         lookCandidates(engine->currentLooks(), engine->liveCueLookId(), engine->activeLookId())) {
        const auto it = look.screenAssignments.constFind(screenId);
        if (it != look.screenAssignments.constEnd() && !it->stageLayoutID.isEmpty())
            return it->stageLayoutID;
    }
    return QString();
}
#endif

bool presentsContentLowerThirds(const Theme &theme)
{
    return theme.contentLowerThirds && theme.contentLowerThirds->enabled;
}

} // namespace

bool audienceBlanked(const RevozoruvEngine &engine)
{
    return engine.blank() && !(engine.quickScreenActive() && engine.quickScreenMode() != 1)
           && engine.clearTarget() != 2;
}

bool stageBlanked(const RevozoruvEngine &engine)
{
    return engine.blank() && !(engine.quickScreenActive() && engine.quickScreenMode() != 2)
           && engine.clearTarget() != 1;
}

QString quickScreenText(const RevozoruvEngine &engine)
{
    return engine.quickScreenActive() ? engine.quickScreenMessage() : QString();
}

bool contentLowerThirdScreen(RevozoruvEngine *engine, const QString &screenId)
{
    if (!engine || screenId.isEmpty())
        return false;
    const auto theme = lookThemeForScreen(engine, screenId);
    return theme && presentsContentLowerThirds(*theme);
}

bool lookStageWithoutLayout(RevozoruvEngine *engine, const QString &screenId)
{
    if (!engine || screenId.isEmpty())
        return false;
    const auto theme = lookThemeForScreen(engine, screenId);
    return theme && !presentsContentLowerThirds(*theme)
           && lookStageLayoutIdForScreen(engine, screenId).isEmpty();
}

AnimatedObjects contentLowerThirdObjects(RevozoruvEngine *engine, const QString &screenId,
                                         bool withProps, bool withSlideContent)
{
    if (!engine || screenId.isEmpty())
        return {};
    const auto theme = lookThemeForScreen(engine, screenId);
    if (!theme || !presentsContentLowerThirds(*theme))
        return {};
    return screenObjects(engine, *theme, withProps, withSlideContent);
}

QSet<LayerKind> defaultVisibleLayers()
{
    return {LayerKind::background, LayerKind::slide, LayerKind::media, LayerKind::props,
            LayerKind::messages};
}

} // namespace qiv
