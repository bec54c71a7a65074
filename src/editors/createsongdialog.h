#pragma once

#include <QDialog>

namespace qiv {

class RevozoruvEngine;

// Writes a new library song, or edits one, as plain text: title, artist and
// lyrics with blank lines between sections, previewed as sections while typed.
class CreateSongDialog : public QDialog
{
    Q_OBJECT
public:
    // An empty id, or one the library does not know, opens it for a new song.
    CreateSongDialog(RevozoruvEngine *engine, QWidget *parent, const QString &songId);
};

// "Verse 1  Amazing grace…": one preview line per section, first lines cut at 28.
QString songSectionPreview(const QString &lyrics, int *sectionCount);

} // namespace qiv
