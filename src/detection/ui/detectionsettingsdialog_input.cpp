// The "Audio Input" section of the detection settings dialog: the input list, the channel
// picker and the input check.

#include "detection/ui/detectionsettingsdialog.h"

#include "detection/controller/detectioncontroller.h"
#include "detection/ui/audioinputchoice.h"
#include "detection/ui/detectioninputdevices.h"
#include "detection/ui/detectionsettingsblocks.h"
#include "speech/detectioninput.h"
#include "ui/fonts.h"
#include "ui/labels.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace qiv {

namespace {

// Holds the id of the chosen input; a missing or empty value means the system default.
// buildAudioInputSection reads it and chooseInput writes it.
const QString kInputIdKey = QStringLiteral("detection/audioInputId");
const QString kWarningIcon = QStringLiteral("exclamationmark.triangle.fill");

QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

} // namespace

// Creates every widget of the section first and fills them last, through refreshInputList. That
// order matters: the refresh methods check one or two pointers and then use the notes, labels and
// picker without further checks, so all of them have to exist by then.
QWidget *DetectionSettingsDialog::buildAudioInputSection()
{
    m_inputDevices = new DetectionInputDevices({}, this);
    // A missing key gives an empty string, the same value the "System default" entry carries as
    // its data.
    m_chosenInputId = QSettings().value(kInputIdKey).toString();

    auto *section = new QWidget;
    section->setObjectName(QStringLiteral("audioInputSection"));
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(sectionHeader(tr("Audio Input")));

    m_inputCombo = new QComboBox;
    m_inputCombo->setObjectName(QStringLiteral("inputCombo"));
    styleDetectionCombo(m_inputCombo);
    layout->addWidget(m_inputCombo);
    m_notConnectedNote = detectionNote(tr("This input isn't connected. QIV listens to the system "
                                          "default until it's back."),
                                       kWarningIcon, detectioncolours::amber, true);
    m_notConnectedNote->setObjectName(QStringLiteral("inputNotConnected"));
    layout->addWidget(m_notConnectedNote);
    layout->addWidget(noteLabel(tr("Pick the microphone, audio interface, or loopback (e.g. "
                                   "BlackHole) QIV should listen to. Changing this restarts "
                                   "detection on the new input.")));

    // The picker, its mismatch note and its help note share one parent widget, so
    // refreshChannelPicker can hide them all with a single call.
    m_channelBlock = new QWidget;
    m_channelBlock->setObjectName(QStringLiteral("channelBlock"));
    auto *block = new QVBoxLayout(m_channelBlock);
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(4);
    auto *pickerRow = new QHBoxLayout;
    pickerRow->setSpacing(8);
    pickerRow->addWidget(uiLabel(tr("Listen to"), 12, white(191), false));
    m_channelPicker = new QToolButton;
    m_channelPicker->setObjectName(QStringLiteral("channelPicker"));
    // A click opens the menu directly. The button has no action of its own; refreshChannelPicker
    // attaches the menu.
    m_channelPicker->setPopupMode(QToolButton::InstantPopup);
    m_channelPicker->setCursor(Qt::PointingHandCursor);
    m_channelPicker->setAccessibleName(tr("Inputs detection listens to"));
    m_channelPicker->setStyleSheet(QStringLiteral(
            "QToolButton{border:none;background:transparent;color:white;font-size:12px;}"));
    pickerRow->addWidget(m_channelPicker);
    pickerRow->addStretch();
    block->addLayout(pickerRow);
    m_channelMismatchNote = detectionNote(tr("This input doesn't have all the chosen channels, so "
                                             "QIV listens to all of them."),
                                          kWarningIcon, detectioncolours::amber, true);
    m_channelMismatchNote->setObjectName(QStringLiteral("channelMismatch"));
    block->addWidget(m_channelMismatchNote);
    m_channelHelpNote = noteLabel(tr("Detection hears only these inputs, mixed together. Pick the "
                                     "ones that carry the voices; leave the band out."));
    m_channelHelpNote->setObjectName(QStringLiteral("channelHelp"));
    block->addWidget(m_channelHelpNote);
    layout->addWidget(m_channelBlock);

    m_inputHeadline = uiLabel(QString(), 12, Qt::white, true);
    m_inputHeadline->setObjectName(QStringLiteral("inputCheckHeadline"));
    // Rich text lets refreshInputCheck colour only the dot in front of the words, which is why the
    // words are HTML-escaped there.
    m_inputHeadline->setTextFormat(Qt::RichText);
    layout->addWidget(m_inputHeadline);
    m_voicesLabel = uiLabel(QString(), 12, Qt::white, true);
    m_voicesLabel->setObjectName(QStringLiteral("voicesClear"));
    m_voicesLabel->setTextFormat(Qt::PlainText);
    m_voicesLabel->setToolTip(tr("How much of what QIV hears is in the voice range (about 80 Hz "
                                 "to 4 kHz), against the band's bass and cymbals."));
    layout->addWidget(m_voicesLabel);
    m_inputReadout = new QLabel;
    m_inputReadout->setObjectName(QStringLiteral("inputCheckReadout"));
    m_inputReadout->setFont(monoFont(10));
    m_inputReadout->setStyleSheet(QStringLiteral("color:rgba(255,255,255,128);"));
    layout->addWidget(m_inputReadout);
    m_inputAdvice = uiLabel(QString(), 11, detectioncolours::amber, true);
    m_inputAdvice->setObjectName(QStringLiteral("inputCheckAdvice"));
    layout->addWidget(m_inputAdvice);

    // Polls once a second, so starting or stopping listening elsewhere shows up here within about
    // a second without a signal from the controller. The dialog owns the timer, which ends with
    // it.
    m_inputCheckTimer = new QTimer(this);
    m_inputCheckTimer->setInterval(1000);
    connect(m_inputCheckTimer, &QTimer::timeout, this, &DetectionSettingsDialog::refreshInputCheck);
    m_inputCheckTimer->start();

    layout->addWidget(detectionNote(tr("Best for songs: a vocals-only send from the sound desk — "
                                       "the lead and choir mics, no band — into its own input. "
                                       "Then pick just those inputs above."),
                                    QStringLiteral("mic.fill"), detectioncolours::accent, false));

    // activated comes only from a choice made by the user, not from setCurrentIndex, so rebuilding
    // the list can't set off the restart question.
    connect(m_inputCombo, &QComboBox::activated, this, &DetectionSettingsDialog::chooseInput);
    // Connected before ensureLoaded, so a devicesChanged sent while the devices load is not
    // missed.
    connect(m_inputDevices, &DetectionInputDevices::devicesChanged, this,
            &DetectionSettingsDialog::refreshInputList);
    m_inputDevices->ensureLoaded();
    m_inputDevices->watchSystemChanges();
    // Fills the combo, picker and check once directly, whether or not loading has sent a signal.
    refreshInputList();
    return section;
}

// Rebuilds the combo from the current devices and selects m_chosenInputId again. It never changes
// the choice itself: an input that has gone away stays selected as a "not connected" entry, so it
// is picked up again when it returns.
void DetectionSettingsDialog::refreshInputList()
{
    if (!m_inputCombo)
        return;
    // clear, addItem and setCurrentIndex all move the current index; the blocker keeps those steps
    // from being announced as changes until the method returns.
    const QSignalBlocker blocker(m_inputCombo);
    m_inputCombo->clear();
    m_inputCombo->addItem(tr("System default"), QString());
    bool present = false;
    for (const DetectionInputDevice &device : m_inputDevices->inputs()) {
        m_inputCombo->addItem(inputItemText(device), device.id);
        if (device.id == m_chosenInputId) {
            present = true;
            // The name is stored while the device is present, because only its id is left once it
            // is unplugged and the "not connected" entry below still needs a name.
            DetectionInputDevices::rememberInputName(device.name);
        }
    }
    // An empty id is the system default, which can't be missing.
    const bool missing = !m_chosenInputId.isEmpty() && !present;
    if (missing) {
        QString name = DetectionInputDevices::rememberedInputName();
        if (name.isEmpty())
            name = tr("Unknown input");
        // Carries the stored id as its data so that findData below lands on it. With three devices
        // present the default is index 0, the devices are 1 to 3 and this entry is 4.
        m_inputCombo->addItem(tr("%1 (not connected)").arg(name), m_chosenInputId);
    }
    // findData gives -1 when nothing matches; max turns that into 0, the system default.
    m_inputCombo->setCurrentIndex(std::max(m_inputCombo->findData(m_chosenInputId), 0));
    m_notConnectedNote->setVisible(missing);
    refreshChannelPicker();
    refreshInputCheck();
}

// Changes the input only if the restart question allows it. The new id reaches m_chosenInputId and
// the settings inside the lambda alone, so a refusal leaves both as they were.
void DetectionSettingsDialog::chooseInput(int index)
{
    const QString id = m_inputCombo->itemData(index).toString();
    // activated also fires when the current entry is picked again; returning here avoids a
    // needless restart question.
    if (id == m_chosenInputId)
        return;
    // Id and name are taken by value before asking, so the lambda does not depend on the index,
    // which a rebuild of the list would make stale.
    const std::optional<DetectionInputDevice> device = m_inputDevices->find(id);
    const QString name = device ? device->name : QString();
    askRestartListening([this, id, name] {
        m_chosenInputId = id;
        // Written before reloadBackend, so whatever the reload reads from the settings is already
        // the new input.
        QSettings().setValue(kInputIdKey, id);
        DetectionInputDevices::rememberInputName(name);
        if (m_controller)
            m_controller->reloadBackend();
    });
    // Runs after either answer. After a refusal it moves the combo back from the entry just
    // clicked to the input still in use.
    refreshInputList();
}

// Finds the device behind the current choice, hides the block if there is nothing to pick, and
// otherwise builds a fresh menu from the stored channels. It runs after each list refresh and
// again after each channel choice, so the ticks follow what was saved.
void DetectionSettingsDialog::refreshChannelPicker()
{
    if (!m_channelBlock)
        return;
    std::optional<DetectionInputDevice> input;
    // The system default has no id to look up, so the device flagged as default supplies the
    // channel count.
    if (m_chosenInputId.isEmpty()) {
        for (const DetectionInputDevice &device : m_inputDevices->inputs()) {
            if (device.isDefault) {
                input = device;
                break;
            }
        }
    } else {
        input = m_inputDevices->find(m_chosenInputId);
    }
    if (!input || input->channelCount <= 1) {
        m_channelBlock->setVisible(false);
        return;
    }
    m_channelBlock->setVisible(true);
    const int count = input->channelCount;
    QSettings settings;
    // Read under m_chosenInputId, which is empty for the system default, and not under the id of
    // the device found above. The menu actions save under the same id, so the two must stay in
    // step.
    const ChannelList current = channelsForDevice(m_chosenInputId, settings);
    m_channelPicker->setText(channelSummary(current) + QStringLiteral("  ▾"));

    auto *menu = new QMenu(m_channelPicker);
    const QString inputId = m_chosenInputId;
    // The id and the channel list are captured by value: an action saves for the input its menu
    // was built for, even if m_chosenInputId has changed since.
    const auto addChoice = [this, inputId](QMenu *into, const ChannelList &choice,
                                           const QString &title, bool checked) {
        QAction *action = into->addAction(title);
        action->setCheckable(true);
        action->setChecked(checked);
        connect(action, &QAction::triggered, this, [this, inputId, choice] {
            saveInputChannels(inputId, choice);
            refreshChannelPicker();
        });
    };
    // The empty list is the choice without any particular channels, ticked when none are stored.
    addChoice(menu, {}, channelSummary({}), current.isEmpty());
    menu->addSeparator();
    for (const ChannelList &choice : channelChoices(count))
        addChoice(menu, choice, channelSummary(choice), choice == current);
    if (count > 2) {
        menu->addSeparator();
        QMenu *own = menu->addMenu(tr("Choose inputs"));
        own->setObjectName(QStringLiteral("chooseInputsMenu"));
        // Channels count from 0 in the lists and from 1 on screen: with four channels, channel 3
        // shows as "Input 4". Each entry holds the whole list that results from toggling its
        // channel, so a click saves a complete choice.
        for (int channel = 0; channel < count; ++channel)
            addChoice(own, toggleChannel(current, channel), tr("Input %1").arg(channel + 1),
                      current.contains(channel));
    }
    // This method can be running from an action of the old menu, so that menu must outlive the
    // signal; deleteLater waits for the event loop. setMenu does not take ownership, so the old
    // menu would otherwise pile up under the button.
    if (QMenu *previous = m_channelPicker->menu())
        previous->deleteLater();
    m_channelPicker->setMenu(menu);

    // A stored channel may lie beyond what the device has now. With channels 0 and 3 stored and a
    // count of 2, 3 >= 2 gives a mismatch; an empty list never does.
    const bool mismatch = std::any_of(current.begin(), current.end(),
                                      [count](int channel) { return channel >= count; });
    m_channelMismatchNote->setVisible(mismatch);
    m_channelHelpNote->setVisible(!mismatch);
}

// Reads the controller's level and band windows afresh on each call and keeps no state of its own,
// so the timer and refreshInputList can both call it at any moment.
void DetectionSettingsDialog::refreshInputCheck()
{
    if (!m_voicesLabel)
        return;
    const bool listening = m_controller && m_controller->isListening();
    VoiceBandSummary band;
    InputHealth health;
    if (listening) {
        // The band summary comes first because the health verdict takes the voice share as an
        // input; without a share it gets nullopt rather than a misleading zero.
        band = m_controller->bandWindow().summary();
        health = m_controller->levelWindow().health(band.hasShare ? std::optional(band.share)
                                                                  : std::nullopt);
    }
    if (m_inputHeadline) {
        // Verdicts other than good and checking all show in amber.
        const QColor colour = health.verdict == InputHealth::good       ? detectioncolours::green
                              : health.verdict == InputHealth::checking ? white(102)
                                                                        : detectioncolours::amber;
        m_inputHeadline->setVisible(listening);
        // HexArgb keeps the transparency of the faint white: white(102) becomes #66ffffff, where a
        // plain name() would drop the alpha.
        m_inputHeadline->setText(
                QStringLiteral("<span style=\"color:%1\">●</span> %2")
                        .arg(colour.name(QColor::HexArgb),
                             inputCheckHeadlineText(health.verdict).toHtmlEscaped()));
        m_inputReadout->setVisible(listening && health.verdict != InputHealth::checking);
        m_inputReadout->setText(inputCheckReadoutText(health));
        const QString advice = listening ? inputCheckAdviceText(health.verdict) : QString();
        m_inputAdvice->setText(advice);
        m_inputAdvice->setVisible(!advice.isEmpty());
    }
    // Without listening there is nothing to measure, so the voices label serves as a prompt. Its
    // style is set again on both paths because the same label switches between them.
    if (!listening) {
        m_voicesLabel->setText(tr("Start listening to check what QIV is hearing."));
        m_voicesLabel->setStyleSheet(QStringLiteral("color:rgba(255,255,255,128);font-size:11px;"));
        m_voicesLabel->setVisible(true);
        return;
    }
    if (band.verdict == VoiceBandSummary::none) {
        m_voicesLabel->setVisible(false);
        return;
    }
    // With none handled above, each verdict other than voicesClear shows as the band being too
    // loud.
    const bool clear = band.verdict == VoiceBandSummary::voicesClear;
    m_voicesLabel->setText(QStringLiteral("● ")
                           + (clear ? tr("Voices clear")
                                    : tr("Band louder than voices — use a vocals-only send")));
    m_voicesLabel->setStyleSheet(
            QStringLiteral("color:%1;font-size:12px;")
                    .arg((clear ? detectioncolours::green : detectioncolours::amber).name()));
    m_voicesLabel->setVisible(true);
}

} // namespace qiv
