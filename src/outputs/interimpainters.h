#pragma once

#include <QDateTime>
#include <QString>

// Stand-in for the engine's countdown value until the engine provides it.
namespace qiv::interim {

// The presenter countdown: running flag, deadline, route (0 all, 1 stage, 2 audience), label.
struct RevozoruvCountdown
{
    bool running = false;
    QDateTime deadline;
    int mode = 1;
    QString label;
};

} // namespace qiv::interim
