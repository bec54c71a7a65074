#include "store/store.h"

#include "store/storehealth.h"
#include "store/storejournal.h"

#include "model/cue.h"
#include "model/cuestorejson.h"
#include "model/libraryentry.h"
#include "model/media.h"
#include "model/mediastorejson.h"
#include "model/servicetemplate.h"
#include "model/theme.h"
#include "model/themestorejson.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QLockFile>
#include <QMutex>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QThreadPool>
#include <QtEndian>
#include <QUrl>
#include <QUuid>
#include <QWaitCondition>
#include <QtDebug>

#include <algorithm>
#include <atomic>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#endif
#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <malloc.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace qiv {

namespace {

constexpr int sqlitePermission = 3;
constexpr int sqliteReadOnly = 8;
constexpr int sqliteIoError = 10;
constexpr int sqliteCorrupt = 11;
constexpr int sqliteFull = 13;
constexpr int sqliteCantOpen = 14;
constexpr int sqliteNotADatabase = 26;
constexpr int firstRetryMs = 1000;
constexpr int lastRetryMs = 15000;
// A text this long is not kept bound to its prepared statement after it is written.
constexpr qsizetype releasedTextSize = 1 << 20;

QString shortUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
}

// SQLite says the file itself is damaged (as opposed to locked, unreadable or full).
bool isDamage(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == sqliteCorrupt || code == sqliteNotADatabase);
}

void report(StoreHealth::Kind kind, const QString &text)
{
    StoreHealth::instance().report(kind, text);
}

// Whether the process the lock file names still runs (on this computer; one named on another
// is taken to run).
bool lockHolderRuns(const QLockFile *lock)
{
    qint64 pid = 0;
    QString host;
    QString app;
    if (!lock || !lock->getLockInfo(&pid, &host, &app))
        return false;
#ifdef Q_OS_UNIX
    if (host == QSysInfo::machineHostName())
        return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
#endif
    return true;
}

QString lockedOutText(const QLockFile *lock)
{
    if (lock && lock->error() != QLockFile::LockFailedError)
        return QCoreApplication::translate(
                "qiv::Store", "The library's lock file could not be created; changes are not "
                              "being saved.");
    // A copy that ended left its lock, and the folder does not let it be taken over.
    if (lock && !lockHolderRuns(lock))
        return QCoreApplication::translate(
                       "qiv::Store", "The library's folder %1 cannot be written, so changes are "
                                     "not being saved.")
                .arg(QDir::toNativeSeparators(QFileInfo(lock->fileName()).absolutePath()));
    return QCoreApplication::translate(
            "qiv::Store", "Another copy of QIV Vavozarar is using this library; changes made here "
                          "are not saved.");
}

// The value under key as a list, each element read with reader.
template<typename T>
QList<T> loadList(Store &store, const QString &key, T (*reader)(const QJsonObject &))
{
    QList<T> items;
    const QJsonArray array = store.getJsonDocument(key).array();
    items.reserve(array.size());
    for (const QJsonValue &value : array)
        items.append(reader(value.toObject()));
    return items;
}

// Runs work(i) for every i below count: on the calling thread and on pool threads that are
// free at once, so a busy pool never makes the caller wait for a thread to start. A helper
// the system has not run by the time the caller has done the rest does nothing: the caller
// waits only for helpers at work, never for one to be scheduled on a busy machine. work
// must not touch the Store or its connection.
void parallelFor(qsizetype count, const std::function<void(qsizetype)> &work)
{
    constexpr qsizetype itemsPerHelper = 4;
    // Shared with the helpers, which may start after this call has returned.
    struct Shared
    {
        std::atomic<qsizetype> next{0};
        // Helpers that began, and closed once the caller has stopped waiting for more.
        std::atomic<int> began{0};
        QSemaphore finished;
    };
    constexpr int closed = 1 << 30;
    const auto shared = std::make_shared<Shared>();
    const std::function<void(qsizetype)> *job = &work;
    const auto drain = [count, job](Shared &state) {
        for (qsizetype i = state.next++; i < count; i = state.next++)
            (*job)(i);
    };
    const int helpers
            = int(qMin<qsizetype>(QThread::idealThreadCount() - 1, count / itemsPerHelper));
    for (int h = 0; h < helpers; ++h) {
        if (!QThreadPool::globalInstance()->tryStart([shared, drain] {
                if (shared->began.fetch_add(1) >= closed)
                    return;
                drain(*shared);
                shared->finished.release();
            }))
            break;
    }
    drain(*shared);
    shared->finished.acquire(shared->began.fetch_add(closed));
}

// One compact JSON array of the given element texts, UTF-8.
QByteArray jsonArray(const QList<QByteArray> &texts)
{
    qsizetype size = 2 + texts.size();
    for (const QByteArray &text : texts)
        size += text.size();
    QByteArray array;
    array.reserve(size);
    array.append('[');
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            array.append(',');
        array.append(texts.at(i));
    }
    array.append(']');
    return array;
}

// The whole list as one compact JSON array, UTF-8.
template<typename T>
QByteArray listJson(const QList<T> &items, QJsonObject (*writer)(const T &))
{
    QList<QByteArray> texts(items.size());
    QByteArray *out = texts.data();
    const T *in = items.constData();
    parallelFor(items.size(), [&](qsizetype i) {
        out[i] = QJsonDocument(writer(in[i])).toJson(QJsonDocument::Compact);
    });
    return jsonArray(texts);
}

// The compact JSON of object with items under key, written item by item straight into the
// text: the same bytes as the whole object through QJsonDocument, without the tree of a long
// array or a text per item in memory (a cue or song of 100,000 slides). object holds key as
// an empty array.
template<typename T>
QByteArray compactWithLongArray(const QJsonObject &object, QLatin1StringView key,
                                const QList<T> &items, void (*append)(QByteArray &, const T &))
{
    const QByteArray head = QJsonDocument(object).toJson(QJsonDocument::Compact);
    if (items.isEmpty())
        return head;
    // Inside the text a quote is escaped; an unescaped "key":[] can only be the key itself.
    const QByteArray empty = '"' + QByteArray(key.data(), key.size()) + "\":[]";
    const qsizetype at = head.indexOf(empty);
    if (at < 0)
        return head;
    // The items go straight between the brackets of the empty array.
    const qsizetype open = at + empty.size() - 1;
    QByteArray text;
    text.reserve(head.size() + 128 * items.size());
    text.append(head.constData(), open);
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            text.append(',');
        append(text, items.at(i));
    }
    text.append(head.constData() + open, head.size() - open);
    text.squeeze();
    return text;
}

// A cue's or song's store form; a long one item by item.
constexpr qsizetype longArray = 64;

QByteArray cueText(const Cue &cue)
{
    if (cue.slides.size() < longArray)
        return QJsonDocument(cueToJson(cue)).toJson(QJsonDocument::Compact);
    Cue head = cue;
    head.slides = {}; // clear() would copy the shared list's room
    return compactWithLongArray(cueToJson(head), QLatin1StringView("slides"), cue.slides,
                                &appendSlideJson);
}

QByteArray songText(const LibraryEntry &entry)
{
    if (entry.sections.size() < longArray)
        return QJsonDocument(libraryEntryToJson(entry)).toJson(QJsonDocument::Compact);
    LibraryEntry head = entry;
    head.sections = {};
    return compactWithLongArray(libraryEntryToJson(head), QLatin1StringView("sections"),
                                entry.sections, &appendSectionJson);
}

template<typename T>
void saveList(Store &store, const QString &key, const QList<T> &items,
              QJsonObject (*writer)(const T &))
{
    store.putJsonUtf8(key, listJson(items, writer));
}

// Write-ahead journal: a commit is whole in the journal file when it returns, so a killed
// process loses nothing, and it costs no sync of its own (synchronous=NORMAL). Falls back to
// the rollback journal, synced on every commit, where the file system has no shared memory.
void useWriteAheadJournal(const QSqlDatabase &db, bool exclusive)
{
    QSqlQuery query(db);
    // Debian's SQLite zeroes every freed page (SECURE_DELETE): a rewritten value would write its
    // old overflow pages as well as its new ones, twice the journal a save needs. FAST still
    // clears deleted text on the table's own pages, where that costs no extra write.
    query.exec(QStringLiteral("PRAGMA secure_delete=FAST"));
    if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !query.next()
        || query.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
        qWarning("store: no write-ahead journal (%s); every save syncs the file",
                 qPrintable(query.lastError().text()));
        return;
    }
    query.finish();
    query.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // The store's thread checkpoints, and syncs, off this thread, and keeps up with a burst of
    // saves; the journal starts over only after the burst. A checkpoint here syncs twice on the
    // caller's thread (50-100 ms on a busy disk): only past 1 GB of journal, a burst of saves
    // with no pause at all (a songbook of 20,000 songs writes about 200 MB). The store's thread
    // cuts it back once it has been copied, not a commit here.
    // Without shared memory no second connection can checkpoint: this one does, as SQLite
    // does by default.
    if (exclusive)
        return;
    query.exec(QStringLiteral("PRAGMA wal_autocheckpoint=262144"));
    query.exec(QStringLiteral("PRAGMA journal_size_limit=-1"));
}

// Names for the operator, the first few of them and how many more.
QString namedList(const QStringList &names)
{
    constexpr int shown = 5;
    QString text = names.mid(0, shown).join(QLatin1String(", "));
    if (names.size() > shown)
        text = QCoreApplication::translate("qiv::Store", "%1 and %n more", nullptr,
                                           int(names.size() - shown))
                       .arg(text);
    return text;
}

QString quoted(const QString &title)
{
    return QStringLiteral("“%1”").arg(title);
}

// What SQLite says a failed statement met, as its result code (the low byte); -1 when
// unknown. A failed commit comes without its code, with only SQLite's own words.
int sqliteCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    if (ok)
        return code;
    static const std::pair<const char *, int> words[] = {
            {"database or disk is full", sqliteFull},
            {"disk I/O error", sqliteIoError},
            {"attempt to write a readonly database", sqliteReadOnly},
            {"unable to open database file", sqliteCantOpen},
            {"access permission denied", sqlitePermission},
    };
    for (const auto &[text, known] : words) {
        if (error.databaseText().contains(QLatin1String(text)))
            return known;
    }
    return -1;
}

bool cannotWrite(int code)
{
    return code == sqliteReadOnly || code == sqliteIoError || code == sqlitePermission
           || code == sqliteCantOpen;
}

// SQLite's checkpoint on closing the last connection writes the shared-memory file: one that
// can no longer be written is closed without it (the journal stays for the next open).
void skipCheckpointOnClose(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        if (sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData()))
            sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
}

// The page size a database file's header gives; 0 when it gives none.
qint64 databasePageSize(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith("SQLite format 3"))
        return 0;
    const qint64 size = (qint64(uchar(header.at(16))) << 8) | uchar(header.at(17));
    return size == 1 ? 65536 : size;
}

// The first line of a quick_check's answer that names damage: "*** in database main ***"
// only says where the lines after it are.
QString firstFinding(const QString &answer)
{
    const QStringList lines = answer.split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QString finding = line.trimmed();
        if (!finding.isEmpty() && !finding.startsWith(QLatin1String("*** in database")))
            return finding;
    }
    return answer.trimmed();
}

// What the operator knows a stored value as ("the running order", not "runningOrder"); one
// name for each thing, however many keys hold it.
QStringList storedValueNames(const QStringList &keys)
{
    static const std::pair<QLatin1String, const char *> names[] = {
            {QLatin1String("runningOrder"), QT_TRANSLATE_NOOP("qiv::Store", "the running order")},
            {QLatin1String("serviceTemplates"), QT_TRANSLATE_NOOP("qiv::Store", "the plans")},
            {QLatin1String("mediaLibrary"), QT_TRANSLATE_NOOP("qiv::Store", "the media library")},
            {QLatin1String("mediaPlaylists"), QT_TRANSLATE_NOOP("qiv::Store", "the media library")},
            {QLatin1String("themes"), QT_TRANSLATE_NOOP("qiv::Store", "the themes")},
            {QLatin1String("activeThemeId"), QT_TRANSLATE_NOOP("qiv::Store", "the themes")},
            {QLatin1String("looks"), QT_TRANSLATE_NOOP("qiv::Store", "the looks")},
            {QLatin1String("activeLookId"), QT_TRANSLATE_NOOP("qiv::Store", "the looks")},
            {QLatin1String("stageLayouts"), QT_TRANSLATE_NOOP("qiv::Store", "the stage layouts")},
            {QLatin1String("activeStageLayoutId"),
             QT_TRANSLATE_NOOP("qiv::Store", "the stage layouts")},
            {QLatin1String("screens"), QT_TRANSLATE_NOOP("qiv::Store", "the screens and outputs")},
            {QLatin1String("outputs"), QT_TRANSLATE_NOOP("qiv::Store", "the screens and outputs")},
            {QLatin1String("lowerThirds"), QT_TRANSLATE_NOOP("qiv::Store", "the lower thirds")},
            {QLatin1String("sceneGroups"), QT_TRANSLATE_NOOP("qiv::Store", "the scene groups")},
            {QLatin1String("sermonNotes"), QT_TRANSLATE_NOOP("qiv::Store", "the notes")},
            {QLatin1String("operatorNotes"), QT_TRANSLATE_NOOP("qiv::Store", "the notes")},
    };
    static const char *const other = QT_TRANSLATE_NOOP("qiv::Store", "other settings");
    QStringList named;
    for (const QString &key : keys) {
        const auto *found = std::find_if(std::cbegin(names), std::cend(names),
                                         [&key](const auto &name) { return name.first == key; });
        const QString name = QCoreApplication::translate(
                "qiv::Store", found != std::cend(names) ? found->second : other);
        if (!named.contains(name))
            named.append(name);
    }
    return named;
}

} // namespace

// The shared-memory file ("qiv.db-shm") that SQLite maps for the journal's index: every
// statement reads and writes that mapping, and a write into the mapping of a file made
// immutable, or a read past the end of one cut short, ends the process with SIGBUS. The file
// SQLite has mapped is held open and looked at (no flag that forbids writes, no shorter than it
// has been) before each use: a file put in its place later is not the one mapped.
class Store::SharedMemoryWatch
{
public:
    explicit SharedMemoryWatch(const QString &databasePath)
        : m_path(databasePath + QLatin1String("-shm"))
    { }
    ~SharedMemoryWatch()
    {
#ifdef Q_OS_LINUX
        if (m_fd >= 0)
            ::close(m_fd);
#endif
    }
    SharedMemoryWatch(const SharedMemoryWatch &) = delete;
    SharedMemoryWatch &operator=(const SharedMemoryWatch &) = delete;

    // Once the library is open: the file SQLite has mapped, and its size.
    void take()
    {
#ifdef Q_OS_LINUX
        m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC);
#endif
        holds();
    }

    // Any thread.
    bool holds()
    {
        qint64 size = 0;
#ifdef Q_OS_LINUX
        if (m_fd < 0)
            return true; // nothing mapped
        struct stat status;
        if (::fstat(m_fd, &status) != 0)
            return false;
        int flags = 0;
        if (::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0
            && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0)
            return false;
        size = status.st_size;
#else
        QFile file(m_path);
        if (!file.exists())
            return true;
        if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
            return false;
        size = file.size();
#endif
        qint64 seen = m_seen.load();
        while (size > seen && !m_seen.compare_exchange_weak(seen, size)) { }
        return size >= seen;
    }

private:
    const QString m_path;
    std::atomic<qint64> m_seen{0};
#ifdef Q_OS_LINUX
    int m_fd = -1;
#endif
};

// Checkpoints the journal on a thread of its own through a connection of its own, at most a
// second after a write: every commit is already in the journal file when the write returns, so
// a killed process loses nothing; the checkpoint syncs the journal to disk (a power cut loses
// at most the last second) and copies it into the database, off the writer's thread.
class Store::Checkpointer
{
public:
    Checkpointer(const QString &databasePath, const Clock &clock,
                 std::shared_ptr<SharedMemoryWatch> sharedMemory)
        : m_databasePath(databasePath)
        , m_clock(clock)
        , m_sharedMemory(std::move(sharedMemory))
    {
        m_thread.reset(QThread::create([this] { run(); }));
        m_thread->setObjectName(QStringLiteral("qiv-store-checkpoint"));
        m_thread->start();
    }

    ~Checkpointer()
    {
        {
            QMutexLocker locker(&m_mutex);
            m_stopping = true;
            m_wake.wakeAll();
        }
        m_thread->wait();
    }

    void wrote()
    {
        QMutexLocker locker(&m_mutex);
        if (!m_due) {
            m_due = true;
            m_wake.wakeAll();
        }
    }

private:
    void run()
    {
        const QString name = QLatin1String("qiv-store-checkpoint-") + shortUuid();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            // Never creates the file: one moved away meanwhile is not made anew here.
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
            db.setDatabaseName(QUrl::fromLocalFile(m_databasePath).toString(QUrl::FullyEncoded)
                               + QLatin1String("?mode=rw"));
            if (!db.open())
                qWarning("store: the checkpointer could not open the library (%s)",
                         qPrintable(db.lastError().text()));
            // The saving connection checkpoints when it closes, as the last one.
            skipCheckpointOnClose(db);
            QMutexLocker locker(&m_mutex);
            for (;;) {
                while (!m_due && !m_stopping)
                    m_wake.wait(&m_mutex);
                if (m_stopping)
                    break;
                pause(checkpointDelayMs);
                if (m_stopping)
                    break; // closing the last connection checkpoints
                m_due = false;
                // Until the whole journal is in the database: then the next write starts the
                // journal over instead of growing it while saves keep coming. While saves keep
                // coming, each pass copies and syncs what they added since the one before, so
                // the saving connection's own checkpoint (past 1 GB) finds little left to sync
                // or copy; only passes that change nothing (a reader holding the journal) are
                // counted against the limit.
                bool done = false;
                Progress last;
                for (int idle = 0; idle < maxPasses && !m_stopping && !done;) {
                    locker.unlock();
                    const Progress now = usable(db) ? checkpoint(db) : Progress{};
                    done = now.done;
                    locker.relock();
                    idle = now.frames == last.frames && now.copied == last.copied ? idle + 1 : 0;
                    last = now;
                    if (!done)
                        pause(passDelayMs);
                }
                // The saving connection never cuts the journal back (that truncation, on the
                // caller's thread, took 100 ms on a busy disk); it is cut here once a burst of
                // saves is over and all of it is in the database. A save meanwhile waits for
                // the truncation, so it waits for a second without saves first: a pause of a
                // few passes inside a burst (an import's last save after its last song) is not
                // its end.
                const auto grown = [this] {
                    return QFileInfo(m_databasePath + QLatin1String("-wal")).size() > journalLimit;
                };
                if (done && !m_due && !m_stopping && db.isOpen() && grown())
                    pause(checkpointDelayMs);
                if (done && !m_due && !m_stopping && db.isOpen() && grown()) {
                    locker.unlock();
                    if (!usable(db)) {
                        locker.relock();
                        continue;
                    }
                    QSqlQuery query(db);
                    if (!query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")))
                        qWarning("store: the journal was not cut back (%s)",
                                 qPrintable(query.lastError().text()));
                    query.finish();
                    locker.relock();
                }
            }
            locker.unlock();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    // Waits ms on the store's clock or until woken (a write, the stop), with m_mutex held; looks
    // at the clock at least every 50 ms, so that a clock moved by hand is followed.
    void pause(int ms)
    {
        const qint64 until = m_clock.monotonicMs() + ms;
        for (qint64 left = ms; left > 0; left = until - m_clock.monotonicMs()) {
            if (m_wake.wait(&m_mutex, QDeadlineTimer(std::min<qint64>(left, 50))))
                return;
        }
    }

    // Once the shared-memory file stops holding, the connection is never used again: the store
    // opens the library anew without it at its next save.
    bool usable(const QSqlDatabase &db)
    {
        if (!m_abandoned && db.isOpen() && !m_sharedMemory->holds()) {
            qWarning("store: the journal's index can no longer be written; no more checkpoints");
            m_abandoned = true;
        }
        return !m_abandoned && db.isOpen();
    }

    struct Progress
    {
        bool done = true; // every frame of the journal is in the database
        int frames = -1;
        int copied = -1;
    };

    static Progress checkpoint(const QSqlDatabase &db)
    {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)")) || !query.next()) {
            qWarning("store: checkpoint failed (%s)", qPrintable(query.lastError().text()));
            return {};
        }
        // busy, frames in the journal, frames copied
        const int frames = query.value(1).toInt();
        const int copied = query.value(2).toInt();
        return {frames <= copied, frames, copied};
    }

    static constexpr int checkpointDelayMs = 1000;
    static constexpr qint64 journalLimit = 8 << 20;
    static constexpr int maxPasses = 50;
    static constexpr int passDelayMs = 20;
    const QString m_databasePath;
    const Clock &m_clock;
    const std::shared_ptr<SharedMemoryWatch> m_sharedMemory;
    bool m_abandoned = false; // the checkpointer's thread only
    std::unique_ptr<QThread> m_thread;
    QMutex m_mutex;
    QWaitCondition m_wake;
    bool m_due = false;
    bool m_stopping = false;
};

QString databasePath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QLatin1String("/.qiv-vavozarar");
    QDir().mkpath(folder);
    return folder + QLatin1String("/qiv.db");
}

bool quickCheck(const QString &path, QString *error)
{
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    if (!QFileInfo::exists(path))
        return fail(QStringLiteral("missing"));
    const QString name = QLatin1String("qiv-check-") + shortUuid();
    bool ok = false;
    QString text;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            text = db.lastError().text();
        } else {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
                text = query.lastError().text();
            } else {
                text = query.value(0).toString();
                ok = text == QLatin1String("ok");
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok || fail(text);
}

Store::Store(const QString &databasePath, const BackupPolicy &policy, Clock &clock)
    : m_databasePath(databasePath)
    , m_policy(policy)
    , m_clock(&clock)
{ }

Store::~Store()
{
    StoreHealth::instance().resetHooks(this);
    close();
    if (!m_unsaved.isEmpty()) {
        qWarning("store: %lld change(s) were never written and are lost: %s",
                 qlonglong(m_unsaved.size()),
                 qPrintable(unsavedNames().join(QLatin1String(", "))));
        m_unsaved.clear();
        m_unsavedOrder.clear();
        reportUnsaved();
    }
}

QDateTime Store::now() const
{
    return m_clock->wallNow();
}

QSqlDatabase Store::connection() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

bool Store::holdsLock() const
{
    return m_lock && m_lock->isLocked();
}

bool Store::lockedByAnotherCopy() const
{
    return m_lockedOut && m_lock && m_lock->error() == QLockFile::LockFailedError
           && lockHolderRuns(m_lock.get());
}

bool Store::takeLock()
{
    if (holdsLock())
        return true;
    m_lock = std::make_unique<QLockFile>(m_databasePath + QLatin1String(".lock"));
    // A lock is stale only when its process is gone, however long a live owner has held it.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    qint64 pid = 0;
    QString host;
    QString app;
    // A lock file that names no process was left by one killed while it was creating it:
    // Qt removes it only when no process holds its native lock, and then it is ours.
    if (!m_lock->getLockInfo(&pid, &host, &app) && m_lock->removeStaleLockFile()
        && m_lock->tryLock(0))
        return true;
    if (m_lock->getLockInfo(&pid, &host, &app))
        qWarning("store: the library is locked by process %lld on %s", pid, qPrintable(host));
    else
        qWarning("store: the library's lock file %s could not be taken",
                 qPrintable(m_lock->fileName()));
    return false;
}

void Store::registerHealthHooks()
{
    StoreHealth::Hooks hooks;
    hooks.currentQuarantine = [this] { return StoreSafety::readQuarantine(m_policy); };
    hooks.backupNow = [this] { return backupNow(); };
    hooks.restoreLatestBackup = [this] { return restoreLatestBackup(); };
    hooks.dismissQuarantine = [this] {
        if (!takeLock()) {
            report(StoreHealth::Kind::SavingPaused, lockedOutText(m_lock.get()));
            return;
        }
        StoreSafety::dismissQuarantine(m_policy);
        if (!m_open)
            open();
        else if (writeBlocker().isEmpty())
            report(StoreHealth::Kind::SavingResumed, QString());
    };
    hooks.backupsFolder = [this] { return StoreSafety::backupsFolder(m_policy); };
    StoreHealth::instance().installHooks(this, std::move(hooks));
}

bool Store::open()
{
    close();
    registerHealthHooks();
    m_lockedOut = false;
    const bool locked = takeLock();
    const QFileInfo file(m_databasePath);
    const bool exists = file.exists();
    if (StoreSafety::isQuarantinePending(m_policy) && !exists) {
        report(StoreHealth::Kind::Quarantined, StoreSafety::readQuarantine(m_policy).reason);
        return false;
    }
    if (!locked)
        return openShared(exists && file.size() > 0);

    keepDamagedJournal();
    // A shared-memory file that cannot be written would be mapped by SQLite and fault (SIGBUS)
    // at the first save: without it the journal's index stays in this connection's memory. A
    // database or journal that cannot be written fails its saves with an error instead.
    {
        QFile shm(m_databasePath + QLatin1String("-shm"));
        m_exclusive = shm.exists() && !shm.open(QIODevice::ReadWrite);
    }
    m_reopenToWrite = false;
    if (m_exclusive)
        qWarning("store: %s-shm cannot be written; no shared memory is used",
                 qPrintable(m_databasePath));
    m_sharedMemory = m_exclusive ? nullptr : std::make_shared<SharedMemoryWatch>(m_databasePath);

    m_connectionName = QLatin1String("qiv-store-") + shortUuid();
    const QString couldNotOpen = QStringLiteral("The library database could not be opened (%1)");
    const QString damaged = QStringLiteral("The library database is damaged (%1)");
    QSqlError error;
    QString reasonFormat;
    QString answer = QStringLiteral("ok");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(m_databasePath);
        if (!db.open()) {
            error = db.lastError();
            reasonFormat = couldNotOpen;
        } else if (m_exclusive
                   && !QSqlQuery(db).exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"))) {
            error = db.lastError();
            reasonFormat = couldNotOpen;
        } else if (exists && file.size() > 0) {
            // The probe runs on the read-write connection, so that SQLite first rolls back a
            // journal left by a power cut instead of the probe taking it for damage.
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
                error = query.lastError();
                reasonFormat = damaged;
            } else {
                answer = query.value(0).toString();
            }
        }
        if (reasonFormat.isEmpty() && answer == QLatin1String("ok"))
            useWriteAheadJournal(db, m_exclusive);
        for (const QLatin1String statement :
             {QLatin1String("CREATE TABLE IF NOT EXISTS songs (id TEXT PRIMARY KEY, rev INTEGER, "
                            "json TEXT)"),
              QLatin1String("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, json TEXT)")}) {
            if (!reasonFormat.isEmpty() || answer != QLatin1String("ok"))
                break;
            QSqlQuery query(db);
            if (!query.exec(statement)) {
                error = query.lastError();
                reasonFormat = couldNotOpen;
            }
        }
    }
    if (!reasonFormat.isEmpty())
        return failOpen(error, reasonFormat);
    if (answer != QLatin1String("ok")) {
        close();
        // The probe's first finding names the damage; the rest of its lines go to the log.
        qWarning("store: the library database is damaged:\n%s", qPrintable(answer));
        const QString reason = damaged.arg(firstFinding(answer));
        report(StoreHealth::Kind::Quarantined,
               StoreSafety::quarantineDatabase(m_policy, reason, now()).reason);
        return false;
    }

    m_open = true;
    // SQLite has mapped the shared-memory file by now: its size is where it may not shrink to.
    if (m_sharedMemory)
        m_sharedMemory->take();
    if (StoreSafety::isQuarantinePending(m_policy)) {
        report(StoreHealth::Kind::Quarantined, StoreSafety::readQuarantine(m_policy).reason);
    } else {
        if (!m_readOnly)
            report(StoreHealth::Kind::SavingResumed, QString());
        backupNow();
        // What was kept while the library could not be written (another copy held it, or a
        // set-aside library was dismissed) goes into the file now.
        writeUnsaved();
    }
    return true;
}

bool Store::filesWritable() const
{
    bool writable = true;
    for (const QLatin1String suffix :
         {QLatin1String(""), QLatin1String("-wal"), QLatin1String("-shm")}) {
        QFile side(m_databasePath + suffix);
        if (side.exists() && !side.open(QIODevice::ReadWrite))
            writable = false;
    }
    return writable;
}

void Store::keepDamagedJournal()
{
    const QString journal = m_databasePath + QLatin1String("-wal");
    QFile file(journal);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return;
    const QByteArray wal = file.readAll();
    const JournalTail tail = readJournalTail(wal, databasePageSize(m_databasePath));
    if (tail.state == JournalTail::State::Applied)
        return;
    const LostSaves saves = savesLostInJournal(m_databasePath, wal, tail);
    // The frames of a write that failed, and was never taken as saved, are no loss.
    if (tail.state == JournalTail::State::Unfinished && saves.known && saves.isEmpty()) {
        qInfo("store: the journal ends in a write that never finished; the library lacks "
              "nothing it held");
        return;
    }
    QStringList lost;
    for (const QString &title : saves.songTitles)
        lost.append(quoted(title));
    lost += storedValueNames(saves.valueKeys);
    const QFileInfo info(m_databasePath);
    const QString copy = StoreSafety::uniqueBackupPath(
            info.absolutePath(),
            info.fileName() + QLatin1String("-wal.") + StoreSafety::backupTimestamp(now()),
            QStringLiteral("kept"));
    if (!QFile::copy(journal, copy)) {
        qWarning("store: the journal %s could not be copied to %s", qPrintable(journal),
                 qPrintable(copy));
        return;
    }
    const QString where = QDir::toNativeSeparators(copy);
    QString text;
    if (tail.state == JournalTail::State::Unfinished)
        text = QCoreApplication::translate(
                       "qiv::Store", "The last saves before QIV Vavozarar stopped did not reach "
                                     "the library: %1 are not in it as they were last saved. A "
                                     "copy of the journal that held them is kept at %2.")
                       .arg(namedList(lost), where);
    else if (!lost.isEmpty())
        text = QCoreApplication::translate(
                       "qiv::Store",
                       "The library's journal was damaged, so the last saves it held (of %1) "
                       "could not be read back; a copy of it is kept at %2.")
                       .arg(namedList(lost), where);
    else
        text = QCoreApplication::translate(
                       "qiv::Store", "The library's journal was damaged, so the last saves it "
                                     "held could not be read back; a copy of it is kept at %1.")
                       .arg(where);
    qWarning("store: %s", qPrintable(text));
    StoreHealth::instance().setKeptJournal(copy, text);
    report(StoreHealth::Kind::JournalKeptAside, text);
}

// A write that failed leaves its frames in the journal after the last commit. SQLite ignores
// them, but the next start would find a write that never finished (and its changes were told
// lost when they were given up): with no connection open, they are cut off.
void Store::cutUnfinishedWrite()
{
    if (!std::exchange(m_writeFailed, false) || !holdsLock())
        return;
    QFile file(m_databasePath + QLatin1String("-wal"));
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return;
    const JournalTail tail = readJournalTail(file.readAll());
    if (tail.state == JournalTail::State::Unreadable || tail.applied == 0
        || file.size() <= tail.applied)
        return;
    if (file.resize(tail.applied))
        qInfo("store: the frames of a failed write were cut off the journal");
}

// Without the lock the library belongs to another process: read it, never change it.
bool Store::openShared(bool hasFile)
{
    report(StoreHealth::Kind::SavingPaused, lockedOutText(m_lock.get()));
    m_lockedOut = true;
    scheduleRetry();
    if (!hasFile)
        return false;
    const QFileInfo info(m_databasePath);
    m_connectionName = QLatin1String("qiv-store-") + shortUuid();
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        const auto probe = [&db, &error] {
            if (db.open()) {
                QSqlQuery query(db);
                if (query.exec(QStringLiteral("PRAGMA quick_check")) && query.next())
                    error = query.value(0).toString();
                else
                    error = query.lastError().text();
            } else {
                error = db.lastError().text();
            }
        };
        db.setDatabaseName(m_databasePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        probe();
        // In a folder that cannot be written SQLite cannot make the journal's side files it
        // needs to read: read the file as it stands.
        if (error != QLatin1String("ok") && !QFileInfo(info.absolutePath()).isWritable()) {
            db.close();
            db.setDatabaseName(QUrl::fromLocalFile(m_databasePath).toString(QUrl::FullyEncoded)
                               + QLatin1String("?immutable=1"));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
            probe();
        }
    }
    if (error != QLatin1String("ok")) {
        qWarning("store: the shared library could not be read (%s)", qPrintable(error));
        close();
        return false;
    }
    m_open = true;
    return true;
}

// Damage reported by SQLite sets the file aside; any other error leaves it where it is.
bool Store::failOpen(const QSqlError &error, const QString &damagedFormat)
{
    const bool damaged = isDamage(error);
    const QString reason
            = (damaged ? damagedFormat
                       : QStringLiteral("The library database could not be opened (%1)"))
                      .arg(error.text());
    close();
    qWarning("store: %s", qPrintable(reason));
    if (damaged) {
        report(StoreHealth::Kind::Quarantined,
               StoreSafety::quarantineDatabase(m_policy, reason, now()).reason);
    } else {
        report(StoreHealth::Kind::SavingPaused, reason);
    }
    return false;
}

void Store::close()
{
    m_checkpointer.reset();
    m_putValue.reset();
    m_putSong.reset();
    m_deleteSong.reset();
    m_storedValues.clear();
    m_cueTexts.clear();
    m_cueTextAt.clear();
    m_keptOrderText.clear();
    if (m_connectionName.isEmpty())
        return;
    {
        QSqlDatabase db = connection();
        if (db.isValid()) {
            if (!m_exclusive && m_sharedMemory && !m_sharedMemory->holds())
                skipCheckpointOnClose(db);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    m_connectionName.clear();
    m_open = false;
    cutUnfinishedWrite();
}

QString Store::writeBlocker() const
{
    if (!holdsLock())
        return lockedOutText(m_lock.get());
    if (m_readOnly)
        return QCoreApplication::translate(
                "qiv::Store", "A backup was restored; changes are not saved until QIV Vavozarar "
                              "is restarted.");
    if (!m_open)
        return QCoreApplication::translate("qiv::Store",
                                           "The library is not open; changes are not being saved.");
    if (StoreSafety::isQuarantinePending(m_policy))
        return QCoreApplication::translate(
                "qiv::Store", "The library is set aside; changes are not being saved.");
    return {};
}

bool Store::writeGuard()
{
    const QString blocker = writeBlocker();
    if (!blocker.isEmpty()) {
        report(StoreHealth::Kind::SavingPaused, blocker);
        return false;
    }
    if (sharedMemoryHolds())
        return true;
    // The change that met it waits for the next try, on the connection opened anew.
    report(StoreHealth::Kind::WriteFailed,
           QCoreApplication::translate(
                   "qiv::Store", "The library's journal index %1 can no longer be written, so "
                                 "the last change waits to be saved; the library goes on "
                                 "without that file.")
                   .arg(QDir::toNativeSeparators(m_databasePath + QLatin1String("-shm"))));
    return false;
}

bool Store::sharedMemoryHolds()
{
    if (!m_open || m_exclusive || m_lockedOut || !m_sharedMemory || m_sharedMemory->holds())
        return true;
    qWarning("store: %s-shm can no longer be written; the library is opened again without it",
             qPrintable(m_databasePath));
    open();
    return false;
}

QString Store::unsavedSlot(Unsaved::Kind kind, const QString &name)
{
    return (kind == Unsaved::Kind::Value ? QLatin1String("kv:") : QLatin1String("song:")) + name;
}

bool Store::isSongUnsaved(const QString &id) const
{
    return m_unsaved.contains(unsavedSlot(Unsaved::Kind::Song, id));
}

bool Store::isValueUnsaved(const QString &key) const
{
    return m_unsaved.contains(unsavedSlot(Unsaved::Kind::Value, key));
}

QStringList Store::unsavedNames() const
{
    QStringList names;
    QStringList keys;
    for (const QString &slot : m_unsavedOrder) {
        const Unsaved &change = m_unsaved[slot];
        if (change.kind == Unsaved::Kind::Value)
            keys.append(change.name);
        else
            names.append(quoted(change.title.isEmpty() ? change.name : change.title));
    }
    return names + storedValueNames(keys);
}

void Store::setWrittenListener(std::function<void(const QStringList &)> listener)
{
    m_writtenListener = std::move(listener);
}

QSqlQuery &Store::statement(std::unique_ptr<QSqlQuery> &slot, const QString &sql)
{
    if (!slot) {
        slot = std::make_unique<QSqlQuery>(connection());
        slot->prepare(sql);
    }
    return *slot;
}

bool Store::writeChange(const Unsaved &change, QSqlError *error)
{
    QSqlQuery *query = nullptr;
    switch (change.kind) {
    case Unsaved::Kind::Value:
        // The bytes are stored as text as they are: no conversion to UTF-16 and back on the
        // caller's thread for a large collection.
        query = &statement(m_putValue, QStringLiteral("INSERT INTO kv(key,json) VALUES(?,CAST(? "
                                                      "AS TEXT)) ON CONFLICT(key) DO UPDATE SET "
                                                      "json=excluded.json"));
        query->bindValue(0, change.name);
        query->bindValue(1, change.text);
        break;
    case Unsaved::Kind::Song:
        query = &statement(m_putSong, QStringLiteral("INSERT INTO songs(id,rev,json) VALUES(?,?,"
                                                     "CAST(? AS TEXT)) ON CONFLICT(id) DO UPDATE "
                                                     "SET rev=excluded.rev, json=excluded.json"));
        query->bindValue(0, change.name);
        query->bindValue(1, change.rev);
        query->bindValue(2, change.text);
        break;
    case Unsaved::Kind::SongDeleted:
        query = &statement(m_deleteSong, QStringLiteral("DELETE FROM songs WHERE id=?"));
        query->bindValue(0, change.name);
        break;
    }
    const bool ok = query->exec();
    if (!ok && error)
        *error = query->lastError();
    query->finish();
    // A statement holds its values until it runs again: a long text goes with the statement
    // rather than wait in memory for the next save.
    if (change.text.size() >= releasedTextSize)
        (change.kind == Unsaved::Kind::Value ? m_putValue : m_putSong).reset();
    return ok;
}

// Written at once when nothing waits; otherwise it joins the changes that wait and all of
// them are tried together, so a later save never lands while an earlier one is missing.
void Store::save(Unsaved change)
{
    if (!writeGuard()) {
        keepUnsaved(std::move(change));
        return;
    }
    if (!m_unsaved.isEmpty()) {
        keepUnsaved(std::move(change));
        writeUnsaved();
        return;
    }
    QSqlError error;
    if (writeChange(change, &error)) {
        if (change.kind == Unsaved::Kind::Value)
            m_storedValues.insert(change.name, change.text);
        wroteToFile();
        return;
    }
    keepUnsaved(std::move(change));
    writeFailed(error);
}

void Store::keepUnsaved(Unsaved change)
{
    const QString slot = unsavedSlot(change.kind == Unsaved::Kind::Value ? Unsaved::Kind::Value
                                                                         : Unsaved::Kind::Song,
                                     change.name);
    if (change.kind == Unsaved::Kind::Value)
        m_storedValues.remove(change.name);
    const auto kept = m_unsaved.find(slot);
    if (kept == m_unsaved.end()) {
        m_unsavedOrder.append(slot);
        m_unsaved.insert(slot, std::move(change));
    } else {
        if (change.title.isEmpty())
            change.title = kept->title;
        *kept = std::move(change);
    }
    reportUnsaved();
    scheduleRetry();
}

bool Store::writeUnsaved()
{
    if (m_unsaved.isEmpty())
        return true;
    if (!writeGuard())
        return false;
    QSqlError error;
    qsizetype written = writeTogether(&error) ? m_unsavedOrder.size() : 0;
    // More waits than the disk has room for: what fits goes in, in the order of the changes,
    // so that nothing lands ahead of a change still missing.
    if (written == 0 && sqliteCode(error) == sqliteFull)
        written = writeInOrder(&error);
    if (written > 0)
        forgetWritten(written);
    if (!m_unsaved.isEmpty()) {
        writeFailed(error);
        scheduleRetry();
        return false;
    }
    return true;
}

bool Store::writeTogether(QSqlError *error)
{
    QSqlDatabase db = connection();
    bool ok = db.transaction();
    if (!ok)
        *error = db.lastError();
    for (qsizetype i = 0; ok && i < m_unsavedOrder.size(); ++i)
        ok = writeChange(m_unsaved[m_unsavedOrder.at(i)], error);
    if (ok && !db.commit()) {
        ok = false;
        *error = db.lastError();
    }
    if (!ok)
        db.rollback();
    return ok;
}

qsizetype Store::writeInOrder(QSqlError *error)
{
    qsizetype written = 0;
    while (written < m_unsavedOrder.size()
           && writeChange(m_unsaved[m_unsavedOrder.at(written)], error))
        ++written;
    return written;
}

void Store::forgetWritten(qsizetype count)
{
    QStringList songIds;
    for (qsizetype i = 0; i < count; ++i) {
        const Unsaved change = m_unsaved.take(m_unsavedOrder.at(i));
        if (change.kind == Unsaved::Kind::Value)
            m_storedValues.insert(change.name, change.text);
        else
            songIds.append(change.name);
    }
    m_unsavedOrder.remove(0, count);
    // Something went in: the next try comes soon again, as the space may let more in.
    m_retryDelayMs = 0;
    if (m_retryTimer && m_unsaved.isEmpty())
        m_retryTimer->stop();
    reportUnsaved();
    wroteToFile();
    if (m_writtenListener && !songIds.isEmpty())
        m_writtenListener(songIds);
}

void Store::writeFailed(const QSqlError &error)
{
    m_writeFailed = true;
    const int code = sqliteCode(error);
    // SQLite's own words say it; Qt's "Unable to fetch row" or "Unable to commit transaction"
    // adds nothing for the operator.
    const QString sqliteText = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    QString text;
    if (code == sqliteFull)
        text = QCoreApplication::translate("qiv::Store",
                                           "The disk that holds the library is full (%1)")
                       .arg(sqliteText);
    else if (cannotWrite(code))
        text = QCoreApplication::translate("qiv::Store",
                                           "The library file cannot be written (%1)")
                       .arg(sqliteText);
    else
        text = QCoreApplication::translate("qiv::Store",
                                           "Changes could not be written to the library (%1)")
                       .arg(sqliteText);
    // Told once per text: the retries of a full disk would repeat it every few seconds.
    if (text != StoreHealth::instance().lastError())
        qWarning("store: write failed (%s; code %s)", qPrintable(text),
                 qPrintable(error.nativeErrorCode()));
    m_reopenToWrite = cannotWrite(code);
    report(StoreHealth::Kind::WriteFailed, text);
}

// The banner's failure stands until nothing waits to be written.
void Store::wroteToFile()
{
    if (m_unsaved.isEmpty())
        report(StoreHealth::Kind::WriteRecovered, QString());
    if (m_exclusive)
        return;
    if (!m_checkpointer)
        m_checkpointer = std::make_unique<Checkpointer>(m_databasePath, *m_clock, m_sharedMemory);
    m_checkpointer->wrote();
}

void Store::reportUnsaved() const
{
    report(StoreHealth::Kind::Unsaved, QString::number(m_unsavedOrder.size()));
}

// A timer, not a loop: 1 s after the first failure, then twice as long each time, up to 15 s.
// While another copy holds the library the same timer looks for the lock to come free.
void Store::scheduleRetry()
{
    if ((m_unsaved.isEmpty() && !m_lockedOut) || !QCoreApplication::instance())
        return;
    if (!m_retryTimer) {
        m_retryTimer = std::make_unique<ClockTimer>(*m_clock);
        m_retryTimer->setSingleShot(true);
        m_retryTimer->callOnTimeout([this] { retry(); });
    }
    if (m_retryTimer->isActive())
        return;
    m_retryDelayMs = m_retryDelayMs == 0 ? firstRetryMs : qMin(2 * m_retryDelayMs, lastRetryMs);
    m_retryTimer->start(m_retryDelayMs);
}

void Store::retry()
{
    if (m_lockedOut) {
        if (!takeLock()) {
            scheduleRetry();
            return;
        }
        qInfo("store: the other copy has let go of the library; taking it over");
        open();
        return;
    }
    // Set aside, restored or closed: saving resumes through the banner's actions.
    if (!writeBlocker().isEmpty())
        return;
    // SQLite opened a file it could not write read-only, and keeps it so: once the files can
    // be written again, the library is opened anew (which writes what waits).
    if (m_reopenToWrite) {
        if (!filesWritable()) {
            scheduleRetry();
            return;
        }
        open();
        return;
    }
    writeUnsaved();
}

void Store::putJson(const QString &key, const QString &text)
{
    putJsonUtf8(key, text.toUtf8());
}

// A value equal to what the file holds under its key already (a plan edit that left the
// service templates as they were) is not written again.
void Store::putJsonUtf8(const QString &key, const QByteArray &text)
{
    const auto stored = m_storedValues.constFind(key);
    if (stored != m_storedValues.cend() && *stored == text && !isValueUnsaved(key))
        return;
    save(Unsaved{Unsaved::Kind::Value, key, 0, text, {}});
}

void Store::saveSongRow(const QString &id, qint32 rev, const QByteArray &json,
                        const QString &title)
{
    save(Unsaved{Unsaved::Kind::Song, id, rev, json, title});
}

void Store::deleteSong(const QString &id)
{
    save(Unsaved{Unsaved::Kind::SongDeleted, id, 0, {}, {}});
}

QString Store::readJsonText(const QString &key)
{
    sharedMemoryHolds();
    if (!m_open)
        return {};
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("SELECT json FROM kv WHERE key=?"));
    query.addBindValue(key);
    if (!query.exec() || !query.next())
        return {};
    return query.value(0).toString();
}

QJsonDocument Store::getJsonDocument(const QString &key)
{
    const QString text = readJsonText(key);
    QJsonDocument document;
    if (!text.isEmpty())
        parseJson(key, text, document);
    return document;
}

QString Store::getJson(const QString &key)
{
    const QString text = readJsonText(key);
    if (text.isEmpty())
        return {};
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(u'[') || trimmed.startsWith(u'{')) {
        QJsonDocument document;
        if (!parseJson(key, text, document))
            return {};
    }
    return text;
}

bool Store::parseJson(const QString &label, const QString &text, QJsonDocument &document)
{
    QJsonParseError error;
    const QByteArray bytes = text.toUtf8();
    document = QJsonDocument::fromJson(bytes, &error);
    if (error.error == QJsonParseError::NoError)
        return true;
    document = QJsonDocument();
    const QString reason
            = QStringLiteral("Saved %1 could not be read (%2)").arg(label, error.errorString());
    qWarning("store: %s", qPrintable(reason));
    // Only the process that holds the library sets values aside.
    if (holdsLock())
        StoreSafety::quarantineUnreadableValue(m_policy, label, bytes, reason, now());
    report(StoreHealth::Kind::Quarantined, reason);
    return false;
}

void Store::saveSong(const LibraryEntry &entry)
{
    saveSongRow(entry.id, entry.rev, songText(entry), entry.title);
}

QList<LibraryEntry> Store::loadLibraryEntries()
{
    QList<LibraryEntry> entries;
    if (!m_open)
        return entries;
    // The songs come in the order of their JSON text as SQLite compares it (its UTF-8 bytes);
    // SQLite's own sorter would spill megabytes of rows to disk. The rows are read and parsed
    // a batch at a time, so that the library's text and its parsed songs are never both whole;
    // each song keeps its text's first bytes, which give the order (the whole texts are read
    // again only where those tie). The parsed songs are put in that order where they stand.
    constexpr qsizetype prefixBytes = 192;
    constexpr qsizetype batchSize = 512;
    struct Key
    {
        qint64 rowid = 0;
        QByteArray prefix;
    };
    QList<Key> keys; // one for each song of entries
    {
        QSqlQuery count(connection());
        if (count.exec(QStringLiteral("SELECT count(*) FROM songs")) && count.next()) {
            const qsizetype rows = count.value(0).toLongLong();
            entries.reserve(rows);
            keys.reserve(rows);
        }
        QSqlQuery query(connection());
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT rowid, id, CAST(json AS BLOB) FROM songs")))
            return entries;
        struct Row
        {
            qint64 rowid = 0;
            QString id;
            QByteArray text;
            std::optional<LibraryEntry> entry;
        };
        QList<Row> rows;
        rows.reserve(batchSize);
        const auto parseBatch = [&] {
            Row *const batch = rows.data();
            // Rows are parsed in parallel; an unreadable one is set aside here, on the
            // caller's thread.
            parallelFor(rows.size(), [batch](qsizetype i) {
                QJsonParseError error;
                const QJsonDocument document = QJsonDocument::fromJson(batch[i].text, &error);
                if (error.error == QJsonParseError::NoError)
                    batch[i].entry = libraryEntryFromJson(document.object());
            });
            for (Row &row : rows) {
                QJsonDocument document;
                if (!row.entry
                    && parseJson(QLatin1String("song-") + row.id, QString::fromUtf8(row.text),
                                 document))
                    row.entry = libraryEntryFromJson(document.object());
                if (!row.entry)
                    continue;
                keys.append({row.rowid, row.text.left(prefixBytes)});
                entries.append(std::move(*row.entry));
            }
            rows.clear();
        };
        while (query.next()) {
            rows.append({query.value(0).toLongLong(), query.value(1).toString(),
                         query.value(2).toByteArray(), std::nullopt});
            if (rows.size() == batchSize)
                parseBatch();
        }
        parseBatch();
    }
    // The order is sorted as positions.
    QList<qsizetype> order(keys.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    const auto byPrefix = [&](qsizetype a, qsizetype b) {
        return keys.at(a).prefix < keys.at(b).prefix;
    };
    std::sort(order.begin(), order.end(), byPrefix);
    // Texts whose first bytes tie are put in order by the whole of them.
    for (qsizetype from = 0; from < order.size();) {
        const QByteArray &prefix = keys.at(order.at(from)).prefix;
        qsizetype to = from + 1;
        while (to < order.size() && keys.at(order.at(to)).prefix == prefix)
            ++to;
        if (to - from > 1 && prefix.size() >= prefixBytes) {
            QString list;
            for (qsizetype i = from; i < to; ++i) {
                if (i > from)
                    list += u',';
                list += QString::number(keys.at(order.at(i)).rowid);
            }
            QHash<qint64, QByteArray> texts;
            QSqlQuery query(connection());
            query.setForwardOnly(true);
            if (query.exec(QStringLiteral("SELECT rowid, CAST(json AS BLOB) FROM songs "
                                          "WHERE rowid IN (%1)")
                                   .arg(list))) {
                while (query.next())
                    texts.insert(query.value(0).toLongLong(), query.value(1).toByteArray());
            }
            std::sort(order.begin() + from, order.begin() + to, [&](qsizetype a, qsizetype b) {
                return texts.value(keys.at(a).rowid) < texts.value(keys.at(b).rowid);
            });
        }
        from = to;
    }
    keys = QList<Key>();
    // Each song moves once, along the cycles of the order: position i takes the song at
    // order[i].
    std::vector<bool> placed(size_t(order.size()), false);
    for (qsizetype i = 0; i < order.size(); ++i) {
        if (placed[size_t(i)] || order.at(i) == i)
            continue;
        LibraryEntry first = std::move(entries[i]);
        qsizetype at = i;
        while (true) {
            placed[size_t(at)] = true;
            const qsizetype from = order.at(at);
            if (from == i) {
                entries[at] = std::move(first);
                break;
            }
            entries[at] = std::move(entries[from]);
            at = from;
        }
    }
    // The texts and the parsers' documents are gone: their memory goes back to the system.
    if (entries.size() >= batchSize)
        malloc_trim(0);
    return entries;
}

// A plan edit changes a cue or two: the text of a cue equal to one saved before is taken over
// (equal cues share their data with the saved copies, so comparing them is cheap).
void Store::saveRunningOrder(const QList<Cue> &cues)
{
    QList<QByteArray> texts(cues.size());
    QList<qsizetype> changed;
    // The record keeps the order of the cues saved or prepared: a cue is looked for first where
    // its neighbour before it was found, and by its id only where the order differs there.
    qsizetype shift = 0;
    for (qsizetype i = 0; i < cues.size(); ++i) {
        const Cue &cue = cues.at(i);
        const CueText *kept = nullptr;
        const qsizetype guess = i + shift;
        if (guess >= 0 && guess < m_cueTexts.size() && m_cueTexts.at(guess).cue.id == cue.id) {
            kept = &m_cueTexts.at(guess);
        } else if (const auto at = m_cueTextAt.constFind(cue.id); at != m_cueTextAt.cend()) {
            kept = &m_cueTexts.at(*at);
            shift = *at - i;
        }
        if (kept && !kept->text.isEmpty() && kept->cue == cue)
            texts[i] = kept->text;
        else
            changed.append(i);
    }
    QByteArray *out = texts.data();
    parallelFor(changed.size(), [&](qsizetype k) {
        const qsizetype i = changed.at(k);
        out[i] = cueText(cues.at(i));
    });
    // Only the changed cues' entries are renewed; the whole record is made anew, in the order's
    // order, only once it holds cues no longer in the order.
    for (const qsizetype i : std::as_const(changed))
        keepCueText(cues.at(i), texts.at(i));
    if (m_cueTexts.size() > cues.size()) {
        m_cueTexts.clear();
        m_cueTextAt.clear();
        m_cueTexts.reserve(cues.size());
        m_cueTextAt.reserve(cues.size());
        for (qsizetype i = 0; i < cues.size(); ++i)
            keepCueText(cues.at(i), texts.at(i));
    }
    const QByteArray order = jsonArray(texts);
    // The kept texts of the order's cues become views into the order's text, kept once for all
    // of them; a view into the text before that is not renewed here is dropped.
    qsizetype at = 1;
    for (qsizetype i = 0; i < cues.size(); ++i) {
        const QByteArray &text = texts.at(i);
        if (const auto entry = m_cueTextAt.constFind(cues.at(i).id); entry != m_cueTextAt.cend()) {
            QByteArray &kept = m_cueTexts[*entry].text;
            if (kept.constData() == text.constData() && kept.size() == text.size())
                kept = QByteArray::fromRawData(order.constData() + at, text.size());
        }
        at += text.size() + 1;
    }
    texts = {};
    const QByteArray before = std::exchange(m_keptOrderText, order);
    if (!before.isEmpty()) {
        const auto first = quintptr(before.constData());
        const auto last = first + quintptr(before.size());
        for (CueText &kept : m_cueTexts) {
            const auto data = quintptr(kept.text.constData());
            if (data >= first && data < last)
                kept.text = QByteArray();
        }
    }
    putJsonUtf8(QStringLiteral("runningOrder"), order);
}

void Store::keepCueText(const Cue &cue, const QByteArray &text)
{
    const auto at = m_cueTextAt.constFind(cue.id);
    if (at != m_cueTextAt.cend()) {
        m_cueTexts[*at] = CueText{cue, text};
        return;
    }
    m_cueTextAt.insert(cue.id, m_cueTexts.size());
    m_cueTexts.append(CueText{cue, text});
}

void Store::prepareCues(const QList<Cue> &cues)
{
    QList<QByteArray> texts(cues.size());
    QByteArray *out = texts.data();
    parallelFor(cues.size(), [&](qsizetype i) { out[i] = cueText(cues.at(i)); });
    for (qsizetype i = 0; i < cues.size(); ++i)
        keepCueText(cues.at(i), texts.at(i));
}

void Store::saveServiceTemplates(const QList<ServiceTemplate> &templates)
{
    saveList(*this, QStringLiteral("serviceTemplates"), templates, &serviceTemplateToJson);
}

void Store::saveMediaLibrary(const QList<MediaAsset> &assets)
{
    saveList(*this, QStringLiteral("mediaLibrary"), assets, &mediaAssetToJson);
}

void Store::saveMediaPlaylists(const QList<MediaPlaylist> &playlists)
{
    saveList(*this, QStringLiteral("mediaPlaylists"), playlists, &mediaPlaylistToJson);
}

void Store::saveThemes(const QList<Theme> &themes)
{
    saveList(*this, QStringLiteral("themes"), themes, &themeToJson);
}

void Store::saveActiveThemeId(const QString &id)
{
    putJson(QStringLiteral("activeThemeId"), id);
}

QList<Cue> Store::loadRunningOrder()
{
    return loadList(*this, QStringLiteral("runningOrder"), &cueFromJson);
}

QList<ServiceTemplate> Store::loadServiceTemplates()
{
    return loadList(*this, QStringLiteral("serviceTemplates"), &serviceTemplateFromJson);
}

QList<MediaAsset> Store::loadMediaLibrary()
{
    return loadList(*this, QStringLiteral("mediaLibrary"), &mediaAssetFromJson);
}

QList<MediaPlaylist> Store::loadMediaPlaylists()
{
    return loadList(*this, QStringLiteral("mediaPlaylists"), &mediaPlaylistFromJson);
}

QList<Theme> Store::loadThemes()
{
    return loadList(*this, QStringLiteral("themes"), &themeFromJson);
}

QString Store::loadActiveThemeId()
{
    return getJson(QStringLiteral("activeThemeId"));
}

QString Store::backupNow()
{
    if (!m_open || !holdsLock() || StoreSafety::isQuarantinePending(m_policy))
        return {};
    // Opened anew without the shared-memory file, the library has just been backed up.
    if (!sharedMemoryHolds())
        return {};
    // It would equal the newest backup and be discarded: skip the full copy.
    if (StoreSafety::unchangedSinceNewestBackup(m_policy))
        return {};
    const QSqlDatabase db = connection();
    // The journal copied into the database first, so that the database file is older than
    // the backup and a start that changes nothing finds the backup unchanged.
    {
        QSqlQuery query(db);
        query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    return StoreSafety::writeBackupAtomically(
            m_policy, [db](const QString &path) { return StoreSafety::vacuumInto(db, path); },
            now());
}

QString Store::restoreLatestBackup()
{
    if (!takeLock()) {
        report(StoreHealth::Kind::SavingPaused, lockedOutText(m_lock.get()));
        return {};
    }
    // Everything copied into the database file, so that no journal is left to apply to it.
    sharedMemoryHolds();
    if (m_open) {
        QSqlQuery query(connection());
        query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    close();
    const QString path = StoreSafety::restoreNewestBackup(
            m_policy, [](const QString &backup) { return quickCheck(backup); }, now());
    if (!path.isEmpty()) {
        m_readOnly = true;
        report(StoreHealth::Kind::Restored, path);
    }
    return path;
}

} // namespace qiv
