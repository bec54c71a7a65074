#pragma once

#include "engine/routes.h"
#include "model/clock.h"
#include "model/cue.h"
#include "model/slide.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace qiv {

class OverlayModel;

// A cue that only plays audio: an audio trigger with an asset and nothing but blank slides.
bool isAudioTrigger(const Cue &cue);

// Where a step on from the live slide goes: the cue it puts live and the place in that cue's
// playing list.
struct NextStep
{
    // The live cue, the next cue of the running order, or the verse a verse step would place.
    Cue cue;
    int slideIndex = 0;
    // That slide of the cue's playing list; none when the cue plays no slide.
    std::optional<Slide> slide;
    // A step inside the live cue.
    bool sameCue = false;
};

// What is live and how it moves: the live cue and slide of the running order, stepping
// through the cues' playing lists, blank and the one-sided clears, auto-advance, the slide the
// audience sees, the scroll speed, and the relay between the video controls and the player.
// The cues are the running order model's list; the quick screen is the overlays'. In memory
// only; owned by the engine, which adds what going live means for the rest of the show (a
// lower third cue's banner, the cue timing log, the background). GUI thread.
class LiveModel : public QObject
{
    Q_OBJECT

public:
    // Asked on a verse step (1 on, -1 back) before the slides move; true when it took the step.
    using VerseStepHook = std::function<bool(int direction)>;
    // What the verse-step hook would put live on a step on, without taking it; none when it
    // would leave the step to the engine.
    using VerseStepAhead = std::function<std::optional<NextStep>()>;
    // The credit line of a song cue's words at the first and/or last place of its playing
    // list; none leaves the slide's own.
    using CreditLine = std::function<std::optional<QString>(const Cue &cue, bool first, bool last)>;
    // Asked on a row step of the live slide's grid (Up/Down, chapter with Alt) before the keys
    // step the slides; true when it took the step.
    using RowStepHook = std::function<bool(int step, bool chapter)>;
    // True while the auto-advance is held (a paused service).
    using AutoAdvanceHold = std::function<bool()>;

    LiveModel(const QList<Cue> &cues, const OverlayModel &overlays, QObject *parent = nullptr);

    // The auto-advance runs on the system clock until then; a pending one starts again on it.
    void setClock(Clock &clock);

    const VerseStepHook &verseStepHook() const { return m_verseStepHook; }
    // Setting the hook replaces its look ahead too (none: the running order's next).
    void setVerseStepHook(VerseStepHook hook, VerseStepAhead ahead = {})
    {
        m_verseStepHook = std::move(hook);
        m_verseStepAhead = std::move(ahead);
    }
    const RowStepHook &rowStepHook() const { return m_rowStepHook; }
    void setRowStepHook(RowStepHook hook) { m_rowStepHook = std::move(hook); }
    // Empty: no credit lines.
    void setCreditLine(CreditLine creditLine) { m_creditLine = std::move(creditLine); }
    // Empty: never held.
    void setAutoAdvanceHold(AutoAdvanceHold hold) { m_autoAdvanceHold = std::move(hold); }

    // -1 when nothing is live.
    int cueIndex() const { return m_cueIndex; }
    int slideIndex() const { return m_slideIndex; }
    bool blank() const { return m_blank; }
    ClearTarget clearTarget() const { return m_clearTarget; }
    // Announces nothing: the caller announces afterwards.
    void setClearTarget(ClearTarget target) { m_clearTarget = target; }
    bool audienceCleared() const { return m_audienceCleared; }
    bool stageCleared() const { return m_stageCleared; }
    QDateTime autoAdvanceDeadline() const { return m_autoAdvanceDeadline; }
    double scrollSpeed() const { return m_scrollSpeed; }

    // Moves the live position as it is given (unchecked, nothing announced): for edits of the
    // cue list that keep what is live in step; the editor announces afterwards.
    void setCueIndex(int cueIndex) { m_cueIndex = cueIndex; }
    void setSlideIndex(int slideIndex) { m_slideIndex = slideIndex; }
    // Keeps the live slide index inside the live cue's playing list.
    void clampSlide();

    // The played slides of a cue: its active arrangement's order (slides outside the list and
    // disabled ones left out), or its enabled slides when the arrangement is unknown or plays
    // nothing.
    static QList<Slide> slidesForCue(const Cue &cue);
    static QList<Slide> enabledSlides(const Cue &cue);
    const Cue *liveCue() const;
    Slide liveSlide() const;
    // The blank hides the slide on the audience screens: blanked, the blank reaches the
    // audience, and no quick screen shows there.
    bool coversAudienceWithBlank() const;
    // What the audience sees: blank when cleared or covered, else the live slide with its song
    // footer and credit line.
    Slide displayedSlide() const;
    // What a step on or back from the live slide would show, as displayedSlide gives it (the
    // next cue's first and the previous cue's last slide at the ends).
    QList<Slide> slidesAStepAway() const;
    // What nextOrStepVerse would put live: the verse the hook would place, the next slide of
    // the live cue, the next cue's first slide, or with nothing live the first cue's. None at
    // the end of the running order.
    std::optional<NextStep> nextStep() const;

public Q_SLOTS:
    // Stepping and the video relay are slots: reachable by name, as queued callers use them.
    // An audio trigger cue only asks for its audio (audioCueRequested); any other goes live.
    void goLive(int cueIndex, int slideIndex = 0);
    // Takes the cue live at the slide limited to its playing list, with the blank and the
    // clears lifted; nothing for an index outside the running order.
    void setLive(int cueIndex, int slideIndex);
    void next();
    void previous();
    // rows rows of a grid of columns slides; nothing past either end of the live cue.
    void stepSlideRow(int rows, int columns);
    // The verse step hook first, then next() or previous().
    void nextOrStepVerse();
    void previousOrStepVerse();
    void setBlank(bool on);
    void toggleBlank() { setBlank(!m_blank); }
    // Nothing live, blanked.
    void clear();
    // Nothing live; nothing when nothing is.
    void clearSlide();
    // Takes a live image or video slide off (and its pending automatic step).
    void clearLiveMedia();
    // One side (ClearTarget::audience or stage) cleared: the blank lifts when it was meant for
    // that side. Announces nothing.
    void clearSide(ClearTarget target);
    // Arms the live cue's automatic step again, or stops it while blanked, under a quick
    // screen or held.
    void restartAutoAdvance();
    void setScrollSpeed(double linesPerSecond);
    // Emits liveChanged and then liveChangedAfterOutputs: every change of what is live goes out
    // through here.
    void announce();

public:

    // The video relay between the controls (the remote, the keys) and the player.
    bool videoPlaying() const { return m_videoPlaying; }
    qint64 videoPositionMs() const { return m_videoPositionMs; }
    qint64 videoDurationMs() const { return m_videoDurationMs; }

public Q_SLOTS:
    void videoPlay() { Q_EMIT videoPlayRequested(); }
    void videoPause() { Q_EMIT videoPauseRequested(); }
    void videoTogglePlay() { Q_EMIT videoTogglePlayRequested(); }
    void videoSeek(qint64 positionMs) { Q_EMIT videoSeekRequested(positionMs); }
    void reportVideoState(bool playing, qint64 positionMs, qint64 durationMs);
    void reportMediaError(const QString &why) { Q_EMIT mediaError(why); }
    void reportVideoEnded(const QString &source) { Q_EMIT videoEnded(source); }

Q_SIGNALS:
    // What is live changed: the outputs, the stream, the phones and whatever else follows the
    // live state on air take it here. The engine's own slots (the output change record, the
    // content lower third) come first.
    void liveChanged();
    // Right after liveChanged, once all its slots have run: the operator's own views of what is
    // live (the main window's panels) follow it here, so their work does not hold up a step's
    // picture on the outputs.
    void liveChangedAfterOutputs();
    // The automatic step was armed, re-armed or stopped.
    void autoAdvanceChanged();
    // Before cue cueIndex goes live by setLive; a listener may change the cue list.
    void aboutToGoLive(int cueIndex);
    // setLive, clear and clearSlide moved the live cue: its id, empty for none. Before the
    // change is announced.
    void cueTakenLive(const QString &cueId);
    void audioCueRequested(const QString &cueId);
    void videoPlayRequested();
    void videoPauseRequested();
    void videoTogglePlayRequested();
    void videoSeekRequested(qint64 positionMs);
    void videoStateChanged(bool playing, qint64 positionMs, qint64 durationMs);
    void mediaError(const QString &why);
    void videoEnded(const QString &source);

private:
    void autoAdvanceStep();
    // Slide slideIndex of cue cueIndex as the audience sees it with nothing covering it.
    Slide shownSlide(int cueIndex, int slideIndex) const;

    const QList<Cue> &m_cues;
    const OverlayModel &m_overlays;
    VerseStepHook m_verseStepHook;
    VerseStepAhead m_verseStepAhead;
    RowStepHook m_rowStepHook;
    CreditLine m_creditLine;
    AutoAdvanceHold m_autoAdvanceHold;

    int m_cueIndex = -1;
    int m_slideIndex = 0;
    bool m_blank = false;
    ClearTarget m_clearTarget = ClearTarget::all;
    bool m_audienceCleared = false;
    bool m_stageCleared = false;
    QDateTime m_autoAdvanceDeadline;
    Clock *m_clock = &Clock::system();
    ClockTimer m_autoAdvanceTimer{Clock::system()};
    double m_scrollSpeed = 0;
    bool m_videoPlaying = false;
    qint64 m_videoPositionMs = 0;
    qint64 m_videoDurationMs = 0;
};

} // namespace qiv
