#pragma once

#include "detection/lyrics/lyricctc.h"

#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace qiv {

// One inference session of the lyric sound model.
class LyricInferenceSession
{
public:
    virtual ~LyricInferenceSession() = default;
    // The execution provider the session runs on ("DirectML", "CPU").
    virtual QString provider() const = 0;
    // One chunk of mono samples into frames x letters log-probabilities, frame-major.
    virtual bool run(const std::vector<float> &audio, std::vector<float> &logp, int &frames,
                     int &letters, QString &error) = 0;
};

// Makes sessions for a model file; the build's runtime, or a scripted one in checks.
class LyricInference
{
public:
    virtual ~LyricInference() = default;
    // A session, or null with the reason in `error`; `note` tells of a provider that failed
    // before the one that runs ("DirectML: ...; ").
    virtual std::unique_ptr<LyricInferenceSession> createSession(const QString &modelPath,
                                                                 QString &note, QString &error)
            = 0;
};

// The ONNX Runtime of this build, or null when it was built without one.
std::shared_ptr<LyricInference> runtimeLyricInference();

// The folder "LyricModel" holding the lyric sound model ("wav2vec2-lyrics.onnx" and
// "labels.json"), beside the program or under "../Resources"; empty when it is not installed.
QString lyricModelFolder();
QString lyricModelFolder(const QString &programFolder);
// The model's files are there and this build can run them.
bool lyricModelInstalled();
bool lyricModelInstalled(const QString &programFolder);

// The lyric sound model: its files, its letters and its one session, made on first use.
class LyricSoundModel
{
public:
    using Log = std::function<void(const QString &)>;

    QString modelPath;
    LyricModelLabels labels;
    double sampleRate = 16000;
    int samples = 80000;

    // The model beside the program, or null when it is not installed or its labels are
    // unreadable. Without a runtime in this build it is null, and `log` hears once why.
    static std::shared_ptr<LyricSoundModel> open(const Log &log = {});
    static std::shared_ptr<LyricSoundModel> readLabels(
            const QString &folder, std::shared_ptr<LyricInference> inference = runtimeLyricInference());

    // Makes the session when there is none; true when one exists afterwards.
    bool chooseExecutionProvider(QString *error);
    bool run(const std::vector<float> &audio, std::vector<float> &logp, int &frames, int &letters,
             QString &error);
    // Makes the session ahead of the first chunk and logs the outcome.
    static void load(const std::shared_ptr<LyricSoundModel> &model, const Log &log);
    // The provider of the session, empty before one exists.
    QString provider() const;

private:
    std::shared_ptr<LyricInference> m_inference;
    std::unique_ptr<LyricInferenceSession> m_session;
    mutable std::mutex m_mutex;
};

} // namespace qiv
