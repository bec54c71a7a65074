#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace qiv {

// Which item an outside source became, and what the source looked like then.
struct SourceMapping
{
    struct Target
    {
        enum class Kind : int { libraryEntry = 0, mediaAsset = 1, theme = 2, serviceTemplate = 3 };
        Kind kind = Kind::libraryEntry;
        QString id;
    };

    QString source;
    QString fingerprint;
    Target target;
    QDateTime updatedAt;
};

// The record of imported sources, kept in "source-mappings.json".
class SourceMappingStore
{
public:
    using TargetExists = std::function<bool(const SourceMapping::Target &)>;

    // The process-wide store in the application data folder.
    static SourceMappingStore &instance();

    explicit SourceMappingStore(const QString &path);

    QString path() const { return m_path; }
    const QHash<QString, SourceMapping> &mappings() const { return m_mappings; }

    std::optional<SourceMapping> lookup(const QString &source) const;
    void record(const QList<SourceMapping> &mappings);
    // Drops the mappings whose target no longer exists; saves when any went.
    void prune(const TargetExists &exists);
    void save() const;

private:
    QString m_path;
    QHash<QString, SourceMapping> m_mappings;
};

// 2001-01-01T00:00:00 UTC, the origin of "updatedAt".
QDateTime referenceEpoch();
QHash<QString, SourceMapping> sourceMappingsFromJson(const QJsonObject &object);
QJsonObject sourceMappingsToJson(const QHash<QString, SourceMapping> &mappings);

// "file:" and the cleaned absolute path with "/" separators, "#fragment" when given.
QString normalizedSourcePath(const QString &path, const QString &fragment = {});
// "size-hash" of the first and last mebibyte; empty when the file cannot be read.
QString fileFingerprint(const QString &path);
QString bytesFingerprint(const QByteArray &bytes);
// "dir-hash" of the files under the folder; empty when there are none.
QString folderFingerprint(const QString &path);

} // namespace qiv
