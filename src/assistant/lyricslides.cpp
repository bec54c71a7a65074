/*
 * Turns pasted song words into a song draft using plain text rules. lyricsToSlides first lets
 * splitLyricsTitle take off a title paragraph, then has parseLyricSections cut the rest into
 * labelled sections and deals the lines of each out over slides. linesPerSlideRequest reads a line
 * count from the wording of a request, in the form lyricsToSlides takes as its second argument.
 */
#include "assistant/lyricslides.h"

#include "assistant/lyricsections.h"

#include <QRegularExpression>

namespace qiv::askqiv {

std::pair<QString, QString> splitLyricsTitle(const QString &paste)
{
    const QString text = normaliseLineEnds(paste).trimmed();
    const qsizetype gap = text.indexOf(QLatin1String("\n\n"));
    if (gap < 0)
        return {QString(), text};
    const QString head = text.left(gap).trimmed();
    const QString rest = text.mid(gap + 2).trimmed();
    // The comparison ignores letter case: with "Amazing Grace" above a verse that sings "amazing
    // grace", no title is split off and the whole text stays lyrics.
    if (!head.isEmpty() && !head.contains(QLatin1Char('\n')) && !rest.isEmpty()
        && sectionHeading(head).isEmpty() && !rest.toLower().contains(head.toLower()))
        return {head, rest};
    return {QString(), text};
}

std::optional<int> linesPerSlideRequest(const QString &request)
{
    static const QRegularExpression pattern(QStringLiteral("(\\d+)\\s+lines?\\s+(a|per|each)\\s+slide"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(request);
    if (!match.hasMatch())
        return std::nullopt;
    // toInt reports failure for a run of digits too large for int, which then counts as no
    // request, just as 0 does.
    bool ok = false;
    const int n = match.captured(1).toInt(&ok);
    if (!ok || n < 1)
        return std::nullopt;
    return n;
}

std::optional<Draft> lyricsToSlides(const QString &paste, std::optional<int> linesPerSlide)
{
    const auto [title, lyrics] = splitLyricsTitle(paste);
    // No wish gives 4, a wish of 6 gives 4 and 0 gives 1. The loop below needs a step of at least
    // 1 to end.
    const int n = std::clamp(linesPerSlide.value_or(4), 1, 4);

    Draft draft;
    draft.kind = Mode::Song;
    draft.art = Art::Photo;
    for (const LyricSection &section : parseLyricSections(lyrics)) {
        QStringList lines;
        for (const QString &line : section.lines) {
            const QString trimmed = line.trimmed();
            if (!trimmed.isEmpty())
                lines.append(trimmed);
        }
        // A slide never mixes sections: six lines at n = 4 make slides of 4 and 2, and a section
        // with only blank lines makes none.
        for (qsizetype at = 0; at < lines.size(); at += n) {
            Draft::Slide slide;
            slide.layout = Layout::Lyrics;
            slide.section = section.label;
            slide.lines = lines.mid(at, n);
            draft.slides.append(slide);
        }
    }
    if (draft.slides.isEmpty())
        return std::nullopt;
    // Slides are made only from a non-empty rest of lines, so the first slide has a first line to
    // lend as title.
    const QString name = title.isEmpty() ? draft.slides.first().lines.first() : title;
    draft.title = name.left(60);
    return draft;
}

} // namespace qiv::askqiv
