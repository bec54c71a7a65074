/*
 * Turns the list of screens into a JSON configuration for Qt's offscreen platform and selects that
 * platform through the environment. The file has to outlive this call, since Qt reads it later, so
 * a static object removes it at process exit.
 */
#include "support/offscreenscreens.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <unistd.h>

namespace qiv::test {

namespace {

// The screens file is read when the application is made; it goes when the process ends.
struct ScreensFile
{
    QString path;
    ~ScreensFile()
    {
        if (!path.isEmpty())
            QFile::remove(path);
    }
};

} // namespace

bool useOffscreenScreens(const QList<OffscreenScreen> &screens)
{
    QJsonArray list;
    for (const OffscreenScreen &screen : screens) {
        // A "dpr" of 1 makes the given sizes count in device pixels as well.
        list.append(QJsonObject{{QStringLiteral("name"), screen.name},
                                {QStringLiteral("x"), screen.geometry.x()},
                                {QStringLiteral("y"), screen.geometry.y()},
                                {QStringLiteral("width"), screen.geometry.width()},
                                {QStringLiteral("height"), screen.geometry.height()},
                                {QStringLiteral("logicalDpi"), 96},
                                {QStringLiteral("logicalBpi"), 96},
                                {QStringLiteral("dpr"), 1}});
    }
    const QJsonObject config{{QStringLiteral("synchronousWindowSystemEvents"), true},
                             {QStringLiteral("windowFrameMargins"), false},
                             {QStringLiteral("screens"), list}};
    // The process id keeps test programs running side by side from overwriting each other's file.
    const QString path
            = QDir::tempPath() + QStringLiteral("/qiv-screens-%1.json").arg(qint64(::getpid()));
    // A second call reuses the same path, so one removal is enough. A crash skips the destructor
    // and leaves the file behind.
    static ScreensFile made;
    made.path = path;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(QJsonDocument(config).toJson());
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(path));
    return true;
}

} // namespace qiv::test
