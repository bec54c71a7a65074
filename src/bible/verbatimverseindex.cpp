#include "bible/verbatimverseindex.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace qiv {

namespace {

constexpr quint64 kLowMask = (quint64(1) << 28) - 1;
constexpr int kMaxSources = 256;
constexpr quint32 kMaxVerses = 1u << 20;
constexpr int kCommonLimit = 64;

bool isCjk(char32_t c)
{
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF)
           || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF)
           || (c >= 0x20000 && c <= 0x2FA1F);
}

bool isMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
           || category == QChar::Mark_Enclosing;
}

constexpr quint64 kOffsetBasis = 14695981039346656037ull;
constexpr quint64 kPrime = 1099511628211ull;

// Words as UTF-8, one after another, with where each ends.
struct Utf8Words
{
    std::string bytes;
    std::vector<size_t> ends;
};

void runIdsOf(const Utf8Words &words, QList<quint64> *ids)
{
    const size_t n = words.ends.size();
    if (n < 3)
        return;
    ids->reserve(ids->size() + qsizetype(n - 2));
    const char *data = words.bytes.data();
    for (size_t i = 0; i + 2 < n; ++i) {
        const size_t begin = i == 0 ? 0 : words.ends[i - 1];
        quint64 hash = kOffsetBasis;
        for (size_t k = 0; k < 3; ++k) {
            if (k > 0)
                hash = (hash ^ 0x1Fu) * kPrime;
            const size_t from = k == 0 ? begin : words.ends[i + k - 1];
            for (size_t b = from; b < words.ends[i + k]; ++b)
                hash = (hash ^ quint8(data[b])) * kPrime;
        }
        ids->append(hash);
    }
}

void utf8Words(const QString &text, Utf8Words &out)
{
    out.bytes.clear();
    out.ends.clear();
    bool ascii = true;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (!ascii) {
        for (const QString &word : VerbatimVerseIndex::words(text)) {
            out.bytes += word.toStdString();
            out.ends.push_back(out.bytes.size());
        }
        return;
    }
    bool inWord = false;
    for (const QChar c : text) {
        char16_t u = c.unicode();
        const bool letter
                = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
        if (letter) {
            if (u <= 'Z' && u >= 'A')
                u = char16_t(u + 32);
            out.bytes.push_back(char(u));
            inWord = true;
        } else if (inWord) {
            out.ends.push_back(out.bytes.size());
            inWord = false;
        }
    }
    if (inWord)
        out.ends.push_back(out.bytes.size());
}

// The distinct runs of a text, as run ids with the low bits cleared.
void distinctRuns(const QString &text, Utf8Words &words, QList<quint64> &ids)
{
    ids.clear();
    utf8Words(text, words);
    runIdsOf(words, &ids);
    for (quint64 &id : ids)
        id &= ~kLowMask;
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

QList<quint64> distinctRuns(const QString &text)
{
    Utf8Words words;
    QList<quint64> ids;
    distinctRuns(text, words, ids);
    return ids;
}

QString verseKey(const Verse &verse)
{
    return verse.book + QLatin1Char('|') + QString::number(verse.chapter) + QLatin1Char('|')
           + QString::number(verse.verse);
}

} // namespace

QStringList VerbatimVerseIndex::words(const QString &text)
{
    const QString decomposed = text.toLower().normalized(QString::NormalizationForm_D);
    QStringList out;
    QString word;
    auto endWord = [&] {
        if (!word.isEmpty())
            out.append(word);
        word.clear();
    };
    auto append = [](QString &to, char32_t c) {
        if (QChar::requiresSurrogates(c)) {
            to.append(QChar(QChar::highSurrogate(c)));
            to.append(QChar(QChar::lowSurrogate(c)));
        } else {
            to.append(QChar(char16_t(c)));
        }
    };
    const qsizetype size = decomposed.size();
    for (qsizetype i = 0; i < size; ++i) {
        char32_t c = decomposed.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < size && decomposed.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), decomposed.at(++i).unicode());
        if (isMark(c))
            continue;
        if (isCjk(c)) {
            endWord();
            QString single;
            append(single, c);
            out.append(single);
        } else if (QChar::isLetterOrNumber(c)) {
            append(word, c);
        } else {
            endWord();
        }
    }
    endWord();
    return out;
}

QList<quint64> VerbatimVerseIndex::runIds(const QStringList &words)
{
    Utf8Words utf8;
    for (const QString &word : words) {
        utf8.bytes += word.toStdString();
        utf8.ends.push_back(utf8.bytes.size());
    }
    QList<quint64> ids;
    runIdsOf(utf8, &ids);
    return ids;
}

QSet<quint64> VerbatimVerseIndex::runSet(const QString &text)
{
    const QList<quint64> ids = runIds(words(text));
    return QSet<quint64>(ids.cbegin(), ids.cend());
}

std::pair<quint32, quint32> VerbatimVerseIndex::runRange(quint64 runId) const
{
    const quint64 low = runId & ~kLowMask;
    const quint64 high = runId | kLowMask;
    const auto first = std::lower_bound(runs.cbegin(), runs.cend(), low);
    const auto last = std::upper_bound(first, runs.cend(), high);
    return {quint32(first - runs.cbegin()), quint32(last - runs.cbegin())};
}

std::optional<VerbatimMatch> VerbatimVerseIndex::bestVerse(const QString &heard,
                                                           const QSet<QString> &books) const
{
    const QList<quint64> heardRuns = distinctRuns(heard);
    if (heardRuns.size() < 2 || runs.isEmpty())
        return std::nullopt;

    QHash<quint32, int> counts; // match key -> matched runs
    std::array<int, kMaxSources> perSource{};
    for (const quint64 run : heardRuns) {
        const auto [first, last] = runRange(run);
        if (first == last)
            continue;
        perSource.fill(0);
        for (quint32 i = first; i < last; ++i)
            ++perSource[size_t(runs.at(i) & 0xFF)];
        for (quint32 i = first; i < last; ++i) {
            const quint64 entry = runs.at(i);
            if (perSource[size_t(entry & 0xFF)] <= kCommonLimit)
                ++counts[quint32(entry & kLowMask)];
        }
    }

    auto runCountOf = [this](quint32 key) {
        const int source = int(key & 0xFF);
        const int verse = int(key >> 8);
        const int count = runCounts.at(source).value(verse);
        return std::max(count, 1);
    };
    // Higher count, then higher share of the verse, then the smaller key.
    auto better = [&](quint32 key, int count, quint32 bestKey, int bestCount) {
        if (count != bestCount)
            return count > bestCount;
        const qint64 lhs = qint64(count) * runCountOf(bestKey);
        const qint64 rhs = qint64(bestCount) * runCountOf(key);
        if (lhs != rhs)
            return lhs > rhs;
        return key < bestKey;
    };
    auto choose = [&](bool onlyBooks, quint32 *bestKey, int *bestCount) {
        bool found = false;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (onlyBooks && !books.contains(verses.at(qsizetype(it.key() >> 8)).book))
                continue;
            if (!found || better(it.key(), it.value(), *bestKey, *bestCount)) {
                *bestKey = it.key();
                *bestCount = it.value();
                found = true;
            }
        }
        return found;
    };

    quint32 key = 0;
    int count = 0;
    if (!choose(false, &key, &count) || count < 2)
        return std::nullopt;
    if (!books.isEmpty() && !books.contains(verses.at(qsizetype(key >> 8)).book)) {
        quint32 bookKey = 0;
        int bookCount = 0;
        if (choose(true, &bookKey, &bookCount) && bookCount >= 2 && 10 * bookCount >= 9 * count) {
            key = bookKey;
            count = bookCount;
        }
    }

    const int source = int(key & 0xFF);
    const qsizetype verseNumber = qsizetype(key >> 8);
    const Verse &verse = verses.at(verseNumber);
    VerbatimMatch match;
    match.book = verse.book;
    match.chapter = verse.chapter;
    match.verse = verse.verse;
    const std::optional<QStringList> &sourceTexts = texts.at(source);
    if (sourceTexts && verseNumber < sourceTexts->size())
        match.text = sourceTexts->at(verseNumber);
    match.source = sources.at(source);
    match.matchedRuns = count;
    match.heardShare = double(count) / double(heardRuns.size());
    match.verseShare = double(count) / double(runCountOf(key));
    return match;
}

double VerbatimVerseIndex::commonRunShare(const QString &heard) const
{
    const QList<quint64> heardRuns = distinctRuns(heard);
    if (heardRuns.isEmpty() || runs.isEmpty())
        return 0;
    int common = 0;
    std::array<int, kMaxSources> perSource{};
    for (const quint64 run : heardRuns) {
        const auto [first, last] = runRange(run);
        if (last - first <= quint32(kCommonLimit))
            continue;
        perSource.fill(0);
        bool isCommon = false;
        for (quint32 i = first; i < last && !isCommon; ++i)
            isCommon = ++perSource[size_t(runs.at(i) & 0xFF)] > kCommonLimit;
        common += isCommon ? 1 : 0;
    }
    return double(common) / double(heardRuns.size());
}

QList<VerbatimChain> VerbatimVerseIndex::uniqueChains(const QString &heard, int minRuns,
                                                      int minUncommon) const
{
    QList<VerbatimChain> chains;
    if (runs.isEmpty())
        return chains;
    Utf8Words words;
    utf8Words(heard, words);
    QList<quint64> ids;
    runIdsOf(words, &ids);
    for (quint64 &id : ids)
        id &= ~kLowMask;
    // Whether the run is held more than 64 times by one source: common wording.
    const auto isCommon = [this](quint32 first, quint32 last) {
        if (last - first <= quint32(kCommonLimit))
            return false;
        std::array<int, kMaxSources> perSource{};
        for (quint32 i = first; i < last; ++i) {
            if (++perSource[size_t(runs.at(i) & 0xFF)] > kCommonLimit)
                return true;
        }
        return false;
    };
    const auto holds = [this](quint32 first, quint32 last, quint64 id, quint32 key) {
        return std::binary_search(runs.cbegin() + first, runs.cbegin() + last, id | key);
    };

    qsizetype start = 0;
    while (start < ids.size()) {
        // Grow the stretch from `start` while some verse holds all of it. The verses are
        // narrowed by the uncommon runs; a common run only has to be held by one of them.
        QList<quint32> keys; // verse << 8 | source
        bool narrowed = false;
        qsizetype end = start;
        int uncommon = 0;
        QList<quint32> commonPending; // ranges of common runs seen before any uncommon one
        for (; end < ids.size(); ++end) {
            const auto [first, last] = runRange(ids.at(end));
            if (first == last)
                break;
            if (isCommon(first, last)) {
                if (narrowed) {
                    QList<quint32> kept;
                    for (const quint32 key : std::as_const(keys)) {
                        if (holds(first, last, ids.at(end), key))
                            kept.append(key);
                    }
                    if (kept.isEmpty())
                        break;
                    keys = kept;
                } else {
                    commonPending.append(quint32(end));
                }
                continue;
            }
            QList<quint32> kept;
            for (quint32 i = first; i < last; ++i) {
                const quint32 key = quint32(runs.at(i) & kLowMask);
                if (narrowed && !std::binary_search(keys.cbegin(), keys.cend(), key))
                    continue;
                bool inPending = true;
                for (const quint32 at : std::as_const(commonPending)) {
                    const auto [cf, cl] = runRange(ids.at(at));
                    inPending = inPending && holds(cf, cl, ids.at(at), key);
                }
                if (inPending)
                    kept.append(key);
            }
            if (kept.isEmpty())
                break;
            std::sort(kept.begin(), kept.end());
            keys = kept;
            narrowed = true;
            commonPending.clear();
            ++uncommon;
        }
        const int length = int(end - start);
        // One verse of a source left: the keys are sorted by verse, so count per source.
        std::optional<quint32> only;
        if (narrowed && length >= minRuns && uncommon >= minUncommon) {
            std::array<int, kMaxSources> perSource{};
            for (const quint32 key : std::as_const(keys))
                ++perSource[size_t(key & 0xFF)];
            for (const quint32 key : std::as_const(keys)) {
                if (perSource[size_t(key & 0xFF)] == 1) {
                    only = key;
                    break;
                }
            }
        }
        if (!only) {
            ++start;
            continue;
        }
        const Verse &verse = verses.at(qsizetype(*only >> 8));
        VerbatimChain chain;
        chain.book = verse.book;
        chain.chapter = verse.chapter;
        chain.verse = verse.verse;
        chain.source = sources.at(int(*only & 0xFF));
        chain.runs = length;
        chain.uncommonRuns = uncommon;
        chain.firstRun = int(start);
        chain.runIds = ids.mid(start, length);
        chains.append(chain);
        start = end;
    }
    return chains;
}

VerbatimVerseIndexBuilder::VerbatimVerseIndexBuilder()
    : m_index(std::make_shared<VerbatimVerseIndex>())
{ }

void VerbatimVerseIndexBuilder::addVerses(const QString &label, const QList<Verse> &verses,
                                          bool keepText)
{
    VerbatimVerseIndex &index = *m_index;
    if (index.sources.size() >= kMaxSources)
        return;
    const quint64 sourceNumber = quint64(index.sources.size());
    index.sources.append(label);
    QList<quint16> counts(index.verses.size(), 0);
    QStringList sourceTexts;
    if (keepText)
        sourceTexts = QStringList(index.verses.size(), QString());
    index.runs.reserve(index.runs.size() + 24 * verses.size());
    Utf8Words words;
    QList<quint64> ids;

    for (const Verse &verse : verses) {
        const QString key = verseKey(verse);
        quint32 number = 0;
        const auto known = m_verseNumbers.constFind(key);
        if (known != m_verseNumbers.cend()) {
            number = *known;
        } else {
            if (quint32(index.verses.size()) >= kMaxVerses)
                continue;
            number = quint32(index.verses.size());
            m_verseNumbers.insert(key, number);
            index.verses.append(Verse{verse.book, verse.chapter, verse.verse, QString()});
            for (QList<quint16> &other : index.runCounts)
                other.append(0);
            for (std::optional<QStringList> &other : index.texts) {
                if (other)
                    other->append(QString());
            }
            counts.append(0);
            if (keepText)
                sourceTexts.append(QString());
        }
        distinctRuns(verse.text, words, ids);
        counts[number] = quint16(std::min<qsizetype>(ids.size(), 65535));
        if (keepText)
            sourceTexts[number] = verse.text;
        for (const quint64 id : ids)
            index.runs.append(id | (quint64(number) << 8) | sourceNumber);
    }

    index.runCounts.append(counts);
    if (keepText)
        index.texts.append(sourceTexts);
    else
        index.texts.append(std::nullopt);
}

VerbatimVerseIndex VerbatimVerseIndexBuilder::finish() const
{
    VerbatimVerseIndex index = *m_index;
    // A radix sort, eleven bits at a time from the lowest: the table holds about 25 entries
    // per verse.
    QList<quint64> &runs = index.runs;
    QList<quint64> other(runs.size());
    quint64 *from = runs.data();
    quint64 *to = other.data();
    const size_t n = size_t(runs.size());
    constexpr int digitBits = 11;
    constexpr size_t buckets = size_t(1) << digitBits;
    std::vector<size_t> offsets(buckets + 1);
    for (int shift = 0; shift < 64; shift += digitBits) {
        std::fill(offsets.begin(), offsets.end(), 0);
        for (size_t i = 0; i < n; ++i)
            ++offsets[((from[i] >> shift) & (buckets - 1)) + 1];
        if (std::find(offsets.begin() + 1, offsets.end(), n) != offsets.end())
            continue; // every entry has the same digit here
        for (size_t b = 1; b < offsets.size(); ++b)
            offsets[b] += offsets[b - 1];
        for (size_t i = 0; i < n; ++i)
            to[offsets[(from[i] >> shift) & (buckets - 1)]++] = from[i];
        std::swap(from, to);
    }
    if (from != runs.data())
        runs.swap(other);
    return index;
}

} // namespace qiv
