#pragma once

#include <QImage>
#include <QRegion>

namespace qiv {

// Where `after` differs from `before`, in bands of `bandRows` rows, each as wide as its changes;
// the whole picture when the two are not of one size or not both of 32 bits a pixel (an opaque
// RGB32 picture compares with a premultiplied one pixel for pixel).
QRegion changedRegion(const QImage &before, const QImage &after, int bandRows = 32);

} // namespace qiv
