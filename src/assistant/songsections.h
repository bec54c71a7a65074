#pragma once

// Song lyrics as plain text and back, and the colour of a section by its kind.

#include "model/libraryentry.h"
#include "model/sectioncolor.h"

#include <QHash>
#include <QList>
#include <QString>

namespace qiv {

// The sections of typed or pasted lyrics, each with a new id; a label's colour
// comes from `colours` (exact label) when given, else from sectionColor.
QList<SongSection> lyricsToSections(const QString &text, const QHash<QString, QString> *colours);

// The song as editable text: the sections in play order, then those the
// arrangement leaves out, each under its heading line, blank lines between.
QString songLyricsText(const LibraryEntry &song);

} // namespace qiv
