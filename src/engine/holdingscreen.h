#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

namespace qiv {

// The screen the stream and the room show before and between parts of the service.
struct HoldingScreen
{
    enum class Kind { startingSoon = 0, beRightBack = 1, ended = 2 };
    using enum Kind;

    Kind kind = startingSoon;
    QString message;
    std::optional<QDateTime> endsAt; // when its countdown reaches zero; none without countdown
    bool onRoom = false; // also on the audience screens, not only on the stream

    friend bool operator==(const HoldingScreen &, const HoldingScreen &) = default;
};

// The kinds' key words ("startingSoon", "beRightBack", "ended"), matched exactly; any other
// value writes as "startingSoon".
namespace HoldingScreens {
// Every kind, in the order the panels offer them.
inline constexpr std::array<HoldingScreen::Kind, 3> kinds{
        HoldingScreen::startingSoon, HoldingScreen::beRightBack, HoldingScreen::ended};
QString kindKey(HoldingScreen::Kind kind);
std::optional<HoldingScreen::Kind> kindFromKey(const QString &word);
} // namespace HoldingScreens

} // namespace qiv
