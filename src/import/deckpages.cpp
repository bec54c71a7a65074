#include "import/deckpages.h"

#include <algorithm>

namespace qiv::DeckRasterizer {

QSize pageImageSize(QSizeF points)
{
    if (points.width() <= 0 || points.height() <= 0)
        points = QSizeF(1280, 720);
    const double scale = std::min(1920.0 / points.width(), 1080.0 / points.height());
    return {std::max(1, int(points.width() * scale)), std::max(1, int(points.height() * scale))};
}

QString pageFileName(int page)
{
    return QStringLiteral("page-%1.png").arg(page, 3, 10, QLatin1Char('0'));
}

} // namespace qiv::DeckRasterizer
