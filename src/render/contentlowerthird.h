#pragma once

// Which layout presents a slide's content as a lower third, and the lower
// third record that carries a theme's content settings to the placement.

#include "engine/lowerthird.h"
#include "model/contentfields.h"
#include "render/objectgroup.h"

#include "model/theme.h"

#include <QList>
#include <QString>

#include <optional>

namespace qiv {

// A compare layout for two or more verses, else the layout for the kind.
ThemeLayout resolveContentLowerThirdLayout(const ContentFields &fields,
                                           const std::optional<ContentLowerThirdSettings> &settings,
                                           const QList<ThemeLayout> &layouts);
// The chosen template, else the theme's first layout of the kind, else the
// kind's default preset. Compare layouts never serve here.
ThemeLayout pickContentLowerThirdLayout(const QString &kind,
                                        const std::optional<ContentLowerThirdSettings> &settings,
                                        const QList<ThemeLayout> &layouts);
// A theme layout named "Compare N" with N columns, else any with N columns,
// else the static compare preset.
ThemeLayout pickCompareLowerThirdLayout(int count, const QList<ThemeLayout> &layouts);
// The lower third "content" with the settings' colours and placement.
LowerThird contentLowerThird(const std::optional<ContentLowerThirdSettings> &settings);
// The layout's objects placed with the fields and the settings' colours.
ObjectGroup contentLowerThirdObjects(const ContentFields &fields, const ThemeLayout &layout,
                                     const std::optional<ContentLowerThirdSettings> &settings,
                                     const TextMeasurer &measure);

} // namespace qiv
