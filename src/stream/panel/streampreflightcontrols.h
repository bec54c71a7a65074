#pragma once

// "Test the connection": the pre-stream test of every destination's server, its progress and
// one result line per destination. The server is asked to take the key for a moment, but no
// picture is sent; the test never runs beside a live stream.

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace qiv {

class StreamController;
class StreamPreflightRunner;

class StreamPreflightControls : public QWidget
{
    Q_OBJECT
public:
    StreamPreflightControls(StreamController *controller, bool prominent,
                            QWidget *parent = nullptr);
    ~StreamPreflightControls() override;

    QPushButton *button() const { return m_button; }
    // A destination's address or key changed: its old result no longer holds.
    void forgetDestination(const QString &destinationId);
    StreamPreflightRunner *runner() const { return m_runner; }

Q_SIGNALS:
    void measured();

private:
    void startOrStop();
    void refresh();
    bool anyOnAir() const;

    QPointer<StreamController> m_controller;
    QPushButton *m_button = nullptr;
    QLabel *m_status = nullptr;
    QWidget *m_results = nullptr;
    StreamPreflightRunner *m_runner = nullptr;
};

} // namespace qiv
