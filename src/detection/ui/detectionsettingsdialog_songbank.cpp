// The "Song Bank — Acoustic ID" section of the detection settings dialog: the operator's own
// recordings, fingerprinted into the bank file the detection controller reads.

#include "detection/ui/detectionsettingsdialog.h"

#include "detection/controller/detectioncontroller.h"
#include "detection/songid/songbank.h"
#include "detection/ui/detectionsettingsblocks.h"

#include <QCursor>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace qiv {

namespace {

// Makes one of the section's buttons. The style text must hold a single %1, which takes the
// colour's name: the filled style uses it as the background, the outlined one as the border. The
// button has no parent until a layout adopts it.
QPushButton *bankButton(const QString &text, const QString &objectName, const QString &style,
                        const QColor &colour)
{
    auto *button = new QPushButton(text);
    button->setObjectName(objectName);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(style.arg(colour.name()));
    return button;
}

} // namespace

// Builds the whole section and fills it once. The widgets kept in members are the ones that
// refreshRecordings, setSongBankBusy and the click handlers use later, so they have to exist
// before the bank is loaded and the list drawn at the end.
QWidget *DetectionSettingsDialog::buildSongBankSection()
{
    auto *section = new QWidget;
    section->setObjectName(QStringLiteral("songBankSection"));
    auto *outer = new QVBoxLayout(section);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(8);
    outer->addWidget(sectionHeader(tr("Song Bank — Acoustic ID")));
    QWidget *card = settingsCard();
    outer->addWidget(card);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);

    layout->addWidget(noteLabel(
            tr("Fingerprint your OWN recordings so QIV recognises a song by sound — ideal when "
               "you play an original or studio track. The audio never leaves this computer; only "
               "a compact fingerprint is stored, not the recording itself.")));
    layout->addLayout(switchRow(tr("Identify songs by sound"),
                                tr("When a recording in the bank is playing, QIV takes that song "
                                   "live and — if it has learned timing — follows it."),
                                QStringLiteral("detection/acousticId"), true));

    const QString filled = QStringLiteral(
            "QPushButton{background:%1;color:white;border:none;border-radius:6px;padding:5px 12px;}");
    const QString outlined = QStringLiteral(
            "QPushButton{background:transparent;color:white;border:1px solid %1;border-radius:6px;"
            "padding:5px 12px;}");
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    m_addRecordings = bankButton(tr("Add recordings…"), QStringLiteral("addRecordings"), filled,
                                 detectioncolours::accent);
    m_removeRecording = bankButton(tr("Remove"), QStringLiteral("removeRecording"), outlined,
                                   detectioncolours::rule);
    m_revealSongBank = bankButton(tr("Reveal folder"), QStringLiteral("revealSongBank"), outlined,
                                  detectioncolours::rule);
    connect(m_addRecordings, &QPushButton::clicked, this, &DetectionSettingsDialog::addRecordings);
    connect(m_removeRecording, &QPushButton::clicked, this, &DetectionSettingsDialog::removeRecording);
    // The folder is looked up at the moment of the click. This button needs neither the bank nor
    // the busy flag, so it stays usable while recordings are being added.
    connect(m_revealSongBank, &QPushButton::clicked, this,
            [] { QDesktopServices::openUrl(QUrl::fromLocalFile(songBankFolder())); });
    buttons->addWidget(m_addRecordings);
    buttons->addWidget(m_removeRecording);
    buttons->addWidget(m_revealSongBank);
    buttons->addStretch();
    layout->addLayout(buttons);

    // Starts empty; refreshRecordings writes the text, either the hint for an empty bank or the
    // count.
    m_songBankStatus = noteLabel(QString());
    m_songBankStatus->setObjectName(QStringLiteral("songBankStatus"));
    layout->addWidget(m_songBankStatus);

    m_recordingsList = new QListWidget;
    m_recordingsList->setObjectName(QStringLiteral("songBankRecordings"));
    m_recordingsList->setMaximumHeight(140);
    m_recordingsList->setStyleSheet(
            QStringLiteral("QListWidget{background:%1;border:1px solid %2;border-radius:6px;color:white;}"
                           "QListWidget::item{padding:4px 6px;}")
                    .arg(detectioncolours::footer.name(), detectioncolours::rule.name()));
    layout->addWidget(m_recordingsList);

    layout->addWidget(noteLabel(
            tr("Recordings are heard as soon as they are added. Acoustic ID runs only while the "
               "bank holds recordings: it matches those exact recordings, never a choir singing "
               "live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.")));

    // The dialog's own bank, read from the file the controller also reads; it goes with the
    // dialog's end.
    m_songBank = std::make_shared<SongBank>();
    m_songBank->load();
    // Once the dialog finishes, the null pointer makes addRecordings and removeRecording return at
    // once. An import still in progress holds its own reference, so the bank lives until that
    // import is done.
    connect(this, &QDialog::finished, this, [this] { m_songBank.reset(); });
    refreshRecordings();
    return section;
}

// Redraws the list and the status line from the bank in memory, not from the file. Rows are added
// in the order of the entries, and removeRecording relies on that to turn a selected row back into
// an entry. With no bank the list is drawn as empty.
void DetectionSettingsDialog::refreshRecordings()
{
    // The status label is created before the list, so this one test covers both.
    if (!m_recordingsList)
        return;
    m_recordingsList->clear();
    const int count = m_songBank ? int(m_songBank->entries.size()) : 0;
    for (int i = 0; i < count; ++i) {
        const SongBankEntry &entry = m_songBank->entries.at(i);
        // Fractions of a second are dropped before the split into minutes and seconds. A length of
        // 185.7 s becomes 185, which gives 185 / 60 = 3 and 185 % 60 = 5, shown as 3:05 thanks to
        // the zero padding to two digits.
        const qint64 seconds = qint64(entry.durationSeconds);
        m_recordingsList->addItem(QStringLiteral("%1   ·   %2:%3")
                                          .arg(entry.title)
                                          .arg(seconds / 60)
                                          .arg(seconds % 60, 2, 10, QLatin1Char('0')));
    }
    if (count == 0)
        m_songBankStatus->setText(tr("No recordings yet. Songs are still identified from the words "
                                     "that are sung; adding recordings here adds identification "
                                     "by sound as well."));
    else
        m_songBankStatus->setText(tr("%n recording(s) fingerprinted.", nullptr, int(count)));
}

// Sets the flag the handlers test as well as the look of the two buttons that change the bank.
// Calls must come in pairs, true then false, or adding and removing stay blocked.
void DetectionSettingsDialog::setSongBankBusy(bool busy)
{
    m_songBankBusy = busy;
    for (QPushButton *button : {m_addRecordings, m_removeRecording})
        button->setEnabled(!busy);
}

// Fingerprints the chosen files one after another into the shared bank, saves once at the end,
// then updates the list and tells the controller. Problems are collected and shown together, so
// one bad file doesn't stop the rest.
void DetectionSettingsDialog::addRecordings()
{
    if (m_songBankBusy || !m_songBank)
        return;
    const QStringList files = QFileDialog::getOpenFileNames(
            this, tr("Recordings to fingerprint"), QString(),
            tr("Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)"));
    // The bank is tested again because the file dialog runs its own event loop, in which this
    // dialog may have finished and dropped the bank.
    if (files.isEmpty() || !m_songBank)
        return;

    // Decoding turns a local event loop that also delivers clicks: the bank's buttons stay
    // off until every file is in, so no second handler changes the bank meanwhile.
    setSongBankBusy(true);
    // Override cursors stack, so this needs exactly one restore. An early return added before that
    // restore would leave the wait cursor on the whole application.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const std::shared_ptr<SongBank> bank = m_songBank; // kept even if the dialog finishes meanwhile
    QStringList failures;
    for (const QString &file : files) {
        QString explanation;
        if (!bank->enrol(file, &explanation))
            failures << QStringLiteral("%1 — %2").arg(QFileInfo(file).fileName(), explanation);
    }
    // Runs even when some files failed, so the ones that did enrol are still kept.
    const bool saved = bank->save();
    if (!saved)
        failures << tr("The Song Bank file could not be written in %1.").arg(songBankFolder());
    // The cursor and the buttons go back to normal before the warning below, which waits for the
    // operator.
    QGuiApplication::restoreOverrideCursor();
    setSongBankBusy(false);
    refreshRecordings();
    if (m_controller)
        m_controller->songBankChanged();
    if (!failures.isEmpty())
        QMessageBox::warning(this, tr("Some recordings could not be read"),
                             failures.join(QLatin1Char('\n')), QMessageBox::Ok);
}

// Removes the selected recording, saves the bank and redraws. No confirmation is asked.
void DetectionSettingsDialog::removeRecording()
{
    if (m_songBankBusy || !m_songBank)
        return;
    const int row = m_recordingsList->currentRow();
    // The current row is -1 when nothing is selected. The upper bound keeps at() within the
    // entries.
    if (row < 0 || row >= int(m_songBank->entries.size()))
        return;
    m_songBank->remove(m_songBank->entries.at(row).id);
    // A failed write is reported but not rolled back: the entry stays out of the bank in memory,
    // and the list below is drawn without it.
    if (!m_songBank->save())
        QMessageBox::warning(this, tr("Song Bank not saved"),
                             tr("The Song Bank file could not be written in %1.").arg(songBankFolder()),
                             QMessageBox::Ok);
    refreshRecordings();
    if (m_controller)
        m_controller->songBankChanged();
}

} // namespace qiv
