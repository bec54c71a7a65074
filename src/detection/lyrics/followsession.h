#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QDateTime;

namespace qiv {

class RevozoruvEngine;

namespace follow {

// The script a teleprompter follows, a line per entry, and the reading position in it, in
// lines from the top (fractions move between lines).
struct StageFollowState
{
    QStringList lines;
    double position = 0;
};

// The process-wide follow-by-voice session. Following a script by voice is a later step:
// for now the session knows the script of the live cue and never a voice position.
class FollowSession
{
public:
    // The cue and slide the voice was last heard at, and where in that slide's lines.
    struct VoicePosition
    {
        QString cueId;
        int slideIndex = 0;
        double line = 0;
    };

    const std::optional<VoicePosition> &voicePosition() const { return m_voice; }
    void setVoicePosition(const std::optional<VoicePosition> &position) { m_voice = position; }

private:
    std::optional<VoicePosition> m_voice;
};

FollowSession &session();

// For a live cue that is neither a song nor a scripture cue and has slides: the script of its
// slides and the reading position (the voice position while the session follows this very cue
// and slide, else the start of the live slide). None otherwise.
std::optional<StageFollowState> followStageState(const FollowSession &session,
                                                 const RevozoruvEngine *engine,
                                                 const QDateTime &utcNow);

} // namespace follow
} // namespace qiv
