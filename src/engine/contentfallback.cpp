#include "engine/contentfallback.h"

#include "model/ids.h"

#include <QStringView>

#include <cstdlib>

namespace qiv::enginefallback {

namespace {

// The break position nearest the middle within the window: a character of set followed
// by white space; -1 when there is none.
int nearestBreak(const QString &text, QStringView set, int middle, int window)
{
    int best = -1;
    int bestDistance = 0;
    for (int i = 1; i <= text.size() - 2; ++i) {
        if (!set.contains(text.at(i)) || !text.at(i + 1).isSpace())
            continue;
        const int distance = std::abs(middle - i);
        if (distance > window)
            continue;
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

ThemeLayout lowerThirdLayout(const QString &name, const QString &content, const QString &text)
{
    ThemeLayout layout;
    layout.id = QStringLiteral("lt-") + newId().left(8);
    layout.name = name;
    layout.role = lowerThirdRole;
    layout.autoPlace = true;
    layout.lowerThirdContent = content;
    ThemeObject object;
    object.rect = QRectF(0.1, 0.78, 0.8, 0.14);
    object.text = text;
    object.fontSize = 54;
    layout.objects.append(object);
    return layout;
}

} // namespace

std::optional<std::pair<QString, QString>> splitLineInTwo(const QString &text)
{
    const int n = int(text.size());
    if (n < 2)
        return std::nullopt;
    const int middle = n / 2;
    const int window = qMax(8, n / 4);
    int cut = -1;
    int found = nearestBreak(text, u".;:!?", middle, window);
    if (found < 0)
        found = nearestBreak(text, u",\u2014", middle, window);
    if (found >= 0) {
        cut = found + 1;
    } else {
        int bestDistance = 0;
        for (int i = 0; i < n; ++i) {
            if (!text.at(i).isSpace())
                continue;
            const int distance = std::abs(middle - i);
            if (cut < 0 || distance < bestDistance) {
                cut = i;
                bestDistance = distance;
            }
        }
        if (cut < 0)
            return std::nullopt;
    }
    const QString first = text.left(cut).trimmed();
    const QString second = text.mid(cut).trimmed();
    if (first.isEmpty() || second.isEmpty())
        return std::nullopt;
    return std::make_pair(first, second);
}

Theme builtinLowerThirdTheme(const QString &id, const QString &name, bool animated)
{
    Q_UNUSED(animated);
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
    const QString lyrics = QStringLiteral("lyrics");
    const QString scripture = QStringLiteral("scripture");
    theme.slides = {
            lowerThirdLayout(QStringLiteral("Lyrics"), lyrics, QStringLiteral("{{lyrics}}")),
            lowerThirdLayout(QStringLiteral("Bible"), scripture, QStringLiteral("{{verse}}")),
            lowerThirdLayout(QStringLiteral("Compare 2"), scripture, QStringLiteral("{{verse}}")),
            lowerThirdLayout(QStringLiteral("Compare 3"), scripture, QStringLiteral("{{verse}}")),
            lowerThirdLayout(QStringLiteral("Compare 4"), scripture, QStringLiteral("{{verse}}")),
    };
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
    const auto has = [&](QLatin1String id) {
        return std::any_of(themes.begin(), themes.end(),
                           [&](const Theme &theme) { return theme.id == id; });
    };
    QList<Theme> missing;
    if (!has(staticLowerThirdThemeId))
        missing.append(builtinLowerThirdTheme(staticLowerThirdThemeId, staticName, false));
    if (!has(animatedLowerThirdThemeId))
        missing.append(builtinLowerThirdTheme(animatedLowerThirdThemeId, animatedName, true));
    return missing;
}

} // namespace qiv::enginefallback
