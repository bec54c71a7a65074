#pragma once

#include <QString>
#include <QStringList>

namespace qiv {

class RevozoruvEngine;

namespace QivDocumentIO {

// A service package of running-order cues, with licensed verses left out and
// the songs' media packed.
bool writeRunningOrderPackage(const QString &name, const QString &id, const QString &description,
                              const QStringList &cueIDs, RevozoruvEngine &engine,
                              const QString &path, QString *error);

// Writes the library, every theme, every saved service and the running order
// into the documents folder; returns the one-line summary. `ok`, when given, tells
// whether everything was written.
QString backupToDocuments(RevozoruvEngine &engine, bool *ok = nullptr);

} // namespace QivDocumentIO

} // namespace qiv
