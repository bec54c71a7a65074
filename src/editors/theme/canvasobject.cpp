/*
 * Converts between the canvas's editable objects and theme objects. Both directions run through
 * copyShared for the fields that match, then handle by hand the three that differ: the kind, the
 * shadow offset and a shape's fill. List order is kept, one output for each input.
 */
#include "editors/theme/canvasobject.h"

namespace qiv {

namespace {

// Any number other than 1 or 2 counts as text, so an unknown kind still converts.
ThemeObjectKind kindOf(int kind)
{
    switch (kind) {
    case 1:
        return ThemeObjectKind::shape;
    case 2:
        return ThemeObjectKind::image;
    default:
        return ThemeObjectKind::text;
    }
}

// Every field both records share, in either direction.
template<typename From, typename To>
void copyShared(const From &from, To &to)
{
    // Kind, shadow offset and fill are absent because the records hold them differently. A new
    // shared field needs a line here, or it falls back to its default in both directions.
    to.id = from.id;
    to.rect = from.rect;
    to.text = from.text;
    to.color = from.color;
    to.fontSize = from.fontSize;
    to.alignment = from.alignment;
    to.fontFamily = from.fontFamily;
    to.label = from.label;
    to.imagePath = from.imagePath;
    to.bold = from.bold;
    to.italic = from.italic;
    to.allCaps = from.allCaps;
    to.vAlign = from.vAlign;
    to.opacity = from.opacity;
    to.rotation = from.rotation;
    to.zIndex = from.zIndex;
    to.lineSpacing = from.lineSpacing;
    to.letterSpacing = from.letterSpacing;
    to.strokeColor = from.strokeColor;
    to.strokeWidth = from.strokeWidth;
    to.shadowColor = from.shadowColor;
    to.shadowRadius = from.shadowRadius;
    to.underline = from.underline;
    to.strikethrough = from.strikethrough;
    to.visible = from.visible;
    to.locked = from.locked;
    to.buildStyle = from.buildStyle;
    to.buildDurationMs = from.buildDurationMs;
    to.buildDelayMs = from.buildDelayMs;
    to.shapePath = from.shapePath;
    to.colorToken = from.colorToken;
    to.fillToken = from.fillToken;
    to.motion = from.motion;
    to.fit = from.fit;
    to.textFit = from.textFit;
    to.scaling = from.scaling;
    to.lineTransform = from.lineTransform;
    to.lineReplacement = from.lineReplacement;
}

} // namespace

ThemeObject toThemeObject(const CanvasObject &object)
{
    ThemeObject out;
    copyShared(object, out);
    out.kind = kindOf(object.kind);
    out.shadowDx = object.shadowOffset.x();
    out.shadowDy = object.shadowOffset.y();
    // The shape's colour is then in both color and fillColor.
    if (out.kind == ThemeObjectKind::shape)
        out.fillColor = object.color;
    return out;
}

QList<CanvasObject> toCanvasObjects(const QList<ThemeObject> &objects)
{
    QList<CanvasObject> out;
    out.reserve(objects.size());
    for (const ThemeObject &object : objects) {
        CanvasObject canvas;
        copyShared(object, canvas);
        // These numbers must stay the reverse of kindOf.
        canvas.kind = object.kind == ThemeObjectKind::shape   ? 1
                      : object.kind == ThemeObjectKind::image ? 2
                                                              : 0;
        canvas.shadowOffset = QPointF(object.shadowDx, object.shadowDy);
        // With a fill of alpha 0 the canvas keeps the colour from copyShared. A white shape with
        // an opaque red fill comes out red.
        if (canvas.kind == 1 && object.fillColor.alpha() != 0)
            canvas.color = object.fillColor;
        out.append(canvas);
    }
    return out;
}

QList<ThemeObject> toThemeObjects(const QList<CanvasObject> &objects)
{
    QList<ThemeObject> out;
    out.reserve(objects.size());
    for (const CanvasObject &object : objects)
        out.append(toThemeObject(object));
    return out;
}

} // namespace qiv
