// Feeds hostile messages of the cloud speech service to the transcriber's reader. A
// message gives at most one final line, and a final line is never empty; its words keep
// their order of arrival.
#include "speech/deepgramtranscriber.h"

#include "support/fuzzhome.h"

#include <cstdlib>

using namespace qiv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::application();
    static DeepgramTranscriber *transcriber = [] {
        auto *made = new DeepgramTranscriber(48000, QAudioFormat::Int16, QStringLiteral("cloud"));
        return made;
    }();
    int finals = 0;
    int timings = 0;
    const QMetaObject::Connection text
            = QObject::connect(transcriber, &Transcriber::finalText, [&](const QString &line) {
                  ++finals;
                  if (line.trimmed().isEmpty())
                      std::abort();
              });
    const QMetaObject::Connection timing
            = QObject::connect(transcriber, &Transcriber::finalTiming, [&](const LineTiming &) {
                  ++timings;
              });
    transcriber->handleResults(QString::fromUtf8(fuzz::bytesOf(data, size)));
    QObject::disconnect(text);
    QObject::disconnect(timing);
    if (finals > 1 || timings > finals)
        std::abort();
    return 0;
}
