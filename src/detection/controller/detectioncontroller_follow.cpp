// Follow, suggest and hold; the suggestion queue; demo mode.

#include "detection/controller/detectioncontroller.h"
#include "detection/controller/detectionlog.h"
#include "engine/revozoruvengine.h"

#include <QSettings>

namespace qiv {

namespace {

// Decides what becomes of a move that detection wants to make: gateMove lets it through in follow,
// drops it in hold, and in suggest may pass it to offer, which keeps one current suggestion and up
// to two earlier ones. A taken suggestion leaves this queue before takeSuggestion edits the
// running order and goes live. The demo part saves the back-end and the mode when the back-end
// becomes "stub", and puts the mode back on leaving.
const QString kStub = QStringLiteral("stub");
const QString kWhisperKit = QStringLiteral("whisperkit");
const QString kBackendBefore = QStringLiteral("detection/demoBackendBefore");
const QString kModeBefore = QStringLiteral("detection/demoFollowModeBefore");

// Leaves out the cue, song and slide that taking needs; an earlier suggestion is therefore taken
// by its id.
DetectionSuggestion publicForm(const PendingSuggestion &s)
{
    return DetectionSuggestion{s.id, s.text, s.detail, s.time};
}

} // namespace

void DetectionController::setFollowMode(follow::Mode mode)
{
    assertGuiThread();
    // A value that is neither suggest nor hold becomes follow.
    if (mode != follow::suggest && mode != follow::hold)
        mode = follow::follow;
    // Hold itself is not recorded, so toggleHold has a mode to return to: suggest, hold, then
    // suggest again.
    if (mode != follow::hold)
        m_lastModeBeforeHold = mode;
    if (mode == m_followMode)
        return;
    m_followMode = mode;
    QSettings settings;
    settings.setValue(QStringLiteral("detection/followMode"), followModeName(mode));
    settings.setValue(QStringLiteral("detection/followModeAt"), QDateTime::currentSecsSinceEpoch());
    if (mode != follow::suggest)
        clearSuggestions();
    writeDetectionLog(QStringLiteral("follow mode -> %1").arg(followModeName(mode).toUpper()));
    Q_EMIT followModeChanged(mode);
}

void DetectionController::toggleHold()
{
    setFollowMode(m_followMode == follow::hold ? m_lastModeBeforeHold : follow::hold);
}

bool DetectionController::gateMove(follow::MoveKind kind, const PendingSuggestion &s)
{
    assertGuiThread();
    if (m_followMode == follow::follow)
        return true;
    if (m_followMode == follow::hold)
        return false;
    // In suggest mode these small steps are neither made nor offered; the other kinds become
    // suggestions.
    if (kind == follow::slideOfLiveCue || kind == follow::stepVerses)
        return false;
    offer(s);
    return false;
}

// The same text within 10 seconds is ignored and does not renew the time: offered at 0, 9 and 12
// s, it is announced at 0 and 12. A different text pushes the current one into the history, newest
// first: after A, B, C and D, D is current, the history is C and B, and A is gone.
void DetectionController::offer(const PendingSuggestion &s)
{
    if (s.text.isEmpty())
        return;
    const QDateTime t = now();
    if (s.text == m_pendingSuggestion.text && m_pendingSuggestion.time.isValid()
        && m_pendingSuggestion.time.msecsTo(t) < 10000)
        return;
    if (!m_pendingSuggestion.text.isEmpty() && m_pendingSuggestion.text != s.text) {
        QList<PendingSuggestion> history{m_pendingSuggestion};
        for (const PendingSuggestion &old : std::as_const(m_suggestionHistory)) {
            if (history.size() >= 2)
                break;
            if (old.text != s.text && old.text != m_pendingSuggestion.text)
                history.append(old);
        }
        m_suggestionHistory = history;
    }
    m_pendingSuggestion = s;
    m_pendingSuggestion.time = t;
    m_pendingSuggestion.id = ++m_suggestionCounter;
    writeDetectionLog(QStringLiteral("SUGGEST (not taken live): %1 — %2").arg(s.text, s.detail));
    Q_EMIT suggested(s.text, s.detail);
    Q_EMIT suggestionsChanged();
}

bool DetectionController::mayMove(follow::MoveKind kind)
{
    // The empty suggestion makes offer return at once, so asking leaves the queue untouched.
    return gateMove(kind, PendingSuggestion());
}

std::optional<DetectionSuggestion> DetectionController::currentSuggestion() const
{
    if (m_pendingSuggestion.text.isEmpty())
        return std::nullopt;
    return publicForm(m_pendingSuggestion);
}

QList<DetectionSuggestion> DetectionController::earlierSuggestions() const
{
    QList<DetectionSuggestion> list;
    for (const PendingSuggestion &s : m_suggestionHistory)
        list.append(publicForm(s));
    return list;
}

void DetectionController::clearSuggestions()
{
    if (m_pendingSuggestion.text.isEmpty() && m_suggestionHistory.isEmpty())
        return;
    m_pendingSuggestion = PendingSuggestion();
    m_suggestionHistory.clear();
    Q_EMIT suggested(QString(), QString());
    Q_EMIT suggestionsChanged();
}

bool DetectionController::dismissSuggestion(const std::function<void()> &fallback)
{
    // Clears the earlier suggestions too. The fallback runs only when no suggestion was current,
    // and the result tells which happened.
    if (!m_pendingSuggestion.text.isEmpty()) {
        clearSuggestions();
        return true;
    }
    if (fallback)
        fallback();
    return false;
}

void DetectionController::takeCurrentSuggestion()
{
    const PendingSuggestion copy = m_pendingSuggestion;
    if (copy.text.isEmpty())
        return;
    // The queue is emptied of it and listeners are told before the take, which works on the copy.
    // Earlier suggestions stay.
    m_pendingSuggestion = PendingSuggestion();
    Q_EMIT suggested(QString(), QString());
    Q_EMIT suggestionsChanged();
    takeSuggestion(copy);
}

void DetectionController::takeEarlierSuggestion(quint64 id)
{
    // An id no longer in the history does nothing.
    for (qsizetype i = 0; i < m_suggestionHistory.size(); ++i) {
        if (m_suggestionHistory.at(i).id != id)
            continue;
        const PendingSuggestion entry = m_suggestionHistory.takeAt(i);
        Q_EMIT suggestionsChanged();
        takeSuggestion(entry);
        return;
    }
}

void DetectionController::takeSuggestion(const PendingSuggestion &s)
{
    assertGuiThread();
    if (s.text.isEmpty() || !m_engine)
        return;
    QString target = s.cueId;
    // A carried cue replaces its namesake or is appended; otherwise a song is added from the
    // library; with neither, cueId must already be in the running order.
    if (s.hasCue) {
        if (s.replaceCue) {
            m_engine->replaceCue(s.cue);
            target = s.cue.id;
        } else {
            target = m_engine->runningOrder().append(s.cue);
        }
    } else if (!s.songId.isEmpty()) {
        const QList<LibraryEntry> &songs = m_engine->songLibrary().songs();
        for (int i = 0; i < songs.size(); ++i) {
            if (songs.at(i).id == s.songId) {
                m_engine->addSongToService(i);
                break;
            }
        }
        target = s.songId;
    }
    // Read after the edits above, so the index fits the changed order. If no cue has the target
    // id, nothing goes live.
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    for (int i = 0; i < cues.size(); ++i) {
        if (cues.at(i).id != target)
            continue;
        writeDetectionLog(QStringLiteral("SUGGEST taken by the operator: %1").arg(s.text));
        // Not raised through ownMoveDepth: this is the operator's take.
        m_live->goLive(i, s.slide);
        return;
    }
}

void DetectionController::switchDemoMode(const QString &oldBackend, const QString &newBackend)
{
    if (newBackend == kStub && oldBackend != kStub) {
        saveBeforeDemo(oldBackend);
    } else if (oldBackend == kStub && newBackend != kStub && !newBackend.isEmpty()) {
        // An empty new name does not count as leaving the demo.
        m_demoOn = false;
        restoreFollowModeAfterDemo();
        QSettings().remove(kBackendBefore);
    }
}

void DetectionController::saveBeforeDemo(const QString &oldBackend)
{
    m_demoOn = true;
    QSettings settings;
    settings.setValue(kBackendBefore, oldBackend.isEmpty() ? kWhisperKit : oldBackend);
    // A mode saved earlier is kept, so the demo's own suggest cannot overwrite it. It must be
    // saved before m_setMode changes it.
    if (!settings.contains(kModeBefore))
        settings.setValue(kModeBefore, followModeName(m_getMode()));
    if (m_getMode() != follow::suggest)
        m_setMode(follow::suggest);
}

void DetectionController::restoreFollowModeAfterDemo()
{
    QSettings settings;
    const QString word = settings.value(kModeBefore).toString();
    settings.remove(kModeBefore);
    const std::optional<follow::Mode> saved = parseFollowMode(word);
    // Restored only while the mode is still suggest: if follow was saved but hold was chosen
    // during the demo, hold stays.
    if (saved && m_getMode() == follow::suggest && *saved != follow::suggest)
        m_setMode(*saved);
}

// Returns the back-end to go back to, or an empty string when the demo was not on; storing it is
// left to the caller.
QString DetectionController::leaveDemoAtStartup(const QString &backend)
{
    QSettings settings;
    if (backend == kStub) {
        QString before = settings.value(kBackendBefore, kWhisperKit).toString();
        // The demo must not lead back to itself, so a saved "stub" or empty name becomes
        // "whisperkit".
        if (before == kStub || before.isEmpty())
            before = kWhisperKit;
        m_demoOn = false;
        restoreFollowModeAfterDemo();
        settings.remove(kBackendBefore);
        return before;
    }
    // Outside the demo, leftover saved values are dropped so that a later demo does not restore an
    // old mode.
    settings.remove(kBackendBefore);
    settings.remove(kModeBefore);
    return QString();
}

} // namespace qiv
