/*
 * Sorts paths into import kinds in two separate ways and expands folders into importable items.
 * detect yields the enum and kindName the wizard's label; their suffix sets and order of checks
 * differ, so an .xml file is Other to the first and "bible xml" to the second. A change to one
 * therefore does not reach the other. Both expanding functions run the same Walk, giving it their
 * own test for unknown paths, their own key against duplicates and their own form of output. A
 * Walk lives for one call, and just the constant suffix sets outlast it.
 */
#include "import/importkinds.h"

#include "import/deckrasterizer.h"
#include "import/importfile.h"
#include "import/prorevozoruv6importer.h"
#include "import/prorevozoruvdocument.h"
#include "import/prorevozoruvlibrarytree.h"
#include "import/songselectimport.h"
#include "store/documentsfolder.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <functional>

namespace qiv::ImportKinds {
namespace {

using Suffixes = QSet<QString>;

Suffixes makeSuffixes(std::initializer_list<const char *> names)
{
    Suffixes s;
    for (const char *name : names)
        s.insert(QString::fromLatin1(name));
    return s;
}

const Suffixes &detectPictures()
{
    // Built on first use and matched exactly, so callers look up suffixes already in lower case.
    static const Suffixes s = makeSuffixes(
            {"jpg", "jpeg", "png", "heic", "heif", "gif", "tiff", "tif", "bmp", "webp"});
    return s;
}

const Suffixes &detectVideos()
{
    static const Suffixes s = makeSuffixes({"mp4", "mov", "m4v", "avi", "mkv", "webm", "wmv"});
    return s;
}

const Suffixes &detectAudio()
{
    static const Suffixes s = makeSuffixes({"mp3", "wav", "aac", "m4a", "flac", "aiff"});
    return s;
}

const Suffixes &wizardPictures()
{
    // Has no "tif", unlike detectPictures, so the two sets are not interchangeable.
    static const Suffixes s =
            makeSuffixes({"jpg", "jpeg", "png", "heic", "heif", "gif", "tiff", "bmp", "webp"});
    return s;
}

const Suffixes &wizardVideos()
{
    // Narrower than detectVideos: "webm" and "wmv" are videos to detect but not here.
    static const Suffixes s = makeSuffixes({"mp4", "mov", "m4v", "avi", "mkv"});
    return s;
}

const Suffixes &chordProSuffixes()
{
    static const Suffixes s = makeSuffixes({"cho", "chordpro", "chopro", "chord", "crd"});
    return s;
}

const Suffixes &olderProRevozoruv()
{
    static const Suffixes s = makeSuffixes({"pro4", "pro5", "pro6", "pro6x"});
    return s;
}

bool isSongDocumentSuffix(const QString &suffix)
{
    return suffix == QLatin1String("qivsong") || suffix == QLatin1String("qiv");
}

// The whole file, or nothing when it cannot be read.
QByteArray readWhole(const QString &path)
{
    QByteArray bytes;
    // The result can be dropped because readImportFile leaves the buffer empty on every failure.
    // An unreadable file, one over the cap and an empty one thus look alike to the callers.
    readImportFile(path, &bytes);
    return bytes;
}

// The suffix "pro" is shared by several formats, so the content decides and ChordPro is what
// remains. detect makes no version 6 test, so a file matching only that test is "prorevozoruv"
// here and ChordPro there.
QString proFileRule(const QString &path)
{
    const QByteArray bytes = readWhole(path);
    if (prorevozoruv::isPresentation(bytes))
        return QStringLiteral("prorevozoruv7");
    if (looksLikeProRevozoruv6(bytes))
        return QStringLiteral("prorevozoruv");
    return QStringLiteral("chordpro");
}

QString fileRules(const QFileInfo &info)
{
    const QString path = info.filePath();
    const QString suffix = info.suffix().toLower();
    // A playlist manifest has no suffix to go by, so it is looked for before the suffix rules;
    // isFile keeps folders away from the check.
    if (suffix.isEmpty() && info.isFile() && ProRevozoruvLibraryTree::isPlaylistManifest(path))
        return QStringLiteral("proplaylist");
    if (suffix == QLatin1String("pro7"))
        return QStringLiteral("prorevozoruv7");
    if (suffix == QLatin1String("pro"))
        return proFileRule(path);
    if (chordProSuffixes().contains(suffix))
        return QStringLiteral("chordpro");
    if (suffix == QLatin1String("txt")) {
        // The test works on text, so the file is read and decoded first. Labelling a .txt file
        // therefore costs a full read each time.
        if (SongSelectImport::looksLikeSongSelect(decodeImportText(readWhole(path)).text))
            return QStringLiteral("songselect");
        return QStringLiteral("plain text");
    }
    if (olderProRevozoruv().contains(suffix))
        return QStringLiteral("prorevozoruv");
    if (suffix == QLatin1String("pptx") || suffix == QLatin1String("ppt"))
        return QStringLiteral("pptx");
    if (suffix == QLatin1String("pdf"))
        return QStringLiteral("pdf");
    if (suffix == QLatin1String("key"))
        return QStringLiteral("keynote");
    // Comes after the presentation, PDF and Keynote rules, so those suffixes keep their own labels
    // even if the rasterizer also accepts them.
    if (DeckRasterizer::isDeckSuffix(suffix))
        return QStringLiteral("pptx");
    if (suffix == QLatin1String("xml"))
        return QStringLiteral("bible xml");
    if (suffix == QLatin1String("json"))
        return QStringLiteral("presentation");
    if (wizardPictures().contains(suffix))
        return QStringLiteral("image");
    if (wizardVideos().contains(suffix))
        return QStringLiteral("video");
    return QStringLiteral("unknown");
}

// The state of one expansion over all its inputs. Unknown folders are opened and known paths
// collected, which is why seenKeys and enteredFolders also remove duplicates between inputs.
struct Walk
{
    // True means the path is no item itself: a folder is then opened, and a file is dropped unless
    // it is an input.
    std::function<bool(const QString &)> isUnknown;
    // Items with equal keys count as one, and the first one met wins.
    std::function<QString(const QFileInfo &)> key;
    std::function<QString(const QFileInfo &, const QString &walked)> value;
    // Inputs have depth 0 and a folder is opened only below this depth: 0 opens none, 1 lists just
    // the direct children of an input folder.
    int maxDepth = 0;
    bool followFolderLinks = true;
    QCollator collator;
    QSet<QString> seenKeys;
    QSet<QString> enteredFolders;
    QStringList result;

    // Set anew for each input.
    QString root; // the canonical path of the folder or file the walk started from

    // Below the path the user added, the walk takes regular files and folders
    // only, and follows no link that leads out of that path.
    bool mayEnter(const QFileInfo &info) const
    {
        if (!info.isFile() && !info.isDir())
            return false; // a device, FIFO or socket
        if (!info.isSymLink())
            return true;
        const QString target = info.canonicalFilePath();
        // The added slash keeps /a/songs2 from passing as a path inside /a/songs. An empty
        // canonical path means the target cannot be resolved, and such a link is refused.
        return !target.isEmpty() && !root.isEmpty()
               && (target == root || target.startsWith(root + QLatin1Char('/')));
    }

    void visit(const QString &path, int depth)
    {
        const QFileInfo info(path);
        // Also drops a symbolic link whose target is gone, since exists() follows links.
        if (!info.exists())
            return;
        // An input skips mayEnter: the user chose it, so a link given as input is followed and its
        // target becomes the root for everything below.
        if (depth == 0)
            root = info.canonicalFilePath();
        else if (!mayEnter(info))
            return;
        // Asked before isDir, so a folder that is itself an item, such as a playlist or theme, is
        // collected whole and not opened.
        if (isUnknown(path)) {
            if (info.isDir()) {
                if (depth > 0 && !followFolderLinks && info.isSymLink())
                    return;
                // A folder reached again through a symbolic link is walked once.
                const QString canonical = info.canonicalFilePath();
                // The folder is recorded only after the depth check, so one refused as too deep
                // can still be entered later by a shorter route.
                if (depth >= maxDepth || canonical.isEmpty() || enteredFolders.contains(canonical))
                    return;
                enteredFolders.insert(canonical);
                QStringList names = QDir(path).entryList(
                        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
                std::sort(names.begin(), names.end(), [this](const QString &a, const QString &b) {
                    return collator.compare(a, b) < 0;
                });
                const QDir dir(path);
                for (const QString &name : std::as_const(names)) {
                    // entryList leaves out hidden files by itself; this also skips dot names on
                    // platforms where a leading dot does not hide a file.
                    if (name.startsWith(QLatin1Char('.')))
                        continue;
                    visit(dir.filePath(name), depth + 1);
                }
                return;
            }
            // An unknown file among the inputs stays in the result; one found inside a folder does
            // not.
            if (depth > 0)
                return;
        }
        const QString k = key(info);
        if (seenKeys.contains(k))
            return;
        seenKeys.insert(k);
        result.append(value(info, path));
    }
};

QStringList walk(const QStringList &paths, int maxDepth,
                 std::function<bool(const QString &)> isUnknown,
                 std::function<QString(const QFileInfo &)> key,
                 std::function<QString(const QFileInfo &, const QString &)> value,
                 bool followFolderLinks = true)
{
    Walk w;
    w.followFolderLinks = followFolderLinks;
    // The C locale collates by code point and knows no numeric mode.
    if (QLocale().language() == QLocale::C)
        w.collator = QCollator(QLocale(QLocale::English, QLocale::UnitedStates));
    w.isUnknown = std::move(isUnknown);
    w.key = std::move(key);
    w.value = std::move(value);
    w.maxDepth = maxDepth;
    // Set after the collator may have been replaced above, as the new one would lose these
    // settings. Numeric mode puts "Song 2" before "Song 10".
    w.collator.setNumericMode(true);
    w.collator.setCaseSensitivity(Qt::CaseInsensitive);
    // One Walk serves all inputs, so a file given both by itself and through its folder appears
    // once, at its first place.
    for (const QString &path : paths)
        w.visit(path, 0);
    return w.result;
}

} // namespace

ImportKind detect(const QString &path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    // These three suffixes are matched before the folder check, so a folder bearing one of them
    // gets the same kind as a file.
    if (isSongDocumentSuffix(suffix))
        return ImportKind::QivSong;
    if (suffix == QLatin1String("qivplaylist"))
        return ImportKind::QivPlaylist;
    if (suffix == QLatin1String("qivtheme"))
        return ImportKind::QivTheme;

    // Folders end in this block. One named "notes.pdf" never reaches the file suffixes below: it
    // is Other, and expandingFolders opens it.
    if (info.isDir()) {
        const QDir dir(info.absoluteFilePath());
        if (isDocumentsFolder(dir.path()))
            return ImportKind::QivHome;
        // The suffix alone is not enough for a folder: without a "data" entry it is treated as an
        // ordinary folder.
        if (suffix == QLatin1String("proplaylist")
            && QFileInfo::exists(dir.filePath(QStringLiteral("data"))))
            return ImportKind::ProRevozoruvPlaylist;
        return ImportKind::Other;
    }

    // The one suffix here whose file is read, which makes detect slower on folders full of .pro
    // files.
    if (suffix == QLatin1String("pro"))
        return prorevozoruv::isPresentation(readWhole(path)) ? ImportKind::ProRevozoruv7
                                                              : ImportKind::ChordPro;
    if (suffix == QLatin1String("pro7"))
        return ImportKind::ProRevozoruv7;
    if (suffix == QLatin1String("pro4") || suffix == QLatin1String("pro5")
        || suffix == QLatin1String("pro6"))
        return ImportKind::ProRevozoruv;
    if (suffix == QLatin1String("proplaylist"))
        return ImportKind::ProRevozoruvPlaylist;
    if (chordProSuffixes().contains(suffix))
        return ImportKind::ChordPro;
    if (suffix == QLatin1String("txt"))
        return ImportKind::PlainText;
    if (suffix == QLatin1String("pptx") || suffix == QLatin1String("ppt"))
        return ImportKind::PowerPoint;
    if (suffix == QLatin1String("pdf"))
        return ImportKind::Pdf;
    if (suffix == QLatin1String("key"))
        return ImportKind::Keynote;
    if (detectPictures().contains(suffix))
        return ImportKind::Image;
    if (detectVideos().contains(suffix))
        return ImportKind::Video;
    if (detectAudio().contains(suffix))
        return ImportKind::Audio;
    return ImportKind::Other;
}

bool looksLikeProRevozoruvTheme(const QFileInfo &info)
{
    if (info.isDir())
        return QFileInfo(QDir(info.filePath()).filePath(QStringLiteral("Theme"))).isFile();
    return info.fileName() == QLatin1String("Theme");
}

QString kindName(const QString &path)
{
    // The program's own kinds, as detect gives them, without reading any file.
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    if (isSongDocumentSuffix(suffix))
        return QStringLiteral("qivsong");
    if (suffix == QLatin1String("qivplaylist"))
        return QStringLiteral("qivplaylist");
    if (suffix == QLatin1String("qivtheme"))
        return QStringLiteral("qivtheme");
    const bool isDir = info.isDir();
    if (isDir && isDocumentsFolder(info.absoluteFilePath()))
        return QStringLiteral("qivhome");
    // A file with an ordinary suffix is settled here and skips the layout checks below. Folders,
    // .proplaylist paths and files without a suffix go on.
    if (!isDir && !suffix.isEmpty() && suffix != QLatin1String("proplaylist"))
        return fileRules(info);

    // The order decides where a folder passes several checks: library first, then theme, then
    // playlist.
    if (isDir && ProRevozoruvLibraryTree::isLibraryRoot(path))
        return QStringLiteral("prorevozoruv home");
    if (isDir && looksLikeProRevozoruvTheme(info))
        return QStringLiteral("prorevozoruv theme");
    if (suffix == QLatin1String("proplaylist"))
        return QStringLiteral("proplaylist");
    // A folder does not go on to fileRules, so its suffix cannot pass it off as a file; "unknown"
    // is what lets expandImportPaths open it.
    if (isDir)
        return ProRevozoruvLibraryTree::isPlaylistPath(path) ? QStringLiteral("proplaylist")
                                                             : QStringLiteral("unknown");
    if (info.fileName() == QLatin1String("Theme"))
        return QStringLiteral("prorevozoruv theme");
    return fileRules(info);
}

QString openFilter()
{
    // The patterns stay out of the translated names: the file dialog reads them.
    const QString importable = QStringLiteral(
            "*.qivsong *.qiv *.qivPlaylist *.qivTheme *.pro *.pro7 *.proPlaylist *.cho "
            "*.chordpro *.chopro *.chord *.crd *.pro4 *.pro5 *.pro6 *.txt *.pptx *.ppt *.pdf "
            "*.xml *.json");
    const QString ours = QStringLiteral("*.qivsong *.qiv *.qivPlaylist *.qivTheme");
    // Qt's file dialog splits filters at ";;" and takes the patterns from the brackets. The
    // arguments go in with one arg call, so a percent sign in a translation is not taken for a
    // place marker.
    return QStringLiteral("%1 (%2);;%3 (%4);;%5 (*)")
            .arg(QCoreApplication::translate("qiv::ImportKinds", "Importable"), importable,
                 QCoreApplication::translate("qiv::ImportKinds", "QIV files"), ours,
                 QCoreApplication::translate("qiv::ImportKinds", "All files"));
}

QStringList expandingFolders(const QStringList &paths, int maxDepth, FolderLinks links)
{
    // The key is the cleaned path with links left unresolved, so a link and its target are two
    // items. The output keeps the path as it was walked, which stays relative for a relative
    // input.
    return walk(
            paths, maxDepth, [](const QString &p) { return detect(p) == ImportKind::Other; },
            [](const QFileInfo &info) { return QDir::cleanPath(info.absoluteFilePath()); },
            [](const QFileInfo &, const QString &walked) { return walked; },
            links == FolderLinks::follow);
}

QStringList expandImportPaths(const QStringList &paths, int maxDepth)
{
    // kindName reads .pro and .txt files to label them, so expanding a large folder this way reads
    // each of those once.
    return walk(
            paths, maxDepth, [](const QString &p) { return kindName(p) == QLatin1String("unknown"); },
            [](const QFileInfo &info) {
                // Resolving links makes a link and its target one item. The canonical path is
                // empty for a file that has vanished meanwhile; the fallback keeps such files from
                // all sharing one empty key.
                const QString canonical = info.canonicalFilePath();
                return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
            },
            [](const QFileInfo &info, const QString &) { return info.absoluteFilePath(); });
}

} // namespace qiv::ImportKinds
