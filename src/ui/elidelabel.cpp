#include "ui/elidelabel.h"

#include "ui/labels.h"

#include <QResizeEvent>

#include <cmath>

namespace qiv {

ElideLabel::ElideLabel(const QString &text, QWidget *parent)
    : QLabel(parent)
    , m_fullText(text)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    elide();
    updateGeometry();
}

void ElideLabel::elide()
{
    const QString shown
            = fontMetrics().elidedText(m_fullText, Qt::ElideRight, std::max(0, width()));
    if (shown != text())
        setText(shown);
    setToolTip(shown != m_fullText ? plainTextToolTip(m_fullText) : QString());
}

QSize ElideLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    const int advance = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(m_fullText)));
    return {advance + 2 * margin() + margins.left() + margins.right(), QLabel::sizeHint().height()};
}

QSize ElideLabel::minimumSizeHint() const
{
    return {fontMetrics().horizontalAdvance(QStringLiteral("W…")),
            QLabel::minimumSizeHint().height()};
}

void ElideLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}

} // namespace qiv
