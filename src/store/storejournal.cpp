#include "store/storejournal.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QtEndian>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace qiv {

namespace {

constexpr qint64 headerSize = 32;
constexpr qint64 frameHeaderSize = 24;
// A library this large is not copied into memory twice to name what it lacks.
constexpr qint64 largestImage = qint64(512) << 20;

quint32 word(const QByteArray &bytes, qint64 at)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData() + at);
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
}

struct Header
{
    qint64 pageSize = 0;
    bool bigEndian = false;
    quint32 salt1 = 0;
    quint32 salt2 = 0;
    quint32 s0 = 0; // the checksum the first frame's chain starts from
    quint32 s1 = 0;
};

// SQLite's checksum of length bytes from `from`, added to s0 and s1.
void addChecksum(const QByteArray &wal, bool bigEndian, qint64 from, qint64 length, quint32 &s0,
                 quint32 &s1)
{
    for (qint64 at = from; at < from + length; at += 8) {
        quint32 a = word(wal, at);
        quint32 b = word(wal, at + 4);
        if (!bigEndian) {
            a = qbswap(a);
            b = qbswap(b);
        }
        s0 += a + s1;
        s1 += b + s0;
    }
}

std::optional<Header> readHeader(const QByteArray &wal)
{
    if (wal.size() < headerSize)
        return std::nullopt;
    Header header;
    const quint32 magic = word(wal, 0);
    header.pageSize = word(wal, 8);
    if ((magic & 0xfffffffe) != 0x377f0682 || word(wal, 4) != 3007000 || header.pageSize < 512
        || header.pageSize > 65536 || (header.pageSize & (header.pageSize - 1)) != 0)
        return std::nullopt;
    header.bigEndian = magic & 1;
    addChecksum(wal, header.bigEndian, 0, 24, header.s0, header.s1);
    if (header.s0 != word(wal, 24) || header.s1 != word(wal, 28))
        return std::nullopt;
    header.salt1 = word(wal, 16);
    header.salt2 = word(wal, 20);
    return header;
}

// The database file with the journal's frames before end laid over its pages, the last of
// them taken as a commit, in memory of SQLite's allocator for sqlite3_deserialize to own;
// null when it would be too large.
unsigned char *imageWith(const QByteArray &database, const QByteArray &wal, qint64 pageSize,
                         qint64 end, sqlite3_int64 *size)
{
    const qint64 frameSize = frameHeaderSize + pageSize;
    // Pages after each commit; a write past it may add pages its commit would have counted.
    qint64 pages = database.size() / pageSize;
    qint64 pending = pages;
    for (qint64 at = headerSize; at + frameSize <= end; at += frameSize) {
        pending = std::max<qint64>(pending, word(wal, at));
        if (const quint32 commit = word(wal, at + 4); commit != 0)
            pages = pending = commit;
    }
    *size = pending * pageSize;
    if (pending == 0 || *size > 2 * largestImage)
        return nullptr;
    auto *image = static_cast<unsigned char *>(sqlite3_malloc64(sqlite3_uint64(*size)));
    if (!image)
        return nullptr;
    const qint64 kept = std::min<qint64>(*size, database.size());
    std::memcpy(image, database.constData(), size_t(kept));
    std::memset(image + kept, 0, size_t(*size - kept));
    for (qint64 at = headerSize; at + frameSize <= end; at += frameSize) {
        const qint64 page = word(wal, at);
        if (page >= 1 && page <= pending)
            std::memcpy(image + (page - 1) * pageSize, wal.constData() + at + frameHeaderSize,
                        size_t(pageSize));
    }
    // Read as a file of its own, without a journal of its own.
    if (*size >= 100)
        image[18] = image[19] = 1;
    return image;
}

bool deserialize(sqlite3 *db, const char *schema, unsigned char *image, sqlite3_int64 size)
{
    return image
           && sqlite3_deserialize(db, schema, image, size, size,
                                  SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY)
                      == SQLITE_OK;
}

// The first column of every row of sql, as text.
QList<QByteArray> column(sqlite3 *db, const char *sql)
{
    QList<QByteArray> values;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return values;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, 0));
        values.append(QByteArray(text, sqlite3_column_bytes(statement, 0)));
    }
    sqlite3_finalize(statement);
    return values;
}

} // namespace

namespace {

// The frames from the header on whose salts and checksum chain hold, from s0 and s1: the end of
// the last commit and of the last such frame.
std::pair<qint64, qint64> readFrames(const QByteArray &wal, const Header &header)
{
    const qint64 frameSize = frameHeaderSize + header.pageSize;
    quint32 s0 = header.s0;
    quint32 s1 = header.s1;
    qint64 applied = headerSize;
    qint64 end = headerSize;
    // SQLite reads frames until one is of another generation (other salts) or breaks the
    // checksum chain: what follows was written before what went ahead of it.
    for (qint64 at = headerSize; at + frameSize <= wal.size(); at += frameSize) {
        if (word(wal, at) == 0 || word(wal, at + 8) != header.salt1
            || word(wal, at + 12) != header.salt2)
            break;
        addChecksum(wal, header.bigEndian, at, 8, s0, s1);
        addChecksum(wal, header.bigEndian, at + frameHeaderSize, header.pageSize, s0, s1);
        if (s0 != word(wal, at + 16) || s1 != word(wal, at + 20))
            break;
        end = at + frameSize;
        if (word(wal, at + 4) != 0)
            applied = end;
    }
    return {applied, end};
}

} // namespace

JournalTail readJournalTail(const QByteArray &wal, qint64 databasePageSize)
{
    JournalTail tail;
    if (const std::optional<Header> header = readHeader(wal)) {
        const auto [applied, end] = readFrames(wal, *header);
        tail.applied = applied;
        tail.frameEnd = end;
        tail.pageSize = header->pageSize;
        tail.state = end > applied ? JournalTail::State::Unfinished : JournalTail::State::Applied;
        return tail;
    }
    // Only a frame can have held a change.
    if (wal.size() < headerSize + frameHeaderSize + 512)
        return tail;
    tail.state = JournalTail::State::Unreadable;
    // A header damaged before its salts and checksum: its frames read with the database's page
    // size, in either byte order.
    if (databasePageSize < 512 || databasePageSize > 65536
        || wal.size() < headerSize + frameHeaderSize + databasePageSize)
        return tail;
    for (const bool bigEndian : {false, true}) {
        Header header;
        header.pageSize = databasePageSize;
        header.bigEndian = bigEndian;
        header.salt1 = word(wal, 16);
        header.salt2 = word(wal, 20);
        header.s0 = word(wal, 24);
        header.s1 = word(wal, 28);
        const qint64 end = readFrames(wal, header).second;
        if (end > headerSize) {
            tail.applied = headerSize; // SQLite applies none of it
            tail.frameEnd = end;
            tail.pageSize = databasePageSize;
            break;
        }
    }
    return tail;
}

LostSaves savesLostInJournal(const QString &databasePath, const QByteArray &wal,
                             const JournalTail &tail)
{
    LostSaves lost;
    if (tail.frameEnd <= tail.applied || tail.pageSize == 0)
        return lost;
    QFile file(databasePath);
    if (file.size() > largestImage) {
        lost.known = false;
        return lost;
    }
    const QByteArray database = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    sqlite3 *db = nullptr;
    const int opened = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr);
    const auto close = qScopeGuard([db] { sqlite3_close(db); });
    if (opened != SQLITE_OK
        || sqlite3_exec(db, "ATTACH ':memory:' AS applied", nullptr, nullptr, nullptr) != SQLITE_OK)
        return lost;
    sqlite3_int64 unfinishedSize = 0;
    unsigned char *unfinished
            = imageWith(database, wal, tail.pageSize, tail.frameEnd, &unfinishedSize);
    if (!deserialize(db, "main", unfinished, unfinishedSize))
        return lost;
    sqlite3_int64 appliedSize = 0;
    unsigned char *applied = imageWith(database, wal, tail.pageSize, tail.applied, &appliedSize);
    if (!deserialize(db, "applied", applied, appliedSize))
        return lost;
    // A song is lacking in no version, in an older one, or in another text of the same one.
    // The unfinished write's rows are read from its table pages alone: its index pages may be
    // older than they are (a write cut short before them).
    const QList<QByteArray> songs = column(
            db, "SELECT w.json FROM main.songs AS w NOT INDEXED LEFT JOIN applied.songs AS a "
                "ON a.id = w.id WHERE a.id IS NULL OR a.rev < w.rev "
                "OR (a.rev = w.rev AND a.json IS NOT w.json) ORDER BY w.id");
    for (const QByteArray &json : songs) {
        const QString title = QJsonDocument::fromJson(json).object().value(u"title").toString();
        lost.songTitles.append(title.isEmpty() ? QStringLiteral("?") : title);
    }
    for (const QByteArray &key :
         column(db, "SELECT w.key FROM main.kv AS w NOT INDEXED LEFT JOIN applied.kv AS a "
                    "ON a.key = w.key WHERE a.json IS NOT w.json ORDER BY w.key"))
        lost.valueKeys.append(QString::fromUtf8(key));
    return lost;
}

} // namespace qiv
