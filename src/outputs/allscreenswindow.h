#pragma once

#include "outputs/watchmonitor.h"

#include <QPointer>
#include <QWidget>

class QGridLayout;
class QLabel;

namespace qiv {

class RevozoruvEngine;

// One output in the All Screens window: its screen, name and kind over a watch monitor; a left
// click makes it the watched output.
class AllScreensTile : public QWidget
{
    Q_OBJECT

public:
    AllScreensTile(RevozoruvEngine *engine, const ScreenOutputGroup &entry, const Output &output,
                   QWidget *parent);

    QString outputId() const { return m_outputId; }
    WatchMonitor *monitor() const { return m_monitor; }
    QLabel *outputLabel() const { return m_outputLabel; }
    void updateHighlight();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString m_outputId;
    QLabel *m_outputLabel = nullptr;
    WatchMonitor *m_monitor = nullptr;
};

// Every output of every watchable screen side by side, each rendering what it sends out.
class AllScreensWindow : public QWidget
{
    Q_OBJECT

public:
    // Shows the one All Screens window, making it when there is none.
    static AllScreensWindow *open(RevozoruvEngine *engine, QWidget *parent);

    AllScreensWindow(RevozoruvEngine *engine, QWidget *parent = nullptr);

    const QList<AllScreensTile *> &tiles() const { return m_tiles; }
    int columns() const { return m_columns; }
    void rebuild();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void relayout();

    QPointer<RevozoruvEngine> m_engine;
    QWidget *m_gridHost = nullptr;
    QGridLayout *m_grid = nullptr;
    QList<AllScreensTile *> m_tiles;
    int m_columns = 0;
};

} // namespace qiv
