#pragma once

// The one-step undo of the slide assistant's inserts, shared by the insert
// toast, Ctrl+Z while that toast shows and Output › "Undo Ask QIV Insert".

#include "engine/revozoruvengine.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace qiv {

class ToastHost;

class AskQIVInsertUndo : public QObject
{
    Q_OBJECT
public:
    static AskQIVInsertUndo &instance();

    // Remembers the insert and announces it in a toast with its undo (none without toasts).
    void record(const RevozoruvEngine::PlanInsert &insert, RevozoruvEngine *engine, ToastHost *toasts);
    bool canUndo() const;
    bool shouldTakeCtrlZ(bool toastShowing, bool inEditWorkspace, bool modalOpen, bool typing,
                         bool windowActive) const;
    // Takes the newest insert the engine still holds back; true when it did.
    bool undo();

    std::optional<RevozoruvEngine::PlanInsert> last;
    QPointer<RevozoruvEngine> engine;
    QPointer<ToastHost> toasts;

Q_SIGNALS:
    void changed();

private:
    AskQIVInsertUndo() = default;
};

} // namespace qiv
