/*
 * Holds the latest automatic move for a limited time so that it can be taken back, and a list of
 * cues barred from automatic takes. record() replaces the held move; undo(), operatorTook() or the
 * timer clears it. Rejecting a blockable move, by undo or by taking another cue in time, blocks
 * its cue, which isBlocked() then reports. Undo window and blocks are both measured on m_clock's
 * wall time.
 */
#include "detection/controller/automoveundo.h"

#include "engine/revozoruvengine.h"

namespace qiv {

AutoMoveUndo::AutoMoveUndo(QObject *parent)
    : QObject(parent)
{
    // record() restarts this single timer, so the time-out of an older move cannot drop a newer
    // one.
    m_forgetTimer.setSingleShot(true);
    m_forgetTimer.callOnTimeout([this] {
        if (m_lastMove && m_lastMove->serial == m_moveCount) {
            m_lastMove.reset();
            Q_EMIT changed();
        }
    });
}

void AutoMoveUndo::setClock(Clock &clock)
{
    m_clock = &clock;
    // Read before the clock is switched; a running timer is then started again so that it counts
    // on the new clock.
    const bool running = m_forgetTimer.isActive();
    m_forgetTimer.setClock(clock);
    if (running)
        m_forgetTimer.start();
}

double AutoMoveUndo::elapsedSeconds(const Move &move) const
{
    return double(move.time.msecsTo(m_clock->wallNow())) / 1000.0;
}

// Takes whatever is live now as the place to return to, so it must be called before the automatic
// move goes live.
void AutoMoveUndo::record(const QString &cueId, const QString &title, bool blockable,
                          RevozoruvEngine *engine)
{
    m_engine = engine;
    Move move;
    move.cueId = cueId;
    move.title = title;
    move.blockable = blockable;
    if (engine) {
        const int live = engine->live().cueIndex();
        // The live index may be negative or lie past the end of the running order; the move then
        // has no origin. The cue's id is kept, not its index, because the order may change before
        // an undo.
        if (live >= 0 && live < engine->runningOrder().cues().size()) {
            move.fromCueId = engine->runningOrder().cues().at(live).id;
            move.fromSlide = engine->live().slideIndex();
        }
    }
    move.fromLabel = tr("nothing on screen");
    if (engine && !move.fromCueId.isEmpty()) {
        for (const Cue &cue : engine->runningOrder().cues()) {
            if (cue.id == move.fromCueId) {
                // Slides count from 0 inside and from 1 on screen: index 2 reads "slide 3".
                move.fromLabel = tr("%1, slide %2").arg(cue.title).arg(move.fromSlide + 1);
                break;
            }
        }
    }
    move.time = m_clock->wallNow();
    move.serial = ++m_moveCount;
    m_lastMove = move;
    Q_EMIT logLine(QStringLiteral("auto-move: took %1 (%2) from %3 — Undo for %4 s")
                           .arg(title, cueId, move.fromLabel)
                           .arg(undoWindowSeconds));
    Q_EMIT changed();
    m_forgetTimer.start(forgetMs);
}

bool AutoMoveUndo::canUndo() const
{
    // The limit is exclusive: at exactly undoWindowSeconds the undo is already refused.
    return m_lastMove && elapsedSeconds(*m_lastMove) < double(undoWindowSeconds);
}

bool AutoMoveUndo::undo()
{
    if (!m_lastMove) {
        Q_EMIT logLine(QStringLiteral(
                "auto-move: undo asked, but there is no automatic move to take back"));
        return false;
    }
    if (!canUndo() || !m_engine) {
        const qint64 seconds = m_lastMove->time.msecsTo(m_clock->wallNow()) / 1000;
        Q_EMIT logLine(
                QStringLiteral("auto-move: undo asked %1 s after taking %2 — too late (%3 s)")
                        .arg(seconds)
                        .arg(m_lastMove->title)
                        .arg(undoWindowSeconds));
        return false;
    }
    // Copied and cleared before anything else happens, so an operatorTook() call arising from the
    // steps below finds no move and cannot count it as refused twice.
    const Move move = *m_lastMove;
    m_lastMove.reset();
    if (move.blockable) {
        block(move.cueId);
        if (m_onRefused)
            m_onRefused(move, true);
    }
    // Finds the origin by id in the current order. If there was none, or its cue has been removed,
    // index stays -1 and the slide is cleared.
    int index = -1;
    if (!move.fromCueId.isEmpty()) {
        const QList<Cue> &cues = m_engine->runningOrder().cues();
        for (int i = 0; i < cues.size(); ++i) {
            if (cues.at(i).id == move.fromCueId) {
                index = i;
                break;
            }
        }
    }
    if (index < 0)
        m_engine->live().clearSlide();
    else
        m_engine->live().goLive(index, move.fromSlide);
    if (m_afterUndo)
        m_afterUndo(move);
    Q_EMIT logLine(
            QStringLiteral("auto-move undone: back from %1 to %2").arg(move.title, move.fromLabel));
    // The 3 minutes are fixed words, here and in operatorTook(), so they must be changed along
    // with blockMs.
    if (move.blockable)
        Q_EMIT notice(tr("Back to %1. QIV won't take “%2” again for 3 minutes.")
                              .arg(move.fromLabel, move.title));
    else
        Q_EMIT notice(tr("Back to %1.").arg(move.fromLabel));
    Q_EMIT changed();
    return true;
}

QString AutoMoveUndo::undoLabel() const
{
    if (!m_lastMove)
        return {};
    return tr("Undo (Ctrl+Z) — back to %1").arg(m_lastMove->fromLabel);
}

void AutoMoveUndo::block(const QString &cueId)
{
    // Replaces an earlier entry, so a repeated block runs its full length again from now.
    m_blockedUntil.insert(cueId, m_clock->wallNow().addMSecs(blockMs));
    Q_EMIT logLine(QStringLiteral("auto-move: %1 blocked from automatic takes for %2 s")
                           .arg(cueId)
                           .arg(blockMs / 1000));
}

bool AutoMoveUndo::isBlocked(const QString &cueId)
{
    const auto it = m_blockedUntil.constFind(cueId);
    if (it == m_blockedUntil.constEnd())
        return false;
    // At the very moment of expiry the cue is free again. The lookup then removes the entry, so
    // the method cannot be const.
    if (m_clock->wallNow() < it.value())
        return true;
    m_blockedUntil.remove(cueId);
    return false;
}

void AutoMoveUndo::operatorTook(const QString &liveCueId)
{
    // Staying on the automatically taken cue, for instance to change slides, is no refusal and
    // leaves the undo available.
    if (!m_lastMove || liveCueId == m_lastMove->cueId)
        return;
    const Move move = *m_lastMove;
    m_lastMove.reset();
    Q_EMIT changed();
    // Going elsewhere always ends the undo, but blocks the cue only within the undo window; later
    // it counts as normal progress. The false passed below marks a refusal without undo().
    if (move.blockable && elapsedSeconds(move) < double(undoWindowSeconds)) {
        block(move.cueId);
        if (m_onRefused)
            m_onRefused(move, false);
        Q_EMIT notice(tr("QIV won't take “%1” again for 3 minutes.").arg(move.title));
    }
}

void AutoMoveUndo::logCtrlZLeftAlone(bool toast, bool editWorkspace, bool dialog, bool typing,
                                     bool activeWindow)
{
    if (!m_lastMove)
        return;
    Q_EMIT logLine(QStringLiteral("auto-move: Ctrl+Z left %1 alone — canUndo=%2 toast=%3 "
                                  "editWorkspace=%4 dialog=%5 typing=%6 activeWindow=%7")
                           .arg(m_lastMove->title, boolText(canUndo()), boolText(toast),
                                boolText(editWorkspace), boolText(dialog), boolText(typing),
                                boolText(activeWindow)));
}

bool shouldUndoTakeCtrlZ(bool canUndo, bool toast, bool editWorkspace, bool dialog, bool typing,
                         bool activeWindow)
{
    // Ctrl+Z is taken only while the toast shows in the active window; the edit workspace, a
    // dialog or typing each keep it for themselves.
    return canUndo && toast && activeWindow && !editWorkspace && !dialog && !typing;
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace qiv
