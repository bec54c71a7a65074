#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace qiv {
struct LibraryEntry;
}

// Songs of the library ranked against a short brief by plain word overlap, each with a place
// in the service and a one-line reason.
namespace qiv::setlist {

enum class Position : int { opener = 0, midSet = 1, intimate = 2, response = 3 };

// A song prepared for matching.
struct SongText
{
    QString id;
    QString title;
    QStringList tags;
    QList<QStringList> slideLines; // the lines of each slide in play order; empty for non-text

    // True when the language, lower-cased, equals one of the tags, lower-cased.
    bool matchesLanguage(const QString &language) const;
};

struct Suggestion
{
    SongText song;
    double score = 0;
    QString reason;
    Position position = Position::midSet;
};

SongText songTextFrom(const LibraryEntry &entry);
// At most max(count, 1) songs that share words with the brief, in service order and, within a
// position, best score first.
QList<Suggestion> suggest(const QString &brief, const QList<SongText> &songs, int count,
                          const QString &language);
// "Opener", "Mid-set", "Intimate", "Response"; empty for any other value.
QString positionName(int position);
inline QString positionName(Position position)
{
    return positionName(static_cast<int>(position));
}

// Distinct lower-case words of three or more letters, digits or marks, in order.
QStringList tokenize(const QString &text);
QSet<QString> wordSet(const QString &text);
int countShared(const QSet<QString> &a, const QSet<QString> &b);
bool sharesAny(const QSet<QString> &a, const QSet<QString> &b);
Position positionOf(const QStringList &tags);
QString reasonText(const QStringList &matchedTags, Position position, bool languageMatch);

} // namespace qiv::setlist
