#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace qiv {

// A compact minus/plus stepper for the number of grid columns.
class ColumnCountPill : public QWidget
{
    Q_OBJECT
public:
    ColumnCountPill(int minimum, int maximum, QWidget *parent = nullptr);

    int value() const { return m_value; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    // Limits and shows `n`; emits nothing.
    void setValue(int n);

Q_SIGNALS:
    // Only when a button changed the value.
    void valueChanged(int value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void step(int delta);
    void refresh();

    int m_minimum;
    int m_maximum;
    int m_value;
    QToolButton *m_minus = nullptr;
    QToolButton *m_plus = nullptr;
    QLabel *m_glyph = nullptr;
    QLabel *m_count = nullptr;
};

} // namespace qiv
