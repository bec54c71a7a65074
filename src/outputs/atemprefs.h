#pragma once

#include <QString>
#include <QVariant>

namespace qiv {

// A switcher setting: "prefs/<key>" when set and not blank (blank gives the
// fallback), else the older bare key, else the fallback.
QVariant atemPrefValue(const QString &key, const QVariant &fallback);

} // namespace qiv
