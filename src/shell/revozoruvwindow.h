#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

namespace qiv {

class RevozoruvEngine;

// Seconds as "m:ss" or "h:mm:ss"; negative times are rounded away from zero and get a "-".
QString formatRevozoruvTime(double seconds);

// One slide picture in 16:9, black with a caption when there is none, outlined red when live.
class RevozoruvSlideView : public QWidget
{
    Q_OBJECT

public:
    explicit RevozoruvSlideView(QWidget *parent = nullptr);

    void setPicture(const QImage &picture, bool live, const QString &caption);
    const QImage &picture() const { return m_picture; }
    bool isLive() const { return m_live; }
    QString caption() const { return m_caption; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    bool m_live = false;
    QString m_caption;
};

// The speaker's window: the time, the countdown, the plan's timing, the live and the
// next slide, the live slide's notes and the Previous and Next buttons. One at a time.
class RevozoruvWindow : public QWidget
{
    Q_OBJECT

public:
    // Makes the window when none is open, then shows, raises and activates it.
    static RevozoruvWindow *showRevozoruv(RevozoruvEngine *engine, QWidget *parent);

    RevozoruvWindow(RevozoruvEngine *engine, QWidget *parent);
    ~RevozoruvWindow() override;

    void refresh();
    void tick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void stepNotesSize(int step);

    RevozoruvEngine *m_engine = nullptr;
    QLabel *m_clock = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_position = nullptr;
    QLabel *m_countdownCaption = nullptr;
    QLabel *m_countdown = nullptr;
    QLabel *m_timing = nullptr;
    RevozoruvSlideView *m_current = nullptr;
    RevozoruvSlideView *m_next = nullptr;
    QLabel *m_blackNote = nullptr;
    QLabel *m_nextCaption = nullptr;
    QLabel *m_notes = nullptr;
    QLabel *m_followPill = nullptr;
    QTimer *m_timer = nullptr;
    double m_notesFontSize = 26;
};

} // namespace qiv
