/*
 * Turns follow modes into words and back, and decides whether a saved mode still applies at a
 * start.
 */
#include "detection/controller/followmode.h"

namespace qiv {

QString followModeName(follow::Mode mode)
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

std::optional<follow::Mode> parseFollowMode(const QString &text)
{
    if (text == QLatin1String("follow"))
        return follow::follow;
    if (text == QLatin1String("suggest"))
        return follow::suggest;
    if (text == QLatin1String("hold"))
        return follow::hold;
    return std::nullopt;
}

follow::Mode restoredFollowMode(const QString &word, qint64 savedAt, qint64 nowSeconds)
{
    const std::optional<follow::Mode> mode = parseFollowMode(word);
    // An unknown word, a missing time, a clock now behind the saved time or an age over 21600 s
    // falls back to follow; at exactly 21600 s the mode is still restored.
    if (!mode || savedAt <= 0 || nowSeconds < savedAt
        || nowSeconds - savedAt > follow::kRestoreWindowSeconds)
        return follow::follow;
    return *mode;
}

} // namespace qiv
