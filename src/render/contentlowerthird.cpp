/*
 * Chooses the layout for a content lower third and builds the matching LowerThird from its
 * settings. Two or more verses lead to a compare layout chosen by slot count; anything else is
 * chosen by content kind and the template set for it. Both searches try the given layouts before
 * falling back to a built-in preset, so a layout is returned even for an empty list.
 */
#include "render/contentlowerthird.h"

#include "model/contentpresets.h"

#include "model/constants.h"

namespace qiv {

ThemeLayout resolveContentLowerThirdLayout(const ContentFields &fields,
                                           const std::optional<ContentLowerThirdSettings> &settings,
                                           const QList<ThemeLayout> &layouts)
{
    // Compare layouts are picked without consulting the settings, so a chosen template has no
    // effect here.
    if (fields.verses.size() >= 2)
        return pickCompareLowerThirdLayout(int(fields.verses.size()), layouts);
    return pickContentLowerThirdLayout(fields.kind, settings, layouts);
}

ThemeLayout pickContentLowerThirdLayout(const QString &kind,
                                        const std::optional<ContentLowerThirdSettings> &settings,
                                        const QList<ThemeLayout> &layouts)
{
    QList<ThemeLayout> candidates;
    for (const ThemeLayout &layout : layouts) {
        // Layouts with compare slots are left out, even when their kind matches, because they
        // belong to the compare search.
        if (layout.role == lowerThirdRole && layout.lowerThirdContent == kind
            && compareSlotCount(layout) == 0)
            candidates.append(layout);
    }

    QString templateId;
    // Every kind other than lyrics uses the scripture template.
    if (settings)
        templateId = kind == lyricsContentKind ? settings->lyricsTemplateID
                                               : settings->scriptureTemplateID;
    if (!templateId.isEmpty()) {
        for (const ThemeLayout &layout : std::as_const(candidates)) {
            if (layout.id == templateId)
                return layout;
        }
        const std::optional<ThemeLayout> preset = builtinContentPresetById(templateId);
        // The id may name a preset made for another kind; such a preset is ignored and the search
        // falls through to the first candidate.
        if (preset && preset->lowerThirdContent == kind)
            return *preset;
    }
    if (!candidates.isEmpty())
        return candidates.constFirst();
    return defaultContentPreset(kind);
}

ThemeLayout pickCompareLowerThirdLayout(int count, const QList<ThemeLayout> &layouts)
{
    QList<ThemeLayout> candidates;
    for (const ThemeLayout &layout : layouts) {
        if (layout.role == lowerThirdRole && layout.lowerThirdContent == scriptureContentKind
            && compareSlotCount(layout) > 0)
            candidates.append(layout);
    }
    const QString name = QStringLiteral("compare %1").arg(count);
    for (const ThemeLayout &layout : std::as_const(candidates)) {
        // A name match alone is not enough: for a count of 3, a layout called "Compare 3" with two
        // slots is passed over, while "COMPARE 3" with three slots wins over earlier unnamed
        // matches.
        if (layout.name.compare(name, Qt::CaseInsensitive) == 0
            && compareSlotCount(layout) == count)
            return layout;
    }
    // Without a fitting name, the first layout in list order with exactly the right number of
    // slots is taken.
    for (const ThemeLayout &layout : std::as_const(candidates)) {
        if (compareSlotCount(layout) == count)
            return layout;
    }
    return compareContentPreset(count, false);
}

LowerThird contentLowerThird(const std::optional<ContentLowerThirdSettings> &settings)
{
    // Absent settings act like default-constructed ones, so the fields below are filled either
    // way; id and style are fixed.
    const ContentLowerThirdSettings values = settings.value_or(ContentLowerThirdSettings{});
    LowerThird lowerThird;
    lowerThird.id = QStringLiteral("content");
    lowerThird.style = LowerThirdStyle::classicBar;
    lowerThird.accentHex = values.accentHex;
    lowerThird.textColorHex = values.textColorHex;
    lowerThird.horizontalAlignment = int(values.horizontalAlignment);
    lowerThird.backgroundOpacity = values.backgroundOpacity;
    lowerThird.bottomOffsetFraction = values.bottomOffsetFraction;
    return lowerThird;
}

} // namespace qiv
