#pragma once

// The built-in head-related impulse responses: 37 directions (0..180 degrees to the right in
// 5-degree steps) x 2 ears (far ear first for a source on the right) x taps.
namespace qiv::hrirtables {

inline constexpr int directions = 37;
inline constexpr int taps44100 = 128;
inline constexpr int taps48000 = 140;
extern const float table44100[directions * 2 * taps44100];
extern const float table48000[directions * 2 * taps48000];

} // namespace qiv::hrirtables
