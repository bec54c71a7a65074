#include "outputs/teleprompter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

int graphemeCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

QColor withAlpha(QColor colour, double factor)
{
    colour.setAlphaF(float(colour.alphaF() * factor));
    return colour;
}

QFont sizedFont(QFont font, double pixelSize)
{
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    return font;
}

// The prompter lines of the last few scripts and widths painted: a script never changes, and
// a stage display repaints the same one several times a second.
const QList<TeleprompterLine> &cachedLines(const std::shared_ptr<const follow::Script> &script,
                                           int width)
{
    struct Entry
    {
        std::weak_ptr<const follow::Script> script;
        const follow::Script *key = nullptr;
        int width = 0;
        QList<TeleprompterLine> lines;
    };
    static QList<Entry> entries;
    for (const Entry &e : std::as_const(entries)) {
        if (e.key == script.get() && e.width == width && !e.script.expired())
            return e.lines;
    }
    if (entries.size() >= 4)
        entries.removeFirst();
    entries.append({script, script.get(), width, layoutTeleprompterLines(*script, width)});
    return entries.last().lines;
}

} // namespace

double ScrollEase::valueAt(qint64 nowMs) const
{
    if (startMs < 0)
        return to;
    const double t
            = std::clamp(double(nowMs - startMs) / double(teleprompterScrollMs), 0.0, 1.0);
    return from + (to - from) * t * t * (3 - 2 * t);
}

QList<TeleprompterLine> layoutTeleprompterLines(const follow::Script &script, int width)
{
    QList<TeleprompterLine> lines;
    for (qsizetype b = 0; b < script.lines.size(); ++b) {
        const follow::ScriptLine &block = script.lines.at(b);
        int next = block.firstWord;
        QList<TeleprompterWord> words;
        bool firstLine = true;
        bool inBrackets = false;
        int used = block.label ? graphemeCount(*block.label) + 2 : 0;
        const auto close = [&] {
            TeleprompterLine line;
            line.lineIndex = int(lines.size());
            line.blockIndex = int(b);
            if (firstLine && block.label)
                line.label = block.label;
            line.startsBlock = firstLine;
            line.words = words;
            lines.append(line);
        };
        for (const QString &token : block.text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const bool bracketed = token.startsWith(QLatin1Char('[')) || inBrackets;
            const int spoken = bracketed ? 0 : int(follow::tokenize(token).size());
            const int g = graphemeCount(token);
            if (!words.isEmpty() && width < used + g + 1) {
                close();
                words.clear();
                firstLine = false;
                used = 0;
            }
            words.append({token, next, spoken, bracketed});
            next += spoken;
            inBrackets = bracketed && !token.endsWith(QLatin1Char(']'));
            used += g + 1;
        }
        if (!words.isEmpty() || firstLine)
            close();
    }
    return lines;
}

int teleprompterLineAt(const QList<TeleprompterLine> &lines, double position)
{
    const double p = std::floor(position);
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const QList<TeleprompterWord> &words = lines.at(i).words;
        const auto spoken = std::find_if(words.cbegin(), words.cend(),
                                         [](const TeleprompterWord &w) { return w.spokenCount > 0; });
        if (spoken == words.cend())
            continue;
        if (p + 1 >= spoken->firstWordIndex)
            return int(i);
    }
    return 0;
}

int teleprompterWordState(const TeleprompterWord &word, double position)
{
    if (word.bracketed)
        return directionWord;
    if (word.spokenCount <= 0)
        return aheadWord;
    if (position >= word.firstWordIndex + word.spokenCount - 1)
        return spokenWord;
    if (position + 1 >= word.firstWordIndex)
        return currentWord;
    return aheadWord;
}

void paintTeleprompter(QPainter *painter, const QRectF &rect, double canvasScale,
                       const StageObject &object, const follow::TeleprompterView &view,
                       ScrollEase *ease, qint64 nowMs)
{
    if (!view.script || rect.isEmpty())
        return;
    const double s = canvasScale * object.fontSize;
    if (s <= 0)
        return;
    const double margin = 0.9 * s;
    const double lineHeight = 1.28 * s;
    const double blockGap = 0.6 * s;

    const int characters = int(std::max(rect.width() - 2 * margin, 6 * s) / (0.52 * s));
    const QList<TeleprompterLine> &lines = cachedLines(view.script, std::max(characters, 12));
    if (lines.isEmpty())
        return;
    const int current = teleprompterLineAt(lines, view.position);

    QList<double> tops;
    tops.reserve(lines.size());
    double y = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            y += lineHeight + (lines.at(i).startsBlock ? blockGap : 0);
        tops.append(y);
    }

    const double target = 0.3 * rect.height() - tops.at(current) - 0.5 * lineHeight;
    double offset = target;
    if (ease) {
        if (ease->active) {
            if (ease->to != target) {
                ease->from = ease->valueAt(nowMs);
                ease->to = target;
                ease->startMs = nowMs;
            }
            offset = ease->valueAt(nowMs);
            if (ease->startMs >= 0 && nowMs - ease->startMs > teleprompterScrollMs - 1)
                ease->startMs = -1;
        } else {
            ease->from = ease->to = target;
            ease->startMs = -1;
            ease->active = true;
        }
    }

    QFont mainFont(object.fontFamily.isEmpty() ? QStringLiteral("Geist") : object.fontFamily);
    mainFont = sizedFont(mainFont, s);
    mainFont.setWeight(object.fontWeight == QLatin1String("bold") ? QFont::Bold : QFont::Medium);
    const QFont smallFont = sizedFont(mainFont, 0.6 * s);
    QFont labelFont = sizedFont(QFont(QStringLiteral("Geist Mono")), 0.45 * s);
    labelFont.setWeight(QFont::DemiBold);
    const QFontMetricsF mainMetrics(mainFont);
    const QFontMetricsF smallMetrics(smallFont);
    const QFontMetricsF labelMetrics(labelFont);
    const QColor accent(0xC7, 0x0F, 0x2E);
    const QColor currentColour(0xFF, 0x45, 0x54);

    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    if (object.mirrored) {
        const double centre = rect.center().x();
        painter->translate(centre, 0);
        painter->scale(-1, 1);
        painter->translate(-centre, 0);
    }

    const int reach = int(rect.height() / lineHeight) + 3;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (std::abs(int(i) - current) >= reach)
            continue;
        const TeleprompterLine &line = lines.at(i);
        const double lineTop = rect.top() + tops.at(i) + offset;
        if (lineTop > rect.bottom() || lineTop + 1.5 * lineHeight < rect.top())
            continue; // clipped away whole
        const double baseline
                = lineTop + (lineHeight - mainMetrics.height()) / 2 + mainMetrics.ascent();
        double x = rect.left() + margin;
        if (line.label) {
            const QString label = line.label->toUpper() + QStringLiteral("  ");
            painter->setFont(labelFont);
            painter->setPen(accent);
            painter->drawText(QPointF(x, baseline), label);
            x += labelMetrics.horizontalAdvance(label);
        }
        // Neighbouring words in the same state are drawn as one run.
        qsizetype w = 0;
        while (w < line.words.size()) {
            const int state = teleprompterWordState(line.words.at(w), view.position);
            QString run;
            do {
                if (w > 0)
                    run += QLatin1Char(' ');
                run += line.words.at(w).text;
                ++w;
            } while (w < line.words.size()
                     && teleprompterWordState(line.words.at(w), view.position) == state);
            const bool small = state == directionWord;
            QColor colour = object.fontColor;
            if (state == spokenWord)
                colour = withAlpha(object.fontColor, 0.32);
            else if (state == currentWord && view.live)
                colour = currentColour;
            else if (small)
                colour = withAlpha(object.fontColor, 0.35);
            painter->setFont(small ? smallFont : mainFont);
            painter->setPen(colour);
            painter->drawText(QPointF(x, baseline), run);
            x += (small ? smallMetrics : mainMetrics).horizontalAdvance(run);
        }
    }

    const double markerHeight = 0.9 * lineHeight;
    painter->fillRect(QRectF(rect.left() + 0.35 * margin,
                             rect.top() + 0.3 * rect.height() - 0.45 * lineHeight,
                             std::max(0.08 * s, 4 * canvasScale), markerHeight),
                      withAlpha(accent, 0.6));
    painter->restore();
}

} // namespace qiv
