// The Video page: which audience screen the stream shows, the camera layer with its preview,
// and the stream's picture (resolution, frame rate, bitrate) above the stream video section.

#include "stream/panel/streampaneldialog.h"

#include "audio/outputbus.h"
#include "engine/revozoruvengine.h"
#include "outputs/screenoutputsettings.h"
#include "stream/engine/streamcontroller.h"
#include "stream/panel/extraoutputsections.h"
#include "stream/panel/panelwidgets.h"
#include "stream/panel/sectionwidgets.h"
#include "stream/panel/streamvideosection.h"
#include "ui/fonts.h"
#include "ui/labels.h"
#include "ui/qivswitch.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMediaDevices>
#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qiv {

namespace {

// applyCamera writes both keys together, and the id is stored even with the switch off, so turning
// the camera back on finds the same device.
const QString kCameraEnabledKey = QStringLiteral("stream/cameraEnabled");
const QString kCameraIdKey = QStringLiteral("stream/cameraId");
// refreshCameraPreview scales and crops frames to the label's size, which is fixed to this value.
const QSize kPreviewSize(420, 236);

// Returns the layout inside the card, not the card itself, so callers can keep adding rows below
// the title. The section has no parent when it is made; adding it to the card's layout gives it
// one.
QVBoxLayout *addVideoCard(QVBoxLayout *pageLayout, const QString &title)
{
    QFrame *card = makePanelCard(false, QColor(0x2a, 0x2a, 0x2c));
    auto *section = new QWidget;
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(sectionTitleLabel(title));
    card->layout()->addWidget(section);
    pageLayout->addWidget(card);
    return layout;
}

// The returned layout has no owner yet. The caller has to add it to another layout, which takes
// ownership and gives the caption and the control their parent widget.
QVBoxLayout *fieldColumn(const QString &caption, QWidget *control)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(monoLabel(caption, 9, 0, QColor(255, 255, 255, 115)));
    column->addWidget(control);
    return column;
}

// Text that is no whole number, or one too large for an int, gives 0: " 4500 " becomes 4500, while
// "45x" and an empty field become 0. Callers can't tell a typed 0 from unreadable text.
int decimalOrZero(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

void StreamPanelDialog::buildVideoPage(QVBoxLayout *pageLayout)
{
    // Without a controller there is no engine and the audience list stays empty, so the page is
    // built without the first card.
    RevozoruvEngine *engine = m_controller ? m_controller->engine() : nullptr;

    // Stream shows: only with two audience screens or more.
    const QList<Screen> audience
            = engine ? screensOfKind(engine->lookModel().screenModel(), int(ScreenRole::audience))
                     : QList<Screen>();
    // With fewer screens neither the combo nor its note is created, which is why
    // showStreamShowsNote tests the note pointer before using it.
    if (audience.size() >= 2) {
        QVBoxLayout *card = addVideoCard(pageLayout, tr("Stream shows"));
        m_streamShows = new QComboBox;
        m_streamShows->setObjectName(QStringLiteral("StreamShows"));
        m_streamShows->setAccessibleName(tr("Stream shows"));
        stylePanelCombo(m_streamShows);
        const QString program = StreamController::programScreenId(engine);
        for (const Screen &screen : audience)
            m_streamShows->addItem(screen.name, screen.id);
        // findData gives -1 when the program screen is not in the list; the first screen is then
        // shown as selected. Nothing is stored by this, because the change signal is connected
        // further down.
        m_streamShows->setCurrentIndex(std::max(0, m_streamShows->findData(program)));
        card->addWidget(m_streamShows);
        m_streamShowsNote = uiLabel(QString(), 12, QColor(0x8a, 0x8a, 0x8f), true);
        m_streamShowsNote->setObjectName(QStringLiteral("StreamShowsNote"));
        card->addWidget(m_streamShowsNote);
        showStreamShowsNote(program);
        connect(m_streamShows, &QComboBox::currentIndexChanged, this,
                &StreamPanelDialog::streamShowsChosen);
    }

    // Video Input.
    QVBoxLayout *input = addVideoCard(pageLayout, tr("Video Input"));
    QSettings settings;
    m_cameraSwitch = new QivSwitch(tr("Show camera as program layer"));
    m_cameraSwitch->setObjectName(QStringLiteral("StreamCameraSwitch"));
    m_cameraSwitch->setFont(uiFont(13));
    m_cameraSwitch->setStyleSheet(QStringLiteral("QCheckBox{color:white;}"));
    // With nothing stored yet the switch starts on.
    m_cameraSwitch->setChecked(settings.value(kCameraEnabledKey, true).toBool());
    input->addWidget(m_cameraSwitch);

    m_cameraList = new LazyCombo;
    m_cameraList->setObjectName(QStringLiteral("StreamCameraList"));
    m_cameraList->setAccessibleName(tr("Camera"));
    stylePanelCombo(m_cameraList);
    m_cameraList->setMaximumWidth(420);
    m_cameraList->addItem(tr("None (slide only)"), QString());
    const QString storedCamera = settings.value(kCameraIdKey).toString();
    // The stored camera gets a row straight away, with its id as the text, so the choice is kept
    // without listing the devices while the page is built. It lands at index 1, behind the "None"
    // row.
    if (!storedCamera.isEmpty()) {
        m_cameraList->addItem(storedCamera, storedCamera);
        m_cameraList->setCurrentIndex(1);
    }
    // The devices are listed when the popup is about to open. The flag goes up first and lets the
    // device watcher below refresh the list from then on.
    m_cameraList->beforePopup = [this] {
        m_cameraListLoaded = true;
        refreshCameraList();
    };
    input->addWidget(m_cameraList);

    m_cameraPreview = new QLabel;
    m_cameraPreview->setObjectName(QStringLiteral("StreamCameraPreview"));
    m_cameraPreview->setFixedSize(kPreviewSize);
    m_cameraPreview->setAlignment(Qt::AlignCenter);
    m_cameraPreview->setFont(uiFont(11));
    m_cameraPreview->setStyleSheet(
            QStringLiteral("background:#000;border:1px solid %1;border-radius:4px;"
                           "color:rgba(255,255,255,0.4);")
                    .arg(QStringLiteral("#2a2a2c")));
    input->addWidget(m_cameraPreview);

    // Owned by the combo, so the watcher goes away with it. Until the list has been opened once,
    // plugging or unplugging a camera changes nothing here.
    auto *devices = new QMediaDevices(m_cameraList);
    connect(devices, &QMediaDevices::videoInputsChanged, this, [this] {
        if (m_cameraListLoaded)
            refreshCameraList();
    });
    // Started whatever the switch says; refreshCameraPreview returns early while there is no
    // controller, the switch is off or no camera is chosen.
    m_previewTimer = std::make_unique<ClockTimer>(StreamController::clockOf(m_controller), 100,
                                                  false, [this] { refreshCameraPreview(); });
    m_previewTimer->start();
    connect(m_cameraSwitch, &QivSwitch::toggled, this, &StreamPanelDialog::applyCamera);
    connect(m_cameraList, &QComboBox::currentIndexChanged, this, &StreamPanelDialog::applyCamera);
    // The stored switch and camera were set before the signals were connected, so nothing has
    // acted on them yet. This call opens the stored camera and puts the first text into the
    // preview.
    applyCamera();

    // The stream's picture.
    QVBoxLayout *picture = addVideoCard(pageLayout, tr("The stream's picture"));
    const StreamSettings s = loadStreamSettings();
    auto *row = new QHBoxLayout;
    row->setSpacing(8);

    m_resolutionList = new QComboBox;
    m_resolutionList->setObjectName(QStringLiteral("StreamResolution"));
    m_resolutionList->setAccessibleName(tr("Resolution"));
    stylePanelCombo(m_resolutionList);
    for (int height : streamHeights())
        m_resolutionList->addItem(resolutionLabel(height), height);
    // A stored height that is not offered selects the first row instead of leaving the combo
    // empty.
    m_resolutionList->setCurrentIndex(std::max(0, m_resolutionList->findData(s.height)));
    row->addLayout(fieldColumn(tr("RESOLUTION"), m_resolutionList), 1);

    m_frameRateList = new QComboBox;
    m_frameRateList->setObjectName(QStringLiteral("StreamFrameRate"));
    m_frameRateList->setAccessibleName(tr("Frame rate"));
    stylePanelCombo(m_frameRateList);
    for (int fps : {30, 60})
        m_frameRateList->addItem(tr("%1 fps").arg(fps), fps);
    // The two rows are 30 and 60, so any stored rate other than 60 shows as 30.
    m_frameRateList->setCurrentIndex(s.fps == 60 ? 1 : 0);
    row->addLayout(fieldColumn(tr("FRAME RATE"), m_frameRateList), 1);

    m_bitrateList = new QComboBox;
    m_bitrateList->setObjectName(QStringLiteral("StreamBitrate"));
    m_bitrateList->setAccessibleName(tr("Bitrate"));
    stylePanelCombo(m_bitrateList);
    for (int kbps : streamBitrateChoices())
        m_bitrateList->addItem(bitrateText(kbps), kbps);
    // The negative value marks the custom row. commitCustomBitrate, currentStreamSettings and the
    // combo's handler below test for it, so real choices have to stay at zero or above.
    m_bitrateList->addItem(tr("Custom…"), -1);
    m_customBitrate = new QLineEdit;
    m_customBitrate->setObjectName(QStringLiteral("CustomBitrate"));
    stylePanelLineEdit(m_customBitrate);
    // With a validator set, editingFinished is held back while the text is not acceptable, for
    // example when the field is empty. The limits here bound what can be typed; clampStreamBitrate
    // decides the final value.
    m_customBitrate->setValidator(new QIntValidator(1, 99999, m_customBitrate));
    m_customBitrate->setPlaceholderText(tr("kb/s"));
    m_customBitrate->setAccessibleName(tr("Custom bitrate in kb/s"));
    m_customBitrate->setText(QString::number(s.bitrateKbps));
    // If 5300 is stored and is not among the choices, findData gives -1: the last row, Custom, is
    // selected and the field appears with 5300 in it. A listed bitrate selects its own row and
    // hides the field.
    const int choice = m_bitrateList->findData(s.bitrateKbps);
    m_bitrateList->setCurrentIndex(choice >= 0 ? choice : m_bitrateList->count() - 1);
    m_customBitrate->setVisible(choice < 0);
    QVBoxLayout *bitrateColumn = fieldColumn(tr("BITRATE"), m_bitrateList);
    bitrateColumn->addWidget(m_customBitrate);
    row->addLayout(bitrateColumn, 1);
    picture->addLayout(row);

    m_videoSection = new StreamVideoSection;
    picture->addWidget(m_videoSection);

    // The connections come after all starting values are set, so building the page does not save
    // settings.
    connect(m_resolutionList, &QComboBox::currentIndexChanged, this,
            &StreamPanelDialog::streamSettingsChanged);
    // The Recording page's first resolution item names the stream's.
    connect(m_resolutionList, &QComboBox::currentTextChanged, this,
            &StreamPanelDialog::setRecordingMatchStream);
    connect(m_frameRateList, &QComboBox::currentIndexChanged, this,
            &StreamPanelDialog::streamSettingsChanged);
    // Picking Custom shows the field and selects its text for overtyping, but also saves at once
    // with the number that is already there.
    connect(m_bitrateList, &QComboBox::currentIndexChanged, this, [this] {
        const bool custom = m_bitrateList->currentData().toInt() < 0;
        m_customBitrate->setVisible(custom);
        if (custom) {
            m_customBitrate->setFocus(Qt::OtherFocusReason);
            m_customBitrate->selectAll();
        }
        streamSettingsChanged();
    });
    // The commit goes first so that the number saved is the clamped one now shown in the field.
    connect(m_customBitrate, &QLineEdit::editingFinished, this, [this] {
        commitCustomBitrate();
        streamSettingsChanged();
    });
    connect(m_videoSection, &StreamVideoSection::changed, this,
            &StreamPanelDialog::streamSettingsChanged);
    // Selecting the row runs the same handlers as a choice by hand, so the new height is saved as
    // well. A height missing from the list is ignored.
    connect(m_videoSection, &StreamVideoSection::wantsResolution, this, [this](int height) {
        const int index = m_resolutionList->findData(height);
        if (index >= 0)
            m_resolutionList->setCurrentIndex(index);
    });
    // After the settings are stored, so the section judges the stored size.
    const auto tellSection = [this] {
        m_videoSection->setResolution(m_resolutionList->currentData().toInt(),
                                      m_frameRateList->currentData().toInt());
    };
    // Qt calls slots in the order they were connected, so this order holds only while these two
    // connections stay below those to streamSettingsChanged.
    connect(m_resolutionList, &QComboBox::currentIndexChanged, m_videoSection, tellSection);
    connect(m_frameRateList, &QComboBox::currentIndexChanged, m_videoSection, tellSection);
    refreshVideoLock();
}

// Replaces the typed text with its clamped number and returns true if the custom row is selected;
// otherwise the field is left alone and the result is false. setText does not emit
// editingFinished, so the handler that calls this is not entered again.
bool StreamPanelDialog::commitCustomBitrate()
{
    if (!m_customBitrate || !m_bitrateList || m_bitrateList->currentData().toInt() >= 0)
        return false;
    m_customBitrate->setText(
            QString::number(clampStreamBitrate(decimalOrZero(m_customBitrate->text()))));
    return true;
}

// Reads the picture from the widgets, with fixed fallbacks (2500, 30 and 720) for those not built
// yet. The video section's options and the vertical bitrate come from storage, so saving the
// result carries them along.
StreamSettings StreamPanelDialog::currentStreamSettings() const
{
    int bitrate = m_bitrateList ? m_bitrateList->currentData().toInt() : 2500;
    if (bitrate < 0)
        bitrate = m_customBitrate ? decimalOrZero(m_customBitrate->text()) : 2500;
    const int fps = m_frameRateList ? m_frameRateList->currentData().toInt() : 30;
    const int height = m_resolutionList ? m_resolutionList->currentData().toInt() : 720;
    StreamSettings result = makeStreamSettings(height, fps, bitrate, loadStreamVideoSettings());
    // Zero or less becomes 0 without going through the clamp, which might otherwise turn "not set"
    // into a real bitrate. A stored -5 gives 0; a positive value is clamped.
    const int vertical = QSettings().value(QStringLiteral("vertical/bitrateKbps"), 0).toInt();
    result.verticalBitrateKbps = vertical <= 0 ? 0 : clampStreamBitrate(vertical);
    return result;
}

// Saving comes first, so whatever the refreshes below read from storage is already the new state.
void StreamPanelDialog::streamSettingsChanged()
{
    saveStreamSettings(currentStreamSettings());
    if (m_vertical)
        m_vertical->refreshBitrate();
    refreshPlatformHints();
    refreshUploadNeed();
}

// The resolution list stands for the whole page: while it is missing there is nothing to lock. The
// widgets used below are created in the same build.
void StreamPanelDialog::refreshVideoLock()
{
    if (!m_resolutionList)
        return;
    const StreamController::Status status
            = m_controller ? m_controller->status() : StreamController::Status::Idle;
    const bool live = status == StreamController::Status::Live;
    // The casts give the braced list one element type, without which the loop would not compile.
    for (QWidget *control : {static_cast<QWidget *>(m_resolutionList),
                             static_cast<QWidget *>(m_frameRateList),
                             static_cast<QWidget *>(m_bitrateList),
                             static_cast<QWidget *>(m_customBitrate)})
        control->setEnabled(!live);
    // The section is locked over a range of states, the combos above only while Live. The range
    // relies on the numeric order of StreamController::Status, so renumbering or inserting a state
    // there shifts this lock without a compile error.
    const int code = int(status);
    m_videoSection->setLocked(code >= 1 && code <= 4);
}

// Brings the stored settings, the controller and the preview in line with the switch and the list.
// It runs for a change in either one and once while the page is built.
void StreamPanelDialog::applyCamera()
{
    const bool on = m_cameraSwitch->isChecked();
    m_cameraList->setEnabled(on);
    const QString chosen = m_cameraList->currentData().toString();
    // An empty id stands for no camera, so a switch turned off and the "None" row lead to the same
    // request.
    const QString device = on ? chosen : QString();
    QSettings settings;
    settings.setValue(kCameraEnabledKey, on);
    settings.setValue(kCameraIdKey, chosen);
    // A camera already running (the panel opened again) keeps running.
    if (m_controller && m_controller->cameraId() != device)
        m_controller->openCamera(device);
    // The old picture is cleared so that no frame of the previous camera stays behind the new
    // text. The text remains until refreshCameraPreview gets a frame.
    m_cameraPreview->setPixmap(QPixmap());
    m_cameraPreview->setText(!on              ? tr("Camera off")
                             : device.isEmpty() ? tr("Slide only — no camera selected")
                                                : tr("Starting camera…"));
}

void StreamPanelDialog::refreshCameraPreview()
{
    if (!m_controller || !m_cameraSwitch->isChecked()
        || m_cameraList->currentData().toString().isEmpty())
        return;
    const QImage frame = m_controller->cameraPicture(); // copied under the controller's lock
    // No frame yet: the label keeps what it shows, such as the starting text.
    if (frame.isNull())
        return;
    const QSize size = m_cameraPreview->size();
    // The frame is scaled to cover the label and the overhang is cut evenly. A 640x480 frame on
    // the 420x236 label becomes 420x315, and the crop starts at row (315 - 236) / 2 = 39, so
    // nothing is stretched or letterboxed.
    const QImage scaled = frame.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QRect centre((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2,
                       size.width(), size.height());
    m_cameraPreview->setPixmap(QPixmap::fromImage(scaled.copy(centre)));
}

// Rebuilds the rows from the cameras present now and puts the selection back by id, since a
// camera's row can move between two listings.
void StreamPanelDialog::refreshCameraList()
{
    const QString rememberedId = m_cameraList->currentData().toString();
    const QString rememberedText = m_cameraList->currentText();
    {
        // Without the blocker, clearing and refilling would run applyCamera on passing selections,
        // which would store an empty id and switch the camera.
        const QSignalBlocker blocker(m_cameraList);
        m_cameraList->clear();
        m_cameraList->addItem(tr("None (slide only)"), QString());
        for (const auto &source : StreamController::listCameras())
            m_cameraList->addItem(source.second, source.first);
        // With "None" selected, the stored id is looked up instead.
        const QString wanted = !rememberedId.isEmpty()
                                       ? rememberedId
                                       : QSettings().value(kCameraIdKey).toString();
        int index = wanted.isEmpty() ? 0 : m_cameraList->findData(wanted);
        // A wanted camera that is not plugged in keeps a row of its own at the end. With two
        // cameras found, "None" is 0, they are 1 and 2, and the absent one becomes 3. Its old name
        // is reused if it was the selected row; otherwise its id serves as the text.
        if (index < 0) {
            const bool knownName = wanted == rememberedId && !rememberedText.isEmpty();
            m_cameraList->addItem(knownName ? rememberedText : wanted, wanted);
            index = m_cameraList->count() - 1;
        }
        m_cameraList->setCurrentIndex(index);
    }
    // The blocker swallowed the change signal, so it is sent by hand when the selected id really
    // differs. That happens when "None" was selected and storage held an id; a plain refresh
    // leaves the camera alone.
    if (m_cameraList->currentData().toString() != rememberedId)
        Q_EMIT m_cameraList->currentIndexChanged(m_cameraList->currentIndex());
}

void StreamPanelDialog::showStreamShowsNote(const QString &screenId)
{
    if (!m_streamShowsNote)
        return;
    RevozoruvEngine *engine = m_controller ? m_controller->engine() : nullptr;
    bool lowerThirds = false;
    // Both have to be on: the engine's general setting and the lower thirds of the theme this
    // screen uses. A theme without that part counts as off.
    if (engine && engine->contentLowerThirdsOn()) {
        const Theme theme = engine->themeForScreen(screenId);
        lowerThirds = theme.contentLowerThirds && theme.contentLowerThirds->enabled;
    }
    m_streamShowsNote->setText(lowerThirds
                                       ? tr("Lyrics and verses go out as lower thirds.")
                                       : tr("Lyrics and verses go out full screen. Turn on lower "
                                            "thirds in a theme and give this screen that theme to "
                                            "stream the broadcast look."));
}

// The id is stored before the bus announces the change, so a listener that reads the setting finds
// the new screen.
void StreamPanelDialog::streamShowsChosen()
{
    const QString id = m_streamShows->currentData().toString();
    QSettings().setValue(QStringLiteral("program/screenID"), id);
    Q_EMIT OutputBus::instance()->changed(QStringLiteral("program"));
    showStreamShowsNote(id);
}

} // namespace qiv
