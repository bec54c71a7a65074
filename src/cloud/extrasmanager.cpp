#include "cloud/extrasmanager.h"

#include "cloud/gatewayclient.h"
#include "cloud/serviceorigins.h"
#include "model/jsonvalue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrlQuery>

namespace qiv {

namespace {

constexpr qint64 kMiB = 1024 * 1024;
// Bytes a download may hold in memory before it waits for the disk.
constexpr qint64 kReadBuffer = 4 * kMiB;

const QStringList &knownCategories()
{
    static const QStringList known{QStringLiteral("Detection Models"), QStringLiteral("Bible"),
                                   QStringLiteral("Themes"), QStringLiteral("Runtime")};
    return known;
}

bool isPlainFolderName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._-]+$"));
    return name != QLatin1String(".") && name != QLatin1String("..") && plain.match(name).hasMatch();
}

bool isRelativeInnerPath(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\'))
        || QDir::isAbsolutePath(path) || (path.size() > 1 && path.at(1) == QLatin1Char(':')))
        return false;
    const QStringList segments = path.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    return !segments.contains(QStringLiteral(".."));
}

ExtrasPackage builtInBible(const char *id, const char *name, const char *summary,
                           const char *remote, const char *path, int mib)
{
    const qint64 size = qint64(mib) * kMiB;
    return {QString::fromLatin1(id), QString::fromUtf8(name), QStringLiteral("Bible"),
            QString::fromUtf8(summary), size,
            {{extrasBibleBase() + QLatin1String(remote), QString::fromLatin1(path), size}}};
}

QString appDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

struct ExtrasManager::Installation
{
    QString id;
    QString category;
    QString folder;
    int running = 0;
    bool failed = false;
    QString error;
    QList<QFile *> parts;
    QStringList targets;
    QList<QPointer<QNetworkReply>> replies;
};

QString ExtrasPackage::sizeText() const
{
    if (sizeBytes <= 0)
        return QStringLiteral("—");
    const double mib = double(sizeBytes) / double(kMiB);
    if (mib >= 1024)
        return QCoreApplication::translate("ExtrasManager", "%1 GB")
                .arg(QString::number(mib / 1024, 'f', 1));
    return QCoreApplication::translate("ExtrasManager", "%1 MB").arg(qRound64(mib));
}

ExtrasManager::ExtrasManager(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
    m_packages = {
            builtInBible("bible-synodal", "Russian Synodal 1876", "Russian · public domain",
                         "ru_synodal.json", "synodal.json", 6),
            builtInBible("bible-greek", "Greek NT (Textus Receptus)", "Greek · public domain",
                         "el_greek.json", "greek.json", 8),
            builtInBible("bible-esperanto", "Esperanto (Londona Biblio)",
                         "Esperanto · public domain", "eo_esperanto.json", "esperanto.json", 4),
            builtInBible("bible-vietnamese", "Vietnamese (1934)", "Vietnamese · public domain",
                         "vi_vietnamese.json", "vietnamese.json", 5),
    };
}

ExtrasManager::~ExtrasManager()
{
    // Running downloads end with the manager; their ".part" files stay behind.
    for (const auto &installation : std::as_const(m_downloads)) {
        for (const QPointer<QNetworkReply> &reply : installation->replies) {
            if (reply)
                reply->disconnect(this);
        }
    }
}

std::optional<ExtrasPackage> ExtrasManager::package(const QString &id) const
{
    for (const ExtrasPackage &candidate : m_packages) {
        if (candidate.id == id)
            return candidate;
    }
    return std::nullopt;
}

QStringList ExtrasManager::categories() const
{
    QStringList present;
    for (const ExtrasPackage &candidate : m_packages) {
        if (!present.contains(candidate.category))
            present.append(candidate.category);
    }
    QStringList ordered;
    for (const QString &known : knownCategories()) {
        if (present.contains(known))
            ordered.append(known);
    }
    QStringList others;
    for (const QString &category : std::as_const(present)) {
        if (!knownCategories().contains(category))
            others.append(category);
    }
    std::sort(others.begin(), others.end());
    return ordered + others;
}

QString ExtrasManager::extrasFolder()
{
    return appDataFolder() + QLatin1String("/Extras");
}

QString ExtrasManager::bibleTranslationsFolder()
{
    return appDataFolder() + QLatin1String("/Bibles");
}

QString ExtrasManager::installPath(const ExtrasPackage &package) const
{
    if (package.files.isEmpty())
        return {};
    const QString target = extrasFolder() + QLatin1Char('/') + package.id + QLatin1Char('/')
            + package.files.first().path;
    return QFileInfo::exists(target) ? target : QString();
}

bool ExtrasManager::isInstalled(const ExtrasPackage &package) const
{
    return !installPath(package).isEmpty();
}

bool ExtrasManager::isSafePackage(const ExtrasPackage &package)
{
    if (!isPlainFolderName(package.id))
        return false;
    return std::all_of(package.files.cbegin(), package.files.cend(), [](const ExtrasFile &file) {
        const QString scheme = QUrl(file.url).scheme().toLower();
        return isRelativeInnerPath(file.path)
                && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
    });
}

void ExtrasManager::refreshManifest()
{
    const QString token = GatewayClient::accountToken();
    if (token.isEmpty())
        return;
    QUrl url = extrasManifestUrl();
    const QString version = QCoreApplication::applicationVersion().trimmed();
    if (!version.isEmpty())
        url.setQuery(QUrlQuery{{QStringLiteral("appVersion"), version}});
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    request.setTransferTimeout(m_manifestTimeoutMs);
    QNetworkReply *reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError
            || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
            return;
        readManifest(reply->readAll());
    });
}

QList<ExtrasPackage> parseExtrasManifest(const QByteArray &body, bool *ok)
{
    *ok = false;
    const QJsonArray list = QJsonDocument::fromJson(body).object().value(QLatin1String("packages")).toArray();
    QList<ExtrasPackage> packages;
    for (const QJsonValue &value : list) {
        const QJsonObject item = value.toObject();
        ExtrasPackage entry;
        entry.id = item.value(QLatin1String("id")).toString();
        entry.name = item.value(QLatin1String("name")).toString();
        entry.category = item.value(QLatin1String("category")).toString();
        entry.summary = item.value(QLatin1String("summary")).toString();
        const std::optional<qint64> size
                = json::checkedInteger<qint64>(item.value(QLatin1String("sizeBytes")), 0);
        if (!size)
            return {};
        entry.sizeBytes = *size;
        for (const QJsonValue &fileValue : item.value(QLatin1String("files")).toArray()) {
            const QJsonObject file = fileValue.toObject();
            const std::optional<qint64> fileSize
                    = json::checkedInteger<qint64>(file.value(QLatin1String("sizeBytes")), 0);
            if (!fileSize)
                return {};
            entry.files.append({file.value(QLatin1String("url")).toString(),
                                file.value(QLatin1String("path")).toString(), *fileSize});
        }
        // The id names a folder and each path a file under it: anything that could
        // reach outside "Extras" is not offered.
        if (entry.id.isEmpty() || entry.files.isEmpty() || !ExtrasManager::isSafePackage(entry))
            continue;
        packages.append(entry);
    }
    *ok = true;
    return packages;
}

void ExtrasManager::readManifest(const QByteArray &body)
{
    // A manifest that cannot be read leaves only what did not come from a manifest.
    bool ok = false;
    const QList<ExtrasPackage> packages = parseExtrasManifest(body, &ok);
    m_packages.removeIf([](const ExtrasPackage &candidate) {
        return candidate.category != QLatin1String("Detection Models");
    });
    m_packages.append(packages);
    Q_EMIT stateChanged();
}

void ExtrasManager::install(const QString &packageId)
{
    const std::optional<ExtrasPackage> found = package(packageId);
    if (!found || found->files.isEmpty() || !isSafePackage(*found))
        return;
    // Refused for packages of any number of files: each would be written twice at once.
    if (m_downloads.contains(packageId))
        return;
    auto installation = std::make_shared<Installation>();
    installation->id = packageId;
    installation->category = found->category;
    installation->folder = extrasFolder() + QLatin1Char('/') + packageId;
    QDir().mkpath(installation->folder);

    // Every ".part" file is opened before any download starts, so a folder that
    // cannot be written ends the installation once, with nothing left behind.
    for (const ExtrasFile &file : found->files) {
        const QString target = installation->folder + QLatin1Char('/') + file.path;
        QDir().mkpath(QFileInfo(target).absolutePath());
        auto *part = new QFile(target + QLatin1String(".part"), this);
        if (!part->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
            part->deleteLater();
            for (QFile *opened : std::as_const(installation->parts)) {
                opened->close();
                opened->remove();
                opened->deleteLater();
            }
            Q_EMIT finished(packageId, false, tr("Cannot write to %1").arg(installation->folder));
            return;
        }
        installation->parts.append(part);
        installation->targets.append(target);
    }

    installation->running = int(found->files.size());
    m_downloads.insert(packageId, installation);
    for (int i = 0; i < found->files.size(); ++i) {
        QNetworkRequest request{QUrl(found->files.at(i).url)};
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply *reply = m_network->get(request);
        reply->setReadBufferSize(kReadBuffer);
        installation->replies.append(reply);
        QFile *part = installation->parts.at(i);
        connect(reply, &QNetworkReply::readyRead, this, [reply, part] { part->write(reply->readAll()); });
        connect(reply, &QNetworkReply::downloadProgress, this,
                [this, packageId](qint64 received, qint64 total) {
                    if (total > 0)
                        Q_EMIT progress(packageId, double(received) / double(total));
                });
        connect(reply, &QNetworkReply::finished, this,
                [this, installation, i] { fileFinished(installation, i); });
    }
}

void ExtrasManager::fileFinished(const std::shared_ptr<Installation> &installation, int index)
{
    QNetworkReply *reply = installation->replies.at(index);
    QFile *part = installation->parts.at(index);
    const QString target = installation->targets.at(index);
    part->write(reply->readAll());
    const bool written = part->error() == QFileDevice::NoError;
    part->close();
    if (reply->error() != QNetworkReply::NoError) {
        part->remove();
        installation->failed = true;
        installation->error = reply->errorString();
    } else if (!written) {
        part->remove();
        installation->failed = true;
        installation->error = tr("Cannot write to %1").arg(installation->folder);
    } else {
        QFile::remove(target);
        if (!part->rename(target)) {
            // Without this the package would look installed only on the next look.
            part->remove();
            installation->failed = true;
            installation->error = tr("Cannot write to %1").arg(target);
        }
    }
    part->deleteLater();
    reply->deleteLater();
    if (--installation->running > 0)
        return;

    m_downloads.remove(installation->id);
    if (!installation->failed
        && installation->category.compare(QLatin1String("Bible"), Qt::CaseInsensitive) == 0) {
        copyTranslations(installation->folder);
        Q_EMIT bibleTranslationsChanged();
    }
    Q_EMIT finished(installation->id, !installation->failed,
                    installation->failed ? installation->error : QString());
    Q_EMIT stateChanged();
}

void ExtrasManager::copyTranslations(const QString &packageFolder)
{
    const QString bibles = bibleTranslationsFolder();
    QDir().mkpath(bibles);
    const QFileInfoList files
            = QDir(packageFolder).entryInfoList({QStringLiteral("*.json")}, QDir::Files);
    for (const QFileInfo &file : files) {
        const QString copy = bibles + QLatin1Char('/') + file.fileName();
        QFile::remove(copy);
        QFile::copy(file.absoluteFilePath(), copy);
    }
}

void ExtrasManager::remove(const QString &packageId)
{
    const std::optional<ExtrasPackage> found = package(packageId);
    if (!found)
        return;
    // Only a folder inside "Extras" is ever deleted.
    if (isPlainFolderName(packageId))
        QDir(extrasFolder() + QLatin1Char('/') + packageId).removeRecursively();
    Q_EMIT stateChanged();
}

} // namespace qiv
