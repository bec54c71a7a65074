#pragma once

#include "engine/holdingscreen.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qiv {

class OverlayModel;
class QivSwitch;
class StreamController;

// Puts a holding screen (Starting soon, Be right back, Ended) on the stream, with the
// operator's words, a countdown and optionally the room's screens, and takes it off. The
// screen lives in the controller's engine; the section follows it.
class StreamHoldingSection : public QWidget
{
    Q_OBJECT
public:
    // The controller is not owned; without an engine the section changes nothing.
    StreamHoldingSection(StreamController *controller, QWidget *parent);
    ~StreamHoldingSection() override;

    // The click of a screen button: takes that screen off when it is up, otherwise puts it
    // up (or in place of the one up) with the words, countdown and room choice set here.
    void toggleScreen(HoldingScreen::Kind kind);
    void refresh();

private:
    // The controller engine's overlays; null without an engine.
    OverlayModel *overlays() const;
    void roomToggled(bool on);

    QPointer<StreamController> m_controller;
    QList<QPushButton *> m_screenButtons;
    QComboBox *m_countdown = nullptr;
    QivSwitch *m_onRoom = nullptr;
    QLineEdit *m_text = nullptr;
    QPushButton *m_takeOff = nullptr;
};

// The tooltip of a holding screen button, on the stream or not.
QString holdingButtonTooltip(bool up);

} // namespace qiv
