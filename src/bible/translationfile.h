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

// Reads one translation file; true when at least one verse was stored.
bool parseTranslationFile(const QString &path, VerseTextMap &texts, VerseCountMap &counts);

// Reads an array of book objects ({"name", "chapters"}); with byPosition the
// books are taken to be in canonical order whatever their names.
void parseBookChapters(const QJsonArray &books, bool byPosition, VerseTextMap &texts,
                       VerseCountMap &counts);

} // namespace qiv
