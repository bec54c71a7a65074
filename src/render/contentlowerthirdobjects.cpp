// Kept apart from the layout choice: it needs the lower-third placement.

#include "render/contentlowerthird.h"
#include "render/lowerthirdlayout.h"

namespace qiv {

ObjectGroup contentLowerThirdObjects(const ContentFields &fields, const ThemeLayout &layout,
                                     const std::optional<ContentLowerThirdSettings> &settings,
                                     const TextMeasurer &measure)
{
    return placeLayoutObjects(layout, contentLowerThird(settings), fields.placeholders(), measure);
}

} // namespace qiv
