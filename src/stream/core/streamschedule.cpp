#include "stream/core/streamschedule.h"

#include "model/cuestorejson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QSettings>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

// Milliseconds between 1970-01-01 and 2001-01-01 UTC: the stored times count from 2001.
constexpr qint64 kTimeBaseMs = 978307200000LL;

QString newEntryId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

QString StreamScheduleEntry::whenText() const
{
    const QLocale locale;
    const QString date
            = locale.toString(at, repeatsWeekly ? QStringLiteral("ddd") : QStringLiteral("MMM d"));
    return date + QLatin1Char(' ') + locale.toString(at.time(), QLocale::ShortFormat);
}

std::optional<QDateTime> StreamScheduleEntry::nextOccurrenceAfter(const QDateTime &now) const
{
    if (!repeatsWeekly)
        return std::nullopt;
    QDateTime next = at;
    while (next <= now)
        next = next.addDays(7);
    return next;
}

QJsonObject StreamScheduleEntry::toJson() const
{
    return QJsonObject{
            {QStringLiteral("id"), id},
            {QStringLiteral("at"), double(at.toMSecsSinceEpoch() - kTimeBaseMs) / 1000.0},
            {QStringLiteral("actions"), streamActionsToJson(actions)},
            {QStringLiteral("repeatsWeekly"), repeatsWeekly},
            {QStringLiteral("enabled"), enabled},
    };
}

StreamScheduleEntry makeScheduleEntry(const QDateTime &at, const QList<StreamAction> &actions,
                                      bool repeatsWeekly)
{
    StreamScheduleEntry entry;
    entry.id = newEntryId();
    entry.at = at;
    entry.actions = actions;
    entry.repeatsWeekly = repeatsWeekly;
    return entry;
}

QDateTime nextTimeOfDay(int hour, int minute, const QDateTime &now)
{
    QDateTime candidate(now.date(), QTime(hour, minute), now.timeSpec());
    if (candidate <= now)
        candidate = QDateTime(now.date().addDays(1), QTime(hour, minute), now.timeSpec());
    return candidate;
}

std::optional<StreamScheduleEntry> scheduleEntryFromJson(const QJsonObject &object)
{
    const QJsonValue at = object.value(QLatin1String("at"));
    if (!at.isDouble())
        return std::nullopt;
    StreamScheduleEntry entry;
    entry.id = object.value(QLatin1String("id")).toString();
    if (entry.id.isEmpty())
        entry.id = newEntryId();
    const double ms = std::round(at.toDouble() * 1000.0);
    if (!std::isfinite(ms) || std::abs(ms) > 1e17)
        return std::nullopt;
    entry.at = QDateTime::fromMSecsSinceEpoch(qint64(ms) + kTimeBaseMs, Qt::UTC).toLocalTime();
    for (const QJsonValue &word : object.value(QLatin1String("actions")).toArray()) {
        if (!word.isString())
            continue;
        if (const auto action = streamActionFromName(word.toString()))
            entry.actions.append(*action);
    }
    const QJsonValue weekly = object.value(QLatin1String("repeatsWeekly"));
    entry.repeatsWeekly = weekly.isBool() && weekly.toBool();
    const QJsonValue enabled = object.value(QLatin1String("enabled"));
    entry.enabled = !enabled.isBool() || enabled.toBool();
    if (entry.actions.isEmpty())
        return std::nullopt;
    return entry;
}

void sortSchedule(QList<StreamScheduleEntry> &entries)
{
    std::sort(entries.begin(), entries.end(),
              [](const StreamScheduleEntry &a, const StreamScheduleEntry &b) { return a.at < b.at; });
}

QList<StreamScheduleEntry> loadSchedule(QSettings &settings)
{
    QList<StreamScheduleEntry> entries;
    const QJsonDocument document
            = QJsonDocument::fromJson(settings.value(QLatin1String(kStreamScheduleKey)).toByteArray());
    for (const QJsonValue &value : document.array()) {
        if (auto entry = scheduleEntryFromJson(value.toObject()))
            entries.append(*entry);
    }
    sortSchedule(entries);
    return entries;
}

void saveSchedule(const QList<StreamScheduleEntry> &entries, QSettings &settings)
{
    QJsonArray array;
    for (const StreamScheduleEntry &entry : entries)
        array.append(entry.toJson());
    settings.setValue(QLatin1String(kStreamScheduleKey),
                      QJsonDocument(array).toJson(QJsonDocument::Compact));
}

} // namespace qiv
