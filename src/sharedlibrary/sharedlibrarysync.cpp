/*
 * Sets up the sync object, keeps its memory in a JSON file, switches syncing on and off for an
 * account and words the status lines. m_state is the centre: loadState() fills it, turnOn(),
 * turnOff() and checkAccount() alter it and save before they announce anything, and statusLines()
 * reads it. Changes to songs, themes, the running order and venues all arrive at onLocalChanged(),
 * while the timers lead to runCycle(), onWaitTick() and flushLibraryChanged().
 */
#include "sharedlibrary/sharedlibrarysync.h"

#include "cloud/accountsignin.h"
#include "cloud/deviceidentity.h"
#include "engine/documentsbackup.h"
#include "engine/revozoruvengine.h"
#include "model/jsonvalue.h"
#include "setup/venues/venuestore.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace qiv {

namespace {

// Not owned: setInstance() merely registers a pointer, and the destructor takes it back.
SharedLibrarySync *g_instance = nullptr;

QString textOf(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

// A bad number in the state file only loses its own value.
qint64 integerOf(const QJsonValue &value)
{
    // 0 doubles as "nothing recorded": canResume() rejects a lastRev of 0 and statusLines() shows
    // no sync time for a lastSyncAt of 0.
    return json::checkedInteger<qint64>(value, 0).value_or(0);
}

} // namespace

// The engine may be null; the models are then null and no engine signals are connected. m_songs
// and m_themes are initialised from m_engine, so it must stay declared before them.
SharedLibrarySync::SharedLibrarySync(RevozoruvEngine *engine, SharedLibraryGateway *gateway,
                                     QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_songs(m_engine ? &m_engine->songLibrary() : nullptr)
    , m_themes(m_engine ? &m_engine->themeModel() : nullptr)
    , m_gateway(gateway)
{
    m_statePath = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                          .filePath(QStringLiteral("shared-library.json"));
    // The qiv:: prefix is needed: a plain deviceId() would pick the member function and return the
    // still empty m_deviceId.
    m_deviceId = qiv::deviceId();
    m_deviceName = qiv::deviceName();

    // The timers are bound to the current clock here, so setClock() has to pass a new one to each
    // of them.
    m_cycleTimer = std::make_unique<ClockTimer>(*m_clock, 300000, false, [this] { runCycle(); });
    m_debounceTimer = std::make_unique<ClockTimer>(*m_clock, 30000, true, [this] { runCycle(); });
    m_waitPoll = std::make_unique<ClockTimer>(*m_clock, 5000, false, [this] { onWaitTick(); });
    m_notifyTimer
            = std::make_unique<ClockTimer>(*m_clock, 5000, true, [this] { flushLibraryChanged(); });

    if (engine) {
        connect(&engine->songLibrary(), &SongLibraryModel::libraryChanged, this,
                &SharedLibrarySync::onLocalChanged);
        connect(&engine->themeModel(), &ThemeModel::themesChanged, this,
                &SharedLibrarySync::onLocalChanged);
        // Cached theme hashes record the epoch they were made at, so raising it shows that they
        // predate a theme change.
        connect(&engine->themeModel(), &ThemeModel::themesChanged, this,
                [this] { ++m_themeEpoch; });
        connect(&engine->runningOrder(), &RunningOrderModel::presentationChanged, this,
                &SharedLibrarySync::onLocalChanged);
    }
    // Only reads the state; even when it says enabled, no cycle starts from here.
    loadState();
}

SharedLibrarySync::~SharedLibrarySync()
{
    // Destroying an object that is not the registered one must leave the registration alone.
    if (g_instance == this)
        g_instance = nullptr;
}

SharedLibrarySync *SharedLibrarySync::instance()
{
    return g_instance;
}

void SharedLibrarySync::setInstance(SharedLibrarySync *sync)
{
    g_instance = sync;
}

void SharedLibrarySync::setStatePath(const QString &path)
{
    m_statePath = path;
    // The mirrors belong to files beside the old state file, so they go with it. The state in
    // memory is replaced by what the new path holds and is not written there.
    m_serviceMirrors.clear();
    loadState();
}

void SharedLibrarySync::setClock(Clock &clock)
{
    m_clock = &clock;
    for (ClockTimer *timer :
         {m_cycleTimer.get(), m_debounceTimer.get(), m_waitPoll.get(), m_notifyTimer.get()}) {
        // Read before the clock is switched, so that just the timers that were running are started
        // again.
        const bool active = timer->isActive();
        timer->setClock(clock);
        if (active)
            timer->start();
    }
}

void SharedLibrarySync::setIntervals(int cycleMs, int debounceMs, int waitPollMs, int notifyMs)
{
    m_cycleTimer->setInterval(cycleMs);
    m_debounceTimer->setInterval(debounceMs);
    m_waitPoll->setInterval(waitPollMs);
    m_notifyTimer->setInterval(notifyMs);
}

// --- State file -------------------------------------------------------------------------

void SharedLibrarySync::clearState()
{
    m_state = SharedLibraryState{};
}

void SharedLibrarySync::loadState()
{
    // Starting from defaults means that a missing, unreadable or non-object file leaves sync off
    // with no account and no items.
    clearState();
    QFile file(m_statePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return;
    const QJsonObject object = document.object();
    m_state.enabled = object.value(QStringLiteral("enabled")).toBool(false);
    m_state.baseline = object.value(QStringLiteral("baseline")).toBool(false);
    m_state.account = textOf(object.value(QStringLiteral("account")));
    m_state.lastRev = integerOf(object.value(QStringLiteral("lastRev")));
    m_state.lastSyncAt = integerOf(object.value(QStringLiteral("lastSyncAt")));
    const QJsonValue items = object.value(QStringLiteral("items"));
    if (!items.isObject())
        return;
    const QJsonObject map = items.toObject();
    for (auto it = map.begin(); it != map.end(); ++it) {
        SharedItemState item;
        // An entry that is no object is still inserted, with version 0, and so counts as never
        // synchronised.
        if (it.value().isObject()) {
            const QJsonObject o = it.value().toObject();
            item.lastSyncedVersion
                    = json::checkedInteger<qint32>(o.value(QStringLiteral("lastSyncedVersion")), 0)
                              .value_or(0);
            item.modifiedAt = integerOf(o.value(QStringLiteral("modifiedAt")));
            item.lastSyncedHash = textOf(o.value(QStringLiteral("lastSyncedHash")));
            item.seenHash = textOf(o.value(QStringLiteral("seenHash")));
            item.tooLargeHash = textOf(o.value(QStringLiteral("tooLargeHash")));
            item.name = textOf(o.value(QStringLiteral("name")));
        }
        m_state.items.insert(it.key(), item);
    }
}

void SharedLibrarySync::saveState()
{
    QJsonObject items;
    for (auto it = m_state.items.cbegin(); it != m_state.items.cend(); ++it) {
        // JSON numbers are stored as doubles, which hold integers exactly up to 2^53
        // (9007199254740992).
        QJsonObject o{{QStringLiteral("lastSyncedVersion"), double(it->lastSyncedVersion)},
                      {QStringLiteral("lastSyncedHash"), it->lastSyncedHash},
                      {QStringLiteral("seenHash"), it->seenHash},
                      {QStringLiteral("modifiedAt"), double(it->modifiedAt)},
                      {QStringLiteral("name"), it->name}};
        // Left out when empty; loadState() reads a missing key as an empty string, so the round
        // trip gives the same item.
        if (!it->tooLargeHash.isEmpty())
            o.insert(QStringLiteral("tooLargeHash"), it->tooLargeHash);
        items.insert(it.key(), o);
    }
    const QJsonObject object{{QStringLiteral("format"), QStringLiteral("qiv.sharedLibraryState")},
                             {QStringLiteral("version"), 1},
                             {QStringLiteral("enabled"), m_state.enabled},
                             {QStringLiteral("account"), m_state.account},
                             {QStringLiteral("lastRev"), double(m_state.lastRev)},
                             {QStringLiteral("lastSyncAt"), double(m_state.lastSyncAt)},
                             {QStringLiteral("baseline"), m_state.baseline},
                             {QStringLiteral("items"), items}};
    QDir().mkpath(QFileInfo(m_statePath).absolutePath());
    // A failed write is not reported: the previous file stays and m_state is ahead of it until a
    // later save succeeds.
    QSaveFile file(m_statePath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QJsonDocument(object).toJson(QJsonDocument::Indented));
    file.commit();
}

// --- Account, switching on and off ------------------------------------------------------

QString SharedLibrarySync::accountNow() const
{
    if (currentAccount)
        return currentAccount();
    return AccountSignIn::instance().accountId();
}

bool SharedLibrarySync::canResume() const
{
    // The empty check matters when signed out, as two empty accounts would otherwise compare
    // equal.
    return !m_state.account.isEmpty() && m_state.account == accountNow() && m_state.lastRev > 0;
}

void SharedLibrarySync::checkAccount()
{
    const QString account = accountNow();
    // Being signed out is not a change of account. With state for "A", an empty account keeps
    // everything so "A" can continue later, while "B" clears it.
    if (account.isEmpty() || m_state.account.isEmpty() || account == m_state.account)
        return;
    // Must be read first, because clearState() also resets enabled to false.
    const bool wasEnabled = m_state.enabled;
    clearState();
    saveState();
    if (wasEnabled)
        Q_EMIT enabledChanged();
}

// Mode 0 continues from the recorded revision when account and lastRev allow it; otherwise the
// state is cleared and a start mode set. Mode 0 with lastRev 0 becomes start mode 3, while modes 1
// and 2 are passed on unchanged.
void SharedLibrarySync::turnOn(int mode)
{
    // Discards the state of another account first, so the resume test below cannot build on it.
    checkAccount();
    const QString account = accountNow();
    const bool resume = mode == 0 && !m_state.account.isEmpty() && m_state.account == account
                        && m_state.lastRev > 0;
    int startMode = m_startMode;
    if (!resume) {
        // The library is replaced only after a backup that succeeded.
        if (mode == 2 && m_engine) {
            bool ok = false;
            QivDocumentIO::backupToDocuments(*m_engine, &ok);
            if (!ok) {
                Q_EMIT notice(tr("The library could not be backed up, so nothing was replaced. "
                                 "Shared library sync stays off."),
                              false);
                // Leaves before clearState() and before enabled is set, so a failed backup keeps
                // the recorded items and revision.
                return;
            }
        }
        clearState();
        startMode = mode == 0 ? 3 : mode;
    }
    m_startMode = startMode;
    m_state.enabled = true;
    m_state.account = account;
    m_offline = false;
    // The counters restart together with the report flag, so they cover only what happens from
    // this switch-on.
    m_broughtIn = 0;
    m_sent = 0;
    m_reportAtEnd = true;
    // Saved before the first cycle, so the choice survives if the program ends during it.
    saveState();
    Q_EMIT enabledChanged();
    if (m_started && !m_cycleTimer->isActive())
        m_cycleTimer->start();
    runCycle();
}

void SharedLibrarySync::turnOff()
{
    // Replies still under way carry the old generation and are dropped by replyCurrent(), so they
    // cannot act after the switch-off.
    ++m_generation;
    m_running = false;
    m_waiting = false;
    m_startMode = 0;
    m_reportAtEnd = false;
    m_debounceTimer->stop();
    m_waitPoll->stop();
    // Only enabled is reset. Account, revision and items stay, which is what lets turnOn(0) resume
    // later.
    m_state.enabled = false;
    saveState();
    Q_EMIT enabledChanged();
    Q_EMIT statusChanged();
}

void SharedLibrarySync::setVenueStore(VenueStore *store)
{
    // Setting the same store again would connect it twice and report each change twice. Null just
    // detaches the old store.
    if (m_venueStore == store)
        return;
    if (m_venueStore)
        disconnect(m_venueStore, nullptr, this, nullptr);
    m_venueStore = store;
    if (store)
        connect(store, &VenueStore::changed, this, &SharedLibrarySync::onLocalChanged);
}

// --- Status -----------------------------------------------------------------------------

QString SharedLibrarySync::offlineStatusText()
{
    return tr("Offline — will sync when connected");
}

QStringList SharedLibrarySync::statusLines() const
{
    QStringList lines;
    // Waiting outranks offline, and offline shows only between cycles: a cycle that is running
    // again says it is syncing.
    if (m_waiting) {
        lines.append(tr("Waiting until the service ends"));
    } else if (m_offline && !m_running) {
        lines.append(offlineStatusText());
    } else {
        if (m_running)
            lines.append(tr("Syncing…"));
        if (m_state.lastSyncAt > 0) {
            // Times are in seconds and the division rounds towards zero: 59 s gives 0 and reads
            // "just now", 119 s gives 1 minute. A clock set back gives zero or less and also reads
            // "just now".
            const qint64 minutes = (now() - m_state.lastSyncAt) / 60;
            lines.append(minutes > 0 ? tr("Synced %1 min ago").arg(minutes)
                                     : tr("Synced just now"));
        }
    }
    QStringList tooLarge;
    for (const SharedItemState &item : m_state.items) {
        if (!item.tooLargeHash.isEmpty())
            tooLarge.append(item.name);
    }
    // The map is ordered by item key, so the names are sorted to give a stable alphabetical list.
    std::sort(tooLarge.begin(), tooLarge.end());
    for (const QString &name : tooLarge)
        lines.append(tr("Too large to share: %1").arg(name));
    if (m_conflictsKept == 1)
        lines.append(tr("%1 change kept as a copy").arg(m_conflictsKept));
    else if (m_conflictsKept > 1)
        lines.append(tr("%n changes kept as copies", nullptr, int(m_conflictsKept)));
    return lines;
}

} // namespace qiv
