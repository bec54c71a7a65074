#include "import/importkinds.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace qiv::ImportKinds {
namespace {

const QSet<QString> &pictureSuffixes()
{
    static const QSet<QString> s{QStringLiteral("jpg"),  QStringLiteral("jpeg"),
                                 QStringLiteral("png"),  QStringLiteral("heic"),
                                 QStringLiteral("heif"), QStringLiteral("gif"),
                                 QStringLiteral("tiff"), QStringLiteral("tif"),
                                 QStringLiteral("bmp"),  QStringLiteral("webp")};
    return s;
}

const QSet<QString> &videoSuffixes()
{
    static const QSet<QString> s{QStringLiteral("mp4"), QStringLiteral("mov"),
                                 QStringLiteral("m4v"), QStringLiteral("avi"),
                                 QStringLiteral("mkv"), QStringLiteral("webm"),
                                 QStringLiteral("wmv")};
    return s;
}

const QSet<QString> &audioSuffixes()
{
    static const QSet<QString> s{QStringLiteral("mp3"),  QStringLiteral("wav"),
                                 QStringLiteral("aac"),  QStringLiteral("m4a"),
                                 QStringLiteral("flac"), QStringLiteral("aiff")};
    return s;
}

bool isSongDocumentSuffix(const QString &suffix)
{
    return suffix == QLatin1String("qivsong") || suffix == QLatin1String("qiv");
}

bool isHomeFolder(const QDir &dir)
{
    if (QFileInfo::exists(dir.filePath(QStringLiteral(".qivvavozarar"))))
        return true;
    const QDir library(dir.filePath(QStringLiteral("Libraries/Default")));
    if (!library.exists())
        return false;
    const QFileInfoList files = library.entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &file : files) {
        if (isSongDocumentSuffix(file.suffix().toLower()))
            return true;
    }
    return false;
}

} // namespace

ImportKind detect(const QString &path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    if (isSongDocumentSuffix(suffix))
        return ImportKind::QivSong;
    if (suffix == QLatin1String("qivplaylist"))
        return ImportKind::QivPlaylist;
    if (suffix == QLatin1String("qivtheme"))
        return ImportKind::QivTheme;

    if (info.isDir()) {
        const QDir dir(info.absoluteFilePath());
        if (isHomeFolder(dir))
            return ImportKind::QivHome;
        if (suffix == QLatin1String("proplaylist")
            && QFileInfo::exists(dir.filePath(QStringLiteral("data"))))
            return ImportKind::ProRevozoruvPlaylist;
        return ImportKind::Other;
    }

    // Telling a ProRevozoruv 7 document from a ChordPro ".pro" file needs the
    // document reader; until it exists every ".pro" is taken as ChordPro.
    if (suffix == QLatin1String("pro"))
        return ImportKind::ChordPro;
    if (suffix == QLatin1String("pro7"))
        return ImportKind::ProRevozoruv7;
    if (suffix == QLatin1String("pro4") || suffix == QLatin1String("pro5")
        || suffix == QLatin1String("pro6"))
        return ImportKind::ProRevozoruv;
    if (suffix == QLatin1String("proplaylist"))
        return ImportKind::ProRevozoruvPlaylist;
    if (suffix == QLatin1String("chordpro") || suffix == QLatin1String("cho"))
        return ImportKind::ChordPro;
    if (suffix == QLatin1String("txt"))
        return ImportKind::PlainText;
    if (suffix == QLatin1String("pptx") || suffix == QLatin1String("ppt"))
        return ImportKind::PowerPoint;
    if (suffix == QLatin1String("pdf"))
        return ImportKind::Pdf;
    if (suffix == QLatin1String("key"))
        return ImportKind::Keynote;
    if (pictureSuffixes().contains(suffix))
        return ImportKind::Image;
    if (videoSuffixes().contains(suffix))
        return ImportKind::Video;
    if (audioSuffixes().contains(suffix))
        return ImportKind::Audio;
    return ImportKind::Other;
}

} // namespace qiv::ImportKinds
