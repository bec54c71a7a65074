#pragma once

// The 66 books of the canon with their chapter counts and book codes, and the
// resolution of a book name written in a translation file.

#include <QHash>
#include <QList>
#include <QString>

namespace qiv {

// One row of the canonical book table.
struct CanonicalBook
{
    QString name; // canonical English name
    int chapters = 0;
    QString code; // three-character USFM identifier
};

// The 66 books in canonical order (position 0 is Genesis).
const QList<CanonicalBook> &canonicalBooks();

// Written names that resolve although they are no canonical name, lower case.
const QHash<QString, QString> &bookNameAliases();

// The canonical name for a written book name: exact, then ignoring case, then
// an alias; empty when none resolves. Independent of the locale.
QString resolveCanonicalBookName(const QString &name);

// The code of a canonical book name ("JHN" for "John"); empty for any other text.
QString bookCode(const QString &book);

} // namespace qiv
