#include "speech/whispercpptranscriber.h"

namespace qiv {

WhisperCppTranscriber::WhisperCppTranscriber(QObject *parent)
    : WhisperCppTranscriber(Options(), parent)
{ }

WhisperCppTranscriber::WhisperCppTranscriber(const Options &options, QObject *parent)
    : Transcriber(parent)
    , m_options(options)
{ }

WhisperCppTranscriber::~WhisperCppTranscriber() = default;

bool WhisperCppTranscriber::isModelLoaded(const QString &modelPath)
{
    Q_UNUSED(modelPath);
    qWarning("speech: on-device transcription is not part of this build; no model can be loaded");
    return false;
}

void WhisperCppTranscriber::preloadModel(const QString &modelPath)
{
    if (modelPath.isEmpty())
        return;
    Q_EMIT modelPreparing(true);
    Q_EMIT modelPreloaded(false, 0.0);
    Q_EMIT modelPreparing(false);
}

} // namespace qiv
