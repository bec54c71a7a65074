#pragma once
// A speech decoder for tests that reads its script from the "model" file:
//   {"text": " Hello there.", "delayMs": 200, "multilingual": true,
//    "segments": [{"text": " Hello", "start": 0.5, "end": 1.0}, ...]}
// Without "segments" the text is one segment over the whole window. "fail": true makes every
// decode fail. An empty, missing or unreadable file does not load. Every decode is recorded.
#include "speech/speechdecoder.h"
#include "support/fakeclock.h"

#include <QList>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

namespace qiv::test {

struct ScriptedDecode
{
    QString model; // path of the file the decoder was loaded from
    QString language;
    QString prompt;
    int threads = 0;
    qsizetype windowSamples = 0;
    float firstSample = 0;
};

// What the scripted decoders of one loader did; shared with the decoders, any thread.
class ScriptedDecoderLog
{
public:
    QList<ScriptedDecode> decodes() const;
    void addDecode(const ScriptedDecode &decode);

    std::atomic<int> loads{0}; // files loaded
    std::atomic<int> live{0}; // decoders in memory
    // A clock that moves only by the scripted delays: decodes timed by it take exactly their
    // script's delay however loaded the machine is.
    FakeClock clock;

private:
    mutable std::mutex m_mutex;
    QList<ScriptedDecode> m_decodes;
};

// A loader of scripted decoders recording into log.
SpeechDecoderLoader scriptedDecoderLoader(std::shared_ptr<ScriptedDecoderLog> log);

// Writes a script file; returns its path.
QString writeDecoderScript(const QString &folder, const QString &name, const QString &text,
                           int delayMs = 0, bool multilingual = false);

} // namespace qiv::test
