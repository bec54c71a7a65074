#include "import/setlist.h"

#include "model/libraryentry.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace qiv::setlist {

namespace {

struct Candidate
{
    qsizetype song = 0; // index into the songs
    double score = 0;
    QStringList matchedTags;
};

// The words of a brief, with what lets most other words be passed over unhashed.
struct Brief
{
    QSet<QString> words;
    qsizetype shortest = 0;
    qsizetype longest = 0;
    bool asciiFirst[128] = {}; // first letters of the brief's words below U+0080
    bool otherFirst = false; // some word starts with a letter beyond ASCII

    explicit Brief(QSet<QString> set)
        : words(std::move(set))
    {
        shortest = std::numeric_limits<qsizetype>::max();
        for (const QString &word : std::as_const(words)) {
            shortest = std::min(shortest, word.size());
            longest = std::max(longest, word.size());
            const char16_t first = word.front().unicode();
            if (first < 128)
                asciiFirst[first] = true;
            else
                otherFirst = true;
        }
    }
};

// Calls found with each word of three or more code units of the lower-cased text, held in word:
// runs of letters, digits and marks.
template<typename Found>
void forEachWord(const QString &text, QString &word, Found found)
{
    word.resize(0);
    const auto finish = [&] {
        if (word.size() >= 3)
            found();
        word.resize(0);
    };
    for (const QChar c : text.toLower()) {
        if (c.isLetterOrNumber() || c.isMark())
            word.append(c);
        else
            finish();
    }
    finish();
}

bool isAsciiWordChar(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The number of distinct words of text (as tokenize splits it) that are in the brief. Only the
// words that match are remembered and the word buffer is reused, so a line builds no set. ASCII
// text is walked without lowering it first; other text takes tokenize's own path.
int countBriefWords(const QString &text, const Brief &brief, QString &word, QStringList &matched)
{
    matched.clear();
    const auto consider = [&] {
        if (brief.words.contains(word) && !matched.contains(word))
            matched.append(word);
    };
    const char16_t *units = reinterpret_cast<const char16_t *>(text.utf16());
    const qsizetype length = text.size();
    const bool ascii = std::all_of(units, units + length, [](char16_t c) { return c < 128; });
    if (ascii) {
        for (qsizetype i = 0; i < length;) {
            if (!isAsciiWordChar(units[i])) {
                ++i;
                continue;
            }
            qsizetype end = i;
            while (end < length && isAsciiWordChar(units[end]))
                ++end;
            const qsizetype size = end - i;
            char16_t first = units[i];
            if (first >= u'A' && first <= u'Z')
                first = char16_t(first + 32);
            if (size >= 3 && size >= brief.shortest && size <= brief.longest
                && brief.asciiFirst[first]) {
                word.resize(size);
                char16_t *out = reinterpret_cast<char16_t *>(word.data());
                for (qsizetype k = 0; k < size; ++k) {
                    const char16_t c = units[i + k];
                    out[k] = (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
                }
                consider();
            }
            i = end;
        }
        return int(matched.size());
    }
    forEachWord(text, word, consider);
    return int(matched.size());
}

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv::setlist", text);
}

} // namespace

bool SongText::matchesLanguage(const QString &language) const
{
    if (language.isEmpty())
        return false;
    const QString wanted = language.toLower();
    return std::any_of(tags.begin(), tags.end(),
                       [&wanted](const QString &tag) { return tag.toLower() == wanted; });
}

SongText songTextFrom(const LibraryEntry &entry)
{
    SongText song;
    song.id = entry.id;
    song.title = entry.title;
    if (entry.kind == CueKind::song)
        song.tags = {QStringLiteral("song")};
    for (const Slide &slide : entry.effectiveSlides())
        song.slideLines.append(slide.kind == SlideKind::text ? slide.lines : QStringList());
    return song;
}

QStringList tokenize(const QString &text)
{
    QStringList words;
    QString word;
    forEachWord(text, word, [&words, &word] {
        if (!words.contains(word))
            words.append(word);
    });
    return words;
}

QSet<QString> wordSet(const QString &text)
{
    const QStringList words = tokenize(text);
    return QSet<QString>(words.begin(), words.end());
}

int countShared(const QSet<QString> &a, const QSet<QString> &b)
{
    int shared = 0;
    for (const QString &word : a)
        shared += b.contains(word) ? 1 : 0;
    return shared;
}

bool sharesAny(const QSet<QString> &a, const QSet<QString> &b)
{
    return std::any_of(a.begin(), a.end(), [&b](const QString &word) { return b.contains(word); });
}

Position positionOf(const QStringList &tags)
{
    QSet<QString> lowered;
    for (const QString &tag : tags)
        lowered.insert(tag.toLower());
    const auto any = [&lowered](std::initializer_list<const char *> names) {
        return std::any_of(names.begin(), names.end(), [&lowered](const char *name) {
            return lowered.contains(QString::fromLatin1(name));
        });
    };
    if (any({"fast", "upbeat", "opener", "celebration"}))
        return Position::opener;
    if (any({"response", "altar", "surrender", "closing", "benediction"}))
        return Position::response;
    if (any({"slow", "intimate", "reflection", "reflective", "ballad"}))
        return Position::intimate;
    return Position::midSet;
}

QString positionName(int position)
{
    switch (position) {
    case 0:
        return tr("Opener");
    case 1:
        return tr("Mid-set");
    case 2:
        return tr("Intimate");
    case 3:
        return tr("Response");
    default:
        return {};
    }
}

QString reasonText(const QStringList &matchedTags, Position position, bool languageMatch)
{
    QStringList parts;
    if (!matchedTags.isEmpty())
        parts.append(tr("matches %1").arg(matchedTags.mid(0, 3).join(QStringLiteral(", "))));
    parts.append(tr("fits %1").arg(positionName(position).toLower()));
    if (languageMatch)
        parts.append(tr("language match"));
    return parts.join(QStringLiteral(" · "));
}

QList<Suggestion> suggest(const QString &brief, const QList<SongText> &songs, int count,
                          const QString &language)
{
    const Brief briefWords(wordSet(brief));
    if (briefWords.words.isEmpty())
        return {};
    QList<Candidate> candidates;
    QString word;
    QStringList matched;
    for (qsizetype index = 0; index < songs.size(); ++index) {
        const SongText &song = songs.at(index);
        Candidate candidate{index, 0, {}};
        for (const QString &tag : song.tags) {
            if (countBriefWords(tag, briefWords, word, matched) > 0) {
                candidate.score += 3;
                candidate.matchedTags.append(tag);
            }
        }
        candidate.score += 1.5 * countBriefWords(song.title, briefWords, word, matched);
        const qsizetype slides = std::min<qsizetype>(3, song.slideLines.size());
        for (qsizetype i = 0; i < slides; ++i) {
            for (const QString &line : song.slideLines.at(i))
                candidate.score += 0.25 * countBriefWords(line, briefWords, word, matched);
        }
        if (song.matchesLanguage(language))
            candidate.score *= 1.4;
        if (candidate.score > 0)
            candidates.append(std::move(candidate));
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &a, const Candidate &b) { return a.score > b.score; });
    const qsizetype kept = std::min<qsizetype>(std::max(count, 1), candidates.size());
    QList<Suggestion> suggestions;
    for (qsizetype i = 0; i < kept; ++i) {
        const Candidate &candidate = candidates.at(i);
        const SongText &song = songs.at(candidate.song);
        const Position position = positionOf(song.tags);
        suggestions.append({song, candidate.score,
                            reasonText(candidate.matchedTags, position, song.matchesLanguage(language)),
                            position});
    }
    std::stable_sort(suggestions.begin(), suggestions.end(),
                     [](const Suggestion &a, const Suggestion &b) {
                         return static_cast<int>(a.position) < static_cast<int>(b.position);
                     });
    return suggestions;
}

} // namespace qiv::setlist
