#include "support/englishplurals.h"

#include "platform/uilanguage.h"

#include <QString>

namespace qiv::test {

void useEnglishPlurals()
{
    installTranslators(QStringLiteral("en"), QStringLiteral(QIV_TRANSLATIONS_DIR));
}

void useInterfaceLanguage(const char *code)
{
    installTranslators(QString::fromLatin1(code), QStringLiteral(QIV_TRANSLATIONS_DIR));
}

} // namespace qiv::test
