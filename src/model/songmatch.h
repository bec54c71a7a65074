#pragma once

#include "model/libraryentry.h"
#include "model/slide.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qiv {

// Lower-cased text with runs of ASCII white space folded to one space and trimmed.
QString normalizeForMatch(const QString &text);

// The comparable lines of the text slides of a list, empty lines left out.
QStringList lyricMatchLines(const QList<Slide> &slides);

// The first library entry with the same normalised title and the same comparable lines.
std::optional<LibraryEntry> findExactMatchingEntry(const QString &title, const QList<Slide> &slides,
                                                   const QList<LibraryEntry> &library);
// The exact match, else the first entry with the same normalised title.
std::optional<LibraryEntry> findMatchingEntry(const QString &title, const QList<Slide> &slides,
                                              const QList<LibraryEntry> &library);

// The same two matches as positions in the library, -1 for none.
qsizetype findExactMatchingEntryIndex(const QString &title, const QList<Slide> &slides,
                                      const QList<LibraryEntry> &library);
qsizetype findMatchingEntryIndex(const QString &title, const QList<Slide> &slides,
                                 const QList<LibraryEntry> &library);

// Matches many incoming songs against one library with the same results as the
// functions above, normalising each library title once. The library must
// outlive the matcher and stay unchanged while it is used.
class LibraryMatcher
{
public:
    explicit LibraryMatcher(const QList<LibraryEntry> &library);

    qsizetype findExact(const QString &title, const QList<Slide> &slides) const;
    qsizetype find(const QString &title, const QList<Slide> &slides) const;

private:
    const QList<LibraryEntry> &m_library;
    QHash<QString, QList<qsizetype>> m_byTitle; // normalised title -> positions, in order
};

} // namespace qiv
