// Scripture detection: from a heard reference to a shown verse, a planned scripture cue
// taken live, or a scripture cue built for it.

#include "bible/bibleservice.h"
#include "bible/scriptureslides.h"
#include "bible/verbatimverseindex.h"
#include "bible/versetextindex.h"
#include "detection/controller/detectioncontroller.h"
#include "detection/controller/detectionlog.h"
#include "detection/controller/scripturecuelookup.h"
#include "detection/controller/versequery.h"
#include "detection/learning/misheardbooks.h"
#include "engine/revozoruvengine.h"
#include "scripture/bookmentions.h"
#include "scripture/contextreference.h"
#include "scripture/readingintent.h"
#include "scripture/referencescan.h"
#include "scripture/spokennumbers.h"
#include "scripture/spokentext.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <utility>

namespace qiv {

namespace {

const QString kAutoProgram = QStringLiteral("detection/autoProgramBibleRegex");
// How long after its book was named or read a verse alone is completed in that book.
constexpr qint64 contextBookMs = 30000;

QString scriptureDetail()
{
    return QCoreApplication::translate("DetectionController", "Scripture");
}

QString onScreenText(const QString &title)
{
    return QCoreApplication::translate("DetectionController", "On screen: %1").arg(title);
}

bool autoProgramOn()
{
    return QSettings().value(kAutoProgram, false).toBool();
}

// First and last verse of a reference's range (1 when it has no verse).
std::pair<int, int> verseRange(const BibleReference &reference)
{
    const int first = reference.verse.value_or(1);
    const int last
            = reference.endVerse && *reference.endVerse > first ? *reference.endVerse : first;
    return {first, last};
}

bool sameReference(const BibleReference &a, const BibleReference &b)
{
    return a.book == b.book && a.chapter == b.chapter && a.verse == b.verse
           && a.endVerse == b.endVerse;
}

// The first `count` words of the verse when the running line opens with them; empty otherwise.
QStringList openingHeard(const QString &running, const QString &verseText, int count)
{
    const QStringList heard = VerbatimVerseIndex::words(running);
    const QStringList verse = VerbatimVerseIndex::words(verseText);
    if (heard.size() < count || verse.size() < count
        || !std::equal(verse.begin(), verse.begin() + count, heard.begin()))
        return {};
    return verse.mid(0, count);
}

// Two words the same but for a plural or possessive "s" the recogniser drops or adds ("name"
// heard for "name's").
bool sameBarS(const QString &heard, const QString &word)
{
    if (heard.size() == word.size())
        return heard == word;
    const QString &longer = heard.size() > word.size() ? heard : word;
    const QString &shorter = heard.size() > word.size() ? word : heard;
    return longer.size() == shorter.size() + 1 && longer.endsWith(QLatin1Char('s'))
           && longer.startsWith(shorter);
}

// Whether the heard line ends with the verse's last two words, one slip of a word after them
// allowed, or with the two words before its last, that last word misheard as one or two others
// ("beside the still my tears" for "beside the still waters"; "his name say" for "his name's
// sake"), unless the word after them goes on as the same two words do earlier in the verse
// ("on his hand" of "a ring on his hand, and shoes on his feet").
bool endsVerse(const QString &line, const QString &verseText)
{
    const auto words = [](QString text) {
        return spokenWords(text.remove(QLatin1Char('\'')).remove(QChar(0x2019)).toLower());
    };
    const QStringList heard = words(line);
    const QStringList verse = words(verseText);
    if (heard.size() < 2 || verse.size() < 2)
        return false;
    for (qsizetype i = std::max<qsizetype>(0, heard.size() - 3); i + 1 < heard.size(); ++i) {
        if (sameBarS(heard.at(i), verse.at(verse.size() - 2))
            && sameBarS(heard.at(i + 1), verse.last()))
            return true;
    }
    if (verse.size() < 3)
        return false;
    const auto earlierInVerse = [&verse](const QStringList &run) {
        for (qsizetype j = 0; j + 3 < verse.size(); ++j) {
            if (verse.mid(j, 3) == run)
                return true;
        }
        return false;
    };
    for (qsizetype i = std::max<qsizetype>(0, heard.size() - 4); i + 2 < heard.size(); ++i) {
        if (sameBarS(heard.at(i), verse.at(verse.size() - 3))
            && sameBarS(heard.at(i + 1), verse.at(verse.size() - 2))
            && !earlierInVerse(heard.mid(i, 3)))
            return true;
    }
    return false;
}

// Whether the running line opens with the first three words of `next`, a run that `shown`
// (the verse before it) does not hold: the reader has begun the next verse.
bool opensNextVerse(const QString &running, const QString &next, const QString &shown)
{
    const QList<quint64> run = VerbatimVerseIndex::runIds(openingHeard(running, next, 3));
    return !run.isEmpty() && !VerbatimVerseIndex::runSet(shown).contains(run.first());
}

// "verses" said before one number and no second: a range whose end was lost, so its first
// number is no surer ("verses five" heard for "verses one to four").
bool rangeEndLost(const QString &line, const BibleReference &reference)
{
    if (!reference.verse || reference.endVerse)
        return false;
    const QStringList words = spokenWords(line.toLower());
    for (qsizetype i = 0; i + 1 < words.size(); ++i) {
        if (words.at(i) == QLatin1String("verses") && parseSpokenNumber(words.at(i + 1)))
            return true;
    }
    return false;
}

// "verses" said before two numbers, the second the greater and within the chapter, with the
// reference's verse the first: a range whose "to" was lost ("verses nine eleven").
std::optional<int> rangeEndWithoutTo(const QString &line, const BibleReference &reference,
                                     const std::optional<int> &verseCount)
{
    if (!reference.verse || reference.endVerse || !verseCount)
        return std::nullopt;
    const QStringList words = spokenWords(line.toLower());
    for (int i = 0; i + 2 < words.size(); ++i) {
        if (words.at(i) != QLatin1String("verses"))
            continue;
        const std::optional<NumberAt> first = readSpokenNumberAt(words, i + 1);
        if (!first || first->value != *reference.verse)
            continue;
        const std::optional<NumberAt> last = readSpokenNumberAt(words, first->next);
        if (last && last->value > first->value && last->value <= *verseCount)
            return last->value;
    }
    return std::nullopt;
}

// The first and last verse of a range of verses the line names ("verses one to four",
// "versus sixteen to eighteen"), with or without its chapter.
std::optional<std::pair<int, int>> rangeNamed(const QString &line)
{
    const QStringList words = spokenWords(normalizeSpokenReference(line));
    for (int i = 0; i + 1 < words.size(); ++i) {
        if (words.at(i) != QLatin1String("verses"))
            continue;
        const std::optional<NumberAt> first = readSpokenNumberAt(words, i + 1);
        if (!first || first->next + 1 >= words.size()
            || (words.at(first->next) != QLatin1String("to")
                && words.at(first->next) != QLatin1String("through")))
            continue;
        const std::optional<NumberAt> last = readSpokenNumberAt(words, first->next + 1);
        if (last && last->value > first->value)
            return std::pair(first->value, last->value);
    }
    return std::nullopt;
}

// A reading mostly begins at the chapter's first verse: its first four words opening the
// running line are enough, unless all their runs are common wording ("and the lord spake").
bool beginsFirstVerse(const QString &running, const QString &firstVerse,
                      const VerbatimVerseIndex &index)
{
    const QStringList opening = openingHeard(running, firstVerse, 4);
    return !opening.isEmpty() && index.commonRunShare(opening.join(QLatin1Char(' '))) < 1.0;
}

// Whether the English verse word of a line that names a verse alone opens the line or follows
// a word that leads to a verse in speech ("look again at verse twenty", "and verse nine"); a verse
// word after any other is a misheard sentence ("los verse five as bait" for "lost her sight as a
// baby").
bool verseWordLeadsIn(const QString &line)
{
    static const QSet<QString> leading{
            QStringLiteral("at"),   QStringLiteral("in"),    QStringLiteral("to"),
            QStringLiteral("and"),  QStringLiteral("from"),  QStringLiteral("look"),
            QStringLiteral("read"), QStringLiteral("see"),   QStringLiteral("back"),
            QStringLiteral("again"), QStringLiteral("down"), QStringLiteral("on"),
            QStringLiteral("of"),   QStringLiteral("then"),  QStringLiteral("now"),
            QStringLiteral("also"), QStringLiteral("with"),  QStringLiteral("our"),
            QStringLiteral("next"), QStringLiteral("this"),  QStringLiteral("that"),
            QStringLiteral("is"),   QStringLiteral("says"),  QStringLiteral("said"),
            QStringLiteral("until"), QStringLiteral("through")};
    const QStringList words = spokenWords(line.toLower());
    for (qsizetype i = 1; i < words.size(); ++i) {
        if (words.at(i) == QLatin1String("verse") || words.at(i) == QLatin1String("verses"))
            return leading.contains(words.at(i - 1)) || parseSpokenNumber(words.at(i - 1));
    }
    return true;
}

// The words of `line` after its name of `book`, when that is the only book it names; empty
// otherwise.
QString afterBookNamed(const QString &line, const QString &book)
{
    const QSet<QString> books = mentionedBooks(line);
    if (books.size() != 1 || !books.contains(book))
        return {};
    QStringList words = splitReferenceWords(normalizeSpokenReference(line));
    while (!words.isEmpty() && !mentionedBooks(words.join(QLatin1Char(' '))).isEmpty())
        words.removeFirst();
    return words.join(QLatin1Char(' '));
}

// Whether the line announces a reading ("our reading this morning is from", "let us read").
bool announcesReading(const QString &line)
{
    static const QRegularExpression readingWord(
            QStringLiteral("\\b(reading|readings|read|lesson)\\b"));
    return readingIntentScore(line, QString()) >= 1.0
           || readingWord.match(normalizeIntentText(line)).hasMatch();
}

// Whether the line holds a number or a chapter word: what may be left of a chapter named with
// its book.
bool chapterMayBeLost(const QString &line)
{
    const QStringList words = splitReferenceWords(normalizeSpokenReference(line));
    return std::any_of(words.cbegin(), words.cend(), [](const QString &word) {
        return parseSpokenNumber(word) || word == QLatin1String("chapter")
               || word == QLatin1String("chapters");
    });
}

// Whether `line` names `book` with words after it that are no number or chapter word, and
// holds no number ("psalms fought wrong"; not "our reading is from luke").
bool bookNamedAlone(const QString &line, const QString &book)
{
    if (!mentionedBooks(line).contains(book) || chapterMayBeLost(line))
        return false;
    const QStringList words = spokenWords(line);
    for (qsizetype last = 1; last <= std::min<qsizetype>(3, words.size()); ++last) {
        if (mentionedBooks(words.mid(words.size() - last).join(QLatin1Char(' '))).contains(book))
            return false;
    }
    return true;
}

// Whether the verse number after the line's first verse word is followed straight by another
// number ("verses one nine"): a chapter and verse, not a verse or a range.
bool verseNumberThenNumber(const QString &line)
{
    const QStringList words = splitReferenceWords(normalizeSpokenReference(line));
    const auto marker = std::find_if(words.cbegin(), words.cend(), [](const QString &word) {
        return word == QLatin1String("verse") || word == QLatin1String("verses");
    });
    if (marker == words.cend())
        return false;
    const std::optional<NumberAt> verse
            = readSpokenNumberAt(words, int(marker - words.cbegin()) + 1);
    return verse && readSpokenNumberAt(words, verse->next).has_value();
}

PendingSuggestion scriptureSuggestion(const QString &ref)
{
    PendingSuggestion s;
    s.text = ref;
    s.detail = scriptureDetail();
    return s;
}

} // namespace

BibleService &DetectionController::bible()
{
    if (!m_bible && m_bibleMade.valid())
        m_bible = m_bibleMade.get();
    if (!m_bible)
        m_bible = std::make_shared<BibleService>();
    return *m_bible;
}

void DetectionController::prepareBible()
{
    if (m_bible || m_bibleMade.valid())
        return;
    // With the translation detection follows read too: START only switches to it.
    const QString target = followedTranslation();
    m_bibleMade = std::async(std::launch::async, [target] {
        auto library = std::make_shared<BibleService>();
        if (!target.isEmpty() && library->localFiles.contains(target))
            library->ensureLoaded(target);
        return library;
    });
}

BibleService *DetectionController::shellBible() const
{
    return m_bibleSource ? m_bibleSource() : nullptr;
}

QString DetectionController::scriptureLineOf(const QString &line, const QStringList &running,
                                             double runningFrom, const LineTiming &timing)
{
    // The running words are the first pass's: the final line's second pass now and then loses
    // a reference they held ("jesus said in matthew five nine blessed are the peacemakers" ended
    // as "jesus said i'm not a five minute blessed are the peacemakers"). Only the running words
    // of this line's own utterance, naming book, chapter and verse, already whole before their
    // last word, and only where the final line names none.
    // An utterance starts at most a few seconds of quiet before its line's first word; lines
    // heard again after a turn of the search end before the running words' utterance began.
    constexpr double kQuietBeforeLine = 6.0;
    if (running.isEmpty() || runningFrom < 0 || timing.start < 0
        || runningFrom < timing.start - kQuietBeforeLine
        || (timing.end >= 0 && runningFrom > timing.end))
        return line;
    const VerseCountLookup &counts = m_referenceTracker.verseCounts;
    if (!scanReferenceHits(normalizeSpokenReference(line), counts).isEmpty())
        return line;
    const auto last = [&counts](const QString &text, bool withVerse) {
        std::optional<BibleReference> found;
        for (const ReferenceHit &hit : scanReferenceHits(normalizeSpokenReference(text), counts))
            if (hit.reference.verse || !withVerse)
                found = hit.reference;
        return found;
    };
    // Book, chapter and verse, named as well without the text's last word (a verse cut at
    // its number could be "nine" for "ninety").
    const auto whole = [&last](const QString &text) -> std::optional<BibleReference> {
        const std::optional<BibleReference> named = last(text, true);
        QStringList shorter = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!named || shorter.size() < 2)
            return std::nullopt;
        shorter.removeLast();
        return last(shorter.join(QLatin1Char(' ')), true) == named ? named : std::nullopt;
    };
    const QString &newest = running.last();
    if (const std::optional<BibleReference> named = whole(newest)) {
        writeDetectionLog(QStringLiteral("scripture: the running words named %1, the line \"%2\" "
                                         "lost it: heard as \"%3\"")
                                  .arg(named->toString(), line, newest));
        return newest;
    }
    // The running words heard the verse and then changed its number to another word ("matthew
    // five nine lest at peace maker", then "matthew five mine lasted peacemakers").
    const std::optional<BibleReference> kept = last(newest, false);
    if (!kept || kept->verse)
        return line;
    for (qsizetype i = running.size() - 2; i >= 0; --i) {
        const std::optional<BibleReference> named = whole(running.at(i));
        if (!named)
            continue;
        if (named->book != kept->book || named->chapter != kept->chapter)
            return line;
        writeDetectionLog(QStringLiteral("scripture: the running words named %1 and then lost its "
                                         "verse (\"%2\"), the line \"%3\" lost it: heard as "
                                         "\"%4\"")
                                  .arg(named->toString(), newest, line, running.at(i)));
        return running.at(i);
    }
    return line;
}

bool DetectionController::hearScripture(const QString &line)
{
    assertGuiThread();
    if (m_focus == Focus::song)
        return false;
    const QDateTime t = now();
    if (!m_referenceTracker.verseCounts) {
        m_referenceTracker.verseCounts = [this](const QString &book, int chapter) {
            const int count = bible().verseCount(book, chapter);
            return count > 0 ? std::optional<int>(count) : std::nullopt;
        };
    }
    if (announcesReading(line))
        m_readingAnnouncedAt = t;
    const MishearingRewrite rewrite = rewriteMisheardBooks(m_activeMishearings, line);
    const std::optional<BibleReference> reportedBefore = m_referenceTracker.lastReference;
    const QDateTime reportedBeforeAt = m_referenceTracker.lastTime;
    std::optional<SpokenReferenceTracker::Found> found = m_referenceTracker.feed(rewrite.text, t);
    // A book's name alone on the line before, other words after it there and no number ("psalms
    // thought to whom"), names no passage: this line's numbers are not of that book.
    if (found && found->bookHeard && !mentionedBooks(line).contains(found->reference.book)
        && bookNamedAlone(m_previousLine, found->reference.book)) {
        writeDetectionLog(QStringLiteral("scripture: %1 heard with the book of the line before "
                                         "(\"%2\"), named there alone: no passage")
                                  .arg(found->reference.toString(), m_previousLine));
        // Nor do the two lines name it again with the next.
        m_referenceTracker.window.clear();
        m_referenceTracker.lastReference = reportedBefore;
        m_referenceTracker.lastTime = reportedBeforeAt;
        found.reset();
    }
    const bool named = found && (found->bookHeard || scriptureContextFresh(found->reference.book));
    // A range of verses whose chapter was lost: the words read next may name it. A reference
    // named with its book is another announcement.
    if (named)
        m_rangeHeard.reset();
    else if (const std::optional<std::pair<int, int>> range = rangeNamed(line))
        m_rangeHeard = RangeHeard{range->first, range->second, t};
    if (m_mishearings) {
        m_mishearings->noteHeard(line, found.has_value(), t);
        if (found) {
            for (const QString &word : rewrite.usedHeard)
                m_mishearings->markUsed(word, t);
        }
    }
    if (named) {
        BibleReference reference = found->reference;
        std::optional<BibleReference> completes = found->completes;
        const std::optional<int> endWithoutTo = rangeEndWithoutTo(
                line, reference,
                m_referenceTracker.verseCounts(reference.book, reference.chapter));
        if (endWithoutTo) {
            reference.endVerse = *endWithoutTo;
            writeDetectionLog(QStringLiteral("scripture: %1 heard as a range whose \"to\" was "
                                             "lost")
                                      .arg(reference.toString()));
        } else if (rangeEndLost(line, reference)) {
            writeDetectionLog(QStringLiteral("scripture: %1 heard as a range whose end was lost, "
                                             "its chapter only")
                                      .arg(reference.toString()));
            reference.verse.reset();
            completes.reset();
        }
        // "psalm ninety three" for twenty three: both psalms fit, the words read decide.
        QList<BibleReference> fits{reference};
        for (const ChapterVerse &twin : twentiesHeardAsNinety(
                     {reference.chapter, reference.verse, reference.endVerse}, reference.book,
                     m_referenceTracker.verseCounts))
            fits.append({reference.book, twin.chapter, twin.verse, twin.endVerse});
        if (namedWhileVerseRead(line, reference))
            return true;
        if (fits.size() > 1) {
            return offerUntilWordsDecide(
                    line, fits, QStringLiteral("%1 heard with a number that may be its twin")
                                        .arg(reference.toString()));
        }
        const bool taken = takeScripture(line, reference, completes, true, found->bookHeard);
        if (taken && !reference.verse && found->bookHeard)
            offerVerseSaidWithChapter(line, reference);
        return taken;
    }
    if (!found) {
        if (settleNumberlessBook(line))
            return true;
        const QList<BibleReference> fits
                = numberlessBookReadings(rewrite.text, m_referenceTracker.verseCounts);
        if (!fits.isEmpty())
            return takeNumberlessBook(line, fits);
    }
    if (takeBareVerse(line))
        return true;
    return tryRelative(line);
}

void DetectionController::offerVerseSaidWithChapter(const QString &line,
                                                    const BibleReference &chapter)
{
    const QString id = bible().currentTranslation;
    const int count = bible().verseCount(chapter.book, chapter.chapter);
    const QSet<quint64> heard = VerbatimVerseIndex::runSet(line);
    QList<QSet<quint64>> shared; // per verse, the runs of the line it holds
    QHash<quint64, int> holders; // per run of the line, how many verses of the chapter hold it
    for (int verse = 1; verse <= count; ++verse) {
        QSet<quint64> runs = VerbatimVerseIndex::runSet(
                bible().verseTextIn(id, chapter.book, chapter.chapter, verse));
        runs.intersect(heard);
        for (const quint64 run : std::as_const(runs))
            ++holders[run];
        shared.append(runs);
    }
    // Two runs of the line in one verse, one of them in that verse alone of the chapter, and
    // in no other verse so ("blessed are the peacemakers" is Matthew 5:9).
    int found = 0;
    for (int i = 0; i < shared.size(); ++i) {
        if (shared.at(i).size() < 2
            || std::none_of(shared.at(i).cbegin(), shared.at(i).cend(),
                            [&holders](quint64 run) { return holders.value(run) == 1; }))
            continue;
        if (found > 0)
            return;
        found = i + 1;
    }
    if (found == 0)
        return;
    const BibleReference reference{chapter.book, chapter.chapter, found, std::nullopt};
    writeDetectionLog(QStringLiteral("scripture: %1 named without its verse; the words said "
                                     "with it give %2, offered")
                              .arg(chapter.toString(), reference.toString()));
    // The verse number was not heard: offered only.
    takeScripture(line, reference, std::nullopt, true, false);
}

bool DetectionController::offerVerseSaidAfterChapter(const QString &line)
{
    if (!m_chapterNamedAloneAt.isValid())
        return false;
    constexpr qint64 kWordsAfterMs = 12000;
    const QDateTime named = m_chapterNamedAloneAt;
    const ScriptureContext chapter = m_chapterNamedAlone;
    const std::optional<scripturelookup::SlideVerse> shown = verseOnProgram();
    if (named.msecsTo(now()) > kWordsAfterMs
        || (shown && shown->book == chapter.book && shown->chapter == chapter.chapter)) {
        m_chapterNamedAloneAt = QDateTime();
        return false;
    }
    ensureVerseIndexes();
    const VerseTextIndex &index = m_verseTextIndex;
    if (index.verses.isEmpty())
        return false;
    QSet<QString> heard;
    for (const auto &[said, at] : std::as_const(m_recentLines))
        if (at > named)
            for (const QString &token : verseTokens(said))
                if (!parseSpokenNumber(token))
                    heard.insert(token);
    const QString id = bible().currentTranslation;
    const int count = bible().verseCount(chapter.book, chapter.chapter);
    QList<QSet<QString>> held; // per verse, the heard words it holds
    QHash<QString, int> holders; // per heard word, how many verses of the chapter hold it
    for (int verse = 1; verse <= count; ++verse) {
        const QStringList tokens
                = verseTokens(bible().verseTextIn(id, chapter.book, chapter.chapter, verse));
        QSet<QString> words(tokens.cbegin(), tokens.cend());
        words.intersect(heard);
        for (const QString &word : std::as_const(words))
            ++holders[word];
        held.append(words);
    }
    // Rare: held by fewer than one verse in 200 ("transgressions", not "far").
    const qsizetype commonFrom = std::max<qsizetype>(2, index.verses.size() / 200 + 1);
    int best = 0, bestOwn = 0, bestRare = 0;
    bool tied = false;
    for (int i = 0; i < held.size(); ++i) {
        int own = 0, rare = 0;
        for (const QString &word : held.at(i)) {
            if (holders.value(word) != 1)
                continue;
            ++own;
            const auto found = index.terms.constFind(word);
            rare += found != index.terms.cend() && found->size() < commonFrom;
        }
        if (own > bestOwn) {
            best = i + 1;
            bestOwn = own;
            bestRare = rare;
            tied = false;
        } else if (own > 0 && own == bestOwn) {
            tied = true;
        }
    }
    if (bestOwn < 2 || bestRare < 1 || tied)
        return false;
    m_chapterNamedAloneAt = QDateTime();
    const BibleReference reference{chapter.book, chapter.chapter, best, std::nullopt};
    writeDetectionLog(QStringLiteral("scripture: %1 %2 named without its verse; %3 words said "
                                     "after it that only %4 of it holds, offered")
                              .arg(chapter.book)
                              .arg(chapter.chapter)
                              .arg(bestOwn)
                              .arg(reference.toString()));
    // The verse number was not heard: offered only.
    takeScripture(line, reference, std::nullopt, true, false);
    return true;
}

bool DetectionController::takeNumberlessBook(const QString &line, const QList<BibleReference> &fits)
{
    QStringList names;
    for (const BibleReference &fit : fits)
        names.append(fit.toString());
    if (fits.size() == 1) {
        writeDetectionLog(QStringLiteral("scripture: %1 heard without its number, the one book "
                                         "of that name with that verse")
                                  .arg(names.front()));
        m_numberlessFits.clear();
        return takeScripture(line, fits.front(), std::nullopt, true);
    }
    return offerUntilWordsDecide(line, fits, QStringLiteral("a book heard without its number"));
}

bool DetectionController::offerUntilWordsDecide(const QString &line,
                                                const QList<BibleReference> &fits,
                                                const QString &why)
{
    QStringList names;
    for (const BibleReference &fit : fits)
        names.append(fit.toString());
    writeDetectionLog(QStringLiteral("scripture: %1, %2 fit; the words read next decide")
                              .arg(why, names.join(QStringLiteral(", "))));
    m_numberlessFits = fits;
    m_numberlessAt = now();
    // Offered only, as a verse whose book was not heard.
    return takeScripture(line, fits.front(), std::nullopt, true, false);
}

bool DetectionController::settleNumberlessBook(const QString &line)
{
    if (m_numberlessFits.isEmpty())
        return false;
    if (!m_numberlessAt.isValid() || m_numberlessAt.msecsTo(now()) > contextBookMs) {
        m_numberlessFits.clear();
        return false;
    }
    const QSet<quint64> heard = VerbatimVerseIndex::runSet(linesJustHeard());
    // The runs of the verses named, and of the one after, that the words read hold.
    int best = -1, bestRuns = 0, tied = 0;
    for (int i = 0; i < m_numberlessFits.size(); ++i) {
        const BibleReference &fit = m_numberlessFits.at(i);
        const auto [first, last] = verseRange(fit);
        int runs = 0;
        for (int verse = first; verse <= last + 1; ++verse) {
            for (const quint64 run : VerbatimVerseIndex::runSet(bible().verseTextIn(
                         bible().currentTranslation, fit.book, fit.chapter, verse)))
                runs += heard.contains(run) ? 1 : 0;
        }
        if (runs > bestRuns) {
            best = i;
            bestRuns = runs;
            tied = 0;
        } else if (runs == bestRuns) {
            ++tied;
        }
    }
    if (best < 0 || bestRuns < 2 || tied > 0)
        return false;
    const BibleReference reference = m_numberlessFits.at(best);
    m_numberlessFits.clear();
    writeDetectionLog(
            QStringLiteral("scripture: the words read give %1").arg(reference.toString()));
    if (!reference.verse) {
        // A chapter announced: its reading is followed from the verse being read.
        m_scriptureContext = {reference.book, reference.chapter};
        m_announcedChapter = m_scriptureContext;
        m_announcedChapterAt = now();
        return beginAnnouncedReading(linesJustHeard());
    }
    return takeScripture(line, reference, std::nullopt, false);
}

bool DetectionController::scriptureContextFresh(const QString &book) const
{
    return !book.isEmpty() && book == m_scriptureContext.book && m_scriptureBookHeardAt.isValid()
           && m_scriptureBookHeardAt.msecsTo(now()) <= contextBookMs;
}

bool DetectionController::rangeHolds(int verse) const
{
    return rangeHeardEnd(verse).has_value();
}

std::optional<int> DetectionController::rangeHeardEnd(int verse) const
{
    constexpr qint64 withinMs = 20000;
    if (!m_rangeHeard || m_rangeHeard->at.msecsTo(now()) > withinMs)
        return std::nullopt;
    // Either end may be its teen or ty twin ("sixty to eighty" for sixteen to eighteen); of the
    // ends that hold the verse, the nearest.
    std::optional<int> end;
    for (const int first : {m_rangeHeard->first, teenTyTwin(m_rangeHeard->first).value_or(0)}) {
        for (const int last : {m_rangeHeard->last, teenTyTwin(m_rangeHeard->last).value_or(0)}) {
            if (first > 0 && first <= verse && verse <= last)
                end = std::min(end.value_or(last), last);
        }
    }
    return end;
}

bool DetectionController::chapterAnnounced(const QString &book, int chapter) const
{
    return !book.isEmpty() && book == m_announcedChapter.book
           && chapter == m_announcedChapter.chapter && m_announcedChapterAt.isValid()
           && m_announcedChapterAt.msecsTo(now()) <= contextBookMs;
}

void DetectionController::readingChapterFollowed(const QString &book, int chapter,
                                                   bool byItsWords)
{
    // The verses between may be heard too garbled to step ("and he sent him"): the words of a
    // later one still show the same reading followed, a moment after the chapter lapsed.
    const bool lapsedJustNow = byItsWords && book == m_announcedChapter.book
                               && chapter == m_announcedChapter.chapter
                               && m_announcedChapterAt.isValid()
                               && m_announcedChapterAt.msecsTo(now()) <= 2 * contextBookMs;
    if (chapterAnnounced(book, chapter) || lapsedJustNow)
        m_announcedChapterAt = now();
}

int DetectionController::livePassageSlide(const BibleReference &reference) const
{
    if (!m_engine || !reference.verse || reference.endVerse)
        return -1;
    const int live = m_live->cueIndex();
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    if (live < 0 || live >= cues.size())
        return -1;
    return scripturelookup::slideShowingVerse(cues.at(live), reference.book, reference.chapter,
                                              *reference.verse);
}

bool DetectionController::followsVerseOnProgram(const BibleReference &reference) const
{
    if (!m_engine || !reference.verse || reference.endVerse || *reference.verse < 2)
        return false;
    const int live = m_live->cueIndex();
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    if (live < 0 || live >= cues.size())
        return false;
    const int shown = m_live->slideIndex();
    return shown == cues.at(live).slides.size() - 1
            && scripturelookup::slideShowingVerse(cues.at(live), reference.book,
                                                  reference.chapter, *reference.verse - 1)
            == shown;
}

BibleReference DetectionController::readingPassage(const BibleReference &reference)
{
    if (!reference.verse || reference.endVerse
        || !chapterAnnounced(reference.book, reference.chapter))
        return reference;
    int last = bible().verseCount(reference.book, reference.chapter);
    // A range heard with its chapter lost ends the reading where it said.
    if (const std::optional<int> end = rangeHeardEnd(*reference.verse); end && *end <= last)
        last = *end;
    if (last <= *reference.verse)
        return reference;
    BibleReference passage = reference;
    passage.endVerse = last;
    return passage;
}

int DetectionController::runsOnlyIn(const QString &heard, const QString &book, int chapter,
                                    int verse, int other)
{
    const QString id = bible().currentTranslation;
    QSet<quint64> wanted
            = VerbatimVerseIndex::runSet(bible().verseTextIn(id, book, chapter, verse));
    wanted.subtract(VerbatimVerseIndex::runSet(bible().verseTextIn(id, book, chapter, other)));
    int found = 0;
    for (const quint64 run : VerbatimVerseIndex::runSet(heard))
        found += wanted.contains(run) ? 1 : 0;
    return found;
}

bool DetectionController::beginAnnouncedReading(const QString &running)
{
    const QString &book = m_announcedChapter.book;
    const int chapter = m_announcedChapter.chapter;
    // Only where detection moves Program by itself; elsewhere the ended line offers the verse.
    if (book.isEmpty() || !m_announcedChapterAt.isValid() || m_followMode != follow::follow
        || m_announcedChapterAt.msecsTo(now()) > contextBookMs || !autoProgramOn())
        return false;
    // The verse of the chapter that five words in order of the running line begin (its first
    // verse four), when no other verse of it holds as many.
    int best = 0, bestRuns = 0, tied = 0;
    for (int verse = 1, last = bible().verseCount(book, chapter); verse <= last; ++verse) {
        const int runs = runsOnlyIn(running, book, chapter, verse, 0);
        if (runs > bestRuns) {
            best = verse;
            bestRuns = runs;
            tied = 0;
        } else if (runs == bestRuns) {
            ++tied;
        }
    }
    if (tied > 0
        || (bestRuns < 3
            && !(best == 1
                 && beginsFirstVerse(running,
                                     bible().verseTextIn(bible().currentTranslation, book,
                                                         chapter, 1),
                                     m_verseWordIndex))))
        return false;
    const BibleReference reference{book, chapter, best, std::nullopt};
    // Once for each verse after each announcement: the running line grows three times a second.
    if (m_announcedReadingTried == std::pair(m_announcedChapterAt, best))
        return false;
    m_announcedReadingTried = {m_announcedChapterAt, best};
    writeReferenceDiagnostics(running, reference.toString(),
                              QStringLiteral("begun in the running line after its chapter was "
                                             "announced"));
    return takeScripture(running, reference, std::nullopt, false);
}

std::optional<DetectionController::ReadingStep> DetectionController::nextVerseOnProgram() const
{
    if (!m_engine)
        return std::nullopt;
    const int live = m_live->cueIndex();
    const int shownSlide = m_live->slideIndex();
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    if (live < 0 || live >= cues.size())
        return std::nullopt;
    const Cue &cue = cues.at(live);
    const std::optional<scripturelookup::SlideVerse> shown
            = scripturelookup::lastVerseOnSlide(cue, shownSlide);
    if (!shown)
        return std::nullopt;
    const int next = scripturelookup::slideShowingVerse(cue, shown->book, shown->chapter,
                                                        shown->verse + 1);
    if (next <= shownSlide)
        return std::nullopt;
    return ReadingStep{live, next, *shown};
}

QString DetectionController::linesJustHeard() const
{
    // The recogniser's lines of one verse follow each other within a pause or two.
    constexpr qint64 withinMs = 8000;
    const QDateTime t = now();
    QStringList texts;
    for (const auto &entry : m_recentLines) {
        if (entry.second.msecsTo(t) <= withinMs)
            texts.append(entry.first);
    }
    return texts.join(QLatin1Char(' '));
}

bool DetectionController::endsVerseOnScreen(const QString &line, const QString &heard,
                                            const scripturelookup::SlideVerse &shown)
{
    const QString text = bible().verseTextIn(bible().currentTranslation, shown.book,
                                             shown.chapter, shown.verse);
    return endsVerse(line, text)
           && runsOnlyIn(heard, shown.book, shown.chapter, shown.verse, shown.verse + 1) >= 2;
}

void DetectionController::stepReading(const QString &heard, const ReadingStep &step,
                                      const QString &how, bool byItsWords)
{
    const QString ref = QStringLiteral("%1 %2:%3")
                                .arg(step.shown.book)
                                .arg(step.shown.chapter)
                                .arg(step.shown.verse + 1);
    if (!mayMove(follow::stepVerses)) {
        writeReferenceDiagnostics(heard, ref,
                                  QStringLiteral("%1, slide %2 of the live passage, %3")
                                          .arg(how)
                                          .arg(step.next)
                                          .arg(heldBy(false)));
        return;
    }
    m_readingHeardAt = now();
    readingChapterFollowed(step.shown.book, step.shown.chapter, byItsWords);
    writeReferenceDiagnostics(
            heard, ref,
            QStringLiteral("%1, slide %2 of the live passage, LIVE").arg(how).arg(step.next));
    const int from = m_live->slideIndex();
    moveLive(step.live, step.next);
    Q_EMIT jumped(step.live, step.next, 1.0);
    noteStepAhead(step.live, from, step.next, step.shown, heard);
}

void DetectionController::noteStepAhead(int live, int from, int to,
                                        const scripturelookup::SlideVerse &shown,
                                        const QString &line)
{
    if (!m_engine || live < 0 || live >= m_engine->runningOrder().cues().size() || from < 0 || to <= from) {
        m_stepAhead.reset();
        return;
    }
    m_stepAhead = StepAhead{m_engine->runningOrder().cues().at(live).id, from, to, shown, 0};
    m_stepAhead->ownWords = VerbatimVerseIndex::words(line).size();
    // A reader pauses a second or two between verses; four seconds without a word, and the
    // reading has stopped.
    constexpr int kReadingStoppedQuietMs = 4000;
    m_stepAheadQuietTimer.start(kReadingStoppedQuietMs);
}

void DetectionController::noteHeardAfterStep(double start, const QString &line, bool running)
{
    if (!m_stepAhead)
        return;
    // The running line the step was taken on, running on or ended, is not heard after it
    // unless it goes on past the words it held (the reader reads on without a pause).
    const bool own = running ? start >= 0 && std::abs(start - m_stepAhead->utterance) < 0.5
                             : std::exchange(m_stepAhead->ownEndToCome, false);
    if (!own || VerbatimVerseIndex::words(line).size() > m_stepAhead->ownWords + 1)
        m_stepAhead->heardAfter = true;
}

bool DetectionController::stepAheadOnProgram()
{
    if (!m_stepAhead || !m_engine)
        return false;
    const int live = m_live->cueIndex();
    if (live < 0 || live >= m_engine->runningOrder().cues().size()
        || m_engine->runningOrder().cues().at(live).id != m_stepAhead->cueId
        || m_live->slideIndex() != m_stepAhead->to) {
        m_stepAhead.reset();
        return false;
    }
    return true;
}

void DetectionController::stepBackWhenQuiet()
{
    if (!m_listening || !stepAheadOnProgram() || m_stepAhead->heardAfter)
        return;
    const StepAhead step = *m_stepAhead;
    m_stepAhead.reset();
    if (!mayMove(follow::stepVerses))
        return;
    writeDetectionLog(QStringLiteral("scripture: nothing heard since %1 %2:%3 went up at the end "
                                     "of the verse before: the reading stopped there, back to "
                                     "slide %4 of the live passage")
                              .arg(step.shown.book)
                              .arg(step.shown.chapter)
                              .arg(step.shown.verse + 1)
                              .arg(step.from));
    const int live = m_live->cueIndex();
    moveLive(live, step.from);
    Q_EMIT jumped(live, step.from, 1.0);
}

bool DetectionController::pairsOnlyIn(const QString &heard, const QString &book, int chapter,
                                      int verse, int other)
{
    const QString id = bible().currentTranslation;
    const QSet<QString> &stop = verseQueryStopWords();
    const auto pairsOf = [&stop](const QString &text) {
        const QStringList words = VerbatimVerseIndex::words(text);
        QSet<QString> pairs;
        for (qsizetype i = 1; i < words.size(); ++i) {
            if (!stop.contains(words.at(i - 1)) || !stop.contains(words.at(i)))
                pairs.insert(words.at(i - 1) + QLatin1Char(' ') + words.at(i));
        }
        return pairs;
    };
    QSet<QString> wanted = pairsOf(bible().verseTextIn(id, book, chapter, verse) + QLatin1Char(' ')
                                   + bible().verseTextIn(id, book, chapter, verse + 1));
    wanted.subtract(pairsOf(bible().verseTextIn(id, book, chapter, other)));
    return wanted.intersects(pairsOf(heard));
}

bool DetectionController::stepBackWhereReadingStopped(const QString &line, bool constrained)
{
    if (!stepAheadOnProgram())
        return false;
    const int live = m_live->cueIndex();
    const scripturelookup::SlideVerse &shown = m_stepAhead->shown;
    const int next = shown.verse + 1;
    // Words of the verse stepped to, or two words side by side of it or the one after it that
    // the verse stepped from lacks ("and bring it out of out"): the reader goes on with it,
    // however garbled, and lines long after are not where the reading stopped.
    if (runsOnlyIn(line, shown.book, shown.chapter, next, shown.verse) > 0
        || (!constrained && pairsOnlyIn(line, shown.book, shown.chapter, next, shown.verse))) {
        m_stepAhead.reset();
        return false;
    }
    // The end of the running line the step was taken on is no line after the step, however
    // differently the recogniser ends it.
    if (std::exchange(m_stepAhead->ownLineToEnd, false))
        return false;
    // The rest of the verse stepped from, words both verses hold ("he leadeth me"), or a line
    // too short to tell, is no sign either way. Nor is a line decoded through a song's words
    // as the room turns to music.
    if (runsOnlyIn(line, shown.book, shown.chapter, shown.verse, next) > 0
        || runsOnlyIn(line, shown.book, shown.chapter, next, 0) > 0
        || VerbatimVerseIndex::words(line).size() < 4 || constrained
        || ++m_stepAhead->linesWithout < 2)
        return false;
    const StepAhead step = *m_stepAhead;
    m_stepAhead.reset();
    const QString ref
            = QStringLiteral("%1 %2:%3").arg(shown.book).arg(shown.chapter).arg(shown.verse);
    if (!mayMove(follow::stepVerses))
        return false;
    writeReferenceDiagnostics(line, ref,
                              QStringLiteral("the reading stopped before %1:%2, back to slide %3 "
                                             "of the live passage, LIVE")
                                      .arg(shown.chapter)
                                      .arg(next)
                                      .arg(step.from));
    moveLive(live, step.from);
    Q_EMIT jumped(live, step.from, 1.0);
    return true;
}

bool DetectionController::readsOnPastLiveCue(const BibleReference &reference) const
{
    constexpr int kVersesAhead = 3;
    if (!m_engine || !reference.verse || reference.endVerse)
        return false;
    const int live = m_live->cueIndex();
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    if (live < 0 || live >= cues.size())
        return false;
    const Cue &cue = cues.at(live);
    const int shownSlide = m_live->slideIndex();
    if (shownSlide != cue.slides.size() - 1)
        return false;
    const std::optional<scripturelookup::SlideVerse> shown
            = scripturelookup::lastVerseOnSlide(cue, shownSlide);
    return shown && shown->book == reference.book && shown->chapter == reference.chapter
           && *reference.verse > shown->verse && *reference.verse - shown->verse <= kVersesAhead
           && scripturelookup::slideShowingVerse(cue, reference.book, reference.chapter,
                                                 *reference.verse)
                      < 0;
}

bool DetectionController::otherPassageNamed(const QString &line, const QString &book, int chapter)
{
    const QDateTime t = now();
    OtherPassageJudged &judged = m_otherPassageJudged;
    if (judged.at == t && judged.line == line && judged.book == book && judged.chapter == chapter)
        return judged.named;
    judged = {line, book, chapter, t, false};
    // Another chapter named with its book lost: the preacher has gone on to another passage,
    // so a verse said after it is not completed in the old one.
    if (const std::optional<int> named = chapterNamedWithoutBook(line);
        named && *named != chapter && bareNumberWhileRead(line, *named)) {
        return false;
    } else if (named && *named != chapter) {
        writeDetectionLog(QStringLiteral("scripture: chapter %1 named without its book, %2 "
                                         "%3 no longer completes a verse")
                                  .arg(*named)
                                  .arg(book)
                                  .arg(chapter));
    } else if (const QSet<QString> books = mentionedBooks(line);
               !books.isEmpty() && !books.contains(book) && chapterMayBeLost(line)) {
        // Another book named with its chapter lost: likewise. A book's name alone, with no
        // number or chapter word after it ("psalms fought wrong"), names no passage.
        writeDetectionLog(QStringLiteral("scripture: %1 named, %2 %3 no longer completes a "
                                         "verse")
                                  .arg(QStringList(books.cbegin(), books.cend()).join(", "))
                                  .arg(book)
                                  .arg(chapter));
    } else {
        return false;
    }
    m_otherPassageNamedAt = t;
    judged.named = true;
    return true;
}

bool DetectionController::bareNumberWhileRead(const QString &line, int chapter)
{
    // "and the three" for "and kill it": a number with no chapter word and no verse number,
    // heard while the reading on Program is being read, is its words misheard.
    constexpr qint64 readJustNowMs = 8000;
    if (!m_readingHeardAt.isValid() || m_readingHeardAt.msecsTo(now()) > readJustNowMs
        || parseSpokenVerse(line))
        return false;
    const QStringList words = spokenWords(line.toLower());
    if (words.contains(QLatin1String("chapter")) || words.contains(QLatin1String("chapters")))
        return false;
    writeDetectionLog(QStringLiteral("scripture: \"%1\" heard as chapter %2 while the reading on "
                                     "Program is read: its words misheard, no other passage")
                              .arg(line)
                              .arg(chapter));
    return true;
}

bool DetectionController::contextIsPassageOnScreen() const
{
    if (!m_engine
        || (m_scriptureBookNamedAt.isValid()
            && m_scriptureBookNamedAt.msecsTo(now()) <= contextBookMs))
        return false;
    const std::optional<scripturelookup::SlideVerse> shown = verseOnProgram();
    return shown && shown->book == m_scriptureContext.book
           && shown->chapter == m_scriptureContext.chapter;
}

qint64 DetectionController::passageLeftMs(const Cue &reading)
{
    // Voices reading together are heard as singing and their words lost: the verses after
    // the one on Program, read at a steady pace, may be what the room is heard doing.
    constexpr double kWordsPerSecond = 2.5;
    constexpr qint64 kAtMostMs = 30000;
    const std::optional<scripturelookup::SlideVerse> shown = verseOnProgram();
    const std::optional<scripturelookup::SlideVerse> last
            = scripturelookup::lastVerseOnSlide(reading, int(reading.slides.size()) - 1);
    if (!shown || !last || last->book != shown->book || last->chapter != shown->chapter)
        return 0;
    const double wordsAtMost = kWordsPerSecond * double(kAtMostMs) / 1000.0;
    qsizetype words = 0;
    for (int verse = shown->verse + 1; verse <= last->verse && double(words) < wordsAtMost; ++verse)
        words += matchTokens(bible().verseTextIn(bible().currentTranslation, shown->book,
                                                 shown->chapter, verse))
                         .size();
    return std::min(kAtMostMs, qint64(1000.0 * double(words) / kWordsPerSecond));
}

std::optional<scripturelookup::SlideVerse> DetectionController::verseOnProgram() const
{
    const Cue *live = m_engine ? m_live->liveCue() : nullptr;
    if (!live)
        return std::nullopt;
    return scripturelookup::lastVerseOnSlide(*live, m_live->slideIndex());
}

bool DetectionController::namedWhileVerseRead(const QString &line,
                                              const BibleReference &reference)
{
    constexpr qint64 stillReadMs = 5000;
    if (!m_verseBeingRead || !m_engine || !reference.verse)
        return false;
    const VerseBeingRead read = *m_verseBeingRead;
    if (read.at.msecsTo(now()) > stillReadMs || reference.book != read.verse.book
        || reference.chapter != read.verse.chapter || reference.verse == read.verse.verse
        || !mentionedBooks(line).isEmpty())
        return false;
    const Cue *live = m_live->liveCue();
    const std::optional<scripturelookup::SlideVerse> shown = verseOnProgram();
    if (!live || live->id != read.cueId || !shown || shown->verse != *read.verse.verse)
        return false;
    writeDetectionLog(QStringLiteral("scripture: %1 heard while %2, put up from its words, was "
                                     "still being read (\"%3\"): its words misheard, not taken")
                              .arg(reference.toString(), read.verse.toString(), line));
    return true;
}

bool DetectionController::takeVerseOfReadingOnScreen(const QString &line)
{
    if (!m_engine)
        return false;
    const std::optional<scripturelookup::SlideVerse> shown = verseOnProgram();
    if (!shown)
        return false;
    // The book on screen named again with a verse and no chapter ("luke of him verse twenty"):
    // the words after its name are read against the passage on screen, even after another
    // passage seemed named, and the name leads in the verse word as well as "at" does.
    const QString said = afterBookNamed(line, shown->book);
    const bool bookOnScreenNamed = !said.isEmpty();
    if (!bookOnScreenNamed && m_otherPassageNamedAt.isValid()
        && m_otherPassageNamedAt.msecsTo(now()) <= contextBookMs)
        return false;
    const QString &words = bookOnScreenNamed ? said : line;
    // Only a verse named with its verse word and no chapter: numbers alone ("one sixteen") or a
    // chapter and verse ("chapter three verse twelve", "verses one nine") are more often a
    // reference whose book was lost than a verse of the passage on screen, even when the
    // chapter is the same.
    const QStringList spoken = spokenWords(words.toLower());
    if (spoken.isEmpty() || parseSpokenNumber(spoken.front()) || !parseSpokenVerse(words)
        || chapterNamedWithoutBook(words) || verseNumberThenNumber(words)) {
        otherPassageNamed(line, shown->book, shown->chapter);
        return false;
    }
    const BibleReference context{shown->book, shown->chapter, std::nullopt, std::nullopt};
    const std::optional<BibleReference> completed
            = completeReferenceFromContext(words, context, m_referenceTracker.verseCounts);
    if (!completed || !completed->verse || completed->book != shown->book
        || completed->chapter != shown->chapter) {
        otherPassageNamed(line, shown->book, shown->chapter);
        return false;
    }
    if (!bookOnScreenNamed && !verseWordLeadsIn(line))
        return false;
    if (namedWhileVerseRead(line, *completed))
        return true;
    writeDetectionLog(QStringLiteral("scripture: \"%1\" names a verse of %2 %3, the passage on "
                                     "screen")
                              .arg(line, shown->book)
                              .arg(shown->chapter));
    // Named, and of the passage the reader has on screen: it may go up like a named verse.
    return takeScripture(line, *completed, std::nullopt, false, true);
}

bool DetectionController::followReadingAhead(const QString &running)
{
    assertGuiThread();
    if (!m_listening || !m_engine || m_focus == Focus::song)
        return false;
    const int live = m_live->cueIndex();
    if (live < 0 || live >= m_engine->runningOrder().cues().size())
        return false;
    if (!scripturelookup::lastVerseOnSlide(m_engine->runningOrder().cues().at(live), m_live->slideIndex()))
        return beginAnnouncedReading(running) || readingBegunByWords(running);
    const std::optional<ReadingStep> step = nextVerseOnProgram();
    if (!step)
        return readingGoesOnPastLiveCue(running);
    const scripturelookup::SlideVerse &shown = step->shown;
    const auto stepOnRunningLine = [&](const QString &how) {
        stepReading(running, *step, how);
        if (m_stepAhead) {
            m_stepAhead->ownLineToEnd = true;
            m_stepAhead->ownEndToCome = true;
            m_stepAhead->utterance = m_partialTiming.start;
        }
    };
    // Two runs of three words (four words in order) of the next verse that the verse on
    // screen does not hold: the reader has begun it.
    if (runsOnlyIn(running, shown.book, shown.chapter, shown.verse + 1, shown.verse) >= 2) {
        stepOnRunningLine(QStringLiteral("begun in the running line"));
        return true;
    }
    // A running line that opens with the next verse's first three words, after words of the
    // verse on screen: the reader has gone on to it (the recogniser begins a line at a pause).
    const QString id = bible().currentTranslation;
    const QString shownText = bible().verseTextIn(id, shown.book, shown.chapter, shown.verse);
    if (opensNextVerse(running,
                       bible().verseTextIn(id, shown.book, shown.chapter, shown.verse + 1),
                       shownText)
        && runsOnlyIn(linesJustHeard(), shown.book, shown.chapter, shown.verse, shown.verse + 1)
                   >= 2) {
        m_verseEndedAhead
                = VerseEndedAhead{m_engine->runningOrder().cues().at(live).id, step->next, shown.verse,
                                  now()};
        stepOnRunningLine(QStringLiteral("its first words open the running line"));
        return true;
    }
    // The end of the verse on screen, with more of it heard in this line or the ones just
    // before: the next verse is up in the pause before the reader goes on with it.
    if (!endsVerseOnScreen(running, linesJustHeard() + QLatin1Char(' ') + running, shown)
        || quotedVerseEnded(step->live, shown.book, shown.chapter, shown.verse))
        return false;
    m_verseEndedAhead
            = VerseEndedAhead{m_engine->runningOrder().cues().at(live).id, step->next, shown.verse,
                                  now()};
    stepOnRunningLine(QStringLiteral("the verse on screen ended in the running line"));
    return true;
}

std::optional<scripturelookup::SlideVerse> DetectionController::oneVerseOnProgram() const
{
    if (!m_engine)
        return std::nullopt;
    const int live = m_live->cueIndex();
    if (live < 0 || live >= m_engine->runningOrder().cues().size())
        return std::nullopt;
    const Cue &cue = m_engine->runningOrder().cues().at(live);
    const int shownSlide = m_live->slideIndex();
    if (shownSlide != cue.slides.size() - 1)
        return std::nullopt;
    const std::optional<scripturelookup::SlideVerse> shown
            = scripturelookup::lastVerseOnSlide(cue, shownSlide);
    if (!shown
        || scripturelookup::slideShowingVerse(cue, shown->book, shown->chapter, shown->verse - 1)
                   >= 0)
        return std::nullopt;
    return shown;
}

bool DetectionController::readingGoesOnPastLiveCue(const QString &line)
{
    if (!wordsMayBeRead())
        return false;
    const std::optional<scripturelookup::SlideVerse> shown = oneVerseOnProgram();
    if (!shown || shown->verse >= bible().verseCount(shown->book, shown->chapter))
        return false;
    // Five words in order of the verse after the one shown that the shown one lacks.
    const int next = shown->verse + 1;
    if (runsOnlyIn(line, shown->book, shown->chapter, next, shown->verse) < 3)
        return false;
    m_readingChainBefore = shown->verse;
    takeReadingByWords(line, {shown->book, shown->chapter, next, std::nullopt});
    return true;
}

bool DetectionController::stepAtVerseEnd(const QString &line, bool constrained)
{
    assertGuiThread();
    if (m_focus == Focus::song)
        return false;
    // The line that shows the reading has stopped is not the reading's: it is still heard for
    // a verse it may quote.
    if (stepBackWhereReadingStopped(line, constrained))
        return false;
    const std::optional<ReadingStep> step = nextVerseOnProgram();
    if (!step)
        return readingGoesOnPastLiveCue(line);
    // The line is among the lines just heard.
    if (!endsVerseOnScreen(line, linesJustHeard(), step->shown))
        return false;
    if (quotedVerseEnded(step->live, step->shown.book, step->shown.chapter,
                         step->shown.verse)) {
        writeDetectionLog(QStringLiteral("scripture: %1, put up from its words with no verse "
                                         "before it read, heard to its end: quoted, it stays")
                                  .arg(m_verseBeingRead->verse.toString()));
        return false;
    }
    stepReading(line, *step, QStringLiteral("the verse on screen ended"));
    return true;
}

void DetectionController::stepOnItsWords(const QString &line, ReadingStep step, const QString &how,
                                         const QString &howToItsEnd, bool byItsWords)
{
    // The verse stepped to heard to its end, with more of it in the lines just heard: the
    // reader goes on with the next one, which goes up; taken back when the reading stops there.
    const scripturelookup::SlideVerse read{step.shown.book, step.shown.chapter,
                                           step.shown.verse + 1};
    const int after = livePassageSlide({read.book, read.chapter, read.verse + 1, std::nullopt});
    const int readSlide
            = after > step.next && endsVerseOnScreen(line, linesJustHeard(), read) ? step.next : -1;
    if (readSlide >= 0) {
        step.next = after;
        step.shown = read;
    }
    stepReading(line, step, readSlide < 0 ? how : howToItsEnd, byItsWords);
    // Its own words heard, the step is no guess at the verse's end to take back.
    m_stepAhead.reset();
    if (readSlide >= 0)
        noteStepAhead(step.live, readSlide, step.next, step.shown, line);
}

bool DetectionController::quotedVerseEnded(int live, const QString &book, int chapter,
                                           int verse) const
{
    if (!m_verseBeingRead || !m_verseBeingRead->quoted || !m_engine)
        return false;
    const VerseBeingRead &read = *m_verseBeingRead;
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    return live >= 0 && live < cues.size() && cues.at(live).id == read.cueId
           && book == read.verse.book && chapter == read.verse.chapter
           && read.verse.verse == verse;
}

bool DetectionController::lineEndsVerse(const QString &line, const QString &verseText)
{
    return endsVerse(line, verseText);
}

bool DetectionController::gateScripture(const PendingSuggestion &s, bool offerOnly)
{
    constexpr qint64 kLeftForSongMs = 30000;
    const ScriptureContext &left = m_readingLeftForSong;
    if (!offerOnly && m_readingLeftForSongAt.isValid()
        && m_readingLeftForSongAt.msecsTo(now()) <= kLeftForSongMs
        && (s.text == QStringLiteral("%1 %2").arg(left.book).arg(left.chapter)
            || s.text.startsWith(QStringLiteral("%1 %2:").arg(left.book).arg(left.chapter)))) {
        writeDetectionLog(QStringLiteral("scripture: %1 heard as its reading ends, the song made "
                                         "ready back up: offered, not put up")
                                  .arg(s.text));
        offerOnly = true;
    }
    if (offerOnly && m_followMode == follow::follow) {
        offer(s);
        return false;
    }
    return gateMove(follow::takeScripture, s);
}

QString DetectionController::heldBy(bool offerOnly) const
{
    if (offerOnly && m_followMode == follow::follow)
        return QStringLiteral("offered, its book was not heard");
    return QStringLiteral("held by %1").arg(followModeName(m_followMode));
}

bool DetectionController::takeScripture(const QString &heard, const BibleReference &reference,
                                        const std::optional<BibleReference> &completes, bool spoken,
                                        bool bookHeard)
{
    assertGuiThread();
    followBibleTranslation();
    const QString detectionText = detectionVerseText(reference);
    if (detectionText.isEmpty()) {
        const QString shown
                = reference.verse
                          ? reference.toString()
                          : QStringLiteral("%1 %2:1").arg(reference.book).arg(reference.chapter);
        writeReferenceDiagnostics(
                heard, shown, QStringLiteral("no such verse in the loaded translation, ignored"));
        return false;
    }
    const QString ref = reference.toString();

    if (!screenTranslation().isEmpty() && screenVerseText(reference).isEmpty()) {
        const QPointer<DetectionController> self(this);
        waitForScreenWords(reference, [self, heard, reference, completes, spoken,
                                       bookHeard](bool present) {
            if (!self)
                return;
            if (present)
                self->takeScripture(heard, reference, completes, spoken, bookHeard);
            else
                self->offerScreenFallback(heard, reference);
        });
        return true;
    }

    const QString shownText
            = screenTranslation().isEmpty() ? detectionText : screenVerseText(reference);
    Q_EMIT bibleDetected(ref, shownText);

    const bool passing = spoken && isPassingMention(heard, m_previousLine);
    Q_EMIT scriptureHeard(ref, reference.verse.has_value() && !passing);

    if (completes)
        writeDetectionLog(
                QStringLiteral("scripture: %1 completes %2").arg(ref, completes->toString()));

    m_scriptureContext = {reference.book, reference.chapter};
    m_otherPassageNamedAt = QDateTime();
    if (bookHeard)
        m_scriptureBookHeardAt = now();
    if (bookHeard && spoken)
        m_scriptureBookNamedAt = now();
    if (reference.verse)
        m_lastVerseReference = {reference.book, reference.chapter, *reference.verse};
    if (spoken && bookHeard && !reference.verse && !passing) {
        m_announcedChapter = {reference.book, reference.chapter};
        m_announcedChapterAt = now();
        m_chapterNamedAlone = m_announcedChapter;
        m_chapterNamedAloneAt = now();
    } else if (reference.verse) {
        m_chapterNamedAloneAt = QDateTime();
    }

    if (passing) {
        writeReferenceDiagnostics(heard, ref,
                                  QStringLiteral("mentioned in passing, shown but not fired"));
        return true;
    }
    if (!reference.verse) {
        writeReferenceDiagnostics(heard, ref,
                                  QStringLiteral("chapter only, shown to operator, not fired"));
        return true;
    }

    // A verse read aloud from the passage on Program moves to the slide that shows it.
    if (!spoken) {
        const int live = m_engine ? m_live->cueIndex() : -1;
        int slide = livePassageSlide(reference);
        const int shownSlide = m_engine ? m_live->slideIndex() : -1;
        const std::optional<scripturelookup::SlideVerse> shown
                = slide >= 0 ? scripturelookup::lastVerseOnSlide(m_engine->runningOrder().cues().at(live),
                                                                 shownSlide)
                             : std::nullopt;
        // A line that goes on into the verse on screen (stepped to on its first words) does
        // not take the reading back to the verse it began in.
        if (slide >= 0 && slide < shownSlide && shown
            && runsOnlyIn(heard, shown->book, shown->chapter, shown->verse, *reference.verse)
                       >= 2) {
            writeReferenceDiagnostics(heard, ref,
                                      QStringLiteral("goes on into the verse on screen, kept"));
            return true;
        }
        // The verse whose end the running line stepped on from: its ended line, which may
        // have lost those last words, keeps the next verse up. That line comes within a pause
        // or two; the verse named later is the verse.
        constexpr qint64 kEndedLineMs = 8000;
        if (slide >= 0 && slide < shownSlide && m_verseEndedAhead
            && m_verseEndedAhead->at.msecsTo(now()) <= kEndedLineMs
            && m_verseEndedAhead->cueId == m_engine->runningOrder().cues().at(live).id
            && m_verseEndedAhead->slide == shownSlide
            && m_verseEndedAhead->verse == *reference.verse) {
            writeReferenceDiagnostics(heard, ref,
                                      QStringLiteral("ended in the running line, the next verse "
                                                     "kept"));
            return true;
        }
        // The reader has finished this verse and goes on with the passage's next one, unless it
        // was quoted.
        if (slide >= 0 && endsVerse(heard, detectionText)
            && !quotedVerseEnded(live, reference.book, reference.chapter, *reference.verse)) {
            const int next = livePassageSlide(
                    {reference.book, reference.chapter, *reference.verse + 1, std::nullopt});
            if (next > slide)
                slide = next;
        }
        if (slide >= 0) {
            if (slide == m_live->slideIndex()) {
                writeReferenceDiagnostics(heard, ref, QStringLiteral("already on screen"));
            } else if (mayMove(follow::stepVerses)) {
                writeReferenceDiagnostics(
                        heard, ref, QStringLiteral("slide %1 of the live passage, LIVE").arg(slide));
                readingChapterFollowed(reference.book, reference.chapter, !spoken);
                const int verseSlide = livePassageSlide(reference);
                moveLive(live, slide);
                Q_EMIT jumped(live, slide, 1.0);
                // Stepped on past the verse read: taken back when the reading stops there.
                if (slide > verseSlide)
                    noteStepAhead(live, verseSlide, slide,
                                  {reference.book, reference.chapter, *reference.verse}, heard);
                else
                    m_stepAhead.reset();
            } else {
                writeReferenceDiagnostics(heard, ref,
                                          QStringLiteral("slide %1 of the live passage, %2")
                                                  .arg(slide)
                                                  .arg(heldBy(false)));
            }
            return true;
        }
    }

    const int planned = findPlannedScriptureCue(reference);
    const bool offerOnly = !bookHeard;
    if (planned >= 0) {
        takePlannedScripture(heard, ref, planned, QString(), offerOnly);
        return true;
    }
    if (!autoProgramOn()) {
        writeReferenceDiagnostics(
                heard, ref,
                QStringLiteral("no cue and Scripture to Program is off, shown but not fired"));
        return true;
    }
    const BibleReference shown = spoken ? reference : readingPassage(reference);
    const QList<Slide> slides = buildScriptureCue(shown);
    if (slides.isEmpty() || !m_engine)
        return true;

    const int liveIndex = m_live->cueIndex();
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    if (completes && m_lastBuiltScriptureCue
        && sameReference(m_lastBuiltScriptureCue->reference, *completes) && liveIndex >= 0
        && liveIndex < cues.size() && cues.at(liveIndex).id == m_lastBuiltScriptureCue->cueId) {
        Cue copy = cues.at(liveIndex);
        copy.title = ref;
        copy.slides = slides;
        PendingSuggestion s = scriptureSuggestion(ref);
        s.hasCue = true;
        s.replaceCue = true;
        s.cue = copy;
        if (gateScripture(s, offerOnly)) {
            m_engine->replaceCue(copy);
            const QList<Cue> &after = m_engine->runningOrder().cues();
            for (int i = 0; i < after.size(); ++i) {
                if (after.at(i).id != copy.id)
                    continue;
                writeReferenceDiagnostics(
                        heard, ref,
                        QStringLiteral("completes %1: the live cue now holds the passage")
                                .arg(completes->toString()));
                moveLive(i, 0);
                Q_EMIT jumped(i, 0, 1.0);
                Q_EMIT autoMoved(onScreenText(ref));
                break;
            }
            m_lastBuiltScriptureCue = BuiltScriptureCue{copy.id, reference};
        } else {
            writeReferenceDiagnostics(
                    heard, ref,
                    QStringLiteral("completes %1, %2")
                            .arg(completes->toString(), heldBy(offerOnly)));
        }
        return true;
    }

    const QString title = shown.toString();
    Cue cue;
    cue.id = QStringLiteral("bible-") + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    cue.title = title;
    cue.kind = CueKind::scripture;
    cue.slides = slides;
    PendingSuggestion s = scriptureSuggestion(title);
    s.hasCue = true;
    s.cue = cue;
    if (gateScripture(s, offerOnly)) {
        m_engine->runningOrder().append(cue);
        const int index = int(m_engine->runningOrder().cues().size()) - 1;
        if (index >= 0) {
            // The verse found, even when read to its end (a quoted verse is no reading), unless
            // words of a verse before it were read: then the reader goes on with the next one.
            int slide = 0;
            if (m_readingOnFromBefore && shown.endVerse && endsVerse(heard, detectionText))
                slide = std::max(0, scripturelookup::slideShowingVerse(
                                            cue, shown.book, shown.chapter, *shown.verse + 1));
            writeReferenceDiagnostics(heard, title,
                                      QStringLiteral("built cue %1, LIVE").arg(index));
            if (!spoken && slide == 0 && !endsVerse(heard, detectionText))
                m_verseBeingRead = VerseBeingRead{
                        cue.id, reference, now(),
                        !m_readingOnFromBefore && *reference.verse > 1
                                && !rangeHolds(*reference.verse)
                                && !(m_readingAnnouncedAt.isValid()
                                     && m_readingAnnouncedAt.msecsTo(now()) <= contextBookMs)};
            else
                m_verseBeingRead.reset();
            moveLive(index, slide);
            Q_EMIT jumped(index, slide, 1.0);
            Q_EMIT autoMoved(onScreenText(title));
            m_lastBuiltScriptureCue = BuiltScriptureCue{cue.id, shown};
            if (slide > 0)
                noteStepAhead(index, 0, slide, {shown.book, shown.chapter, *shown.verse}, heard);
        }
    } else {
        writeReferenceDiagnostics(heard, ref, QStringLiteral("no cue, %1").arg(heldBy(offerOnly)));
    }
    return true;
}

bool DetectionController::takePlannedScripture(const QString &heard, const QString &ref,
                                               int cueIndex, const QString &outcomePrefix,
                                               bool offerOnly)
{
    if (!m_engine || cueIndex < 0 || cueIndex >= m_engine->runningOrder().cues().size())
        return false;
    const Cue cue = m_engine->runningOrder().cues().at(cueIndex);
    PendingSuggestion s = scriptureSuggestion(ref);
    s.cueId = cue.id;
    if (!gateScripture(s, offerOnly)) {
        writeReferenceDiagnostics(heard, ref,
                                  outcomePrefix
                                          + QStringLiteral("matched cue %1, %2")
                                                    .arg(cueIndex)
                                                    .arg(heldBy(offerOnly)));
        return false;
    }
    writeReferenceDiagnostics(heard, ref,
                              outcomePrefix + QStringLiteral("matched cue %1, LIVE").arg(cueIndex));
    moveLive(cueIndex, 0);
    Q_EMIT jumped(cueIndex, 0, 1.0);
    Q_EMIT autoMoved(onScreenText(cue.title));
    return true;
}

bool DetectionController::takeBareVerse(const QString &line)
{
    assertGuiThread();
    if (m_scriptureContext.chapter < 1 || !scriptureContextFresh(m_scriptureContext.book))
        return takeVerseOfReadingOnScreen(line);
    // A context of the book and chapter on screen that only the reading's words refreshed is
    // the passage on screen: a verse named in it may go up.
    if (contextIsPassageOnScreen() && takeVerseOfReadingOnScreen(line))
        return true;
    const BibleReference context{m_scriptureContext.book, m_scriptureContext.chapter,
                                 std::nullopt, std::nullopt};
    const std::optional<BibleReference> completed
            = completeReferenceFromContext(line, context, m_referenceTracker.verseCounts);
    // "verses one nine": a chapter and verse whose book was lost, not a verse of the context.
    if (!completed || !completed->verse || verseNumberThenNumber(line)) {
        if (otherPassageNamed(line, m_scriptureContext.book, m_scriptureContext.chapter))
            m_scriptureBookHeardAt = QDateTime();
        return false;
    }
    if (!verseWordLeadsIn(line))
        return false;
    if (namedWhileVerseRead(line, *completed))
        return true;
    followBibleTranslation();
    const BibleReference reference = *completed;
    const QString text = detectionVerseText(reference);
    if (text.isEmpty())
        return false;
    const QString ref = reference.toString();
    Q_EMIT bibleDetected(ref, text);
    Q_EMIT scriptureHeard(ref, true);
    m_lastVerseReference = {reference.book, reference.chapter, *reference.verse};

    const QString prefix = QStringLiteral("bare verse, ");
    const int planned = findPlannedScriptureCue(reference);
    if (planned >= 0) {
        takePlannedScripture(line, ref, planned, prefix, true);
        return true;
    }
    if (!autoProgramOn()) {
        writeReferenceDiagnostics(
                line, ref,
                prefix
                        + QStringLiteral(
                                "no cue and Scripture to Program is off, shown but not fired"));
        return true;
    }
    const QList<Slide> slides = buildScriptureCue(reference);
    if (slides.isEmpty() || !m_engine)
        return true;
    Cue cue;
    cue.id = QStringLiteral("bible-") + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    cue.title = ref;
    cue.kind = CueKind::scripture;
    cue.slides = slides;
    PendingSuggestion s = scriptureSuggestion(ref);
    s.hasCue = true;
    s.cue = cue;
    if (gateScripture(s, true)) {
        m_engine->runningOrder().append(cue);
        const int index = int(m_engine->runningOrder().cues().size()) - 1;
        if (index >= 0) {
            writeReferenceDiagnostics(line, ref,
                                      prefix + QStringLiteral("built cue %1, LIVE").arg(index));
            moveLive(index, 0);
            Q_EMIT jumped(index, 0, 1.0);
            Q_EMIT autoMoved(onScreenText(ref));
        }
    } else {
        writeReferenceDiagnostics(line, ref, prefix + QStringLiteral("no cue, %1").arg(heldBy(true)));
    }
    return true;
}

int DetectionController::findPlannedScriptureCue(const BibleReference &reference)
{
    if (!m_engine)
        return -1;
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    BibleService &b = bible();
    const int found = scripturelookup::findScriptureCue(
            reference, cues, {b.currentTranslation, b.translationName()});
    if (found >= 0)
        return found;
    if (autoProgramOn())
        return -1;
    return scripturelookup::findCueBySlideText(reference, cues);
}

QList<Slide> DetectionController::buildScriptureCue(const BibleReference &reference)
{
    if (!reference.verse)
        return {};
    const QString ref = reference.toString();
    const QString screen = screenTranslation();
    const QString label = (screen.isEmpty() ? bible().currentTranslation : screen).toUpper();
    const auto [first, last] = verseRange(reference);
    QList<std::pair<int, QString>> kept;
    for (int v = first; v <= last; ++v) {
        const QString text = screenVerse(reference.book, reference.chapter, v);
        if (!text.isEmpty())
            kept.append({v, QStringLiteral("%1. %2").arg(v).arg(text)});
    }
    if (kept.isEmpty())
        return {};
    QSettings settings;
    const QString mode
            = settings.value(QStringLiteral("bible/referenceMode"), QStringLiteral("each"))
                      .toString();
    const bool breakOnVerse = settings.value(QStringLiteral("bible/breakOnVerse"), true).toBool();

    auto makeSlide = [&label](const QStringList &verses, const QString &referenceText) {
        Slide slide;
        slide.kind = SlideKind::scripture;
        slide.reference = referenceText;
        slide.translation = label;
        slide.verses = verses;
        return slide;
    };
    QList<Slide> slides;
    if (kept.size() < 2 || !breakOnVerse) {
        QStringList lines;
        for (const auto &pair : kept)
            lines.append(pair.second);
        const QString text = kept.size() < 2 || mode != QLatin1String("none") ? ref : QString();
        slides.append(makeSlide(lines, text));
    } else {
        for (int i = 0; i < kept.size(); ++i) {
            QString text;
            if (mode == QLatin1String("each"))
                text = QStringLiteral("%1 %2:%3")
                               .arg(reference.book)
                               .arg(reference.chapter)
                               .arg(kept.at(i).first);
            else if (mode == QLatin1String("last") && i == kept.size() - 1)
                text = ref;
            slides.append(makeSlide({kept.at(i).second}, text));
        }
    }
    return splitScriptureSlides(slides, parseReferenceMode(mode, true), ref,
                                [] { return newId(); });
}

QString DetectionController::followedTranslation(QString *tabOut) const
{
    const QString tab
            = QSettings().value(QStringLiteral("bible/place/translation")).toString().toLower();
    if (tabOut)
        *tabOut = tab;
    if (tab.isEmpty())
        return QString();
    QString target = tab;
    if (BibleService *shell = shellBible(); shell && shell->onlineIds.contains(tab)) {
        QString language = shell->onlineEntries.value(tab).language;
        for (const TranslationInfo &info : std::as_const(shell->catalogue)) {
            if (info.id == tab && !info.language.isEmpty())
                language = info.language;
        }
        target = freeTranslationForLanguage(language);
    }
    return target;
}

void DetectionController::followBibleTranslation()
{
    QString tab;
    const QString target = followedTranslation(&tab);
    if (tab.isEmpty())
        return;
    BibleService &b = bible();
    if (target.isEmpty() || b.currentTranslation == target)
        return;
    if (!b.setTranslation(target))
        return;
    // The recogniser's domain model holds the translation's verses.
    if (m_listening)
        updateSpeechBias();
    if (target == tab)
        writeDetectionLog(QStringLiteral("bible: detection follows the Bible tab's version (%1)")
                                  .arg(target));
    else
        writeDetectionLog(QStringLiteral("bible: %1 is licensed; detection matches against %2")
                                  .arg(tab, target));
}

QString DetectionController::screenTranslation() const
{
    const QString tab
            = QSettings().value(QStringLiteral("bible/place/translation")).toString().toLower();
    if (tab.isEmpty())
        return QString();
    BibleService *shell = shellBible();
    return shell && shell->onlineIds.contains(tab) ? tab : QString();
}

QString DetectionController::detectionVerseText(const BibleReference &reference)
{
    BibleService &b = bible();
    const QString id = b.currentTranslation;
    const auto [first, last] = verseRange(reference);
    QStringList texts;
    for (int v = first; v <= last; ++v) {
        const QString text = b.verseTextIn(id, reference.book, reference.chapter, v);
        if (!text.isEmpty())
            texts.append(text);
    }
    return texts.join(QLatin1Char(' '));
}

QString DetectionController::screenVerse(const QString &book, int chapter, int verse)
{
    const QString screen = screenTranslation();
    if (screen.isEmpty())
        return bible().verseTextIn(bible().currentTranslation, book, chapter, verse);
    BibleService *shell = shellBible();
    return shell ? shell->verseTextIn(screen, book, chapter, verse) : QString();
}

QString DetectionController::screenVerseText(const BibleReference &reference)
{
    if (screenTranslation().isEmpty())
        return detectionVerseText(reference);
    const auto [first, last] = verseRange(reference);
    QStringList texts;
    for (int v = first; v <= last; ++v) {
        const QString text = screenVerse(reference.book, reference.chapter, v);
        if (text.isEmpty())
            return QString();
        texts.append(text);
    }
    return texts.join(QLatin1Char(' '));
}

bool DetectionController::waitForScreenWords(const BibleReference &reference,
                                             std::function<void(bool)> take)
{
    const QString screen = screenTranslation();
    if (screen.isEmpty() || !screenVerseText(reference).isEmpty())
        return false;
    BibleService *shell = shellBible();
    const int generation = ++m_screenWaitGeneration;
    const QDateTime started = now();
    writeDetectionLog(QStringLiteral("bible: %1 found in %2; fetching %3 %4 %5")
                              .arg(reference.toString(), bible().currentTranslation.toUpper(),
                                   screen.toUpper(), reference.book)
                              .arg(reference.chapter));
    const QPointer<DetectionController> self(this);
    auto continuation = [self, generation, started, screen, reference, take]() {
        if (!self)
            return;
        const bool stale = generation != self->m_screenWaitGeneration
                           || self->screenTranslation() != screen
                           || started.msecsTo(self->now()) > 8000;
        if (stale) {
            writeDetectionLog(
                    QStringLiteral("bible: %1 in %2 came too late or was overtaken, dropped")
                            .arg(reference.toString(), screen.toUpper()));
            return;
        }
        take(!self->screenVerseText(reference).isEmpty());
    };
    if (shell && shell->hasChapter(screen, reference.book, reference.chapter))
        QTimer::singleShot(0, this, continuation);
    else if (shell && m_chapterFetcher)
        m_chapterFetcher(shell, screen, reference.book, reference.chapter, this, continuation);
    return true;
}

void DetectionController::offerScreenFallback(const QString &heard, const BibleReference &reference)
{
    const QString screen = screenTranslation().toUpper();
    const QString shownIn = bible().currentTranslation.toUpper();
    const QString ref = reference.toString();
    writeReferenceDiagnostics(
            heard, ref, QStringLiteral("%1 couldn't load: offered in %2").arg(screen, shownIn));
    VerseHit hit;
    hit.book = reference.book;
    hit.chapter = reference.chapter;
    hit.verse = reference.verse.value_or(1);
    hit.text = detectionVerseText(reference);
    hit.score = 0.7;
    hit.shownIn = shownIn;
    hit.unavailableIn = screen;
    Q_EMIT scriptureHeard(ref, false);
    Q_EMIT verseSuggestions({hit});
}

bool namesNewReference(const QString &previousLine, const QString &line)
{
    const QList<BibleReference> now = parseBibleReferences(line);
    if (now.isEmpty())
        return false;
    const QList<BibleReference> before = parseBibleReferences(previousLine);
    if (before.isEmpty())
        return true;
    const BibleReference &a = before.first();
    const BibleReference &b = now.first();
    return !(a.book == b.book && a.chapter == b.chapter && a.verse == b.verse);
}

} // namespace qiv
