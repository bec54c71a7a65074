#pragma once

#include <deque>

namespace qiv {

// How often the on-device transcriber decodes: a window of the newest audio after every step
// of new audio, stretched by battery power, a rest period and the measured decode times.
struct DecodeCadence
{
    double windowSeconds = 5.5;
    double stepSeconds = 4.0;
    bool constrained = false;
    double restSeconds = 0;
    std::deque<double> recentDecodeSeconds; // the last passes, at most 10, oldest first
};

} // namespace qiv
