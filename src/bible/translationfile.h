#pragma once

// Reading Bible translation files (books form, verses form, bare array form)
// into verse-text and chapter-count maps.

#include <QHash>
#include <QJsonArray>
#include <QString>

namespace qiv {

// Verse key ("John|3|16") -> verse text.
using VerseTextMap = QHash<QString, QString>;
// Chapter key ("John|3") -> number of verses.
using VerseCountMap = QHash<QString, int>;

QString verseKey(const QString &book, int chapter, int verse);
QString chapterKey(const QString &book, int chapter);

// Psalm 119, the longest chapter of any Bible, has 176 verses, and Psalms, the longest book,
// 150 chapters (151 where Psalm 151 is counted). A file that claims a verse or a chapter past
// these (with room for other numberings) holds no Bible, and is refused whole.
inline constexpr int maxVersesInChapter = 200;
inline constexpr int maxChaptersInBook = 151;

// Reads one translation file; true when at least one verse was stored. A file that claims more
// verses or chapters than any Bible has stores nothing.
bool parseTranslationFile(const QString &path, VerseTextMap &texts, VerseCountMap &counts);

// Why a file is no translation this program reads, as the end of a translated sentence ("it is
// not …"), or empty when it is one. Reads the whole file; any thread.
QString translationFileRefusal(const QString &path);

// Reads an array of book objects ({"name", "chapters"}); with byPosition the
// books are taken to be in canonical order whatever their names. False, with nothing more
// stored, at a chapter or a verse past what any Bible has.
bool parseBookChapters(const QJsonArray &books, bool byPosition, VerseTextMap &texts,
                       VerseCountMap &counts);

} // namespace qiv
