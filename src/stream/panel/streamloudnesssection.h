#pragma once

// The Sound page's loudness section: the program sound's loudness against a chosen target, the
// automatic levelling switch and a reset of the measurement.

#include "model/clock.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;

namespace qiv {

class QivSwitch;

// The short-term loudness from -36 LUFS (empty) to 0 LUFS (full), with a white target mark.
class LoudnessBar : public QWidget
{
    Q_OBJECT
public:
    explicit LoudnessBar(QWidget *parent = nullptr);
    ~LoudnessBar() override;
    QSize sizeHint() const override;

    double reading = -1e9;
    double target = -14;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class StreamLoudnessSection : public QWidget
{
    Q_OBJECT
public:
    // Its readings refresh on the clock.
    explicit StreamLoudnessSection(Clock &clock = Clock::system(), QWidget *parent = nullptr);
    ~StreamLoudnessSection() override;

    void refresh();

private:
    QLabel *m_readout = nullptr;
    QLabel *m_targetLine = nullptr;
    LoudnessBar *m_bar = nullptr;
    QLabel *m_shortTerm = nullptr;
    QLabel *m_integrated = nullptr;
    QLabel *m_truePeak = nullptr;
    QLabel *m_levelling = nullptr;
    QWidget *m_levellingCell = nullptr;
    QComboBox *m_targetCombo = nullptr;
    QivSwitch *m_levellingSwitch = nullptr;
    std::unique_ptr<ClockTimer> m_timer;
};

// The combo style of the sound, captions and chapters sections.
void styleAudioCombo(QComboBox *combo);
// A caption over a value ("—" at first); the value label comes back in valueLabel.
QWidget *loudnessStatCell(const QString &caption, QLabel **valueLabel);
// Green within 2 LU of the target, amber within 6, red beyond; transparent without a value.
QColor loudnessColour(double reading, double target);
// "+1.5 dB", "0.0 dB", "-3.0 dB".
QString formatSignedDb(double value, int decimals);
// The target's LUFS by its stored index; any unknown index is -14.
double loudnessTargetLufs(int index);

} // namespace qiv
