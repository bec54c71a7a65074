#include "engine/holdingscreen.h"

namespace qiv::HoldingScreens {

QString kindKey(int kind)
{
    switch (kind) {
    case HoldingScreen::beRightBack:
        return QStringLiteral("beRightBack");
    case HoldingScreen::ended:
        return QStringLiteral("ended");
    default:
        return QStringLiteral("startingSoon");
    }
}

std::optional<int> kindFromKey(const QString &word)
{
    for (int kind : {int(HoldingScreen::startingSoon), int(HoldingScreen::beRightBack),
                     int(HoldingScreen::ended)}) {
        if (word == kindKey(kind))
            return kind;
    }
    return std::nullopt;
}

} // namespace qiv::HoldingScreens
