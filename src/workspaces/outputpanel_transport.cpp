// The live video transport under the program watch tile: play / pause, elapsed time, scrub
// bar, remaining time, volume dots, loop and mute. Everything goes through the engine.

#include "engine/revozoruvengine.h"
#include "ui/icons.h"
#include "workspaces/outputpanel.h"
#include "workspaces/outputpanelstyle.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

namespace qiv {

namespace {

// Builds the video control row once and keeps it in step with the live model. User actions go to
// the engine or its live model, and videoStateChanged brings the result back through
// refreshTransport, which reads the flags, position and duration afresh. The slider is both input
// and display, so m_scrubbing separates the two: while the handle is held its value causes seeks,
// and otherwise it follows playback.
const QColor liveRed(0xC8, 0x10, 0x2E);

QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

QToolButton *videoTransportButton(QHBoxLayout *row, const QString &iconName, const QString &toolTip)
{
    auto *button = new QToolButton;
    button->setIcon(icon(iconName, white(200), 13));
    button->setIconSize(QSize(13, 13));
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(toolTip);
    button->setFixedSize(26, 22);
    // The hover shade is derived from this ground, 20 percent brighter, so changing the ground
    // carries over to both states.
    const QColor ground(0x1a, 0x1a, 0x1a);
    button->setStyleSheet(QStringLiteral("QToolButton{background:%1;border:1px solid %2;"
                                         "border-radius:4px;}QToolButton:hover{background:%3;}")
                                  .arg(ground.name(), QColor(0x2a, 0x2a, 0x2a).name(),
                                       ground.lighter(120).name()));
    row->addWidget(button);
    return button;
}

QLabel *timeLabel(const QString &text, int width)
{
    auto *label = new QLabel(text);
    QFont font(QStringLiteral("Menlo"));
    font.setPointSize(9);
    font.setStyleHint(QFont::Monospace);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: rgba(255,255,255,200);"));
    // A fixed width keeps the row, and the slider in it, from shifting as the digits change.
    label->setFixedWidth(width);
    return label;
}

} // namespace

// Rounds down to whole seconds and pads them to two digits: 83500 ms gives 1:23 and 65000 ms gives
// 1:05. Negative input gives 0:00. Minutes run past 59, so an hour reads 60:00.
QString formatVideoTime(qint64 ms)
{
    const qint64 s = std::max<qint64>(ms, 0) / 1000;
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QWidget *OutputPanel::buildVideoTransport()
{
    m_transportRow = new QWidget;
    panelstyle::clearGround(m_transportRow);
    auto *row = new QHBoxLayout(m_transportRow);
    row->setContentsMargins(0, 4, 0, 0);
    row->setSpacing(6);
    // Has the same stretch factor as the slider, so the two share the spare width and the controls
    // sit towards the right.
    row->addStretch(1);
    m_playButton
            = videoTransportButton(row, QStringLiteral("play.fill"), tr("Play / pause (Space)"));
    m_elapsedLabel = timeLabel(QStringLiteral("0:00"), 34);
    row->addWidget(m_elapsedLabel);

    m_scrubSlider = new QSlider(Qt::Horizontal);
    m_scrubSlider->setObjectName(QStringLiteral("VideoScrub"));
    // The slider counts in thousandths of the video, not in milliseconds, so the range need not
    // change with each video.
    m_scrubSlider->setRange(0, 1000);
    m_scrubSlider->setValue(0);
    m_scrubSlider->setCursor(Qt::PointingHandCursor);
    m_scrubSlider->setToolTip(tr("Drag to scrub the live video"));
    m_scrubSlider->setStyleSheet(
            QStringLiteral("QSlider::groove:horizontal{height:3px;background:%1;border-radius:2px;}"
                           "QSlider::sub-page:horizontal{background:%2;border-radius:2px;}"
                           "QSlider::handle:horizontal{width:11px;margin:-4px 0;border-radius:6px;"
                           "background:#fff;}")
                    .arg(QStringLiteral("#2a2a2a"), QStringLiteral("#c8102e")));
    row->addWidget(m_scrubSlider, 1);
    m_remainingLabel = timeLabel(QStringLiteral("-0:00"), 40);
    row->addWidget(m_remainingLabel);

    m_volumeWidget = new QWidget;
    m_volumeWidget->setObjectName(QStringLiteral("VideoVolume"));
    panelstyle::clearGround(m_volumeWidget);
    m_volumeWidget->setToolTip(tr("Output volume — click to set. This shows the volume, not the "
                                  "signal level."));
    m_volumeWidget->setCursor(Qt::PointingHandCursor);
    auto *dots = new QHBoxLayout(m_volumeWidget);
    dots->setContentsMargins(2, 0, 2, 0);
    dots->setSpacing(3);
    QFont dotFont(QStringLiteral("Geist"));
    dotFont.setPixelSize(7);
    dotFont.setStyleHint(QFont::SansSerif);
    for (int i = 0; i < 5; ++i) {
        auto *dot = new QLabel(QStringLiteral("●"));
        dot->setObjectName(QStringLiteral("LevelDot%1").arg(i));
        dot->setFont(dotFont);
        dots->addWidget(dot);
    }
    row->addWidget(m_volumeWidget);
    m_loopButton = videoTransportButton(row, QStringLiteral("repeat"), tr("Loop this video"));
    m_muteButton = videoTransportButton(row, QStringLiteral("speaker.wave.2"), tr("Mute / unmute"));

    connect(m_scrubSlider, &QSlider::sliderPressed, this, [this] { m_scrubbing = true; });
    connect(m_scrubSlider, &QSlider::sliderReleased, this, [this] { m_scrubbing = false; });
    // Seeks while the handle is held. refreshTransport also moves the slider, and without the
    // m_scrubbing test each playback update would trigger a seek. At 250 in a video of 120000 ms
    // the target is 30000 ms; multiplying before dividing keeps the fraction in whole-number
    // arithmetic.
    connect(m_scrubSlider, &QSlider::valueChanged, this, [this](int value) {
        const qint64 duration = m_engine->live().videoDurationMs();
        if (m_scrubbing && duration > 0)
            m_engine->live().videoSeek(duration * value / 1000);
    });
    connect(m_playButton, &QToolButton::clicked, &m_engine->live(), &LiveModel::videoTogglePlay);
    // The button holds no state of its own: it inverts the flag of the slide displayed at the
    // moment of the click. The mute button below works the same way.
    connect(m_loopButton, &QToolButton::clicked, this, [this] {
        m_engine->setLiveVideoLoops(!m_engine->live().displayedSlide().loops);
        refreshProgramTile();
    });
    connect(m_muteButton, &QToolButton::clicked, this, [this] {
        m_engine->setLiveVideoMuted(!m_engine->live().displayedSlide().muted);
        refreshProgramTile();
    });
    // Connected at the end, when the widgets that refreshTransport uses have been created.
    connect(&m_engine->live(), &LiveModel::videoStateChanged, this, &OutputPanel::refreshTransport);
    return m_transportRow;
}

// Returns quietly while the row has not been built. Later calls update the button icons first, and
// those stay current even during a scrub.
void OutputPanel::refreshTransport()
{
    if (!m_transportRow || !m_playButton)
        return;
    const Slide slide = m_engine->live().displayedSlide();
    m_playButton->setIcon(icon(m_engine->live().videoPlaying() ? QStringLiteral("pause.fill")
                                                               : QStringLiteral("play.fill"),
                               white(200), 13));
    m_loopButton->setIcon(icon(QStringLiteral("repeat"), slide.loops ? liveRed : white(200), 13));
    m_muteButton->setIcon(slide.muted ? icon(QStringLiteral("speaker.slash"), liveRed, 13)
                                      : icon(QStringLiteral("speaker.wave.2"), white(200), 13));
    m_muteButton->setProperty("muted", slide.muted);
    // During a drag the slider belongs to the user; setting it from the playback position would
    // pull the handle away. Both time labels hold still as well until a refresh after the release.
    if (!m_scrubSlider || m_scrubbing)
        return;
    const qint64 pos = m_engine->live().videoPositionMs();
    const qint64 dur = m_engine->live().videoDurationMs();
    m_scrubSlider->setEnabled(dur > 0);
    // An unknown or zero duration must not reach the division, so it shows 0. Otherwise 30000 of
    // 120000 ms gives 250, and the clamp holds a position slightly past the end at 1000.
    m_scrubSlider->setValue(dur < 1 ? 0 : int(std::clamp<qint64>(pos * 1000 / dur, 0, 1000)));
    m_elapsedLabel->setText(formatVideoTime(pos));
    // If the position runs past the duration the difference is negative, and formatVideoTime turns
    // it into 0:00, so the label does not get a second minus sign.
    m_remainingLabel->setText(QStringLiteral("-") + formatVideoTime(dur < 1 ? 0 : dur - pos));
    if (!m_volumeWidget)
        return;
    const int lit = slide.muted ? 0 : 5;
    int index = 0;
    // The dots come back in the order in which they were created, so index counts them from left
    // to right.
    for (QLabel *dot : m_volumeWidget->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        dot->setStyleSheet(QStringLiteral("color:%1;background:transparent;")
                                   .arg(index++ < lit ? QStringLiteral("#f59e0b")
                                                      : QStringLiteral("rgba(255,255,255,0.18)")));
    }
}

} // namespace qiv
