#include "platform/uilanguage.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace qiv {
namespace {

QTranslator *s_programTranslator = nullptr;
QTranslator *s_pluralTranslator = nullptr;
QTranslator *s_qtTranslator = nullptr;

void removeTranslator(QTranslator *&translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

QTranslator *loadFirst(const QStringList &names, const QStringList &folders)
{
    auto translator = std::make_unique<QTranslator>();
    for (int i = 0; i < names.size(); ++i) {
        if (translator->load(names.at(i), folders.at(i)))
            return translator.release();
    }
    return nullptr;
}

// Qt's texts that its catalogues hold under another context than the one Qt 6.4 looks them up
// in, translated in the program's own catalogue: the file dialog's type of a folder.
[[maybe_unused]] const char *const qtTextsUnderTheirOwnContext[][2] = {
        QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms"),
};

} // namespace

QList<UiLanguage> supportedUiLanguages()
{
    static const QList<UiLanguage> languages{
            {QStringLiteral("en"), QStringLiteral("English"), false, false},
            {QStringLiteral("ar"), QStringLiteral("العربية"), true, false},
            {QStringLiteral("de"), QStringLiteral("Deutsch"), false, false},
            {QStringLiteral("es"), QStringLiteral("Español"), false, false},
            {QStringLiteral("fil"), QStringLiteral("Filipino"), false, false},
            {QStringLiteral("fr"), QStringLiteral("Français"), false, false},
            {QStringLiteral("ha"), QStringLiteral("Hausa"), false, true},
            {QStringLiteral("id"), QStringLiteral("Bahasa Indonesia"), false, false},
            {QStringLiteral("ig"), QStringLiteral("Asụsụ Igbo"), false, true},
            {QStringLiteral("it"), QStringLiteral("Italiano"), false, false},
            {QStringLiteral("ja"), QStringLiteral("日本語"), false, false},
            {QStringLiteral("ko"), QStringLiteral("한국어"), false, false},
            {QStringLiteral("nl"), QStringLiteral("Nederlands"), false, false},
            {QStringLiteral("pt"), QStringLiteral("Português (Brasil)"), false, false},
            {QStringLiteral("ro"), QStringLiteral("Română"), false, false},
            {QStringLiteral("ru"), QStringLiteral("Русский"), false, false},
            {QStringLiteral("sw"), QStringLiteral("Kiswahili"), false, true},
            {QStringLiteral("uk"), QStringLiteral("Українська"), false, false},
            {QStringLiteral("yo"), QStringLiteral("Yorùbá"), false, false},
            {QStringLiteral("zh-Hans"), QStringLiteral("简体中文"), false, false},
            {QStringLiteral("zh-Hant"), QStringLiteral("繁體中文"), false, false},
    };
    return languages;
}

QString uiLanguageSetting()
{
    return QSettings().value(QStringLiteral("prefs/language")).toString();
}

void setUiLanguageSetting(const QString &code)
{
    QSettings().setValue(QStringLiteral("prefs/language"), code);
}

QString resolveUiLanguage(const QString &requested, const QLocale &locale)
{
    const QList<UiLanguage> languages = supportedUiLanguages();
    auto supported = [&](const QString &code) {
        return std::any_of(languages.begin(), languages.end(),
                           [&](const UiLanguage &language) { return language.code == code; });
    };
    if (!requested.isEmpty() && supported(requested))
        return requested;
    if (locale.language() == QLocale::Chinese) {
        if (locale.script() == QLocale::SimplifiedHanScript)
            return QStringLiteral("zh-Hans");
        if (locale.script() == QLocale::TraditionalHanScript)
            return QStringLiteral("zh-Hant");
        return QStringLiteral("en");
    }
    const QString code = QLocale::languageToCode(locale.language());
    if (supported(code))
        return code;
    return QStringLiteral("en");
}

QString systemUiLanguage(const QString &requested)
{
    return resolveUiLanguage(requested, QLocale::system());
}

QString translationsFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

QLocale interfaceLocale(const QString &language, const QLocale &system)
{
    if (resolveUiLanguage(QString(), system) == language)
        return system;
    QLocale locale(QString(language).replace(u'-', u'_'));
    return locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
}

void installTranslators(const QString &language)
{
    installTranslators(language, translationsFolder());
}

void installTranslators(const QString &language, const QString &folder)
{
    removeTranslator(s_programTranslator);
    removeTranslator(s_pluralTranslator);
    removeTranslator(s_qtTranslator);

    // The English forms of the counted texts ("1 slide", "3 slides"), under every language: a
    // translation asked first, a text it lacks falls back to them.
    s_pluralTranslator = loadFirst({QStringLiteral("qiv_en")}, {folder});
    if (s_pluralTranslator)
        QCoreApplication::installTranslator(s_pluralTranslator);

    if (language != QLatin1String("en")) {
        s_programTranslator = loadFirst({QStringLiteral("qiv_") + language}, {folder});
        if (s_programTranslator)
            QCoreApplication::installTranslator(s_programTranslator);

        // Qt's texts go by the language part of the code; Traditional Chinese asks for its own
        // catalogue first (Qt's lookup falls back from "zh_TW" to "zh", the simplified one).
        const QString part = language == QLatin1String("zh-Hant")
                                     ? QStringLiteral("zh_TW")
                                     : language.section(QLatin1Char('-'), 0, 0);
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        s_qtTranslator = loadFirst({QStringLiteral("qt_") + part, QStringLiteral("qtbase_") + part,
                                    QStringLiteral("qtbase_") + part},
                                   {folder, folder, qtFolder});
        if (s_qtTranslator)
            QCoreApplication::installTranslator(s_qtTranslator);
    }

    bool rightToLeft = false;
    for (const UiLanguage &entry : supportedUiLanguages()) {
        if (entry.code == language)
            rightToLeft = entry.rightToLeft;
    }
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QLocale::setDefault(interfaceLocale(language, QLocale::system()));
}

} // namespace qiv
