#pragma once

// Cross-references between verses, read from "cross-references.json" beside
// the Bible translations: an object from a verse key ("43.3.16": book number,
// chapter, verse) to the keys of the verses it refers to, in showing order.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace qiv {

// One verse place.
struct VerseLocation
{
    QString book; // canonical English name
    int chapter = 0;
    int verse = 0;

    // "John 3:16".
    QString label() const;
    bool operator==(const VerseLocation &other) const = default;
};

// The files tried for the table, in order.
QStringList crossReferenceCandidatePaths();

// The cross-reference table, loaded on first use and then fixed. GUI thread only.
class CrossReferences
{
public:
    // The program's table.
    static CrossReferences &instance();

    // Reads the first candidate that holds a JSON object; later calls do nothing.
    void load();
    // The verses the given one refers to; `book` is the exact canonical name.
    QList<VerseLocation> lookup(const QString &book, int chapter, int verse);
    // Whether the table holds any verse (false also without a data file).
    bool hasData();

private:
    QHash<QString, QStringList> m_table;
    bool m_loaded = false;
};

} // namespace qiv
