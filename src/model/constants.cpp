/*
 * Tests file suffixes, given without the dot, against the constants of the header, ignoring case.
 */
#include "model/constants.h"

#include <QStringList>

namespace qiv {

namespace {
bool sameLowered(QStringView suffix, QLatin1String constant)
{
    // Case is ignored on both sides, as the constants passed here hold capitals ("qivPlaylist").
    return suffix.compare(constant, Qt::CaseInsensitive) == 0;
}
} // namespace

bool isSongDocumentSuffix(QStringView suffix)
{
    // Lowering only the input is enough while these constants are lower-case.
    const QString lowered = suffix.toString().toLower();
    return lowered == songDocumentSuffix || containsText(genericDocumentSuffixes, lowered);
}

bool isPlaylistDocumentSuffix(QStringView suffix)
{
    return sameLowered(suffix, playlistDocumentSuffix);
}

bool isThemeDocumentSuffix(QStringView suffix)
{
    return sameLowered(suffix, themeDocumentSuffix);
}

bool isImageFileSuffix(QStringView suffix)
{
    return containsText(imageFileSuffixes, suffix.toString().toLower());
}

} // namespace qiv
