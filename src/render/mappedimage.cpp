/*
 * Backs a QImage with anonymous private pages and gives it a Mapping record, so that Qt's cleanup
 * callback can unmap them once the last copy is gone.
 */
#include "render/mappedimage.h"

#include <sys/mman.h>

namespace qiv {

namespace {

struct Mapping
{
    void *pages = nullptr;
    size_t bytes = 0;
};

// Also frees the record itself, so it may run only once per Mapping.
void unmap(void *info)
{
    auto *mapping = static_cast<Mapping *>(info);
    munmap(mapping->pages, mapping->bytes);
    delete mapping;
}

} // namespace

QImage mappedImage(const QSize &size, QImage::Format format)
{
    if (size.isEmpty() || format == QImage::Format_Invalid)
        return QImage();
    // Lines 32-bit aligned, as QImage lays them out.
    const qsizetype bitsPerPixel = QImage::toPixelFormat(format).bitsPerPixel();
    // Rounds a row up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, which give 3 words
    // or 12 bytes.
    const qsizetype bytesPerLine = (qsizetype(size.width()) * bitsPerPixel + 31) / 32 * 4;
    const size_t bytes = size_t(bytesPerLine) * size_t(size.height());
    void *pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        return QImage(size, format);
    auto *mapping = new Mapping{pages, bytes};
    QImage image(static_cast<uchar *>(pages), size.width(), size.height(), bytesPerLine, format,
                 unmap, mapping);
    // A size QImage refuses never takes the pages over.
    if (image.isNull()) {
        unmap(mapping);
        return QImage(size, format);
    }
    return image;
}

} // namespace qiv
