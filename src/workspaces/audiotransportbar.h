#pragma once

#include <QWidget>

class QLabel;
class QSlider;
class QTimer;
class QToolButton;

namespace qiv {

// "m:ss" of whole seconds (negatives as 0), minutes not limited to 59.
QString formatMinutesSeconds(double seconds);

// The thin strip under the watch tile while an audio cue is loaded in AudioPlayout: its name,
// play / pause, stop, elapsed and remaining time and a seek slider. Polls the player four
// times a second while shown; seeks only when the slider is released. GUI thread only.
class AudioTransportBar : public QWidget
{
    Q_OBJECT

public:
    explicit AudioTransportBar(QWidget *parent = nullptr);

    void refresh();

private:
    QLabel *m_titleLabel = nullptr;
    QToolButton *m_playPauseButton = nullptr;
    QLabel *m_elapsedLabel = nullptr;
    QSlider *m_seekSlider = nullptr;
    QLabel *m_remainingLabel = nullptr;
    QToolButton *m_stopButton = nullptr;
    QTimer *m_pollTimer = nullptr;
    bool m_dragging = false;
};

} // namespace qiv
