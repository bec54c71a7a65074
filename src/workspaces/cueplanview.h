#pragma once

#include <QListView>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QString>

#include <optional>

class QDropEvent;

namespace qiv {

class CuePlanModel;

// Where a dropped cue goes: before a cue of a section, or (no cue) into the section.
struct CueDrop
{
    QString planId;
    QString beforeCueId;
};

// The cue plan's view over its model: one painted line per heading, cue row and hint, only
// as tall as its shown lines (the sidebar's scroll area scrolls it). Clicks on a row or its
// delete button, clicks on a heading and the context menus come out as signals with the row;
// a row is dragged as "cue:" and its cue id, and cues dropped on a row or a section's hint
// come out as drops.
class CuePlanView : public QListView
{
    Q_OBJECT
public:
    explicit CuePlanView(QWidget *parent = nullptr);

    CuePlanModel *cueModel() const;
    // Hides the rows of folded sections; the height follows the shown lines.
    void applyFolding();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where a cue row's delete button is, in viewport coordinates; empty for any other row.
    QRect deleteButtonRect(int row) const;
    // The row whose edge shows the insertion line while a cue is dragged over the list; -1.
    int dropRow() const { return m_dropRow; }
    // Whether the line is at that row's lower edge (else at its upper edge).
    bool dropBelow() const { return m_dropBelow; }
    // Where a cue dropped on a row lands: before a cue row's cue in its section; into the
    // section on its hint or on the heading of an empty unassigned section (the end of the
    // running order); nowhere on another heading or on a row of the dropped cue itself.
    std::optional<CueDrop> dropOnRow(const QString &cueId, int row) const;
    // Where a cue dropped at a point of the viewport lands, and where the insertion line
    // shows it: the upper half of a cue row is the gap above it, the lower half the gap
    // below it (the end of the section after its last row); a hint takes the cue into its
    // section, and so does the heading of an empty unassigned section. Nowhere on another
    // heading, or at a gap next to a row of the dropped cue itself (it would stay where it is).
    struct DropPlace
    {
        CueDrop drop;
        int row = -1; // the row whose edge shows the line
        bool below = false;
    };
    std::optional<DropPlace> dropAt(const QString &cueId, const QPoint &pos) const;

    // The text a dragged row carries: "cue:" followed by the cue id.
    static QString dragText(const QString &cueId);
    // The cue id a drag carries when it comes from a cue plan of this program; empty for
    // anything else (text or files from elsewhere).
    static QString draggedCueId(const QDropEvent *event);

Q_SIGNALS:
    void rowClicked(int row, Qt::KeyboardModifiers modifiers);
    void deleteClicked(int row);
    void headingClicked(int row);
    void menuRequested(int row, const QPoint &globalPos);
    // A cue dropped on a cue row (before that row's cue, in its section: beforeCueId), or on
    // a section's hint or an empty unassigned section's heading (into that section: no
    // beforeCueId).
    void cueDropped(const QString &cueId, const QString &planId, const QString &beforeCueId);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool isCueRow(int row) const;
    std::optional<DropPlace> dropTarget(const QDropEvent *event) const;
    void setDropLine(int row, bool below);
    void showDropLine(const std::optional<DropPlace> &place);
    // The next (step 1) or previous (step -1) shown row of the same section as row, when it
    // is a cue row; -1 otherwise.
    int neighbourCueRow(int row, int step) const;
    void updateContentHeight();

    int m_contentHeight = 0;
    QPersistentModelIndex m_pressed;
    QPoint m_pressPosition;
    bool m_pressedOnDelete = false;
    int m_dropRow = -1;
    bool m_dropBelow = false;
};

} // namespace qiv
