#pragma once

#include "outputs/ndiaudioblock.h"

namespace qiv {

// Where program audio for an NDI source is handed in.
class NdiAudioTarget
{
public:
    virtual ~NdiAudioTarget() = default;
    virtual void pushAudio(NdiAudioBlock block) = 0;
};

} // namespace qiv
