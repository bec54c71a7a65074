#pragma once

#include "stream/core/streamdestinations.h"
#include "stream/core/streamsettings.h"

#include <QList>
#include <QString>

namespace qiv {

class StreamSecretStore;

// A named set of destinations and the stream's picture settings. Keys, passphrases and
// bearer tokens are never stored with it: they stay sealed under the destinations' ids.
struct StreamPreset
{
    QString id; // a UUID without braces, fixed when saved
    QString name;
    QList<StreamDestinationEntry> destinations; // with their secrets, in memory only
    StreamSettings encoding;
};

// "stream/presets": every preset, its destinations' secrets filled from the store.
QList<StreamPreset> loadStreamPresets(StreamSecretStore &store);
// Writes "stream/presets", then drops the secrets no destination list or preset names.
void saveStreamPresets(const QList<StreamPreset> &presets, StreamSecretStore &store);
// "stream/presetId": the preset last saved or applied; empty for none.
QString currentPresetId();
void setCurrentPresetId(const QString &id);
// The trimmed name, or "name N" with the first free N from 2 when another preset (not
// excludeId) has it, compared without regard to case.
QString uniquePresetName(const QString &name, const QList<StreamPreset> &presets,
                         const QString &excludeId);

} // namespace qiv
