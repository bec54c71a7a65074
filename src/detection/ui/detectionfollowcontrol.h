#pragma once

#include "detection/controller/followmode.h"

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

    follow::Mode mode() const { return m_mode; }
    // Checks the segment of that mode; a value outside the three checks none.
    void setMode(qiv::follow::Mode mode);

Q_SIGNALS:
    void modeRequested(qiv::follow::Mode mode);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void segmentClicked(int index);

    QList<DetectionFollowSegment *> m_segments;
    follow::Mode m_mode = follow::follow;
};

} // namespace qiv
