#pragma once

#include <QString>

class QSettings;

namespace qiv {

// Seals the program's secrets (service keys, stream keys, tokens) for the current user before
// they are stored in the settings. A sealed value is "qivseal1:" followed by base64 of a random
// 24-byte nonce and the XChaCha20-Poly1305 ciphertext; the settings name of the secret is bound
// in as associated data, so a sealed value moved to another key will not open. The 32-byte key
// lies in "secrets/seal.key" under the application data folder (folder 0700, file 0600, made
// once with O_EXCL) and is refused when anyone else could read it. Secrets are never logged.
class SecretSeal
{
public:
    // The sealed form of plain for the setting name, or empty when plain is empty or no key
    // could be read or made.
    static QString seal(const QString &settingName, const QString &plain);

    // The plain text of a stored value: a value without the sealed prefix is taken as it is;
    // a sealed value that will not open (tampered, other key, other name) reads as empty.
    static QString open(const QString &settingName, const QString &stored);

    static bool isSealed(const QString &stored);

    // Reads a secret setting. A value still stored in the clear is sealed on this first read and
    // the clear copy replaced; the plain text is returned either way.
    static QString readSecret(QSettings &settings, const QString &key);
    static QString readSecret(const QString &key);

    // Stores plain sealed under key (an empty plain removes the key). Returns false, and stores
    // nothing, when the value could not be sealed.
    static bool writeSecret(QSettings &settings, const QString &key, const QString &plain);
    static bool writeSecret(const QString &key, const QString &plain);

    // Where the per-user key lives (empty without an application data folder).
    static QString keyFilePath();
};

} // namespace qiv
