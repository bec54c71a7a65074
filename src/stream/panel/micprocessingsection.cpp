/*
 * Shows and edits the microphone settings held by ProgramAudioMix, which is the only place they
 * are kept. A changed control writes the values of all controls to the mix, a preset replaces the
 * settings as a whole, and both then call refresh, which reads the mix back into every widget. A
 * flag keeps that read-back from being taken for user input. The gate light is separate: a timer
 * polls the mix for it.
 */
#include "stream/panel/micprocessingsection.h"

#include "audio/programaudiomix.h"
#include "stream/panel/sectionwidgets.h"
#include "stream/panel/streamaudiosection.h"
#include "stream/panel/streamloudnesssection.h"
#include "ui/fonts.h"
#include "ui/labels.h"
#include "ui/qivswitch.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace qiv {

// The fixed width keeps the slider beside it from changing length as the text goes from, say, one
// digit to three.
QLabel *makeValueLabel()
{
    QLabel *label = monoLabel(QString(), 10, 0, QColor(255, 255, 255, 180));
    label->setFixedWidth(60);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

MicProcessingSection::MicProcessingSection(Clock &clock, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    auto *header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(sectionTitleLabel(tr("Microphone clean-up")));
    header->addStretch(1);
    // The position in this array is cast to MicPreset here and in refresh, so the names must
    // follow the order of the enum's values.
    const QString presetNames[3] = {tr("Off"), tr("Speech"), tr("Singing")};
    for (int i = 0; i < 3; ++i) {
        auto *button = new QPushButton(presetNames[i]);
        button->setCheckable(true);
        button->setAutoDefault(false);
        button->setCursor(Qt::PointingHandCursor);
        button->setFont(uiFont(13));
        button->setMinimumHeight(36);
        button->setObjectName(QStringLiteral("MicPreset_%1").arg(i));
        button->setAccessibleName(tr("Microphone preset") + QStringLiteral(": ") + presetNames[i]);
        button->setStyleSheet(QStringLiteral(
                "QPushButton{color:#c9c9cc;background:transparent;border:1px solid #333336;"
                "border-radius:8px;padding:7px 12px;}QPushButton:checked{color:white;"
                "background:#2a1316;border:1px solid #c8102e;}"));
        // Uses clicked and not toggled, because refresh calls setChecked on these buttons, and
        // that emits toggled but not clicked. A click on the active preset unchecks its button for
        // a moment; the refresh after applyPreset checks it again.
        connect(button, &QPushButton::clicked, this, [this, i] { applyPreset(MicPreset(i)); });
        header->addWidget(button);
        m_presetButtons.append(button);
    }
    m_custom = uiLabel(tr("Custom"), 13, Qt::white, false);
    m_custom->setObjectName(QStringLiteral("MicPresetCustom"));
    m_custom->setStyleSheet(QStringLiteral("color:white;background:#2a1316;border:1px solid "
                                           "#c8102e;border-radius:8px;padding:7px 12px;"));
    header->addWidget(m_custom);
    layout->addLayout(header);

    auto *summary = new QHBoxLayout;
    summary->setSpacing(10);
    // The labels stay empty here. refresh fills them by index, so the count must match its list of
    // items.
    for (int i = 0; i < 5; ++i) {
        QLabel *label = uiLabel(QString(), 13, QColor(0xC9, 0xC9, 0xCC), false);
        label->setObjectName(QStringLiteral("MicSummary_%1").arg(i));
        summary->addWidget(label, 1);
        m_summary.append(label);
    }
    layout->addLayout(summary);

    auto *toggleRow = new QHBoxLayout;
    toggleRow->setContentsMargins(0, 0, 0, 0);
    m_detailsToggle = new QPushButton(tr("Show detailed settings"));
    m_detailsToggle->setCheckable(true);
    m_detailsToggle->setAutoDefault(false);
    m_detailsToggle->setObjectName(QStringLiteral("MicShowDetails"));
    m_detailsToggle->setCursor(Qt::PointingHandCursor);
    m_detailsToggle->setFont(uiFont(13));
    m_detailsToggle->setMinimumHeight(36);
    m_detailsToggle->setStyleSheet(QStringLiteral(
            "QPushButton{color:#ececec;background:transparent;border:1px solid #333336;"
            "border-radius:8px;padding:7px 12px;}"));
    toggleRow->addWidget(m_detailsToggle);
    toggleRow->addStretch(1);
    layout->addLayout(toggleRow);

    m_details = new QWidget;
    m_details->setObjectName(QStringLiteral("MicDetails"));
    // Hidden explicitly, so the widget stays hidden when it joins the layout and the section is
    // shown. refreshGateIndicator relies on this state too.
    m_details->hide();
    auto *details = new QVBoxLayout(m_details);
    details->setContentsMargins(8, 0, 0, 0);
    details->setSpacing(8);
    auto caption = [](const QString &text) { return uiLabel(text, 12, Qt::white, false); };
    auto row = [] {
        auto *r = new QHBoxLayout;
        r->setSpacing(8);
        return r;
    };

    auto *highPass = row();
    m_highPassSwitch = new QivSwitch;
    m_highPassSwitch->setAccessibleName(tr("High-pass"));
    highPass->addWidget(m_highPassSwitch);
    highPass->addWidget(caption(tr("High-pass")));
    m_highPassSlider = makeAudioSlider(40, 200, 5);
    m_highPassSlider->setAccessibleName(tr("High-pass frequency"));
    highPass->addWidget(m_highPassSlider, 1);
    m_highPassValue = makeValueLabel();
    highPass->addWidget(m_highPassValue);
    details->addLayout(highPass);

    auto *noise = row();
    noise->addWidget(caption(tr("Noise suppression")));
    noise->addStretch(1);
    m_noiseCombo = new QComboBox;
    styleAudioCombo(m_noiseCombo);
    m_noiseCombo->setAccessibleName(tr("Noise suppression"));
    // The item data are the values cast to NoiseSuppression on writing and searched for on
    // reading, so they must match the enum. The compressor's items work the same way with
    // MicCompressor.
    m_noiseCombo->addItem(tr("Off"), 0);
    m_noiseCombo->addItem(tr("Light"), 1);
    m_noiseCombo->addItem(tr("Strong"), 2);
    noise->addWidget(m_noiseCombo);
    details->addLayout(noise);

    auto *gate = row();
    m_gateSwitch = new QivSwitch;
    m_gateSwitch->setAccessibleName(tr("Noise gate"));
    gate->addWidget(m_gateSwitch);
    gate->addWidget(caption(tr("Noise gate")));
    m_gateSlider = makeAudioSlider(-70, -20, 1);
    m_gateSlider->setAccessibleName(tr("Gate threshold"));
    gate->addWidget(m_gateSlider, 1);
    m_gateValue = makeValueLabel();
    gate->addWidget(m_gateValue);
    m_gateIndicator = new QLabel;
    m_gateIndicator->setObjectName(QStringLiteral("MicGateIndicator"));
    m_gateIndicator->setFixedSize(7, 7);
    gate->addWidget(m_gateIndicator);
    details->addLayout(gate);

    auto *eq = row();
    m_eqSwitch = new QivSwitch;
    m_eqSwitch->setAccessibleName(tr("EQ"));
    eq->addWidget(m_eqSwitch);
    eq->addWidget(caption(tr("EQ")));
    eq->addStretch(1);
    details->addLayout(eq);

    m_eqBands = new QWidget;
    auto *bands = new QVBoxLayout(m_eqBands);
    bands->setContentsMargins(0, 0, 0, 0);
    bands->setSpacing(4);
    const QString bandNames[3] = {tr("Low (120 Hz)"), tr("Mid (1 kHz)"), tr("High (8 kHz)")};
    for (int i = 0; i < 3; ++i) {
        auto *band = row();
        QLabel *name = monoLabel(bandNames[i], 10, 0, QColor(255, 255, 255, 180));
        name->setFixedWidth(90);
        band->addWidget(name);
        // The sliders hold whole numbers, so one unit stands for half a decibel: -24 to 24 covers
        // -12 to 12 dB.
        m_eqSliders[i] = makeAudioSlider(-24, 24, 1);
        m_eqSliders[i]->setAccessibleName(bandNames[i]);
        band->addWidget(m_eqSliders[i], 1);
        m_eqValues[i] = makeValueLabel();
        band->addWidget(m_eqValues[i]);
        bands->addLayout(band);
    }
    details->addWidget(m_eqBands);

    auto *compressor = row();
    compressor->addWidget(caption(tr("Compressor")));
    compressor->addStretch(1);
    m_compressorCombo = new QComboBox;
    styleAudioCombo(m_compressorCombo);
    m_compressorCombo->setAccessibleName(tr("Compressor"));
    m_compressorCombo->addItem(tr("Off"), 0);
    m_compressorCombo->addItem(tr("Speech"), 1);
    m_compressorCombo->addItem(tr("Singing"), 2);
    compressor->addWidget(m_compressorCombo);
    details->addLayout(compressor);
    layout->addWidget(m_details);

    layout->addWidget(uiLabel(tr("On the input only, before it joins QIV’s sound. Noise "
                                 "suppression adds 10 ms, which QIV takes off the sync offset."),
                              10, QColor(255, 255, 255, 110), true));

    connect(m_detailsToggle, &QPushButton::toggled, this, [this](bool on) { setDetailsShown(on); });
    // The controls are connected only now that all of them exist. applyControls reads every one,
    // and filling a combo already emits currentIndexChanged, so an earlier connection would reach
    // pointers that are not set yet.
    for (QivSwitch *s : {m_highPassSwitch, m_gateSwitch, m_eqSwitch})
        connect(s, &QCheckBox::toggled, this, [this] { applyControls(); });
    for (QSlider *s : {m_highPassSlider, m_gateSlider, m_eqSliders[0], m_eqSliders[1],
                       m_eqSliders[2]})
        connect(s, &QSlider::valueChanged, this, [this] { applyControls(); });
    for (QComboBox *c : {m_noiseCombo, m_compressorCombo})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { applyControls(); });

    // Polls ten times a second, since the gate opens and closes with the sound and not with any
    // control on this page.
    m_gateTimer = std::make_unique<ClockTimer>(clock, 100, false,
                                               [this] { refreshGateIndicator(); });
    m_gateTimer->start();
    // Brings the widgets from their construction defaults to the mix's settings; the update flag
    // keeps the defaults from being written to the mix.
    refresh();
}

MicProcessingSection::~MicProcessingSection() = default;

// Gathers all controls into one settings value, whichever of them changed. It must do nothing
// while refresh is running, when the controls hold a mixture of old and new values.
void MicProcessingSection::applyControls()
{
    if (m_updating)
        return;
    ProgramAudioMix *mix = ProgramAudioMix::instance();
    // Starts from the current settings, so a field without a control on this page would keep its
    // value.
    MicProcessingSettings m = mix->micSettings();
    m.highPassOn = m_highPassSwitch->isChecked();
    m.highPassHz = m_highPassSlider->value();
    m.noiseSuppression = NoiseSuppression(m_noiseCombo->currentData().toInt());
    m.gateOn = m_gateSwitch->isChecked();
    m.gateThresholdDB = m_gateSlider->value();
    m.eqOn = m_eqSwitch->isChecked();
    // Converts slider units to decibels: 7 becomes 3.5 dB. refresh doubles the value again, so
    // both factors have to change together.
    m.eqLowDB = m_eqSliders[0]->value() * 0.5;
    m.eqMidDB = m_eqSliders[1]->value() * 0.5;
    m.eqHighDB = m_eqSliders[2]->value() * 0.5;
    m.compressor = MicCompressor(m_compressorCombo->currentData().toInt());
    mix->setMicProcessing(m);
    // Needed after the user's own changes as well: it moves the preset highlight, the summary, the
    // value texts and the enabled state of the sliders.
    refresh();
}

// Replaces the complete settings, so individual adjustments are lost. refresh compares against the
// same micPresetSettings, which is how the button for this preset becomes the checked one.
void MicProcessingSection::applyPreset(MicPreset preset)
{
    ProgramAudioMix::instance()->setMicProcessing(micPresetSettings(preset));
    refresh();
}

void MicProcessingSection::setDetailsShown(bool shown)
{
    m_detailsToggle->setText(shown ? tr("Hide detailed settings") : tr("Show detailed settings"));
    m_details->setVisible(shown);
}

void MicProcessingSection::refresh()
{
    // Setting a switch, slider or combo below emits its change signal at once. Without the flag
    // the first of them would call applyControls, which would read the controls not updated yet
    // and overwrite the mix with their old values.
    m_updating = true;
    const MicProcessingSettings m = ProgramAudioMix::instance()->micSettings();

    // A preset counts as chosen only if every compared field is equal, so moving one slider by a
    // step turns the display to Custom. The search stops at the first match, and -1 leaves all
    // three buttons unchecked.
    int chosen = -1;
    for (int i = 0; i < 3 && chosen < 0; ++i) {
        if (micPresetSettings(MicPreset(i)) == m)
            chosen = i;
    }
    for (int i = 0; i < 3; ++i)
        m_presetButtons[i]->setChecked(i == chosen);
    m_custom->setVisible(chosen < 0);

    // The order decides which summary label shows which stage. Stages with several strengths count
    // as on for anything but off, so light and strong noise suppression look the same here.
    const std::pair<QString, bool> items[5] = {
            {tr("Low rumble filter"), m.highPassOn},
            {tr("Noise reduction"), m.noiseSuppression != NoiseSuppression::off},
            {tr("Gate"), m.gateOn},
            {tr("EQ"), m.eqOn},
            {tr("Compressor"), m.compressor != MicCompressor::off},
    };
    for (int i = 0; i < 5; ++i) {
        const auto &[name, on] = items[i];
        QLabel *label = m_summary[i];
        // The mark and the colour both show the state; the accessible name below spells it out for
        // screen readers, which may not read the mark usefully.
        label->setText((on ? QStringLiteral("✓ ") : QStringLiteral("— ")) + name);
        label->setStyleSheet(QStringLiteral("color:%1;background:transparent;")
                                     .arg(on ? QStringLiteral("#c9c9cc")
                                             : QStringLiteral("#8a8a8f")));
        label->setAccessibleName(name + QStringLiteral(": ") + (on ? tr("On") : tr("Off")));
    }

    m_highPassSwitch->setChecked(m.highPassOn);
    // Rounded once for both slider and text, so the two cannot disagree: 82.4 shows as 82 in each.
    const long hz = std::lround(m.highPassHz);
    m_highPassSlider->setValue(int(hz));
    // A stage that is off keeps its value but cannot be adjusted, so switching it on again
    // restores the earlier setting. The gate slider follows the same rule, while the EQ bands are
    // hidden altogether.
    m_highPassSlider->setEnabled(m.highPassOn);
    m_highPassValue->setText(tr("%1 Hz").arg(hz));
    m_noiseCombo->setCurrentIndex(m_noiseCombo->findData(int(m.noiseSuppression)));
    m_gateSwitch->setChecked(m.gateOn);
    m_gateSlider->setValue(int(std::lround(m.gateThresholdDB)));
    m_gateSlider->setEnabled(m.gateOn);
    m_gateValue->setText(formatSignedDb(m.gateThresholdDB, 0));
    m_eqSwitch->setChecked(m.eqOn);
    m_eqBands->setVisible(m.eqOn);
    const double bandValues[3] = {m.eqLowDB, m.eqMidDB, m.eqHighDB};
    for (int i = 0; i < 3; ++i) {
        // The inverse of the factor in applyControls: 3.5 dB puts the slider at 7. A stored 3.3 dB
        // rounds to 7 as well, while the text beside it still shows 3.3.
        m_eqSliders[i]->setValue(int(std::lround(bandValues[i] * 2)));
        m_eqValues[i]->setText(formatSignedDb(bandValues[i], 1));
    }
    m_compressorCombo->setCurrentIndex(m_compressorCombo->findData(int(m.compressor)));
    // Cleared only after the last control is set; left on, it would make applyControls ignore all
    // further input.
    m_updating = false;
}

void MicProcessingSection::refreshGateIndicator()
{
    // The light sits inside the details, so nothing is polled or restyled while they are
    // collapsed. The timer keeps running, and after expanding, the light is current again by its
    // next tick.
    if (m_details->isHidden())
        return;
    const bool open = ProgramAudioMix::instance()->gateOpen();
    const bool on = m_gateSwitch->isChecked();
    // The switch comes first: with the gate off the light disappears whatever the mix reports.
    // With it on, green means open and faint white means closed.
    const QString colour = !on ? QStringLiteral("transparent")
                               : open ? QStringLiteral("#22c55e")
                                      : QStringLiteral("rgba(255,255,255,0.2)");
    m_gateIndicator->setStyleSheet(
            QStringLiteral("background:%1;border-radius:3px;").arg(colour));
    m_gateIndicator->setAccessibleName(open ? tr("Gate open") : tr("Gate closed"));
}

} // namespace qiv
