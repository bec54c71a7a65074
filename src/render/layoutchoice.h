#pragma once

// Which theme layout draws a slide.

#include "model/slide.h"
#include "model/theme.h"

#include <optional>

namespace qiv {

// The number of non-empty names in a compare slide's translation (" · "
// between them); 0 for every slide that is not a compare slide.
int compareTranslationCount(const Slide &slide);
// A scripture slide with at least two verses whose translation holds " · ".
bool isCompareSlide(const Slide &slide);
// The slide's named layout, else the layout its kind and placeholders ask for;
// none when the theme has no custom layouts. Lower-third layouts never count.
std::optional<ThemeLayout> pickThemeLayout(const Theme &theme, const Slide &slide);

} // namespace qiv
