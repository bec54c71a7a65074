#pragma once

#include "model/cue.h"

#include <QList>
#include <QString>

namespace qiv {

// Accents dropped, letters and digits lower-cased, everything else a word
// break; words joined by single spaces. Empty when the text has no letter or digit.
QString foldedName(const QString &text);

// Whether two folded titles name the same song: containment, equality without
// spaces, two shared words, or a close partner for every longer word.
bool titlesMatch(const QString &a, const QString &b);

// The edit distance of a and b when it is at most limit; otherwise some value above limit.
int editDistanceWithin(const QString &a, const QString &b, int limit);

// Index of the first song cue whose title matches title, or -1.
int findByTitle(const QList<Cue> &cues, const QString &title);

} // namespace qiv
