#pragma once

// Reads a PowerPoint package (.pptx) without PowerPoint: per slide its text paragraphs,
// its first picture and its speaker notes.

#include "model/cue.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace qiv {

// One slide read from a package, in the deck's slide order.
struct DeckPage
{
    QStringList lines;
    QString image; // copy of the slide's first media file; empty when none
    QString notes;
    QString refusal; // why the slide's text or notes could not be read whole; empty when read
};

// The content of one relationships part.
struct PptxRelationships
{
    QStringList targets;
    QMap<QString, QString> targetById;
    QMap<QString, QString> targetByType;
};

namespace PowerPointImporter {

// The most a package may unpack to in all.
inline constexpr quint64 maxUnpackedPptxBytes = quint64(512) << 20;

// The slides in order; empty with the reason in error when the package cannot be read
// (`refused` true when the package itself was refused: an entry outside it, a bomb).
QList<DeckPage> importPptx(const QString &path, QString *error = nullptr, bool *refused = nullptr);
// A presentation cue with one slide per page: text, else picture, else blank.
Cue cueFromPages(const QList<DeckPage> &pages, const QString &title);
// The reader's reason goes to error when the XML stops it (not well formed, an entity
// that expands past the reader's limit); what was read before stays.
QStringList slideLines(const QByteArray &xml, QString *error = nullptr);
QString notesText(const QByteArray &xml, QString *error = nullptr);
PptxRelationships readRelationships(const QByteArray &xml);
int slideNumber(const QString &fileName);
QString shortId();

} // namespace PowerPointImporter

} // namespace qiv
