// The theme library.

#include "engine/revozoruvengine.h"

namespace qiv {

namespace {

Theme builtinTheme(const QString &id, const QString &name, QColor background, QColor text,
                   QColor accent, double lineSize, double labelSize, TextAlignment align,
                   double spacing, QColor translation, double verseSize, double referenceSize,
                   double translationSize)
{
    Theme theme;
    theme.id = id;
    theme.name = name;
    theme.background = background;
    theme.textColor = text;
    theme.sectionLabelColor = accent;
    theme.lineFontSize = lineSize;
    theme.sectionLabelFontSize = labelSize;
    theme.textAlign = align;
    theme.lineSpacing = spacing;
    theme.verseColor = text;
    theme.referenceColor = accent;
    theme.translationColor = translation;
    theme.verseFontSize = verseSize;
    theme.referenceFontSize = referenceSize;
    theme.translationFontSize = translationSize;
    theme.scriptureAlign = align;
    return theme;
}

} // namespace

QList<Theme> RevozoruvEngine::builtinThemes()
{
    return {
            builtinTheme(QStringLiteral("default-dark"), QStringLiteral("Default Dark"),
                         QColor(8, 8, 8), QColor(255, 255, 255), QColor(200, 16, 46), 96, 22,
                         TextAlignment::center, 24, QColor(136, 136, 136), 80, 64, 24),
            builtinTheme(QStringLiteral("bold-red"), QStringLiteral("Bold Red"),
                         QColor(200, 16, 46), QColor(255, 255, 255), QColor(255, 184, 192), 110, 24,
                         TextAlignment::leading, 28, QColor(255, 255, 255), 90, 64, 22),
            builtinTheme(QStringLiteral("minimal-white"), QStringLiteral("Minimal White"),
                         QColor(250, 250, 250), QColor(10, 10, 10), QColor(155, 11, 34), 92, 20,
                         TextAlignment::center, 20, QColor(102, 102, 102), 76, 56, 22),
    };
}

void RevozoruvEngine::seedLowerThirdThemes()
{
    // Does nothing yet: the lower-third themes are added by the theme library.
}

void RevozoruvEngine::upgradeThemesOnLoad()
{
    // Does nothing yet: the theme upgrades on load belong to the theme library.
}

} // namespace qiv
