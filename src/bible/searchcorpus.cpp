#include "bible/searchcorpus.h"

#include <QStringMatcher>
#include <QVarLengthArray>

#include <algorithm>

namespace qiv {

namespace {

constexpr char16_t separator = 0;

char16_t foldUnit(char16_t c)
{
    if (c < 128)
        return c >= 'A' && c <= 'Z' ? char16_t(c + ('a' - 'A')) : c;
    return char16_t(QChar::toCaseFolded(char32_t(c)));
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
}

} // namespace

SearchCorpus::SearchCorpus(const VerseTextMap &texts, const QHash<QString, int> &bookIndex)
    : m_snapshot(texts)
{
    qsizetype total = 0;
    for (auto it = m_snapshot.cbegin(); it != m_snapshot.cend(); ++it)
        total += it.value().size() + 1;
    m_text.reserve(total);
    m_starts.reserve(m_snapshot.size());
    m_verses.reserve(m_snapshot.size());
    for (auto it = m_snapshot.cbegin(); it != m_snapshot.cend(); ++it) {
        const QStringView key = it.key();
        const qsizetype first = key.indexOf(QLatin1Char('|'));
        const qsizetype second = first < 0 ? -1 : key.indexOf(QLatin1Char('|'), first + 1);
        if (second < 0 || key.indexOf(QLatin1Char('|'), second + 1) >= 0)
            continue;
        m_starts.append(m_text.size());
        m_verses.append({bookIndex.value(key.left(first).toString(), 999),
                         key.mid(first + 1, second - first - 1).toInt(),
                         key.mid(second + 1).toInt(), it});
        m_text += it.value();
        m_text += QChar(separator);
    }
}

QList<SearchCorpus::Entry> SearchCorpus::versesContaining(const QString &text) const
{
    QList<Entry> out;
    const QString needle = text.toCaseFolded();
    if (needle.isEmpty())
        return out;

    if (!isAscii(needle) || needle.contains(QChar(separator))) {
        const QStringMatcher matcher(text, Qt::CaseInsensitive);
        for (const Entry &entry : m_verses)
            if (matcher.indexIn(entry.it.value()) >= 0)
                out.append(entry);
        return out;
    }

    // Every code unit that folds to the needle's first character; Qt's
    // vectorised character search finds each, and only there is the rest
    // compared. Outside ASCII only the Kelvin sign and the long s fold into
    // ASCII letters.
    const char16_t first = needle.at(0).unicode();
    QVarLengthArray<char16_t, 3> firsts{first};
    if (first >= 'a' && first <= 'z')
        firsts.append(char16_t(first - ('a' - 'A')));
    if (first == 'k')
        firsts.append(char16_t(0x212A));
    if (first == 's')
        firsts.append(char16_t(0x017F));

    const QStringView all(m_text);
    const char16_t *units = all.utf16();
    const char16_t *pattern = QStringView(needle).utf16();
    const qsizetype m = needle.size();
    const qsizetype last = all.size() - m;
    QList<bool> hit(m_verses.size(), false);
    for (const char16_t f : firsts) {
        qsizetype i = all.indexOf(QChar(f));
        while (i >= 0 && i <= last) {
            qsizetype j = 1;
            while (j < m && foldUnit(units[i + j]) == pattern[j])
                ++j;
            if (j < m) {
                i = all.indexOf(QChar(f), i + 1);
                continue;
            }
            // The separator matches no needle character, so a match lies
            // inside one verse; go on after that verse.
            const qsizetype verse = std::upper_bound(m_starts.cbegin(), m_starts.cend(), i)
                                    - m_starts.cbegin() - 1;
            hit[verse] = true;
            const qsizetype next = verse + 1 < m_starts.size() ? m_starts[verse + 1] : all.size();
            i = all.indexOf(QChar(f), next);
        }
    }
    for (qsizetype v = 0; v < hit.size(); ++v)
        if (hit[v])
            out.append(m_verses[v]);
    return out;
}

} // namespace qiv
