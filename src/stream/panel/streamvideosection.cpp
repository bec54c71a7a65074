/*
 * Builds the encoding controls of a stream and keeps them in step with the saved settings and with
 * what this PC has been measured to manage. An edit in a control becomes a changed copy of
 * m_settings and goes through applySettings, which saves it, redraws the controls with their
 * signals blocked and emits changed(). A new codec or encoder also judges the current size again
 * and probes for the encoder. That judgement accepts the size, starts a measuring job or emits
 * wantsResolution. The section does not alter its own size in response, so the owner has to answer
 * with setResolution.
 */
#include "stream/panel/streamvideosection.h"

#include "model/labelcase.h"
#include "stream/core/streamcapacity.h"
#include "stream/engine/streamvideojobs.h"
#include "stream/panel/panelwidgets.h"
#include "stream/panel/videohintlabel.h"
#include "ui/fonts.h"
#include "ui/qivswitch.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

// White at alpha 102 of 255, or 40 %, the same colour setHintWarning gives a label that is not a
// warning.
const QColor kGrey(255, 255, 255, 102);

QLabel *hint(const QString &text = QString())
{
    return videoHintLabel(text, 9, kGrey, true);
}

// Stacks the caption above the control and makes both children of a new field through its layout.
// The field itself has no parent until the caller puts it in a layout.
QWidget *captionedField(const QString &caption, QWidget *control)
{
    auto *field = new QWidget;
    auto *layout = new QVBoxLayout(field);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(
            videoHintLabel(upperCaseLabel(caption), 9, QColor(255, 255, 255, 115), false));
    layout->addWidget(control);
    return field;
}

QPushButton *videoLinkButton(const QString &text)
{
    auto *button = new QPushButton(text);
    button->setFlat(true);
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(uiFont(11));
    button->setStyleSheet(QStringLiteral("QPushButton{color:%1;background:transparent;border:none;"
                                         "padding:0;text-align:left;}"
                                         "QPushButton:focus{text-decoration:underline;}")
                                  .arg(QStringLiteral("#C8102E")));
    return button;
}

// Shows labelOf(key) for each key and stores the key itself as item data. The settings are read
// and matched through that data, so a translated or reworded label does not affect what is saved.
QComboBox *makeChoiceCombo(const QStringList &keys, QString (*labelOf)(const QString &),
                           const QString &objectName, const QString &accessibleName)
{
    auto *combo = new QComboBox;
    stylePanelCombo(combo);
    for (const QString &key : keys)
        combo->addItem(labelOf(key), key);
    combo->setObjectName(objectName);
    combo->setAccessibleName(accessibleName);
    return combo;
}

QivSwitch *addSwitchRow(QVBoxLayout *layout, const QString &text, const QString &objectName)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    auto *toggle = new QivSwitch;
    toggle->setObjectName(objectName);
    // The visible text sits in a separate label, so the switch needs the same text as its own name
    // for screen readers.
    toggle->setAccessibleName(text);
    row->addWidget(toggle);
    row->addWidget(videoHintLabel(text, 11, QColor(255, 255, 255, 230), false));
    row->addStretch(1);
    layout->addLayout(row);
    return toggle;
}

// Selects the entry whose data equals value without emitting currentIndexChanged. Unblocked, a
// refresh would come back through the combo's handler into applySettings. A value that is not in
// the list shows the first entry, while m_settings keeps the value it had.
void selectData(QComboBox *combo, const QString &value)
{
    const QSignalBlocker blocker(combo);
    const int index = combo->findData(value);
    combo->setCurrentIndex(index >= 0 ? index : 0);
}

// Both parts are needed: "software" with another codec is a different encoder, with its own hints.
bool isSoftwareAv1(const StreamVideoSettings &video)
{
    return video.codec == QLatin1String("av1") && video.encoder == QLatin1String("software");
}

QString heightText(int height)
{
    return QStringLiteral("%1p").arg(height);
}

} // namespace

StreamVideoSection::StreamVideoSection(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("StreamVideoSection"));
    // The saved settings and size are read before any control exists, so the first refresh and the
    // first capacity check work on real values.
    m_settings = loadStreamVideoSettings();
    const StreamSettings stored = loadStreamSettings();
    m_height = stored.height;
    m_fps = stored.fps;
    // The stored height is the first fallback. It is lowered or raised later, when a size is found
    // to keep up.
    m_maxHeight = stored.height;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    m_capacityLine = hint();
    m_capacityLine->setObjectName(QStringLiteral("StreamCapacityLine"));
    m_capacityLine->hide();
    layout->addWidget(m_capacityLine);

    m_checkAgain = videoLinkButton(tr("Check again"));
    m_checkAgain->setObjectName(QStringLiteral("StreamCapacityCheckAgain"));
    m_checkAgain->setToolTip(tr("Close other apps first, then check again."));
    m_checkAgain->hide();
    layout->addWidget(m_checkAgain, 0, Qt::AlignLeft);

    m_codec = makeChoiceCombo(streamCodecs(), &codecLabel, QStringLiteral("StreamCodec"),
                              tr("Codec"));
    layout->addWidget(captionedField(tr("Codec"), m_codec));
    m_codecHint = hint();
    layout->addWidget(m_codecHint);
    m_encoderUsed = hint();
    m_encoderUsed->setObjectName(QStringLiteral("StreamEncoderUsed"));
    layout->addWidget(m_encoderUsed);

    m_advancedToggle = new QToolButton;
    m_advancedToggle->setObjectName(QStringLiteral("StreamVideoAdvanced"));
    m_advancedToggle->setCheckable(true);
    m_advancedToggle->setText(tr("Advanced"));
    m_advancedToggle->setAccessibleName(tr("Advanced video settings"));
    m_advancedToggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_advancedToggle->setArrowType(Qt::RightArrow);
    m_advancedToggle->setCursor(Qt::PointingHandCursor);
    m_advancedToggle->setFont(monoFont(10));
    m_advancedToggle->setStyleSheet(
            QStringLiteral("QToolButton{color:rgba(255,255,255,0.6);background:transparent;"
                           "border:none;}"));
    layout->addWidget(m_advancedToggle, 0, Qt::AlignLeft);

    m_advanced = new QWidget;
    m_advanced->hide();
    auto *advanced = new QVBoxLayout(m_advanced);
    advanced->setContentsMargins(0, 0, 0, 0);
    advanced->setSpacing(8);

    auto *encoderRow = new QHBoxLayout;
    encoderRow->setSpacing(8);
    m_encoder = makeChoiceCombo(streamEncoders(), &encoderLabel, QStringLiteral("StreamEncoder"),
                                tr("Encoder"));
    m_quality = makeChoiceCombo(streamQualities(), &qualityLabel, QStringLiteral("StreamQuality"),
                                tr("Quality"));
    encoderRow->addWidget(captionedField(tr("Encoder"), m_encoder), 1);
    encoderRow->addWidget(captionedField(tr("Quality"), m_quality), 1);
    advanced->addLayout(encoderRow);
    m_encoderHint = hint();
    advanced->addWidget(m_encoderHint);

    auto *profileRow = new QHBoxLayout;
    profileRow->setSpacing(8);
    m_profile = makeChoiceCombo(streamProfiles(), &profileLabel, QStringLiteral("StreamProfile"),
                                tr("Profile"));
    m_rateControl = makeChoiceCombo(streamRateControls(), &rateControlLabel,
                                    QStringLiteral("StreamRateControl"), tr("Rate control"));
    profileRow->addWidget(captionedField(tr("Profile"), m_profile), 1);
    profileRow->addWidget(captionedField(tr("Rate control"), m_rateControl), 1);
    advanced->addLayout(profileRow);
    m_profileHint = hint();
    advanced->addWidget(m_profileHint);
    m_rateControlHint = hint();
    advanced->addWidget(m_rateControlHint);

    auto *keyframeRow = new QHBoxLayout;
    keyframeRow->setSpacing(6);
    keyframeRow->addWidget(videoHintLabel(tr("Keyframe every"), 10, QColor(255, 255, 255, 220),
                                          false));
    m_keyframe = new QSpinBox;
    m_keyframe->setObjectName(QStringLiteral("StreamKeyframeSeconds"));
    m_keyframe->setRange(1, 10);
    m_keyframe->setSuffix(tr(" s"));
    m_keyframe->setAccessibleName(tr("Keyframe interval in seconds"));
    m_keyframe->setStyleSheet(QStringLiteral("QSpinBox{background:%1;color:white;border:1px solid "
                                             "%2;border-radius:4px;padding:4px 6px;}")
                                      .arg(QStringLiteral("#1A1A1A"), QStringLiteral("#2A2A2A")));
    keyframeRow->addWidget(m_keyframe);
    keyframeRow->addStretch(1);
    advanced->addLayout(keyframeRow);
    m_keyframeHint = hint();
    advanced->addWidget(m_keyframeHint);

    m_bFrames = addSwitchRow(advanced, tr("B-frames"), QStringLiteral("StreamBFrames"));
    advanced->addWidget(hint(tr("B-frames give a little more picture for the bitrate and add a "
                                "few frames of delay. Baseline has none.")));
    m_dynamicBitrate = addSwitchRow(advanced, tr("Dynamic bitrate"),
                                    QStringLiteral("StreamDynamicBitrate"));
    advanced->addWidget(hint(tr("When a destination's network can't keep up, QIV lowers its "
                                "bitrate a step at a time and raises it again once it can — a "
                                "softer picture instead of a frozen one.")));
    m_reset = videoLinkButton(tr("Reset to defaults"));
    m_reset->setObjectName(QStringLiteral("StreamVideoReset"));
    advanced->addWidget(m_reset, 0, Qt::AlignLeft);
    layout->addWidget(m_advanced);

    // The handlers are connected only now, after the lists are filled and the spin box has its
    // range. Both of those steps can change a control's value, and with a handler attached that
    // would overwrite the stored settings with first entries.
    connect(m_advancedToggle, &QToolButton::toggled, this, [this](bool open) {
        m_advanced->setVisible(open);
        m_advancedToggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    });
    // Connects one combo to one string field of the settings through a pointer to member, so the
    // five combos share a handler. The combo and field are captured by value because onCombo's
    // parameters are gone by the time the signal fires.
    const auto onCombo = [this](QComboBox *combo, QString StreamVideoSettings::*field) {
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, field] {
            StreamVideoSettings next = m_settings;
            next.*field = combo->currentData().toString();
            applySettings(next);
        });
    };
    onCombo(m_codec, &StreamVideoSettings::codec);
    onCombo(m_encoder, &StreamVideoSettings::encoder);
    onCombo(m_quality, &StreamVideoSettings::quality);
    onCombo(m_profile, &StreamVideoSettings::profile);
    onCombo(m_rateControl, &StreamVideoSettings::rateControl);
    connect(m_keyframe, &QSpinBox::valueChanged, this, [this](int seconds) {
        StreamVideoSettings next = m_settings;
        next.keyframeSeconds = seconds;
        applySettings(next);
    });
    connect(m_bFrames, &QivSwitch::toggled, this, [this](bool on) {
        StreamVideoSettings next = m_settings;
        next.bFrames = on;
        applySettings(next);
    });
    connect(m_dynamicBitrate, &QivSwitch::toggled, this, [this](bool on) {
        StreamVideoSettings next = m_settings;
        next.dynamicBitrate = on;
        applySettings(next);
    });
    connect(m_reset, &QPushButton::clicked, this,
            [this] { applySettings(StreamVideoSettings()); });
    connect(m_checkAgain, &QPushButton::clicked, this, [this] {
        // Measures the size that failed, not the current one, which may already have been lowered.
        // It calls checkCapacity directly because evaluateCapacity would only find the stored
        // result again and return the same verdict.
        if (m_capped)
            checkCapacity(m_failedHeight, m_failedFps);
    });

    // The controls are filled first. The capacity check and the encoder probe then report into
    // labels that already exist.
    refreshControls();
    evaluateCapacity();
    probeEncoder();
}

StreamVideoSection::~StreamVideoSection() = default;

int StreamVideoSection::checkFreeHeight(int fps) const
{
    return capacityCheckFreeHeight(fps, m_settings.codecKey());
}

// Takes the size the page has chosen and judges it. An unchanged size returns early, so an owner
// that repeats the current values does not start another evaluation.
void StreamVideoSection::setResolution(int height, int fps)
{
    if (height == m_height && fps == m_fps)
        return;
    m_height = height;
    m_fps = fps;
    evaluateCapacity();
}

// Disables what would change the encoding and makes evaluateCapacity return at once. The Advanced
// button stays enabled, so the settings can still be opened and read. A size passed to
// setResolution meanwhile is stored but not judged.
void StreamVideoSection::setLocked(bool locked)
{
    m_locked = locked;
    m_codec->setEnabled(!locked);
    m_advanced->setEnabled(!locked);
    m_checkAgain->setEnabled(!locked);
}

void StreamVideoSection::setVideoSettings(const StreamVideoSettings &video)
{
    applySettings(video);
}

// The single path by which m_settings changes after construction. Equal settings return early,
// which avoids a needless save and a changed() signal when nothing differs.
void StreamVideoSection::applySettings(const StreamVideoSettings &next)
{
    if (next == m_settings)
        return;
    // Compared before m_settings is overwritten, since afterwards both sides would be equal. A
    // keyframe change from 2 to 4 seconds, for example, leaves this false and starts neither a
    // check nor a probe.
    const bool encoderChanged = next.codec != m_settings.codec || next.encoder != m_settings.encoder;
    m_settings = next;
    saveStreamVideoSettings(m_settings);
    refreshControls();
    // Sent after the save and the refresh, so a listener that reads videoSettings() or the stored
    // settings finds the new values.
    Q_EMIT changed();
    if (encoderChanged) {
        evaluateCapacity();
        probeEncoder();
    }
}

// Writes m_settings into the controls and rebuilds each hint from it. It emits no change signals
// from the value controls, so it can run at any time without saving anything.
void StreamVideoSection::refreshControls()
{
    const StreamVideoSettings &s = m_settings;
    selectData(m_codec, s.codec);
    selectData(m_encoder, s.encoder);
    selectData(m_quality, s.quality);
    selectData(m_profile, s.profile);
    selectData(m_rateControl, s.rateControl);
    {
        // The three blockers last until the end of this scope. Without them each setter could call
        // applySettings with a half-refreshed set of controls.
        const QSignalBlocker a(m_keyframe), b(m_bFrames), c(m_dynamicBitrate);
        m_keyframe->setValue(s.keyframeSeconds);
        m_bFrames->setChecked(s.bFrames);
        m_dynamicBitrate->setChecked(s.dynamicBitrate);
    }
    // The software entry is named after the codec, so its text is replaced whenever the settings
    // change. The key in its item data stays "software".
    const int software = m_encoder->findData(QStringLiteral("software"));
    if (software >= 0)
        m_encoder->setItemText(software, encoderLabelFor(QStringLiteral("software"), s.codec));

    const bool h264 = s.codec == QLatin1String("h264");
    m_profile->setEnabled(h264);
    // B-frames are offered for HEVC and AV1, and for H.264 unless the profile is baseline. A
    // disabled switch still shows the stored value, which is not cleared.
    m_bFrames->setEnabled(!(h264 && s.profile == QLatin1String("baseline")));

    // The software AV1 case has to come before the general AV1 case, which would match it as well
    // and show the graphics card advice.
    if (s.codec == QLatin1String("hevc"))
        m_codecHint->setText(tr("HEVC gives the same picture for about a third less bitrate. "
                                "YouTube takes it (Enhanced RTMP); Facebook and Twitch don't — "
                                "give them their own H.264 output."));
    else if (isSoftwareAv1(s))
        m_codecHint->setText(tr("AV1 made by the processor (SVT-AV1). YouTube takes it over "
                                "Enhanced RTMP; most other platforms don't."));
    else if (s.codec == QLatin1String("av1"))
        m_codecHint->setText(tr("AV1 needs an NVIDIA RTX 40, AMD RX 7000 or Intel Arc graphics "
                                "card or newer — or Software (SVT-AV1) under Advanced, on a "
                                "strong processor. YouTube takes it over Enhanced RTMP; most "
                                "other platforms don't."));
    else
        m_codecHint->setText(tr("Every platform takes H.264."));
    setHintWarning(m_codecHint, false);

    // As with the codec hint, software AV1 is tested first because its encoder value is also
    // "software" and would otherwise get the general text.
    if (isSoftwareAv1(s))
        m_encoderHint->setText(tr("SVT-AV1 makes AV1 on the processor, in its real-time mode. "
                                  "1080p at 60 fps and 1440p need a strong processor: QIV checks "
                                  "this PC can keep up before it streams them. Speed leaves the "
                                  "most room for the rest of QIV."));
    else if (s.encoder == QLatin1String("software"))
        m_encoderHint->setText(tr("The software encoder uses the processor instead of the "
                                  "graphics card — slower, and 4K may not keep up."));
    else if (s.encoder == QLatin1String("auto"))
        m_encoderHint->setText(tr("Automatic tries the processor's encoder first, then the "
                                  "graphics card's. Speed leaves more room for the rest of QIV; Quality "
                                  "spends more on each frame."));
    else
        m_encoderHint->setText(tr("Only this encoder is tried. If this PC doesn't have it, the "
                                  "stream won't start."));
    setHintWarning(m_encoderHint, isSoftwareAv1(s));

    m_profileHint->setText(tr("%1 streams the Main profile.").arg(codecLabel(s.codec)));
    m_profileHint->setVisible(!h264);

    m_rateControlHint->setText(isSoftwareAv1(s)
                                       ? tr("SVT-AV1 streams constant bitrate live: its low-delay "
                                            "mode has no variable bitrate.")
                                       : tr("Platforms ask for constant bitrate. Variable bitrate "
                                            "saves upload on still pictures but may buffer for "
                                            "viewers."));
    // Always amber, because the label is only visible for variable bitrate, where either text is a
    // caution.
    setHintWarning(m_rateControlHint, true);
    m_rateControlHint->setVisible(s.rateControl == QLatin1String("vbr"));

    m_keyframeHint->setText(tr("Platforms ask for a keyframe every 2 seconds."));
    // With the usual 2 seconds the hint is hidden. At 1, 3 or 4 seconds it shows in grey, and from
    // 5 seconds on it turns amber.
    setHintWarning(m_keyframeHint, s.keyframeSeconds > 4);
    m_keyframeHint->setVisible(s.keyframeSeconds != 2);

    // Offered only when at least one setting differs from a default-constructed
    // StreamVideoSettings.
    m_reset->setVisible(!(s == StreamVideoSettings()));
    refreshCapacityLine();
}

// Judges the current size, frame rate and codec key against the stored measurements and acts on
// the verdict. It runs after a change of size, codec or encoder, and once at construction.
void StreamVideoSection::evaluateCapacity()
{
    if (m_locked)
        return;
    const CapacityRecords records = loadCapacityRecords();
    const QString key = m_settings.codecKey();
    switch (judgeCapacity(records, m_height, m_fps, key)) {
    case CapacityVerdict::keepsUp:
        // This size is known to work, so a later failure at a larger one can fall back to it.
        m_maxHeight = m_height;
        // The failure notice is cleared only when the size that failed is the one that now passes.
        // After a failure at 1440p and a step down to 1080p, the passing 1080p leaves m_capped
        // set, so the line still explains why the size dropped.
        if (m_capped && m_failedHeight == m_height && m_failedFps == m_fps)
            m_capped = false;
        break;
    case CapacityVerdict::notMeasured:
        checkCapacity(m_height, m_fps);
        break;
    case CapacityVerdict::tooSlow:
        // The failure is recorded before the signal below. A directly connected slot may call
        // setResolution at once, which enters this method again and reads these fields.
        m_failedHeight = m_height;
        m_failedFps = m_fps;
        // Rounded down so the text never claims more than was measured: 59.7 frames a second is
        // shown as 59.
        m_failedMade = int(std::floor(capacityFor(records, m_height, m_fps, key).value_or(0)));
        m_capped = true;
        // Asks for the lower of the last accepted height and the height that needs no check. With
        // an accepted height of 720 and a check-free height of 1080, it asks for 720.
        Q_EMIT wantsResolution(std::min(m_maxHeight, checkFreeHeight(m_fps)));
        break;
    }
    refreshCapacityLine();
}

// Starts one measurement. While m_checking is set further requests are ignored, so two test
// encodes started here do not compete for the processor and spoil each other's result.
void StreamVideoSection::checkCapacity(int height, int fps)
{
    if (m_checking)
        return;
    m_checking = true;
    refreshCapacityLine();
    // The settings travel with the job and come back with the answer, because m_settings may have
    // changed by then. The callback captures nothing and reaches the section only through the
    // requester it is handed.
    capacityCheckJob(QPointer<QObject>(this), height, fps, m_settings,
                     [](QObject *requester, int h, int f, const StreamVideoSettings &video,
                        std::optional<double> rate) {
                         static_cast<StreamVideoSection *>(requester)->onCapacityMeasured(
                                 h, f, video, rate);
                     });
}

void StreamVideoSection::onCapacityMeasured(int height, int fps, const StreamVideoSettings &video,
                                            std::optional<double> rate)
{
    m_checking = false;
    // The key comes from the settings that were measured, so the rate is filed under the right
    // codec even if the user has since picked another.
    const QString key = video.codecKey();
    CapacityRecords records = loadCapacityRecords();
    // Without a rate the encode gave no measurement, so nothing is stored. A stored zero would
    // look like a real result the next time this size is judged.
    if (rate) {
        setCapacity(records, height, fps, key, *rate);
        saveCapacityRecords(records);
    }
    if (judgeCapacity(records, height, fps, key) == CapacityVerdict::keepsUp) {
        m_capped = false;
        m_maxHeight = height;
        // The size that passed may be higher than the current one, as after "Check again" on a
        // size that had been lowered. The owner is then asked to go back up to it.
        if (m_height != height)
            Q_EMIT wantsResolution(height);
    } else {
        m_failedHeight = height;
        m_failedFps = fps;
        // -1 marks an encode that gave no rate, which refreshCapacityLine words differently from
        // one that ran too slowly.
        m_failedMade = rate ? int(std::floor(*rate)) : -1;
        m_capped = true;
        const int free = capacityCheckFreeHeight(fps, key);
        // A lower size is requested only if the current height itself needs a check. If the page
        // has already stepped down to a check-free height, a repeated failure leaves it there.
        if (m_height > free)
            Q_EMIT wantsResolution(std::min(m_maxHeight, free));
    }
    refreshCapacityLine();
}

// Picks one message in order of urgency: a running check, an encode that did not start, one that
// was too slow, then a stored success. With none of these the text is empty and the line is
// hidden.
void StreamVideoSection::refreshCapacityLine()
{
    QString text;
    bool warn = false;
    // Tested first because a check may be repeating a failed size while m_capped is still set. The
    // old failure text would otherwise stay up during the new measurement.
    if (m_checking) {
        text = tr("Checking this PC can make %1 at %2 fps…").arg(resolutionLabel(m_height)).arg(m_fps);
    } else if (m_capped && m_failedMade < 0) {
        text = tr("This PC couldn't start a %1 encode, so the stream stays at %2.")
                       .arg(resolutionLabel(m_failedHeight), heightText(m_height));
        warn = true;
    } else if (m_capped) {
        text = tr("This PC made only %1 of the %2 frames a second at %3, so the stream stays at "
                  "%4. Try 30 fps, or close other apps and check again.")
                       .arg(m_failedMade)
                       .arg(m_failedFps)
                       .arg(resolutionLabel(m_failedHeight), heightText(m_height));
        // With 41 frames made at 60 fps the text reads "only 41 of the 60 frames a second",
        // followed by the failed size and the height now in use.
        warn = true;
    } else if (m_height > checkFreeHeight(m_fps)) {
        const auto stored
                = capacityFor(loadCapacityRecords(), m_height, m_fps, m_settings.codecKey());
        if (stored)
            text = tr("This PC keeps up with %1 at %2 fps (it made %3 frames a second).")
                           .arg(resolutionLabel(m_height))
                           .arg(m_fps)
                           .arg(int(std::floor(*stored)));
    }
    m_capacityLine->setText(text);
    setHintWarning(m_capacityLine, warn);
    m_capacityLine->setVisible(!text.isEmpty());
    // The button needs a recorded failure to repeat, and it disappears during a check because a
    // second one would be ignored.
    m_checkAgain->setVisible(m_capped && !m_checking);
}

void StreamVideoSection::probeEncoder()
{
    // Each probe gets a higher number, and only the answer to the newest one is shown. If the
    // codec changes twice quickly, probes 4 and 5 are started, and a late answer to 4 cannot
    // replace that of 5.
    const int serial = ++m_probeSerial;
    encoderProbeJob(QPointer<QObject>(this), serial, m_settings,
                    [](QObject *requester, int request, const StreamVideoSettings &video,
                       const QByteArray &name) {
                        static_cast<StreamVideoSection *>(requester)->onEncoderProbed(request,
                                                                                      video, name);
                    });
}

void StreamVideoSection::onEncoderProbed(int serial, const StreamVideoSettings &video,
                                         const QByteArray &name)
{
    if (serial != m_probeSerial)
        return;
    // An empty name means that no encoder opened. The codec in the message comes from the probed
    // settings, so it matches what was tried.
    if (name.isEmpty()) {
        m_encoderUsed->setText(tr("No %1 encoder opened on this PC with this choice — pick "
                                  "another encoder or codec.")
                                       .arg(codecLabel(video.codec)));
        setHintWarning(m_encoderUsed, true);
    } else {
        m_encoderUsed->setText(tr("This PC will use %1.").arg(QString::fromUtf8(name)));
        setHintWarning(m_encoderUsed, false);
    }
    m_encoderUsed->show();
}

} // namespace qiv
