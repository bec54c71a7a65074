#pragma once

#include "detection/controller/followmode.h"
#include "model/clock.h"

#include <QDateTime>
#include <QList>
#include <QWidget>

class QLabel;
class QToolButton;

namespace qiv {

// The strip that shows what detection suggests, with its age, and the
// suggestions it replaced. A view: its owner feeds it and acts on its signals.
class DetectionSuggestionBanner : public QWidget
{
    Q_OBJECT

public:
    explicit DetectionSuggestionBanner(QWidget *parent = nullptr);

    // The clock the ages and the hide time are measured with, and the ages refreshed on (by
    // default the system's); it outlives the banner.
    void setClock(Clock &clock);

    void setSuggestion(bool shown, const DetectionSuggestion &current,
                       const QList<DetectionSuggestion> &earlier);

Q_SIGNALS:
    void takeRequested();
    void takeEarlierRequested(quint64 id);
    void dismissed();

private:
    void refresh();

    Clock *m_clock = &Clock::system();
    bool m_shown = false;
    DetectionSuggestion m_current;
    QList<DetectionSuggestion> m_earlier;
    QLabel *m_suggestionLabel = nullptr;
    QLabel *m_ageLabel = nullptr;
    QToolButton *m_earlierButton = nullptr;
    QToolButton *m_takeButton = nullptr;
    QToolButton *m_dismissButton = nullptr;
    ClockTimer m_timer{Clock::system(), 1000, false, {}}; // the ages, once a second
};

} // namespace qiv
