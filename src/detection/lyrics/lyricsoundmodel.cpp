/*
 * Finds the lyric model by testing two places relative to a program folder, the folder beside the
 * program first.
 */
#include "detection/lyrics/lyricsoundmodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace qiv {

QString lyricModelFolder(const QString &programFolder)
{
    const QStringList candidates{programFolder + QStringLiteral("/LyricModel"),
                                 programFolder + QStringLiteral("/../Resources/LyricModel")};
    for (const QString &candidate : candidates) {
        const QDir folder(candidate);
        // Both files must exist, so a folder holding just one of them is passed over and the next
        // candidate is tried.
        if (QFileInfo::exists(folder.filePath(QStringLiteral("wav2vec2-lyrics.onnx")))
            && QFileInfo::exists(folder.filePath(QStringLiteral("labels.json"))))
            return folder.absolutePath();
    }
    return QString();
}

QString lyricModelFolder()
{
    return lyricModelFolder(QCoreApplication::applicationDirPath());
}

} // namespace qiv
