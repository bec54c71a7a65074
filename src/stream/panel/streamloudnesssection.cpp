#include "stream/panel/streamloudnesssection.h"

#include "audio/loudnessmeter.h"
#include "audio/programaudiomix.h"
#include "stream/panel/sectionwidgets.h"
#include "ui/fonts.h"
#include "ui/labels.h"
#include "ui/qivswitch.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

QString targetLineName(int index)
{
    switch (index) {
    case 0:
        return StreamLoudnessSection::tr("−14 (YouTube, Facebook)");
    case 1:
        return StreamLoudnessSection::tr("−16 (podcasts, Apple)");
    case 2:
        return StreamLoudnessSection::tr("−23 (EBU R128)");
    default:
        return QString();
    }
}

bool hasValue(double v)
{
    return std::isfinite(v);
}

} // namespace

void styleAudioCombo(QComboBox *combo)
{
    combo->setFont(uiFont(12));
    combo->setCursor(Qt::PointingHandCursor);
    combo->setStyleSheet(
            QStringLiteral("QComboBox{background:%1;color:white;border:1px solid %2;"
                           "border-radius:4px;padding:5px 8px;}QComboBox::drop-down{border:none;} "
                           "QComboBox QAbstractItemView{background:%1;color:white;"
                           "selection-background-color:%3;}")
                    .arg(QStringLiteral("#1A1A1A"), QStringLiteral("#2A2A2A"),
                         QStringLiteral("#C8102E")));
}

QWidget *loudnessStatCell(const QString &caption, QLabel **valueLabel)
{
    auto *cell = new QWidget;
    auto *layout = new QVBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(monoLabel(caption, 9, 0, QColor(255, 255, 255, 115)));
    *valueLabel = monoLabel(QStringLiteral("—"), 11, 0, Qt::white);
    layout->addWidget(*valueLabel);
    return cell;
}

QColor loudnessColour(double reading, double target)
{
    if (!hasValue(reading))
        return QColor(0, 0, 0, 0);
    const double distance = std::abs(reading - target);
    if (distance <= 2)
        return QColor(0x22, 0xC5, 0x5E);
    if (distance <= 6)
        return QColor(0xF5, 0x9E, 0x0B);
    return QColor(0xEF, 0x44, 0x44);
}

QString formatSignedDb(double value, int decimals)
{
    return QStringLiteral("%1%2 dB")
            .arg(value > 0 ? QStringLiteral("+") : QString(), QString::number(value, 'f', decimals));
}

double loudnessTargetLufs(int index)
{
    switch (index) {
    case 1:
        return -16;
    case 2:
        return -23;
    default:
        return -14;
    }
}

// --- the bar ---

LoudnessBar::LoudnessBar(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(8);
    setMinimumWidth(120);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

LoudnessBar::~LoudnessBar() = default;

QSize LoudnessBar::sizeHint() const
{
    return QSize(200, 8);
}

void LoudnessBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 20));
    painter.drawRoundedRect(QRectF(rect()), 2, 2);
    if (hasValue(reading)) {
        const double f = std::clamp((reading + 36) / 36, 0.0, 1.0);
        painter.setBrush(loudnessColour(reading, target));
        painter.drawRoundedRect(QRectF(0, 0, width() * f, height()), 2, 2);
    }
    const double t = std::clamp((target + 36) / 36, 0.0, 1.0);
    painter.fillRect(QRectF(width() * t - 1, 0, 2, height()), Qt::white);
}

// --- the section ---

StreamLoudnessSection::StreamLoudnessSection(Clock &clock, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(sectionTitleLabel(tr("Loudness")));

    auto *readoutRow = new QHBoxLayout;
    readoutRow->setSpacing(10);
    readoutRow->addStretch(1);
    m_readout = new QLabel(QStringLiteral("—"));
    m_readout->setTextFormat(Qt::PlainText);
    m_readout->setObjectName(QStringLiteral("LoudnessReadout"));
    QFont readoutFont = monoFont(40);
    readoutFont.setWeight(QFont::DemiBold);
    m_readout->setFont(readoutFont);
    m_readout->setFixedWidth(QFontMetrics(readoutFont).horizontalAdvance(QStringLiteral("−88.8"))
                             + 4);
    m_readout->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    readoutRow->addWidget(m_readout, 0, Qt::AlignBottom);
    m_targetLine = uiLabel(QString(), 14, QColor(0xA1, 0xA1, 0xA6), true);
    m_targetLine->setObjectName(QStringLiteral("LoudnessTargetLine"));
    m_targetLine->setMaximumWidth(250);
    readoutRow->addWidget(m_targetLine, 0, Qt::AlignBottom);
    readoutRow->addStretch(1);
    layout->addLayout(readoutRow);

    m_bar = new LoudnessBar;
    layout->addWidget(m_bar);

    auto *values = new QHBoxLayout;
    values->setSpacing(12);
    values->addWidget(loudnessStatCell(tr("Short-term"), &m_shortTerm));
    values->addWidget(loudnessStatCell(tr("Integrated"), &m_integrated));
    values->addWidget(loudnessStatCell(tr("True peak"), &m_truePeak));
    m_levellingCell = loudnessStatCell(tr("Levelling"), &m_levelling);
    m_levellingCell->setObjectName(QStringLiteral("LevellingCell"));
    values->addWidget(m_levellingCell);
    values->addStretch(1);
    m_shortTerm->setObjectName(QStringLiteral("LoudnessShortTerm"));
    m_integrated->setObjectName(QStringLiteral("LoudnessIntegrated"));
    m_truePeak->setObjectName(QStringLiteral("LoudnessTruePeak"));
    m_levelling->setObjectName(QStringLiteral("LoudnessLevelling"));
    layout->addLayout(values);

    auto *targetRow = new QHBoxLayout;
    targetRow->setSpacing(8);
    targetRow->addWidget(uiLabel(tr("Target"), 12, Qt::white, false));
    m_targetCombo = new QComboBox;
    styleAudioCombo(m_targetCombo);
    m_targetCombo->setAccessibleName(tr("Loudness target"));
    m_targetCombo->addItem(tr("−14 LUFS · YouTube, Facebook"), 0);
    m_targetCombo->addItem(tr("−16 LUFS · podcasts, Apple"), 1);
    m_targetCombo->addItem(tr("−23 LUFS · broadcast (EBU R128)"), 2);
    targetRow->addWidget(m_targetCombo, 1);
    auto *reset = new QPushButton(tr("Reset"));
    reset->setCursor(Qt::PointingHandCursor);
    reset->setFont(monoFont(10));
    reset->setAutoDefault(false);
    reset->setAccessibleName(tr("Reset the loudness reading"));
    reset->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;"
                                        "color:rgba(255,255,255,0.7);}"));
    targetRow->addWidget(reset);
    layout->addLayout(targetRow);

    auto *levelRow = new QHBoxLayout;
    levelRow->setSpacing(8);
    m_levellingSwitch = new QivSwitch;
    m_levellingSwitch->setAccessibleName(tr("Level automatically to the target"));
    levelRow->addWidget(m_levellingSwitch);
    levelRow->addWidget(uiLabel(tr("Level automatically to the target"), 12, Qt::white, false));
    levelRow->addStretch(1);
    layout->addLayout(levelRow);
    layout->addWidget(uiLabel(tr("Rides the stream’s overall level slowly toward the target — "
                                 "never inside a sentence or a song — with a limiter that keeps "
                                 "peaks under −1 dBTP. Integrated loudness counts from Go Live."),
                              10, QColor(255, 255, 255, 110), true));

    ProgramAudioMix *mix = ProgramAudioMix::instance();
    const LoudnessSettings loaded = mix->loudnessSettings();
    m_targetCombo->setCurrentIndex(m_targetCombo->findData(int(loaded.target)));
    m_levellingSwitch->setChecked(loaded.levelling);

    connect(m_targetCombo, &QComboBox::currentIndexChanged, this, [this, mix] {
        if (m_targetCombo->currentIndex() < 0)
            return;
        LoudnessSettings s = mix->loudnessSettings();
        s.target = LoudnessTarget(m_targetCombo->currentData().toInt());
        mix->setLoudness(s);
        refresh();
    });
    connect(m_levellingSwitch, &QCheckBox::toggled, this, [this, mix](bool on) {
        LoudnessSettings s = mix->loudnessSettings();
        s.levelling = on;
        mix->setLoudness(s);
        refresh();
    });
    connect(reset, &QPushButton::clicked, this, [mix] { mix->resetLoudnessMeasurement(); });

    m_timer = std::make_unique<ClockTimer>(clock, 250, false, [this] { refresh(); });
    m_timer->start();
    refresh();
}

StreamLoudnessSection::~StreamLoudnessSection() = default;

void StreamLoudnessSection::refresh()
{
    ProgramAudioMix *mix = ProgramAudioMix::instance();
    const LoudnessReading reading = mix->takeLoudnessReading();
    const LoudnessSettings settings = mix->loudnessSettings();
    const int index = int(settings.target);
    const double target = loudnessTargetLufs(index);
    const double shown = reading.displayLoudness();

    const QString style = QStringLiteral("color:%1;background:transparent;");
    if (!hasValue(shown)) {
        m_readout->setText(QStringLiteral("—"));
        m_readout->setStyleSheet(style.arg(QStringLiteral("#8a8a8f")));
    } else {
        m_readout->setText(QString::number(shown, 'f', 1).replace(QLatin1Char('-'), QChar(0x2212)));
        m_readout->setStyleSheet(style.arg(loudnessColour(shown, target).name()));
    }
    m_targetLine->setText(tr("LUFS · target %1").arg(targetLineName(index)));

    if (m_bar->reading != reading.shortTerm || m_bar->target != target) {
        m_bar->reading = reading.shortTerm;
        m_bar->target = target;
        m_bar->update();
    }
    m_shortTerm->setText(formatLufs(reading.shortTerm));
    m_integrated->setText(formatLufs(reading.integrated));
    m_truePeak->setText(hasValue(reading.peak)
                                ? tr("%1 dBTP").arg(QString::number(reading.peak, 'f', 1))
                                : QStringLiteral("—"));
    m_levellingCell->setVisible(settings.levelling);
    m_levelling->setText(formatSignedDb(reading.gain, 1));
}

} // namespace qiv
