#include "model/lowerthirdthemes.h"

#include "model/constants.h"
#include "model/contentpresets.h"
#include "model/ids.h"

#include <algorithm>

namespace qiv {

namespace {

ThemeLayout presetNamed(const QList<ThemeLayout> &presets, const QString &key)
{
    for (const ThemeLayout &preset : presets) {
        if (preset.id == presetIdPrefix + key)
            return preset;
    }
    return presets.constFirst(); // every key asked for is in the catalogue
}

bool hasTheme(const QList<Theme> &themes, QLatin1String id)
{
    return std::any_of(themes.cbegin(), themes.cend(),
                       [id](const Theme &theme) { return theme.id == id; });
}

} // namespace

ThemeLayout adoptPresetLayout(const ThemeLayout &preset, const QString &name)
{
    ThemeLayout layout = preset;
    layout.id = QStringLiteral("lt-") + newId().left(8);
    layout.name = name.isEmpty() ? preset.name : name;
    layout.role = lowerThirdRole;
    return layout;
}

Theme builtinLowerThirdTheme(const QString &id, const QString &name, bool animated)
{
    Theme theme;
    theme.id = id;
    theme.name = name;
    theme.background = QColor(0, 0, 0);

    theme.textColor = QColor(255, 255, 255);
    theme.sectionLabelColor = QColor(255, 255, 255);
    theme.lineFontSize = 64;
    theme.sectionLabelFontSize = 22;
    theme.textAlign = TextAlignment::center;
    theme.lineSpacing = 8;

    theme.verseColor = QColor(255, 255, 255);
    theme.referenceColor = QColor(255, 255, 255);
    theme.translationColor = QColor(0xCC, 0xCC, 0xCC);
    theme.verseFontSize = 54;
    theme.referenceFontSize = 30;
    theme.translationFontSize = 22;
    theme.scriptureAlign = TextAlignment::center;

    const QList<ThemeLayout> lyrics = lyricsContentPresets();
    const QList<ThemeLayout> scripture = scriptureContentPresets();
    theme.slides = {
            adoptPresetLayout(presetNamed(lyrics, animated ? QStringLiteral("lyrics.riseReveal")
                                                           : QStringLiteral("lyrics.cleanText")),
                              QStringLiteral("Lyrics")),
            adoptPresetLayout(
                    presetNamed(scripture, animated ? QStringLiteral("scripture.tabDrop")
                                                    : QStringLiteral("scripture.referenceTab")),
                    QStringLiteral("Bible")),
    };
    for (int count = 2; count <= 4; ++count)
        theme.slides.append(adoptPresetLayout(compareContentPreset(count, animated),
                                              QStringLiteral("Compare %1").arg(count)));

    ContentLowerThirdSettings settings;
    settings.enabled = true;
    settings.backgroundOpacity = 0.75;
    settings.horizontalAlignment = TextAlignment::center;
    settings.bottomOffsetFraction = 0.05;
    theme.contentLowerThirds = settings;
    return theme;
}

QList<Theme> missingBuiltinLowerThirdThemes(const QList<Theme> &themes, const QString &staticName,
                                            const QString &animatedName)
{
    QList<Theme> missing;
    if (!hasTheme(themes, lowerThirdStaticThemeId))
        missing.append(builtinLowerThirdTheme(lowerThirdStaticThemeId, staticName, false));
    if (!hasTheme(themes, lowerThirdAnimatedThemeId))
        missing.append(builtinLowerThirdTheme(lowerThirdAnimatedThemeId, animatedName, true));
    return missing;
}

bool refreshBuiltinLowerThirdThemes(QList<Theme> &themes)
{
    bool changed = false;
    for (Theme &theme : themes) {
        const bool animated = theme.id == lowerThirdAnimatedThemeId;
        if ((!animated && theme.id != lowerThirdStaticThemeId) || theme.contentLowerThirds)
            continue;
        theme = builtinLowerThirdTheme(theme.id, theme.name, animated);
        changed = true;
    }
    return changed;
}

bool seedBuiltinLowerThirdThemes(QList<Theme> &themes, QString &seededRecord,
                                 const QString &staticName, const QString &animatedName)
{
    if (seededRecord == QLatin1String("true"))
        return false;
    const QList<Theme> missing = missingBuiltinLowerThirdThemes(themes, staticName, animatedName);
    themes.append(missing);
    seededRecord = QStringLiteral("true");
    return !missing.isEmpty();
}

} // namespace qiv
