#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace qiv {

class Clock;

// One file of an extras package.
struct ExtrasFile
{
    QString url;
    QString path; // inside the package folder; "/" makes subfolders
    // Announced; the free-space check before a download uses it, and a download that brings
    // more is stopped. 0: not announced.
    qint64 sizeBytes = 0;
    // The file's SHA-1 in hex, or empty. A file with one is resumed from its ".part" after a
    // dropped connection or a restart, and renamed into place only when the digest matches.
    QByteArray sha1;
};

// One downloadable package; its id is also its folder inside "Extras".
struct ExtrasPackage
{
    QString id;
    QString name;
    QString category; // "Detection Models", "Bible", "Themes", "Runtime" or another
    QString summary;
    qint64 sizeBytes = 0;
    QList<ExtrasFile> files;

    // "6 MB", "1.5 GB", or "—" without a size.
    QString sizeText() const;
};

// The built-in whisper models ("Detection Models"), fetched from extrasModelBase(); the
// setting "app/extrasModelCatalogue" (a manifest's JSON) replaces them when it lists any.
QList<ExtrasPackage> builtInModelPackages();

// The packages of a manifest body that may be listed, in order. *ok is false, and the list
// empty, when a size in it is a number that does not fit in 64 bits; a body that is no
// manifest at all reads as an empty list.
QList<ExtrasPackage> parseExtrasManifest(const QByteArray &body, bool *ok);

// The optional downloads: a built-in catalogue of whisper models and public-domain Bibles,
// whose Bibles the gateway's manifest replaces once it arrives; installing writes each file
// as "<path>.part" while it streams to disk and renames it into place at the end (after its
// checksum, where it has one, is verified on a worker). A package is installed when its
// first file exists. GUI thread only.
class ExtrasManager : public QObject
{
    Q_OBJECT
public:
    explicit ExtrasManager(QObject *parent);
    ~ExtrasManager() override;

    // Fetches the manifest; does nothing without an account token.
    void refreshManifest();

    const QList<ExtrasPackage> &packages() const { return m_packages; }
    std::optional<ExtrasPackage> package(const QString &id) const;
    // Known categories first, in their fixed order, then the others sorted.
    QStringList categories() const;

    void install(const QString &packageId);
    // Stops a running installation and deletes its ".part" files; finished() then reports
    // the package with ok false and an empty error.
    void cancel(const QString &packageId);
    void remove(const QString &packageId);
    bool isInstalling(const QString &packageId) const { return m_downloads.contains(packageId); }

    QString installPath(const ExtrasPackage &package) const;
    bool isInstalled(const ExtrasPackage &package) const;
    static QString extrasFolder();
    static QString bibleTranslationsFolder();

    // Whether a package from outside may be listed: its id a plain folder name,
    // every file path relative without "..", every address http or https.
    static bool isSafePackage(const ExtrasPackage &package);

    int manifestTimeoutMs() const { return m_manifestTimeoutMs; }
    void setManifestTimeoutMs(int ms) { m_manifestTimeoutMs = ms; }
    // The clock of the pause before a resumable file asks again after a dropped connection,
    // and of the watch on a download that stalls; the system clock unless set.
    void setClock(Clock &clock) { m_clock = &clock; }
    // A download that brings less than a few KiB in this long is given up (nothing arrives,
    // or a byte now and then).
    int stallTimeoutMs() const { return m_stallTimeoutMs; }
    void setStallTimeoutMs(int ms) { m_stallTimeoutMs = ms; }
    // Reads a downloaded file (on a worker thread, before it is put in place) for the package's
    // category: empty when it may be installed, else why not, as the end of a sentence. The
    // Bible files go through the Bible reader so.
    using FileCheck = std::function<QString(const QString &category, const QString &path)>;
    void setFileCheck(FileCheck check) { m_fileCheck = std::move(check); }

Q_SIGNALS:
    void progress(const QString &packageId, double fraction);
    void finished(const QString &packageId, bool ok, const QString &error);
    void stateChanged();
    void bibleTranslationsChanged();
    // A "Detection Models" package was installed.
    void detectionModelInstalled(const QString &packageId);

private:
    struct Installation;
    struct Download;

    void readManifest(const QByteArray &body);
    void startFile(const std::shared_ptr<Installation> &installation, int index);
    void fileFinished(const std::shared_ptr<Installation> &installation, int index);
    void watchForStall(const std::shared_ptr<Installation> &installation, int index);
    void verifyFile(const std::shared_ptr<Installation> &installation, int index);
    void fileDone(const std::shared_ptr<Installation> &installation, int index,
                  const QString &error);
    void copyTranslations(const QString &packageFolder);

    QNetworkAccessManager *m_network;
    QList<ExtrasPackage> m_packages;
    QHash<QString, std::shared_ptr<Installation>> m_downloads;
    int m_manifestTimeoutMs = 8000;
    int m_stallTimeoutMs = 30000;
    FileCheck m_fileCheck;
    // Pause before a resumable file asks again after a dropped connection (doubled each time).
    static constexpr int kRetryDelayMs = 2000;
    Clock *m_clock;
};

} // namespace qiv
