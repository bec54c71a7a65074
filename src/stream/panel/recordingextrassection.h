#pragma once

// The Recording page's extras: where Record Program's files go, split files, the screens also
// recorded each to its own file, and the room left on the recordings drive.

#include <QPointer>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace qiv {

class ClockTimer;
class StreamController;
class StreamExtras;

class RecordingExtrasSection : public QWidget
{
    Q_OBJECT
public:
    // The controller may be null and is not owned.
    explicit RecordingExtrasSection(StreamController *controller, QWidget *parent = nullptr);
    ~RecordingExtrasSection() override;

    void refresh();

private:
    void chooseFolder();
    void buildIsoList();
    void onSplitModeActivated();
    void onSplitValueActivated();
    QString spaceEstimate() const;

    QPointer<StreamController> m_controller;
    QPointer<StreamExtras> m_extras;
    QLabel *m_folder = nullptr;
    QLabel *m_unreachable = nullptr;
    QPushButton *m_useDefault = nullptr;
    QComboBox *m_splitMode = nullptr;
    QComboBox *m_splitValue = nullptr;
    QVBoxLayout *m_isoList = nullptr;
    QLabel *m_isoStatus = nullptr;
    QLabel *m_space = nullptr;
    std::unique_ptr<ClockTimer> m_timer; // on the controller's clock
};

} // namespace qiv
