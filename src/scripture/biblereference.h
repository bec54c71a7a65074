#pragma once

// A Bible reference as parsed from speech or text, and the canonical book
// tables every part of the reference parser consults.

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qiv {

// One Bible reference: a canonical English book, a chapter and optionally a
// verse and an end verse. A plain value.
struct BibleReference
{
    QString book;
    int chapter = 0;
    std::optional<int> verse;
    std::optional<int> endVerse;

    // "John 3", "John 3:16" or "John 3:16-18".
    QString toString() const;
    bool operator==(const BibleReference &other) const;
};

// A reference with the start (UTF-16 offset into the normalised text that was
// scanned) of the book-name match that produced it.
struct ReferenceHit
{
    BibleReference reference;
    int position = 0;
};

// The number of verses of a chapter where the Bible library can tell (the
// current translation's count), or nothing where it cannot.
using VerseCountLookup = std::function<std::optional<int>(const QString &book, int chapter)>;

// Whether a reference's verse can be shown: no verse (a whole chapter), or a
// verse of at least 1 that, where `verseCounts` can tell, the chapter has.
bool verseWithinChapter(const BibleReference &reference, const VerseCountLookup &verseCounts = {});

// The 66 canonical English book names in canonical order.
const QStringList &canonicalBookNames();

// Chapters per canonical book; exact, case-sensitive keys.
const QHash<QString, int> &bookChapterCounts();

} // namespace qiv
