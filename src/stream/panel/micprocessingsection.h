#pragma once

// The Sound page's "Microphone clean-up" section: three presets, a summary line and the folded
// details of the input's clean-up chain, edited through the program audio mix.

#include "audio/programaudiosettings.h"
#include "model/clock.h"

#include <QList>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

namespace qiv {

class QivSwitch;

class MicProcessingSection : public QWidget
{
    Q_OBJECT
public:
    // The gate indicator refreshes on the clock.
    explicit MicProcessingSection(Clock &clock = Clock::system(), QWidget *parent = nullptr);
    ~MicProcessingSection() override;

    void refreshGateIndicator();

private:
    void refresh();
    void applyControls();
    void applyPreset(MicPreset preset);
    void setDetailsShown(bool shown);

    bool m_updating = false;
    QPushButton *m_detailsToggle = nullptr;
    QWidget *m_details = nullptr;
    QList<QPushButton *> m_presetButtons;
    QLabel *m_custom = nullptr;
    QList<QLabel *> m_summary;
    QivSwitch *m_highPassSwitch = nullptr;
    QSlider *m_highPassSlider = nullptr;
    QLabel *m_highPassValue = nullptr;
    QComboBox *m_noiseCombo = nullptr;
    QivSwitch *m_gateSwitch = nullptr;
    QSlider *m_gateSlider = nullptr;
    QLabel *m_gateValue = nullptr;
    QLabel *m_gateIndicator = nullptr;
    QivSwitch *m_eqSwitch = nullptr;
    QWidget *m_eqBands = nullptr;
    QSlider *m_eqSliders[3] = {};
    QLabel *m_eqValues[3] = {};
    QComboBox *m_compressorCombo = nullptr;
    std::unique_ptr<ClockTimer> m_gateTimer;
};

QLabel *makeValueLabel();

} // namespace qiv
