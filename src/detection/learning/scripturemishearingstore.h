#pragma once

// Book names the recogniser mishears, learned from the operator's scripture
// takes and kept in "ScriptureMishearings.json" in the detection data folder.

#include "model/clock.h"
#include "scripture/biblereference.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <optional>

namespace qiv {

// One learned mishearing: a heard word that stood for a book.
struct MishearingEntry
{
    QString heard;
    QString book;
    QList<QDateTime> sightings; // UTC, oldest first, at most 8; invalid: unset
    QDateTime activeSince; // invalid while pending
    QDateTime lastUsed; // invalid until the correction first helped
};

// What a learn step found.
struct LearnedMishearing
{
    QString heard;
    QString book;
    bool active = false;
};

// The store of misheard book words. Every change is written at once; there is
// no lock, so it is used from one thread (the detection controller's).
class ScriptureMishearingStore
{
public:
    // A recently heard transcript line, kept in memory only.
    struct HeardLine
    {
        QString text; // as the transcriber delivered it
        bool gaveReference = false;
        QDateTime at;
    };

    // An empty folder keeps the store in memory. `zone` decides where a day
    // starts for the daily activation quota; `clock` (which outlives the
    // store) stamps the name of a damaged file that is moved aside.
    explicit ScriptureMishearingStore(const QString &dataFolder,
                                      const QTimeZone &zone = QTimeZone::systemTimeZone(),
                                      const Clock &clock = Clock::system());

    void noteHeard(const QString &line, bool gaveReference, const QDateTime &now);
    std::optional<LearnedMishearing> learn(const BibleReference &reference, const QDateTime &now);
    void markUsed(const QString &heard, const QDateTime &now);
    // Heard word -> book for the corrections in force at `now`.
    QHash<QString, QString> activeCorrections(const QDateTime &now) const;
    void clear();

    QString filePath() const { return m_path; }
    int version() const { return m_version; }
    const QList<MishearingEntry> &entries() const { return m_entries; }
    const QList<HeardLine> &recentLines() const { return m_recent; }

private:
    void load();
    void save(bool raiseVersion);
    bool setDamagedFileAside();

    QString m_path;
    QTimeZone m_zone;
    const Clock *m_clock;
    int m_version = 0;
    QList<MishearingEntry> m_entries;
    QList<HeardLine> m_recent;
    bool m_damaged = false; // the file on disk could not be read and is still in place
    bool m_asideFailureLogged = false;
};

} // namespace qiv
