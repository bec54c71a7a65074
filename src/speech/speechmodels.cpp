#include "speech/speechmodels.h"

#include "speech/machinecapacity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <sys/stat.h>

namespace qiv {

namespace {

bool englishLanguage(const QString &lang)
{
    return lang.isEmpty() || lang.startsWith(QLatin1String("en"));
}

// lstat: a regular file that is not a symbolic link, with its size.
bool regularFile(const QString &path, int64_t *size = nullptr)
{
    struct stat st
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    if (size)
        *size = int64_t(st.st_size);
    return true;
}

} // namespace

bool fileExists(const QString &path)
{
    struct stat st
    {
    };
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

QString existingModelPath(const QString &folder, const QString &fileName)
{
    if (folder.isEmpty() || fileName.isEmpty())
        return {};
    const QString path = folder + QLatin1Char('/') + fileName;
    return fileExists(path) ? path : QString();
}

QString findModelFolder(const QStringList &folders)
{
    for (const QString &folder : folders) {
        const QDir dir(folder);
        if (!dir.exists())
            continue;
        const QStringList entries
                = dir.entryList({QStringLiteral("*.bin")},
                                QDir::Files | QDir::System | QDir::Hidden, QDir::Unsorted);
        for (const QString &entry : entries) {
            if (fileExists(dir.filePath(entry)))
                return dir.absolutePath();
        }
    }
    return {};
}

bool isLowResourceLanguage(const QString &code)
{
    static const QStringList low{QStringLiteral("yo"), QStringLiteral("ig"), QStringLiteral("ha"),
                                 QStringLiteral("sw"), QStringLiteral("zu"), QStringLiteral("xh"),
                                 QStringLiteral("am"), QStringLiteral("ta"), QStringLiteral("te")};
    return low.contains(code.left(2).toLower());
}

QString modelChoiceForLanguage(const ModelChoice &choice)
{
    const QString lang = choice.language.toLower();
    const QString fallback = !choice.basePath.isEmpty() ? choice.basePath
                             : englishLanguage(lang)    ? choice.baseEnglishPath
                                                        : QString();
    if (isLowResourceLanguage(lang))
        return !choice.turboPath.isEmpty() ? choice.turboPath : fallback;
    if (choice.turboRecommended && !choice.turboTooSlow && !choice.turboPath.isEmpty())
        return choice.turboPath;
    if (!fallback.isEmpty())
        return fallback;
    return choice.turboPath;
}

QString defaultModelForLanguage(const ModelChoice &choice, bool operatorChose,
                                const QString &currentPath, bool currentExists)
{
    if (!operatorChose || currentPath.isEmpty() || !currentExists)
        return modelChoiceForLanguage(choice);
    const QString name = QFileInfo(currentPath).fileName().toLower();
    const QString lang = choice.language.toLower();
    const bool englishOnly = name.contains(QLatin1String(".en."));
    const bool small = name.startsWith(QLatin1String("ggml-tiny"))
                       || name.startsWith(QLatin1String("ggml-base"));
    if (englishOnly && !englishLanguage(lang))
        return modelChoiceForLanguage(choice);
    if (small && isLowResourceLanguage(lang) && !choice.turboPath.isEmpty())
        return choice.turboPath;
    if (name == QLatin1String(kBaseEnglishModelFile) && !choice.basePath.isEmpty())
        return choice.basePath;
    return currentPath;
}

OldTurboOutcome removeOldTurboDownload(const QString &programTurboPath, const QString &oldPath,
                                       int64_t expectedSize)
{
    if (oldPath.isEmpty() || !fileExists(oldPath))
        return OldTurboOutcome::NoDownload;
    int64_t size = -1;
    if (programTurboPath.isEmpty()
        || QFileInfo(programTurboPath).fileName() != QLatin1String(kTurboModelFile)
        || !regularFile(programTurboPath, &size) || size != expectedSize)
        return OldTurboOutcome::BundledNotVerified;
    const QFileInfo old(oldPath);
    const QDir folder = old.dir();
    const QString folderName = folder.dirName();
    const QString parentName = QFileInfo(folder.absolutePath()).dir().dirName();
    if (old.fileName() != QLatin1String(kTurboModelFile) || !regularFile(oldPath)
        || folderName != QLatin1String("whisper-large-v3-turbo")
        || parentName != QLatin1String("Extras"))
        return OldTurboOutcome::NotTheModelFile;
    if (old.canonicalFilePath() == QFileInfo(programTurboPath).canonicalFilePath())
        return OldTurboOutcome::SameFile;
    return QFile::remove(oldPath) ? OldTurboOutcome::Removed : OldTurboOutcome::DeleteFailed;
}

QString oldTurboOutcomeText(OldTurboOutcome outcome)
{
    switch (outcome) {
    case OldTurboOutcome::Removed:
        return QStringLiteral("removed");
    case OldTurboOutcome::NoDownload:
        return QStringLiteral("no download");
    case OldTurboOutcome::BundledNotVerified:
        return QStringLiteral("bundled Turbo not verified (kept)");
    case OldTurboOutcome::NotTheModelFile:
        return QStringLiteral("not the model file (kept)");
    case OldTurboOutcome::SameFile:
        return QStringLiteral("same file (kept)");
    case OldTurboOutcome::DeleteFailed:
        return QStringLiteral("delete failed");
    }
    return {};
}

QString programModelsFolder(const QString &programFolder)
{
    return findModelFolder({programFolder + QLatin1String("/models"),
                            programFolder + QLatin1String("/../Resources/models"),
                            programFolder + QLatin1String("/../../resources/models")});
}

QString programModelsFolder()
{
    return programModelsFolder(QCoreApplication::applicationDirPath());
}

QString appModelPath(const QString &fileName, const QString &programFolder)
{
    return existingModelPath(programModelsFolder(programFolder), fileName);
}

QString appModelPath(const QString &fileName)
{
    return appModelPath(fileName, QCoreApplication::applicationDirPath());
}

QString extrasModelPath(const QString &fileName, const QString &dataFolder)
{
    if (dataFolder.isEmpty() || fileName.isEmpty())
        return {};
    QString folderName = QFileInfo(fileName).completeBaseName();
    folderName.replace(QLatin1String("ggml-"), QLatin1String("whisper-"));
    const QString path
            = dataFolder + QLatin1String("/Extras/") + folderName + QLatin1Char('/') + fileName;
    return fileExists(path) ? path : QString();
}

QString extrasModelPath(const QString &fileName)
{
    return extrasModelPath(fileName,
                           QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString userModelsFolder(const QString &dataFolder)
{
    return dataFolder.isEmpty() ? QString() : dataFolder + QLatin1String("/models");
}

QString userModelsFolder()
{
    return userModelsFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString installedModelPath(const QString &fileName, const QString &programFolder,
                           const QString &dataFolder)
{
    QString path = appModelPath(fileName, programFolder);
    if (path.isEmpty())
        path = existingModelPath(userModelsFolder(dataFolder), fileName);
    if (path.isEmpty())
        path = extrasModelPath(fileName, dataFolder);
    return path;
}

QString installedModelPath(const QString &fileName)
{
    return installedModelPath(fileName, QCoreApplication::applicationDirPath(),
                              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString modelFolderToReveal(const QString &programFolder, const QString &dataFolder)
{
    const QString program = programModelsFolder(programFolder);
    return !program.isEmpty() ? program : userModelsFolder(dataFolder);
}

QString modelFolderToReveal()
{
    return modelFolderToReveal(QCoreApplication::applicationDirPath(),
                               QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

ModelChoice buildModelChoice(const QString &language, const QString &programFolder,
                             const QString &dataFolder)
{
    static const bool turboRecommended = recommendsTurbo(machineCapacity());
    auto installed = [&](const char *file) {
        return installedModelPath(QString::fromLatin1(file), programFolder, dataFolder);
    };
    ModelChoice choice;
    choice.language = language;
    choice.turboPath = installed(kTurboModelFile);
    choice.basePath = installed(kBaseModelFile);
    choice.baseEnglishPath = installed(kBaseEnglishModelFile);
    choice.turboRecommended = turboRecommended;
    QSettings settings;
    choice.turboTooSlow = settings.value(QStringLiteral("detection/turboTooSlow"), false).toBool();
    return choice;
}

ModelChoice buildModelChoice(const QString &language)
{
    return buildModelChoice(language, QCoreApplication::applicationDirPath(),
                            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

} // namespace qiv
