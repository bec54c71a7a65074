/*
 * Sets the application's look and manages a folder of fonts added by the user. applyTheme
 * registers fonts first, then sets the application font, the style sheet and an event filter.
 * installUserFont adds to the folder that loadUserFonts scans, and both take the accepted file
 * types from userFontSuffixes. Registered fonts live in Qt's QFontDatabase, which is shared by the
 * whole process.
 */
#include "ui/theme.h"

#include "platform/uilanguage.h"
#include "resources/builtinfonts.h"
#include "ui/fonts.h"
#include "ui/menuopaque.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cstdio>

namespace qiv {
namespace {

// The families a font file would give, without keeping it registered.
QStringList probeFontFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
    if (id < 0)
        return {};
    // The families are read before the removal, after which the id is no longer valid.
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    QFontDatabase::removeApplicationFont(id);
    return families;
}

QStringList registerFontFile(const QString &path)
{
    const int id = QFontDatabase::addApplicationFont(path);
    return id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
}

} // namespace

const QStringList &userFontSuffixes()
{
    static const QStringList suffixes{QStringLiteral("ttf"), QStringLiteral("otf"),
                                      QStringLiteral("ttc"), QStringLiteral("otc")};
    return suffixes;
}

QString userFontsDir()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty())
        return {};
    return data + QStringLiteral("/Fonts");
}

void loadUserFonts()
{
    const QString folder = userFontsDir();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    QStringList patterns;
    for (const QString &suffix : userFontSuffixes())
        patterns << QStringLiteral("*.") + suffix;
    const QDir dir(folder);
    // QDir matches name patterns without regard to case by default, so "A.TTF" is found as well.
    const QFileInfoList files = dir.entryInfoList(patterns, QDir::Files);
    for (const QFileInfo &file : files)
        QFontDatabase::addApplicationFont(file.absoluteFilePath());
}

QStringList installUserFont(const QString &path)
{
    const QFileInfo source(path);
    if (!source.isFile() || !userFontSuffixes().contains(source.suffix().toLower()))
        return {};
    const QString folder = userFontsDir();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    const QString destination = folder + QLatin1Char('/') + source.fileName();

    // A file that already is the destination stays where it is.
    const QFileInfo target(destination);
    // Canonical paths resolve symbolic links, so a link of the same name that points to the
    // installed file is recognised too.
    if (target.exists() && target.canonicalFilePath() == source.canonicalFilePath())
        return registerFontFile(destination);

    // Copy beside the destination under a name the folder scan ignores, check
    // that the font loads, and only then replace what was there.
    QTemporaryFile temp(folder + QStringLiteral("/.import-XXXXXX"));
    // Until setAutoRemove(false) below, a return lets the destructor delete the temporary file,
    // and a font already at the destination stays as it was.
    QFile in(path);
    if (!temp.open() || !in.open(QIODevice::ReadOnly))
        return {};
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        // An empty chunk alone is not a failure; the device must also report an error.
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return {};
        if (temp.write(chunk) != chunk.size())
            return {};
    }
    // A write error can stay hidden in the buffer until this point, and the probe opens the file
    // by name, so the data must be written out first.
    if (!temp.flush())
        return {};
    temp.close();
    if (probeFontFile(temp.fileName()).isEmpty())
        return {};
    // Both names are in the same folder, so the move does not have to cross file systems.
    if (std::rename(QFile::encodeName(temp.fileName()).constData(),
                    QFile::encodeName(destination).constData())
        != 0)
        return {};
    temp.setAutoRemove(false);

    const QStringList families = registerFontFile(destination);
    if (families.isEmpty())
        QFile::remove(destination);
    return families;
}

void applyTheme(QApplication &application)
{
    // Font files are registered before a family is requested by name below, so that the name can
    // resolve to one of them.
    registerBuiltInFonts();
    loadUserFonts();
    addInterfaceFontFallbacks(systemUiLanguage(uiLanguageSetting()));

    QFont font(QStringLiteral("Geist"));
    font.setPixelSize(14);
    QApplication::setFont(font);

    QFile styleSheet(QStringLiteral(":/theme.qss"));
    // If the resource cannot be opened, the application keeps the style sheet it had.
    if (styleSheet.open(QIODevice::ReadOnly | QIODevice::Text))
        application.setStyleSheet(QString::fromUtf8(styleSheet.readAll()));

    application.installEventFilter(new MenuOpaque(&application));
}

} // namespace qiv
