#pragma once

#include "model/cue.h"

#include <QDialog>
#include <QString>

class QTimer;
class QVBoxLayout;

namespace qiv {

class RevozoruvEngine;

// Edits the words of one cue in place, one block per slide; every change is written to
// the cue 400 ms after typing stops, so a live cue's outputs follow at once.
class ReflowEditorDialog : public QDialog
{
    Q_OBJECT

public:
    // An empty cue id opens on the live cue.
    ReflowEditorDialog(RevozoruvEngine *engine, QWidget *parent, const QString &cueId);

    // A block for a new text slide; the cue's own slides are added when the dialog opens.
    void addSectionBlock(const QString &label, const QString &text);

    void done(int result) override;

private:
    QWidget *addBlock(const QString &label, const QString &text, const Slide *slide);
    void saveSections();

    RevozoruvEngine *m_engine;
    QString m_cueId;
    QString m_cueTitle;
    CueKind m_cueKind = CueKind::song;
    QVBoxLayout *m_column = nullptr;
    QTimer *m_saveTimer = nullptr;
};

} // namespace qiv
