#include "detection/ui/detectionfollowcontrol.h"

#include "detection/ui/detectionfollowsegment.h"

#include <QHBoxLayout>
#include <QPainter>

namespace qiv {

DetectionFollowControl::DetectionFollowControl(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DetectionFollowControl"));
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Detection mode"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);

    const QString texts[] = {tr("FOLLOW"), tr("SUGGEST"), tr("HOLD")};
    const QString tips[] = {
            tr("Follow — detection takes songs and verses live and follows the slides.")
                    + QStringLiteral(" Ctrl+Shift+F"),
            tr("Suggest — detection keeps listening and offers what it heard; it never changes "
               "the screens.")
                    + QStringLiteral(" Ctrl+Shift+S"),
            tr("Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H "
               "toggles Hold."),
    };
    for (int index = 0; index < 3; ++index) {
        auto *segment = new DetectionFollowSegment(index, this);
        segment->setCheckable(true);
        segment->setFocusPolicy(Qt::NoFocus);
        segment->setCursor(Qt::PointingHandCursor);
        segment->setText(texts[index]);
        segment->setToolTip(tips[index]);
        segment->setAccessibleName(texts[index]);
        segment->setAccessibleDescription(tips[index]);
        segment->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        segment->setObjectName(QStringLiteral("DetectionFollowSegment%1").arg(index));
        connect(segment, &QAbstractButton::clicked, this, [this, index] { segmentClicked(index); });
        layout->addWidget(segment);
        m_segments.append(segment);
    }
    setMode(follow::follow);
}

void DetectionFollowControl::setMode(follow::Mode mode)
{
    m_mode = mode;
    for (DetectionFollowSegment *segment : std::as_const(m_segments))
        segment->setChecked(segment->index() == int(mode));
}

void DetectionFollowControl::segmentClicked(int index)
{
    // A click on the checked segment toggled it off; every click leaves exactly one checked.
    setMode(follow::Mode(index));
    Q_EMIT modeRequested(follow::Mode(index));
}

void DetectionFollowControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(255, 255, 255, 56), 1));
    painter.setBrush(QColor(8, 8, 8));
    painter.drawRoundedRect(shape, shape.height() / 2, shape.height() / 2);
}

} // namespace qiv
