#pragma once

#include <QAbstractButton>

namespace qiv {

// One segment of the follow control: icon and mono text, painted as a pill when checked.
class DetectionFollowSegment : public QAbstractButton
{
    Q_OBJECT

public:
    DetectionFollowSegment(int index, QWidget *parent = nullptr);

    int index() const { return m_index; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The segment's text font; the width is always measured at weight 700.
    static QFont textFont(bool checked);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const int m_index;
};

} // namespace qiv
