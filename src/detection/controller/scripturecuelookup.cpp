/*
 * Finds the cue or slide that holds a Bible passage by reading titles and slide references back
 * into book, chapter and verses. Text that cannot be read this way is skipped, not treated as an
 * error. The cue searches build on cueShowsReference(), which tests slide references alone, while
 * the slide searches accept the cue's title as well and find a verse by the number that opens its
 * line.
 */
#include "detection/controller/scripturecuelookup.h"

#include "bible/bibleservice.h"
#include "bible/scriptureslides.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>

namespace qiv::scripturelookup {

namespace {

struct SlideReference
{
    QString book;
    int chapter = 0;
    QList<int> verses;
};

// "1 John 3:16-18" -> 1 John, 3, {16, 17, 18}; "John 3" -> John, 3, {}.
std::optional<SlideReference> readSlideReference(const QString &text)
{
    const QString trimmed = text.trimmed();
    // The last space parts the book from the numbers, so "1 John" keeps its own digit and space. A
    // single word has no chapter and yields nothing.
    const qsizetype space = trimmed.lastIndexOf(QLatin1Char(' '));
    if (space <= 0)
        return std::nullopt;
    SlideReference r;
    r.book = BibleService::canonicalBookName(trimmed.left(space));
    if (r.book.isEmpty())
        return std::nullopt;
    const QString rest = trimmed.mid(space + 1);
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    bool ok = false;
    r.chapter = (colon < 0 ? rest : rest.left(colon)).toInt(&ok);
    if (!ok || r.chapter < 1)
        return std::nullopt;
    if (colon >= 0) {
        // A colon without readable verses rejects the whole text; without a colon the empty list
        // stands for the chapter as a whole.
        const std::optional<QList<int>> verses = parseVerseNumbers(trimmed);
        if (!verses || verses->isEmpty())
            return std::nullopt;
        r.verses = *verses;
    }
    return r;
}

bool slideShows(const BibleReference &reference, const SlideReference &slide)
{
    if (slide.book != reference.book || slide.chapter != reference.chapter)
        return false;
    // A reference to a chapter alone fits any slide of that chapter.
    if (!reference.verse)
        return true;
    if (slide.verses.isEmpty() || slide.verses.first() != *reference.verse)
        return false;
    // A slide for 3:16-18 shows verse 16 and the range 16-18, but not verse 17 or the range 16-17.
    // An end verse not above the first counts as a single verse.
    if (reference.endVerse && *reference.endVerse > *reference.verse)
        return slide.verses.last() == *reference.endVerse;
    return true;
}

} // namespace

bool cueShowsReference(const BibleReference &reference, const Cue &cue)
{
    if (cue.kind != CueKind::scripture)
        return false;
    for (const Slide &slide : cue.slides) {
        if (slide.kind != SlideKind::scripture)
            continue;
        const std::optional<SlideReference> read = readSlideReference(slide.reference);
        if (read && slideShows(reference, *read))
            return true;
    }
    return false;
}

namespace {

// Whether the cue's title or a slide's reference names a passage of the chapter.
bool namesChapter(const Cue &cue, const QString &book, int chapter)
{
    QStringList names{cue.title};
    for (const Slide &slide : cue.slides)
        names.append(slide.reference);
    return std::any_of(names.cbegin(), names.cend(), [&](const QString &name) {
        const std::optional<SlideReference> read = readSlideReference(name);
        return read && read->book == book && read->chapter == chapter;
    });
}

} // namespace

std::optional<SlideVerse> lastVerseOnSlide(const Cue &cue, int slide)
{
    if (cue.kind != CueKind::scripture || slide < 0 || slide >= cue.slides.size())
        return std::nullopt;
    int last = 0;
    for (const QString &line : cue.slides.at(slide).verses) {
        const qsizetype dot = line.indexOf(QLatin1Char('.'));
        bool ok = false;
        // In "17. For" the text before the first dot gives 17; a line without a number there is
        // passed over.
        const int number = dot > 0 ? line.left(dot).toInt(&ok) : 0;
        if (ok && number > last)
            last = number;
    }
    if (last < 1)
        return std::nullopt;
    QStringList names{cue.title};
    for (const Slide &s : cue.slides)
        names.append(s.reference);
    for (const QString &name : std::as_const(names)) {
        const std::optional<SlideReference> read = readSlideReference(name);
        // Looking the verse up again must lead back to this slide, so a verse whose number already
        // opens a line on an earlier slide gives no result here. The title stands first in names,
        // so its passage is preferred.
        if (read && slideShowingVerse(cue, read->book, read->chapter, last) == slide)
            return SlideVerse{read->book, read->chapter, last};
    }
    return std::nullopt;
}

int slideShowingVerse(const Cue &cue, const QString &book, int chapter, int verse)
{
    if (cue.kind != CueKind::scripture || !namesChapter(cue, book, chapter))
        return -1;
    // The dot belongs to the match: without it verse 1 would also find "17.".
    const QString number = QString::number(verse) + QLatin1Char('.');
    for (int i = 0; i < cue.slides.size(); ++i) {
        const QStringList &lines = cue.slides.at(i).verses;
        if (std::any_of(lines.cbegin(), lines.cend(),
                        [&](const QString &line) { return line.startsWith(number); }))
            return i;
    }
    return -1;
}

int findCueBySlideText(const BibleReference &reference, const QList<Cue> &cues)
{
    for (int i = 0; i < cues.size(); ++i) {
        if (cueShowsReference(reference, cues.at(i)))
            return i;
    }
    return -1;
}

int findScriptureCue(const BibleReference &reference, const QList<Cue> &cues,
                     const QStringList &translations)
{
    QSet<QString> accepted;
    for (const QString &name : translations) {
        if (!name.isEmpty())
            accepted.insert(name.toLower());
    }
    for (int i = 0; i < cues.size(); ++i) {
        const Cue &cue = cues.at(i);
        if (!cueShowsReference(reference, cue))
            continue;
        QSet<QString> named;
        for (const Slide &slide : cue.slides) {
            if (slide.kind == SlideKind::scripture && !slide.translation.isEmpty())
                named.insert(slide.translation.toLower());
        }
        // Each translation the cue names must be accepted: with just "kjv" accepted, a cue naming
        // kjv and asv is passed over and the search goes on. A cue that names none fits even when
        // nothing is accepted.
        if (named.isEmpty() || (!accepted.isEmpty() && accepted.contains(named)))
            return i;
    }
    return -1;
}

} // namespace qiv::scripturelookup
