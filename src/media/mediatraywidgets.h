#pragma once

// The tray's inner widgets; only the tray and its tests use them.

#include <QListWidget>
#include <QPoint>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>

class QAction;
class QDropEvent;
class QMenu;
class QMimeData;

namespace qiv {

class MediaTray;

// A rail row: clicks, a context menu, a drag of its text and drops, all through callbacks.
class RailRow : public QWidget
{
public:
    using QWidget::QWidget;

    std::function<void()> onClick;
    std::function<void(const QPoint &)> onContextMenu;
    std::function<bool(const QMimeData *)> canAccept;
    std::function<bool(const QMimeData *)> onDrop;
    std::function<void(bool)> onDropHighlight;
    QString dragText;
    MediaTray *tray = nullptr;
    // Takes files dragged in from anywhere; text only ever comes from the tray's own drags.
    bool acceptsFiles = false;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool acceptable(const QDropEvent *event) const;

    QPoint m_pressPos;
    bool m_pressed = false;
};

// The 8 px handle above the header that resizes the tray.
class TrayGrip : public QWidget
{
public:
    explicit TrayGrip(QWidget *parent = nullptr);

    std::function<void(int)> onDrag;
    std::function<void()> onRelease;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    double m_pressY = 0;
    bool m_dragging = false;
};

// A checkable menu entry with its check set.
QAction *addCheckable(QMenu *menu, const QString &text, bool checked);

// Accepts URLs dragged in from outside the program.
bool acceptsOutsideFiles(const QDropEvent *event);

class MediaGrid : public QListWidget
{
public:
    explicit MediaGrid(QWidget *parent = nullptr);

    std::function<QString(const QListWidgetItem *)> payloadFor;
    std::function<bool(const QList<QUrl> &)> onUrlsDropped;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QList<QListWidgetItem *> &items) const override;
    Qt::DropActions supportedDropActions() const override;
};

class MediaDropArea : public QWidget
{
public:
    explicit MediaDropArea(QWidget *parent = nullptr);

    std::function<bool(const QList<QUrl> &)> onUrlsDropped;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};

} // namespace qiv
