#pragma once

#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>

namespace qiv {

class RevozoruvEngine;

// One chapter of a reading plan: the English book name as the Bible library knows it.
struct ReadingPlanPassage
{
    QString book;
    int chapter = 1;

    friend bool operator==(const ReadingPlanPassage &, const ReadingPlanPassage &) = default;
};

// The chapters a built-in plan (by its index in the plan picker) reads on a day of the
// year: 0 "Bible in a Year", 1 "Tandem", 2 "Psalms & Proverbs (30-day)"; none otherwise.
QList<ReadingPlanPassage> readingPlanPassages(int plan, int day);

// Today's chapters of a reading plan, each added to the running order as a scripture cue
// with one click. The day is taken once, when the dialog is built.
class ReadingPlansDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ReadingPlansDialog(RevozoruvEngine *engine, QWidget *parent = nullptr,
                                QDate today = QDate::currentDate());
};

} // namespace qiv
