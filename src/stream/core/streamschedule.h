#pragma once

#include "model/cue.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

class QSettings;

namespace qiv {

// One moment at which stream actions start by themselves: once, or every week at the same
// weekday and local time. A weekly entry is moved on after each firing, so `at` is always
// its next occurrence.
struct StreamScheduleEntry
{
    QString id; // upper-case UUID without braces
    QDateTime at; // local time
    QList<StreamAction> actions; // never empty once read or made
    bool repeatsWeekly = false;
    bool enabled = true;

    // "Sun 10:30" (weekly) or "Dec 20 10:30" (once), in the default locale.
    QString whenText() const;
    // A weekly entry's first occurrence strictly after now; none for a one-off entry.
    std::optional<QDateTime> nextOccurrenceAfter(const QDateTime &now) const;
    QJsonObject toJson() const;

    friend bool operator==(const StreamScheduleEntry &, const StreamScheduleEntry &) = default;
};

// The settings key of the stored schedule (compact JSON array in a byte array).
inline constexpr char kStreamScheduleKey[] = "qiv.stream.schedule";

StreamScheduleEntry makeScheduleEntry(const QDateTime &at, const QList<StreamAction> &actions,
                                      bool repeatsWeekly);
// now's date at hour:minute:00, or the next day's when that is not later than now.
QDateTime nextTimeOfDay(int hour, int minute, const QDateTime &now);
// None for an entry without a number "at" or without a known action.
std::optional<StreamScheduleEntry> scheduleEntryFromJson(const QJsonObject &object);
// Sorted by time, earliest first; empty for missing or unreadable text.
QList<StreamScheduleEntry> loadSchedule(QSettings &settings);
void saveSchedule(const QList<StreamScheduleEntry> &entries, QSettings &settings);
void sortSchedule(QList<StreamScheduleEntry> &entries);

} // namespace qiv
