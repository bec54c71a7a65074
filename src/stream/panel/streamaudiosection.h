#pragma once

// The Sound page's "What goes out" section: QIV's own sound, one input with its channels, the
// sync offset, mute, three level meters and the echo warning. Every control edits the process's
// program audio mix; the section keeps no settings of its own.

#include <QString>
#include <QWidget>

#include <memory>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

namespace qiv {

class ClockTimer;
class QivSwitch;
class StreamController;

// A small level bar, linear in dB from -60 dBFS (empty) to 0 dBFS (full).
class ProgramAudioMeter : public QWidget
{
    Q_OBJECT
public:
    explicit ProgramAudioMeter(QWidget *parent = nullptr);
    ~ProgramAudioMeter() override;
    QSize sizeHint() const override;

    double levelDb = -120;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The fill colour of a meter at a level; invalid when the meter is empty.
QColor meterColour(double levelDb);

class StreamAudioSection : public QWidget
{
    Q_OBJECT
public:
    // The controller may be null and is not owned.
    StreamAudioSection(StreamController *controller, QWidget *parent = nullptr);
    ~StreamAudioSection() override;

    // One meter refresh: three readings, repainting only the meters that moved.
    void refreshMeters();

private:
    void rebuildInputs();
    void rebuildChannels();
    void refreshControls();
    void refreshEchoWarning();
    void refreshInputState();
    void onInputChosen();

    StreamController *m_controller = nullptr;
    QivSwitch *m_qivSwitch = nullptr;
    QSlider *m_qivSlider = nullptr;
    QLabel *m_qivValue = nullptr;
    ProgramAudioMeter *m_qivMeter = nullptr;
    QComboBox *m_inputCombo = nullptr;
    QSlider *m_inputSlider = nullptr;
    QLabel *m_inputValue = nullptr;
    ProgramAudioMeter *m_inputMeter = nullptr;
    QWidget *m_channelRow = nullptr;
    QComboBox *m_channelCombo = nullptr;
    QSlider *m_syncSlider = nullptr;
    QSpinBox *m_syncSpin = nullptr;
    QPushButton *m_resetButton = nullptr;
    QPushButton *m_muteButton = nullptr;
    ProgramAudioMeter *m_outMeter = nullptr;
    QLabel *m_echoWarning = nullptr;
    QLabel *m_inputDropped = nullptr;
    QLabel *m_inputState = nullptr; // the chosen input is not connected: what is used instead
    qint64 m_shownDroppedMs = 0;
    int m_meterTicks = 0;
    std::unique_ptr<ClockTimer> m_meterTimer; // on the controller's clock
    bool m_updating = false;
};

QSlider *makeAudioSlider(int minimum, int maximum, int step);
QHBoxLayout *makeLevelRow(QSlider **slider, QLabel **valueLabel);
// "Off" at -60 dB or lower, else the whole decibels: "+3 dB", "0 dB", "-6 dB".
QString formatLevelDb(double level);
// "1 (mono, both sides)" or "1–2 (stereo)"; channels counted from 0.
QString channelChoiceLabel(int left, int right);

} // namespace qiv
