#include "ui/fonts.h"

#include "platform/uilanguage.h"

#include <QLocale>

namespace qiv {

QFont uiFont(int pixelSize)
{
    QFont font(QStringLiteral("Geist"));
    font.setPixelSize(pixelSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont monoFont(int pixelSize)
{
    if (isRightToLeftUiLanguage())
        return uiFont(pixelSize);
    QFont font(QStringLiteral("Geist Mono"));
    font.setPixelSize(pixelSize);
    font.setStyleHint(QFont::Monospace);
    return font;
}

QFont monoFont(int pixelSize, qreal letterSpacing)
{
    QFont font = monoFont(pixelSize);
    if (!isRightToLeftUiLanguage())
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

bool isRightToLeftUiLanguage()
{
    return isRightToLeftUiLanguage(uiLanguageSetting(), QLocale::system());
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
