#pragma once

#include "audio/programaudiooutput.h"

#include <memory>
#include <string>

namespace qiv {

// Registry of program-mix receivers and of the consumers that keep the mix running. Outputs
// and consumers are separate registries, so one key may name both.
class ProgramAudioRouting
{
public:
    // Timing of an output: immediate outputs get every block as mixed and never tracks;
    // aligned ones get blocks shifted by the sync offset and may get tracks.
    enum Timing : int { immediate = 0, aligned = 1 };

    virtual ~ProgramAudioRouting() = default;

    // Registers or replaces the output under key; a null output removes it. Any thread.
    virtual void setOutput(const std::string &key, std::shared_ptr<ProgramAudioOutput> output,
                           int aligned)
            = 0;
    // Adds or removes a consumer key. GUI thread.
    virtual void setConsumer(const std::string &key, bool active) = 0;
};

} // namespace qiv
