// New Service and the three exports of the File menu; the shared library sync.

#include "shell/shellwindow.h"

#include "cloud/accountsignin.h"
#include "cloud/gatewayclient.h"
#include "engine/documentsbackup.h"
#include "engine/revozoruvengine.h"
#include "model/cuestorejson.h"
#include "setup/venues/venuestore.h"
#include "sharedlibrary/sharedlibrarysync.h"
#include "store/documentnames.h"
#include "store/documentsfolder.h"
#include "store/licensedverses.h"
#include "ui/toasthost.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStatusBar>
#include <QUrl>
#include <QUuid>

namespace qiv {

namespace {

// The comparison ignores case, so "Sunday.JSON" stays as typed, while "Sunday" and "Sunday.v2"
// become "Sunday.json" and "Sunday.v2.json".
QString withSuffix(const QString &path, const QString &suffix)
{
    return path.endsWith(suffix, Qt::CaseInsensitive) ? path : path + suffix;
}

QByteArray presentationDocument(const RevozoruvEngine &engine)
{
    QJsonArray cues;
    // Taken by value on purpose: the licensed verses are removed from the copy that is exported,
    // and the running order keeps its slides.
    for (Cue cue : engine.runningOrder().cues()) {
        cue.slides = withoutLicensedVerses(cue.slides);
        cues.append(cueToJson(cue));
    }
    const Presentation &presentation = engine.runningOrder().presentation();
    QJsonObject object{{QStringLiteral("title"), presentation.name},
                       {QStringLiteral("exportedBy"), QStringLiteral("QIV Vavozarar")},
                       {QStringLiteral("cues"), cues}};
    // Empty notes leave their key out altogether, so a reader has to accept a document without it.
    if (!presentation.sermonNotes.isEmpty())
        object.insert(QStringLiteral("sermonNotes"), presentation.sermonNotes);
    if (!presentation.operatorNotes.isEmpty())
        object.insert(QStringLiteral("operatorNotes"), presentation.operatorNotes);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

} // namespace

// Empties the running order cue by cue through the engine and resets the title. Nothing is touched
// until the operator has agreed.
void ShellWindow::startNewService()
{
    const qsizetype count = m_engine->runningOrder().cues().size();
    // With no cues there is nothing to lose and no question is asked. Otherwise Cancel is the
    // default button, so a hasty Enter keeps the service.
    if (count > 0) {
        const QString text = tr("Clear the running order and start a new service?\n\n%n cue(s) will "
                                "be removed. Songs in your library are not affected.",
                                nullptr, int(count));
        const auto answer = QMessageBox::question(this, tr("New Service"), text,
                                                  QMessageBox::Yes | QMessageBox::Cancel,
                                                  QMessageBox::Cancel);
        if (answer != QMessageBox::Yes)
            return;
    }
    // The ids are gathered first, because removeCue changes the list and would upset a loop
    // running over it.
    QStringList ids;
    for (const Cue &cue : m_engine->runningOrder().cues())
        ids.append(cue.id);
    for (const QString &id : ids)
        m_engine->removeCue(id);
    m_engine->runningOrder().setServiceTitle(QStringLiteral("Untitled Service"));
    statusBar()->showMessage(tr("New service started."), 4000);
}

void ShellWindow::exportPresentation()
{
    const QString path = QFileDialog::getSaveFileName(
            this, tr("Export Presentation"),
            m_engine->runningOrder().presentation().name + QStringLiteral(".json"),
            tr("QIV Presentation (*.json)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    exportPresentationTo(path);
}

// Writes without asking for a path, and returns true only once the file is in place. The message
// names the path after the suffix was added, which may differ from the one chosen.
bool ShellWindow::exportPresentationTo(const QString &chosen)
{
    const QString path = withSuffix(chosen, QStringLiteral(".json"));
    const QByteArray document = presentationDocument(*m_engine);
    // Written through a temporary file: a failed write leaves the previous file whole.
    QSaveFile file(path);
    // The steps run in order and stop at the first failure. A write shorter than the document
    // counts as one, and only commit puts the new file in place of the old.
    if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size()
        || !file.commit()) {
        file.cancelWriting();
        statusBar()->showMessage(tr("Export failed: could not write %1").arg(path), 6000);
        return false;
    }
    statusBar()->showMessage(tr("Exported %n cue(s) to %1", nullptr, int(m_engine->runningOrder().cues().size()))
                                     .arg(QFileInfo(path).fileName()),
                             5000);
    return true;
}

// The empty order is turned away before the dialog opens, so that nobody picks a file name for
// nothing. exportServiceTo checks again, as it can be called without passing through here.
void ShellWindow::exportService()
{
    if (m_engine->runningOrder().cues().isEmpty()) {
        statusBar()->showMessage(
                tr("The running order is empty — add songs before exporting it."), 6000);
        return;
    }
    QString name = m_engine->runningOrder().presentation().name;
    // A presentation without a name still needs a usable suggestion in the dialog.
    if (name.isEmpty())
        name = QStringLiteral("Service");
    const QString suggested = documentsSubfolderPath(documentsPlaylistsFolder, documentsFolder())
                              + QLatin1Char('/')
                              + safeFileName(name, QStringLiteral("qivPlaylist"));
    const QString path = QFileDialog::getSaveFileName(this, tr("Export Service"), suggested,
                                                      tr("QIV Playlist (*.qivPlaylist)"));
    if (path.isEmpty())
        return;
    exportServiceTo(path);
}

// Packs the cues of the running order, in their order, into a playlist file. Returns false for an
// empty order or a failed write, having told the operator in both cases.
bool ShellWindow::exportServiceTo(const QString &chosen)
{
    if (m_engine->runningOrder().cues().isEmpty()) {
        statusBar()->showMessage(
                tr("The running order is empty — add songs before exporting it."), 6000);
        return false;
    }
    const QString path = withSuffix(chosen, QStringLiteral(".qivPlaylist"));
    QStringList cueIds;
    for (const Cue &cue : m_engine->runningOrder().cues())
        cueIds.append(cue.id);
    // Id128 gives 32 hex digits without braces or dashes, of which the first eight are kept, as in
    // "st-3f9a1c07".
    const QString id = QStringLiteral("st-")
                       + QUuid::createUuid().toString(QUuid::Id128).left(8);
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The playlist takes its name from the chosen file, not from the presentation:
    // "Easter.AM.qivPlaylist" is named "Easter.AM", since only the last extension is cut.
    const bool written = QivDocumentIO::writeRunningOrderPackage(
            QFileInfo(path).completeBaseName(), id, QStringLiteral("Exported from QIV Vavozarar"),
            cueIds, *m_engine, path, &error);
    // Override cursors stack, so this one is taken off exactly once, and before the warning, which
    // would otherwise open under a wait cursor.
    QApplication::restoreOverrideCursor();
    if (!written) {
        QMessageBox::warning(this, tr("Export Service"),
                             tr("Couldn't export the service: %1").arg(error), QMessageBox::Ok);
        return false;
    }
    statusBar()->showMessage(tr("Exported the service to %1").arg(QFileInfo(path).fileName()),
                             6000);
    return true;
}

// Runs the backup on this thread under a wait cursor, then shows the summary it returned.
void ShellWindow::backUpLibrary()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString summary = QivDocumentIO::backupToDocuments(*m_engine);
    QApplication::restoreOverrideCursor();

    QMessageBox box(this);
    box.setObjectName(QStringLiteral("libraryBackupBox"));
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(tr("Library backed up"));
    box.setText(tr("Library backed up"));
    box.setInformativeText(summary);
    box.addButton(tr("OK"), QMessageBox::AcceptRole);
    QPushButton *show = box.addButton(tr("Show in File Manager"), QMessageBox::ActionRole);
    box.exec();
    // clickedButton is known only after exec returns. Closing the box or pressing OK leaves the
    // folder unopened.
    if (box.clickedButton() == show)
        QDesktopServices::openUrl(QUrl::fromLocalFile(documentsFolder()));
}

// Creates the sync as a child of this window and gives it what it needs from the rest of the
// program: the shared instance, the venue store, two questions it can ask, and a place for its
// notices.
void ShellWindow::buildSharedLibrarySync()
{
    m_sharedLibrary = new SharedLibrarySync(m_engine, GatewayClient::instance(), this);
    SharedLibrarySync::setInstance(m_sharedLibrary);
    // Both hooks are functions rather than values, so the service state and the account are read
    // at the time of each call and a change of either is noticed.
    m_sharedLibrary->setVenueStore(&VenueStore::instance());
    // The library is not changed under a service that is on air or held.
    m_sharedLibrary->mayApplyNow = [this] { return m_engine->serviceState() == ServiceState::idle; };
    m_sharedLibrary->currentAccount = [] { return AccountSignIn::instance().accountId(); };
    connect(m_sharedLibrary, &SharedLibrarySync::notice, this,
            [this](const QString &text, bool done) {
                // The flag picks the look of the toast: success when done, a warning otherwise.
                m_toasts->show(done ? ToastHost::Kind::Success : ToastHost::Kind::Warning, text, {},
                               10);
                // A toast inside the window is easily missed while another one has the focus, so
                // the system is asked to draw attention to this one.
                if (!isActiveWindow())
                    QApplication::alert(this);
            });
}

} // namespace qiv
