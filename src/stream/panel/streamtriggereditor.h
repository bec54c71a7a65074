#pragma once

#include "model/cue.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QLabel;

namespace qiv {

// Edits the stream and recording actions that run when a cue goes live or a
// scene group fires, with or without asking first.
class StreamTriggerEditor : public QWidget
{
    Q_OBJECT
public:
    explicit StreamTriggerEditor(bool scene, QWidget *parent = nullptr);

    void setTrigger(const std::optional<StreamTrigger> &trigger);
    // The ticked actions in their order, or none when nothing is ticked.
    std::optional<StreamTrigger> trigger() const;

private:
    void updateHint();
    void applyConfirmRule();

    bool m_scene;
    QList<QCheckBox *> m_actions; // in action order
    QCheckBox *m_confirm = nullptr;
    QLabel *m_hint = nullptr;
};

} // namespace qiv
