/*
 * Turns a model's payload into a checked draft, or into a reason why there is none. checkDraft
 * settles which rules apply, walks the slides once to recognise, split, clamp or drop them, then
 * caps the list, settles the theme through checkDraftTheme and decides whether the result is worth
 * showing. One DraftFixer passes through all the helpers and gathers notices and the number of
 * shortened texts, so the summary notice for shortening has to come after the last clamp it should
 * count. Lyrics are accepted only when their words occur in the pasted text or the current draft.
 */
#include "assistant/draftcheck.h"

#include "assistant/drafttext.h"

namespace qiv::askqiv {

namespace {

constexpr int maxSlides = 40;

// Blank entries go before the points or lines are counted, so they neither fill a place in a group
// nor cause a split.
QStringList simplifiedNonBlank(const std::optional<QStringList> &items)
{
    QStringList kept;
    if (!items)
        return kept;
    for (const QString &item : *items) {
        const QString simple = item.simplified();
        if (!simple.isEmpty())
            kept.append(simple);
    }
    return kept;
}

QStringList clampEach(DraftFixer &fixer, const QStringList &items, int n)
{
    QStringList clamped;
    for (const QString &item : items)
        clamped.append(clampText(fixer, item, n));
    return clamped;
}

DraftNotice noticeOf(int kind, int count = 0)
{
    DraftNotice notice;
    notice.kind = kind;
    notice.count = count;
    return notice;
}

// Tallies kept while the slides are walked; each turns into at most one notice afterwards, so ten
// dropped slides do not give ten messages.
struct Counts
{
    int songDropped = 0;
    int lyricsDropped = 0;
    int empty = 0;
    bool pointsSplit = false;
    bool statsSplit = false;
};

} // namespace

DraftTheme checkDraftTheme(DraftTheme theme, const QStringList &fonts, const QString &fallbackFont,
                           DraftFixer &fixer)
{
    QString name = theme.name.simplified();
    // Length is counted in graphemes, so an accented letter or emoji made of several code units
    // counts as one.
    if (graphemes(name).size() > 40) {
        name = shortenText(name, 40);
        ++fixer.shortenedCount;
    }
    theme.name = name.isEmpty() ? QStringLiteral("Ask QIV") : name;

    const RgbF background = colourOrDefault(fixer, theme.background, QStringLiteral("#101418"));
    RgbF foreground = colourOrDefault(fixer, theme.foreground, QStringLiteral("#FFFFFF"));
    RgbF accent = colourOrDefault(fixer, theme.accent, QStringLiteral("#F2B33D"));

    // The accent is settled before the foreground, because the backdrops the foreground is tested
    // against are computed from the accent.
    const RgbF contrastingAccent = ensureContrast(accent, {background}, 3.0);
    // Colours are compared as hex text, so a change too small to show in the written colour gives
    // no notice.
    if (hexColour(contrastingAccent) != hexColour(accent)) {
        DraftNotice notice = noticeOf(DraftNotice::ColourChanged);
        notice.accent = true;
        notice.from = hexColour(accent);
        notice.to = hexColour(contrastingAccent);
        fixer.notices.append(notice);
        accent = contrastingAccent;
    }

    const QString foregroundRead = hexColour(foreground);
    // The backdrops depend on the foreground too, so a changed foreground can alter what it must
    // stand out from. The test is repeated until the colour stays the same, for three rounds at
    // most.
    for (int round = 0; round < 3; ++round) {
        const QList<RgbF> backdrops =
            backdropColours(theme.backgroundStyle, background, accent, theme.decoration, foreground, 1.0);
        const RgbF result = ensureContrast(foreground, backdrops, 4.5);
        if (hexColour(result) == hexColour(foreground))
            break;
        foreground = result;
    }
    // Compared with the colour before the loop, so several rounds give one notice, from the first
    // colour to the last.
    if (hexColour(foreground) != foregroundRead) {
        DraftNotice notice = noticeOf(DraftNotice::ColourChanged);
        notice.from = foregroundRead;
        notice.to = hexColour(foreground);
        fixer.notices.append(notice);
    }
    theme.background = hexColour(background);
    theme.foreground = hexColour(foreground);
    theme.accent = hexColour(accent);

    const QStringList allowed = fonts.isEmpty() ? QStringList{fallbackFont} : fonts;
    // The body font is resolved first because an unmatched display font falls back to it: with
    // body "Georgia" matched and the display font unknown, both become "Georgia".
    const QString bodyFont = matchFont(allowed, theme.bodyFont).value_or(fallbackFont);
    noteFontReplaced(fixer, theme.bodyFont, bodyFont);
    const QString displayFont = matchFont(allowed, theme.displayFont).value_or(bodyFont);
    noteFontReplaced(fixer, theme.displayFont, displayFont);
    theme.bodyFont = bodyFont;
    theme.displayFont = displayFont;

    if (theme.backgroundStyle == BackgroundStyle::Image) {
        theme.backgroundImageQuery = clampOptionalText(fixer, theme.backgroundImageQuery, 60);
        // An image background needs a query to find its picture; when none is left after clamping,
        // the style falls back to solid.
        if (!theme.backgroundImageQuery)
            theme.backgroundStyle = BackgroundStyle::Solid;
    } else {
        theme.backgroundImageQuery.reset();
    }
    return theme;
}

CheckResult checkDraft(const DraftPayload &payload, const CheckContext &context)
{
    DraftFixer fixer;
    Counts counts;

    // Revising keeps the kind of the current draft, so revising a song stays under the song rules.
    const Mode kind = context.mode == Mode::Revise && context.current ? context.current->kind : context.mode;
    // The song rules also apply when only the reply calls itself a song, whatever was asked for.
    const bool songRules = kind == Mode::Song || payload.kind == Mode::Song;

    // Lyrics may come from the pasted text or from lines already in the current draft, so a
    // revision can keep its lyrics without a second paste.
    QString source = context.pasted;
    if (context.current) {
        const QStringList currentLines = context.current->lyricLines();
        if (!currentLines.isEmpty())
            source += QLatin1Char('\n') + currentLines.join(QLatin1Char('\n'));
    }
    // The spaces around the source and around each line's key make a match start and end at word
    // borders: " art " is not found in " heart ".
    const QString lyricSource = QLatin1Char(' ') + comparisonKey(source) + QLatin1Char(' ');
    // The padding alone is two spaces, so the test for an empty source has to trim first.
    const bool hasLyricSource = !lyricSource.trimmed().isEmpty();

    QList<Draft::Slide> slides;
    bool songTitleKept = false;

    auto keepIfShown = [&](const Draft::Slide &slide) {
        if (slide.textLines().isEmpty())
            ++counts.empty;
        else
            slides.append(slide);
    };

    for (const DraftPayload::Slide &given : payload.slides) {
        std::optional<Layout> recognised = layoutFromName(given.layout.trimmed().toLower());
        Layout layout;
        if (recognised) {
            layout = *recognised;
        } else {
            // An unknown layout name does not lose the slide: it becomes a points slide if some
            // point has text, otherwise a title slide, and the notice records the name given and
            // the layout chosen.
            layout = given.points && !allBlank(*given.points) ? Layout::Points : Layout::Title;
            DraftNotice notice = noticeOf(DraftNotice::UnknownLayout);
            notice.text = given.layout;
            notice.layout = layout;
            fixer.notices.append(notice);
        }

        // Under the song rules one title slide may stand beside the lyrics; further titles and
        // other layouts are dropped and counted.
        if (songRules && layout != Layout::Lyrics) {
            if (layout == Layout::Title && !songTitleKept) {
                songTitleKept = true;
            } else {
                ++counts.songDropped;
                continue;
            }
        }

        if (layout == Layout::Points || layout == Layout::Stats) {
            const int groupSize = layout == Layout::Points ? 4 : 3;
            // Title, points and notes are clamped once before the split, so a long title repeated
            // on several slides is not clamped again for each.
            const auto title = clampOptionalText(fixer, given.title, 60);
            const QStringList points = clampEach(fixer, simplifiedNonBlank(given.points), 60);
            const auto notes = clampOptionalText(fixer, given.notes, 1500);
            if (points.size() > groupSize)
                (layout == Layout::Points ? counts.pointsSplit : counts.statsSplit) = true;
            QList<QStringList> groups = chunkPoints(points, groupSize);
            // With no points left, one empty group still lets a slide with only a title reach
            // keepIfShown.
            if (groups.isEmpty())
                groups.append(QStringList{});
            for (qsizetype i = 0; i < groups.size(); ++i) {
                Draft::Slide slide;
                slide.layout = layout;
                slide.title = title;
                slide.points = groups[i];
                if (i == 0)
                    slide.notes = notes;
                keepIfShown(slide);
            }
            continue;
        }

        if (layout == Layout::Lyrics) {
            const QStringList lines = simplifiedNonBlank(given.lines);
            bool pasted = hasLyricSource && !lines.isEmpty();
            // Lines are matched one by one, so their order and repeats are free, but one line that
            // is not in the source, or has an empty key, drops the whole slide.
            for (const QString &line : lines) {
                const QString key = comparisonKey(line);
                if (key.isEmpty() || !lyricSource.contains(QLatin1Char(' ') + key + QLatin1Char(' '))) {
                    pasted = false;
                    break;
                }
            }
            if (!pasted) {
                ++counts.lyricsDropped;
                continue;
            }
            // Clamping comes after the match, since a line already cut short could fail to match
            // the words it came from.
            const QStringList clamped = clampEach(fixer, lines, 90);
            const auto section = clampOptionalText(fixer, given.section, 30);
            const auto notes = clampOptionalText(fixer, given.notes, 1500);
            const QList<QStringList> groups = chunkPoints(clamped, 4);
            for (qsizetype i = 0; i < groups.size(); ++i) {
                Draft::Slide slide;
                slide.layout = Layout::Lyrics;
                slide.lines = groups[i];
                slide.section = section;
                if (i == 0)
                    slide.notes = notes;
                // No check for an empty slide is needed here, as a slide without lines was dropped
                // above.
                slides.append(slide);
            }
            continue;
        }

        Draft::Slide slide;
        slide.layout = layout;
        slide.notes = clampOptionalText(fixer, given.notes, 1500);
        switch (layout) {
        case Layout::Title: {
            std::optional<QString> title = given.title;
            // A slide with an unknown layout may hold its text in another field, so the title is
            // borrowed from the first one present, in the order quote, body, caption, when. A
            // recognised title slide borrows nothing.
            if (!recognised && !title) {
                for (const auto *candidate : {&given.quote, &given.body, &given.caption, &given.when}) {
                    if (*candidate) {
                        title = *candidate;
                        break;
                    }
                }
            }
            slide.title = clampOptionalText(fixer, title, 60);
            slide.subtitle = clampOptionalText(fixer, given.subtitle, 80);
            break;
        }
        case Layout::Quote:
            // A quote attributed to a Bible reference becomes a bible slide. The quoted words are
            // not copied, because fillDraftVerses supplies the text from the operator's own Bible.
            if (const auto reference = normaliseReference(given.attribution)) {
                slide.layout = Layout::Bible;
                slide.reference = reference;
                DraftNotice notice = noticeOf(DraftNotice::QuoteToBible);
                notice.text = *reference;
                fixer.notices.append(notice);
            } else {
                slide.quote = clampOptionalText(fixer, given.quote, 220);
                slide.attribution = clampOptionalText(fixer, given.attribution, 60);
            }
            break;
        case Layout::Bible:
            slide.reference = clampOptionalText(fixer, given.reference, 40);
            break;
        case Layout::ImageLeft:
            slide.title = clampOptionalText(fixer, given.title, 60);
            slide.body = clampOptionalText(fixer, given.body, 160);
            break;
        case Layout::ImageFull:
            slide.caption = clampOptionalText(fixer, given.caption, 80);
            break;
        case Layout::Announcement:
            slide.title = clampOptionalText(fixer, given.title, 60);
            slide.body = clampOptionalText(fixer, given.body, 160);
            slide.when = clampOptionalText(fixer, given.when, 60);
            break;
        case Layout::Section:
        case Layout::Welcome:
            slide.title = clampOptionalText(fixer, given.title, 60);
            slide.subtitle = clampOptionalText(fixer, given.subtitle, 80);
            break;
        case Layout::Statement:
            slide.title = clampOptionalText(fixer, given.title, 60);
            break;
        case Layout::Giving: {
            slide.title = clampOptionalText(fixer, given.title, 60);
            const QStringList ways = simplifiedNonBlank(given.points);
            // Giving slides are not split: with six ways the last two are dropped, and that counts
            // as one shortening.
            if (ways.size() > 4)
                ++fixer.shortenedCount;
            slide.points = clampEach(fixer, ways.mid(0, 4), 60);
            slide.caption = clampOptionalText(fixer, given.caption, 80);
            break;
        }
        // These layouts were finished above with continue; they are listed so that the switch
        // names every layout.
        case Layout::Points:
        case Layout::Stats:
        case Layout::Lyrics:
            break;
        }
        if (layoutShowsPicture(layout)) {
            slide.imageQuery = clampOptionalText(fixer, given.imageQuery, 60);
            if (slide.imageQuery && context.current) {
                // A picture already found for the same query in the current draft is carried over,
                // so a revision does not lose it.
                for (const Draft::Slide &old : context.current->slides) {
                    if (old.imageQuery == slide.imageQuery && old.picture) {
                        slide.picture = old.picture;
                        break;
                    }
                }
            }
        }
        // A full-image slide without a caption shows no text, but it is kept when it has a query,
        // as its picture is the content.
        if (!slide.textLines().isEmpty() || (slide.layout == Layout::ImageFull && slide.imageQuery))
            slides.append(slide);
        else
            ++counts.empty;
    }

    // For a song, a missing source is reported even if the reply held no lyrics slide; for other
    // kinds, only if it did. NoLyrics takes the place of LyricsNotPasted, so the two never appear
    // together.
    if (songRules) {
        if (!hasLyricSource)
            fixer.notices.append(noticeOf(DraftNotice::NoLyrics));
        else if (counts.lyricsDropped > 0)
            fixer.notices.append(noticeOf(DraftNotice::LyricsNotPasted, counts.lyricsDropped));
    } else if (!hasLyricSource && hasLyricsLayout(payload.slides)) {
        fixer.notices.append(noticeOf(DraftNotice::NoLyrics));
    } else if (counts.lyricsDropped > 0) {
        fixer.notices.append(noticeOf(DraftNotice::LyricsNotPasted, counts.lyricsDropped));
    }
    if (counts.songDropped > 0)
        fixer.notices.append(noticeOf(DraftNotice::SongSlidesDropped, counts.songDropped));
    if (counts.pointsSplit)
        fixer.notices.append(noticeOf(DraftNotice::PointsSplit));
    if (counts.statsSplit)
        fixer.notices.append(noticeOf(DraftNotice::StatsSplit));
    if (counts.empty > 0)
        fixer.notices.append(noticeOf(DraftNotice::EmptySlidesDropped, counts.empty));
    // The cap comes after splitting and dropping, so it counts the slides that would be shown, not
    // those the model sent.
    if (slides.size() > maxSlides) {
        slides = slides.mid(0, maxSlides);
        fixer.notices.append(noticeOf(DraftNotice::SlidesCapped, maxSlides));
    }

    // A revision without a theme keeps the current one as it stands; in the other modes the theme
    // stays unset.
    std::optional<DraftTheme> theme;
    if (payload.theme)
        theme = checkDraftTheme(*payload.theme, context.fonts, context.fallbackFont, fixer);
    else if (context.mode == Mode::Revise && context.current)
        theme = context.current->theme;

    CheckResult result;
    if (kind == Mode::Theme && !theme) {
        result.reason = QStringLiteral("a theme request came back with no theme");
        return result;
    }
    // A draft without slides is still returned when its notices explain why, such as dropped
    // lyrics or a song with no source. A reply holding nothing but blank slides gets a reason
    // instead.
    const bool worthShowing = kind == Mode::Theme || !slides.isEmpty() || counts.lyricsDropped > 0
                              || counts.songDropped > 0 || (songRules && !hasLyricSource);
    if (!worthShowing) {
        result.reason = QStringLiteral("the reply had no slides");
        return result;
    }

    Draft draft;
    draft.kind = kind;
    // The title is clamped before the shortened count is read below, so that cutting it is
    // included in the notice.
    draft.title = clampOptionalText(fixer, payload.title, 60);
    draft.art = payload.art;
    draft.theme = theme;
    draft.slides = slides;
    if (fixer.shortenedCount > 0)
        fixer.notices.append(noticeOf(DraftNotice::Shortened, fixer.shortenedCount));
    draft.notices = fixer.notices;
    int warnings = 0;
    for (const QString &warning : payload.warnings) {
        const QString simple = warning.simplified();
        if (simple.isEmpty())
            continue;
        // Blank warnings do not count towards the limit; the sixth one with text ends the loop.
        // Their own shortening to 200 is not counted, as that notice is already written.
        if (++warnings > 5)
            break;
        DraftNotice notice = noticeOf(DraftNotice::Warning);
        notice.text = shortenText(simple, 200);
        draft.notices.append(notice);
    }
    result.draft = draft;
    return result;
}

} // namespace qiv::askqiv
