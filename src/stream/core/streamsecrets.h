#pragma once

#include <QString>

#include <memory>

namespace qiv {

// Where stream keys and SRT passphrases are kept, one sealed value per name
// ("stream.key." or "stream.passphrase." followed by a destination id). Safe to use from any
// thread.
class StreamSecretStore
{
public:
    virtual ~StreamSecretStore() = default;
    // The clear value, or empty when there is none or it will not open.
    virtual QString get(const QString &name) = 0;
    // Stores value sealed; an empty value removes the secret. False when the value could not be
    // sealed: it then lives only in this store's memory until the program ends.
    virtual bool set(const QString &name, const QString &value) = 0;
};

// The process-wide store, kept under "stream/secrets/" in the settings.
StreamSecretStore &streamSecretStore();

// A settings-backed store with a cache of its own (the process uses streamSecretStore()).
std::unique_ptr<StreamSecretStore> makeSettingsSecrets();

// The message with the key, and its percent-encoded form, replaced by "•••". Keys shorter
// than four characters are left alone.
QString redactStreamKey(const QString &key, const QString &message);

} // namespace qiv
