#pragma once

#include <QLabel>
#include <QPointer>

namespace qiv {

class StreamController;

// "TEST" and "DELAY %1 s" joined by " · "; empty when neither applies.
QString modeBadgeText(bool testMode, int delaySeconds);

// The amber label of the main window's tabs bar that says TEST and/or DELAY while the stream
// is on air; hidden otherwise.
class StreamModeBadge : public QLabel
{
    Q_OBJECT
public:
    StreamModeBadge(StreamController *controller, QWidget *parent = nullptr);
    ~StreamModeBadge() override;

    void refresh();

private:
    QPointer<StreamController> m_controller;
};

} // namespace qiv
