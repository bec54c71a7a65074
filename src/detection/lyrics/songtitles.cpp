/*
 * Turns titles into a plain folded form and finds which song cue a title names. findByTitle folds
 * both sides and hands them to titlesMatch, which expects folded input and runs from the cheapest
 * test to the dearest. Only its last step, the word-by-word comparison, needs editDistanceWithin.
 * The functions keep no state.
 */
#include "detection/lyrics/songtitles.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace qiv {

QString foldedName(const QString &text)
{
    // Form D splits an accented letter into base letter and mark, so the loop can drop the mark
    // alone: "Café-Song" becomes "cafe song".
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString mapped;
    mapped.reserve(decomposed.size());
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        const QChar c = decomposed.at(i);
        // Surrogate pairs: judge the whole code point.
        if (c.isHighSurrogate() && i + 1 < decomposed.size() && decomposed.at(i + 1).isLowSurrogate()) {
            const char32_t cp = QChar::surrogateToUcs4(c, decomposed.at(i + 1));
            if (QChar::combiningClass(cp) != 0) {
                // Steps over the low half; the loop's own increment then moves past the high one.
                ++i;
                continue;
            }
            if (QChar::isLetterOrNumber(cp)) {
                const char32_t lower = QChar::toLower(cp);
                mapped += QString::fromUcs4(&lower, 1);
            } else {
                mapped += QLatin1Char(' ');
            }
            ++i;
            continue;
        }
        if (c.combiningClass() != 0)
            continue;
        mapped += c.isLetterOrNumber() ? c.toLower() : QChar(u' ');
    }
    return mapped.split(u' ', Qt::SkipEmptyParts).join(u' ');
}

int editDistanceWithin(const QString &a, const QString &b, int limit)
{
    const int n = int(a.size());
    const int m = int(b.size());
    // Each insertion or deletion changes the length by one, so the distance is at least the length
    // difference.
    if (std::abs(n - m) > limit)
        return limit + 1;
    std::vector<int> prev(m + 1), cur(m + 1);
    for (int j = 0; j <= m; ++j)
        prev[j] = j;
    for (int i = 1; i <= n; ++i) {
        cur[0] = i;
        int rowMin = i;
        for (int j = 1; j <= m; ++j) {
            const int cost = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
            cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + cost});
            rowMin = std::min(rowMin, cur[j]);
        }
        // A later row never falls below the smallest value of this one, so the limit can't be met
        // any more.
        if (rowMin > limit)
            return limit + 1;
        std::swap(prev, cur);
    }
    return prev[m];
}

bool titlesMatch(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    if (a == b || a.contains(b) || b.contains(a))
        return true;
    QString sa = a, sb = b;
    sa.remove(u' ');
    sb.remove(u' ');
    if (sa == sb || sa.contains(sb) || sb.contains(sa))
        return true;
    const QStringList wa = a.split(u' ', Qt::SkipEmptyParts);
    const QStringList wb = b.split(u' ', Qt::SkipEmptyParts);
    if (wa.isEmpty() || wb.isEmpty())
        return false;
    QSet<QString> setA(wa.begin(), wa.end());
    const QSet<QString> setB(wb.begin(), wb.end());
    // Sets count a repeated word once. Short words count here, unlike in the comparison below.
    if (setA.intersect(setB).size() >= 2)
        return true;
    const QStringList &shorter = wb.size() < wa.size() ? wb : wa;
    const QStringList &other = wb.size() < wa.size() ? wa : wb;
    QStringList words;
    for (const QString &w : shorter)
        if (w.size() > 2)
            words << w;
    if (words.isEmpty())
        return false;
    // Each remaining word of the title with fewer words needs a partner, and one word of the other
    // title may serve several. Words under four letters must be equal; longer ones may differ by
    // one edit, or by two when both have at least seven letters, so "grace" and "grade" pair up.
    for (const QString &w : words) {
        bool partner = false;
        for (const QString &o : other) {
            if (o == w) {
                partner = true;
                break;
            }
            if (w.size() >= 4 && o.size() >= 4) {
                const int limit = std::min(w.size(), o.size()) < 7 ? 1 : 2;
                if (editDistanceWithin(w, o, limit) <= limit) {
                    partner = true;
                    break;
                }
            }
        }
        if (!partner)
            return false;
    }
    return true;
}

int findByTitle(const QList<Cue> &cues, const QString &title)
{
    const QString f = foldedName(title);
    // Without this, a title made only of punctuation would go through every cue for nothing, as
    // titlesMatch refuses empty names.
    if (f.isEmpty())
        return -1;
    for (int i = 0; i < cues.size(); ++i)
        if (cues.at(i).kind == CueKind::song && titlesMatch(foldedName(cues.at(i).title), f))
            return i;
    return -1;
}

} // namespace qiv
