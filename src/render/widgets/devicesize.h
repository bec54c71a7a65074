#pragma once

#include <QSize>

namespace qiv {

// The pixel size of an offscreen image drawn back into a rectangle of the
// logical size: each side times the ratio, rounded half away from zero and
// saturated to the int range.
QSize scaledToDevice(const QSize &size, qreal devicePixelRatio);

} // namespace qiv
