/*
 * Lists the stored sessions of one folder as rows of buttons and carries out what those buttons
 * ask for. rebuildRows reads the folder into m_sessions and makes one row per entry, so a row
 * number means a place in that list until the next rebuild. The export methods write files
 * straight away and report through showStatus. Notes run asynchronously: generateNotes marks the
 * session in m_writingNotesFor and sends the request, and finishNotes clears the mark, saves the
 * text and emits notesFinished.
 */
#include "recording/ui/pastrecordingsdialog.h"

#include "platform/revealfile.h"
#include "recording/sermonexports.h"
#include "recording/sermonrecorder.h"
#include "ui/elidelabel.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace qiv {

namespace {

QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

// HexArgb puts the alpha first, the form style sheets read, so white(140) becomes "#8cffffff" and
// keeps its transparency.
QString colourStyle(const QColor &colour)
{
    return QStringLiteral("color:%1;").arg(colour.name(QColor::HexArgb));
}

QString monoStyle(const QColor &colour)
{
    return QStringLiteral("color:%1;background:transparent;").arg(colour.name(QColor::HexArgb));
}

// A row's text: shortened with an ellipsis so the row's buttons always fit.
QLabel *rowText(const QString &text, const QFont &font, const QString &style, const QString &name)
{
    auto *label = new ElideLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setStyleSheet(style);
    return label;
}

QPushButton *rowButton(const QString &text, const QString &objectName)
{
    auto *button = new QPushButton(text);
    button->setObjectName(objectName);
    button->setFont(uiFont(11));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

// Builds header, scrolling rows, status line and footer from top to bottom, then fills the rows.
// The generator is a child of the dialog and is destroyed with it.
PastRecordingsDialog::PastRecordingsDialog(QWidget *parent, const QString &folder)
    : QDialog(parent)
    , reveal(revealInFileManager)
    , m_folder(folder.isEmpty() ? SermonRecorder::defaultFolder() : folder)
    , m_notesGenerator(new SermonNotesGenerator(this))
{
    // Both hooks are public std::function members, so a caller may replace them after
    // construction; generateNotes goes through them and never calls the generator directly. They
    // capture the generator pointer rather than the dialog.
    canGenerateNotes = [generator = m_notesGenerator] { return generator->canGenerate(); };
    generateNotesText = [generator = m_notesGenerator](const QString &transcript,
                                                       const QString &title, NotesCallback done) {
        generator->generate(transcript, title, std::move(done));
    };
    setWindowTitle(tr("Past Recordings"));
    setFixedSize(640, 440);
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QColor(8, 8, 8).name(QColor::HexArgb)));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(12, 12, 12, 8);
    auto *mark = new QLabel;
    mark->setPixmap(iconPixmap(QStringLiteral("waveform.circle"), QColor(200, 16, 46), 15));
    header->addWidget(mark);
    header->addWidget(plainLabel(tr("PAST RECORDINGS"), monoFont(13, 2), monoStyle(Qt::white)));
    header->addStretch();
    m_count = plainLabel(QString(), monoFont(10), monoStyle(white(140)));
    m_count->setObjectName(QStringLiteral("PastRecordingsCount"));
    header->addWidget(m_count);
    column->addLayout(header);

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    auto *rowsWidget = new QWidget;
    m_rows = new QVBoxLayout(rowsWidget);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    scroll->setWidget(rowsWidget);
    // The stretch of 1 gives spare height to the list, so the header, status line and footer keep
    // their natural height.
    column->addWidget(scroll, 1);

    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("PastRecordingsStatus"));
    // Status texts can contain file names and system error messages; plain text keeps markup
    // characters in them from being interpreted.
    m_status->setTextFormat(Qt::PlainText);
    m_status->setFont(uiFont(11));
    m_status->setStyleSheet(colourStyle(white(160)));
    m_status->setContentsMargins(12, 0, 12, 0);
    m_status->setWordWrap(true);
    m_status->hide();
    column->addWidget(m_status);

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(12, 8, 12, 12);
    footer->addStretch();
    auto *close = new QPushButton(tr("Close"));
    close->setObjectName(QStringLiteral("PastRecordingsClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    footer->addWidget(close);
    column->addLayout(footer);

    // Needs m_rows and m_count, so it can only run once the layout above exists.
    rebuildRows();
    // Measured after the rows are in place. The fixed size grows when fonts or translated labels
    // need more room but never drops below 640 by 440: a hint of 700 by 300 gives 700 by 440.
    const QSize hint = layout()->sizeHint();
    setFixedSize(qMax(640, hint.width()), qMax(440, hint.height()));
}

QString PastRecordingsDialog::statusText() const
{
    // isHidden is true only when the label itself was hidden, not when its window hasn't been
    // shown yet. The text can therefore be read before the dialog appears, while a hidden message
    // left over from an earlier action reads as empty.
    return m_status->isHidden() ? QString() : m_status->text();
}

void PastRecordingsDialog::showStatus(const QString &text)
{
    m_status->setText(text);
    m_status->show();
}

QString PastRecordingsDialog::durationLabel(double seconds)
{
    // The cast drops the fraction, so 59.9 seconds shows as "0:59".
    const qint64 s = static_cast<qint64>(seconds);
    const qint64 h = s / 3600;
    // Below an hour the minutes have no leading zero: 75 gives "1:15". From an hour on they are
    // padded: 3725 is 1 hour, 2 minutes and 5 seconds, giving "1:02:05".
    if (h == 0)
        return QStringLiteral("%1:%2").arg((s % 3600) / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3")
            .arg(h)
            .arg((s % 3600) / 60, 2, 10, QLatin1Char('0'))
            .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// Reads the folder again and replaces m_sessions and the row widgets together, which keeps the row
// numbers held by the buttons in step with the list. References into m_sessions don't survive this
// call.
void PastRecordingsDialog::rebuildRows()
{
    m_sessions = SermonRecorder::listSessions(m_folder);
    // Taking index 0 until nothing is left also removes the trailing stretch, which has no widget.
    // Deleting a layout item leaves its widget alive, so the two are disposed of separately.
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // This can run inside the click handler of a button in one of these rows, by way of
            // generateNotes, so the widget must not be deleted on the spot. Hiding it keeps the
            // old row off the screen until the event loop deletes it.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    m_count->setText(QString::number(m_sessions.size()));

    if (m_sessions.isEmpty()) {
        auto *empty = new QWidget;
        empty->setObjectName(QStringLiteral("PastRecordingsEmpty"));
        auto *lines = new QVBoxLayout(empty);
        lines->addStretch();
        QLabel *first = plainLabel(tr("No recordings yet."), uiFont(13), colourStyle(white(140)));
        QLabel *second = plainLabel(tr("Hit the REC button in the toolbar to start one."), uiFont(11),
                                   colourStyle(white(102)));
        for (QLabel *label : {first, second}) {
            label->setAlignment(Qt::AlignCenter);
            lines->addWidget(label);
        }
        lines->addStretch();
        m_rows->addWidget(empty, 1);
        // Leaves before the row loop and its trailing stretch; the placeholder already fills the
        // height and centres its own lines.
        return;
    }

    // Non-empty while a notes request is running for some session, whichever row that is.
    const bool writing = !m_writingNotesFor.isEmpty();
    const QString noTranscript = tr("No transcript — run detection while recording to capture it.");
    for (int row = 0; row < m_sessions.size(); ++row) {
        const SermonSession &session = m_sessions.at(row);
        auto *rowWidget = new QWidget;
        rowWidget->setObjectName(QStringLiteral("PastRecordingRow"));
        // A plain QWidget paints its style sheet background and border only with this attribute;
        // the dividing line depends on it.
        rowWidget->setAttribute(Qt::WA_StyledBackground);
        rowWidget->setStyleSheet(QStringLiteral("#PastRecordingRow{border-bottom:1px solid %1;}")
                                         .arg(QColor(42, 42, 42).name(QColor::HexArgb)));
        auto *line = new QHBoxLayout(rowWidget);
        line->setContentsMargins(12, 12, 12, 12);
        line->setSpacing(8);

        auto *text = new QVBoxLayout;
        text->setSpacing(2);
        text->addWidget(rowText(session.title, uiFont(13), colourStyle(Qt::white),
                                QStringLiteral("PastRecordingTitle")));
        // Grows by what the session has. A session of 3725 seconds with three chapters and no
        // transcript shows date, "1:02:05" and the chapter count; the duration is left out when
        // there is none, whereas the chapter count appears even at zero.
        QStringList details{QLocale::system().toString(session.startedAt.toLocalTime(),
                                                       QLocale::ShortFormat)};
        if (const std::optional<double> duration = session.duration())
            details.append(durationLabel(*duration));
        details.append(tr("%n chapter(s)", nullptr, int(session.chapterMarkers.size())));
        if (!session.transcript.isEmpty())
            details.append(tr("%n transcript line(s)", nullptr, int(session.transcript.size())));
        text->addWidget(rowText(details.join(QStringLiteral("  •  ")), monoFont(10),
                                monoStyle(white(140)), QStringLiteral("PastRecordingDetail")));
        line->addLayout(text, 1);

        const bool hasLines = !session.transcript.isEmpty();
        QPushButton *show = rowButton(QString(), QStringLiteral("RevealAudioButton"));
        show->setIcon(icon(QStringLiteral("folder"), Qt::white, 12));
        show->setEnabled(session.hasAudio);
        show->setToolTip(session.hasAudio ? tr("Show the audio in the file manager")
                                          : tr("Transcript-only — no audio file."));
        // Copied so that the click handler owns its path and doesn't refer into m_sessions, which
        // the next rebuild replaces.
        const QString audioPath = session.audioPath;
        connect(show, &QPushButton::clicked, this, [this, audioPath] {
            if (reveal)
                reveal(audioPath);
        });
        line->addWidget(show);

        QPushButton *captions = rowButton(tr("Captions"), QStringLiteral("CaptionsButton"));
        captions->setEnabled(!session.chapterMarkers.isEmpty());
        captions->setToolTip(!session.chapterMarkers.isEmpty()
                                     ? tr("Export chapter markers as SRT / VTT.")
                                     : tr("No chapter markers — captions would be empty."));
        // Captures the row number, not the session; it is looked up in m_sessions at the time of
        // the click.
        connect(captions, &QPushButton::clicked, this, [this, row] { exportCaptions(row); });
        line->addWidget(captions);

        QPushButton *transcript = rowButton(tr("Transcript"), QStringLiteral("TranscriptButton"));
        transcript->setEnabled(hasLines);
        transcript->setToolTip(hasLines ? tr("Export the full spoken transcript as TXT + SRT.")
                                        : noTranscript);
        connect(transcript, &QPushButton::clicked, this, [this, row] { exportTranscript(row); });
        line->addWidget(transcript);

        // Compared by id because row numbers can change between rebuilds. Only the matching row
        // reads "Writing…", but the button is disabled in every row, as one request runs at a
        // time.
        const bool writingThis = writing && m_writingNotesFor == session.id;
        QPushButton *notes = rowButton(writingThis ? tr("Writing…") : tr("AI Notes"),
                                       QStringLiteral("AINotesButton"));
        notes->setIcon(icon(QStringLiteral("sparkles"), Qt::white, 12));
        notes->setEnabled(hasLines && !writing);
        notes->setToolTip(hasLines ? tr("Generate structured sermon notes from the transcript "
                                        "with AI, saved as a .txt.")
                                   : noTranscript);
        connect(notes, &QPushButton::clicked, this, [this, row] { generateNotes(row); });
        line->addWidget(notes);

        m_rows->addWidget(rowWidget);
    }
    // Takes up the height left over, so a few rows stay at the top instead of spreading out.
    m_rows->addStretch();
}

// Only asks for the file name; writeCaptions does the writing and checks the row again. A
// cancelled file dialog returns an empty path and leaves the status line as it was.
void PastRecordingsDialog::exportCaptions(int row)
{
    if (row < 0 || row >= m_sessions.size())
        return;
    const QString proposed = QDir::homePath() + QLatin1Char('/') + m_sessions.at(row).title
                             + QStringLiteral(".srt");
    const QString path = QFileDialog::getSaveFileName(
            this, tr("Export Recording Captions"), proposed,
            tr("SubRip captions (*.srt);;WebVTT captions (*.vtt)"));
    if (!path.isEmpty())
        writeCaptions(row, path);
}

// Can be called with a path directly, without a file dialog. An invalid row or a session without
// markers returns false and touches neither the file nor the status line.
bool PastRecordingsDialog::writeCaptions(int row, const QString &path)
{
    if (row < 0 || row >= m_sessions.size() || m_sessions.at(row).chapterMarkers.isEmpty())
        return false;
    // The extension of the path decides the format, not the filter picked in the file dialog:
    // "talk.VTT" gives WebVTT, and any other ending gives SubRip.
    const bool webVtt = path.endsWith(QStringLiteral(".vtt"), Qt::CaseInsensitive);
    const QByteArray bytes = chapterCaptions(m_sessions.at(row).chapterMarkers, webVtt).toUtf8();
    QFile file(path);
    // The steps short-circuit, so nothing is written unless the file opened. The flush is part of
    // the test because QFile buffers: a full disk may only show up when the buffer is passed on.
    const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                    && file.write(bytes) == bytes.size() && file.flush();
    file.close();
    showStatus(ok ? tr("Captions saved") : tr("Couldn't write %1.").arg(QFileInfo(path).fileName()));
    return ok;
}

// Returns the paths written, or an empty list for an invalid row or a failed export. Only the
// first file is revealed, even if there are several.
QStringList PastRecordingsDialog::exportTranscript(int row)
{
    if (row < 0 || row >= m_sessions.size())
        return {};
    const QStringList written = exportTranscriptFiles(m_sessions.at(row));
    if (written.isEmpty()) {
        showStatus(tr("Couldn't write the transcript files."));
        return written;
    }
    showStatus(tr("Transcript saved"));
    // reveal may have been set to nothing, and calling an empty std::function throws.
    if (reveal)
        reveal(written.constFirst());
    return written;
}

// Starts a request and returns; the outcome arrives in finishNotes. The early returns send nothing
// and don't emit notesFinished, so a caller waiting for that signal must first know that a request
// began.
void PastRecordingsDialog::generateNotes(int row)
{
    if (row < 0 || row >= m_sessions.size() || !m_writingNotesFor.isEmpty())
        return;
    // A copy, because rebuildRows below replaces m_sessions, and because the callback needs the
    // session after this method has returned.
    const SermonSession session = m_sessions.at(row);
    if (session.transcript.isEmpty()) {
        showStatus(tr("Recording has no captured transcript. Run detection while recording to "
                      "capture it."));
        return;
    }
    // The last test calls the hook, so the two emptiness tests must come before it.
    if (!canGenerateNotes || !generateNotesText || !canGenerateNotes()) {
        showStatus(tr("Sign in to your QIV account to make AI sermon notes."));
        return;
    }
    // Set before the rebuild, which reads it to disable the buttons, and before the request, so
    // that a callback arriving at once finds the mark and clears it for good.
    m_writingNotesFor = session.id;
    m_status->hide();
    rebuildRows();

    // Joins the lines with single spaces into one running text; times and line breaks are not
    // passed on.
    QStringList texts;
    for (const SermonTranscriptLine &line : session.transcript)
        texts.append(line.text);
    // The dialog may be closed and destroyed before the answer comes. The pointer is then null and
    // the result is dropped without writing a file.
    QPointer<PastRecordingsDialog> self(this);
    generateNotesText(texts.join(QLatin1Char(' ')), session.title,
                      [self, session](SermonNotesGenerator::Result result) {
                          if (self)
                              self->finishNotes(session, result);
                      });
}

void PastRecordingsDialog::finishNotes(const SermonSession &session,
                                       const SermonNotesGenerator::Result &result)
{
    // Cleared and rebuilt before the result is looked at, so the notes buttons come back on
    // success and on every kind of failure.
    m_writingNotesFor.clear();
    rebuildRows();
    // Having no notes marks a failure; result.failure is read only in that case.
    if (!result.notes) {
        switch (result.failure) {
        case SermonNotesGenerator::Failure::TooShort:
            showStatus(tr("The recording is too short to make notes from."));
            break;
        case SermonNotesGenerator::Failure::SignedOut:
            showStatus(tr("Sign out and sign in again to refresh your QIV account."));
            break;
        case SermonNotesGenerator::Failure::NoNetwork:
            showStatus(tr("Couldn't make sermon notes. Check your internet connection and try "
                          "again."));
            break;
        case SermonNotesGenerator::Failure::Refused:
            showStatus(tr("Something in this recording looked like an instruction to the AI, so the "
                          "QIV service refused it. If it was ordinary speech, please tell QIV "
                          "support."));
            break;
        default:
            showStatus(tr("The QIV service couldn't make notes right now. Try again in a moment."));
            break;
        }
        Q_EMIT notesFinished(false);
        return;
    }
    // Named after the session id and put in the folder of the audio path: "/rec/a.wav" with id
    // "s1" gives "/rec/s1-sermon-notes.txt". Making notes again for the same session overwrites
    // the earlier file.
    const QString path = QFileInfo(session.audioPath).absolutePath() + QLatin1Char('/') + session.id
                         + QStringLiteral("-sermon-notes.txt");
    const QByteArray bytes = (tr("SERMON NOTES — %1").arg(session.title) + QLatin1Char('\n')
                              + tr("Generated by QIV from the recorded transcript.")
                              + QStringLiteral("\n\n") + *result.notes)
                                     .toUtf8();
    QFile file(path);
    // As with captions, a short write or a failed flush counts as failure. The error text is read
    // from the file while it is still open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()
        || !file.flush()) {
        showStatus(tr("Couldn't save sermon notes: %1").arg(file.errorString()));
        Q_EMIT notesFinished(false);
        return;
    }
    file.close();
    showStatus(tr("Sermon notes saved"));
    if (reveal)
        reveal(path);
    // Emitted last, so a listener already sees the final status text and the finished file.
    Q_EMIT notesFinished(true);
}

} // namespace qiv
