#include "outputs/outputpredicates.h"

#include "engine/revozoruvengine.h"
#include "outputs/screenoutputsettings.h"
#include "outputs/stagesources.h"

#include <optional>

namespace qiv {

namespace {

bool presentsContentLowerThirds(const Theme &theme)
{
    return theme.contentLowerThirds && theme.contentLowerThirds->enabled;
}

} // namespace

bool stageBlanked(const RevozoruvEngine &engine)
{
    const OverlayModel &overlays = engine.overlays();
    const bool quickOnStage
            = overlays.quickScreenActive() && overlays.quickScreenMode() != MessageRoute::audience;
    return engine.live().blank()
           && !quickOnStage && engine.live().clearTarget() != ClearTarget::audience;
}

QString quickScreenText(const RevozoruvEngine &engine)
{
    const OverlayModel &overlays = engine.overlays();
    return overlays.quickScreenActive() ? overlays.quickScreenMessage() : QString();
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
