#pragma once

#include <QList>
#include <QWidget>

namespace qiv {

class DetectionFollowSegment;

// The FOLLOW / SUGGEST / HOLD switch. A view: it shows the mode it is given and
// reports clicks as requests; its owner talks to the detection controller.
class DetectionFollowControl : public QWidget
{
    Q_OBJECT

public:
    explicit DetectionFollowControl(QWidget *parent = nullptr);

    int mode() const { return m_mode; }
    // Checks the segment of that mode; a value outside 0 to 2 checks none.
    void setMode(int mode);

Q_SIGNALS:
    void modeRequested(int mode);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void segmentClicked(int index);

    QList<DetectionFollowSegment *> m_segments;
    int m_mode = 0;
};

} // namespace qiv
