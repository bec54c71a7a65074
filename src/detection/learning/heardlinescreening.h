#pragma once

// Screening of final heard lines before they reach lyric matching: noise
// lines, stage directions and music signs, and lines that only repeat the one
// before.

#include <QString>
#include <QStringList>

namespace qiv {

// The line without [..], (..) and *..* stretches and music signs, with runs of
// white space collapsed and both ends trimmed. May be empty.
QString cleanHeardLine(const QString &line);

// True when the line carries nothing to follow: no letter outside brackets, a
// known hallucinated phrase, more words than `span` seconds can hold, or,
// outside song mode, only sung fillers.
bool isNoiseLine(const QString &line, double span, bool songMode);

// True when fewer than (1 - overlap) of the current line's distinct words are
// new against the previous line.
bool isNearRepeat(const QString &previous, const QString &current, double overlap);

// Letters and digits only, lower case, split at everything else.
QStringList plainWords(const QString &text);

} // namespace qiv
