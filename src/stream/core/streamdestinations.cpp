/*
 * Keeps the list of stream destinations in the settings as JSON and their keys and passphrases
 * apart from it in a secret store, joined by the destination's id. Loading parses the JSON and
 * fills the secrets in; saving first takes secrets out of the addresses, seals them, then writes
 * the JSON. An index of ids in the settings records which secrets may exist, so that those no
 * destination or preset refers to can be cleared later. The remaining functions classify
 * addresses, check what is typed and add up the upload rate.
 */
#include "stream/core/streamdestinations.h"

#include "cloud/secretseal.h"
#include "stream/core/streamsecrets.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSettings>
#include <QUrl>
#include <QUuid>

#include <algorithm>

namespace qiv {

namespace {

const QString kDestinationsKey = QStringLiteral("stream/destinations");
const QString kSecretIdsKey = QStringLiteral("stream/secretIds");
const QString kPresetsKey = QStringLiteral("stream/presets");
const QString kDefaultIngest = QStringLiteral("rtmp://a.rtmp.youtube.com/live2");

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv", text);
}

QString keyName(const QString &id)
{
    // Names in the secret store depend on the id alone, so a destination that is given a new id no
    // longer finds its stored key.
    return QStringLiteral("stream.key.") + id;
}

QString passphraseName(const QString &id)
{
    return QStringLiteral("stream.passphrase.") + id;
}

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// An SRT address may carry its stream id and passphrase in the query. They are stored with the
// destination's secrets instead (when those are empty; the targets never read them from the
// address otherwise) and the address keeps only its other parameters.
StreamDestinationEntry withSrtSecretsTakenOut(StreamDestinationEntry destination)
{
    if (!destination.isSrt())
        return destination;
    const QString &url = destination.url;
    const qsizetype question = url.indexOf(QLatin1Char('?'));
    if (question < 0)
        return destination;
    qsizetype hash = url.indexOf(QLatin1Char('#'), question);
    if (hash < 0)
        hash = url.size();
    const QStringList items = url.mid(question + 1, hash - question - 1).split(QLatin1Char('&'));
    QStringList kept;
    bool changed = false;
    for (const QString &item : items) {
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        // Without an equals sign, left(-1) gives the whole item, so a bare name counts too. Names
        // are decoded and lowered, so StreamID and stream%69d both match.
        const QString name = QUrl::fromPercentEncoding(item.left(equals).toUtf8()).toLower();
        const QString value
                = equals < 0 ? QString() : QUrl::fromPercentEncoding(item.mid(equals + 1).toUtf8());
        // A key already set wins, yet the parameter leaves the address either way. With no key
        // set, ?streamid=abc&mode=caller gives the key abc and leaves ?mode=caller.
        if (name == QLatin1String("streamid")) {
            if (destination.key.trimmed().isEmpty())
                destination.key = value;
            changed = true;
        } else if (name == QLatin1String("passphrase")) {
            if (destination.passphrase.trimmed().isEmpty())
                destination.passphrase = value;
            changed = true;
        } else {
            kept.append(item);
        }
    }
    // An address that carried no secrets goes back exactly as typed, empty items included.
    if (!changed)
        return destination;
    kept.removeAll(QString());
    QString cleaned = url.left(question);
    if (!kept.isEmpty())
        cleaned += QLatin1Char('?') + kept.join(QLatin1Char('&'));
    cleaned += url.mid(hash);
    destination.url = cleaned;
    return destination;
}

QSet<QString> idsOf(const QJsonArray &array)
{
    QSet<QString> ids;
    for (const QJsonValue &value : array)
        ids.insert(value.toObject().value(QLatin1String("id")).toString());
    return ids;
}

// Clears the sealed secrets of ids no destination or preset holds any more.
void pruneSecrets(QSettings &settings, StreamSecretStore &store)
{
    // Ids in use are read from the settings, not from a caller's list, so a changed list must be
    // written there before this runs.
    QSet<QString> inUse = idsOf(
            QJsonDocument::fromJson(settings.value(kDestinationsKey).toByteArray()).array());
    // Each preset holds its own destinations array, and those ids keep their secrets even when the
    // current list has dropped them.
    const QJsonArray presets
            = QJsonDocument::fromJson(settings.value(kPresetsKey).toByteArray()).array();
    for (const QJsonValue &preset : presets)
        inUse.unite(idsOf(preset.toObject().value(QLatin1String("destinations")).toArray()));

    QStringList kept;
    const QStringList ids = settings.value(kSecretIdsKey).toStringList();
    for (const QString &id : ids) {
        if (inUse.contains(id)) {
            kept.append(id);
            continue;
        }
        store.set(keyName(id), QString());
        store.set(passphraseName(id), QString());
    }
    settings.setValue(kSecretIdsKey, kept);
}

} // namespace

bool isSrtUrl(const QString &url)
{
    return url.trimmed().toLower().startsWith(QLatin1String("srt://"));
}

// Any web address counts as WHIP, so such a destination is usable without a key and urlWithKey
// never appends one.
bool isWhipUrl(const QString &url)
{
    const QString lower = url.trimmed().toLower();
    return lower.startsWith(QLatin1String("https://"))
           || lower.startsWith(QLatin1String("http://"));
}

bool StreamDestinationEntry::isSrt() const
{
    return isSrtUrl(url);
}

bool StreamDestinationEntry::isWhip() const
{
    return isWhipUrl(url);
}

bool StreamDestinationEntry::isUsable() const
{
    return enabled && !url.trimmed().isEmpty() && (isSrt() || isWhip() || !key.trimmed().isEmpty());
}

QString StreamDestinationEntry::displayName() const
{
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? guessStreamService(url) : trimmed;
}

QString StreamDestinationEntry::urlWithKey() const
{
    QString result = url.trimmed();
    const QString trimmedKey = key.trimmed();
    // The key is joined on only for the other addresses: /live2 with the key abcd gives
    // /live2/abcd, and a trailing slash isn't doubled.
    if (isSrt() || isWhip() || trimmedKey.isEmpty())
        return result;
    if (!result.endsWith(QLatin1Char('/')))
        result += QLatin1Char('/');
    return result + trimmedKey;
}

QString StreamDestinationEntry::srtProblem() const
{
    if (!isSrt())
        return {};
    const QUrl parsed(url.trimmed(), QUrl::TolerantMode);
    if (parsed.host().isEmpty() || parsed.port() < 0)
        return QCoreApplication::translate(
                "qiv::StreamDestinationEntry",
                "An SRT address needs a host and a port, for example srt://203.0.113.10:9000.");
    // An empty passphrase passes, since it means none is used; 9 or 80 characters don't.
    const qsizetype length = passphrase.trimmed().size();
    if (length > 0 && (length < 10 || length > 79))
        return QCoreApplication::translate("qiv::StreamDestinationEntry",
                                           "An SRT passphrase is 10 to 79 characters.");
    return {};
}

QString guessStreamService(const QString &url)
{
    // The first match wins, and the words may stand anywhere in the address. The SRT test comes
    // last, so a known service reached over SRT still shows its own name.
    const QString lower = url.toLower();
    const auto has = [&lower](const char *word) { return lower.contains(QLatin1String(word)); };
    if (has("youtube"))
        return QStringLiteral("YouTube");
    if (has("facebook") || has("fbcdn"))
        return QStringLiteral("Facebook");
    if (has("twitch"))
        return QStringLiteral("Twitch");
    if (has("vimeo"))
        return QStringLiteral("Vimeo");
    if (has("restream"))
        return QStringLiteral("Restream");
    if (has("boxcast"))
        return QStringLiteral("BoxCast");
    if (has("instagram"))
        return QStringLiteral("Instagram");
    if (has("periscope") || has("pscp.tv") || has("twitter"))
        return QStringLiteral("X");
    if (isSrtUrl(url))
        return QStringLiteral("SRT");
    return tr("Custom");
}

int requiredUploadKbps(int destinations, int videoKbps)
{
    // Each destination costs its video rate plus 128: two at 6000 need 2 × 6128 = 12256.
    return destinations * (videoKbps + 128);
}

int uploadNeedKbps(const QList<StreamDestinationEntry> &destinations,
                   const StreamSettings &settings)
{
    int total = 0;
    for (const StreamDestinationEntry &destination : destinations) {
        if (!destination.isUsable())
            continue;
        // A vertical destination takes the shared vertical rate and ignores its own output
        // override. One normal at 6000 and one vertical at 2500 add up to 6128 + 2628 = 8756.
        const int video = destination.vertical
                                  ? settings.verticalBitrate()
                                  : applyOutputOverride(settings, destination.output).bitrateKbps;
        total += video + 128;
    }
    return total;
}

QList<StreamDestinationEntry> parseStreamDestinations(const QJsonArray &array)
{
    QList<StreamDestinationEntry> list;
    list.reserve(array.size());
    for (const QJsonValue &value : array) {
        const QJsonObject object = value.toObject();
        StreamDestinationEntry entry;
        entry.id = object.value(QLatin1String("id")).toString();
        entry.name = object.value(QLatin1String("name")).toString();
        entry.url = object.value(QLatin1String("url")).toString();
        // streamDestinationsToJson writes no key, so one found here was stored in clear text;
        // loadStreamDestinations moves it into the secret store.
        entry.key = object.value(QLatin1String("key")).toString();
        entry.enabled = object.value(QLatin1String("enabled")).toBool(true);
        entry.latencyMs = object.value(QLatin1String("latencyMs")).toInt(500);
        entry.output
                = streamDestinationOutputFromJson(object.value(QLatin1String("output")).toObject());
        entry.backupURL = object.value(QLatin1String("backupURL")).toString();
        // Anything but "both", a missing value included, means failover, so the writer can leave
        // the mode out when there is no backup address.
        entry.backupMode
                = object.value(QLatin1String("backupMode")).toString() == QLatin1String("both")
                          ? StreamBackupMode::both
                          : StreamBackupMode::failover;
        entry.isTest = object.value(QLatin1String("isTest")).toBool(false);
        entry.vertical = object.value(QLatin1String("vertical")).toBool(false);
        list.append(entry);
    }
    return list;
}

QJsonArray streamDestinationsToJson(const QList<StreamDestinationEntry> &destinations)
{
    QJsonArray array;
    for (const StreamDestinationEntry &d : destinations) {
        // The key and the passphrase are left out because this text is stored in clear;
        // saveStreamDestinations hands them to the secret store instead.
        QJsonObject object{{QStringLiteral("id"), d.id},
                           {QStringLiteral("name"), d.name},
                           {QStringLiteral("url"), d.url},
                           {QStringLiteral("enabled"), d.enabled}};
        // For other addresses the latency isn't kept and reads back as 500.
        if (d.isSrt())
            object.insert(QStringLiteral("latencyMs"), d.latencyMs);
        if (!d.output.isUnset())
            object.insert(QStringLiteral("output"), streamDestinationOutputToJson(d.output));
        const QString backup = d.backupURL.trimmed();
        if (!backup.isEmpty()) {
            object.insert(QStringLiteral("backupURL"), backup);
            object.insert(QStringLiteral("backupMode"), d.backupMode == StreamBackupMode::both
                                                                ? QStringLiteral("both")
                                                                : QStringLiteral("failover"));
        }
        if (d.isTest)
            object.insert(QStringLiteral("isTest"), true);
        if (d.vertical)
            object.insert(QStringLiteral("vertical"), true);
        array.append(object);
    }
    return array;
}

// Overwrites both fields with what the store returns, so a caller that still needs the old key
// must copy it first.
StreamDestinationEntry fillDestinationSecrets(StreamDestinationEntry destination,
                                              StreamSecretStore &store)
{
    destination.key = store.get(keyName(destination.id));
    destination.passphrase = store.get(passphraseName(destination.id));
    return destination;
}

QList<StreamDestinationEntry> loadStreamDestinations(StreamSecretStore &store)
{
    const QJsonDocument document
            = QJsonDocument::fromJson(QSettings().value(kDestinationsKey).toByteArray());
    QList<StreamDestinationEntry> list = document.isArray()
                                                 ? parseStreamDestinations(document.array())
                                                 : QList<StreamDestinationEntry>();
    if (!list.isEmpty()) {
        bool resave = false;
        for (StreamDestinationEntry &entry : list) {
            // A sealed key wins over the clear one, which is used only when the store has none.
            // Either way the list is saved again, and that rewrites the JSON without the clear
            // key.
            const QString plainKey = entry.key;
            entry = fillDestinationSecrets(entry, store);
            if (!plainKey.isEmpty()) {
                resave = true;
                if (entry.key.isEmpty())
                    entry.key = plainKey;
            }
        }
        if (resave)
            saveStreamDestinations(list, store);
        return list;
    }

    // With no list stored, one entry is built from the single-address settings. It isn't saved
    // here, so until a save each call gives it a new id.
    StreamDestinationEntry fallback;
    fallback.id = newId();
    fallback.url = QSettings().value(QStringLiteral("stream/rtmpUrl"), kDefaultIngest).toString();
    fallback.name = guessStreamService(fallback.url);
    // The older clear setting is sealed in place as it is read.
    fallback.key = SecretSeal::readSecret(QStringLiteral("stream/rtmpKey"));
    return {fallback};
}

QString backupUrlWithoutKey(const QString &backupUrl, const QString &key)
{
    const QString secret = key.trimmed();
    // A key under 4 characters stays in place, as so short a text could also match other parts of
    // the address.
    if (secret.size() < 4 || !backupUrl.contains(secret))
        return backupUrl;
    QString kept = backupUrl;
    // The slash goes along with the key, so /live2/abcd becomes /live2. The second pass catches
    // the key elsewhere: ?k=abcd becomes ?k=.
    kept.replace(QLatin1Char('/') + secret, QString());
    kept.replace(secret, QString());
    return kept;
}

BackupUrlCheck checkBackupUrl(const QString &text)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return BackupUrlCheck::empty;
    const qsizetype mark = typed.indexOf(QStringLiteral("://"));
    // Without the mark, rtm counts as unfinished while http is refused.
    if (mark < 0) {
        // Still typing a scheme: a prefix of one that a backup server speaks.
        for (const QLatin1String scheme : {QLatin1String("rtmp://"), QLatin1String("rtmps://")})
            if (scheme.startsWith(typed, Qt::CaseInsensitive))
                return BackupUrlCheck::unfinished;
        return BackupUrlCheck::refused;
    }
    const QUrl url(typed, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || mark != url.scheme().size())
        return BackupUrlCheck::refused;
    return url.host().isEmpty() ? BackupUrlCheck::unfinished : BackupUrlCheck::address;
}

bool saveStreamDestinations(const QList<StreamDestinationEntry> &destinations,
                            StreamSecretStore &store)
{
    QList<StreamDestinationEntry> list;
    list.reserve(destinations.size());
    for (const StreamDestinationEntry &destination : destinations) {
        // The order matters: a stream id taken out of an SRT address becomes the key that the next
        // line strips from the backup address.
        StreamDestinationEntry kept = withSrtSecretsTakenOut(destination);
        kept.backupURL = backupUrlWithoutKey(kept.backupURL, kept.key);
        list.append(kept);
    }

    QStringList unsealed;
    for (const StreamDestinationEntry &d : list) {
        // Both secrets are set even when the first fails, and a destination that is no longer SRT
        // gets its passphrase cleared.
        bool sealed = store.set(keyName(d.id), d.key.trimmed());
        if (!store.set(passphraseName(d.id), d.isSrt() ? d.passphrase.trimmed() : QString()))
            sealed = false;
        if (!sealed)
            unsealed.append(d.displayName());
    }
    // A failed seal doesn't stop the save: the rest is still written, and the caller learns of it
    // from the false result.
    if (!unsealed.isEmpty())
        qWarning("stream: the key of %s could not be sealed and will not survive a restart",
                 qPrintable(unsealed.join(QStringLiteral(", "))));

    QSettings settings;
    settings.setValue(
            kDestinationsKey,
            QString::fromUtf8(
                    QJsonDocument(streamDestinationsToJson(list)).toJson(QJsonDocument::Compact)));
    // Keeps the setting that loadStreamDestinations falls back on in step with the first address;
    // an SRT address there leaves the earlier value.
    if (!list.isEmpty() && !list.first().isSrt())
        settings.setValue(QStringLiteral("stream/rtmpUrl"), list.first().url);
    // New ids join the old index instead of replacing it: ids of removed destinations must still
    // be listed for pruneSecrets to find and clear their secrets.
    QStringList ids = settings.value(kSecretIdsKey).toStringList();
    for (const StreamDestinationEntry &d : list) {
        if (!ids.contains(d.id, Qt::CaseSensitive))
            ids.append(d.id);
    }
    ids.sort(Qt::CaseSensitive);
    settings.setValue(kSecretIdsKey, ids);
    // Pruned before the one write of the file.
    pruneSecrets(settings, store);
    settings.sync();
    return unsealed.isEmpty();
}

// Runs the same sweep without saving a list. It goes by the destinations and presets as stored, so
// write changes to them before calling it.
void pruneStreamSecrets(StreamSecretStore &store)
{
    QSettings settings;
    pruneSecrets(settings, store);
}

} // namespace qiv
