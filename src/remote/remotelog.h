#pragma once

#include <QString>

namespace qiv {

// The phone remote's log: who connected, who was approved, turned away or removed, and
// what was refused. One line each, with the phone's address and name but never what it
// sent; to the program's log ("qiv.remote") and appended to remoteLogPath().
void logRemote(const QString &line);

// A refusal of the kind `key` names (an address and a reason, say): logged at once the
// first time, then at most once per 10 s with the number of refusals held back since.
void logRemoteRefusal(const QString &key, const QString &line);

// "remote.log" in the application data folder; it moves to "remote.log.1" past 1 MiB.
QString remoteLogPath();

} // namespace qiv
