#pragma once

// Follow by voice: the process-wide session that moves a spoken cue's slides as the speaker
// reads their notes, carries out the bracketed cue markers, and gives the stage teleprompter
// its script and position.

#include "detection/lyrics/script.h"
#include "detection/lyrics/scriptfollower.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace qiv {

class RevozoruvEngine;
struct Slide;

namespace follow {

// What a stage teleprompter shows: the script and the index of the last word read
// (fractional while running ahead); live when the position comes from the follower.
struct TeleprompterView
{
    std::shared_ptr<const Script> script;
    double position = -1;
    bool live = false;
};

// A switcher instruction: cut to an input, or run a macro.
struct AtemDirective
{
    int input = 0;
    int macro = -1;
};

// How a marker asks the video switcher to cut: the directive and a label for the operator.
using SwitcherCut = std::function<void(const AtemDirective &directive, const QString &label)>;

// Reads "v3/followByVoice" afresh on every call.
bool followByVoiceEnabled();

// One paragraph per slide, so that line i of the script is slide i.
QString slideAnchorText(const QList<Slide> &slides);

std::optional<AtemDirective> parseDirective(const QString &value);

class Session
{
public:
    Session();

    void setEnabled(bool on);
    // One final transcript line; true when follow by voice took it.
    bool hear(const QString &text, RevozoruvEngine *engine, double lineSeconds,
              const QDateTime &heardAt);
    void reset();
    void fireCueMarker(const CueMarker &marker, RevozoruvEngine *engine);
    std::optional<TeleprompterView> teleprompterView(const RevozoruvEngine *engine,
                                                     const QDateTime &now);

    // Set by the main window once the switcher director exists; empty until then.
    void setSwitcherCut(SwitcherCut cut) { m_switcherCut = std::move(cut); }
    const std::optional<FollowState> &lastState() const { return m_lastState; }

private:
    double secondsSinceStart(const QDateTime &t) const;

    std::shared_ptr<const Script> m_script;
    std::unique_ptr<ScriptFollower> m_follower;
    QString m_cueId;
    int m_slideCount = 0;
    std::optional<int> m_syncedSlide;
    std::optional<FollowState> m_lastState;
    QDateTime m_startTime;
    SwitcherCut m_switcherCut;
    QString m_previewText;
    std::shared_ptr<const Script> m_previewScript;
};

Session &session();

} // namespace follow
} // namespace qiv
