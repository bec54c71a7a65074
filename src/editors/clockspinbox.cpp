#include "editors/clockspinbox.h"

#include <QStringList>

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
    Q_UNUSED(position);
    const QString trimmed = text.trimmed();
    const QStringList parts = trimmed.split(u':');
    if (parts.size() > 3)
        return QValidator::Invalid;
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    bool partial = trimmed.isEmpty();
    for (const QString &part : parts) {
        if (!std::all_of(part.cbegin(), part.cend(), digit))
            return QValidator::Invalid;
        partial = partial || part.isEmpty();
    }
    // Out of range is taken as typed: the spin box keeps the value within its range.
    return partial ? QValidator::Intermediate : QValidator::Acceptable;
}

} // namespace qiv
