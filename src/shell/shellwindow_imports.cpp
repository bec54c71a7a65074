/*
 * Brings outside files into the program and logs the use of songs. A surtitle script is read,
 * decoded and parsed into one cue at the end of the running order. openFiles sorts a mixed list by
 * detected kind: the program's own documents are imported at once, and the rest go together to one
 * import wizard. recordSongUse writes the live song to the usage log.
 */
#include "shell/shellwindow.h"

#include "engine/documentimport.h"
#include "engine/revozoruvengine.h"
#include "import/importfile.h"
#include "import/importkinds.h"
#include "import/scriptimport.h"
#include "import/songusagelog.h"
#include "importers/importwizarddialog.h"

#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStatusBar>

namespace qiv {

void ShellWindow::importSurtitleScript()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Import Surtitle Script"), QString(),
                                                      tr("Surtitle scripts (*.csv *.tsv *.txt)"));
    if (!path.isEmpty())
        importSurtitleScriptFile(path);
}

// Nothing is added to the running order unless the file was read and gave at least one line. The
// last suffix picks the format and the rest names the cue: "act.one.tsv" is parsed by the rule for
// "tsv" and named "act.one".
void ShellWindow::importSurtitleScriptFile(const QString &path)
{
    QByteArray bytes;
    switch (readImportFile(path, &bytes)) {
    case ImportFileRead::Ok:
        break;
    case ImportFileRead::TooLarge:
        statusBar()->showMessage(importFileTooLargeMessage(path), 8000);
        return;
    case ImportFileRead::Unreadable:
        statusBar()->showMessage(tr("Couldn't read that file."), 8000);
        return;
    }
    const QFileInfo info(path);
    const ImportText text = decodeImportText(bytes);
    const QList<ScriptLine> lines
            = parseScriptResponsively(text.text, scriptFormatForSuffix(info.suffix()));
    if (lines.isEmpty()) {
        statusBar()->showMessage(tr("No surtitles found in that file."), 8000);
        return;
    }
    m_engine->runningOrder().append(scriptCue(lines, info.completeBaseName()));
    statusBar()->showMessage(
            withEncodingNote(tr("Imported %n surtitles.", nullptr, int(lines.size())),
                             text.encoding)
                    + QLatin1Char(' ')
                    + tr("Turn on Output → Follow Slides by Voice to follow the "
                         "actors."),
            10000);
}

void ShellWindow::recordSongUse()
{
    const Cue *cue = m_live->liveCue();
    if (!cue || cue->kind != CueKind::song)
        return;
    // The library entry only adds artist and CCLI number. A song cue without an entry is still
    // logged, by the cue's own title and with those two fields empty.
    const LibraryEntry *song = m_engine->songLibrary().find(cue->id);
    SongUsageLog::record(SongUsageLog::instance(), cue->title, song ? song->artist : QString(),
                         song ? song->ccli : QString(), m_songUseDay.today());
}

void ShellWindow::openFiles(const QStringList &paths)
{
    const QStringList expanded = ImportKinds::expandingFolders(paths, 8);
    for (const QString &path : expanded)
        qInfo("shell: file to open: %s", qPrintable(path));
    QStringList forWizard;
    // message and ok start afresh for each path, so one failed file doesn't mark the next as
    // failed. A failure opens a modal box, and the remaining files wait until it is closed.
    for (const QString &path : expanded) {
        QString message;
        bool ok = true;
        switch (ImportKinds::detect(path)) {
        case ImportKind::QivSong:
            ok = QivDocumentIO::importSong(path, *m_engine, &message, nullptr);
            break;
        case ImportKind::QivPlaylist:
            ok = QivDocumentIO::importPlaylist(path, *m_engine, &message, nullptr);
            break;
        case ImportKind::QivTheme:
            ok = QivDocumentIO::importTheme(path, *m_engine, &message, nullptr);
            break;
        // importHome hands back only text, so ok keeps its initial true and the text goes to the
        // status bar.
        case ImportKind::QivHome:
            message = QivDocumentIO::importHome(path, *m_engine);
            break;
        default:
            // continue goes on with the for loop, not the switch, and so skips the report below:
            // the wizard's files have no outcome yet.
            forWizard << path;
            continue;
        }
        if (ok)
            statusBar()->showMessage(message, 8000);
        else
            QMessageBox::warning(this, tr("Open"), message, QMessageBox::Ok);
    }
    if (!forWizard.isEmpty()) {
        // Shown without blocking, so this method returns while the wizard is open. It has to live
        // on the heap and deletes itself on closing.
        auto *wizard = new ImportWizardDialog(m_engine, this);
        wizard->setAttribute(Qt::WA_DeleteOnClose);
        wizard->addFiles(forWizard);
        wizard->show();
    }
    raise();
    activateWindow();
}

} // namespace qiv
