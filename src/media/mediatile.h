#pragma once

#include "model/media.h"

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace qiv {

// What the tray shows on a tile, and how live it is.
enum class AssetLiveState : int { none = 0, live = 1, background = 2, playing = 3 };

// The translated name of a kind: "Photo" … "Slides"; "Photo" for any other value.
QString kindName(int kind);
// The icon name of a kind (0 photo … 4 slides), as on the tiles and the kind tabs.
QString kindIconName(int kind);
// "62:05" for 3725 s; empty for 0 or less.
QString durationBadgeText(double seconds);
// The colour of a colour tag ("#RRGGBB" or "#RRGGBBAA", the "#" optional); invalid otherwise.
QColor colorTagColor(const QString &tag);
// Whether a file of this name can show a picture on its tile.
bool isPictureFile(const QString &path);

// The undecorated tile: the picture (null while it is being read or when there is none)
// fitted into size, or the kind icon, then the badges, colour dot, star and the MISSING
// veil. scale is the tray's thumbnail scale.
QPixmap paintTile(const MediaAsset &asset, QSize size, double scale, const QImage &picture,
                  bool canShowPicture, bool missing);
// The tile framed and badged for a live state (unchanged for none or a null tile).
QPixmap decorateTile(const QPixmap &tile, AssetLiveState state);

} // namespace qiv
