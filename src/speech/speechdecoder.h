#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <span>

namespace qiv {

// A speech-to-text model in memory: decodes a window of 16 kHz mono audio into timed
// segments. One decode runs at a time per model; a model may be kept alive by a running
// decode after its owner let go of it.
class SpeechDecoder
{
public:
    struct Request
    {
        QString language; // "en", "auto" or a language code
        QString prompt; // text the speech is likely to continue; may be empty
        int threads = 1;
    };

    struct Segment
    {
        QString text; // as decoded, not trimmed
        double start = 0; // seconds from the start of the window
        double end = 0;
    };

    virtual ~SpeechDecoder();

    virtual bool isMultilingual() const = 0;
    // False when decoding failed.
    virtual bool decode(std::span<const float> window, const Request &request,
                        QList<Segment> *segments)
            = 0;
};

// Loads a model file; null when the file cannot be loaded. May run on any thread.
using SpeechDecoderLoader = std::function<std::shared_ptr<SpeechDecoder>(const QString &path)>;

// The whisper.cpp loader.
SpeechDecoderLoader whisperDecoderLoader();

} // namespace qiv
