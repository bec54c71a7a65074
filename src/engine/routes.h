#pragma once

namespace qiv {

// Where a countdown, quick screen or message chip goes ("ALL", "STG", "AUD").
enum class MessageRoute : int { all = 0, stage = 1, audience = 2 };

// The side a clear acts on ("ALL", "AUD", "STG"): numbered the other way round from
// MessageRoute, and stored as such in settings.
enum class ClearTarget : int { all = 0, audience = 1, stage = 2 };

} // namespace qiv
