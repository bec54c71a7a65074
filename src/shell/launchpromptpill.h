#pragma once

#include "model/clock.h"

#include <QList>
#include <QPointer>
#include <QToolButton>

#include <functional>
#include <optional>

class QTimer;

namespace qiv {

// The sheets shown once at start-up.
enum class LaunchPrompt : int { Tour = 0, WhatsNew = 1, PrivacyChoice = 2, UsageModePick = 3 };

// What makes the moment not quiet.
struct LaunchLiveness
{
    bool onAir = false;
    bool listening = false;
    bool showingLive = false;
};

// The queued sheets, by ascending priority (stable), at most one entry per kind, and the quiet
// clock that holds them back until nothing has been live and the operator has given no input
// for 10 s.
class LaunchPromptQueue
{
public:
    static constexpr qint64 quietNeeded = 10000;

    void add(LaunchPrompt kind, int priority, qint64 notBefore);
    // The first due sheet once the moment has been quiet long enough and no modal window is
    // open; liveness restarts the quiet clock, a modal window does not.
    std::optional<LaunchPrompt> takeDue(qint64 now, const LaunchLiveness &liveness,
                                        bool modalOpen);
    // A key or click of the operator: the quiet clock starts again.
    void noteInput(qint64 now);
    std::optional<LaunchPrompt> takeFirst();
    QList<LaunchPrompt> kinds() const;
    bool isEmpty() const { return m_entries.isEmpty(); }

private:
    struct Entry
    {
        LaunchPrompt kind;
        int priority;
        qint64 notBefore;
    };
    QList<Entry> m_entries;
    qint64 m_quietSince = 0;
    bool m_quietTracking = false;
};

// The status-bar pill naming the next queued sheet: it opens the sheet by itself at a quiet
// moment, or at once on a click. Every key and click in the program restarts the quiet clock,
// and while the operator's focus is in a text field they have typed in (and they have clicked
// nothing since), nothing opens by itself.
class LaunchPromptPill : public QToolButton
{
    Q_OBJECT
public:
    using Liveness = std::function<LaunchLiveness()>;
    using ModalOpen = std::function<bool()>;
    using Opener = std::function<void(LaunchPrompt)>;

    LaunchPromptPill(Liveness liveness, ModalOpen modalOpen, Opener open,
                     QWidget *parent = nullptr);

    // The clock of the delays and of the once-a-second tick; the system clock until set.
    void setClock(Clock &clock);
    // Queues a sheet that opens no earlier than `delay` ms from now.
    void enqueue(LaunchPrompt kind, int priority, qint64 delay);
    // One tick of the 1000 ms timer.
    void tick();
    const LaunchPromptQueue &queue() const { return m_queue; }

    static QString label(LaunchPrompt kind);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onClicked();
    void refresh();
    void openSheet(LaunchPrompt kind);
    qint64 now() const;

    LaunchPromptQueue m_queue;
    Liveness m_liveness;
    ModalOpen m_modalOpen;
    Opener m_open;
    Clock *m_clock = &Clock::system();
    ClockTimer m_timer{Clock::system()};
    bool m_opening = false;
    bool m_watchingInput = false; // the program's keys and clicks, while a sheet waits
    QPointer<QWidget> m_typedIn; // the text field last typed in, until a click elsewhere
};

} // namespace qiv
