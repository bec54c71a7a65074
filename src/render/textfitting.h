#pragma once

// Font sizing and line breaking of text objects: the object font, fitting by
// bisection on a half-pixel grid with a process-wide cache, and the program's
// own line wrapping used when lines carry extra spacing.

#include "model/theme.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

class QPainter;

namespace qiv {

// What fitting measures.
struct TextFitRequest
{
    QString text; // after line transform and upper-casing
    QString fontFamily;
    bool bold = false;
    bool italic = false;
    double letterSpacing = 0;
    double lineGapRatio = 0; // (lineSpacing - 8) / fontSize
};

// The request for an object's (transformed) text.
TextFitRequest textFitRequest(const ThemeObject &object, const QString &text);

QString applyLineTransform(LineTransform transform, const QString &text,
                           const QString &replacement);
QFont makeObjectFont(const QString &family, double size, bool bold, bool italic,
                     double letterSpacing);
double fittedFontSize(const TextFitRequest &request, double fontSize, const QSizeF &box,
                      const TextScaling &scaling);
bool fitsAtSize(const TextFitRequest &request, double size, const QSizeF &box);
double searchFitSize(const TextFitRequest &request, const QSizeF &box, double low, double high);
// Draws the text into the box; a non-zero gap uses wrapTextLines.
void drawTextLines(QPainter &painter, const QRectF &box, const QString &text, int flags,
                   double gap);
QStringList wrapTextLines(const QFontMetricsF &metrics, const QString &text, double width);
// Horizontal and vertical alignment flags with word wrap.
int textAlignmentFlags(TextAlignment alignment, VerticalAlignment vAlign);

// The fit cache: 512 entries, first in, first out.
inline constexpr int fitCacheCapacity = 512;
QString fitCacheKey(const TextFitRequest &request, double fontSize, const QSizeF &box,
                    const TextScaling &scaling);
std::optional<double> fitCacheLookup(const QString &key);
void fitCacheStore(const QString &key, double size);
// The keys in insertion order, oldest first.
QStringList fitCacheKeys();
void clearFitCache();

} // namespace qiv
