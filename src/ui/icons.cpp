/*
 * Renders an SVG resource into a tinted pixmap once for each name, colour and size, and hands out
 * the cached pixmap after that; icon wraps the same pixmap.
 */
#include "ui/icons.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace qiv {

QPixmap iconPixmap(const QString &name, const QColor &colour, int size)
{
    static QHash<QString, QPixmap> cache;
    const QString key = name + QLatin1Char('|') + colour.name(QColor::HexArgb) + QLatin1Char('|')
                        + QString::number(size);
    const auto hit = cache.constFind(key);
    if (hit != cache.constEnd())
        return *hit;

    QFile file(QStringLiteral(":/icons/") + name + QStringLiteral(".svg"));
    if (!file.open(QIODevice::ReadOnly)) {
        // A failure is cached too, so a missing file is looked for once.
        cache.insert(key, QPixmap());
        return {};
    }
    QByteArray svg = file.readAll();
    // Only what the SVG draws in currentColor takes the tint.
    svg.replace("currentColor", colour.name(QColor::HexRgb).toUtf8());

    QSvgRenderer renderer(svg);
    const int edge = int(size * 2.0);
    QPixmap pixmap(edge, edge);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, edge, edge));
    }
    // Set after painting, so that the painter works in device pixels: size 16 gives a 32 by 32
    // pixmap shown as 16.
    pixmap.setDevicePixelRatio(2.0);
    cache.insert(key, pixmap);
    return pixmap;
}

QIcon icon(const QString &name, const QColor &colour, int size)
{
    const QPixmap pixmap = iconPixmap(name, colour, size);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

} // namespace qiv
