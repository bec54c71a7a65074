#include "stream/core/streamsecrets.h"

#include "cloud/secretseal.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QSettings>

namespace qiv {

namespace {

QString settingName(const QString &name)
{
    return QStringLiteral("stream/secrets/") + name;
}

// Secrets sealed with SecretSeal under "stream/secrets/" + name (the setting name is bound into
// the seal). Every name read or written is cached, empty values included; the lock guards the
// cache only and is never held while the settings are read or written.
class SettingsSecrets final : public StreamSecretStore
{
public:
    QString get(const QString &name) override
    {
        {
            QMutexLocker lock(&m_mutex);
            const auto it = m_cache.constFind(name);
            if (it != m_cache.constEnd())
                return it.value();
        }
        QString value;
        {
            QSettings settings;
            // A clear value found here is sealed in place; one that will not open reads as
            // empty and stays stored.
            value = SecretSeal::readSecret(settings, settingName(name));
        }
        QMutexLocker lock(&m_mutex);
        m_cache.insert(name, value);
        return value;
    }

    bool set(const QString &name, const QString &value) override
    {
        {
            QMutexLocker lock(&m_mutex);
            const auto it = m_cache.constFind(name);
            if (it != m_cache.constEnd() && it.value() == value)
                return !m_unsealed.contains(name);
        }
        bool sealed = true;
        {
            QSettings settings;
            const QString key = settingName(name);
            if (!SecretSeal::writeSecret(settings, key, value)) {
                // Never leave an older sealed value behind to come back after a restart.
                settings.remove(key);
                sealed = false;
            }
        }
        QMutexLocker lock(&m_mutex);
        m_cache.insert(name, value);
        if (sealed)
            m_unsealed.remove(name);
        else
            m_unsealed.insert(name);
        return sealed;
    }

private:
    QMutex m_mutex;
    QHash<QString, QString> m_cache;
    QSet<QString> m_unsealed; // names whose cached value is not in the settings
};

} // namespace

StreamSecretStore &streamSecretStore()
{
    static SettingsSecrets store;
    return store;
}

std::unique_ptr<StreamSecretStore> makeSettingsSecrets()
{
    return std::make_unique<SettingsSecrets>();
}

QString redactStreamKey(const QString &key, const QString &message)
{
    const QString trimmed = key.trimmed();
    if (trimmed.size() < 4)
        return message;
    static const QString hidden = QStringLiteral("\u2022\u2022\u2022");
    QString result = message;
    result.replace(trimmed, hidden, Qt::CaseSensitive);
    const QString encoded = QString::fromLatin1(trimmed.toUtf8().toPercentEncoding());
    if (encoded != trimmed)
        result.replace(encoded, hidden, Qt::CaseInsensitive);
    return result;
}

} // namespace qiv
