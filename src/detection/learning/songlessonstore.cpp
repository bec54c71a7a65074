/*
 * Holds the song lessons behind one mutex and mirrors them to a JSON file. A lesson enters the
 * pending list through addPending or migrateLearnedTranscriptions and waits for applyVerdict,
 * which moves it to the active list under a new version or drops it; the active list from before a
 * kept verdict is stored as a snapshot. reset empties the lists but goes on counting versions.
 * These changes end in save(), which, like addHistory, takes no lock itself and relies on its
 * caller holding it.
 */
#include "detection/learning/songlessonstore.h"

#include "detection/learning/storefiles.h"
#include "detection/lyrics/lyrictext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>
#include <limits>

namespace qiv {

namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();

// Indexed by the enum's value, so the order must match LessonSource. The names are also what the
// file stores: renaming one makes lessons already saved under it read back as untouched.
const char *const kSourceNames[] = {"operatorCorrection", "typedCorrection", "acceptedSuggestion",
                                    "slideCorrection", "untouched"};

QString timeText(const QDateTime &at)
{
    return at.isValid() ? at.toUTC().toString(Qt::ISODateWithMs) : QString();
}

QDateTime timeFrom(const QJsonValue &value)
{
    const QDateTime at = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    return at.isValid() ? at.toUTC() : QDateTime();
}

QJsonObject lessonToJson(const SongLesson &lesson)
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), lesson.id);
    o.insert(QStringLiteral("heard"), lesson.heard);
    o.insert(QStringLiteral("songKey"), lesson.songKey);
    // A negative index means no slide and is left out; lessonFromJson hands storedInt the matching
    // -1.
    if (lesson.slideIndex >= 0)
        o.insert(QStringLiteral("slideIndex"), lesson.slideIndex);
    o.insert(QStringLiteral("negative"), lesson.negative);
    o.insert(QStringLiteral("source"), lessonSourceName(lesson.source));
    o.insert(QStringLiteral("at"), timeText(lesson.at));
    o.insert(QStringLiteral("serviceID"), lesson.serviceID);
    o.insert(QStringLiteral("version"), lesson.version);
    return o;
}

SongLesson lessonFromJson(const QJsonObject &o)
{
    SongLesson lesson;
    lesson.id = o.value(QStringLiteral("id")).toString();
    lesson.heard = o.value(QStringLiteral("heard")).toString();
    lesson.songKey = o.value(QStringLiteral("songKey")).toString();
    lesson.slideIndex = storedInt(o.value(QStringLiteral("slideIndex")), -1, 0, kMaxInt);
    lesson.negative = o.value(QStringLiteral("negative")).toBool();
    lesson.source = lessonSourceFromName(o.value(QStringLiteral("source")).toString());
    lesson.at = timeFrom(o.value(QStringLiteral("at")));
    lesson.serviceID = o.value(QStringLiteral("serviceID")).toString();
    lesson.version = storedInt(o.value(QStringLiteral("version")), 0, 0, kMaxInt);
    return lesson;
}

QList<SongLesson> lessonsFromJson(const QJsonValue &value)
{
    QList<SongLesson> lessons;
    for (const QJsonValue &item : value.toArray())
        lessons.append(lessonFromJson(item.toObject()));
    return lessons;
}

QJsonArray lessonsToJson(const QList<SongLesson> &lessons)
{
    QJsonArray array;
    for (const SongLesson &lesson : lessons)
        array.append(lessonToJson(lesson));
    return array;
}

QJsonObject tallyToJson(const ReplayTally &t)
{
    return {{QStringLiteral("right"), t.right},
            {QStringLiteral("wrong"), t.wrong},
            {QStringLiteral("none"), t.none},
            {QStringLiteral("retaken"), t.retaken},
            {QStringLiteral("unvouched"), t.unvouched}};
}

ReplayTally tallyFromJson(const QJsonObject &o)
{
    auto count = [&](const char *key) { return storedInt(o.value(QLatin1String(key)), 0, 0, kMaxInt); };
    return {count("right"), count("wrong"), count("none"), count("retaken"), count("unvouched")};
}

QJsonObject historyToJson(const LessonHistoryEntry &row)
{
    QJsonObject o;
    o.insert(QStringLiteral("version"), row.version);
    o.insert(QStringLiteral("at"), timeText(row.at));
    o.insert(QStringLiteral("kind"), row.kind);
    o.insert(QStringLiteral("lessons"), row.lessons);
    // The tallies are written only when present, so a reset row, which has none, reads back
    // without them instead of with zeros.
    if (row.before)
        o.insert(QStringLiteral("before"), tallyToJson(*row.before));
    if (row.after)
        o.insert(QStringLiteral("after"), tallyToJson(*row.after));
    return o;
}

LessonHistoryEntry historyFromJson(const QJsonObject &o)
{
    LessonHistoryEntry row;
    row.version = storedInt(o.value(QStringLiteral("version")), 0, 0, kMaxInt);
    row.at = timeFrom(o.value(QStringLiteral("at")));
    row.kind = o.value(QStringLiteral("kind")).toString();
    row.lessons = storedInt(o.value(QStringLiteral("lessons")), 0, 0, kMaxInt);
    if (o.contains(QStringLiteral("before")))
        row.before = tallyFromJson(o.value(QStringLiteral("before")).toObject());
    if (o.contains(QStringLiteral("after")))
        row.after = tallyFromJson(o.value(QStringLiteral("after")).toObject());
    return row;
}

QByteArray compact(const QJsonArray &array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// Cuts from the front, so the caller must have the oldest entries first. With 5 entries and a
// limit of 3, the first 2 go.
template<typename T>
void keepNewest(QList<T> &list, int limit)
{
    if (list.size() > limit)
        list.remove(0, list.size() - limit);
}

} // namespace

QString lessonSourceName(LessonSource source)
{
    const int index = int(source);
    return index >= 0 && index < int(std::size(kSourceNames))
                   ? QString::fromLatin1(kSourceNames[index])
                   : QString();
}

LessonSource lessonSourceFromName(const QString &name)
{
    for (int i = 0; i < int(std::size(kSourceNames)); ++i) {
        if (name == QLatin1String(kSourceNames[i]))
            return LessonSource(i);
    }
    // An unknown or missing name gives the source that addPending treats most strictly, so it
    // cannot pass for an operator's correction.
    return LessonSource::untouched;
}

QString serviceDateKey(const QDateTime &at)
{
    return at.toLocalTime().date().toString(QStringLiteral("yyyy-MM-dd"));
}

SongLesson makeSongLesson(const QString &heard, const QString &songKey, LessonSource source,
                          const QDateTime &at, bool negative, int slideIndex,
                          const QString &serviceID)
{
    SongLesson lesson;
    lesson.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    lesson.heard = heard;
    lesson.songKey = songKey;
    lesson.slideIndex = slideIndex;
    lesson.negative = negative;
    lesson.source = source;
    lesson.at = at;
    lesson.serviceID = serviceID.isEmpty() ? serviceDateKey(at) : serviceID;
    lesson.version = 0;
    return lesson;
}

QStringList lessonWords(const QString &text)
{
    QStringList words = lyricWords(text);
    words.removeIf([](const QString &w) { return w.size() <= 1 || isFillerWord(w); });
    return words;
}

SongLessonStore::SongLessonStore(const QString &folder)
{
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    m_path = QDir(folder).filePath(QStringLiteral("SongLessons.json"));
    load();
}

// Returns a copy taken under the lock, as the other getters do for their members, so the caller
// can walk it while another thread changes the store.
QList<SongLesson> SongLessonStore::activeLessons() const
{
    QMutexLocker lock(&m_mutex);
    return m_active;
}

QList<SongLesson> SongLessonStore::pendingLessons() const
{
    QMutexLocker lock(&m_mutex);
    return m_pending;
}

QList<LessonHistoryEntry> SongLessonStore::history() const
{
    QMutexLocker lock(&m_mutex);
    return m_history;
}

QList<LessonSnapshot> SongLessonStore::snapshots() const
{
    QMutexLocker lock(&m_mutex);
    return m_snapshots;
}

QStringList SongLessonStore::migratedLearnedIds() const
{
    QMutexLocker lock(&m_mutex);
    return m_migratedLearnedIds;
}

int SongLessonStore::version() const
{
    QMutexLocker lock(&m_mutex);
    return m_version;
}

bool SongLessonStore::addPending(const SongLesson &lesson)
{
    if (lessonWords(lesson.heard).size() < 2)
        return false;
    QMutexLocker lock(&m_mutex);
    // An untouched lesson can only strengthen a song that already has a positive lesson from
    // another source, active or pending. Another untouched lesson does not count as such support,
    // so they cannot build up on their own.
    if (lesson.source == LessonSource::untouched) {
        if (lesson.negative)
            return false;
        auto backs = [&](const SongLesson &other) {
            return other.songKey == lesson.songKey && other.source != LessonSource::untouched
                   && !other.negative;
        };
        if (std::none_of(m_active.cbegin(), m_active.cend(), backs)
            && std::none_of(m_pending.cbegin(), m_pending.cend(), backs))
            return false;
    }
    SongLesson copy = lesson;
    copy.version = 0;
    m_pending.append(copy);
    keepNewest(m_pending, pendingLimit);
    save();
    return true;
}

// Can be called again with the same entries: the ids dealt with are kept in the file and skipped.
// songKeyOf runs while the store is locked, so it should not call back into it.
int SongLessonStore::migrateLearnedTranscriptions(const QList<LearnedTranscription> &entries,
                                                  const SongKeyOf &songKeyOf)
{
    QMutexLocker lock(&m_mutex);
    QSet<QString> migrated(m_migratedLearnedIds.cbegin(), m_migratedLearnedIds.cend());
    const qsizetype before = m_migratedLearnedIds.size();
    int added = 0;
    for (const LearnedTranscription &entry : entries) {
        if (migrated.contains(entry.id))
            continue;
        const QString songKey = songKeyOf ? songKeyOf(entry.cueID) : QString();
        // Without a song the id is not marked, so the entry gets another chance at the next call.
        if (songKey.isEmpty())
            continue;
        m_migratedLearnedIds.append(entry.id);
        migrated.insert(entry.id);
        // A text with fewer than two usable words adds no lesson, but its id is already marked, so
        // it is not looked at again.
        if (lessonWords(entry.text).size() >= 2) {
            m_pending.append(makeSongLesson(entry.text, songKey, LessonSource::typedCorrection,
                                            entry.capturedAt, false, entry.slideIndex, QString()));
            ++added;
        }
    }
    // Compares the ids, not `added`: if the one new entry was too short, 0 lessons are added but
    // its id must still be written.
    if (m_migratedLearnedIds.size() != before) {
        m_savedPartStale = true;
        save();
    }
    return added;
}

// Settles the pending lessons named by `only`, or all of them without it, so lessons added while a
// check ran can stay pending for the next one. Judged lessons leave the pending list either way,
// and a refusal also raises the version and adds a history row.
void SongLessonStore::applyVerdict(bool kept, const std::optional<ReplayTally> &before,
                                   const std::optional<ReplayTally> &after, const QDateTime &at,
                                   const std::optional<QSet<QString>> &only)
{
    QMutexLocker lock(&m_mutex);
    QList<SongLesson> judged;
    QList<SongLesson> staying;
    for (const SongLesson &lesson : std::as_const(m_pending)) {
        if (!only || only->contains(lesson.id))
            judged.append(lesson);
        else
            staying.append(lesson);
    }
    if (judged.isEmpty())
        return;
    m_pending = staying;
    const int old = m_version++;
    if (kept) {
        // The snapshot must be taken before the new lessons are appended. At version 4 with two
        // lessons kept, it stores version 4 with the old active list, and both lessons join the
        // active list as version 5.
        m_snapshots.append({old, m_active});
        keepNewest(m_snapshots, snapshotLimit);
        for (SongLesson lesson : std::as_const(judged)) {
            lesson.version = m_version;
            m_active.append(lesson);
        }
        // Lessons are appended in verdict order, which need not be time order, so the list is
        // sorted before the front is cut; otherwise a recent lesson could go in place of an older
        // one. The stable sort keeps equal times in their existing order.
        if (m_active.size() > activeLimit) {
            std::stable_sort(m_active.begin(), m_active.end(),
                             [](const SongLesson &a, const SongLesson &b) { return a.at < b.at; });
            keepNewest(m_active, activeLimit);
        }
    }
    addHistory({m_version, at, kept ? QStringLiteral("kept") : QStringLiteral("refused"),
                int(judged.size()), before, after});
    m_savedPartStale = true;
    save();
}

// The version goes up instead of back to 0, so the count stays in step with the history, which is
// kept. The migrated ids stay too, so transcriptions already migrated do not return. With 12
// active and 3 pending lessons the history row says 15.
void SongLessonStore::reset(const QDateTime &at)
{
    QMutexLocker lock(&m_mutex);
    const int forgotten = int(m_active.size() + m_pending.size());
    ++m_version;
    m_active.clear();
    m_pending.clear();
    m_snapshots.clear();
    addHistory({m_version, at, QStringLiteral("reset"), forgotten, std::nullopt, std::nullopt});
    m_savedPartStale = true;
    save();
}

void SongLessonStore::addHistory(LessonHistoryEntry row)
{
    m_history.append(std::move(row));
    keepNewest(m_history, historyLimit);
}

void SongLessonStore::load()
{
    // No file is a normal first start. A link whose target is missing also fails exists(), but it
    // goes on to open() and so counts as damaged instead of absent.
    if (!QFileInfo::exists(m_path) && !QFileInfo(m_path).isSymLink())
        return;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The store starts empty and the file stays where it is until the first save tries to move
        // it aside.
        m_damaged = true;
        return;
    }
    const QByteArray bytes = file.readAll();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (file.error() != QFileDevice::NoError || error.error != QJsonParseError::NoError
        || !document.isObject()) {
        m_damaged = true;
        return;
    }
    const QJsonObject root = document.object();
    m_version = storedInt(root.value(QStringLiteral("version")), 0, 0, kMaxInt);
    m_active = lessonsFromJson(root.value(QStringLiteral("active")));
    m_pending = lessonsFromJson(root.value(QStringLiteral("pending")));
    for (const QJsonValue &row : root.value(QStringLiteral("history")).toArray())
        m_history.append(historyFromJson(row.toObject()));
    for (const QJsonValue &item : root.value(QStringLiteral("snapshots")).toArray()) {
        const QJsonObject o = item.toObject();
        m_snapshots.append({storedInt(o.value(QStringLiteral("version")), 0, 0, kMaxInt),
                            lessonsFromJson(o.value(QStringLiteral("lessons")))});
    }
    for (const QJsonValue &id : root.value(QStringLiteral("migratedLearnedIDs")).toArray())
        m_migratedLearnedIds.append(id.toString());
}

void SongLessonStore::save()
{
    if (m_path.isEmpty())
        return;
    // While the unreadable file cannot be moved, nothing is written over it. The flag stays set,
    // so the next save tries again, and the changes remain in memory meanwhile.
    if (m_damaged) {
        if (!setDamagedFileAside(m_path, QDateTime::currentDateTimeUtc(), "lessons"))
            return;
        m_damaged = false;
    }
    // Everything but the pending list changes only at verdicts, resets and migrations: its
    // text is kept between saves, so adding a lesson writes the pending list afresh only.
    if (m_savedPartStale) {
        QJsonArray history;
        for (const LessonHistoryEntry &row : std::as_const(m_history))
            history.append(historyToJson(row));
        QJsonArray snapshots;
        for (const LessonSnapshot &snapshot : std::as_const(m_snapshots))
            snapshots.append(QJsonObject{{QStringLiteral("version"), snapshot.version},
                                         {QStringLiteral("lessons"), lessonsToJson(snapshot.lessons)}});
        // A run of JSON members without outer braces, to be set into the object below. The values
        // go through QJsonDocument, which escapes quotes in heard text; the keys and commas are
        // written by hand and must stay exact.
        m_savedPart = "\"active\":" + compact(lessonsToJson(m_active)) + ",\"history\":"
                      + compact(history) + ",\"snapshots\":" + compact(snapshots)
                      + ",\"migratedLearnedIDs\":"
                      + compact(QJsonArray::fromStringList(m_migratedLearnedIds));
        m_savedPartStale = false;
    }
    const QByteArray bytes = "{\"format\":\"qiv-song-lessons/1\",\"version\":"
                             + QByteArray::number(m_version) + ',' + m_savedPart
                             + ",\"pending\":" + compact(lessonsToJson(m_pending)) + '}';
    // QSaveFile writes to a temporary file and replaces the old one at commit(), so a write that
    // breaks off leaves the former lessons in place.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(bytes);
    file.commit();
}

} // namespace qiv
