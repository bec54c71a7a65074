#include "render/lowerthirdlayout.h"

#include "model/labelcase.h"
#include "render/contentblend.h"
#include "render/lowerthirdpresets.h"

#include "model/colortext.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

constexpr double canvasWidth = 1920;
constexpr double canvasHeight = 1080;

// Union that ignores rectangles without width and height.
QRectF unitedRect(const QRectF &a, const QRectF &b)
{
    const bool aEmpty = a.width() == 0 && a.height() == 0;
    const bool bEmpty = b.width() == 0 && b.height() == 0;
    if (aEmpty)
        return b;
    if (bEmpty)
        return a;
    const double left = std::min(a.left(), b.left());
    const double top = std::min(a.top(), b.top());
    const double right = std::max(a.right(), b.right());
    const double bottom = std::max(a.bottom(), b.bottom());
    return QRectF(left, top, right - left, bottom - top);
}

bool isFullWidth(const QRectF &rect)
{
    return rect.left() <= 0.001 && rect.width() >= 0.999;
}

QRectF fittedRect(const ThemeObject &object, const QRectF &own, const QRectF &targets)
{
    const ObjectFit &fit = *object.fit;
    const double left = targets.left() - fit.padding.leading / canvasWidth;
    const double top = targets.top() - fit.padding.top / canvasHeight;
    const double width = std::max(
            targets.width() + (fit.padding.leading + fit.padding.trailing) / canvasWidth, 0.0);
    const double height = std::max(
            targets.height() + (fit.padding.top + fit.padding.bottom) / canvasHeight, 0.0);
    QRectF rect = own;
    if (fit.axes != ObjectFit::Axes::vertical) {
        rect.setLeft(left);
        rect.setWidth(width);
    }
    if (fit.axes != ObjectFit::Axes::horizontal) {
        rect.setTop(top);
        rect.setHeight(height);
    }
    if (fit.pin != ObjectFit::Pin::none && fit.thickness > 0) {
        const double across = fit.thickness / canvasHeight;
        const double along = fit.thickness / canvasWidth;
        switch (fit.pin) {
        case ObjectFit::Pin::top:
            rect.setHeight(across);
            break;
        case ObjectFit::Pin::bottom:
            rect = QRectF(rect.left(), rect.bottom() - across, rect.width(), across);
            break;
        case ObjectFit::Pin::leading:
            rect.setWidth(along);
            break;
        case ObjectFit::Pin::trailing:
            rect = QRectF(rect.right() - along, rect.top(), along, rect.height());
            break;
        case ObjectFit::Pin::none:
            break;
        }
    }
    return rect;
}

} // namespace

bool isPlainLowerThirdLayout(const ThemeLayout &layout)
{
    return layout.role == lowerThirdRole && layout.lowerThirdContent.isEmpty();
}

ThemeLayout resolveLowerThirdLayout(const LowerThird &lowerThird, const QList<ThemeLayout> &layouts)
{
    QList<ThemeLayout> plain;
    for (const ThemeLayout &layout : layouts) {
        if (isPlainLowerThirdLayout(layout))
            plain.append(layout);
    }
    if (!lowerThird.templateID.isEmpty()) {
        for (const ThemeLayout &layout : plain) {
            if (layout.id == lowerThird.templateID)
                return layout;
        }
        if (const std::optional<ThemeLayout> preset = findLowerThirdPreset(lowerThird.templateID))
            return *preset;
    }
    if (!plain.isEmpty())
        return plain.first();
    return presetForLowerThirdStyle(lowerThird.style);
}

QMap<QString, QString> lowerThirdPlaceholders(const LowerThird &lowerThird)
{
    return {{QStringLiteral("{{title}}"), lowerThird.title},
            {QStringLiteral("{{subtitle}}"), lowerThird.subtitle}};
}

std::optional<QColor> lowerThirdTokenColor(const QString &token, const LowerThird &style)
{
    if (token == QLatin1String("{{accent}}"))
        return colorFromHex(style.accentHex, QColor(200, 16, 46));
    if (token == QLatin1String("{{text}}"))
        return colorFromHex(style.textColorHex, QColor(255, 255, 255));
    if (token == QLatin1String("{{textDim}}")) {
        QColor color = colorFromHex(style.textColorHex, QColor(255, 255, 255));
        color.setAlpha(217);
        return color;
    }
    if (token == QLatin1String("{{panel}}")) {
        const double opacity = std::clamp(style.backgroundOpacity, 0.0, 1.0);
        return QColor(0, 0, 0, int(std::lround(opacity * 255)));
    }
    return std::nullopt;
}

ThemeObject applyLowerThirdStyle(const ThemeObject &object, const LowerThird &style)
{
    ThemeObject styled = object;
    if (const std::optional<QColor> color = lowerThirdTokenColor(object.colorToken, style))
        styled.color = *color;
    if (const std::optional<QColor> fill = lowerThirdTokenColor(object.fillToken, style))
        styled.fillColor = *fill;
    styled.colorToken.clear();
    styled.fillToken.clear();
    if (styled.kind == ThemeObjectKind::text) {
        if (styled.text.contains(QLatin1String("{{title}}")) && style.titleFontSize)
            styled.fontSize = *style.titleFontSize;
        if (styled.text.contains(QLatin1String("{{subtitle}}")) && style.subtitleFontSize)
            styled.fontSize = *style.subtitleFontSize;
    }
    return styled;
}

QString substitutePlaceholders(const QString &text, const QMap<QString, QString> &placeholders)
{
    // QMap iterates its keys in ascending, case-sensitive order.
    QString result = text;
    for (auto it = placeholders.constBegin(); it != placeholders.constEnd(); ++it) {
        if (result.contains(it.key()))
            result.replace(it.key(), it.value());
    }
    return result.trimmed();
}

int countTextLines(const ThemeObject &object, const QSizeF &measured, const TextMeasurer &measure)
{
    const double lineHeight = measure(object, QStringLiteral("Ag"), 100000).height();
    if (!(lineHeight > 0))
        return 1;
    return std::max(1, int(std::lround(measured.height() / lineHeight)));
}

ObjectGroup placeLayoutObjects(const ThemeLayout &layout, const LowerThird &style,
                               const QMap<QString, QString> &placeholders,
                               const TextMeasurer &measure)
{
    ObjectGroup group;
    group.layoutId = layout.id;

    // In layout order; a dropped object leaves an empty slot. Fits find their
    // targets by id (the last object of a repeated id).
    QList<std::optional<PlacedObject>> placed;
    QHash<QString, qsizetype> indexById;
    for (const ThemeObject &source : layout.objects) {
        if (!source.visible)
            continue;
        PlacedObject entry;
        entry.object = applyLowerThirdStyle(source, style);
        ThemeObject &object = entry.object;
        entry.rect = object.rect;
        if (object.kind == ThemeObjectKind::text) {
            QString text = substitutePlaceholders(object.text, placeholders);
            if (text.isEmpty())
                continue;
            if (object.allCaps)
                text = upperCaseLabel(text);
            const double maxWidth = object.rect.width() * canvasWidth;
            QSizeF size = measure(object, text, maxWidth);
            if (object.textFit) {
                const double baseSize = object.fontSize;
                const double baseSpacing = object.lineSpacing;
                const TextFit fit = *object.textFit;
                double scale = 1;
                int lines = countTextLines(object, size, measure);
                while (lines > fit.maxLines && scale > fit.minScale + 0.0001) {
                    scale = std::max(scale - 0.05, fit.minScale);
                    object.fontSize = scale * baseSize;
                    object.lineSpacing = scale * baseSpacing;
                    size = measure(object, text, maxWidth);
                    lines = countTextLines(object, size, measure);
                }
                if (lines > fit.maxLines)
                    group.overflows = true;
            }
            const QRectF box = object.rect;
            const double width = std::min(size.width(), maxWidth) / canvasWidth;
            const double height = size.height() / canvasHeight;
            double x = box.left();
            if (object.alignment == TextAlignment::center)
                x = box.center().x() - width / 2;
            else if (object.alignment == TextAlignment::trailing)
                x = box.right() - width;
            double y = box.top();
            if (object.vAlign == VerticalAlignment::bottom)
                y = box.bottom() - height;
            else if (object.vAlign == VerticalAlignment::middle)
                y = box.top() + (box.height() - height) / 2;
            entry.rect = QRectF(x, y, width, height);
            entry.text = text;
        }
        indexById.insert(object.id, placed.size());
        placed.append(entry);
    }

    for (std::optional<PlacedObject> &entry : placed) {
        if (!entry || !entry->object.fit)
            continue;
        QRectF targets;
        bool any = false;
        for (const QString &target : entry->object.fit->targets) {
            const auto found = indexById.constFind(target);
            if (found == indexById.constEnd() || !placed.at(*found))
                continue;
            targets = unitedRect(targets, placed.at(*found)->rect);
            any = true;
        }
        if (!any) {
            entry.reset();
            continue;
        }
        entry->rect = fittedRect(entry->object, entry->rect, targets);
    }

    QList<PlacedObject> objects;
    for (const std::optional<PlacedObject> &entry : std::as_const(placed)) {
        if (entry)
            objects.append(*entry);
    }

    if (layout.autoPlace && !objects.isEmpty()) {
        QRectF all;
        QRectF narrow;
        bool anyNarrow = false;
        for (const PlacedObject &object : std::as_const(objects)) {
            all = unitedRect(all, object.rect);
            if (!isFullWidth(object.rect)) {
                narrow = unitedRect(narrow, object.rect);
                anyNarrow = true;
            }
        }
        double bottom = 0;
        for (const PlacedObject &object : std::as_const(objects))
            bottom = std::max(bottom, object.rect.bottom());
        const double dy = 1 - style.bottomOffsetFraction - bottom;
        double dx = 0;
        if (anyNarrow) {
            if (style.horizontalAlignment == int(TextAlignment::center))
                dx = 0.5 - narrow.center().x();
            else if (style.horizontalAlignment == int(TextAlignment::trailing))
                dx = 0.969 - narrow.right();
            else
                dx = 0.031 - narrow.left();
        }
        for (PlacedObject &object : objects)
            object.rect.translate(isFullWidth(object.rect) ? 0 : dx, dy);
    }

    std::stable_sort(objects.begin(), objects.end(),
                     [](const PlacedObject &a, const PlacedObject &b) {
                         return a.object.zIndex < b.object.zIndex;
                     });

    QRectF all;
    for (const PlacedObject &object : std::as_const(objects)) {
        all = unitedRect(all, object.rect);
        if (!object.object.motion)
            continue;
        const ObjectMotion &motion = *object.object.motion;
        if (motion.in)
            group.inSeconds = std::max(group.inSeconds, motion.in->endTime());
        if (motion.text && !object.text.isEmpty())
            group.inSeconds
                    = std::max(group.inSeconds,
                               motion.text->length(textAnimationUnits(*motion.text, object.text)));
        if (motion.out)
            group.outSeconds = std::max(group.outSeconds, motion.out->endTime());
        if (motion.loop)
            group.loopSeconds = std::max(group.loopSeconds, motion.loop->endTime());
    }
    if (!objects.isEmpty()) {
        group.originX = all.center().x();
        group.originY = all.center().y();
    }
    group.objects = objects;
    return group;
}

ObjectGroup placeLowerThird(const ThemeLayout &layout, const LowerThird &lowerThird,
                            const TextMeasurer &measure)
{
    return placeLayoutObjects(layout, lowerThird, lowerThirdPlaceholders(lowerThird), measure);
}

} // namespace qiv
