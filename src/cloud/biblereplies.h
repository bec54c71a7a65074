#pragma once

// Readers of the gateway's licensed Bible replies. A failed request reaches them
// as an empty body, so every failure reads as an empty list.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace qiv {

// One licensed Bible of the gateway's list.
struct BibleListEntry
{
    QString id; // the Bible service's id, never empty
    QString abbreviation; // lower-cased
    QString name;
    QString copyright;
    QString language; // lower-cased, such as "eng"

    bool operator==(const BibleListEntry &) const = default;
};

// The "data" array of a list reply; elements without an "id" are skipped.
QList<BibleListEntry> parseBibleList(const QByteArray &body);
// The verses of "data"."content" of a passage reply.
QStringList parsePassageContent(const QByteArray &body);
// The verses of the first of the "passages" of an ESV reply.
QStringList parseEsvPassages(const QByteArray &body);
// Splits at "[n]" verse markers; text before the first marker is dropped, empty
// pieces too; a text without any marker is one verse.
QStringList splitNumberedVerses(const QString &text);

} // namespace qiv
