#include "stream/panel/streamaudiosection.h"

#include "audio/programaudiomix.h"
#include "stream/engine/streamcontroller.h"
#include "stream/panel/panelwidgets.h"
#include "stream/panel/sectionwidgets.h"
#include "ui/fonts.h"
#include "ui/labels.h"
#include "ui/qivswitch.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaDevices>
#include <QPainter>
#include <QPoint>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace qiv {

namespace {

QLabel *hintLabel(const QString &text)
{
    return uiLabel(text, 10, QColor(255, 255, 255, 110), true);
}

const QString kNoInput = QStringLiteral("@none");

} // namespace

// --- helpers ---

QSlider *makeAudioSlider(int minimum, int maximum, int step)
{
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setRange(minimum, maximum);
    slider->setSingleStep(step);
    slider->setPageStep(10 * step);
    slider->setFocusPolicy(Qt::StrongFocus);
    slider->setStyleSheet(
            QStringLiteral("QSlider::groove:horizontal{height:4px;background:rgba(255,255,255,0.12);"
                           "border-radius:2px;}QSlider::sub-page:horizontal{background:%1;"
                           "border-radius:2px;}QSlider::handle:horizontal{background:white;"
                           "width:12px;margin:-5px 0;border-radius:6px;}"
                           "QSlider:disabled::sub-page:horizontal{"
                           "background:rgba(255,255,255,0.25);}")
                    .arg(QStringLiteral("#c8102e")));
    return slider;
}

QHBoxLayout *makeLevelRow(QSlider **slider, QLabel **valueLabel)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    *slider = makeAudioSlider(-60, 12, 1);
    row->addWidget(*slider, 1);
    *valueLabel = monoLabel(QString(), 10, 0, QColor(255, 255, 255, 180));
    (*valueLabel)->setFixedWidth(52);
    (*valueLabel)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(*valueLabel);
    return row;
}

QString formatLevelDb(double level)
{
    if (level <= -60)
        return StreamAudioSection::tr("Off");
    const long rounded = std::lround(level);
    const QString number = rounded >= 1 ? QStringLiteral("+%1").arg(rounded)
                                        : QString::number(rounded);
    return StreamAudioSection::tr("%1 dB").arg(number);
}

QString channelChoiceLabel(int left, int right)
{
    if (left == right)
        return StreamAudioSection::tr("%1 (mono, both sides)").arg(left + 1);
    return StreamAudioSection::tr("%1–%2 (stereo)").arg(left + 1).arg(right + 1);
}

QColor meterColour(double levelDb)
{
    if (levelDb <= -60)
        return QColor();
    if (levelDb > -3)
        return QColor(0xEF, 0x44, 0x44);
    if (levelDb > -12)
        return QColor(0xF5, 0x9E, 0x0B);
    return QColor(0x22, 0xC5, 0x5E);
}

// --- the meter ---

ProgramAudioMeter::ProgramAudioMeter(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(70, 6);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

ProgramAudioMeter::~ProgramAudioMeter() = default;

QSize ProgramAudioMeter::sizeHint() const
{
    return QSize(70, 6);
}

void ProgramAudioMeter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 20));
    painter.drawRoundedRect(QRectF(rect()), 2, 2);
    const double f = std::clamp((levelDb + 60) / 60, 0.0, 1.0);
    if (f <= 0)
        return;
    painter.setBrush(meterColour(levelDb));
    painter.drawRoundedRect(QRectF(0, 0, width() * f, height()), 2, 2);
}

// --- the section ---

StreamAudioSection::StreamAudioSection(StreamController *controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(sectionTitleLabel(tr("What goes out")));

    auto *qivRow = new QHBoxLayout;
    qivRow->setSpacing(8);
    m_qivSwitch = new QivSwitch;
    m_qivSwitch->setAccessibleName(tr("QIV’s sound"));
    qivRow->addWidget(m_qivSwitch);
    qivRow->addWidget(uiLabel(tr("QIV’s sound"), 13, Qt::white, false));
    qivRow->addStretch(1);
    m_qivMeter = new ProgramAudioMeter;
    m_qivMeter->setObjectName(QStringLiteral("QivSoundMeter"));
    qivRow->addWidget(m_qivMeter, 0, Qt::AlignVCenter);
    layout->addLayout(qivRow);

    layout->addLayout(makeLevelRow(&m_qivSlider, &m_qivValue));
    m_qivSlider->setAccessibleName(tr("QIV’s sound level"));
    layout->addWidget(
            hintLabel(tr("Videos, countdowns and audio cues — what QIV plays to the room.")));

    auto *inputRow = new QHBoxLayout;
    inputRow->setSpacing(8);
    m_inputCombo = new QComboBox;
    stylePanelCombo(m_inputCombo);
    m_inputCombo->setAccessibleName(tr("Input"));
    inputRow->addWidget(m_inputCombo, 1);
    m_inputMeter = new ProgramAudioMeter;
    m_inputMeter->setObjectName(QStringLiteral("InputMeter"));
    inputRow->addWidget(m_inputMeter, 0, Qt::AlignVCenter);
    layout->addLayout(inputRow);
    m_inputState = uiLabel(QString(), 10, QColor(0xF5, 0x9E, 0x0B), true);
    m_inputState->setObjectName(QStringLiteral("InputState"));
    m_inputState->setTextFormat(Qt::PlainText);
    // Its room stays, so an input that goes moves nothing under the pointer.
    reserveLineSpace(m_inputState, 2);
    layout->addWidget(m_inputState);

    layout->addLayout(makeLevelRow(&m_inputSlider, &m_inputValue));
    m_inputSlider->setAccessibleName(tr("Input level"));

    m_channelRow = new QWidget;
    m_channelRow->setObjectName(QStringLiteral("ChannelRow"));
    m_channelRow->setStyleSheet(QStringLiteral("#ChannelRow{background:transparent;}"));
    auto *channelLayout = new QHBoxLayout(m_channelRow);
    channelLayout->setContentsMargins(0, 0, 0, 0);
    channelLayout->setSpacing(8);
    channelLayout->addWidget(monoLabel(tr("Channels"), 9, 0, QColor(255, 255, 255, 115)));
    m_channelCombo = new QComboBox;
    stylePanelCombo(m_channelCombo);
    m_channelCombo->setAccessibleName(tr("Channels"));
    m_channelCombo->setMaximumWidth(200);
    channelLayout->addWidget(m_channelCombo);
    channelLayout->addStretch(1);
    layout->addWidget(m_channelRow);
    layout->addWidget(hintLabel(tr("Mic, audio interface, mixer, or loopback (a monitor of an output) "
                                   "mixed into the stream. Defaults to the system input.")));

    auto *syncRow = new QHBoxLayout;
    syncRow->setSpacing(8);
    syncRow->addWidget(uiLabel(tr("Sync offset"), 12, Qt::white, false));
    m_syncSlider = makeAudioSlider(-500, 1000, 10);
    m_syncSlider->setAccessibleName(tr("Sync offset"));
    syncRow->addWidget(m_syncSlider, 1);
    m_syncSpin = new QSpinBox;
    m_syncSpin->setRange(-500, 1000);
    m_syncSpin->setSingleStep(10);
    m_syncSpin->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_syncSpin->setAlignment(Qt::AlignRight);
    m_syncSpin->setKeyboardTracking(false);
    m_syncSpin->setFixedWidth(52);
    m_syncSpin->setFont(monoFont(11));
    m_syncSpin->setAccessibleName(tr("Sync offset in milliseconds"));
    m_syncSpin->setStyleSheet(QStringLiteral("QSpinBox{background:%1;color:white;border:none;"
                                             "border-radius:4px;padding:3px;}")
                                      .arg(QStringLiteral("#1a1a1a")));
    syncRow->addWidget(m_syncSpin);
    syncRow->addWidget(monoLabel(tr("ms"), 10, 0, QColor(255, 255, 255, 115)));
    m_resetButton = new QPushButton(tr("Reset"));
    m_resetButton->setCursor(Qt::PointingHandCursor);
    m_resetButton->setFont(monoFont(10));
    m_resetButton->setAutoDefault(false);
    m_resetButton->setStyleSheet(
            QStringLiteral("QPushButton{border:none;background:transparent;"
                           "color:rgba(255,255,255,0.7);}"
                           "QPushButton:disabled{color:rgba(255,255,255,0.25);}"));
    syncRow->addWidget(m_resetButton);
    layout->addLayout(syncRow);
    layout->addWidget(hintLabel(tr("Lines the sound up with the picture. Above zero delays the "
                                   "sound (a camera that runs late); below zero brings it "
                                   "earlier.")));

    auto *muteRow = new QHBoxLayout;
    muteRow->setSpacing(8);
    m_muteButton = new QPushButton;
    m_muteButton->setObjectName(QStringLiteral("StreamMute"));
    m_muteButton->setCheckable(true);
    m_muteButton->setCursor(Qt::PointingHandCursor);
    m_muteButton->setFont(uiFont(12));
    m_muteButton->setAutoDefault(false);
    muteRow->addWidget(m_muteButton);
    muteRow->addStretch(1);
    muteRow->addWidget(monoLabel(tr("Out"), 9, 0, QColor(255, 255, 255, 115)));
    m_outMeter = new ProgramAudioMeter;
    m_outMeter->setObjectName(QStringLiteral("OutMeter"));
    muteRow->addWidget(m_outMeter, 0, Qt::AlignVCenter);
    layout->addLayout(muteRow);

    m_echoWarning = uiLabel(QString(), 10, QColor(0xF5, 0x9E, 0x0B), true);
    m_echoWarning->setObjectName(QStringLiteral("EchoWarning"));
    layout->addWidget(m_echoWarning);
    m_inputDropped = uiLabel(QString(), 10, QColor(0xF5, 0x9E, 0x0B), true);
    m_inputDropped->setObjectName(QStringLiteral("InputDropped"));
    m_inputDropped->hide();
    layout->addWidget(m_inputDropped);

    ProgramAudioMix *mix = ProgramAudioMix::instance();
    auto update = [mix](const std::function<void(ProgramAudioSettings &)> &edit) {
        mix->updateSettings(edit);
    };

    connect(m_qivSwitch, &QCheckBox::toggled, this, [this, update](bool on) {
        if (m_updating)
            return;
        update([on](ProgramAudioSettings &s) { s.qivSoundOn = on; });
        refreshControls();
    });
    connect(m_qivSlider, &QSlider::valueChanged, this, [this, update](int v) {
        m_qivValue->setText(formatLevelDb(v));
        if (!m_updating)
            update([v](ProgramAudioSettings &s) { s.qivLevelDB = v; });
    });
    connect(m_inputSlider, &QSlider::valueChanged, this, [this, update](int v) {
        m_inputValue->setText(formatLevelDb(v));
        if (!m_updating)
            update([v](ProgramAudioSettings &s) { s.inputLevelDB = v; });
    });
    connect(m_inputCombo, &QComboBox::currentIndexChanged, this, [this] { onInputChosen(); });
    connect(m_channelCombo, &QComboBox::currentIndexChanged, this, [this, update] {
        if (m_updating || m_channelCombo->currentIndex() < 0)
            return;
        const QPoint pair = m_channelCombo->currentData().toPoint();
        update([pair](ProgramAudioSettings &s) {
            s.inputLeft = pair.x();
            s.inputRight = pair.y();
        });
    });
    connect(m_syncSlider, &QSlider::valueChanged, this, [this, update](int v) {
        if (m_updating)
            return;
        const int ms = int(std::lround(v / 10.0)) * 10;
        update([ms](ProgramAudioSettings &s) { s.delayMs = ms; });
        refreshControls();
    });
    connect(m_syncSpin, &QSpinBox::valueChanged, this, [this, update](int v) {
        if (m_updating)
            return;
        update([v](ProgramAudioSettings &s) { s.delayMs = v; });
        refreshControls();
    });
    connect(m_resetButton, &QPushButton::clicked, this, [this, update] {
        update([](ProgramAudioSettings &s) { s.delayMs = 0; });
        refreshControls();
    });
    connect(m_muteButton, &QPushButton::clicked, this, [this, update, mix] {
        const bool muted = !mix->settings().muted;
        update([muted](ProgramAudioSettings &s) { s.muted = muted; });
        refreshControls();
    });
    connect(mix, &ProgramAudioMix::feedbackChanged, this, [this] { refreshEchoWarning(); });
    connect(mix, &ProgramAudioMix::inputChanged, this, [this] {
        rebuildInputs();
        rebuildChannels();
        refreshInputState();
    });

    m_meterTimer = std::make_unique<ClockTimer>(StreamController::clockOf(controller), 100, false,
                                                [this] { refreshMeters(); });
    m_meterTimer->start();

    rebuildInputs();
    rebuildChannels();
    refreshControls();
    refreshEchoWarning();
    refreshInputState();

    // A sound input plugged in (or taken away) while the panel is open shows up at once.
    auto *devices = new QMediaDevices(this);
    connect(devices, &QMediaDevices::audioInputsChanged, this, [this] {
        rebuildInputs();
        rebuildChannels();
        refreshInputState();
    });
}

StreamAudioSection::~StreamAudioSection() = default;

void StreamAudioSection::onInputChosen()
{
    if (m_updating || m_inputCombo->currentIndex() < 0)
        return;
    ProgramAudioMix *mix = ProgramAudioMix::instance();
    const QString id = m_inputCombo->currentData().toString();
    if (id == kNoInput) {
        mix->updateSettings([](ProgramAudioSettings &s) { s.inputOn = false; });
    } else {
        mix->updateSettings([](ProgramAudioSettings &s) { s.inputOn = true; });
        if (m_controller)
            m_controller->setMicrophone(id);
        else
            mix->setMicrophone(id);
    }
    rebuildChannels();
    refreshControls();
}

void StreamAudioSection::rebuildInputs()
{
    m_updating = true;
    m_inputCombo->clear();
    m_inputCombo->addItem(tr("No input — QIV’s sound only"), kNoInput);
    m_inputCombo->addItem(tr("System default input"), QString());
    if (m_controller) {
        for (const auto &[id, description] : StreamController::listMicrophones())
            m_inputCombo->addItem(description, id);
    }
    ProgramAudioMix *mix = ProgramAudioMix::instance();
    // The device list may have changed since the mix last looked.
    mix->setMicrophone(mix->micId());
    int index = 1;
    if (!mix->settings().inputOn) {
        index = 0;
    } else {
        for (int i = 1; i < m_inputCombo->count(); ++i) {
            if (m_inputCombo->itemData(i).toString() == mix->micId()) {
                index = i;
                break;
            }
        }
    }
    m_inputCombo->setCurrentIndex(index);
    m_updating = false;
}

void StreamAudioSection::rebuildChannels()
{
    m_updating = true;
    ProgramAudioMix *mix = ProgramAudioMix::instance();
    const int c = mix->inputChannels();
    const int n = c >= 2 ? c : 1;
    m_channelCombo->clear();
    for (int k = 0; k + 1 < n; k += 2)
        m_channelCombo->addItem(channelChoiceLabel(k, k + 1), QPoint(k, k + 1));
    for (int k = 0; k < n; ++k)
        m_channelCombo->addItem(channelChoiceLabel(k, k), QPoint(k, k));
    const ProgramAudioSettings &s = mix->settings();
    QPoint wanted(s.inputLeft, s.inputRight);
    if (s.inputLeft < 0 || s.inputRight < 0 || s.inputLeft >= n || s.inputRight >= n)
        wanted = n == 1 ? QPoint(0, 0) : QPoint(0, 1);
    const int index = m_channelCombo->findData(wanted);
    m_channelCombo->setCurrentIndex(index < 0 ? 0 : index);
    m_channelRow->setVisible(s.inputOn && c > 1);
    m_updating = false;
}

void StreamAudioSection::refreshControls()
{
    m_updating = true;
    ProgramAudioMix *mix = ProgramAudioMix::instance();
    const ProgramAudioSettings s = mix->settings();
    m_qivSwitch->setChecked(s.qivSoundOn);
    m_qivSlider->setValue(int(std::lround(s.qivLevelDB)));
    m_qivSlider->setEnabled(s.qivSoundOn);
    m_qivValue->setText(formatLevelDb(s.qivLevelDB));
    m_inputSlider->setValue(int(std::lround(s.inputLevelDB)));
    m_inputSlider->setEnabled(s.inputOn);
    m_inputValue->setText(formatLevelDb(s.inputLevelDB));
    m_syncSlider->setValue(s.delayMs);
    m_syncSpin->setValue(s.delayMs);
    m_resetButton->setEnabled(s.delayMs != 0);
    m_muteButton->setChecked(s.muted);
    const QString style = QStringLiteral("QPushButton{background:%1;color:white;border:none;"
                                         "border-radius:4px;padding:6px 12px;}");
    if (s.muted) {
        m_muteButton->setText(tr("Muted — click to unmute"));
        m_muteButton->setAccessibleName(tr("Unmute stream sound"));
        m_muteButton->setStyleSheet(style.arg(QStringLiteral("#f59e0b")));
    } else {
        m_muteButton->setText(tr("Mute stream sound"));
        m_muteButton->setAccessibleName(tr("Mute stream sound"));
        m_muteButton->setStyleSheet(style.arg(QStringLiteral("#1a1a1a")));
    }
    m_channelRow->setVisible(s.inputOn && mix->inputChannels() > 1);
    m_updating = false;
}

void StreamAudioSection::refreshEchoWarning()
{
    QString text;
    switch (ProgramAudioMix::instance()->feedback()) {
    case FeedbackRisk::loopbackOfQIVOutput:
        text = tr("This input is a loopback of the device QIV plays out of, so it already carries "
                  "QIV’s sound. QIV’s sound is left out of the mix to avoid an echo.");
        break;
    case FeedbackRisk::loopbackInput:
        text = tr("A loopback input often carries QIV’s sound already. If the stream hears it "
                  "twice, turn QIV’s sound off.");
        break;
    case FeedbackRisk::sameDevice:
        text = tr("This input is on the same device QIV plays out of. If it picks up QIV’s "
                  "output, turn QIV’s sound off to avoid an echo.");
        break;
    case FeedbackRisk::none:
        break;
    }
    m_echoWarning->setText(text);
    m_echoWarning->setVisible(!text.isEmpty());
}

void StreamAudioSection::refreshInputState()
{
    ProgramAudioMix *mix = ProgramAudioMix::instance();
    QString text;
    if (mix->settings().inputOn && mix->chosenInputMissing()) {
        const QString used = mix->isRunning() ? mix->openInputName() : mix->inputName();
        text = used.isEmpty()
                       ? tr("“%1” is not connected. The program sound carries no input until it "
                            "is back.")
                                 .arg(mix->chosenInputName())
                       : tr("“%1” is not connected. The system default input, “%2”, is used "
                            "until it is back.")
                                 .arg(mix->chosenInputName(), used);
    }
    m_inputState->setText(text);
}

void StreamAudioSection::refreshMeters()
{
    ProgramAudioMix *mix = ProgramAudioMix::instance();
    // Qt does not always announce an input that goes or comes back; off air the mix does not
    // look, so the section does, once a second.
    if (++m_meterTicks % 10 == 0 && !mix->isRunning() && mix->settings().inputOn) {
        const bool missing = mix->chosenInputMissing();
        mix->setMicrophone(mix->micId());
        if (mix->chosenInputMissing() != missing) {
            rebuildInputs();
            rebuildChannels();
            refreshInputState();
        }
    }
    ProgramAudioMeter *meters[3] = {m_qivMeter, m_inputMeter, m_outMeter};
    for (int i = 0; i < 3; ++i) {
        const double v = mix->peakDb(i);
        ProgramAudioMeter *meter = meters[i];
        if (std::abs(v - meter->levelDb) >= 0.5 || (v <= -60 && meter->levelDb > -60)) {
            meter->levelDb = v;
            meter->update();
        }
    }
    const qint64 dropped = mix->inputDroppedMs();
    if (dropped > 0 && dropped != m_shownDroppedMs) {
        m_shownDroppedMs = dropped;
        m_inputDropped->setText(tr("%1 s of the input's sound was dropped: it arrives in "
                                   "blocks larger than QIV can hold.")
                                        .arg(QString::number(dropped / 1000.0, 'f', 1)));
        m_inputDropped->show();
    }
}

} // namespace qiv
