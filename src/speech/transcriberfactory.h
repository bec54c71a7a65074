#pragma once

#include "speech/transcriber.h"

#include <memory>

namespace qiv {

// Every Transcriber the program uses is made here, stopped and without a parent.

// By detection/backend (default "whisperkit"), compared exactly: "whisperkit", "deepgram",
// "stub"; any other value gives the silent back-end.
std::unique_ptr<Transcriber> makeTranscriberForBackend();
// The on-device back-end with the default options (the song listener beside the cloud one).
std::unique_ptr<Transcriber> makeWhisperTranscriber();
// The on-device back-end for spoken commands: English, the system default input, a fixed gate.
std::unique_ptr<Transcriber> makeVoiceCommandTranscriber();

} // namespace qiv
