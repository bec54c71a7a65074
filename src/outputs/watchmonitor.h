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

// A 16:9 view of what one output sends out, rendered every 66 ms while visible. Watching never
// changes what is live or streamed.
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

    QImage renderFrame(const QString &outputId);
    void refresh();

    QSize sizeHint() const override { return {384, 216}; }
    int heightForWidth(int width) const override { return width * 9 / 16; }
    bool hasHeightForWidth() const override { return true; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPointer<RevozoruvEngine> m_engine;
    QString m_outputId;
    QImage m_frame;
    QTimer m_refreshTimer;
    ScreenOutputPublisher *m_renderer = nullptr;
    StageDisplayWindow *m_stageRenderer = nullptr;
};

} // namespace qiv
