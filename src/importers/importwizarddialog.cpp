#include "importers/importwizarddialog.h"

#include "importers/importpassbatch.h"
#include "model/labelcase.h"

#include "engine/documentimport.h"
#include "engine/revozoruvengine.h"
#include "import/deckrasterizer.h"
#include "import/importkinds.h"
#include "import/prorevozoruvdocument.h"
#include "import/prorevozoruvtheme.h"
#include "import/songtext.h"
#include "importers/enginemigration.h"
#include "importers/fileimport.h"
#include "model/responsivewait.h"
#include "store/documentsfolder.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/toasthost.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QHash>
#include <QProgressDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QSet>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <functional>
#include <utility>

namespace qiv {
namespace {

const QString accent = QStringLiteral("#c8102e");
const QString lineColour = QStringLiteral("#2a2a2a");

// The wait cursor for the life of the object.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

QWidget *separatorLine(QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:%1;").arg(lineColour));
    return line;
}

// The queue's label of a kind: format names as they are, the kinds named in words translated.
QString kindLabel(const QString &kind)
{
    static const QHash<QString, const char *> words{
            {QStringLiteral("image"), QT_TRANSLATE_NOOP("qiv::ImportWizardDialog", "IMAGE")},
            {QStringLiteral("video"), QT_TRANSLATE_NOOP("qiv::ImportWizardDialog", "VIDEO")},
            {QStringLiteral("unknown"), QT_TRANSLATE_NOOP("qiv::ImportWizardDialog", "UNKNOWN")},
            {QStringLiteral("plain text"), QT_TRANSLATE_NOOP("qiv::ImportWizardDialog", "PLAIN TEXT")},
            {QStringLiteral("presentation"), QT_TRANSLATE_NOOP("qiv::ImportWizardDialog", "PRESENTATION")},
            {QStringLiteral("bible xml"), QT_TRANSLATE_NOOP("qiv::ImportWizardDialog", "BIBLE XML")},
            {QStringLiteral("prorevozoruv home"),
             QT_TRANSLATE_NOOP("qiv::ImportWizardDialog", "PROREVOZORUV HOME")},
            {QStringLiteral("prorevozoruv theme"),
             QT_TRANSLATE_NOOP("qiv::ImportWizardDialog", "PROREVOZORUV THEME")},
    };
    const auto word = words.constFind(kind);
    return word == words.constEnd() ? upperCaseLabel(kind) : ImportWizardDialog::tr(*word);
}

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

QString lineByStatus(const QString &path, const FileImportResult &result)
{
    const QString name = fileName(path);
    switch (result.status) {
    case FileImportStatus::Imported:
        return QStringLiteral("✓ %1 — %2").arg(name, result.message);
    case FileImportStatus::Skipped:
        return QStringLiteral("• %1 — %2").arg(name, result.message);
    case FileImportStatus::Failed:
        break;
    }
    return QStringLiteral("✗ %1 — %2").arg(name, result.message);
}

// Work over many files (walking folders, telling kinds, reading songbooks) runs off the GUI
// thread, so that a large folder never stalls the outputs; a few files are done at once.
void overFiles(qsizetype files, const char *threadName, const std::function<void()> &work)
{
    if (files <= 16)
        work();
    else
        waitResponsively(threadName, work);
}

QString outcomeLine(const QString &path, bool ok, const QString &message)
{
    return (ok ? QStringLiteral("✓ %1 — %2") : QStringLiteral("✗ %1 — %2"))
            .arg(fileName(path), message);
}

} // namespace

ImportWizardDialog::ImportWizardDialog(RevozoruvEngine *engine, QWidget *parent)
    : QDialog(parent), m_engine(engine)
{
    buildLayout();
    setStep(0);
    refreshQueue();
}

void ImportWizardDialog::buildLayout()
{
    setWindowTitle(tr("Import Wizard"));
    setMinimumSize(640, 480);
    setAcceptDrops(true);
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QStringLiteral("#080808")));

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Header: icon, title and the four steps.
    auto *header = new QHBoxLayout;
    header->setContentsMargins(12, 12, 12, 12);
    header->setSpacing(8);
    auto *icon = new QLabel(this);
    icon->setPixmap(iconPixmap(QStringLiteral("tray.and.arrow.down"), QColor(accent), 15));
    header->addWidget(icon);
    auto *title = new QLabel(tr("IMPORT WIZARD"), this);
    title->setFont(monoFont(12, 2));
    title->setStyleSheet(QStringLiteral("color:white;"));
    header->addWidget(title);
    header->addStretch(1);
    const QStringList steps{tr("SOURCE"), tr("PREVIEW"), tr("IMPORT"), tr("SUMMARY")};
    for (int i = 0; i < steps.size(); ++i) {
        if (i > 0) {
            // The arrow points on to the next step, leftwards in a right-to-left layout.
            auto *chevron = new QLabel(this);
            chevron->setObjectName(QStringLiteral("ImportStepArrow"));
            chevron->setPixmap(iconPixmap(isRightToLeft() ? QStringLiteral("chevron.left")
                                                          : QStringLiteral("chevron.right"),
                                          QColor(255, 255, 255, 89), 10));
            header->addWidget(chevron);
        }
        auto *label = new QLabel(steps.at(i), this);
        label->setFont(monoFont(9, 1.5));
        header->addWidget(label);
        m_stepLabels.append(label);
    }
    root->addLayout(header);
    root->addWidget(separatorLine(this));

    m_pages = new QStackedWidget(this);

    auto *source = new QWidget(m_pages);
    auto *sourceLayout = new QVBoxLayout(source);
    sourceLayout->setContentsMargins(16, 16, 16, 16);
    sourceLayout->setSpacing(12);
    auto *drop = new QLabel(tr("Drop files here, or use “Add files…”"), source);
    drop->setAlignment(Qt::AlignCenter);
    drop->setFixedHeight(160);
    drop->setFont(uiFont(13));
    drop->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.5);border:2px dashed %1;"
                                       "border-radius:8px;")
                                .arg(lineColour));
    sourceLayout->addWidget(drop);
    auto *buttons = new QHBoxLayout;
    auto *addFilesButton = new QPushButton(tr("Add files…"), source);
    addFilesButton->setObjectName(QStringLiteral("addFilesButton"));
    addFilesButton->setCursor(Qt::PointingHandCursor);
    connect(addFilesButton, &QPushButton::clicked, this, &ImportWizardDialog::chooseFiles);
    buttons->addWidget(addFilesButton);
    auto *addFolderButton = new QPushButton(tr("Add ProRevozoruv folder…"), source);
    addFolderButton->setObjectName(QStringLiteral("addFolderButton"));
    addFolderButton->setCursor(Qt::PointingHandCursor);
    addFolderButton->setToolTip(tr("Take every presentation under a folder, including a whole "
                                   "ProRevozoruv library, in one pass."));
    connect(addFolderButton, &QPushButton::clicked, this,
            &ImportWizardDialog::chooseProRevozoruvFolder);
    buttons->addWidget(addFolderButton);
    buttons->addStretch(1);
    m_queueCountLabel = new QLabel(source);
    m_queueCountLabel->setObjectName(QStringLiteral("queueCountLabel"));
    m_queueCountLabel->setFont(uiFont(11));
    m_queueCountLabel->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.55);"));
    buttons->addWidget(m_queueCountLabel);
    sourceLayout->addLayout(buttons);
    m_queueList = new QListWidget(source);
    m_queueList->setObjectName(QStringLiteral("queueList"));
    m_queueList->setFrameShape(QFrame::NoFrame);
    m_queueList->setStyleSheet(QStringLiteral("background:transparent;"));
    // Thousands of files are laid out a batch at a time, between events.
    m_queueList->setLayoutMode(QListView::Batched);
    sourceLayout->addWidget(m_queueList, 1);
    m_pages->addWidget(source);

    auto *preview = new QWidget(m_pages);
    auto *previewLayout = new QVBoxLayout(preview);
    previewLayout->setContentsMargins(16, 16, 16, 16);
    auto *hint = new QLabel(tr("Detected items — click Import to proceed."), preview);
    hint->setFont(uiFont(13));
    hint->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.7);"));
    previewLayout->addWidget(hint);
    m_previewList = new QListWidget(preview);
    m_previewList->setObjectName(QStringLiteral("previewList"));
    m_previewList->setFrameShape(QFrame::NoFrame);
    m_previewList->setStyleSheet(QStringLiteral("background:transparent;"));
    m_previewList->setWordWrap(true);
    m_previewList->setResizeMode(QListView::Adjust);
    m_previewList->setLayoutMode(QListView::Batched);
    m_previewList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    previewLayout->addWidget(m_previewList, 1);
    m_pages->addWidget(preview);

    auto *results = new QWidget(m_pages);
    auto *resultsLayout = new QVBoxLayout(results);
    resultsLayout->setContentsMargins(16, 16, 16, 16);
    m_resultList = new QListWidget(results);
    m_resultList->setObjectName(QStringLiteral("resultList"));
    m_resultList->setFrameShape(QFrame::NoFrame);
    m_resultList->setStyleSheet(QStringLiteral("background:transparent;"));
    // A whole setup's summary is a long line: it wraps instead of running off the side.
    m_resultList->setWordWrap(true);
    m_resultList->setResizeMode(QListView::Adjust);
    m_resultList->setLayoutMode(QListView::Batched);
    m_resultList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resultsLayout->addWidget(m_resultList, 1);
    m_pages->addWidget(results);

    root->addWidget(m_pages, 1);
    root->addWidget(separatorLine(this));

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(12, 8, 12, 8);
    m_backButton = new QPushButton(tr("Back"), this);
    m_backButton->setObjectName(QStringLiteral("backButton"));
    m_backButton->setCursor(Qt::PointingHandCursor);
    connect(m_backButton, &QPushButton::clicked, this, &ImportWizardDialog::goBack);
    footer->addWidget(m_backButton);
    footer->addStretch(1);
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setCursor(Qt::PointingHandCursor);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    footer->addWidget(close);
    m_nextButton = new QPushButton(this);
    m_nextButton->setObjectName(QStringLiteral("Primary"));
    m_nextButton->setCursor(Qt::PointingHandCursor);
    m_nextButton->setStyleSheet(QStringLiteral("QPushButton#Primary{background:%1;color:white;"
                                               "border:none;border-radius:8px;padding:6px 16px;}")
                                        .arg(accent));
    connect(m_nextButton, &QPushButton::clicked, this, &ImportWizardDialog::goNext);
    footer->addWidget(m_nextButton);
    root->addLayout(footer);
}

int ImportWizardDialog::addFiles(const QStringList &paths)
{
    QStringList expanded;
    {
        WaitCursor wait;
        const bool folder = std::any_of(paths.cbegin(), paths.cend(),
                                        [](const QString &p) { return QFileInfo(p).isDir(); });
        overFiles(folder ? INT_MAX : paths.size(), "qiv-import-scan",
                  [&] { expanded = ImportKinds::expandImportPaths(paths, 8); });
    }
    const int added = appendToQueue(expanded);
    refreshQueue();
    setStep(0);
    return added;
}

int ImportWizardDialog::appendToQueue(const QStringList &paths)
{
    int added = 0;
    QSet<QString> queued(m_queue.cbegin(), m_queue.cend());
    for (const QString &path : paths) {
        if (queued.contains(path))
            continue;
        queued.insert(path);
        m_queue.append(path);
        ++added;
    }
    return added;
}

void ImportWizardDialog::dragEnterEvent(QDragEnterEvent *event)
{
    if (m_step == 0 && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void ImportWizardDialog::dropEvent(QDropEvent *event)
{
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    addFiles(paths);
}

void ImportWizardDialog::setStep(int step)
{
    m_step = step;
    m_pages->setCurrentIndex(qMin(step, 2));
    for (int i = 0; i < m_stepLabels.size(); ++i) {
        const bool current = i == step;
        m_stepLabels.at(i)->setStyleSheet(
                QStringLiteral("color:%1;%2")
                        .arg(current ? QStringLiteral("white")
                                     : QStringLiteral("rgba(255,255,255,0.45)"),
                             current ? QStringLiteral("background:") + accent
                                               + QStringLiteral(";border-radius:3px;padding:3px 8px;")
                                     : QStringLiteral("padding:3px 8px;")));
    }
    m_backButton->setEnabled(step == 1 || step == 2);
    m_nextButton->setText(step == 0 ? tr("Next") : step == 1 ? tr("Import") : tr("Done"));
    m_nextButton->setEnabled(!(step == 0 && m_queue.isEmpty()));
}

void ImportWizardDialog::refreshQueue()
{
    m_queueList->clear();
    QStringList lines;
    const QStringList queue = m_queue;
    overFiles(queue.size(), "qiv-import-kinds", [&] {
        lines.reserve(queue.size());
        for (const QString &path : queue)
            lines.append(QStringLiteral("%1   —   %2")
                                 .arg(kindLabel(ImportKinds::kindName(path)), fileName(path)));
    });
    m_queueList->addItems(lines);
    m_queueCountLabel->setText(tr("%n file(s) queued", nullptr, int(m_queue.size())));
}

QString ImportWizardDialog::destination(const QString &path, const QString &kind) const
{
    // What the import step does with the item, in the same order of rules.
    const auto song = [] { return tr("a song"); };
    QString becomes;
    if (DeckRasterizer::isDeckFile(path))
        becomes = tr("a presentation in the library");
    else if (kind == QLatin1String("qivsong"))
        becomes = song();
    else if (kind == QLatin1String("qivplaylist") || kind == QLatin1String("proplaylist"))
        becomes = tr("a plan with its cues");
    else if (kind == QLatin1String("qivtheme") || kind == QLatin1String("prorevozoruv theme"))
        becomes = tr("a theme");
    else if (kind == QLatin1String("qivhome"))
        becomes = tr("the whole library: songs, media, themes and plans");
    else if (kind == QLatin1String("prorevozoruv home"))
        becomes = tr("the whole ProRevozoruv library: songs, media and plans");
    else if (kind == QLatin1String("image") || kind == QLatin1String("video"))
        becomes = tr("an item of the media library");
    else if (kind == QLatin1String("prorevozoruv7") || kind == QLatin1String("prorevozoruv")
             || kind == QLatin1String("songselect"))
        becomes = song();
    else if (kind == QLatin1String("chordpro") || kind == QLatin1String("plain text")) {
        // A songbook says how many songs it holds; a file that is no text says so before
        // the pass refuses it. A songbook of megabytes is read and counted off this thread.
        bool binary = false;
        qsizetype songs = 1;
        const auto count = [&] {
            QString text;
            if (!fileimport::readTextFile(path, text))
                return;
            binary = looksLikeBinary(text);
            if (!binary && !text.isEmpty())
                songs = countChordProSongs(text);
        };
        if (QFileInfo(path).size() < 256 * 1024 || QThread::currentThread() != thread())
            count();
        else
            waitResponsively("qiv-song-count", count);
        if (binary)
            return tr("skipped — not a text file");
        becomes = songs > 1 ? tr("%n songs", nullptr, int(qMin<qsizetype>(songs, INT_MAX))) : song();
    }
    else
        return tr("skipped — QIV can't import this kind of file");
    if (!m_engine)
        return tr("skipped — no library available");
    return becomes;
}

void ImportWizardDialog::refreshPreview()
{
    m_previewList->clear();
    QStringList lines;
    const QStringList queue = m_queue;
    overFiles(queue.size(), "qiv-import-preview", [&] {
        lines.reserve(queue.size());
        for (const QString &path : queue) {
            const QString kind = ImportKinds::kindName(path);
            lines.append(tr("%1   —   %2   →   %3")
                                 .arg(kindLabel(kind), fileName(path), destination(path, kind)));
        }
    });
    m_previewList->addItems(lines);
}

void ImportWizardDialog::chooseFiles()
{
    const QStringList files = QFileDialog::getOpenFileNames(
            this, tr("Add files to import"), QString(), ImportKinds::openFilter());
    if (!files.isEmpty())
        addFiles(files);
}

void ImportWizardDialog::chooseProRevozoruvFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(
            this, tr("Choose a ProRevozoruv folder"),
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (folder.isEmpty())
        return;
    if (isDocumentsFolder(folder)) {
        addFiles({folder});
        return;
    }
    QStringList found;
    int added = 0;
    {
        WaitCursor wait;
        found = ImportKinds::expandImportPaths({folder}, 8);
        added = appendToQueue(found);
    }
    refreshQueue();
    setStep(0);
    if (found.isEmpty()) {
        QMessageBox::information(
                this, tr("Nothing found"),
                tr("No ProRevozoruv presentations under\n%1\n\nPresentations are .pro or .pro7 "
                   "files. If this is a ProRevozoruv home folder, they live under Libraries.")
                        .arg(QDir::toNativeSeparators(folder)));
    } else if (added < found.size()) {
        QMessageBox::information(this, tr("Folder added"),
                                 tr("Found %n presentation(s).", nullptr, int(found.size()))
                                         + QLatin1Char(' ')
                                         + tr("%n of them were already on the list.", nullptr,
                                              int(found.size() - added)));
    }
}

void ImportWizardDialog::goBack()
{
    if (m_step > 0)
        setStep(m_step - 1);
}

void ImportWizardDialog::goNext()
{
    if (m_step == 0) {
        refreshPreview();
        setStep(1);
    } else if (m_step == 1) {
        setStep(2);
        runImport();
    } else {
        accept();
    }
}

void ImportWizardDialog::addResult(const QString &line)
{
    if (!m_holdResults) {
        m_resultList->addItem(line);
        return;
    }
    m_pendingResults.append(line);
    if (m_resultsShown.elapsed() >= 250)
        showPendingResults();
}

void ImportWizardDialog::showPendingResults()
{
    m_resultList->addItems(std::exchange(m_pendingResults, QStringList()));
    m_resultsShown.restart();
}

void ImportWizardDialog::runImport()
{
    m_resultList->clear();
    // The pass runs on the GUI thread; between items and between the songs of a
    // songbook, once a slice of time is used, timers and painting are served, so the
    // outputs and this list keep going through a long pass. A pass that runs long
    // shows its progress; that dialog blocks every other window, so user input is
    // served too and only its Cancel can be pressed.
    const WaitCursor passCursor;
    QProgressDialog progress(tr("Importing…"), tr("Cancel"), 0, int(m_queue.size()), this);
    progress.setWindowTitle(tr("Import"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(800);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setValue(0);
    bool cancelled = false;
    QElapsedTimer slice;
    slice.start();
    const auto keepResponsive = [&] {
        if (slice.elapsed() >= 20) {
            if (progress.isVisible())
                QCoreApplication::processEvents();
            else
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            cancelled = cancelled || progress.wasCanceled();
            slice.restart();
        }
        return !cancelled;
    };
    m_keepGoing = keepResponsive;
    m_holdResults = true;
    m_resultsShown.start();

    m_libreOfficeOffer.clear();
    const QStringList queue = m_queue;
    QStringList kinds;
    kinds.reserve(queue.size());
    for (const QString &path : queue) {
        kinds.append(ImportKinds::kindName(path));
        keepResponsive();
    }

    {
        ImportPassBatch batch(m_engine);
        QStringList media;
        for (qsizetype i = 0; i < queue.size(); ++i) {
            if (!DeckRasterizer::isDeckFile(queue.at(i))
                && (kinds.at(i) == QLatin1String("image") || kinds.at(i) == QLatin1String("video")))
                media.append(queue.at(i));
        }
        if (m_engine && !media.isEmpty()) {
            WaitCursor wait;
            m_engine->mediaModel().addFiles(media);
        }
        for (qsizetype i = 0; i < kinds.size() && !cancelled; ++i) {
            progress.setLabelText(tr("Importing %1…").arg(fileName(queue.at(i))));
            progress.setValue(int(i));
            importItem(queue.at(i), kinds.at(i));
            keepResponsive();
        }
    }
    m_keepGoing = nullptr;
    m_holdResults = false;
    showPendingResults();
    progress.close();
    if (cancelled)
        addResult(tr("Import cancelled: the rest of the queue was not imported."));

    if (queue.isEmpty())
        addResult(tr("Nothing to import."));
    setStep(3);
    // Asked once the pass is over, so that no question stops it halfway.
    if (!m_libreOfficeOffer.isEmpty())
        LibreOfficePrompt::offer(this, nullptr, m_libreOfficeOffer);
}

void ImportWizardDialog::importItem(const QString &path, const QString &kind)
{
    const QString name = fileName(path);
    const bool isDeck = DeckRasterizer::isDeckFile(path);
    const bool routed = isDeck || kind.startsWith(QLatin1String("qiv"))
                        || kind == QLatin1String("proplaylist")
                        || kind == QLatin1String("prorevozoruv home")
                        || kind == QLatin1String("prorevozoruv theme")
                        || kind == QLatin1String("image") || kind == QLatin1String("video")
                        || kind == QLatin1String("prorevozoruv7")
                        || kind == QLatin1String("songselect") || kind == QLatin1String("chordpro")
                        || kind == QLatin1String("plain text")
                        || kind == QLatin1String("prorevozoruv");
    if (!routed) {
        addResult(tr("• Skipped %1 — QIV can't import this kind of file").arg(name));
        return;
    }
    if (!m_engine) {
        addResult(tr("• Skipped %1 — no library available").arg(name));
        return;
    }
    RevozoruvEngine &engine = *m_engine;

    if (isDeck) {
        FileImportResult result;
        {
            WaitCursor wait;
            result = fileimport::importDeck(engine, path, m_keepGoing);
        }
        addResult(lineByStatus(path, result));
        if (result.status != FileImportStatus::Imported) {
            if (DeckRasterizer::converterMissing(path) && m_libreOfficeOffer.isEmpty())
                m_libreOfficeOffer = result.message;
        } else if (QFileInfo(path).suffix().compare(QLatin1String("pptx"), Qt::CaseInsensitive) == 0
                   && !DeckRasterizer::canRasterize(path)) {
            const QString message
                    = tr("LibreOffice isn't installed — imported %1 as text only. Install "
                         "LibreOffice from https://www.libreoffice.org/download/ to get the real "
                         "slides.")
                              .arg(name);
            addResult(QStringLiteral("• ") + message);
            if (m_libreOfficeOffer.isEmpty())
                m_libreOfficeOffer = message;
        }
        return;
    }

    if (kind.startsWith(QLatin1String("qiv"))) {
        QString message;
        bool ok = true;
        if (kind == QLatin1String("qivsong"))
            ok = QivDocumentIO::importSong(path, engine, &message, nullptr);
        else if (kind == QLatin1String("qivplaylist"))
            ok = QivDocumentIO::importPlaylist(path, engine, &message, nullptr);
        else if (kind == QLatin1String("qivtheme"))
            ok = QivDocumentIO::importTheme(path, engine, &message, nullptr);
        else
            message = QivDocumentIO::importHome(path, engine);
        addResult(outcomeLine(path, ok, message));
        return;
    }

    if (kind == QLatin1String("proplaylist") || kind == QLatin1String("prorevozoruv home")) {
        bool ok = false;
        QString message;
        {
            WaitCursor wait;
            message = kind == QLatin1String("proplaylist")
                              ? EngineMigration::importPlaylist(&engine, path, &ok)
                              : EngineMigration::importLibrary(&engine, path, &ok);
        }
        addResult(ok ? QStringLiteral("✓ %1 → %2").arg(name, message)
                     : QStringLiteral("✗ %1 — %2").arg(name, message));
        return;
    }

    if (kind == QLatin1String("prorevozoruv theme")) {
        const QFileInfo info(path);
        const QString file = info.isDir() ? QDir(path).filePath(QStringLiteral("Theme")) : path;
        const ProRevozoruvTheme::Result read = ProRevozoruvTheme::read(file);
        if (!read.ok) {
            addResult(QStringLiteral("✗ %1 — %2").arg(name, read.error));
            return;
        }
        EngineMigration::storeTheme(&engine, read.theme);
        addResult(QStringLiteral("✓ %1 → theme “%2”").arg(name, read.theme.name));
        return;
    }

    if (kind == QLatin1String("image") || kind == QLatin1String("video")) {
        addResult(tr("✓ Imported %1 (Media library)").arg(name));
        return;
    }

    if (kind == QLatin1String("prorevozoruv7")) {
        const prorevozoruv::DocumentImport document = prorevozoruv::readDocument(path, 2);
        if (!document.ok) {
            addResult(lineByStatus(path,
                                   fileimport::importProRevozoruv6(engine, path, document.error)));
            return;
        }
        const LibraryEntry entry = prorevozoruv::libraryEntryFromDocument(document);
        if (entry.sections.isEmpty()) {
            addResult(tr("• Skipped %1 — no lyrics in it").arg(name));
            return;
        }
        qsizetype lines = 0;
        for (const SongSection &section : entry.sections)
            lines += section.lines.size();
        const LibraryEntry stored = engine.songLibrary().add(entry);
        addResult(tr("✓ Imported %1 → %2 (%3, %4) — Library")
                          .arg(name, stored.title,
                               tr("%n sections", nullptr, int(entry.sections.size())),
                               tr("%n lines", nullptr, int(lines))));
        return;
    }

    if (kind == QLatin1String("prorevozoruv")) {
        addResult(lineByStatus(path, fileimport::importProRevozoruv(engine, path)));
        return;
    }
    addResult(lineByStatus(path, fileimport::importSongText(engine, path, m_keepGoing)));
}

} // namespace qiv
