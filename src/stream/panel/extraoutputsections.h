#pragma once

#include "stream/core/streamdestinations.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace qiv {

class ClockTimer;
class QivSwitch;
class StreamController;
class StreamExtras;

// Network outputs that carry only the words and graphics on transparency.
class CleanFeedSection : public QWidget
{
    Q_OBJECT
public:
    CleanFeedSection(StreamController *controller, QWidget *parent);
    ~CleanFeedSection() override;

    void refresh();

private:
    QPointer<StreamExtras> m_extras;
    QLabel *m_list = nullptr;
};

// The camera picture with the portrait crop: dragged or moved with Left and Right. It
// repaints on its own 250 ms timer, never for each camera frame.
class VerticalCropPicker : public QWidget
{
    Q_OBJECT
public:
    VerticalCropPicker(StreamExtras *extras, StreamController *controller, QWidget *parent);
    ~VerticalCropPicker() override;

    QSize sizeHint() const override;
    // The crop in picker coordinates for the current frame and position.
    QRectF cropRectInPicker() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QImage frame() const;
    QSizeF frameSize() const;
    void moveCropTo(double x);

    QPointer<StreamExtras> m_extras;
    QPointer<StreamController> m_controller;
    std::unique_ptr<ClockTimer> m_repaint; // on the controller's clock
};

// The portrait stream: its destinations, crop, bitrate and recording, and while it runs how
// many destinations are live, with Stop Vertical.
class VerticalOutputSection : public QWidget
{
    Q_OBJECT
public:
    // The destination list is the panel's (not owned); onDestinationsChanged runs after a
    // destination's vertical flag changed.
    VerticalOutputSection(StreamController *controller,
                          QList<StreamDestinationEntry> *destinations,
                          std::function<void()> onDestinationsChanged, QWidget *parent);
    ~VerticalOutputSection() override;

    void refreshDestinations();
    void refreshBitrate();
    void refreshLiveState();

private:
    void storeBitrate();

    QPointer<StreamController> m_controller;
    QPointer<StreamExtras> m_extras;
    QList<StreamDestinationEntry> *m_destinations = nullptr;
    std::function<void()> m_onDestinationsChanged;
    QVBoxLayout *m_destinationColumn = nullptr;
    QComboBox *m_bitrate = nullptr;
    QLabel *m_info = nullptr;
    QivSwitch *m_record = nullptr;
    QLabel *m_live = nullptr;
    QPushButton *m_stop = nullptr;
};

// The portrait size for a stream of the height: 1080 x 1920 from 1080 lines, else 720 x 1280.
QSize verticalPortraitSize(int height);

} // namespace qiv
