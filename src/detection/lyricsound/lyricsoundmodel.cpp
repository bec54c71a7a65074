/*
 * Finds the lyric sound model's files, reads its letters and chunk size from labels.json, and runs
 * audio chunks through one inference session. open finds the folder and hands it to readLabels,
 * which fills the model without making a session. The session is made by chooseExecutionProvider,
 * reached from load ahead of time or from run on the first chunk. It is then kept for the model's
 * lifetime, and m_mutex lets one thread at a time make or use it.
 */
#include "detection/lyricsound/lyricsoundmodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <atomic>

namespace qiv {

namespace {

const QString kModelFile = QStringLiteral("wav2vec2-lyrics.onnx");

} // namespace

#ifndef QIV_HAVE_ONNXRUNTIME
std::shared_ptr<LyricInference> runtimeLyricInference()
{
    return nullptr;
}
#endif

// The first folder holding both files wins, so one with just the model file is passed over. The
// second candidate fits a macOS bundle, where the program sits in Contents/MacOS and its data in
// Contents/Resources.
QString lyricModelFolder(const QString &programFolder)
{
    if (programFolder.isEmpty())
        return QString();
    const QStringList candidates{programFolder + QStringLiteral("/LyricModel"),
                                 programFolder + QStringLiteral("/../Resources/LyricModel")};
    for (const QString &candidate : candidates) {
        if (QFileInfo::exists(candidate + QLatin1Char('/') + kModelFile)
            && QFileInfo::exists(candidate + QStringLiteral("/labels.json")))
            return QDir::cleanPath(candidate);
    }
    return QString();
}

QString lyricModelFolder()
{
    return lyricModelFolder(QCoreApplication::applicationDirPath());
}

bool lyricModelInstalled(const QString &programFolder)
{
    return !lyricModelFolder(programFolder).isEmpty() && runtimeLyricInference() != nullptr;
}

bool lyricModelInstalled()
{
    return lyricModelInstalled(QCoreApplication::applicationDirPath());
}

std::shared_ptr<LyricSoundModel> LyricSoundModel::open(const Log &log)
{
    const QString folder = lyricModelFolder();
    if (folder.isEmpty())
        return nullptr;
    std::shared_ptr<LyricInference> inference = runtimeLyricInference();
    if (!inference) {
        static std::atomic<bool> told{false};
        // log is tested first, so a call without one does not use up the single message of the
        // process.
        if (log && !told.exchange(true))
            log(QStringLiteral("lyric-sound: this build has no ONNX Runtime; detection runs "
                               "without the sound of the lyrics"));
        return nullptr;
    }
    return readLabels(folder, std::move(inference));
}

std::shared_ptr<LyricSoundModel> LyricSoundModel::readLabels(const QString &folder,
                                                             std::shared_ptr<LyricInference> inference)
{
    const QString modelPath = folder + QLatin1Char('/') + kModelFile;
    if (!QFileInfo(modelPath).isFile())
        return nullptr;
    QFile file(folder + QStringLiteral("/labels.json"));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    // Malformed JSON gives an empty object, which then fails the vocab test.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject vocab = root.value(QStringLiteral("vocab")).toObject();
    if (vocab.isEmpty() || !root.contains(QStringLiteral("blank"))
        || !root.contains(QStringLiteral("sampleRate")) || !root.contains(QStringLiteral("seconds")))
        return nullptr;
    QHash<QString, int> ids;
    for (auto it = vocab.begin(); it != vocab.end(); ++it)
        ids.insert(it.key(), it.value().toInt());
    auto model = std::make_shared<LyricSoundModel>();
    model->modelPath = modelPath;
    const QJsonValue delimiter = root.value(QStringLiteral("wordDelimiter"));
    model->labels = makeLyricModelLabels(ids, root.value(QStringLiteral("blank")).toInt(0),
                                         delimiter.isString() ? delimiter.toString()
                                                              : QStringLiteral("|"));
    model->sampleRate = root.value(QStringLiteral("sampleRate")).toDouble(0);
    // For example, 5 seconds at 16000 samples a second make 80000 samples. A zero or non-numeric
    // value gives 0, which the return line turns into null.
    model->samples = int(root.value(QStringLiteral("seconds")).toDouble(0) * model->sampleRate);
    model->m_inference = std::move(inference);
    return model->samples > 0 ? model : nullptr;
}

// A failed attempt leaves m_session empty, so the next call tries again. error also carries news
// on success: after another provider failed it reads like "DirectML: ...; running on the CPU", and
// with nothing to tell it is left as it was.
bool LyricSoundModel::chooseExecutionProvider(QString *error)
{
    std::lock_guard lock(m_mutex);
    if (m_session)
        return true;
    QString note;
    QString failure;
    if (m_inference)
        m_session = m_inference->createSession(modelPath, note, failure);
    else
        failure = QStringLiteral("this build has no ONNX Runtime");
    if (!m_session) {
        if (error)
            *error = note + failure;
        return false;
    }
    if (error && !note.isEmpty())
        *error = note + QStringLiteral("running on the CPU");
    return true;
}

QString LyricSoundModel::provider() const
{
    std::lock_guard lock(m_mutex);
    return m_session ? m_session->provider() : QString();
}

bool LyricSoundModel::run(const std::vector<float> &audio, std::vector<float> &logp, int &frames,
                          int &letters, QString &error)
{
    if (audio.size() != size_t(samples)) {
        error = QStringLiteral("the model takes %1 samples, not %2").arg(samples).arg(audio.size());
        return false;
    }
    if (!chooseExecutionProvider(&error))
        return false;
    // A note about a provider that was passed over is not a failure of this chunk.
    error.clear();
    // Taken only now because chooseExecutionProvider locks the same non-recursive mutex. The
    // session cannot vanish in between, since nothing resets it once made.
    std::lock_guard lock(m_mutex);
    return m_session->run(audio, logp, frames, letters, error);
}

// Makes the session even without a log; just the message is skipped then. An elapsed time of 1234
// ms is shown as 1.2 s.
void LyricSoundModel::load(const std::shared_ptr<LyricSoundModel> &model, const Log &log)
{
    QElapsedTimer clock;
    clock.start();
    QString note;
    const bool ok = model->chooseExecutionProvider(&note);
    if (!log)
        return;
    if (ok)
        log(QStringLiteral("lyric-sound: model loaded on %1 in %2 s%3")
                    .arg(model->provider())
                    .arg(double(clock.elapsed()) / 1000.0, 0, 'f', 1)
                    .arg(note.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(note)));
    else
        log(QStringLiteral("lyric-sound: model failed to load: %1").arg(note));
}

} // namespace qiv
