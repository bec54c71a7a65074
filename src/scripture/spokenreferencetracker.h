#pragma once

// Finds references spread over several short transcript lines by keeping the
// words of the last seconds, and completes a line that names only a verse
// from the reference reported before.

#include "scripture/biblereference.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qiv {

// Held by value by its owner and used on the owner's thread only.
class SpokenReferenceTracker
{
public:
    // The words of one fed line that did not repeat the end of the line before.
    struct HeardLine
    {
        QStringList words;
        QDateTime time;
    };

    struct Found
    {
        BibleReference reference;
        std::optional<BibleReference> completes; // the reference it builds on
        // False when the book was taken from the earlier reference: no book was named in
        // the line or in the words of the window.
        bool bookHeard = true;
    };

    // Feeds one final transcript line heard at `now`; gives a reference when
    // the line yields a new or more precise one.
    std::optional<Found> feed(const QString &line, const QDateTime &now);
    void reset();

    QList<HeardLine> window; // oldest first
    std::optional<BibleReference> lastReference;
    QDateTime lastTime; // valid exactly when lastReference is set

    // Set by an owner that has the Bible library: a reference whose verse the
    // chapter does not have is not reported.
    VerseCountLookup verseCounts;
};

// Leading words of `newWords` that repeat the last words of `previousWords`
// (ignoring case and punctuation), at most six.
int overlapWordCount(const QStringList &previousWords, const QStringList &newWords);
// `a` names the same passage as `b` less precisely.
bool isCoarserMention(const BibleReference &a, const BibleReference &b);

} // namespace qiv
