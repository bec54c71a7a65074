#pragma once

#include <QDialog>

#include <optional>

namespace qiv {

class BibleService;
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

    // The Bible library whose current translation fills a scripture cue typed as a reference
    // alone; without one the dialog reads the translation the Bible workspace last used.
    void setBible(BibleService *bible) { m_bible = bible; }

private:
    // The passage's slides for a written reference, in the given translation when the
    // library has it, else the current one; empty when the reference names no passage.
    std::optional<Cue> passageFor(const QString &reference, const QString &translation) const;

    BibleService *m_bible = nullptr;
};

} // namespace qiv
