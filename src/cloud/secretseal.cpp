/*
 * Encrypts settings values with libsodium under one per-user key file and decrypts them again.
 * readSecret and writeSecret are the QSettings layer over seal and open, which load the key from
 * disk on each call and wipe it on return. Loading runs in a fixed order: libsodium is
 * initialised, the folder is checked, then the key file is opened and checked. Only sealing may
 * create the folder or the key. Failure comes back as an empty string or false, so callers must
 * tell an empty secret from a failed one beforehand.
 */
#include "cloud/secretseal.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <array>

#include <cerrno>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qiv {

namespace {

constexpr QLatin1String kPrefix("qivseal1:");
constexpr int kKeyBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr int kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr int kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;

// Key bytes wiped when they go out of scope.
struct SealKey
{
    std::array<unsigned char, kKeyBytes> bytes{};
    // sodium_memzero is used because a compiler may drop an ordinary memset on an object about to
    // die. As a destructor it also covers the early returns in seal and open.
    ~SealKey() { sodium_memzero(bytes.data(), bytes.size()); }
};

bool sodiumReady()
{
    // sodium_init returns 1 when the library was already initialised, so any value from 0 up
    // counts as ready. The static runs it once, even with several threads calling.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// read may deliver fewer bytes than asked: if 20 of 32 arrive, the next pass asks for 12 at offset
// 20. An interrupted call is repeated; end of file before size bytes is a failure, so a short key
// is not accepted.
bool readAll(int fd, unsigned char *out, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, out + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

// The counterpart of readAll: continues after partial writes and repeats interrupted ones.
bool writeAll(int fd, const unsigned char *data, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

// The key folder must be ours and closed to everyone else.
bool prepareFolder(const QByteArray &dir, bool create)
{
    struct stat st
    {
    };
    // lstat does not follow links, so a symbolic link in the folder's place fails the S_ISDIR test
    // below.
    if (::lstat(dir.constData(), &st) != 0) {
        if (!create || errno != ENOENT)
            return false;
        // Parents are made with default permissions, but the last folder goes through mkdir so
        // that it is 0700 from the start. EEXIST is accepted because another process may have just
        // made it; the second lstat feeds the same checks either way.
        const QByteArray parent = QFile::encodeName(QFileInfo(QFile::decodeName(dir)).path());
        if (!QDir().mkpath(QFile::decodeName(parent)))
            return false;
        if (::mkdir(dir.constData(), 0700) != 0 && errno != EEXIST)
            return false;
        if (::lstat(dir.constData(), &st) != 0)
            return false;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        qWarning("cloud: the secrets folder is not a folder of this user; secrets stay unsealed");
        return false;
    }
    // 077 masks the group and other bits: 0755 leaves 055 and is tightened to 0700, while 0700
    // leaves 0. This comes after the owner check, so only our own folder is changed.
    if ((st.st_mode & 077) != 0 && ::chmod(dir.constData(), 0700) != 0)
        return false;
    return true;
}

bool readKeyFile(int fd, SealKey &key)
{
    struct stat st
    {
    };
    // Checks the open descriptor rather than the path, so the file examined is the one read even
    // if the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0)
        return false;
    // Unlike the folder, a key file with loose permissions is refused, not repaired, since others
    // may already have read it.
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0
        || st.st_size != kKeyBytes) {
        qWarning("cloud: the secret key file is not a private %d-byte file of this user; refused",
                 kKeyBytes);
        return false;
    }
    return readAll(fd, key.bytes.data(), key.bytes.size());
}

// Reads the per-user key; with create, makes it when there is none yet.
bool loadKey(bool create, SealKey &key)
{
    if (!sodiumReady())
        return false;
    const QString path = SecretSeal::keyFilePath();
    if (path.isEmpty())
        return false;
    const QByteArray file = QFile::encodeName(path);
    const QByteArray dir = QFile::encodeName(QFileInfo(path).path());
    if (!prepareFolder(dir, create))
        return false;

    // A second pass is needed only when the file appears between the failed open and the exclusive
    // create.
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = ::open(file.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            // An existing file that fails its checks ends the attempt. Replacing it with a new key
            // would make every value sealed under the old one unreadable.
            const bool ok = readKeyFile(fd, key);
            ::close(fd);
            return ok;
        }
        if (errno != ENOENT || !create) {
            if (errno != ENOENT)
                qWarning("cloud: the secret key file cannot be opened (errno %d)", errno);
            return false;
        }
        fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue; // made by someone else meanwhile: read theirs
            qWarning("cloud: the secret key file cannot be created (errno %d)", errno);
            return false;
        }
        randombytes_buf(key.bytes.data(), key.bytes.size());
        // The key counts as made only once fsync succeeds; otherwise a power loss could take the
        // key and leave values sealed under it.
        const bool ok = writeAll(fd, key.bytes.data(), key.bytes.size()) && ::fsync(fd) == 0;
        ::close(fd);
        // A partial file would fail the size check on each later load and O_EXCL would keep it
        // from being remade, so it is removed.
        if (!ok) {
            ::unlink(file.constData());
            qWarning("cloud: the secret key file could not be written");
        }
        return ok;
    }
    return false;
}

} // namespace

QString SecretSeal::keyFilePath()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty())
        return {};
    return data + QLatin1String("/secrets/seal.key");
}

bool SecretSeal::isSealed(const QString &stored)
{
    return stored.startsWith(kPrefix);
}

QString SecretSeal::seal(const QString &settingName, const QString &plain)
{
    if (plain.isEmpty())
        return {};
    SealKey key;
    if (!loadKey(true, key))
        return {};
    const QByteArray ad = settingName.toUtf8();
    QByteArray message = plain.toUtf8();
    // Layout is nonce, ciphertext, tag: a 5-byte secret takes 24 + 5 + 16 = 45 bytes, which is 60
    // base64 characters after the prefix.
    QByteArray box(kNonceBytes + message.size() + kTagBytes, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(box.data());
    // Each call draws a new nonce, because one must not repeat under the same key. Sealing the
    // same text twice therefore gives different results.
    randombytes_buf(out, kNonceBytes);
    unsigned long long cipherLength = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
            out + kNonceBytes, &cipherLength,
            reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()),
            reinterpret_cast<const unsigned char *>(ad.constData()), size_t(ad.size()), nullptr,
            out, key.bytes.data());
    sodium_memzero(message.data(), size_t(message.size()));
    box.truncate(kNonceBytes + int(cipherLength));
    return kPrefix + QString::fromLatin1(box.toBase64());
}

QString SecretSeal::open(const QString &settingName, const QString &stored)
{
    if (!isSealed(stored))
        return stored;
    // The default decoding skips illegal characters; this option makes a damaged value fail here
    // instead.
    const auto decoded = QByteArray::fromBase64Encoding(stored.mid(kPrefix.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // Fewer than 40 bytes cannot hold nonce and tag, and would make the size of plain below
    // negative.
    if (!decoded || decoded.decoded.size() < kNonceBytes + kTagBytes)
        return {};
    SealKey key;
    // Never creates a key here: a new one could not open a value sealed earlier.
    if (!loadKey(false, key))
        return {};
    const QByteArray &box = decoded.decoded;
    const QByteArray ad = settingName.toUtf8();
    const auto *in = reinterpret_cast<const unsigned char *>(box.constData());
    QByteArray plain(box.size() - kNonceBytes - kTagBytes, Qt::Uninitialized);
    unsigned long long plainLength = 0;
    // The tag covers both the ciphertext and the setting name, so a change to either gives a
    // nonzero result and no text.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
                reinterpret_cast<unsigned char *>(plain.data()), &plainLength, nullptr,
                in + kNonceBytes, size_t(box.size() - kNonceBytes),
                reinterpret_cast<const unsigned char *>(ad.constData()), size_t(ad.size()), in,
                key.bytes.data())
        != 0)
        return {};
    plain.truncate(int(plainLength));
    const QString text = QString::fromUtf8(plain);
    sodium_memzero(plain.data(), size_t(plain.size()));
    return text;
}

QString SecretSeal::readSecret(QSettings &settings, const QString &key)
{
    const QString stored = settings.value(key).toString();
    if (stored.isEmpty() || isSealed(stored))
        return open(key, stored);
    // The setting is overwritten only after sealing succeeded. If it fails, the stored value stays
    // and the next read tries again.
    const QString sealed = seal(key, stored);
    if (!sealed.isEmpty()) {
        settings.setValue(key, sealed);
        settings.sync();
    }
    return stored;
}

QString SecretSeal::readSecret(const QString &key)
{
    QSettings settings;
    return readSecret(settings, key);
}

bool SecretSeal::writeSecret(QSettings &settings, const QString &key, const QString &plain)
{
    // Handled before sealing, because seal returns empty for an empty text as well as for a
    // failure.
    if (plain.isEmpty()) {
        settings.remove(key);
        return true;
    }
    const QString sealed = seal(key, plain);
    if (sealed.isEmpty())
        return false;
    settings.setValue(key, sealed);
    settings.sync();
    return true;
}

bool SecretSeal::writeSecret(const QString &key, const QString &plain)
{
    QSettings settings;
    return writeSecret(settings, key, plain);
}

} // namespace qiv
