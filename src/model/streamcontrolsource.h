#pragma once

#include <QString>

namespace qiv {

// Who asked for stream actions; its label names the asker in every log line, in the banner
// and on the phones. A recalled scene asks as a macro under its name.
struct StreamControlSource
{
    enum class Kind : int { cue = 0, macro = 1, phoneRemote = 2, schedule = 3, scene = 4 };

    Kind kind = Kind::cue;
    QString detail; // the cue's title, the scene's name, the phone's name, the when-text

    friend bool operator==(const StreamControlSource &, const StreamControlSource &) = default;
};

} // namespace qiv
