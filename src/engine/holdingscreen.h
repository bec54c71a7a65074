#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace qiv {

// The screen the stream and the room show before and between parts of the service.
struct HoldingScreen
{
    enum Kind : int { startingSoon = 0, beRightBack = 1, ended = 2 };

    int kind = startingSoon;
    QString message;
    std::optional<QDateTime> endsAt; // when its countdown reaches zero; none without countdown
    bool onRoom = false; // also on the audience screens, not only on the stream

    friend bool operator==(const HoldingScreen &, const HoldingScreen &) = default;
};

// The kinds' key words ("startingSoon", "beRightBack", "ended"), matched exactly; any other
// value writes as "startingSoon".
namespace HoldingScreens {
QString kindKey(int kind);
std::optional<int> kindFromKey(const QString &word);
} // namespace HoldingScreens

} // namespace qiv
