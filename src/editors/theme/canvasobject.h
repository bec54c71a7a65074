#pragma once

// The editable record of one positioned object on the object canvas: the
// fields of a theme object, with a shape's fill kept in its colour.

#include "model/ids.h"
#include "model/objectfit.h"
#include "model/objectmotion.h"
#include "model/theme.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

namespace qiv {

struct CanvasObject
{
    QString id;
    int kind = 0; // 0 text, 1 shape, 2 image
    QRectF rect{0.1, 0.1, 0.4, 0.15};
    QString text = QStringLiteral("{{lyrics}}");
    QColor color{255, 255, 255};
    double fontSize = 48;
    TextAlignment alignment = TextAlignment::center;
    QString fontFamily;
    QString imagePath;
    bool bold = false;
    bool italic = false;
    bool allCaps = false;
    VerticalAlignment vAlign = VerticalAlignment::middle;
    double opacity = 1.0;
    double rotation = 0;
    int zIndex = 0;
    double lineSpacing = 8;
    double letterSpacing = 0;
    QColor strokeColor{0, 0, 0};
    double strokeWidth = 0;
    QColor shadowColor{0, 0, 0, 0};
    double shadowRadius = 0;
    QPointF shadowOffset; // dx, dy
    bool underline = false;
    bool strikethrough = false;
    bool visible = true;
    bool locked = false;
    QString label;
    BuildStyle buildStyle = BuildStyle::none;
    int buildDurationMs = 400;
    int buildDelayMs = 0;
    QString shapePath = QStringLiteral("rect");
    QString colorToken;
    QString fillToken;
    std::optional<ObjectMotion> motion;
    std::optional<ObjectFit> fit;
    std::optional<TextFit> textFit;
    std::optional<TextScaling> scaling;
    LineTransform lineTransform = LineTransform::none;
    QString lineReplacement = QStringLiteral(" / ");
};

// A shape's colour becomes its fill; text and pictures keep the default fill.
ThemeObject toThemeObject(const CanvasObject &object);
// A shape with a visible fill shows it as its colour; kinds other than shape
// and image become text.
QList<CanvasObject> toCanvasObjects(const QList<ThemeObject> &objects);
QList<ThemeObject> toThemeObjects(const QList<CanvasObject> &objects);

} // namespace qiv
