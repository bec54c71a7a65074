#include "resources/builtinfonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

#include <mutex>

namespace qiv {

QStringList builtInFontResources()
{
    return {QStringLiteral(":/fonts/Geist.ttf"),
            QStringLiteral(":/fonts/GeistMono.ttf"),
            QStringLiteral(":/fonts/Geist-Medium.ttf"),
            QStringLiteral(":/fonts/Geist-SemiBold.ttf"),
            QStringLiteral(":/fonts/Geist-Bold.ttf"),
            QStringLiteral(":/fonts/GeistMono-Medium.ttf"),
            QStringLiteral(":/fonts/GeistMono-Bold.ttf")};
}

QStringList registerBuiltInFonts()
{
    static std::mutex mutex;
    static bool done = false;
    static QStringList families;
    const std::lock_guard lock(mutex);
    if (done || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return families;
    done = true;
    {
        for (const QString &resource : builtInFontResources()) {
            if (!QFile::exists(resource))
                continue;
            const int id = QFontDatabase::addApplicationFont(resource);
            if (id < 0) {
                qWarning("resources: could not register %s", qPrintable(resource));
                continue;
            }
            for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
                if (!families.contains(family))
                    families.append(family);
            }
        }
    }
    return families;
}

} // namespace qiv
