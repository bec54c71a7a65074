#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace qiv {

// A named icon (":/icons/<name>.svg") tinted with `colour` at `size` logical
// pixels, rendered at twice the size and cached for the run. An unknown name
// gives a null pixmap. GUI thread only.
QPixmap iconPixmap(const QString &name, const QColor &colour, int size);
QIcon icon(const QString &name, const QColor &colour, int size);

} // namespace qiv
