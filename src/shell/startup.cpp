#include "shell/startup.h"

#include "import/authhub.h"
#include "import/importkinds.h"
#include "platform/uilanguage.h"
#include "shell/shellwindow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace qiv {

QStringList commandLineFiles(const QStringList &arguments)
{
    QStringList files;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument.startsWith(QLatin1Char('-')))
            continue;
        const QFileInfo info(argument);
        if (!info.exists())
            continue;
        const QString path = info.absoluteFilePath();
        if (ImportKinds::detect(path) != ImportKind::Other)
            files.append(path);
    }
    return files;
}

QStringList commandLineLinks(const QStringList &arguments)
{
    QStringList links;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i).startsWith(QLatin1String("qiv://"), Qt::CaseInsensitive))
            links.append(arguments.at(i));
    }
    return links;
}

void openHandedOverItems(ShellWindow *window, const QStringList &items)
{
    QStringList paths;
    for (const QString &item : items) {
        if (pco::isSignInLink(item)) {
            pco::AuthHub::instance()->handleCallback(item);
            if (window)
                window->bringToFront();
        } else if (!item.startsWith(QLatin1String("qiv://"), Qt::CaseInsensitive)) {
            paths.append(item);
        }
    }
    if (!paths.isEmpty() && window)
        window->openFiles(paths);
}

bool environmentSwitchOn(const char *name)
{
    return qgetenv(name) == "1";
}

bool softwareRenderingRequested()
{
    const QSettings settings(QStringLiteral("Orrelby"), QStringLiteral("QIV Vavozarar"));
    const QVariant value = settings.value(QStringLiteral("render/software"), false);
    return value.toBool();
}

void useSoftwareRendering()
{
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    // On Linux the software rasteriser is Mesa's, chosen through its own switch.
    if (!qEnvironmentVariableIsSet("LIBGL_ALWAYS_SOFTWARE"))
        qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
}

void migrateSettings()
{
    QSettings settings;
    const QString oldKey = settings.value(QStringLiteral("prefs/pixabayKey")).toString();
    if (!oldKey.isEmpty()
        && settings.value(QStringLiteral("stock/pixabayKey")).toString().isEmpty())
        settings.setValue(QStringLiteral("stock/pixabayKey"), oldKey);
    settings.remove(QStringLiteral("prefs/pixabayKey"));
    settings.remove(QStringLiteral("prefs/autoProgramBible"));
    settings.remove(QStringLiteral("prefs/usageMetrics"));
}

QString installInterfaceLanguage()
{
    const QString language = systemUiLanguage(uiLanguageSetting());
    installTranslators(language);
    return language;
}

} // namespace qiv
