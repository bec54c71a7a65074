/*
 * Keeps a JSON record of which library item each imported source became, and computes the source
 * keys and content fingerprints that such records carry. The constructor reads the file once into
 * a hash keyed by source, and lookups are then answered from memory. Recording and pruning change
 * that hash first and then rewrite the whole file from it. The path and fingerprint functions
 * touch no store state; callers put their results into a mapping.
 */
#include "store/sourcemappingstore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimeZone>

#include <algorithm>

namespace qiv {

namespace {

constexpr qint64 fingerprintChunk = 1048576;

// Indexed by the number of Target::Kind: the reader casts a position to the enum and the writer
// does the reverse, so both must keep the same order ("theme" is 2 in each).
const char *const kindNames[] = {"libraryEntry", "mediaAsset", "theme", "serviceTemplate"};

QString shortHash(QCryptographicHash &hash)
{
    // 32 hex digits are the first 16 bytes of the digest.
    return QString::fromLatin1(hash.result().toHex().left(32));
}

} // namespace

QDateTime referenceEpoch()
{
    static const QDateTime epoch(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    return epoch;
}

QHash<QString, SourceMapping> sourceMappingsFromJson(const QJsonObject &object)
{
    QHash<QString, SourceMapping> result;
    const QJsonObject mappings = object.value(QStringLiteral("mappings")).toObject();
    for (auto it = mappings.begin(); it != mappings.end(); ++it) {
        const QJsonObject item = it.value().toObject();
        const QJsonValue targetValue = item.value(QStringLiteral("target"));
        if (!targetValue.isObject())
            continue;
        const QJsonObject target = targetValue.toObject();
        if (target.isEmpty())
            continue;
        // Only the first key in sorted order names the kind; if it is unknown, the whole entry is
        // skipped.
        const QString kindName = target.keys().first(); // keys are sorted
        const auto *found
                = std::find_if(std::begin(kindNames), std::end(kindNames),
                               [&](const char *n) { return kindName == QLatin1String(n); });
        if (found == std::end(kindNames))
            continue;
        SourceMapping mapping;
        const QJsonValue source = item.value(QStringLiteral("source"));
        // An entry without its own "source" takes the key it stood under. The result is keyed by
        // this value, not by the JSON key.
        mapping.source = source.isString() ? source.toString() : it.key();
        mapping.fingerprint = item.value(QStringLiteral("fingerprint")).toString();
        mapping.target.kind = SourceMapping::Target::Kind(found - std::begin(kindNames));
        mapping.target.id
                = target.value(kindName).toObject().value(QStringLiteral("_0")).toString();
        const QJsonValue updated = item.value(QStringLiteral("updatedAt"));
        const double seconds = updated.isDouble() ? updated.toDouble() : 0.0;
        // "updatedAt" is in seconds: 1.5 becomes 1500 ms after the epoch, and a missing value
        // gives the epoch itself.
        mapping.updatedAt = referenceEpoch().addMSecs(qint64(std::llround(seconds * 1000.0)));
        result.insert(mapping.source, mapping);
    }
    return result;
}

QJsonObject sourceMappingsToJson(const QHash<QString, SourceMapping> &mappings)
{
    QJsonObject all;
    for (const SourceMapping &mapping : mappings) {
        QJsonObject item;
        item.insert(QStringLiteral("source"), mapping.source);
        QJsonObject target;
        target.insert(QLatin1String(kindNames[int(mapping.target.kind)]),
                      QJsonObject{{QStringLiteral("_0"), mapping.target.id}});
        item.insert(QStringLiteral("target"), target);
        item.insert(QStringLiteral("updatedAt"),
                    double(referenceEpoch().msecsTo(mapping.updatedAt)) / 1000.0);
        // Left out when empty; the reader turns a missing fingerprint back into an empty string.
        if (!mapping.fingerprint.isEmpty())
            item.insert(QStringLiteral("fingerprint"), mapping.fingerprint);
        all.insert(mapping.source, item);
    }
    return QJsonObject{{QStringLiteral("mappings"), all}};
}

SourceMappingStore &SourceMappingStore::instance()
{
    // Built on the first call, which also fixes the path, so the application's name must be set
    // before then.
    static SourceMappingStore store(
            QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                    .filePath(QStringLiteral("source-mappings.json")));
    return store;
}

SourceMappingStore::SourceMappingStore(const QString &path)
    : m_path(path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        m_mappings = sourceMappingsFromJson(QJsonDocument::fromJson(file.readAll()).object());
}

std::optional<SourceMapping> SourceMappingStore::lookup(const QString &source) const
{
    const auto it = m_mappings.constFind(source);
    if (it == m_mappings.cend())
        return std::nullopt;
    return *it;
}

void SourceMappingStore::record(const QList<SourceMapping> &mappings)
{
    if (mappings.isEmpty())
        return;
    // A source already known is replaced, and of duplicates in the list the last wins. The file is
    // written once for the whole batch.
    for (const SourceMapping &mapping : mappings)
        m_mappings.insert(mapping.source, mapping);
    save();
}

void SourceMappingStore::prune(const TargetExists &exists)
{
    const qsizetype before = m_mappings.size();
    m_mappings.removeIf([&](const QHash<QString, SourceMapping>::iterator &it) {
        return !exists(it.value().target);
    });
    if (m_mappings.size() != before)
        save();
}

void SourceMappingStore::save() const
{
    QDir().mkpath(QFileInfo(m_path).path());
    // QSaveFile writes to a temporary file and replaces the real one only on commit, so a failed
    // write leaves the previous record whole.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QJsonDocument(sourceMappingsToJson(m_mappings)).toJson(QJsonDocument::Compact));
    file.commit();
}

QString normalizedSourcePath(const QString &path, const QString &fragment)
{
    QString unified = path;
    unified.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Relative paths are resolved against the current directory, "." and ".." are folded as text,
    // and symbolic links are kept: "/a/./b\c.txt" gives "file:/a/b/c.txt".
    QString key = QStringLiteral("file:") + QDir::cleanPath(QFileInfo(unified).absoluteFilePath());
    if (!fragment.isEmpty())
        key += QLatin1Char('#') + fragment;
    return key;
}

QString fileFingerprint(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = file.size();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(file.read(fingerprintChunk));
    // Longer files add their last mebibyte. At 1.5 MiB it starts at 0.5 MiB and overlaps the first
    // chunk; at 3 MiB the middle one counts only through the size.
    if (size > fingerprintChunk && file.seek(size - fingerprintChunk))
        hash.addData(file.read(fingerprintChunk));
    return QStringLiteral("%1-%2").arg(size).arg(shortHash(hash));
}

// Hashes every byte, so it equals the file fingerprint of the same content up to 1 MiB.
QString bytesFingerprint(const QByteArray &bytes)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(bytes);
    return QStringLiteral("%1-%2").arg(bytes.size()).arg(shortHash(hash));
}

QString folderFingerprint(const QString &path)
{
    const QString root = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList lines;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // Relative to the root, so the folder's own location does not enter the hash and a moved
        // folder keeps its fingerprint.
        const QString rel = file.mid(root.size());
        const QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        // Skips anything with a dot name at any depth below the root; dot folders above it do not
        // matter.
        if (std::any_of(parts.cbegin(), parts.cend(),
                        [](const QString &p) { return p.startsWith(QLatin1Char('.')); }))
            continue;
        const QString fp = fileFingerprint(file);
        if (!fp.isEmpty())
            lines.append(rel + QLatin1Char('=') + fp);
    }
    if (lines.isEmpty())
        return {};
    // The iterator promises no order; sorting makes the hash depend on the files alone.
    lines.sort(Qt::CaseSensitive);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(lines.join(QLatin1Char('\n')).toUtf8());
    return QStringLiteral("dir-") + shortHash(hash);
}

} // namespace qiv
