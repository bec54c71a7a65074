/*
 * Gives the bible slides of a draft their words. The caller first collects the references with
 * draftBibleReferences and hands them to prepare, which gets absent chapters of an online
 * translation, then runs fillDraftVerses once done is called. The fill asks the lookup for a
 * passage per reference, and BibleLookup answers from chapters the library already holds, cut to
 * range by passageFromChapter. What could not be found or had to be cut becomes a notice on the
 * returned draft.
 */
#include "assistant/draftbible.h"

#include "bible/bibleservice.h"
#include "bible/onlinechapterfetch.h"
#include "scripture/referencescan.h"

#include <QSet>

#include <algorithm>

namespace qiv::askqiv {

namespace {

constexpr int maxVersesPerSlide = 8;
// The same limit as in the draft check, applied again because the fill can add slides; change both
// together.
constexpr int maxSlides = 40;

DraftNotice noticeOf(int kind, const QString &text)
{
    DraftNotice notice;
    notice.kind = kind;
    notice.text = text;
    return notice;
}

} // namespace

BibleLookup::BibleLookup(BibleService *bible, QObject *context)
    : m_bible(bible)
    , m_context(context)
{
}

void BibleLookup::prepare(const QList<BibleReference> &references, std::function<void()> done)
{
    if (!m_bible || !m_context) {
        done();
        return;
    }
    const QString translation = m_bible->currentTranslation;
    // A translation that is not online has nothing to fetch, so done runs before prepare returns.
    if (!m_bible->onlineIds.contains(translation)) {
        done();
        return;
    }
    QSet<QString> seen;
    QList<BibleReference> missing;
    for (const BibleReference &reference : references) {
        // Fetching works by whole chapters, so John 3:16 and John 3:18 share the key "John|3" and
        // cause one fetch at most.
        const QString key = reference.book + QLatin1Char('|') + QString::number(reference.chapter);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        if (!m_bible->hasChapter(translation, reference.book, reference.chapter))
            missing.append(reference);
    }
    if (missing.isEmpty()) {
        done();
        return;
    }
    struct Countdown
    {
        int left = 0;
        std::function<void()> done;
    };
    // The count starts at the full number of missing chapters before the first fetch begins, so a
    // callback that comes early cannot bring it to zero too soon. The callbacks share ownership,
    // which keeps it alive after prepare returns.
    auto countdown = std::make_shared<Countdown>(Countdown{int(missing.size()), std::move(done)});
    for (const BibleReference &reference : missing) {
        fetchOnlineChapter(m_bible, translation, reference.book, reference.chapter, m_context, [countdown] {
            if (--countdown->left == 0 && countdown->done) {
                // The callback is moved out and the field cleared before the call, so done runs
                // once and what it captured is not kept by the countdown.
                std::function<void()> finished = std::move(countdown->done);
                countdown->done = nullptr;
                finished();
            }
        });
    }
}

std::optional<Passage> BibleLookup::passage(const BibleReference &reference)
{
    if (!m_bible)
        return std::nullopt;
    const QString translation = m_bible->currentTranslation;
    // Nothing is fetched here: a chapter still absent after prepare gives no passage, which the
    // fill reports as VerseNotFound.
    if (!m_bible->hasChapter(translation, reference.book, reference.chapter))
        return std::nullopt;
    const int count = m_bible->verseCount(reference.book, reference.chapter);
    QStringList verses;
    for (int verse = 1; verse <= count; ++verse)
        verses.append(m_bible->verseTextIn(translation, reference.book, reference.chapter, verse));
    return passageFromChapter(reference, verses, translation.toUpper(), m_bible->onlineIds.contains(translation));
}

QString referenceText(const BibleReference &reference)
{
    QString text = QStringLiteral("%1 %2").arg(reference.book).arg(reference.chapter);
    if (reference.verse) {
        text += QStringLiteral(":%1").arg(*reference.verse);
        if (reference.endVerse && *reference.endVerse != *reference.verse)
            text += QStringLiteral("-%1").arg(*reference.endVerse);
    }
    return text;
}

std::optional<Passage> passageFromChapter(const BibleReference &reference, const QStringList &chapterVerses,
                                          const QString &translation, bool licensed)
{
    const int n = int(chapterVerses.size());
    if (n == 0)
        return std::nullopt;
    // Without a verse the range is the whole chapter; with a verse alone it is that verse. In a
    // chapter of 36 verses, 16-18 takes mid(15, 3), 35-40 is trimmed to 35-36, and a start at 37
    // or an end before the start gives nothing.
    const int first = reference.verse.value_or(1);
    int last = reference.verse.value_or(n);
    if (reference.endVerse)
        last = *reference.endVerse;
    if (first < 1 || first > n)
        return std::nullopt;
    last = std::min(last, n);
    if (last < first)
        return std::nullopt;
    const QStringList verses = chapterVerses.mid(first - 1, last - first + 1);
    bool anyText = false;
    for (const QString &verse : verses)
        anyText = anyText || !verse.trimmed().isEmpty();
    if (!anyText)
        return std::nullopt;
    Passage passage;
    // Built from the trimmed range, so the reference matches the verses taken; a whole chapter of
    // 36 verses reads "John 3:1-36".
    passage.reference = referenceText(BibleReference{reference.book, reference.chapter, first, last});
    passage.translation = translation;
    passage.verses = verses;
    passage.licensed = licensed;
    return passage;
}

QList<BibleReference> draftBibleReferences(const Draft &draft)
{
    QList<BibleReference> references;
    for (const Draft::Slide &slide : draft.slides) {
        if (slide.layout == Layout::Bible)
            references.append(parseWrittenReferences(slide.reference.value_or(QString())));
    }
    return references;
}

Draft fillDraftVerses(const Draft &draft, ScriptureLookup &lookup)
{
    QList<DraftNotice> notices;
    QList<Draft::Slide> slides;
    for (const Draft::Slide &original : draft.slides) {
        if (original.layout != Layout::Bible) {
            slides.append(original);
            continue;
        }
        // Verses, translation and licence of an earlier fill are cleared first, so a reference
        // that is no longer found cannot keep old words.
        Draft::Slide cleared = original;
        cleared.verses.clear();
        cleared.translation.reset();
        cleared.licensed = false;
        const QList<BibleReference> references = parseWrittenReferences(cleared.reference.value_or(QString()));
        if (references.isEmpty()) {
            notices.append(noticeOf(DraftNotice::VerseNotFound, cleared.reference.value_or(QString())));
            slides.append(cleared);
            continue;
        }
        for (qsizetype i = 0; i < references.size(); ++i) {
            const BibleReference &reference = references[i];
            Draft::Slide slide = cleared;
            // Speaker notes stay on the first slide of a split, not repeated on the others.
            if (i > 0)
                slide.notes.reset();
            slide.reference = referenceText(reference);
            const std::optional<Passage> passage = lookup.passage(reference);
            if (passage && !passage->verses.isEmpty()) {
                slide.verses = passage->verses;
                slide.reference = passage->reference;
                if (slide.verses.size() > maxVersesPerSlide) {
                    slide.verses = slide.verses.mid(0, maxVersesPerSlide);
                    // The shown reference must shrink with the verses: 16-30 holds 15 verses,
                    // keeps 8 and becomes 16-23, while the notice names the full 16-30.
                    const int v = reference.verse.value_or(1);
                    slide.reference =
                        referenceText(BibleReference{reference.book, reference.chapter, v, v + maxVersesPerSlide - 1});
                    notices.append(noticeOf(DraftNotice::PassageCut, passage->reference));
                }
                slide.translation = passage->translation;
                slide.licensed = passage->licensed;
            } else {
                // The slide is kept with its reference and no verses, so the operator can still
                // see and correct it.
                notices.append(noticeOf(DraftNotice::VerseNotFound, referenceText(reference)));
            }
            slides.append(slide);
        }
    }

    Draft filled = draft;
    // Splitting a slide naming several passages can push the draft past the
    // cap; say so unless the check already did.
    if (slides.size() > maxSlides) {
        slides = slides.mid(0, maxSlides);
        const bool alreadyCapped = std::any_of(draft.notices.begin(), draft.notices.end(), [](const DraftNotice &n) {
            return n.kind == DraftNotice::SlidesCapped;
        });
        if (!alreadyCapped) {
            DraftNotice capped;
            capped.kind = DraftNotice::SlidesCapped;
            capped.count = maxSlides;
            notices.append(capped);
        }
    }
    filled.slides = slides;
    // Notices of the fill go ahead of those the check left.
    filled.notices = notices + draft.notices;
    return filled;
}

} // namespace qiv::askqiv
