/*
 * Keeps the saved path of the speech model in step with the detection language, this computer, the
 * files on disk and the operator's own pick. Two QSettings keys hold the shared state: the path,
 * and a flag that says whether the operator chose it. reconcileModelPath reads both, picks a file
 * and writes the path back only when it differs; useAutomaticModel and adoptNewModel go through
 * it. The overloads without folders pass ModelFolders::current() on. The functions at the end only
 * turn paths and flags into text to show.
 */
#include "detection/ui/modelpathsetting.h"

#include "detection/controller/detectioncontroller.h"
#include "detection/controller/detectionlog.h"
#include "speech/machinecapacity.h"
#include "speech/speechmodels.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace qiv {

namespace {

const QString kModelPath = QStringLiteral("detection/modelPath");
const QString kOperatorChose = QStringLiteral("detection/modelOperatorChose");

} // namespace

ModelFolders ModelFolders::current()
{
    return {QCoreApplication::applicationDirPath(),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};
}

QString resolveModelFile(const QString &fileName, const ModelFolders &folders)
{
    return installedModelPath(fileName, folders.program, folders.data);
}

QString resolveModelFile(const QString &fileName)
{
    return resolveModelFile(fileName, ModelFolders::current());
}

bool pcKeepsUpWithTurbo()
{
    static const bool keepsUp = recommendsTurbo(machineCapacity());
    return keepsUp;
}

bool modelChosenByOperator()
{
    return QSettings().value(kOperatorChose, false).toBool();
}

void setOperatorModel(const QString &path)
{
    QSettings settings;
    settings.setValue(kModelPath, path);
    settings.setValue(kOperatorChose, true);
}

// The flag is written first because reconcileModelPath reads it to decide. It is set to false
// rather than removed: with the key absent, reconcileModelPath would judge the saved file name
// again and could mark the same path as the operator's pick.
void useAutomaticModel(const ModelFolders &folders)
{
    QSettings().setValue(kOperatorChose, false);
    reconcileModelPath(folders);
}

void useAutomaticModel()
{
    useAutomaticModel(ModelFolders::current());
}

// A false result means the path was left alone, either because it already fits or because no model
// was found; the flag may still have been written.
bool reconcileModelPath(const ModelFolders &folders)
{
    QSettings settings;
    const QString language = settings.value(QStringLiteral("detection/language")).toString();
    const QString path = settings.value(kModelPath).toString();
    const bool exists = !path.isEmpty() && QFileInfo::exists(path);
    // Settings without the flag are sorted out once, from the file name. An existing file that is
    // not an automatic pick counts as the operator's: an existing "my-model.bin" gives true, while
    // "ggml-base.bin" or a missing file gives false. Turbo counts as automatic only for a
    // low-resource language.
    if (!settings.contains(kOperatorChose)) {
        const QString name = QFileInfo(path).fileName().toLower();
        const bool automaticPick = name == QLatin1String(kBaseModelFile)
                || name == QLatin1String(kBaseEnglishModelFile)
                || name == QLatin1String(kTinyModelFile)
                || (name == QLatin1String(kTurboModelFile) && isLowResourceLanguage(language));
        settings.setValue(kOperatorChose, exists && !automaticPick);
    }
    const bool operatorChose = settings.value(kOperatorChose, false).toBool();
    QString result = defaultModelForLanguage(
            buildModelChoice(language, folders.program, folders.data), operatorChose, path,
            exists);
    if (result.isEmpty())
        result = installedModelPath(QLatin1String(kTinyModelFile), folders.program, folders.data);
    if (result.isEmpty() || result == path)
        return false;
    settings.setValue(kModelPath, result);
    return true;
}

bool reconcileModelPath()
{
    return reconcileModelPath(ModelFolders::current());
}

// The setting is repointed only after a removal, so an old copy that was kept stays usable under
// its path.
bool migrateOldTurboDownload(const ModelFolders &folders)
{
    // With an empty data folder the path below would start at the root, as "/Extras/...".
    if (folders.data.isEmpty())
        return false;
    const QString oldPath = folders.data + QStringLiteral("/Extras/whisper-large-v3-turbo/")
            + QLatin1String(kTurboModelFile);
    const QString included = appModelPath(QLatin1String(kTurboModelFile), folders.program);
    const OldTurboOutcome outcome = removeOldTurboDownload(included, oldPath, kTurboModelBytes);
    if (outcome == OldTurboOutcome::NoDownload)
        return false;
    writeDetectionLog(QStringLiteral("model: old Turbo download %1: %2")
                              .arg(oldPath, oldTurboOutcomeText(outcome)));
    if (outcome != OldTurboOutcome::Removed)
        return false;
    QSettings settings;
    // absoluteFilePath works on the path alone and needs no file, which matters because the old
    // one has just been deleted.
    if (QFileInfo(settings.value(kModelPath).toString()).absoluteFilePath()
        == QFileInfo(oldPath).absoluteFilePath())
        settings.setValue(kModelPath, included);
    return true;
}

bool migrateOldTurboDownload()
{
    return migrateOldTurboDownload(ModelFolders::current());
}

QString recommendedModelDownload(const QString &language, const ModelFolders &folders)
{
    const QString automatic
            = modelChoiceForLanguage(buildModelChoice(language, folders.program, folders.data));
    // compare returns 0 for equal names, so this branch is taken when the automatic choice is a
    // file other than Tiny.
    if (!automatic.isEmpty()
        && QFileInfo(automatic).fileName().compare(QLatin1String(kTinyModelFile),
                                                   Qt::CaseInsensitive))
        return {};
    const QString code = language.toLower();
    if (isLowResourceLanguage(code) || pcKeepsUpWithTurbo())
        return QLatin1String(kTurboModelFile);
    // An unset language counts as English, and the prefix test also takes regional codes such as
    // "en-gb".
    if (code.isEmpty() || code.startsWith(QLatin1String("en")))
        return QLatin1String(kBaseEnglishModelFile);
    return QLatin1String(kBaseModelFile);
}

// The reload is skipped while listening or while a start is pending, so a session is not
// disturbed; the new path is saved all the same and the result is still true. With a null
// controller only the setting is updated.
bool adoptNewModel(DetectionController *controller, const ModelFolders &folders)
{
    const bool changed = reconcileModelPath(folders);
    if (changed && controller && !controller->isListening() && !controller->isStartPending())
        controller->reloadBackend();
    return changed;
}

QString modelDisplayName(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    if (name == QLatin1String(kTurboModelFile))
        return QCoreApplication::translate("qiv::DetectionSettingsDialog", "Large v3 Turbo");
    if (name == QLatin1String(kBaseModelFile))
        return QCoreApplication::translate("qiv::DetectionSettingsDialog", "Base");
    return name;
}

QString modelStatusText(const QString &runningPath, const QString &nextPath)
{
    const QString next = nextPath.isEmpty() ? QCoreApplication::translate(
                                 "qiv::DetectionSettingsDialog", "the built-in English model")
                                            : modelDisplayName(nextPath);
    const QString nextText
            = QCoreApplication::translate("qiv::DetectionSettingsDialog", "Next start: %1")
                      .arg(next);
    if (runningPath.isEmpty())
        return nextText;
    return QCoreApplication::translate("qiv::DetectionSettingsDialog", "Running now: %1")
                   .arg(modelDisplayName(runningPath))
           + QStringLiteral(" \u00B7 ") + nextText;
}

// The first matching case wins, so the order matters. For a low-resource language speed is not
// considered, and for the others a missing Turbo suppresses the notes about speed. With
// turboTooSlow and pcKeepsUp both true, the "fell behind" text is returned.
QString modelNoteText(const QString &language, bool turboMissing, bool turboTooSlow,
                      bool pcKeepsUp)
{
    const bool needsTurbo = isLowResourceLanguage(language);
    if (needsTurbo && turboMissing)
        return QObject::tr("This language needs Large v3 Turbo, which is not on this computer "
                           "yet: download it below.");
    if (needsTurbo)
        return QObject::tr("Large v3 Turbo is used for this language, whatever the PC: Base "
                           "cannot transcribe it usefully, and a slow transcript beats a wrong "
                           "one.");
    if (turboMissing)
        return {};
    if (turboTooSlow)
        return QObject::tr("This PC fell behind with Large v3 Turbo during a service, so QIV "
                           "moved it to the faster model. You can still choose Turbo above.");
    if (pcKeepsUp)
        return QObject::tr("QIV uses Large v3 Turbo on this PC: on recorded choirs it found the "
                           "right song far more often than Base, and it is the most accurate "
                           "model for every language. If it falls behind during a service, QIV "
                           "switches to Base by itself.");
    return QObject::tr("QIV uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory "
                       "and %2 processor threads to keep up with a live service. You can still "
                       "choose Turbo above.")
            .arg(16)
            .arg(16);
}

} // namespace qiv
