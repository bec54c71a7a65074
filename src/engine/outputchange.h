#pragma once

#include "model/cue.h"

#include <QString>

#include <optional>

namespace qiv {

enum class OutputChangeKind : int { none = 0, content = 1, blank = 2, backgroundMedia = 3 };

// The last visual change of the outputs.
struct OutputChange
{
    int serial = 0;
    OutputChangeKind kind = OutputChangeKind::none;
    qint64 atMs = 0;
    std::optional<CueKind> cueKind;
    std::optional<CueTransition> cueTransition;
};

// The live state the last change was measured against.
struct OutputSnapshot
{
    QString cueId;
    int slideIndex = 0;
    QString slideId;
    bool blanked = false;
    std::optional<CueKind> cueKind;
    std::optional<CueTransition> cueTransition;
};

} // namespace qiv
