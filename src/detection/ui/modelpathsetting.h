#pragma once

// Which whisper model file "detection/modelPath" names, and the start-up housekeeping of the
// model files.

#include <QString>

namespace qiv {

class DetectionController;

// The program's folder (its models sit in "models" beside it) and the writable application
// data folder (older installations downloaded into its "Extras").
struct ModelFolders
{
    QString program;
    QString data;

    // The running program's folders.
    static ModelFolders current();
};

// The included copy of a model file, else the user's, else the one in Extras; empty when none
// exists.
QString resolveModelFile(const QString &fileName, const ModelFolders &folders);
QString resolveModelFile(const QString &fileName);

// Whether this computer keeps up with Large v3 Turbo; worked out once per process.
bool pcKeepsUpWithTurbo();

// "detection/modelOperatorChose", false when absent.
bool modelChosenByOperator();
// The operator's pick: writes the path and marks it chosen.
void setOperatorModel(const QString &path);
// Back to "Automatic": clears the operator's pick and reconciles the path.
void useAutomaticModel(const ModelFolders &folders);
void useAutomaticModel();

// Brings "detection/modelPath" in line with "detection/language", this computer and whether
// the operator picked the model ("detection/modelOperatorChose"); true when it changed.
bool reconcileModelPath(const ModelFolders &folders);
bool reconcileModelPath();

// Deletes an old Turbo download in Extras that duplicates the verified included copy, logs
// the outcome and repoints the setting at the included copy; true when it deleted one.
bool migrateOldTurboDownload(const ModelFolders &folders);
bool migrateOldTurboDownload();

// The model file worth downloading for the language on this computer, as the automatic choice
// would then pick it: Large v3 Turbo for a low-resource language or where this PC keeps up with
// it, else "ggml-base.en.bin" for English and "ggml-base.bin" for the others. Empty when the
// automatic choice already has a model better than Tiny.
QString recommendedModelDownload(const QString &language, const ModelFolders &folders);

// After a model arrived: brings "detection/modelPath" in line and, while nothing is being
// listened to, loads the on-device back-end again so the new model is used without a restart.
// True when the path changed.
bool adoptNewModel(DetectionController *controller, const ModelFolders &folders);

// "Large v3 Turbo", "Base", else the file name.
QString modelDisplayName(const QString &path);
// "Next start: …", after "Running now: … · " while a model runs.
QString modelStatusText(const QString &runningPath, const QString &nextPath);

// The explanation under the model rows (empty when there is none to give).
QString modelNoteText(const QString &language, bool turboMissing, bool turboTooSlow,
                      bool pcKeepsUp);

} // namespace qiv
