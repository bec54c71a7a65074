#pragma once

class QString;
class QVBoxLayout;
class QWidget;

namespace qiv {

class PreferencesDialog;
class RevozoruvEngine;

// The page builders of the preferences dialog; each appends its rows.
void buildGeneral(QVBoxLayout *layout, RevozoruvEngine *engine);
void buildAudio(QVBoxLayout *layout, PreferencesDialog *dialog);
void buildBible(QVBoxLayout *layout, PreferencesDialog *dialog);
void buildAtem(QVBoxLayout *layout, PreferencesDialog *dialog);
void buildHotkeys(QVBoxLayout *layout, QWidget *mainWindow);
void buildDetection(QVBoxLayout *layout);
void buildNetwork(QVBoxLayout *layout);
void buildNdi(QVBoxLayout *layout);
void buildUpdates(QVBoxLayout *layout);
// The General page's missing-media section and its song usage export.
QWidget *buildMediaRelinkSection(RevozoruvEngine *engine);
void refillSearchFolders(QWidget *list);
void exportSongUsageCsv(QWidget *button);
// Writes the usage report; false with a reason when the file cannot be written.
bool writeSongUsageCsv(const QString &path, const QString &csv, QString *error);

// The Shared Library page builds its own scroll area: it refills its rows.
QWidget *buildSharedLibraryPage(PreferencesDialog *dialog);

} // namespace qiv
