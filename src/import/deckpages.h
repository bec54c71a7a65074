#pragma once

// What the deck rasterizer and its page renderer (qiv-deck-pages, a process of its own) agree
// on: the size of a page's image and its file name.

#include <QSize>
#include <QSizeF>
#include <QString>

namespace qiv::DeckRasterizer {

// The page renderer ends itself after this long whatever becomes of the program (its limits
// to open and to render a deck fit inside), and when the program ends.
inline constexpr int pageRendererLifetimeSeconds = 150;

// A page fitted into 1920 x 1080 pixels; one without a usable size counts as 1280 x 720
// points.
QSize pageImageSize(QSizeF points);
// "page-001.png" for page 1: the number padded to three digits, never cut.
QString pageFileName(int page);

} // namespace qiv::DeckRasterizer
