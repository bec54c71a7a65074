#pragma once

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

namespace qiv {

// One recorded use of a song on a day.
struct SongUse
{
    QString date; // yyyy-MM-dd, local
    QString title;
    QString authors;
    QString ccliNumber;
};

// The append-only log of songs shown, one JSON line per song and day, in
// "song-usage.jsonl" of the application data folder.
class SongUsageLog
{
public:
    static SongUsageLog &instance();

    // A log on another file (tests, benchmarks).
    explicit SongUsageLog(QString path);

    const QString &path() const { return m_path; }

    // Records the song for the date unless it is logged for that date already. The file is
    // read only when the date changes.
    static void record(SongUsageLog &log, const QString &title, const QString &authors,
                       const QString &ccliNumber, const QDate &date);

    // The uses in file order; lines that are not JSON objects are skipped.
    static QList<SongUse> read(const QString &path);
    // Every use newest first, then how often each song was used, as CSV.
    static QString csvReport(const QList<SongUse> &uses);

    // The CCLI number, or the lower-cased title without one.
    static QString songKey(const QString &title, const QString &ccliNumber);

private:
    QString m_path;
    QString m_loggedDate;
    QSet<QString> m_loggedKeys;
};

} // namespace qiv
