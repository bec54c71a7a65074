#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;

namespace qiv {

class ClockTimer;
class StreamControlCenter;

// The floating banner at the top of the main window that shows the oldest pending stream
// request: a countdown with Cancel and Now, or a question with Not now and Yes.
class StreamControlBanner : public QWidget
{
    Q_OBJECT
public:
    StreamControlBanner(StreamControlCenter *centre, QWidget *parent);
    ~StreamControlBanner() override;

    void refresh();
    // The id of the request shown; empty while hidden.
    QString shownId() const { return m_shownId; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    QPointer<StreamControlCenter> m_centre;
    QPointer<QWidget> m_host;
    QString m_shownId;
    QLabel *m_title = nullptr;
    QLabel *m_detail = nullptr;
    QPushButton *m_no = nullptr;
    QPushButton *m_yes = nullptr;
    std::unique_ptr<ClockTimer> m_timer; // on the centre's clock
};

} // namespace qiv
