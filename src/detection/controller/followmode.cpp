#include "detection/controller/followmode.h"

namespace qiv {

QString followModeName(int mode)
{
    switch (mode) {
    case follow::suggest:
        return QStringLiteral("suggest");
    case follow::hold:
        return QStringLiteral("hold");
    default:
        return QStringLiteral("follow");
    }
}

std::optional<int> parseFollowMode(const QString &text)
{
    if (text == QLatin1String("follow"))
        return follow::follow;
    if (text == QLatin1String("suggest"))
        return follow::suggest;
    if (text == QLatin1String("hold"))
        return follow::hold;
    return std::nullopt;
}

int restoredFollowMode(const QString &word, qint64 savedAt, qint64 nowSeconds)
{
    const std::optional<int> mode = parseFollowMode(word);
    if (!mode || savedAt <= 0 || nowSeconds < savedAt
        || nowSeconds - savedAt > follow::kRestoreWindowSeconds)
        return follow::follow;
    return *mode;
}

} // namespace qiv
