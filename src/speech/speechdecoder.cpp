#include "speech/speechdecoder.h"

namespace qiv {

std::shared_ptr<SpeechDecoder> loadWhisperDecoder(const QString &path);

SpeechDecoder::~SpeechDecoder() = default;

SpeechDecoderLoader whisperDecoderLoader()
{
    return &loadWhisperDecoder;
}

} // namespace qiv
