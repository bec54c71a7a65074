#include "remote/remoteaccessstore.h"

#include "remote/remotelog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSettings>

namespace qiv {

namespace {

const char kEnabledKey[] = "remote/enabled";
const char kAutoApproveKey[] = "remote/autoApprove";
const char kApprovedKey[] = "remote/approvedDevices";
constexpr int kMaxNameLength = 64;
// A try fades over this long; a phone with more than this many lately (a third try within
// about two seconds) keeps coming back.
constexpr double kTryFadeMs = 5000;
constexpr double kChurningTries = 2.5;
// How long, and for how many phones, the first ask and the tries are remembered.
constexpr qint64 kAskMemoryMs = 10 * 60 * 1000;
constexpr int kMaxRememberedAsks = 512;

bool readBool(const QSettings &settings, const char *key, bool fallback)
{
    const QVariant value = settings.value(QLatin1String(key));
    if (!value.isValid())
        return fallback;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return fallback;
}

qsizetype indexOf(const QList<RemoteDevice> &list, const QString &id)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i].id == id)
            return i;
    }
    return -1;
}

bool removeAll(QList<RemoteDevice> &list, const QString &id)
{
    return list.removeIf([&id](const RemoteDevice &device) { return device.id == id; }) > 0;
}

bool replaceName(QList<RemoteDevice> &list, const QString &id, const QString &name)
{
    bool replaced = false;
    for (RemoteDevice &device : list) {
        if (device.id == id && device.name != name) {
            device.name = name;
            replaced = true;
        }
    }
    return replaced;
}

bool isHiddenControl(char32_t c)
{
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return true;
    // Direction marks, embeddings, overrides and isolates.
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E)
            || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

RemoteAccessStore *RemoteAccessStore::instance()
{
    static RemoteAccessStore *store = new RemoteAccessStore;
    return store;
}

RemoteAccessStore::RemoteAccessStore(QObject *parent) : QObject(parent)
{
    load();
}

void RemoteAccessStore::load()
{
    QSettings settings;
    m_serverEnabled = readBool(settings, kEnabledKey, true);
    m_autoApprove = readBool(settings, kAutoApproveKey, false);
    m_approved.clear();
    const QJsonDocument document =
            QJsonDocument::fromJson(settings.value(QLatin1String(kApprovedKey)).toByteArray());
    if (!document.isArray())
        return;
    for (const QJsonValue &value : document.array()) {
        if (!value.isObject())
            continue;
        const QJsonObject object = value.toObject();
        const QString id = object.value(QLatin1String("id")).toString();
        if (id.isEmpty())
            continue;
        RemoteDevice device;
        device.id = id;
        device.name = cleanRemoteName(object.value(QLatin1String("name")).toString());
        device.approvedAt = QDateTime::fromString(
                object.value(QLatin1String("approvedAt")).toString(), Qt::ISODate);
        m_approved.append(device);
    }
}

void RemoteAccessStore::save() const
{
    QJsonArray array;
    for (const RemoteDevice &device : m_approved) {
        QJsonObject object;
        object.insert(QLatin1String("id"), device.id);
        object.insert(QLatin1String("approvedAt"),
                      device.approvedAt.toUTC().toString(Qt::ISODate));
        if (!device.name.isEmpty())
            object.insert(QLatin1String("name"), device.name);
        array.append(object);
    }
    QSettings settings;
    settings.setValue(QLatin1String(kApprovedKey),
                      QJsonDocument(array).toJson(QJsonDocument::Compact));
}

RemoteAccessStore::Status RemoteAccessStore::status(const QString &id) const
{
    if (indexOf(m_approved, id) >= 0)
        return Approved;
    if (indexOf(m_denied, id) >= 0)
        return Denied;
    if (indexOf(m_pending, id) >= 0)
        return Pending;
    return Unknown;
}

bool RemoteAccessStore::request(const QString &id, const QString &name)
{
    // A connection whose address was already gone has nobody to approve.
    if (id.isEmpty())
        return false;
    switch (status(id)) {
    case Approved:
        if (!name.isEmpty())
            rename(name, id);
        return true;
    case Pending:
        if (!name.isEmpty())
            rename(name, id);
        return false;
    case Denied:
        return false;
    case Unknown:
        break;
    }
    if (m_autoApprove) {
        m_approvingAutomatically = true;
        approve(id, name);
        m_approvingAutomatically = false;
        return true;
    }
    // In the order of the first ask: a phone that closes and comes back is not a new one.
    const double tries = churnOf(id);
    Asked &asked = m_asked[id];
    asked.tries = tries;
    asked.seen.start();
    if (asked.order == 0)
        asked.order = ++m_askCount;
    qsizetype at = m_pending.size();
    while (at > 0 && m_asked.value(m_pending[at - 1].id).order > asked.order)
        --at;
    m_pending.insert(at, {id, cleanRemoteName(name), QDateTime()});
    forgetOldAsks();
    Q_EMIT changed();
    return false;
}

bool RemoteAccessStore::approve(const QString &id, const QString &name)
{
    if (id.isEmpty() || indexOf(m_approved, id) >= 0)
        return false;
    QString chosen = cleanRemoteName(name);
    if (chosen.isEmpty()) {
        const qsizetype waiting = indexOf(m_pending, id);
        const qsizetype away = indexOf(m_denied, id);
        if (waiting >= 0)
            chosen = m_pending[waiting].name;
        else if (away >= 0)
            chosen = m_denied[away].name;
    }
    removeAll(m_pending, id);
    removeAll(m_denied, id);
    m_approved.append({id, chosen, QDateTime::currentDateTimeUtc()});
    save();
    logRemote((m_approvingAutomatically ? QStringLiteral("approved automatically %1")
                                        : QStringLiteral("approved %1"))
                      .arg(remoteDeviceLabel(m_approved.last())));
    Q_EMIT deviceApproved(id);
    Q_EMIT changed();
    return true;
}

void RemoteAccessStore::deny(const QString &id)
{
    if (id.isEmpty())
        return;
    QString name;
    const qsizetype waiting = indexOf(m_pending, id);
    const qsizetype approvedAt = indexOf(m_approved, id);
    if (waiting >= 0)
        name = m_pending[waiting].name;
    else if (approvedAt >= 0)
        name = m_approved[approvedAt].name;
    removeAll(m_pending, id);
    if (removeAll(m_approved, id))
        save();
    if (indexOf(m_denied, id) < 0) {
        m_denied.append({id, name, QDateTime()});
        logRemote(QStringLiteral("turned away %1").arg(remoteDeviceLabel(m_denied.last())));
        Q_EMIT changed();
        Q_EMIT deviceDenied(id);
    } else {
        Q_EMIT changed();
    }
}

void RemoteAccessStore::forget(const QString &id)
{
    const qsizetype at = indexOf(m_approved, id);
    if (at < 0)
        return;
    const QString label = remoteDeviceLabel(m_approved.at(at));
    removeAll(m_approved, id);
    save();
    logRemote(QStringLiteral("removed %1").arg(label));
    Q_EMIT changed();
    Q_EMIT deviceDenied(id);
}

void RemoteAccessStore::rename(const QString &name, const QString &id)
{
    const QString cleaned = cleanRemoteName(name);
    if (cleaned.isEmpty())
        return;
    const bool inApproved = replaceName(m_approved, id, cleaned);
    if (inApproved)
        save();
    // A phone turned away keeps the name it was turned away under.
    const bool inPending = replaceName(m_pending, id, cleaned);
    if (inApproved || inPending)
        Q_EMIT changed();
}

void RemoteAccessStore::dropPending(const QString &id)
{
    if (removeAll(m_pending, id))
        Q_EMIT changed();
}

void RemoteAccessStore::noteAttempt(const QString &id)
{
    if (id.isEmpty())
        return;
    const bool wasChurning = isChurning(id);
    Asked &asked = m_asked[id];
    asked.tries = churnOf(id) + 1;
    asked.seen.start();
    forgetOldAsks();
    // Its card goes behind those of phones that wait.
    if (!wasChurning && isChurning(id) && indexOf(m_pending, id) >= 0)
        Q_EMIT changed();
}

double RemoteAccessStore::churnOf(const QString &id) const
{
    const auto it = m_asked.constFind(id);
    if (it == m_asked.cend() || !it->seen.isValid())
        return 0;
    return qMax(0.0, it->tries - double(it->seen.elapsed()) / kTryFadeMs);
}

bool RemoteAccessStore::isChurning(const QString &id) const
{
    return churnOf(id) > kChurningTries;
}

void RemoteAccessStore::noteWaitedOut(const QString &id)
{
    if (id.isEmpty())
        return;
    Asked &asked = m_asked[id];
    asked.tries = churnOf(id);
    ++asked.waitedOut;
    asked.seen.start();
    forgetOldAsks();
}

int RemoteAccessStore::timesWaitedOut(const QString &id) const
{
    const auto it = m_asked.constFind(id);
    return it == m_asked.cend() ? 0 : it->waitedOut;
}

void RemoteAccessStore::forgetOldAsks()
{
    if (m_asked.size() <= kMaxRememberedAsks)
        return;
    QSet<QString> waiting;
    for (const RemoteDevice &device : std::as_const(m_pending))
        waiting.insert(device.id);
    m_asked.removeIf([&waiting](const QHash<QString, Asked>::iterator it) {
        return !waiting.contains(it.key()) && it->seen.elapsed() > kAskMemoryMs;
    });
    // Still too many (tries from ever new addresses): the longest unseen go first.
    while (m_asked.size() > kMaxRememberedAsks) {
        auto oldest = m_asked.end();
        for (auto it = m_asked.begin(); it != m_asked.end(); ++it) {
            if (!waiting.contains(it.key())
                && (oldest == m_asked.end() || it->seen.elapsed() > oldest->seen.elapsed()))
                oldest = it;
        }
        if (oldest == m_asked.end())
            break;
        m_asked.erase(oldest);
    }
}

void RemoteAccessStore::setServerEnabled(bool on)
{
    if (on == m_serverEnabled)
        return;
    m_serverEnabled = on;
    QSettings().setValue(QLatin1String(kEnabledKey), on);
    Q_EMIT serverEnabledChanged(on);
    Q_EMIT changed();
}

void RemoteAccessStore::setAutoApprove(bool on)
{
    if (on == m_autoApprove)
        return;
    m_autoApprove = on;
    QSettings().setValue(QLatin1String(kAutoApproveKey), on);
    Q_EMIT changed();
}

QString RemoteAccessStore::refusalFor(const QString &type, const QString &id) const
{
    // Before approval a phone may only say who it is ("identify", or its own "hello"): what
    // the show holds is for approved phones alone.
    if (status(id) == Approved || type == QLatin1String("identify")
        || type == QLatin1String("hello"))
        return {};
    return QStringLiteral("This phone isn’t allowed yet — approve it on the computer.");
}

QString normaliseRemoteAddress(const QString &text)
{
    QString value = text.trimmed().toLower();
    if (value.startsWith(QLatin1Char('[')) && value.endsWith(QLatin1Char(']')))
        value = value.mid(1, value.size() - 2);
    const qsizetype zone = value.indexOf(QLatin1Char('%'));
    if (zone >= 0)
        value.truncate(zone);
    if (value.startsWith(QLatin1String("::ffff:"))) {
        const QString rest = value.mid(7);
        if (rest.count(QLatin1Char('.')) == 3)
            value = rest;
    }
    return value;
}

QString remoteIdentity(const QHostAddress &address)
{
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    if (mapped)
        return QHostAddress(v4).toString();
    return normaliseRemoteAddress(address.toString());
}

QString remoteNameFromHost(const QString &hostName, const QString &id)
{
    QString name = hostName.trimmed();
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    if (name.isEmpty() || normaliseRemoteAddress(name) == normaliseRemoteAddress(id))
        return {};
    bool onlyAddressCharacters = true;
    for (QChar c : std::as_const(name)) {
        if (!(c.isDigit() && c.unicode() < 128) && c != QLatin1Char('.') && c != QLatin1Char(':')) {
            onlyAddressCharacters = false;
            break;
        }
    }
    if (onlyAddressCharacters)
        return {};
    return cleanRemoteName(name.section(QLatin1Char('.'), 0, 0));
}

bool isReadOnlyRemoteType(const QString &type)
{
    static const QSet<QString> types = {
            QStringLiteral("getState"),    QStringLiteral("getMedia"),
            QStringLiteral("getPreview"),  QStringLiteral("getLowerThirds"),
            QStringLiteral("getCue"),      QStringLiteral("getSong"),
            QStringLiteral("getCues"),     QStringLiteral("search"),
            QStringLiteral("getBibleVersions"), QStringLiteral("getStreamState"),
            QStringLiteral("getScreens"),  QStringLiteral("identify"),
    };
    return types.contains(type);
}

QString remoteNotApprovedCode()
{
    return QStringLiteral("remote.notApproved");
}

QString remoteDeviceLabel(const RemoteDevice &device)
{
    if (device.name.isEmpty())
        return device.id;
    return QStringLiteral("%1 (%2)").arg(device.name, device.id);
}

QString cleanRemoteName(const QString &name)
{
    QString out;
    const QList<uint> codePoints = name.toUcs4();
    for (uint c : codePoints) {
        if (!isHiddenControl(char32_t(c)))
            out += QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
    }
    out = out.trimmed();
    if (out.size() > kMaxNameLength) {
        qsizetype cut = kMaxNameLength;
        if (out.at(cut - 1).isHighSurrogate())
            --cut;
        out.truncate(cut);
    }
    return out;
}

} // namespace qiv
