#pragma once

#include <QDate>
#include <QtGlobal>

namespace qiv {

// Today's local date, looked up in the time zone only when the clock leaves the day it last
// found (or an hour later, so a change of the zone is seen): the lookup reads the zone's file.
class LocalDay
{
public:
    QDate today();
    // The local date at `msecsSinceEpoch` (UTC).
    QDate at(qint64 msecsSinceEpoch);

private:
    QDate m_date;
    qint64 m_from = 0;
    qint64 m_until = 0;
};

} // namespace qiv
