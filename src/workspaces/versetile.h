#pragma once

#include <QFrame>
#include <QPoint>

#include <functional>

class QLabel;

namespace qiv {

// One verse of the Bible workspace's grid. The grid sets the three function
// objects; they are not called while empty.
class VerseTile : public QFrame
{
    Q_OBJECT
public:
    explicit VerseTile(QWidget *parent = nullptr);

    // 0 normal, 1 selected, 2 live; -1 until first set.
    int state() const { return m_state; }
    void setState(int state);

    std::function<void(Qt::KeyboardModifiers)> onClick;
    std::function<void()> onDoubleClick;
    std::function<void(const QPoint &)> onContextMenu;
    QLabel *liveBadge = nullptr;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_state = -1;
};

} // namespace qiv
