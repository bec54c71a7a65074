// The stream panel's Recording page: the Program Recording card, the recording extras and the
// separate tracks.

#include "recording/programrecorder.h"
#include "platform/revealfile.h"
#include "recording/recordingoutput.h"
#include "stream/engine/streamcontroller.h"
#include "stream/panel/panelwidgets.h"
#include "stream/panel/recordingextrassection.h"
#include "stream/panel/recordingsections.h"
#include "stream/panel/sectionwidgets.h"
#include "stream/panel/streamcaptionsections.h"
#include "stream/panel/streampaneldialog.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace qiv {

// Takes the number that the format list holds as item data. H.264 (0) and unknown numbers give an
// empty string, on which the callers hide the hint label.
QString recordingFormatHint(int codec)
{
    switch (codec) {
    case 1:
        return StreamPanelDialog::tr(
                "Smaller files than H.264 at the same picture. Older editors may not open them.");
    case 2:
        return StreamPanelDialog::tr("For editing. Large: up to about 65 GB an hour at 1080p.");
    case 3:
        return StreamPanelDialog::tr(
                "Records the words, lower thirds and logo on transparency, without the camera, "
                "to key over your own footage. Large: up to about 150 GB an hour at 1080p.");
    default:
        return QString();
    }
}

// Minutes are not carried into hours and seconds are padded to two digits: 65 gives "1:05" and
// 3725 gives "62:05".
QString recordingElapsedText(qint64 seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

namespace {

// Puts a small caption above the combo box in a column of its own. The column has no parent yet;
// the layout it is added to gives it one, and the combo box becomes its child.
QWidget *captionedChoice(const QString &caption, QComboBox *combo)
{
    auto *column = new QWidget;
    column->setObjectName(QStringLiteral("RecordChoice"));
    // The object name in the selector limits the rule to the column itself, so the combo box
    // inside keeps its own style.
    column->setStyleSheet(QStringLiteral("#RecordChoice{background:transparent;}"));
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(monoLabel(caption, 9, 0, QColor(255, 255, 255, 115)));
    stylePanelCombo(combo);
    layout->addWidget(combo);
    return column;
}

// Selects the entry whose data equals value, or the first entry if there is none. A saved codec
// that isn't offered here, for example, selects H.264.
void selectData(QComboBox *combo, int value)
{
    const int index = combo->findData(value);
    combo->setCurrentIndex(index < 0 ? 0 : index);
}

} // namespace

// Stacks three cards: program recording, extras and tracks. Without a controller the page is still
// built, and the tracks section gets a null recorder.
void StreamPanelDialog::buildRecordingPage(QVBoxLayout *column)
{
    const QColor border(0x2a, 0x2a, 0x2c);
    QFrame *card = makePanelCard(false, border);
    card->layout()->addWidget(buildProgramRecordingCard());
    column->addWidget(card);

    QFrame *extras = makePanelCard(false, border);
    extras->layout()->addWidget(new RecordingExtrasSection(m_controller));
    column->addWidget(extras);

    QFrame *tracks = makePanelCard(false, border);
    tracks->layout()->addWidget(
            new RecordingTracksSection(m_controller ? m_controller->recorder() : nullptr));
    column->addWidget(tracks);
}

// Builds the card in a fixed order: widgets, saved choices, signal connections, then
// refreshRecordButton() for the first state. That last call needs the button, the time label, the
// three lists and the saved-file row to exist. A missing recorder still gives a full card, with
// the button disabled and a note saying why.
QWidget *StreamPanelDialog::buildProgramRecordingCard()
{
    auto *container = new QWidget;
    container->setObjectName(QStringLiteral("ProgramRecordingCard"));
    container->setStyleSheet(QStringLiteral("#ProgramRecordingCard{background:transparent;}"));
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(sectionTitleLabel(tr("Program Recording")));

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(12);
    m_recordButton = new QPushButton;
    m_recordButton->setObjectName(QStringLiteral("RecordProgram"));
    m_recordButton->setFont(uiFont(13));
    m_recordButton->setCursor(Qt::PointingHandCursor);
    // In a QDialog, push buttons answer Enter by default. Turning that off keeps Enter pressed
    // elsewhere from starting or stopping a recording.
    m_recordButton->setAutoDefault(false);
    buttonRow->addWidget(m_recordButton);
    m_recordTime = monoLabel(QString(), 12, 0, QColor(0xf5, 0x9e, 0x0b));
    m_recordTime->setObjectName(QStringLiteral("RecordTime"));
    buttonRow->addWidget(m_recordTime);
    buttonRow->addStretch(1);
    layout->addLayout(buttonRow);

    QSettings settings;
    const RecordingSettings saved = readRecordingSettings(settings);
    m_recordResolution = new QComboBox;
    m_recordResolution->setObjectName(QStringLiteral("RecordResolution"));
    // This entry has to stay first, because setRecordingMatchStream() rewrites the text at index
    // 0. The numbers given as item data are what gets saved, so they must not be renumbered.
    m_recordResolution->addItem(
            tr("Match stream (%1)")
                    .arg(settings.value(QStringLiteral("stream/resolution"), QStringLiteral("720p"))
                                 .toString()),
            0);
    m_recordResolution->addItem(QStringLiteral("720p"), 1);
    m_recordResolution->addItem(QStringLiteral("1080p"), 2);
    selectData(m_recordResolution, saved.resolution);
    m_recordFps = new QComboBox;
    m_recordFps->setObjectName(QStringLiteral("RecordFps"));
    m_recordFps->addItem(tr("%1 fps").arg(30), 30);
    m_recordFps->addItem(tr("%1 fps").arg(60), 60);
    selectData(m_recordFps, saved.fps);
    m_recordFormat = new QComboBox;
    m_recordFormat->setObjectName(QStringLiteral("RecordFormat"));
    // H.264 is added without an availability check, which ensures the list has an entry for
    // selectData() to fall back on.
    m_recordFormat->addItem(QStringLiteral("H.264"), 0);
    const std::pair<RecordingCodec, QString> optional[] = {
            {RecordingCodec::HEVC, QStringLiteral("HEVC (H.265)")},
            {RecordingCodec::ProRes422, QStringLiteral("ProRes 422")},
            {RecordingCodec::ProRes4444, tr("ProRes 4444 (transparent)")},
    };
    for (const auto &[codec, text] : optional) {
        // The other codecs are listed only where they can be encoded, so an entry's index may
        // differ from its codec number. Code must go by the item data.
        if (ProgramRecorder::codecAvailable(codec))
            m_recordFormat->addItem(text, int(codec));
    }
    selectData(m_recordFormat, int(saved.codec));

    auto *choices = new QHBoxLayout;
    choices->setSpacing(12);
    choices->addWidget(captionedChoice(tr("RESOLUTION"), m_recordResolution), 1);
    choices->addWidget(captionedChoice(tr("FRAME RATE"), m_recordFps), 1);
    layout->addLayout(choices);
    layout->addWidget(captionedChoice(tr("FORMAT"), m_recordFormat));

    m_recordFormatHint = uiLabel(QString(), 10, QColor(255, 255, 255, 115), true);
    m_recordFormatHint->setObjectName(QStringLiteral("RecordFormatHint"));
    const QString hint = recordingFormatHint(int(saved.codec));
    m_recordFormatHint->setText(hint);
    m_recordFormatHint->setVisible(!hint.isEmpty());
    layout->addWidget(m_recordFormatHint);

    auto *savedRow = new QHBoxLayout;
    savedRow->setSpacing(8);
    m_recordSaved = monoLabel(QString(), 10, 0, QColor(255, 255, 255, 153));
    m_recordSaved->setObjectName(QStringLiteral("RecordSaved"));
    m_recordSaved->setWordWrap(true);
    savedRow->addWidget(m_recordSaved, 1);
    m_showInExplorer = new QPushButton(tr("Show in File Manager"));
    m_showInExplorer->setObjectName(QStringLiteral("ShowInExplorer"));
    m_showInExplorer->setCursor(Qt::PointingHandCursor);
    m_showInExplorer->setAutoDefault(false);
    m_showInExplorer->setStyleSheet(
            QStringLiteral("QPushButton{color:%1;border:none;background:transparent;}")
                    .arg(QStringLiteral("#c8102e")));
    savedRow->addWidget(m_showInExplorer);
    layout->addLayout(savedRow);

    m_recordError = uiLabel(QString(), 10, QColor(0xc8, 0x10, 0x2e), true);
    m_recordError->setObjectName(QStringLiteral("RecordError"));
    // Hidden until there is a message: a stop reason found below, or a failure reported later.
    m_recordError->hide();
    layout->addWidget(m_recordError);

    ProgramRecorder *recorder = m_controller ? m_controller->recorder() : nullptr;
    // A recording that stopped on its own says why when the panel opens later.
    if (recorder && !recorder->stopReason().isEmpty()) {
        m_recordError->setText(recorder->stopReason());
        m_recordError->show();
    }
    // The two causes get different notes: a recorder without an encoder, or no recorder at all.
    // refreshRecordButton() disables the button in both cases.
    if (!recorder || !recorder->encoderAvailable()) {
        QLabel *note = uiLabel(recorder ? tr("This build has no recording encoder, so Record "
                                             "Program is not available.")
                                        : tr("Record Program is not available here."),
                               10, QColor(0xf5, 0x9e, 0x0b), true);
        layout->addWidget(note);
    }

    // Connected only after the lists are filled. Adding the first item and selectData() both
    // change the index, and the handler would then read lists that don't exist yet and write over
    // the saved settings.
    for (QComboBox *combo : {m_recordResolution, m_recordFps, m_recordFormat})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { onRecordingChoiceChanged(); });
    // One button both starts and stops; the recorder's state at the moment of the click decides
    // which. The recorder is fetched again on each click instead of being kept from build time.
    connect(m_recordButton, &QPushButton::clicked, this, [this] {
        ProgramRecorder *r = m_controller ? m_controller->recorder() : nullptr;
        if (!r)
            return;
        if (r->state() == RecordingState::Recording) {
            m_controller->stopRecording();
        } else {
            // The old error is cleared before the start, not after, so that a failure reported
            // during startRecording() stays visible.
            m_recordError->hide();
            m_controller->startRecording();
        }
        refreshRecordButton();
    });
    connect(m_showInExplorer, &QPushButton::clicked, this, [this] {
        ProgramRecorder *r = m_controller ? m_controller->recorder() : nullptr;
        if (r && !r->lastSavedPath().isEmpty())
            revealInFileManager(r->lastSavedPath());
    });
    if (recorder) {
        connect(recorder, &ProgramRecorder::stateChanged, this, [this] { refreshRecordButton(); });
        // The state check keeps a late tick from replacing "Finishing the file…" with a time.
        // Capturing recorder is fine because it is also the sender, so the connection ends with
        // it.
        connect(recorder, &ProgramRecorder::elapsedChanged, this, [this, recorder](qint64 seconds) {
            if (recorder->state() == RecordingState::Recording)
                m_recordTime->setText(recordingElapsedText(seconds));
        });
        connect(recorder, &ProgramRecorder::finished, this, [this] { refreshRecordButton(); });
        connect(recorder, &ProgramRecorder::failed, this, [this](const QString &message) {
            m_recordError->setText(message);
            m_recordError->show();
            refreshRecordButton();
        });
    }
    refreshRecordButton();
    return container;
}

// Writes all three choices whichever one changed, then brings the format hint in line with the new
// codec.
void StreamPanelDialog::onRecordingChoiceChanged()
{
    RecordingSettings recording;
    recording.resolution = m_recordResolution->currentData().toInt();
    // Anything other than 60 is saved as 30, including the 0 that toInt() gives for missing data.
    recording.fps = m_recordFps->currentData().toInt() == 60 ? 60 : 30;
    recording.codec = RecordingCodec(m_recordFormat->currentData().toInt());
    QSettings settings;
    writeRecordingSettings(settings, recording);
    const QString hint = recordingFormatHint(int(recording.codec));
    m_recordFormatHint->setText(hint);
    m_recordFormatHint->setVisible(!hint.isEmpty());
}

// Sets the button, time, choices and saved-file row from the recorder's state alone, so it can be
// called after any change and as often as needed. Without a recorder the state counts as Idle, and
// the button is disabled.
void StreamPanelDialog::refreshRecordButton()
{
    ProgramRecorder *recorder = m_controller ? m_controller->recorder() : nullptr;
    const RecordingState s = recorder ? recorder->state() : RecordingState::Idle;
    const bool recording = s == RecordingState::Recording;
    m_recordButton->setText(recording ? tr("Stop Recording") : tr("Record Program"));
    m_recordButton->setIcon(
            icon(recording ? QStringLiteral("stop.fill") : QStringLiteral("record.circle"),
                 Qt::white, 14));
    m_recordButton->setStyleSheet(
            QStringLiteral("QPushButton{background:%1;color:white;border:none;border-radius:4px;"
                           "padding:8px 14px;}QPushButton:disabled{color:rgba(255,255,255,0.35);}")
                    .arg(recording ? QStringLiteral("#f59e0b") : QStringLiteral("#1a1a1a")));
    // While the file is being finished the button accepts neither a stop nor a new start.
    m_recordButton->setEnabled(recorder && recorder->encoderAvailable()
                               && s != RecordingState::Finishing);
    QColor timeColour(255, 255, 255, 140);
    // recorder can't be null here, since recording is true only when its state was read. The
    // milliseconds are cut to whole seconds: 61900 becomes 61 and shows as "1:01".
    if (recording) {
        m_recordTime->setText(recordingElapsedText(recorder->elapsedMs() / 1000));
        timeColour = QColor(0xf5, 0x9e, 0x0b);
    } else if (s == RecordingState::Finishing) {
        m_recordTime->setText(tr("Finishing the file…"));
    } else {
        m_recordTime->clear();
    }
    // HexArgb keeps the transparency, which name() drops by default: white at alpha 140 becomes
    // "#8cffffff".
    m_recordTime->setStyleSheet(QStringLiteral("color:%1;background:transparent;")
                                        .arg(timeColour.name(QColor::HexArgb)));
    // The choices can be changed only when idle, so they stay locked while a file is recorded or
    // finished.
    for (QComboBox *combo : {m_recordResolution, m_recordFps, m_recordFormat})
        combo->setEnabled(s == RecordingState::Idle);
    const QString saved = recorder ? recorder->lastSavedPath() : QString();
    // During a recording the last saved path belongs to an earlier file, so the row is hidden
    // until recording ends.
    if (!saved.isEmpty() && !recording) {
        m_recordSaved->setText(tr("Saved: %1").arg(QFileInfo(saved).fileName()));
        m_recordSaved->setToolTip(plainTextToolTip(QDir::toNativeSeparators(saved)));
        m_recordSaved->show();
        m_showInExplorer->show();
    } else {
        m_recordSaved->clear();
        m_recordSaved->setToolTip(QString());
        m_recordSaved->hide();
        m_showInExplorer->hide();
    }
}

// Changes only the label of the first entry; its data, the selection and the saved settings stay
// the same. Does nothing until the Recording page has been built.
void StreamPanelDialog::setRecordingMatchStream(const QString &resolutionText)
{
    if (m_recordResolution)
        m_recordResolution->setItemText(0, tr("Match stream (%1)").arg(resolutionText));
}

} // namespace qiv
