#pragma once

// The targets of one Go Live: the main 16:9 stream's and the vertical 9:16 stream's, checked in
// the order the operator meets the problems.

#include "stream/core/streamdestinations.h"
#include "stream/core/streamtarget.h"

#include <QList>
#include <QString>

namespace qiv {

struct GoLiveTargets
{
    QList<StreamTarget> targets;         // main stream, each backup copy after its source
    QList<StreamTarget> verticalTargets; // vertical stream, built the same way
    bool verticalOnly = false;           // vertical destinations only: no main stream
};

// Both lists empty and reason set when the Go Live cannot start.
GoLiveTargets buildGoLiveTargets(const QList<StreamDestinationEntry> &destinations, bool testMode,
                                 bool localOnly, QString &reason);
// The main destinations (vertical ones left out by the caller); empty with reason on failure.
QList<StreamTarget> buildMainTargets(const QList<StreamDestinationEntry> &main, bool testMode,
                                     bool localOnly, QString &reason);

} // namespace qiv
