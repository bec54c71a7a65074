#include "speech/transcriberfactory.h"

#include "speech/deepgramtranscriber.h"
#include "speech/nulltranscriber.h"
#include "speech/pocketsphinxtranscriber.h"
#include "speech/samplephrasestranscriber.h"
#include "speech/whispercpptranscriber.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace qiv {

bool onDeviceUsesWhisper()
{
    const QString model = QSettings().value(QStringLiteral("detection/modelPath")).toString();
    return (!model.isEmpty() && QFileInfo(model).isFile())
            || !PocketSphinxTranscriber::isModelInstalled();
}

QString onDeviceEngineName()
{
    if (!onDeviceUsesWhisper())
        return PocketSphinxTranscriber::builtInEngineName();
    const QString model = QSettings().value(QStringLiteral("detection/modelPath")).toString();
    if (model.isEmpty() || !QFileInfo(model).isFile())
        return QCoreApplication::translate("WhisperCppTranscriber", "Whisper (no model loaded)");
    return QCoreApplication::translate("WhisperCppTranscriber", "Whisper: %1")
            .arg(QFileInfo(model).fileName());
}

QString onDeviceLanguageNote(const QString &language)
{
    const QString code = language.toLower();
    if (onDeviceUsesWhisper() || code.isEmpty() || code == QLatin1String("auto")
        || code.startsWith(QLatin1String("en")))
        return {};
    return QCoreApplication::translate(
                   "PocketSphinxTranscriber",
                   "The built-in model hears English only: on-device recognition in this "
                   "language needs a Whisper model. Download it below, or place \"%1\" in the "
                   "\"models\" folder (Help › Reveal Whisper Model Folder).")
            .arg(QLatin1String("ggml-base.bin"));
}

std::unique_ptr<Transcriber> makeTranscriberForBackend()
{
    QSettings settings;
    const QString backend
            = settings.value(QStringLiteral("detection/backend"), QStringLiteral("whisperkit"))
                      .toString();
    if (backend == QLatin1String("stub"))
        return std::make_unique<SamplePhrasesTranscriber>();
    if (backend == QLatin1String("deepgram"))
        return std::make_unique<DeepgramTranscriber>(16000, QAudioFormat::Float,
                                                     QStringLiteral("auto"));
    if (backend == QLatin1String("whisperkit")) {
        // A whisper model placed and chosen listens; without one, the built-in English model.
        if (!onDeviceUsesWhisper())
            return std::make_unique<PocketSphinxTranscriber>();
        return std::make_unique<WhisperCppTranscriber>();
    }
    return std::make_unique<NullTranscriber>();
}

std::unique_ptr<Transcriber> makeWhisperTranscriber()
{
    return std::make_unique<WhisperCppTranscriber>();
}

std::unique_ptr<Transcriber> makeVoiceCommandTranscriber()
{
    WhisperCppTranscriber::Options options;
    options.language = QStringLiteral("en");
    options.promptWithPreviousText = false;
    options.followDetectionInput = false;
    options.gateFromSettings = false;
    options.gate = AudioGateSettings{true, 0.005f, 0.02f, 0.25f};
    return std::make_unique<WhisperCppTranscriber>(options, nullptr);
}

} // namespace qiv
