#pragma once

// The built-in spoken-words file (":/detection/bible-spoken-words.json"): the
// words of Yoruba, Igbo, Hausa and Swahili (and Russian and Arabic numbers)
// that name a passage, read raw for the reference parser's tables and
// prepared per extra language for the approximate rewrite.

#include <QHash>
#include <QJsonValue>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

namespace qiv {

inline constexpr QLatin1String spokenWordsResourcePath{":/detection/bible-spoken-words.json"};

// The whole file, raw; maps are ordered by key (UTF-16 code units).
struct SpokenWordLists
{
    QMap<QString, QMap<QString, QStringList>> books;
    QMap<QString, QMap<QString, int>> numbers;
    QMap<QString, QMap<QString, QStringList>> numberedBookSuffixes;
    QStringList chapterWords;
    QStringList verseWords;
    QStringList fillers;
    QStringList numberJoins;
    QStringList verseRequired;
};

// One extra language prepared for approximate matching; words normalised.
struct ExtraLanguageWords
{
    struct BookKey
    {
        QString key; // soundKey of a name
        QString book; // canonical English name without a leading "1 ", "2 " or "3 "
    };

    QString code;
    QStringList chapterWords;
    QStringList verseWords;
    QSet<QString> fillers;
    QHash<QString, int> numbers;
    QList<BookKey> bookKeys;
    QHash<QString, int> bookSuffixes;
};

// The languages that get an ExtraLanguageWords record, in the order tried.
inline constexpr std::array<QLatin1String, 4> extraLanguageCodes{
        QLatin1String("yo"), QLatin1String("ig"), QLatin1String("ha"), QLatin1String("sw")};

// The process's one raw record, read on first use.
const SpokenWordLists &spokenWordLists();
// Reads the file at `path`; a missing or unparsable file gives empty lists.
SpokenWordLists loadSpokenWordLists(const QString &path = spokenWordsResourcePath);

// The prepared records by language code, read on first use.
const QHash<QString, ExtraLanguageWords> &extraLanguageWords();
QHash<QString, ExtraLanguageWords> loadExtraLanguageWords(const QString &path
                                                          = spokenWordsResourcePath);

// Sound-alike key of a word or a run of words (normalised, lower-case text).
QString soundKey(const QString &text);
// One of "aeiou" (lower-case ASCII only).
bool isPlainVowel(QChar c);

// The elements of a JSON array, normalised, repeats left out, order kept.
QStringList normalizedWordList(const QJsonValue &value);
// The array elements of every member of a JSON object, members in ascending
// key order, raw, repeats kept.
QStringList mergedWordList(const QJsonValue &object);

} // namespace qiv
