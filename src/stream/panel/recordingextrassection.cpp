/*
 * Shows and edits where recordings are saved, how they are split and which screens get files of
 * their own. Folder and split choices go straight to QSettings, and the screen switches write
 * through StreamExtras. refresh() then fills the controls from those sources instead of from
 * values kept in the section. It also runs on signals from the extras and both recorders and on a
 * timer, and it locks the split choices and the switches while either recorder is busy.
 */
#include "stream/panel/recordingextrassection.h"

#include "recording/drivespace.h"
#include "recording/isorecorder.h"
#include "recording/programrecorder.h"
#include "recording/recordingnaming.h"
#include "recording/segmentedrecordingoutput.h"
#include "stream/engine/streamcontroller.h"
#include "stream/extras/streamextras.h"
#include "stream/panel/panelwidgets.h"
#include "stream/panel/sectionwidgets.h"
#include "ui/labels.h"
#include "ui/qivswitch.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace qiv {

namespace {

QLabel *captionLabel(const QString &text)
{
    return monoLabel(text, 9, 0, QColor(255, 255, 255, 115));
}

// The folder chosen in the settings, or the default one when none comes back. The dialog, the tool
// tip and the space estimate all go through here, so they agree on the folder.
QString folderInUse(QSettings &settings)
{
    const QString chosen = configuredRecordingFolder(settings);
    return chosen.isEmpty() ? defaultRecordingsFolder() : chosen;
}

} // namespace

// Both controller and extras may be null: the section still builds, with no screens listed and the
// recorders taken as idle.
RecordingExtrasSection::RecordingExtrasSection(StreamController *controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_extras(StreamExtras::of(controller))
{
    setObjectName(QStringLiteral("RecordingExtrasSection"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    layout->addWidget(captionLabel(tr("Save to")));
    auto *folderRow = new QHBoxLayout;
    folderRow->setSpacing(8);
    m_folder = uiLabel(QString(), 12, Qt::white, false);
    m_folder->setObjectName(QStringLiteral("RecordingFolder"));
    folderRow->addWidget(m_folder, 1);
    QPushButton *choose = sectionLinkButton(tr("Choose…"), QColor(0xc8, 0x10, 0x2e));
    choose->setObjectName(QStringLiteral("RecordingChooseFolder"));
    folderRow->addWidget(choose);
    m_useDefault = sectionLinkButton(tr("Use Default"), QColor(255, 255, 255, 153));
    m_useDefault->setObjectName(QStringLiteral("RecordingUseDefault"));
    folderRow->addWidget(m_useDefault);
    layout->addLayout(folderRow);
    m_unreachable = monoLabel(tr("The chosen folder can't be reached (is the drive plugged in?). "
                                 "Recordings go to the default folder until it is back."),
                              10, 0, QColor(0xf5, 0x9e, 0x0b));
    m_unreachable->setWordWrap(true);
    m_unreachable->setObjectName(QStringLiteral("RecordingFolderUnreachable"));
    layout->addWidget(m_unreachable);

    layout->addWidget(captionLabel(tr("Split files")));
    auto *splitRow = new QHBoxLayout;
    splitRow->setSpacing(12);
    m_splitMode = new QComboBox;
    m_splitMode->setObjectName(QStringLiteral("RecordingSplitMode"));
    // The mode travels as item data, so neither the translated text nor the order of the items
    // matters to the handlers or to findData in refresh().
    m_splitMode->addItem(tr("Never"), int(RecordingSplitMode::off));
    m_splitMode->addItem(tr("By size"), int(RecordingSplitMode::size));
    m_splitMode->addItem(tr("By length"), int(RecordingSplitMode::time));
    m_splitMode->setToolTip(tr("A long recording is saved as several files, one after another, "
                               "with nothing lost between them."));
    stylePanelCombo(m_splitMode);
    splitRow->addWidget(m_splitMode, 1);
    m_splitValue = new QComboBox;
    m_splitValue->setObjectName(QStringLiteral("RecordingSplitValue"));
    stylePanelCombo(m_splitValue);
    splitRow->addWidget(m_splitValue, 1);
    layout->addLayout(splitRow);

    layout->addWidget(captionLabel(tr("Also record each screen (ISO)")));
    // The rows have a layout of their own so that buildIsoList() can empty it without touching the
    // rest of the section.
    m_isoList = new QVBoxLayout;
    m_isoList->setSpacing(4);
    layout->addLayout(m_isoList);
    m_isoStatus = monoLabel(QString(), 10, 0, QColor(255, 255, 255, 115));
    m_isoStatus->setWordWrap(true);
    m_isoStatus->setObjectName(QStringLiteral("IsoStatus"));
    layout->addWidget(m_isoStatus);
    m_space = monoLabel(QString(), 10, 0, QColor(0xf5, 0x9e, 0x0b));
    m_space->setWordWrap(true);
    m_space->setObjectName(QStringLiteral("RecordingSpace"));
    layout->addWidget(m_space);

    connect(choose, &QPushButton::clicked, this, [this] { chooseFolder(); });
    connect(m_useDefault, &QPushButton::clicked, this, [this] {
        // Removing the key, instead of storing the default folder's path, leaves no choice on
        // record, so the default is looked up anew each time.
        QSettings().remove(QStringLiteral("recording/folder"));
        refresh();
    });
    // activated fires only when the user picks an item. refresh() moves the selection from code,
    // and with currentIndexChanged that would write settings back each time.
    connect(m_splitMode, &QComboBox::activated, this, [this] { onSplitModeActivated(); });
    connect(m_splitValue, &QComboBox::activated, this, [this] { onSplitValueActivated(); });

    if (m_extras) {
        connect(m_extras, &StreamExtras::changed, this, [this] { refresh(); });
        if (ISORecorder *iso = m_extras->iso())
            connect(iso, &ISORecorder::stateChanged, this, [this] { refresh(); });
    }
    if (controller && controller->recorder())
        connect(controller->recorder(), &ProgramRecorder::stateChanged, this, [this] { refresh(); });
    // A drive being unplugged or filling up gives none of the signals connected above, so the
    // folder warning and the space line are also brought up to date by the timer.
    m_timer = std::make_unique<ClockTimer>(StreamController::clockOf(controller), 10000, false,
                                           [this] { refresh(); });
    m_timer->start();

    // The rows come first because refresh() also enables or disables the switches in them.
    buildIsoList();
    refresh();
}

RecordingExtrasSection::~RecordingExtrasSection() = default;

void RecordingExtrasSection::chooseFolder()
{
    QSettings settings;
    // The dialog starts in the folder in use. An empty result means it was cancelled, and the
    // stored choice stays as it was.
    const QString picked = QFileDialog::getExistingDirectory(
            this, tr("Use This Folder"), folderInUse(settings), QFileDialog::ShowDirsOnly);
    if (picked.isEmpty())
        return;
    settings.setValue(QStringLiteral("recording/folder"), QFileInfo(picked).absoluteFilePath());
    refresh();
}

// Only the mode changes in the split that was read, so the stored size and length are both written
// back as they were. The refresh is needed because the value list differs between modes.
void RecordingExtrasSection::onSplitModeActivated()
{
    QSettings settings;
    RecordingSplit split = readRecordingSplit(settings);
    split.mode = RecordingSplitMode(m_splitMode->currentData().toInt());
    writeRecordingSplit(settings, split);
    refresh();
}

// Stores the number in the field that fits the mode: picking "4 GB" carries 4, so sizeGB becomes 4
// and minutes stays as read. No refresh follows, since the combo already shows the pick and its
// list stays the same.
void RecordingExtrasSection::onSplitValueActivated()
{
    QSettings settings;
    RecordingSplit split = readRecordingSplit(settings);
    split.mode = RecordingSplitMode(m_splitMode->currentData().toInt());
    // With nothing selected the data is invalid and toInt() would give 0, which must not overwrite
    // a stored value.
    if (m_splitValue->currentIndex() >= 0) {
        if (split.mode == RecordingSplitMode::size)
            split.sizeGB = m_splitValue->currentData().toInt();
        else if (split.mode == RecordingSplitMode::time)
            split.minutes = m_splitValue->currentData().toInt();
    }
    writeRecordingSplit(settings, split);
}

// Empties the list and builds one row for each screen; with no extras or no screens, a single line
// of text stands in.
void RecordingExtrasSection::buildIsoList()
{
    discardLayoutItems(m_isoList);
    const QList<ISOSource> sources = m_extras ? m_extras->isoSources() : QList<ISOSource>();
    if (sources.isEmpty())
        m_isoList->addWidget(monoLabel(tr("No screens set up yet."), 10, 0,
                                       QColor(255, 255, 255, 115)));
    const QSet<QString> chosen = m_extras ? m_extras->isoOutputs() : QSet<QString>();
    for (const ISOSource &source : sources) {
        auto *row = new QHBoxLayout;
        row->setSpacing(6);
        QivSwitch *toggle = sectionSwitch(source.name);
        // Set before the signal is connected, so showing the stored state doesn't write it back.
        toggle->setChecked(chosen.contains(source.id));
        toggle->setObjectName(QStringLiteral("ISO_%1").arg(source.id));
        // The lambda outlives the loop and the local list that source refers to, so it takes its
        // own copy of the id.
        const QString id = source.id;
        connect(toggle, &QCheckBox::toggled, this, [this, id](bool on) {
            if (!m_extras)
                return;
            // The set is read again at each click, not captured when the row was built, so other
            // changes made since are kept. With a and b chosen, switching a off leaves b, even if
            // b has no row here.
            QSet<QString> ids = m_extras->isoOutputs();
            if (on)
                ids.insert(id);
            else
                ids.remove(id);
            m_extras->setIsoOutputs(ids);
        });
        row->addWidget(toggle);
        if (source.alpha)
            row->addWidget(monoLabel(tr("transparent"), 9, 0, QColor(255, 255, 255, 115)));
        row->addStretch(1);
        // The row's widgets are children of the section; discardLayoutItems leaves nested
        // layouts alone, so rows are wrapped in a widget of their own.
        auto *holder = new QWidget;
        holder->setObjectName(QStringLiteral("IsoRow"));
        holder->setStyleSheet(QStringLiteral("#IsoRow{background:transparent;}"));
        holder->setLayout(row);
        row->setContentsMargins(0, 0, 0, 0);
        m_isoList->addWidget(holder);
    }
}

// Brings every control in line with the settings and the recorders. It can run at any time and any
// number of times, as it stores nothing.
void RecordingExtrasSection::refresh()
{
    ProgramRecorder *program = m_controller ? m_controller->recorder() : nullptr;
    ISORecorder *iso = m_extras ? m_extras->iso() : nullptr;
    // Any state other than Idle counts, so the controls are also locked while a recorder is
    // between idle and recording.
    const bool busy = (program && program->state() != RecordingState::Idle)
                      || (iso && iso->state() != RecordingState::Idle);
    QSettings settings;

    const QString configured = configuredRecordingFolder(settings);
    // The label has room only for the last part of the path: a folder /media/disk/Shows reads
    // "Shows". The tool tip gives the full path in use.
    m_folder->setText(configured.isEmpty() ? tr("QIV Recordings (default)")
                                           : QFileInfo(configured).fileName());
    m_folder->setToolTip(plainTextToolTip(QDir::toNativeSeparators(folderInUse(settings))));
    const bool unreachable = recordingFolderUnreachable(settings);
    m_unreachable->setVisible(unreachable);
    // Unreachable is tested as well, so the way back to the default stays on offer even if no
    // configured folder comes back.
    m_useDefault->setVisible(!configured.isEmpty() || unreachable);

    const RecordingSplit split = readRecordingSplit(settings);
    m_splitMode->setEnabled(!busy);
    m_splitValue->setEnabled(!busy);
    m_splitMode->setCurrentIndex(m_splitMode->findData(int(split.mode)));
    // The values belong to one mode, so the list is built again each time: sizes, lengths, or
    // empty and hidden when splitting is off.
    m_splitValue->clear();
    m_splitValue->setVisible(split.mode != RecordingSplitMode::off);
    if (split.mode == RecordingSplitMode::size) {
        for (int gb : {2, 4, 8, 16, 32})
            m_splitValue->addItem(tr("%1 GB").arg(gb), gb);
        // findData gives -1 for a stored size that isn't in the list, such as 5; the combo then
        // shows no selection and the stored value stays until the user picks one.
        m_splitValue->setCurrentIndex(m_splitValue->findData(split.sizeGB));
    } else if (split.mode == RecordingSplitMode::time) {
        for (int minutes : {15, 30, 60, 90, 120})
            m_splitValue->addItem(tr("%1 min").arg(minutes), minutes);
        m_splitValue->setCurrentIndex(m_splitValue->findData(split.minutes));
    }

    // findChildren searches at every depth, which it must, as the switches sit inside the IsoRow
    // holders.
    for (QivSwitch *toggle : findChildren<QivSwitch *>())
        toggle->setEnabled(!busy);

    const bool isoRecording = iso && iso->state() == RecordingState::Recording;
    // The first case that applies wins: a recording under way, then the files of the last one,
    // then the hint that screens are chosen.
    QString status;
    if (isoRecording)
        status = tr("Recording %n screen(s), each to its own file.", nullptr, int(iso->sources().size()));
    else if (iso && !iso->lastFiles().isEmpty())
        status = tr("Saved %n screen file(s).", nullptr, int(iso->lastFiles().size()));
    else if (!settings.value(QStringLiteral("recording/iso/outputs")).toStringList().isEmpty())
        status = tr("Starts and stops with Record Program. Every file begins on the same frame.");
    // Told only when the program recording was really split, and added after any text already
    // there: "Saved 2 screen file(s). The last recording was saved as 3 files."
    if (!isoRecording && program && program->lastParts().size() > 1) {
        const QString parts = tr("The last recording was saved as %n files.", nullptr,
                                 int(program->lastParts().size()));
        status = status.isEmpty() ? parts : status + QLatin1Char(' ') + parts;
    }
    m_isoStatus->setText(status);

    // While screens record, the warning comes from their recorder; with both recorders idle it is
    // the estimate for a recording not yet started. When only the program records, busy is true
    // and isoRecording false, so the line stays empty and hidden.
    QString space;
    if (isoRecording)
        space = iso->driveSpaceWarning();
    else if (!busy)
        space = spaceEstimate();
    m_space->setText(space);
    m_space->setVisible(!space.isEmpty());
}

// Lists one encoder configuration for each file that would be written together and checks them
// against the folder in use. Two chosen screens plus the vertical recording make four: the
// program, two screens and the program's configuration once more for the vertical one.
QString RecordingExtrasSection::spaceEstimate() const
{
    QSettings settings;
    const RecordingSettings recording = readRecordingSettings(settings);
    // The program's picture size comes from the stream settings, with 720p when none is stored.
    const RecordingEncoderConfig programConfig = recording.encoderConfig(
            settings.value(QStringLiteral("stream/resolution"), QStringLiteral("720p")).toString());
    QList<RecordingEncoderConfig> configs{programConfig};
    if (m_extras) {
        const QSet<QString> chosen = m_extras->isoOutputs();
        // Going through the screens and not the chosen ids leaves out an id whose screen is no
        // longer there, which would have no source to take a configuration from.
        for (const ISOSource &source : m_extras->isoSources()) {
            if (chosen.contains(source.id))
                configs.append(ISORecorder::configFor(source, recording));
        }
        if (m_extras->recordVertical())
            configs.append(programConfig);
    }
    return driveSpaceWarningForFolder(folderInUse(settings), configs, false);
}

} // namespace qiv
