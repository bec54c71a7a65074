#pragma once

#include "stream/core/streamsettings.h"

#include <QByteArray>
#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace qiv {

class QivSwitch;

// The stream's encoding: codec, encoder, quality, profile, rate control, keyframe interval,
// B-frames and dynamic bitrate, saved on every change. An encoder probe names the encoder
// this PC opens; a capacity check finds whether it keeps up with sizes above the check-free
// height, and asks the page for a lower size when it does not. Both run as tracked jobs;
// answers for a section that is gone, or an older probe, are dropped.
class StreamVideoSection : public QWidget
{
    Q_OBJECT
public:
    explicit StreamVideoSection(QWidget *parent = nullptr);
    ~StreamVideoSection() override;

    void setResolution(int height, int fps);
    void setLocked(bool locked);
    void setVideoSettings(const StreamVideoSettings &video);

    const StreamVideoSettings &videoSettings() const { return m_settings; }
    bool isChecking() const { return m_checking; }
    bool isCapped() const { return m_capped; }

Q_SIGNALS:
    void changed();
    void wantsResolution(int height);

private:
    void applySettings(const StreamVideoSettings &next);
    void refreshControls();
    void evaluateCapacity();
    void checkCapacity(int height, int fps);
    void onCapacityMeasured(int height, int fps, const StreamVideoSettings &video,
                            std::optional<double> rate);
    void refreshCapacityLine();
    void probeEncoder();
    void onEncoderProbed(int serial, const StreamVideoSettings &video, const QByteArray &name);
    int checkFreeHeight(int fps) const;

    StreamVideoSettings m_settings;
    int m_height = 720;
    int m_fps = 30;
    int m_maxHeight = 1080;
    bool m_checking = false;
    bool m_locked = false;
    int m_failedHeight = 0;
    int m_failedFps = 0;
    int m_failedMade = -1;
    bool m_capped = false;
    int m_probeSerial = 0;

    QLabel *m_capacityLine = nullptr;
    QPushButton *m_checkAgain = nullptr;
    QComboBox *m_codec = nullptr;
    QLabel *m_codecHint = nullptr;
    QLabel *m_encoderUsed = nullptr;
    QToolButton *m_advancedToggle = nullptr;
    QWidget *m_advanced = nullptr;
    QComboBox *m_encoder = nullptr;
    QComboBox *m_quality = nullptr;
    QLabel *m_encoderHint = nullptr;
    QComboBox *m_profile = nullptr;
    QComboBox *m_rateControl = nullptr;
    QLabel *m_profileHint = nullptr;
    QLabel *m_rateControlHint = nullptr;
    QSpinBox *m_keyframe = nullptr;
    QLabel *m_keyframeHint = nullptr;
    QivSwitch *m_bFrames = nullptr;
    QivSwitch *m_dynamicBitrate = nullptr;
    QPushButton *m_reset = nullptr;
};

} // namespace qiv
