/*
 * Finds the font size at which a text fits its box, and breaks and draws text. fittedFontSize()
 * asks the cache first; on a miss it bisects with searchFitSize(), which tries sizes through
 * fitsAtSize(), and stores the result. Measuring and drawing both go through wrapTextLines() when
 * there is a line gap, so they have to keep the same rule for choosing it. The cache is shared by
 * the whole process behind one mutex, which is not held while text is measured.
 */
#include "render/textfitting.h"

#include "render/glyphtext.h"
#include "render/renderfonts.h"

#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <cmath>
#include <deque>

namespace qiv {

using namespace Qt::StringLiterals;

namespace {

// Letter spacings and line gaps no larger than this count as zero.
constexpr double tiny = 1e-12;

const QRegularExpression &whiteSpaceRuns()
{
    // The Unicode option makes \s match spaces such as the no-break space too.
    static const QRegularExpression pattern(u"\\s+"_s,
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// Each key in `sizes` stands exactly once in `order`; both change together under the mutex.
struct FitCache
{
    QMutex mutex;
    QHash<QString, double> sizes;
    std::deque<QString> order;
};

FitCache &fitCache()
{
    static FitCache cache;
    return cache;
}

QString number(double value)
{
    return QString::number(value, 'g', 10);
}

} // namespace

TextFitRequest textFitRequest(const ThemeObject &object, const QString &text)
{
    TextFitRequest request;
    request.text = text;
    request.fontFamily = object.fontFamily;
    request.bold = object.bold;
    request.italic = object.italic;
    request.letterSpacing = object.letterSpacing;
    // Kept as a ratio so that the gap scales with the size being tried: spacing 28 at font size
    // 100 gives 0.2, which is a gap of 10 at size 50.
    request.lineGapRatio = object.fontSize > 0 ? (object.lineSpacing - 8) / object.fontSize : 0;
    return request;
}

QString applyLineTransform(LineTransform transform, const QString &text, const QString &replacement)
{
    switch (transform) {
    case LineTransform::none:
        return text;
    case LineTransform::oneWordPerLine:
        return text.split(whiteSpaceRuns(), Qt::SkipEmptyParts).join(u'\n');
    case LineTransform::oneCharacterPerLine: {
        QStringList clusters;
        // Grapheme boundaries keep a letter and its combining marks together. Clusters of white
        // space, line breaks included, are dropped.
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        qsizetype start = 0;
        while (finder.toNextBoundary() >= 0) {
            const qsizetype end = finder.position();
            const QString cluster = text.mid(start, end - start);
            if (!cluster.trimmed().isEmpty())
                clusters.append(cluster);
            start = end;
        }
        return clusters.join(u'\n');
    }
    case LineTransform::removeLineReturns:
    case LineTransform::replaceLineReturns: {
        // A run of breaks counts as one and blank parts are skipped, so "A\r\n\r\nB" becomes "A B"
        // when line returns are removed.
        static const QRegularExpression breaks(
                u"[\\n\\r\\x{0B}\\x{0C}\\x{85}\\x{2028}\\x{2029}]+"_s);
        QStringList parts;
        for (const QString &part : text.split(breaks)) {
            const QString trimmed = part.trimmed();
            if (!trimmed.isEmpty())
                parts.append(trimmed);
        }
        return parts.join(transform == LineTransform::removeLineReturns ? u" "_s : replacement);
    }
    }
    return text;
}

QFont makeObjectFont(const QString &family, double size, bool bold, bool italic,
                     double letterSpacing)
{
    // The fraction is cut off, so 40.5 gives a 40 pixel font; the minimum of 1 is there because
    // QFont rejects pixel sizes of zero or less.
    const int pixels = std::max(1, int(size));
    QFont font = family.isEmpty() ? uiFontSemibold(pixels) : QFont(family);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    font.setPixelSize(pixels);
    // The value is a percentage on top of normal spacing: 5 sets 105 %.
    if (std::abs(letterSpacing) > tiny)
        font.setLetterSpacing(QFont::PercentageSpacing, 100 + letterSpacing);
    return font;
}

int textAlignmentFlags(TextAlignment alignment, VerticalAlignment vAlign)
{
    int flags = Qt::TextWordWrap;
    switch (alignment) {
    case TextAlignment::leading:
        flags |= Qt::AlignLeft;
        break;
    case TextAlignment::trailing:
        flags |= Qt::AlignRight;
        break;
    default:
        flags |= Qt::AlignHCenter;
    }
    switch (vAlign) {
    case VerticalAlignment::top:
        flags |= Qt::AlignTop;
        break;
    case VerticalAlignment::bottom:
        flags |= Qt::AlignBottom;
        break;
    default:
        flags |= Qt::AlignVCenter;
    }
    return flags;
}

// Greedy wrapping at spaces. A word wider than `width` is not broken but gets a line of its own,
// runs of spaces shrink to one, and an empty paragraph still yields an empty line, so the result
// has at least one entry.
QStringList wrapTextLines(const QFontMetricsF &metrics, const QString &text, double width)
{
    QStringList lines;
    for (const QString &paragraph : text.split(u'\n')) {
        QString current;
        for (const QString &word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            const QString candidate = current.isEmpty() ? word : current + u' ' + word;
            if (current.isEmpty() || metrics.horizontalAdvance(candidate) <= width) {
                current = candidate;
            } else {
                lines.append(current);
                current = word;
            }
        }
        lines.append(current);
    }
    return lines;
}

void drawTextLines(QPainter &painter, const QRectF &box, const QString &text, int flags, double gap)
{
    if (std::abs(gap) <= tiny) {
        drawTextInRect(painter, box, flags, text);
        return;
    }
    const QFontMetricsF metrics(painter.font());
    const QStringList lines = wrapTextLines(metrics, text, box.width());
    // Each line is centred in a strip of its height plus the gap. With height 40, gap 10 and three
    // lines the block is 150 high, so in a box 300 high it starts 75 below the top when centred.
    const double strip = metrics.height() + gap;
    const double block = strip * lines.size();
    double top = box.top();
    if (flags & Qt::AlignBottom)
        top = box.bottom() - block;
    else if (!(flags & Qt::AlignTop))
        top = box.top() + (box.height() - block) / 2;
    const int horizontal = flags & Qt::AlignHorizontal_Mask;
    for (const QString &line : lines) {
        // Word wrap is left out of the flags because the lines are already broken.
        drawTextInRect(painter, QRectF(box.left(), top, box.width(), strip),
                       horizontal | Qt::AlignVCenter, line);
        top += strip;
    }
}

bool fitsAtSize(const TextFitRequest &request, double size, const QSizeF &box)
{
    const QFont font = makeObjectFont(request.fontFamily, size, request.bold, request.italic,
                                      request.letterSpacing);
    const QFontMetricsF metrics(font);
    // Wrapping does not break words, so the widest one must fit by itself. Repeated words are
    // measured once.
    QStringList words = request.text.split(whiteSpaceRuns(), Qt::SkipEmptyParts);
    words.removeDuplicates();
    double widest = 0;
    for (const QString &word : words)
        widest = std::max(widest, metrics.horizontalAdvance(word));
    if (std::ceil(widest) > box.width() + 0.5)
        return false;
    const double gap = size * request.lineGapRatio;
    double height = 0;
    if (std::abs(gap) <= tiny) {
        // The huge height leaves only the width to limit the layout, so the true height comes
        // back.
        height = metrics.boundingRect(QRectF(0, 0, box.width(), 10000000),
                                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, request.text)
                         .height();
    } else {
        height = (metrics.height() + gap)
                 * wrapTextLines(metrics, request.text, box.width()).size();
    }
    return std::ceil(height) <= box.height() + 0.5;
}

// Returns `high` if that fits, and `low` if even that does not, in which case the text overflows.
// Otherwise `low` fits and `high` does not throughout the loop. With limits 20 and 60 and text
// that fits up to 33, it ends at 32.8125 and returns 32.5, rounding down to stay at or below a
// size that fitted.
double searchFitSize(const TextFitRequest &request, const QSizeF &box, double low, double high)
{
    if (fitsAtSize(request, high, box))
        return high;
    if (!fitsAtSize(request, low, box))
        return low;
    while (high - low > 0.5) {
        const double middle = (low + high) / 2;
        if (fitsAtSize(request, middle, box))
            low = middle;
        else
            high = middle;
    }
    return std::floor(low * 2) / 2;
}

// Whatever influences the fitted size must be part of the key. Box sides are rounded to whole
// pixels, so widths 400.2 and 400.4 share an entry. The text comes last, so a '|' in it cannot
// shift the other fields.
QString fitCacheKey(const TextFitRequest &request, double fontSize, const QSizeF &box,
                    const TextScaling &scaling)
{
    const QString style = QString::number(int(request.bold)) + QString::number(int(request.italic));
    return QStringList{request.fontFamily,
                       style,
                       number(request.letterSpacing),
                       number(request.lineGapRatio),
                       number(fontSize),
                       QString::number(qint64(std::round(box.width()))),
                       QString::number(qint64(std::round(box.height()))),
                       QString::number(int(scaling.mode)),
                       number(scaling.minFontSize),
                       number(scaling.maxFontSize),
                       request.text}
            .join(u'|');
}

std::optional<double> fitCacheLookup(const QString &key)
{
    FitCache &cache = fitCache();
    const QMutexLocker lock(&cache.mutex);
    const auto it = cache.sizes.constFind(key);
    if (it == cache.sizes.constEnd())
        return std::nullopt;
    return it.value();
}

void fitCacheStore(const QString &key, double size)
{
    FitCache &cache = fitCache();
    const QMutexLocker lock(&cache.mutex);
    // Another thread may have stored the key since the lookup; its value is then replaced and its
    // place in the order kept.
    if (!cache.sizes.contains(key))
        cache.order.push_back(key);
    cache.sizes.insert(key, size);
    while (cache.order.size() > fitCacheCapacity) {
        cache.sizes.remove(cache.order.front());
        cache.order.pop_front();
    }
}

QStringList fitCacheKeys()
{
    FitCache &cache = fitCache();
    const QMutexLocker lock(&cache.mutex);
    return QStringList(cache.order.begin(), cache.order.end());
}

void clearFitCache()
{
    FitCache &cache = fitCache();
    const QMutexLocker lock(&cache.mutex);
    cache.sizes.clear();
    cache.order.clear();
}

double fittedFontSize(const TextFitRequest &request, double fontSize, const QSizeF &box,
                      const TextScaling &scaling)
{
    // Nothing to fit: the size is returned as it is, without touching the cache.
    if (scaling.mode == TextScalingMode::none || box.width() <= 0 || box.height() <= 0
        || request.text.trimmed().isEmpty())
        return fontSize;
    const QString key = fitCacheKey(request, fontSize, box, scaling);
    if (const std::optional<double> cached = fitCacheLookup(key))
        return *cached;
    const double min = scaling.minFontSize;
    const double max = scaling.maxFontSize;
    double size = fontSize;
    switch (scaling.mode) {
    case TextScalingMode::upOrDown:
        size = searchFitSize(request, box, min, max);
        break;
    // Grows only if the text fits at the starting size. With size 40 and maximum 80, text too
    // large at 40 stays at 40; otherwise 40 to 80 is searched.
    case TextScalingMode::up: {
        const double low = std::min(fontSize, max);
        if (fitsAtSize(request, low, box))
            size = searchFitSize(request, box, low, max);
        break;
    }
    // Shrinks only if the text does not fit. With size 60 and minimum 20, text that fits at 60
    // stays there; otherwise 20 to 60 is searched, and 20 is used even if the text still
    // overflows.
    case TextScalingMode::down: {
        const double high = std::max(fontSize, min);
        if (!fitsAtSize(request, high, box))
            size = searchFitSize(request, box, min, high);
        break;
    }
    default:
        break;
    }
    fitCacheStore(key, size);
    return size;
}

} // namespace qiv
