#pragma once

#include <QDialog>

namespace qiv {

class RevozoruvEngine;
struct Cue;

// Creates a cue at the end of the running order, or edits one in place: its
// title, kind, slides typed as text or verses, auto-advance, planned length,
// switcher cut and stream actions.
class AddCueDialog : public QDialog
{
    Q_OBJECT
public:
    // `cue` is copied at once; null opens the dialog for a new cue.
    AddCueDialog(RevozoruvEngine *engine, QWidget *parent, const Cue *cue);
};

} // namespace qiv
