#include "cloud/extrasmanager.h"

#include "cloud/gatewayclient.h"
#include "cloud/serviceorigins.h"
#include "model/clock.h"
#include "model/jsonvalue.h"

#include <QCoreApplication>
#include <QCryptographicHash>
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
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QThread>
#include <QUrlQuery>

#include <atomic>
#include <vector>

namespace qiv {

namespace {

constexpr qint64 kMiB = 1024 * 1024;
// Bytes a download may hold in memory before it waits for the disk; each write on the GUI
// thread is at most this long.
constexpr qint64 kReadBuffer = 1 * kMiB;
// Room left on the drive beyond what a download needs.
constexpr qint64 kSpaceMargin = 32 * kMiB;
constexpr qint64 kTurboBytes = 1624555275;
// A resumable file asks again this often in a row when nothing arrives, and this often in all.
constexpr int kFailedTries = 4;
constexpr int kTries = 20;
// Less than this in a stall time-out is a server that has stopped sending.
constexpr qint64 kLeastBytesPerStallTimeout = 4096;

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
    // Shown in whole MB: the file may be up to one more.
    return {QString::fromLatin1(id),
            QString::fromUtf8(name),
            QStringLiteral("Bible"),
            QString::fromUtf8(summary),
            size,
            {{extrasBibleBase() + QLatin1String(remote), QString::fromLatin1(path), size + kMiB,
              {}}}};
}

QString appDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

struct ExtrasManager::Download
{
    ExtrasFile file;
    QString target;
    QFile *part = nullptr;
    QPointer<QNetworkReply> reply;
    QThread *verifier = nullptr;
    qint64 offset = 0; // bytes the ".part" held when the running request was sent
    qint64 written = 0; // by the running request
    bool statusChecked = false;
    bool writeFailed = false;
    int failedTries = 0; // in a row, without a byte arriving
    int tries = 0;
    // Why the running request was ended here.
    enum class Stop { None, Stalled, TooLarge, DriveFull, Encoded };
    Stop stop = Stop::None;
    QByteArray encoding; // the Content-Encoding of a reply that was not asked for
    qint64 arrived = 0; // by the running request, an error page's bytes too
    qint64 arrivedAtCheck = 0; // at the stall watch's last look
    quint64 stallWatch = 0; // the clock's timer
    qint64 roomCheckedAt = 0; // written by the running request when the drive is looked at next

    bool resumable() const { return !file.sha1.isEmpty(); }
    // End the running request; its finished() tells why.
    void stopBecause(Stop reason)
    {
        stop = reason;
        if (reply)
            reply->abort();
    }
    QString partPath() const { return target + QLatin1String(".part"); }
};

struct ExtrasManager::Installation
{
    QString id;
    QString name;
    QString category;
    QString folder;
    int running = 0;
    bool failed = false;
    bool cancelled = false;
    QString error;
    std::vector<Download> files;
    std::shared_ptr<std::atomic_bool> stop = std::make_shared<std::atomic_bool>(false);
};

namespace {

QString bytesText(qint64 bytes)
{
    if (bytes <= 0)
        return QStringLiteral("—");
    const double mib = double(bytes) / double(kMiB);
    if (mib >= 1024)
        return QCoreApplication::translate("ExtrasManager", "%1 GB")
                .arg(QString::number(mib / 1024, 'f', 1));
    return QCoreApplication::translate("ExtrasManager", "%1 MB").arg(qRound64(mib));
}

ExtrasPackage builtInModel(const char *name, const char *summary, qint64 bytes, const char *sha1)
{
    const QString model = QString::fromLatin1(name);
    const QString file = QStringLiteral("ggml-%1.bin").arg(model);
    QString title = model;
    title.replace(QLatin1String(".en"), QLatin1String(" (English)"));
    title.replace(QLatin1String("large-v3-turbo"), QLatin1String("Large v3 Turbo"));
    title[0] = title.at(0).toUpper();
    return {QStringLiteral("whisper-") + model,
            QStringLiteral("Whisper ") + title,
            QStringLiteral("Detection Models"),
            QCoreApplication::translate("qiv::ExtrasManager", summary),
            bytes,
            {{extrasModelBase() + file, file, bytes, QByteArray(sha1)}}};
}

bool isSha1Hex(const QByteArray &text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{40}$"));
    return hex.match(QString::fromLatin1(text)).hasMatch();
}

// Errors after which the same request may well succeed: the connection, and the server's own.
bool isPassing(QNetworkReply::NetworkError error)
{
    return (error > QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError)
           || error >= QNetworkReply::InternalServerError;
}

} // namespace

QString ExtrasPackage::sizeText() const
{
    return bytesText(sizeBytes);
}

QList<ExtrasPackage> builtInModelPackages()
{
    const QString custom = QSettings().value(QStringLiteral("app/extrasModelCatalogue")).toString();
    if (!custom.trimmed().isEmpty()) {
        bool ok = false;
        const QList<ExtrasPackage> packages = parseExtrasManifest(custom.toUtf8(), &ok);
        if (ok && !packages.isEmpty())
            return packages;
    }
    // Sizes and SHA-1 digests as the whisper.cpp models list publishes them.
    return {
            builtInModel(
                    "base.en",
                    QT_TRANSLATE_NOOP("qiv::ExtrasManager", "English only · fast on any computer"),
                    142 * kMiB, "137c40403d78fd54d454da0f9bd998f78703390c"),
            builtInModel("base",
                         QT_TRANSLATE_NOOP("qiv::ExtrasManager",
                                           "Many languages · fast on any computer"),
                         142 * kMiB, "465707469ff3a37a2b9b8d8f89f2f99de7299dac"),
            builtInModel(
                    "large-v3-turbo",
                    QT_TRANSLATE_NOOP("qiv::ExtrasManager",
                                      "Many languages · the most accurate · needs a fast computer"),
                    kTurboBytes, "4af2b29d7ec73d781377bfd1758ca957a807e941"),
            builtInModel("tiny",
                         QT_TRANSLATE_NOOP("qiv::ExtrasManager",
                                           "Many languages · the smallest, least accurate"),
                         75 * kMiB, "bd577a113a864445d4c299885e0cb97d4ba92b5f"),
    };
}

ExtrasManager::ExtrasManager(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_clock(&Clock::system())
{
    m_packages = builtInModelPackages();
    m_packages += QList<ExtrasPackage>{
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
        installation->stop->store(true);
        for (Download &download : installation->files) {
            m_clock->cancelTimer(std::exchange(download.stallWatch, 0));
            if (download.reply)
                download.reply->disconnect(this);
            if (download.verifier) {
                download.verifier->wait();
                delete download.verifier;
            }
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
            const QByteArray sha1
                    = file.value(QLatin1String("sha1")).toString().toLower().toLatin1();
            entry.files.append({file.value(QLatin1String("url")).toString(),
                                file.value(QLatin1String("path")).toString(), *fileSize, sha1});
        }
        const bool digestsRead
                = std::all_of(entry.files.cbegin(), entry.files.cend(), [](const ExtrasFile &file) {
                      return file.sha1.isEmpty() || isSha1Hex(file.sha1);
                  });
        // The id names a folder and each path a file under it: anything that could
        // reach outside "Extras" is not offered.
        if (entry.id.isEmpty() || entry.files.isEmpty() || !ExtrasManager::isSafePackage(entry)
            || !digestsRead)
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
    // A package of the manifest takes the place of a built-in one of the same id.
    m_packages.removeIf([&packages](const ExtrasPackage &candidate) {
        return candidate.category != QLatin1String("Detection Models")
               || std::any_of(packages.cbegin(), packages.cend(),
                              [&candidate](const ExtrasPackage &listed) {
                                  return listed.id == candidate.id;
                              });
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
    installation->name = found->name;
    installation->category = found->category;
    installation->folder = extrasFolder() + QLatin1Char('/') + packageId;
    QDir().mkpath(installation->folder);

    // Every ".part" file is opened before any download starts, so a folder that
    // cannot be written ends the installation once, with nothing left behind. A
    // resumable file keeps what an earlier try left in its ".part".
    qint64 needed = 0;
    for (const ExtrasFile &file : found->files) {
        Download download;
        download.file = file;
        download.target = installation->folder + QLatin1Char('/') + file.path;
        QDir().mkpath(QFileInfo(download.target).absolutePath());
        auto *part = new QFile(download.partPath(), this);
        const QIODevice::OpenMode mode
                = download.resumable()
                          ? QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered
                          : QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered;
        if (!part->open(mode)) {
            part->deleteLater();
            for (Download &opened : installation->files) {
                opened.part->close();
                if (!opened.resumable() || opened.part->size() == 0)
                    opened.part->remove();
                opened.part->deleteLater();
            }
            Q_EMIT finished(packageId, false, tr("Cannot write to %1").arg(installation->folder));
            return;
        }
        download.part = part;
        needed += std::max<qint64>(0, file.sizeBytes - part->size());
        installation->files.push_back(std::move(download));
    }

    const QStorageInfo drive(installation->folder);
    const qint64 free = drive.isValid() ? drive.bytesAvailable() : -1;
    if (free >= 0 && needed > 0 && free < needed + kSpaceMargin) {
        for (Download &opened : installation->files) {
            opened.part->close();
            if (opened.part->size() == 0)
                opened.part->remove();
            opened.part->deleteLater();
        }
        Q_EMIT finished(
                packageId, false,
                tr("Not enough free space for %1: it needs %2, and the drive has %3 free.")
                        .arg(found->name, bytesText(needed + kSpaceMargin), bytesText(free)));
        return;
    }

    installation->running = int(installation->files.size());
    m_downloads.insert(packageId, installation);
    for (int i = 0; i < int(installation->files.size()); ++i)
        startFile(installation, i);
}

void ExtrasManager::startFile(const std::shared_ptr<Installation> &installation, int index)
{
    Download &download = installation->files.at(index);
    download.offset = download.resumable() ? download.part->size() : 0;
    download.written = 0;
    download.statusChecked = false;
    ++download.tries;
    QNetworkRequest request{QUrl(download.file.url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    if (download.offset > 0)
        request.setRawHeader("Range", "bytes=" + QByteArray::number(download.offset) + '-');
    // The file as it is: its bytes are what is counted against its size and checked, and a
    // small body that inflates without end is never unpacked.
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply *reply = m_network->get(request);
    reply->setReadBufferSize(kReadBuffer);
    download.reply = reply;
    download.stop = Download::Stop::None;
    download.arrived = 0;
    download.roomCheckedAt = 0;
    watchForStall(installation, index);

    const auto writeArrived = [installation, index] {
        Download &d = installation->files.at(index);
        if (!d.reply || d.writeFailed || d.stop != Download::Stop::None || installation->cancelled)
            return;
        const int status = d.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const qint64 limit = d.file.sizeBytes;
        if (!d.statusChecked) {
            d.statusChecked = true;
            // A server that ignores the range sends the whole file again.
            if (d.offset > 0 && status == 200) {
                d.part->resize(0);
                d.offset = 0;
            }
            const QByteArray encoding = d.reply->rawHeader("Content-Encoding").trimmed().toLower();
            if (status < 300 && !encoding.isEmpty() && encoding != "identity") {
                d.encoding = encoding;
                d.stopBecause(Download::Stop::Encoded);
                return;
            }
            const QVariant length = d.reply->header(QNetworkRequest::ContentLengthHeader);
            if (status < 300 && limit > 0 && length.isValid()
                && d.offset + length.toLongLong() > limit) {
                d.stopBecause(Download::Stop::TooLarge);
                return;
            }
        }
        const QByteArray data = d.reply->readAll();
        d.arrived += data.size();
        // An error page is never written into a file that may be resumed.
        if (data.isEmpty() || status >= 300)
            return;
        if (limit > 0 && d.offset + d.written + data.size() > limit) {
            d.stopBecause(Download::Stop::TooLarge);
            return;
        }
        // The drive holds the library too: a download never takes the last of it. Looked at
        // once a MiB, before what would pass it is written.
        if (d.written + data.size() >= d.roomCheckedAt) {
            const QStorageInfo drive(QFileInfo(d.target).absolutePath());
            if (drive.isValid() && drive.bytesAvailable() - data.size() - kReadBuffer < kSpaceMargin) {
                d.stopBecause(Download::Stop::DriveFull);
                return;
            }
            d.roomCheckedAt = d.written + data.size() + kReadBuffer;
        }
        if (d.part->write(data) != data.size()) {
            d.writeFailed = true;
            d.reply->abort();
            return;
        }
        d.written += data.size();
    };
    connect(reply, &QNetworkReply::readyRead, this, writeArrived);
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this, installation, index](qint64 received, qint64 total) {
                const qint64 offset = installation->files.at(index).offset;
                if (total > 0)
                    Q_EMIT progress(installation->id,
                                    double(offset + received) / double(offset + total));
            });
    connect(reply, &QNetworkReply::finished, this, [this, installation, index, writeArrived] {
        writeArrived();
        fileFinished(installation, index);
    });
}

// Every stall time-out, a request that brought less than a few KiB since the last look is
// ended: a server that answers nothing, or a byte now and then, never holds a download open.
void ExtrasManager::watchForStall(const std::shared_ptr<Installation> &installation, int index)
{
    Download &download = installation->files.at(index);
    m_clock->cancelTimer(download.stallWatch);
    download.arrivedAtCheck = 0;
    download.stallWatch = m_clock->startTimer(m_stallTimeoutMs, true, [installation, index] {
        Download &d = installation->files.at(index);
        if (!d.reply || d.stop != Download::Stop::None)
            return;
        if (d.arrived - d.arrivedAtCheck < kLeastBytesPerStallTimeout)
            d.stopBecause(Download::Stop::Stalled);
        else
            d.arrivedAtCheck = d.arrived;
    });
}

void ExtrasManager::fileFinished(const std::shared_ptr<Installation> &installation, int index)
{
    Download &download = installation->files.at(index);
    m_clock->cancelTimer(std::exchange(download.stallWatch, 0));
    QNetworkReply *reply = download.reply;
    download.reply = nullptr;
    reply->deleteLater();
    const bool written = !download.writeFailed && download.part->error() == QFileDevice::NoError;
    download.part->close();
    if (installation->cancelled) {
        download.part->remove();
        fileDone(installation, index, QString());
        return;
    }
    if (download.stop != Download::Stop::None) {
        // What a stalled server sent so far is the start of the file, to go on from later;
        // anything else is not.
        if (!download.resumable() || download.stop != Download::Stop::Stalled)
            download.part->remove();
        QString error;
        switch (download.stop) {
        case Download::Stop::Stalled:
            error = tr("The server stopped sending %1, so the download was given up.")
                            .arg(installation->name);
            break;
        case Download::Stop::TooLarge:
            error = tr("The server sent more of %1 than it announced, so the download was "
                       "stopped.")
                            .arg(installation->name);
            break;
        case Download::Stop::DriveFull:
            error = tr("The drive is full: %1 could not be written.").arg(download.target);
            break;
        case Download::Stop::Encoded:
            error = tr("The server sent %1 compressed (%2), which was not asked for, so it was "
                       "not installed.")
                            .arg(installation->name, QString::fromLatin1(download.encoding));
            break;
        case Download::Stop::None:
            break;
        }
        fileDone(installation, index, error);
        return;
    }
    if (!written) {
        const QStorageInfo drive(installation->folder);
        const bool full = drive.isValid() && drive.bytesAvailable() < kSpaceMargin;
        download.part->remove();
        fileDone(installation, index,
                 full ? tr("The drive is full: %1 could not be written.").arg(download.target)
                      : tr("Cannot write to %1").arg(installation->folder));
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A connection closed before the announced length is not always reported as an error.
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    const bool cutShort = download.resumable() && reply->error() == QNetworkReply::NoError
                          && announced.isValid() && download.written < announced.toLongLong();
    if (reply->error() != QNetworkReply::NoError || cutShort) {
        if (!download.resumable()) {
            download.part->remove();
            fileDone(installation, index, reply->errorString());
            return;
        }
        // A range the server cannot give: the part is not the start of this file.
        if (status == 416)
            download.part->resize(0);
        download.failedTries = download.written > 0 ? 1 : download.failedTries + 1;
        if ((isPassing(reply->error()) || status == 416 || cutShort)
            && download.failedTries < kFailedTries && download.tries < kTries) {
            const int delay = kRetryDelayMs << (download.failedTries - 1);
            m_clock->startTimer(delay, false, [this, guard = QPointer<ExtrasManager>(this),
                                               installation, index] {
                if (!guard)
                    return;
                Download &d = installation->files.at(index);
                if (installation->cancelled) {
                    QFile::remove(d.partPath());
                    fileDone(installation, index, QString());
                } else if (!d.part->open(QIODevice::WriteOnly | QIODevice::Append
                                         | QIODevice::Unbuffered)) {
                    fileDone(installation, index,
                             tr("Cannot write to %1").arg(installation->folder));
                } else {
                    startFile(installation, index);
                }
            });
            return;
        }
        // The ".part" stays: the next download of the package goes on from it.
        fileDone(installation, index,
                 cutShort ? tr("The connection was lost before the download ended.")
                          : reply->errorString());
        return;
    }
    if (download.resumable() || m_fileCheck) {
        verifyFile(installation, index);
        return;
    }
    QFile::remove(download.target);
    if (!QFile::rename(download.partPath(), download.target)) {
        // Without this the package would look installed only on the next look.
        QFile::remove(download.partPath());
        fileDone(installation, index, tr("Cannot write to %1").arg(download.target));
        return;
    }
    fileDone(installation, index, QString());
}

void ExtrasManager::verifyFile(const std::shared_ptr<Installation> &installation, int index)
{
    Download &download = installation->files.at(index);
    const QString partPath = download.partPath();
    auto digest = std::make_shared<QByteArray>();
    auto refusal = std::make_shared<QString>();
    // Reading a model of a gigabyte or more takes seconds: never on the GUI thread.
    QThread *worker = QThread::create([partPath, stop = installation->stop, digest, refusal,
                                       check = m_fileCheck, category = installation->category,
                                       hashed = download.resumable()] {
        if (check)
            *refusal = check(category, partPath);
        QFile file(partPath);
        if (!hashed || !refusal->isEmpty() || !file.open(QIODevice::ReadOnly))
            return;
        QCryptographicHash hash(QCryptographicHash::Sha1);
        QByteArray buffer(kMiB, Qt::Uninitialized);
        for (;;) {
            if (stop->load())
                return;
            const qint64 read = file.read(buffer.data(), buffer.size());
            if (read < 0)
                return;
            if (read == 0)
                break;
            hash.addData(QByteArrayView(buffer.constData(), read));
        }
        *digest = hash.result().toHex();
    });
    worker->setObjectName(QStringLiteral("qiv-extras-verify"));
    download.verifier = worker;
    connect(worker, &QThread::finished, this, [this, installation, index, digest, refusal, worker] {
        worker->deleteLater();
        Download &d = installation->files.at(index);
        d.verifier = nullptr;
        if (installation->cancelled) {
            QFile::remove(d.partPath());
            fileDone(installation, index, QString());
        } else if (!refusal->isEmpty()) {
            QFile::remove(d.partPath());
            fileDone(installation, index,
                     tr("%1 was not installed: %2.").arg(installation->name, *refusal));
        } else if (d.resumable() && *digest != d.file.sha1) {
            QFile::remove(d.partPath());
            fileDone(installation, index,
                     tr("The download of %1 was damaged, so it was deleted. Try again.")
                             .arg(installation->name));
        } else {
            QFile::remove(d.target);
            fileDone(installation, index,
                     QFile::rename(d.partPath(), d.target)
                             ? QString()
                             : tr("Cannot write to %1").arg(d.target));
        }
    });
    worker->start(QThread::LowPriority);
}

void ExtrasManager::fileDone(const std::shared_ptr<Installation> &installation, int index,
                             const QString &error)
{
    const std::shared_ptr<Installation> keep = installation;
    Download &download = installation->files.at(index);
    if (download.part) {
        download.part->deleteLater();
        download.part = nullptr;
    }
    if (!error.isEmpty()) {
        installation->failed = true;
        installation->error = error;
    }
    if (--installation->running > 0)
        return;

    m_downloads.remove(installation->id);
    if (installation->cancelled) {
        Q_EMIT finished(installation->id, false, QString());
        Q_EMIT stateChanged();
        return;
    }
    if (!installation->failed
        && installation->category.compare(QLatin1String("Bible"), Qt::CaseInsensitive) == 0) {
        copyTranslations(installation->folder);
        Q_EMIT bibleTranslationsChanged();
    }
    if (!installation->failed && installation->category == QLatin1String("Detection Models"))
        Q_EMIT detectionModelInstalled(installation->id);
    Q_EMIT finished(installation->id, !installation->failed,
                    installation->failed ? installation->error : QString());
    Q_EMIT stateChanged();
}

void ExtrasManager::cancel(const QString &packageId)
{
    const std::shared_ptr<Installation> installation = m_downloads.value(packageId);
    if (!installation || installation->cancelled)
        return;
    installation->cancelled = true;
    installation->stop->store(true);
    // Aborting finishes each reply at once; a file waiting to ask again or being verified
    // ends when its timer or its worker does.
    for (Download &download : installation->files) {
        if (download.reply)
            download.reply->abort();
    }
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
