/*
 * Keeps the stream presets in the settings as one compact JSON array, with the id of the current
 * preset under a key of its own. Loading turns each array element into a preset and fills its
 * destinations' secrets from the store. Saving replaces the whole array and then prunes the store,
 * so a caller has to pass the full list and not just the preset that changed.
 */
#include "stream/panel/streampresets.h"

#include "stream/core/streamsecrets.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSettings>

namespace qiv {

namespace {

const QString kPresets = QStringLiteral("stream/presets");
const QString kPresetId = QStringLiteral("stream/presetId");

// Only a JSON number counts: a missing key or a quoted "720" gives the fallback.
int intOr(const QJsonObject &object, const char *key, int fallback)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isDouble() ? value.toInt() : fallback;
}

StreamPreset presetFromJson(const QJsonValue &value, StreamSecretStore &store)
{
    StreamPreset preset;
    // Set before the type test, so an element that is not an object still yields a preset with
    // usable settings and an empty id.
    preset.encoding = makeStreamSettings(720, 30, 2500, StreamVideoSettings());
    if (!value.isObject())
        return preset;
    const QJsonObject object = value.toObject();
    preset.id = object.value(QLatin1String("id")).toString();
    preset.name = object.value(QLatin1String("name")).toString();
    for (const StreamDestinationEntry &entry :
         parseStreamDestinations(object.value(QLatin1String("destinations")).toArray()))
        preset.destinations.append(fillDestinationSecrets(entry, store));
    const QJsonObject encoding = object.value(QLatin1String("encoding")).toObject();
    preset.encoding = makeStreamSettings(
            intOr(encoding, "height", 720), intOr(encoding, "fps", 30),
            intOr(encoding, "bitrateKbps", 2500),
            streamVideoSettingsFromJson(encoding.value(QLatin1String("video")).toObject()));
    // Zero or less means 0; anything else is held to 500..50000, so 300 becomes 500 and 60000
    // becomes 50000.
    const int vertical = intOr(encoding, "verticalBitrateKbps", 0);
    preset.encoding.verticalBitrateKbps = vertical <= 0 ? 0 : qBound(500, vertical, 50000);
    return preset;
}

QJsonObject presetToJson(const StreamPreset &preset)
{
    QJsonObject encoding;
    encoding.insert(QStringLiteral("height"), preset.encoding.height);
    encoding.insert(QStringLiteral("fps"), preset.encoding.fps);
    encoding.insert(QStringLiteral("bitrateKbps"), preset.encoding.bitrateKbps);
    encoding.insert(QStringLiteral("video"), streamVideoSettingsToJson(preset.encoding.video));
    encoding.insert(QStringLiteral("verticalBitrateKbps"),
                    qMax(0, preset.encoding.verticalBitrateKbps));
    QJsonObject object;
    object.insert(QStringLiteral("id"), preset.id);
    object.insert(QStringLiteral("name"), preset.name);
    object.insert(QStringLiteral("destinations"), streamDestinationsToJson(preset.destinations));
    object.insert(QStringLiteral("encoding"), encoding);
    return object;
}

} // namespace

QList<StreamPreset> loadStreamPresets(StreamSecretStore &store)
{
    // A missing or malformed setting parses to a null document, which is no array, and so gives an
    // empty list.
    const QJsonDocument document =
            QJsonDocument::fromJson(QSettings().value(kPresets).toByteArray());
    QList<StreamPreset> presets;
    if (!document.isArray())
        return presets;
    for (const QJsonValue &value : document.array())
        presets.append(presetFromJson(value, store));
    return presets;
}

void saveStreamPresets(const QList<StreamPreset> &presets, StreamSecretStore &store)
{
    QJsonArray array;
    for (const StreamPreset &preset : presets)
        array.append(presetToJson(preset));
    QSettings().setValue(kPresets, QJsonDocument(array).toJson(QJsonDocument::Compact));
    // The prune is handed only the store, so the new list must already be in the settings; pruned
    // first, a preset just added could lose its secrets.
    pruneStreamSecrets(store);
}

QString currentPresetId()
{
    return QSettings().value(kPresetId).toString();
}

void setCurrentPresetId(const QString &id)
{
    QSettings().setValue(kPresetId, id);
}

QString uniquePresetName(const QString &name, const QList<StreamPreset> &presets,
                         const QString &excludeId)
{
    const QString trimmed = name.trimmed();
    QSet<QString> taken;
    for (const StreamPreset &preset : presets) {
        // Leaving out excludeId lets a preset keep its own name when it is saved again.
        if (preset.id != excludeId)
            taken.insert(preset.name.toLower());
    }
    if (!taken.contains(trimmed.toLower()))
        return trimmed;
    // With "Show" and "show 2" taken, " Show " becomes "Show 3". The loop ends because the taken
    // names are finite.
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 %2").arg(trimmed).arg(n);
        if (!taken.contains(candidate.toLower()))
            return candidate;
    }
}

} // namespace qiv
