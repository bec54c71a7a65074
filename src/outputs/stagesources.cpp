#include "outputs/stagesources.h"

#include "model/mediasource.h"

#include "engine/revozoruvengine.h"
#include "outputs/screenoutputsettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonDocument>
#include <QPixmap>
#include <QUrl>

namespace qiv {

namespace {

const Look *lookNamingScreen(const RevozoruvEngine *engine, const QString &screenId,
                             const std::function<bool(const LookScreenAssignment &)> &names,
                             QList<Look> &storage)
{
    storage = lookCandidates(engine->currentLooks(), engine->liveCueLookId(),
                             engine->lookModel().activeLookId());
    for (const Look &look : storage) {
        const auto it = look.screenAssignments.constFind(screenId);
        if (it != look.screenAssignments.constEnd() && names(*it))
            return &look;
    }
    return nullptr;
}

std::optional<Theme> themeWithId(const RevozoruvEngine *engine, const QString &id)
{
    for (const Theme &theme : engine->themeModel().themes()) {
        if (theme.id == id)
            return theme;
    }
    return std::nullopt;
}

bool contentLowerThirdsOn(const Theme &theme)
{
    return theme.contentLowerThirds && theme.contentLowerThirds->enabled;
}

} // namespace

Slide stageSlide(const RevozoruvEngine *engine)
{
    if (!engine || engine->live().stageCleared()) {
        Slide blank;
        blank.kind = SlideKind::blank;
        return blank;
    }
    return engine->live().liveSlide();
}

QString stageQuickScreenText(const RevozoruvEngine *engine)
{
    if (!engine)
        return QString();
    const OverlayModel &overlays = engine->overlays();
    if (overlays.quickScreenMode() == MessageRoute::audience || !overlays.quickScreenActive())
        return QString();
    return overlays.quickScreenMessage();
}

QString slideStageText(const Slide &slide)
{
    switch (slide.kind) {
    case SlideKind::text:
        return slide.lines.join(QLatin1Char('\n'));
    case SlideKind::scripture:
        return slide.verses.join(QLatin1Char(' '));
    case SlideKind::image:
    case SlideKind::video: {
        const QString word = slide.kind == SlideKind::image
                                     ? QCoreApplication::translate("StageDisplayWindow", "Image")
                                     : QCoreApplication::translate("StageDisplayWindow", "Video");
        const QString path = localPathFromSource(slide.source);
        if (path.isEmpty())
            return QStringLiteral("[ %1 ]").arg(word);
        return QStringLiteral("[ %1 ]  %2").arg(word, QFileInfo(path).fileName());
    }
    default:
        return QString();
    }
}

QString stageTimerText(const QDateTime &deadline, const QDateTime &now)
{
    if (!deadline.isValid())
        return QString();
    const qint64 seconds = std::max<qint64>(0, now.msecsTo(deadline) / 1000);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QRectF stageMediaTargetRect(int scaling, const QRectF &frame, const QSize &picture)
{
    if (scaling == int(ScalingMode::stretch) || picture.isEmpty())
        return frame;
    QSizeF size = picture;
    const bool cover = scaling == int(ScalingMode::fill) || scaling == int(ScalingMode::tile);
    size.scale(frame.size(), cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    return QRectF(frame.x() + (frame.width() - size.width()) * 0.5,
                  frame.y() + (frame.height() - size.height()) * 0.5, size.width(), size.height());
}

std::optional<Theme> lookThemeForScreen(const RevozoruvEngine *engine, const QString &screenId)
{
    if (!engine)
        return std::nullopt;
    QList<Look> storage;
    const Look *look = lookNamingScreen(
            engine, screenId, [](const LookScreenAssignment &a) { return !a.themeID.isEmpty(); },
            storage);
    if (!look)
        return std::nullopt;
    return themeWithId(engine, look->screenAssignments.value(screenId).themeID);
}

QString lookStageLayoutIdForScreen(const RevozoruvEngine *engine, const QString &screenId)
{
    if (!engine)
        return QString();
    QList<Look> storage;
    const Look *look = lookNamingScreen(
            engine, screenId,
            [](const LookScreenAssignment &a) { return !a.stageLayoutID.isEmpty(); }, storage);
    return look ? look->screenAssignments.value(screenId).stageLayoutID : QString();
}

AnimatedObjects lookContentObjectsForScreen(const RevozoruvEngine *engine, const QString &screenId)
{
    if (!engine || screenId.isEmpty())
        return {};
    const auto theme = lookThemeForScreen(engine, screenId);
    if (!theme || !contentLowerThirdsOn(*theme))
        return {};
    const QSet<LayerKind> layers = engine->visibleLayersForScreen(screenId);
    return screenObjects(engine, *theme, layers.contains(LayerKind::props),
                         layers.contains(LayerKind::slide));
}

std::optional<Theme> stageThemeForScreen(const RevozoruvEngine *engine, const QString &screenId,
                                         const Output *output)
{
    if (!engine)
        return std::nullopt;
    if (auto theme = lookThemeForScreen(engine, screenId))
        return theme;
    if (output && !output->stageThemeID.isEmpty()) {
        if (auto theme = themeWithId(engine, output->stageThemeID))
            return theme;
    }
    return engine->themeForScreen(screenId);
}

StageColors stageColorsFromTheme(const Theme &theme)
{
    StageColors colors;
    colors.background = theme.background;
    const QList<ThemeObject> &objects
            = theme.slides.isEmpty() ? theme.objects : theme.slides.first().objects;
    const auto text = std::find_if(objects.begin(), objects.end(), [](const ThemeObject &o) {
        return o.kind == ThemeObjectKind::text;
    });
    if (text != objects.end()) {
        colors.text = text->color;
        colors.fontFamily = text->fontFamily;
    } else {
        colors.text = theme.textColor;
    }
    if (colors.fontFamily == QLatin1String("System"))
        colors.fontFamily.clear();
    return colors;
}

StageLayout themedDefaultLayout(StageLayout layout, const StageColors &colors)
{
    layout.backgroundColor = colors.background;
    for (StageObject &object : layout.objects) {
        if (object.type != StageObjectType::text && object.type != StageObjectType::linkedText)
            continue;
        const QColor old = object.fontColor;
        if (old.red() == old.green() && old.green() == old.blue()) {
            QColor colour = colors.text;
            colour.setAlphaF(float(old.red() / 255.0 * colors.text.alphaF() * old.alphaF()));
            object.fontColor = colour;
        }
        if (!colors.fontFamily.isEmpty() && object.type == StageObjectType::linkedText
            && object.source) {
            switch (*object.source) {
            case StageObjectSource::current_slide:
            case StageObjectSource::next_slide:
            case StageObjectSource::scripture_verse:
            case StageObjectSource::next_scripture_verse:
                object.fontFamily = colors.fontFamily;
                break;
            default:
                break;
            }
        }
    }
    return layout;
}

bool isDefaultStageLayout(const StageLayout &layout)
{
    return layout.toJson() == defaultStageLayout().toJson();
}

StageLayout stageLayoutForOutput(const RevozoruvEngine *engine, const QString &outputId)
{
    if (!engine)
        return defaultStageLayout();
    const QList<StageLayout> &layouts = engine->lookModel().stageLayouts();
    const auto find = [&](const QString &id) -> const StageLayout * {
        if (id.isEmpty())
            return nullptr;
        for (const StageLayout &layout : layouts) {
            if (layout.id == id)
                return &layout;
        }
        return nullptr;
    };
    const QString screenId = engine->lookModel().screenModel().screenIdForOutput(outputId);
    const StageLayout *chosen = find(lookStageLayoutIdForScreen(engine, screenId));
    if (!chosen) {
        if (const Output *output = engine->lookModel().screenModel().findOutput(outputId))
            chosen = find(output->stageDisplayLayoutID);
    }
    if (!chosen)
        chosen = find(engine->lookModel().activeStageLayoutId());
    if (chosen)
        return *chosen;
    return layouts.isEmpty() ? defaultStageLayout() : layouts.first();
}

} // namespace qiv
