#include "engine/holdingscreen.h"

namespace qiv::HoldingScreens {

QString kindKey(HoldingScreen::Kind kind)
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

std::optional<HoldingScreen::Kind> kindFromKey(const QString &word)
{
    for (HoldingScreen::Kind kind : kinds) {
        if (word == kindKey(kind))
            return kind;
    }
    return std::nullopt;
}

} // namespace qiv::HoldingScreens
