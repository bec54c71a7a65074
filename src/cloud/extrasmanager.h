#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace qiv {

// One file of an extras package.
struct ExtrasFile
{
    QString url;
    QString path; // inside the package folder; "/" makes subfolders
    qint64 sizeBytes = 0; // announced, shown only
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

// The packages of a manifest body that may be listed, in order. *ok is false, and the list
// empty, when a size in it is a number that does not fit in 64 bits; a body that is no
// manifest at all reads as an empty list.
QList<ExtrasPackage> parseExtrasManifest(const QByteArray &body, bool *ok);

// The optional downloads: a built-in catalogue of public-domain Bibles, replaced
// by the gateway's manifest once it arrives; installing writes each file as
// "<path>.part" while it streams to disk and renames it into place at the end.
// A package is installed when its first file exists. GUI thread only.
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

Q_SIGNALS:
    void progress(const QString &packageId, double fraction);
    void finished(const QString &packageId, bool ok, const QString &error);
    void stateChanged();
    void bibleTranslationsChanged();

private:
    struct Installation;

    void readManifest(const QByteArray &body);
    void fileFinished(const std::shared_ptr<Installation> &installation, int index);
    void copyTranslations(const QString &packageFolder);

    QNetworkAccessManager *m_network;
    QList<ExtrasPackage> m_packages;
    QHash<QString, std::shared_ptr<Installation>> m_downloads;
    int m_manifestTimeoutMs = 8000;
};

} // namespace qiv
