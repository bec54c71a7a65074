#pragma once

class QSettings;

namespace qiv {

// The calling thread's settings reader, opened once rather than on every read. It shares the
// process's settings store, so it reads what any QSettings of this process wrote, at once.
// Read only; write through a QSettings of your own.
const QSettings &keptSettings();

// Makes every thread open its reader anew at its next read: for when the settings path moved
// (QSettings::setPath), which an open reader does not follow.
void renewKeptSettings();

} // namespace qiv
