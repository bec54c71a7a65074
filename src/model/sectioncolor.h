#pragma once

#include <QString>

namespace qiv {

// "#RRGGBB" for a section label by its first word ("Chorus 2" is a chorus).
QString sectionColor(const QString &label);

} // namespace qiv
