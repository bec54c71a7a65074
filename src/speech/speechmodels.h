#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace qiv {

// The installed whisper model files for a language and whether the large model suits this PC.
struct ModelChoice
{
    QString language;
    QString turboPath;
    QString basePath;
    QString baseEnglishPath;
    bool turboRecommended = false;
    bool turboTooSlow = false;
};

// What removeOldTurboDownload did with an old Turbo download.
enum class OldTurboOutcome {
    Removed = 0,
    NoDownload = 1,
    BundledNotVerified = 2,
    NotTheModelFile = 3,
    SameFile = 4,
    DeleteFailed = 5,
};

inline constexpr const char *kTurboModelFile = "ggml-large-v3-turbo.bin";
inline constexpr const char *kBaseModelFile = "ggml-base.bin";
inline constexpr const char *kBaseEnglishModelFile = "ggml-base.en.bin";
inline constexpr const char *kTinyModelFile = "ggml-tiny.bin";
inline constexpr int64_t kTurboModelBytes = 1624555275;

bool fileExists(const QString &path);
QString existingModelPath(const QString &folder, const QString &fileName);
// The absolute path of the first folder holding a "*.bin" entry; empty when none does.
QString findModelFolder(const QStringList &folders);
bool isLowResourceLanguage(const QString &code);
QString modelChoiceForLanguage(const ModelChoice &choice);
QString defaultModelForLanguage(const ModelChoice &choice, bool operatorChose,
                                const QString &currentPath, bool currentExists);
OldTurboOutcome removeOldTurboDownload(const QString &programTurboPath, const QString &oldPath,
                                       int64_t expectedSize);
// The detection log's word for an outcome.
QString oldTurboOutcomeText(OldTurboOutcome outcome);

// Where model files are looked for. programFolder is the program's own folder and dataFolder the
// writable application data folder; the overloads without them use the running program's.
QString programModelsFolder(const QString &programFolder);
QString programModelsFolder();
// A model file that comes with the program, or empty.
QString appModelPath(const QString &fileName, const QString &programFolder);
QString appModelPath(const QString &fileName);
// A model downloaded as an extra ("Extras/whisper-…/ggml-….bin"), or empty.
QString extrasModelPath(const QString &fileName, const QString &dataFolder);
QString extrasModelPath(const QString &fileName);
// The user's own "models" folder in the application data folder (the one a user can write to;
// the one beside an installed program cannot be).
QString userModelsFolder(const QString &dataFolder);
QString userModelsFolder();
// A model file as the program finds it: in the models folder beside the program, else in the
// user's "models" folder, else downloaded as an extra; empty when none holds it.
QString installedModelPath(const QString &fileName, const QString &programFolder,
                           const QString &dataFolder);
QString installedModelPath(const QString &fileName);
// The folder Help › Reveal Whisper Model Folder opens: the program's models folder where it
// holds models, else the user's "models" folder. Either is one the model search reads.
QString modelFolderToReveal(const QString &programFolder, const QString &dataFolder);
QString modelFolderToReveal();
// The installed models for the language, with this computer's capacity and the stored
// detection/turboTooSlow.
ModelChoice buildModelChoice(const QString &language, const QString &programFolder,
                             const QString &dataFolder);
ModelChoice buildModelChoice(const QString &language);

} // namespace qiv
