#pragma once

#include <QSpinBox>

namespace qiv {

// A spin box of seconds shown as a clock: 180 as "3:00", 3600 as "1:00:00".
// It takes digits and up to two colons ("2:30" reads as 150); other keys are refused.
class ClockSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;

    QString textFromValue(int value) const override;
    int valueFromText(const QString &text) const override;
    QValidator::State validate(QString &text, int &position) const override;
};

} // namespace qiv
