/*
 * Builds the named texts that a slide shows, and halves lines. slideContentFields chooses by slide
 * kind, then for text slides by cue kind, and fills a ContentFields, going through
 * compareContentFields when several translations stand side by side; no value means that the slide
 * gives no content. placeholders maps the filled fields to their {{...}} tokens. splitLineInTwo
 * stands apart and uses nearestBreak to find its cut.
 */
#include "model/contentfields.h"

#include "model/constants.h"

namespace qiv {

namespace {

QStringList trimmedNonEmpty(const QStringList &texts)
{
    QStringList out;
    for (const QString &text : texts) {
        const QString trimmed = text.trimmed();
        if (!trimmed.isEmpty())
            out.append(trimmed);
    }
    return out;
}

// The break position nearest `middle` within `window` whose character is in
// `set` and is followed by white space; -1 when there is none.
qsizetype nearestBreak(const QString &text, QStringView set, qsizetype middle, qsizetype window)
{
    qsizetype best = -1;
    qsizetype bestDistance = 0;
    // Starts at 1 and stops before the last character, so neither a leading nor a final mark
    // counts. On equal distance the earlier position stays.
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (!set.contains(text.at(i)) || !text.at(i + 1).isSpace())
            continue;
        const qsizetype distance = qAbs(middle - i);
        if (distance <= window && (best < 0 || distance < bestDistance)) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

QMap<QString, QString> ContentFields::placeholders() const
{
    QMap<QString, QString> map{
            {QStringLiteral("{{lyrics}}"), lyrics},
            {QStringLiteral("{{section}}"), section},
            {QStringLiteral("{{verse}}"), verse},
            {QStringLiteral("{{reference}}"), reference},
            {QStringLiteral("{{translation}}"), translation},
    };
    for (int n = 1; n <= 4; ++n) {
        // value() gives an empty string past the end, so with two verses {{verse:3}} is still
        // mapped, to nothing.
        map.insert(QStringLiteral("{{verse:%1}}").arg(n), verses.value(n - 1));
        map.insert(QStringLiteral("{{translation:%1}}").arg(n), translations.value(n - 1));
    }
    return map;
}

ContentFields compareContentFields(const QStringList &verses, const QStringList &translations,
                                   const QString &reference)
{
    ContentFields fields;
    fields.kind = scriptureContentKind;
    fields.verse = verses.join(QLatin1Char(' '));
    fields.reference = reference;
    fields.translation = translations.join(compareSeparator);
    fields.verses = verses;
    fields.translations = translations;
    return fields;
}

ContentFields scriptureContentFields(const QString &verse, const QString &reference,
                                     const QString &translation)
{
    ContentFields fields;
    fields.kind = scriptureContentKind;
    fields.verse = verse;
    fields.reference = reference;
    fields.translation = translation;
    return fields;
}

std::optional<ContentFields> slideContentFields(const Slide &slide,
                                                const std::optional<CueKind> &cueKind)
{
    if (slide.disabled)
        return std::nullopt;

    if (slide.kind == SlideKind::scripture) {
        if (slide.verses.size() >= 2 && slide.translation.contains(compareSeparator)) {
            // Empty parts are kept and only trimmed, since verse and translation belong together
            // by index; dropping one would shift the names after it.
            QStringList translations
                    = slide.translation.split(compareSeparator.toString(), Qt::KeepEmptyParts);
            for (QString &name : translations)
                name = name.trimmed();
            QStringList verses = slide.verses;
            for (QString &verse : verses)
                verse = verse.trimmed();
            return compareContentFields(verses, translations, slide.reference);
        }
        const QString text = trimmedNonEmpty(slide.verses).join(QLatin1Char(' '));
        // A slide with a reference but no text still gives fields.
        if (text.isEmpty() && slide.reference.isEmpty())
            return std::nullopt;
        return scriptureContentFields(text, slide.reference, slide.translation);
    }

    if (slide.kind == SlideKind::text) {
        const QStringList lines = trimmedNonEmpty(slide.lines);
        // A text slide does not say what its lines are; the cue's kind decides, so without one
        // there is no result.
        if (lines.isEmpty() || !cueKind)
            return std::nullopt;
        ContentFields fields;
        switch (*cueKind) {
        case CueKind::song:
            fields.kind = lyricsContentKind;
            fields.lyrics = lines.join(QLatin1Char('\n'));
            fields.section = slide.sectionLabel;
            return fields;
        case CueKind::scripture:
            fields.kind = scriptureContentKind;
            fields.verse = lines.join(QLatin1Char(' '));
            return fields;
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<QPair<QString, QString>> splitLineInTwo(const QString &text)
{
    const qsizetype n = text.size();
    if (n < 2)
        return std::nullopt;
    const qsizetype middle = n / 2;
    // A quarter of the length, but at least 8: 20 characters give 8, 100 give 25.
    const qsizetype window = qMax<qsizetype>(8, n / 4);

    qsizetype cut = -1;
    // Sentence marks within the window win even when a comma is nearer the middle. "Amazing grace!
    // How sweet the sound" has 34 characters, middle 17 and window 8; the "!" at 13 is 4 away, so
    // the cut is 14, just after it.
    qsizetype found = nearestBreak(text, u".;:!?", middle, window);
    if (found < 0)
        found = nearestBreak(text, u",\u2014", middle, window);
    if (found >= 0) {
        cut = found + 1;
    } else {
        // No mark in reach: takes the white space nearest the middle, at any distance. "one two
        // three" has middle 6 and spaces at 3 and 7, so it is cut at 7.
        qsizetype bestDistance = 0;
        for (qsizetype i = 0; i < n; ++i) {
            if (!text.at(i).isSpace())
                continue;
            const qsizetype distance = qAbs(middle - i);
            if (cut < 0 || distance < bestDistance) {
                cut = i;
                bestDistance = distance;
            }
        }
        if (cut < 0)
            return std::nullopt;
    }
    const QString first = text.left(cut).trimmed();
    const QString second = text.mid(cut).trimmed();
    // In " word" the only space is at 0, so the first half is empty and there is no split.
    if (first.isEmpty() || second.isEmpty())
        return std::nullopt;
    return qMakePair(first, second);
}

} // namespace qiv
