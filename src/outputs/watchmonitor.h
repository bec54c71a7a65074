#pragma once

#include "engine/screenmodel.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace qiv {

class RevozoruvEngine;
class ScreenOutputPublisher;
class StageDisplayWindow;

// One screen of the show with the outputs assigned to it, in assignment order.
struct ScreenOutputGroup
{
    Screen screen;
    QList<Output> outputs;
};

// The screens that can be watched: every screen but multiview ones, with its existing outputs;
// screens without any are left out.
QList<ScreenOutputGroup> outputGroupsByScreen(const ScreenModel &model);

// Announces a change of the watched output, process-wide.
class WatchNotifier : public QObject
{
    Q_OBJECT

public:
    static WatchNotifier *instance();

Q_SIGNALS:
    void changed();
};

// "program/watchOutputID": the output the program tile watches; empty for the program.
QString watchedOutputId();
void setWatchedOutputId(const QString &id);

// A 16:9 view of what one output sends out, brought up to date every 66 ms while visible.
// Watching never changes what is live or streamed. It shows the frames a screen publisher sends
// for a published output and those a shown stage display paints; otherwise it renders only
// when what the output shows has changed (and a stage display once a second, for its clock),
// on the slide pictures the other views share. Watching an output starts with one picture
// rendered at once.
class WatchMonitor : public QWidget
{
    Q_OBJECT

public:
    static constexpr int refreshMs = 66;

    WatchMonitor(RevozoruvEngine *engine, QWidget *parent = nullptr);
    ~WatchMonitor() override;

    void setOutputId(const QString &id);
    QString outputId() const { return m_outputId; }
    QImage frame() const { return m_frame; }
    bool isRefreshing() const { return m_refreshTimer.isActive(); }

    // One picture of the output as it stands, rendered now.
    QImage renderFrame(const QString &outputId);
    // One refresh tick: a new picture when the watched output's picture changed.
    void refresh();

    QSize sizeHint() const override { return {384, 216}; }
    int heightForWidth(int width) const override { return width * 9 / 16; }
    bool hasHeightForWidth() const override { return true; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool isStageDisplay(const QString &outputId) const;
    // A frame someone else made of the output: a live publisher's or a shown stage display's.
    QImage sharedFrame() const;
    void showFrame(const QImage &frame);

    QPointer<RevozoruvEngine> m_engine;
    QString m_outputId;
    QImage m_frame;
    // m_frame as painted into the picture area, at its device size.
    QImage m_scaled;
    bool m_dirty = true;
    qint64 m_lastSecond = -1;
    QTimer m_refreshTimer;
    ScreenOutputPublisher *m_renderer = nullptr;
    StageDisplayWindow *m_stageRenderer = nullptr;
};

} // namespace qiv
