#pragma once

#include "engine/revozoruvengine.h"
#include "model/clock.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

namespace qiv {

// Remembers the last slide change detection made by itself so the operator can take it back
// for 30 seconds, and keeps cues the operator refused out of automatic takes for 3 minutes.
// GUI thread only.
class AutoMoveUndo : public QObject
{
    Q_OBJECT

public:
    struct Move
    {
        QString fromCueId;
        int fromSlide = 0;
        QString fromLabel;
        QString cueId;
        QString title;
        bool blockable = false;
        QDateTime time;
        qint64 serial = 0;
    };

    using AfterUndo = std::function<void(const Move &)>;
    // The bool is true when the refusal was an undo, false when the operator took another cue.
    using OnRefused = std::function<void(const Move &, bool)>;

    static constexpr int undoWindowSeconds = 30;
    static constexpr int forgetMs = 30000;
    static constexpr qint64 blockMs = 180000;

    explicit AutoMoveUndo(QObject *parent = nullptr);

    // The clock of the move times, the blocks and the 30 s after which a move is forgotten (by
    // default the system's); a running timer starts again on it. It outlives this.
    void setClock(Clock &clock);
    void setAfterUndo(AfterUndo hook) { m_afterUndo = std::move(hook); }
    void setOnRefused(OnRefused hook) { m_onRefused = std::move(hook); }
    const std::optional<Move> &lastMove() const { return m_lastMove; }
    const QHash<QString, QDateTime> &blockedUntil() const { return m_blockedUntil; }
    RevozoruvEngine *engine() const { return m_engine; }
    qint64 moveCount() const { return m_moveCount; }

    // An automatic move to `cueId` is about to happen; the old slide is still live.
    void record(const QString &cueId, const QString &title, bool blockable,
                RevozoruvEngine *engine);
    bool canUndo() const;
    bool undo();
    QString undoLabel() const;
    void block(const QString &cueId);
    bool isBlocked(const QString &cueId);
    // The operator changed the live slide; `liveCueId` is empty when nothing is live.
    void operatorTook(const QString &liveCueId);
    void logCtrlZLeftAlone(bool toast, bool editWorkspace, bool dialog, bool typing,
                           bool activeWindow);

Q_SIGNALS:
    void notice(QString text);
    void changed();
    void logLine(QString line);

private:
    double elapsedSeconds(const Move &move) const;

    Clock *m_clock = &Clock::system();
    ClockTimer m_forgetTimer{Clock::system()};
    AfterUndo m_afterUndo;
    OnRefused m_onRefused;
    std::optional<Move> m_lastMove;
    QHash<QString, QDateTime> m_blockedUntil;
    QPointer<RevozoruvEngine> m_engine;
    qint64 m_moveCount = 0;
};

// Whether Ctrl+Z belongs to the automatic-move undo rather than to the window's other undo.
bool shouldUndoTakeCtrlZ(bool canUndo, bool toast, bool editWorkspace, bool dialog, bool typing,
                         bool activeWindow);
QString boolText(bool value);

} // namespace qiv
