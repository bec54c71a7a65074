#include "render/layoutchoice.h"

#include "model/presentationtemplates.h"

namespace qiv {

using namespace Qt::StringLiterals;

namespace {

const QString compareSeparator = u" \u00b7 "_s;

bool usesToken(const ThemeLayout &layout, const QString &token)
{
    return layout.containsAnyPlaceholder({token});
}

const ThemeLayout *namedLayout(const Theme &theme, const Slide &slide)
{
    if (slide.layout.trimmed().isEmpty() || isCompareSlide(slide))
        return nullptr;
    const QString wanted = toSlug(slide.layout);
    for (const ThemeLayout &layout : theme.slides) {
        if (!isLowerThirdLayout(layout) && toSlug(layout.name) == wanted)
            return &layout;
    }
    return nullptr;
}

const ThemeLayout *firstNamed(const Theme &theme, const QString &name)
{
    for (const ThemeLayout &layout : theme.slides) {
        if (!isLowerThirdLayout(layout) && layout.name.compare(name, Qt::CaseInsensitive) == 0)
            return &layout;
    }
    return nullptr;
}

const ThemeLayout *firstUsing(const Theme &theme, const QStringList &tokens)
{
    for (const ThemeLayout &layout : theme.slides) {
        if (!isLowerThirdLayout(layout) && layout.containsAnyPlaceholder(tokens))
            return &layout;
    }
    return nullptr;
}

} // namespace

bool isCompareSlide(const Slide &slide)
{
    return slide.kind == SlideKind::scripture && slide.verses.size() >= 2
           && slide.translation.contains(compareSeparator);
}

int compareTranslationCount(const Slide &slide)
{
    if (!isCompareSlide(slide))
        return 0;
    int count = 0;
    for (const QString &part : slide.translation.split(compareSeparator)) {
        if (!part.isEmpty())
            ++count;
    }
    return count;
}

std::optional<ThemeLayout> pickThemeLayout(const Theme &theme, const Slide &slide)
{
    if (const ThemeLayout *named = namedLayout(theme, slide))
        return *named;
    if (!theme.hasCustomLayouts())
        return std::nullopt;
    const ThemeLayout *found = nullptr;
    if (isCompareSlide(slide)) {
        const QString verseOne = u"{{verse:1}}"_s;
        found = firstNamed(theme, u"Compare %1"_s.arg(compareTranslationCount(slide)));
        if (found && !usesToken(*found, verseOne))
            found = nullptr;
        if (!found)
            found = firstUsing(theme, {verseOne});
    } else if (slide.kind == SlideKind::scripture) {
        found = firstNamed(theme, u"Bible"_s);
        if (!found)
            found = firstUsing(theme, {u"{{verse}}"_s, u"{{reference}}"_s, u"{{scripture}}"_s});
    } else if (slide.kind == SlideKind::text) {
        found = firstNamed(theme, u"Lyrics"_s);
        if (!found)
            found = firstUsing(theme, {u"{{lyrics}}"_s});
    }
    if (!found)
        return std::nullopt;
    return *found;
}

} // namespace qiv
