#include "bible/scriptureslides.h"

#include <QStringView>

namespace qiv {

namespace {

// Longest verse range expanded; no chapter comes near it, and a mistyped
// reference ("3:1-100000000") must not exhaust memory.
constexpr int maxRangeLength = 1000;

std::optional<int> decimal(QStringView text)
{
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

bool isTrimmable(QChar c)
{
    return c.isSpace() && c != QLatin1Char('\r') && c != QLatin1Char('\n');
}

// Trims white space at both ends but keeps carriage returns and line feeds.
QString trimKeepingBreaks(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isTrimmable(text[start]))
        ++start;
    while (end > start && isTrimmable(text[end - 1]))
        --end;
    return text.mid(start, end - start).toString();
}

QList<QStringView> splitSkippingEmpty(QStringView text, QChar separator)
{
    return text.split(separator, Qt::SkipEmptyParts);
}

void appendRange(QList<int> &out, int first, int last)
{
    for (int n = first; n <= last; ++n)
        out.append(n);
}

} // namespace

QString verseSlideText(int verse, const QString &text, bool showNumber)
{
    return showNumber ? QString::number(verse) % QLatin1String("  ") % text : text;
}

QStringList splitVerseText(const QString &text, const ScriptureSlideOptions &options)
{
    if (options.splitLongVerses)
        return splitTextAtSpaces(text, options.splitLength);
    return {text};
}

QStringList splitTextAtSpaces(const QString &text, int limit)
{
    limit = std::max(limit, 40);
    QString work = text.trimmed();
    QStringList result;
    static const QString classes[]
            = {QStringLiteral(".?!"), QStringLiteral(";:"), QStringLiteral(",")};
    while (work.size() > limit) {
        const QStringView window = QStringView(work).left(limit);
        const qsizetype last = window.size() - 1;
        qsizetype cut = -1;
        for (const QString &cls : classes) {
            for (qsizetype i = last; i >= window.size() / 3; --i) {
                if (cls.contains(window[i]) && (i == last || window[i + 1] == QLatin1Char(' '))) {
                    cut = i + 1;
                    break;
                }
            }
            if (cut >= 0)
                break;
        }
        if (cut < 0) {
            const qsizetype space = window.lastIndexOf(QLatin1Char(' '));
            if (space >= 1)
                cut = space;
        }
        if (cut < 0)
            cut = window.size();
        result.append(trimKeepingBreaks(QStringView(work).left(cut)));
        work = trimKeepingBreaks(QStringView(work).mid(cut));
    }
    if (!work.isEmpty()) {
        if (!result.isEmpty() && work.size() < limit / 5
            && result.last().size() + 1 + work.size() <= limit + limit / 5)
            result.last() += QLatin1Char(' ') + work;
        else
            result.append(work);
    }
    if (result.isEmpty())
        return {text};
    return result;
}

QString verseRangeLabel(const QList<int> &numbers)
{
    QStringList parts;
    for (qsizetype i = 0; i < numbers.size();) {
        qsizetype j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
            ++j;
        parts.append(j == i ? QString::number(numbers[i])
                            : QStringLiteral("%1-%2").arg(numbers[i]).arg(numbers[j]));
        i = j + 1;
    }
    return parts.join(QLatin1Char(','));
}

std::optional<QList<int>> parseVerseNumbers(const QString &reference)
{
    const qsizetype colon = reference.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    QList<int> numbers;
    for (const QStringView part :
         splitSkippingEmpty(QStringView(reference).mid(colon + 1), QLatin1Char(','))) {
        const QList<QStringView> pieces = splitSkippingEmpty(part, QLatin1Char('-'));
        if (pieces.size() == 1) {
            const auto n = decimal(pieces[0].trimmed());
            if (!n)
                return std::nullopt;
            numbers.append(*n);
        } else if (pieces.size() == 2) {
            const auto first = decimal(pieces[0].trimmed());
            const auto second = decimal(pieces[1].trimmed());
            if (!first || !second || *second < *first || *second - *first >= maxRangeLength)
                return std::nullopt;
            appendRange(numbers, *first, *second);
        } else {
            return std::nullopt;
        }
    }
    if (numbers.isEmpty())
        return std::nullopt;
    return numbers;
}

std::optional<ParsedScriptureReference> parseScriptureReference(const QString &text)
{
    const qsizetype space = text.lastIndexOf(QLatin1Char(' '));
    if (space <= 0)
        return std::nullopt;
    ParsedScriptureReference ref;
    ref.book = text.left(space);
    const QList<QStringView> tail
            = splitSkippingEmpty(QStringView(text).mid(space + 1), QLatin1Char(':'));
    if (tail.size() != 2)
        return std::nullopt;
    const auto chapter = decimal(tail[0]);
    if (!chapter)
        return std::nullopt;
    ref.chapter = *chapter;
    for (const QStringView part : splitSkippingEmpty(tail[1], QLatin1Char(','))) {
        QList<int> numbers;
        for (const QStringView piece : splitSkippingEmpty(part, QLatin1Char('-'))) {
            if (const auto n = decimal(piece))
                numbers.append(*n);
        }
        if (numbers.isEmpty())
            continue;
        if (numbers.size() == 2 && numbers[1] >= numbers[0]
            && numbers[1] - numbers[0] < maxRangeLength)
            appendRange(ref.verses, numbers[0], numbers[1]);
        else
            ref.verses.append(numbers[0]);
    }
    if (ref.verses.isEmpty())
        return std::nullopt;
    return ref;
}

ReferenceMode parseReferenceMode(const QString &word, bool referencesShown)
{
    if (!referencesShown)
        return ReferenceMode::none;
    if (word == QLatin1String("last"))
        return ReferenceMode::last;
    if (word == QLatin1String("none"))
        return ReferenceMode::none;
    return ReferenceMode::each;
}

int joinedLength(const QStringList &texts)
{
    qsizetype length = 0;
    for (const QString &t : texts)
        length += t.size();
    if (texts.size() >= 2)
        length += texts.size() - 1;
    return int(length);
}

QList<Slide> splitLongScriptureSlide(const Slide &slide, ReferenceMode mode,
                                     const QString &fallbackReference,
                                     const std::function<QString()> &newId)
{
    if (joinedLength(slide.verses) <= scriptureSlideLimit)
        return {slide};

    const QString numbering = slide.reference.isEmpty() ? fallbackReference : slide.reference;
    const std::optional<QList<int>> numbers = parseVerseNumbers(numbering);
    const bool matches = numbers && numbers->size() == slide.verses.size();

    QList<VerseChunk> chunks;
    for (int i = 0; i < slide.verses.size(); ++i) {
        const QString &text = slide.verses.at(i);
        if (text.size() > scriptureSlideLimit) {
            for (const QString &piece : splitTextAtSpaces(text, scriptureSlideLimit))
                chunks.append({{piece}, i, i, false});
        } else if (!chunks.isEmpty() && chunks.last().open
                   && joinedLength(chunks.last().texts + QStringList{text})
                              <= scriptureSlideLimit) {
            chunks.last().texts.append(text);
            chunks.last().lastVerse = i;
        } else {
            chunks.append({{text}, i, i, true});
        }
    }

    const QString base = matches ? numbering.left(numbering.lastIndexOf(QLatin1Char(':'))).trimmed()
                                 : QString();
    QList<Slide> out;
    out.reserve(chunks.size());
    for (qsizetype k = 0; k < chunks.size(); ++k) {
        const VerseChunk &chunk = chunks.at(k);
        Slide copy = slide;
        copy.verses = chunk.texts;
        if (k > 0) {
            copy.id = newId ? newId() : QString();
            copy.notes.clear();
        }
        switch (mode) {
        case ReferenceMode::each:
            if (matches && !base.isEmpty())
                copy.reference = base + QLatin1Char(':')
                                 + verseRangeLabel(numbers->mid(
                                         chunk.firstVerse, chunk.lastVerse - chunk.firstVerse + 1));
            break;
        case ReferenceMode::last:
            if (k != chunks.size() - 1)
                copy.reference.clear();
            break;
        case ReferenceMode::none:
            copy.reference.clear();
            break;
        }
        out.append(copy);
    }
    return out;
}

QList<Slide> splitScriptureSlides(const QList<Slide> &slides, ReferenceMode mode,
                                  const QString &fallbackReference,
                                  const std::function<QString()> &newId)
{
    QList<Slide> out;
    out.reserve(slides.size());
    for (const Slide &slide : slides) {
        if (slide.kind == SlideKind::scripture)
            out.append(splitLongScriptureSlide(slide, mode, fallbackReference, newId));
        else
            out.append(slide);
    }
    return out;
}

} // namespace qiv
