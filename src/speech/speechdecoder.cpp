#include "speech/speechdecoder.h"

namespace qiv {

#ifdef QIV_HAVE_WHISPER
std::shared_ptr<SpeechDecoder> loadWhisperDecoder(const QString &path);
#endif

SpeechDecoder::~SpeechDecoder() = default;

SpeechDecoderLoader whisperDecoderLoader()
{
#ifdef QIV_HAVE_WHISPER
    return &loadWhisperDecoder;
#else
    return [](const QString &) -> std::shared_ptr<SpeechDecoder> {
        qWarning("speech: on-device transcription is not part of this build; no model can be "
                 "loaded");
        return nullptr;
    };
#endif
}

bool hasWhisperDecoder()
{
#ifdef QIV_HAVE_WHISPER
    return true;
#else
    return false;
#endif
}

} // namespace qiv
