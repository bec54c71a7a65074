#pragma once

#include "engine/routes.h"

#include <QDateTime>
#include <QString>

namespace qiv {

// The presenter countdown: whether it runs, when it reaches zero, where it shows, its caption.
struct Countdown
{
    bool running = false;
    QDateTime deadline;
    MessageRoute mode = MessageRoute::stage;
    QString label;

    friend bool operator==(const Countdown &, const Countdown &) = default;
};

} // namespace qiv
