/*
 * Finds scripture references in a picture or in typed text and adds the clicked ones to the
 * running order. A picked or dropped file goes through loadFile to scanImage, which runs the
 * recogniser on a worker thread; applyResult then puts the recognised lines into the text box on
 * the GUI thread. That text box is the single source for the list: rebuildReferences parses it
 * after a scan and, with a short delay, after each edit. A generation counter makes sure only the
 * newest scan is applied. Rows refer to references by index, so both are always rebuilt together.
 */
#include "editors/referencescannerdialog.h"

#include "bible/bibleservice.h"
#include "bible/scripturecue.h"
#include "bible/textrecognizer.h"
#include "editors/quickscreensdialog.h"
#include "engine/revozoruvengine.h"
#include "help/helpwindow.h"
#include "scripture/referencescan.h"
#include "ui/clearlayout.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLoggingCategory>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QThread>
#include <QToolButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qiv {

namespace {

Q_LOGGING_CATEGORY(lcScanner, "qiv.editors.referencescanner")

const QColor kAccent(200, 16, 46);
// Edits closer together than this count as one, so the list is parsed again after a pause in
// typing and not on each key press.
constexpr int kDebounceMs = 350;

QString dropHintText()
{
    return ReferenceScannerDialog::tr("Drop a bulletin image here or pick a file.");
}

// Returns the first local file with an accepted suffix and skips the rest, so a drop of several
// files scans just one. Web links are passed over, and an empty string means nothing usable was
// found.
QString firstAcceptedFile(const QMimeData *mime)
{
    if (!mime)
        return {};
    for (const QUrl &url : mime->urls()) {
        if (url.isLocalFile() && ReferenceScannerDialog::isAcceptedImageFile(url.toLocalFile()))
            return url.toLocalFile();
    }
    return {};
}

QLabel *iconLabel(const QString &name, const QColor &colour, int size)
{
    auto *label = new QLabel;
    label->setPixmap(iconPixmap(name, colour, size));
    return label;
}

} // namespace

// Written by the worker only, read on the GUI thread only after the worker finished.
struct ReferenceScannerDialog::ScanResult
{
    QStringList lines;
    // A TextRecognizer::Result status code, held as an int; applyResult compares it with the named
    // values.
    int status = 0;
    // The recogniser's own error text. It goes to the log only, while the dialog shows a
    // translated message.
    QString message;
};

// Judges by name alone, so "Scan.JPG" passes and "scan.png.zip" doesn't, as only the part after
// the last dot counts. Whether the content can be read is found out in loadFile.
bool ReferenceScannerDialog::isAcceptedImageFile(const QString &path)
{
    static const QStringList suffixes{QStringLiteral("png"),  QStringLiteral("jpg"),
                                      QStringLiteral("jpeg"), QStringLiteral("tif"),
                                      QStringLiteral("tiff"), QStringLiteral("bmp"),
                                      QStringLiteral("gif"),  QStringLiteral("webp")};
    return suffixes.contains(QFileInfo(path).suffix().toLower());
}

// A recogniser passed in is used as given; with a null pointer the dialog makes its own through
// makeTextRecognizer.
ReferenceScannerDialog::ReferenceScannerDialog(RevozoruvEngine *engine, QWidget *parent,
                                               std::shared_ptr<TextRecognizer> recognizer)
    : QDialog(parent),
      m_engine(engine),
      m_recognizer(recognizer ? std::move(recognizer) : makeTextRecognizer()),
      m_bible(std::make_unique<BibleService>())
{
    setWindowTitle(tr("Reference Scanner"));
    setFixedSize(720, 540);
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QStringLiteral("#080808")));
    setAcceptDrops(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(12, 12, 12, 12);
    header->setSpacing(8);
    header->addWidget(iconLabel(QStringLiteral("doc.text.viewfinder"), kAccent, 14));
    header->addWidget(monoLabel(tr("REFERENCE SCANNER"), 11, 2, Qt::white));
    header->addWidget(makeHelpButton(QStringLiteral("tools"), 16), 0, Qt::AlignVCenter);
    header->addStretch(1);
    column->addLayout(header);
    column->addWidget(hairline(true));

    m_pages = new QStackedWidget;
    // The drop page.
    auto *dropPage = new QWidget;
    auto *drop = new QVBoxLayout(dropPage);
    drop->setSpacing(12);
    drop->addStretch(1);
    drop->addWidget(iconLabel(QStringLiteral("doc.text.viewfinder"), QColor(255, 255, 255, 64), 56),
                    0, Qt::AlignHCenter);
    // Doubles as the status line of the drop page: showStatus replaces the hint with a message,
    // and an empty status brings the hint back.
    m_dropHint = uiLabel(dropHintText(), 12, QColor(255, 255, 255, 166), false);
    m_dropHint->setObjectName(QStringLiteral("ScannerDropHint"));
    m_dropHint->setAlignment(Qt::AlignCenter);
    drop->addWidget(m_dropHint);
    QPushButton *pick = accentButton(tr("Pick image…"));
    connect(pick, &QPushButton::clicked, this, &ReferenceScannerDialog::pickFile);
    drop->addWidget(pick, 0, Qt::AlignHCenter);
    QPushButton *paste = secondaryButton(tr("Paste text instead"));
    paste->setObjectName(QStringLiteral("ScannerPaste"));
    // Opens the results page with no picture, leaving the text box to be filled by hand; the
    // references then come from the debounce timer.
    connect(paste, &QPushButton::clicked, this, [this] {
        showResultsPage();
        m_text->setFocus();
    });
    drop->addWidget(paste, 0, Qt::AlignHCenter);
    drop->addStretch(1);
    m_pages->addWidget(dropPage);

    // The results page.
    auto *resultsPage = new QWidget;
    auto *results = new QHBoxLayout(resultsPage);
    results->setContentsMargins(0, 0, 0, 0);
    results->setSpacing(0);
    auto *leftScroll = new QScrollArea;
    leftScroll->setFrameShape(QFrame::NoFrame);
    leftScroll->setWidgetResizable(true);
    auto *leftContent = new QWidget;
    auto *left = new QVBoxLayout(leftContent);
    left->setContentsMargins(12, 12, 12, 12);
    left->setSpacing(8);
    m_preview = new QLabel;
    m_preview->setObjectName(QStringLiteral("ScannerPreview"));
    m_preview->setAlignment(Qt::AlignCenter);
    left->addWidget(m_preview);
    m_status = uiLabel(QString(), 11, QColor(255, 255, 255, 166), true);
    m_status->setObjectName(QStringLiteral("ScannerStatus"));
    m_status->hide();
    left->addWidget(m_status);
    left->addWidget(monoLabel(tr("RECOGNIZED TEXT"), 9, 1.5, QColor(255, 255, 255, 140)));
    m_text = new QPlainTextEdit;
    m_text->setObjectName(QStringLiteral("ScannerText"));
    m_text->setMinimumHeight(120);
    m_text->setPlaceholderText(
            tr("Paste or type the bulletin text — references are detected as you edit."));
    m_text->setStyleSheet(QStringLiteral("background:%1;color:white;border-radius:4px;")
                                  .arg(QStringLiteral("#1a1a1a")));
    left->addWidget(m_text, 1);
    leftScroll->setWidget(leftContent);
    results->addWidget(leftScroll, 1);
    results->addWidget(hairline(false));
    auto *right = new QWidget;
    right->setFixedWidth(240);
    auto *rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->setSpacing(0);
    auto *countRow = new QHBoxLayout;
    countRow->setContentsMargins(12, 12, 12, 12);
    m_count = monoLabel(tr("%n REF(S) DETECTED", nullptr, 0), 9, 1.5, QColor(255, 255, 255, 140));
    m_count->setObjectName(QStringLiteral("ScannerCount"));
    countRow->addWidget(m_count);
    countRow->addStretch(1);
    rightColumn->addLayout(countRow);
    rightColumn->addWidget(hairline(true));
    auto *listScroll = new QScrollArea;
    listScroll->setFrameShape(QFrame::NoFrame);
    listScroll->setWidgetResizable(true);
    auto *listContent = new QWidget;
    m_list = new QVBoxLayout(listContent);
    m_list->setContentsMargins(8, 8, 8, 8);
    m_list->setSpacing(4);
    // This stretch must remain the last item in the list. It keeps the rows at the top, and
    // rebuildReferences inserts before it and counts on it when clearing.
    m_list->addStretch(1);
    listScroll->setWidget(listContent);
    rightColumn->addWidget(listScroll, 1);
    results->addWidget(right);
    m_pages->addWidget(resultsPage);
    column->addWidget(m_pages, 1);
    column->addWidget(hairline(true));

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(12, 12, 12, 12);
    m_pickDifferent = secondaryButton(tr("Pick different…"));
    m_pickDifferent->setObjectName(QStringLiteral("ScannerPickDifferent"));
    m_pickDifferent->hide();
    connect(m_pickDifferent, &QPushButton::clicked, this, &ReferenceScannerDialog::pickFile);
    footer->addWidget(m_pickDifferent);
    footer->addStretch(1);
    QPushButton *close = secondaryButton(tr("Close"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    footer->addWidget(close);
    column->addLayout(footer);

    m_debounce = new QTimer(this);
    // With a single shot, each edit restarts the wait and the list is rebuilt once, 350 ms after
    // the last edit.
    m_debounce->setSingleShot(true);
    m_debounce->setObjectName(QStringLiteral("ScannerDebounce"));
    m_debounce->setInterval(kDebounceMs);
    connect(m_debounce, &QTimer::timeout, this, &ReferenceScannerDialog::rebuildReferences);
    connect(m_text, &QPlainTextEdit::textChanged, m_debounce, qOverload<>(&QTimer::start));
}

// A scan still running holds its own copies of the recogniser, the picture and its result,
// and its thread deletes itself when done; closing never waits for it.
ReferenceScannerDialog::~ReferenceScannerDialog() = default;

// Writes to both pages because a message can arrive while either is showing: an unreadable first
// file is reported on the drop page, a later one on the results page.
void ReferenceScannerDialog::showStatus(const QString &text)
{
    m_dropHint->setText(text.isEmpty() ? dropHintText() : text);
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
}

void ReferenceScannerDialog::showResultsPage()
{
    // Page 1 is the results page because it was added second. Nothing switches back to the drop
    // page, so from here on another picture is reached through the button shown below or by
    // dropping a file.
    m_pages->setCurrentIndex(1);
    m_pickDifferent->show();
}

void ReferenceScannerDialog::pickFile()
{
    const QString path = QFileDialog::getOpenFileName(
            this, tr("Pick image"), QString(),
            tr("Images (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)"));
    if (!path.isEmpty())
        loadFile(path);
}

void ReferenceScannerDialog::loadFile(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    // A failed read ends here, before scanImage changes anything, so an earlier picture, its text
    // and a scan still running are kept.
    if (image.isNull()) {
        showStatus(tr("Couldn't read the image."));
        return;
    }
    scanImage(image);
}

// Clears what the previous picture left, then starts recognition in the background. Call it on the
// GUI thread, as it works on widgets directly.
void ReferenceScannerDialog::scanImage(const QImage &image)
{
    if (image.isNull()) {
        showStatus(tr("Couldn't read the image."));
        return;
    }
    // Only the preview is scaled, to 420 pixels wide: an 840 by 1200 picture shows as 420 by 600.
    // The recogniser gets the full-size image below.
    m_preview->setPixmap(QPixmap::fromImage(image.scaledToWidth(420, Qt::SmoothTransformation)));
    showResultsPage();
    {
        // Without the blocker, clearing the box would start the debounce timer and rebuild the
        // list a second time.
        const QSignalBlocker blocker(m_text);
        m_text->clear();
    }
    // Cancels a rebuild still pending from earlier typing; the one on the next line makes it
    // needless.
    m_debounce->stop();
    rebuildReferences();
    showStatus(tr("Scanning…"));

    // Each scan remembers its own number. If a second picture arrives during scan 1, the counter
    // moves to 2, and when scan 1 ends its 1 no longer matches, so its result is dropped. The
    // older thread isn't stopped, it just runs out.
    const int generation = ++m_generation;
    // Shared between the worker and the finished handler, so it lives until both have let go, even
    // if the dialog is gone by then.
    auto result = std::make_shared<ScanResult>();
    // The worker must not touch the dialog, so everything it needs is captured by value and this
    // is left out.
    QThread *thread = QThread::create([recognizer = m_recognizer, image, result] {
        const TextRecognizer::Result read = recognizer->recognise(image);
        result->lines = read.lines;
        result->status = read.status;
        result->message = read.error;
    });
    thread->setObjectName(QStringLiteral("qiv-refscan"));
    // Naming this as the context does two things: the handler runs on the dialog's thread, where
    // widgets may be changed, and the connection ends with the dialog, so a late scan can't reach
    // a destroyed one.
    connect(thread, &QThread::finished, this, [this, result, generation] {
        // A newer scan has started: its result is the one that counts.
        if (generation != m_generation)
            return;
        applyResult(*result);
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
}

// Ends the current scan in one of two ways: a failure shows a message and leaves the text box as
// it is, a success replaces the text and rebuilds the list.
void ReferenceScannerDialog::applyResult(const ScanResult &result)
{
    if (result.status != TextRecognizer::Result::Ok) {
        if (!result.message.isEmpty())
            qCInfo(lcScanner) << "reference scanner:" << result.message;
        // A missing recognition language gets its own text because the user can fix it; other
        // failures share the general message.
        showStatus(result.status == TextRecognizer::Result::NoLanguage
                           ? tr("This computer can't read text from pictures: no text recognition "
                                "language is installed. Install the Tesseract language data (the "
                                "tesseract-ocr-eng package, or the one for your language), or "
                                "paste the bulletin's text below.")
                           : tr("Couldn't read the image."));
        // Puts the cursor in the text box, so the bulletin text can be pasted straight away.
        m_text->setFocus();
    } else {
        {
            // As in scanImage, the signal is held back and the list rebuilt directly, so the
            // references appear at once and not after the debounce delay.
            const QSignalBlocker blocker(m_text);
            m_text->setPlainText(result.lines.join(u'\n'));
        }
        m_debounce->stop();
        rebuildReferences();
        // Takes "Scanning…" away.
        showStatus(QString());
    }
    // Sent after success and failure alike, but not for a scan that a newer one replaced, nor for
    // a picture that couldn't be loaded.
    Q_EMIT scanFinished();
}

// Throws away all rows and makes new ones from the current text; nothing is carried over from the
// old list.
void ReferenceScannerDialog::rebuildReferences()
{
    // Everything but the final stretch goes.
    while (m_list->count() > 1) {
        QLayoutItem *item = m_list->takeAt(0);
        if (QWidget *widget = item->widget()) {
            // deleteLater waits for the event loop, so the old row is hidden at once to keep it
            // from showing next to the new ones.
            widget->hide();
            widget->deleteLater();
        } else if (QLayout *layout = item->layout()) {
            clearLayout(layout);
        }
        // takeAt hands over the layout item, which is separate from the widget it wrapped and has
        // to be deleted here.
        delete item;
    }
    m_references = parseWrittenReferences(m_text->toPlainText());
    m_count->setText(tr("%n REF(S) DETECTED", nullptr, int(m_references.size())));
    for (int index = 0; index < m_references.size(); ++index) {
        auto *row = new QPushButton;
        row->setObjectName(QStringLiteral("referenceRow"));
        row->setCursor(Qt::PointingHandCursor);
        // Buttons in a dialog are auto-default, so pressing Enter could otherwise add a reference
        // by accident.
        row->setAutoDefault(false);
        row->setToolTip(tr("Add as scripture cue"));
        row->setMinimumHeight(26);
        row->setStyleSheet(
                QStringLiteral("QPushButton#referenceRow{background:%1;border:none;border-radius:4px;"
                               "text-align:left;}QPushButton#referenceRow:hover{background:%2;}")
                        .arg(QStringLiteral("#1a1a1a"), QStringLiteral("#661a1a1a")));
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(8, 4, 8, 4);
        layout->setSpacing(6);
        QLabel *book = iconLabel(QStringLiteral("book.closed"), kAccent, 11);
        QLabel *text = uiLabel(m_references[index].toString(), 12, Qt::white, false);
        text->setObjectName(QStringLiteral("referenceText"));
        QLabel *plus = iconLabel(QStringLiteral("plus.circle"), QColor(255, 255, 255, 140), 11);
        // Lets the mouse through to the button underneath, so the whole row reacts to clicks and
        // hovering, text and icons included.
        for (QLabel *label : {book, text, plus})
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(book);
        layout->addWidget(text);
        layout->addStretch(1);
        layout->addWidget(plus);
        // The captured index stays right because m_references changes only in this method, which
        // also replaces the rows.
        connect(row, &QPushButton::clicked, this, [this, index] { addReference(index); });
        // Inserts just before the stretch: the first row sees a count of 1 and goes to position 0,
        // the second sees 2 and goes to 1, which keeps the order of the text.
        m_list->insertWidget(m_list->count() - 1, row);
    }
}

// Does nothing without an engine or for an index outside the current list. The dialog stays open,
// so several references can be added one after another.
void ReferenceScannerDialog::addReference(int index)
{
    if (!m_engine || index < 0 || index >= m_references.size())
        return;
    m_engine->runningOrder().findOrAppend(scriptureCueForReference(m_references[index], *m_bible));
}

// Accepting here is what lets Qt deliver the drop later, so a drag with no usable picture is
// passed to the base class.
void ReferenceScannerDialog::dragEnterEvent(QDragEnterEvent *event)
{
    if (!firstAcceptedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    QDialog::dragEnterEvent(event);
}

void ReferenceScannerDialog::dropEvent(QDropEvent *event)
{
    // Looks the file up again, as nothing is remembered from the drag entering, and takes the same
    // first match.
    const QString path = firstAcceptedFile(event->mimeData());
    if (path.isEmpty()) {
        QDialog::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    loadFile(path);
}

} // namespace qiv
