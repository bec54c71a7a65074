#pragma once

#include <QList>
#include <QLocale>
#include <QString>

namespace qiv {

// One interface language the program is translated into.
struct UiLanguage
{
    QString code;
    QString nativeName;
    bool rightToLeft = false;
    bool beta = false;
};

QList<UiLanguage> supportedUiLanguages();

// "prefs/language"; empty means that the system locale decides.
QString uiLanguageSetting();
void setUiLanguageSetting(const QString &code);

// A supported code for a requested one (exact match) or else for the locale.
QString resolveUiLanguage(const QString &requested, const QLocale &locale);
QString systemUiLanguage(const QString &requested);

// The locale that formats numbers and dates for an interface language: the system's
// own when it speaks that language (so its country's forms stay: pt_PT, en_GB), else
// the language's.
QLocale interfaceLocale(const QString &language, const QLocale &system);

// The "translations" folder beside the program.
QString translationsFolder();

// Replaces the program's and Qt's installed translators with those of
// `language`, over the English forms of counted texts ("qiv_en"), and sets the
// application's layout direction and the default locale (interfaceLocale).
void installTranslators(const QString &language);
void installTranslators(const QString &language, const QString &folder);

} // namespace qiv
