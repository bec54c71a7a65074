#pragma once

// The eleven built-in presentation templates, built on demand as theme
// layouts in a theme's colours and font.

#include "model/theme.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

namespace qiv {

// The look a template takes from its theme.
struct TemplateStyle
{
    QString fontFamily;
    QColor textColor{255, 255, 255};
    QColor accentColor{200, 16, 46};
    QColor shadowColor{0, 0, 0, 0};
    double shadowRadius = 0;
    double shadowDx = 0;
    double shadowDy = 0;
    QColor backgroundColor{0, 0, 0};
};

// The typography of one template text box.
struct TemplateTextStyle
{
    double size = 72;
    bool bold = false;
    bool italic = false;
    double lineHeight = 1.15; // a multiple of the size
    std::optional<QColor> color; // absent: the style's text colour
    bool allCaps = false;
    double tracking = 0;
    TextAlignment alignment = TextAlignment::center;
    VerticalAlignment vAlign = VerticalAlignment::middle;
    TextScalingMode scalingMode = TextScalingMode::down;
    double minFontSize = 24;
    double maxFontSize = 400;
};

// What the object builders share while one template is built.
struct TemplateContext
{
    QString slug;
    TemplateStyle style;
    QString variant;
};

QStringList presentationTemplateKinds();
QString quoteTemplateKind();
QString imageLeftTemplateKind();
QString imageFullTemplateKind();
QString announcementTemplateKind();
QString sectionTemplateKind();
QString statementTemplateKind();
QString welcomeTemplateKind();
QString givingTemplateKind();
QString statsTemplateKind();

// The layout "layout-<slug>-<variant>", or none for a kind that is no template.
std::optional<ThemeLayout> presentationTemplateLayout(const QString &kind,
                                                      const TemplateStyle &style,
                                                      const QString &variant);
TemplateStyle templateStyleFromTheme(const Theme &theme);

QString toSlug(const QString &text);
QString displayNameFromSlug(const QString &text);
QString statPlaceholder(int n);
QString statLabelPlaceholder(int n);
// The colour with its alpha replaced by the clamped opacity.
QColor withOpacity(const QColor &color, double opacity);

QString templateObjectId(const TemplateContext &context, const QString &part);
ThemeObject makeTemplateTextObject(const TemplateContext &context, const QString &part,
                                   const QString &text, const QRectF &rect,
                                   const TemplateTextStyle &textStyle);
ThemeObject makeTemplateShapeObject(const TemplateContext &context, const QString &part,
                                    const QString &label, const QRectF &rect, const QColor &fill);
ThemeObject makeAccentRule(const TemplateContext &context, const QRectF &rect, const QString &part);
ThemeObject makeBackdropShape(const TemplateContext &context, const QRectF &rect,
                              const QString &part, const QString &label, double opacity);
ThemeObject makeTemplatePicture(const TemplateContext &context, const QRectF &rect);

} // namespace qiv
