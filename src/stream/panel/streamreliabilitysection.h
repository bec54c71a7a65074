#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace qiv {

class QivSwitch;
class StreamController;

// The stored stop choice of the item: "drop" for 1, "flush" otherwise.
QString delayStopValue(int index);

// The broadcast delay, how a delayed stream ends, and test mode with Local only. Each choice
// is stored the moment it changes; on air the delay and test choices are locked.
class StreamReliabilitySection : public QWidget
{
    Q_OBJECT
public:
    StreamReliabilitySection(StreamController *controller, QWidget *parent, bool withPreflight);
    ~StreamReliabilitySection() override;

    void refresh();

private:
    int chosenDelay() const;

    QPointer<StreamController> m_controller;
    QComboBox *m_delay = nullptr;
    QComboBox *m_stop = nullptr;
    QLabel *m_delayHint = nullptr;
    QLabel *m_testBadge = nullptr;
    QWidget *m_ending = nullptr;
    QLabel *m_endingText = nullptr;
    QPushButton *m_cutNow = nullptr;
    QivSwitch *m_testMode = nullptr;
    QivSwitch *m_localOnly = nullptr;
    QLabel *m_testHint = nullptr;
};

} // namespace qiv
