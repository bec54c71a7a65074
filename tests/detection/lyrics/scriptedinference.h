#pragma once

// A lyric sound model whose inference is scripted: sessions are made or refused as told, and
// each run answers with the matrix the script gives for the chunk.

#include "detection/lyricsound/lyricsoundmodel.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <atomic>
#include <functional>
#include <mutex>

namespace qiv::testing {

struct ScriptedInference : LyricInference
{
    using Script = std::function<bool(const std::vector<float> &audio, std::vector<float> &logp,
                                      int &frames, int &letters, QString &error)>;

    QString directMlFailure;   // non-empty: DirectML fails with this message
    QString cpuFailure;        // non-empty: the CPU session fails too
    Script script;
    std::atomic<int> sessions{0};
    std::atomic<int> runs{0};
    std::mutex threadMutex;
    QString runThread;

    struct Session : LyricInferenceSession
    {
        ScriptedInference *owner = nullptr;
        QString name;
        QString provider() const override { return name; }
        bool run(const std::vector<float> &audio, std::vector<float> &logp, int &frames,
                 int &letters, QString &error) override
        {
            ++owner->runs;
            {
                std::lock_guard lock(owner->threadMutex);
                owner->runThread = QThread::currentThread()->objectName();
            }
            if (!owner->script) {
                error = QStringLiteral("no script");
                return false;
            }
            return owner->script(audio, logp, frames, letters, error);
        }
    };

    std::unique_ptr<LyricInferenceSession> createSession(const QString &, QString &note,
                                                         QString &error) override
    {
        QString provider = QStringLiteral("DirectML");
        if (!directMlFailure.isEmpty()) {
            note = QStringLiteral("DirectML: %1; ").arg(directMlFailure);
            provider = QStringLiteral("CPU");
        }
        if (!cpuFailure.isEmpty() && provider == QStringLiteral("CPU")) {
            error = cpuFailure;
            return nullptr;
        }
        ++sessions;
        auto session = std::make_unique<Session>();
        session->owner = this;
        session->name = provider;
        return session;
    }
};

// Writes "LyricModel" with an empty model file and the labels into `folder`; returns its path.
inline QString writeModelFolder(const QString &folder, const QByteArray &labels)
{
    const QString path = folder + QStringLiteral("/LyricModel");
    QDir().mkpath(path);
    QFile model(path + QStringLiteral("/wav2vec2-lyrics.onnx"));
    if (model.open(QIODevice::WriteOnly))
        model.write("scripted");
    QFile file(path + QStringLiteral("/labels.json"));
    if (file.open(QIODevice::WriteOnly))
        file.write(labels);
    return path;
}

} // namespace qiv::testing
