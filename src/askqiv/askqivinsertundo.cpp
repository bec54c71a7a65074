/*
 * Keeps the latest assistant insert and takes it back on request, through one shared instance.
 * record() stores the insert with its engine and toast host, then shows a toast whose action calls
 * undo(). undo() leaves the removal to the engine and then falls back to the insert before it, so
 * repeated calls walk backwards. Both pointers are guarded and turn null when their objects are
 * destroyed.
 */
#include "askqiv/askqivinsertundo.h"

#include "ui/toasthost.h"

namespace qiv {

AskQIVInsertUndo &AskQIVInsertUndo::instance()
{
    static AskQIVInsertUndo undo;
    return undo;
}

void AskQIVInsertUndo::record(const RevozoruvEngine::PlanInsert &insert, RevozoruvEngine *engine,
                              ToastHost *toasts)
{
    this->engine = engine;
    this->toasts = toasts;
    last = insert;
    Q_EMIT changed();
    if (!toasts)
        return;
    QString text;
    if (insert.cueId.isEmpty()) {
        text = tr("Added the theme “%1” to your library.").arg(insert.label);
    } else {
        // The entry's kind decides between the Library and Song Library wording. If the id is set
        // but no entry is found, the song wording is used.
        const LibraryEntry *created = engine && !insert.createdSongId.isEmpty()
                                              ? engine->songLibrary().find(insert.createdSongId)
                                              : nullptr;
        if (created && created->kind == CueKind::presentation)
            text = tr("Added “%1” to the plan and the Library. Nothing is live.").arg(insert.label);
        else if (insert.createdSongId.isEmpty())
            text = tr("Added “%1” to the plan. Nothing is live.").arg(insert.label);
        else
            text = tr("Added “%1” to the plan and the Song Library. Nothing is live.").arg(insert.label);
    }
    ToastAction action;
    action.label = tr("Undo (Ctrl+Z)");
    action.run = [this] { undo(); };
    action.undoesAssistantInsert = true;
    toasts->show(ToastHost::Kind::Success, text, action);
}

bool AskQIVInsertUndo::canUndo() const
{
    return last && engine && !engine->planInserts().isEmpty();
}

bool AskQIVInsertUndo::shouldTakeCtrlZ(bool toastShowing, bool inEditWorkspace, bool modalOpen, bool typing,
                                       bool windowActive) const
{
    return canUndo() && toastShowing && !inEditWorkspace && !modalOpen && !typing && windowActive;
}

bool AskQIVInsertUndo::undo()
{
    if (!engine || !last)
        return false;
    if (!engine->undoPlanInsert())
        return false;
    // The label is copied before last moves on. After inserts A and B, undoing B makes A the next
    // candidate while the toast still names B.
    const QString title = last->label;
    if (engine->planInserts().isEmpty())
        last.reset();
    else
        last = engine->planInserts().last();
    Q_EMIT changed();
    if (toasts)
        toasts->show(ToastHost::Kind::Info, tr("Took “%1” back out.").arg(title));
    return true;
}

} // namespace qiv
