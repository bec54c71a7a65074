#include "shell/localday.h"

#include <QDateTime>

#include <algorithm>

namespace qiv {

namespace {

constexpr qint64 lookAgainMs = 60 * 60 * 1000;

} // namespace

QDate LocalDay::today()
{
    return at(QDateTime::currentMSecsSinceEpoch());
}

QDate LocalDay::at(qint64 msecsSinceEpoch)
{
    if (m_date.isValid() && msecsSinceEpoch >= m_from && msecsSinceEpoch < m_until)
        return m_date;
    m_date = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).date();
    m_from = m_date.startOfDay().toMSecsSinceEpoch();
    m_until = std::min(m_date.addDays(1).startOfDay().toMSecsSinceEpoch(),
                       msecsSinceEpoch + lookAgainMs);
    return m_date;
}

} // namespace qiv
