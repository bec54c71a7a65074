#pragma once

// Real SQLite tools for making and inspecting database fixtures: the sqlite3
// command-line program and Python's sqlite3 module.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qivtest {

// Runs sql through "sqlite3 -batch <database>"; returns its standard output without the
// trailing newline. ok (when given) tells whether it exited with 0 and wrote no error.
QString sqlite(const QString &database, const QString &sql, bool *ok = nullptr);

// Runs a Python 3 script ("python3 -c") with arguments (sys.argv[1:]); returns its
// standard output without the trailing newline.
QString python(const QString &script, const QStringList &arguments = {}, bool *ok = nullptr);

QByteArray readFile(const QString &path);
bool writeFile(const QString &path, const QByteArray &bytes);

} // namespace qivtest
