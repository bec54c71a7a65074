#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QGridLayout;
class QToolButton;

namespace qiv {

class ColumnCountPill;
class RevozoruvEngine;

// "Slide Grid": every stored slide of one cue as a preview tile; a click takes that slide
// live and the dialog stays open. The slides are read once, when it opens.
class SlideGridDialog : public QDialog
{
    Q_OBJECT

public:
    SlideGridDialog(RevozoruvEngine *engine, const QString &cueId, QWidget *parent = nullptr);

    void relayoutTiles(int columns);

    const QList<QToolButton *> &tiles() const { return m_tiles; }
    QGridLayout *grid() const { return m_grid; }
    ColumnCountPill *columnPill() const { return m_pill; }

private:
    // Takes the slide live at its place in the cue's playing order; a slide that is not
    // played (disabled, or left out of the active arrangement) does not go live.
    void takeLive(const QString &slideId);

    RevozoruvEngine *m_engine;
    QString m_cueId;
    int m_cueIndex = -1;
    QList<QToolButton *> m_tiles;
    QGridLayout *m_grid = nullptr;
    ColumnCountPill *m_pill = nullptr;
};

} // namespace qiv
