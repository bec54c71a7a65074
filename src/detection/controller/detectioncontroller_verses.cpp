// Verses read aloud without being named: the verse indexes built at start, the word-for-word
// match that takes or offers such a verse (also from another local translation), and the
// keyword verse search of a heard line.

#include "bible/bibleservice.h"
#include <QElapsedTimer>
#include "detection/controller/detectioncontroller.h"
#include "detection/controller/detectionlog.h"
#include "detection/controller/scripturecuelookup.h"
#include "detection/controller/versequery.h"
#include "engine/revozoruvengine.h"
#include "scripture/bookmentions.h"
#include "scripture/readingintent.h"
#include "scripture/spokennumbers.h"
#include "scripture/spokentext.h"
#include "speech/audiosceneclassifier.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QThreadPool>

#include <future>

namespace qiv {

namespace {

bool verseSuggestionsOn()
{
    return QSettings().value(QStringLiteral("detection/verseSuggestions"), true).toBool();
}

// The share of a verse read that takes it without words announcing a reading.
constexpr double kTakenVerseShare = 0.6;

// Heard words known as one verse's: five words in a row (three runs), two of the runs held by
// no more than 64 verses, all of them held together by that verse alone of the translation.
constexpr int kChainRuns = 3;
constexpr int kChainUncommonRuns = 2;
// How long such words wait for more of the same reading.
constexpr qint64 kReadingChainMs = 20000;
// Words of a verse further on, up to this many verses on, are the same reading when no more
// time passed than reading the verses between takes, a verse at most this long.
constexpr int kFarChainVerses = 4;
constexpr qint64 kVerseReadMs = 10000;
// A run held by more verses than this is common wording.
constexpr quint32 kUncommonVerses = 64;
// A run of three words that no more verses hold singles a verse out of a few.
constexpr quint32 kFewVerses = 3;
// The line before that is heard with a line when it ended within this.
constexpr qint64 kJoinedLinesMs = 5000;

bool accepted(const std::optional<VerbatimMatch> &match)
{
    return match && match->matchedRuns >= 3 && match->heardShare >= 0.5;
}

// The line, or, when it holds too little of a verse to take it, the line with up to three
// lines before it (a verse the recogniser heard in pieces) when they hold most of one; then the
// whole window.
std::optional<VerbatimMatch> bestAccepted(const VerbatimVerseIndex &index, const QString &line,
                                          const QStringList &recent, const QSet<QString> &books)
{
    if (index.runs.isEmpty())
        return std::nullopt;
    const std::optional<VerbatimMatch> match = index.bestVerse(line, books);
    if (accepted(match) && match->verseShare >= kTakenVerseShare)
        return match;
    const bool lineIsLast = !recent.isEmpty() && recent.last() == line;
    for (qsizetype lines = 2; lineIsLast && lines <= 4 && lines < recent.size(); ++lines) {
        const std::optional<VerbatimMatch> pieces
                = index.bestVerse(recent.mid(recent.size() - lines).join(QLatin1Char(' ')), books);
        if (!accepted(pieces) || pieces->verseShare < kTakenVerseShare)
            continue;
        const auto sameVerse = [&pieces](const std::optional<VerbatimMatch> &other) {
            return other && other->book == pieces->book && other->chapter == pieces->chapter
                   && other->verse == pieces->verse;
        };
        // A verse the line itself is part of is never passed over for the one before it, and
        // the lines before alone, already heard as that verse, give it no second time.
        if (accepted(match) && !sameVerse(match))
            continue;
        const std::optional<VerbatimMatch> before = index.bestVerse(
                recent.mid(recent.size() - lines, lines - 1).join(QLatin1Char(' ')), books);
        if (accepted(before) && before->verseShare >= kTakenVerseShare && sameVerse(before))
            continue;
        return pieces;
    }
    if (accepted(match))
        return match;
    const std::optional<VerbatimMatch> window
            = index.bestVerse(recent.join(QLatin1Char(' ')), books);
    return accepted(window) ? window : std::nullopt;
}

QString punctuationTrimmed(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).isPunct())
        ++begin;
    while (end > begin && text.at(end - 1).isPunct())
        --end;
    return text.mid(begin, end - begin);
}

// Whether every word of the line that the verse holds lies in a run of three words of the line
// that more than a few verses hold: a stock phrase ("through jesus christ our lord", in ten
// verses), which the verse may hold in another order ("through our lord jesus christ"), no sign
// of this verse among them. `beside` has the line's words outside such runs, unless the verse
// holds a run that only a few verses hold.
bool sharesOnlyStockPhrases(const QString &line, const QString &verseText,
                            const VerbatimVerseIndex &index, QString *beside = nullptr)
{
    const QStringList words = VerbatimVerseIndex::words(line);
    const QList<quint64> runs = VerbatimVerseIndex::runIds(words);
    const QSet<quint64> verseRuns = VerbatimVerseIndex::runSet(verseText);
    QList<bool> stock(words.size(), false);
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const auto [first, last] = index.runRange(runs.at(i));
        if (last - first <= kFewVerses) {
            if (verseRuns.contains(runs.at(i)))
                return false;
            continue;
        }
        for (qsizetype w = i; w < std::min<qsizetype>(i + 3, words.size()); ++w)
            stock[w] = true;
    }
    QStringList outside;
    for (qsizetype w = 0; w < words.size(); ++w) {
        if (!stock.at(w))
            outside.append(words.at(w));
    }
    if (beside)
        *beside = outside.join(QLatin1Char(' '));
    const QSet<QString> verseWords = verseQueryWords(verseText);
    for (const QString &word : std::as_const(outside)) {
        for (const QString &query : verseQueryWords(word))
            if (verseWords.contains(query))
                return false;
    }
    return true;
}

// Whether the words a verse shares with a heard line are too common to tell it from others: two
// words, not both uncommon, or three with none uncommon ("yea though i live" is Leviticus 25:35
// too). A word held by more than one verse in 200, and by more than one, is common.
bool sharesOnlyCommonWords(const QString &line, const QString &verseText,
                           const VerseTextIndex &index)
{
    const QStringList inVerse = verseTokens(verseText);
    const QSet<QString> verseWords(inVerse.cbegin(), inVerse.cend());
    const qsizetype commonFrom = std::max<qsizetype>(2, index.verses.size() / 200 + 1);
    QSet<QString> shared;
    int uncommon = 0;
    for (const QString &token : verseTokens(line)) {
        if (!verseWords.contains(token) || parseSpokenNumber(token) || shared.contains(token))
            continue;
        shared.insert(token);
        const auto found = index.terms.constFind(token);
        if (found != index.terms.cend() && found->size() < commonFrom)
            ++uncommon;
    }
    if (shared.size() >= 4)
        return false;
    if (shared.size() == 3)
        return uncommon == 0;
    return uncommon < shared.size();
}

// The words of a heard line that a verse holds, numbers and stop words left out.
QSet<QString> sharedWords(const QString &line, const QString &verseText)
{
    const QSet<QString> inVerse = verseQueryWords(verseText);
    QSet<QString> shared = verseQueryWords(line);
    shared.intersect(inVerse);
    return shared;
}

// Two words side by side in a text, neither a stop word nor a number ("upper room").
QSet<QString> wordPairs(const QString &text)
{
    const QStringList words = VerbatimVerseIndex::words(text);
    const QSet<QString> &stop = verseQueryStopWords();
    const auto plain = [&stop](const QString &word) {
        return !stop.contains(word) && !parseSpokenNumber(word);
    };
    QSet<QString> pairs;
    for (qsizetype i = 1; i < words.size(); ++i) {
        if (plain(words.at(i - 1)) && plain(words.at(i)))
            pairs.insert(words.at(i - 1) + QLatin1Char(' ') + words.at(i));
    }
    return pairs;
}

// Another verse of the index than `hit` (of `books`, when any) holding every word of `words`
// that the index keeps ("his" it does not): its position, or -1.
qsizetype otherVerseHolding(const VerseTextIndex &index, const VerseHit &hit,
                            const QSet<QString> &words, const QSet<QString> &books)
{
    QList<const QList<quint32> *> lists;
    for (const QString &word : words) {
        if (const auto found = index.terms.constFind(word); found != index.terms.cend())
            lists.append(&*found);
    }
    if (lists.isEmpty())
        return -1;
    std::sort(lists.begin(), lists.end(),
              [](const auto *a, const auto *b) { return a->size() < b->size(); });
    for (const quint32 position : *lists.first()) {
        const Verse &verse = index.verses.at(position);
        if ((verse.book == hit.book && verse.chapter == hit.chapter && verse.verse == hit.verse)
            || (!books.isEmpty() && !books.contains(verse.book)))
            continue;
        if (std::all_of(lists.cbegin() + 1, lists.cend(), [position](const auto *list) {
                return std::binary_search(list->cbegin(), list->cend(), position);
            }))
            return position;
    }
    return -1;
}

// The keyword hits that single out their verse: not one whose words shared with the line
// another verse holds as well ("upper room" is Mark 14:15, Luke 22:12 and Acts 1:13), a hit or
// one the floor left out (of the books searched), nor, beside a verse that holds three of the
// line's words in their order, or two of its words side by side, one that holds none so. A
// stretch of the line that only one verse holds word for word (`unique`: "if we confess our
// sins") singles that verse out, though another holds its few uncommon words.
QList<VerseHit> singledOut(const QString &line, const QList<VerseHit> &hits,
                           const VerseTextIndex &index, const QSet<QString> &books,
                           const QList<VerbatimChain> &unique)
{
    const QSet<quint64> lineRuns = VerbatimVerseIndex::runSet(line);
    const QSet<QString> linePairs = wordPairs(line);
    QList<QSet<QString>> shared;
    QList<bool> inOrder;
    bool anyInOrder = false;
    for (const VerseHit &hit : hits) {
        shared.append(sharedWords(line, hit.text));
        inOrder.append(VerbatimVerseIndex::runSet(hit.text).intersects(lineRuns)
                       || wordPairs(hit.text).intersects(linePairs));
        anyInOrder = anyInOrder || inOrder.last();
    }
    QList<VerseHit> kept;
    for (qsizetype i = 0; i < hits.size(); ++i) {
        const VerseHit &hit = hits.at(i);
        const bool heardWordForWord
                = std::any_of(unique.cbegin(), unique.cend(), [&hit](const VerbatimChain &chain) {
                      return chain.source.isEmpty() && chain.book == hit.book
                             && chain.chapter == hit.chapter && chain.verse == hit.verse;
                  });
        qsizetype alike = -1;
        for (qsizetype j = 0; j < hits.size() && alike < 0 && !heardWordForWord; ++j) {
            if (j != i && shared.at(i).size() <= shared.at(j).size()
                && shared.at(j).contains(shared.at(i)))
                alike = j;
        }
        const qsizetype elsewhere = alike < 0 && !heardWordForWord
                                            ? otherVerseHolding(index, hit, shared.at(i), books)
                                            : -1;
        if (alike >= 0 || elsewhere >= 0) {
            const Verse other = alike >= 0
                                        ? Verse{hits.at(alike).book, hits.at(alike).chapter,
                                                hits.at(alike).verse, QString()}
                                        : index.verses.at(elsewhere);
            writeDetectionLog(QStringLiteral("scripture: %1 %2:%3 shares no word with \"%4\" "
                                             "that %5 %6:%7 lacks, not suggested")
                                      .arg(hit.book)
                                      .arg(hit.chapter)
                                      .arg(hit.verse)
                                      .arg(line, other.book)
                                      .arg(other.chapter)
                                      .arg(other.verse));
            continue;
        }
        if (anyInOrder && !inOrder.at(i)) {
            writeDetectionLog(QStringLiteral("scripture: %1 %2:%3 holds none of \"%4\" in its "
                                             "order beside a verse that does, not suggested")
                                      .arg(hit.book)
                                      .arg(hit.chapter)
                                      .arg(hit.verse)
                                      .arg(line));
            continue;
        }
        kept.append(hit);
    }
    return kept;
}

} // namespace

const QSet<QString> &verseQueryStopWords()
{
    static const QSet<QString> words = [] {
        const char *const list[] = {
                "a",     "an",    "the",   "and",   "or",    "but",   "so",     "if",
                "then",  "than",  "that",  "this",  "these", "those", "is",     "are",
                "was",   "were",  "be",    "been",  "am",    "do",    "does",   "did",
                "have",  "has",   "had",   "will",  "would", "shall", "should", "can",
                "could", "may",   "might", "must",  "of",    "in",    "on",     "at",
                "to",    "for",   "with",  "by",    "from",  "as",    "it",     "its",
                "i",     "you",   "he",    "she",   "we",    "they",  "me",     "him",
                "her",   "us",    "them",  "my",    "your",  "our",   "their",  "there",
                "here",  "not",   "no",    "yes",   "now",   "just",  "know",   "like",
                "well",  "okay",  "right", "all",   "up",    "out",   "about"};
        QSet<QString> set;
        for (const char *word : list)
            set.insert(QString::fromLatin1(word));
        return set;
    }();
    return words;
}

QSet<QString> verseQueryWords(const QString &text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QSet<QString> result;
    const QSet<QString> &stop = verseQueryStopWords();
    for (const QString &part : text.split(space, Qt::SkipEmptyParts)) {
        if (parseSpokenNumber(punctuationTrimmed(normalizeSpokenReference(part))))
            continue;
        QString run;
        const QString lower = part.toLower();
        for (qsizetype i = 0; i <= lower.size(); ++i) {
            if (i < lower.size() && lower.at(i).isLetterOrNumber()) {
                run.append(lower.at(i));
                continue;
            }
            if (run.size() >= 2 && !stop.contains(run))
                result.insert(run);
            run.clear();
        }
    }
    return result;
}

VerbatimVerseIndex buildOtherVersionsIndex(const BibleService &library,
                                           const QStringList &translationIds)
{
    VerbatimVerseIndexBuilder builder;
    for (const QString &id : translationIds) {
        const QList<Verse> verses = library.allVerses(id);
        if (!verses.isEmpty())
            builder.addVerses(id, verses, false);
    }
    return builder.finish();
}

void DetectionController::dropVerseIndexes()
{
    // The next start builds them again; a build of the other versions still running is let
    // go when it comes.
    m_verseTextIndex = VerseTextIndex();
    m_verseWordIndex = VerbatimVerseIndex();
    m_verseWordTranslation.clear();
    m_otherVersionsIndex = VerbatimVerseIndex();
    m_otherVersionsTranslation.clear();
    ++m_otherVersionsGeneration;
}

void DetectionController::ensureVerseIndexes()
{
    assertGuiThread();
    if (!m_verseBuild.valid())
        return;
    BuiltVerseIndexes built = m_verseBuild.get();
    if (built.text) {
        m_verseTextIndex = std::move(*built.text);
        writeDetectionLog(QStringLiteral("verse index: %1 verses of %2")
                                  .arg(m_verseTextIndex.verses.size())
                                  .arg(m_verseTextIndex.translation));
    }
    if (built.words) {
        m_verseWordIndex = std::move(*built.words);
        m_verseWordTranslation = built.translation;
        writeDetectionLog(QStringLiteral("word-for-word index: %1 runs of %2")
                                  .arg(m_verseWordIndex.runs.size())
                                  .arg(built.translation));
    }
}

void DetectionController::buildVerseIndexes(bool wait)
{
    assertGuiThread();
    ensureVerseIndexes(); // one build at a time
    followBibleTranslation();
    BibleService &b = bible();
    const QString id = b.currentTranslation;
    const bool suggestions = verseSuggestionsOn();

    // Both indexes are built on a worker from a copy of the library.
    const bool words = m_verseWordTranslation != id;
    const bool text = suggestions && m_verseTextIndex.translation != id;
    if (words || text) {
        const QPointer<DetectionController> self(this);
        m_verseBuild = std::async(std::launch::async, [self, library = BibleService(b), id, words,
                                                        text]() mutable {
            BuiltVerseIndexes built;
            built.translation = id;
            if (words) {
                QList<Verse> verses;
                for (const BibleBook &book : std::as_const(library.books)) {
                    for (int chapter = 1; chapter <= book.chapters; ++chapter) {
                        const int count = library.verseCount(book.name, chapter);
                        for (int verse = 1; verse <= count; ++verse) {
                            // The lookup that gives nothing for a missing verse, never a
                            // placeholder.
                            const QString line = library.verseTextIn(id, book.name, chapter, verse);
                            if (!line.isEmpty())
                                verses.append({book.name, chapter, verse, line});
                        }
                    }
                }
                VerbatimVerseIndexBuilder builder;
                builder.addVerses(QString(), verses, true);
                built.words = builder.finish();
            }
            if (text) {
                built.text.emplace();
                built.text->build(library);
            }
            if (QCoreApplication *app = QCoreApplication::instance()) {
                QMetaObject::invokeMethod(
                        app, [self] { if (self) self->ensureVerseIndexes(); },
                        Qt::QueuedConnection);
            }
            return built;
        });
        if (wait)
            ensureVerseIndexes();
    }

    if (!suggestions || b.onlineIds.contains(id) || m_otherVersionsTranslation == id)
        return;
    BibleService *shell = shellBible();
    QStringList others;
    for (const TranslationInfo &info : std::as_const(b.catalogue)) {
        if (info.id == id || b.onlineIds.contains(info.id)
            || (shell && shell->onlineIds.contains(info.id)))
            continue;
        others.append(info.id);
    }
    const int generation = ++m_otherVersionsGeneration;
    m_otherVersionsTranslation = id;
    const QPointer<DetectionController> self(this);
    // A pool task that waits for a free thread; it touches nothing of the controller.
    QThreadPool::globalInstance()->start([self, generation, library = BibleService(b), others] {
        VerbatimVerseIndex index = buildOtherVersionsIndex(library, others);
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return; // the program is closing
        QMetaObject::invokeMethod(
                app,
                [self, generation, index = std::move(index)]() mutable {
                    if (!self || self->m_otherVersionsGeneration != generation)
                        return;
                    self->m_otherVersionsIndex = std::move(index);
                    writeDetectionLog(
                            QStringLiteral("other versions: %1, %2 runs")
                                    .arg(self->m_otherVersionsIndex.sources.join(QLatin1Char(',')))
                                    .arg(self->m_otherVersionsIndex.runs.size()));
                },
                Qt::QueuedConnection);
    });
}

std::optional<BibleReference> DetectionController::readingByWords(
        const QString &line, bool running, std::optional<BibleReference> *inLivePassage)
{
    // Sung words are a hymn's; a hymn quoting a verse is no reading.
    if (m_heardScene == AudioScene::worshipMusic)
        return std::nullopt;
    const QDateTime t = now();
    m_readingChains.removeIf([&t](const std::pair<VerbatimChain, QDateTime> &heard) {
        return heard.second.msecsTo(t) > kFarChainVerses * kVerseReadMs;
    });
    // The line heard with the one before it when that came within a pause: the recogniser
    // gives a verse read aloud in pieces of a few words, too few to hold a stretch alone.
    const qsizetype lines = m_recentLines.size();
    const bool lineIsLast = !running && lines > 0 && m_recentLines.last().first == line;
    const qsizetype previous = running ? lines - 1 : (lineIsLast ? lines - 2 : -1);
    QString heard = line;
    int lineRunsFrom = 0; // the first run that holds a word of the line itself
    if (previous >= 0 && m_recentLines.at(previous).second.msecsTo(t) <= kJoinedLinesMs) {
        const QString &before = m_recentLines.at(previous).first;
        heard = before + QLatin1Char(' ') + line;
        lineRunsFrom = int(std::max<qsizetype>(0, VerbatimVerseIndex::words(before).size() - 2));
    }
    const auto chainsOf = [&](const VerbatimVerseIndex &index, int minRuns = kChainRuns,
                              int minUncommon = kChainUncommonRuns) {
        QList<VerbatimChain> found = index.uniqueChains(heard, minRuns, minUncommon);
        found.removeIf([lineRunsFrom](const VerbatimChain &chain) {
            return chain.firstRun + chain.runs <= lineRunsFrom;
        });
        return found;
    };
    QList<VerbatimChain> chains = chainsOf(m_verseWordIndex);
    if (chains.isEmpty())
        chains = chainsOf(m_otherVersionsIndex);
    // After a chapter was announced, its verses lost, three words in a row of an ended line
    // that one verse of the whole translation holds and no other are enough when that verse
    // is of the chapter.
    if (chains.isEmpty() && !running
        && chapterAnnounced(m_announcedChapter.book, m_announcedChapter.chapter)) {
        for (const VerbatimChain &chain : chainsOf(m_verseWordIndex, 1, 1)) {
            if (chain.book == m_announcedChapter.book
                && chain.chapter == m_announcedChapter.chapter)
                chains.append(chain);
        }
    }
    // So are they, for a verse after one whose stretch was heard: the reading's chapter is
    // known from it ("of thy hired servants" after "how many hired servants ...").
    if (chains.isEmpty() && !running) {
        for (const VerbatimChain &chain : chainsOf(m_verseWordIndex, 1, 1)) {
            const bool after = std::any_of(
                    m_readingChains.cbegin(), m_readingChains.cend(), [&chain](const auto &held) {
                        return held.first.source.isEmpty() && held.first.book == chain.book
                               && held.first.chapter == chain.chapter
                               && held.first.verse < chain.verse;
                    });
            if (after)
                chains.append(chain);
        }
    }

    // A running line is tried again as it grows: its stretches are kept only when they put the
    // reading up; the ended line judges them otherwise.
    QList<std::pair<VerbatimChain, QDateTime>> kept = m_readingChains;
    QStringList logged;
    std::optional<BibleReference> found;
    int foundBefore = 0;
    const qsizetype before = kept.size();
    for (const VerbatimChain &chain : std::as_const(chains)) {
        const QSet<quint64> runs(chain.runIds.cbegin(), chain.runIds.cend());
        bool heardAgain = false;
        qsizetype continued = -1;
        std::optional<int> earlier;
        // Only the stretches heard before: words of a verse said once in a sentence are no
        // reading, however many of them there are and over however many lines they came.
        for (qsizetype i = 0; i < before; ++i) {
            const VerbatimChain &old = kept.at(i).first;
            // Words of a verse three or four on, heard as long after as reading to it takes:
            // the verses between garbled, the reading went on.
            if (const qint64 age = kept.at(i).second.msecsTo(t); age > kReadingChainMs) {
                const int on = chain.verse - old.verse;
                if (!earlier && old.book == chain.book && old.chapter == chain.chapter && on > 2
                    && on <= kFarChainVerses && age <= on * kVerseReadMs
                    && old.source == chain.source)
                    earlier = old.verse;
                continue;
            }
            if (runs.intersects(QSet<quint64>(old.runIds.cbegin(), old.runIds.cend()))) {
                const bool sameVerse = old.book == chain.book && old.chapter == chain.chapter
                                       && old.verse == chain.verse && old.source == chain.source;
                if (sameVerse && continued < 0)
                    continued = i;
                else
                    heardAgain = true;
                continue;
            }
            if (old.book == chain.book && old.chapter == chain.chapter && old.verse <= chain.verse
                && chain.verse - old.verse <= 2)
                earlier = old.verse;
        }
        if (heardAgain)
            continue;
        if (continued >= 0) {
            // The same stretch going on into this line: one saying, not a second.
            VerbatimChain &old = kept[continued].first;
            for (const quint64 run : chain.runIds) {
                if (!old.runIds.contains(run))
                    old.runIds.append(run);
            }
            old.runs = int(old.runIds.size());
            kept[continued].second = t;
            continue;
        }
        if (!earlier)
            earlier = readBefore(chain, running);
        // A verse of a range just announced, its chapter lost, or of a chapter just announced,
        // its verses lost: the reading, read from there.
        if (!earlier && (rangeHolds(chain.verse) || chapterAnnounced(chain.book, chain.chapter)))
            earlier = 0;
        kept.append({chain, t});
        const BibleReference reference{chain.book, chain.chapter, chain.verse, std::nullopt};
        logged.append(QStringLiteral("scripture: %1 words heard that only %2 holds%3")
                              .arg(chain.runs + 2)
                              .arg(reference.toString(),
                                   chain.source.isEmpty()
                                           ? QString()
                                           : QStringLiteral(" in ") + chain.source.toUpper()));
        if (earlier && !found) {
            found = reference;
            foundBefore = *earlier;
        }
    }
    // A first verse, its announcement lost, read in pieces: nothing before it to carry it on.
    if (!found && !running) {
        found = readInStretches(heard, lineRunsFrom);
        if (found)
            foundBefore = -1;
    }
    if (found && livePassageSlide(*found) >= 0) {
        if (inLivePassage && !running && foundBefore >= 0) {
            *inLivePassage = found;
            m_inLivePassageAfter = foundBefore;
        }
        found.reset();
    }
    // A verse of that chapter already on Program: the reading is being followed.
    if (found && m_engine) {
        const int live = m_live->cueIndex();
        if (live >= 0 && live < m_engine->runningOrder().cues().size()) {
            const std::optional<scripturelookup::SlideVerse> shown
                    = scripturelookup::lastVerseOnSlide(m_engine->runningOrder().cues().at(live),
                                                        m_live->slideIndex());
            if (shown && shown->book == found->book && shown->chapter == found->chapter
                && !readsOnPastLiveCue(*found))
                found.reset();
        }
    }
    // Three words in order that only a verse at the one on Program holds, heard after a line
    // that read as another passage named: the reader is still in it, so that line was its
    // words misheard.
    if (!running && m_otherPassageNamedAt.isValid() && m_otherPassageNamedAt < t) {
        const std::optional<scripturelookup::SlideVerse> shown = verseOnProgram();
        for (const VerbatimChain &chain : chainsOf(m_verseWordIndex, 1, 1)) {
            if (!shown || chain.book != shown->book || chain.chapter != shown->chapter
                || chain.verse < shown->verse - 1 || chain.verse > shown->verse + 2)
                continue;
            writeDetectionLog(QStringLiteral("scripture: words of %1 %2:%3 heard after it, "
                                             "%1 %2 is still being read")
                                      .arg(chain.book)
                                      .arg(chain.chapter)
                                      .arg(chain.verse));
            m_otherPassageNamedAt = QDateTime();
            break;
        }
    }
    // The running line puts up only a verse begun after words of a verse before it.
    if (running && !(found && foundBefore < *found->verse))
        return std::nullopt;
    m_readingChains = kept;
    for (const QString &text : std::as_const(logged))
        writeDetectionLog(text);
    if (found)
        m_readingChainBefore = foundBefore;
    return found;
}

std::optional<int> DetectionController::readBefore(const VerbatimChain &chain, bool running)
{
    // Earlier words of the reading may be held by more than one verse ("whosoever believeth in
    // him should not perish" is John 3:15 and 3:16), or heard too changed to be any one's.
    constexpr int kEarlierRuns = 3;
    const QDateTime t = now();
    // A verse of the two before suggested from its words in a line before this one: the
    // reading's earlier words, heard too changed to hold three runs.
    if (const std::optional<int> suggested = suggestedJustBefore(
                {chain.book, chain.chapter, chain.verse, std::nullopt}))
        return suggested;
    QStringList texts;
    // The ended lines before this one; a running line is not among them yet.
    const qsizetype count = running ? m_recentLines.size() : m_recentLines.size() - 1;
    for (qsizetype i = 0; i < count; ++i) {
        if (m_recentLines.at(i).second.msecsTo(t) <= kReadingChainMs)
            texts.append(m_recentLines.at(i).first);
    }
    if (texts.isEmpty())
        return std::nullopt;
    const QString earlierText = texts.join(QLatin1Char(' '));
    const QSet<quint64> heard = VerbatimVerseIndex::runSet(earlierText);
    const QString source = chain.source.isEmpty() ? bible().currentTranslation : chain.source;
    for (int verse = std::max(1, chain.verse - 2); verse < chain.verse; ++verse) {
        const QSet<quint64> runs = VerbatimVerseIndex::runSet(
                bible().verseTextIn(source, chain.book, chain.chapter, verse));
        if (qsizetype(QSet<quint64>(runs).intersect(heard).size()) >= kEarlierRuns)
            return verse;
    }
    return uncommonWordsBefore(chain, earlierText);
}

std::optional<int> DetectionController::uncommonWordsBefore(const VerbatimChain &chain,
                                                            const QString &earlier)
{
    // Words of the two verses before, each held by fewer than one verse in 200, two of them
    // heard in the order they are read ("and to his journey" ... "with riotous to"): the
    // reading's earlier words, too changed to hold runs. A word the verse itself holds may be
    // its own.
    const VerseTextIndex &index = m_verseTextIndex;
    if (index.verses.isEmpty() || (!chain.source.isEmpty() && chain.source != index.translation))
        return std::nullopt;
    const qsizetype commonFrom = std::max<qsizetype>(2, index.verses.size() / 200 + 1);
    const QString source = chain.source.isEmpty() ? bible().currentTranslation : chain.source;
    const QStringList own = verseTokens(
            bible().verseTextIn(source, chain.book, chain.chapter, chain.verse));
    QStringList before; // the words of the two verses, in order
    QList<int> verseOf;
    for (int verse = std::max(1, chain.verse - 2); verse < chain.verse; ++verse) {
        for (const QString &token :
             verseTokens(bible().verseTextIn(source, chain.book, chain.chapter, verse))) {
            before.append(token);
            verseOf.append(verse);
        }
    }
    qsizetype position = -1;
    int matched = 0, last = 0;
    QSet<QString> seen;
    for (const QString &token : verseTokens(earlier)) {
        if (seen.contains(token) || own.contains(token) || parseSpokenNumber(token))
            continue;
        const auto found = index.terms.constFind(token);
        if (found == index.terms.cend() || found->size() >= commonFrom)
            continue;
        const qsizetype at = before.indexOf(token, position + 1);
        if (at < 0)
            continue;
        seen.insert(token);
        position = at;
        last = verseOf.at(at);
        ++matched;
    }
    if (matched < 2)
        return std::nullopt;
    return last;
}

std::optional<int> DetectionController::suggestedJustBefore(const BibleReference &reference) const
{
    const QDateTime t = now();
    std::optional<int> suggested;
    for (const auto &[verse, at] : std::as_const(m_versesSuggested)) {
        if (at.msecsTo(t) <= kReadingChainMs && at < t && verse.book == reference.book
            && verse.chapter == reference.chapter && verse.verse < reference.verse
            && *verse.verse >= *reference.verse - 2)
            suggested = std::max(suggested.value_or(0), *verse.verse);
    }
    return suggested;
}

std::optional<BibleReference> DetectionController::readInStretches(const QString &heard,
                                                                   int lineRunsFrom)
{
    const QDateTime t = now();
    m_readingPieces.removeIf([&t](const ReadingPiece &piece) {
        return piece.at.msecsTo(t) > kReadingChainMs;
    });
    const QList<quint64> heardRuns = VerbatimVerseIndex::runIds(VerbatimVerseIndex::words(heard));
    const QSet<quint64> heardSet(heardRuns.cbegin(), heardRuns.cend());
    std::optional<BibleReference> found;
    for (const ReadingPiece &piece : std::as_const(m_readingPieces)) {
        const VerbatimChain &chain = piece.chain;
        // The same stretch going on into this text, or heard again: one saying, not two.
        if (piece.runs.intersects(heardSet))
            continue;
        const QString source = chain.source.isEmpty() ? bible().currentTranslation : chain.source;
        const QString text = bible().verseTextIn(source, chain.book, chain.chapter, chain.verse);
        if (!lineEndsVerse(heard, text))
            continue;
        const QList<quint64> verseRuns = VerbatimVerseIndex::runIds(VerbatimVerseIndex::words(text));
        qsizetype pieceEnd = -1;
        for (qsizetype i = 0; i < verseRuns.size(); ++i) {
            if (piece.runs.contains(verseRuns.at(i)))
                pieceEnd = i;
        }
        if (pieceEnd < 0)
            continue;
        // Every line heard between holds two words in a row of the verse: no sentence of a
        // sermon came between the stretches.
        const QStringList verseWords = VerbatimVerseIndex::words(text);
        QSet<QString> pairs;
        for (qsizetype i = 0; i + 1 < verseWords.size(); ++i)
            pairs.insert(verseWords.at(i) + QLatin1Char(' ') + verseWords.at(i + 1));
        bool between = true;
        for (qsizetype i = 0; between && i + 1 < m_recentLines.size(); ++i) {
            if (m_recentLines.at(i).second <= piece.at)
                continue;
            const QStringList lineWords = VerbatimVerseIndex::words(m_recentLines.at(i).first);
            bool holds = false;
            for (qsizetype w = 0; !holds && w + 1 < lineWords.size(); ++w)
                holds = pairs.contains(lineWords.at(w) + QLatin1Char(' ') + lineWords.at(w + 1));
            between = holds;
        }
        if (!between)
            continue;
        // A run of the line's own words that the verse holds after the earlier stretch and
        // few other verses of the index hold.
        const VerbatimVerseIndex &index
                = chain.source.isEmpty() ? m_verseWordIndex : m_otherVersionsIndex;
        bool later = false;
        for (qsizetype i = std::max(0, lineRunsFrom); i < heardRuns.size() && !later; ++i) {
            if (verseRuns.indexOf(heardRuns.at(i), pieceEnd + 1) < 0)
                continue;
            const auto [first, last] = index.runRange(heardRuns.at(i));
            later = last > first && last - first <= kUncommonVerses;
        }
        if (later) {
            writeDetectionLog(QStringLiteral("scripture: %1 read to its end after %2 words that "
                                             "only it holds")
                                      .arg(BibleReference{chain.book, chain.chapter, chain.verse,
                                                          std::nullopt}
                                                   .toString())
                                      .arg(chain.runs + 2));
            found = BibleReference{chain.book, chain.chapter, chain.verse, std::nullopt};
            break;
        }
    }
    // The line's stretches of two runs that one verse alone holds, for the lines after it.
    QList<VerbatimChain> pieces = m_verseWordIndex.uniqueChains(heard, 2, 2);
    if (pieces.isEmpty())
        pieces = m_otherVersionsIndex.uniqueChains(heard, 2, 2);
    for (const VerbatimChain &chain : std::as_const(pieces)) {
        if (chain.firstRun + chain.runs <= lineRunsFrom
            || chain.firstRun + chain.runs > heardRuns.size())
            continue;
        const QSet<quint64> runs(heardRuns.cbegin() + chain.firstRun,
                                 heardRuns.cbegin() + chain.firstRun + chain.runs);
        bool merged = false;
        for (ReadingPiece &kept : m_readingPieces) {
            const VerbatimChain &old = kept.chain;
            if (old.book == chain.book && old.chapter == chain.chapter && old.verse == chain.verse
                && old.source == chain.source && kept.runs.intersects(runs)) {
                kept.runs.unite(runs);
                kept.at = t;
                merged = true;
            }
        }
        if (!merged)
            m_readingPieces.append({chain, runs, t});
    }
    return found;
}

bool DetectionController::wordsMayBeRead() const
{
    // Where an ended line would try the words read (`offerVerseSuggestions`).
    return m_focus != Focus::song
           && (m_focus == Focus::bible || m_lockedSongCue < 0
               || m_heardScene == AudioScene::churchSpeech);
}

bool DetectionController::readingBegunByWords(const QString &running)
{
    if (!wordsMayBeRead()
        || (m_verseWordIndex.runs.isEmpty() && m_otherVersionsIndex.runs.isEmpty()))
        return false;
    const std::optional<BibleReference> found = readingByWords(running, true);
    if (!found)
        return false;
    takeReadingByWords(running, *found);
    return true;
}

void DetectionController::takeReadingByWords(const QString &line, const BibleReference &reference)
{
    m_readingHeardAt = now();
    writeReferenceDiagnostics(line, reference.toString(),
                              m_readingChainBefore > 0
                                      ? QStringLiteral("read aloud: words of it alone after "
                                                       "words of %1:%2")
                                                .arg(reference.chapter)
                                                .arg(m_readingChainBefore)
                              : m_readingChainBefore < 0
                                      ? QStringLiteral("read aloud: to its end, after words "
                                                       "of it alone in a line before")
                                      : QStringLiteral("read aloud: words of it alone after "
                                                       "its reading was announced"));
    // The reading goes on through the chapter, as one announced by its chapter alone.
    m_announcedChapter = {reference.book, reference.chapter};
    m_announcedChapterAt = now();
    m_readingOnFromBefore = m_readingChainBefore > 0;
    takeScripture(line, reference, std::nullopt, false);
    m_readingOnFromBefore = false;
}

DetectionController::VerseOffer DetectionController::offerVerseSuggestions(const QString &line)
{
    assertGuiThread();
    ensureVerseIndexes();
    if (m_focus == Focus::song
        || (m_verseWordIndex.runs.isEmpty() && m_otherVersionsIndex.runs.isEmpty()))
        return VerseOffer::none;
    std::optional<BibleReference> inLivePassage;
    const std::optional<BibleReference> byWords = readingByWords(line, false, &inLivePassage);
    QStringList recent;
    for (const auto &entry : std::as_const(m_recentLines))
        recent.append(entry.first);
    const QString window = recent.join(QLatin1Char(' '));
    const bool suggestions = verseSuggestionsOn();
    QSet<QString> books = mentionedBooks(window);
    if (books.isEmpty() && !m_lastVerseReference.book.isEmpty())
        books.insert(m_lastVerseReference.book);

    if (const std::optional<VerbatimMatch> match
        = bestAccepted(m_verseWordIndex, line, recent, books)) {
        BibleReference reference{match->book, match->chapter, match->verse, std::nullopt};
        // Lines joined with those before may hold more of a verse already read, or of one
        // that shares the words of the verse on Program: the line itself must hold words of
        // the other verse that the verse on Program lacks.
        const int live = m_engine ? m_live->cueIndex() : -1;
        const std::optional<scripturelookup::SlideVerse> shown
                = live >= 0 && live < m_engine->runningOrder().cues().size() ? scripturelookup::lastVerseOnSlide(
                          m_engine->runningOrder().cues().at(live), m_live->slideIndex())
                                                              : std::nullopt;
        if (shown && shown->book == match->book && shown->chapter == match->chapter
            && shown->verse != match->verse
            && runsOnlyIn(line, match->book, match->chapter, match->verse, shown->verse) == 0) {
            writeReferenceDiagnostics(line, reference.toString(),
                                      QStringLiteral("words the verse on screen holds too, kept"));
            return VerseOffer::taken;
        }
        const double intent = readingIntentScore(window, QString());
        // The passage on Program is being read from: the first words of a verse on or after
        // the one shown step to it, and so do those of the verse after the last one shown.
        const int slide = livePassageSlide(reference);
        const bool readOn = (slide >= 0 && slide >= m_live->slideIndex())
                            || (slide < 0 && followsVerseOnProgram(reference));
        // A verse read whole after words of a verse before it is the reading's: it goes up
        // with the rest of its chapter, to be followed.
        if (byWords && !readOn && m_readingChainBefore < *byWords->verse) {
            takeReadingByWords(line, *byWords);
            return VerseOffer::taken;
        }
        // So is the verse read after the one verse on Program, and a verse read a little
        // further on in its chapter than the live cue goes: the reading has gone on past it.
        if (slide < 0 && ((readOn && oneVerseOnProgram()) || readsOnPastLiveCue(reference))) {
            m_readingChainBefore = shown ? shown->verse : *reference.verse - 1;
            takeReadingByWords(line, reference);
            return VerseOffer::taken;
        }
        if (match->verseShare >= kTakenVerseShare || (intent >= 0.5 && match->verseShare >= 0.3)
            || readOn) {
            writeReferenceDiagnostics(line, reference.toString(),
                                      QStringLiteral("read word for word (%1% of the verse)")
                                              .arg(int(match->verseShare * 100)));
            takeScripture(line, reference, std::nullopt, false);
            return VerseOffer::taken;
        }
        // Part of a verse read just after one of the two before it was suggested from its
        // words: the verses come in their order, a reading.
        if (slide < 0
            && !(shown && shown->book == reference.book && shown->chapter == reference.chapter)) {
            if (const std::optional<int> before = suggestedJustBefore(reference)) {
                m_readingChainBefore = *before;
                takeReadingByWords(line, reference);
                return VerseOffer::taken;
            }
        }
        if (!suggestions)
            return VerseOffer::none;
        writeReferenceDiagnostics(line, reference.toString(),
                                  QStringLiteral("part of the verse read word for word, offered"));
        VerseHit hit;
        hit.book = match->book;
        hit.chapter = match->chapter;
        hit.verse = match->verse;
        hit.text = match->text;
        hit.score = match->verseShare;
        noteVersesSuggested({hit});
        Q_EMIT verseSuggestions(inScreenTranslation({hit}));
        return VerseOffer::offered;
    }
    if (byWords) {
        takeReadingByWords(line, *byWords);
        return VerseOffer::taken;
    }
    // Words only the verse after the one on Program holds, or the verse after that (the one
    // between heard too garbled), after the reading's earlier words: the reader has gone on to
    // it. So has he to a verse three or four on, after words of the verse on screen heard as
    // long before as reading to it takes.
    std::optional<ReadingStep> step = nextVerseOnProgram();
    const int on = step && inLivePassage && inLivePassage->book == step->shown.book
                                   && inLivePassage->chapter == step->shown.chapter
                           ? *inLivePassage->verse - step->shown.verse
                           : 0;
    if ((on == 1 || on == 2
         || (on > 2 && on <= kFarChainVerses && m_inLivePassageAfter >= step->shown.verse))
        && (on == 1
            || !quotedVerseEnded(step->live, step->shown.book, step->shown.chapter,
                                 step->shown.verse))) {
        if (on > 1) {
            // Stepped as from the verse before it.
            step->next = std::max(step->next, livePassageSlide(*inLivePassage));
            step->shown.verse = *inLivePassage->verse - 1;
        }
        stepOnItsWords(line, *step, QStringLiteral("words only it holds heard"),
                       QStringLiteral("words only the verse before holds heard to its end"), true);
        return VerseOffer::taken;
    }
    // Three words in a row that the next verse (or the one after it) holds, the verses before
    // it on screen lack and few verses of the translation hold ("i will arise"), while the
    // reading is followed: the reader has begun it, the rest of the line garbled.
    if (step = nextVerseOnProgram();
        step && !inLivePassage && chapterAnnounced(step->shown.book, step->shown.chapter)
        && !quotedVerseEnded(step->live, step->shown.book, step->shown.chapter,
                             step->shown.verse)) {
        constexpr quint32 kRareRunVerses = 3;
        const QString id = bible().currentTranslation;
        const scripturelookup::SlideVerse &shown = step->shown;
        QSet<quint64> lacking = VerbatimVerseIndex::runSet(
                bible().verseTextIn(id, shown.book, shown.chapter, shown.verse));
        const QSet<quint64> heardRuns = VerbatimVerseIndex::runSet(line);
        for (int ahead = 1; ahead <= 2; ++ahead) {
            const BibleReference verse{shown.book, shown.chapter, shown.verse + ahead, std::nullopt};
            const int slide = livePassageSlide(verse);
            if (slide < 0)
                break;
            const QSet<quint64> own = VerbatimVerseIndex::runSet(
                    bible().verseTextIn(id, shown.book, shown.chapter, shown.verse + ahead));
            const bool rare = std::any_of(heardRuns.cbegin(), heardRuns.cend(), [&](quint64 run) {
                if (!own.contains(run) || lacking.contains(run))
                    return false;
                const auto [first, last] = m_verseWordIndex.runRange(run);
                return last > first && last - first <= kRareRunVerses;
            });
            if (rare) {
                if (ahead == 2) {
                    step->next = std::max(step->next, slide);
                    step->shown.verse += 1;
                }
                stepOnItsWords(line, *step,
                               QStringLiteral("three words of it few verses hold heard"),
                               QStringLiteral("three words of the verse before few verses hold "
                                              "heard to its end"),
                               false);
                return VerseOffer::taken;
            }
            lacking.unite(own);
        }
    }
    // Two runs of the next verse that the verse on screen lacks, in a line whose running form
    // held fewer ("and ye said" ran, "and he sent him" ended): the reader has gone on to it, as
    // a running line would have said.
    step = nextVerseOnProgram();
    if (step
        && runsOnlyIn(line, step->shown.book, step->shown.chapter, step->shown.verse + 1,
                      step->shown.verse)
                   >= 2) {
        stepOnItsWords(line, *step, QStringLiteral("begun in the line"),
                       QStringLiteral("begun and ended in the line"), true);
        return VerseOffer::taken;
    }
    if (!suggestions)
        return VerseOffer::none;
    const std::optional<VerbatimMatch> other
            = bestAccepted(m_otherVersionsIndex, line, recent, books);
    if (!other)
        return VerseOffer::none;
    if (m_verseWordIndex.commonRunShare(window) >= 0.5)
        return VerseOffer::none;
    const BibleReference reference{other->book, other->chapter, other->verse, std::nullopt};
    const QString text = detectionVerseText(reference);
    if (text.isEmpty())
        return VerseOffer::none;
    const QString heardIn = other->source.toUpper();
    writeReferenceDiagnostics(line,
                              QStringLiteral("%1 %2:%3")
                                      .arg(other->book)
                                      .arg(other->chapter)
                                      .arg(other->verse),
                              QStringLiteral("read word for word in %1, offered").arg(heardIn));
    VerseHit hit;
    hit.book = other->book;
    hit.chapter = other->chapter;
    hit.verse = other->verse;
    hit.text = text;
    hit.score = other->verseShare;
    hit.heardIn = heardIn;
    noteVersesSuggested({hit});
    Q_EMIT verseSuggestions(inScreenTranslation({hit}));
    return VerseOffer::offered;
}

void DetectionController::noteVersesSuggested(const QList<VerseHit> &hits)
{
    const QDateTime t = now();
    m_versesSuggested.removeIf([&t](const std::pair<BibleReference, QDateTime> &suggested) {
        return suggested.second.msecsTo(t) > kReadingChainMs;
    });
    for (const VerseHit &hit : hits)
        m_versesSuggested.append({{hit.book, hit.chapter, hit.verse, std::nullopt}, t});
}

QList<VerseHit> DetectionController::inScreenTranslation(QList<VerseHit> hits)
{
    const QString screen = screenTranslation();
    if (screen.isEmpty())
        return hits;
    for (VerseHit &hit : hits) {
        const QString text = screenVerse(hit.book, hit.chapter, hit.verse);
        if (!text.isEmpty()) {
            hit.text = text;
            continue;
        }
        hit.shownIn = bible().currentTranslation.toUpper();
        // Fetched now so that a later take finds the chapter cached.
        if (BibleService *shell = shellBible(); shell && m_chapterFetcher)
            m_chapterFetcher(shell, screen, hit.book, hit.chapter, this, [] {});
    }
    return hits;
}

void DetectionController::searchVerseText(const QString &line)
{
    ensureVerseIndexes();
    // Sung words are a hymn's, not a sermon's: they name no verse to suggest.
    if (m_verseTextIndex.verses.isEmpty() || m_heardScene == AudioScene::worshipMusic)
        return;
    static const QRegularExpression space(QStringLiteral("\\s+"));
    constexpr double kFloor = 0.45;
    constexpr double kLowFloor = 0.38;
    const bool intent = readingIntentScore(line, m_previousLine) >= 0.5;
    const QString contextBook = m_scriptureContext.book;
    const double floor = intent || !contextBook.isEmpty() ? kLowFloor : kFloor;
    qsizetype words = 0;
    for (const QString &part : line.split(space, Qt::SkipEmptyParts))
        words += verseQueryWords(part).size();
    if (words < 3 || m_verseWordIndex.commonRunShare(line) >= 0.5)
        return;
    QStringList recent;
    for (const auto &entry : std::as_const(m_recentLines))
        recent.append(entry.first);
    const auto skip = [](const QString &token) { return parseSpokenNumber(token).has_value(); };
    const QSet<QString> books = mentionedBooks(recent.join(QLatin1Char(' ')));
    QList<VerseHit> hits = m_verseTextIndex.search(line, 5, floor, skip, books);
    const QSet<quint64> lineRuns = VerbatimVerseIndex::runSet(line);
    // While the reading on Program is heard, a line is its words misheard: only verses of its
    // chapter are offered.
    constexpr qint64 kReadJustNowMs = 8000;
    const std::optional<scripturelookup::SlideVerse> read
            = m_readingHeardAt.isValid() && m_readingHeardAt.msecsTo(now()) <= kReadJustNowMs
                      ? verseOnProgram()
                      : std::nullopt;
    hits.removeIf([&](const VerseHit &hit) {
        if (read && (hit.book != read->book || hit.chapter != read->chapter)) {
            writeDetectionLog(QStringLiteral("scripture: %1 %2:%3 from \"%4\" heard while %5 "
                                             "%6 is read, not suggested")
                                      .arg(hit.book)
                                      .arg(hit.chapter)
                                      .arg(hit.verse)
                                      .arg(line, read->book)
                                      .arg(read->chapter));
            return true;
        }
        // The scripture context lowers the floor for its own book; for another, only when the
        // line holds three of the verse's words in their order.
        if (!intent && hit.score < kFloor && hit.book != contextBook
            && !VerbatimVerseIndex::runSet(hit.text).intersects(lineRuns)) {
            writeDetectionLog(QStringLiteral("scripture: %1 %2:%3 is not of %4, the scripture "
                                             "context, and \"%5\" holds too little of it, not "
                                             "suggested")
                                      .arg(hit.book)
                                      .arg(hit.chapter)
                                      .arg(hit.verse)
                                      .arg(contextBook, line));
            return true;
        }
        if (sharesOnlyCommonWords(line, hit.text, m_verseTextIndex)) {
            writeDetectionLog(QStringLiteral("scripture: %1 %2:%3 shares only common words with "
                                             "\"%4\", not suggested")
                                      .arg(hit.book)
                                      .arg(hit.chapter)
                                      .arg(hit.verse)
                                      .arg(line));
            return true;
        }
        QString beside;
        if (!sharesOnlyStockPhrases(line, hit.text, m_verseWordIndex, &beside)) {
            // Beside such a phrase ("the house of the lord"), words too common to tell it.
            if (beside.isEmpty() || !sharesOnlyCommonWords(beside, hit.text, m_verseTextIndex))
                return false;
            writeDetectionLog(QStringLiteral("scripture: %1 %2:%3 shares with \"%4\" only "
                                             "phrases many verses hold and common words, not "
                                             "suggested")
                                      .arg(hit.book)
                                      .arg(hit.chapter)
                                      .arg(hit.verse)
                                      .arg(line));
            return true;
        }
        writeDetectionLog(QStringLiteral("scripture: %1 %2:%3 shares only a phrase many verses "
                                         "hold with \"%4\", not suggested")
                                  .arg(hit.book)
                                  .arg(hit.chapter)
                                  .arg(hit.verse)
                                  .arg(line));
        return true;
    });
    if (hits.isEmpty())
        return;
    hits = singledOut(line, hits, m_verseTextIndex, books,
                      m_verseWordIndex.uniqueChains(line, kChainRuns, kChainUncommonRuns));
    if (hits.isEmpty())
        return;
    noteVersesSuggested(hits);
    Q_EMIT verseSuggestions(inScreenTranslation(hits));
}

} // namespace qiv
