#include "import/setlist.h"

#include "model/libraryentry.h"

#include <QCoreApplication>

#include <algorithm>

namespace qiv::setlist {

namespace {

struct Candidate
{
    SongText song;
    double score = 0;
    QStringList matchedTags;
};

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
    const auto finish = [&words, &word] {
        if (word.size() >= 3 && !words.contains(word))
            words.append(word);
        word.clear();
    };
    for (const QChar c : text.toLower()) {
        if (c.isLetterOrNumber() || c.isMark())
            word.append(c);
        else
            finish();
    }
    finish();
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
    const QSet<QString> briefWords = wordSet(brief);
    if (briefWords.isEmpty())
        return {};
    QList<Candidate> candidates;
    for (const SongText &song : songs) {
        Candidate candidate{song, 0, {}};
        for (const QString &tag : song.tags) {
            if (sharesAny(wordSet(tag), briefWords)) {
                candidate.score += 3;
                candidate.matchedTags.append(tag);
            }
        }
        candidate.score += 1.5 * countShared(briefWords, wordSet(song.title));
        const qsizetype slides = std::min<qsizetype>(3, song.slideLines.size());
        for (qsizetype i = 0; i < slides; ++i) {
            for (const QString &line : song.slideLines.at(i))
                candidate.score += 0.25 * countShared(briefWords, wordSet(line));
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
        const Position position = positionOf(candidate.song.tags);
        suggestions.append({candidate.song, candidate.score,
                            reasonText(candidate.matchedTags, position,
                                       candidate.song.matchesLanguage(language)),
                            position});
    }
    std::stable_sort(suggestions.begin(), suggestions.end(),
                     [](const Suggestion &a, const Suggestion &b) {
                         return static_cast<int>(a.position) < static_cast<int>(b.position);
                     });
    return suggestions;
}

} // namespace qiv::setlist
