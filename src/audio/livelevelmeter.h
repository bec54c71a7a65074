#pragma once

#include <QWidget>

namespace qiv {

// Five small bars that move with the level of the input detection listens to: green while
// sound arrives, amber while (nearly) nothing does; the level is also given in words.
class LiveLevelMeter : public QWidget
{
    Q_OBJECT

public:
    explicit LiveLevelMeter(QWidget *parent = nullptr);

    void setLevel(double level);
    double level() const { return m_level; }
    static QString levelText(double level);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_level = 0;
};

} // namespace qiv
