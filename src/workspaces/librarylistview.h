#pragma once

#include <QListView>
#include <QPersistentModelIndex>

namespace qiv {

// The library list's view: one painted row per entry on screen, only as tall as its rows need
// (at most 24 lines of its font, and its maximum height); clicks on a row or its "+" button,
// double clicks and the context menu come out as signals with the entry's id.
class LibraryListView : public QListView
{
    Q_OBJECT
public:
    explicit LibraryListView(QWidget *parent = nullptr);

    // The height of all rows, set with each new set of rows.
    void setContentHeight(int height);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where a row's "+" button is, in viewport coordinates; empty for a bad row.
    QRect addButtonRect(int row) const;

Q_SIGNALS:
    void rowClicked(const QString &id);
    void addClicked(const QString &id);
    void rowDoubleClicked(const QString &id);
    void menuRequested(const QString &id, const QPoint &globalPos);

protected:
    void updateGeometries() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool onAddButton(const QModelIndex &index, const QPoint &pos) const;
    QString idAt(const QModelIndex &index) const;

    int m_contentHeight = 0;
    QPersistentModelIndex m_pressed;
    bool m_pressedOnAdd = false;
};

} // namespace qiv
