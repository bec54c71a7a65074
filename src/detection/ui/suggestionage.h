#pragma once

#include <QDateTime>
#include <QString>

namespace qiv {

// "now" up to 4 s, "%1 s ago" up to 99 s, then "%1 min ago"; an invalid time
// or a time in the future counts as 0 s.
QString suggestionAgeText(const QDateTime &from, const QDateTime &to);

} // namespace qiv
