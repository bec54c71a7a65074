#pragma once

// For the definitions that stand in front of libpulse calls (pulsewriteguard.cpp,
// pulseteardownguard.cpp).
namespace qiv::pulse {

// Whether a libpulse call came from Qt Multimedia's own PulseAudio code: returnAddress is the
// call's __builtin_return_address(0).
bool calledFromQtMultimedia(const void *returnAddress);

} // namespace qiv::pulse
