// Turning the file references of a ProRevozoruv library written on another machine
// into paths on this one.
#include "import/prorevozoruvlibrarytree.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace qiv {

namespace {

// An empty home folder gives an empty string instead of a path such as "/Music", so callers can
// read empty as "no such folder here".
QString homeChild(const QString &home, const char *name)
{
    return home.isEmpty() ? QString() : ProRevozoruvLibraryTree::joinPath(home, QLatin1String(name));
}

} // namespace

// Maps the numeric root of a file reference to a local folder. An unknown number, or a root under
// an empty home path, gives an empty string, and candidatePaths then skips the root-based
// candidate.
QString ProRevozoruvLibraryTree::rootFolder(const LookupContext &context, int root)
{
    switch (root) {
    case 1:
        return QStringLiteral("/");
    case 2:
        return context.homePath;
    case 3:
        return homeChild(context.homePath, "Documents");
    case 4:
        return homeChild(context.homePath, "Downloads");
    case 5:
        return homeChild(context.homePath, "Music");
    case 6:
        return homeChild(context.homePath, "Pictures");
    case 7:
        return homeChild(context.homePath, "Videos");
    case 8:
        return homeChild(context.homePath, "AppData/Roaming");
    case 9:
        return QStringLiteral("C:/Users/Public");
    case 10:
    case 12:
        return context.libraryRoot;
    case 11:
        return homeChild(context.homePath, "Desktop");
    default:
        return QString();
    }
}

// Backslashes become slashes and leading slashes are dropped, so the tail lands below the base
// even when it looks absolute: "/home/u" and "\Media\a.mp4" give "/home/u/Media/a.mp4".
QString ProRevozoruvLibraryTree::joinPath(const QString &base, const QString &relative)
{
    QString tail = relative;
    tail.replace(QLatin1Char('\\'), QLatin1Char('/'));
    qsizetype start = 0;
    while (start < tail.size() && tail.at(start) == QLatin1Char('/'))
        ++start;
    return QDir::cleanPath(base + QLatin1Char('/') + tail.mid(start));
}

// Moves a path from another user's home into this one: "C:\Users\other\Videos\a.mp4" loses its
// drive, then "Users/other", and "Videos/a.mp4" is joined to the home path. Returns empty when the
// path does not have that shape.
QString ProRevozoruvLibraryTree::remapForeignPath(const LookupContext &context, const QString &path)
{
    QString cleaned = path;
    cleaned.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList parts = QDir::cleanPath(cleaned).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    Qt::CaseSensitivity cs = Qt::CaseSensitive;
    // A drive letter marks a Windows path, whose folder names are compared without regard to case.
    if (!parts.isEmpty() && parts.first().size() == 2 && parts.first().at(0).isLetter()
        && parts.first().at(1) == QLatin1Char(':')) {
        parts.removeFirst();
        cs = Qt::CaseInsensitive;
    }
    // "Users", the user name and at least one part below them are needed.
    if (parts.size() < 3)
        return QString();
    const QString &user = parts.at(1);
    const QString ownName = QFileInfo(context.homePath).fileName();
    // Shared and Public belong to no single user, and a path under this user's own name needs no
    // new owner.
    if (parts.first().compare(QLatin1String("Users"), cs) != 0
        || user.compare(QLatin1String("Shared"), cs) == 0
        || user.compare(QLatin1String("Public"), cs) == 0 || user.compare(ownName, cs) == 0)
        return QString();
    return joinPath(context.homePath, parts.mid(2).join(QLatin1Char('/')));
}

// The order matters: resolveFile takes the first candidate that exists, and the migrator uses the
// first one as the path of a missing file.
QStringList ProRevozoruvLibraryTree::candidatePaths(const LookupContext &context, const FileRef &ref)
{
    QStringList candidates;
    const auto add = [&](const QString &path) {
        if (!path.isEmpty() && !candidates.contains(path))
            candidates.append(path);
    };
    if (!ref.relativePath.isEmpty()) {
        const QString root = rootFolder(context, ref.root);
        if (!root.isEmpty())
            add(joinPath(root, ref.relativePath));
        if (!context.searchFolder.isEmpty())
            add(joinPath(context.searchFolder, ref.relativePath));
    }
    const QString name = ref.displayName();
    if (!context.searchFolder.isEmpty() && !name.isEmpty())
        add(joinPath(context.searchFolder, name));
    if (ref.url.isValid() && ref.url.isLocalFile()) {
        QString local = ref.url.toLocalFile();
        if (local.size() > 3 && local.at(0) == QLatin1Char('/') && local.at(1).isLetter()
            && local.at(2) == QLatin1Char(':'))
            local.remove(0, 1);
        if (!local.isEmpty()) {
            add(QDir::cleanPath(local));
            add(remapForeignPath(context, local));
        }
    }
    return candidates;
}

QString ProRevozoruvLibraryTree::resolveFile(const LookupContext &context, const FileRef &ref)
{
    for (const QString &candidate : candidatePaths(context, ref)) {
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    const QString name = ref.displayName();
    if (context.searchFolder.isEmpty() || name.isEmpty())
        return QString();
    // One walk of the search folder serves every lookup of the migration.
    LookupContext::NameIndex &index = *context.names;
    // The index is rebuilt when the search folder changes, so files created after the walk are not
    // found through it. context.names must be set whenever a search folder is.
    if (index.folder != context.searchFolder) {
        index.folder = context.searchFolder;
        index.firstPath.clear();
        QDirIterator it(context.searchFolder,
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString entry = it.fileName();
            // With duplicate names the first path met is kept. Folders are indexed too, which lets
            // the directory of a smart playlist be found by name.
            if (!index.firstPath.contains(entry))
                index.firstPath.insert(entry, QDir::cleanPath(path));
        }
    }
    return index.firstPath.value(name);
}

} // namespace qiv
