#include "ui/fonts.h"

#include "model/keptsettings.h"

#include <QLocale>
#include <QSettings>

#include <utility>

namespace qiv {

QFont uiFont(int pixelSize)
{
    QFont font(QStringLiteral("Geist"));
    font.setPixelSize(pixelSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

namespace {

// The interface language's direction is read once a font.
QFont monoFontFor(int pixelSize, bool rightToLeft)
{
    if (rightToLeft)
        return uiFont(pixelSize);
    QFont font(QStringLiteral("Geist Mono"));
    font.setPixelSize(pixelSize);
    font.setStyleHint(QFont::Monospace);
    return font;
}

} // namespace

QFont monoFont(int pixelSize)
{
    return monoFontFor(pixelSize, isRightToLeftUiLanguage());
}

QFont monoFont(int pixelSize, qreal letterSpacing)
{
    const bool rightToLeft = isRightToLeftUiLanguage();
    QFont font = monoFontFor(pixelSize, rightToLeft);
    if (!rightToLeft)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

void addInterfaceFontFallbacks(const QString &language)
{
    // Han letters take their shapes from the language: the font of the interface language
    // comes first, the others after it for names and texts in another script.
    QStringList cjk{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK TC"),
                    QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans CJK KR")};
    const QString first = language == QLatin1String("zh-Hant") ? QStringLiteral("Noto Sans CJK TC")
                          : language == QLatin1String("ja")    ? QStringLiteral("Noto Sans CJK JP")
                          : language == QLatin1String("ko")    ? QStringLiteral("Noto Sans CJK KR")
                                                               : QStringLiteral("Noto Sans CJK SC");
    cjk.removeOne(first);
    cjk.prepend(first);
    const QStringList fallbacks = QStringList{QStringLiteral("Noto Sans Arabic")} + cjk;
    // Hausa's hooked letters are not in Geist, and the system's usual fallback draws Ƙ as a
    // plain K.
    const bool hausa = language == QLatin1String("ha");
    for (const auto &[family, hooked] : {std::pair{"Geist", "DejaVu Sans"},
                                         std::pair{"Geist Mono", "DejaVu Sans Mono"}}) {
        QFont::removeSubstitutions(QLatin1String(family));
        QFont::insertSubstitutions(QLatin1String(family),
                                   hausa ? fallbacks + QStringList{QLatin1String(hooked)}
                                         : fallbacks);
    }
}

bool isRightToLeftUiLanguage()
{
    // Through the kept reader: panels make fonts on every step, and a QSettings each would cost
    // more than the font.
    return isRightToLeftUiLanguage(
            keptSettings().value(QStringLiteral("prefs/language")).toString(), QLocale::system());
}

bool isRightToLeftUiLanguage(const QString &setting, const QLocale &system)
{
    const QString language = setting.isEmpty() ? system.name() : setting;
    for (const char *prefix : {"ar", "fa", "ur"}) {
        if (language.startsWith(QLatin1String(prefix), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace qiv
