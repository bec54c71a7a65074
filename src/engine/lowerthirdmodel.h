#pragma once

#include "engine/lowerthird.h"
#include "model/clock.h"
#include "model/contentfields.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace qiv {

class Store;

// The lower thirds: the library of name banners (kept in the store under "lowerThirds"), the
// banner that is up with its auto-hide and the one going out, and the content lower third that
// follows the live slide. The running-order cues that fire banners are the engine's. GUI
// thread.
class LowerThirdModel : public QObject
{
    Q_OBJECT

public:
    // Time stamps and the auto-hide run on the system clock until setClock.
    explicit LowerThirdModel(Store &store, QObject *parent = nullptr);

    // The banner that is up counts its auto-hide on the new clock.
    void setClock(Clock &clock);

    const QList<LowerThird> &lowerThirds() const { return m_lowerThirds; }
    // The first record with that id; null for an empty or unknown id.
    const LowerThird *find(const QString &id) const;
    // Reads the library from the store, or once from the older setting (then stores it).
    void load();
    void save();
    // Replaces the record with the same id or appends it, and saves; announces nothing, so
    // that the engine can first bring the cues in line.
    void store(const LowerThird &lowerThird);
    void announceLibraryChange() { Q_EMIT lowerThirdsChanged(); }
    // Removes the first record with the id, saves and announces lowerThirdsChanged.
    void remove(const QString &id);
    // After a change of the banner that is up: its auto-hide counts again from when it was
    // shown, and lowerThirdStateChanged is announced. Nothing for another banner.
    void refreshShowing(const QString &id);

    QString showingId() const { return m_showingId; }
    qint64 shownAtMs() const { return m_shownAtMs; }
    const std::optional<LowerThird> &outgoing() const { return m_outgoing; }
    qint64 hiddenAtMs() const { return m_hiddenAtMs; }
    const ClockTimer &autoHideTimer() const { return m_autoHideTimer; }
    // Nothing for an unknown id or the banner already up; one that is up goes out.
    void show(const QString &id);
    // Nothing when none is up; a banner past its auto-hide time went out at that time.
    void hide();

    const std::optional<ContentFields> &currentContent() const { return m_currentContent; }
    qint64 contentShownAtMs() const { return m_contentShownAtMs; }
    const std::optional<ContentFields> &previousContent() const { return m_previousContent; }
    qint64 contentChangedAtMs() const { return m_contentChangedAtMs; }
    const std::optional<ContentFields> &outgoingContent() const { return m_outgoingContent; }
    qint64 contentHiddenAtMs() const { return m_contentHiddenAtMs; }
    // Makes due the current content (none: nothing due); true when one is up.
    bool syncContent(const std::optional<ContentFields> &due);

Q_SIGNALS:
    void lowerThirdsChanged();
    void lowerThirdStateChanged();

private:
    void armAutoHide();
    void autoHideStep();
    void makeShowingOutgoing(qint64 hiddenAtMs);
    qint64 nowMs() const { return m_clock->wallNow().toMSecsSinceEpoch(); }

    Store &m_store;
    Clock *m_clock = &Clock::system();
    QList<LowerThird> m_lowerThirds;

    QString m_showingId;
    qint64 m_shownAtMs = 0;
    std::optional<LowerThird> m_outgoing;
    qint64 m_hiddenAtMs = 0;
    ClockTimer m_autoHideTimer{Clock::system()};

    std::optional<ContentFields> m_currentContent;
    qint64 m_contentShownAtMs = 0;
    std::optional<ContentFields> m_previousContent;
    qint64 m_contentChangedAtMs = 0;
    std::optional<ContentFields> m_outgoingContent;
    qint64 m_contentHiddenAtMs = 0;
};

} // namespace qiv
