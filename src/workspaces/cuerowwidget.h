#pragma once

#include "model/cue.h"

#include <QColor>
#include <QPoint>
#include <QString>
#include <QToolButton>

#include <functional>
#include <optional>

namespace qiv {

struct CueTimingLog;

// The timing text of a cue row: planned length, or how long the cue ran against it.
struct CueRowTiming
{
    QString text;
    QColor colour;
    QString toolTip;

    bool operator==(const CueRowTiming &) const = default;
};

// None when the cue has neither a planned nor a measured length.
std::optional<CueRowTiming> cueRowTiming(const Cue &cue, const CueTimingLog &log);

// Everything a cue row shows; a row is refilled only when this changes.
struct CueRowState
{
    bool live = false;
    bool selected = false;
    bool current = false;
    int index = -1; // running-order position
    CueKind kind = CueKind::custom;
    QString title;
    QString operatorNote;
    std::optional<CueRowTiming> timing;
    int slideCount = 0;

    bool operator==(const CueRowState &) const = default;
};

// One cue of the cue plan: a flat button that lays out its marks, title, timing and
// delete button. The live row paints a red bar and outline.
class CueRowWidget : public QToolButton
{
    Q_OBJECT

public:
    // Called with the dragged cue id, this row's cue id and this row's plan id.
    using MoveFunction = std::function<void(const QString &, const QString &, const QString &)>;

    CueRowWidget(const QString &cueId, const QString &planId, QWidget *parent = nullptr);

    QString cueId() const { return m_cueId; }
    QString planId() const { return m_planId; }
    bool isLive() const { return m_state.live; }
    const CueRowState &state() const { return m_state; }

    // Rebuilds the row's contents and style for the state.
    void apply(const CueRowState &state);

    // As tall as the laid-out contents (a tool button ignores its own layout).
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void setMoveFunction(MoveFunction move) { m_move = std::move(move); }
    const MoveFunction &moveFunction() const { return m_move; }

    // The text a dragged row carries: "cue:" followed by the cue id.
    static QString dragText(const QString &cueId);
    // The cue id a drag carries when it comes from a cue row of this program; empty for
    // anything else (text or files from elsewhere).
    static QString draggedCueId(const QDropEvent *event);
    bool dropHighlighted() const { return m_dropHighlight; }

Q_SIGNALS:
    void deleteRequested(const QString &cueId);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QString m_cueId;
    QString m_planId;
    CueRowState m_state;
    MoveFunction m_move;
    QPoint m_pressPosition;
    bool m_dropHighlight = false;
};

} // namespace qiv
