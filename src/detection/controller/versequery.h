#pragma once

// The words of a heard text that the keyword verse search weighs, and the other local
// translations' word-for-word index.

#include "bible/verbatimverseindex.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace qiv {

class BibleService;

// Lower-case runs of letters and digits of two or more characters, without stop words and
// without the parts that read as numbers.
QSet<QString> verseQueryWords(const QString &text);
const QSet<QString> &verseQueryStopWords();

// Every verse of each translation in order, labelled with its id, texts not kept; an id with
// no verses (online, unknown, not a verse file) adds nothing.
VerbatimVerseIndex buildOtherVersionsIndex(const BibleService &library,
                                           const QStringList &translationIds);

} // namespace qiv
