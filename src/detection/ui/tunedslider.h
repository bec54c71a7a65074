#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QSlider;

namespace qiv {

// A caption with the current value, a slider over a real range, a green tick at the recommended
// value and a legend naming it. A drag shows every value but commits once, at release; a key
// press or a click in the groove commits at once. It stores nothing itself.
class TunedSlider : public QWidget
{
    Q_OBJECT

public:
    using Format = std::function<QString(double)>;
    using Clamp = std::function<double(double)>;

    TunedSlider(const QString &caption, double minimum, double maximum, int steps,
                double recommended, Format format, QWidget *parent = nullptr);

    // Shows a value chosen by the owner: no clamp, no signal.
    void setValue(double value);
    // Receives every value the operator's moves produce and returns the one to use.
    void setClamp(Clamp clamp) { m_clamp = std::move(clamp); }

    double value() const { return m_committed; }
    double recommended() const { return m_recommended; }
    int steps() const { return m_steps; }
    QSlider *slider() const { return m_slider; }
    // Where the recommended tick sits, 0 to 1 of the range.
    double tickFraction() const;

    double valueAt(int position) const;
    int positionOf(double value) const;

Q_SIGNALS:
    void committed(double value);

private:
    void showValue(double value);
    double clampedAt(int position);
    void positionChanged(int position);
    void released();
    void commit(double value);

    double m_minimum;
    double m_maximum;
    double m_recommended;
    double m_committed;
    int m_steps;
    Format m_format;
    Clamp m_clamp;
    QSlider *m_slider = nullptr;
    QLabel *m_value = nullptr;
    QWidget *m_tick = nullptr;
};

} // namespace qiv
