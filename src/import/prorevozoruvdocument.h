#pragma once

// ProRevozoruv 7 presentations (".pro", ".pro7"): one Protocol Buffers message
// that becomes one song, its slides labelled and coloured after the cue groups.

#include "model/cue.h"
#include "model/libraryentry.h"
#include "model/slide.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace qiv::prorevozoruv {

// What reading one presentation gave.
struct DocumentImport
{
    bool ok = false;
    QString error;
    QString title;
    Cue cue;
};

struct CueGroup
{
    QString name;
    QString color; // "#RRGGBB" or empty
    QStringList cueIds;
};

// The text of one cue on its way to a slide.
struct SectionText
{
    QString label;
    QString color;
    QStringList lines;
};

// Reads the file whole; its complete base name is the title.
DocumentImport readDocument(const QString &path, int maxLinesPerSlide);
DocumentImport parseDocument(const QByteArray &bytes, const QString &title, int maxLinesPerSlide);
// A message with a field 13, or a Bytes field 2 whose field 1 is a 36-character text.
bool isPresentation(const QByteArray &bytes);
QString cueUuid(const QByteArray &cue);
CueGroup parseCueGroup(const QByteArray &group);
// Adjacent sections of one label merge while they fit maxLinesPerSlide lines.
QList<Slide> slidesFromSections(const QList<SectionText> &sections, int maxLinesPerSlide);
// Keeps the lines with a letter or digit; adds nothing when none is left.
void addCueSection(QList<SectionText> &sections, const QString &label, const QString &color,
                   const QStringList &lines);
LibraryEntry libraryEntryFromDocument(const DocumentImport &import);
// Every "*.pro" and "*.pro7" below the folder (no symbolic links, no "_" names),
// sorted without regard to case.
QStringList findDocuments(const QString &folder);
// The complete base name begins with "_" (templates the importers pass over).
bool isHiddenName(const QString &path);

} // namespace qiv::prorevozoruv
