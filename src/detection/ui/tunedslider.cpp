/*
 * Maps a real-valued setting onto an integer slider and reports the changes the operator makes.
 * Positions 0 to m_steps convert to values through valueAt and back through positionOf. A move of
 * the handle goes through clampedAt, which applies the owner's limit, then to the label, and
 * reaches commit either at once or, during a drag, on release. The owner's setValue bypasses that
 * path by blocking the slider's signals, so it never emits committed.
 */
#include "detection/ui/tunedslider.h"

#include "ui/fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

const QColor kTickGreen(34, 197, 94);

QString labelStyle(const QColor &colour)
{
    return QStringLiteral("color:%1;background:transparent;").arg(colour.name(QColor::HexArgb));
}

QLabel *styledLabel(const QString &text, const QFont &font, const QColor &colour)
{
    auto *label = new QLabel(text);
    label->setFont(font);
    label->setStyleSheet(labelStyle(colour));
    return label;
}

// The small green mark under the slider at the recommended value.
class RecommendedTick : public QWidget
{
public:
    explicit RecommendedTick(double fraction)
        : m_fraction(fraction)
    {
        setFixedHeight(7);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kTickGreen);
        const double f = std::clamp(m_fraction, 0.0, 1.0);
        // The 20 px taken off the width leave 10 px at each end for the handle, and 1.5 is half
        // the mark's width. At width 220 and fraction 0.5, x is 108.5, so the mark is centred on
        // 110.
        const double x = (width() - 20) * f + 10 - 1.5;
        painter.drawRoundedRect(QRectF(x, 0, 3, 7), 1.5, 1.5);
    }

private:
    double m_fraction;
};

} // namespace

// A maximum not above the minimum becomes minimum + 1, and steps is at least 1, so the divisions
// in the conversions never meet a zero. The format must be callable, as it is already used here
// for the legend and the first value.
TunedSlider::TunedSlider(const QString &caption, double minimum, double maximum, int steps,
                         double recommended, Format format, QWidget *parent)
    : QWidget(parent)
    , m_minimum(minimum)
    , m_maximum(maximum > minimum ? maximum : minimum + 1)
    , m_recommended(recommended)
    , m_committed(recommended)
    , m_steps(std::max(steps, 1))
    , m_format(std::move(format))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    auto *top = new QHBoxLayout;
    top->setSpacing(8);
    top->addWidget(styledLabel(caption, uiFont(12), QColor(255, 255, 255, 216)));
    top->addStretch();
    m_value = styledLabel(QString(), monoFont(12), QColor(255, 255, 255, 229));
    m_value->setObjectName(QStringLiteral("TunedSliderValue"));
    top->addWidget(m_value);
    layout->addLayout(top);

    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setRange(0, m_steps);
    m_slider->setPageStep(std::max(m_steps / 20, 1));
    m_slider->setAccessibleName(caption);
    layout->addWidget(m_slider);

    m_tick = new RecommendedTick(tickFraction());
    layout->addWidget(m_tick);
    layout->addSpacing(2);

    auto *legend = new QHBoxLayout;
    legend->setSpacing(4);
    auto *swatch = new QWidget;
    swatch->setFixedSize(3, 7);
    swatch->setAttribute(Qt::WA_StyledBackground);
    swatch->setStyleSheet(
            QStringLiteral("background:%1;border-radius:1px;").arg(kTickGreen.name()));
    legend->addWidget(swatch, 0, Qt::AlignVCenter);
    legend->addWidget(styledLabel(tr("Recommended: %1").arg(m_format(m_recommended)), uiFont(11),
                                  QColor(255, 255, 255, 153)));
    legend->addStretch();
    layout->addLayout(legend);

    connect(m_slider, &QSlider::valueChanged, this, &TunedSlider::positionChanged);
    connect(m_slider, &QSlider::sliderReleased, this, &TunedSlider::released);

    {
        // The signals are already connected; unblocked, this first placement would run through
        // positionChanged as if the operator had moved the handle.
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(positionOf(m_recommended));
    }
    showValue(m_recommended);
}

double TunedSlider::tickFraction() const
{
    return (m_recommended - m_minimum) / (m_maximum - m_minimum);
}

double TunedSlider::valueAt(int position) const
{
    return double(position) / m_steps * (m_maximum - m_minimum) + m_minimum;
}

// Rounds to the nearest step: with a range of 0 to 1 and 20 steps, 0.33 gives 6.6 and so position
// 7, which valueAt turns back into 0.35.
int TunedSlider::positionOf(double value) const
{
    // std::lround rounds halves away from zero.
    return int(std::lround((value - m_minimum) / (m_maximum - m_minimum) * m_steps));
}

void TunedSlider::setValue(double value)
{
    // The exact value is kept even when it lies between two steps; only the handle is rounded.
    m_committed = value;
    {
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(positionOf(value));
    }
    showValue(value);
}

void TunedSlider::showValue(double value)
{
    const QString text = m_format(value);
    m_value->setText(text);
    m_slider->setAccessibleDescription(text);
}

// Returns the clamp's own result, not the value of the step the handle lands on, so a limit
// between two steps is kept exactly.
double TunedSlider::clampedAt(int position)
{
    double value = valueAt(position);
    if (m_clamp)
        value = m_clamp(value);
    const int clampedPosition = positionOf(value);
    if (clampedPosition != position) {
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(clampedPosition);
        // A drag would put the handle back under the mouse; the limit holds it.
        m_slider->setSliderPosition(clampedPosition);
    }
    return value;
}

void TunedSlider::positionChanged(int position)
{
    const double value = clampedAt(position);
    showValue(value);
    // While the handle is held, only the label follows; released() makes the single commit. Keys
    // and groove clicks leave the handle up and commit here.
    if (!m_slider->isSliderDown())
        commit(value);
}

void TunedSlider::released()
{
    const double value = clampedAt(m_slider->value());
    showValue(value);
    commit(value);
}

void TunedSlider::commit(double value)
{
    // Coming back to the committed value, as after a drag out and back, emits nothing; the
    // tolerance absorbs rounding in the conversions.
    if (std::fabs(value - m_committed) < 1e-9)
        return;
    m_committed = value;
    Q_EMIT committed(value);
}

} // namespace qiv
