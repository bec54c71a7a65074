/*
 * Finds the library entry that an incoming song corresponds to, by normalised title and lyric
 * lines. The free functions and LibraryMatcher share exactIn for the full comparison; the matcher
 * first narrows the candidates through a title hash, while the free functions scan the library.
 * The looser lookups fall back to the title alone when no lyrics agree.
 */
#include "model/songmatch.h"

namespace qiv {

namespace {

// The characters "\s" matches without Unicode properties.
constexpr bool isAsciiSpace(char16_t c)
{
    // The range from tab to carriage return includes line feed, vertical tab and form feed; a
    // no-break space is not matched.
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// Given `positions`, the title is taken as already matched and only those entries are compared;
// otherwise the whole library is scanned. Both ways go in library order, so the first of several
// duplicates wins.
qsizetype exactIn(const QList<LibraryEntry> &library, const QList<qsizetype> *positions,
                  const QString &normalizedTitle, const QStringList &lines)
{
    // A song without comparable lines has no exact match; otherwise it would equal each entry of
    // that title that has none either.
    if (lines.isEmpty())
        return -1;
    auto matches = [&](qsizetype i) {
        return lyricMatchLines(library.at(i).effectiveSlides()) == lines;
    };
    if (positions) {
        for (qsizetype i : *positions) {
            if (matches(i))
                return i;
        }
        return -1;
    }
    for (qsizetype i = 0; i < library.size(); ++i) {
        if (normalizeForMatch(library.at(i).title) == normalizedTitle && matches(i))
            return i;
    }
    return -1;
}

} // namespace

QString normalizeForMatch(const QString &text)
{
    const QString lowered = text.toLower();
    QString out;
    out.reserve(lowered.size());
    bool pendingSpace = false;
    for (QChar ch : lowered) {
        if (isAsciiSpace(ch.unicode())) {
            // A space is written only once another character follows, which drops leading and
            // trailing ones: "  Amazing   Grace " becomes "amazing grace".
            pendingSpace = !out.isEmpty();
            continue;
        }
        if (pendingSpace) {
            out.append(QLatin1Char(' '));
            pendingSpace = false;
        }
        out.append(ch);
    }
    return out;
}

// Slide boundaries are lost on purpose of the comparison: two slides of one line each equal one
// slide with the same two lines.
QStringList lyricMatchLines(const QList<Slide> &slides)
{
    QStringList out;
    for (const Slide &slide : slides) {
        if (slide.kind != SlideKind::text)
            continue;
        for (const QString &line : slide.lines) {
            QString normalized = normalizeForMatch(line);
            if (!normalized.isEmpty())
                out.append(std::move(normalized));
        }
    }
    return out;
}

qsizetype findExactMatchingEntryIndex(const QString &title, const QList<Slide> &slides,
                                      const QList<LibraryEntry> &library)
{
    return exactIn(library, nullptr, normalizeForMatch(title), lyricMatchLines(slides));
}

qsizetype findMatchingEntryIndex(const QString &title, const QList<Slide> &slides,
                                 const QList<LibraryEntry> &library)
{
    const QString normalizedTitle = normalizeForMatch(title);
    const qsizetype exact = exactIn(library, nullptr, normalizedTitle, lyricMatchLines(slides));
    if (exact >= 0 || normalizedTitle.isEmpty())
        return exact;
    for (qsizetype i = 0; i < library.size(); ++i) {
        if (normalizeForMatch(library.at(i).title) == normalizedTitle)
            return i;
    }
    return -1;
}

std::optional<LibraryEntry> findExactMatchingEntry(const QString &title, const QList<Slide> &slides,
                                                   const QList<LibraryEntry> &library)
{
    const qsizetype i = findExactMatchingEntryIndex(title, slides, library);
    return i >= 0 ? std::optional<LibraryEntry>(library.at(i)) : std::nullopt;
}

std::optional<LibraryEntry> findMatchingEntry(const QString &title, const QList<Slide> &slides,
                                              const QList<LibraryEntry> &library)
{
    const qsizetype i = findMatchingEntryIndex(title, slides, library);
    return i >= 0 ? std::optional<LibraryEntry>(library.at(i)) : std::nullopt;
}

// Positions are appended in ascending order, which keeps the first match here the same as in a
// scan of the library.
LibraryMatcher::LibraryMatcher(const QList<LibraryEntry> &library)
    : m_library(library)
{
    m_byTitle.reserve(library.size());
    for (qsizetype i = 0; i < library.size(); ++i)
        m_byTitle[normalizeForMatch(library.at(i).title)].append(i);
}

qsizetype LibraryMatcher::findExact(const QString &title, const QList<Slide> &slides) const
{
    const auto it = m_byTitle.constFind(normalizeForMatch(title));
    if (it == m_byTitle.constEnd())
        return -1;
    return exactIn(m_library, &it.value(), it.key(), lyricMatchLines(slides));
}

qsizetype LibraryMatcher::find(const QString &title, const QList<Slide> &slides) const
{
    const QString normalizedTitle = normalizeForMatch(title);
    const auto it = m_byTitle.constFind(normalizedTitle);
    if (it == m_byTitle.constEnd())
        return -1;
    const qsizetype exact
            = exactIn(m_library, &it.value(), normalizedTitle, lyricMatchLines(slides));
    // An empty title can match exactly, but never by title alone.
    if (exact >= 0 || normalizedTitle.isEmpty())
        return exact;
    // The list cannot be empty, since the constructor creates a key only to append a position to
    // it.
    return it.value().constFirst();
}

} // namespace qiv
