/*
 * Checks how ShellWindow::openFiles sorts a mixed set of paths: song documents go into the
 * library, a damaged package raises a message box, and other files or a folder's contents end up
 * in one import wizard. The helpers write real files into a temporary folder, and the tests then
 * read the outcome from the song count, the status bar, the wizard's list and the boxes seen. Each
 * test gets a new temporary home and documents object, built before its windows and dropped after
 * them.
 */
#include "engine/revozoruvengine.h"
#include "importers/importwizarddialog.h"
#include "model/cuedocumentjson.h"
#include "shell/shellwindow.h"
#include "store/documentsfolder.h"
#include "store/qivdocuments.h"
#include "support/tempdocuments.h"
#include "support/temphome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace qiv;

namespace {

// QVERIFY returns from the function it stands in, so a failed open is recorded as a test failure
// but leaves only this helper; the calling test carries on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The title doubles as the file name, so it must be valid in a path and differ from other titles
// used in the same folder: "Only Song" gives "Only Song.qivsong".
QString songFile(const QDir &dir, const QString &title)
{
    SongDocument document;
    document.generator = QivDocumentIO::generatorString();
    LibraryEntry entry;
    entry.title = title;
    entry.kind = CueKind::custom;
    entry.slides = {Slide::fromLines({title + QStringLiteral(" line")}, QStringLiteral("One"))};
    document.entry = libraryEntryToDocumentJson(entry);
    const QString path = dir.filePath(title + QStringLiteral(".qivsong"));
    QivDocumentIO::writeFileAtomically(path, writeSongDocument(document), nullptr);
    return path;
}

// Answers every warning box that opens, noting its title and text.
class BoxAnswerer : public QObject
{
public:
    QStringList seen;
    BoxAnswerer()
    {
        m_timer.setInterval(10);
        // A modal box holds up the test inside openFiles while its own event loop runs. The timer
        // still fires in that loop, so it can note the box and close it, which lets openFiles go
        // on.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                seen << box->windowTitle() + QStringLiteral(": ") + box->text();
                box->accept();
            }
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

// With no wizard, or more than one, the result is a single entry such as "0 wizards". A size of 1
// therefore doesn't prove that a wizard opened; callers must also look at the text.
QStringList wizardQueue(const ShellWindow &window)
{
    QStringList names;
    const QList<ImportWizardDialog *> wizards = window.findChildren<ImportWizardDialog *>();
    if (wizards.size() != 1)
        return {QStringLiteral("%1 wizards").arg(wizards.size())};
    const auto *list = wizards.first()->findChild<QListWidget *>(QStringLiteral("queueList"));
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

} // namespace

class TestOpenFiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TempHome> m_home;
    // Created after the home and released before it.
    std::unique_ptr<test::TempDocuments> m_documents;

private Q_SLOTS:
    void initTestCase()
    {
        // QSettings() without arguments finds its store through these two names, so they are set
        // before init() writes a setting.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        qputenv("QIV_NO_LAUNCH_SHEETS", "1");
    }

    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        m_home->keepServicesLocal();
        m_documents = std::make_unique<test::TempDocuments>();
        QSettings().setValue(QStringLiteral("update/checkOnLaunch"), false);
    }

    void cleanup()
    {
        m_documents.reset();
        m_home.reset();
    }

    // Songs import at once, a damaged package warns and the rest goes on, the other files go
    // to one wizard.
    void handOver()
    {
        // Declared before the window, so the folder is deleted only after the window is destroyed.
        QTemporaryDir dir;
        const QDir d(dir.path());
        const QString first = songFile(d, QStringLiteral("Morning Hymn"));
        const QString damaged = d.filePath(QStringLiteral("Broken.qivPlaylist"));
        writeFile(damaged, "not a package");
        const QString second = songFile(d, QStringLiteral("Evening Hymn"));
        const QString deck = d.filePath(QStringLiteral("Sermon.pdf"));
        writeFile(deck, "%PDF-1.4\n");
        ShellWindow window;
        window.show();
        // The library need not start empty, so the check below compares against this count.
        const int songsBefore = window.engine()->songLibrary().songs().size();
        // Must be running before openFiles, or the first modal box would wait forever for an
        // answer.
        BoxAnswerer answerer;
        // The damaged package stands between the two songs, so a count of two new songs shows that
        // importing went on after the warning.
        window.openFiles({first, damaged, second, deck});
        QCOMPARE(answerer.seen.size(), 1);
        QVERIFY2(answerer.seen.first().startsWith(QStringLiteral("Open: ")),
                 qPrintable(answerer.seen.first()));
        QCOMPARE(window.engine()->songLibrary().songs().size(), songsBefore + 2);
        // The message names the second song, the last one imported, not the first.
        QCOMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("Imported “Evening Hymn” to the Library"));
        QCOMPARE(wizardQueue(window).size(), 1);
        QVERIFY(wizardQueue(window).first().contains(QStringLiteral("Sermon.pdf")));
    }

    // A folder of plain files reaches one wizard in natural order; program documents alone
    // open no wizard.
    void foldersAndDocumentsOnly()
    {
        QTemporaryDir dir;
        QDir d(dir.path());
        // QFile doesn't create missing folders, so this one must exist before the files are
        // written.
        d.mkdir(QStringLiteral("lyrics"));
        // Plain text order would put song10 before song2, because "1" sorts before "2"; natural
        // order compares 2 with 10 and puts song2 first.
        writeFile(d.filePath(QStringLiteral("lyrics/song10.txt")), "Ten\n");
        writeFile(d.filePath(QStringLiteral("lyrics/song2.txt")), "Two\n");
        // Expected to be left out: three files are written, but the queue must hold two.
        writeFile(d.filePath(QStringLiteral("lyrics/.hidden.txt")), "No\n");
        ShellWindow window;
        window.show();
        window.openFiles({d.filePath(QStringLiteral("lyrics"))});
        const QStringList queue = wizardQueue(window);
        QCOMPARE(queue.size(), 2);
        QVERIFY(queue[0].contains(QStringLiteral("song2")));
        QVERIFY(queue[1].contains(QStringLiteral("song10")));

        // The first window still owns its wizard. findChildren searches only a window's own
        // descendants, so a second window gives a clean check that none was opened.
        ShellWindow other;
        other.show();
        other.openFiles({songFile(d, QStringLiteral("Only Song"))});
        QVERIFY(other.findChildren<ImportWizardDialog *>().isEmpty());
        QCOMPARE(other.statusBar()->currentMessage(),
                 QStringLiteral("Imported “Only Song” to the Library"));
    }
};

// Supplies main() with an application object and runs the private slots. The moc include after it
// is needed because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestOpenFiles)
#include "tst_openfiles.moc"
