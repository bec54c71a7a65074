#pragma once

#include "model/cue.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QComboBox;
class QDateTimeEdit;
class QVBoxLayout;

namespace qiv {

class QivSwitch;
class StreamControlCenter;

// The six choices of what a schedule entry does, in the order of its combo.
QList<QList<StreamAction>> scheduleActionChoices();
// The actions' labels joined by " · ".
QString actionListLabel(const QList<StreamAction> &actions);

// The stream control centre's weekly schedule: its entries, each switched on or off or
// removed, and a row to add one.
class StreamScheduleSection : public QWidget
{
    Q_OBJECT
public:
    // Without a centre the process's one is taken.
    explicit StreamScheduleSection(QWidget *parent, StreamControlCenter *centre = nullptr);
    ~StreamScheduleSection() override;

    void addEntry();
    // Rebuilds the rows only when the schedule differs from the one shown.
    void rebuildList();

private:
    QPointer<StreamControlCenter> m_centre;
    QWidget *m_list = nullptr;
    QVBoxLayout *m_rows = nullptr;
    QDateTimeEdit *m_at = nullptr;
    QComboBox *m_what = nullptr;
    QivSwitch *m_weekly = nullptr;
};

} // namespace qiv
