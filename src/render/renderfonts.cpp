#include "render/renderfonts.h"

#include "model/keptsettings.h"

#include <QLocale>
#include <QSettings>

namespace qiv {

QFont uiFontSemibold(int pixelSize)
{
    QFont font(QStringLiteral("Geist"));
    font.setPixelSize(std::max(1, pixelSize));
    font.setWeight(QFont::DemiBold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

namespace render {

QFont uiFont(int pixelSize)
{
    QFont font(QStringLiteral("Geist"));
    font.setPixelSize(std::max(1, pixelSize));
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont monoFont(int pixelSize, int letterSpacing)
{
    if (isRightToLeftUiLanguage())
        return uiFont(pixelSize);
    QFont font(QStringLiteral("Geist Mono"));
    font.setPixelSize(std::max(1, pixelSize));
    font.setStyleHint(QFont::Monospace);
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

bool isRightToLeftUiLanguage()
{
    const QString setting = keptSettings().value(QStringLiteral("prefs/language")).toString();
    const QString language = setting.isEmpty() ? QLocale::system().name() : setting;
    for (const char *prefix : {"ar", "fa", "ur"}) {
        if (language.startsWith(QLatin1String(prefix), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace render
} // namespace qiv
