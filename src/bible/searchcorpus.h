#pragma once

#include "bible/translationfile.h"

#include <QHash>
#include <QList>
#include <QString>

namespace qiv {

// The verse texts of one translation laid out in one string, so that a
// case-insensitive search runs over contiguous memory instead of chasing every
// verse through the hash. Holds a shared copy of the map it was made from:
// once that map changes it detaches, and isFor() tells that the corpus is stale.
class SearchCorpus
{
public:
    // One verse whose key has the three parts book|chapter|verse.
    struct Entry
    {
        int position; // the book's canonical position, 999 for an unknown book
        int chapter;
        int verse;
        VerseTextMap::const_iterator it;
    };

    SearchCorpus(const VerseTextMap &texts, const QHash<QString, int> &bookIndex);

    bool isFor(const VerseTextMap &texts) const { return m_snapshot.isSharedWith(texts); }

    // The verses whose text contains the text, ignoring case (as
    // QString::contains with Qt::CaseInsensitive), in no particular order.
    QList<Entry> versesContaining(const QString &text) const;

private:
    VerseTextMap m_snapshot;
    QString m_text; // the texts, each followed by a NUL
    QList<qsizetype> m_starts; // where each verse's text starts in m_text
    QList<Entry> m_verses;
};

} // namespace qiv
