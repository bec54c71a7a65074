/*
 * Learns which heard word stands for which Bible book and keeps the pairs in a JSON file.
 * noteHeard holds the lines of the last 30 s; when a reference is taken, learn searches them for
 * the word that stood before its chapter and verse. A first sighting only records the pair, and a
 * later one can put it in force, after which activeCorrections hands it out and markUsed extends
 * its term. Changes to the pairs are written through save(), which first moves an unreadable file
 * aside. The methods take no lock themselves.
 */
#include "detection/learning/scripturemishearingstore.h"

#include "detection/learning/misheardbooks.h"
#include "detection/learning/storefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cmath>

namespace qiv {

namespace {

constexpr qint64 recentLineMs = 30 * 1000;
// Sightings of a pair closer together than five minutes count as one.
constexpr qint64 takeGapMs = 300 * 1000;
// 15,552,000 seconds are 180 days.
constexpr qint64 inForceMs = 15'552'000LL * 1000;
constexpr qsizetype maxSightings = 8;
constexpr int activationsPerDay = 3;
// Beyond this a stored number is no time this program wrote.
constexpr double largestStoredMs = 8.64e15;

QDateTime timeFromJson(const QJsonValue &value)
{
    if (!value.isDouble())
        return QDateTime();
    const double ms = value.toDouble();
    // The range has to be tested before the cast, since converting a double that does not fit into
    // qint64 is undefined.
    if (!std::isfinite(ms) || std::abs(ms) > largestStoredMs)
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(qint64(std::trunc(ms)), Qt::UTC);
}

QJsonValue timeToJson(const QDateTime &time)
{
    // An invalid time becomes a JSON null, which timeFromJson turns back into an invalid time.
    return time.isValid() ? QJsonValue(double(time.toMSecsSinceEpoch())) : QJsonValue();
}

// Looks at every sighting, because times read from the file may be invalid or out of order.
QDateTime newestSighting(const MishearingEntry &entry)
{
    QDateTime newest;
    for (const QDateTime &sighting : entry.sightings) {
        if (sighting.isValid() && (!newest.isValid() || sighting > newest))
            newest = sighting;
    }
    return newest;
}

LearnedMishearing summary(const MishearingEntry &entry)
{
    return {entry.heard, entry.book, entry.activeSince.isValid()};
}

} // namespace

ScriptureMishearingStore::ScriptureMishearingStore(const QString &dataFolder, const QTimeZone &zone,
                                                   const Clock &clock)
    : m_zone(zone)
    , m_clock(&clock)
{
    // Without a folder the path stays empty: the store works in memory, and save() writes nothing.
    if (dataFolder.isEmpty())
        return;
    QDir().mkpath(dataFolder);
    m_path = dataFolder + QStringLiteral("/ScriptureMishearings.json");
    load();
}

void ScriptureMishearingStore::load()
{
    // A missing file is simply a first start. exists() follows links, so a link to a missing
    // target needs the second test; it then fails to open and counts as damaged.
    if (!QFileInfo::exists(m_path) && !QFileInfo(m_path).isSymLink())
        return;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Only remembered here; the file stays where it is until the first save.
        m_damaged = true;
        return;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_damaged = true;
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        m_damaged = true;
        return;
    }
    const QJsonObject root = document.object();
    // A missing list is read as an empty one; only a value of another type makes the file damaged.
    if (root.contains(QLatin1String("entries"))
        && !root.value(QLatin1String("entries")).isArray()) {
        m_damaged = true;
        return;
    }

    m_version = root.value(QLatin1String("version")).toInt(0);
    const QJsonArray entries = root.value(QLatin1String("entries")).toArray();
    for (const QJsonValue &value : entries) {
        const QJsonObject object = value.toObject();
        MishearingEntry entry;
        entry.heard = object.value(QLatin1String("heard")).toString();
        entry.book = object.value(QLatin1String("book")).toString();
        // An incomplete entry is skipped, and the next save writes the file without it.
        if (entry.heard.isEmpty() || entry.book.isEmpty())
            continue;
        const QJsonArray sightings = object.value(QLatin1String("sightings")).toArray();
        for (const QJsonValue &sighting : sightings)
            entry.sightings.append(timeFromJson(sighting));
        entry.activeSince = timeFromJson(object.value(QLatin1String("activeSince")));
        entry.lastUsed = timeFromJson(object.value(QLatin1String("lastUsed")));
        m_entries.append(entry);
    }
}

bool ScriptureMishearingStore::setDamagedFileAside()
{
    const QDateTime stamp = m_clock->wallNow();
    // The qualified name picks the free function; without it the member of the same name would be
    // found.
    if (qiv::setDamagedFileAside(m_path, stamp, "scripture lessons")) {
        m_damaged = false;
        return true;
    }
    // Each later save tries again to move the file, but the warning appears only once.
    if (!m_asideFailureLogged) {
        qWarning("detection: scripture lessons: %s could not be read nor moved aside; "
                 "what is learned now is not saved",
                 qUtf8Printable(QDir::toNativeSeparators(m_path)));
        m_asideFailureLogged = true;
    }
    return false;
}

void ScriptureMishearingStore::save(bool raiseVersion)
{
    // Raised before any early return, so the version also follows changes that cannot be written.
    if (raiseVersion)
        ++m_version;
    if (m_path.isEmpty())
        return;
    // A file that could not be read may still hold what was learned; it is
    // never overwritten in place.
    if (m_damaged && !setDamagedFileAside())
        return;

    QJsonArray entries;
    for (const MishearingEntry &entry : std::as_const(m_entries)) {
        QJsonArray sightings;
        for (const QDateTime &sighting : entry.sightings)
            sightings.append(timeToJson(sighting));
        QJsonObject object{{QLatin1String("heard"), entry.heard},
                           {QLatin1String("book"), entry.book},
                           {QLatin1String("sightings"), sightings}};
        if (entry.activeSince.isValid())
            object.insert(QLatin1String("activeSince"), timeToJson(entry.activeSince));
        if (entry.lastUsed.isValid())
            object.insert(QLatin1String("lastUsed"), timeToJson(entry.lastUsed));
        entries.append(object);
    }
    const QJsonObject root{{QLatin1String("version"), m_version},
                           {QLatin1String("entries"), entries}};

    // QSaveFile writes to a temporary file that takes the place of the old one on commit(), so a
    // failed write leaves the old contents intact.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    file.commit();
}

void ScriptureMishearingStore::noteHeard(const QString &line, bool gaveReference,
                                         const QDateTime &now)
{
    // A line exactly 30 s old stays. Lines stamped later than `now` stay as well, and learn()
    // skips them by their negative age.
    m_recent.removeIf([&](const HeardLine &heard) { return heard.at.msecsTo(now) > recentLineMs; });
    m_recent.append({line, gaveReference, now});
}

// Returns the pair with its present state, or nothing when no word was found or the word already
// belongs to another book. A reference without a verse teaches nothing, as both numbers are needed
// to find the word.
std::optional<LearnedMishearing> ScriptureMishearingStore::learn(const BibleReference &reference,
                                                                 const QDateTime &now)
{
    if (!reference.verse)
        return std::nullopt;

    QString heard;
    // Goes from the newest line back and stops at the first that yields a word. Lines that gave a
    // reference are passed over.
    for (auto line = m_recent.crbegin(); line != m_recent.crend() && heard.isEmpty(); ++line) {
        const qint64 age = line->at.msecsTo(now);
        if (line->gaveReference || age < 0 || age > recentLineMs)
            continue;
        heard = misheardBookWord(reference.chapter, *reference.verse, line->text);
    }
    if (heard.isEmpty())
        return std::nullopt;

    for (MishearingEntry &entry : m_entries) {
        if (entry.heard != heard || entry.book != reference.book)
            continue;
        const QDateTime newest = newestSighting(entry);
        // After a sighting at 10:00, one at 10:04 changes and saves nothing, while one at 10:05
        // counts.
        if (newest.isValid() && newest.msecsTo(now) < takeGapMs)
            return summary(entry);
        entry.sightings.append(now);
        while (entry.sightings.size() > maxSightings)
            entry.sightings.removeFirst();
        if (!entry.activeSince.isValid() && entry.sightings.size() >= 2) {
            // The limit holds for a calendar day in the given time zone, or in local time when
            // that zone is invalid.
            const QDateTime dayStart = m_zone.isValid()
                                               ? now.toTimeZone(m_zone).date().startOfDay(m_zone)
                                               : now.toLocalTime().date().startOfDay();
            int activeToday = 0;
            for (const MishearingEntry &other : std::as_const(m_entries)) {
                if (other.activeSince.isValid() && other.activeSince >= dayStart)
                    ++activeToday;
            }
            // When three pairs already came into force today, this one keeps its sightings and
            // stays inactive. Its next counted sighting tries again, even on another day.
            if (activeToday < activationsPerDay)
                entry.activeSince = now;
        }
        const LearnedMishearing learned = summary(entry);
        save(true);
        return learned;
    }

    // Reached only when this word has no entry for this book. Entries for other books that are not
    // yet in force give way, so a word taken for a new book starts over with one sighting.
    m_entries.removeIf([&](const MishearingEntry &entry) {
        return entry.heard == heard && !entry.activeSince.isValid();
    });
    // What is left for this word is in force for another book and keeps it; the new book is not
    // recorded.
    const bool blocked
            = std::any_of(m_entries.cbegin(), m_entries.cend(),
                          [&](const MishearingEntry &entry) { return entry.heard == heard; });
    if (blocked) {
        save(true);
        return std::nullopt;
    }
    MishearingEntry entry;
    entry.heard = heard;
    entry.book = reference.book;
    entry.sightings = {now};
    m_entries.append(entry);
    save(true);
    return summary(entry);
}

void ScriptureMishearingStore::markUsed(const QString &heard, const QDateTime &now)
{
    for (MishearingEntry &entry : m_entries) {
        if (entry.heard == heard) {
            entry.lastUsed = now;
            // The version stays as it is, because only the time of use changed and not the pairs.
            save(false);
            return;
        }
    }
}

QHash<QString, QString> ScriptureMishearingStore::activeCorrections(const QDateTime &now) const
{
    QHash<QString, QString> corrections;
    for (const MishearingEntry &entry : m_entries) {
        if (!entry.activeSince.isValid())
            continue;
        // The term runs from the last use, or from activation if there was none: a pair activated
        // on day 0 and used on day 100 lasts until day 280. A pair past its term is left out but
        // not deleted.
        const QDateTime since = entry.lastUsed.isValid() ? entry.lastUsed : entry.activeSince;
        if (since.msecsTo(now) < inForceMs)
            corrections.insert(entry.heard, entry.book);
    }
    return corrections;
}

void ScriptureMishearingStore::clear()
{
    m_entries.clear();
    m_recent.clear();
    // Writes the empty list at once, so the pairs do not come back at the next start.
    save(true);
}

} // namespace qiv
