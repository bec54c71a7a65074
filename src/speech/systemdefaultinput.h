#pragma once

#include <QAudioDevice>
#include <QByteArray>

namespace qiv {

// The name of the sound server's default source ("@DEFAULT_SOURCE@" as PulseAudio resolves
// it); empty when no server answers within about half a second. Qt Multimedia 6.4 does not
// read it: its default input is the first source it lists.
QByteArray systemDefaultSourceName();

// The input the system records from by default: the listed input named by the sound server's
// default source, else Qt's default input.
QAudioDevice systemDefaultAudioInput();

} // namespace qiv
