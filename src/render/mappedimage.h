#pragma once

// Pictures that stay a while and go on another thread than the one that painted them (the shared
// slide pictures): their pixels are pages mapped for them alone and go back to the system with
// the last copy. From the heap, a worker's freed pictures stay in that thread's arena, and the
// program grows through a service by pictures it no longer holds.

#include <QImage>
#include <QSize>

namespace qiv {

// An image of `size` and `format`, not yet painted, on pages of its own; a heap image where no
// pages can be mapped. Null for an empty size.
QImage mappedImage(const QSize &size, QImage::Format format);

} // namespace qiv
