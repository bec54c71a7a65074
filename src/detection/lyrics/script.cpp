/*
 * Turns a script text into lines, words, weights and cue markers, and finds where heard words fit
 * in it. buildScript() splits the text into paragraphs, takes off labels and markers, tokenizes
 * the rest and numbers the distinct words. alignWords() then scores heard words against a range of
 * script words, using the similarities that SimilarityCache keeps per heard word. Heard words
 * should come from tokenize() too, since words are compared exactly as spelled there.
 */
#include "detection/lyrics/script.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qiv::follow {

namespace {

// Covers tabs and Unicode space separators such as the no-break space, but not line breaks or
// carriage returns.
bool isBlank(QChar c)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

bool isApostrophe(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

// Joins runs of plain spaces and tabs into one space and drops them at both ends; other blanks,
// such as a no-break space, are kept.
QString collapseBlanks(const QString &text)
{
    QStringList pieces;
    QString piece;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (!piece.isEmpty())
                pieces.append(piece);
            piece.clear();
        } else {
            piece.append(c);
        }
    }
    if (!piece.isEmpty())
        pieces.append(piece);
    return pieces.join(QLatin1Char(' '));
}

} // namespace

int Script::lineOfWord(int index) const
{
    if (wordLine.isEmpty())
        return 0;
    return wordLine.at(std::clamp<qsizetype>(index, 0, wordLine.size() - 1));
}

// The list is parallel to the script's vocabulary, so it is indexed by word id. Use the returned
// reference before the next call, because inserting another row can move the stored ones.
const QList<double> &SimilarityCache::row(const QString &heard)
{
    auto found = m_rows.find(heard);
    if (found != m_rows.end())
        return *found;
    QList<double> similarities;
    similarities.reserve(m_script->vocabulary.size());
    for (const QString &word : m_script->vocabulary)
        similarities.append(wordSimilarity(heard, word));
    return *m_rows.insert(heard, similarities);
}

// Strips accents and lower-cases, then cuts at whatever is neither letter nor number. An
// apostrophe inside a word is dropped without cutting, so "don't" becomes "dont" with either
// apostrophe form.
QStringList tokenize(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString stripped;
    stripped.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            stripped.append(c);
    }
    stripped = stripped.toLower();

    QStringList words;
    QString word;
    for (const QChar c : std::as_const(stripped)) {
        if (c.isLetterOrNumber()) {
            word.append(c);
        } else if (isApostrophe(c) && !word.isEmpty()) {
            continue;
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// Joins neighbouring non-blank lines with a space and starts a new paragraph after one or more
// blank lines.
QStringList splitParagraphs(const QString &text)
{
    QString normalised = text;
    // A leftover carriage return is not a blank for trimBlanks(), so without this an empty line in
    // CRLF text would not end a paragraph.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList paragraphs;
    QStringList parts;
    for (const QString &raw : normalised.split(QLatin1Char('\n'))) {
        const QString part = trimBlanks(raw);
        if (!part.isEmpty()) {
            parts.append(part);
        } else if (!parts.isEmpty()) {
            paragraphs.append(parts.join(QLatin1Char(' ')));
            parts.clear();
        }
    }
    if (!parts.isEmpty())
        paragraphs.append(parts.join(QLatin1Char(' ')));
    return paragraphs;
}

// Accepts a short capitalised lead-in before the first colon: "Reader 1: Welcome" gives the label
// "Reader 1" and restStart 9. The limits of 40 characters and four words keep most ordinary
// sentences with a colon out, and the bracket test keeps a cue marker from being read as a label.
std::optional<LineLabel> parseLineLabel(const QString &paragraph)
{
    const qsizetype colon = paragraph.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    const QString candidate = trimBlanks(paragraph.left(colon));
    if (candidate.isEmpty() || candidate.size() > 40 || !candidate.at(0).isUpper()
        || candidate.contains(QLatin1Char('[')))
        return std::nullopt;
    if (candidate.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() > 4)
        return std::nullopt;
    return LineLabel{candidate, int(colon + 1)};
}

double rarityWeight(int count)
{
    // A word used once weighs 1.5, twice 1.25, four times 1.0; from 28 uses on the floor of 0.3
    // holds. Counts below 1 are treated as 1, which keeps the logarithm defined.
    const double raw = 1.5 - 0.25 * std::log2(double(std::max(count, 1)));
    return std::round(std::clamp(raw, 0.3, 1.5) * 1e6) / 1e6;
}

Script buildScript(const QString &text)
{
    Script script;
    const QStringList paragraphs = splitParagraphs(text);
    int labelled = 0;
    for (const QString &paragraph : paragraphs)
        labelled += parseLineLabel(paragraph) ? 1 : 0;
    // Labels are honoured only if at least 30 percent of the paragraphs have one, so one in three
    // is enough and one in four is not. Below that, a lead-in with a colon stays part of the
    // spoken text.
    const bool useLabels
            = !paragraphs.isEmpty() && double(labelled) / double(paragraphs.size()) >= 0.3;

    for (const QString &paragraph : paragraphs) {
        const int lineIndex = int(script.lines.size());
        ScriptLine line;
        QString body = paragraph;
        if (useLabels) {
            if (const auto label = parseLineLabel(paragraph)) {
                line.label = label->label;
                body = trimBlanks(paragraph.mid(label->restStart));
            }
        }
        // Taken before the paragraph's words are added, so a paragraph without words gets an empty
        // range at this position.
        line.firstWord = script.wordCount();
        QString display;
        QString pending;
        // Tokenizes the text gathered since the last bracket. It must run before a marker is
        // recorded, because the marker's wordIndex is the word count at that moment.
        const auto flushWords = [&] {
            for (const QString &word : tokenize(pending)) {
                script.words.append(word);
                script.wordLine.append(lineIndex);
            }
            pending.clear();
        };
        qsizetype at = 0;
        while (at < body.size()) {
            const qsizetype open = body.indexOf(QLatin1Char('['), at);
            if (open < 0)
                break;
            const QString before = body.mid(at, open - at);
            pending += before;
            display += before;
            const qsizetype close = body.indexOf(QLatin1Char(']'), open + 1);
            // A bracket that is never closed is plain text: the remainder from the bracket on is
            // handled after the loop.
            if (close < 0) {
                at = open;
                break;
            }
            flushWords();
            const QString inside = body.mid(open + 1, close - open - 1);
            const qsizetype colon = inside.indexOf(QLatin1Char(':'));
            // A bracket without a colon stays visible in the line's text but adds no words, so it
            // is never expected to be heard. With a colon it becomes a marker and is left out of
            // the display.
            if (colon < 0) {
                display += body.mid(open, close - open + 1);
            } else {
                script.markers.append({trimBlanks(inside.left(colon)).trimmed().toUpper(),
                                       trimBlanks(inside.mid(colon + 1)).trimmed(),
                                       script.wordCount(), lineIndex});
            }
            at = close + 1;
        }
        const QString rest = body.mid(at);
        pending += rest;
        display += rest;
        flushWords();
        line.text = collapseBlanks(display);
        line.wordCount = script.wordCount() - line.firstWord;
        script.lines.append(line);
    }

    QHash<QString, int> counts;
    for (const QString &word : std::as_const(script.words))
        ++counts[word];
    QHash<QString, int> ids;
    script.weights.reserve(script.words.size());
    script.wordIds.reserve(script.words.size());
    for (const QString &word : std::as_const(script.words)) {
        const double weight = rarityWeight(counts.value(word));
        script.weights.append(weight);
        // The list starts with 0.0 and stays one longer than words, so the weight of words [a, b)
        // is entry b minus entry a.
        script.cumulativeWeights.append(script.cumulativeWeights.last() + weight);
        // Ids follow first appearance, so wordIds leads from a script word to its vocabulary entry
        // and its place in a similarity row.
        auto id = ids.find(word);
        if (id == ids.end()) {
            id = ids.insert(word, int(script.vocabulary.size()));
            script.vocabulary.append(word);
        }
        script.wordIds.append(*id);
    }
    return script;
}

// Counts the insertions, deletions and substitutions between two words, keeping just two rows of
// the table.
int editDistance(const QString &a, const QString &b)
{
    if (a.isEmpty())
        return int(b.size());
    if (b.isEmpty())
        return int(a.size());
    std::vector<int> previous(b.size() + 1);
    std::vector<int> current(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int substitution = previous[j - 1] + (a.at(i - 1) == b.at(j - 1) ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
        }
        // After the swap previous holds the row just finished, which is why the result is read
        // from it.
        std::swap(previous, current);
    }
    return previous[b.size()];
}

double wordSimilarity(const QString &a, const QString &b)
{
    if (a == b)
        return 1.0;
    // Short words must be equal, since one changed letter often makes a different word of them.
    if (a.size() <= 3 || b.size() <= 3)
        return 0.0;
    const qsizetype shorter = std::min(a.size(), b.size());
    const qsizetype longer = std::max(a.size(), b.size());
    qsizetype prefix = 0;
    while (prefix < shorter && a.at(prefix) == b.at(prefix))
        ++prefix;
    // "praise" and "praising" share five letters and the shorter has six, so they count as the
    // same stem.
    if (prefix > 4 && prefix >= shorter - 2)
        return 0.7;
    // "grace" and "grade" differ in one of five letters, 1 - 1/5 = 0.8, and pass. The length test
    // comes first to save work: the edit distance is at least the difference in length, so such
    // pairs would fail anyway.
    if (double(longer - shorter) <= double(longer) / 4.0
        && 1.0 - double(editDistance(a, b)) / double(longer) >= 0.75)
        return 0.6;
    return 0.0;
}

// A Smith-Waterman style local alignment: rows are heard words, columns script words, and a cell
// holds the best score of an alignment ending there. Matches, recent matches and start word travel
// along with the score, so no trace back is needed. The cache must belong to the same script,
// because its rows are indexed by that script's word ids.
QList<AlignmentCandidate> alignWords(const QStringList &heard, const Script &script, int from,
                                     int to, const AlignmentParams &params,
                                     SimilarityCache &cache)
{
    const int first = std::max(from, 0);
    const int last = std::min(to, script.wordCount());
    const int n = int(heard.size());
    const int m = last - first;
    if (n < 1 || m < 1)
        return {};

    const int columns = m + 1;
    const std::size_t cells = std::size_t(n + 1) * std::size_t(columns);
    // Row 0 and column 0 stay zero, so an alignment can begin at any heard word and any script
    // word.
    std::vector<double> score(cells, 0.0);
    std::vector<int> matches(cells, 0);
    std::vector<int> recent(cells, 0);
    std::vector<int> start(cells, -1);
    std::vector<char> matched(cells, 0);
    const auto at = [columns](int i, int j) { return std::size_t(i) * columns + j; };

    for (int i = 1; i <= n; ++i) {
        const QList<double> &similarities = cache.row(heard.at(i - 1));
        // With ten heard words and a window of 6, rows 5 to 10 count as recent.
        const bool isRecent = i > n - params.recentWindow;
        for (int j = 1; j <= m; ++j) {
            const int w = first + j - 1;
            const double s = similarities.at(script.wordIds.at(w));
            const std::size_t here = at(i, j);
            const std::size_t diagonalCell = at(i - 1, j - 1);
            const std::size_t upCell = at(i - 1, j);
            const std::size_t leftCell = at(i, j - 1);
            // An exact match of a word used once adds 1.0 * 2.0 * 1.5 = 3 with the default weight.
            const double diagonal = score[diagonalCell]
                    + (s > 0 ? s * params.matchWeight * script.weights.at(w) : params.mismatch);
            enum { zero, diag, up, left } choice = diagonal > 0 ? diag : zero;
            double best = diagonal > 0 ? diagonal : 0.0;
            // Going up skips a heard word, going left skips a script word. The strict comparisons
            // let the diagonal win a tie, then up.
            if (score[upCell] + params.heardGap > best) {
                best = score[upCell] + params.heardGap;
                choice = up;
            }
            if (score[leftCell] + params.scriptGap > best) {
                best = score[leftCell] + params.scriptGap;
                choice = left;
            }
            score[here] = best;
            switch (choice) {
            case left:
            case up: {
                const std::size_t from = choice == left ? leftCell : upCell;
                matches[here] = matches[from];
                recent[here] = recent[from];
                start[here] = start[from];
                break;
            }
            case zero:
                break; // the cell's zeros stand
            case diag: {
                // A diagonal step from a zero cell begins a new alignment at this script word, so
                // nothing is carried over.
                const bool continues = score[diagonalCell] > 0;
                matches[here] = (continues ? matches[diagonalCell] : 0) + (s > 0 ? 1 : 0);
                recent[here] = (continues ? recent[diagonalCell] : 0)
                        + (s > 0 && isRecent ? 1 : 0);
                start[here] = continues ? start[diagonalCell] : w;
                matched[here] = s > 0 ? 1 : 0;
                break;
            }
            }
        }
    }

    QList<AlignmentCandidate> candidates;
    QHash<int, qsizetype> byEnd;
    // The alignment may end up to endRows words before the last heard one, so a few stray words at
    // the end do not hide a good position; each costs trailingPenalty.
    for (int i = std::max(1, n - params.endRows); i <= n; ++i) {
        for (int j = 1; j <= m; ++j) {
            const std::size_t here = at(i, j);
            // Only a cell whose own words match may end a candidate, not one reached through a gap
            // or a mismatch.
            if (!matched[here] || score[here] <= 0 || start[here] < 0)
                continue;
            const double value = score[here] - double(n - i) * params.trailingPenalty;
            if (value <= 0)
                continue;
            const int w = first + j - 1;
            // The score that exact matches of all script words from start to w would earn. Two
            // words used once give 6; matched exactly with one trailing heard word, they score 6 -
            // 0.6 = 5.4, a confidence of 0.9.
            const double span = (script.cumulativeWeights.at(w + 1)
                                 - script.cumulativeWeights.at(start[here]))
                    * params.matchWeight;
            const AlignmentCandidate candidate{w,
                                               start[here],
                                               value,
                                               matches[here],
                                               span > 0 ? std::min(value / span, 1.0) : 0.0,
                                               n - i,
                                               recent[here]};
            // One candidate is kept per end word, the highest scoring; on a tie the one from the
            // earlier row stays.
            const auto kept = byEnd.constFind(w);
            if (kept == byEnd.cend()) {
                byEnd.insert(w, candidates.size());
                candidates.append(candidate);
            } else if (value > candidates.at(*kept).score) {
                candidates[*kept] = candidate;
            }
        }
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const AlignmentCandidate &a, const AlignmentCandidate &b) {
                  // Equal scores are ordered by the earlier end word. End words are unique here,
                  // so the order is fully determined.
                  return a.score != b.score ? a.score > b.score : a.end < b.end;
              });
    return candidates;
}

} // namespace qiv::follow
