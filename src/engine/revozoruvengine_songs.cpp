// Songs and song cues, the previewed song and the song credit line.

#include "engine/revozoruvengine.h"

#include <QStringList>

namespace qiv {

QString songCreditPlacementName(SongCreditPlacement placement)
{
    switch (placement) {
    case SongCreditPlacement::firstSlide:
        break;
    case SongCreditPlacement::lastSlide:
        return QStringLiteral("lastSlide");
    case SongCreditPlacement::firstAndLast:
        return QStringLiteral("firstAndLast");
    case SongCreditPlacement::everySlide:
        return QStringLiteral("everySlide");
    case SongCreditPlacement::none:
        return QStringLiteral("none");
    }
    return QStringLiteral("firstSlide");
}

SongCreditPlacement songCreditPlacementFromName(const QString &name)
{
    for (SongCreditPlacement placement :
         {SongCreditPlacement::lastSlide, SongCreditPlacement::firstAndLast,
          SongCreditPlacement::everySlide, SongCreditPlacement::none}) {
        if (name == songCreditPlacementName(placement))
            return placement;
    }
    return SongCreditPlacement::firstSlide;
}

QString RevozoruvEngine::songCreditLine(const QString &title, const QString &artist,
                                        const QString &copyright, const QString &ccli)
{
    const QString a = artist.trimmed();
    const QString c = copyright.trimmed();
    const QString number = ccli.trimmed();
    if (a.isEmpty() && c.isEmpty())
        return {};
    QStringList parts;
    parts.append(a.isEmpty() ? title : title + QStringLiteral(" — ") + a);
    if (!c.isEmpty())
        parts.append(c);
    if (!number.isEmpty())
        parts.append(QStringLiteral("CCLI Song # ") + number);
    return parts.join(QStringLiteral(" · "));
}

void RevozoruvEngine::addSongToService(int libraryIndex)
{
    Q_UNUSED(libraryIndex);
    // Does nothing yet: songs join the running order with the song operations.
}

} // namespace qiv
