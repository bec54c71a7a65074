#pragma once

#include "speech/transcriber.h"

#include <memory>

namespace qiv {

// Every Transcriber the program uses is made here, stopped and without a parent.

// Whether the on-device back-end listens with whisper: a whisper model file is chosen
// (detection/modelPath), or the built-in English model is not installed.
bool onDeviceUsesWhisper();
// The on-device engine as the settings and the listening pill name it: "Whisper: <file>" or
// "On-device (built-in English model)".
QString onDeviceEngineName();
// For a language the built-in model does not hear while no whisper model is chosen: which
// model to place; empty otherwise.
QString onDeviceLanguageNote(const QString &language);

// By detection/backend (default "whisperkit"), compared exactly: "whisperkit", "deepgram",
// "stub"; any other value gives the silent back-end.
std::unique_ptr<Transcriber> makeTranscriberForBackend();
// The on-device back-end with the default options (the song listener beside the cloud one).
std::unique_ptr<Transcriber> makeWhisperTranscriber();
// The on-device back-end for spoken commands: English, the system default input, a fixed gate.
std::unique_ptr<Transcriber> makeVoiceCommandTranscriber();

} // namespace qiv
