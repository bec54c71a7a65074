#include "editors/clockspinbox.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace qiv {

QString ClockSpinBox::textFromValue(int value) const
{
    const int s = std::abs(value);
    const int h = s / 3600;
    const int m = (s % 3600) / 60;
    const int sec = s % 60;
    return h > 0 ? QString::asprintf("%d:%02d:%02d", h, m, sec)
                 : QString::asprintf("%d:%02d", m, sec);
}

int ClockSpinBox::valueFromText(const QString &text) const
{
    qint64 value = 0;
    for (const QString &part : text.trimmed().split(u':')) {
        bool ok = false;
        const int n = part.toInt(&ok, 10);
        value = value * 60 + (ok ? n : 0);
        // Far beyond any range the box offers; keeps the fold from overflowing.
        value = std::clamp<qint64>(value, -(qint64(1) << 40), qint64(1) << 40);
    }
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

QValidator::State ClockSpinBox::validate(QString &text, int &position) const
{
    Q_UNUSED(text);
    Q_UNUSED(position);
    return QValidator::Acceptable;
}

} // namespace qiv
