/*
 * Builds and paints a rounded stepper whose value stays between two limits. A click goes through
 * step, which changes the value, redraws and then emits the signal; setValue takes the same path
 * without the signal, so a listener may call it without causing a loop. Both rely on refresh to
 * bring the text, the buttons and the width in line with the value.
 */
#include "ui/columncountpill.h"

#include "ui/fonts.h"
#include "ui/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

#include <cmath>

namespace qiv {
namespace {

QToolButton *makeButton(const QString &tip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setFixedSize(22, 20);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoRaise(true);
    // Focus comes by Tab only, so a click leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setStyleSheet(
            QStringLiteral(
                    "QToolButton{background:transparent;border:none;padding:0;}"
                    "QToolButton:focus{background:rgba(255,255,255,0.10);border-radius:%1px;}")
                    .arg(10));
    return button;
}

} // namespace

ColumnCountPill::ColumnCountPill(int minimum, int maximum, QWidget *parent)
    : QWidget(parent)
    , m_minimum(minimum)
    , m_maximum(std::max(minimum, maximum))
    , m_value(minimum)
{
    setObjectName(QStringLiteral("ColumnCountPill"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedHeight(20);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    m_minus = makeButton(tr("Fewer columns"), this);
    auto *middle = new QWidget(this);
    middle->setToolTip(tr("Grid columns"));
    auto *middleRow = new QHBoxLayout(middle);
    middleRow->setContentsMargins(8, 0, 8, 0);
    middleRow->setSpacing(4);
    m_glyph = new QLabel(middle);
    m_glyph->setPixmap(
            iconPixmap(QStringLiteral("rectangle.split.3x1"), QColor(255, 255, 255, 140), 11));
    m_glyph->setStyleSheet(QStringLiteral("background:transparent;"));
    m_count = new QLabel(middle);
    m_count->setFont(monoFont(9, 1));
    m_count->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.85);background:transparent;"));
    middleRow->addWidget(m_glyph);
    middleRow->addWidget(m_count);
    m_plus = makeButton(tr("More columns"), this);

    row->addWidget(m_minus);
    row->addWidget(middle);
    row->addWidget(m_plus);

    connect(m_minus, &QToolButton::clicked, this, [this] { step(-1); });
    connect(m_plus, &QToolButton::clicked, this, [this] { step(+1); });
    refresh();
}

void ColumnCountPill::setValue(int n)
{
    const int limited = std::clamp(n, m_minimum, m_maximum);
    if (limited == m_value && !m_count->text().isEmpty())
        return;
    m_value = limited;
    refresh();
}

void ColumnCountPill::step(int delta)
{
    // At a limit the clamp gives back the current value, and the return below keeps the signal
    // from firing without a change.
    const int next = std::clamp(m_value + delta, m_minimum, m_maximum);
    if (next == m_value)
        return;
    m_value = next;
    refresh();
    // Emitted last, so listeners already find the new value and the updated widget.
    Q_EMIT valueChanged(m_value);
}

void ColumnCountPill::refresh()
{
    const QString text = tr("%n col(s)", nullptr, m_value);
    m_count->setText(text);
    // Rounded up with one pixel to spare so the text is not clipped: 41.2 becomes 42, then 43.
    m_count->setMinimumWidth(int(std::ceil(QFontMetricsF(m_count->font()).horizontalAdvance(text)))
                             + 1);

    // With limits 2 to 6 and value 2, only plus is enabled, and the minus icon is drawn at the
    // fainter alpha of 64.
    const bool canLower = m_minimum < m_value;
    const bool canRaise = m_value < m_maximum;
    m_minus->setEnabled(canLower);
    m_plus->setEnabled(canRaise);
    m_minus->setIcon(icon(QStringLiteral("minus"), QColor(255, 255, 255, canLower ? 217 : 64), 11));
    m_plus->setIcon(icon(QStringLiteral("plus"), QColor(255, 255, 255, canRaise ? 217 : 64), 11));
    m_minus->setIconSize(QSize(11, 11));
    m_plus->setIconSize(QSize(11, 11));
    setAccessibleName(tr("Grid columns") + QStringLiteral(": ") + text);
    // The text width varies with the number and the language, so the pill takes its new preferred
    // size itself.
    resize(sizeHint());
    update();
}

void ColumnCountPill::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards puts the one-pixel outline on whole pixels and inside the widget. At
    // height 20 the rectangle is 19 high and the radius 9.5, which makes the ends half circles.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(0x2A, 0x2A, 0x2A), 1));
    p.setBrush(QColor(0x1A, 0x1A, 0x1A));
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
}

} // namespace qiv
