/*
 * Builds a compact row of audio controls and keeps it in step with the AudioPlayout singleton.
 * Button clicks and slider releases go straight to the player, while the display is written only
 * in refresh(), which reads the player's state afresh each time. refresh() is driven by the
 * player's changed signal and by a poll timer, and it also starts and stops that timer. A drag
 * flag keeps refresh() from moving the slider under the operator's hand.
 */
#include "workspaces/audiotransportbar.h"

#include "audio/audioplayout.h"
#include "ui/fonts.h"
#include "ui/icons.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

QToolButton *transportButton(const QString &iconName, const QString &toolTip)
{
    auto *button = new QToolButton;
    button->setIcon(icon(iconName, Qt::white, 11));
    button->setIconSize(QSize(11, 11));
    button->setFixedSize(18, 16);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(toolTip);
    button->setStyleSheet(
            QStringLiteral("QToolButton{border:none;background:transparent;padding:0;}"));
    return button;
}

QLabel *timeLabel(int width)
{
    auto *label = new QLabel;
    label->setFont(monoFont(9));
    label->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.8);background:transparent;"));
    label->setFixedWidth(width);
    return label;
}

} // namespace

QString formatMinutesSeconds(double seconds)
{
    // Fractions are cut off, not rounded, and NaN counts as 0 because converting it to an integer
    // is undefined. 125.9 seconds gives 125, shown as 2:05.
    const qint64 s = std::isnan(seconds) || seconds < 0 ? 0 : qint64(seconds);
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

AudioTransportBar::AudioTransportBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AudioTransportBar"));
    setStyleSheet(QStringLiteral("#AudioTransportBar{background:transparent;}"));
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 4, 0, 0);
    auto *strip = new QWidget;
    strip->setObjectName(QStringLiteral("AudioTransportStrip"));
    strip->setFixedHeight(22);
    strip->setAttribute(Qt::WA_StyledBackground);
    strip->setStyleSheet(QStringLiteral("#AudioTransportStrip{background:%1;border-radius:4px;}")
                                 .arg(QStringLiteral("#1a1a1a")));
    outer->addWidget(strip);

    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(6, 0, 6, 0);
    row->setSpacing(6);
    auto *waveform = new QLabel;
    waveform->setPixmap(iconPixmap(QStringLiteral("waveform"), QColor(0xC8, 0x10, 0x2E), 11));
    row->addWidget(waveform);
    m_titleLabel = new QLabel;
    m_titleLabel->setObjectName(QStringLiteral("AudioTitle"));
    m_titleLabel->setFont(monoFont(9));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setStyleSheet(
            QStringLiteral("color:rgba(255,255,255,0.85);background:transparent;"));
    m_titleLabel->setMaximumWidth(110);
    row->addWidget(m_titleLabel);
    m_playPauseButton = transportButton(QStringLiteral("pause.fill"),
                                        QCoreApplication::translate("AudioTransportBar", "Pause"));
    row->addWidget(m_playPauseButton);
    m_elapsedLabel = timeLabel(34);
    m_elapsedLabel->setText(QStringLiteral("0:00"));
    row->addWidget(m_elapsedLabel);
    m_seekSlider = new QSlider(Qt::Horizontal);
    m_seekSlider->setObjectName(QStringLiteral("AudioSeek"));
    // The slider counts thousandths of the cue's length and not seconds, so its range stays the
    // same for every cue. A value of 250 is sent to the player as 0.25.
    m_seekSlider->setRange(0, 1000);
    m_seekSlider->setCursor(Qt::PointingHandCursor);
    m_seekSlider->setStyleSheet(
            QStringLiteral("QSlider::groove:horizontal{height:3px;background:%1;border-radius:2px;}"
                           "QSlider::sub-page:horizontal{background:%2;border-radius:2px;}"
                           "QSlider::handle:horizontal{width:11px;margin:-4px 0;border-radius:6px;"
                           "background:#fff;}")
                    .arg(QStringLiteral("#2a2a2a"), QStringLiteral("#c8102e")));
    row->addWidget(m_seekSlider, 1);
    m_remainingLabel = timeLabel(40);
    m_remainingLabel->setText(QStringLiteral("-0:00"));
    m_remainingLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_remainingLabel);
    m_stopButton = transportButton(QStringLiteral("stop.fill"),
                                   QCoreApplication::translate("AudioTransportBar", "Stop"));
    row->addWidget(m_stopButton);

    m_pollTimer = new QTimer(this);
    m_pollTimer->setInterval(250);

    AudioPlayout *player = AudioPlayout::instance();
    connect(m_playPauseButton, &QToolButton::clicked, this, [this, player] {
        player->togglePause();
        refresh();
    });
    connect(m_stopButton, &QToolButton::clicked, player, &AudioPlayout::stop);
    connect(m_seekSlider, &QSlider::sliderPressed, this, [this] { m_dragging = true; });
    connect(m_seekSlider, &QSlider::sliderReleased, this, [this, player] {
        // Cleared before the seek, so that a refresh caused by the seek may move the handle again.
        m_dragging = false;
        player->seek(m_seekSlider->value() / 1000.0);
    });
    connect(m_pollTimer, &QTimer::timeout, this, &AudioTransportBar::refresh);
    connect(player, &AudioPlayout::changed, this, &AudioTransportBar::refresh);
    // Sets the first state: with no cue loaded, the bar hides itself here and the timer stays off.
    refresh();
}

void AudioTransportBar::refresh()
{
    AudioPlayout *player = AudioPlayout::instance();
    const bool loaded = !player->currentAssetId().isEmpty();
    setVisible(loaded);
    // With the timer stopped, the player's changed signal is what brings the bar back when a cue
    // is loaded.
    if (!loaded) {
        m_pollTimer->stop();
        return;
    }
    if (!m_pollTimer->isActive())
        m_pollTimer->start();
    // The name is cut to the same 110 pixels as the label's maximum width, so a long one ends in
    // an ellipsis and is not clipped.
    m_titleLabel->setText(QFontMetrics(m_titleLabel->font())
                                  .elidedText(player->currentName(), Qt::ElideRight, 110));
    const bool paused = player->isPaused();
    m_playPauseButton->setIcon(icon(
            paused ? QStringLiteral("play.fill") : QStringLiteral("pause.fill"), Qt::white, 11));
    m_playPauseButton->setToolTip(
            paused ? QCoreApplication::translate("AudioTransportBar", "Play")
                   : QCoreApplication::translate("AudioTransportBar", "Pause"));
    const double duration = player->durationMs() / 1000.0;
    const double position = player->positionMs() / 1000.0;
    // A length of 0 leaves nothing to seek in and would make the division below meaningless, so
    // the slider is disabled and rests at 0.
    m_seekSlider->setEnabled(duration > 0);
    // While the handle is held, the polled position must not pull it back. Otherwise 30 seconds
    // into a cue of 120 gives 0.25 and the value 250; the limit of 1.0 covers a position past the
    // reported length.
    if (!m_dragging)
        m_seekSlider->setValue(duration > 0 ? int(std::min(1.0, position / duration) * 1000) : 0);
    m_elapsedLabel->setText(formatMinutesSeconds(position));
    // A position beyond the length, or an unknown length, shows as -0:00.
    m_remainingLabel->setText(QStringLiteral("-")
                              + formatMinutesSeconds(std::max(duration - position, 0.0)));
}

} // namespace qiv
